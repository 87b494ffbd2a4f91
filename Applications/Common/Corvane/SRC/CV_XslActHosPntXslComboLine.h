#pragma once
#include "CV_DistanceOutComboLine.h"

namespace CV
{
// The measured point's horizontal offset on the cross slope, the scale factor taken out.
// Values from the display limit on are shown empty.
class XslActHosPntXslComboLineC : public DistanceOutComboLineC
{
public:
    static constexpr double LIMIT = 999.99999;

    XslActHosPntXslComboLineC();
};
} // namespace CV
