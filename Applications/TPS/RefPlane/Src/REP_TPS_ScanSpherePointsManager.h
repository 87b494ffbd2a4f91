#pragma once
#include "REP_TPS_ScanPointsManager.h"
#include "REP_TPS_SphereAreaManager.h"
#include "REP_TPS_SphereRectAreaPointsIterator.h"

namespace REP::TPS
{
// Scans any surface: the grid lies in the directions around the instrument, its spacings
// are angles, and an area that winds around the instrument is scanned all the way round.
class ScanSpherePointsManagerC : public ScanPointsManagerC
{
public:
    ScanSpherePointsManagerC() : ScanPointsManagerC(m_oGrid, m_oSphereAreaManager) {}

    bool Init(double dStep1, double dStep2, bool bScanBoundary) override;
    // Hz a grid bearing to be turned into a circle reading when bConvert is set.
    bool AddScanAreaPoint(double dHz, double dV, bool bConvert) override;
    bool GetLimits(double& dLimit1a, double& dLimit1b, double& dLimit2a, double& dLimit2b) const override;
    double GetAreaSize() const override { return 0.0; }
    bool IsGridPointInArea(uint32_t unColumn, uint32_t unRow) const override;
    bool GetBorderIntersections(const ScanPointC& oA, const ScanPointC& oB,
                                std::vector<ScanPointC>& vecResult) const override;
    void GetBorderPoints(uint32_t unRowA, uint32_t unRowB, std::vector<ScanPointC>& vecResult) const override;
    bool HzVToPlaneCoords(double, double, double&, double&) const override { return false; }
    void TraceAreaDefinition() const override;
    const SphereAreaManagerC& GetSphereAreaManager() const { return m_oSphereAreaManager; }

protected:
    std::unique_ptr<ScanPointsManagerC> CreateCountingManager() const override;

private:
    SphereRectAreaPointsIteratorC m_oGrid;
    SphereAreaManagerC m_oSphereAreaManager;
};
} // namespace REP::TPS
