#pragma once
#include "OBS/SubjectC.h"
#include "Common/StringC.h"
#include "TPI/MeasDataC.h"
#include "TPI/SimulatedInstrumentC.h"

#include <cstdint>
#include <optional>

namespace TPI
{
// The instrument interface of the one instrument, in front of the core facade: the handle
// of the last measurement and the measurement of a handle, the laser pointer and what the
// instrument says it is.
class SensorC
{
public:
    static constexpr int PRESENT_MODE = 1;
    static SensorC* Instance();

    // The handle of the measurement delivered last; 0 before any.
    long GetMeasHandleLast() const;
    // False for a handle whose measurement is no longer kept.
    bool GetMeasurement(long lHandle, MeasDataC& oMeasData) const;
    bool IsLaserPointerOn() const;
    // Both answer CPI::RC_OK once the laser pointer is as asked.
    int ActivateLaserPointer();
    int DeactivateLaserPointer();
    const SimulatedInstrumentC::DescriptionS& GetInstrumentDescription() const;
    // Whether the instrument answers: its records (version, modes) can be read only then.
    bool IsConnected() const;
    // The compensator's present mode, which the inclinations are asked with.
    int GetPresentMode() const;
    // The inclinations along and across the telescope (radians) in that mode; false
    // when the compensator reports none.
    bool GetInclinations(int nMode, double& dAlong, double& dAcross) const;
    // The compensator's status (1 in range, 0 off, 2 tilt, 3 old values, 4 out of range).
    int GetCompensatorStatus() const;
    // Told the status (event id) whenever the instrument reports it anew.
    OBS::SubjectC& GetCompensatorSubject() { return m_oCompensatorSubject; }
    void AnnounceCompensatorStatus();
    // The instrument's notifications (event id: the key, argument: the kind). A prism
    // search tells of itself with the search kind: running when it starts, then found or
    // stopped (nothing found).
    static constexpr long NK_Search = 3;
    // A distance with target aiming tells with this kind that it found no prism in the
    // search field (stopped).
    static constexpr long NK_Distance = 1;
    enum NotifyKeyE : long
    {
        NKEY_Running = 1,
        NKEY_Found = 2,
        NKEY_Stopped = 3
    };
    OBS::SubjectC& GetNotifySubject() { return m_oNotifySubject; }
    void AnnounceNotify(long lKey, long lKind) { m_oNotifySubject.Notify(lKey, lKind); }
    // Whether the instrument follows a prism continuously now.
    bool IsTracking() const;
    // The instrument's tracking reset after an error or the end of tracking: its automation
    // gives up what it was doing.
    void OnTrackingEnded();
    // Locked onto a prism now; and whether locking is possible, a prism being in view.
    bool IsLocked() const;
    bool IsLockPossible() const;
    // A fresh angle measurement where the telescope points; false without a set-up.
    bool MeasureAngles(MeasDataC& oMeasData) const;
    // The instrument's serial identity ("SIM01"); false when it reports none.
    bool GetInstrumentId(StringC& strId) const;
    // The automation's state: 1 idle, 5 positioning, 6 searching.
    int GetAutomationState() const;
    // CPI::RC_OK once the automation uses fast increments only.
    int SetAutoModeOnlyFastInc(bool bOn);
    // The sub-pixel mode of the target recognition changes only while the automation is
    // idle; CPI::RC_OK once it is as asked.
    int SetSubPixel(bool bOn);
    bool IsSubPixelOn() const;
    // Following a prism locked on; locked on a prism; the instrument can aim at and
    // search targets itself.
    bool IsTrackingPrism() const { return IsTracking() && IsLocked(); }
    bool IsPrismLocked() const { return IsLocked(); }
    bool IsAutomationAvailable() const;
    // The instrument's software version packed in 32 bits (major, minor, build bytes).
    static constexpr uint32_t SOFTWARE_VERSION = 0x03020100;
    uint32_t GetSoftwareVersion() const { return SOFTWARE_VERSION; }
    // An application asks for the controller to be switched off once it has ended.
    void RequestSwitchOff() { m_bSwitchOffRequested = true; }
    bool IsSwitchOffRequested() const { return m_bSwitchOffRequested; }
    // The instrument's clock record: universal time, month 1-12.
    struct DateTimeS
    {
        uint16_t unYear = 0;
        uint8_t ucMonth = 0;
        uint8_t ucDay = 0;
        uint8_t ucHour = 0;
        uint8_t ucMinute = 0;
        uint8_t ucSecond = 0;
        uint8_t ucReserved = 0;
        bool operator==(const DateTimeS&) const = default;
    };
    static constexpr int CLOCK_SELECTOR_DateAndTime = 2;
    // CPI::RC_OK once the instrument's clock is set from the record; only the date and
    // time selector sets it.
    int SetDateAndTime(const DateTimeS& oRecord, int nSelector);
    // The record the clock was set from last; empty before any.
    const std::optional<DateTimeS>& GetDateAndTime() const { return m_oDateAndTime; }

    SensorC(const SensorC&) = delete;
    SensorC& operator=(const SensorC&) = delete;

private:
    SensorC() = default;
    OBS::SubjectC m_oCompensatorSubject;
    OBS::SubjectC m_oNotifySubject;
    std::optional<DateTimeS> m_oDateAndTime;
    bool m_bSwitchOffRequested = false;
};

// The instrument interface, as the applications reach it.
SensorC* Sensor();
} // namespace TPI
