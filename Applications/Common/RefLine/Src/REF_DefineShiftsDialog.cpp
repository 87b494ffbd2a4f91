/*
 * Shows and edits the shifts kept in the model: a check box and two distance lines, plus an angle
 * line when the dialog is built with the rotation. UpdateCtrls brings the model's values to the
 * screen and StoreCtrls takes them back; neither does anything until the controls exist. Toggling
 * the box and refreshing from the model both end in OnApplyShiftsChanged, which shows or hides the
 * value lines.
 */
#include "REF_DefineShiftsDialog.h"

#include "REF_RefLineModel.h"

#include "GUI/BaseCtrlC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TOK_APPLY_SHIFTS = 304;
constexpr unsigned long TOK_LEFTRIGHT_SHIFT = 305;
constexpr unsigned long TOK_VERTICAL_SHIFT = 306;
constexpr unsigned long TOK_ROTATION = 382;
constexpr long DIALOG_NUMBER = 440;
constexpr unsigned short CHECKBOX_WIDTH = 320;
constexpr unsigned short LINE_WIDTH = 28;

GUI::ComboLineCtrlC* NewValueLine(GUI::ComboLineCtrlC::InputCtrlTypeE eInput, long lId, unsigned long ulToken)
{
    auto* poLine = new GUI::ComboLineCtrlC(eInput, lId);
    poLine->SetLabel(REFLINE_TEXTS, ulToken);
    poLine->SetWidth(LINE_WIDTH);
    return poLine;
}

// Serves both kinds of value line: one without a distance input is taken to be an angle line,
// which is how the rotation gets its input. A line of a third kind would need its own case here.
GUI::ComboLineNumberInputC* ValueOf(const GUI::ComboLineCtrlC* poLine)
{
    return poLine->GetDistanceInputCtrl() != nullptr ? poLine->GetDistanceInputCtrl() : poLine->GetAngleHzInputCtrl();
}

// A line whose item is empty keeps what it shows.
void ShowItem(const RefLineModelC& oModel, long lItem, const GUI::ComboLineCtrlC* poLine)
{
    double dValue = 0.0;
    if (oModel.GetItemVal(lItem, dValue))
    {
        ValueOf(poLine)->SetValue(dValue);
    }
}
} // namespace

DefineShiftsDialogC::DefineShiftsDialogC(RefLineModelC* poModel, bool bWithRotation) : m_bWithRotation(bWithRotation)
{
    SetDialogNumber(DIALOG_NUMBER);
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
}

DefineShiftsDialogC::~DefineShiftsDialogC()
{
    DetachAll();
}

void DefineShiftsDialogC::CreateCtrls()
{
    // The old controls go first, so that a repeated creation does not leave two sets on the page.
    RemoveAllCtrls();
    m_poApplyShiftsCtrl = new GUI::CheckBoxCtrlC(CTL_ApplyShifts, CHECKBOX_WIDTH, StringC(REFLINE_TEXTS, TOK_APPLY_SHIFTS));
    AddCtrl(m_poApplyShiftsCtrl);
    m_poApplyShiftsCtrl->GetSubject().Attach(this);
    AddSpacer();
    m_poLeftRightShiftCtrl = NewValueLine(GUI::ComboLineCtrlC::IC_Distance, CTL_LeftRightShift, TOK_LEFTRIGHT_SHIFT);
    AddCtrl(m_poLeftRightShiftCtrl);
    m_poVerticalShiftCtrl = NewValueLine(GUI::ComboLineCtrlC::IC_Distance, CTL_VerticalShift, TOK_VERTICAL_SHIFT);
    AddCtrl(m_poVerticalShiftCtrl);
    // Stays null when the dialog is built without the rotation; the other methods test for this
    // before they touch the line.
    m_poRotationCtrl = nullptr;
    if (m_bWithRotation)
    {
        m_poRotationCtrl = NewValueLine(GUI::ComboLineCtrlC::IC_AngleHz, CTL_Rotation, TOK_ROTATION);
        AddCtrl(m_poRotationCtrl);
    }
}

void DefineShiftsDialogC::OnDialogCreated()
{
    CreateCtrls();
    // Passing the toggle event by hand gives the value lines the visibility that fits the new box,
    // before anyone has touched it.
    OnApplyShiftsChanged(GUI::BaseCtrlC::EVT_Toggled);
    GUI::StandardDialogC::OnDialogCreated();
}

void DefineShiftsDialogC::Execute(long lEventId, long)
{
    OnApplyShiftsChanged(lEventId);
}

bool DefineShiftsDialogC::HasFixedCtrls() const
{
    // The rotation line is not counted, because a dialog without the rotation is complete too.
    return m_poApplyShiftsCtrl != nullptr && m_poLeftRightShiftCtrl != nullptr && m_poVerticalShiftCtrl != nullptr;
}

void DefineShiftsDialogC::OnApplyShiftsChanged(long lEventId)
{
    // Execute passes on whatever event arrives, so anything but a toggle is dropped here.
    if (lEventId != GUI::BaseCtrlC::EVT_Toggled || !HasFixedCtrls())
    {
        return;
    }
    const bool bShown = m_poApplyShiftsCtrl->IsChecked();
    m_poLeftRightShiftCtrl->SetVisible(bShown);
    m_poVerticalShiftCtrl->SetVisible(bShown);
    if (m_poRotationCtrl != nullptr)
    {
        m_poRotationCtrl->SetVisible(bShown);
    }
}

void DefineShiftsDialogC::UpdateCtrls()
{
    const RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr || !HasFixedCtrls())
    {
        return;
    }
    m_poApplyShiftsCtrl->SetChecked(poModel->GetApplyShifts());
    ShowItem(*poModel, RefLineModelC::MI_LEFTRIGHT_SHIFT, m_poLeftRightShiftCtrl);
    ShowItem(*poModel, RefLineModelC::MI_VERTICAL_SHIFT, m_poVerticalShiftCtrl);
    if (m_poRotationCtrl != nullptr)
    {
        ShowItem(*poModel, RefLineModelC::MI_ROTATION_ANGLE, m_poRotationCtrl);
    }
    // Called directly so that the visibility follows the loaded state without relying on
    // SetChecked to raise an event.
    OnApplyShiftsChanged(GUI::BaseCtrlC::EVT_Toggled);
}

void DefineShiftsDialogC::StoreCtrls()
{
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr || !HasFixedCtrls())
    {
        return;
    }
    poModel->SetItemVal(RefLineModelC::MI_APPLY_SHIFTS, m_poApplyShiftsCtrl->IsChecked());
    poModel->SetItemVal(RefLineModelC::MI_LEFTRIGHT_SHIFT, ValueOf(m_poLeftRightShiftCtrl)->GetValue());
    poModel->SetItemVal(RefLineModelC::MI_VERTICAL_SHIFT, ValueOf(m_poVerticalShiftCtrl)->GetValue());
    // Without the rotation line the model's angle is left as it was, not reset to zero.
    if (m_poRotationCtrl != nullptr)
    {
        poModel->SetItemVal(RefLineModelC::MI_ROTATION_ANGLE, ValueOf(m_poRotationCtrl)->GetValue());
    }
}
} // namespace REF
