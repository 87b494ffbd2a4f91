/*
 * Picks the controller id for the current measuring sensor and remembers that sensor, so that a
 * later change can be noticed.
 */
#include "ABL/ControllerSelectorC.h"

namespace ABL
{
void ControllerSelectorC::SetControllerIds(long lGnssId, long lTpsId)
{
    m_lGnssId = lGnssId;
    m_lTpsId = lTpsId;
}

long ControllerSelectorC::IdFor(SystemStateC::MeasSensorE eSensor) const
{
    // Each sensor other than GNSS gets the TPS id.
    return eSensor == SystemStateC::SENSOR_GNSS ? m_lGnssId : m_lTpsId;
}

long ControllerSelectorC::GetGnssTpsCtrl()
{
    m_eChosenFor = SystemStateC::Instance()->GetMeasSensor();
    m_bChosen = true;
    return IdFor(m_eChosenFor);
}

// Stays false until a first choice has been made.
bool ControllerSelectorC::IsMeasSysChanged() const
{
    return m_bChosen && SystemStateC::Instance()->GetMeasSensor() != m_eChosenFor;
}

long ControllerSelectorC::GetCtrlMeasSysNew()
{
    return GetGnssTpsCtrl();
}
} // namespace ABL
