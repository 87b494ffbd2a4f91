#include "TPI/SimulatedInstrumentC.h"

#include "TPI/InstrumentSetupC.h"
#include "TPI/PrismSearchConfigC.h"

#include <algorithm>
#include <cmath>

namespace TPI
{
namespace
{
constexpr double TWO_PI = 6.283185307179586;
// A sight passes through the prism when it points at it this closely (radians).
constexpr double AIM_TOLERANCE = 1.0e-6;
constexpr unsigned long CAP_LASER_FIRST = 0x3000000;
constexpr unsigned long CAP_LASER_LAST = 0x3000006;

double Normalise(double dAngle)
{
    double d = std::fmod(dAngle, TWO_PI);
    if (d < 0.0)
    {
        d += TWO_PI;
    }
    return d;
}

// The smaller difference of two directions on the circle.
double CircleDifference(double dFrom, double dTo)
{
    const double d = Normalise(dTo - dFrom);
    return std::min(d, TWO_PI - d);
}

SimulatedInstrumentC::PointS StationOf(const InstrumentSetupC& oSetup)
{
    const SensorData::PositionC oStation = oSetup.GetStationPosition();
    return {oStation.GetEast(), oStation.GetNorth(), oStation.GetHeight()};
}
} // namespace

SimulatedInstrumentC& SimulatedInstrumentC::Instance()
{
    static SimulatedInstrumentC s_oInstrument;
    return s_oInstrument;
}

void SimulatedInstrumentC::Reset()
{
    m_oPrism.reset();
    m_oPrismTarget.reset();
    m_fPrismReflectorHeight = 0.0F;
    m_oGround.reset();
    std::fill(std::begin(m_abFailNext), std::end(m_abFailNext), false);
    m_dHz = 0.0;
    m_dV = TWO_PI / 4.0;
    m_bTargetLock = true;
    m_bLaser = false;
    std::fill(std::begin(m_adTargetOffsets), std::end(m_adTargetOffsets), 0.0);
    m_oLastDistance.reset();
    m_nMeasurementState = 1;
    InstrumentSetupC::ClearCurrent();
    // The first configuration of a run: prism EDM in standard mode, target aiming on.
    MeasConfigC::ClearCurrent();
    MeasConfigC().Activate();
    PrismSearchConfigC::ResetCurrent();
}

void SimulatedInstrumentC::SetPrism(const PointS& oFoot, float fReflectorHeight)
{
    m_oPrism = oFoot;
    m_oPrismTarget.reset();
    m_fPrismReflectorHeight = fReflectorHeight;
    MeasConfigC::SetCurrent(fReflectorHeight);
}

void SimulatedInstrumentC::RemovePrism()
{
    m_oPrism.reset();
    m_oPrismTarget.reset();
}

void SimulatedInstrumentC::MovePrism(const PointS& oTo, int64_t llNowMs, int64_t llDurationMs)
{
    if (!m_oPrism)
    {
        return;
    }
    m_oPrism = GetPrismFoot(llNowMs);
    m_oPrismTarget = oTo;
    m_llMoveStart = llNowMs;
    m_llMoveDuration = std::max<int64_t>(llDurationMs, 0);
}

std::optional<SimulatedInstrumentC::PointS> SimulatedInstrumentC::GetPrismFoot(int64_t llNowMs) const
{
    if (!m_oPrism || !m_oPrismTarget)
    {
        return m_oPrism;
    }
    if (m_llMoveDuration == 0 || llNowMs >= m_llMoveStart + m_llMoveDuration)
    {
        return m_oPrismTarget;
    }
    const double dShare = llNowMs <= m_llMoveStart ? 0.0 : double(llNowMs - m_llMoveStart) / double(m_llMoveDuration);
    return PointS{m_oPrism->dEast + dShare * (m_oPrismTarget->dEast - m_oPrism->dEast),
                  m_oPrism->dNorth + dShare * (m_oPrismTarget->dNorth - m_oPrism->dNorth),
                  m_oPrism->dHeight + dShare * (m_oPrismTarget->dHeight - m_oPrism->dHeight)};
}

bool SimulatedInstrumentC::TakeFailure(FailureE eFailure)
{
    const bool bFail = m_abFailNext[eFailure];
    m_abFailNext[eFailure] = false;
    return bFail;
}

void SimulatedInstrumentC::SetDirection(double dHz, double dV)
{
    m_dHz = Normalise(dHz);
    m_dV = std::clamp(dV, 0.0, TWO_PI / 2.0);
}

int64_t SimulatedInstrumentC::GetTurnDuration(double dHz, double dV) const
{
    const double dTurn = std::max(CircleDifference(m_dHz, dHz), std::fabs(dV - m_dV));
    return static_cast<int64_t>(std::ceil(dTurn / TURN_SPEED * 1000.0));
}

bool SimulatedInstrumentC::HasCapability(unsigned long ulCapability) const
{
    return ulCapability == CAP_DistanceKeys || (ulCapability >= CAP_LASER_FIRST && ulCapability <= CAP_LASER_LAST);
}

void SimulatedInstrumentC::SetTargetOffsets(double dCross, double dLength, double dHeight)
{
    m_adTargetOffsets[MeasDataC::TO_Cross] = dCross;
    m_adTargetOffsets[MeasDataC::TO_Length] = dLength;
    m_adTargetOffsets[MeasDataC::TO_Height] = dHeight;
}

MeasDataC SimulatedInstrumentC::Observe(const PointS& oStation, double dInstrumentHeight, double dOrientation,
                                        const PointS& oTarget, float fReflectorHeight, const double adOffsets[3])
{
    const double dEast = oTarget.dEast - oStation.dEast;
    const double dNorth = oTarget.dNorth - oStation.dNorth;
    const double dUp = oTarget.dHeight - (oStation.dHeight + dInstrumentHeight);
    const double dHorizontal = std::hypot(dEast, dNorth);
    MeasDataC oRecord;
    oRecord.m_dHz = Normalise(std::atan2(dEast, dNorth) - dOrientation);
    oRecord.m_dV = std::atan2(dHorizontal, dUp);
    oRecord.m_dSlopeDistance = std::hypot(dHorizontal, dUp);
    oRecord.m_fReflectorHeight = fReflectorHeight;
    std::copy(adOffsets, adOffsets + 3, oRecord.m_adTargetOffsets);
    oRecord.m_unFlags = MeasDataC::FLAG_Distance | MeasDataC::FLAG_Position;
    return oRecord;
}

void SimulatedInstrumentC::AimAtPrism(int64_t llNowMs)
{
    const InstrumentSetupC oSetup;
    const std::optional<PointS> oFoot = GetPrismFoot(llNowMs);
    if (oSetup.Get() == nullptr || !oFoot)
    {
        return;
    }
    const PointS oCentre{oFoot->dEast, oFoot->dNorth, oFoot->dHeight + m_fPrismReflectorHeight};
    const MeasDataC oSight =
        Observe(StationOf(oSetup), oSetup.GetInstrumentHeight(), oSetup.GetOrientation(), oCentre, 0.0F, m_adTargetOffsets);
    m_dHz = oSight.m_dHz;
    m_dV = oSight.m_dV;
}

std::optional<double> SimulatedInstrumentC::PrismDistance(const PointS& oStation, double dStationAxis, int64_t llNowMs)
{
    const std::optional<PointS> oFoot = GetPrismFoot(llNowMs);
    if (!oFoot)
    {
        return std::nullopt;
    }
    const InstrumentSetupC oSetup;
    const PointS oCentre{oFoot->dEast, oFoot->dNorth, oFoot->dHeight + m_fPrismReflectorHeight};
    const MeasDataC oSight = Observe(oStation, dStationAxis - oStation.dHeight, oSetup.GetOrientation(), oCentre, 0.0F,
                                     m_adTargetOffsets);
    const bool bInSight = CircleDifference(oSight.m_dHz, m_dHz) < AIM_TOLERANCE && std::fabs(oSight.m_dV - m_dV) < AIM_TOLERANCE;
    if (!m_bTargetLock && !bInSight)
    {
        return std::nullopt;
    }
    return oSight.m_dSlopeDistance;
}

std::optional<double> SimulatedInstrumentC::GroundDistance(double dStationAxis) const
{
    // Only a sight that points down reaches the level ground below the axis.
    const double dDown = -std::cos(m_dV);
    if (!m_oGround || dDown <= 0.0 || *m_oGround >= dStationAxis)
    {
        return std::nullopt;
    }
    return (dStationAxis - *m_oGround) / dDown;
}

std::optional<MeasDataC> SimulatedInstrumentC::Measure(bool bDistance, int nMeasuringMode, int64_t llNowMs)
{
    const InstrumentSetupC oSetup;
    if (oSetup.Get() == nullptr)
    {
        return std::nullopt;
    }
    const MeasConfigC oConfig;
    const PointS oStation = StationOf(oSetup);
    const double dAxis = oStation.dHeight + oSetup.GetInstrumentHeight();
    if (m_bTargetLock)
    {
        AimAtPrism(llNowMs);
    }
    MeasDataC oRecord;
    oRecord.m_nMode = nMeasuringMode;
    oRecord.m_dHz = m_dHz;
    oRecord.m_dV = m_dV;
    oRecord.m_fReflectorHeight = oConfig.GetReflectorHeight();
    std::copy(std::begin(m_adTargetOffsets), std::end(m_adTargetOffsets), oRecord.m_adTargetOffsets);
    oRecord.m_llTime = llNowMs;
    if (!bDistance)
    {
        if (m_oLastDistance)
        {
            oRecord.m_dSlopeDistance = *m_oLastDistance;
            oRecord.m_unFlags = MeasDataC::FLAG_Position;
        }
        return oRecord;
    }
    if (TakeFailure(FAIL_Distance))
    {
        return std::nullopt;
    }
    std::optional<double> oDistance = PrismDistance(oStation, dAxis, llNowMs);
    if (!oDistance && oConfig.GetEDMKind() == MeasDataC::EK_RL)
    {
        oDistance = GroundDistance(dAxis);
        // A reflectorless sight to the ground has no reflector.
        oRecord.m_fReflectorHeight = 0.0F;
    }
    if (!oDistance)
    {
        return std::nullopt;
    }
    m_oLastDistance = oDistance;
    oRecord.m_dSlopeDistance = *oDistance;
    oRecord.m_unFlags = MeasDataC::FLAG_Distance | MeasDataC::FLAG_Position;
    return oRecord;
}
} // namespace TPI
