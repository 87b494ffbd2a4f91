/*
 * Turns column and row numbers of a grid on the plane into plane points and then into the
 * directions the instrument has to aim at. Init must come first: it orders the limits, sets the
 * walk back to the first node and lets ComputeGridSize choose the starting corner and the highest
 * indices. ComputePoint then goes through ComputePlanePoint, which also undoes the turn of the
 * grid frame.
 */
#include "REP_TPS_PlaneRectAreaPointsIterator.h"
#include "REP_Math.h"
#include "UTL/Report.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace REP::TPS
{
bool PlaneRectAreaPointsIteratorC::Init(double dStepX, double dStepZ, const GMP::Point3DC& oPointA,
                                        const GMP::Point3DC& oPointB)
{
    // Has to precede ComputeGridSize, which already takes sights to the two limit points.
    m_oSights.Update();
    m_dStepX = dStepX;
    m_dStepZ = dStepZ;
    m_oLimitPoint1 = GMP::Point3DC(std::min(oPointA.GetX(), oPointB.GetX()), 0.0, std::min(oPointA.GetZ(), oPointB.GetZ()));
    m_oLimitPoint2 = GMP::Point3DC(std::max(oPointA.GetX(), oPointB.GetX()), 0.0, std::max(oPointA.GetZ(), oPointB.GetZ()));
    m_nColumn = 0;
    m_nRow = 0;
    ComputeGridSize();
    m_bAtEnd = false;
    return true;
}

void PlaneRectAreaPointsIteratorC::ComputeGridSize()
{
    const double dX = m_oLimitPoint2.GetX() - m_oLimitPoint1.GetX();
    const double dZ = m_oLimitPoint2.GetZ() - m_oLimitPoint1.GetZ();
    m_bReverseX = false;
    m_bReverseZ = false;
    ScanPointC oDir1;
    ScanPointC oDir2;
    if (!m_oSights.ToHzV(m_oLimitPoint1, oDir1))
    {
        UTL_ASSERT_TEXT("PlaneCoordsToHzV(m_oLimitPoint1, m_oPlane, m_roSetup, vPt1)");
    }
    if (!m_oSights.ToHzV(m_oLimitPoint2, oDir2))
    {
        UTL_ASSERT_TEXT("PlaneCoordsToHzV(m_oLimitPoint2, m_oPlane, m_roSetup, vPt2)");
    }
    // With V 1.6 at the low limit and 1.4 at the high one, Z is reversed and row 0 lies at the
    // top. For Hz, 6.2 and 0.1 differ by more than pi, so X is not reversed: Hz grows from 6.2
    // through the seam to 0.1.
    m_bReverseZ = oDir1.m_dV > oDir2.m_dV;
    // Across the 0/2pi seam Hz grows the other way round.
    m_bReverseX = std::fabs(oDir2.m_dHz - oDir1.m_dHz) < std::numbers::pi ? oDir1.m_dHz > oDir2.m_dHz
                                                                          : oDir1.m_dHz < oDir2.m_dHz;
    // The highest index is the border, one step past the last whole one: where 3 steps of 3 m fit
    // into 10 m, columns 0 to 3 are inside and column 4 is border.
    m_nMaxColumn = WholeSteps(dX, m_dStepX) + 1;
    m_nMaxRow = WholeSteps(dZ, m_dStepZ) + 1;
}

bool PlaneRectAreaPointsIteratorC::ComputePlanePoint(uint32_t unColumn, uint32_t unRow, GMP::Point3DC& oPoint) const
{
    // The highest indices are still allowed, because border nodes have positions too.
    if (unColumn > m_nMaxColumn || unRow > m_nMaxRow)
    {
        return false;
    }
    const double dAlongX = unColumn * m_dStepX;
    const double dAlongZ = unRow * m_dStepZ;
    // Reversed columns count down from the high limit: between 2 and 8 with a step of 2.5, column
    // 1 is at 5.5 instead of 4.5.
    const double dX = m_bReverseX ? m_oLimitPoint2.GetX() - dAlongX : m_oLimitPoint1.GetX() + dAlongX;
    const double dZ = m_bReverseZ ? m_oLimitPoint2.GetZ() - dAlongZ : m_oLimitPoint1.GetZ() + dAlongZ;
    if (!m_oPlane.HasGridOrientation())
    {
        oPoint = GMP::Point3DC(dX, 0.0, dZ);
        return true;
    }
    // Back from the grid frame into the plane's: the inverse of the area's turn.
    const GMP::Point2DC oOrigin(m_oPlane.GetOriginLocalX(), m_oPlane.GetOriginLocalZ());
    const double dAngle = m_oPlane.IsNormalAsFitted() ? m_oPlane.GetGridOrientation() : -m_oPlane.GetGridOrientation();
    GMP::Point3DC oFlat(dX, dZ, 0.0);
    oFlat.Rotate(dAngle, oOrigin);
    oPoint = GMP::Point3DC(oFlat.GetX(), 0.0, oFlat.GetY());
    return true;
}

bool PlaneRectAreaPointsIteratorC::GetCurrentPlanePoint(GMP::Point3DC& oPoint) const
{
    return !m_bAtEnd && ComputePlanePoint(m_nColumn, m_nRow, oPoint);
}

bool PlaneRectAreaPointsIteratorC::ComputePoint(uint32_t unColumn, uint32_t unRow, ScanPointC& oPoint) const
{
    GMP::Point3DC oPlanePoint;
    if (!ComputePlanePoint(unColumn, unRow, oPlanePoint))
    {
        return false;
    }
    // Indices and the inside flag are written before the sight is worked out, so they are set even
    // when that fails.
    oPoint.m_nColumn = static_cast<int>(unColumn);
    oPoint.m_nRow = static_cast<int>(unRow);
    oPoint.m_bInside = !IsBorder(unColumn, unRow);
    return m_oSights.ToHzV(oPlanePoint, oPoint);
}

bool PlaneRectAreaPointsIteratorC::IsBorder(uint32_t unColumn, uint32_t unRow) const
{
    // Only the far column and row are border; column 0 and row 0 count as inside.
    return unColumn == m_nMaxColumn || unRow == m_nMaxRow;
}
} // namespace REP::TPS
