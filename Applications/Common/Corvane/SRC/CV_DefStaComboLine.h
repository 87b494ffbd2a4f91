#pragma once
#include "CV_RoadComboLine.h"

namespace CV
{
// The defined chainage, the chainage to be staked. A typed chainage becomes the defined
// chainage at once and the previous one is kept as the last accepted; the measuring
// controller checks it against the road's scope and answers on the defined-chainage
// subject, then the set-out method checks it. A refusal puts the last accepted one back.
class DefStaComboLineC : public RoadComboLineC
{
public:
    DefStaComboLineC();

    // The defined chainage itself, and the defined offsets and their switches, which the
    // method checks the chainage against again.
    void OnModelItemChanged(long lItemId, long lArgument) override;
    void OnCtrlEvent(long lEvent, long lArgument) override;

    // Lets the active set-out method check the defined chainage after it or a value it
    // depends on changed, and reverts it when refused.
    void CheckDefinedChainage(long lCode);
    // The controller's answer (5003): 1 accepted, anything else refused.
    void OnChainageChecked(long lCode, long lArgument);
    // Tells the surveyor the chainage range of the selected layer.
    void ShowChainageRange();

private:
    // The last accepted chainage is shown and made the defined chainage again.
    void RevertDefinedChainage(SetoutModelC& oModel);
    void ClearDefinedChainage(SetoutModelC& oModel);

    OBS::MemberCommandC<DefStaComboLineC> m_oDefinedChainageObserver;
};
} // namespace CV
