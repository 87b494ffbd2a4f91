/*
 * Holds a scan area as an ordered ring of Hz/V corners and derives its limits, its edges and
 * whether a direction lies inside. Two corners stand for a rectangle running in increasing Hz from
 * the first to the second, while three or more form a polygon closed from last to first. The
 * inside test counts the edges above a direction as great circles, whereas border crossings are
 * found on straight lines in the flat Hz/V plane. Much of the work keeps Hz continuous across the
 * 0/2pi seam, by adding or taking whole turns before values are compared.
 */
#include "REP_TPS_SphereAreaManager.h"
#include "GMP/LineC.h"
#include "GMP/Result.h"
#include "MAT/Angle.h"
#include "UTL/Numeric.h"
#include "UTL/Report.h"
#include <algorithm>
#include <cmath>

namespace REP::TPS
{
namespace
{
constexpr double dTwoPi = 2.0 * M_PI;
constexpr double dLargestZenith = 160.0 * M_PI / 200.0;
// Moves the first column just past the first corner. Exactly on that corner's Hz, a ray would meet
// both edges that join there, since EdgeCounts includes the ends.
constexpr double dFullTurnOffset = 1e-6;

// Elevation of the great circle through two points at a longitude.
double GreatCircleElevation(double dPhi1, double dLambda1, double dPhi2, double dLambda2, double dLambda)
{
    // An edge bulges towards the pole between its ends: with both at elevation 45 degrees and 90
    // degrees apart, the course is 54.7 degrees, the vertex lies halfway, and the elevation there
    // is 54.7 degrees, not 45.
    const double dDelta = dLambda2 - dLambda1;
    double dCourse = std::atan(std::sin(dDelta) / (std::cos(dPhi1) * std::tan(dPhi2) - std::sin(dPhi1) * std::cos(dDelta)));
    // The arc tangent cannot tell opposite courses apart, so the direction of travel decides.
    // Eastward courses lie between 0 and pi (-0.5 becomes 2.64), westward ones between pi and 2pi
    // (-0.5 becomes 5.78, 0.5 becomes 3.64).
    if (dDelta >= 0.0)
    {
        dCourse += dCourse < 0.0 ? M_PI : 0.0;
    }
    else
    {
        dCourse += dCourse < 0.0 ? dTwoPi : M_PI;
    }
    // The product of cos(elevation) and sin(course) is constant along a great circle, which gives
    // the elevation of the vertex, its point nearest a pole. The vertex is taken on the first
    // point's side of the horizon.
    double dPhiVertex = std::acos(std::fabs(std::cos(dPhi1) * std::sin(dCourse)));
    if (dPhi1 < 0.0)
    {
        dPhiVertex = -std::fabs(dPhiVertex);
    }
    // For a first point on the horizon the sine is zero and the quotient infinite, so the arc
    // tangent puts the vertex a quarter turn away.
    const double dLambdaVertex = dLambda1 + std::atan(1.0 / (std::tan(dCourse) * std::sin(dPhi1)));
    return std::atan(std::cos(dLambda - dLambdaVertex) * std::tan(dPhiVertex));
}

// Whether the upward ray from the point crosses the edge a-b (ends inclusive in Hz).
bool EdgeCounts(const ScanPointC& oPoint, const ScanPointC& oA, const ScanPointC& oB)
{
    // An edge of constant Hz runs along the ray and has no single elevation there; the
    // neighbouring edges settle the count.
    if (UTL::IsEqual(oA.m_dHz, oB.m_dHz))
    {
        return false;
    }
    double dHzA = oA.m_dHz;
    double dHzB = oB.m_dHz;
    double dHzP = oPoint.m_dHz;
    // Ends more than half a turn apart mean that the edge crosses the seam. Ends 6.2 and 0.1
    // become 6.2 and 6.383; a point at 0.05 is lifted to 6.333 and lies between them, while one at
    // 6.25 stays.
    if (std::fabs(dHzA - dHzB) > M_PI)
    {
        (dHzA < dHzB ? dHzA : dHzB) += dTwoPi;
        if (dHzP < std::min(dHzA, dHzB))
        {
            dHzP += dTwoPi;
        }
    }
    if (dHzP < std::min(dHzA, dHzB) || dHzP > std::max(dHzA, dHzB))
    {
        return false;
    }
    const double dElevation = GreatCircleElevation(ToSphericalPoint(oA).first, dHzA, ToSphericalPoint(oB).first, dHzB, dHzP);
    // V grows downwards from the zenith, so the comparison is made in elevation. A point exactly
    // on the edge counts as below it.
    return dElevation >= ToSphericalPoint(oPoint).first;
}

// The crossing of the Hz/V segments p1-p2 and p3-p4, if any.
bool IntersectSegments(ScanPointC oP1, ScanPointC oP2, ScanPointC oP3, ScanPointC oP4, ScanPointC& oResult)
{
    // All four values are unwrapped together, as two segments unwrapped separately could end up a
    // whole turn apart and miss each other.
    UnwrapHz({&oP1.m_dHz, &oP2.m_dHz, &oP3.m_dHz, &oP4.m_dHz});
    GMP::LineC oLine1;
    GMP::LineC oLine2;
    if (GMP::GMP_S_OK != oLine1.Create(GMP::Point3DC(oP1.m_dHz, oP1.m_dV, 0.0), GMP::Point3DC(oP2.m_dHz, oP2.m_dV, 0.0)))
    {
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == oLine1.Create(oPt1, oPt2)");
    }
    if (GMP::GMP_S_OK != oLine2.Create(GMP::Point3DC(oP3.m_dHz, oP3.m_dV, 0.0), GMP::Point3DC(oP4.m_dHz, oP4.m_dV, 0.0)))
    {
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == oLine2.Create(oPt3, oPt4)");
    }
    std::vector<GMP::CurveIntersectionS> vecCrossings;
    if (oLine1.IsEmpty() || oLine2.IsEmpty() ||
        GMP::GMP_S_OK != oLine1.Intersect(oLine2, GMP::CurveC::eExtendNone, vecCrossings) || vecCrossings.empty())
    {
        return false;
    }
    oResult = ScanPointC();
    oResult.m_dHz = MAT::AdjustAngle(vecCrossings.front().oPoint.GetX());
    oResult.m_dV = vecCrossings.front().oPoint.GetY();
    return true;
}
} // namespace

void UnwrapHz(std::initializer_list<double*> vecHz)
{
    // The list must not be empty, as both searches are dereferenced. For 0.1 and 6.2 the gap is
    // 6.1, more than pi, so 0.1 becomes 6.383.
    const double dLargest = **std::max_element(vecHz.begin(), vecHz.end(), [](double* a, double* b) { return *a < *b; });
    const double dSmallest = **std::min_element(vecHz.begin(), vecHz.end(), [](double* a, double* b) { return *a < *b; });
    if (dLargest - dSmallest <= M_PI)
    {
        return;
    }
    for (double* pdHz : vecHz)
    {
        if (*pdHz < dLargest - M_PI)
        {
            *pdHz += dTwoPi;
        }
    }
}

std::pair<double, double> ToSphericalPoint(const ScanPointC& oPoint)
{
    return {M_PI / 2.0 - oPoint.m_dV, oPoint.m_dHz};
}

void SphereAreaManagerC::RemoveLastPoint()
{
    if (!m_vecPoints.empty())
    {
        m_vecPoints.pop_back();
    }
}

// The order of calls is the order of the border, since neighbouring points become edges.
// Duplicates are kept.
bool SphereAreaManagerC::AddPoint(const double& dHz, const double& dV)
{
    ScanPointC oPoint;
    oPoint.m_dHz = dHz;
    oPoint.m_dV = dV;
    m_vecPoints.push_back(oPoint);
    return true;
}

bool SphereAreaManagerC::GetPoint(uint16_t unIndex, double& dHz, double& dV) const
{
    if (unIndex >= m_vecPoints.size())
    {
        return false;
    }
    dHz = m_vecPoints[unIndex].m_dHz;
    dV = m_vecPoints[unIndex].m_dV;
    return true;
}

bool SphereAreaManagerC::GetLimits(double& dHzLimit1, double& dHzLimit2, double& dVLimit1, double& dVLimit2,
                                   bool& b360DegreeScan) const
{
    const uint16_t unCount = GetPointCount();
    if (unCount < 2)
    {
        return false;
    }
    dHzLimit1 = dHzLimit2 = m_vecPoints[0].m_dHz;
    dVLimit1 = dVLimit2 = m_vecPoints[0].m_dV;
    b360DegreeScan = false;
    double dOffset = 0.0;
    double dTurn = 0.0;
    // The last pass returns to the first corner. It adds to the turn but not to the limits, which
    // already have that corner.
    for (uint16_t i = 1; i <= unCount; ++i)
    {
        const double dA = m_vecPoints[i - 1].m_dHz + dOffset;
        double dB = m_vecPoints[i % unCount].m_dHz + dOffset;
        // A second corner with the smaller Hz lies beyond the seam: 6.0 followed by 0.5 gives the
        // interval 6.0 to 6.783.
        if (unCount == 2 && dB < dA)
        {
            dOffset += dTwoPi;
            dB += dTwoPi;
        }
        else if (unCount > 2 && std::fabs(dB - dA) > M_PI)
        {
            const double dStep = dB >= dA ? -dTwoPi : dTwoPi;
            dOffset += dStep;
            dB += dStep;
        }
        if (i < unCount)
        {
            dHzLimit1 = std::min(dHzLimit1, dB);
            dHzLimit2 = std::max(dHzLimit2, dB);
            dVLimit1 = std::min(dVLimit1, m_vecPoints[i].m_dV);
            dVLimit2 = std::max(dVLimit2, m_vecPoints[i].m_dV);
        }
        dTurn += dB - dA;
    }
    // Both limits move together to keep the width: -0.083 to 0.1 becomes 6.2 to 6.383.
    while (dHzLimit1 < 0.0)
    {
        dHzLimit1 += dTwoPi;
        dHzLimit2 += dTwoPi;
    }
    // The steps add up to zero for an area beside the instrument and to a full turn for one that
    // winds around it. Two corners are left out because their closing step is also forced upwards:
    // 1.0 to 2.0 and back gives 1.0 + 5.283, a full turn for an ordinary rectangle.
    if (unCount > 2 && (UTL::IsEqual(std::fabs(dTurn), dTwoPi, 3) || std::fabs(dTurn) > dTwoPi))
    {
        b360DegreeScan = true;
        dHzLimit1 = m_vecPoints[0].m_dHz + dFullTurnOffset;
        dHzLimit2 = dHzLimit1 + dTwoPi;
        // Below a ring around the instrument the upward ray crosses the border once, so everything
        // under it is inside and the limit reaches past the lowest corner.
        dVLimit2 = dLargestZenith;
    }
    return true;
}

std::vector<std::pair<ScanPointC, ScanPointC>> SphereAreaManagerC::GetEdges() const
{
    std::vector<std::pair<ScanPointC, ScanPointC>> vecEdges;
    const uint16_t unCount = GetPointCount();
    if (unCount == 2)
    {
        // The rectangle runs from the first corner's Hz in increasing Hz to the second's, as its
        // limits do. An edge tells the seam by its ends more than half a turn apart, so a
        // rectangle wider than that is bounded by two halves of each edge: otherwise the ray
        // test would find its complement inside (two corners aimed from right to left, or more
        // than half a turn apart).
        double dHz1 = 0.0, dHz2 = 0.0, dVSmall = 0.0, dVLarge = 0.0;
        bool b360DegreeScan = false;
        // Two points rule out the one case in which the limits are refused, so the result needs no
        // test.
        GetLimits(dHz1, dHz2, dVSmall, dVLarge, b360DegreeScan);
        std::vector<double> vecHz{dHz1, dHz2};
        // With limits 1.0 and 5.0 the middle is 3.0, giving pieces 1.0 to 3.0 and 3.0 to 5.0,
        // neither of which looks like a seam crossing.
        if (dHz2 - dHz1 > M_PI)
        {
            vecHz.insert(vecHz.begin() + 1, (dHz1 + dHz2) / 2.0);
        }
        auto Corner = [](double dHz, double dV) {
            ScanPointC oCorner;
            oCorner.m_dHz = MAT::AdjustAngle(dHz);
            oCorner.m_dV = dV;
            return oCorner;
        };
        for (size_t i = 1; i < vecHz.size(); ++i)
        {
            vecEdges.emplace_back(Corner(vecHz[i - 1], dVLarge), Corner(vecHz[i], dVLarge));
            vecEdges.emplace_back(Corner(vecHz[i], dVSmall), Corner(vecHz[i - 1], dVSmall));
        }
        vecEdges.emplace_back(Corner(dHz2, dVLarge), Corner(dHz2, dVSmall));
        vecEdges.emplace_back(Corner(dHz1, dVSmall), Corner(dHz1, dVLarge));
    }
    else if (unCount > 2)
    {
        for (uint16_t i = 1; i <= unCount; ++i)
        {
            vecEdges.emplace_back(m_vecPoints[i - 1], m_vecPoints[i % unCount]);
        }
    }
    return vecEdges;
}

uint16_t SphereAreaManagerC::CountCrossings(const ScanPointC& oPoint) const
{
    uint16_t unCrossings = 0;
    for (const auto& [oA, oB] : GetEdges())
    {
        unCrossings += EdgeCounts(oPoint, oA, oB) ? 1 : 0;
    }
    return unCrossings;
}

bool SphereAreaManagerC::IsInside(double dHz, double dV) const
{
    ScanPointC oPoint;
    oPoint.m_dHz = dHz;
    oPoint.m_dV = dV;
    // Above a simple area the ray crosses no edge, inside it one, below it two; only an odd count
    // is inside. Fewer than two corners have no edges, so nothing is inside.
    return CountCrossings(oPoint) % 2 == 1;
}

bool SphereAreaManagerC::IntersectBorder(const ScanPointC& oA, const ScanPointC& oB, std::vector<ScanPointC>& vecOut) const
{
    vecOut.clear();
    std::vector<std::pair<ScanPointC, ScanPointC>> vecEdges;
    if (GetPointCount() == 2)
    {
        // The border is the flat Hz/V rectangle of the limits here, not the great circles.
        double dHz1 = 0.0, dHz2 = 0.0, dV1 = 0.0, dV2 = 0.0;
        bool b360DegreeScan = false;
        if (!GetLimits(dHz1, dHz2, dV1, dV2, b360DegreeScan))
        {
            UTL_ASSERT_TEXT("GetLimits(dHzLimit1, dHzLimit2, dVLimit1, dVLimit2, b360DegreeScan)");
        }
        // The first digit names the Hz limit and the second the V limit; the edges below go once
        // round in that notation.
        ScanPointC o11, o21, o22, o12;
        o11.m_dHz = o12.m_dHz = dHz1;
        o21.m_dHz = o22.m_dHz = dHz2;
        o11.m_dV = o21.m_dV = dV1;
        o12.m_dV = o22.m_dV = dV2;
        vecEdges = {{o11, o21}, {o21, o22}, {o22, o12}, {o12, o11}};
    }
    else if (GetPointCount() > 2)
    {
        vecEdges = GetEdges();
    }
    for (const auto& [oEdgeA, oEdgeB] : vecEdges)
    {
        ScanPointC oCrossing;
        if (IntersectSegments(oA, oB, oEdgeA, oEdgeB, oCrossing))
        {
            vecOut.push_back(oCrossing);
        }
    }
    return !vecOut.empty();
}
} // namespace REP::TPS
