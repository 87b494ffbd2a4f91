#pragma once
#include "GUI/ApplicationC.h"
#include "OBS/MemberCommandC.h"
#include "OBS/SubjectC.h"

#include <cstdint>

namespace FFX
{
class ConfigModelC;

// The application for a GNSS machine system, whatever the sensor: its state as the
// machine system reads it, why its station changed last, and its own notifier, through
// which work a command must not do inside the port event is done later.
class FusionfixApplC : public GUI::ApplicationC
{
public:
    static constexpr long CTL_MainTrack = 0;
    static constexpr long CTL_Config = 1;
    // Notifications on the application's notifier.
    static constexpr long EVT_Started = 5001;
    static constexpr long EVT_StateChanged = 5002;
    static constexpr long EVT_StartSearch = 5008;
    static constexpr long EVT_ActivateSubController = 5009;
    static constexpr long EVT_ComputeResection = 5012;
    // Why the station changed: a benching height, or this application's own resection.
    static constexpr long REASON_BenchingHeight = 0x20;
    static constexpr long REASON_Resection = 0x2222;

    enum StateE : int32_t
    {
        ST_Starting = 0,
        ST_Ready = 3,
        ST_Tracking = 5,
        ST_Busy = 6
    };

    FusionfixApplC() = default;
    ~FusionfixApplC() override = default;

    virtual void SetState(long lState);
    virtual long GetState() const { return m_lState; }
    virtual void SetStationChangeReason(long lReason) { m_lStationChangeReason = lReason; }
    virtual long GetStationChangeReason() const { return m_lStationChangeReason; }
    virtual void OnApplEvent(long lId, long lValue) {}
    void LogApplicationVersion() const;

    void Start(long lApplicationId) override;
    void OnApplicationStarted() override;

    ConfigModelC* GetConfigModel() const;
    OBS::SubjectC& GetNotifier() { return m_oNotifier; }
    // Notifies through the event queue: the observers run after the present event.
    void Announce(long lId, long lValue);
    // The machine system's requests; false when the application cannot carry one out now.
    virtual bool StartTracking();
    virtual bool StopTracking();

protected:
    // The tracking controller's F1, which starts and stops tracking.
    virtual bool PressTrackingKey();

private:
    void OnNotified(long lId, long lValue) { OnApplEvent(lId, lValue); }

    long m_lState = ST_Starting;
    long m_lStationChangeReason = 0;
    OBS::SubjectC m_oNotifier;
    OBS::MemberCommandC<FusionfixApplC> m_oNotifyCommand{this, &FusionfixApplC::OnNotified};
};
} // namespace FFX
