#pragma once
#include "GMP/PathC.h"
#include "GMP/Polyline2DC.h"
#include <vector>

namespace GMP
{
// A plan made of paths (runs of elements with gaps between them) with its profile: the
// vertical alignment is a chain in the (distance along the plan, height) plane. The
// elements added one by one also form the chain along which the plan is evaluated.
class Polyline3DC : public PolycurveC
{
public:
    // Two elements closer than this at their joint belong to one path.
    static constexpr double JOIN_TOLERANCE = 1e-6;

    Polyline3DC() = default;
    Polyline3DC(const Polyline3DC& oOther);
    Polyline3DC& operator=(const Polyline3DC& oOther);
    GeometryTypeE GetGeometryType() const override { return GT_Polyline3D; }
    Polyline3DC* CloneGeometry() const override { return new Polyline3DC(*this); }

    Polyline2DC& GetVerticalAlignment() { return m_oProfile; }
    const Polyline2DC& GetVerticalAlignment() const { return m_oProfile; }
    // A copy of the profile; fails when there is none.
    ResultT GetProfile(Polyline2DC& oProfile) const;

    // Keeps the path itself: what its builder adds to it later belongs to the plan too.
    ResultT AddPath(const RefCountPtrC<PathC>& spPath);
    // Continues the last path when the element starts at its end, else starts a new one.
    ResultT AddSegment(const SegmentC& oSegment);
    // The same with the element itself in the chain (the path holds a copy of its own).
    ResultT AddSegment(RefCountPtrC<SegmentC> spSegment);
    // The same with the element itself in the chain and in the path: one object an element
    // instead of two, for a plan whose elements are not changed in place once added (a
    // design a reader builds).
    ResultT AddSharedSegment(RefCountPtrC<SegmentC> spSegment);
    // The same into a path of this plan that its builder laid out itself (one started after
    // a break in the design, before it holds an element).
    ResultT AddSharedSegment(RefCountPtrC<SegmentC> spSegment, PathC& oPath);
    size_t GetPathCount() const { return m_vecPaths.size(); }
    // The path at an index; null past the end.
    PathC* GetPath(size_t nIndex) const;
    // The length of all paths.
    double GetLength() const override;
    // Clears the plan; the profile stays.
    void SetEmpty() override;

private:
    // The path the element continues, or a new one after a gap.
    PathC& PathFor(const SegmentC& oSegment);

    std::vector<RefCountPtrC<PathC>> m_vecPaths;
    Polyline2DC m_oProfile;
};
} // namespace GMP
