/*
 * Gives the settings their defaults and registers each new model in a shared handler, from which
 * GetLastUsedConfigModel fetches it without needing the controller.
 */
#include "REP_ConfigModel.h"
#include "ABL/SystemStateC.h"
#include "GUI/ModelHandlerC.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
constexpr double DEFAULT_TOLERANCE = 0.3;
constexpr double DEFAULT_MAP_DISTANCE = 0.3;

GUI::ModelHandlerC& LastUsed()
{
    // Created on the first call, so it exists whenever a model is constructed.
    static GUI::ModelHandlerC s_oLastUsedConfigModelHandler;
    return s_oLastUsedConfigModelHandler;
}
} // namespace

ConfigModelC::ConfigModelC()
{
    if (!LastUsed().SetModel(this))
    {
        UTL_ASSERT_TEXT("s_oLastUsedConfigModelHandler.SetModel(this)");
    }
    const ABL::SystemStateC::MeasSensorE eSensor = ABL::SystemStateC::Instance()->GetMeasSensor();
    // Read once at construction, so a later change of sensor does not reach this model; a sensor
    // other than GNSS or TPS gives SK_None.
    SetSensorKind(eSensor == ABL::SystemStateC::SENSOR_GNSS ? SK_GNSS
                  : eSensor == ABL::SystemStateC::SENSOR_TPS ? SK_TPS
                                                             : SK_None);
}

ConfigModelC* ConfigModelC::GetLastUsedConfigModel() { return dynamic_cast<ConfigModelC*>(LastUsed().GetModel()); }

void ConfigModelC::SetDefaults()
{
    m_bRedLaser = false;
    m_dPlaneDefTolerance = DEFAULT_TOLERANCE;
    // Shares the tolerance's constant, so changing that changes both defaults.
    m_dFaceScanDistance = DEFAULT_TOLERANCE;
    m_dMapDistance = DEFAULT_MAP_DISTANCE;
    m_bUseLocalCoordSys = false;
    SetConfigSetName(StringC());
}
} // namespace REP
