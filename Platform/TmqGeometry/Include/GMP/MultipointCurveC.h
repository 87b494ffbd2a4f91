#pragma once
#include "GMP/SegmentC.h"
#include <vector>

namespace GMP
{
// One element made of straight pieces through a list of points.
class MultipointCurveC : public SegmentC
{
public:
    MultipointCurveC() = default;
    // Appends points; a point that repeats the last one in plan is skipped.
    ResultT AddPoints(const std::vector<Point3DC>& vecPoints);
    // Removes nCount points from index nFirst.
    ResultT RemovePoints(size_t nFirst, size_t nCount);
    size_t GetPointCount() const { return m_vecPoints.size(); }
    ResultT GetPoint(size_t nIndex, Point3DC& oPoint) const;

    GeometryTypeE GetGeometryType() const override { return GT_MultipointCurve; }
    bool IsEmpty() const override { return m_vecPoints.size() < 2; }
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
    int GetPieceCount() const override { return static_cast<int>(m_vecPoints.size()) - 1; }
    double GetPieceStart(int nPiece) const override { return m_vecStarts[nPiece]; }
    void TransformDefinition(double dAngle, const Point2DC& oCentre, double dTx, double dTy) override;

private:
    size_t PieceAt(double dS) const;
    void Rebuild();

    std::vector<Point3DC> m_vecPoints;
    std::vector<double> m_vecStarts; // distance of each point from the first
};
} // namespace GMP
