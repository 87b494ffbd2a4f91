#pragma once
#include "STO_StakeoutDialog.h"

namespace STO::GPS
{
class GpsStakeoutControllerC;

// The receiver's stake-out dialog: its stake page, the display mask and the map, titled
// by the stake mode (DTM only by the terrain); the keys follow the page shown.
class GpsStakeoutDialogC : public StakeoutDialogC
{
public:
    // Without the context menu the map offers nothing to do with a tapped point.
    GpsStakeoutDialogC(GpsStakeoutControllerC* poController, StakeoutModelC* poModel, bool bContextMenu = true);

    StakePageDialogC* CreateStakePage() override;
    void OnPageChanged(short nIndex) override;

private:
    GpsStakeoutControllerC* m_poGpsController;
};
} // namespace STO::GPS
