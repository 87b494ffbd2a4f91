/*
 * Measures into a local record and copies the angles out only when both are valid, so a failure
 * leaves the caller's values alone.
 */
#include "STW_CurrentAngles.h"

#include "TPI/MeasDataC.h"
#include "TPI/SensorC.h"

namespace STW
{
bool MeasureCurrentAngles(double& rdHz, double& rdV)
{
    TPI::MeasDataC oRecord;
    if (!TPI::Sensor()->MeasureAngles(oRecord) || !oRecord.IsHorizontalAngleValid() || !oRecord.IsVerticalAngleValid())
    {
        return false;
    }
    rdHz = oRecord.m_dHz;
    rdV = oRecord.m_dV;
    return true;
}
} // namespace STW
