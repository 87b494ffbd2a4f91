/*
 * Shows and edits the point to stake, its offsets and the increments, and keeps the controls and
 * the model in step. Distance and chainage describe the same position: the settings choose which
 * is shown, and the hidden one is recomputed along with it. UpdateCtrls and OnDialogActivated
 * bring model values into the controls, StoreCtrls writes them back, and Execute handles the
 * events of the attached controls. UpdateStates ends by storing, so the controls must hold current
 * values before it runs. F4 and F5 leave the stepping to StakeStep and then show the position it
 * put in the model.
 */
#include "REF_DefinePointDialog.h"

#include "REF_ConfigModel.h"
#include "REF_LineComputations.h"
#include "REF_RefLineModel.h"
#include "REF_RefLineUtil.h"
#include "REF_StakeStepper.h"

#include "GUI/AppC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/DialogModifierC.h"
#include "GUI/FunctionKeyI.h"
#include "UTL/Report.h"

#include <cmath>

namespace REF
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
// Common 5181 is a key's word ("INPUT") elsewhere: the name line says what it names.
constexpr unsigned long TOK_NAME = 281;
// 102 of these texts is a column set of the toolkit's file chooser ("Name and time"):
// the start chainage takes its own caption.
constexpr unsigned long TOK_START_CHAINAGE = 430;
constexpr unsigned long TOK_DISTANCE = 358;
constexpr unsigned long TOK_CHAINAGE = 90;
constexpr unsigned long TOK_OFFSET = 55;
constexpr unsigned long TOK_DESIGN_HEIGHT = 71;
constexpr unsigned long TOK_HEIGHT_OFFSET = 57;
constexpr unsigned long TOK_USE_INCREMENTS_DISTANCE = 308;
constexpr unsigned long TOK_USE_INCREMENTS_CHAINAGE = 309;
constexpr unsigned long TOK_INCREMENT = 249;
constexpr unsigned long TOK_ACTION = 310;
constexpr unsigned long TOK_ACTIONS[] = {311, 312, 313};
constexpr unsigned long TOK_DIFFERENT_INCREMENTS = 248;
constexpr unsigned long TOK_RADIUS_LIMIT = 250;
constexpr unsigned long TOK_BACK_CHAINAGE = 183;
constexpr unsigned long TOK_FORWARD_CHAINAGE = 184;
constexpr unsigned long TOK_BACK_DISTANCE = 294;
constexpr unsigned long TOK_FORWARD_DISTANCE = 293;
// Common 4867 is the scanning key's word ("SCAN"): going to the start has its own.
constexpr unsigned long TOK_TO_START = 470;
constexpr unsigned long TOK_TO_END = 5542;
constexpr unsigned short INDENT = 28;
constexpr unsigned short CHECKBOX_WIDTH = 320;
// Range accepted by both increment lines, the general one and the one for curves; zero and
// negative steps lie outside it.
constexpr double INCREMENT_MIN = 0.01;
constexpr double INCREMENT_MAX = 1000.0;
// Shown on a new page until the model offers a positive value of its own; see ShowPositive.
constexpr double FIRST_INCREMENT = 10.0;
constexpr double FIRST_RADIUS_LIMIT = 20.0;
constexpr double FIRST_CURVE_INCREMENT = 5.0;
// Distances and chainages closer together than this count as unchanged in StoreCtrls.
constexpr double CHANGE_TOLERANCE = 1e-10;

GUI::ComboLineCtrlC* NewLine(short nInput, long lId, long lModule, unsigned long ulToken)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInput, lId);
    poLine->SetLabel(lModule, ulToken);
    return poLine;
}

GUI::ComboLineCtrlC* NewIncrementLine(long lId, unsigned long ulToken, unsigned short unIndent)
{
    GUI::ComboLineCtrlC* poLine = NewLine(GUI::ComboLineCtrlC::IC_Distance, lId, REFLINE_TEXTS, ulToken);
    poLine->GetDistanceInputCtrl()->SetRangeStd(INCREMENT_MIN, INCREMENT_MAX);
    poLine->SetIndentation(unIndent);
    return poLine;
}

// Gives the number input of a line, the chainage input if it has one and the distance input
// otherwise. Pass it only lines made as IC_Chainage or IC_Distance, because the callers use the
// result without testing it.
GUI::ComboLineNumberInputC* NumberOf(const GUI::ComboLineCtrlC* poLine)
{
    return poLine->GetChainageInputCtrl() != nullptr ? poLine->GetChainageInputCtrl() : poLine->GetDistanceInputCtrl();
}

// An item without a value leaves the control as it is. Where an empty item has to empty the
// control, as for the design height, UpdateCtrls does so itself.
void ShowValue(GUI::ComboLineCtrlC* poLine, const OptionalDoubleC& oValue)
{
    if (poLine != nullptr && oValue.m_bValid)
    {
        NumberOf(poLine)->SetValue(oValue.m_dValue);
    }
}

// A value the model holds only when it is positive: the dialog's own default stays else.
void ShowPositive(GUI::ComboLineCtrlC* poLine, const OptionalDoubleC& oValue)
{
    if (oValue.m_bValid && oValue.m_dValue > 0.0)
    {
        ShowValue(poLine, oValue);
    }
}

// An empty line empties its item: a height not entered is no height of 0.
void TakeValue(RefLineModelC& oModel, long lItem, const GUI::ComboLineCtrlC* poLine)
{
    if (poLine == nullptr)
    {
        return;
    }
    const GUI::ComboLineNumberInputC* poInput = NumberOf(poLine);
    oModel.SetItemValue(lItem, poInput->IsEmpty() ? OptionalDoubleC() : OptionalDoubleC{true, poInput->GetValue()});
}

// An item that is empty or cannot be read counts as false, so the check boxes start unticked on a
// fresh model.
bool ReadFlag(const RefLineModelC& oModel, long lId)
{
    bool bValue = false;
    return !oModel.IsItemEmpty(lId) && oModel.GetItemVal(lId, bValue) && bValue;
}
} // namespace

// No controls exist yet; they are made in OnDialogCreated. Methods that can be called earlier
// therefore test a control pointer for null first.
DefinePointDialogC::DefinePointDialogC(RefLineModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    SetDialogNumber(DIALOG_NUMBER);
}

// The dialog observes its own controls, so it detaches from them before it goes.
DefinePointDialogC::~DefinePointDialogC()
{
    DetachAll();
}

// Chainage input is mode 0 of the settings. Without a model or settings the page falls back to
// distance input.
bool DefinePointDialogC::IsChainageInput() const
{
    const RefLineModelC* poModel = GetRefLineModel();
    const ConfigModelC* poConfig = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    return poConfig != nullptr && poConfig->GetChainageMode() == 0;
}

// Builds the page from nothing and can run again: the dialog first detaches from the old controls,
// then removes them, and the pointers are overwritten with the new ones. The order of the AddCtrl
// calls is the order of the lines on the page. Values and the visibility of lines are left to
// OnDialogCreated and UpdateCtrls.
void DefinePointDialogC::CreateControls()
{
    DetachAll();
    RemoveAllCtrls();
    m_poNameCtrl = NewLine(GUI::ComboLineCtrlC::IC_String, LINE_Name, REFLINE_TEXTS, TOK_NAME);
    // The line's name is for reading only: it cannot take the focus, and StoreCtrls does not write
    // it back. The same goes for the start chainage below.
    m_poNameCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(m_poNameCtrl);
    AddSpacer();
    m_poStartChainageCtrl = NewLine(GUI::ComboLineCtrlC::IC_Chainage, LINE_StartChainage, REFLINE_TEXTS, TOK_START_CHAINAGE);
    m_poStartChainageCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(m_poStartChainageCtrl);
    m_poDistanceCtrl = NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_Distance, REFLINE_TEXTS, TOK_DISTANCE);
    AddCtrl(m_poDistanceCtrl);
    m_poChainageCtrl = NewLine(GUI::ComboLineCtrlC::IC_Chainage, LINE_Chainage, REFLINE_TEXTS, TOK_CHAINAGE);
    AddCtrl(m_poChainageCtrl);
    m_poOffsetCtrl = NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_Offset, REFLINE_TEXTS, TOK_OFFSET);
    AddCtrl(m_poOffsetCtrl);
    m_poDesignHeightCtrl = NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_DesignHeight, REFLINE_TEXTS, TOK_DESIGN_HEIGHT);
    AddCtrl(m_poDesignHeightCtrl);
    m_poHeightOffsetCtrl = NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_HeightOffset, REFLINE_TEXTS, TOK_HEIGHT_OFFSET);
    AddCtrl(m_poHeightOffsetCtrl);
    AddSpacer();
    // The chainage caption is a starting value; UpdateCtrls replaces it with the distance caption
    // when the settings ask for distances.
    m_poUseIncrementsCtrl = new GUI::CheckBoxCtrlC(LINE_UseIncrements, CHECKBOX_WIDTH,
                                                   StringC(REFLINE_TEXTS, TOK_USE_INCREMENTS_CHAINAGE));
    AddCtrl(m_poUseIncrementsCtrl);
    m_poIncrementCtrl = NewIncrementLine(LINE_Increment, TOK_INCREMENT, INDENT);
    AddCtrl(m_poIncrementCtrl);
    m_poActionCtrl = NewLine(GUI::ComboLineCtrlC::IC_ComboBox, LINE_ActionAfterStoring, REFLINE_TEXTS, TOK_ACTION);
    // The ids follow the order of TOK_ACTIONS: text 311 gets id 0, 312 gets 1 and 313 gets 2. The
    // id is what StoreCtrls puts into MI_ACTION_AFTER_STORING, so reordering the texts would
    // change the meaning of values already stored.
    short nAction = 0;
    for (const unsigned long ulToken : TOK_ACTIONS)
    {
        m_poActionCtrl->GetComboBoxInputCtrl()->AddItem(StringC(REFLINE_TEXTS, ulToken), nAction++);
    }
    m_poActionCtrl->SetIndentation(INDENT);
    AddCtrl(m_poActionCtrl);
    m_poDifferentIncrementsCtrl = new GUI::CheckBoxCtrlC(LINE_DifferentIncrements, CHECKBOX_WIDTH,
                                                         StringC(REFLINE_TEXTS, TOK_DIFFERENT_INCREMENTS));
    m_poDifferentIncrementsCtrl->SetIndentation(INDENT);
    AddCtrl(m_poDifferentIncrementsCtrl);
    m_poCurveIncrementCtrl = NewIncrementLine(LINE_CurveIncrement, TOK_INCREMENT, 2 * INDENT);
    AddCtrl(m_poCurveIncrementCtrl);
    // A radius, not an increment: no increment's range.
    m_poRadiusLimitCtrl = NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_RadiusLimit, REFLINE_TEXTS, TOK_RADIUS_LIMIT);
    m_poRadiusLimitCtrl->SetIndentation(2 * INDENT);
    AddCtrl(m_poRadiusLimitCtrl);
    // Just these controls report their events to Execute. The offset and the two height lines are
    // not attached; what is typed there reaches the model with the next StoreCtrls, for instance
    // when F1 is pressed.
    for (GUI::BaseCtrlC* poCtrl : std::initializer_list<GUI::BaseCtrlC*>{
             m_poDistanceCtrl, m_poChainageCtrl, m_poUseIncrementsCtrl, m_poIncrementCtrl, m_poActionCtrl,
             m_poDifferentIncrementsCtrl, m_poCurveIncrementCtrl, m_poRadiusLimitCtrl})
    {
        poCtrl->GetSubject().Attach(this);
    }
}

// The order matters. The defaults go in first, so that UpdateCtrls can replace them with positive
// values from the model. The position is then set to the start, and the state update greys the
// lines and stores the page, including defaults that were not replaced.
void DefinePointDialogC::OnDialogCreated()
{
    CreateControls();
    m_poIncrementCtrl->GetDistanceInputCtrl()->SetValue(FIRST_INCREMENT);
    m_poRadiusLimitCtrl->GetDistanceInputCtrl()->SetValue(FIRST_RADIUS_LIMIT);
    m_poCurveIncrementCtrl->GetDistanceInputCtrl()->SetValue(FIRST_CURVE_INCREMENT);
    UpdateCtrls();
    // Every new page starts at the beginning of the line or segment.
    OnShiftF4Pressed();
    // Called directly instead of waiting for an event, so the greyed lines and the function keys
    // are right when the page first appears.
    Execute(EVT_STATES, 0);
    GUI::StandardDialogC::OnDialogCreated();
}

// The position may have been changed in the model while another page was in front, so it is shown
// again here. This has to happen before the state update, which ends in StoreCtrls and would
// otherwise write the old contents of the controls over the newer values in the model.
void DefinePointDialogC::OnDialogActivated()
{
    GUI::StandardDialogC::OnDialogActivated();
    const RefLineModelC* poModel = GetRefLineModel();
    if (poModel != nullptr && m_poDistanceCtrl != nullptr)
    {
        ShowValue(m_poStartChainageCtrl, poModel->GetItemValue(RefLineModelC::MI_LINE_START_CHAINAGE));
        ShowValue(m_poChainageCtrl, poModel->GetItemValue(RefLineModelC::MI_DEFINED_CHAINAGE));
        ShowValue(m_poDistanceCtrl, poModel->GetItemValue(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE));
        ShowValue(m_poOffsetCtrl, poModel->GetItemValue(RefLineModelC::MI_DEFINED_OFFSET));
        ShowValue(m_poHeightOffsetCtrl, poModel->GetItemValue(RefLineModelC::MI_DEFINED_VERTICAL_OFFSET));
    }
    Execute(EVT_STATES, 0);
}

// Fits the page to the settings and fills it from the model, apart from the position and the
// offsets, which OnDialogActivated and MoveTo show. With chainage input the start chainage and the
// chainage are visible and the distance is removed; with distance input it is the other way round.
void DefinePointDialogC::UpdateCtrls()
{
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr || m_poDistanceCtrl == nullptr)
    {
        return;
    }
    const bool bChainage = IsChainageInput();
    GUI::DialogModifierC oModifier(this);
    // Both lines stay on the page; the one the settings do not show is kept in step.
    for (const auto& [poCtrl, bRemoved] : {std::pair<GUI::BaseCtrlC*, bool>{m_poStartChainageCtrl, !bChainage},
                                           {m_poChainageCtrl, !bChainage},
                                           {m_poDistanceCtrl, bChainage}})
    {
        if (!oModifier.SetCtrlRemoved(poCtrl, bRemoved))
        {
            UTL_ASSERT_TEXT("oModifier.SetCtrlRemoved(poCtrl, bRemoved)");
        }
    }
    m_poUseIncrementsCtrl->SetLabel(
        StringC(REFLINE_TEXTS, bChainage ? TOK_USE_INCREMENTS_CHAINAGE : TOK_USE_INCREMENTS_DISTANCE));
    UpdateFunctionKeys(bChainage);
    StringC strName;
    poModel->GetItemVal(RefLineModelC::MI_LINE_NAME, strName);
    m_poNameCtrl->GetStringInputCtrl()->SetString(strName);
    const ConfigModelC* poConfig = poModel->GetConfigModel();
    // Mode 2 stakes to an entered design height. Of the two height lines one is shown and the
    // other removed, depending on this flag.
    const bool bDesignHeight = poConfig != nullptr && poConfig->GetHeightMode() == 2;
    if (bDesignHeight)
    {
        const OptionalDoubleC oHeight = poModel->GetItemValue(RefLineModelC::MI_DEFINED_HEIGHT);
        if (oHeight.m_bValid)
        {
            m_poDesignHeightCtrl->GetDistanceInputCtrl()->SetValue(oHeight.m_dValue);
        }
        else
        {
            // Emptied on purpose, so that a height shown earlier is not taken for the present one
            // and stored again by TakeValue.
            m_poDesignHeightCtrl->GetDistanceInputCtrl()->SetEmpty();
        }
    }
    oModifier.SetCtrlRemoved(m_poDesignHeightCtrl, !bDesignHeight);
    oModifier.SetCtrlRemoved(m_poHeightOffsetCtrl, bDesignHeight);
    m_poUseIncrementsCtrl->SetChecked(ReadFlag(*poModel, RefLineModelC::MI_USE_INCREMENTS));
    ShowPositive(m_poIncrementCtrl, poModel->GetItemValue(RefLineModelC::MI_INCREMENT_VALUE));
    // An item that is empty or negative leaves the selection in the combo box untouched.
    short nAction = -1;
    if (!poModel->IsItemEmpty(RefLineModelC::MI_ACTION_AFTER_STORING) &&
        poModel->GetItemVal(RefLineModelC::MI_ACTION_AFTER_STORING, nAction) && nAction >= 0)
    {
        m_poActionCtrl->GetComboBoxInputCtrl()->SetSelectedId(nAction);
    }
    m_poDifferentIncrementsCtrl->SetChecked(ReadFlag(*poModel, RefLineModelC::MI_USE_DIFFERENT_INCREMENTS));
    ShowPositive(m_poCurveIncrementCtrl, poModel->GetItemValue(RefLineModelC::MI_CURVE_INCREMENT_VALUE));
    ShowPositive(m_poRadiusLimitCtrl, poModel->GetItemValue(RefLineModelC::MI_RADIUS_LIMIT));
}

// Writes the whole page to the model, including lines that are removed or greyed at the moment, so
// their contents survive a change of the settings. It does nothing before the controls exist.
void DefinePointDialogC::StoreCtrls()
{
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr || m_poDistanceCtrl == nullptr)
    {
        return;
    }
    const bool bUse = m_poUseIncrementsCtrl->IsChecked();
    poModel->SetItemVal(RefLineModelC::MI_USE_INCREMENTS, bUse);
    // Different increments count only together with increments: with the first box unticked, false
    // is stored even if the second is still ticked.
    poModel->SetItemVal(RefLineModelC::MI_USE_DIFFERENT_INCREMENTS, bUse && m_poDifferentIncrementsCtrl->IsChecked());
    const double dDistance = m_poDistanceCtrl->GetDistanceInputCtrl()->GetValue();
    const double dChainage = m_poChainageCtrl->GetChainageInputCtrl()->GetValue();
    // Both values are compared with the model before the point is set. With 25.0 in the model and
    // 25.0 on the page nothing is set; with 30.0 on the page the difference of 5 exceeds the
    // tolerance and SetDefinedDistance is called. An item that has no value yet is set in either
    // case.
    const OptionalDoubleC oDistance = poModel->GetItemValue(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE);
    const OptionalDoubleC oChainage = poModel->GetItemValue(RefLineModelC::MI_DEFINED_CHAINAGE);
    // A point moved by the stepper keeps its base station and corner until it is moved here.
    if (!oDistance.m_bValid || !oChainage.m_bValid || std::fabs(oDistance.m_dValue - dDistance) >= CHANGE_TOLERANCE ||
        std::fabs(oChainage.m_dValue - dChainage) >= CHANGE_TOLERANCE)
    {
        poModel->SetDefinedDistance(dDistance, dChainage);
    }
    poModel->SetItemVal(RefLineModelC::MI_DEFINED_OFFSET, m_poOffsetCtrl->GetDistanceInputCtrl()->GetValue());
    TakeValue(*poModel, RefLineModelC::MI_DEFINED_HEIGHT, m_poDesignHeightCtrl);
    poModel->SetItemVal(RefLineModelC::MI_DEFINED_VERTICAL_OFFSET, m_poHeightOffsetCtrl->GetDistanceInputCtrl()->GetValue());
    poModel->SetItemVal(RefLineModelC::MI_INCREMENT_VALUE, m_poIncrementCtrl->GetDistanceInputCtrl()->GetValue());
    const short nAction = m_poActionCtrl->GetComboBoxInputCtrl()->GetSelectedId();
    // With nothing selected the id is negative, and 0, the first action of the list, is stored
    // instead.
    poModel->SetItemVal(RefLineModelC::MI_ACTION_AFTER_STORING, static_cast<short>(nAction < 0 ? 0 : nAction));
    poModel->SetItemVal(RefLineModelC::MI_CURVE_INCREMENT_VALUE, m_poCurveIncrementCtrl->GetDistanceInputCtrl()->GetValue());
    poModel->SetItemVal(RefLineModelC::MI_RADIUS_LIMIT, m_poRadiusLimitCtrl->GetDistanceInputCtrl()->GetValue());
}

// Handles the events of the attached controls and the state update that the dialog asks for
// itself. Other events are ignored.
void DefinePointDialogC::Execute(long lEventId, long lCtrlId)
{
    if (lEventId == EVT_STATES)
    {
        UpdateStates();
    }
    else if (lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        StoreCtrls();
    }
    else if (lEventId == GUI::BaseCtrlC::EVT_ValueEntered)
    {
        // A typed distance or chainage is converted before the page is stored. Otherwise
        // StoreCtrls would find one of the two changed and hand the model a new value paired with
        // the old value of the other.
        if (lCtrlId == LINE_Distance || lCtrlId == LINE_Chainage)
        {
            TakeDistance();
        }
        StoreCtrls();
    }
}

// Greys what has no effect with the present ticks, then refreshes the function keys and stores the
// page. With increments ticked and different increments unticked, the increment and the action are
// open, while the curve increment and the radius limit are grey.
void DefinePointDialogC::UpdateStates()
{
    if (m_poIncrementCtrl == nullptr)
    {
        return;
    }
    const RefLineModelC* poModel = GetRefLineModel();
    // The curve settings are closed in the quick line stake-out and also when there is no model.
    const bool bCurves = poModel != nullptr && poModel->GetTask() != ConfigModelC::TSK_STAKE_QUICKLINE;
    const bool bUse = m_poUseIncrementsCtrl->IsChecked();
    const bool bDifferent = m_poDifferentIncrementsCtrl->IsChecked();
    m_poIncrementCtrl->GreyOut(!bUse);
    m_poActionCtrl->GreyOut(!bUse);
    m_poDifferentIncrementsCtrl->GreyOut(!(bUse && bCurves));
    m_poCurveIncrementCtrl->GreyOut(!(bUse && bDifferent && bCurves));
    m_poRadiusLimitCtrl->GreyOut(!(bUse && bDifferent && bCurves));
    UpdateFunctionKeys(IsChainageInput());
    StoreCtrls();
}

// The line shown was typed in: the other follows it, and the point moves there.
void DefinePointDialogC::TakeDistance()
{
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr || m_poDistanceCtrl == nullptr || m_poChainageCtrl == nullptr)
    {
        return;
    }
    double dDistance = m_poDistanceCtrl->GetDistanceInputCtrl()->GetValue();
    if (IsChainageInput())
    {
        dDistance = ChainageToDistance(poModel, m_poChainageCtrl->GetChainageInputCtrl()->GetValue());
        m_poDistanceCtrl->GetDistanceInputCtrl()->SetValue(dDistance);
    }
    else
    {
        m_poChainageCtrl->GetChainageInputCtrl()->SetValue(DistanceToChainage(poModel, dDistance));
    }
    // The chainage is computed again from the distance, also when a chainage was typed, so the
    // model receives a pair that belongs together.
    poModel->SetDefinedDistance(dDistance, DistanceToChainage(poModel, dDistance));
}

// F4 and F5 are offered just while increments are ticked, the same condition under which
// StepDefinedPoint acts. Their captions follow the input mode. The keys to the start and the end
// do not depend on increments and are set in both cases.
void DefinePointDialogC::UpdateFunctionKeys(bool bChainageInput)
{
    if (m_poUseIncrementsCtrl == nullptr || !m_poUseIncrementsCtrl->IsChecked())
    {
        ClearFunctionKey(GUI::FKEY_F4);
        ClearFunctionKey(GUI::FKEY_F5);
    }
    else
    {
        SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(REFLINE_TEXTS, bChainageInput ? TOK_BACK_CHAINAGE : TOK_BACK_DISTANCE));
        SetFunctionKey(GUI::FKEY_F5, GUI::TextKey(REFLINE_TEXTS, bChainageInput ? TOK_FORWARD_CHAINAGE : TOK_FORWARD_DISTANCE));
    }
    SetFunctionKey(GUI::FKEY_SHIFT_F4, GUI::TextKey(REFLINE_TEXTS, TOK_TO_START));
    SetFunctionKey(GUI::FKEY_SHIFT_F5, GUI::TextKey(0, TOK_TO_END));
    GUI::AppC::UpdateFunctionKeys();
}

// Sets the point to a distance in both controls and in the model at once, so that the next
// StoreCtrls finds no difference and leaves the point alone. The distance is not checked against
// the line's length here; the callers pass 0 or a length from the model.
void DefinePointDialogC::MoveTo(double dDistance)
{
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr || m_poDistanceCtrl == nullptr || m_poChainageCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const double dChainage = DistanceToChainage(poModel, dDistance);
    m_poDistanceCtrl->GetDistanceInputCtrl()->SetValue(dDistance);
    m_poChainageCtrl->GetChainageInputCtrl()->SetValue(dChainage);
    poModel->SetDefinedDistance(dDistance, dChainage);
}

void DefinePointDialogC::OnShiftF4Pressed()
{
    MoveTo(0.0);
}

// Goes to the end of the stretch the task works on. For a segment of 25 on a line of 200 the point
// moves to 25 in a segment task and to 200 otherwise.
void DefinePointDialogC::OnShiftF5Pressed()
{
    const RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // In the segment tasks the distance counts from the segment's start.
    const long lLengthItem =
        IsSegmentTask(poModel->GetTask()) ? RefLineModelC::MI_SEGMENT_LENGTH : RefLineModelC::MI_LINE_LENGTH;
    MoveTo(poModel->GetItemValue(lLengthItem).m_dValue);
}

void DefinePointDialogC::OnF4Pressed()
{
    StepDefinedPoint(false);
}

void DefinePointDialogC::OnF5Pressed()
{
    StepDefinedPoint(true);
}

// The page is stored first, because the stepper works on the model and would otherwise miss an
// increment or position just typed. Afterwards the new position is shown from the model without
// being set again, so the next StoreCtrls sees it as unchanged and what the stepper recorded with
// it is kept. With increments unticked the keys do nothing.
void DefinePointDialogC::StepDefinedPoint(bool bForward)
{
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr || m_poUseIncrementsCtrl == nullptr || !m_poUseIncrementsCtrl->IsChecked())
    {
        return;
    }
    StoreCtrls();
    StakeStepS oStep{1, 1, 0.0};
    StakeStep(poModel, bForward, &oStep);
    ShowValue(m_poChainageCtrl, poModel->GetItemValue(RefLineModelC::MI_DEFINED_CHAINAGE));
    ShowValue(m_poDistanceCtrl, poModel->GetItemValue(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE));
}
} // namespace REF
