#pragma once
#include "STO_ConfigPageDialog.h"

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace SES
{
class ConfigModelC;

// The Parameters page: whether the exclusion zones are used, the position tested against
// them and entering one announced (offered only while the position is tested), the radius
// within which they are loaded and whether widened polygons keep their outline as a zone.
class ParamDialogC : public STO::ConfigPageDialogC
{
public:
    enum LineE : long
    {
        LINE_ZonesActive = 1,
        LINE_CheckInsideZone = 2,
        LINE_InsideZoneMessage = 3,
        LINE_ZoneRadius = 4,
        LINE_InnerPolygonZones = 5
    };
    static constexpr double MIN_ZONE_RADIUS = 10.0;
    static constexpr double MAX_ZONE_RADIUS = 20000.0;

    explicit ParamDialogC(ConfigModelC* poModel);

    void Execute(long lEventId, long lLineId) override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    ConfigModelC* GetSeismicConfigModel() const;
    void OnCheckInsideZoneChanged();

    GUI::CheckBoxCtrlC* m_poZonesActiveCtrl;
    GUI::CheckBoxCtrlC* m_poCheckInsideZoneCtrl;
    GUI::CheckBoxCtrlC* m_poInsideZoneMessageCtrl;
    GUI::ComboLineCtrlC* m_poZoneRadiusCtrl;
    GUI::CheckBoxCtrlC* m_poInnerPolygonZonesCtrl;
};
} // namespace SES
