#pragma once
#include "LandXmlToJbX/LandXmlDesignC.h"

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
};
} // namespace LandXmlToJbX
