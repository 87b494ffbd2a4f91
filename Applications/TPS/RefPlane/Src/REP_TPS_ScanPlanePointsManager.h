#pragma once
#include "REP_TPS_PlaneAreaManager.h"
#include "REP_TPS_PlaneRectAreaPointsIterator.h"
#include "REP_TPS_ScanPointsManager.h"
#include "TPI/InstrumentSetupC.h"

namespace REP::TPS
{
// Scans the reference plane: the grid lies in the plane (along its grid orientation when it
// has one), its spacings are metres, and every node is measured in the direction in which
// the instrument of the set-up sees it.
class ScanPlanePointsManagerC : public ScanPointsManagerC
{
public:
    // Without a set-up the instrument's current one is taken, again for the first corner of
    // every new area: the corners are aimed at from the station the scan runs on.
    ScanPlanePointsManagerC(const REP_PlaneC& oPlane, const TPI::InstrumentSetupC* poSetup);

    bool Init(double dStep1, double dStep2, bool bScanBoundary) override;
    // Hz a circle reading; the sight is put onto the plane.
    bool AddScanAreaPoint(double dHz, double dV, bool bConvert) override;
    bool GetLimits(double& dLimit1a, double& dLimit1b, double& dLimit2a, double& dLimit2b) const override;
    double GetAreaSize() const override { return m_oPlaneAreaManager.GetAreaSize(); }
    bool IsGridPointInArea(uint32_t unColumn, uint32_t unRow) const override;
    bool GetBorderIntersections(const ScanPointC& oA, const ScanPointC& oB,
                                std::vector<ScanPointC>& vecResult) const override;
    void GetBorderPoints(uint32_t unRowA, uint32_t unRowB, std::vector<ScanPointC>& vecResult) const override;
    bool HzVToPlaneCoords(double dHz, double dV, double& dX, double& dZ) const override;
    void TraceAreaDefinition() const override;
    const PlaneAreaManagerC& GetPlaneAreaManager() const { return m_oPlaneAreaManager; }
    const TPI::InstrumentSetupC& GetInstrumentSetup() const { return m_oInstrumentSetup; }

protected:
    std::unique_ptr<ScanPointsManagerC> CreateCountingManager() const override;

private:
    // The corner's direction into the result, when it converts.
    void AppendCorner(const GMP::Point3DC& oCorner, const char* pszAssertion, std::vector<ScanPointC>& vecResult) const;

    TPI::InstrumentSetupC m_oInstrumentSetup;
    bool m_bCurrentSetup;
    const REP_PlaneC& m_roPlane;
    PlaneRectAreaPointsIteratorC m_oGrid;
    PlaneAreaManagerC m_oPlaneAreaManager;
};
} // namespace REP::TPS
