/*
 * Keeps the latest measurement record under a running event number, converts between polar
 * measurements and coordinates, and passes instrument queries on to the simulated instrument.
 * AddRecord replaces the record and returns its number, which GetRecord needs to fetch it again.
 * GetCurrentPosition joins the held record with the instrument setup and hands both to
 * ComputePosition. The Compute methods touch no shared state; they work in radians, with bearings
 * counted from north towards east.
 */
#include "TPI/OrlaCoreFacade.h"

#include "TPI/InstrumentSetupC.h"
#include "TPI/SimulatedInstrumentC.h"

#include <cmath>
#include <numbers>

namespace TPI
{
namespace
{
// One instance serves the whole process, so a record added by one caller is what the others read.
struct RecordsS
{
    long lLastEvent = 0;
    std::optional<MeasDataC> oLast;
};

RecordsS& Records()
{
    static RecordsS s_oRecords;
    return s_oRecords;
}
} // namespace

long OrlaCoreFacade::AddRecord(const MeasDataC& oRecord)
{
    RecordsS& oRecords = Records();
    oRecords.oLast = oRecord;
    // The first record gets 1, so 0 means that nothing has been added yet.
    return ++oRecords.lLastEvent;
}

std::optional<MeasDataC> OrlaCoreFacade::GetRecord(long lEvent)
{
    // Records are delivered one at a time: an event's record is the last one while it is handled.
    const RecordsS& oRecords = Records();
    // With 5 as the last number, 4 gives nothing, and so does 5 once the record has been cleared.
    return lEvent == oRecords.lLastEvent ? oRecords.oLast : std::nullopt;
}

long OrlaCoreFacade::GetLastEvent()
{
    return Records().lLastEvent;
}

std::optional<MeasDataC> OrlaCoreFacade::GetCurrentRecord()
{
    return Records().oLast;
}

std::optional<SensorData::PositionC> OrlaCoreFacade::GetCurrentPosition()
{
    const std::optional<MeasDataC>& oRecord = Records().oLast;
    const InstrumentSetupC oSetup;
    // The record is tested before it is dereferenced. Without a setup there is no station to
    // compute from.
    if (!oRecord || !oRecord->HasPosition() || oSetup.Get() == nullptr)
    {
        return std::nullopt;
    }
    return ComputePosition(*oRecord, oSetup.GetStationPosition(), oSetup.GetInstrumentHeight(), oSetup.GetOrientation());
}

void OrlaCoreFacade::ClearRecords()
{
    // lLastEvent stays, so the next record gets a new number and an old number can't fetch it.
    Records().oLast.reset();
}

void OrlaCoreFacade::AfterStore()
{
    Records().oLast.reset();
}

void OrlaCoreFacade::ResetInstrument()
{
    Records().oLast.reset();
    // State 1 is the one SensorC::IsTracking takes as no measurement running.
    SimulatedInstrumentC::Instance().SetMeasurementState(1);
}

const SimulatedInstrumentC::DescriptionS& OrlaCoreFacade::GetInstrumentDescription()
{
    return SimulatedInstrumentC::Instance().GetDescription();
}

bool OrlaCoreFacade::HasCapability(unsigned long ulCapability)
{
    return SimulatedInstrumentC::Instance().HasCapability(ulCapability);
}

bool OrlaCoreFacade::SetLaserPointer(bool bOn)
{
    SimulatedInstrumentC::Instance().SetLaser(bOn);
    return true;
}

bool OrlaCoreFacade::IsLaserPointerOn()
{
    return SimulatedInstrumentC::Instance().IsLaserOn();
}

bool OrlaCoreFacade::IsInstrumentAvailable(bool)
{
    return SimulatedInstrumentC::Instance().IsConnected();
}

SensorData::PositionC OrlaCoreFacade::ComputePosition(const MeasDataC& oRecord, const SensorData::PositionC& oStation,
                                                      double dInstrumentHeight, double dOrientation)
{
    const double dBearing = oRecord.m_dHz + dOrientation;
    const double dSin = std::sin(dBearing);
    const double dCos = std::cos(dBearing);
    // m_dV is counted from the vertical: a slope distance of 100 at pi/2 is 100 in plan and 0 in
    // height.
    const double dHorizontal = oRecord.m_dSlopeDistance * std::sin(oRecord.m_dV);
    const double dCross = oRecord.m_adTargetOffsets[MeasDataC::TO_Cross];
    const double dLength = oRecord.m_adTargetOffsets[MeasDataC::TO_Length];
    // Length runs along the bearing and cross to its right. At bearing 0 a cross of 1 adds 1 to
    // east; at pi/2 it takes 1 from north.
    const double dEast = oStation.GetEast() + dHorizontal * dSin + dCross * dCos + dLength * dSin;
    const double dNorth = oStation.GetNorth() + dHorizontal * dCos - dCross * dSin + dLength * dCos;
    const double dHeight = oStation.GetHeight() + dInstrumentHeight + oRecord.m_dSlopeDistance * std::cos(oRecord.m_dV) +
                           oRecord.m_adTargetOffsets[MeasDataC::TO_Height] - oRecord.m_fReflectorHeight;
    return SensorData::PositionC(dEast, dNorth, dHeight, 3, SensorData::PositionC::CK_Grid);
}

double OrlaCoreFacade::ComputeHeightDifference(const MeasDataC& oRecord, double dInstrumentHeight)
{
    return oRecord.m_dSlopeDistance * std::cos(oRecord.m_dV) + dInstrumentHeight - oRecord.m_fReflectorHeight;
}

int OrlaCoreFacade::ComputePolarInverse(const SensorData::PositionC& oStation, double dInstrumentHeight,
                                        const SensorData::PositionC& oTarget, double dReflectorHeight, PolarS& oPolar)
{
    if (!oStation.HasPlan() || !oTarget.HasPlan())
    {
        return PR_None;
    }
    const double dEast = oTarget.GetEast() - oStation.GetEast();
    const double dNorth = oTarget.GetNorth() - oStation.GetNorth();
    const double dHorizontal = std::hypot(dEast, dNorth);
    // Coinciding points have no azimuth. The negated test also catches NaN, which a test for <=
    // 0.0 would let pass.
    if (!(dHorizontal > 0.0))
    {
        return PR_None;
    }
    constexpr double TWO_PI = 2.0 * std::numbers::pi;
    oPolar = PolarS();
    // With east as first argument the angle counts from north. East -1 and north 0 give -pi/2,
    // which is then raised to 3*pi/2.
    oPolar.dAzimuth = std::atan2(dEast, dNorth);
    if (oPolar.dAzimuth < 0.0)
    {
        oPolar.dAzimuth += TWO_PI;
    }
    const bool bHeights = oStation.GetDimension() != 2 && oTarget.GetDimension() != 2 &&
                          !GMP::IsUndefined(oStation.GetHeight()) && !GMP::IsUndefined(oTarget.GetHeight());
    if (!bHeights)
    {
        return PR_Horizontal;
    }
    oPolar.dHorizDist = dHorizontal;
    // Counted from instrument axis to reflector: station 100, instrument 1.5, target 102 and
    // reflector 1.3 give 1.8.
    oPolar.dHeightDiff = oTarget.GetHeight() + dReflectorHeight - oStation.GetHeight() - dInstrumentHeight;
    oPolar.dSlopeDist = std::hypot(dHorizontal, oPolar.dHeightDiff);
    oPolar.dZenith = std::atan2(dHorizontal, oPolar.dHeightDiff);
    return PR_Full;
}

int OrlaCoreFacade::ComputePolarPoint(const SensorData::PositionC& oStation, double dOrientation,
                                      const PolarObservationS& oObservation, double dOrientationCorrection,
                                      double dInstrumentHeight, SensorData::PositionC& oPoint)
{
    if (!oStation.HasPlan())
    {
        return PP_NoStation;
    }
    constexpr unsigned long PLAN = OV_HorizAngle | OV_HorizDist;
    // Both bits must be set; a test for non-zero would accept an angle without a distance.
    if ((oObservation.ulValid & PLAN) != PLAN)
    {
        return PP_NoObservation;
    }
    const double dBearing = oObservation.dHz + dOrientation + dOrientationCorrection;
    const double dEast = oStation.GetEast() + oObservation.dHorizDist * std::sin(dBearing);
    const double dNorth = oStation.GetNorth() + oObservation.dHorizDist * std::cos(dBearing);
    // A missing height difference or station height lowers the result to a plan point instead of
    // failing.
    const bool bHeight = (oObservation.ulValid & OV_HeightDiff) != 0 && oStation.GetDimension() != 2 &&
                         !GMP::IsUndefined(oStation.GetHeight());
    if (!bHeight)
    {
        oPoint = SensorData::PositionC(dEast, dNorth, GMP::UNDEFINED_DOUBLE, 2, SensorData::PositionC::CK_Grid);
        return PR_Horizontal;
    }
    // Reverses the height step of ComputePolarInverse: 100 + 1.5 + 1.8 - 1.3 gives 102 again.
    const double dHeight =
        oStation.GetHeight() + dInstrumentHeight + oObservation.dHeightDiff - oObservation.fReflectorHeight;
    oPoint = SensorData::PositionC(dEast, dNorth, dHeight, 3, SensorData::PositionC::CK_Grid);
    return PR_Full;
}
} // namespace TPI
