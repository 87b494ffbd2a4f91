/*
 * Runs the result management from setting up its pages to storing or discarding the results. The
 * dialog calls UpdateFunctionKeys on activation and on a page change, which also redraws the plot
 * or refreshes the table shown. F3 puts a view mode into the shared sets model and opens a new
 * view controller on it. F1 stores and closes only on success, while a close request asks first
 * and either stores or restores the use flags.
 */
#include "SOA_ManageResultsControllerC.h"

#include "ABLMap/MapDialogC.h"
#include "GUI/BusyScopeC.h"
#include "GUI/InfoMessage.h"
#include "GUI/MessageDialogC.h"
#include "SOA_Defs.h"
#include "SOA_ManageResultDialogC.h"
#include "SOA_ResultTexts.h"
#include "SOA_SetsModel.h"
#include "SOA_ViewResultControllerC.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
using namespace ResultTexts;
constexpr long HELP_Map = 408;
constexpr unsigned long K_CONF_TOK = 5116;
constexpr unsigned long K_HELP_TOK = 5458;
constexpr long KIND_Question = 2;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;
} // namespace

ManageResultsControllerC::ManageResultsControllerC(SetsModelC* poSetsModel)
{
    if (!ModelHandlerC::SetModel(poSetsModel))
    {
        UTL_ASSERT_TEXT("ModelHandlerC::SetModel(poSetsModel)");
    }
}

void ManageResultsControllerC::Setup()
{
    auto* poMapDialog = new ABL::MapDialogC(0L);
    poMapDialog->SetDialogNumber(PAGE_Map);
    poMapDialog->SetHelpId(HELP_Map);
    if (!AddDialog(DLG_Tabbed, new ManageResultDialogC(GetSetsModel(), this, poMapDialog), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_Tabbed, new ManageResultDialogC(ODM::DbApplicationC::AT_AngleRounds, "
                        "GetSetsModel(), this, poMapDialog), true)");
    }
    if (!AddController(CTL_ViewManageResults, new ViewResultControllerC(this, GetSetsModel())))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ViewManageResults, new ViewResultControllerC(this, GetSetsModel()))");
    }
    // The base class looks up the map page through the tabbed dialog, so the dialog and its pages
    // must be added before this call; otherwise it would find no map and create no layers.
    MapViewControllerC::Setup();
}

// Besides setting the keys, this brings the page's content up to date. A page id other than the
// three handled here leaves keys and content as they are.
void ManageResultsControllerC::UpdateFunctionKeys(long lPageId)
{
    const SetsModelC* poSetsModel = GetSetsModel();
    if (lPageId == PAGE_Map)
    {
        SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(APPL_TYPE, TXT_Continue));
        SetFunctionKey(GUI::FKEY_SHIFT_F2, GUI::TextKey(0, K_CONF_TOK));
        ClearFunctionKey(GUI::FKEY_F3);
        if (ABL::MapDialogC* poMap = GetMapDialog(); poMap != nullptr)
        {
            // This key is cleared on the map dialog itself, unlike the others, which are cleared
            // on the controller.
            poMap->ClearFunctionKey(GUI::FKEY_SHIFT_F4);
        }
        // Drawing again at each showing of the page lets the plot follow changes made to the model
        // in the meantime.
        DrawTargets();
    }
    else if (lPageId == ManageResultDialogC::PAGE_Angles || lPageId == ManageResultDialogC::PAGE_Distances)
    {
        const bool bFaceOne = poSetsModel != nullptr && poSetsModel->GetMeasMethod() == MM_A1B1C1D1;
        SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(APPL_TYPE, TXT_Continue));
        SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(APPL_TYPE, bFaceOne ? TXT_ViewTargets : TXT_ViewSets));
        SetFunctionKey(GUI::FKEY_SHIFT_F1, GUI::TextKey(0, K_HELP_TOK));
        for (const unsigned short unKey : {GUI::FKEY_F2, GUI::FKEY_F4, GUI::FKEY_F5, GUI::FKEY_SHIFT_F4, GUI::FKEY_SHIFT_F2})
        {
            ClearFunctionKey(unKey);
        }
        // The plot page puts its own key here, so it is replaced by an empty definition and
        // disabled on the table pages.
        SetFunctionKey(GUI::FKEY_SHIFT_F2, GUI::FKeyDef());
        EnableFunctionKey(GUI::FKEY_SHIFT_F2, false);
        RefreshActivePage();
    }
}

// Updates the controls of the angles or distances page, whichever is active; with the plot page
// active nothing happens.
void ManageResultsControllerC::RefreshActivePage()
{
    auto* poTabDlg = dynamic_cast<GUI::TabbedDialogC*>(GetDialog(DLG_Tabbed));
    if (poTabDlg == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pTabDlg");
        return;
    }
    for (const long lPage : {ManageResultDialogC::PAGE_Angles, ManageResultDialogC::PAGE_Distances})
    {
        // Without the null test, a missing page would compare equal to a missing active page and
        // the call below would go through a null pointer.
        if (poTabDlg->FindPage(lPage) != nullptr && poTabDlg->GetActivePage() == poTabDlg->FindPage(lPage))
        {
            poTabDlg->GetActivePage()->UpdateCtrls();
        }
    }
}

void ManageResultsControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // Only these two exit codes of the result view lead to a refresh of the page behind it.
    if (lCtrlId == CTL_ViewManageResults && (lExitCode == 1 || lExitCode == 2))
    {
        RefreshActivePage();
    }
    if (IsActive())
    {
        OnControllerActivated();
    }
}

// The model must not be null here; both callers test it beforehand.
bool ManageResultsControllerC::StoreResults()
{
    SetsModelC* poSetsModel = GetSetsModel();
    // Both calls run before either result is tested, so a failure with the angles does not keep
    // the distances from being replaced. If just one fails, the other stays replaced and the
    // method still returns false.
    const bool bAngles = poSetsModel->ReplaceAngleResult();
    const bool bDistances = poSetsModel->ReplaceDistResult();
    if (!bAngles || !bDistances)
    {
        UTL_LOG(UTL::LOG_Error, "sets results not stored: angles %d, distances %d\n", bAngles, bDistances);
        GUI::ShowInfoMessage(APPL_TYPE, TXT_ResultsNotStored);
        return false;
    }
    GUI::ShowInfoMessage(APPL_TYPE, TXT_ResultsStored);
    return true;
}

void ManageResultsControllerC::OnF1Pressed()
{
    if (GetSetsModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The inner block destroys oBusy before Close is called.
    bool bStored = false;
    {
        const GUI::BusyScopeC oBusy(IsPageActive(PAGE_Map) ? 0 : 1);
        bStored = StoreResults();
    }
    // A failed store keeps the results on the screen, so that F1 can store them again.
    if (!bStored)
    {
        return;
    }
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

void ManageResultsControllerC::OnF3Pressed()
{
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const bool bFaceOne = poSetsModel->GetMeasMethod() == MM_A1B1C1D1;
    if (IsPageActive(ManageResultDialogC::PAGE_Angles))
    {
        // The mode depends on page and method: with MM_A1B1C1D1 the angles page gives 4 and the
        // distances page 5, with another method they give 0 and 2.
        poSetsModel->SetViewMode(bFaceOne ? 4 : 0);
    }
    else if (IsPageActive(ManageResultDialogC::PAGE_Distances))
    {
        poSetsModel->SetViewMode(bFaceOne ? 5 : 2);
    }
    // The view controller from Setup or from an earlier F3 is replaced, so that the new one is
    // constructed after the view mode has been set.
    RemoveController(CTL_ViewManageResults);
    if (!AddController(CTL_ViewManageResults, new ViewResultControllerC(this, poSetsModel)))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ViewManageResults, new ViewResultControllerC(this, GetSetsModel()))");
    }
    if (!SetActiveController(CTL_ViewManageResults, true))
    {
        UTL_ASSERT_TEXT("SetActiveController( CTL_ViewManageResults, true )");
    }
}

// Only a close request is handled; other events are answered with true at once.
bool ManageResultsControllerC::OnControllerEvent(bool bCloseRequest)
{
    if (!bCloseRequest)
    {
        return true;
    }
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    GUI::MessageDialogC oQuestion(0);
    oQuestion.SetMessageId(KIND_Question, MSG_StoreResults);
    oQuestion.SetText(StringC(APPL_TYPE, TXT_StoreResultsAsk));
    oQuestion.SetButtons(BUTTONS_YesNo);
    // Any answer other than Yes counts as a refusal to store and undoes the changes to the use
    // flags.
    if (oQuestion.Run() == ANSWER_Yes)
    {
        StoreResults();
    }
    else
    {
        poSetsModel->RestoreUseFlags();
    }
    return true;
}
} // namespace SOA
