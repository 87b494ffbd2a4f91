/*
 * Joins an area of directions, kept as corner points, to an angular grid laid over its limits, and
 * answers which grid nodes and corners belong to the scan. Corners go in through AddScanAreaPoint
 * first; Init then reads the limits from the area manager and sizes the grid, so a corner added
 * later needs another Init before the grid takes it into account. Node queries pass from the grid,
 * which turns column and row into Hz and V, to the area manager, which judges that direction.
 */
#include "REP_TPS_ScanSpherePointsManager.h"
#include "MAT/Angle.h"
#include "TBL/PositTelescopeControllerC.h"
#include "UTL/Report.h"
#include <algorithm>

namespace REP::TPS
{
namespace
{
constexpr int LOG_LEVEL = UTL::LOG_Debug;
// Face 1 and both angles within one turn.
constexpr int NORMALIZE_TO_FACE_1 = 1;

// Half-open, so a corner lying exactly on the row between two neighbouring bands is reported once:
// with rows at V 1.5, 1.6 and 1.7, a corner at 1.6 falls in the second band.
bool InBand(double dV, double dLow, double dHigh)
{
    return dV >= dLow && dV < dHigh;
}

ScanPointC Corner(double dHz, double dV)
{
    ScanPointC oCorner;
    oCorner.m_dHz = dHz;
    oCorner.m_dV = dV;
    return oCorner;
}
} // namespace

bool ScanSpherePointsManagerC::Init(double dStep1, double dStep2, bool bScanBoundary)
{
    UTL_LOG(LOG_LEVEL, "ScanSpherePointsManagerC::Init()\n");
    m_dStep1 = dStep1;
    m_dStep2 = dStep2;
    m_bScanBoundary = bScanBoundary;
    double dHz1 = 0.0, dHz2 = 0.0, dV1 = 0.0, dV2 = 0.0;
    bool b360DegreeScan = false;
    // With fewer than two corners there are no limits: the grid stays as it was, though the new
    // steps are already stored.
    if (!m_oSphereAreaManager.GetLimits(dHz1, dHz2, dV1, dV2, b360DegreeScan) ||
        !m_oGrid.Init(dStep1, dStep2, dHz1, dHz2, dV1, dV2, b360DegreeScan))
    {
        return false;
    }
    m_nCachedPointCount = 0;
    return true;
}

bool ScanSpherePointsManagerC::AddScanAreaPoint(double dHz, double dV, bool bConvert)
{
    m_nCachedPointCount = 0;
    // The conversion comes before normalising, so that the face and range rules apply to the
    // reading that is stored.
    if (bConvert)
    {
        dHz = TBL::ConvertHzAngle(dHz);
    }
    TBL::NormalizeDirection(dHz, dV, NORMALIZE_TO_FACE_1);
    return m_oSphereAreaManager.AddPoint(dHz, dV);
}

bool ScanSpherePointsManagerC::GetLimits(double& dLimit1a, double& dLimit1b, double& dLimit2a, double& dLimit2b) const
{
    bool b360DegreeScan = false;
    return m_oSphereAreaManager.GetLimits(dLimit1a, dLimit1b, dLimit2a, dLimit2b, b360DegreeScan);
}

bool ScanSpherePointsManagerC::IsGridPointInArea(uint32_t unColumn, uint32_t unRow) const
{
    ScanPointC oNode;
    return m_oGrid.ComputePoint(unColumn, unRow, oNode) && m_oSphereAreaManager.IsInside(oNode.m_dHz, oNode.m_dV);
}

bool ScanSpherePointsManagerC::GetBorderIntersections(const ScanPointC& oA, const ScanPointC& oB,
                                                      std::vector<ScanPointC>& vecResult) const
{
    return m_oSphereAreaManager.IntersectBorder(oA, oB, vecResult);
}

void ScanSpherePointsManagerC::GetBorderPoints(uint32_t unRowA, uint32_t unRowB, std::vector<ScanPointC>& vecResult) const
{
    vecResult.clear();
    ScanPointC oNodeA;
    ScanPointC oNodeB;
    // V depends on the row alone, so column 0 stands for the whole row. A row outside the grid
    // leaves the result empty.
    if (!m_oGrid.ComputePoint(0, unRowA, oNodeA) || !m_oGrid.ComputePoint(0, unRowB, oNodeB))
    {
        return;
    }
    const double dLow = std::min(oNodeA.m_dV, oNodeB.m_dV);
    const double dHigh = std::max(oNodeA.m_dV, oNodeB.m_dV);
    // Two stored points are opposite corners of a rectangle; the other two exist nowhere and have
    // to be derived from the limits.
    if (GetScanAreaPointCount() == 2)
    {
        double dHz1 = 0.0, dHz2 = 0.0, dV1 = 0.0, dV2 = 0.0;
        bool b360DegreeScan = false;
        if (!m_oSphereAreaManager.GetLimits(dHz1, dHz2, dV1, dV2, b360DegreeScan))
        {
            UTL_ASSERT_TEXT("m_oSphereAreaManager.GetLimits(dHzLimit1, dHzLimit2, dVLimit1, dVLimit2, b360DegreeScan)");
        }
        // Round the rectangle: the first V limit's pair, then the second's.
        const ScanPointC aoCorners[] = {Corner(dHz1, dV1), Corner(dHz2, dV1), Corner(dHz2, dV2), Corner(dHz1, dV2)};
        // The corners of a pair share their V, so testing the first decides for both: pair 1 is
        // entries 2 and 3, both at dV2.
        for (size_t nPair = 0; nPair < 2; ++nPair)
        {
            if (InBand(aoCorners[nPair * 2].m_dV, dLow, dHigh))
            {
                vecResult.push_back(aoCorners[nPair * 2]);
                vecResult.push_back(aoCorners[nPair * 2 + 1]);
            }
        }
    }
    else
    {
        for (uint16_t unIndex = 0; unIndex < GetScanAreaPointCount(); ++unIndex)
        {
            ScanPointC oCorner;
            if (!m_oSphereAreaManager.GetPoint(unIndex, oCorner.m_dHz, oCorner.m_dV))
            {
                UTL_ASSERT_TEXT("m_oSphereAreaManager.GetPoint(unIndex, vBorderPoint.m_dHz, vBorderPoint.m_dV)");
            }
            else if (InBand(oCorner.m_dV, dLow, dHigh))
            {
                vecResult.push_back(oCorner);
            }
        }
    }
    // The second Hz limit may have passed 2pi to keep the interval continuous; callers get it back
    // within one turn.
    for (ScanPointC& oCorner : vecResult)
    {
        oCorner.m_dHz = MAT::AdjustAngle(oCorner.m_dHz);
    }
}

void ScanSpherePointsManagerC::TraceAreaDefinition() const
{
    UTL_LOG(LOG_LEVEL, "Area Definition (Sphere)\n");
    for (uint16_t unIndex = 0; unIndex < GetScanAreaPointCount(); ++unIndex)
    {
        double dHz = 0.0, dV = 0.0;
        if (!m_oSphereAreaManager.GetPoint(unIndex, dHz, dV))
        {
            UTL_ASSERT_TEXT("false");
            continue;
        }
        UTL_LOG(LOG_LEVEL, "%d: Hz %.16f, V %.16f\n", unIndex, dHz, dV);
    }
}

std::unique_ptr<ScanPointsManagerC> ScanSpherePointsManagerC::CreateCountingManager() const
{
    auto poCounter = std::make_unique<ScanSpherePointsManagerC>();
    for (uint16_t unIndex = 0; unIndex < GetScanAreaPointCount(); ++unIndex)
    {
        double dHz = 0.0, dV = 0.0;
        if (!m_oSphereAreaManager.GetPoint(unIndex, dHz, dV))
        {
            UTL_ASSERT_TEXT("m_oSphereAreaManager.GetPoint(ulIndex, dHz, dV)");
        }
        // Stored corners have been through any conversion already; a second one would turn them
        // again. The new manager gets corners but no grid, so it needs its own Init.
        if (!poCounter->AddScanAreaPoint(dHz, dV, false))
        {
            UTL_ASSERT_TEXT("oTmpMgr.AddScanAreaPoint(dHz, dV, false)");
        }
    }
    return poCounter;
}
} // namespace REP::TPS
