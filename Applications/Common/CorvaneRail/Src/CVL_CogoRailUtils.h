#pragma once
#include "CV_CogoUtils.h"

namespace CVL
{
// The COGO tools' result lines of the rail values beside the road's, and their warning
// on a rail task whose cant comes from the defined super-elevations.
class CogoRailUtilsC : public CV::CogoUtilsC
{
public:
    // The road's line when the road has one, else the rail's; null for neither.
    GUI::ComboLineCtrlC* CreateCtrl(long lLineId) override;
    // True while the rail configuration takes the cant from the defined super-elevations.
    bool IsCogoWarningNeeded() override;
};
} // namespace CVL
