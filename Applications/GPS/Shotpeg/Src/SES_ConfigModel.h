#pragma once
#include "STO_GPS_ConfigModel.h"

namespace SES
{
// The seismic stake-out's settings: the receiver's stake-out settings and how the exclusion
// zones are used. The zone settings are read and written directly by the zone code.
class ConfigModelC : public STO::GPS::StoGpsConfigModelC
{
public:
    static constexpr long APPL_TYPE = 16000;
    static constexpr unsigned long TOK_Name = 2;
    static constexpr double DEFAULT_ZONE_RADIUS = 5000.0;
    static constexpr long DEFAULT_MAX_ZONES = 200;
    // Announced when the zone settings were changed on their page.
    static constexpr long CHG_ZoneSettings = 5001;

    ConfigModelC();
    ~ConfigModelC() override;

    // The zone settings of a first use.
    void SetZoneDefaults();
    void AnnounceZoneSettings() { Announce(CHG_ZoneSettings); }

    // A widened polygon zone also yields its outline before widening as a zone.
    bool m_bInnerPolygonZones;
    bool m_bZonesActive;
    bool m_bCheckInsideZone;
    bool m_bInsideZoneMessage;
    double m_dZoneRadius;
    long m_nMaxZones;
    // The settings were opened by SHIFT F2 of the application rather than from a page.
    bool m_bOpenedFromApplication = false;
};
} // namespace SES
