#pragma once
#include "STO_GPS_StakeoutDialog.h"

namespace REF::GPS
{
class RefGpsStakeoutControllerC;
class RefGpsStakeoutModelC;

// The tabbed dialog of staking to the reference line with the receiver: the stake page,
// the display mask when the settings name one, the line's info page and the map.
class RefGpsStakeoutDialogC : public STO::GPS::GpsStakeoutDialogC
{
public:
    RefGpsStakeoutDialogC(RefGpsStakeoutControllerC* poController, RefGpsStakeoutModelC* poModel);

    void OnDialogNotification(long lId, long lValue) override;
    STO::StakePageDialogC* CreateStakePage() override;
    void OnDialogCreated() override;
    void OnDialogActivated() override;

private:
    RefGpsStakeoutControllerC* m_poRefController;
    RefGpsStakeoutModelC* m_poRefModel;
};
} // namespace REF::GPS
