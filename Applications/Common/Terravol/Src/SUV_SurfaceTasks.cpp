/*
 * Offers the tasks for the current surface as a group of radio entries and leaves the chosen one
 * in the model's m_nDefaultTask. The dialog proposes a task when it is created, and UpdateCtrls
 * then fits the entries to the surface's points and triangulation. On F1 the controller has the
 * choice validated, then stored, and then closes. The task itself is not started here; the closing
 * exit code and the model carry the choice on.
 */
#include "SUV_SurfaceTasks.h"

#include "GUI/RadioButtonCtrlC.h"
#include "GUI/TextCtrlC.h"
#include "SUV_Model.h"
#include "SUV_WelcomeMenu.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = 16002;
constexpr unsigned short LINE_WIDTH = 320;
constexpr unsigned long TOK_Title = 165;
constexpr unsigned long TOK_SurfaceLine = 171;
constexpr long DIALOG_NUMBER = 373;
constexpr long DLG_Tasks = 1;
constexpr unsigned long TOK_Continue = 5457;
constexpr unsigned short EMPTY_LINE_HEIGHT = 16;
// Points from which the boundary definition is the task proposed.
constexpr long POINTS_FOR_BOUNDARY = 3;

// These numbers are the values of the radio group and also what m_nDefaultTask holds, so they must
// stay distinct and in step with the code that reads the model.
enum SurfaceTaskE : long
{
    ST_Survey = 1,
    ST_Scan = 2,
    ST_Triangulate = 3,
    ST_Boundary = 4,
    ST_Volume = 5,
    ST_End = 6
};
} // namespace

// The entries are added in the order they appear on the page. Their ids must differ, because
// TakeOut and PutBackBeforeEnd find entries by id.
SurfaceTasksDialogC::SurfaceTasksDialogC(SurVolModelC* poModel)
{
    SetTitle(StringC(APPL_TYPE, TOK_Title));
    SetDialogNumber(DIALOG_NUMBER);
    SetModel(poModel);
    m_pSurfaceCtrl = new GUI::TextCtrlC(0, 0, LINE_WIDTH);
    m_pSurfaceCtrl->SetId(1);
    AddCtrl(m_pSurfaceCtrl);
    InsertEmptyLine(EMPTY_LINE_HEIGHT);
    m_pSurveyCtrl = MakeTaskEntry(2, 166, ST_Survey);
    AddCtrl(m_pSurveyCtrl);
    // Without scanning m_pScanCtrl stays null, so it must be tested before use.
    if (IsScanAvailable())
    {
        m_pScanCtrl = MakeTaskEntry(4, 178, ST_Scan);
        AddCtrl(m_pScanCtrl);
    }
    m_pTriangulateCtrl = MakeTaskEntry(8, 167, ST_Triangulate);
    AddCtrl(m_pTriangulateCtrl);
    m_pBoundaryCtrl = MakeTaskEntry(16, 168, ST_Boundary);
    AddCtrl(m_pBoundaryCtrl);
    m_pVolumeCtrl = MakeTaskEntry(32, 169, ST_Volume);
    AddCtrl(m_pVolumeCtrl);
    m_pEndCtrl = MakeTaskEntry(64, 170, ST_End);
    AddCtrl(m_pEndCtrl);
}

SurfaceTasksDialogC::~SurfaceTasksDialogC()
{
    // Entries taken out are the dialog's own; those in it go with the dialog's lines.
    for (GUI::RadioButtonCtrlC* poEntry : {m_pBoundaryCtrl, m_pVolumeCtrl})
    {
        if (poEntry != nullptr && !poEntry->HasParent())
        {
            delete poEntry;
        }
    }
}

bool SurfaceTasksDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<SurVolModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

SurVolModelC* SurfaceTasksDialogC::GetSurVolModel() const
{
    auto* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pSUVModel");
    }
    return poModel;
}

// Null when the model is missing or the set has no surface; callers have to test the result.
SurfaceC* SurfaceTasksDialogC::GetActiveSurface() const
{
    SurVolModelC* poModel = GetSurVolModel();
    SurfaceC* poSurface = poModel == nullptr ? nullptr : poModel->m_oSurfaceManager.GetCurrentSurface();
    if (poSurface == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poSurface;
}

// Proposes a task from the number of points: with 2 points it is the survey, with 3 the boundary.
// The model gets the same value, since UpdateCtrls sets the group from there and would otherwise
// bring back an earlier choice.
void SurfaceTasksDialogC::OnDialogCreated()
{
    const SurfaceC* poSurface = GetActiveSurface();
    if (poSurface == nullptr)
    {
        return;
    }
    const long lTask = poSurface->GetNoTotalPoints() < POINTS_FOR_BOUNDARY ? ST_Survey : ST_Boundary;
    m_pSurveyCtrl->SetGroupValue(lTask);
    GetSurVolModel()->m_nDefaultTask = lTask;
}

// An entry already out is left alone, so UpdateCtrls can run any number of times.
void SurfaceTasksDialogC::TakeOut(GUI::RadioButtonCtrlC* poEntry)
{
    if (poEntry->HasParent())
    {
        ReleaseCtrl(poEntry->GetId());
    }
}

void SurfaceTasksDialogC::PutBackBeforeEnd(GUI::RadioButtonCtrlC* poEntry)
{
    if (!poEntry->HasParent())
    {
        InsertBeforeCtrl(poEntry, m_pEndCtrl->GetId());
    }
}

void SurfaceTasksDialogC::UpdateCtrls()
{
    const SurfaceC* poSurface = GetActiveSurface();
    if (poSurface == nullptr)
    {
        return;
    }
    m_pSurfaceCtrl->SetText(
        StringC::InsertArguments(StringC(APPL_TYPE, TOK_SurfaceLine), {poSurface->GetName()}));
    if (poSurface->GetNoTotalPoints() == 0)
    {
        TakeOut(m_pBoundaryCtrl);
        TakeOut(m_pVolumeCtrl);
    }
    else
    {
        // Both entries go in directly before the end entry, so the boundary must come first to
        // give the order boundary, volume, end. The volume entry is never in while the boundary
        // one is out, as both leave together when there are no points.
        PutBackBeforeEnd(m_pBoundaryCtrl);
        if (poSurface->IsTriangulationValid())
        {
            PutBackBeforeEnd(m_pVolumeCtrl);
        }
        else
        {
            TakeOut(m_pVolumeCtrl);
        }
    }
    m_pSurveyCtrl->SetGroupValue(GetSurVolModel()->m_nDefaultTask);
    GUI::StandardDialogC::UpdateCtrls();
}

// The group is read through the survey entry, which is never taken out of the dialog.
void SurfaceTasksDialogC::StoreCtrls()
{
    SurVolModelC* poModel = GetSurVolModel();
    if (m_pSurveyCtrl != nullptr && poModel != nullptr && m_pSurveyCtrl->GetGroupValue() != poModel->m_nDefaultTask)
    {
        poModel->m_nDefaultTask = m_pSurveyCtrl->GetGroupValue();
    }
    GUI::StandardDialogC::StoreCtrls();
}

// Only the scan can be refused, and RefuseScanWhileScanning is asked only when the scan is the
// chosen task.
bool SurfaceTasksDialogC::ValidateSelection()
{
    if (m_pSurveyCtrl == nullptr)
    {
        return false;
    }
    return !(m_pSurveyCtrl->GetGroupValue() == ST_Scan && RefuseScanWhileScanning());
}

SurfaceTasksControllerC::SurfaceTasksControllerC(SurVolModelC* poModel)
{
    SetModel(poModel);
    m_pDialog = new SurfaceTasksDialogC(poModel);
    AddDialog(DLG_Tasks, m_pDialog, true);
}

void SurfaceTasksControllerC::OnControllerActivated()
{
    SetFunctionKey(GUI::FKEY_F1, {StringC(0, TOK_Continue), 0xFFFF, true, this});
    GUI::ControllerC::OnControllerActivated();
}

// Validation comes before storing, so a refused choice leaves the model as it was and the menu
// open.
void SurfaceTasksControllerC::OnF1Pressed()
{
    if (m_pDialog->ValidateSelection())
    {
        m_pDialog->StoreCtrls();
        Close(GUI::EC_KEY_CONT);
    }
}

// Other exit codes are not passed on, and this controller then stays open.
void SurfaceTasksControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    (void)lCtrlId;
    if (lExitCode == GUI::EC_KEY_CONT || lExitCode == GUI::EC_KEY_ESC)
    {
        Close(lExitCode);
    }
}
} // namespace SUV
