#pragma once
#include "GMP/Point3DC.h"
#include "GMP/RefCountPtrC.h"
#include "GMP/Result.h"

namespace GMP
{
// An axis-parallel box in the plane of the geometry it encloses (plan, or a profile's
// distance and height). Empty until corners are put or a point is added; an empty box has
// no corners, and its width and height are 0.
class EnvelopeC
{
public:
    EnvelopeC() = default;
    // The corners may come in any order; an undefined or infinite coordinate leaves the box empty.
    EnvelopeC(double dX1, double dY1, double dX2, double dY2) { PutCoords(dX1, dY1, dX2, dY2); }

    bool IsEmpty() const { return m_bEmpty; }
    void SetEmpty() { m_bEmpty = true; }

    // Fails (the box unchanged) for an undefined or infinite coordinate.
    ResultT PutCoords(double dX1, double dY1, double dX2, double dY2);
    // Fails on an empty box, the arguments untouched.
    ResultT GetCoords(double& dXMin, double& dYMin, double& dXMax, double& dYMax) const;
    // Whether the point lies in the box, its edges counted in; fails on an empty box or an
    // empty point.
    ResultT Contains(const Point3DC& oPoint, bool& bContains) const;
    ResultT GetLowerLeft(Point3DC& oPoint) const;
    ResultT GetUpperRight(Point3DC& oPoint) const;
    double GetXMin() const { return m_dXMin; }
    double GetYMin() const { return m_dYMin; }
    double GetXMax() const { return m_dXMax; }
    double GetYMax() const { return m_dYMax; }
    double GetWidth() const { return m_bEmpty ? 0.0 : m_dXMax - m_dXMin; }
    double GetHeight() const { return m_bEmpty ? 0.0 : m_dYMax - m_dYMin; }
    // The middle of the box's diagonal; fails on an empty box.
    ResultT GetReferencePoint(Point3DC& oPoint) const;

    // Grows the box to take in the point; an empty box becomes the point itself. Fails for
    // an empty point.
    ResultT Add(const Point3DC& oPoint);
    // Grows the box to take in the other; an empty other changes nothing, and an empty box
    // takes the other as it is.
    ResultT Union(const EnvelopeC& oOther);

    // The coordinate system the corners are given in.
    RefCountPtrC<SpatialReferenceC> GetSpatialReference() const { return m_spSpatialReference; }
    void SetSpatialReference(const RefCountPtrC<SpatialReferenceC>& spReference) { m_spSpatialReference = spReference; }
    // Widens each side by dDx across and dDy up and down; negative values shrink the box,
    // but not past its centre line. Fails on an empty box or an undefined or infinite value.
    ResultT Expand(double dDx, double dDy);

private:
    RefCountPtrC<SpatialReferenceC> m_spSpatialReference;
    double m_dXMin = 0.0;
    double m_dYMin = 0.0;
    double m_dXMax = 0.0;
    double m_dYMax = 0.0;
    bool m_bEmpty = true;
};
} // namespace GMP
