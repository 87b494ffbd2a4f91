#pragma once
#include "CV_DistanceOutComboLine.h"

namespace CV
{
// The measured point's horizontal offset to the slope, the scale factor taken out. Values
// from the display limit on are shown empty.
class ActHosPntSlpComboLineC : public DistanceOutComboLineC
{
public:
    static constexpr double LIMIT = 999.99999;

    ActHosPntSlpComboLineC();
};
} // namespace CV
