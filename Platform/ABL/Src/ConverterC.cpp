/*
 * Hands grid positions through unchanged and throws for other coordinate kinds, with an error code
 * that is set process-wide.
 */
#include "CNV/ConverterC.h"

#include "CNV/ConverterErrorC.h"

namespace CNV
{
namespace
{
long& FailureCode()
{
    static long s_lCode = ConverterC::DEFAULT_FAILURE_CODE;
    return s_lCode;
}
} // namespace

void ConverterC::Convert(const SensorData::PositionC& oPosition, SensorData::PositionC& oGrid) const
{
    // The check comes first, so oGrid is untouched when the call throws.
    if (oPosition.GetCoordinateKind() != SensorData::PositionC::CK_Grid)
    {
        throw ConverterErrorC(FailureCode());
    }
    oGrid = oPosition;
}

void ConverterC::SetFailureCode(long lErrorCode)
{
    FailureCode() = lErrorCode;
}

long ConverterC::GetFailureCode()
{
    return FailureCode();
}
} // namespace CNV
