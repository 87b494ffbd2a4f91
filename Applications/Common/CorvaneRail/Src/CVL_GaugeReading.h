#pragma once
#include "GUI/EventReceiverC.h"
#include "GUI/TimerC.h"
#include "KRT/ValueC.h"

namespace CVL
{
class BaseRuleConnectorC;

// What a track-gauge device's connector knows of the device: its model, the last values
// it measured and the prism's place on it, when the last complete reading came and how
// many came, and the receivers and timers of its port, poll and watchdog.
class GaugeReadingC
{
public:
    explicit GaugeReadingC(BaseRuleConnectorC* poConnector);

    // Model 0, no reading, no values.
    void Reset();
    // The measured values and the time of the last reading; the position and the
    // reflector values stay.
    void ClearMeasured();
    bool IsComplete() const { return m_oGauge.IsValid() && m_oCant.IsValid() && m_oInclination.IsValid(); }

    // What each reading touches lies together: the port's receiver and the measured values.
    int m_nDeviceModel = 0;
    GUI::EventReceiverC m_oPortReceiver;
    // Metres; the inclination in radians; the time in seconds of the day.
    KRT::ValueC m_oGauge;
    KRT::ValueC m_oCant;
    KRT::ValueC m_oInclination;
    KRT::ValueC m_oPosition;
    KRT::ValueC m_oTimeOfLastReading;
    int m_nReadingCount = 0;
    KRT::ValueC m_oReflectorOffset;
    KRT::ValueC m_oReflectorHeight;
    GUI::TimerC m_oPollTimer;
    GUI::EventReceiverC m_oPollReceiver;
    GUI::TimerC m_oWatchdogTimer;
    GUI::EventReceiverC m_oWatchdogReceiver;
};
} // namespace CVL
