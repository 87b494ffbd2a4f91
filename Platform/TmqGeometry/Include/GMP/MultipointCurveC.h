#pragma once
#include "GMP/SegmentC.h"
#include <vector>

namespace GMP
{
// One element made of straight pieces: from its from point through a list of inner points
// to its to point. Either end may be left unset; the element then starts or ends at the
// first or last inner point.
class MultipointCurveC : public SegmentC
{
public:
    MultipointCurveC() = default;
    // Appends inner points; a point that repeats the last one in plan is skipped.
    ResultT AddPoints(const std::vector<Point3DC>& vecPoints);
    // The same for one point, without a list made for it (readers add their points so).
    ResultT AddPoint(const Point3DC& oPoint);
    // Room for so many inner points, taken at once: a builder that knows how many points a
    // curve will hold grows it without moving its arrays.
    void Reserve(size_t nPoints);
    // Gives back the room that growing point by point left spare: a finished curve that is
    // kept, not copied, holds no more than a copy would.
    void Compact();
    // Removes nCount inner points from index nFirst.
    ResultT RemovePoints(size_t nFirst, size_t nCount);
    // The inner points.
    size_t GetPointCount() const { return m_vecPoints.size(); }
    ResultT GetPoint(size_t nIndex, Point3DC& oPoint) const;
    void SetFromPoint(const Point3DC& oPoint) override;
    void SetToPoint(const Point3DC& oPoint) override;

    GeometryTypeE GetGeometryType() const override { return GT_MultipointCurve; }
    bool IsEmpty() const override { return m_vecAll.size() < 2; }
    void SetEmpty() override;
    MultipointCurveC* CloneGeometry() const override { return new MultipointCurveC(*this); }
    double GetLength() const override { return m_vecStarts.empty() ? 0.0 : m_vecStarts.back(); }
    double GetFromRadius() const override { return UNDEFINED_DOUBLE; }
    double GetToRadius() const override { return UNDEFINED_DOUBLE; }
    Point2DC EvaluatePoint(double dS) const override;
    double EvaluateDirection(double dS) const override;
    double EvaluateCurvature(double) const override { return 0.0; }
    ResultT Reverse() override;

protected:
    int GetPieceCount() const override { return static_cast<int>(m_vecAll.size()) - 1; }
    double GetPieceStart(int nPiece) const override { return m_vecStarts[nPiece]; }
    void TransformDefinition(double dAngle, const Point2DC& oCentre, double dTx, double dTy) override;

private:
    size_t PieceAt(double dS) const;
    void Rebuild();
    // Ends the pieces at one more point unless it repeats the last one in plan.
    void AppendPiece(const Point3DC& oPoint);
    // Ends the pieces at a point dStep (more than 0) on from the last one.
    void AppendStep(const Point3DC& oPoint, double dStep);
    // Takes an inner point unless it repeats the last one, extending the pieces when they
    // are open at the end.
    void TakePoint(const Point3DC& oPoint, bool bAppending);

    Point3DC m_oGivenFrom;
    Point3DC m_oGivenTo;
    std::vector<Point3DC> m_vecPoints;
    // The plan of the pieces: from point, inner points, to point, each unless it repeats the
    // one before (their heights stay with the points above).
    std::vector<Point2DC> m_vecAll;
    std::vector<double> m_vecStarts; // distance of each of them from the first
};
} // namespace GMP
