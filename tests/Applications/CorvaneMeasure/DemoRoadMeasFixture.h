#pragma once
// The measuring controller on the demo road with the stake stringline method: the
// centreline of the demo road job staked from chainage 40, a station 30 m left of
// chainage 60 and the prism on the centreline at chainage 35.
#include "MeasFixture.h"

#include "CV_Layer.h"
#include "CV_StringlineSetoutMethod.h"

#include <cmath>
#include <numbers>

namespace MeasTest
{
inline constexpr long LINES_APPL_TYPE = 12050;
inline constexpr double DEG = std::numbers::pi / 180.0;

// On the centreline's first straight: from (E 2000, N 5000) at 35 degrees.
inline GMP::Point3DC OnFirstStraight(double dChainage)
{
    return {2000.0 + dChainage * std::cos(35.0 * DEG), 5000.0 + dChainage * std::sin(35.0 * DEG), 0.0};
}

// Counts the set-out model's announcements of all items, one a recomputation.
struct RecomputationsS : OBS::CommandC
{
    int nCount = 0;
    void Execute(long lCode, long) override { nCount += lCode == 5001 ? 1 : 0; }
};

class DemoRoadMeasFixture : public MeasFixture
{
protected:
    // The walks of the measuring pages run on the pages themselves.
    virtual bool UsesMeasuringPages() const { return false; }
    void SetUp() override
    {
        MeasFixture::SetUp();
        ODM::DbDatabaseC& oRoad = UseDemoRoadJob();
        m_poLines = new CorvaneTest::FakeConfigC(LINES_APPL_TYPE);
        m_poLines->m_oMethods.AddSetoutMethod(new CV::StakeStringlineSetoutMethodC());
        m_poLines->m_oJobConfig.m_poDatabase = &oRoad;
        ASSERT_TRUE(Container()->AddConfig(m_poLines));
        ASSERT_TRUE(Container()->SetActiveConfig(LINES_APPL_TYPE));
        ASSERT_TRUE(m_poLines->m_oMethods.SetActiveSetoutMethod(1));
        ObjectWizard()->Reset(1);
        ASSERT_TRUE(ObjectWizard()->GetLayerFromDb());
        ASSERT_TRUE(ObjectWizard()->SetSelectedLayer(0));
        // The task stakes the centreline itself.
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        ObjectWizard()->GetSelectedLayer(spLayer);
        const auto* poRoadLayer = dynamic_cast<const CV::RoadLayerC*>(spLayer.Get());
        ASSERT_NE(nullptr, poRoadLayer);
        ASSERT_TRUE(ObjectWizard()->SetSelectedLine(poRoadLayer->GetCentrelineIdentity(), CV::ObjectWizardModelC::LINE_Mid));
        SetoutModel()->SetChainage(CV::MVI_DefStaSav, KRT::ChainageC(0.0, 0));
        SetoutModel()->SetDouble(CV::MVI_DefStaInc, KRT::ValueC(10.0));
        SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(40.0, 0));
        SetoutModel()->GetNotifier().Attach(&m_oRecomputations);
        ASSERT_EQ(0, Container()->GetActiveSetoutMethod()->OnChainageChanged(true));
        // The station 30 m left of chainage 60, the prism on the centreline at 35.
        const GMP::Point3DC oStation = OnFirstStraight(60.0);
        SetUpStation(oStation.GetX() - 30.0 * std::sin(35.0 * DEG), oStation.GetY() + 30.0 * std::cos(35.0 * DEG), 100.0, 1.6F);
        const GMP::Point3DC oPrism = OnFirstStraight(35.0);
        TPI::SimulatedInstrumentC::Instance().SetPrism({oPrism.GetX(), oPrism.GetY(), 100.0}, 1.8F);
        StartController(UsesMeasuringPages());
    }
    void TearDown() override
    {
        SetoutModel()->GetNotifier().Detach(&m_oRecomputations);
        GUI::AppManagerC::Instance().DeleteApplications();
        Container()->DestroyConfig(LINES_APPL_TYPE);
        Container()->SetActiveConfig(TEST_APPL_TYPE);
        MeasFixture::TearDown();
    }

    CorvaneTest::FakeConfigC* m_poLines = nullptr;
    RecomputationsS m_oRecomputations;
};
} // namespace MeasTest
