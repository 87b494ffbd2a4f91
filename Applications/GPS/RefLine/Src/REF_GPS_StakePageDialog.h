#pragma once
#include "REF_RefStakePageDialog.h"
#include "STO_GPS_StakePageDialog.h"

namespace REF::GPS
{
class RefGpsStakeoutControllerC;
class RefGpsStakeoutModelC;

// The stake page of staking to the reference line with the receiver: the stake point's
// id, the point defined along the line (distance or chainage, as the settings show it) and
// across it, its design height, the antenna height, the height measured, the way to it and
// the receiver's bull's-eye, which turned along the line shows the line's own differences.
class RefGpsStakePageDialogC : public REF::RefStakePageDialogC, public STO::GPS::GpsStakePageDialogC
{
public:
    RefGpsStakePageDialogC(long lTextModule, RefGpsStakeoutControllerC* poController, RefGpsStakeoutModelC* poModel);
    ~RefGpsStakePageDialogC() override;

    void OnModelChanged(long lChangeId, long lArgument) override;
    void UpdateDesignHeight(long lEvent, long lArgument) override;
    void LayoutControls() override;
    // The orientation of the settings as the bull's-eye's: to the line (6) along the line;
    // kinds the receiver does not offer give north up, reported.
    static int GetBullsEyeMode(long lOrientation);
    int BullsEyeModeFor(long lOrientation) const override { return GetBullsEyeMode(lOrientation); }

    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
};
} // namespace REF::GPS
