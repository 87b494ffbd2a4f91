#pragma once
#include "REP_TPS_ScanConfigurator.h"

namespace GMP
{
class Point3DC;
}

namespace REP::TPS
{
// Scanning a grid on the reference plane: the spacings are metres along the plane's local
// X and Z, the corners points of the plane.
class PlaneScanConfiguratorC : public ScanConfiguratorC
{
public:
    // The manager takes the instrument's set-up as it is when the corners are aimed at.
    PlaneScanConfiguratorC(OBS::SubjectC* poChangeEvent, const REP_PlaneC& oPlane);

    void SetDistSpacings(double, double) override {}
    // The corners lie no further apart than the instrument can measure.
    bool IsScanAreaValid() const override;
    void StoreScanningInfo(const ODM::DbObjectC& oApplication, ODM::DbDatabaseC* poDatabase) override;
    const REP_PlaneC* GetPlane() const override { return &m_roPlane; }
    // The limits in plane-local coordinates.
    void GetLimitPoints(GMP::Point3DC& oPoint1, GMP::Point3DC& oPoint2) const;

private:
    const REP_PlaneC& m_roPlane;
};
} // namespace REP::TPS
