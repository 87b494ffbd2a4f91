/*
 * Sorts GMP segments into lines, arcs, transitions and vertical curves by the geometry type they
 * report. Each test ends in one comparison that tolerates null, so a missing segment answers
 * false. The wider groups are built from the narrower ones: a type added to IsTransition or
 * IsVerticalCurve also counts as an alignment element.
 */
#include "GTK_ElementKind.h"

namespace GTK
{
namespace
{
bool IsOfType(const GMP::SegmentC* poSegment, GMP::GeometryBaseC::GeometryTypeE eType)
{
    return poSegment != nullptr && poSegment->GetGeometryType() == eType;
}
} // namespace

bool IsLine(const GMP::SegmentC* poSegment)
{
    return IsOfType(poSegment, GMP::GeometryBaseC::GT_LineSegment);
}

bool IsArc(const GMP::SegmentC* poSegment)
{
    return IsOfType(poSegment, GMP::GeometryBaseC::GT_CircularArcSegment);
}

bool IsTransition(const GMP::SegmentC* poSegment)
{
    return IsOfType(poSegment, GMP::GeometryBaseC::GT_ClothoidSegment) ||
           IsOfType(poSegment, GMP::GeometryBaseC::GT_Parabola3Segment) ||
           IsOfType(poSegment, GMP::GeometryBaseC::GT_BlossSegment);
}

bool IsVerticalCurve(const GMP::SegmentC* poSegment)
{
    return IsArc(poSegment) || IsOfType(poSegment, GMP::GeometryBaseC::GT_Parabola2Segment);
}

bool IsAlignmentElement(const GMP::SegmentC* poSegment)
{
    return IsLine(poSegment) || IsVerticalCurve(poSegment) || IsTransition(poSegment);
}

const GMP::CircularArcC* AsArc(const GMP::SegmentC* poSegment)
{
    // The type test runs before the cast, so null, other types and a segment that reports an arc
    // without being a CircularArcC all give null.
    return IsArc(poSegment) ? dynamic_cast<const GMP::CircularArcC*>(poSegment) : nullptr;
}
} // namespace GTK
