#pragma once
#include "REP_TPS_AreaManager.h"
#include "REP_TPS_ScanPoint.h"
#include <initializer_list>
#include <utility>
#include <vector>

namespace REP::TPS
{
// Elevation (pi/2 - V) and Hz of a direction: the form the great-circle formulas take.
std::pair<double, double> ToSphericalPoint(const ScanPointC& oPoint);
// Brings Hz values that straddle the 0/2pi seam onto one side of it (by 2pi added to the
// small ones), so that they compare as the telescope turns.
void UnwrapHz(std::initializer_list<double*> vecHz);

// A scan area of directions seen from the instrument (Hz, V in radians), which may cross the
// 0/2pi seam or go all the way around.
class SphereAreaManagerC : public AreaManagerC
{
public:
    void Clear() override { m_vecPoints.clear(); }
    void RemoveLastPoint() override;
    uint16_t GetPointCount() const override { return static_cast<uint16_t>(m_vecPoints.size()); }
    virtual bool AddPoint(const double& dHz, const double& dV);
    bool GetPoint(uint16_t unIndex, double& dHz, double& dV) const;
    // One continuous Hz interval (the second limit may pass 2pi) and the V interval.
    virtual bool GetLimits(double& dHzLimit1, double& dHzLimit2, double& dVLimit1, double& dVLimit2,
                           bool& b360DegreeScan) const;
    virtual bool IsInside(double dHz, double dV) const;
    uint16_t CountCrossings(const ScanPointC& oPoint) const;
    // The crossings of the straight Hz/V segment a-b with the border.
    bool IntersectBorder(const ScanPointC& oA, const ScanPointC& oB, std::vector<ScanPointC>& vecOut) const;

private:
    std::vector<std::pair<ScanPointC, ScanPointC>> GetEdges() const;
    std::vector<ScanPointC> m_vecPoints;
};
} // namespace REP::TPS
