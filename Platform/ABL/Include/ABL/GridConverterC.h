#pragma once
#include "SensorData/PositionC.h"

namespace ABL
{
// Brings the positions a sensor measured into the job's grid before the stake-out and
// survey models compare them with design positions. It works through the framework's
// coordinate converter: a grid position passes unchanged, any other converts where the
// converter knows the job's coordinate system and fails otherwise. A failure never
// throws: the caller takes its own failure path and may show the converter's code.
class GridConverterC
{
public:
    GridConverterC() = default;

    // Converts the position in place; false, the position untouched, when it cannot be.
    bool Convert(SensorData::PositionC& oPosition);
    // The converter's code of the last failed conversion; 0 when the last one passed.
    long GetErrorCode() const { return m_lErrorCode; }
    // Whether the grid's axes are mirrored, so that azimuths computed in it change sign.
    bool IsMirrored() const;

private:
    long m_lErrorCode = 0;
};
} // namespace ABL
