#pragma once
#include "GUI/ModelHandlerC.h"
#include "KRT/ValueC.h"
#include "OBS/MemberCommandC.h"
#include "TBL/BullsEyeDrawCtrlC.h"

namespace CV
{
class SetoutModelC;

// The road's bull's-eye on the stake page: the total station's bull's-eye set up from the
// road configuration and bound to the active set-out model; whenever the model has
// recomputed all values it is handed the measurement, the orientation reference, the
// measured and the target position and the differences along and across the line, and
// painted. The add-ons derive from it: the order of its virtual operations is an interface.
class BullsEyeC : public OBS::CommandC, public TBL::BullsEyeDrawCtrlC, public GUI::ModelHandlerC
{
public:
    BullsEyeC();
    ~BullsEyeC() override;
    BullsEyeC(const BullsEyeC&) = delete;
    BullsEyeC& operator=(const BullsEyeC&) = delete;

    // Notifications addressed to the control itself are not handled; its link calls it.
    void Execute(long lEventId, long lArgument) override;
    // Tolerances, guidance and orientation mode and the half-metre option from the road
    // configuration.
    virtual void ApplyConfiguration();
    // All items (5001) repaint it.
    virtual void OnModelItemChanged(long lItemId, long lArgument);

    // Gathers the values afresh and paints; while hidden it only keeps the last distance.
    void Draw() override;
    void OnShow() override;
    void OnHide() override;
    // Only a set-out model is taken; the link then follows its notifier.
    bool SetModel(GUI::ModelC* poModel) override;

    bool IsShown() const { return m_bShown; }
    const KRT::ValueC& GetLastDistance() const { return m_oLastDistance; }

private:
    // Steps of a paint; false ends it (the bull's-eye is painted or left as it is).
    bool SetOrientationReference(const SetoutModelC& oSetoutModel);

    OBS::MemberCommandC<BullsEyeC> m_oSetoutObserver;
    bool m_bShown = false;
    KRT::ValueC m_oLastDistance;
};
} // namespace CV
