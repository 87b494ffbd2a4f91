#pragma once
#include "GMP/CircularArcC.h"
#include "GMP/SegmentC.h"

// What kind of platform element a reference holds (false or null for no element).
namespace GTK
{
bool IsLine(const GMP::SegmentC* poSegment);
bool IsArc(const GMP::SegmentC* poSegment);
// Clothoids, cubic parabolas and bloss curves.
bool IsTransition(const GMP::SegmentC* poSegment);
// Arcs and parabolas: the curved elements of a profile.
bool IsVerticalCurve(const GMP::SegmentC* poSegment);
// The element kinds a reference moves, turns and exports.
bool IsAlignmentElement(const GMP::SegmentC* poSegment);
// The element as an arc; null when it is none.
const GMP::CircularArcC* AsArc(const GMP::SegmentC* poSegment);
} // namespace GTK
