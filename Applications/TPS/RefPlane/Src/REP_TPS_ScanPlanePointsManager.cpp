/*
 * Supplies the plane geometry for the point walk of ScanPointsManagerC. Corners arrive as
 * directions, are put onto the plane and kept there as plane points; grid nodes, border crossings
 * and corners are worked out in plane X and Z and turned back into directions for the instrument.
 * Both conversions use the same plane and set-up, which is what keeps corners and nodes
 * consistent. Corners come first, then Init, which fits the grid to their limits, and then the
 * walk. CreateCountingManager makes a second manager over the same corners, so that counting
 * leaves this one's walk alone.
 */
#include "REP_TPS_ScanPlanePointsManager.h"
#include "GMP/LineC.h"
#include "GMP/Result.h"
#include "REP_Math.h"
#include "REP_TPS_PlaneDirections.h"
#include "UTL/Numeric.h"
#include "UTL/Report.h"
#include <algorithm>

namespace REP::TPS
{
namespace
{
constexpr int LOG_LEVEL = UTL::LOG_Debug;
constexpr double CORNER_RESOLUTION = 0.0001;

// The band between two rows holds the level of row a, not that of row b, whichever way the
// rows run: each corner falls into one band.
bool IsInBand(double dZ, double dZa, double dZb)
{
    // With rows at 1.0 and 1.5, a corner at 1.0 is in this band and one at 1.5 in the next. With
    // rows running down from 1.5 to 1.0, the corner at 1.5 is in and the one at 1.0 is not. Two
    // rows at the same level hold no corner.
    return dZa < dZb ? (dZa <= dZ && dZ < dZb) : (dZb < dZ && dZ <= dZa);
}

// Lays plane coordinates into the X/Y plane: Z becomes the second coordinate and Y, the offset
// from the plane, is dropped.
GMP::Point3DC Flat(const GMP::Point3DC& oPoint)
{
    return GMP::Point3DC(oPoint.GetX(), oPoint.GetZ(), 0.0);
}
} // namespace

// Keeps a reference to the plane, which must therefore outlive the manager. Whether a set-up was
// passed is remembered, because only a manager without one renews its set-up in AddScanAreaPoint.
ScanPlanePointsManagerC::ScanPlanePointsManagerC(const REP_PlaneC& oPlane, const TPI::InstrumentSetupC* poSetup)
    : ScanPointsManagerC(m_oGrid, m_oPlaneAreaManager), m_bCurrentSetup(poSetup == nullptr), m_roPlane(oPlane),
      m_oGrid(oPlane, m_oInstrumentSetup)
{
    if (poSetup != nullptr)
    {
        m_oInstrumentSetup = *poSetup;
    }
}

bool ScanPlanePointsManagerC::Init(double dStep1, double dStep2, bool bScanBoundary)
{
    m_dStep1 = dStep1;
    m_dStep2 = dStep2;
    m_bScanBoundary = bScanBoundary;
    GMP::Point3DC oLimit1;
    GMP::Point3DC oLimit2;
    // A plane with a grid orientation needs limits taken along the turned grid axes; otherwise the
    // limits follow the plane's own X and Z.
    const bool bLimits = m_roPlane.HasGridOrientation()
                             ? m_oPlaneAreaManager.GetRotatedLimitPoints(oLimit1, oLimit2, m_roPlane)
                             : m_oPlaneAreaManager.GetLimitPoints(oLimit1, oLimit2);
    if (!bLimits || !m_oGrid.Init(dStep1, dStep2, oLimit1, oLimit2))
    {
        return false;
    }
    // Zero means not counted yet, so the next GetNumberOfPoints counts with the new spacings.
    m_nCachedPointCount = 0;
    return true;
}

bool ScanPlanePointsManagerC::AddScanAreaPoint(double dHz, double dV, bool)
{
    // Renewed before the first corner only: later corners are converted with the same set-up, so
    // one area does not mix two stations.
    if (m_bCurrentSetup && GetScanAreaPointCount() == 0)
    {
        m_oInstrumentSetup = TPI::InstrumentSetupC();
    }
    GMP::Point3DC oCorner;
    // A direction that gives no point on the plane is refused and the area keeps the corners it
    // had.
    if (!PlanePointFromHzV(dHz, dV, m_roPlane, m_oInstrumentSetup, oCorner))
    {
        return false;
    }
    m_oPlaneAreaManager.AddPoint(oCorner);
    m_nCachedPointCount = 0;
    return true;
}

bool ScanPlanePointsManagerC::GetLimits(double& dLimit1a, double& dLimit1b, double& dLimit2a, double& dLimit2b) const
{
    GMP::Point3DC oPoint1;
    GMP::Point3DC oPoint2;
    if (!m_oPlaneAreaManager.GetLimitPoints(oPoint1, oPoint2))
    {
        UTL_ASSERT_TEXT("m_oPlaneAreaManager.GetLimitPoints(oPoint1, oPoint2)");
        return false;
    }
    dLimit1a = oPoint1.GetX();
    dLimit1b = oPoint2.GetX();
    dLimit2a = oPoint1.GetZ();
    dLimit2b = oPoint2.GetZ();
    return true;
}

// A node whose plane point cannot be computed counts as outside.
bool ScanPlanePointsManagerC::IsGridPointInArea(uint32_t unColumn, uint32_t unRow) const
{
    GMP::Point3DC oPoint;
    return m_oGrid.ComputePlanePoint(unColumn, unRow, oPoint) && m_oPlaneAreaManager.IsInside(oPoint);
}

// Both points must be grid nodes: a column or row of -1, the mark of a border point, would turn
// into a huge unsigned index. The result is cleared first, so it is empty when false comes back;
// AddCrossings relies on that, as it does not look at the return value.
bool ScanPlanePointsManagerC::GetBorderIntersections(const ScanPointC& oA, const ScanPointC& oB,
                                                     std::vector<ScanPointC>& vecResult) const
{
    vecResult.clear();
    GMP::Point3DC oPointA;
    GMP::Point3DC oPointB;
    if (!m_oGrid.ComputePlanePoint(static_cast<uint32_t>(oA.m_nColumn), static_cast<uint32_t>(oA.m_nRow), oPointA) ||
        !m_oGrid.ComputePlanePoint(static_cast<uint32_t>(oB.m_nColumn), static_cast<uint32_t>(oB.m_nRow), oPointB))
    {
        return false;
    }
    const GMP::LineC oLine(Flat(oPointA), Flat(oPointB));
    std::vector<GMP::Point3DC> vecCrossings;
    if (!m_oPlaneAreaManager.IntersectBorder(oLine, vecCrossings))
    {
        return false;
    }
    for (const GMP::Point3DC& oCrossing : vecCrossings)
    {
        ScanPointC oDirection;
        // Placeholders only: AddCrossings replaces column and row by -1 in the points it takes.
        oDirection.m_nColumn = 0;
        oDirection.m_nRow = 0;
        if (!PlaneCoordsToHzV(oCrossing, m_roPlane, m_oInstrumentSetup, oDirection))
        {
            UTL_ASSERT_TEXT("PlaneCoordsToHzV(vecResultPC[ulIndex], m_roPlane, m_oInstrumentSetup, vResult)");
        }
        vecResult.push_back(oDirection);
    }
    return true;
}

void ScanPlanePointsManagerC::AppendCorner(const GMP::Point3DC& oCorner, const char* pszAssertion,
                                           std::vector<ScanPointC>& vecResult) const
{
    ScanPointC oDirection;
    if (!PlaneCoordsToHzV(oCorner, m_roPlane, m_oInstrumentSetup, oDirection))
    {
        UTL_ASSERT_TEXT(pszAssertion);
        return;
    }
    vecResult.push_back(oDirection);
}

void ScanPlanePointsManagerC::GetBorderPoints(uint32_t unRowA, uint32_t unRowB, std::vector<ScanPointC>& vecResult) const
{
    vecResult.clear();
    GMP::Point3DC oNodeA;
    GMP::Point3DC oNodeB;
    // The Z of column 0 stands for the level of the whole row. If either level cannot be computed
    // there is no band, and the result stays empty.
    if (!m_oGrid.ComputePlanePoint(0, unRowA, oNodeA) || !m_oGrid.ComputePlanePoint(0, unRowB, oNodeB))
    {
        return;
    }
    const double dZa = oNodeA.GetZ();
    const double dZb = oNodeB.GetZ();
    // Two corners stand for a rectangle whose other two corners are not stored, so all four are
    // built from the limits. For limits (0, 0) and (3, 2) in X and Z they are (0, 0), (3, 0), (3,
    // 2) and (0, 2); a band from 0 to 0.5 takes the first two.
    if (GetScanAreaPointCount() == 2)
    {
        GMP::Point3DC oLimit1;
        GMP::Point3DC oLimit2;
        if (!m_oPlaneAreaManager.GetLimitPoints(oLimit1, oLimit2))
        {
            UTL_ASSERT_TEXT("m_oPlaneAreaManager.GetLimitPoints(oLimitPt1, oLimitPt2)");
        }
        // Round the rectangle: the pair at the smallest Z, then the pair at the largest.
        const GMP::Point3DC aoCorners[] = {GMP::Point3DC(oLimit1.GetX(), 0.0, oLimit1.GetZ()),
                                           GMP::Point3DC(oLimit2.GetX(), 0.0, oLimit1.GetZ()),
                                           GMP::Point3DC(oLimit2.GetX(), 0.0, oLimit2.GetZ()),
                                           GMP::Point3DC(oLimit1.GetX(), 0.0, oLimit2.GetZ())};
        for (size_t nPair = 0; nPair < 2; ++nPair)
        {
            // Both corners of a pair have the same Z, so one test decides for the two.
            if (IsInBand(aoCorners[nPair * 2].GetZ(), dZa, dZb))
            {
                AppendCorner(aoCorners[nPair * 2],
                             "PlaneCoordsToHzV(oBorderPt[unIndex*2], m_roPlane, m_oInstrumentSetup, vBorderPoint)",
                             vecResult);
                AppendCorner(aoCorners[nPair * 2 + 1],
                             "PlaneCoordsToHzV(oBorderPt[unIndex*2+1], m_roPlane, m_oInstrumentSetup, vBorderPoint)",
                             vecResult);
            }
        }
        return;
    }
    for (uint16_t unIndex = 0; unIndex < GetScanAreaPointCount(); ++unIndex)
    {
        GMP::Point3DC oCorner;
        if (!m_oPlaneAreaManager.GetPoint(unIndex, oCorner))
        {
            UTL_ASSERT_TEXT("m_oPlaneAreaManager.GetPoint(unIndex, oPt)");
            continue;
        }
        // Takes out calculation noise before the band test. With rows at 1.0, 1.5 and 2.0, a
        // corner computed as 1.49999996 becomes 1.5 and goes to the band that starts at its own
        // row, not to the one before.
        oCorner = GMP::Point3DC(UTL::RoundToStep(oCorner.GetX(), CORNER_RESOLUTION), oCorner.GetY(),
                                UTL::RoundToStep(oCorner.GetZ(), CORNER_RESOLUTION));
        if (IsInBand(oCorner.GetZ(), dZa, dZb))
        {
            AppendCorner(oCorner, "PlaneCoordsToHzV(oPt, m_roPlane, m_oInstrumentSetup, vBorderPoint)", vecResult);
        }
    }
}

bool ScanPlanePointsManagerC::HzVToPlaneCoords(double dHz, double dV, double& dX, double& dZ) const
{
    GMP::Point3DC oPoint;
    // The outputs are written only on success; on failure the caller's values stay as they were.
    if (!PlanePointFromHzV(dHz, dV, m_roPlane, m_oInstrumentSetup, oPoint))
    {
        return false;
    }
    dX = oPoint.GetX();
    dZ = oPoint.GetZ();
    return true;
}

void ScanPlanePointsManagerC::TraceAreaDefinition() const
{
    UTL_LOG(LOG_LEVEL, "Area Definition (Plane)\n");
    for (uint16_t unIndex = 0; unIndex < GetScanAreaPointCount(); ++unIndex)
    {
        GMP::Point3DC oCorner;
        ScanPointC oDirection;
        if (!m_oPlaneAreaManager.GetPoint(unIndex, oCorner) ||
            !PlaneCoordsToHzV(oCorner, m_roPlane, m_oInstrumentSetup, oDirection))
        {
            UTL_ASSERT_TEXT("false");
            continue;
        }
        UTL_LOG(LOG_LEVEL, "%d: Hz %.16f, V %.16f (X: %.16f Z: %.16f)\n", unIndex + 1, oDirection.m_dHz, oDirection.m_dV,
                oCorner.GetX(), oCorner.GetZ());
    }
}

std::unique_ptr<ScanPointsManagerC> ScanPlanePointsManagerC::CreateCountingManager() const
{
    // Passing the set-up fixes it in the counter, so the count uses the same station as this
    // manager. The counter still needs its own Init, which CountPoints calls.
    auto poCounter = std::make_unique<ScanPlanePointsManagerC>(m_roPlane, &m_oInstrumentSetup);
    for (uint16_t unIndex = 0; unIndex < GetScanAreaPointCount(); ++unIndex)
    {
        GMP::Point3DC oCorner;
        if (!m_oPlaneAreaManager.GetPoint(unIndex, oCorner))
        {
            UTL_ASSERT_TEXT("m_oPlaneAreaManager.GetPoint(ulIndex, oPoint)");
            continue;
        }
        // Added as the plane point it already is; going through AddScanAreaPoint would need a
        // direction and a second conversion.
        poCounter->m_oPlaneAreaManager.AddPoint(oCorner);
    }
    return poCounter;
}
} // namespace REP::TPS
