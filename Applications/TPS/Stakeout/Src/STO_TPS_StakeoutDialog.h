#pragma once
#include "STO_StakeoutDialog.h"

namespace STO::TPS
{
// The total station's stake-out dialog: its stake page, the display mask and the map,
// titled by the stake mode (DTM only by the terrain).
class TpsStakeoutDialogC : public StakeoutDialogC
{
public:
    // Without the context menu the map offers nothing to do with a tapped point.
    TpsStakeoutDialogC(StakeoutControllerC* poController, StakeoutModelC* poModel, bool bContextMenu = true);

    StakePageDialogC* CreateStakePage() override;
};
} // namespace STO::TPS
