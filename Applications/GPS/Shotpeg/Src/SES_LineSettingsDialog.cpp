/*
 * Edits the line prefix, the point order and the line width reminder of the shared model, and
 * looks up the line's points in the data job. UpdateCtrls fills the controls from the model and
 * StoreCtrls writes them back; CheckInput works from the controls, so it can run before
 * StoreCtrls. Both reminder number lines exist from the constructor on, but only one is in the
 * dialog at a time, and SwapReminderCtrl exchanges them when the kind changes. The model must be
 * set before the dialog is created, as OnDialogCreated reads it.
 */
#include "SES_LineSettingsDialog.h"

#include "SES_ConfigModel.h"
#include "SES_ShotpegModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

namespace SES
{
namespace
{
constexpr long APPL = ConfigModelC::APPL_TYPE;
constexpr unsigned long TOK_Title = 104;
constexpr unsigned long TOK_UsePrefix = 105;
constexpr unsigned long TOK_Prefix = 106;
constexpr unsigned long TOK_Order = 107;
constexpr unsigned long TOK_NoLinePoint = 108;
constexpr unsigned long TOK_Reminder = 118;
constexpr unsigned long TOK_ReminderType = 119;
constexpr unsigned long TOK_ReminderDistance = 120;
constexpr unsigned long TOK_ReminderPoints = 121;
constexpr unsigned long TOK_ByDistance = 122;
constexpr unsigned long TOK_ByPoints = 123;
constexpr unsigned long TOK_OrderFirst = 5767;
constexpr unsigned long TOK_OrderSecond = 5768;
constexpr unsigned long TOK_Required = 66;
// Equals the item id NewChoice gives its second entry; the constructor passes the distance entry
// second, so the two must stay in step.
constexpr short REMINDER_ByDistance = 1;

GUI::CheckBoxCtrlC* NewCheckBox(long lId, unsigned long ulToken)
{
    return new GUI::CheckBoxCtrlC(lId, 0, StringC(APPL, ulToken));
}

// The first entry gets id 0 and the second id 1, and these ids are what the model stores, so
// exchanging the entries changes the meaning of stored settings. Each text names its own module:
// the order entries come from module 0, the reminder kinds from this application.
GUI::ComboLineCtrlC* NewChoice(long lId, unsigned long ulLabel, long lFirstModule, unsigned long ulFirst,
                               long lSecondModule, unsigned long ulSecond)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, lId);
    poLine->SetLabel(APPL, ulLabel);
    poLine->GetComboBoxInputCtrl()->AddItem(StringC(lFirstModule, ulFirst), 0);
    poLine->GetComboBoxInputCtrl()->AddItem(StringC(lSecondModule, ulSecond), 1);
    return poLine;
}

// Any type other than IC_Integer is taken as a distance line, so a further input type needs its
// own branch here.
GUI::ComboLineCtrlC* NewNumberLine(short nType, long lId, unsigned long ulLabel, double dMin, double dMax)
{
    auto* poLine = new GUI::ComboLineCtrlC(nType, lId);
    poLine->SetLabel(APPL, ulLabel);
    GUI::ComboLineNumberInputC* poInput =
        nType == GUI::ComboLineCtrlC::IC_Integer ? poLine->GetIntegerInputCtrl() : poLine->GetDistanceInputCtrl();
    poInput->SetRangeStd(dMin, dMax);
    return poLine;
}

GUI::ComboLineCtrlC* NewPrefixLine()
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, LineSettingsDialogC::LINE_LinePrefix);
    poLine->SetLabel(APPL, TOK_Prefix);
    poLine->GetStringInputCtrl()->SetCharsCountMax(LineSettingsDialogC::PREFIX_CHARS);
    return poLine;
}

void SetEnabled(GUI::BaseCtrlC* poCtrl, bool bEnabled)
{
    poCtrl->SetCtrlState(bEnabled ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_Disabled);
}
} // namespace

LineSettingsDialogC::LineSettingsDialogC()
    : m_poUsePrefixCtrl(NewCheckBox(LINE_UseLinePrefix, TOK_UsePrefix)), m_poPrefixCtrl(NewPrefixLine()),
      m_poOrderCtrl(NewChoice(LINE_LineOrder, TOK_Order, 0, TOK_OrderFirst, 0, TOK_OrderSecond)),
      m_poReminderCtrl(NewCheckBox(LINE_Reminder, TOK_Reminder)),
      m_poReminderTypeCtrl(NewChoice(LINE_ReminderType, TOK_ReminderType, APPL, TOK_ByPoints, APPL, TOK_ByDistance)),
      m_pLineWidthReminderPointCtrl(
          NewNumberLine(GUI::ComboLineCtrlC::IC_Integer, LINE_ReminderPoints, TOK_ReminderPoints, 1.0, 20.0)),
      m_pLineWidthReminderDistanceCtrl(
          NewNumberLine(GUI::ComboLineCtrlC::IC_Distance, LINE_ReminderDistance, TOK_ReminderDistance, 1.0, 1000.0)),
      m_oCtrlObserver(this, &LineSettingsDialogC::OnCtrlChanged)
{
    SetTitle(StringC(APPL, TOK_Title));
    SetHelpId(DIALOG_NUMBER);
    m_poUsePrefixCtrl->GetSubject().Attach(&m_oCtrlObserver);
    m_poReminderCtrl->GetSubject().Attach(&m_oCtrlObserver);
    m_poReminderTypeCtrl->GetSubject().Attach(&m_oCtrlObserver);
}

LineSettingsDialogC::~LineSettingsDialogC()
{
    // The reminder line not shown belongs to no control list; before the dialog was made
    // none of them does.
    if (!m_bCreated)
    {
        delete m_poUsePrefixCtrl;
        delete m_poPrefixCtrl;
        delete m_poOrderCtrl;
        delete m_poReminderCtrl;
        delete m_poReminderTypeCtrl;
        delete m_pLineWidthReminderPointCtrl;
        delete m_pLineWidthReminderDistanceCtrl;
        return;
    }
    // The shown line has to be determined before the delete, because GetShownReminderCtrl reads
    // the id of the distance line.
    GUI::ComboLineCtrlC* poHidden = GetShownReminderCtrl() == m_pLineWidthReminderPointCtrl
                                        ? m_pLineWidthReminderDistanceCtrl
                                        : m_pLineWidthReminderPointCtrl;
    delete poHidden;
}

bool LineSettingsDialogC::SetModel(GUI::ModelC* poModel)
{
    // A null pointer fails the cast too and is refused, so a model once set cannot be cleared
    // through this method.
    if (dynamic_cast<ShotpegModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

ShotpegModelC* LineSettingsDialogC::GetShotpegModel() const
{
    return dynamic_cast<ShotpegModelC*>(GetModel());
}

// Example: the points line is shown with id 6 and is replaced by the distance line, which takes
// over the 6. GetCtrl(6) then returns the distance line. After the swap back the points line holds
// 6, the lookup returns that one, the comparison fails and the points line is reported. The ids in
// LineE therefore do not tell which line is shown.
GUI::ComboLineCtrlC* LineSettingsDialogC::GetShownReminderCtrl() const
{
    // The line put in takes the id of the one it replaces: the one shown is the one found.
    return GetCtrl(m_pLineWidthReminderDistanceCtrl->GetId()) == m_pLineWidthReminderDistanceCtrl
               ? m_pLineWidthReminderDistanceCtrl
               : m_pLineWidthReminderPointCtrl;
}

void LineSettingsDialogC::OnDialogCreated()
{
    const ShotpegModelC* poModel = GetShotpegModel();
    AddCtrl(m_poUsePrefixCtrl);
    AddCtrl(m_poPrefixCtrl);
    AddCtrl(m_poOrderCtrl);
    AddCtrl(m_poReminderCtrl);
    AddCtrl(m_poReminderTypeCtrl);
    // The kind in the model decides which line is put in first, so the swap in UpdateCtrls finds
    // nothing to do at this point.
    const bool bByDistance = poModel != nullptr && poModel->m_nLineWidthReminderType == REMINDER_ByDistance;
    AddCtrl(bByDistance ? m_pLineWidthReminderDistanceCtrl : m_pLineWidthReminderPointCtrl);
    // Set before UpdateCtrls, because SwapReminderCtrl returns at once without it. It also tells
    // the destructor that the added lines now belong to the control list.
    m_bCreated = true;
    UpdateCtrls();
}

void LineSettingsDialogC::UpdateCtrls()
{
    const ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poUsePrefixCtrl->SetChecked(poModel->m_bUseLinePrefix);
    m_poPrefixCtrl->GetStringInputCtrl()->SetString(poModel->m_strLinePrefix);
    m_poOrderCtrl->GetComboBoxInputCtrl()->SetSelectedId(poModel->m_nLineOrder);
    m_poReminderCtrl->SetChecked(poModel->m_bLineWidthReminder);
    m_poReminderTypeCtrl->GetComboBoxInputCtrl()->SetSelectedId(poModel->m_nLineWidthReminderType);
    // Both number lines are filled, the one out of sight too, so a later change of kind brings in
    // the model's value.
    m_pLineWidthReminderPointCtrl->GetIntegerInputCtrl()->SetValue(static_cast<double>(poModel->m_nLineWidthReminderPoints));
    m_pLineWidthReminderDistanceCtrl->GetDistanceInputCtrl()->SetValue(poModel->m_dLineWidthReminderDistance);
    // These three read the controls and not the model, so they must follow the values set above.
    SwapReminderCtrl();
    UpdatePrefixGroup();
    UpdateReminderGroup();
}

void LineSettingsDialogC::StoreCtrls()
{
    ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poModel->m_bUseLinePrefix = m_poUsePrefixCtrl->IsChecked();
    poModel->m_strLinePrefix = m_poPrefixCtrl->GetStringInputCtrl()->GetString();
    poModel->m_nLineOrder = m_poOrderCtrl->GetComboBoxInputCtrl()->GetSelectedId();
    poModel->m_bLineWidthReminder = m_poReminderCtrl->IsChecked();
    poModel->m_nLineWidthReminderType = m_poReminderTypeCtrl->GetComboBoxInputCtrl()->GetSelectedId();
    // The input works in double and the cast drops a fraction. Both numbers are stored whatever
    // the kind, so the one not shown keeps its value as well.
    poModel->m_nLineWidthReminderPoints =
        static_cast<long>(m_pLineWidthReminderPointCtrl->GetIntegerInputCtrl()->GetValue());
    poModel->m_dLineWidthReminderDistance = m_pLineWidthReminderDistanceCtrl->GetDistanceInputCtrl()->GetValue();
}

void LineSettingsDialogC::OnCtrlChanged(long lEventId, long lLineId)
{
    if (lLineId == LINE_ReminderType && lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged)
        SwapReminderCtrl();
    else if (lLineId == LINE_UseLinePrefix && lEventId == GUI::BaseCtrlC::EVT_Toggled)
        UpdatePrefixGroup();
    else if (lLineId == LINE_Reminder && lEventId == GUI::BaseCtrlC::EVT_Toggled)
        UpdateReminderGroup();
}

void LineSettingsDialogC::UpdatePrefixGroup()
{
    const bool bOn = m_poUsePrefixCtrl->IsChecked();
    SetEnabled(m_poPrefixCtrl, bOn);
    SetEnabled(m_poOrderCtrl, bOn);
}

void LineSettingsDialogC::UpdateReminderGroup()
{
    const bool bOn = m_poReminderCtrl->IsChecked();
    SetEnabled(m_poReminderTypeCtrl, bOn);
    // Both lines are switched, so the one swapped in later already has the right state.
    SetEnabled(m_pLineWidthReminderPointCtrl, bOn);
    SetEnabled(m_pLineWidthReminderDistanceCtrl, bOn);
}

void LineSettingsDialogC::SwapReminderCtrl()
{
    // Before creation neither line is in the dialog, so there is nothing to replace.
    if (!m_bCreated)
        return;
    const bool bByDistance = m_poReminderTypeCtrl->GetComboBoxInputCtrl()->GetSelectedId() == REMINDER_ByDistance;
    GUI::ComboLineCtrlC* poShown = GetShownReminderCtrl();
    // The exchange takes place inside the condition, and the branch is entered only when
    // ReplaceCtrl fails. Nothing happens when the wanted line is already shown, so the method can
    // be called repeatedly.
    if (bByDistance && poShown == m_pLineWidthReminderPointCtrl &&
        !ReplaceCtrl(m_pLineWidthReminderPointCtrl, m_pLineWidthReminderDistanceCtrl))
        UTL_ASSERT_TEXT("ReplaceCtrl(m_pLineWidthReminderPointCtrl, m_pLineWidthReminderDistanceCtrl)");
    else if (!bByDistance && poShown == m_pLineWidthReminderDistanceCtrl &&
             !ReplaceCtrl(m_pLineWidthReminderDistanceCtrl, m_pLineWidthReminderPointCtrl))
        UTL_ASSERT_TEXT("ReplaceCtrl(m_pLineWidthReminderDistanceCtrl, m_pLineWidthReminderPointCtrl)");
}

bool LineSettingsDialogC::CheckInput()
{
    ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Emptied before the returns below, so points of an earlier prefix never remain; with the
    // prefix switched off the check succeeds with an empty list.
    poModel->m_vecLinePoints.clear();
    if (!m_poUsePrefixCtrl->IsChecked())
        return true;
    const StringC strPrefix = m_poPrefixCtrl->GetStringInputCtrl()->GetString();
    if (strPrefix.IsEmpty())
    {
        RefuseWith(MSG_Required, TOK_Required);
        return false;
    }
    CollectLinePoints(*poModel, strPrefix, m_poOrderCtrl->GetComboBoxInputCtrl()->GetSelectedId());
    if (!poModel->m_vecLinePoints.empty())
        return true;
    RefuseWith(MSG_NoLinePoint, TOK_NoLinePoint);
    return false;
}

void LineSettingsDialogC::RefuseWith(long lNumber, unsigned long ulToken)
{
    // The framework's message takes its text from module 0 and the field's label as an argument;
    // the other text is this application's own.
    if (lNumber == MSG_Required)
    {
        ABL::MessageBoxC oBox(1, lNumber, 0, ulToken);
        oBox.AddArgument(StringC(APPL, TOK_Prefix));
        oBox.Run();
    }
    else
    {
        ABL::MessageBoxC(1, lNumber, APPL, ulToken).Run();
    }
    SetFocus(LINE_LinePrefix);
}

void LineSettingsDialogC::CollectLinePoints(ShotpegModelC& oModel, const StringC& strPrefix, short nOrder)
{
    if (ODM::DbTransactionC::Current() != nullptr)
        UTL_ASSERT_TEXT("!ODM::DbTransactionC::Current()");
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob);
    if (poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ODM::DbPointFilterS oFilter;
    // The star makes it a match on the beginning: prefix L1 becomes L1* and finds L1 as well as
    // L101.
    oFilter.m_strId = StringC(strPrefix.Std() + L"*");
    // Order id 1 reads the newest points first; any other id falls back to SORT_UniqueId.
    oFilter.m_eSort = nOrder == 1 ? ODM::DbPointFilterS::SORT_NewestFirst : ODM::DbPointFilterS::SORT_UniqueId;
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0);
        // Only the record numbers are kept, so the model holds no database objects after the
        // transaction.
        for (const ODM::DbObjectC& oPoint : poJob->FindPoints(oFilter))
            oModel.m_vecLinePoints.push_back(static_cast<long>(oPoint.GetId()));
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowErrorReport(oError);
    }
}
} // namespace SES
