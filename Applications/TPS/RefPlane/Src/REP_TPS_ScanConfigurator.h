#pragma once
#include <cstdint>
#include <memory>

namespace ODM
{
class DbDatabaseC;
class DbGenericResultC;
class DbObjectC;
} // namespace ODM

namespace OBS
{
class SubjectC;
}

namespace TBL
{
class MeasTargetFlagsC;
}

namespace TPI
{
class MeasConfigC;
}

namespace REP
{
class REP_PlaneC;
}

namespace REP::TPS
{
class PointsIteratorI;
class ScanPointsManagerC;

// Everything a grid scan needs between its definition and its end: the two spacings, the
// outline, the boundary choice, the measuring mode, the counters of the running scan and
// the walk over the points still to be measured. The grid itself is the manager's.
class ScanConfiguratorC
{
public:
    // Fired on the change event when a counter of the running scan changes.
    static constexpr long CHG_ScanCounters = 2;
    // More points than this are not counted: an estimate of one more reads "more than".
    static constexpr int32_t MAX_ESTIMATED_POINTS = 20001;
    static constexpr long SMM_Tracking = 1;

    virtual ~ScanConfiguratorC();
    ScanConfiguratorC(const ScanConfiguratorC&) = delete;
    ScanConfiguratorC& operator=(const ScanConfiguratorC&) = delete;

    virtual void StartScan();
    // False, the walk released, past the last point.
    virtual bool MoveToNextPoint();
    virtual bool GetPointDir(double& dHz, double& dV);
    virtual bool GetPointInfo(int& nColumn, int& nRow);
    virtual bool GetPointPlaneCoords(double& dX, double& dZ);
    double GetSpacing1() const { return m_dSpacing1; }
    void SetSpacing1(double dSpacing);
    // At most the extent of the area between its limits.
    bool IsSpacing1Valid(double dSpacing) const;
    double GetSpacing2() const { return m_dSpacing2; }
    void SetSpacing2(double dSpacing);
    bool IsSpacing2Valid(double dSpacing) const;
    void SetDistBasedRange(double dRange) { m_dDistBasedRange = dRange; }
    double GetDistBasedRange() const { return m_dDistBasedRange; }
    virtual void SetDistSpacings(double dDistHz, double dDistV) = 0;
    // A circle reading and zenith angle of the telescope.
    bool AddAreaPoint(double dHz, double dV);
    void RemoveLastAreaPoint();
    uint16_t GetAreaPointCount() const;
    virtual bool IsScanAreaValid() const = 0;
    // Square metres; 0 for a surface.
    double GetScanArea() const;
    // Reaching MAX_ESTIMATED_POINTS sets the flag.
    int32_t GetEstimatedPointCount(bool* pbLimitReached);
    int32_t GetScannedCount() const { return m_nScannedCount; }
    void SetScannedCount(int32_t nCount);
    int32_t GetRejectedCount() const { return m_nRejectedCount; }
    void SetRejectedCount(int32_t nCount);
    // The scanning information of the application record of a stored measurement.
    virtual void StoreScanningInfo(const ODM::DbObjectC& oApplication, ODM::DbDatabaseC* poDatabase) = 0;
    void SetupMeasurement(TBL::MeasTargetFlagsC& oRequest, long lValue) const;
    void GetMeasConfig(TPI::MeasConfigC& oConfig) const;
    bool IsTrackingMode() const { return m_lScanMeasMode == SMM_Tracking; }
    virtual const REP_PlaneC* GetPlane() const { return nullptr; }
    virtual bool BackupParams();
    // False without a backup.
    virtual bool RestoreParams();
    long GetScanMeasMode() const { return m_lScanMeasMode; }
    void SetScanMeasMode(long lMode) { m_lScanMeasMode = lMode; }
    bool IsBoundaryEnabled() const { return m_bBoundaryEnabled; }
    void SetBoundaryEnabled(bool bEnabled);

protected:
    ScanConfiguratorC(std::unique_ptr<ScanPointsManagerC> poManager, OBS::SubjectC* poChangeEvent);
    ScanPointsManagerC& GetManager() const { return *m_poScanPointsManager; }
    // A record of one outline corner, linked to the application record.
    static ODM::DbGenericResultC CreatePolygonPointRecord(const ODM::DbObjectC& oApplication,
                                                          ODM::DbDatabaseC* poDatabase);
    // The manager's limits; a failure is reported.
    bool GetManagerLimits(double& dLimit1a, double& dLimit1b, double& dLimit2a, double& dLimit2b) const;

private:
    // The manager's grid for the current settings, when it has none.
    void PrepareGrid();
    void ReleaseIterator();

    struct ParamsS
    {
        double dSpacing1 = 0.0;
        double dSpacing2 = 0.0;
        long lScanMeasMode = 0;
        double dDistBasedRange = 0.0;
        bool bBoundaryEnabled = false;
    };

    std::unique_ptr<ScanPointsManagerC> m_poScanPointsManager;
    double m_dSpacing1 = 0.5;
    double m_dSpacing2 = 0.5;
    int32_t m_nScannedCount = 0;
    int32_t m_nRejectedCount = 0;
    OBS::SubjectC* m_poChangeEvent;
    long m_lScanMeasMode = 0;
    double m_dDistBasedRange = 0.0;
    std::unique_ptr<PointsIteratorI> m_poScanPointsIterator;
    bool m_bBoundaryEnabled = false;
    bool m_bGridPrepared = false;
    bool m_bBackupValid = false;
    ParamsS m_oBackup;
};
} // namespace REP::TPS
