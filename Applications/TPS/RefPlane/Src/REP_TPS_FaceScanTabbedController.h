#pragma once
#include "ABL/PointIdIncrementC.h"
#include "Common/StringC.h"
#include "GUI/TabbedControllerC.h"
#include "REP_TPS_MeasErrorHandler.h"
#include "TBL/MeasurementC.h"
#include "TPI/InstrumentSetupC.h"

#include <memory>

namespace ODM
{
class DbObjectC;
}

namespace REP::TPS
{
class IntegrationTestHelperC;
class RepTpsRefPlaneModelC;
class ScanConfiguratorC;

// The scan itself: the motorised instrument turns to one grid direction after the other
// and measures reflectorless; a point too far from the plane is rejected, a good one is
// stored with the next point id (on the plane with its scanning record), a failed shot is
// tried twice more. F3 pauses and resumes, F1 stops and then closes. While scanning the
// job writes without waiting for the disk and the laser pointer and the video are off.
// Pages: the progress, the video where the instrument has one, the map.
class FaceScanTabbedControllerC : public GUI::TabbedControllerC, public TBL::MeasurementC
{
public:
    enum ScanStateE : int32_t
    {
        SS_Idle = 0,
        SS_Scanning = 1,
        SS_Paused = 2,
        SS_Completed = 3,
        SS_Stopped = 4
    };
    static constexpr long CTL_MeasStart = 0;
    // The raw records of the scan's points.
    static constexpr short RECORD_KIND = 104;
    static constexpr long APPL_RECORD_NUMBER = 10037;
    static constexpr long SENSOR_KIND = 2;
    // The video facility the live page needs.
    static constexpr long VIDEO_FACILITY = 514;
    // Attempts at one direction before it is rejected.
    static constexpr short MAX_RETRIES = 2;

    explicit FaceScanTabbedControllerC(RepTpsRefPlaneModelC* poModel);
    ~FaceScanTabbedControllerC() override;

    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    // The back key while scanning or paused stops the scan and stays.
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnF1Pressed() override;
    void OnF3Pressed() override;

    bool Store() override;
    bool IsAutoMeasAllowed(int nKind) override;
    void OnTargetPointMeasFinished(int nResult) override;
    void OnSensorRecord(long lEvent) override;

    virtual void SetMeasApplication();
    virtual void SetScanResultFilter();
    virtual bool WriteScanningResult(const ODM::DbObjectC& oPoint);

    int32_t GetScanState() const { return m_nScanState; }
    const ABL::PointIdIncrementC& GetPointIdIncrement() const { return m_oPointIDInc; }
    const IntegrationTestHelperC* GetVerification() const { return m_poVerification.get(); }
    MeasErrorHandlerC& GetErrorHandler() { return m_oErrorHandler; }

private:
    RepTpsRefPlaneModelC* GetTpsModel() const;
    ScanConfiguratorC* GetConfigurator() const;
    void SetState(int32_t nState);
    void EnterScanning();
    void LeaveScanning();
    void MeasureCurrentPoint();
    bool StorePoint();
    bool NextPoint();
    void StopScan();
    void Pause();
    void SetVideoLive(bool bOn);
    void OnShotFailed();
    void RejectPoint(ScanConfiguratorC& oConfigurator);
    void FinishShot(int nColumn, int nRow);
    void SetKey(unsigned short unKey, unsigned long ulToken);
    void RemoveKey(unsigned short unKey);

    short m_nRetries = 0;
    MeasErrorHandlerC m_oErrorHandler;
    ABL::PointIdIncrementC m_oPointIDInc;
    int32_t m_nScanState = SS_Idle;
    bool m_bPointPending = false;
    StringC m_strSecurityLevel = StringC(L"HIGH");
    TPI::MeasConfigC m_oMeasConfigBackup;
    bool m_bLaserPointerWasOn = false;
    std::unique_ptr<IntegrationTestHelperC> m_poVerification;
    RepTpsRefPlaneModelC* m_poModel;
};
} // namespace REP::TPS
