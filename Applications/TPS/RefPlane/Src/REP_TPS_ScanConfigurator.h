#pragma once

namespace ODM
{
class DbDatabaseC;
class DbObjectC;
} // namespace ODM

namespace REP::TPS
{
// The settings of a scan task: its two spacings, the range at which angular spacings are
// taken, the measuring mode and whether the area has a boundary.
class ScanConfiguratorC
{
public:
    virtual ~ScanConfiguratorC() = default;

    double GetSpacing1() const { return m_dSpacing1; }
    void SetSpacing1(double dSpacing) { m_dSpacing1 = dSpacing; }
    double GetSpacing2() const { return m_dSpacing2; }
    void SetSpacing2(double dSpacing) { m_dSpacing2 = dSpacing; }
    double GetDistBasedRange() const { return m_dDistBasedRange; }
    void SetDistBasedRange(double dRange) { m_dDistBasedRange = dRange; }
    long GetScanMeasMode() const { return m_lScanMeasMode; }
    void SetScanMeasMode(long lMode) { m_lScanMeasMode = lMode; }
    bool IsBoundaryEnabled() const { return m_bBoundaryEnabled; }
    void SetBoundaryEnabled(bool bEnabled) { m_bBoundaryEnabled = bEnabled; }
    // The scanning information of a stored measurement; nothing is scanned yet.
    virtual bool StoreScanningInfo(const ODM::DbObjectC& oApplication, ODM::DbDatabaseC* poDatabase);

private:
    double m_dSpacing1 = 0.0;
    double m_dSpacing2 = 0.0;
    double m_dDistBasedRange = 0.0;
    long m_lScanMeasMode = 0;
    bool m_bBoundaryEnabled = false;
};
} // namespace REP::TPS
