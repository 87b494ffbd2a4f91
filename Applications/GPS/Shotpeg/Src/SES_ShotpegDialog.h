#pragma once
#include "STO_GPS_StakeoutDialog.h"

namespace SES
{
class ShotpegControllerC;

// The receiver's stake-out dialog of a seismic line: the offsets page first, then the
// seismic stake page, the display mask and the map, under one title whatever the stake
// mode.
class ShotpegDialogC : public STO::GPS::GpsStakeoutDialogC
{
public:
    // The application's name: text 2 names the settings' set ("Seismic settings"), which
    // is no title for the stake-out.
    static constexpr unsigned long TOK_Title = 1;
    static constexpr unsigned long TOK_OffsetTab = 109;

    ShotpegDialogC(ShotpegControllerC* poController, STO::StakeoutModelC* poModel);

    STO::StakePageDialogC* CreateStakePage() override;
    void SetupPages() override;
    void OnDialogCreated() override;
    void OnDialogActivated() override;

private:
    ShotpegControllerC* m_poSeismicController;
};
} // namespace SES
