#pragma once
#include "CV_ShiftVertDialog.h"

namespace CVN
{
// The vertical design shift of a tunnel task: the road's page with a linear or a constant
// shift only and no rule outside the range.
class TunnelShiftVertDialogC : public CV::ShiftVertDialogC
{
public:
    TunnelShiftVertDialogC() = default;
    ~TunnelShiftVertDialogC() override = default;

    GUI::BaseCtrlC* CreateCtrl(unsigned short unLineId, bool& bIndent) override;
    unsigned short GetLineId(unsigned short unPosition) override;
};
} // namespace CVN
