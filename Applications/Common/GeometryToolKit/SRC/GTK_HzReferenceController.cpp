/*
 * Steers the editing of a reference's plan by function keys and sorts closed sub-controllers by
 * their id. Going on to the profile parks the plan's segment list in the model and empties its
 * slot before the vertical controller becomes active, so both directions work on one model without
 * sharing a list. Editor results go through the inherited edit routine, together with the element
 * kinds accepted for a plan.
 */
#include "GTK_HzReferenceController.h"

#include "GTK_Model.h"
#include "GTK_VertReferenceController.h"

#include "UTL/Report.h"

namespace GTK
{
GtkHzReferenceControllerC::GtkHzReferenceControllerC(GtkModelC* poModel) : GtkReferenceControllerC(poModel, false)
{
}

GtkHzReferenceControllerC::~GtkHzReferenceControllerC() = default;

void GtkHzReferenceControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    switch (lCtrlId)
    {
    case CTL_Editor:
        ApplyElementEdit(lExitCode, false,
                         {GMP::GeometryBaseC::GT_LineSegment, GMP::GeometryBaseC::GT_CircularArcSegment,
                          GMP::GeometryBaseC::GT_ClothoidSegment, GMP::GeometryBaseC::GT_Parabola3Segment});
        break;
    case CTL_Vertical:
        // The profile's Elements page gave the plan's list and design state back as it went.
        GtkMapViewControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
        break;
    default:
        CloseSubController(lCtrlId, lExitCode);
        break;
    }
}

void GtkHzReferenceControllerC::BeginSegmentInsert()
{
    GtkModelC* pModel = GetGtkModel();
    if (pModel == nullptr || !CanBeginInsert(false))
    {
        return;
    }
    // Both flags stay as they were when there is no model or the insert is refused.
    pModel->m_bInsertMode = true;
    pModel->m_bElementChanged = false;
}

void GtkHzReferenceControllerC::OnF3Pressed()
{
    const GtkModelC* pModel = GetGtkModel();
    // F3 needs a segment list in the model; after F5 has parked the plan's list, this slot is
    // null.
    if (pModel == nullptr || pModel->m_poSegmentListIter == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    PrepareElementEdit();
}

void GtkHzReferenceControllerC::OnF5Pressed()
{
    GtkModelC* pModel = GetGtkModel();
    if (pModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    pModel->m_eDesignState = DES_Vertical;
    // The profile's Elements page builds a list of its own; the plan's waits in the model.
    pModel->m_poSavedSegmentListIter = pModel->m_poSegmentListIter;
    pModel->m_poSegmentListIter = nullptr;
    // The first F5 creates the vertical controller; later ones find it under its id and activate
    // it again.
    if (GetController(CTL_Vertical) == nullptr && !AddController(CTL_Vertical, new GtkVertReferenceControllerC(pModel)))
    {
        UTL_ASSERT_TEXT("AddController(CTL_Vertical, pCtrl)");
    }
    if (!SetActiveController(CTL_Vertical, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Vertical, true)");
    }
}
} // namespace GTK
