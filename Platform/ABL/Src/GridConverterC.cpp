/*
 * Converts a position to grid coordinates in place and answers questions about the coordinate
 * system in use. Each call makes its own CVT::ConverterC, so this class keeps no converter;
 * m_lErrorCode tells how the latest Convert ended, with 0 for success.
 */
#include "ABL/GridConverterC.h"

#include "ABL/AppSystemInfoC.h"

#include "CVT/ConverterC.h"
#include "CVT/ErrorC.h"

namespace ABL
{
bool GridConverterC::Convert(SensorData::PositionC& oPosition)
{
    // A grid position needs no system: the job's is not even read.
    if (oPosition.GetCoordinateKind() == SensorData::PositionC::CK_Grid)
    {
        m_lErrorCode = 0;
        return true;
    }
    try
    {
        // The result goes to a local first, so oPosition keeps its old value when the converter
        // throws.
        SensorData::PositionC oGrid;
        CVT::ConverterC().Convert(oPosition, oGrid);
        oPosition = oGrid;
        m_lErrorCode = 0;
        return true;
    }
    catch (const CVT::ErrorC& oError)
    {
        m_lErrorCode = oError.GetErrorCode();
        return false;
    }
}

bool GridConverterC::IsSetUp() const
{
    return CVT::ConverterC().CanConvert();
}

bool GridConverterC::IsMirrored() const
{
    const CVT::ConverterC oConverter;
    // Without a usable system the answer is false, and the converter is not asked about mirroring.
    return oConverter.CanConvert() && oConverter.IsMirrored();
}

StringC GridConverterC::GetCoordSystemName() const
{
    return AppSystemInfoC::Instance()->GetActiveCoordSystemName();
}
} // namespace ABL
