#pragma once
#include "REF_RefStakePageDialog.h"
#include "REF_StakePageCommand.h"
#include "STO_TPS_StakePageDialog.h"

namespace REF::TPS
{
class RefTpsStakeoutControllerC;
class RefTpsStakeoutModelC;

// The stake page of staking to the reference line: the stake point's id, the point
// defined along the line (distance or chainage, as the settings show it) and across it,
// its design height, the height measured, the way to it and the bull's-eye, which turned
// along the line shows the line's own differences.
class RefTpsStakePageDialogC : public REF::RefStakePageDialogC, public STO::TPS::TpsStakePageDialogC
{
public:
    RefTpsStakePageDialogC(long lTextModule, RefTpsStakeoutControllerC* poController, RefTpsStakeoutModelC* poModel);
    ~RefTpsStakePageDialogC() override;

    void OnModelChanged(long lChangeId, long lArgument) override;
    void UpdateDesignHeight(long lEvent, long lArgument) override;
    void LayoutControls() override;
    // The orientation of the settings as the bull's-eye's; 5, 6, 10 and unknown kinds
    // give 0, reported (staking to a line has no line of its own to turn to).
    static int GetBullsEyeMode(long lOrientation);
    int BullsEyeModeFor(long lOrientation) const override { return GetBullsEyeMode(lOrientation); }

    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    // Seen from the station the bull's-eye's range follows the line's differences.
    void UpdateRange();

    // The instrument's positions refresh the page at most every 500 ms.
    REF::StakePageCommandC m_oRefreshCommand;
};
} // namespace REF::TPS
