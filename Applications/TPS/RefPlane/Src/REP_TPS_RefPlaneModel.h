#pragma once
#include "Common/StringC.h"
#include "REP_RefPlaneModel.h"
#include "TBL/SurveyModelC.h"

#include <memory>

namespace REP::TPS
{
class ScanConfiguratorC;

// The model of the total-station build: the live measurement of the instrument, a line of
// sight without distance put onto the plane, the station written in plane coordinates with
// every stored measurement, and the settings of the scan tasks kept in an archive of their
// own (set 2 of the application).
class RepTpsRefPlaneModelC : public RefPlaneModelC, public TBL::SurveyModelC
{
public:
    // The scan settings as the archive keeps them.
    struct ArchiveDataS
    {
        double dPlaneSpacing1 = 0.5;
        double dPlaneSpacing2 = 0.5;
        StringC strStartPtId = StringC(L"Scan0001");
        unsigned long ulPtIdInc = 1;
        StringC strStartIdJob;
        double dSurfaceSpacing1;
        double dSurfaceSpacing2;
        double dDistBasedRange = 15.0;
        long lScanMeasMode = 0;
        bool bBoundaryEnabled = false;
        ArchiveDataS();
    };
    static constexpr unsigned long SCAN_ARCHIVE = 2;
    static constexpr unsigned long SCAN_ARCHIVE_VERSION = 2;

    explicit RepTpsRefPlaneModelC(ODM::DbDatabaseC* poDatabase);
    ~RepTpsRefPlaneModelC() override;

    GUI::ModelC* GetSurveyModel() override { return this; }
    void SetTask(long lTask) override;
    void UpdatePosition() override;
    bool CreateDbApplSettings(const ODM::DbObjectC& oApplication) override;
    bool IsTaskAvailable(long) const override { return true; }
    ODM::DbObjectC GetStationPoint() override;
    SensorData::PositionC GetStationPosition() override;
    bool IsPositionWithoutOffsets() override;

    // "Scan0001" again in a job other than the one the id was set in.
    const StringC& GetStartPtId();
    void SetStartPtId(const StringC& strId);
    unsigned long GetPtIdInc() const { return m_ulPtIdInc; }
    // 0 is refused.
    bool SetPtIdInc(unsigned long ulIncrement);
    // Null while measuring to the plane.
    ScanConfiguratorC* GetScanConfigurator();
    // False, the data unchanged, without an archive.
    static bool LoadArchive(ArchiveDataS& oData);
    static bool StoreArchive(const ArchiveDataS& oData);

private:
    StringC CurrentJobName() const;
    // The configurator's settings into the archive data of the task it serves.
    void CopyConfigurator(long lTask, ArchiveDataS& oData) const;
    // Puts the line of sight of an angle-only measurement onto the plane.
    void IntersectWithPlane(const TPI::MeasDataC& oRecord);

    StringC m_strStartPtId;
    unsigned long m_ulPtIdInc = 0;
    StringC m_strStartIdJob;
    std::unique_ptr<ScanConfiguratorC> m_poScanConfigurator;
};
} // namespace REP::TPS
