#pragma once
#include "SensorData/PositionC.h"
#include "TPI/MeasDataC.h"
#include "TPI/SimulatedInstrumentC.h"

#include <optional>

namespace TPI
{
// The framework's facade of the instrument: the record that belongs to a sensor event,
// the current record and position, the capability query, the laser pointer and the
// follow-up after a stored point.
class OrlaCoreFacade
{
public:
    // Keeps a record the instrument delivered; its event number is answered.
    static long AddRecord(const MeasDataC& oRecord);
    // The record of that event; empty for an event that brought none.
    static std::optional<MeasDataC> GetRecord(long lEvent);
    // The event of the record delivered last; 0 before any.
    static long GetLastEvent();
    // The last record delivered and the grid position it measured (empty without a
    // set-up, a position or any record).
    static std::optional<MeasDataC> GetCurrentRecord();
    static std::optional<SensorData::PositionC> GetCurrentPosition();
    static void ClearRecords();
    // After a point was stored outside tracking the current record is used up.
    static void AfterStore();

    static bool HasCapability(unsigned long ulCapability);
    // The instrument's description: model, name, tracking and scanning.
    static const SimulatedInstrumentC::DescriptionS& GetInstrumentDescription();
    // The instrument's reset after an error: what it measured is dropped and it stands idle.
    static void ResetInstrument();
    static bool SetLaserPointer(bool bOn);
    static bool IsLaserPointerOn();
    // Whether the instrument answers; with bCheck it is asked now (the simulated one is
    // asked either way).
    static bool IsInstrumentAvailable(bool bCheck);

    // The grid position of the point a record measured from a set-up: station, instrument
    // height and orientation, the record's angles and slope distance, its target offsets
    // (cross to the right of the sight, length along it, height) and reflector height.
    static SensorData::PositionC ComputePosition(const MeasDataC& oRecord, const SensorData::PositionC& oStation,
                                                 double dInstrumentHeight, double dOrientation);
    // The target's height over the station point: the sight's rise from the instrument's
    // axis, the instrument height above the station, less the record's reflector height.
    static double ComputeHeightDifference(const MeasDataC& oRecord, double dInstrumentHeight);

    // What the polar inverse found.
    enum PolarResultE : int
    {
        PR_None = 0,
        // The azimuth only: the target has no height.
        PR_Horizontal = 10,
        // Azimuth, zenith angle and the distances.
        PR_Full = 11
    };
    struct PolarS
    {
        double dAzimuth = 0.0;
        double dZenith = 0.0;
        double dSlopeDist = 0.0;
        double dHorizDist = 0.0;
        double dHeightDiff = 0.0;
    };
    // From the station (its height plus the instrument height) to the target (the
    // reflector at its height above it): the azimuth clockwise from grid north into one
    // turn, and with heights on both ends the zenith angle and the distances. PR_None
    // without plan coordinates or when the points coincide in plan.
    static int ComputePolarInverse(const SensorData::PositionC& oStation, double dInstrumentHeight,
                                   const SensorData::PositionC& oTarget, double dReflectorHeight, PolarS& oPolar);

    // A polar observation: the values its bits declare valid (OV_*; 27 is the
    // horizontal and vertical angle, the horizontal distance and the height difference)
    // and the reflector height. The height difference runs from the tilting axis to the
    // reflector.
    enum ObservationValueE : unsigned long
    {
        OV_HorizAngle = 1,
        OV_VertAngle = 2,
        OV_SlopeDist = 4,
        OV_HorizDist = 8,
        OV_HeightDiff = 16
    };
    struct PolarObservationS
    {
        unsigned long ulValid = 0;
        double dHz = 0.0;
        double dV = 0.0;
        double dSlopeDist = 0.0;
        double dHorizDist = 0.0;
        double dHeightDiff = 0.0;
        float fReflectorHeight = 0.0F;
    };
    // What the polar point computation found: beside PR_Horizontal and PR_Full (a point
    // without or with its height), PP_NoStation for a station without plan position and
    // PP_NoObservation for an observation without horizontal angle and distance.
    static constexpr int PP_NoStation = 1;
    static constexpr int PP_NoObservation = 2;
    // The grid position of the observed point from the station: its bearing is the
    // observation's horizontal angle plus the set-up's orientation and the orientation
    // correction; its height comes from the station's height, the instrument and the
    // reflector height and the height difference, when all are there.
    static int ComputePolarPoint(const SensorData::PositionC& oStation, double dOrientation,
                                 const PolarObservationS& oObservation, double dOrientationCorrection,
                                 double dInstrumentHeight, SensorData::PositionC& oPoint);
};
} // namespace TPI
