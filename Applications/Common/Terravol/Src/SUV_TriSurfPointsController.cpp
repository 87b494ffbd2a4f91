/*
 * Runs the points page of the current surface: points are picked in, switched in kind or removed,
 * and the list is reloaded after the change. Picking takes two steps: a key opens a picker under
 * one of two ids, and OnActiveControllerClosed later takes the selection over according to that
 * id. m_pAddPointController links the two steps and has to stay set until the selection has been
 * read. The surface is fetched anew from the model for each action and never kept.
 */
#include "SUV_TriSurfPointsController.h"

#include "ABL/DataManagementControllerC.h"
#include "ABL/MessageBoxC.h"
#include "GUI/BusyIndicatorC.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbApplicationC.h"
#include "SUV_Model.h"
#include "SUV_PointListCtrl.h"
#include "SUV_PointListIterator.h"
#include "SUV_PointPicker.h"
#include "SUV_TriSurfPointsDialog.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = ODM::DbApplicationC::AT_Terravol;
constexpr long DLG_Points = 2;
constexpr unsigned long TOK_AddSeveral = 149;
constexpr unsigned long TOK_AddOne = 73;
constexpr unsigned long TOK_Use = 33;
constexpr unsigned long TOK_Remove = 150;
constexpr unsigned long TOK_RemoveAll = 151;
constexpr unsigned long TOK_PickSeveral = 90;
constexpr unsigned long TOK_PickOne = 91;
constexpr unsigned long TOK_PointAdded = 77;
constexpr long MSG_RemoveAllAsk = 6420;
constexpr unsigned long TOK_RemoveAllAsk = 114;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;
} // namespace

TriSurfPointsControllerC::TriSurfPointsControllerC(SurVolModelC* poModel)
{
    if (!GUI::ControllerC::SetModel(poModel))
    {
        UTL_ASSERT_TEXT("ControllerC::SetModel(pModel)");
    }
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
        // Without a model neither list nor dialog is created and no function key is set, so other
        // methods have to allow for null in both.
        return;
    }
    // The list has to exist before the dialog, which takes it as its table.
    m_pList = PointListCtrlC::CreateForPage(*poModel, false);
    m_pDialog = new TriSurfPointsDialogC(poModel, m_pList);
    AddDialog(DLG_Points, m_pDialog, true);
    SetFunctionKey(GUI::FKEY_F2, {StringC(APPL_TYPE, TOK_AddSeveral), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_F3, {StringC(APPL_TYPE, TOK_AddOne), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_F4, {StringC(APPL_TYPE, TOK_Use), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_SHIFT_F4, {StringC(APPL_TYPE, TOK_Remove), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_SHIFT_F5, {StringC(APPL_TYPE, TOK_RemoveAll), 0xFFFF, true, this});
}

TriSurfPointsControllerC::~TriSurfPointsControllerC()
{
    PointListCtrlC::ReleaseForPage(*this, DLG_Points, m_pList);
}

SurVolModelC* TriSurfPointsControllerC::GetSurVolModel() const
{
    auto* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
    }
    return poModel;
}

SurfaceC* TriSurfPointsControllerC::GetCurrentSurface() const
{
    SurVolModelC* poModel = GetSurVolModel();
    return poModel == nullptr ? nullptr : poModel->m_oSurfaceManager.GetCurrentSurface();
}

// Besides refreshing the rows, this updates the dialog's controls and with them its message line;
// ReloadList touches the list alone.
void TriSurfPointsControllerC::UpdateList()
{
    if (m_pList != nullptr)
    {
        m_pList->Refresh(false);
    }
    if (m_pDialog != nullptr)
    {
        m_pDialog->UpdateCtrls();
    }
}

void TriSurfPointsControllerC::ReloadList(bool bRebuild)
{
    if (m_pList != nullptr)
    {
        m_pList->Refresh(bRebuild);
    }
}

void TriSurfPointsControllerC::OpenPicker(long lId)
{
    // The id alone decides between several points and one, and it comes back in
    // OnActiveControllerClosed to choose the matching take-over.
    const bool bSeveral = lId == TSPC_AddAllPoints;
    m_pAddPointController =
        ShowPointPicker(*this, lId, bSeveral, m_pAddPointController,
                        bSeveral ? "AddController(TSPC_AddAllPoints, m_pAddPointController)"
                                 : "AddController(TSPC_AddOnePoint, m_pAddPointController)",
                        bSeveral ? "SetActiveController(TSPC_AddAllPoints, true)" : "SetActiveController(TSPC_AddOnePoint, true)");
    // Null means there is no picker to work with, so the hint on how to pick is not shown either.
    if (m_pAddPointController == nullptr)
    {
        return;
    }
    GUI::ShowInfoMessage(APPL_TYPE, bSeveral ? TOK_PickSeveral : TOK_PickOne);
}

void TriSurfPointsControllerC::OnF2Pressed()
{
    OpenPicker(TSPC_AddAllPoints);
}

void TriSurfPointsControllerC::OnF3Pressed()
{
    OpenPicker(TSPC_AddOnePoint);
}

void TriSurfPointsControllerC::AddPickedPoint()
{
    const ODM::DbObjectC oPoint = m_pAddPointController->GetSelectedPoint();
    SurfaceC* poSurface = GetCurrentSurface();
    if (oPoint.IsNull() || poSurface == nullptr)
    {
        return;
    }
    // There are two ways to fail: a status other than APS_Added is reported as a refusal, while
    // APS_Added with a null point means that the write did not happen.
    int nStatus = 0;
    SuvPointC* poAdded = poSurface->AddPoint(&nStatus, oPoint, SuvPointC::PK_Surface, nullptr);
    if (nStatus != SurfaceC::APS_Added)
    {
        if (!ReportRefusedPoint(nStatus))
        {
            UTL_ASSERT_TEXT("false");
        }
        return;
    }
    // A write the job refused added nothing, and says nothing was added.
    if (poAdded != nullptr)
    {
        m_pList->GetIterator()->AppendPoint(poAdded);
        GUI::ShowInfoMessage(APPL_TYPE, TOK_PointAdded);
    }
}

void TriSurfPointsControllerC::AddPickedPoints()
{
    GUI::BusyIndicatorC oBusy;
    ABL::PointListIteratorC oSelection = m_pAddPointController->GetSelection();
    long lAdded = 0;
    // An empty selection skips the surface and still shows a count of 0; a missing surface leaves
    // without showing any count.
    if (!oSelection.IsEmpty())
    {
        SurfaceC* poSurface = GetCurrentSurface();
        if (poSurface == nullptr)
        {
            return;
        }
        // The refused points are collected during the one call and reported together, before the
        // count of added points.
        std::vector<SurfaceC::RefusedPointS> vecRefused;
        lAdded = poSurface->AddPointsFromList(oSelection, &vecRefused);
        ReportNotAdded(vecRefused);
    }
    ShowAddedCount(lAdded);
}

void TriSurfPointsControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lExitCode == GUI::EC_KEY_QUIT)
    {
        Close(GUI::EC_KEY_QUIT);
        return;
    }
    // Closings of other controllers need nothing here; only the two pickers have a selection to
    // take over.
    if (lCtrlId != TSPC_AddOnePoint && lCtrlId != TSPC_AddAllPoints)
    {
        return;
    }
    if (m_pAddPointController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_pAddPointController");
        return;
    }
    // Only a picker closed with continue hands its points over; any other exit code just removes
    // it.
    if (lExitCode == GUI::EC_KEY_CONT)
    {
        // An exception from adding points must not skip the lines below, or the closed picker
        // would stay registered and its pointer set.
        try
        {
            if (lCtrlId == TSPC_AddOnePoint)
            {
                AddPickedPoint();
            }
            else
            {
                AddPickedPoints();
            }
        }
        catch (...)
        {
            UTL_ASSERT_TEXT("false");
        }
    }
    // Cleared only now because both take-over methods read the selection through it, and before
    // the removal so that it does not outlast the controller.
    m_pAddPointController = nullptr;
    RemoveController(lCtrlId);
    ReloadList(true);
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
}

void TriSurfPointsControllerC::OnF4Pressed()
{
    GUI::BusyIndicatorC oBusy;
    SurfaceC* poSurface = GetCurrentSurface();
    PointRowDataC* poRow = m_pList == nullptr ? nullptr : m_pList->GetIterator()->GetCurrentPointRow();
    if (poSurface == nullptr || poRow == nullptr || poRow->m_poPoint == nullptr)
    {
        return;
    }
    const int nKind = poRow->m_poPoint->GetKind();
    // Only surface and boundary points can be switched; a point of any other kind is asserted and
    // left alone.
    if (nKind != SuvPointC::PK_Surface && nKind != SuvPointC::PK_Boundary)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The key toggles: a surface point becomes a boundary point, and pressing it again on that
    // point turns it back.
    const int nNewKind = nKind == SuvPointC::PK_Surface ? SuvPointC::PK_Boundary : SuvPointC::PK_Surface;
    if (SuvPointC* poChanged = poSurface->ChangePointKind(poRow->m_poPoint, nNewKind, nullptr))
    {
        // The change can hand back a different point object, so the row has to take it over; on
        // null the row keeps its old point.
        poRow->m_poPoint = poChanged;
    }
    ReloadList(true);
}

void TriSurfPointsControllerC::OnShiftF4Pressed()
{
    SurfaceC* poSurface = GetCurrentSurface();
    if (poSurface == nullptr || m_pList == nullptr)
    {
        return;
    }
    PointListIteratorC* poIterator = m_pList->GetIterator();
    PointRowDataC* poRow = poIterator->GetCurrentPointRow();
    // The row goes only after the surface has deleted the point, otherwise the list would lose a
    // point the surface still has.
    if (poRow != nullptr && poRow->m_poPoint != nullptr && poSurface->DeletePoint(poRow->m_poPoint))
    {
        poIterator->DeleteCurrent();
    }
    ReloadList(true);
}

void TriSurfPointsControllerC::OnShiftF5Pressed()
{
    // Any answer but Yes leaves before the surface is touched.
    if (ABL::MessageBoxC(2, MSG_RemoveAllAsk, APPL_TYPE, TOK_RemoveAllAsk, BUTTONS_YesNo).Run() != ANSWER_Yes)
    {
        return;
    }
    if (SurfaceC* poSurface = GetCurrentSurface())
    {
        poSurface->DeleteAllPoints();
    }
    ReloadList(true);
}
} // namespace SUV
