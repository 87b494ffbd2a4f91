#pragma once
#include "GUI/ModelHandlerC.h"
#include "OBS/MemberCommandC.h"
#include "TBL/BullsEyeDrawCtrlC.h"

namespace CV
{
// The road's bull's-eye on the stake page: the total station's bull's-eye bound to the
// active set-out model, painted afresh whenever the model has recomputed all values.
// The add-ons derive from it: the order of its virtual operations is an interface.
class BullsEyeC : public OBS::CommandC, public TBL::BullsEyeDrawCtrlC, public GUI::ModelHandlerC
{
public:
    BullsEyeC();
    ~BullsEyeC() override;
    BullsEyeC(const BullsEyeC&) = delete;
    BullsEyeC& operator=(const BullsEyeC&) = delete;

    // Notifications addressed to the control itself are not handled; its link calls it.
    void Execute(long lEventId, long lArgument) override;
    // All items (5001) repaint it.
    virtual void OnModelItemChanged(long lItemId, long lArgument);

    // Only a set-out model is taken; the link then follows its notifier.
    bool SetModel(GUI::ModelC* poModel) override;

private:
    OBS::MemberCommandC<BullsEyeC> m_oSetoutObserver;
};
} // namespace CV
