/*
 * Sets up the seismic settings with their first-use values; the constructor must call
 * SetZoneDefaults() because the six zone fields have no initialisers.
 */
#include "SES_ConfigModel.h"

namespace SES
{
ConfigModelC::ConfigModelC()
{
    SetZoneDefaults();
    SetApplType(APPL_TYPE);
    SetName(StringC(APPL_TYPE, TOK_Name));
}

ConfigModelC::~ConfigModelC() = default;

void ConfigModelC::SetZoneDefaults()
{
    m_bInnerPolygonZones = false;
    m_bZonesActive = true;
    m_bCheckInsideZone = true;
    m_bInsideZoneMessage = true;
    m_dZoneRadius = DEFAULT_ZONE_RADIUS;
    m_nMaxZones = DEFAULT_MAX_ZONES;
}
} // namespace SES
