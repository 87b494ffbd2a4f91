#pragma once
#include "GMP/SegmentC.h"

namespace GMP
{
// A vertical parabola of a profile, in the (distance, height) plane: height'' = 1 / parameter.
// A positive parameter is a sag, a negative one a crest; the parameter is the radius at the
// vertex.
class Parabola2C : public SegmentC
{
public:
    // Between two profile points (x increasing) with a parameter other than 0.
    ResultT Create(const Point3DC& oFrom, const Point3DC& oTo, double dParameter);
    // Between two profile points whose grades are given; the curvature comes from the change
    // of grade over the distance and the curve keeps both heights.
    ResultT Create(const Point3DC& oFrom, const Point3DC& oTo, double dFromGrade, double dToGrade);
    // Symmetric about a point of vertical intersection over a length, tangent to the grade
    // lines from the point before and to the point after; fails when the curve would reach
    // beyond either of them.
    ResultT Create(const Point3DC& oBefore, const Point3DC& oPVI, const Point3DC& oAfter, double dLength);
    // Through three profile points in the order of x; fails when x does not increase or the
    // points lie on one line.
    ResultT SetFrom3Points(const Point3DC& oFrom, const Point3DC& oThrough, const Point3DC& oTo);
    // Symmetric about the point of vertical intersection, from a start grade to an end grade
    // over a horizontal length.
    ResultT SetFromPVI(const Point3DC& oPVI, double dStartGrade, double dEndGrade, double dLength);

    double GetParameter() const { return m_dParameter; }
    double GetStartSlope() const { return m_dStartGrade; }
    double GetEndSlope() const { return GradeAt(m_oTo.GetX()); }
    // The point of zero grade (it may lie outside the element).
    Point3DC GetVertex() const;
    // Where the end tangents meet.
    Point3DC GetPVI() const;
    double GetHeightAtX(double dX) const;
    bool Validate() const { return !IsEmpty(); }

    GeometryTypeE GetGeometryType() const override { return GT_Parabola2Segment; }
    bool IsEmpty() const override { return SegmentC::IsEmpty() || m_dParameter == 0.0; }
    void SetEmpty() override;
    Parabola2C* CloneGeometry() const override { return new Parabola2C(*this); }
    double GetLength() const override { return m_dLength; }
    double GetFromRadius() const override { return m_dParameter; }
    double GetToRadius() const override { return m_dParameter; }
    Point2DC EvaluatePoint(double dS) const override;
    double EvaluateDirection(double dS) const override;
    double EvaluateCurvature(double dS) const override;
    ResultT Reverse() override;

private:
    double GradeAt(double dX) const { return m_dStartGrade + (dX - m_oFrom.GetX()) / m_dParameter; }
    double ArcLengthToX(double dX) const;
    double XAtArcLength(double dS) const;

    double m_dParameter = 0.0;
    double m_dStartGrade = 0.0;
    double m_dLength = 0.0;
};
} // namespace GMP
