#pragma once
#include "CV_DistanceOutComboLine.h"

namespace CV
{
// The offset still to go to the stake point, the scale factor taken out. Values from the
// display limit on are shown empty.
class DelHosPntStkComboLineC : public DistanceOutComboLineC
{
public:
    static constexpr double LIMIT = 999.99999;

    DelHosPntStkComboLineC();
};
} // namespace CV
