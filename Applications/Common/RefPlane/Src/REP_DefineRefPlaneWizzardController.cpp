/*
 * Leads the surveyor through defining a new plane or choosing a stored one, as a chain of panels
 * that are dialogs or sub-controllers. F1 checks the active panel and closes it; the closing
 * callbacks reduce the exit code to continue or back, and OnPanelClosed picks the next panel from
 * that, the chosen method and the use of local plane coordinates. The panels that edit the plane
 * share one definition model, so entries survive going back and forth. The result reaches the
 * reference plane model only through HandOverPlane, for a new plane after it has been stored.
 */
#include "REP_DefineRefPlaneWizzardController.h"
#include "ABL/MessageBoxC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"
#include "REP_ConfigController.h"
#include "REP_CreateOrSelectPlaneDialog.h"
#include "REP_DefineRefPlaneModel.h"
#include "REP_DefineRefPlaneSurveyController.h"
#include "REP_EditPlaneIdDialog.h"
#include "REP_ManagePointsPages.h"
#include "REP_ManagePointsTabbedController.h"
#include "REP_Math.h"
#include "REP_OffsetPageDialog.h"
#include "REP_OriginPageDialog.h"
#include "REP_OrientationPageDialog.h"
#include "REP_RefPlaneModel.h"
#include "REP_SelectPlaneDialog.h"
#include "REP_UserEventHandler.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
using Model = DefineReferencePlaneModelC;
constexpr unsigned long K_CONT_TOK = 5457;
constexpr unsigned long K_CONF_TOK = 5116;
constexpr unsigned long TOK_PlaneNotComputed = 140;
constexpr long MSG_PlaneNotComputed = 9999;
} // namespace

DefineRefPlaneWizzardControllerC::DefineRefPlaneWizzardControllerC(RefPlaneModelC* poRefPlaneModel)
    : m_poRefPlaneModel(poRefPlaneModel)
{
    // Without a reference plane model there is no database to work on, so neither the definition
    // model nor the event handler is made.
    if (m_poRefPlaneModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetModel(new DefineReferencePlaneModelC(m_poRefPlaneModel->GetDatabase(), m_poRefPlaneModel));
    m_poUserEventHandler = new UserEventHandlerC();
    SetUserEventHandler(m_poUserEventHandler);
}

DefineReferencePlaneModelC* DefineRefPlaneWizzardControllerC::GetPlaneModel() const
{
    return dynamic_cast<DefineReferencePlaneModelC*>(GetModel());
}

void DefineRefPlaneWizzardControllerC::Setup()
{
    GUI::GControllerC::Setup();
    SetFunctionKey(GUI::FKEY_F1, {StringC(0, K_CONT_TOK), 0xFFFF, true, this});
    // The first panel is only added and selected here, not run, because the wizard itself is still
    // being set up.
    if (!RunPanel(PNL_CREATE_OR_SELECT_PLANE, false))
    {
        UTL_ASSERT_TEXT("RunPanel(PNL_CREATE_OR_SELECT_PLANE, false )");
    }
}

GUI::BaseDialogC* DefineRefPlaneWizzardControllerC::CreatePanelDialog(long lPanelId)
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    GUI::BaseDialogC* poDialog = nullptr;
    switch (lPanelId)
    {
    case PNL_CREATE_OR_SELECT_PLANE: poDialog = new CreateOrSelectPlaneDialogC(poModel); break;
    case PNL_SELECT_PLANE: poDialog = new SelectPlaneDialogC(poModel); break;
    case PNL_EDIT_PLANE_ID: poDialog = new EditPlaneIdDialogC(poModel); break;
    case PNL_ORIGIN: poDialog = new OriginPageDialog(poModel, false); break;
    case PNL_ORIENTATION: poDialog = new OrientationPageDialog(poModel); break;
    case PNL_OFFSET: poDialog = new OffsetPageDialogC(poModel); break;
    default: UTL_ASSERT_TEXT("false"); return nullptr;
    }
    // This relies on the order of the panel ids: those up to PNL_EDIT_PLANE_ID offer the
    // configuration key. OnShiftF2Pressed makes the same comparison, so a new id placed among them
    // gets both the key and its action.
    if (lPanelId <= PNL_EDIT_PLANE_ID)
    {
        poDialog->SetFunctionKey(GUI::FKEY_SHIFT_F2, {StringC(0, K_CONF_TOK), 0xFFFF, true, this});
    }
    return poDialog;
}

GUI::ControllerC* DefineRefPlaneWizzardControllerC::CreatePanelController(long lPanelId)
{
    switch (lPanelId)
    {
    case PNL_MANAGE_POINTS: return new ManagePointsTabbedControllerC(GetPlaneModel());
    case PNL_CONFIG: return new ConfigControllerC();
    case PNL_SURVEY: return new DefineRefPlaneSurveyControllerC(GetPlaneModel());
    default: UTL_ASSERT_TEXT("false"); return nullptr;
    }
}

// Shows a panel, creating it on first use and reusing it afterwards, so a panel left by back keeps
// its object. An id is looked up among the controllers first, then among the dialogs. False means
// that the panel could not be created or refreshed; a failed activation is only reported. bRun
// matters only when the panel is new.
bool DefineRefPlaneWizzardControllerC::RunPanel(long lPanelId, bool bRun)
{
    if (GetController(lPanelId) != nullptr)
    {
        // A sub-controller is run only while the wizard itself is active; otherwise it is merely
        // selected.
        if (!SetActiveController(lPanelId, IsActive()))
        {
            UTL_ASSERT_TEXT("SetActiveController(lPanelId, true)");
        }
    }
    else if (GetDialog(lPanelId) != nullptr)
    {
        if (!SetActiveDialog(lPanelId, true))
        {
            UTL_ASSERT_TEXT("SetActiveDialog(lPanelId, true)");
        }
    }
    else if (lPanelId == PNL_MANAGE_POINTS || lPanelId == PNL_CONFIG || lPanelId == PNL_SURVEY)
    {
        GUI::ControllerC* poController = CreatePanelController(lPanelId);
        if (poController == nullptr || !AddController(lPanelId, poController))
        {
            UTL_ASSERT_TEXT("AddController(lPanelId, poController, true )");
            return false;
        }
        if (!SetActiveController(lPanelId, bRun && IsActive()))
        {
            UTL_ASSERT_TEXT("SetActiveController(lPanelId, bRun)");
        }
    }
    else
    {
        GUI::BaseDialogC* poDialog = CreatePanelDialog(lPanelId);
        if (poDialog == nullptr || !AddDialog(lPanelId, poDialog))
        {
            UTL_ASSERT_TEXT("AddDialog(lPanelId, poDialog, true )");
            return false;
        }
        if (!SetActiveDialog(lPanelId, bRun))
        {
            UTL_ASSERT_TEXT("SetActiveDialog(lPanelId, bRun)");
        }
    }
    return RefreshPanel(lPanelId);
}

// Brings a panel up to date each time it is shown, not just when it is created, since the points
// or the method may have changed on another panel in between.
bool DefineRefPlaneWizzardControllerC::RefreshPanel(long lPanelId)
{
    if (m_poUserEventHandler == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    FollowActiveDialog();
    switch (lPanelId)
    {
    case PNL_ORIGIN: m_poUserEventHandler->ShowPositivePoint(); break;
    case PNL_ORIENTATION:
        m_poUserEventHandler->ShowOrientationPoint();
        m_poUserEventHandler->UpdateCtrlStates();
        break;
    case PNL_OFFSET: m_poUserEventHandler->UpdateCtrlStates(); break;
    default: break;
    }
    if (lPanelId == PNL_MANAGE_POINTS)
    {
        auto* poManage = dynamic_cast<ManagePointsTabbedControllerC*>(GetController(lPanelId));
        if (poManage == nullptr || poManage->GetPointsPage() == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        const short nMethod = GetMethod();
        // A stored plane has no point source, so the points panel is not expected with that
        // method; its keys are then left as they were.
        if (nMethod != Model::METHOD_Measure && nMethod != Model::METHOD_JobPoints)
        {
            UTL_ASSERT_TEXT("false");
            return true;
        }
        // Exactly one of the two flags is true here: job points give (true, false), measuring
        // gives (false, true).
        poManage->GetPointsPage()->ShowPointSourceKeys(nMethod == Model::METHOD_JobPoints,
                                                       nMethod == Model::METHOD_Measure);
    }
    return true;
}

short DefineRefPlaneWizzardControllerC::GetMethod() const
{
    const DefineReferencePlaneModelC* poModel = GetPlaneModel();
    short nMethod = 0;
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    // The item can fail to read; 0 is then returned, which is also the value of METHOD_Measure.
    if (!poModel->GetItemVal(Model::MI_METHOD, nMethod))
    {
        UTL_ASSERT_TEXT("m_poDefineReferencePlaneModel->GetItemVal(DefineReferencePlaneModelC::MI_METHOD, nMethod)");
        return 0;
    }
    return nMethod;
}

// A close request while a dialog is active is turned into ESC on that dialog. It so takes the same
// way as back and leads one panel back, and ends the wizard only from the first panel.
bool DefineRefPlaneWizzardControllerC::OnControllerEvent(bool bCloseRequest)
{
    GUI::BaseDialogC* poDialog = GetActiveDialog();
    if (!bCloseRequest || poDialog == nullptr)
    {
        return true;
    }
    if (!poDialog->Close(GUI::EC_KEY_ESC))
    {
        UTL_ASSERT_TEXT("poDlgActive->Close(lExitCode)");
    }
    return false;
}

void DefineRefPlaneWizzardControllerC::OnShiftF2Pressed()
{
    if (GetActiveDialogId() <= PNL_EDIT_PLANE_ID && !RunPanel(PNL_CONFIG))
    {
        UTL_ASSERT_TEXT("RunPanel(PNL_CONFIG)");
    }
}

// The checks of the panel's entries; each failure says why and the panel stays.
bool DefineRefPlaneWizzardControllerC::CheckActivePanel()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    GUI::BaseDialogC* poDialog = GetActiveDialog();
    if (poModel == nullptr || poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    bool bPassed = true;
    // Panels not named here have no entries to check at this point and pass.
    switch (GetActiveDialogId())
    {
    case PNL_EDIT_PLANE_ID: bPassed = poModel->CheckPlaneId(); break;
    case PNL_ORIGIN: bPassed = poModel->CheckPositiveSide(); break;
    case PNL_ORIENTATION: bPassed = poModel->CheckOrientation(); break;
    default: break;
    }
    if (!bPassed)
    {
        // The failed check has left its focus wish in the model; only pages derived from
        // PlanePageDialogC can carry it out.
        if (auto* poPage = dynamic_cast<PlanePageDialogC*>(poDialog))
        {
            poPage->ApplyFocusRequest();
        }
    }
    return bPassed;
}

void DefineRefPlaneWizzardControllerC::OnF1Pressed()
{
    if (!CheckActivePanel())
    {
        return;
    }
    switch (GetActiveDialogId())
    {
    // The offset dialog is not closed here: StoreAndClose ends the whole wizard, or leaves the
    // dialog open when storing fails.
    case PNL_OFFSET: StoreAndClose(); return;
    // The hand-over comes before the close, because closing this panel runs OnPanelClosed, which
    // may end the wizard at once.
    case PNL_SELECT_PLANE: HandOverPlane(); break;
    default: break;
    }
    // The active dialog cannot be null here, as CheckActivePanel has already refused that case.
    if (!GetActiveDialog()->Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("poDlgActive->Close(lExitCode)");
    }
}

void DefineRefPlaneWizzardControllerC::HandOverPlane()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    m_poRefPlaneModel->SetPlaneFeature(poModel->GetPlaneRecordRef());
    m_poRefPlaneModel->LoadPlane(poModel->GetPlaneRecordRef());
}

// The new plane goes to the job before the wizard ends: entries that make no plane or a store
// the job refuses have told the surveyor why, and the offset panel stays for another try or
// for back.
void DefineRefPlaneWizzardControllerC::StoreAndClose()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    REP_PlaneC oPlane;
    // The plane itself is not used further; making it proves that the entries yield one before
    // anything is written to the job.
    if (!poModel->CreatePlaneToStore(oPlane))
    {
        return;
    }
    if (!poModel->StorePlane())
    {
        return;
    }
    // Only a committed plane is handed over, so the application does not switch to a definition
    // that the job refused.
    HandOverPlane();
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

void DefineRefPlaneWizzardControllerC::OnActiveDialogClosed(long lExitCode)
{
    // The id is taken before anything else, because OnPanelClosed activates another panel and the
    // active dialog changes with it.
    const long lPanelId = GetActiveDialogId();
    if (GetPlaneModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The method has to be settled first, since OnPanelClosed chooses the next panel by it.
    if (lPanelId == PNL_CREATE_OR_SELECT_PLANE)
    {
        OnMethodChosen(lExitCode);
    }
    OnPanelClosed(lPanelId, lExitCode != GUI::EC_KEY_ESC);
}

void DefineRefPlaneWizzardControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    // The configuration is a side trip and not a step of the chain; OnPanelClosed has no case for
    // it and would report it as an error.
    if (lCtrlId == PNL_CONFIG)
    {
        // Back on the panel that opened the configuration.
        SetActiveDialog(GetActiveDialogId(), true);
        return;
    }
    OnPanelClosed(lCtrlId, lExitCode != GUI::EC_KEY_ESC);
}

void DefineRefPlaneWizzardControllerC::OnMethodChosen(long lExitCode)
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    // The method is read before the reset and written back after it, so the surveyor's choice
    // holds whatever the reset does to the items.
    const short nMethod = GetMethod();
    // Leaving by ESC skips the reset, so a definition already begun is not thrown away.
    if (lExitCode == GUI::EC_KEY_CONT)
    {
        // A new definition, by the method just chosen.
        poModel->SetPlaneRecordRef(ODM::DbObjectC());
        poModel->ResetPlane();
        UTL_VERIFY(poModel->SetItemVal(Model::MI_METHOD, nMethod));
        poModel->TakeLocalCoordSysFromConfig();
    }
    if (nMethod != Model::METHOD_Measure && nMethod != Model::METHOD_JobPoints && nMethod != Model::METHOD_StoredPlane)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Measuring and job points both count as defining a plane and give 0; only a stored plane
    // gives 1.
    m_poRefPlaneModel->SetDefineMethod(nMethod == Model::METHOD_StoredPlane ? 1 : 0);
}

void DefineRefPlaneWizzardControllerC::RunPanelAsserted(long lPanelId, const char* pszAssertion)
{
    if (!RunPanel(lPanelId))
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
}

// Where the points of a new plane come from: measured, or taken on the points panel.
void DefineRefPlaneWizzardControllerC::RunPointsSource()
{
    // The stored plane method does not come this way: OnPanelClosed sends it to the selection
    // panel instead of the name panel.
    switch (GetMethod())
    {
    case Model::METHOD_Measure: RunPanelAsserted(PNL_SURVEY, "RunPanel(PNL_SURVEY)"); break;
    case Model::METHOD_JobPoints: RunPanelAsserted(PNL_MANAGE_POINTS, "RunPanel(PNL_MANAGE_POINTS)"); break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

// The route of the wizard, with back mirroring continue. Measuring with local plane coordinates
// goes method, name, survey, points, origin, orientation, offset; job points leave out the survey,
// and without local coordinates the origin is left out.
void DefineRefPlaneWizzardControllerC::OnPanelClosed(long lPanelId, bool bContinue)
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    // Read anew at each close, so a changed setting takes effect on the very next step, in both
    // directions.
    const bool bLocal = poModel->UseLocalPlaneCoordSys();
    switch (lPanelId)
    {
    case PNL_CREATE_OR_SELECT_PLANE:
        if (!bContinue)
        {
            UTL_VERIFY(Close(GUI::EC_KEY_ESC));
        }
        else if (GetMethod() == Model::METHOD_StoredPlane)
        {
            RunPanelAsserted(PNL_SELECT_PLANE, "RunPanel(PNL_SELECT_PLANE)");
        }
        else
        {
            RunPanelAsserted(PNL_EDIT_PLANE_ID, "RunPanel(PNL_EDIT_PLANE_ID)");
        }
        break;
    case PNL_SELECT_PLANE:
        // Continue without a chosen record, or in a job without stored planes, has nothing to hand
        // on and is treated like back.
        if (!bContinue || poModel->GetPlaneRecordRef().IsNull() || !poModel->HasStoredPlanes())
        {
            RunPanelAsserted(PNL_CREATE_OR_SELECT_PLANE, "RunPanel(PNL_CREATE_OR_SELECT_PLANE)");
            break;
        }
        {
            REP_PlaneC oPlane;
            // Error reports are turned off because the message box below tells the surveyor. A
            // plane that can be computed ends the wizard with EC_KEY_CONT; otherwise EC_KEY_EDIT
            // lets the caller tell the two endings apart.
            if (poModel->CreatePlane(oPlane, false))
            {
                UTL_VERIFY(Close(GUI::EC_KEY_CONT));
                break;
            }
        }
        ABL::MessageBoxC(0, MSG_PlaneNotComputed, ODM::DbApplicationC::AT_ReferencePlane, TOK_PlaneNotComputed,
                         GUI::MessageDialogC::BTN_Ok)
            .Run();
        UTL_VERIFY(Close(EC_KEY_EDIT));
        break;
    case PNL_EDIT_PLANE_ID:
        if (!bContinue)
        {
            RunPanelAsserted(PNL_CREATE_OR_SELECT_PLANE, "RunPanel(PNL_CREATE_OR_SELECT_PLANE)");
        }
        else
        {
            RunPointsSource();
        }
        break;
    case PNL_SURVEY:
        if (!bContinue)
        {
            RunPanelAsserted(PNL_EDIT_PLANE_ID, "RunPanel(PNL_EDIT_PLANE_ID)");
        }
        else if (GetMethod() == Model::METHOD_Measure)
        {
            RunPanelAsserted(PNL_MANAGE_POINTS, "RunPanel(PNL_MANAGE_POINTS)");
        }
        else
        {
            UTL_ASSERT_TEXT("false");
        }
        break;
    case PNL_MANAGE_POINTS:
        // Back returns to where the points came from: the survey when measuring, otherwise the
        // name panel, as job points are picked on this panel itself.
        if (!bContinue && GetMethod() == Model::METHOD_Measure)
        {
            RunPanelAsserted(PNL_SURVEY, "RunPanel(PNL_SURVEY)");
        }
        else if (!bContinue)
        {
            RunPanelAsserted(PNL_EDIT_PLANE_ID, "RunPanel(PNL_EDIT_PLANE_ID)");
        }
        else
        {
            RunPanelAsserted(bLocal ? PNL_ORIGIN : PNL_ORIENTATION,
                             bLocal ? "RunPanel(PNL_ORIGIN)" : "RunPanel(PNL_ORIENTATION)");
        }
        break;
    case PNL_ORIGIN:
        RunPanelAsserted(bContinue ? PNL_ORIENTATION : PNL_MANAGE_POINTS,
                         bContinue ? "RunPanel(PNL_ORIENTATION)" : "RunPanel(PNL_MANAGE_POINTS)");
        break;
    case PNL_ORIENTATION:
        if (bContinue)
        {
            RunPanelAsserted(PNL_OFFSET, "RunPanel(PNL_OFFSET)");
        }
        else
        {
            // Back has to test the same flag as the way forward from the points panel, or it would
            // open an origin panel that was skipped.
            RunPanelAsserted(bLocal ? PNL_ORIGIN : PNL_MANAGE_POINTS,
                             bLocal ? "RunPanel(PNL_ORIGIN)" : "RunPanel(PNL_MANAGE_POINTS)");
        }
        break;
    case PNL_OFFSET:
        // Continue stores and ends the wizard on F1 itself.
        if (!bContinue)
        {
            RunPanelAsserted(PNL_ORIENTATION, "RunPanel(PNL_ORIENTATION)");
        }
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}
} // namespace REP
