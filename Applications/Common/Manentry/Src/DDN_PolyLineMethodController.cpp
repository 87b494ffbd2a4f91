/*
 * Steers polyline entry from one sub-controller to the next. The method dialog leads either to the
 * point list or to a loop in which a segment's kind is chosen and the segment is entered.
 * RunController creates a sub-controller when it is first needed, and OnActiveControllerClosed
 * picks the next step from the one that closed and its exit code. The choices travel in the shared
 * model: the method, the segment kind, and m_bContinueLine, which tells whether a line is being
 * carried on.
 */
#include "DDN_PolyLineMethodController.h"

#include "DDN_Application.h"
#include "DDN_ArcNewTabController.h"
#include "DDN_LineNewTabController.h"
#include "DDN_MethodDlg.h"
#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "DDN_PolyLineManentryTabController.h"
#include "DDN_SegmentMethodController.h"
#include "DDN_SegmentTabController.h"

#include "GUI/ApplicationC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace DDN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_DataManagementDataNew;
constexpr unsigned long TOK_Title = 17;
constexpr unsigned long TOK_MethodTitle = 6453;
constexpr unsigned long TOK_Ok = 5457;
constexpr long DLGNO_Method = 649;
constexpr long METHOD_Segments = 1;
constexpr long METHOD_PointList = 2;

constexpr MethodDlgC::MethodS POLYLINE_METHODS[] = {
    {19, 46, 873, 866, 1, TEXTS},
    {20, 47, 869, 866, 2, TEXTS},
};
} // namespace

PolyLineMethodControllerC::PolyLineMethodControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel)
    : m_poApplication(poApplication)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("poDMDataNewModel != 0");
        return;
    }
    if (!SetModel(poModel))
        UTL_ASSERT_TEXT("SetModel(poDMDataNewModel)");
    if (poApplication == nullptr)
        UTL_ASSERT_TEXT("poApplication != 0");
    SetTitle(StringC(TEXTS, TOK_Title));
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_Ok));
    // No method dialog is added in this case, so there is none to return to: OnF1Pressed finds no
    // dialog and does nothing, and Escape from the segment choice has to finish the entry.
    if (IsPolylineStart())
    {
        // Started for a polyline: by segments only, the choice of the first at once.
        poModel->m_lPolylineMethod = METHOD_Segments;
        poModel->GetModelData()->m_bContinueLine = false;
        // bStart is false here, while this controller is still being constructed; the later calls
        // pass true.
        RunController(CTL_SEGMENT_METHOD, false);
        return;
    }
    if (!AddDialog(DLG_Method,
                   new MethodDlgC(StringC(TEXTS, TOK_MethodTitle), POLYLINE_METHODS, poModel->m_lPolylineMethod,
                                  DLGNO_Method),
                   true))
        UTL_ASSERT_TEXT("AddDialog(1, poDialog, true)");
}

DMDataNewModelC* PolyLineMethodControllerC::GetDataNewModel() const
{
    auto* poModel = dynamic_cast<DMDataNewModelC*>(GetModel());
    if (poModel == nullptr)
        UTL_ASSERT_TEXT("0 != poDMDataNewModel");
    return poModel;
}

bool PolyLineMethodControllerC::IsPolylineStart() const
{
    return m_poApplication != nullptr && m_poApplication->GetId() == DMDataNewApplC::APP_POLYLINE;
}

void PolyLineMethodControllerC::OnF1Pressed()
{
    DMDataNewModelC* poModel = GetDataNewModel();
    const auto* poDialog = dynamic_cast<const MethodDlgC*>(GetDialog(DLG_Method));
    if (poModel == nullptr || poDialog == nullptr)
        return;
    // Kept in the model, from which the constructor preselects the method when the dialog is built
    // again.
    poModel->m_lPolylineMethod = poDialog->GetSelectedId();
    if (poModel->m_lPolylineMethod == METHOD_Segments)
    {
        // A new polyline starts; an extension keeps going onto its line.
        if (poModel->GetModelData()->m_lEntryMode == DMDataNewApplC::EM_Polyline)
            poModel->GetModelData()->m_bContinueLine = false;
        RunController(CTL_SEGMENT_METHOD, true);
    }
    else if (poModel->m_lPolylineMethod == METHOD_PointList)
    {
        RunController(CTL_POINT_LIST, true);
    }
}

// An existing controller is left as it is, so running it again brings back its input; this is how
// the point list survives going back. Where a fresh one is wanted, it has to be removed first, as
// is done for the line and arc segments.
bool PolyLineMethodControllerC::CreateController(long lControllerId)
{
    if (GetController(lControllerId) != nullptr)
        return true;
    DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr || m_poApplication == nullptr)
        return false;
    GUI::ControllerC* poController = nullptr;
    switch (lControllerId)
    {
    case CTL_SEGMENT_METHOD: poController = new SegmentMethodControllerC(m_poApplication, poModel); break;
    case CTL_POINT_LIST: poController = new PolyLineManentryTabControllerC(m_poApplication, poModel); break;
    case CTL_LINE_SEGMENT: poController = new LineNewTabControllerC(m_poApplication, poModel); break;
    case CTL_ARC_SEGMENT: poController = new ArcNewTabControllerC(m_poApplication, poModel); break;
    default: UTL_ASSERT_TEXT("false"); return false;
    }
    const bool bSuccess = AddController(lControllerId, poController);
    if (!bSuccess)
        UTL_ASSERT_TEXT("bSuccess");
    return bSuccess;
}

bool PolyLineMethodControllerC::RunController(long lControllerId, bool bStart)
{
    if (!CreateController(lControllerId))
        return false;
    if (!SetActiveController(lControllerId, bStart))
        UTL_ASSERT_TEXT("SetActiveController(lControllerId, bStart)");
    return true;
}

// Closes with EC_KEY_CONT even when the user left the segment choice by Escape, so the entry ends
// as completed and not as abandoned.
void PolyLineMethodControllerC::Finish()
{
    if (!Close(GUI::EC_KEY_CONT))
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
}

void PolyLineMethodControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    const DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return;
    switch (lCtrlId)
    {
    case CTL_SEGMENT_METHOD:
        // SegmentMethodControllerC sets the kind to 1 for a straight and 2 for an arc before it
        // closes with EC_KEY_CONT. On Escape the entry is finished if a line is being carried on
        // or there is no method dialog behind; otherwise the base class handles the close.
        if (lExitCode == GUI::EC_KEY_CONT)
            RunController(poModel->m_lSegmentKind == 1 ? CTL_LINE_SEGMENT : CTL_ARC_SEGMENT, true);
        else if (lExitCode == GUI::EC_KEY_ESC && (poModel->GetModelData()->m_bContinueLine || IsPolylineStart()))
            Finish();
        else
            GUI::GControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
        return;
    case CTL_POINT_LIST:
        // A stored list is a complete line, so there is no loop as with segments.
        if (lExitCode == GUI::EC_KEY_CONT)
            Finish();
        // Back from the list keeps it, with its line id, for "by point list" again.
        else if (IsActive())
            OnControllerActivated();
        return;
    case CTL_LINE_SEGMENT:
    case CTL_ARC_SEGMENT:
        // Each segment is entered anew.
        RemoveController(lCtrlId);
        // A stored segment and Escape both lead back to the choice of kind. A straight followed by
        // an arc runs as: kind 1, EC_SegmentStored, kind 2, EC_KEY_CONT, and the last code
        // finishes the line.
        if (lExitCode == SegmentTabControllerC::EC_SegmentStored || lExitCode == GUI::EC_KEY_ESC)
            RunController(CTL_SEGMENT_METHOD, true);
        else if (lExitCode == GUI::EC_KEY_CONT)
            Finish();
        return;
    default: return;
    }
}

void PolyLineMethodControllerC::OnControllerDeactivated(long lExitCode)
{
    GUI::GControllerC::OnControllerDeactivated(lExitCode);
    for (long lId : {CTL_SEGMENT_METHOD, CTL_POINT_LIST, CTL_LINE_SEGMENT, CTL_ARC_SEGMENT})
    {
        // Sub-controllers are made on demand, so some may be missing: a user who went straight to
        // the point list has created CTL_POINT_LIST alone.
        if (GetController(lId) != nullptr)
            RemoveController(lId);
    }
}
} // namespace DDN
