#pragma once
#include "GMP/Polyline2DC.h"

namespace GMP
{
// A plan chain of elements with its profile: the vertical alignment is a chain in the
// (distance along the plan, height) plane.
class Polyline3DC : public PolycurveC
{
public:
    Polyline3DC() = default;
    GeometryTypeE GetGeometryType() const override { return GT_Polyline3D; }
    Polyline3DC* CloneGeometry() const override { return new Polyline3DC(*this); }

    Polyline2DC& GetVerticalAlignment() { return m_oProfile; }
    const Polyline2DC& GetVerticalAlignment() const { return m_oProfile; }
    // A copy of the profile; fails when there is none.
    ResultT GetProfile(Polyline2DC& oProfile) const;
    size_t GetPathCount() const { return IsEmpty() ? 0 : 1; }

private:
    Polyline2DC m_oProfile;
};
} // namespace GMP
