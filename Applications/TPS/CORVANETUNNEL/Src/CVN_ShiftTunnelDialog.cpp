/*
 * Shows the profile shift of the active tunnel task and writes the surveyor's changes straight
 * back to it. UpdateCtrls copies the task into the controls and OnCtrlEvent copies a changed
 * control into the task, so the class adds no state of its own. Both look up the active task anew
 * on each call and give up with an assertion when there is none.
 */
#include "CVN_ShiftTunnelDialog.h"

#include "CVN_ActiveModels.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr unsigned long TOK_APPLY = 850;
constexpr unsigned long TOK_PROFILE_SHIFT = 932;
constexpr unsigned long TOK_BEGIN_SHIFT = 226;
} // namespace

unsigned short ShiftTunnelDialogC::GetLineId(unsigned short unPosition)
{
    // Positions count from 1, and 0 stands for a position without a line: 2 gives LINE_BeginShift,
    // 3 gives 0.
    return unPosition == 1 ? LINE_Apply : unPosition == 2 ? LINE_BeginShift : 0;
}

GUI::BaseCtrlC* ShiftTunnelDialogC::CreateCtrl(unsigned short unLineId, bool& bIndent)
{
    GUI::BaseCtrlC* poCtrl = CV::ShiftBaseDialogC::CreateCtrl(unLineId, bIndent);
    // The cast also yields null for a null control, so whatever the base class returns is passed
    // on and only the two known lines are relabelled.
    if (auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(poCtrl); poBox != nullptr && unLineId == LINE_Apply)
    {
        poBox->SetLabel(StringC(ODM::DbApplicationC::AT_Corvane, TOK_APPLY));
    }
    if (auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(poCtrl); poLine != nullptr && unLineId == LINE_BeginShift)
    {
        poLine->SetLabel(ODM::DbApplicationC::AT_Corvane, TOK_PROFILE_SHIFT);
    }
    return poCtrl;
}

void ShiftTunnelDialogC::UpdateCtrls()
{
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const TunnelTaskDataS& oShift = poTask->GetTunnelTask();
    if (GUI::CheckBoxCtrlC* poBox = GetCheckBoxCtrl(LINE_Apply))
    {
        poBox->SetChecked(oShift.bApplyShift);
    }
    if (GUI::ComboLineCtrlC* poLine = GetComboLineCtrl(LINE_BeginShift))
    {
        // The label follows the shift method, so the one set in CreateCtrl holds only until the
        // first update.
        poLine->SetLabel(ODM::DbApplicationC::AT_Corvane,
                         oShift.lShiftMethod == CV::ObjectWizardModelC::SHIFT_Constant ? TOK_PROFILE_SHIFT : TOK_BEGIN_SHIFT);
        poLine->GetDistanceInputCtrl()->SetValue(oShift.dShift);
        // The value is filled in even while the shift is off; the line is merely greyed out.
        poLine->GreyOut(!oShift.bApplyShift);
    }
    CV::ShiftBaseDialogC::UpdateCtrls();
}

void ShiftTunnelDialogC::OnCtrlEvent(long lEvent, unsigned short unLineId)
{
    TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    TunnelTaskDataS& oShift = poTask->GetTunnelTask();
    if (lEvent == GUI::BaseCtrlC::EVT_Toggled && unLineId == LINE_Apply)
    {
        if (const GUI::CheckBoxCtrlC* poBox = GetCheckBoxCtrl(LINE_Apply))
        {
            oShift.bApplyShift = poBox->IsChecked();
        }
        // The value line must be greyed out or released to match the new flag.
        UpdateCtrls();
        return;
    }
    if (lEvent != GUI::BaseCtrlC::EVT_ValueEntered)
    {
        return;
    }
    const GUI::ComboLineCtrlC* poLine = GetComboLineCtrl(LINE_BeginShift);
    if (unLineId != LINE_BeginShift || poLine == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    oShift.dShift = poLine->GetDistanceInputCtrl()->GetValue();
}
} // namespace CVN
