#pragma once
#include "GMP/SegmentC.h"

namespace GMP
{
// A straight element from its from point to its to point.
class LineC : public SegmentC
{
public:
    LineC() = default;
    LineC(const Point3DC& oFrom, const Point3DC& oTo) { Create(oFrom, oTo); }

    // Fails (and leaves the line empty) when the points are empty or coincide in plan.
    ResultT Create(const Point3DC& oFrom, const Point3DC& oTo);
    // From a point in a direction angle over a length greater than 0.
    ResultT Create(const Point3DC& oFrom, double dDirection, double dLength);
    // The same rising at the vertical angle above the horizontal: the end lies
    // dLength * tan(dVerticalAngle) above the start (a start without height stays so).
    ResultT Create(const Point3DC& oFrom, double dDirection, double dLength, double dVerticalAngle);
    ResultT Set(const Point3DC& oFrom, const Point3DC& oTo) { return Create(oFrom, oTo); }

    // The point of a profile line (x the chainage) at a chainage, on the line's carrier;
    // fails on a line that does not advance in x.
    ResultT GetPointAtChainage(double dChainage, Point3DC& oPoint) const;

    // The line's direction angle, the same value as GetFromDir.
    double GetAzimuth() const { return m_dDirection; }
    double GetDirection() const { return m_dDirection; }

    // The line between its ends brought into another coordinate system; fails, the line
    // unchanged, when its ends cannot be.
    ResultT Project(const RefCountPtrC<SpatialReferenceC>& spTarget);

    GeometryTypeE GetGeometryType() const override { return GT_LineSegment; }
    void SetEmpty() override;
    LineC* CloneGeometry() const override { return new LineC(*this); }
    double GetLength() const override { return m_dLength; }
    double GetFromRadius() const override { return UNDEFINED_DOUBLE; }
    double GetToRadius() const override { return UNDEFINED_DOUBLE; }
    Point2DC EvaluatePoint(double dS) const override;
    double EvaluateDirection(double) const override { return m_dDirection; }
    double EvaluateCurvature(double) const override { return 0.0; }
    ResultT Reverse() override;
    std::vector<double> FindFootDistances(const Point2DC& oPoint, double dSlack = 1e-9) const override;
    void FindPieceFeet(const Point2DC& oPoint, double dA, double dB, double, double, bool bLast, double dSlack,
                       std::vector<double>& vecFeet) const override;

protected:
    int GetPieceCount() const override { return 1; }
    bool HasCarrier() const override { return true; }
    void TransformDefinition(double dAngle, const Point2DC& oCentre, double dTx, double dTy) override;

private:
    // The one foot within 0..length (tolerance dSlack at the ends), without a vector: a
    // projection asks for it on every piece it narrows to.
    bool FindFoot(const Point2DC& oPoint, double dSlack, double& rdS) const;
    double m_dDirection = 0.0;
    double m_dLength = 0.0;
};
} // namespace GMP
