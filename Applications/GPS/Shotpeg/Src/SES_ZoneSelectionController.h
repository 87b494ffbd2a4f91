#pragma once
#include "GUI/TabbedControllerC.h"

namespace SES
{
class ShotpegModelC;
class ZonesControllerC;
class ZonesMapControllerC;

// The zones of the zone selection's list on two pages, a table and a map; F1, or a row
// chosen in the table, ends it.
class ZoneSelectionControllerC : public GUI::TabbedControllerC
{
public:
    static constexpr long DLG_Map = 1;

    ZoneSelectionControllerC(ShotpegModelC* poModel, bool bSelectionMode, bool bPageFlag);

    void OnF1Pressed() override;
    void SetExtraF4Key(const StringC& strText, long lValue);
    void RefreshTable(bool bReload);
    void OnControllerActivated() override;
    void OnPageSelected(short nPageIndex, long lValue) override;
    void OnActiveControllerClosed(long, long) override {}

    ZonesControllerC* GetZonesPage() const { return m_poZonesController; }
    ZonesMapControllerC* GetMapPage() const { return m_poMapViewController; }
    // The zone selection a controller is a page of, or is itself; null for none.
    static ZoneSelectionControllerC* FindActive(GUI::ControllerC* poController);

private:
    ShotpegModelC* GetShotpegModel() const;
    void SetZoneTitle();

    ZonesControllerC* m_poZonesController = nullptr;
    ZonesMapControllerC* m_poMapViewController = nullptr;
};
} // namespace SES
