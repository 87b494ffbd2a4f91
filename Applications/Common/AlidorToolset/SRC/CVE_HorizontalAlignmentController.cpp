/*
 * Supplies what is particular to the plan: the controllers for choosing an element, for the start
 * point and for editing, a new geometry object for an element type, and the point where a first
 * element begins. The methods override hooks of AlignmentControllerC, and the controllers they
 * create share one model.
 */
#include "CVE_HorizontalAlignmentController.h"

#include "CVE_EditorModel.h"
#include "CVE_HzElementEditors.h"
#include "CVE_HzElementSelectionController.h"
#include "CVE_HzStartPointController.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/TransitionCurveC.h"

namespace CVE
{
HzAlignmentControllerC::HzAlignmentControllerC(CVEditorModelC* poModel) : AlignmentControllerC(poModel) {}

GUI::ControllerC* HzAlignmentControllerC::CreateSelectionController()
{
    return new HzElementSelectionControllerC(GetCVEModel());
}

GUI::ControllerC* HzAlignmentControllerC::CreateStartPointController()
{
    return new HzStartPointControllerC(GetCVEModel());
}

GUI::ControllerC* HzAlignmentControllerC::CreateElementEditor(const GMP::SegmentC& oElement, bool bNew)
{
    // The CVE:: prefix picks the free function; without it the name would find this method, which
    // takes other arguments.
    return CVE::CreateElementEditor(GetCVEModel(), oElement, bNew);
}

GMP::SegmentC* HzAlignmentControllerC::NewGeometry(long lType) const
{
    switch (lType)
    {
    case GMP::GeometryBaseC::GT_LineSegment: return new GMP::LineC();
    case GMP::GeometryBaseC::GT_CircularArcSegment: return new GMP::CircularArcC();
    case GMP::GeometryBaseC::GT_ClothoidSegment: return new GMP::ClothoidC();
    case GMP::GeometryBaseC::GT_Parabola3Segment: return new GMP::Parabola3C();
    case GMP::GeometryBaseC::GT_BlossSegment: return new GMP::BlossC();
    // A type not listed gives null, so the result needs a check before use.
    default: return nullptr;
    }
}

GMP::Point3DC HzAlignmentControllerC::GetNewElementStart() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    return GMP::Point3DC(poModel->m_dHzStartEasting, poModel->m_dHzStartNorthing);
}
} // namespace CVE
