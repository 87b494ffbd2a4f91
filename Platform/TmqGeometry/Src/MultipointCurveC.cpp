/*
 * Builds a polyline in plan from an optional from point, a list of inner points and an optional to
 * point. These given points are the definition; m_vecAll, m_vecStarts and the curve's own ends are
 * derived from them, in that order. The derived lists run in parallel, giving each corner and its
 * distance from the start. While no to point is set, new points simply extend them; other changes
 * go through Rebuild. The evaluating methods find the piece for a distance and work within it.
 */
#include "GMP/MultipointCurveC.h"
#include "GeometryMath.h"
#include <algorithm>
#include <cmath>

namespace GMP
{
ResultT MultipointCurveC::AddPoints(const std::vector<Point3DC>& vecPoints)
{
    // All points are checked before any is taken, so one empty point leaves the curve unchanged.
    for (const Point3DC& oPoint : vecPoints)
    {
        if (oPoint.IsEmpty())
        {
            return GMP_E_INVALIDARG;
        }
    }
    // Readers add a string's points one at a time before its to point is known; the pieces
    // then only grow at the end, and rebuilding them whole per point costs a reader its time.
    const bool bAppending = m_oGivenTo.IsEmpty();
    for (const Point3DC& oPoint : vecPoints)
    {
        TakePoint(oPoint, bAppending);
    }
    if (!bAppending)
    {
        Rebuild();
    }
    return GMP_S_OK;
}

ResultT MultipointCurveC::AddPoint(const Point3DC& oPoint)
{
    if (oPoint.IsEmpty())
    {
        return GMP_E_INVALIDARG;
    }
    const bool bAppending = m_oGivenTo.IsEmpty();
    TakePoint(oPoint, bAppending);
    if (!bAppending)
    {
        Rebuild();
    }
    return GMP_S_OK;
}

void MultipointCurveC::Reserve(size_t nPoints)
{
    m_vecPoints.reserve(nPoints);
    // Two more than the inner points, for the from and to points.
    m_vecAll.reserve(nPoints + 2);
    m_vecStarts.reserve(nPoints + 2);
}

void MultipointCurveC::Compact()
{
    m_vecPoints.shrink_to_fit();
    m_vecAll.shrink_to_fit();
    m_vecStarts.shrink_to_fit();
}

// Keeps an inner point only if it lies apart in plan from the one before it; a point differing in
// height alone is dropped. The list can thus be shorter than what callers added.
void MultipointCurveC::TakePoint(const Point3DC& oPoint, bool bAppending)
{
    if (m_vecPoints.empty())
    {
        m_vecPoints.push_back(oPoint);
        if (bAppending)
        {
            // This first point is measured against the from point, if there is one, and makes no
            // piece when both lie in the same place.
            AppendPiece(oPoint);
        }
        return;
    }
    const double dStep = m_vecPoints.back().GetDistance2D(oPoint);
    if (dStep > 0.0)
    {
        m_vecPoints.push_back(oPoint);
        if (bAppending)
        {
            // The pieces end at the last inner point, or at one in the same place: the step
            // to this point is the one just measured.
            AppendStep(oPoint, dStep);
        }
    }
}

ResultT MultipointCurveC::RemovePoints(size_t nFirst, size_t nCount)
{
    // Compared by subtraction because nFirst + nCount could overflow.
    if (nFirst > m_vecPoints.size() || nCount > m_vecPoints.size() - nFirst)
    {
        return GMP_E_INVALIDARG;
    }
    m_vecPoints.erase(m_vecPoints.begin() + static_cast<std::ptrdiff_t>(nFirst),
                      m_vecPoints.begin() + static_cast<std::ptrdiff_t>(nFirst + nCount));
    // The distances of all later corners change, and the gap is now bridged by a new piece.
    Rebuild();
    return GMP_S_OK;
}

// Indexes the inner points only, not the from and to points.
ResultT MultipointCurveC::GetPoint(size_t nIndex, Point3DC& oPoint) const
{
    if (nIndex >= m_vecPoints.size())
    {
        return GMP_E_INVALIDARG;
    }
    oPoint = m_vecPoints[nIndex];
    return GMP_S_OK;
}

void MultipointCurveC::SetFromPoint(const Point3DC& oPoint)
{
    m_oGivenFrom = oPoint;
    Rebuild();
}

void MultipointCurveC::SetToPoint(const Point3DC& oPoint)
{
    // Open at the end the pieces are those a rebuild would make: the to point only ends them.
    const bool bOpen = m_oGivenTo.IsEmpty();
    m_oGivenTo = oPoint;
    if (bOpen)
    {
        AppendPiece(m_oGivenTo);
    }
    else
    {
        Rebuild();
    }
}

void MultipointCurveC::SetEmpty()
{
    m_oGivenFrom.SetEmpty();
    m_oGivenTo.SetEmpty();
    m_vecPoints.clear();
    // With nothing given, this clears the derived lists and ends as well.
    Rebuild();
}

void MultipointCurveC::Rebuild()
{
    m_vecAll.clear();
    m_vecStarts.clear();
    m_oFrom.SetEmpty();
    m_oTo.SetEmpty();
    AppendPiece(m_oGivenFrom);
    for (const Point3DC& oPoint : m_vecPoints)
    {
        AppendPiece(oPoint);
    }
    AppendPiece(m_oGivenTo);
}

// Skips an empty point or one that repeats the last corner in plan, so every piece has a length
// above zero, which EvaluatePoint divides by.
void MultipointCurveC::AppendPiece(const Point3DC& oPoint)
{
    if (oPoint.IsEmpty())
    {
        return;
    }
    const Point2DC oPlan = oPoint.Get2D();
    const double dStep = m_vecAll.empty() ? 0.0 : m_vecAll.back().DistanceTo(oPlan);
    if (!m_vecAll.empty() && !(dStep > 0.0))
    {
        return;
    }
    AppendStep(oPoint, dStep);
}

void MultipointCurveC::AppendStep(const Point3DC& oPoint, double dStep)
{
    // A running sum: corners (0, 0), (3, 4) and (3, 10) start at 0, 5 and 11. This must come
    // before the push to m_vecAll, whose being empty marks the first corner.
    m_vecStarts.push_back(m_vecAll.empty() ? 0.0 : m_vecStarts.back() + dStep);
    m_vecAll.push_back(oPoint.Get2D());
    if (m_vecAll.size() == 1)
    {
        m_oFrom = oPoint;
    }
    // Moves along with each corner, so the curve's end is right even while points are still being
    // added.
    m_oTo = oPoint;
}

// Needs at least two corners, or the upper limit of the clamp would wrap. With starts 0, 5 and 11,
// a distance of 5 falls on the second piece; 11, the end, is held to that last piece, and a
// negative distance goes to the first.
size_t MultipointCurveC::PieceAt(double dS) const
{
    const auto itAfter = std::upper_bound(m_vecStarts.begin(), m_vecStarts.end(), dS);
    const size_t nAfter = static_cast<size_t>(itAfter - m_vecStarts.begin());
    return std::clamp<size_t>(nAfter == 0 ? 0 : nAfter - 1, 0, m_vecAll.size() - 2);
}

Point2DC MultipointCurveC::EvaluatePoint(double dS) const
{
    const size_t nPiece = PieceAt(dS);
    const Point2DC& oA = m_vecAll[nPiece];
    const Point2DC& oB = m_vecAll[nPiece + 1];
    const double dPieceLength = m_vecStarts[nPiece + 1] - m_vecStarts[nPiece];
    // With the corners (0, 0), (3, 4) and (3, 10), distance 8 lies halfway along the second piece
    // and gives (3, 7).
    return oA + (oB - oA) * ((dS - m_vecStarts[nPiece]) / dPieceLength);
}

// Constant along a piece; at an inner corner it is that of the piece that starts there.
double MultipointCurveC::EvaluateDirection(double dS) const
{
    const size_t nPiece = PieceAt(dS);
    const Point2DC oDelta = m_vecAll[nPiece + 1] - m_vecAll[nPiece];
    return Detail::NormalizeAngle(std::atan2(oDelta.GetY(), oDelta.GetX()));
}

ResultT MultipointCurveC::Reverse()
{
    if (IsEmpty())
    {
        return GMP_E_FAIL;
    }
    // Only the definition is turned round; the distances then count from the other end and must be
    // rebuilt.
    std::reverse(m_vecPoints.begin(), m_vecPoints.end());
    std::swap(m_oGivenFrom, m_oGivenTo);
    Rebuild();
    return GMP_S_OK;
}

void MultipointCurveC::TransformDefinition(double dAngle, const Point2DC& oCentre, double dTx, double dTy)
{
    for (Point3DC& oPoint : m_vecPoints)
    {
        TransformPoint(oPoint, dAngle, oCentre, dTx, dTy);
    }
    for (Point3DC* pEnd : {&m_oGivenFrom, &m_oGivenTo})
    {
        // An end that was not given stays empty and is not transformed.
        if (!pEnd->IsEmpty())
        {
            TransformPoint(*pEnd, dAngle, oCentre, dTx, dTy);
        }
    }
    Rebuild();
}
} // namespace GMP
