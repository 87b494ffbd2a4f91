#pragma once
#include "SensorData/PositionC.h"
#include "TPI/MeasDataC.h"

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
    // The last record delivered and the grid position it measured (empty without a
    // set-up, a position or any record).
    static std::optional<MeasDataC> GetCurrentRecord();
    static std::optional<SensorData::PositionC> GetCurrentPosition();
    static void ClearRecords();
    // After a point was stored outside tracking the current record is used up.
    static void AfterStore();

    static bool HasCapability(unsigned long ulCapability);
    // The instrument's reset after an error: what it measured is dropped and it stands idle.
    static void ResetInstrument();
    static bool SetLaserPointer(bool bOn);
    static bool IsLaserPointerOn();

    // The grid position of the point a record measured from a set-up: station, instrument
    // height and orientation, the record's angles and slope distance, its target offsets
    // (cross to the right of the sight, length along it, height) and reflector height.
    static SensorData::PositionC ComputePosition(const MeasDataC& oRecord, const SensorData::PositionC& oStation,
                                                 double dInstrumentHeight, double dOrientation);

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
};
} // namespace TPI
