#pragma once
#include "GMP/PolycurveC.h"

namespace GMP
{
// A closed plan chain: the boundary of an area, its last element ending at its first point.
class Area2DC : public PolycurveC
{
public:
    Area2DC() = default;
    GeometryTypeE GetGeometryType() const override { return GT_Area2D; }
    Area2DC* CloneGeometry() const override { return new Area2DC(*this); }
    bool IsClosed(double dTolerance) const;
    // The surface enclosed by the outline in square units, whichever way it runs; an open
    // outline is closed by the chord from its last point back to its first.
    double GetSurface() const;
};
} // namespace GMP
