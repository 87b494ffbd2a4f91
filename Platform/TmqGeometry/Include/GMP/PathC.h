#pragma once
#include "GMP/PolycurveC.h"

namespace GMP
{
// One unbroken run of elements of a plan: each element starts where the one before ends.
class PathC : public PolycurveC
{
public:
    PathC() = default;
    PathC(const PathC&) = default;
    PathC& operator=(const PathC&) = default;
    GeometryTypeE GetGeometryType() const override { return GT_Polyline2D; }
    PathC* CloneGeometry() const override { return new PathC(*this); }
};
} // namespace GMP
