#pragma once
#include "CV_ShiftBaseDialog.h"

namespace CV
{
// The horizontal design shift of the selected task. Its lines are made when the
// framework builds the dialog.
class ShiftHorizDialogC : public ShiftBaseDialogC
{
public:
    ShiftHorizDialogC() = default;
    ~ShiftHorizDialogC() override = default;

    GUI::BaseCtrlC* CreateCtrl(unsigned short unLineId, bool& bIndent) override;
    void OnCtrlEvent(long lEvent, unsigned short unLineId) override;
    void UpdateCtrls() override;
};
} // namespace CV
