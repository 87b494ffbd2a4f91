#pragma once
#include "STO_TPS_StakeoutDialog.h"

namespace REF::TPS
{
class RefTpsStakeoutControllerC;
class RefTpsStakeoutModelC;

// The tabbed dialog of staking to the reference line: the stake page, the display mask
// when the settings name one, the line's info page and the map.
class RefTpsStakeoutDialogC : public STO::TPS::TpsStakeoutDialogC
{
public:
    RefTpsStakeoutDialogC(RefTpsStakeoutControllerC* poController, RefTpsStakeoutModelC* poModel);

    void OnDialogNotification(long lId, long lValue) override;
    STO::StakePageDialogC* CreateStakePage() override;
    void OnDialogCreated() override;
    void OnDialogActivated() override;
};
} // namespace REF::TPS
