/*
 * Shows one angular sector as five lines and moves its values between them and the model.
 * UpdateCtrls fills the lines from the model, ValidateInput checks what was entered, and
 * StoreCtrls writes it back without checks of its own, so validation has to come first.
 * SetCurrentLine keeps the focused line's id, which decides where a measured angle goes and which
 * angle is handed out for positioning. The edit mode matters throughout: a new sector starts with
 * empty angles and has its name checked against the others.
 */
#include "CVN_MeasLimitsDlg.h"

#include "CVN_AngularLimitsModel.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <numbers>

namespace CVN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long TOK_Name = 769;
constexpr unsigned long TOK_AngleStart = 755;
constexpr unsigned long TOK_AngleEnd = 756;
constexpr unsigned long TOK_Active = 757;
constexpr unsigned long TOK_DistIncrement = 758;
constexpr unsigned long TOK_NameTaken = 5699;
constexpr unsigned long TOK_EndBeyondStart = 926;
constexpr unsigned long TOK_Incomplete = 760;
constexpr unsigned short CHECK_WIDTH = 200;

void ShowInfo(const StringC& strText)
{
    GUI::MessageDialogC oBox;
    oBox.SetMessageId(1, 0);
    oBox.SetText(strText);
    oBox.SetButtons(GUI::MessageDialogC::BTN_Ok);
    oBox.Run();
}

GUI::ComboLineCtrlC* NewLine(long lId, short nInput, unsigned long ulLabel)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInput, lId);
    poLine->SetLabel(TEXTS, ulLabel);
    return poLine;
}

// A missing line or input control counts as empty, so callers can test a line without checking its
// pointers first.
bool IsEmpty(const GUI::ComboLineCtrlC* poLine)
{
    return poLine == nullptr || poLine->GetInputCtrl() == nullptr || poLine->GetInputCtrl()->IsEmpty();
}
} // namespace

MeasLimitsDlgC::MeasLimitsDlgC(AngularLimitsModelC* poModel)
{
    // Without a model the constructor stops before making any line; the methods that exchange or
    // validate values test the model and m_poName for this reason.
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("pModel != 0");
        return;
    }
    SetHelpId(CONTEXT_Number, 0);
    m_poName = NewLine(LINE_Name, GUI::ComboLineCtrlC::IC_String, TOK_Name);
    m_poAngleStart = NewLine(LINE_AngleStart, GUI::ComboLineCtrlC::IC_Angle, TOK_AngleStart);
    m_poAngleEnd = NewLine(LINE_AngleEnd, GUI::ComboLineCtrlC::IC_Angle, TOK_AngleEnd);
    for (GUI::ComboLineCtrlC* poLine : {m_poAngleStart, m_poAngleEnd})
    {
        // Angles are in radians over one full turn, 0 to about 6.283.
        poLine->GetAngleInputCtrl()->SetRange(0.0, 2.0 * std::numbers::pi);
        // Empty lines let ValidateInput tell an angle that was never entered from a real angle of
        // 0.
        if (poModel->GetEditMode() == AngularLimitsModelC::EDIT_New)
        {
            poLine->GetAngleInputCtrl()->SetEmpty();
        }
    }
    m_poActive = new GUI::CheckBoxCtrlC(LINE_Active, CHECK_WIDTH, StringC(TEXTS, TOK_Active));
    // Toggling the box comes back through Execute, which greys the distance line or frees it.
    m_poActive->GetSubject().Attach(this);
    m_poDistIncrement = NewLine(LINE_DistIncrement, GUI::ComboLineCtrlC::IC_Distance, TOK_DistIncrement);
    // The lower bound lies above zero, so an increment of 0 is outside the range.
    m_poDistIncrement->GetDistanceInputCtrl()->SetRange(0.0001, 4000.0);
    m_poDistIncrement->GetDistanceInputCtrl()->SetValue(AngularLimitsModelC::DEFAULT_DistIncrement);
    // The list's type is spelled out because the check box and the combo lines have different
    // pointer types, from which a plain braced list can't be deduced.
    for (GUI::BaseCtrlC* poLine : std::initializer_list<GUI::BaseCtrlC*>{m_poName, m_poAngleStart, m_poAngleEnd,
                                                                         m_poActive, m_poDistIncrement})
    {
        AddCtrl(poLine);
    }
}

AngularLimitsModelC* MeasLimitsDlgC::Model() const
{
    return dynamic_cast<AngularLimitsModelC*>(GetModel());
}

void MeasLimitsDlgC::OnDialogCreated()
{
    GUI::StandardDialogC::OnDialogCreated();
    // Zero means that no line is focused, so AngleLine finds none until SetCurrentLine reports
    // one.
    m_lFocusId = 0;
    SetFocus(LINE_AngleStart);
}

void MeasLimitsDlgC::OnDialogActivated()
{
    GUI::StandardDialogC::OnDialogActivated();
    SwitchDistanceLine();
}

void MeasLimitsDlgC::Execute(long lEventId, long)
{
    if (lEventId == GUI::BaseCtrlC::EVT_Toggled)
    {
        SwitchDistanceLine();
    }
}

void MeasLimitsDlgC::SwitchDistanceLine()
{
    if (m_poActive != nullptr && m_poDistIncrement != nullptr)
    {
        // The line is only greyed; its value stays and is still written by StoreCtrls.
        m_poDistIncrement->GreyOut(!m_poActive->IsChecked());
    }
}

void MeasLimitsDlgC::SetCurrentLine(long lLineId)
{
    // The id is stored before the observers are told, so one that asks back for the focused angle
    // gets the new line's.
    m_lFocusId = lLineId;
    m_oFocusSubject.Notify(lLineId, 0);
}

void MeasLimitsDlgC::UpdateCtrls()
{
    const AngularLimitsModelC* poModel = Model();
    if (poModel == nullptr || m_poName == nullptr)
    {
        return;
    }
    m_poName->GetStringInputCtrl()->SetString(poModel->GetLimitId());
    // For a new sector the angle lines are left alone: they stay empty at first, and a later
    // update doesn't overwrite angles already taken.
    if (poModel->GetEditMode() == AngularLimitsModelC::EDIT_Existing)
    {
        m_poAngleStart->GetAngleInputCtrl()->SetValue(poModel->GetAngleStart());
        m_poAngleEnd->GetAngleInputCtrl()->SetValue(poModel->GetAngleEnd());
    }
    m_poActive->SetChecked(poModel->GetMeasStatus());
    m_poDistIncrement->GetDistanceInputCtrl()->SetValue(poModel->GetDistIncrement());
    SwitchDistanceLine();
}

void MeasLimitsDlgC::StoreCtrls()
{
    AngularLimitsModelC* poModel = Model();
    if (poModel == nullptr || m_poName == nullptr)
    {
        return;
    }
    poModel->SetLimitId(m_poName->GetStringInputCtrl()->GetString());
    // Both angles are stored as entered; NormalizeAngle is applied only for the comparison in
    // ValidateInput.
    poModel->SetAngleStart(m_poAngleStart->GetAngleInputCtrl()->GetValue());
    poModel->SetAngleEnd(m_poAngleEnd->GetAngleInputCtrl()->GetValue());
    poModel->SetMeasStatus(m_poActive->IsChecked());
    poModel->SetDistIncrement(m_poDistIncrement->GetDistanceInputCtrl()->GetValue());
}

// Null for any line that is not an angle line; SetMeasuredAngle and GetFocusedAngle rely on this
// to recognise such a focus.
GUI::ComboLineCtrlC* MeasLimitsDlgC::AngleLine(long lId) const
{
    return lId == LINE_AngleStart ? m_poAngleStart : lId == LINE_AngleEnd ? m_poAngleEnd : nullptr;
}

void MeasLimitsDlgC::SetMeasuredAngle(double dAngle)
{
    GUI::ComboLineCtrlC* poLine = AngleLine(m_lFocusId);
    if (poLine == nullptr)
    {
        return;
    }
    poLine->GetAngleInputCtrl()->SetValue(dAngle);
    // After the start angle the focus moves on, so the next reading can go into the end line;
    // after the end angle it stays.
    if (m_lFocusId == LINE_AngleStart)
    {
        SetFocus(LINE_AngleEnd);
    }
}

double MeasLimitsDlgC::GetFocusedAngle() const
{
    const GUI::ComboLineCtrlC* poLine = AngleLine(m_lFocusId);
    // The 0.0 for a focus outside the angle lines can't be told from a real angle of 0, so the
    // caller has to know that an angle line is focused.
    return poLine == nullptr ? 0.0 : poLine->GetAngleInputCtrl()->GetValue();
}

bool MeasLimitsDlgC::ValidateInput(bool bShowMessages)
{
    const AngularLimitsModelC* poModel = Model();
    if (poModel == nullptr || m_poName == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const StringC strName = m_poName->GetStringInputCtrl()->GetString();
    // Names are compared only for a new sector, so an existing one can be stored again under its
    // own name.
    if (poModel->GetEditMode() == AngularLimitsModelC::EDIT_New)
    {
        for (const AngularSectorC& oSector : poModel->GetSectors())
        {
            if (oSector.m_strName == strName)
            {
                if (bShowMessages)
                {
                    ShowInfo(StringC::InsertArguments(StringC(TEXTS, TOK_NameTaken), {strName}));
                }
                SetFocus(LINE_Name);
                return false;
            }
        }
    }
    bool bIncomplete = false;
    // The loop doesn't stop at the first empty line, so the last one found keeps the focus: with
    // the name and the end angle both empty, it ends on the end angle.
    for (GUI::ComboLineCtrlC* poLine : {m_poName, m_poAngleStart, m_poAngleEnd})
    {
        const bool bEmpty = poLine == m_poName ? strName.IsEmpty() : IsEmpty(poLine);
        if (bEmpty)
        {
            SetFocus(poLine->GetId());
            bIncomplete = true;
        }
    }
    // The end may not be greater than the start, both normalized first. With angles that
    // normalizing leaves unchanged, start 2.0 and end 1.0 pass, start 1.0 and end 2.0 are refused,
    // and equal angles pass. The test is skipped while either angle is empty, and a refusal here
    // comes before the message about incomplete input.
    if (!IsEmpty(m_poAngleStart) && !IsEmpty(m_poAngleEnd) &&
        AngularLimitsModelC::NormalizeAngle(m_poAngleEnd->GetAngleInputCtrl()->GetValue()) >
            AngularLimitsModelC::NormalizeAngle(m_poAngleStart->GetAngleInputCtrl()->GetValue()))
    {
        ShowInfo(StringC(TEXTS, TOK_EndBeyondStart));
        SetFocus(LINE_AngleStart);
        return false;
    }
    // The increment is required only while the box is checked. Being tested last, an empty
    // increment takes the focus from any empty line found above.
    if (m_poActive->IsChecked() && IsEmpty(m_poDistIncrement))
    {
        SetFocus(LINE_DistIncrement);
        bIncomplete = true;
    }
    if (bIncomplete && bShowMessages)
    {
        ShowInfo(StringC(TEXTS, TOK_Incomplete));
        return false;
    }
    return true;
}
} // namespace CVN
