#pragma once
#include "GMP/SegmentC.h"

namespace GMP
{
// A circular arc: centre, radius, sense of rotation, from and to point. The centre of a
// clockwise arc lies on the right of the direction of travel.
class CircularArcC : public SegmentC
{
public:
    CircularArcC() = default;

    // Through two points with a radius, the centre on the side the sense gives (the arc is
    // the shorter one); fails when the chord exceeds twice the radius.
    ResultT Create(const Point3DC& oFrom, const Point3DC& oTo, double dRadius, bool bClockwise);
    // Through two points about a centre, the full circle when they coincide; the points'
    // distances from the centre may differ by the tolerance at most.
    ResultT Create(const Point3DC& oFrom, const Point3DC& oTo, const Point3DC& oCentre, bool bClockwise,
                   double dTolerance);
    // A profile curve of a radius tangent to the grade lines from the point before to the
    // point of vertical intersection and on to the point after; fails when the tangents would
    // reach beyond either point.
    ResultT Create(const Point3DC& oBefore, const Point3DC& oPVI, const Point3DC& oAfter, double dRadius);
    // From all its defining values as another arc answers them, so that a stored arc comes
    // back bit for bit; fails when the points do not lie on distinct angles about the centre.
    ResultT CreateExact(const Point3DC& oFrom, const Point3DC& oTo, const Point3DC& oCentre, double dRadius,
                        double dLength, bool bClockwise);
    // Through three points, in their order.
    ResultT Create(const Point3DC& oFrom, const Point3DC& oMiddle, const Point3DC& oTo);
    // From a point in a direction angle with a radius over a length (less than a full turn).
    ResultT Create(const Point3DC& oFrom, double dDirection, double dRadius, double dLength, bool bClockwise);

    Point3DC GetCenterPoint() const { return Point3DC(m_oCentre); }
    Point3DC GetCenter() const { return Point3DC(m_oCentre); }
    double GetRadius() const { return m_dRadius; }
    bool IsClockwise() const { return m_bClockwise; }
    // The angle the arc turns through (positive).
    double GetDelta() const { return m_dRadius > 0.0 ? m_dLength / m_dRadius : 0.0; }
    // Where the tangents at the two ends meet; empty for a half circle or more.
    Point3DC GetPI() const;
    bool Validate() const { return !IsEmpty() && m_dRadius > 0.0 && m_dLength > 0.0; }

    // The arc through its ends and its middle brought into another coordinate system;
    // fails, the arc unchanged, when they cannot be.
    ResultT Project(const RefCountPtrC<SpatialReferenceC>& spTarget);

    GeometryTypeE GetGeometryType() const override { return GT_CircularArcSegment; }
    void SetEmpty() override;
    CircularArcC* CloneGeometry() const override { return new CircularArcC(*this); }
    double GetLength() const override { return m_dLength; }
    double GetFromRadius() const override { return m_dRadius; }
    double GetToRadius() const override { return m_dRadius; }
    Point2DC EvaluatePoint(double dS) const override;
    double EvaluateDirection(double dS) const override;
    double EvaluateCurvature(double) const override { return Sense() / m_dRadius; }
    ResultT ProjectPoint(const Point3DC& oPoint, Point3DC& oFoot, double& dDistance, double& dOffset,
                         ProjectionModeE eProjection = eProjAlongCurve,
                         ExtensionModeE eExtension = eExtendNone) const override;
    ResultT Reverse() override;
    std::vector<double> FindFootDistances(const Point2DC& oPoint, double dSlack = 1e-9) const override;
    void FindPieceFeet(const Point2DC& oPoint, double dA, double dB, double, double, bool bLast, double dSlack,
                       std::vector<double>& vecFeet) const override;

protected:
    bool HasCarrier() const override { return true; }
    void TransformDefinition(double dAngle, const Point2DC& oCentre, double dTx, double dTy) override;

private:
    // The one foot within 0..length (tolerance dSlack at the ends), without a vector: a
    // projection asks for it on every piece it narrows to.
    bool FindFoot(const Point2DC& oPoint, double dSlack, double& rdS) const;
    double Sense() const { return m_bClockwise ? -1.0 : 1.0; }
    ResultT Define(const Point3DC& oFrom, const Point3DC& oTo, const Point2DC& oCentre, double dRadius,
                   bool bClockwise);

    Point2DC m_oCentre;
    double m_dRadius = 0.0;
    double m_dStartAngle = 0.0; // polar angle of the from point about the centre
    double m_dLength = 0.0;
    bool m_bClockwise = false;
};
} // namespace GMP
