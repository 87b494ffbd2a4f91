#pragma once
#include "REP_TPS_ScanConfigurator.h"

namespace REP::TPS
{
// Scanning any surface: the spacings are angles, the corners telescope directions. The
// spacings as distances at the range they were given for are kept to be shown again.
class SurfaceScanConfiguratorC : public ScanConfiguratorC
{
public:
    explicit SurfaceScanConfiguratorC(OBS::SubjectC* poChangeEvent);

    void SetDistSpacings(double dDistHz, double dDistV) override;
    double GetDistSpacingHz() const { return m_dDistSpacingHz; }
    double GetDistSpacingV() const { return m_dDistSpacingV; }
    bool IsScanAreaValid() const override { return true; }
    void StoreScanningInfo(const ODM::DbObjectC& oApplication, ODM::DbDatabaseC* poDatabase) override;
    bool BackupParams() override;
    bool RestoreParams() override;

private:
    double m_dDistSpacingHz = 0.0;
    double m_dDistSpacingV = 0.0;
    double m_dBackupDistSpacingHz = 0.0;
    double m_dBackupDistSpacingV = 0.0;
};
} // namespace REP::TPS
