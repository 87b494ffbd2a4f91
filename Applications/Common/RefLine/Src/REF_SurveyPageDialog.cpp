/*
 * Shows the results of measuring to the line as a column of input lines whose selection depends on
 * the configuration. BuildPage creates the lines for the current chainage and height modes, and
 * UpdateCtrls copies the model's item values into them. A line that is not on the page has a null
 * pointer, which the update skips. Clearing m_bBuilt before BuildPage is what forces a rebuild. A
 * typed defined height takes the opposite path: it goes into the model, the controller processes
 * the position again, and the lines are refreshed.
 */
#include "REF_SurveyPageDialog.h"

#include "REF_ConfigModel.h"
#include "REF_RefLineModel.h"
#include "REF_SurveyController.h"
#include "REF_SurveyModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/SurveyModelLineC.h"
#include "GUI/AppC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ModelC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr long REFLINE_TEXTS = ODM::DbApplicationC::AT_ReferenceLine;
constexpr long STAKEOUT_TEXTS = 10005;
constexpr unsigned short LINE_POINT_ID = 150;
constexpr unsigned long TOK_CHAINAGE = 90;
constexpr unsigned long TOK_DISTANCE = 42;
constexpr unsigned long TOK_OFFSET = 326;
constexpr unsigned long TOK_DELTA_HEIGHT = 361;
constexpr unsigned long TOK_DEFINED_HEIGHT = 71;
constexpr unsigned long TOK_NO_DTM_HEIGHT = 107;
constexpr long HEIGHT_MODE_DEFINED = 2;
constexpr unsigned long DTM_MESSAGE_PERIOD_MS = 20000;
constexpr long CHG_CHAINAGE_MODE_OTHER = 5104;
} // namespace

// The bindings are tied to their handlers here but attached to nothing yet. The lines are not made
// here either, but by BuildPage on activation.
SurveyPageDialogC::SurveyPageDialogC(long, SurveyControllerC* poController, SurveyModelC* poSurveyModel)
    : m_oTimerBinding(this, &SurveyPageDialogC::OnMessageTimer),
      m_oConfigBinding(this, &SurveyPageDialogC::OnConfigChanged),
      m_oDefinedHeightBinding(this, &SurveyPageDialogC::OnDefinedHeightEvent),
      m_poController(poController)
{
    if (m_poController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poSurveyController");
    }
    auto* poModel = dynamic_cast<GUI::ModelC*>(poSurveyModel);
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
        return;
    }
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
}

SurveyPageDialogC::~SurveyPageDialogC()
{
    // The subjects, such as the configuration's notifier, can outlive this page, so they must let
    // go of the bindings before the members are destroyed.
    m_oDefinedHeightBinding.DetachAll();
    m_oConfigBinding.DetachAll();
    m_oTimerBinding.DetachAll();
}

SurveyModelC* SurveyPageDialogC::GetSurveyModel() const
{
    auto* poSurveyModel = dynamic_cast<SurveyModelC*>(GetModel());
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poSurveyModel");
    }
    return poSurveyModel;
}

// Follows survey model, reference-line model and configuration, and gives null as soon as one link
// is missing. Callers treat null as having no configuration and go on with defaults.
ConfigModelC* SurveyPageDialogC::GetConfigModel() const
{
    SurveyModelC* poSurveyModel = GetSurveyModel();
    RefLineModelC* poModel = poSurveyModel != nullptr ? poSurveyModel->GetRefLineModel() : nullptr;
    return poModel != nullptr ? poModel->GetConfigModel() : nullptr;
}

void SurveyPageDialogC::RemoveLines()
{
    // The binding is attached to the defined height line's subject, so it is detached while that
    // line still exists. The pointers are cleared afterwards because the next build may not create
    // the same lines, and UpdateLine would otherwise use removed ones.
    m_oDefinedHeightBinding.DetachAll();
    RemoveAllCtrls();
    m_poPtIdCtrl = m_poAddHtCtrl = m_poChainageCtrl = m_poDistanceCtrl = nullptr;
    m_poOffsetCtrl = m_poDeltaHtCtrl = m_poDefinedHtCtrl = nullptr;
}

// Null covers both a line that could not be created, which is reported, and one that AddCtrl
// refused. The result goes into a member pointer, where null means the line is absent.
GUI::ComboLineCtrlC* SurveyPageDialogC::AddFrameworkLine(unsigned short usLineId, const char* pszAssertion)
{
    GUI::ComboLineCtrlC* poLine =
        ABL::AppSystemInfoC::Instance()->CreateComboLine(usLineId, ABL::AppSystemInfoC::FRAMEWORK_APPL, GetModel());
    if (poLine == nullptr)
    {
        UTL_ASSERT_TEXT(pszAssertion);
        return nullptr;
    }
    return AddCtrl(poLine) ? poLine : nullptr;
}

GUI::ComboLineCtrlC* SurveyPageDialogC::AddDisplayLine(long lItemId, short nInputType, unsigned long ulLabel,
                                                      bool bEditable)
{
    // Each line takes the id of the item it shows.
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lItemId);
    poLine->SetLabel(REFLINE_TEXTS, ulLabel);
    // Display-only lines cannot take the focus, so the user cannot type over a computed result.
    if (!bEditable && !poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("poCtrl->SetCtrlState(GUI::ComboLineCtrlC::CS_FocusUnable)");
    }
    if (auto* poInput = dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl()))
    {
        // A value not there is shown empty; a defined height emptied is none.
        poInput->SetEmptyAllowed(true);
        poInput->SetEmpty();
    }
    return AddCtrl(poLine) ? poLine : nullptr;
}

void SurveyPageDialogC::BuildPage()
{
    // Makes repeated calls cheap and keeps the existing lines when nothing has changed.
    if (m_bBuilt)
    {
        return;
    }
    RemoveLines();
    const ConfigModelC* poConfig = GetConfigModel();
    if (poConfig != nullptr)
    {
        // Remembers the modes these lines are made for, so that OnDialogActivated can tell whether
        // they still fit.
        m_sBuiltChainageMode = poConfig->GetChainageMode();
        m_lBuiltHeightMode = poConfig->GetHeightMode();
    }
    m_poPtIdCtrl = AddFrameworkLine(LINE_POINT_ID, "0 != m_poPtIdCtrl");
    m_poAddHtCtrl = AddFrameworkLine(GetAddHeightLineId(0), "m_poAddHtCtrl != 0");
    AddSpacer();
    // Chainage mode 0 gives the chainage line; another mode, or no configuration, gives the
    // distance line. One of the two pointers therefore stays null after RemoveLines.
    if (poConfig != nullptr && poConfig->GetChainageMode() == 0)
    {
        m_poChainageCtrl = AddDisplayLine(RefLineModelC::MI_CHAINAGE, GUI::ComboLineCtrlC::IC_Chainage, TOK_CHAINAGE, false);
    }
    else
    {
        m_poDistanceCtrl = AddDisplayLine(RefLineModelC::MI_DIST_ALONG_LINE, GUI::ComboLineCtrlC::IC_Distance, TOK_DISTANCE, false);
    }
    m_poOffsetCtrl = AddDisplayLine(RefLineModelC::MI_LINE_OFFSET, GUI::ComboLineCtrlC::IC_Distance, TOK_OFFSET, false);
    m_poDeltaHtCtrl = AddDisplayLine(RefLineModelC::MI_DELTA_HEIGHT, GUI::ComboLineCtrlC::IC_Distance, TOK_DELTA_HEIGHT, false);
    // The height reference is chosen together with the lines. With height mode 2 the page gets an
    // editable defined height and the controller gets HR_DEFINED; otherwise that line is left out
    // and HR_CONFIGURED applies.
    long lReference = SurveyControllerC::HR_CONFIGURED;
    if (poConfig != nullptr && poConfig->GetHeightMode() == HEIGHT_MODE_DEFINED)
    {
        lReference = SurveyControllerC::HR_DEFINED;
        m_poDefinedHtCtrl = AddDisplayLine(RefLineModelC::MI_DEFINED_HEIGHT, GUI::ComboLineCtrlC::IC_Distance, TOK_DEFINED_HEIGHT, true);
        if (m_poDefinedHtCtrl != nullptr)
        {
            // Attached here and not on activation, because the line and its subject are new after
            // each build.
            m_poDefinedHtCtrl->GetSubject().Attach(&m_oDefinedHeightBinding);
        }
    }
    if (m_poController != nullptr)
    {
        m_poController->SetHeightReference(lReference);
    }
    m_bBuilt = true;
}

// A null line is normal and skipped silently, since it depends on the modes. An existing line
// without a number input is reported.
void SurveyPageDialogC::UpdateLine(GUI::ComboLineCtrlC* poLine, const RefLineModelC& oModel, long lItemId)
{
    if (poLine == nullptr)
    {
        return;
    }
    auto* poInput = dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl());
    if (poInput == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poInputCtrl");
        return;
    }
    const OptionalDoubleC oValue = oModel.GetItemValue(lItemId);
    if (oValue.m_bValid)
    {
        poInput->SetValue(oValue.m_dValue);
    }
    else if (!poInput->IsEmpty())
    {
        poInput->SetEmpty();
    }
}

void SurveyPageDialogC::UpdateCtrls()
{
    SurveyModelC* poSurveyModel = GetSurveyModel();
    if (const RefLineModelC* poModel = poSurveyModel != nullptr ? poSurveyModel->GetRefLineModel() : nullptr)
    {
        // All the possible lines are passed without looking at the modes; the null check in
        // UpdateLine drops those not built.
        UpdateLine(m_poChainageCtrl, *poModel, RefLineModelC::MI_CHAINAGE);
        UpdateLine(m_poDistanceCtrl, *poModel, RefLineModelC::MI_DIST_ALONG_LINE);
        UpdateLine(m_poOffsetCtrl, *poModel, RefLineModelC::MI_LINE_OFFSET);
        UpdateLine(m_poDeltaHtCtrl, *poModel, RefLineModelC::MI_DELTA_HEIGHT);
        UpdateLine(m_poDefinedHtCtrl, *poModel, RefLineModelC::MI_DEFINED_HEIGHT);
    }
    GUI::StandardDialogC::UpdateCtrls();
}

void SurveyPageDialogC::OnDialogActivated()
{
    // The settings may have changed while the page was not shown (on the settings' screen).
    const ConfigModelC* poConfig = GetConfigModel();
    // The configuration binding is detached while the page is hidden, so changes made then are
    // found by comparison. If the page was built for chainage mode 0 and the mode is now 1, the
    // flag is cleared and the distance line replaces the chainage line. With equal modes BuildPage
    // returns at once.
    if (poConfig != nullptr &&
        (poConfig->GetChainageMode() != m_sBuiltChainageMode || poConfig->GetHeightMode() != m_lBuiltHeightMode))
    {
        m_bBuilt = false;
    }
    BuildPage();
    if (ConfigModelC* poConfig = GetConfigModel())
    {
        poConfig->GetNotifier().Attach(&m_oConfigBinding);
    }
    // The timer is attached but not started; that happens in OnDtmUnavailableChanged.
    m_oMessageTimer.GetSubject().Attach(&m_oTimerBinding);
    GUI::StandardDialogC::OnDialogActivated();
}

void SurveyPageDialogC::OnDialogDeactivated()
{
    // The defined height's binding stays with its line, which outlives the page's absence.
    m_oConfigBinding.DetachAll();
    m_oTimerBinding.DetachAll();
    // Stops a pending message, so the status text about the missing height does not appear for a
    // page no longer active.
    m_oMessageTimer.Stop();
    GUI::StandardDialogC::OnDialogDeactivated();
}

void SurveyPageDialogC::OnConfigChanged(long lChangeId, long)
{
    // Two different change ids are handled as a change of the chainage mode. Other changes do not
    // affect which lines are shown and are ignored.
    if (lChangeId == ConfigModelC::CHG_HEIGHT_MODE || lChangeId == ConfigModelC::CHG_CHAINAGE_MODE ||
        lChangeId == CHG_CHAINAGE_MODE_OTHER)
    {
        // The lines follow the settings as they are now.
        m_bBuilt = false;
        BuildPage();
        // Freshly built lines start out empty, so the model's values have to be copied in again.
        UpdateCtrls();
    }
}

// Does nothing when the point id line is absent or is not an ABL::SurveyModelLineC, as the failed
// cast gives null in both cases.
void SurveyPageDialogC::RefreshPointId()
{
    if (auto* poLine = dynamic_cast<ABL::SurveyModelLineC*>(m_poPtIdCtrl))
    {
        poLine->Refresh();
    }
}

void SurveyPageDialogC::OnDtmUnavailableChanged(bool bUnavailable)
{
    // Stopping first means a repeated notice restarts the wait instead of adding to a running
    // timer, and a height that is available again just ends it.
    m_oMessageTimer.Stop();
    if (bUnavailable)
    {
        // The period is given in timer ticks, hence the division: 20000 ms divided by the tick
        // length. The message itself comes from OnMessageTimer, not from this call.
        m_oMessageTimer.Start(1, DTM_MESSAGE_PERIOD_MS / GUI::TimerC::TickLength);
    }
}

void SurveyPageDialogC::OnMessageTimer(long, long)
{
    GUI::AppC::ShowStatusText(StringC(STAKEOUT_TEXTS, TOK_NO_DTM_HEIGHT));
}

void SurveyPageDialogC::OnDefinedHeightEvent(long lEventId, long)
{
    SurveyModelC* poSurveyModel = GetSurveyModel();
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The framework takes a typed value whole: there is no editing phase in which the line
    // would have to be spared from updates or the delta height held back.
    if (lEventId != GUI::BaseCtrlC::EVT_ValueEntered || m_poDefinedHtCtrl == nullptr)
    {
        return;
    }
    auto* poInput = dynamic_cast<GUI::ComboLineNumberInputC*>(m_poDefinedHtCtrl->GetInputCtrl());
    if (poInput != nullptr)
    {
        // An emptied line stores no value instead of 0, which would be a real height. Typing 102.5
        // stores {true, 102.5}.
        poSurveyModel->SetDefinedHeight(
            poInput->IsEmpty() ? OptionalDoubleC() : OptionalDoubleC{true, poInput->GetValue()});
    }
    if (m_poController != nullptr)
    {
        // The reference is set before the position is processed again, so that the update already
        // runs with the defined height. UpdateCtrls comes last to show what the update wrote into
        // the model.
        m_poController->SetHeightReference(SurveyControllerC::HR_DEFINED);
        m_poController->OnPositionUpdate();
    }
    UpdateCtrls();
}
} // namespace REF
