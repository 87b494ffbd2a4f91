/*
 * Runs the two-page choice of a reference line and keeps the line page, the map page and the model
 * in agreement. Setup builds both pages on the same model, a page change carries the selection
 * across, and F1 stores the line page's choice in the model before closing. The data job is
 * reopened when the controller is constructed, when it is activated and when a keyed-in line is
 * looked for. F2 notes a start time that SelectNewKeyedInLine later uses to find the new line.
 * SHIFT F3 lends the model another line for the cut sheet and puts the old one back afterwards.
 */
#include "REF_DefineLineTabController.h"

#include "REF_ConfigModel.h"
#include "REF_DefineLineLineDialog.h"
#include "REF_DefineLineMapDialog.h"
#include "REF_DefineLinePageController.h"
#include "REF_DefinitionKeys.h"
#include "REF_RefLineAppl.h"
#include "REF_RefLineModel.h"
#include "SAO_SaoModel.h"

#include "ABL/CommandFactoryContainerC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/JobHelperC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "GTK_Model.h"
#include "GTK_ReferencesListIterator.h"
#include "GUI/ClockC.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/InfoMessage.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TOK_TITLE = 131;
constexpr unsigned long K_OK_TOK = 5457;
constexpr unsigned long K_RL_CREATE_TOK = 360;
constexpr unsigned long K_RL_SHIFTS_TOK = 280;
constexpr unsigned long K_CONF_TOK = 5116;
constexpr unsigned long K_CUT_SHEET_TOK = 182;
constexpr unsigned long TT_RL_LINE_TOK = 281;
constexpr unsigned long TT_MAP_TOK = 28;
constexpr unsigned long TOK_NO_LINE = 363;
constexpr unsigned long TOK_MAP_HINT = 343;
constexpr long MSG_NO_LINE = 6752;
constexpr long MSG_KIND_PLAIN = 1;
constexpr long BUTTONS_OK = 2;
// The plan lines, the lines with a profile and the areas.
constexpr unsigned long KEYED_IN_LINES = 0x70;

// Reports a failed step under the given text and carries on; callers that must stop need their own
// return.
void Check(bool bDone, const char* pszAssertion)
{
    if (!bDone)
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
}
} // namespace

// The model has to be set before the job is reopened, because ReopenJob fetches it back through
// GetModel. With no model, or one that SetModel refuses, the job stays as it was.
DefineLineTabControllerC::DefineLineTabControllerC(RefLineApplC* poApplication, RefLineModelC* poModel)
    : m_poApplication(poApplication)
{
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(pModel)");
        return;
    }
    ReopenJob();
}

DefineLineTabControllerC::~DefineLineTabControllerC() = default;

// Gives null, after an assertion, both when no model is set and when the model is of another type,
// so callers test the result before using it.
RefLineModelC* DefineLineTabControllerC::GetRefLineModel() const
{
    auto* poModel = dynamic_cast<RefLineModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poRefLineModel");
    }
    return poModel;
}

// Closes an open job first, then opens the data job and hands its database to the toolkit model.
// The database is fetched after the open, so the toolkit model gets the one that belongs to the
// new opening. Database pointers taken before this call should be fetched again, as
// OnControllerActivated does for the map.
void DefineLineTabControllerC::ReopenJob()
{
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
    {
        return;
    }
    ABL::JobHelperC* poJob = poModel->GetJobHelper();
    if (poJob->IsOpen())
    {
        poJob->Close();
    }
    poJob->Open(ABL::JobHelperC::JUT_DataJob);
    poModel->GetGtkModel()->SetDatabase(poJob->GetDatabase());
}

// Without a model the title and keys are still set, but no pages are created; both dialog pointers
// then stay null, which the handlers below test for. The fallback task for that case just decides
// whether F3 gets its label.
void DefineLineTabControllerC::Setup()
{
    RefLineModelC* poModel = GetRefLineModel();
    SetTitle(StringC(REFLINE_TEXTS, TOK_TITLE));
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_OK_TOK));
    SetFunctionKey(GUI::FKEY_F2, GUI::TextKey(REFLINE_TEXTS, K_RL_CREATE_TOK));
    const long lTask = poModel == nullptr ? static_cast<long>(ConfigModelC::TSK_STAKE_TO_LINE) : poModel->GetTask();
    if (!RefLineApplC::IsSegmentTask(lTask))
    {
        SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(REFLINE_TEXTS, K_RL_SHIFTS_TOK));
    }
    SetFunctionKey(GUI::FKEY_SHIFT_F2, GUI::TextKey(0, K_CONF_TOK));
    SetFunctionKey(GUI::FKEY_SHIFT_F3, GUI::TextKey(REFLINE_TEXTS, K_CUT_SHEET_TOK));
    if (poModel == nullptr)
    {
        return;
    }
    auto* poLineController = new DefineLinePageControllerC(DLG_INPUT_TAB, new DefineLineLineDialogC(poModel));
    // The dialog is asked back from its page controller, so the pointer is null if it was not
    // registered under this id.
    m_poLineDialog = dynamic_cast<DefineLineLineDialogC*>(poLineController->GetDialog(DLG_INPUT_TAB));
    Check(AddPage(poLineController, StringC(REFLINE_TEXTS, TT_RL_LINE_TOK)),
          "AddPage(pLineController, StringC(ODM::DbApplicationC::AT_ReferenceLine, TT_RL_LINE_TOK))");
    m_poMapDialog = new DefineLineMapDialogC(poModel);
    Check(AddPage(new DefineLinePageControllerC(DLG_MAP_TAB, m_poMapDialog), StringC(REFLINE_TEXTS, TT_MAP_TOK)),
          "AddPage(pMapController, StringC(ODM::DbApplicationC::AT_ReferenceLine, TT_RL_MAP_TOK))");
    // The model's line is preselected when it has both a non-zero index and a name. An index of 12
    // with an empty name, or a name with index 0, leaves the line page without this preselection.
    long lLineIndex = 0;
    StringC strLineName;
    poModel->GetItemVal(RefLineModelC::MI_LINE_INDEX, lLineIndex);
    poModel->GetItemVal(RefLineModelC::MI_LINE_NAME, strLineName);
    if (lLineIndex != 0 && !strLineName.IsEmpty() && m_poLineDialog != nullptr)
    {
        m_poLineDialog->SelectLine(strLineName, false);
    }
    GUI::TabbedControllerC::Setup();
    SelectPage(PAGE_Line);
}

// The job is reopened before the base class activates the page. The map then gets the database of
// the new opening, since the one it held belonged to the job before it was closed.
void DefineLineTabControllerC::OnControllerActivated()
{
    ReopenJob();
    GUI::TabbedControllerC::OnControllerActivated();
    const RefLineModelC* poModel = GetRefLineModel();
    if (poModel != nullptr && m_poMapDialog != nullptr)
    {
        m_poMapDialog->SetDatabase(const_cast<RefLineModelC*>(poModel)->GetJobHelper()->GetDatabase());
    }
}

// Carries the selection to the page being entered, before the base class handles the change. From
// map to line an empty name is not passed on, so the choice on the line page survives a map where
// nothing was tapped. From line to map the test is on the name, while the map is given the id.
// Other page combinations go straight to the base class.
void DefineLineTabControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    if (m_poLineDialog == nullptr || m_poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        GUI::TabbedControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
        return;
    }
    if (nNewPage == PAGE_Line && nPreviousPage == PAGE_Map)
    {
        const StringC strName = m_poMapDialog->HasSelection() ? m_poMapDialog->GetSelectedFeatureName() : StringC();
        if (!strName.IsEmpty())
        {
            m_poLineDialog->SelectLine(strName, false);
        }
        m_poLineDialog->UpdateCtrls();
    }
    else if (nNewPage == PAGE_Map && nPreviousPage == PAGE_Line)
    {
        if (!m_poLineDialog->GetSelectedLineName().IsEmpty())
        {
            m_poMapDialog->SelectLine(m_poLineDialog->GetSelectedLineId());
        }
        GUI::ShowInfoMessage(REFLINE_TEXTS, TOK_MAP_HINT);
    }
    GUI::TabbedControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
}

// Takes the choice from the page in front. On the map page the tapped feature is first selected on
// the line page, because the check and the storing below work on the line page alone.
void DefineLineTabControllerC::OnF1Pressed()
{
    if (m_poLineDialog == nullptr || m_poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (GetTabbedDialog() != nullptr && GetTabbedDialog()->GetActivePageIndex() == PAGE_Map)
    {
        m_poLineDialog->SelectLine(m_poMapDialog->GetSelectedFeatureName(), false);
    }
    // The choice is refused when the id is 0 and the name is empty together; id 0 with the name
    // "A1" still passes. After the message the step stays open.
    if (m_poLineDialog->GetSelectedLineId() == 0 && m_poLineDialog->GetSelectedLineName().IsEmpty())
    {
        ABL::MessageBoxC(MSG_KIND_PLAIN, MSG_NO_LINE, REFLINE_TEXTS, TOK_NO_LINE, BUTTONS_OK).Run();
        return;
    }
    // Stored before closing, so that the model holds the chosen line when the next step starts.
    m_poLineDialog->StoreCtrls();
    Check(Close(GUI::EC_KEY_CONT), "Close(EC_KEY_CONT)");
}

void DefineLineTabControllerC::OnF2Pressed()
{
    // Taken before the command starts, so that a line stored while the key-in runs cannot be older
    // than this time.
    m_dKeyInStart = GUI::ClockC::Instance().GetUtcSeconds();
    Check(ABL::CommandFactoryContainerC::Instance()->ExecuteCommand(CMD_NEW_POLYLINE),
          "ABL::CommandFactoryContainerC::Instance()->ExecuteCommand(ODM::DbApplicationC::AT_Manentry_NewPolyline)");
}

void DefineLineTabControllerC::OnF3Pressed()
{
    RefLineModelC* poModel = GetRefLineModel();
    // The same task condition decides in Setup whether F3 gets its label; change both together.
    if (poModel != nullptr && !RefLineApplC::IsSegmentTask(poModel->GetTask()))
    {
        OpenShifts(*this, CTL_Shifts, poModel, false);
    }
}

void DefineLineTabControllerC::OnShiftF2Pressed()
{
    OpenConfig(*this, CTL_Config, m_poApplication, GetRefLineModel());
}

// Puts the line of the page in front into the model for as long as the cut sheet is open. The
// former id and name are kept in members, since the sheet closes in a later call,
// OnActiveControllerClosed, which restores them. F1 has not been pressed at this point, so the
// lent line must not remain as the task's line.
void DefineLineTabControllerC::OnShiftF3Pressed()
{
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr || m_poLineDialog == nullptr || m_poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Without a tabbed dialog the line page counts as the page in front.
    const bool bLinePage = GetTabbedDialog() == nullptr || GetTabbedDialog()->GetActivePageIndex() == PAGE_Line;
    const unsigned long ulLineId = bLinePage ? m_poLineDialog->GetSelectedLineId() : m_poMapDialog->GetSelectedFeatureId();
    const StringC strLineName =
        bLinePage ? m_poLineDialog->GetSelectedLineName() : m_poMapDialog->GetSelectedFeatureName();
    long lOldId = 0;
    poModel->GetItemVal(RefLineModelC::MI_LINE_INDEX, lOldId);
    m_ulOldLineId = static_cast<unsigned long>(lOldId);
    poModel->GetItemVal(RefLineModelC::MI_LINE_NAME, m_oOldLineName);
    Check(poModel->SetItemVal(RefLineModelC::MI_LINE_INDEX, static_cast<long>(ulLineId)),
          "SetItemVal(MI_LINE_INDEX, ulLineId)");
    Check(poModel->SetItemVal(RefLineModelC::MI_LINE_NAME, strLineName), "SetItemVal(MI_LINE_NAME, oLineName)");
    if (poModel->GetSaoModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        // No cut sheet is opened on this path, so no closing will restore the line; it has to
        // happen here.
        RestoreCutSheetLine();
        return;
    }
    OpenCutSheet(*this, CTL_CutSheet, poModel, strLineName);
}

void DefineLineTabControllerC::RestoreCutSheetLine()
{
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
    {
        return;
    }
    Check(poModel->SetItemVal(RefLineModelC::MI_LINE_INDEX, static_cast<long>(m_ulOldLineId)),
          "SetItemVal(MI_LINE_INDEX, m_ulOldLineId)");
    Check(poModel->SetItemVal(RefLineModelC::MI_LINE_NAME, m_oOldLineName), "SetItemVal(MI_LINE_NAME, m_oOldLineName)");
}

// The base class handles the closing first. After the settings the line page is refreshed, because
// they may have changed what it shows; after the cut sheet the lent line is taken out of the model
// before the controller is removed.
void DefineLineTabControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    GUI::TabbedControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    if (lCtrlId == CTL_Config)
    {
        if (m_poLineDialog != nullptr)
        {
            m_poLineDialog->UpdateCtrls();
        }
        RemoveController(CTL_Config);
    }
    else if (lCtrlId == CTL_CutSheet)
    {
        RestoreCutSheetLine();
        RemoveController(CTL_CutSheet);
    }
}

// Returns the name of the newest line or area modified between F2 and now, both ends included.
// With F2 at 1000 s and now at 1060 s, a line modified at 1030 s is taken and one from 990 s is
// passed over. The name is empty when there is no database, when nothing matches or when the
// database reports an error.
StringC DefineLineTabControllerC::FindKeyedInLine() const
{
    RefLineModelC* poModel = GetRefLineModel();
    ODM::DbDatabaseC* poJob = poModel == nullptr ? nullptr : poModel->GetJobHelper()->GetDatabase();
    if (poJob == nullptr)
    {
        return StringC();
    }
    const double dNow = GUI::ClockC::Instance().GetUtcSeconds();
    try
    {
        const ABL::DbTransactionGuardC oTransaction(1, 0);
        // Newest first: of several lines keyed in during one visit, the last is the one the
        // surveyor has just finished.
        for (const ODM::DbObjectC& oLine : poJob->FindLines(KEYED_IN_LINES, ODM::DbDatabaseC::SORT_NewestFirst))
        {
            ODM::DbFeatureC oFeature;
            if (!poJob->LoadFeature(oLine, oFeature))
            {
                // A feature that cannot be loaded is passed over, so it does not hide an older one
                // that still lies in the time span.
                continue;
            }
            const double dTime = oFeature.GetModificationTime();
            if (dTime >= m_dKeyInStart && dTime <= dNow)
            {
                return oFeature.GetName();
            }
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
    }
    return StringC();
}

// Meant for the return from the key-in; a start time of 0.0 means that no key-in is pending, and
// the call then does nothing. The job is reopened before the search, and the reference list is
// refreshed before the line page is asked to select the name.
void DefineLineTabControllerC::SelectNewKeyedInLine()
{
    if (m_dKeyInStart == 0.0)
    {
        return;
    }
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
    {
        return;
    }
    ReopenJob();
    const StringC strName = FindKeyedInLine();
    GTK::GtkReferencesListIteratorC* poList = poModel->GetGtkModel()->m_poReferencesListIter;
    if (poList != nullptr)
    {
        poList->Refresh(true);
    }
    if (m_poLineDialog != nullptr && !strName.IsEmpty())
    {
        m_poLineDialog->SelectLine(strName, true);
    }
    // Cleared even when no line was found, so a later return does not search again for the same
    // key-in. If the model is missing, the method has already returned and the start time is kept.
    m_dKeyInStart = 0.0;
}
} // namespace REF
