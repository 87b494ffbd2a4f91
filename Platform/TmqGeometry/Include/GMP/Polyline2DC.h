#pragma once
#include "GMP/PolycurveC.h"

namespace GMP
{
// A plan (or profile) chain of elements.
class Polyline2DC : public PolycurveC
{
public:
    Polyline2DC() = default;
    GeometryTypeE GetGeometryType() const override { return GT_Polyline2D; }
    Polyline2DC* CloneGeometry() const override { return new Polyline2DC(*this); }
};
} // namespace GMP
