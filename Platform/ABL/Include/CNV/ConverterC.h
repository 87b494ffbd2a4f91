#pragma once
#include "SensorData/PositionC.h"

namespace CNV
{
// The framework's coordinate converter: turns a position into the job's grid. No
// transformation between coordinate systems is known here, so only a grid position can be
// converted (it passes unchanged); any other kind fails, and every failure throws
// ConverterErrorC with the converter's failure code.
class ConverterC
{
public:
    ConverterC() = default;

    void Convert(const SensorData::PositionC& oPosition, SensorData::PositionC& oGrid) const;

    // The code a failing conversion carries; callers that simulate a particular failure set it.
    static void SetFailureCode(long lErrorCode);
    static long GetFailureCode();
    static constexpr long DEFAULT_FAILURE_CODE = 10;
};
} // namespace CNV
