#pragma once
#include "LandXmlToJbX/LandXmlDesignC.h"

#include <cstddef>

namespace LandXmlToJbX
{
// Positions along one plan element from its start point, start direction, length and
// curvatures: how the converter checks that an element closes on the end point the
// file gives.
class PlanGeometryC
{
public:
    // The point at distance dDist from the element's start; its direction in *pdDirection.
    static LandXmlDesignC::PlanPointS PointAt(const LandXmlDesignC::HzElementS& oElement,
                                              double dDist, double* pdDirection);

    // Chords of the plan polyline stay within this of the curve.
    static constexpr double CHORD_TOLERANCE = 0.001;
    // No element of a road needs more chords than this; one that would is refused, never
    // drawn coarser.
    static constexpr size_t MAX_CHORDS = 100000;
    // The chords the element needs for CHORD_TOLERANCE; MAX_CHORDS + 1 for every count
    // beyond the ceiling, and for a length or curvature that is not finite.
    static size_t ChordCount(const LandXmlDesignC::HzElementS& oElement);
};
} // namespace LandXmlToJbX
