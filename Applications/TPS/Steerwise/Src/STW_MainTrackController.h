#pragma once
#include "Common/StringC.h"
#include "GUI/ControllerC.h"
#include "GUI/TimerC.h"
#include "OBS/MemberCommandC.h"
#include "STW_AutoTracking.h"
#include "STW_LockstepConfig.h"
#include "STW_PrismAreaSearchProcedure.h"
#include "STW_PrismSearchSlot.h"
#include "STW_Prediction.h"
#include "STW_TrackErrorHandler.h"
#include "STW_TrackScreen.h"
#include "TBL/MeasurementC.h"
#include "TPI/InstrumentSetupC.h"

#include <cstdint>

namespace GMP
{
class Point3DC;
}

namespace STW
{
class ConfigModelC;
class MainTrackDialogC;
class MainTrackModelC;
class PrismAreaSearchControllerC;

// The main screen of machine guidance. F1 sets the instrument up for tracking (lockstep
// distances locked on the prism) and starts it, or stops it and gives the instrument its
// settings of before. Every valid measurement goes to the machine PC as tracking data;
// while one is overdue, positions predicted from the recent horizontal distances bridge
// the gap, for one second at most. The measuring rate and a machine beyond the maximum
// distance are watched. The configuration is its sub-controller 6.
class MainTrackControllerC : public GUI::ControllerC,
                             public TBL::MeasurementC,
                             public TrackScreenC<MainTrackModelC, MainTrackDialogC>
{
public:
    static constexpr long CTL_PrismSelect = 0;
    static constexpr long CTL_ControlMeas = 1;
    static constexpr long CTL_PositTelescope = 2;
    static constexpr long CTL_PositTelescopeOrigin = 3;
    static constexpr long CTL_PrismSearch = 4;
    static constexpr long CTL_MeasStart = 5;
    static constexpr long CTL_Config = 6;
    // Measurement states as the keys show them.
    static constexpr long MST_Idle = 1;
    static constexpr long MST_Tracking = 2;
    // While tracking waits with automatic tracking, the lost prism is taken up this often.
    static constexpr long lLOST_LOCK_PERIOD_MS = 7000;

    explicit MainTrackControllerC(ConfigModelC* poConfigModel);
    ~MainTrackControllerC() override;
    MainTrackControllerC(const MainTrackControllerC&) = delete;
    MainTrackControllerC& operator=(const MainTrackControllerC&) = delete;

    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnShiftF2Pressed() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

    void SetMeasFunctionKeys(int nState) override;
    bool StartMeasurement() override;
    void StopMeasurement() override;
    void OnMeasurementEvent(long lEvent, long lParameter) override;
    // A prism search of the instrument: its start goes to the machine PC, its end leaves
    // the application ready.
    void OnSensorNotify(long lKey, long lKind) override;

    // Turns the telescope onto the reflector standing on the point (its height raised by
    // the reflector height), then tracking starts; false when the direction cannot be
    // computed.
    bool PositionTelescopeToPoint(GMP::Point3DC oPoint);
    // The previous value.
    bool SetStopConfirmation(bool bConfirm);
    bool ConfirmStopTracking();
    bool IsMeasDataValid() const;
    bool IsOnKnownPoint() const;

    PrismAreaSearchProcedureC& GetSearchProcedure() { return m_oSearchProcedure; }
    // The instrument's small-window search, or a sweep over the window, as the prism search
    // sub-controller; refused while a search runs.
    void StartAtrWindowSearch();
    void StartAreaSearch(double dHzLeft, double dHzRight, double dVUpper, double dVLower);
    // The running search when it sweeps a window; null otherwise.
    PrismAreaSearchControllerC* GetAreaSearchController() const;
    // Once the running search has closed the telescope turns back to where it began, and
    // tracking does not start.
    virtual void ReturnToSearchOrigin();
    // Turns the telescope to the horizontal circle reading and zenith angle.
    virtual void PositionTelescope(double dHz, double dV);
    TrackErrorHandlerC& GetTrackErrorHandler() { return m_oTrackErrorHandler; }

protected:
    virtual void OnTrackingStateChanged(long lState);
    virtual void OnApplEvent(long lId, long lValue);
    virtual void OnOutputTimer(long lId, long lArgument);
    virtual void UpdateMeasRate();
    virtual void SetMaxDistExceeded(bool bExceeded);
    virtual void OnMaxDistTimer(long lId, long lArgument);
    virtual void EnableLostLockWatch(bool bOn);
    virtual void OnLostLockTimer(long lId, long lArgument);
    virtual void OnCompensatorStatus(long lStatus, long lArgument);
    virtual void OnCompUpdateTimeout(long lId, long lArgument);

private:
    // The tracking data of the model's record and position, when tracking.
    void SendTrackingData();
    // Waits the configured minutes for the compensator to come into range.
    void StartCompTimer();
    bool IsAutoTracking() const;
    // A sub-task of the idle screen: the lock on the prism given up, the screen shown.
    void OpenSubTask(long lCtrlId);
    // The sub-controllers the framework lets go when they close, made anew.
    GUI::ControllerC* CreateSubTask(long lCtrlId) const;
    void OnSearchClosed(long lExitCode);

    long m_lMeasState = MST_Idle;
    bool m_bConfirmStop = true;
    bool m_bMaxDistExceeded = false;
    bool m_bFirstMeas = false;
    bool m_bCompTimedOut = false;
    bool m_bReturnToOrigin = false;
    double m_dOriginHz = 0.0;
    double m_dOriginV = 0.0;
    double m_dLastMeasTime = 0.0;
    double m_dIntervalSum = 0.0;
    int16_t m_nIntervalCount = 0;
    int16_t m_nMeasCounter = 0;
    LockstepConfigC m_oLockstepConfig;
    TrackErrorHandlerC m_oTrackErrorHandler;
    PrismSearchSlotC m_oSearchSlot{*this, CTL_PrismSearch};
    PredictionC m_oPrediction;
    PrismAreaSearchProcedureC m_oSearchProcedure;
    GUI::TimerC m_oOutputTimer;
    GUI::TimerC m_oMaxDistTimer;
    GUI::TimerC m_oCompTimer;
    AutoTrackingC m_oLostLockWatch{lLOST_LOCK_PERIOD_MS, [this] { OnLostLockTimer(0, 0); }};
    OBS::MemberCommandC<MainTrackControllerC> m_oOutputTimerObserver;
    OBS::MemberCommandC<MainTrackControllerC> m_oApplEventObserver;
    OBS::MemberCommandC<MainTrackControllerC> m_oMaxDistTimerObserver;
    OBS::MemberCommandC<MainTrackControllerC> m_oCompTimerObserver;
    OBS::MemberCommandC<MainTrackControllerC> m_oCompensatorObserver;

    static double s_dHzLast;
    static bool s_bFirstHz;
};
} // namespace STW
