#pragma once
#include "GBL/BullsEyeDrawCtrlC.h"
#include "GUI/ModelHandlerC.h"
#include "OBS/MemberCommandC.h"

namespace CV
{
class SetoutModelC;

// The road's bull's-eye on the stake page of the GNSS build: the framework's GNSS
// bull's-eye set up from the road configuration (orientation from the GNSS orientation
// type, the sun among them) and bound to the active set-out model; it is painted anew
// with every position the model recomputed, without the total station's distance
// conditions. The add-ons derive from it: the order of its virtual operations is an
// interface.
class BullsEyeC : public OBS::CommandC, public GBL::BullsEyeDrawCtrlC, public GUI::ModelHandlerC
{
public:
    BullsEyeC();
    ~BullsEyeC() override;
    BullsEyeC(const BullsEyeC&) = delete;
    BullsEyeC& operator=(const BullsEyeC&) = delete;

    void Execute(long lEventId, long lArgument) override;
    // Tolerances, stake mode, orientation mode and the half-metre option from the road
    // configuration; an orientation the receiver does not offer ends it there.
    virtual void ApplyConfiguration();
    // All items (5001) repaint it.
    virtual void OnModelItemChanged(long lItemId, long lArgument);

    // Gathers the values afresh and paints, while shown.
    void Draw() override;
    void OnShow() override;
    void OnHide() override;
    // Only a set-out model is taken; the link then follows its notifier.
    bool SetModel(GUI::ModelC* poModel) override;

    bool IsShown() const { return m_bShown; }

private:
    // The reference of the orientation mode; false ends the paint.
    bool SetOrientationReference(const SetoutModelC& oSetoutModel);

    OBS::MemberCommandC<BullsEyeC> m_oSetoutObserver;
    bool m_bShown = false;
};
} // namespace CV
