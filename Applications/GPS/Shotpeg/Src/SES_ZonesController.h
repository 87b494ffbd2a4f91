#pragma once
#include "GUI/ControllerC.h"

namespace SES
{
class ShotpegModelC;
class ZoneSelectionControllerC;
class ZonesDialogC;

// The zone selection's page of the zones table.
class ZonesControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Zones = 1;

    ZonesControllerC(ZoneSelectionControllerC* poParent, ShotpegModelC* poModel, bool bPage);

    // F4 with that caption, when there is one and a command value (which no page reads).
    void SetExtraF4Key(const StringC& strText, long lValue);
    void RefreshTable(bool bReload);
    void OnControllerActivated() override;
    bool TestControllerFlags(unsigned long ulFlag) const override { return ulFlag == CF_Page; }
    ZonesDialogC* GetZonesDialog() const;
};
} // namespace SES
