#pragma once
#include "ABL/SystemStateC.h"

namespace GUI
{
class ControllerC;
} // namespace GUI

namespace ABL
{
// Chooses between a controller's two sub-controllers of the same task, one for each
// measuring system (GNSS or total station), by the system that is active, and tells when
// that system changed since it last chose.
class ControllerSelectorC
{
public:
    explicit ControllerSelectorC(GUI::ControllerC* poOwner) : m_poOwner(poOwner) {}

    void SetControllerIds(long lGnssId, long lTpsId);
    // The id for the active measuring system.
    long GetGnssTpsCtrl();
    // True when the active system is another than the one chosen for last.
    bool IsMeasSysChanged() const;
    // The id for the system active now, which is then the one chosen for.
    long GetCtrlMeasSysNew();
    GUI::ControllerC* GetOwner() const { return m_poOwner; }

private:
    long IdFor(SystemStateC::MeasSensorE eSensor) const;

    GUI::ControllerC* m_poOwner;
    long m_lGnssId = 0;
    long m_lTpsId = 0;
    SystemStateC::MeasSensorE m_eChosenFor = SystemStateC::SENSOR_TPS;
    bool m_bChosen = false;
};
} // namespace ABL
