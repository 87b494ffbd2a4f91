/*
 * Builds one definition model from the active plane and shares it among six tabs, so that what one
 * tab changes is what the others read. While the editor is active, the dispatcher carries the
 * events of the tabs to the user event handler. F1 runs the checks, builds and stores the plane,
 * hands its record to the application's plane model and closes, in that order; a step that fails
 * before the hand-over leaves the editor open.
 */
#include "REP_EditRefPlaneTabbedController.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "REP_DefineRefPlaneModel.h"
#include "REP_ManagePointsMapController.h"
#include "REP_ManagePointsPages.h"
#include "REP_Math.h"
#include "REP_OffsetPageDialog.h"
#include "REP_OrientationPageDialog.h"
#include "REP_OriginPageDialog.h"
#include "REP_RefPlaneModel.h"
#include "REP_UserEventHandler.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
using Model = DefineReferencePlaneModelC;
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr unsigned long TOK_EditPlane = 61;
constexpr unsigned long TT_RP_GENERAL_TOK = 15;
constexpr unsigned long TT_RP_POINTS_TOK = 16;
constexpr unsigned long TT_RP_ORIGIN_TOK = 29;
constexpr unsigned long TT_RP_ORIENTATION_TOK = 141;
constexpr unsigned long TT_RP_OFFSET_TOK = 36;
constexpr unsigned long TT_GSCAN_PLOT_TOK = 9873;
constexpr unsigned long K_OK_TOK = 5457;
} // namespace

EditRefPlaneTabbedControllerC::EditRefPlaneTabbedControllerC(RefPlaneModelC* poRefPlaneModel,
                                                             ODM::DbDatabaseC* poDatabase)
    : m_poRefPlaneModel(poRefPlaneModel)
{
    // Leaves the controller without model, event handler and tabs; OnControllerActivated and
    // OnF1Pressed test for this before they go on.
    if (m_poRefPlaneModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GetTabbedDialog()->SetTitle(StringC(MODULE, TOK_EditPlane));
    auto* poModel = new DefineReferencePlaneModelC(poDatabase, m_poRefPlaneModel);
    SetModel(poModel);
    m_poUserEventHandler = std::make_unique<UserEventHandlerC>();
    m_poUserEventHandler->Connect(this, &m_oDispatcher);
    // Loaded before the pages are made: the points page reads the model's plane record in its
    // constructor to choose its help context.
    poModel->LoadPlane(m_poRefPlaneModel->GetPlaneFeature());
    poModel->UpdatePoints(false, false);
    if (!AddPage(new ManagePointsGeneralPageControllerC(poModel, true), StringC(MODULE, TT_RP_GENERAL_TOK)))
    {
        UTL_ASSERT_TEXT("GetTabbedDialog()->AddPage(new ManagePointsGeneralPageDialogC(poDefineRefPlaneModel, true ), "
                        "StringC(ODM::DbApplicationC::AT_ReferencePlane, TT_RP_GENERAL_TOK))");
    }
    auto* poPointsPage = new ManagePoints_PointsPageControllerC(poModel);
    poPointsPage->ShowPointSourceKeys(true, true);
    if (!AddPage(poPointsPage, StringC(MODULE, TT_RP_POINTS_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(poPointsPage, StringC(ODM::DbApplicationC::AT_ReferencePlane, TT_RP_POINTS_TOK))");
    }
    // PageE counts the tabs in the order they are added: general 0, points 1, then these three as
    // 2, 3 and 4. The map follows as the last one, and CheckDefinition never selects it. A tab
    // moved here must move in PageE too, or a failed check shows the wrong page.
    const std::pair<GUI::BaseDialogC*, unsigned long> aoPages[] = {
        {new OriginPageDialog(poModel, true), TT_RP_ORIGIN_TOK},
        {new OrientationPageDialog(poModel), TT_RP_ORIENTATION_TOK},
        {new OffsetPageDialogC(poModel), TT_RP_OFFSET_TOK}};
    for (const auto& [poPage, ulTitle] : aoPages)
    {
        if (!GetTabbedDialog()->AddPage(poPage, StringC(MODULE, ulTitle)))
        {
            UTL_ASSERT_TEXT("GetTabbedDialog()->AddPage(poPage, StringC(ODM::DbApplicationC::AT_ReferencePlane, ulTitle))");
        }
    }
    if (!AddPage(new ManagePointsMapControllerC(poModel), StringC(MODULE, TT_GSCAN_PLOT_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(poPageController, StringC(ODM::DbApplicationC::AT_ReferencePlane, TT_GSCAN_PLOT_TOK))");
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_OK_TOK));
}

// Defined here, where UserEventHandlerC is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
EditRefPlaneTabbedControllerC::~EditRefPlaneTabbedControllerC() = default;

void EditRefPlaneTabbedControllerC::OnControllerActivated()
{
    GUI::TabbedControllerC::OnControllerActivated();
    if (GetPlaneModel() == nullptr || m_poUserEventHandler == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Needed at each activation, because OnControllerDeactivated disconnects the dispatcher.
    m_oDispatcher.Connect(GetTabbedDialog(), GetModel());
    m_poUserEventHandler->ShowPositivePoint();
    m_poUserEventHandler->ShowOrientationPoint();
    m_poUserEventHandler->UpdateCtrlStates();
}

void EditRefPlaneTabbedControllerC::OnControllerDeactivated(long lExitCode)
{
    m_oDispatcher.Disconnect();
    GUI::TabbedControllerC::OnControllerDeactivated(lExitCode);
}

DefineReferencePlaneModelC* EditRefPlaneTabbedControllerC::GetPlaneModel() const
{
    return dynamic_cast<DefineReferencePlaneModelC*>(GetModel());
}

// The checks in the order the surveyor meets their pages; the first that fails has said
// why and shows the page of its input.
bool EditRefPlaneTabbedControllerC::CheckDefinition()
{
    // Not tested for null here, as OnF1Pressed has done so before the call.
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    // Entries go from the tabs into the model first, since the checks below ask the model;
    // otherwise a name just typed could be checked in its old form.
    GetTabbedDialog()->StoreCtrls();
    if (!poModel->CheckPlaneId())
    {
        SelectPage(PAGE_General);
        return false;
    }
    // The order of the operands is the order of the questions: if the first returns false, the
    // other two are not asked, so one F1 stops at one problem.
    if (!poModel->ConfirmTwoPoints() || !poModel->ConfirmDeltaDistMax() || !poModel->CheckPointsDefinePlane())
    {
        SelectPage(PAGE_Points);
        // Leaves no focus request pending in the model after the points page has been selected.
        poModel->SetFocusRequest(Model::FOCUS_None);
        return false;
    }
    if (!poModel->CheckPositiveSide())
    {
        SelectPage(PAGE_Origin);
        return false;
    }
    if (!poModel->CheckOrientation())
    {
        SelectPage(PAGE_Orientation);
        return false;
    }
    return true;
}

void EditRefPlaneTabbedControllerC::OnF1Pressed()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    if (poModel == nullptr || m_poRefPlaneModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!CheckDefinition())
    {
        return;
    }
    // Entries that make no plane, and a store the job refuses, have told the surveyor why:
    // the editing goes on.
    REP_PlaneC oPlane;
    // StorePlane runs only when the plane could be built; oPlane itself is read no further here.
    if (!poModel->CreatePlaneToStore(oPlane) || !poModel->StorePlane())
    {
        return;
    }
    // Reached only after a successful store, so the reference names the stored record. The
    // application's model gets the feature first and then loads the plane from that same record.
    m_poRefPlaneModel->SetPlaneFeature(poModel->GetPlaneRecordRef());
    m_poRefPlaneModel->LoadPlane(poModel->GetPlaneRecordRef());
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}
} // namespace REP
