/*
 * Keeps the corners of a scan area and works out from them whether a point is inside, how large
 * the area is and where a line cuts its border. Two corners stand for the diagonal of a rectangle,
 * more for a polygon, and GetOutline turns both into one ring of corners. The inside test counts
 * how often a ray from the point crosses that ring and tries another ray when a hit is unclear.
 * Its edges are cached, so whatever changes the corners must also clear the edge list.
 */
#include "REP_TPS_PlaneAreaManager.h"
#include "GMP/Area2DC.h"
#include "GMP/Result.h"
#include "GMP/UndefinedValue.h"
#include "MAT/Angle.h"
#include "REP_Math.h"
#include "UTL/Numeric.h"
#include "UTL/Report.h"
#include <algorithm>
#include <cmath>

namespace REP::TPS
{
namespace
{
// The two limits are equal in value but independent in use: the first is the step to which corners
// are rounded when stored, the second the distance below which two points count as one in the edge
// test.
constexpr double dCornerResolution = 0.0001;
constexpr double dCoincidence = 0.0001;
constexpr int nDirectionDecimals = 6;
constexpr double dFirstTestDirection = M_PI / 2.0;
constexpr double dNextTestDirection = 1.0;
// The sine of the angle between ray and edge below which they may run along each other to
// the decimals of the direction test.
constexpr double dNearlyAlong = 1e-5;

// A missing coordinate stays missing.
double RoundedCoordinate(double dValue)
{
    return GMP::IsUndefined(dValue) ? dValue : UTL::RoundToStep(dValue, dCornerResolution);
}

GMP::Point3DC Rounded(const GMP::Point3DC& oPoint)
{
    return GMP::Point3DC(RoundedCoordinate(oPoint.GetX()), RoundedCoordinate(oPoint.GetY()), RoundedCoordinate(oPoint.GetZ()));
}

// The corner in the flat frame: local X as x, local Z as y.
GMP::Point3DC Flat(const GMP::Point3DC& oPoint)
{
    return GMP::Point3DC(oPoint.GetX(), oPoint.GetZ(), 0.0);
}

// Flat and back gives Y as 0, so an offset of the corner from the plane does not survive the round
// trip.
GMP::Point3DC FromFlat(double dX, double dY)
{
    return GMP::Point3DC(dX, 0.0, dY);
}

// What one edge says about one ray. With bAmbiguous set the whole ray is given up, whatever other
// edges said; with bOnEdge set the count ends at once, as the point lies on the border.
struct EdgeTestS
{
    bool bCrossing = false;
    bool bOnEdge = false;
    bool bAmbiguous = false;
};

// A test direction (not level, counter-clockwise from the X axis, in [0, 2pi)) and its unit
// vector.
struct RayS
{
    double dDirection;
    double dX;
    double dY;
};

// Whether two points lie closer than the limit; the root is only taken where a coordinate
// difference alone does not decide it.
bool IsCloser(double dX, double dY, double dLimit)
{
    return std::fabs(dX) < dLimit && std::fabs(dY) < dLimit && std::hypot(dX, dY) < dLimit;
}

// Whether the ray from the point crosses the edge. Worked out directly: it runs for every
// edge of every grid node the scan counts.
EdgeTestS TestEdge(const GMP::Point3DC& oPoint, const RayS& oRay, const PlaneAreaManagerC::EdgeS& oEdge)
{
    const double dDirection = oRay.dDirection;
    EdgeTestS oTest;
    const double dPx = oPoint.GetX(), dPy = oPoint.GetZ();
    const double dAx = oEdge.oA.GetX(), dAy = oEdge.oA.GetZ();
    const double dEx = oEdge.oB.GetX() - dAx, dEy = oEdge.oB.GetZ() - dAy;
    const double dLength = oEdge.dLength;
    const double dRayX = oRay.dX, dRayY = oRay.dY;
    // The ray runs unbounded both ways; the edge is bounded by its ends.
    const double dDenominator = dEx * dRayY - dEy * dRayX;
    // Doubled corners give an edge without length and a parallel edge has a zero denominator;
    // neither counts as crossed, and the division below needs the second case out of the way.
    if (!(dLength > 0.0) || dDenominator == 0.0)
    {
        return oTest;
    }
    // The hit as a fraction of the edge from A to B. For the edge (0,0) to (4,0), the point (1,-2)
    // and a ray straight up, the denominator is 4 and the fraction 0.25, so the hit is (1,0),
    // above the point and therefore a crossing.
    const double dAlong = ((dPx - dAx) * dRayY - (dPy - dAy) * dRayX) / dDenominator;
    // The fraction is scaled to a length, so the slack at both ends is the same for short and long
    // edges. It keeps a hit on a corner from being lost to rounding.
    if (dAlong * dLength < -1e-12 || dAlong * dLength > dLength + 1e-12)
    {
        return oTest;
    }
    const double dIx = dAx + dAlong * dEx, dIy = dAy + dAlong * dEy;
    // Tested before the corners, so that a point lying on a corner is on the border and not
    // ambiguous.
    if (IsCloser(dPx - dIx, dPy - dIy, dCoincidence))
    {
        oTest.bOnEdge = oTest.bCrossing = true;
    }
    else if (IsCloser(dAx - dIx, dAy - dIy, dCoincidence) ||
             IsCloser(oEdge.oB.GetX() - dIx, oEdge.oB.GetZ() - dIy, dCoincidence))
    {
        // A hit at a corner belongs to two edges and could be counted twice or not at all, which
        // would turn the odd or even result round.
        oTest.bAmbiguous = true;
    }
    else if (std::fabs(dDenominator) < dNearlyAlong * dLength &&
             (UTL::IsEqual(MAT::AdjustAngle(std::atan2(dEy, dEx)), dDirection, nDirectionDecimals) ||
              UTL::IsEqual(MAT::AdjustAngle(std::atan2(dEy, dEx)), MAT::AdjustAngle(dDirection + M_PI),
                           nDirectionDecimals)))
    {
        // The hit of an almost parallel edge is badly determined. The sine check in front spares
        // the arctangent for nearly all other edges.
        oTest.bAmbiguous = true;
    }
    else
    {
        // The intersection was made with the whole line, so only hits on the ray's own side count:
        // above the point for directions below pi, under it for those beyond. This comparison of
        // heights is why a level ray cannot be used.
        oTest.bCrossing = (dDirection < M_PI && dIy > dPy) || (dDirection > M_PI && dIy < dPy);
    }
    return oTest;
}

// A level ray runs along edges: it is never used.
bool IsLevel(double dDirection)
{
    return UTL::IsEqual(MAT::AdjustAngle(dDirection), 0.0, nDirectionDecimals) ||
           UTL::IsEqual(MAT::AdjustAngle(dDirection + M_PI), 0.0, nDirectionDecimals);
}

RayS MakeRay(double dDirection)
{
    return RayS{MAT::AdjustAngle(dDirection), std::cos(dDirection), std::sin(dDirection)};
}
} // namespace

void PlaneAreaManagerC::RemoveLastPoint()
{
    if (!m_vecPoints.empty())
    {
        m_vecPoints.pop_back();
    }
    m_vecEdges.clear();
}

void PlaneAreaManagerC::AddPoint(const GMP::Point3DC& oPoint)
{
    m_vecPoints.push_back(Rounded(oPoint));
    m_vecEdges.clear();
}

void PlaneAreaManagerC::InsertPoint(uint16_t unIndex, const GMP::Point3DC& oPoint)
{
    // An index past the end appends: index 9 with three corners makes the new one the fourth.
    m_vecPoints.insert(m_vecPoints.begin() + std::min<size_t>(unIndex, m_vecPoints.size()), Rounded(oPoint));
    m_vecEdges.clear();
}

bool PlaneAreaManagerC::GetPoint(uint16_t unIndex, GMP::Point3DC& oPoint) const
{
    if (unIndex >= m_vecPoints.size())
    {
        return false;
    }
    oPoint = m_vecPoints[unIndex];
    return true;
}

bool PlaneAreaManagerC::GetLimitPoints(GMP::Point3DC& oPoint1, GMP::Point3DC& oPoint2) const
{
    if (GetPointCount() < 2)
    {
        return false;
    }
    double dX1 = m_vecPoints[0].GetX(), dX2 = dX1, dZ1 = m_vecPoints[0].GetZ(), dZ2 = dZ1;
    for (const GMP::Point3DC& oCorner : m_vecPoints)
    {
        dX1 = std::min(dX1, oCorner.GetX());
        dX2 = std::max(dX2, oCorner.GetX());
        dZ1 = std::min(dZ1, oCorner.GetZ());
        dZ2 = std::max(dZ2, oCorner.GetZ());
    }
    oPoint1 = GMP::Point3DC(dX1, 0.0, dZ1);
    oPoint2 = GMP::Point3DC(dX2, 0.0, dZ2);
    return true;
}

bool PlaneAreaManagerC::GetRotatedLimitPoints(GMP::Point3DC& oPoint1, GMP::Point3DC& oPoint2, const REP_PlaneC& oPlane)
{
    if (GetPointCount() < 2)
    {
        return false;
    }
    const GMP::Point2DC oOrigin(oPlane.GetOriginLocalX(), oPlane.GetOriginLocalZ());
    // PlaneRectAreaPointsIteratorC::ComputePlanePoint turns back by the same angle with the
    // opposite sign; the two choices must stay matched or the grid leaves the area.
    const double dAngle = oPlane.IsNormalAsFitted() ? -oPlane.GetGridOrientation() : oPlane.GetGridOrientation();
    std::vector<GMP::Point3DC> vecRotated;
    for (const GMP::Point3DC& oCorner : m_vecPoints)
    {
        GMP::Point3DC oPt = Flat(oCorner);
        oPt.Rotate(dAngle, oOrigin);
        vecRotated.push_back(oPt);
    }
    if (vecRotated.size() == 2)
    {
        // The missing corners take X from one given corner and Y from the other: (0,0) and (4,3)
        // in the turned frame are completed by (0,3) and (4,0). The list of four is filled before
        // these two are turned back, so the limits below are still taken in the turned frame.
        GMP::Point3DC oC1(vecRotated[0].GetX(), vecRotated[1].GetY(), 0.0);
        GMP::Point3DC oC3(vecRotated[1].GetX(), vecRotated[0].GetY(), 0.0);
        vecRotated = {vecRotated[0], oC1, vecRotated[1], oC3};
        oC1.Rotate(-dAngle, oOrigin);
        oC3.Rotate(-dAngle, oOrigin);
        // Index 1 and the end put the new corners between the given ones, which keeps the ring in
        // order. The area has four corners from here on, so a second call takes them as a polygon
        // and adds nothing.
        InsertPoint(1, FromFlat(oC1.GetX(), oC1.GetY()));
        AddPoint(FromFlat(oC3.GetX(), oC3.GetY()));
    }
    double dX1 = vecRotated[0].GetX(), dX2 = dX1, dY1 = vecRotated[0].GetY(), dY2 = dY1;
    for (const GMP::Point3DC& oPt : vecRotated)
    {
        dX1 = std::min(dX1, oPt.GetX());
        dX2 = std::max(dX2, oPt.GetX());
        dY1 = std::min(dY1, oPt.GetY());
        dY2 = std::max(dY2, oPt.GetY());
    }
    oPoint1 = FromFlat(dX1, dY1);
    oPoint2 = FromFlat(dX2, dY2);
    return true;
}

std::vector<GMP::Point3DC> PlaneAreaManagerC::GetOutline() const
{
    if (GetPointCount() != 2)
    {
        return m_vecPoints;
    }
    GMP::Point3DC oLow;
    GMP::Point3DC oHigh;
    GetLimitPoints(oLow, oHigh);
    // The ring starts at the lowest corner whichever diagonal was given: (3,1) and (0,2) become
    // (0,1), (3,1), (3,2), (0,2).
    return {oLow, FromFlat(oHigh.GetX(), oLow.GetZ()), oHigh, FromFlat(oLow.GetX(), oHigh.GetZ())};
}

const std::vector<PlaneAreaManagerC::EdgeS>& PlaneAreaManagerC::GetEdges() const
{
    // An empty list means out of date. The returned reference holds good only until the corners
    // next change.
    if (m_vecEdges.empty())
    {
        const std::vector<GMP::Point3DC> vecOutline = GetOutline();
        for (size_t i = 0; i < vecOutline.size(); ++i)
        {
            const GMP::Point3DC& oA = vecOutline[i];
            const GMP::Point3DC& oB = vecOutline[(i + 1) % vecOutline.size()];
            // The modulo in the line before closes the ring, so the last edge leads back to the
            // first corner.
            m_vecEdges.push_back(EdgeS{oA, oB, std::hypot(oB.GetX() - oA.GetX(), oB.GetZ() - oA.GetZ())});
        }
    }
    return m_vecEdges;
}

uint16_t PlaneAreaManagerC::CountCrossings(const GMP::Point3DC& oPoint) const
{
    if (GetPointCount() < 2)
    {
        return 0;
    }
    // The first test direction serves nearly every point: it is worked out once.
    static const RayS oFirstRay = MakeRay(dFirstTestDirection);
    static const bool bFirstLevel = IsLevel(dFirstTestDirection);
    const std::vector<EdgeS>& vecEdges = GetEdges();
    double dDirection = dFirstTestDirection;
    while (true)
    {
        const bool bFirst = dDirection == dFirstTestDirection;
        uint16_t unCrossings = 0;
        bool bAmbiguous = bFirst ? bFirstLevel : IsLevel(dDirection);
        const RayS oRay = bFirst ? oFirstRay : MakeRay(dDirection);
        for (size_t i = 0; i < vecEdges.size() && !bAmbiguous; ++i)
        {
            const EdgeTestS oTest = TestEdge(oPoint, oRay, vecEdges[i]);
            if (oTest.bAmbiguous)
            {
                bAmbiguous = true;
            }
            else if (oTest.bOnEdge)
            {
                // A point on the border gets an odd count whatever was counted so far, which makes
                // it inside.
                return 1;
            }
            else if (oTest.bCrossing)
            {
                ++unCrossings;
            }
        }
        if (!bAmbiguous)
        {
            return unCrossings;
        }
        // One radian does not divide the full turn evenly, so the ray does not fall back on a
        // direction already tried. The count starts again from zero with the new one.
        dDirection += dNextTestDirection;
    }
}

bool PlaneAreaManagerC::IsInside(const GMP::Point3DC& oPoint) const
{
    // Leaving the area for good takes an odd number of crossings from inside, 1 or 3 say, and an
    // even number from outside. Fewer than two corners give 0, hence outside.
    return CountCrossings(oPoint) % 2 == 1;
}

bool PlaneAreaManagerC::IntersectBorder(const GMP::LineC& oLine, std::vector<GMP::Point3DC>& vecOut) const
{
    vecOut.clear();
    const uint16_t unCount = GetPointCount();
    if (unCount < 2)
    {
        return false;
    }
    const std::vector<GMP::Point3DC> vecOutline = GetOutline();
    // A rectangle's edges start at its lowest corner, a polygon's with its closing edge.
    const size_t nFirst = unCount == 2 ? 0 : vecOutline.size() - 1;
    for (size_t i = 0; i < vecOutline.size(); ++i)
    {
        const size_t nFrom = (nFirst + i) % vecOutline.size();
        GMP::LineC oBorder;
        if (GMP::GMP_S_OK != oBorder.Create(Flat(vecOutline[nFrom]), Flat(vecOutline[(nFrom + 1) % vecOutline.size()])))
        {
            UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == oBorder.Create(oBorderPt1, oBorderPt2)");
            continue;
        }
        // Polygon edges with the line's own direction are passed over; a rectangle's edges are all
        // intersected.
        if (unCount > 2 && UTL::IsEqual(oBorder.GetDirection(), oLine.GetDirection()))
        {
            continue;
        }
        std::vector<GMP::CurveIntersectionS> vecCrossings;
        if (GMP::GMP_S_OK == oBorder.Intersect(oLine, GMP::CurveC::eExtendNone, vecCrossings) && !vecCrossings.empty())
        {
            // At most one point per edge, in the order of the edges and not along the line. A line
            // through a corner may deliver it from both edges that meet there.
            vecOut.push_back(FromFlat(vecCrossings.front().oPoint.GetX(), vecCrossings.front().oPoint.GetY()));
        }
    }
    return !vecOut.empty();
}

double PlaneAreaManagerC::GetAreaSize() const
{
    if (GetPointCount() < 2)
    {
        return 0.0;
    }
    const std::vector<GMP::Point3DC> vecOutline = GetOutline();
    GMP::Area2DC oArea;
    for (size_t i = 1; i < vecOutline.size(); ++i)
    {
        GMP::LineC oEdge;
        // An edge that cannot be created is left out silently; only a segment the area refuses is
        // reported.
        if (GMP::GMP_S_OK == oEdge.Create(Flat(vecOutline[i - 1]), Flat(vecOutline[i])) && GMP::GMP_S_OK != oArea.AddSegment(oEdge))
        {
            UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == oArea.AddSegment(oCurve)");
        }
    }
    return oArea.GetSurface();
}
} // namespace REP::TPS
