/*
 * Presents the simulated instrument to callers as a single sensor object. Measurements and the
 * laser go through OrlaCoreFacade, while angles, lock, compensator and automation state come
 * straight from SimulatedInstrumentC. Time-dependent questions pass in the present device clock
 * time. The sensor itself keeps little: the last date and time set, and the subject that announces
 * the compensator status.
 */
#include "TPI/SensorC.h"

#include "CPI/ResultCodes.h"
#include "Common/DeviceClockC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/OrlaCoreFacade.h"
#include "TPI/SimulatedInstrumentC.h"

namespace TPI
{
SensorC* SensorC::Instance()
{
    static SensorC s_oSensor;
    return &s_oSensor;
}

SensorC* Sensor()
{
    return SensorC::Instance();
}

long SensorC::GetMeasHandleLast() const
{
    return OrlaCoreFacade::GetLastEvent();
}

bool SensorC::GetMeasurement(long lHandle, MeasDataC& oMeasData) const
{
    // Just the latest handle can succeed, and not after its record has been cleared. On failure
    // oMeasData keeps its old content.
    const std::optional<MeasDataC> oRecord = OrlaCoreFacade::GetRecord(lHandle);
    if (!oRecord)
    {
        return false;
    }
    oMeasData = *oRecord;
    return true;
}

bool SensorC::IsLaserPointerOn() const
{
    return OrlaCoreFacade::IsLaserPointerOn();
}

int SensorC::ActivateLaserPointer()
{
    return OrlaCoreFacade::SetLaserPointer(true) ? CPI::RC_OK : CPI::RC_Failed;
}

int SensorC::DeactivateLaserPointer()
{
    return OrlaCoreFacade::SetLaserPointer(false) ? CPI::RC_OK : CPI::RC_Failed;
}

const SimulatedInstrumentC::DescriptionS& SensorC::GetInstrumentDescription() const
{
    return OrlaCoreFacade::GetInstrumentDescription();
}

int SensorC::GetPresentMode() const
{
    // The simulated instrument's compensator knows one mode.
    return PRESENT_MODE;
}

bool SensorC::GetInclinations(int nMode, double& dAlong, double& dAcross) const
{
    const auto& oInclinations = SimulatedInstrumentC::Instance().GetCompensator().oInclinations;
    // The inclinations are optional; the outputs stay untouched when there are none or another
    // mode is asked for.
    if (nMode != PRESENT_MODE || !oInclinations)
    {
        return false;
    }
    dAlong = oInclinations->first;
    dAcross = oInclinations->second;
    return true;
}

bool SensorC::IsConnected() const
{
    return SimulatedInstrumentC::Instance().IsConnected();
}

void SensorC::OnTrackingEnded()
{
    // Back to idle, the state SetSubPixel requires before it accepts a change.
    SimulatedInstrumentC::Instance().SetAutomationState(SimulatedInstrumentC::AUTOMATION_Idle);
}

bool SensorC::IsLocked() const
{
    return SimulatedInstrumentC::Instance().IsLocked(DeviceClockC::Instance().GetMilliseconds());
}

bool SensorC::MeasureAngles(MeasDataC& oMeasData) const
{
    // Only the angles: the telescope stays where it points, whatever the lock would follow.
    // A disconnected instrument measures nothing.
    if (InstrumentSetupC().Get() == nullptr || !IsConnected())
    {
        return false;
    }
    const SimulatedInstrumentC& oInstrument = SimulatedInstrumentC::Instance();
    // Starting from a fresh record keeps distances of an earlier measurement from surviving beside
    // the new angles; FLAG_Angles then marks what was measured. The result is not added to the
    // facade's records, so the last handle stays the same.
    oMeasData = MeasDataC();
    oMeasData.m_dHz = oInstrument.GetHz();
    oMeasData.m_dV = oInstrument.GetV();
    oMeasData.m_llTime = DeviceClockC::Instance().GetMilliseconds();
    oMeasData.m_unFlags = MeasDataC::FLAG_Angles;
    return true;
}

bool SensorC::IsLockPossible() const
{
    // Asks whether the prism is in view at this moment, which is separate from IsLocked.
    return SimulatedInstrumentC::Instance().IsPrismInView(DeviceClockC::Instance().GetMilliseconds());
}

int SensorC::GetCompensatorStatus() const
{
    return SimulatedInstrumentC::Instance().GetCompensator().nStatus;
}

void SensorC::AnnounceCompensatorStatus()
{
    // The status itself is sent as the event, so observers learn it without asking back.
    m_oCompensatorSubject.Notify(GetCompensatorStatus(), 0);
}

bool SensorC::IsTracking() const
{
    // Following the prism: a measurement runs in one of the continuous EDM modes.
    const int nEDMMode = MeasConfigC().GetEDMMode();
    // Both conditions are needed: a continuous EDM mode alone, with the measurement state at 1, is
    // not tracking.
    return SimulatedInstrumentC::Instance().GetMeasurementState() != 1 &&
           (nEDMMode == MeasDataC::EM_Tracking || nEDMMode == MeasDataC::EM_FastTracking ||
            nEDMMode == MeasDataC::EM_Lockstep);
}

bool SensorC::GetInstrumentId(StringC& strId) const
{
    const std::string& strReported = SimulatedInstrumentC::Instance().GetDescription().strInstrumentId;
    // strId is written even when the instrument reports no id; it is then empty and the result is
    // false.
    strId = StringC::FromUtf8(strReported);
    return !strReported.empty();
}

int SensorC::GetAutomationState() const
{
    return SimulatedInstrumentC::Instance().GetAutomationState();
}

int SensorC::SetAutoModeOnlyFastInc(bool /*bOn*/)
{
    // The simulated automation turns at one speed only.
    return CPI::RC_OK;
}

int SensorC::SetSubPixel(bool bOn)
{
    SimulatedInstrumentC& oInstrument = SimulatedInstrumentC::Instance();
    // The failure is asked for only when the automation is idle. Either refusal leaves the
    // sub-pixel setting as it was.
    if (oInstrument.GetAutomationState() != SimulatedInstrumentC::AUTOMATION_Idle ||
        oInstrument.TakeFailure(SimulatedInstrumentC::FAIL_SubPixel))
    {
        return CPI::RC_Failed;
    }
    oInstrument.SetSubPixel(bOn);
    return CPI::RC_OK;
}

int SensorC::SetDateAndTime(const DateTimeS& oRecord, int nSelector)
{
    // Another selector is refused before the failure is asked for, and m_oDateAndTime then keeps
    // its value.
    if (nSelector != CLOCK_SELECTOR_DateAndTime ||
        SimulatedInstrumentC::Instance().TakeFailure(SimulatedInstrumentC::FAIL_Clock))
    {
        return CPI::RC_Failed;
    }
    // The value is just kept here; the device clock that stamps measurements is not set by it.
    m_oDateAndTime = oRecord;
    return CPI::RC_OK;
}

bool SensorC::IsAutomationAvailable() const
{
    // The prism search and the prism lock together.
    const SimulatedInstrumentC& oInstrument = SimulatedInstrumentC::Instance();
    // One capability without the other gives false.
    return oInstrument.HasCapability(8) && oInstrument.HasCapability(16);
}

bool SensorC::IsSubPixelOn() const
{
    return SimulatedInstrumentC::Instance().IsSubPixelOn();
}
} // namespace TPI
