#include "ABL/GridConverterC.h"

#include "CNV/ConverterC.h"
#include "CNV/ConverterErrorC.h"

namespace ABL
{
bool GridConverterC::Convert(SensorData::PositionC& oPosition)
{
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

bool GridConverterC::IsMirrored() const
{
    // No coordinate system the converter knows has mirrored axes.
    return false;
}
} // namespace ABL
