#pragma once
#include "CV_DistanceOutComboLine.h"

namespace CV
{
// The measured point's horizontal offset on the layer, the scale factor taken out. Values
// from the display limit on are shown empty.
class ActHosPntLayComboLineC : public DistanceOutComboLineC
{
public:
    static constexpr double LIMIT = 999.9999;

    ActHosPntLayComboLineC();
};
} // namespace CV
