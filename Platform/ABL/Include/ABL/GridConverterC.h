#pragma once
#include "Common/StringC.h"
#include "SensorData/PositionC.h"

namespace ABL
{
// Brings the positions a sensor measured into the job's grid before the stake-out and
// survey models compare them with design positions. It works through the framework's
// coordinate converter on the measurement job's coordinate system: a grid position passes
// unchanged, any other converts where the converter can use the job's system and fails
// otherwise. A failure never
// throws: the caller takes its own failure path and may show the converter's code.
class GridConverterC
{
public:
    GridConverterC() = default;

    // Converts the position in place; false, the position untouched, when it cannot be.
    bool Convert(SensorData::PositionC& oPosition);
    // The converter's code of the last failed conversion; 0 when the last one passed.
    long GetErrorCode() const { return m_lErrorCode; }
    // Whether the converter is set up: the job names a coordinate system it can use.
    bool IsSetUp() const;
    // Whether the grid's axes are mirrored, so that azimuths computed in it change sign.
    bool IsMirrored() const;
    // The name of the job's coordinate system; empty without one.
    StringC GetCoordSystemName() const;

private:
    long m_lErrorCode = 0;
};
} // namespace ABL
