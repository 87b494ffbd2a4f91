#pragma once
#include "GMP/RefCountC.h"
#include "GMP/RefCountPtrC.h"
#include "GMP/Result.h"
#include "GMP/SpatialReferenceC.h"

namespace GMP
{
class EnvelopeC;
class Point2DC;

// Base of every geometry of the library: its kind, emptiness, copy, rigid motion and the
// spatial reference it is given in.
class GeometryBaseC : public virtual RefCountC
{
public:
    enum GeometryTypeE
    {
        GT_Unknown = 0,
        GT_Point = 1,
        GT_Multipoint = 2,
        GT_Polyline2D = 4,
        GT_Polyline3D = 5,
        GT_Area2D = 6,
        GT_Area3D = 7,
        GT_LineSegment = 8,
        GT_CircularArcSegment = 9,
        GT_ClothoidSegment = 10,
        GT_Parabola2Segment = 11,
        GT_Parabola3Segment = 12,
        GT_MultipointCurve = 13,
        GT_VerticalArcSegment = 14,
        GT_BlossSegment = 19,
    };

    ~GeometryBaseC() override = default;

    virtual GeometryTypeE GetGeometryType() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual void SetEmpty() = 0;
    // A new copy without references (its first AddRef answers 1).
    virtual GeometryBaseC* CloneGeometry() const = 0;
    // Moves by (dTx, dTy) in plan; heights stay.
    virtual void Move(double dTx, double dTy) = 0;
    // Turns counter-clockwise by dAngle radians about oCentre in plan.
    virtual void Rotate(double dAngle, const Point2DC& oCentre) = 0;
    // The box of the geometry in its plane; fails (the box untouched) for a geometry that
    // has none, as an empty one.
    virtual ResultT GetEnvelope(EnvelopeC& oEnvelope) const;

    RefCountPtrC<SpatialReferenceC> GetSpatialReference() const { return m_spSpatialReference; }
    void SetSpatialReference(const RefCountPtrC<SpatialReferenceC>& spReference)
    {
        m_spSpatialReference = spReference;
    }

private:
    RefCountPtrC<SpatialReferenceC> m_spSpatialReference;
};
} // namespace GMP
