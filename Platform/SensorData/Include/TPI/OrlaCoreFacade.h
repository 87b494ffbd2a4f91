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
    static bool SetLaserPointer(bool bOn);

    // The grid position of the point a record measured from a set-up: station, instrument
    // height and orientation, the record's angles and slope distance, its target offsets
    // (cross to the right of the sight, length along it, height) and reflector height.
    static SensorData::PositionC ComputePosition(const MeasDataC& oRecord, const SensorData::PositionC& oStation,
                                                 double dInstrumentHeight, double dOrientation);
};
} // namespace TPI
