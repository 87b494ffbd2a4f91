#pragma once
// The profile scan's measuring controller on the straight tunnel of the measuring fixture:
// the scan method started, its area set; what a test leaves in the method's scan model
// goes with it.
#include "TunnelMeasFixture.h"

#include "CVN_AngularLimitsModel.h"
#include "CVN_ScanMeasCtrl.h"
#include "CVN_ScanModel.h"
#include "CVN_TunnelDefineController.h"

namespace ScanRun
{
using SMC = CVN::ScanModelC;

class ScanRunFixture : public TunnelMeasTest::TunnelMeasFixture
{
protected:
    // The method's scan model lives on with its container: the next test finds no scan.
    void TearDown() override
    {
        for (const int nId : {303, 304, 305, 306, 308, 309, 311, 312, 315, 316, 317, 344, 345})
        {
            Scan().ResetItem(nId);
        }
        Scan().SetScanAreaEnabled(false);
        Scan().GetAngularLimitsModel()->GetSectors().clear();
        Task()->GetTunnelTask().lScanTask = 0;
        TunnelMeasTest::TunnelMeasFixture::TearDown();
    }
    static SMC& Scan() { return dynamic_cast<SMC&>(Model()); }
    CVN::ScanMeasCtrlC& StartScan()
    {
        Start(552, true);
        CVN::TunnelDefineControllerC().UpdateFromConfig();
        auto* poScan = dynamic_cast<CVN::ScanMeasCtrlC*>(m_poController);
        EXPECT_NE(nullptr, poScan);
        return *poScan;
    }
    // The task's layer becomes the centreline alone, without a design profile.
    void UseLayerWithoutDesign()
    {
        GMP::RefCountPtrC<CVN::TunnelLayerC> spBare(new CVN::TunnelLayerC());
        ASSERT_TRUE(spBare->AddStringline(m_spLayer->GetStringline(0)));
        spBare->SetCentrelineId(TunnelMeasTest::CENTRE_ID);
        spBare->SetCentreline(CV::ElementIdentityC(TunnelMeasTest::CENTRE_ID, CV::ElementIdentityC::SD_RoadJob));
        Task()->GetData()->m_oLayerCollection.Clear();
        Task()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spBare.Get()));
        ASSERT_TRUE(Task()->SetSelectedLayer(0));
    }
    static void SetArea(double dBack, double dFwd, double dBackInterval, double dFwdInterval)
    {
        Scan().SetChainage(305, KRT::ChainageC(dBack));
        Scan().SetChainage(306, KRT::ChainageC(dFwd));
        Scan().SetDouble(309, KRT::ValueC(dBackInterval));
        Scan().SetDouble(312, KRT::ValueC(dFwdInterval));
    }
};
} // namespace ScanRun
