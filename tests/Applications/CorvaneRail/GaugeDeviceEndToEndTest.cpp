// Each protocol end to end: the simulated device on its serial port, the connector of the
// configured model connected, the device's lines turned into the rail set-out model's
// readings on the framework's clock, a travelling Tracktelo's chainage, the watchdog when
// the device falls silent, and the rails-position check computed from the reading.
#include "RailFixture.h"

#include "ABLPorts/SerialPortServiceC.h"
#include "CVL_K700Config.h"
#include "CVL_RailSetoutModel.h"
#include "CVL_RailValueItems.h"
#include "CVL_RulesConnector.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ClockC.h"
#include "GUI/InfoMessage.h"
#include "SensorData/SimulatedGaugeDeviceC.h"

#include <cmath>

using namespace RailTest;
using namespace CVL;
using DeviceC = SensorData::SimulatedGaugeDeviceC;

namespace
{
const std::filesystem::path DATA = std::filesystem::path(FIELD_SOURCE_DIR) / "tests/Applications/CorvaneRail/data";
// Cant base 1.5, nominal gauge 1.435: the device's head.
constexpr double HEAD_MM = 65.0;

// SetTrack tells the device what it measures, Wait lets the clock run so that the device sends and
// the connector fills the active model, and Item reads the result there. The device and the port
// service are process-wide, so TearDown has to undo what a test leaves in them.
class GaugeDeviceEndToEndTest : public RailFixture
{
protected:
    void SetUp() override
    {
        RailFixture::SetUp();
        UseRoadModel();
        GUI::ClockC::Instance().SetVirtual(true);
        ASSERT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(603));
        DeviceC::Instance().Reset();
        GUI::ClearInfoMessage();
    }
    void TearDown() override
    {
        Config()->GetRulesConnector()->Disconnect();
        ConfigModel()->SetItemVal(RailConfigModelC::MI_nGaugeDeviceModel, short(0));
        ABL::SerialPortServiceC::Instance().DetachDevice("RS232");
        DeviceC::Instance().Reset();
        DeviceC::Instance().SetSender(nullptr);
        RailFixture::TearDown();
    }
    // Needs method 603 active: the cast's result is dereferenced unchecked, so a model of another
    // type would crash here.
    static RailSetoutModelC& Model() { return *dynamic_cast<RailSetoutModelC*>(Container()->GetActiveSetoutModel()); }
    static double Item(int nId) { return Model().GetDouble(nId).GetDbl(); }
    static void Wait(int64_t llMs) { GUI::AppManagerC::Instance().AdvanceClock(llMs); }
};

TEST_F(GaugeDeviceEndToEndTest, EachProtocolGivesTheTrackTheDeviceMeasures)
{
    StringC strPath;
    ASSERT_TRUE(K700ConfigC::GetFilePath(strPath));
    std::filesystem::create_directories(std::filesystem::path(strPath.ToUtf8()).parent_path());
    // copy_file without options throws if the target exists, so no calibration file may be there
    // yet. This one selects width 1435 with zero 10000, factor 10 and bias 0,1, the numbers
    // SetCalibration gets below; both sides have to change together.
    std::filesystem::copy_file(DATA / "ConfigK700-crlf.XML", strPath.ToUtf8());
    const struct
    {
        const char* pszName;
        DeviceC::ProtocolE eProtocol;
        // Has to match the protocol the device speaks, hence the pairs.
        short nModel;
    } aCases[] = {{"RLM absolute", DeviceC::PRO_RlmAbsolute, 1},
                  {"RLM", DeviceC::PRO_Rlm, 2},
                  {"Tracktelo", DeviceC::PRO_Tracktelo, 11}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // The file's bias is 0.1 degrees: the device's own calibration says the same.
        DeviceC::Instance().SetCalibration({10000.0, 10.0, 1435.0, 0.1});
        ConnectGaugeDevice(oCase.eProtocol, oCase.nModel);
        DeviceC::Instance().SetTrack(1437.0, 12.0, std::nullopt);
        Wait(300);
        // The cant is taken over the gauge plus the head: 12 / (1437 + 65) = 12 / 1502, about
        // 0.00799 rad.
        const double dInclination = std::asin(12.0 / (1437.0 + HEAD_MM));
        EXPECT_NEAR(Item(MVI_ActMeasGauge), 1.437, 1e-12);
        EXPECT_NEAR(Item(MVI_ActMeasInclination), dInclination, 1e-12);
        EXPECT_NEAR(Item(MVI_ActMeasCant), 0.012, 1e-12);
        // Design minus measured, in metres: 1.435 - 1.437 = -0.002, so a gauge too wide is
        // negative.
        EXPECT_NEAR(Item(MVI_DelMeasGauge), -0.002, 1e-12);
        // The next case uses the same port name, so this device is taken off first.
        Config()->GetRulesConnector()->Disconnect();
        ABL::SerialPortServiceC::Instance().DetachDevice("RS232");
    }
    EXPECT_TRUE(Assertions().empty());
}

TEST_F(GaugeDeviceEndToEndTest, ATravellingTrackteloMovesTheChainageTheWayTheTaskRuns)
{
    ConnectGaugeDevice(DeviceC::PRO_Tracktelo, 11);
    TaskModel()->SetRuleChainage(KRT::ValueC(100.0));
    for (const int nDirection : {0, 1})
    {
        SCOPED_TRACE(nDirection);
        TaskModel()->SetChainageIncrement(nDirection);
        DeviceC::Instance().SetTrack(1435.0, -3.0, 12.5);
        Wait(250);
        // The 12.5 m count from the rule's chainage 100, not from the last result: going on from
        // the first pass's 112.5, the second would end at 100 instead of 87.5.
        EXPECT_DOUBLE_EQ(Model().GetChainage(CV::MVI_ActSta).GetDbl(), nDirection == 1 ? 87.5 : 112.5);
        EXPECT_NEAR(Item(MVI_ActMeasCant), -0.003, 1e-12);
    }
}

TEST_F(GaugeDeviceEndToEndTest, ASilentDeviceIsToldOnceAndTheRailsFollowFromAReading)
{
    ConnectGaugeDevice(DeviceC::PRO_Tracktelo, 11);
    DeviceC::Instance().SetTrack(1437.0, 12.0, std::nullopt);
    Wait(250);
    ASSERT_TRUE(Model().GetDouble(MVI_ActMeasGauge).IsValid());
    // Silent from here: the watchdog's tick after 2 s without a reading clears it.
    DeviceC::Instance().SetSilent(true);
    Wait(2000);
    // With the check a second later this brackets the watchdog: the reading outlives 2 s of
    // silence and is gone by 3 s.
    EXPECT_TRUE(Model().GetDouble(MVI_ActMeasGauge).IsValid());
    Wait(1000);
    EXPECT_FALSE(Model().GetDouble(MVI_ActMeasGauge).IsValid());
    EXPECT_EQ(GUI::GetInfoMessage().ToUtf8(), "The track gauge device has stopped sending readings.");
    // Emptied so that a repeated message would show; the further 3 s are as long as the first one
    // took to come.
    GUI::ClearInfoMessage();
    Wait(3000);
    EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty()) << "once per interruption";

    // The reading back: the rails from the reflector 2 m above, its offset 0.05 m from the
    // right rail (sensor 0, chainage as designed).
    DeviceC::Instance().SetSilent(false);
    Wait(250);
    ASSERT_TRUE(ConfigModel()->SetItemVal(RailConfigModelC::MI_dGaugeReflectorOffset, 0.05));
    ASSERT_TRUE(ConfigModel()->SetItemVal(RailConfigModelC::MI_nSuperElevationMode, short(1)));
    TaskModel()->SetRuleSensorPosition(0);
    TaskModel()->SetChainageIncrement(0);
    Model().SetDouble(CV::MVI_ActHgt, KRT::ValueC(2.0));
    Model().SetDouble(MVI_DefSuperElvLeft, KRT::ValueC(0.0));
    Model().SetDouble(MVI_DefSuperElvRight, KRT::ValueC(0.01));
    // Computes from what the model and the settings hold now, so the reading, offset, sensor side
    // and design cants all have to be set before.
    Container()->GetActiveSetoutMethod()->UpdatePosition();
    const double i = std::asin(12.0 / (1437.0 + HEAD_MM));
    // Half the head, 0.0325 m: heights are taken at the middle of the head, offsets at its gauge
    // side.
    const double e = (1.5 - 1.435) * 0.5;
    const double dLeft = 1.437 - 0.05;
    const double dRight = 0.05;
    EXPECT_NEAR(Item(MVI_ActMeasLftRailHosToCtl), -dLeft * std::cos(i), 1e-12);
    // 2.0 - (1.387 + 0.0325) * 12 / 1502 is about 1.98866, and the right rail comes to about
    // 2.00066. They differ by the cant, 0.012, because the two lever arms add up to 1.502.
    EXPECT_NEAR(Item(MVI_ActMeasLftRailHgt), 2.0 - (dLeft + e) * std::sin(i), 1e-12);
    EXPECT_NEAR(Item(MVI_ActMeasRgtRailHosToCtl), dRight * std::cos(i), 1e-12);
    EXPECT_NEAR(Item(MVI_ActMeasRgtRailHgt), 2.0 + (dRight + e) * std::sin(i), 1e-12);
    // A positive cant raises the right rail, so the left one is the lower.
    EXPECT_NEAR(Item(MVI_ActHgtLowerRail), Item(MVI_ActMeasLftRailHgt), 1e-15);
    // The design cant is left minus right, 0.0 - 0.01 = -0.01, so the difference is 0.022.
    EXPECT_NEAR(Item(MVI_ActCantDiff), 0.012 - (0.0 - 0.01), 1e-12);
    ConfigModel()->SetItemVal(RailConfigModelC::MI_nSuperElevationMode, short(0));
    ConfigModel()->SetItemVal(RailConfigModelC::MI_dGaugeReflectorOffset, 0.0);
    EXPECT_TRUE(Assertions().empty());
}
} // namespace
