#include "ABL/GridConverterC.h"

#include "ABL/AppSystemInfoC.h"

#include "CNV/ConverterC.h"
#include "CNV/ConverterErrorC.h"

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
        SensorData::PositionC oGrid;
        CNV::ConverterC().Convert(oPosition, oGrid);
        oPosition = oGrid;
        m_lErrorCode = 0;
        return true;
    }
    catch (const CNV::ConverterErrorC& oError)
    {
        m_lErrorCode = oError.GetErrorCode();
        return false;
    }
}

bool GridConverterC::IsSetUp() const
{
    return CNV::ConverterC().CanConvert();
}

bool GridConverterC::IsMirrored() const
{
    const CNV::ConverterC oConverter;
    return oConverter.CanConvert() && oConverter.IsMirrored();
}

StringC GridConverterC::GetCoordSystemName() const
{
    return AppSystemInfoC::Instance()->GetActiveCoordSystemName();
}
} // namespace ABL
