/*
 * Supplies what the general alignment controller needs to edit a profile: the controllers for
 * selection, start point and elements, empty geometry for a new element, and the point where it
 * starts. Objects are handed out as plain pointers from new, so the receiver takes them over.
 */
#include "CVE_VerticalAlignment.h"

#include "CVE_EditorModel.h"
#include "CVE_VertElementEditors.h"
#include "CVE_VertElementSelection.h"
#include "CVE_VertStartPoint.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Parabola2C.h"

namespace CVE
{
VertAlignmentControllerC::VertAlignmentControllerC(CVEditorModelC* poModel) : AlignmentControllerC(poModel) {}

GUI::ControllerC* VertAlignmentControllerC::CreateSelectionController()
{
    return new VertElementSelectionControllerC(GetCVEModel());
}

GUI::ControllerC* VertAlignmentControllerC::CreateStartPointController()
{
    return new VertStartPointControllerC(GetCVEModel());
}

GUI::ControllerC* VertAlignmentControllerC::CreateElementEditor(const GMP::SegmentC& oElement, bool /*bNew*/)
{
    return CreateVertElementEditor(GetCVEModel(), oElement);
}

// A type that a profile cannot hold gives null, so the caller has to test the result.
GMP::SegmentC* VertAlignmentControllerC::NewGeometry(long lType) const
{
    switch (lType)
    {
    case GMP::GeometryBaseC::GT_LineSegment: return new GMP::LineC();
    case GMP::GeometryBaseC::GT_CircularArcSegment: return new GMP::CircularArcC();
    case GMP::GeometryBaseC::GT_Parabola2Segment: return new GMP::Parabola2C();
    default: return nullptr;
    }
}

// With the profile starting at chainage 1250 and the plan at 1000, x is 250. The height is that of
// the first element's start, or the model's start elevation while the profile is empty.
GMP::Point3DC VertAlignmentControllerC::GetNewElementStart() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    const GTK::GtkReference2DC* poProfile = GetAlignment();
    // Profile x is the chainage from where the plan starts.
    const double dX = poModel->m_dVtStartChainage - poModel->m_dHzStartChainage;
    const double dY = poProfile != nullptr && !poProfile->IsEmpty() ? poProfile->GetSegment(0)->GetStartPoint().GetY()
                                                                    : poModel->m_dVtStartElevation;
    return GMP::Point3DC(dX, dY);
}
} // namespace CVE
