/*
 * Collects the points of one id from a job, averages the measured ones and judges how far they lie
 * apart. Read replaces the former content and ends with ComputeMean, so mean and spreads always
 * belong to the positions held. AreLimitsExceeded only compares and changes nothing. Points
 * without a height still count for the plan position.
 */
#include "ABL/PointAveragingC.h"

#include "ABL/PointStoreC.h"
#include "GMP/UndefinedValue.h"
#include "ODM/DbDatabaseC.h"

#include <algorithm>
#include <cmath>

namespace ABL
{
namespace
{
// Both tests are needed: a position may have three dimensions and still carry an undefined height.
bool HasHeight(const SensorData::PositionC& oPosition)
{
    return oPosition.GetDimension() >= 3 && !GMP::IsUndefined(oPosition.GetHeight());
}
} // namespace

void PointAveragingC::Read(const ODM::DbDatabaseC& oJob, const StringC& strId)
{
    m_vAveraged.clear();
    m_ulListed = 0;
    if (!strId.IsEmpty())
    {
        // A filter by id would select by prefix for an id that ends in '*'.
        for (const ODM::DbObjectC& oRef : oJob.FindPoints(ODM::DbPointFilterS()))
        {
            ODM::DbPointS oPoint;
            if (!oJob.LoadPoint(oRef, oPoint) || oPoint.m_strId != strId)
            {
                continue;
            }
            // Counts every point with this id, whatever its class; only measured ones go on into
            // the average. One entered and two measured points give 3 listed and 2 averaged.
            ++m_ulListed;
            if (oPoint.m_nPointClass == PointStoreC::CLASS_Measured)
            {
                m_vAveraged.emplace_back(oPoint.m_dEast, oPoint.m_dNorth, oPoint.m_dHeight, oPoint.m_nDimension,
                                         oPoint.m_nCoordSystemKind);
            }
        }
    }
    // Runs for an empty id as well, which resets the mean and the spreads.
    ComputeMean();
}

unsigned long PointAveragingC::GetCount(int nKind) const
{
    return nKind == CK_Averaged ? static_cast<unsigned long>(m_vAveraged.size()) : m_ulListed;
}

void PointAveragingC::ComputeMean()
{
    m_oMean = SensorData::PositionC();
    m_dPlanSpread = 0.0;
    m_dHeightSpread = 0.0;
    if (m_vAveraged.empty())
    {
        return;
    }
    double dEast = 0.0;
    double dNorth = 0.0;
    double dHeight = 0.0;
    // Heights have their own divisor. With heights of 10 and 12 and a third point without one, the
    // mean is 22 / 2 = 11, while the plan mean divides by 3.
    unsigned long ulHeights = 0;
    for (const SensorData::PositionC& oPosition : m_vAveraged)
    {
        dEast += oPosition.GetEast();
        dNorth += oPosition.GetNorth();
        if (HasHeight(oPosition))
        {
            dHeight += oPosition.GetHeight();
            ++ulHeights;
        }
    }
    const double dCount = static_cast<double>(m_vAveraged.size());
    m_oMean = SensorData::PositionC(dEast / dCount, dNorth / dCount,
                                    ulHeights == 0 ? GMP::UNDEFINED_DOUBLE : dHeight / static_cast<double>(ulHeights),
                                    ulHeights == 0 ? 2 : 3, SensorData::PositionC::CK_Grid);
    // A second pass, as the distances need the finished mean. Each spread is the largest distance
    // from the mean, not the distance between the outermost points.
    for (const SensorData::PositionC& oPosition : m_vAveraged)
    {
        m_dPlanSpread = std::max(m_dPlanSpread, std::hypot(oPosition.GetEast() - m_oMean.GetEast(),
                                                           oPosition.GetNorth() - m_oMean.GetNorth()));
        if (ulHeights != 0 && HasHeight(oPosition))
        {
            m_dHeightSpread = std::max(m_dHeightSpread, std::fabs(oPosition.GetHeight() - m_oMean.GetHeight()));
        }
    }
}

bool PointAveragingC::AreLimitsExceeded(short nMode, double dPlanLimit, double dHeightLimit) const
{
    if (nMode == PointStoreC::AVG_Automatic)
    {
        // A single point is its own mean and has no spread to judge. Reaching a limit exactly does
        // not exceed it.
        return m_vAveraged.size() >= 2 && (m_dPlanSpread > dPlanLimit || m_dHeightSpread > dHeightLimit);
    }
    // This mode compares exactly two points; with more or fewer it reports nothing.
    if (nMode != PointStoreC::AVG_Confirm || m_vAveraged.size() != 2)
    {
        return false;
    }
    const SensorData::PositionC& oFirst = m_vAveraged[0];
    const SensorData::PositionC& oSecond = m_vAveraged[1];
    // The distance between the two points, twice their distance from the mean. Two points 0.10
    // apart exceed a limit of 0.06 here, while the automatic mode sees a spread of 0.05 and
    // accepts them.
    const bool bPlan =
        std::hypot(oFirst.GetEast() - oSecond.GetEast(), oFirst.GetNorth() - oSecond.GetNorth()) > dPlanLimit;
    // If either height is missing, only the plan position decides.
    const bool bHeight = HasHeight(oFirst) && HasHeight(oSecond) &&
                         std::fabs(oFirst.GetHeight() - oSecond.GetHeight()) > dHeightLimit;
    return bPlan || bHeight;
}
} // namespace ABL
