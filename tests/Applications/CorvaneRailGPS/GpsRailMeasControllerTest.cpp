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
#include "ABLPorts/SerialPortServiceC.h"
#include "CVT/ConverterC.h"
#include "CVL_RulesConnector.h"
#include "GUI/ClockC.h"
#include "GUI/InfoMessage.h"
#include "Kesta/ReceiverC.h"
#include "ODM/DbJobC.h"
#include "SensorData/AntennaSetupC.h"
#include "SensorData/SimulatedGaugeDeviceC.h"

#include <cmath>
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

// A slant height is measured to the rim of the ground plane, and 0 is none: on the device
// the antenna stands at a vertical 0, and its slant height comes back after.
TEST_F(GpsRailMeasControllerTest, ASlantAntennaWithARadiusStandsAtAVerticalZeroAndComesBackSlant)
{
    using SensorData::AntennaSetupC;
    AntennaSetupC oSlant;
    oSlant.SetMeasureKind(AntennaSetupC::MK_Slant);
    oSlant.SetRadius(0.13);
    oSlant.SetOffset(0.05);
    oSlant.SetMeasuredHeight(1.85);
    ASSERT_TRUE(oSlant.Set(AntennaSetupC::SET_Current));
    UseMethod(602, true);
    CVL::GpsRailMeasControllerC oController;
    ASSERT_TRUE(oController.SetPoleHeight(true));
    EXPECT_EQ(AntennaSetupC::MK_Vertical, AntennaSetupC().GetMeasureKind());
    EXPECT_DOUBLE_EQ(0.0, AntennaHeight());
    EXPECT_FLOAT_EQ(0.05F, AntennaSetupC().GetVerticalHeight()) << "the phase centre above the device";
    ASSERT_TRUE(oController.RestartPoleHeight());
    EXPECT_EQ(AntennaSetupC::MK_Slant, AntennaSetupC().GetMeasureKind());
    EXPECT_DOUBLE_EQ(1.85, AntennaHeight());
    EXPECT_DOUBLE_EQ(0.13, AntennaSetupC().GetRadius());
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

// Without the receiver's survey model there is no antenna set-up to hand the height to.
TEST_F(GpsRailMeasControllerTest, WithoutTheGnssSurveyModelTheAntennaHeightIsLeftAlone)
{
    UseMethod(602, true);
    CVL::GpsRailMeasControllerC oController;
    oController.GBL::MeasurementC::SetSurveyModel(nullptr);
    UTL::ClearAssertionReports();
    EXPECT_FALSE(oController.SetPoleHeight(true));
    EXPECT_EQ(Assertions(), std::vector<std::string>{"false"});
    EXPECT_DOUBLE_EQ(AntennaHeight(), 1.80);
    EXPECT_FALSE(oController.RestartPoleHeight()) << "nothing saved";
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

constexpr const char* SITE_SYSTEM = "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 +datum=WGS84 +units=m";
using DeviceC = SensorData::SimulatedGaugeDeviceC;

// A point occupied with the receiver and stored through the receiver's road store, on the
// demo track's left rail at chainage 50, in a measurement job of the site's system; the
// Tracktelo on the cable port for the gauge-device methods.
class GpsRailStoreTest : public GpsRailMeasControllerTest
{
protected:
    void SetUp() override
    {
        GpsRailMeasControllerTest::SetUp();
        UseRoadModel();
        UseDemoRail();
        ASSERT_TRUE(LoadLayer("Track CL"));
        TaskModel()->SetSelectedRail(0);
        TaskModel()->SetRuleChainage(KRT::ValueC(50.0));
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Meas"), ODM::DEV_LocalMemory));
        m_oMeasJob.Attach(&m_oConnection);
        m_oMeasJob.OpenJob(StringC(L"Meas"));
        m_oMeasJob.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"Site"), SITE_SYSTEM);
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &m_oMeasJob, m_oMeasJob.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        GUI::ClockC::Instance().SetVirtual(true);
        Kesta::ReceiverC::Instance().Reset();
        Kesta::ReceiverC::Instance().SwitchOn();
        DeviceC::Instance().Reset();
    }
    void TearDown() override
    {
        Config()->GetRulesConnector()->Disconnect();
        ConfigModel()->SetDefaults();
        ABL::SerialPortServiceC::Instance().DetachDevice("RS232");
        DeviceC::Instance().Reset();
        DeviceC::Instance().SetSender(nullptr);
        Kesta::ReceiverC::Instance().Reset();
        GUI::AppManagerC::Instance().DispatchEvents();
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
        m_oMeasJob.Close();
        GpsRailMeasControllerTest::TearDown();
    }
    // The Tracktelo on the cable port, chosen and connected, reading gauge 1437 and cant 12.
    static void ConnectTracktelo()
    {
        ConnectGaugeDevice(DeviceC::PRO_Tracktelo, 11);
        DeviceC::Instance().SetTrack(1437.0, 12.0, std::nullopt);
        Wait(300);
    }
    static void Wait(int64_t llMs) { GUI::AppManagerC::Instance().AdvanceClock(llMs); }
    // The left rail's design point at chainage 50 of the track.
    static GMP::Point3DC DesignPoint()
    {
        UseMethod(101, false);
        CV::SetoutModelC& oModel = *Container()->GetActiveSetoutModel();
        oModel.SetChainage(CV::MVI_DefSta, KRT::ChainageC(50.0, 0));
        Container()->GetActiveSetoutMethod()->OnChainageChanged(true);
        return GMP::Point3DC(oModel.GetDouble(CV::MVI_DefEst).GetDbl(), oModel.GetDouble(CV::MVI_DefNor).GetDbl(),
                             oModel.GetDouble(CV::MVI_DefHgt).GetDbl());
    }
    static void PutRover(const GMP::Point3DC& oFoot)
    {
        SensorData::PositionC oGrid(oFoot.GetX(), oFoot.GetY(), oFoot.GetZ(), 3, 0);
        Kesta::ReceiverC::Instance().SetRover(CVT::ConverterC(SITE_SYSTEM).ToWgs84(oGrid));
    }
    // Occupied and stored with a new controller on the road model; the job's points.
    bool OccupyAndStore(CVL::GpsRailMeasControllerC& oController)
    {
        auto* poRoadModel = dynamic_cast<CV::RoadModelC*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_Road));
        EXPECT_TRUE(oController.SetModel(poRoadModel));
        poRoadModel->StartPositionUpdates();
        oController.InitJobRecord();
        oController.GetPointStore()->Activate(true);
        oController.GetSurveyModel()->SetPointId(StringC(L"R1"));
        oController.OnF1Pressed();
        Wait(3000);
        oController.OnF1Pressed();
        EXPECT_EQ(GBL::MeasurementC::MS_Finished, oController.GetState());
        const bool bStored = oController.StoreMeasurement();
        poRoadModel->StopPositionUpdates();
        return bStored;
    }
    std::vector<ODM::DbObjectC> Points() const { return m_oMeasJob.FindPoints(ODM::DbPointFilterS()); }

    ODM::DbDatabaseC m_oMeasJob;
};

// Every method stores through the receiver's road store; a gauge-device method's antenna
// sits on the device, so its point is carried down the device's reflector height and tilt
// to the rail, and the Tracktelo is told of the stored point.
TEST_F(GpsRailStoreTest, EachMethodStoresThroughTheReceiversStoreTheGaugeMethodsOnTheRail)
{
    struct CaseS
    {
        long lMethod;
        bool bCheck;
    };
    const GMP::Point3DC oFoot = DesignPoint();
    ASSERT_FALSE(oFoot.IsEmpty());
    constexpr double DEVICE_HEIGHT = 0.5;
    const double dTilt = std::asin(12.0 / (1437.0 + 65.0));
    for (const CaseS& oCase : std::vector<CaseS>{{101, false}, {601, true}, {102, false}, {602, true}, {603, true}})
    {
        SCOPED_TRACE(oCase.lMethod);
        const bool bRule = oCase.lMethod % 100 != 1;
        UseMethod(oCase.lMethod, oCase.bCheck);
        Container()->GetActiveSetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(50.0, 0));
        Container()->GetActiveSetoutMethod()->OnChainageChanged(true);
        if (bRule)
        {
            ConnectTracktelo();
            ASSERT_TRUE(ConfigModel()->SetItemVal(CVL::RailConfigModelC::MI_dGaugeReflectorHeight, DEVICE_HEIGHT));
        }
        // The antenna on the device where the rail head is under it.
        const double dUp = bRule ? DEVICE_HEIGHT * std::cos(dTilt) : 0.0;
        PutRover(GMP::Point3DC(oFoot.GetX(), oFoot.GetY(), oFoot.GetZ() + dUp));
        CVL::GpsRailMeasControllerC oController;
        if (bRule)
        {
            ASSERT_TRUE(oController.SetPoleHeight(true));
        }
        const size_t nWrites = DeviceC::Instance().GetWrites().size();
        ASSERT_TRUE(OccupyAndStore(oController));
        const std::vector<ODM::DbObjectC> vPoints = Points();
        ASSERT_FALSE(vPoints.empty());
        ODM::DbPointS oPoint;
        ASSERT_TRUE(m_oMeasJob.LoadPoint(vPoints.back(), oPoint));
        EXPECT_NEAR(oPoint.m_dHeight, oFoot.GetZ(), 1e-4);
        const double dAside = std::hypot(oPoint.m_dEast - oFoot.GetX(), oPoint.m_dNorth - oFoot.GetY());
        EXPECT_NEAR(dAside, bRule ? DEVICE_HEIGHT * std::sin(dTilt) : 0.0, 1e-4) << "the device leans with the cant";
        EXPECT_FALSE(m_oMeasJob.FindRecord(vPoints.back(), "CVXSlopePoints").IsNull());
        EXPECT_EQ(DeviceC::Instance().GetWrites().size(), nWrites + (bRule ? 1U : 0U)) << "the after-store command";
        oController.RestartPoleHeight();
        Config()->GetRulesConnector()->Disconnect();
        ABL::SerialPortServiceC::Instance().DetachDevice("RS232");
        ConfigModel()->SetDefaults();
    }
    EXPECT_EQ(Points().size(), 5U);
    EXPECT_TRUE(Assertions().empty()) << Assertions().front();
}

// The rail configuration in the container's place under its application type, but without
// the gauge device's connectors: the store finds no connector owner to tell.
class ConfigWithoutConnectorsC : public CV::ConfigI
{
public:
    explicit ConfigWithoutConnectorsC(CVL::RailConfigC& oRail) : m_oRail(oRail) {}
    CV::RoadLoaderC* GetLoader() override { return m_oRail.GetLoader(); }
    CV::JobConfigI* GetJobConfig() override { return m_oRail.GetJobConfig(); }
    CV::MenuConfigC* GetStakeMenuConfig() override { return m_oRail.GetStakeMenuConfig(); }
    CV::MenuConfigC* GetCheckMenuConfig() override { return m_oRail.GetCheckMenuConfig(); }
    long GetApplType() const override { return m_oRail.GetApplType(); }
    CV::PanelInfoC* GetPanelInfo() override { return m_oRail.GetPanelInfo(); }
    CV::PanelInfoViewEditC* GetPanelInfoViewEdit() override { return m_oRail.GetPanelInfoViewEdit(); }
    CV::SetoutMethodContainerC* GetSetoutMethodContainer() override { return m_oRail.GetSetoutMethodContainer(); }
    unsigned long GetModelId(bool bObjectWizard) const override { return m_oRail.GetModelId(bObjectWizard); }
    GUI::ControllerC* CreateMeasController() override { return nullptr; }
    GUI::ControllerC* CreateConfigurationController() override { return nullptr; }
    bool IsSetoutMethodAvailable(long lMethodId) override { return m_oRail.IsSetoutMethodAvailable(lMethodId); }

private:
    CVL::RailConfigC& m_oRail;
};

// A stored point stays stored when the device cannot be told of it afterwards: reported as
// stored, it is not stored a second time.
TEST_F(GpsRailStoreTest, APointStoredWithoutAConnectorOwnerToTellIsStored)
{
    UseMethod(102, false);
    Container()->GetActiveSetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(50.0, 0));
    Container()->GetActiveSetoutMethod()->OnChainageChanged(true);
    ConnectTracktelo();
    PutRover(DesignPoint());
    UseMethod(102, false);
    CVL::RailConfigC& oRail = *Config();
    ConfigWithoutConnectorsC oWithout(oRail);
    ASSERT_TRUE(Container()->ReleaseConfig(oRail.GetApplType()));
    ASSERT_TRUE(Container()->AddConfig(&oWithout));
    CVL::GpsRailMeasControllerC oController;
    const size_t nWrites = DeviceC::Instance().GetWrites().size();
    UTL::ClearAssertionReports();
    const bool bStored = OccupyAndStore(oController);
    const std::vector<UTL::AssertionReportS> vAsserted = UTL::GetAssertionReports();
    ASSERT_TRUE(Container()->ReleaseConfig(oRail.GetApplType()));
    ASSERT_TRUE(Container()->AddConfig(&oRail));
    EXPECT_TRUE(bStored);
    EXPECT_EQ(Points().size(), 1U);
    // The device's reading is not taken without its owner either; the store tells of it last.
    ASSERT_FALSE(vAsserted.empty());
    EXPECT_EQ(vAsserted.back().strExpression, "false");
    EXPECT_NE(vAsserted.back().strFile.find("CVL_RailMeasRoutines"), std::string::npos) << "the owner's absence reported";
    EXPECT_EQ(DeviceC::Instance().GetWrites().size(), nWrites);
    EXPECT_EQ(oController.GetState(), GBL::MeasurementC::MS_Idle) << "nothing left to store again";
}
} // namespace
