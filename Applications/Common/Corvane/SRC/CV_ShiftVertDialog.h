#pragma once
#include "CV_ShiftBaseDialog.h"

namespace CV
{
// The vertical design shift of the selected task. Under the DTM check it is only a
// height added to the terrain: the shift on or off, the fixed parallel profile and the
// shift value.
class ShiftVertDialogC : public ShiftBaseDialogC
{
public:
    ShiftVertDialogC() = default;
    ~ShiftVertDialogC() override = default;

    GUI::BaseCtrlC* CreateCtrl(unsigned short unLineId, bool& bIndent) override;
    unsigned short GetLineId(unsigned short unPosition) override;
    void OnCtrlEvent(long lEvent, unsigned short unLineId) override;
    void UpdateCtrls() override;
};
} // namespace CV
