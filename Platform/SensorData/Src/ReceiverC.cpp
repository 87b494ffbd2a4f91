/*
 * Simulates a satellite receiver that produces position epochs from a rover which stands still or
 * moves in a straight line. While switched on, it observes the rover at each due time on the
 * device clock, numbers the epoch, keeps it in a bounded queue and notifies observers with its
 * number. Observers use that number to fetch the epoch through GetPosition. When fed from outside
 * it schedules nothing, and epochs arrive through TakeEpoch instead.
 */
#include "Kesta/ReceiverC.h"

#include "Common/DeviceClockC.h"
#include "SensorData/AntennaSetupC.h"

#include <algorithm>
#include <cmath>

namespace Kesta
{
namespace
{
// A 3D quality split evenly over the three axes: two of them in plan, one in height.
constexpr double PLAN_SHARE = 0.816496580927726;
constexpr double HEIGHT_SHARE = 0.5773502691896258;
} // namespace

ReceiverC& ReceiverC::Instance()
{
    static ReceiverC s_oReceiver;
    return s_oReceiver;
}

void ReceiverC::Reset()
{
    // Cancels the queued epoch first, so none falls due on half-reset state.
    SwitchOff();
    m_bFedFromOutside = false;
    m_oFoot.reset();
    m_oTarget.reset();
    m_llMoveStart = 0;
    m_llMoveDuration = 0;
    SetFix(FIX_Fixed);
    m_bFailInit = false;
    m_bOption = false;
    m_usCurrentId = 0;
    m_dqEpochs.clear();
    SensorData::AntennaSetupC::ResetCurrent();
}

double ReceiverC::DefaultQuality(FixKindE eFix)
{
    switch (eFix)
    {
    case FIX_Autonomous: return 3.0;
    case FIX_CodeDifferential: return 0.5;
    case FIX_Float: return 0.2;
    case FIX_Fixed: return 0.02;
    case FIX_None: break;
    }
    return 0.0;
}

void ReceiverC::SetQualities(EpochS& oEpoch, double d3DQuality)
{
    oEpoch.d3DQuality = d3DQuality;
    // The squares of the two shares add up to one: a 3D quality of 0.02 gives about 0.0163 in plan
    // and 0.0115 in height.
    oEpoch.dPlanQuality = d3DQuality * PLAN_SHARE;
    oEpoch.dHeightQuality = d3DQuality * HEIGHT_SHARE;
}

void ReceiverC::TakeEpoch(EpochS oEpoch)
{
    if (!m_bOn)
    {
        return;
    }
    // Time and antenna height are set here, replacing whatever the caller put in.
    oEpoch.llTimeMs = DeviceClockC::Instance().GetMilliseconds();
    oEpoch.fAntennaHeight = SensorData::AntennaSetupC().GetVerticalHeight();
    Keep(oEpoch);
}

void ReceiverC::Keep(EpochS& oEpoch)
{
    // The number is an unsigned short and wraps from 65535 to 0.
    oEpoch.usId = ++m_usCurrentId;
    m_dqEpochs.push_back(oEpoch);
    if (m_dqEpochs.size() > KEPT_EPOCHS)
    {
        m_dqEpochs.pop_front();
    }
    // Notified after storing, so that an observer can already find the epoch by its number.
    m_oSubject.Notify(EVT_Epoch, oEpoch.usId);
}

void ReceiverC::SwitchOn()
{
    if (m_bOn)
    {
        return;
    }
    m_bOn = true;
    if (m_bFedFromOutside)
    {
        return;
    }
    // Epochs fall on whole multiples of the interval, as a receiver's do on the second.
    const int64_t llNow = DeviceClockC::Instance().GetMilliseconds();
    // The next multiple is strictly later than now: with an interval of 1000, both 2000 and 2500
    // give 3000.
    Schedule((llNow / EPOCH_INTERVAL_MS + 1) * EPOCH_INTERVAL_MS);
}

void ReceiverC::SwitchOff()
{
    m_bOn = false;
    DeviceClockC::Instance().Cancel(this);
}

void ReceiverC::Schedule(int64_t llDueMs)
{
    DeviceClockC::Instance().PostAt(this, llDueMs, [this, llDueMs]() { OnEpoch(llDueMs); });
}

void ReceiverC::OnEpoch(int64_t llDueMs)
{
    if (!m_bOn)
    {
        return;
    }
    EpochS oEpoch = Observe(llDueMs);
    // Counted from the due time, so late delivery adds no drift. Queued before Keep notifies, so
    // an observer that switches the receiver off cancels this epoch too.
    Schedule(llDueMs + EPOCH_INTERVAL_MS);
    Keep(oEpoch);
}

void ReceiverC::SetRover(const SensorData::PositionC& oFoot)
{
    m_oFoot = oFoot;
    m_oTarget.reset();
}

void ReceiverC::MoveRover(const SensorData::PositionC& oTo, int64_t llNowMs, int64_t llDurationMs)
{
    // A move that interrupts another starts from the point reached so far, not from the old start.
    m_oFoot = GetRoverFoot(llNowMs);
    // A duration of zero must not get past here, as GetRoverFoot divides by it.
    if (!m_oFoot || llDurationMs <= 0)
    {
        SetRover(oTo);
        return;
    }
    m_oTarget = oTo;
    m_llMoveStart = llNowMs;
    m_llMoveDuration = llDurationMs;
}

std::optional<SensorData::PositionC> ReceiverC::GetRoverFoot(int64_t llNowMs) const
{
    if (!m_oFoot || !m_oTarget)
    {
        return m_oFoot;
    }
    // Clamping holds the rover at its start before the move and at its target afterwards. With
    // start 1000, duration 4000 and now 2000 the share is 0.25, so an east going from 10 to 18
    // reads 12.
    const double dShare = std::clamp(static_cast<double>(llNowMs - m_llMoveStart) / static_cast<double>(m_llMoveDuration), 0.0, 1.0);
    const auto Between = [dShare](double dFrom, double dTo) { return dFrom + (dTo - dFrom) * dShare; };
    return SensorData::PositionC(Between(m_oFoot->GetEast(), m_oTarget->GetEast()),
                                 Between(m_oFoot->GetNorth(), m_oTarget->GetNorth()),
                                 Between(m_oFoot->GetHeight(), m_oTarget->GetHeight()), 3,
                                 SensorData::PositionC::CK_Geodetic);
}

void ReceiverC::SetFix(FixKindE eFix, std::optional<double> o3DQuality)
{
    m_eFix = eFix;
    m_d3DQuality = o3DQuality.value_or(DefaultQuality(eFix));
}

bool ReceiverC::Initialise(InitWayE eWay, double dKnownPointQuality)
{
    // The failure works once: it leaves FIX_None behind, and the next call succeeds.
    if (m_bFailInit)
    {
        m_bFailInit = false;
        SetFix(FIX_None);
        return false;
    }
    SetFix(FIX_Fixed, eWay == INIT_KnownPoint ? std::optional<double>(dKnownPointQuality) : std::nullopt);
    return true;
}

bool ReceiverC::GetPosition(unsigned short usId, EpochS& oEpoch) const
{
    // Epochs already dropped from the queue are not found, and oEpoch then stays unchanged.
    const auto it = std::find_if(m_dqEpochs.begin(), m_dqEpochs.end(), [usId](const EpochS& o) { return o.usId == usId; });
    if (it == m_dqEpochs.end())
    {
        return false;
    }
    oEpoch = *it;
    return true;
}

ReceiverC::EpochS ReceiverC::Observe(int64_t llNowMs) const
{
    EpochS oEpoch;
    oEpoch.llTimeMs = llNowMs;
    const std::optional<SensorData::PositionC> oFoot = GetRoverFoot(llNowMs);
    oEpoch.fAntennaHeight = SensorData::AntennaSetupC().GetVerticalHeight();
    // Without a rover, a fix or a usable antenna height the epoch still goes out, carrying its
    // time but no position.
    if (!oFoot || m_eFix == FIX_None || oEpoch.fAntennaHeight < 0.0F)
    {
        return oEpoch;
    }
    oEpoch.eFix = m_eFix;
    oEpoch.oPhaseCentre = SensorData::PositionC(oFoot->GetEast(), oFoot->GetNorth(),
                                                oFoot->GetHeight() + static_cast<double>(oEpoch.fAntennaHeight), 3,
                                                SensorData::PositionC::CK_Geodetic);
    oEpoch.oPhaseCentre.SetGeodeticDatum(SensorData::PositionC::GD_Global);
    oEpoch.oPhaseCentre.SetHeightKind(SensorData::PositionC::HK_Ellipsoidal);
    SetQualities(oEpoch, m_d3DQuality);
    return oEpoch;
}
} // namespace Kesta
