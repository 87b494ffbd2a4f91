#pragma once
#include "CV_DistanceOutComboLine.h"

namespace CV
{
// The height still to go to the stake point (cut or fill). Values from the display limit
// on are shown empty.
class DelVosPntStkComboLineC : public DistanceOutComboLineC
{
public:
    static constexpr double LIMIT = 999.99999;

    DelVosPntStkComboLineC();
};
} // namespace CV
