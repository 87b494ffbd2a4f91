#pragma once
#include "FFX_MessageRecords.h"
#include "FFX_TPS_CalcResection.h"
#include "FFX_TPS_PrismAreaSearchProcedure.h"
#include "FFX_TPS_TrackErrorHandler.h"
#include "GUI/ControllerC.h"
#include "GUI/TimerC.h"
#include "OBS/MemberCommandC.h"
#include "STW_AutoTracking.h"
#include "STW_LockstepConfig.h"
#include "STW_Prediction.h"
#include "STW_PrismSearchSlot.h"
#include "STW_TrackScreen.h"
#include "SensorData/PositionC.h"
#include "TBL/MeasurementC.h"
#include "TPI/InstrumentSetupC.h"

namespace GMP
{
class Point3DC;
}

namespace FFX::TPS
{
class MainTrackDialogC;
class MainTrackModelC;
class PrismAreaSearchControllerC;
class TpsConfigModelC;

// The one working screen of application 10142. F1, or the machine system, sets the
// instrument to lockstep distances locked on the prism and tracks: every valid measurement
// goes to the machine system as tracking data, gaps are bridged by predicted positions for
// one second at most, leaving the operating range is told at once and every 10 s, and the
// station is re-set up by resection from the machine system's GNSS targets. With automatic
// tracking the prism is taken up again every 7 s while it is lost.
class MainTrackControllerC : public GUI::ControllerC,
                             public TBL::MeasurementC,
                             public STW::TrackScreenC<MainTrackModelC, MainTrackDialogC>
{
public:
    static constexpr long CTL_PositTelescope = 0;
    static constexpr long CTL_PrismSearch = 2;
    // The framework's measurement-start guard; the positioning back after a failed search
    // takes an id of its own, the guard's being taken in the one list of sub-controllers.
    static constexpr long CTL_MeasStart = 1;
    static constexpr long CTL_PositTelescopeBack = 3;
    static constexpr long MST_Stopped = 1;
    static constexpr long MST_Running = 2;
    static constexpr long lAUTO_TRACKING_MS = 7000;
    static constexpr long lRANGE_PERIOD_MS = 10000;
    static constexpr uint16_t unPREDICTION_SAMPLES = 20;
    static constexpr uint16_t unPREDICTION_COEFFICIENTS = 3;

    explicit MainTrackControllerC(TpsConfigModelC* poConfigModel);
    ~MainTrackControllerC() override;
    MainTrackControllerC(const MainTrackControllerC&) = delete;
    MainTrackControllerC& operator=(const MainTrackControllerC&) = delete;

    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void SetMeasFunctionKeys(int nState) override;
    bool StartMeasurement() override;
    void StopMeasurement() override;
    void OnMeasurementEvent(long lEvent, long lParameter) override;
    // A search that begins is told to the machine system; one that ended, found or not,
    // leaves the application ready for its commands.
    void OnOperationSearchEvent(long lEvent, long lState) override;

    long GetSurveyState() const { return m_lSurveyState; }
    // Turns the telescope to the angles: with bDeferred later, through the application's
    // notifier, as the machine system's positioning.
    virtual void PositTelescopeToAngles(double dHz, double dV, bool bDeferred);
    // Turns the telescope onto the reflector standing on the point (its height and the
    // station's raised by the reflector and instrument heights); false when the direction
    // cannot be computed.
    bool PositTelescopeToPoint(GMP::Point3DC& oPoint);
    virtual void SetAutoTrackingTimer(bool bOn);
    virtual void SetRangeEvents(bool bOn);
    virtual void OnSurveyStateChanged(long lState);
    virtual void OnApplEvent(long lId, long lValue);
    virtual void OnAutoTrackingTimer(long lId, long lArgument);
    virtual void OnRangeTimer(long lId, long lArgument);
    virtual void OnPredictionTimer(long lId, long lArgument);
    virtual void CheckRange();
    bool IsMeasurementValid() const;
    // The turn direction and current horizontal angle of a 360-degree search towards the
    // machine; false when either is not known.
    bool GetSearchDirection(bool& bTurnRight, double& dCurrentHz);

    PrismAreaSearchProcedureC& GetSearchProcedure() { return m_oSearchProcedure; }
    // The searches as the prism search sub-controller; refused while one is registered.
    void StartAtrWindowSearch();
    void StartAreaSearch(double dHzLeft, double dHzRight, double dVUpper, double dVLower);
    void StartWideSweepSearch();
    // The running search when it sweeps a window; null otherwise.
    PrismAreaSearchControllerC* GetAreaSearchController() const;
    // The wide search found nothing: the telescope turns back to where it began once the
    // search has closed.
    virtual void OnSearchFailed();

    void AddResectionTarget(const ResectionTargetS& oTarget);
    void SetResectionTargetAccuracy(double dPosition, double dHeight);
    CalcResectionC& GetResection() { return m_oResection; }
    void RemoveStationPointFromJob();
    // The height difference from the station to the target of the current measurement.
    double GetHeightDifference() const;
    const SensorData::PositionC& GetLastPosition() const { return m_oLastPosition; }

private:
    bool IsAutoTracking() const;
    void SendTracking(const TPI::MeasDataC& oMeasurement, const SensorData::PositionC& oPosition, bool bPredicted);
    void OnSearchClosed(long lExitCode);
    // The instrument's configuration of before tracking given back.
    void RestoreConfig();

    long m_lSurveyState = MST_Stopped;
    bool m_bTooClose = false;
    bool m_bTooFar = false;
    bool m_bFirstMeasurement = false;
    bool m_bReturnAfterSearch = false;
    double m_dReturnHz = 0.0;
    double m_dReturnV = 0.0;
    STW::LockstepConfigC m_oLockstepConfig;
    PrismAreaSearchProcedureC m_oSearchProcedure{this};
    TrackErrorHandlerC m_oErrorHandler{this};
    STW::PredictionC m_oPrediction;
    STW::AutoTrackingC m_oAutoTracking{lAUTO_TRACKING_MS, [this] { OnAutoTrackingTimer(0, 0); }};
    GUI::TimerC m_oRangeTimer;
    GUI::TimerC m_oPredictionTimer;
    OBS::MemberCommandC<MainTrackControllerC> m_oApplObserver{this, &MainTrackControllerC::OnApplEvent};
    OBS::MemberCommandC<MainTrackControllerC> m_oRangeCommand{this, &MainTrackControllerC::OnRangeTimer};
    OBS::MemberCommandC<MainTrackControllerC> m_oPredictionCommand{this, &MainTrackControllerC::OnPredictionTimer};
    SensorData::PositionC m_oLastPosition;
    CalcResectionC m_oResection;
    STW::PrismSearchSlotC m_oSearchSlot{*this, CTL_PrismSearch};
};
} // namespace FFX::TPS
