// The measuring controller on the demo road with the stake stringline method: a station
// and a prism walking along the road under the virtual clock, the point stored, the
// chainage stepped and the telescope turned onto the design point.
#include "MeasFixture.h"

#include "CV_StringlineSetoutMethod.h"
#include "GUI/InfoMessage.h"

#include <cmath>
#include <fstream>
#include <numbers>

using namespace MeasTest;
using TPI::MeasDataC;
using TPI::SimulatedInstrumentC;

namespace
{
constexpr long LINES_APPL_TYPE = 12050;
constexpr double DEG = std::numbers::pi / 180.0;

// On the centreline's first straight: from (E 2000, N 5000) at 35 degrees.
GMP::Point3DC OnFirstStraight(double dChainage)
{
    return {2000.0 + dChainage * std::cos(35.0 * DEG), 5000.0 + dChainage * std::sin(35.0 * DEG), 0.0};
}

// Counts the set-out model's announcements of all items, one a recomputation.
struct RecomputationsS : OBS::CommandC
{
    int nCount = 0;
    void Execute(long lCode, long) override { nCount += lCode == 5001 ? 1 : 0; }
};

class DemoRoadMeasureTest : public MeasFixture
{
protected:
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
        SimulatedInstrumentC::Instance().SetPrism({oPrism.GetX(), oPrism.GetY(), 100.0}, 1.8F);
        StartController();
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

TEST_F(DemoRoadMeasureTest, AWalkingPrismIsFollowedAtThePacedRateAndItsPointStored)
{
    TPI::MeasConfigC oConfig;
    oConfig.SetEDMMode(MeasDataC::EM_Tracking);
    oConfig.Activate();
    const GMP::Point3DC oTo = OnFirstStraight(39.0);
    SimulatedInstrumentC::Instance().MovePrism({oTo.GetX(), oTo.GetY(), 100.2}, GUI::ClockC::Instance().GetMilliseconds(), 2000);
    m_oRecomputations.nCount = 0;
    m_poController->OnF1Pressed();
    Wait(3000);
    // Thirty records, a recomputation at most every quarter second.
    EXPECT_GE(m_oRecomputations.nCount, 9);
    EXPECT_LE(m_oRecomputations.nCount, 12);
    EXPECT_NEAR(39.0, SetoutModel()->GetChainage(CV::MVI_ActSta).GetDbl(), 1e-3);
    const GMP::Point3DC oMeasured = SetoutModel()->GetPoint(CV::MVI_ActPnt);
    EXPECT_NEAR(oTo.GetX(), oMeasured.GetX(), 1e-4);
    EXPECT_NEAR(oTo.GetY(), oMeasured.GetY(), 1e-4);

    const unsigned long ulPoints = m_poMeasJob->GetPointCount();
    m_poController->OnF3Pressed();
    ASSERT_EQ(ulPoints + 1, m_poMeasJob->GetPointCount());
    ODM::DbPointS oPoint;
    ASSERT_TRUE(m_poMeasJob->LoadPoint(m_poController->GetPointStore()->GetStoredPoint(), oPoint));
    EXPECT_NEAR(oTo.GetX(), oPoint.m_dEast, 1e-4);
    EXPECT_NEAR(100.2, oPoint.m_dHeight, 1e-4);
    EXPECT_GE(m_poMeasJob->ListRecords(m_poController->GetPointStore()->GetStoredPoint()).size(), 2u);
    m_poController->OnF1Pressed();
}

TEST_F(DemoRoadMeasureTest, F5StepsTheChainageAndShiftF3TurnsTheTelescopeOntoItsPoint)
{
    m_poController->OnF5Pressed();
    EXPECT_NEAR(50.0, SetoutModel()->GetChainage(CV::MVI_DefSta).GetDbl(), 1e-9);
    const GMP::Point3DC oDesign = OnFirstStraight(50.0);
    EXPECT_NEAR(oDesign.GetX(), SetoutModel()->GetDouble(80).GetDbl(), 1e-4);
    EXPECT_NEAR(oDesign.GetY(), SetoutModel()->GetDouble(81).GetDbl(), 1e-4);
    m_poController->OnF4Pressed();
    EXPECT_NEAR(40.0, SetoutModel()->GetChainage(CV::MVI_DefSta).GetDbl(), 1e-9);

    m_poController->OnShiftF3Pressed();
    Wait(5000);
    EXPECT_EQ(nullptr, m_poController->GetController(CV::BaseMeasControllerC::CTL_ID_POS_TELESCOPE));
    const TPI::InstrumentSetupC oSetup;
    const double dEast = SetoutModel()->GetDouble(80).GetDbl() - oSetup.GetStationPosition().GetEast();
    const double dNorth = SetoutModel()->GetDouble(81).GetDbl() - oSetup.GetStationPosition().GetNorth();
    double dBearing = std::atan2(dEast, dNorth);
    dBearing += dBearing < 0.0 ? 2.0 * std::numbers::pi : 0.0;
    EXPECT_NEAR(dBearing, SimulatedInstrumentC::Instance().GetHz(), 1e-9);
}
TEST_F(DemoRoadMeasureTest, F3StoresAPointOutsideTheLimitsOnlyWhenTheSurveyorAnswersToStoreIt)
{
    using RM = CV::RoadConfigModelC;
    RoadTest::ConfigItemScopeC<bool> oCheck(RoadConfig(), RM::MI_bQualityCheck, true);
    RoadTest::ConfigItemScopeC<short> oType(RoadConfig(), RM::MI_nQualityCheckType, short(RM::QUAL_ChOff));
    RoadTest::ConfigItemScopeC<double> oLimit(RoadConfig(), RM::MI_dChainageLimit, 0.02);
    // The prism stands at chainage 35, five metres before the defined chainage.
    m_poController->OnF2Pressed();
    Wait(1000);
    const unsigned long ulPoints = m_poMeasJob->GetPointCount();
    const struct
    {
        unsigned short unKey;
        bool bStored;
    } aCases[] = {{0, false}, {5, true}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.unKey);
        m_vecBoxes.clear();
        m_vecAnswers = {oCase.unKey};
        m_poController->OnF3Pressed();
        ASSERT_EQ(1u, m_vecBoxes.size());
        EXPECT_EQ(6617, m_vecBoxes[0].lNumber);
        EXPECT_EQ(ulPoints + (oCase.bStored ? 1 : 0), m_poMeasJob->GetPointCount());
    }
    ODM::DbPointS oPoint;
    ASSERT_TRUE(m_poMeasJob->LoadPoint(m_poController->GetPointStore()->GetStoredPoint(), oPoint));
    EXPECT_NEAR(OnFirstStraight(35.0).GetX(), oPoint.m_dEast, 1e-4);
    // The declined point used no id: the stored one has the first free id.
    EXPECT_EQ(StringC(L"ST2"), oPoint.m_strId);
}
TEST_F(DemoRoadMeasureTest, LeavingTheScreenKeepsTheTasksChainageAndLogsTheConfigurationItMeasuredWith)
{
    ObjectWizard()->SetTaskName(StringC(L"Walk"));
    ASSERT_TRUE(ObjectWizard()->StoreTask(false));
    const unsigned long ulTask = ObjectWizard()->GetCurrentTaskId();
    RoadConfig()->SetLogEnabled(true);
    RoadConfig()->SetLogFileName(StringC(L"road.log"));
    m_poController->OnF5Pressed();
    ASSERT_NEAR(50.0, SetoutModel()->GetChainage(CV::MVI_DefSta).GetDbl(), 1e-9);
    ASSERT_TRUE(m_poController->Close(1));
    GUI::AppManagerC::Instance().DispatchEvents();
    RoadConfig()->SetLogEnabled(false);
    RoadConfig()->SetLogFileName(StringC());

    SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(0.0, 0));
    ASSERT_TRUE(ObjectWizard()->LoadTask(ulTask));
    EXPECT_NEAR(50.0, SetoutModel()->GetChainage(CV::MVI_DefSta).GetDbl(), 1e-9);

    std::ifstream oLog(ABL::AppSystemInfoC::Instance()->GetDevicePath(ODM::DEV_LocalMemory) + "/road.log");
    std::string strLine;
    ASSERT_TRUE(std::getline(oLog, strLine));
    EXPECT_NE(std::string::npos, strLine.find("\tMeas\tApplCorvane\t10041\t")) << strLine;
    EXPECT_FALSE(std::getline(oLog, strLine));
}
} // namespace
