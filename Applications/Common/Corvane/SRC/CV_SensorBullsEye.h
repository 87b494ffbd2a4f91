#pragma once
#include "CV_BullsEyeSetup.h"
#include "CV_ConfigContainer.h"
#include "CV_SetoutModel.h"
#include "GUI/ModelC.h"
#include "GUI/ModelHandlerC.h"
#include "OBS/MemberCommandC.h"
#include "UTL/Report.h"

namespace CV
{
class RoadConfigModelC;

// What the road's bull's-eyes of every sensor build share, over the sensor's own
// bull's-eye control: bound to the active set-out model and painted anew, while shown,
// whenever the model has recomputed all values (5001); empty without a measured position,
// else oriented as the build says, with the measured and the design point and the
// differences along and across the line. The build names its orientation and adds what its
// sensor shows. The add-ons derive from it: the order of its virtual operations is an
// interface.
template <class DrawCtrlT> class SensorBullsEyeC : public OBS::CommandC, public DrawCtrlT, public GUI::ModelHandlerC
{
public:
    // The build's orientation: its configuration item, the mode of each of its types (-1
    // for a type its sensor does not offer) and the assertion of a failed read.
    SensorBullsEyeC(long lOrientationItem, int (*pfnModeOf)(short), const char* pszOrientationAssertion)
        : m_oSetoutObserver(this, &SensorBullsEyeC::OnModelItemChanged), m_lOrientationItem(lOrientationItem),
          m_pfnModeOf(pfnModeOf), m_pszOrientationAssertion(pszOrientationAssertion)
    {
        if (!SensorBullsEyeC::SetModel(ConfigContainerC::Instance()->GetActiveSetoutModel()))
        {
            UTL_ASSERT_TEXT("BullsEyeC::SetModel(ConfigContainerC::Instance()->GetActiveSetoutModel())");
        }
        SetUpBullsEyeDisplay(*this);
        SensorBullsEyeC::ApplyConfiguration();
    }
    // The link is a member: it leaves the notifier before the bases go.
    ~SensorBullsEyeC() override = default;
    SensorBullsEyeC(const SensorBullsEyeC&) = delete;
    SensorBullsEyeC& operator=(const SensorBullsEyeC&) = delete;

    // Notifications addressed to the control itself are not handled; its link calls it.
    void Execute(long, long) override {}
    // Tolerances, stake and orientation mode and the half-metre option from the road
    // configuration; an orientation the sensor does not offer ends it there.
    virtual void ApplyConfiguration()
    {
        ApplyBullsEyeConfiguration(*this, m_lOrientationItem, m_pfnModeOf, m_pszOrientationAssertion);
    }
    // All items (5001) repaint it.
    virtual void OnModelItemChanged(long lItemId, long)
    {
        if (lItemId == GUI::ModelC::ITEM_All)
        {
            Draw();
        }
    }

    // Gathers the values afresh and paints, while shown.
    void Draw() override
    {
        if (!m_bShown)
        {
            return;
        }
        const auto* poSetoutModel = dynamic_cast<const SetoutModelC*>(GetModel());
        const RoadConfigModelC* poRoadCfgModel = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
        if (poSetoutModel == nullptr || poRoadCfgModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        if (!TakeMeasurement(*poRoadCfgModel) || ClearBullsEyeWithoutPosition(*this, *poSetoutModel))
        {
            DrawCtrlT::Draw();
            return;
        }
        if (!SetOrientationReference(*poSetoutModel))
        {
            return;
        }
        ShowMeasurement();
        SetBullsEyeDesign(*this, *poSetoutModel, *poRoadCfgModel);
        DrawCtrlT::Draw();
    }
    void OnShow() override
    {
        m_bShown = true;
        DrawCtrlT::OnShow();
    }
    void OnHide() override
    {
        m_bShown = false;
        DrawCtrlT::OnHide();
    }
    // Only a set-out model is taken; the link then follows its notifier.
    bool SetModel(GUI::ModelC* poModel) override
    {
        auto* poSetoutModel = dynamic_cast<SetoutModelC*>(poModel);
        if (poSetoutModel == nullptr || !GUI::ModelHandlerC::SetModel(poSetoutModel))
        {
            return false;
        }
        poSetoutModel->GetNotifier().Attach(&m_oSetoutObserver);
        return true;
    }

    bool IsShown() const { return m_bShown; }

protected:
    // The sensor's measurement for this paint; false paints the control as it stands.
    virtual bool TakeMeasurement(const RoadConfigModelC&) { return true; }
    // Hands the control the measurement taken, once it is oriented.
    virtual void ShowMeasurement() {}
    // The reference of the orientation mode; false ends the paint.
    virtual bool SetOrientationReference(const SetoutModelC& oSetoutModel) = 0;

private:
    OBS::MemberCommandC<SensorBullsEyeC> m_oSetoutObserver;
    long m_lOrientationItem;
    int (*m_pfnModeOf)(short);
    const char* m_pszOrientationAssertion;
    bool m_bShown = false;
};
} // namespace CV
