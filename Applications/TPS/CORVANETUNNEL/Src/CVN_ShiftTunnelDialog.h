#pragma once
#include "CV_ShiftBaseDialog.h"

namespace CVN
{
// The tunnel shift page: the shift of the design profile on or off and its value, both in
// the tunnel task. The value is taken as it is typed, without the scale factor.
class ShiftTunnelDialogC : public CV::ShiftBaseDialogC
{
public:
    ShiftTunnelDialogC() = default;
    ~ShiftTunnelDialogC() override = default;

    GUI::BaseCtrlC* CreateCtrl(unsigned short unLineId, bool& bIndent) override;
    unsigned short GetLineId(unsigned short unPosition) override;
    void OnCtrlEvent(long lEvent, unsigned short unLineId) override;
    void UpdateCtrls() override;
};
} // namespace CVN
