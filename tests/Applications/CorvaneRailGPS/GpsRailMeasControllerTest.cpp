// The receiver's measuring of a rail task: the rail configuration of the GNSS build with
// one controller for every method, its pages and job record numbers, the gauge device's
// methods measuring with the antenna height 0 and giving it back however the measuring
// ends, no point stored without both of the device's readings, and the changed rail
// settings with the receiver's own warning.
#include "RailFixture.h"

#include "CVL_GpsRailConfig.h"
#include "CVL_GpsRailMeasController.h"
#include "CVL_RailSetoutModel.h"
#include "CVL_RailValueItems.h"
#include "CV_SetoutValueItems.h"
#include "GUI/InfoMessage.h"
#include "SensorData/AntennaSetupC.h"

#include <memory>

using namespace RailTest;

namespace
{
class GpsRailMeasControllerTest : public RailFixture
{
protected:
    void SetUp() override
    {
        RailFixture::SetUp();
        SetAntennaHeight(1.80);
    }
    void TearDown() override
    {
        SensorData::AntennaSetupC::ResetCurrent();
        RailFixture::TearDown();
    }
    static void UseMethod(long lMethod, bool bCheck)
    {
        Container()->SetCheckSetoutActive(bCheck);
        ASSERT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(lMethod));
    }
    static void SetAntennaHeight(double dHeight)
    {
        SensorData::AntennaSetupC oAntenna;
        oAntenna.SetMeasuredHeight(dHeight);
        ASSERT_TRUE(oAntenna.Set(SensorData::AntennaSetupC::SET_Current));
    }
    static double AntennaHeight() { return SensorData::AntennaSetupC().GetMeasuredHeight(); }
};

TEST_F(GpsRailMeasControllerTest, EveryMethodHasTheReceiversControllerWithItsPagesAndJobRecordNumber)
{
    struct CaseS
    {
        long lMethod;
        bool bCheck;
        std::vector<long> vlPages;
        long lApplId;
    };
    const std::vector<CaseS> vCases = {
        {101, false, {19, 20, 21, 22}, 12052}, {102, false, {19, 20, 21, 22}, 12052}, {601, true, {19, 20, 22}, 12051},
        {602, true, {19, 20, 22}, 12051},      {603, true, {19, 22}, 12053},
    };
    ASSERT_NE(dynamic_cast<CVL::GpsRailConfigC*>(Config()), nullptr);
    for (const CaseS& oCase : vCases)
    {
        UseMethod(oCase.lMethod, oCase.bCheck);
        const std::unique_ptr<GUI::ControllerC> poCreated(Config()->CreateMeasController());
        auto* poController = dynamic_cast<CVL::GpsRailMeasControllerC*>(poCreated.get());
        ASSERT_NE(poController, nullptr) << oCase.lMethod;
        std::vector<long> vlPages;
        for (short n = 1;; ++n)
        {
            long lPage = 0;
            StringC strTitle;
            poController->GetPageInfo(n, lPage, strTitle);
            if (lPage == 0)
            {
                break;
            }
            EXPECT_FALSE(strTitle.IsEmpty());
            vlPages.push_back(lPage);
        }
        EXPECT_EQ(vlPages, oCase.vlPages) << oCase.lMethod;
        EXPECT_EQ(poController->GetSubApplicationId(), oCase.lApplId) << oCase.lMethod;
    }
    EXPECT_TRUE(Assertions().empty());
}

TEST_F(GpsRailMeasControllerTest, TheGaugeMethodsMeasureWithTheAntennaHeightZeroAndGiveItBack)
{
    for (const long lMethod : {102L, 602L, 603L})
    {
        UseMethod(lMethod, lMethod != 102);
        CVL::GpsRailMeasControllerC oController;
        ASSERT_TRUE(oController.SetPoleHeight(true)) << lMethod;
        EXPECT_DOUBLE_EQ(AntennaHeight(), 0.0) << lMethod;
        ASSERT_TRUE(oController.RestartPoleHeight()) << lMethod;
        EXPECT_DOUBLE_EQ(AntennaHeight(), 1.80) << lMethod;
        EXPECT_FALSE(oController.RestartPoleHeight()) << "nothing saved any more";
    }
    UseMethod(101, false);
    CVL::GpsRailMeasControllerC oController;
    EXPECT_FALSE(oController.SetPoleHeight(true));
    EXPECT_FALSE(oController.RestartPoleHeight());
    EXPECT_DOUBLE_EQ(AntennaHeight(), 1.80);
    EXPECT_TRUE(Assertions().empty());
}

// An application closing ends the measuring without a deactivation: the receiver must not
// keep the height 0 for the points measured after it.
TEST_F(GpsRailMeasControllerTest, AMeasuringDestroyedWithoutDeactivationGivesTheAntennaHeightBack)
{
    UseMethod(102, false);
    {
        CVL::GpsRailMeasControllerC oController;
        ASSERT_TRUE(oController.SetPoleHeight(true));
        EXPECT_DOUBLE_EQ(AntennaHeight(), 0.0);
    }
    EXPECT_DOUBLE_EQ(AntennaHeight(), 1.80);
}

TEST_F(GpsRailMeasControllerTest, NoPointIsStoredWithoutBothGaugeReadings)
{
    struct CaseS
    {
        bool bGauge;
        bool bCant;
    };
    UseMethod(102, false);
    CVL::GpsRailMeasControllerC oController;
    CV::SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    for (const CaseS& oCase : std::vector<CaseS>{{false, false}, {true, false}, {false, true}})
    {
        m_vecBoxes.clear();
        poSetoutModel->SetDouble(CVL::MVI_ActMeasGauge, oCase.bGauge ? KRT::ValueC(1.437) : KRT::ValueC());
        poSetoutModel->SetDouble(CVL::MVI_ActMeasCant, oCase.bCant ? KRT::ValueC(0.012) : KRT::ValueC());
        EXPECT_FALSE(oController.StoreMeasurement());
        ASSERT_EQ(m_vecBoxes.size(), 1U);
        EXPECT_EQ(m_vecBoxes[0].strText, StringC(ODM::DbApplicationC::AT_Corvane, 1115).ToUtf8());
    }
}

// The reflector-height mode's warning is the receiver's own, once per change; the other
// changed settings are taken as with the total station.
TEST_F(GpsRailMeasControllerTest, TheChangedReflectorModeIsToldWithTheReceiversWarningOnce)
{
    using RM = CVL::RailConfigModelC;
    UseRoadModel();
    UseDemoRail();
    ASSERT_TRUE(LoadLayer("Track CL"));
    UseMethod(101, false);
    TaskModel()->SetSelectedRail(0);
    CVL::GpsRailMeasControllerC oController;
    CV::SetoutModelC& oModel = *Container()->GetActiveSetoutModel();
    oModel.SetChainage(CV::MVI_DefSta, KRT::ChainageC(50.0, 0));
    ConfigModel()->UpdateChangeFlags(0, ~0UL);
    ConfigModel()->UpdateChangeFlags(RM::CF_CentreLineHeightMethod, 0);
    oController.OnExtrasCommandDone(5090);
    EXPECT_TRUE(oModel.GetDouble(CV::MVI_DefEst).IsValid()) << "the design point computed anew";

    GUI::ClearInfoMessage();
    ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_nReflectorHeightMode, short(1)));
    ConfigModel()->UpdateChangeFlags(RM::CF_ReflectorHeightMode, 0);
    oController.OnExtrasCommandDone(5090);
    EXPECT_EQ(GUI::GetInfoMessage().ToUtf8(), StringC(ODM::DbApplicationC::AT_Corvane, 969).ToUtf8());
    EXPECT_NE(GUI::GetInfoMessage().ToUtf8(), StringC(ODM::DbApplicationC::AT_Corvane, 936).ToUtf8());
    GUI::ClearInfoMessage();
    oController.OnExtrasCommandDone(5090);
    EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty()) << "once per change";
    ConfigModel()->SetDefaults();

    ConfigModel()->UpdateChangeFlags(RM::CF_DisableChainageCL, 0);
    oController.OnExtrasCommandDone(5090);
    EXPECT_FALSE(oModel.GetChainage(CV::MVI_DefSta).IsValid());
    EXPECT_EQ(ConfigModel()->GetChangeFlags(), 0UL);
}

TEST_F(GpsRailMeasControllerTest, TheFirstCloseLeavesTheSecondCantPoint)
{
    UseMethod(601, true);
    CVL::GpsRailMeasControllerC oController;
    auto& oModel = *dynamic_cast<CVL::RailSetoutModelC*>(Container()->GetActiveSetoutModel());
    oModel.SetMeasure2ndPtSuperElev(true);
    EXPECT_FALSE(oController.OnControllerEvent(true));
    EXPECT_FALSE(oModel.GetMeasure2ndPtSuperElev());
    EXPECT_TRUE(oController.OnControllerEvent(true));
}
} // namespace
