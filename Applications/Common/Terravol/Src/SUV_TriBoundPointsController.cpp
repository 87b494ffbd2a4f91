/*
 * Runs the page on which a surface's boundary is edited. Keys and the extras menu either change
 * the current surface's boundary at once or open a point picker, whose result is taken over when
 * the picker closes. Each handler fetches the current surface and row afresh and does nothing when
 * one it needs is missing. The list only mirrors the boundary, so a handler changes the surface
 * first and then reloads the list. Moves and reorderings also mark the triangulation invalid here,
 * while adding and removing leave that to the surface's own methods.
 */
#include "SUV_TriBoundPointsController.h"

#include "ABL/DataManagementControllerC.h"
#include "ABL/MessageBoxC.h"
#include "GUI/BusyIndicatorC.h"
#include "GUI/InfoMessage.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"
#include "SUV_ExtraMenu.h"
#include "SUV_Model.h"
#include "SUV_PointListCtrl.h"
#include "SUV_PointListIterator.h"
#include "SUV_PointPicker.h"
#include "SUV_TriBoundPointsDialog.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = ODM::DbApplicationC::AT_Terravol;
constexpr unsigned long TOK_AddOne = 73;
constexpr unsigned long TOK_Up = 34;
constexpr unsigned long TOK_Down = 35;
constexpr unsigned long TOK_More = 107;
constexpr unsigned long TOK_Remove = 150;
constexpr unsigned long TOK_PickSeveral = 90;
constexpr unsigned long TOK_PointAdded = 77;
constexpr unsigned long TOK_MadeBoundary = 89;
constexpr unsigned long TOK_Abort = 5528;
constexpr unsigned long TOK_MakeSurface = 79;
constexpr unsigned long TOK_Delete = 5108;
constexpr long MSG_IsBoundaryPoint = 6405;
constexpr unsigned long TOK_IsBoundaryPoint = 83;
constexpr long MSG_RemoveAsk = 6414;
constexpr unsigned long TOK_RemoveAsk = 78;
constexpr long MSG_RemoveAllAsk = 6420;
constexpr unsigned long TOK_RemoveAllAsk = 115;
constexpr long MSG_Ordered = 6412;
constexpr unsigned long TOK_Ordered = 96;
constexpr long MSG_NotOrdered = 6413;
constexpr unsigned long TOK_NotOrdered = 88;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;
constexpr size_t BOUNDARY_MIN_POINTS = 3;
// A surface point of the surface that joined the boundary in place of a new point.
constexpr int ST_SurfacePointJoined = -1;

// The question before a reordering of the boundary, by extras item.
struct ReorderS
{
    short nItem;
    long lQuestion;
    unsigned long ulQuestionTok;
};
// ReorderBoundary looks the chosen item up here. An item without an entry asks nothing and changes
// nothing, so a new ordering needs both an entry here and a case in that method's switch.
constexpr ReorderS s_aReorders[] = {{ExtraMenuC::EM_SortByTime, 6409, 116},
                                    {ExtraMenuC::EM_SortByNearest, 6410, 117},
                                    {ExtraMenuC::EM_ConvexHull, 6411, 118}};
} // namespace

// Without a model the constructor stops before the list, the dialogs and the keys exist. The
// members then stay null, which is why the handlers test m_pList and m_pExtraMenu before they use
// them.
TriBoundPointsControllerC::TriBoundPointsControllerC(SurVolModelC* poModel)
{
    if (!GUI::ControllerC::SetModel(poModel))
    {
        UTL_ASSERT_TEXT("ControllerC::SetModel(pModel)");
    }
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
        return;
    }
    // The list must exist before the dialog, which takes it as its table. The member is kept as
    // well, because the handlers read the current row through it and the destructor releases it.
    m_pList = PointListCtrlC::CreateForPage(*poModel, true);
    m_pDialog = new TriBoundPointsDialogC(poModel, m_pList);
    AddDialog(DLG_Points, m_pDialog, true);
    SetFunctionKey(GUI::FKEY_F2, {StringC(APPL_TYPE, TOK_AddOne), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_F3, {StringC(APPL_TYPE, TOK_Up), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_F4, {StringC(APPL_TYPE, TOK_Down), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_F5, {StringC(APPL_TYPE, TOK_More), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_SHIFT_F4, {StringC(APPL_TYPE, TOK_Remove), 0xFFFF, true, this});
    m_pExtraMenu = new ExtraMenuC();
    AddDialog(DLG_ExtraMenu, m_pExtraMenu, false);
}

TriBoundPointsControllerC::~TriBoundPointsControllerC()
{
    PointListCtrlC::ReleaseForPage(*this, DLG_Points, m_pList);
}

SurVolModelC* TriBoundPointsControllerC::GetSurVolModel() const
{
    auto* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
    }
    return poModel;
}

SurfaceC* TriBoundPointsControllerC::GetCurrentSurface() const
{
    SurVolModelC* poModel = GetSurVolModel();
    return poModel == nullptr ? nullptr : poModel->m_oSurfaceManager.GetCurrentSurface();
}

// Null has several causes: no list, no current row, or a row whose point is not a boundary point.
// Callers that add points pass the null on as the insert point, while those that move or remove a
// point give up.
BoundaryPointC* TriBoundPointsControllerC::GetCurrentBoundaryPoint() const
{
    const PointRowDataC* poRow = m_pList == nullptr ? nullptr : m_pList->GetIterator()->GetCurrentPointRow();
    return poRow == nullptr ? nullptr : dynamic_cast<BoundaryPointC*>(poRow->m_poPoint);
}

void TriBoundPointsControllerC::ReloadList(bool bRebuild)
{
    if (m_pList != nullptr)
    {
        m_pList->Refresh(bRebuild);
    }
}

void TriBoundPointsControllerC::UpdateList()
{
    ReloadList(false);
}

// Opens the picker for one point or for several, by the sub-controller id. The same id comes back
// in OnActiveControllerClosed and decides there how the selection is read. The picker still held,
// if there is one, is handed to ShowPointPicker, and its return value replaces the member, null
// included.
void TriBoundPointsControllerC::OpenPicker(long lId)
{
    const bool bSeveral = lId == TBPC_AddAllPoints;
    m_pAddPointController =
        ShowPointPicker(*this, lId, bSeveral, m_pAddPointController,
                        bSeveral ? "AddController(TBPC_AddAllPoints, m_pAddPointController)"
                                 : "AddController(TBPC_AddOnePoint, m_pAddPointController)",
                        bSeveral ? "SetActiveController(TBPC_AddAllPoints, true)" : "SetActiveController(TBPC_AddOnePoint, true)");
    if (m_pAddPointController == nullptr)
    {
        return;
    }
    // The hint belongs to picking several points alone, and comes after the null test so that it
    // never shows without a picker.
    if (bSeveral)
    {
        GUI::ShowInfoMessage(APPL_TYPE, TOK_PickSeveral);
    }
}

void TriBoundPointsControllerC::OnF2Pressed()
{
    OpenPicker(TBPC_AddOnePoint);
}

// Shared by F3 and F4. Moving towards the first point is MovePointBack, towards the last
// MovePointForward.
void TriBoundPointsControllerC::MoveCurrentPoint(bool bTowardsFirst)
{
    if (GetSurVolModel() == nullptr)
    {
        return;
    }
    BoundaryPointC* poPoint = GetCurrentBoundaryPoint();
    if (poPoint == nullptr)
    {
        return;
    }
    if (SurfaceC* poSurface = GetCurrentSurface())
    {
        if (bTowardsFirst)
        {
            poSurface->GetBoundary().MovePointBack(poPoint);
        }
        else
        {
            poSurface->GetBoundary().MovePointForward(poPoint);
        }
        // The order of the points is the shape of the boundary, so a triangulation made with the
        // former order no longer fits.
        poSurface->SetTriangulationIsValid(false);
    }
    ReloadList(true);
}

void TriBoundPointsControllerC::OnF3Pressed()
{
    MoveCurrentPoint(true);
}

void TriBoundPointsControllerC::OnF4Pressed()
{
    MoveCurrentPoint(false);
}

void TriBoundPointsControllerC::OnF5Pressed()
{
    if (m_pExtraMenu != nullptr)
    {
        SetActiveDialog(DLG_ExtraMenu, true);
    }
}

long TriBoundPointsControllerC::AskPointRemoval()
{
    return AskRemoval(MSG_RemoveAsk, TOK_RemoveAsk);
}

// Puts the same three answers to a question about one point or about the whole boundary. The
// result of Run is compared with the RC_ values: F1 keeps (0), F4 makes surface points (3) and F6
// removes (5). Moving an answer to another key therefore means changing RemovalChoiceE too.
long TriBoundPointsControllerC::AskRemoval(long lNumber, unsigned long ulToken)
{
    GUI::MessageDialogC oChoice(-1);
    oChoice.SetMessageId(2, lNumber);
    oChoice.SetText(StringC(APPL_TYPE, ulToken));
    oChoice.SetFunctionKey(GUI::FKEY_F1, {StringC(0, TOK_Abort), 0xFFFF, true, nullptr});
    oChoice.SetFunctionKey(GUI::FKEY_F4, {StringC(APPL_TYPE, TOK_MakeSurface), 0xFFFF, true, nullptr});
    oChoice.SetFunctionKey(GUI::FKEY_F6, {StringC(0, TOK_Delete), 0xFFFF, true, nullptr});
    return oChoice.Run();
}

void TriBoundPointsControllerC::OnShiftF4Pressed()
{
    SurfaceC* poSurface = GetCurrentSurface();
    BoundaryPointC* poPoint = GetCurrentBoundaryPoint();
    // The test of the point covers the list as well: GetCurrentBoundaryPoint gives null without a
    // list, so m_pList can be used below.
    if (poSurface == nullptr || poPoint == nullptr)
    {
        return;
    }
    PointListIteratorC* poIterator = m_pList->GetIterator();
    switch (AskPointRemoval())
    {
    case RC_Keep: break;
    case RC_MakeSurface:
        // The row goes only after the surface has really changed the point. When the change is
        // refused the point is still in the boundary and its row has to stay; the removal below
        // follows the same rule.
        if (SurfaceC::IsKindChanged(poSurface->ChangePointKind(poPoint, SuvPointC::PK_Surface, nullptr),
                                    SuvPointC::PK_Surface))
        {
            poIterator->DeleteCurrent();
        }
        break;
    case RC_Remove:
        if (poSurface->DeletePoint(poPoint))
        {
            poIterator->DeleteCurrent();
        }
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    ReloadList(true);
}

// Only the extras menu is handled here; closing the points table goes to the base class.
void TriBoundPointsControllerC::OnActiveDialogClosed(long lExitCode)
{
    if (GetActiveDialogId() != DLG_ExtraMenu)
    {
        GUI::ControllerC::OnActiveDialogClosed(lExitCode);
        return;
    }
    // The table comes back before the command runs, so that a picker or question opened by the
    // command has the points page behind it and not the closed menu. Leaving the menu with any
    // code but EC_KEY_CONT runs nothing.
    SetActiveDialog(DLG_Points, true);
    if (lExitCode == GUI::EC_KEY_CONT)
    {
        ExecuteExtraCommand(static_cast<short>(m_pExtraMenu->GetChosenItem()));
    }
}

void TriBoundPointsControllerC::RemoveAllBoundaryPoints(SurfaceC& oSurface)
{
    switch (AskRemoval(MSG_RemoveAllAsk, TOK_RemoveAllAsk))
    {
    case RC_Keep: break;
    case RC_MakeSurface: oSurface.MakeAllBoundaryPtsSurface(); break;
    case RC_Remove: oSurface.DeleteBoundaryPoints(); break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

// Asks first, orders second, reports last. Any answer but yes leaves the boundary and the validity
// of the triangulation as they were.
void TriBoundPointsControllerC::ReorderBoundary(SurfaceC& oSurface, short nItemId)
{
    for (const ReorderS& oReorder : s_aReorders)
    {
        if (oReorder.nItem != nItemId)
        {
            continue;
        }
        if (ABL::MessageBoxC(2, oReorder.lQuestion, APPL_TYPE, oReorder.ulQuestionTok, BUTTONS_YesNo).Run() !=
            ANSWER_Yes)
        {
            return;
        }
        GUI::BusyIndicatorC oBusy;
        // With three points or more an ordering fails only where the job refused it, which
        // its box has told: no word of order follows then.
        const bool bTooFew = oSurface.GetBoundary().GetPoints().size() < BOUNDARY_MIN_POINTS;
        bool bDone = true;
        switch (nItemId)
        {
        case ExtraMenuC::EM_SortByTime: bDone = oSurface.GetBoundary().SortByTime() || bTooFew; break;
        case ExtraMenuC::EM_SortByNearest:
            bDone = oSurface.GetBoundary().SortByNearestNeighbour();
            if (!bDone && bTooFew)
            {
                ABL::MessageBoxC(0, MSG_NotOrdered, APPL_TYPE, TOK_NotOrdered).Run();
                return;
            }
            break;
        // The model can be used without a test because ExecuteExtraCommand, the caller, has
        // already returned when there is none.
        default: bDone = GetSurVolModel()->m_oTrigEngine.CreateBoundaryFromConvexHull(oSurface); break;
        }
        if (!bDone)
        {
            return;
        }
        ABL::MessageBoxC(3, MSG_Ordered, APPL_TYPE, TOK_Ordered).Run();
        // Reached only after an ordering that counts as done, so a refused one keeps the
        // triangulation valid.
        oSurface.SetTriangulationIsValid(false);
    }
}

void TriBoundPointsControllerC::ExecuteExtraCommand(short nItemId)
{
    if (GetSurVolModel() == nullptr)
    {
        return;
    }
    SurfaceC* poSurface = GetCurrentSurface();
    if (poSurface == nullptr)
    {
        return;
    }
    switch (nItemId)
    {
    case ExtraMenuC::EM_AddPoints: OpenPicker(TBPC_AddAllPoints); break;
    case ExtraMenuC::EM_RemoveBoundary: RemoveAllBoundaryPoints(*poSurface); break;
    // Each item not named above is taken for a reordering, and ReorderBoundary ignores those it
    // doesn't know.
    default: ReorderBoundary(*poSurface, nItemId); break;
    }
    if (m_pList == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A command can reorder or empty the whole boundary, so the rows are dropped and built anew
    // instead of being patched. This also happens when the user has declined the question.
    m_pList->GetIterator()->Clear();
    ReloadList(true);
}

// Tries to add the job point as a new boundary point first. Only when the surface already holds it
// as a point of another kind is that point changed into a boundary point. A point already in the
// boundary comes back unchanged with APS_AlreadyInSurface, so a non-null result alone doesn't mean
// that something was added; callers must read the status too.
SuvPointC* TriBoundPointsControllerC::AddToBoundary(SurfaceC& oSurface, const ODM::DbObjectC& oJobPoint,
                                                    BoundaryPointC* poInsertAfter, BoundaryPointC* poSurfacePointAfter,
                                                    int& nStatus)
{
    SuvPointC* poPoint = oSurface.AddPoint(&nStatus, oJobPoint, SuvPointC::PK_Boundary, poInsertAfter);
    if (nStatus != SurfaceC::APS_AlreadyInSurface || poPoint == nullptr || poPoint->GetKind() == SuvPointC::PK_Boundary)
    {
        return poPoint;
    }
    SuvPointC* poChanged = oSurface.ChangePointKind(poPoint, SuvPointC::PK_Boundary, poSurfacePointAfter);
    // A change the job refused gives the surface point back: nothing joined the boundary,
    // as a point whose record the job refused (its box has told why).
    if (!SurfaceC::IsKindChanged(poChanged, SuvPointC::PK_Boundary))
    {
        // APS_Added together with null is the sign for a refused write. AddPickedPoint stays
        // silent on it, and AddPickedPoints counts the point among the refused.
        nStatus = SurfaceC::APS_Added;
        return nullptr;
    }
    nStatus = ST_SurfacePointJoined;
    return poChanged;
}

// Takes over the single picked point and tells the outcome by status. A null selection ends it
// without a message.
void TriBoundPointsControllerC::AddPickedPoint(SurfaceC& oSurface)
{
    const ODM::DbObjectC oPoint = m_pAddPointController->GetSelectedPoint();
    if (oPoint.IsNull())
    {
        return;
    }
    int nStatus = 0;
    // A surface point of the surface joins the boundary at its end.
    SuvPointC* poPoint = AddToBoundary(oSurface, oPoint, GetCurrentBoundaryPoint(), nullptr, nStatus);
    switch (nStatus)
    {
    case SurfaceC::APS_Added:
        // A write the job refused added nothing, and says nothing was added.
        if (poPoint != nullptr)
        {
            m_pList->GetIterator()->AppendPoint(poPoint);
            GUI::ShowInfoMessage(APPL_TYPE, TOK_PointAdded);
        }
        break;
    // No row is appended here: the point sits at the end of the boundary, and the caller's rebuild
    // of the list brings it in.
    case ST_SurfacePointJoined: GUI::ShowInfoMessage(APPL_TYPE, TOK_MadeBoundary); break;
    case SurfaceC::APS_AlreadyInSurface:
        ABL::MessageBoxC(1, MSG_IsBoundaryPoint, APPL_TYPE, TOK_IsBoundaryPoint).Run();
        break;
    default:
        // ReportRefusedPoint gets the remaining statuses; one it doesn't report is unexpected and
        // is asserted.
        if (!ReportRefusedPoint(nStatus))
        {
            UTL_ASSERT_TEXT("false");
        }
        break;
    }
}

// Adds the whole selection and reports once at the end, so that a long selection doesn't raise a
// box for each refused point.
void TriBoundPointsControllerC::AddPickedPoints(SurfaceC& oSurface)
{
    GUI::BusyIndicatorC oBusy;
    ABL::PointListIteratorC oSelection = m_pAddPointController->GetSelection();
    BoundaryPointC* poInsertAfter = GetCurrentBoundaryPoint();
    long lAdded = 0;
    std::vector<SurfaceC::RefusedPointS> vecRefused;
    oSelection.GoToEnd(false);
    // An empty selection skips the body, and the reports below then get an empty list and a count
    // of 0.
    for (bool bMore = !oSelection.IsEmpty(); bMore; bMore = oSelection.Advance())
    {
        int nStatus = 0;
        SuvPointC* poPoint = AddToBoundary(oSurface, oSelection.GetPoint(), poInsertAfter, poInsertAfter, nStatus);
        if (poPoint != nullptr && (nStatus == SurfaceC::APS_Added || nStatus == ST_SurfacePointJoined))
        {
            ++lAdded;
        }
        else
        {
            vecRefused.push_back({oSelection.GetElementStr(), nStatus});
        }
        // The insert point moves on so that the picks keep their order: with current row P and
        // picks A and B the boundary reads P, A, B. A pick already in the boundary is refused but
        // still becomes the insert point, so the next one follows it. A null result leaves the
        // insert point where it was.
        if (auto* poBoundaryPoint = dynamic_cast<BoundaryPointC*>(poPoint))
        {
            poInsertAfter = poBoundaryPoint;
        }
    }
    ReportNotAdded(vecRefused);
    ShowAddedCount(lAdded);
}

void TriBoundPointsControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // Quit closes this page's controller as well and passes the same code upwards, without taking
    // over a selection.
    if (lExitCode == GUI::EC_KEY_QUIT)
    {
        Close(GUI::EC_KEY_QUIT);
        return;
    }
    if (lCtrlId != TBPC_AddOnePoint && lCtrlId != TBPC_AddAllPoints)
    {
        return;
    }
    if (m_pAddPointController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_pAddPointController");
        return;
    }
    if (lExitCode == GUI::EC_KEY_CONT)
    {
        SurfaceC* poSurface = GetCurrentSurface();
        if (poSurface == nullptr)
        {
            return;
        }
        // An exception must not get past this point: the steps below still have to remove the
        // picker and rebuild the list, including points added before the failure.
        try
        {
            if (lCtrlId == TBPC_AddOnePoint)
            {
                AddPickedPoint(*poSurface);
            }
            else
            {
                AddPickedPoints(*poSurface);
            }
        }
        catch (...)
        {
            UTL_ASSERT_TEXT("false");
        }
    }
    // The selection was read above, while the picker still existed. The member is cleared before
    // the removal so that the next OpenPicker doesn't hand on a controller that is gone.
    m_pAddPointController = nullptr;
    RemoveController(lCtrlId);
    ReloadList(true);
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
}
} // namespace SUV
