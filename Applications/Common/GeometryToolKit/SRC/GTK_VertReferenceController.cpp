/*
 * Steers the editing of a vertical alignment, leaving the work itself to its base class. When the
 * editor closes, its result is applied with lines, circular arcs and second-degree parabolas as
 * the listed geometry types; any other closing controller goes to CloseSubController.
 */
#include "GTK_VertReferenceController.h"

#include "GTK_Model.h"

#include "UTL/Report.h"

namespace GTK
{
GtkVertReferenceControllerC::GtkVertReferenceControllerC(GtkModelC* poModel) : GtkReferenceControllerC(poModel, true)
{
}

GtkVertReferenceControllerC::~GtkVertReferenceControllerC() = default;

void GtkVertReferenceControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId == CTL_Editor)
    {
        ApplyElementEdit(lExitCode, true,
                         {GMP::GeometryBaseC::GT_LineSegment, GMP::GeometryBaseC::GT_CircularArcSegment,
                          GMP::GeometryBaseC::GT_Parabola2Segment});
        return;
    }
    CloseSubController(lCtrlId, lExitCode);
}

void GtkVertReferenceControllerC::BeginSegmentInsert()
{
    GtkModelC* pModel = GetGtkModel();
    if (pModel == nullptr || !CanBeginInsert(true))
    {
        return;
    }
    // From here on the segment list's GetRowChainage answers for the next row. The change flag is
    // cleared too, so an earlier edit does not count for the new element.
    pModel->m_bInsertMode = true;
    pModel->m_bElementChanged = false;
}

void GtkVertReferenceControllerC::OnF3Pressed()
{
    const GtkModelC* pModel = GetGtkModel();
    if (pModel == nullptr || pModel->m_poSegmentListIter == nullptr)
    {
        UTL_ASSERT_TEXT("0 != GetGtkModel()->m_poSegmentListIter");
        return;
    }
    PrepareElementEdit();
}
} // namespace GTK
