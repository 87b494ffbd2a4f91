#pragma once
#include "CV_ShiftHorizDialog.h"

namespace CVN
{
// The horizontal design shift of a tunnel task: the road's page with a linear or a
// constant shift only and no rule outside the range.
class TunnelShiftHorizDialogC : public CV::ShiftHorizDialogC
{
public:
    TunnelShiftHorizDialogC() = default;
    ~TunnelShiftHorizDialogC() override = default;

    GUI::BaseCtrlC* CreateCtrl(unsigned short unLineId, bool& bIndent) override;
    unsigned short GetLineId(unsigned short unPosition) override;
};
} // namespace CVN
