// The track-gauge device connectors: connecting the configured device on the first port
// that opens, the lines of each protocol turned into the rail set-out model's gauge,
// inclination and cant (and a travelling device's chainage), malformed and cut lines
// refused, the prism's place, the device's commands and the watchdog.
#include "RailFixture.h"

#include "ABLPorts/SerialPortServiceC.h"
#include "CVL_BaseRuleConnector.h"
#include "CVL_K700Config.h"
#include "CVL_RailSetoutModel.h"
#include "CVL_RailValueItems.h"
#include "CVL_RailbugAbsoluteMessage.h"
#include "CVL_RailbugRLMAbsoluteConector.h"
#include "CVL_RulesConnector.h"
#include "CVL_TrackteloConector.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ClockC.h"
#include "GUI/InfoMessage.h"
#include "OBS/MemberCommandC.h"
#include "SensorData/SimulatedGaugeDeviceC.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

using namespace RailTest;
using RM = CVL::RailConfigModelC;
using namespace CVL;

namespace
{
constexpr double PI = 3.14159265358979323846;
// The device models by their protocols: the RLM absolute (the K700-FIX) and the RLM.
constexpr short MODEL_ABSOLUTE = 1;
constexpr short MODEL_RLM = 2;
const std::filesystem::path DATA = std::filesystem::path(FIELD_SOURCE_DIR) / "tests/Applications/CorvaneRail/data";

// Plays the device's side of the serial line. Tests attach a simulated device to a named port, let
// the rule connector open it, send bytes and read the result from the active set-out model. What
// the connector writes back collects in m_strWritten.
class GaugeConnectorTest : public RailFixture
{
protected:
    void SetUp() override
    {
        RailFixture::SetUp();
        UseRoadModel();
        // With the virtual clock, polling and the watchdog move on when a test calls AdvanceClock
        // and not with real time.
        GUI::ClockC::Instance().SetVirtual(true);
        // The active method must be one whose model is a rail set-out model, because Model()
        // dereferences the cast without a check.
        ASSERT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(603));
        GUI::ClearInfoMessage();
        // The connectors live as long as the library: no device chosen, nothing received.
        UseDevice(0);
        // The connector remembers the prism's last place and writes it to the configuration when
        // it differs. A place left by an earlier test would make the first line of the next one
        // look unchanged.
        Owner().GetConnector(MODEL_RLM)->SetReflectorOffset(KRT::ValueC());
        Owner().GetConnector(MODEL_RLM)->SetReflectorHeight(KRT::ValueC());
    }
    void TearDown() override
    {
        // The port is closed before the devices behind it are detached. The list below names each
        // port that a test in this fixture attaches, whether or not the current one did.
        Owner().Disconnect();
        UseDevice(0);
        for (const char* pszPort : {"RS232", "GAUGE DEVICE", "GAUGE_DEVICE", "KV42", "VRNQ73"})
        {
            ABL::SerialPortServiceC::Instance().DetachDevice(pszPort);
        }
        GUI::AppManagerC::Instance().DispatchEvents();
        RailFixture::TearDown();
    }

    static CVL::RulesConnectorC& Owner() { return *Config()->GetRulesConnector(); }
    // Looked up anew at each call, so after a change of method the tests read the new method's
    // model. It needs an active method with a rail model.
    static CVL::RailSetoutModelC& Model()
    {
        return *dynamic_cast<CVL::RailSetoutModelC*>(Container()->GetActiveSetoutModel());
    }
    void Device(const std::string& strPort)
    {
        ABL::SerialPortServiceC::DeviceS oDevice;
        // The callback holds this fixture, so the device has to be detached before the fixture
        // ends; TearDown does that. Bytes from all attached ports run into the same string.
        oDevice.fnReceive = [this](const std::string& strBytes) { m_strWritten += strBytes; };
        ASSERT_TRUE(ABL::SerialPortServiceC::Instance().AttachDevice(strPort, oDevice));
    }
    static void Send(const std::string& strPort, const std::string& strBytes)
    {
        ASSERT_TRUE(ABL::SerialPortServiceC::Instance().WriteFromDevice(strPort, strBytes));
        // The bytes are handled when the events are dispatched, so on return the connector has
        // read them and the items can be checked.
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    static void UseDevice(short nModel)
    {
        // A failed ASSERT leaves just this helper and the test goes on, as in the other helpers
        // that use it. Model 0 stands for no device chosen.
        ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_nGaugeDeviceModel, nModel));
    }
    static KRT::ValueC Item(int nId) { return Model().GetDouble(nId); }
    // Puts a calibration fixture where the connector looks for its file. The folder may not exist
    // yet, and a file from an earlier test is overwritten.
    static void PlaceCalibration(const std::string& strFixture)
    {
        StringC strPath;
        ASSERT_TRUE(CVL::K700ConfigC::GetFilePath(strPath));
        std::filesystem::create_directories(std::filesystem::path(strPath.ToUtf8()).parent_path());
        std::filesystem::copy_file(DATA / strFixture, strPath.ToUtf8(), std::filesystem::copy_options::overwrite_existing);
    }
    std::vector<long> Shown() const
    {
        std::vector<long> vl;
        for (const BoxS& oBox : m_vecBoxes)
        {
            vl.push_back(oBox.lNumber);
        }
        return vl;
    }
    std::vector<std::string> ShownTexts() const
    {
        std::vector<std::string> vstr;
        for (const BoxS& oBox : m_vecBoxes)
        {
            vstr.push_back(oBox.strText);
        }
        return vstr;
    }

    // Grows over the whole test; a test that wants the bytes of one step clears it first.
    std::string m_strWritten;
};

// Cant base 1.5 and nominal gauge 1.435 of the defaults.
constexpr double HEAD = 1.5 - 1.435;

TEST_F(GaugeConnectorTest, ConnectingNeedsAChosenDeviceAndAPortThatOpens)
{
    // Disconnecting with nothing connected counts as success, so callers need not ask first.
    EXPECT_TRUE(Owner().Disconnect()) << "nothing to do";
    EXPECT_FALSE(Owner().Connect());
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"No track gauge device is chosen in the rail configuration."});
    EXPECT_FALSE(Owner().IsConnected());
    EXPECT_FALSE(Owner().SendCommandT());

    // No port opens: told, and no gauge values stay.
    m_vecBoxes.clear();
    UseDevice(MODEL_ABSOLUTE);
    // An old gauge is put in beforehand. That it is invalid after the failed attempt shows that
    // Connect clears the values and does not merely leave them unset.
    Model().SetDouble(MVI_ActMeasGauge, KRT::ValueC(1.4));
    EXPECT_FALSE(Owner().Connect());
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"The track gauge device cannot be connected: no serial port to it opens."});
    EXPECT_FALSE(Item(MVI_ActMeasGauge).IsValid());
    // Numbers without a connector, 0 for none and 5 here, give null without an assertion report,
    // as the last check confirms.
    EXPECT_EQ(Owner().GetConnector(0), nullptr);
    EXPECT_EQ(Owner().GetConnector(5), nullptr);
    EXPECT_TRUE(Assertions().empty());
}

TEST_F(GaugeConnectorTest, EachModelTakesTheFirstOfItsPortsThatOpens)
{
    // The ports a model finds attached, the one it must open and what it sends on opening. The
    // order of attaching does not decide: KV42 is attached after VRNQ73 and still wins, and RS232
    // is passed over by the model that does not use it.
    const struct
    {
        short nModel;
        std::vector<std::string> vstrPorts;
        std::string strExpected;
        const char* pszStart;
    } aCases[] = {
        {MODEL_ABSOLUTE, {"GAUGE_DEVICE", "GAUGE DEVICE"}, "GAUGE DEVICE", ""},
        {MODEL_ABSOLUTE, {"GAUGE_DEVICE"}, "GAUGE_DEVICE", ""},
        {RM::GDM_Tracktelo, {"GAUGE DEVICE", "RS232", "KV42"}, "RS232", "$;A;e;\r\n"},
        {RM::GDM_TrackteloLrBt, {"RS232", "VRNQ73", "KV42"}, "KV42", "$;B;f;\r\n"},
        {RM::GDM_TrackteloLrBt, {"RS232", "VRNQ73"}, "VRNQ73", "$;B;f;\r\n"},
    };
    // The absolute model does not connect without its calibration file, so the file has to be
    // there before the first case.
    PlaceCalibration("ConfigK700-tabs.XML");
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.strExpected);
        for (const std::string& strPort : oCase.vstrPorts)
        {
            Device(strPort);
        }
        // Cleared per case, so that the comparison below sees just the start command of this
        // connection.
        m_strWritten.clear();
        UseDevice(oCase.nModel);
        ASSERT_TRUE(Owner().Connect());
        EXPECT_TRUE(ABL::SerialPortServiceC::Instance().IsOpen(oCase.strExpected));
        // The absolute model sends nothing on opening, since its polls come later from a timer;
        // the other two send their start command at once.
        EXPECT_EQ(m_strWritten, oCase.pszStart);
        EXPECT_TRUE(Owner().Disconnect());
        EXPECT_FALSE(ABL::SerialPortServiceC::Instance().IsOpen(oCase.strExpected));
        // The next case must find its own ports alone, otherwise a port left from this one could
        // be opened first.
        for (const std::string& strPort : oCase.vstrPorts)
        {
            ABL::SerialPortServiceC::Instance().DetachDevice(strPort);
        }
    }
    EXPECT_TRUE(m_vecBoxes.empty());
}

// The device's calibration missing: told with the file's name, and the port and the
// timers closed again, so that the next attempt can open the port.
TEST_F(GaugeConnectorTest, TheRlmAbsoluteWithoutItsCalibrationFileLeavesNothingOpen)
{
    Device("RS232");
    UseDevice(MODEL_ABSOLUTE);
    EXPECT_FALSE(Owner().Connect());
    // Two boxes come up; the text of the first is the one that names the missing file.
    ASSERT_EQ(m_vecBoxes.size(), 2u);
    EXPECT_EQ(m_vecBoxes[0].strText,
              "The track gauge device cannot be used: its calibration file ConfigK700.XML is missing or cannot be read.");
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_FALSE(ABL::SerialPortServiceC::Instance().IsOpen("RS232"));
    EXPECT_FALSE(Owner().IsConnected());
    // A second is long enough for several polls, so a timer left running after the failure would
    // show in m_strWritten.
    GUI::AppManagerC::Instance().AdvanceClock(1000);
    EXPECT_TRUE(m_strWritten.empty()) << "no poll after the failure";

    PlaceCalibration("ConfigK700-tabs.XML");
    m_vecBoxes.clear();
    EXPECT_TRUE(Owner().Connect());
    EXPECT_TRUE(m_vecBoxes.empty());
    GUI::AppManagerC::Instance().AdvanceClock(1000);
    // Four polls in 1000 ms. They also show that the failed attempt left the port free to be
    // opened again.
    EXPECT_EQ(m_strWritten, "C\rC\rC\rC\r");
}

TEST_F(GaugeConnectorTest, AnRlmLineGivesTheReadingAndThePrismPlaceWhenItChanged)
{
    Device("RS232");
    UseDevice(MODEL_RLM);
    ASSERT_TRUE(Owner().Connect());
    // A value unlike the one in the line, so that the 0.12 read below must have been written by
    // the connector.
    ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_dGaugeReflectorOffset, 0.3));
    // The second field is the inclination in degrees, the fifth the gauge in millimetres, the
    // seventh and eighth the prism's offset and height in millimetres. So 1435 becomes 1.435, 120
    // becomes 0.12 and 480 becomes 0.48.
    Send("RS232", "R 1.5 0 0 1435 0 120 480 0\r\n");
    EXPECT_DOUBLE_EQ(Item(MVI_ActMeasInclination).GetDbl(), 1.5 * PI / 180.0);
    EXPECT_DOUBLE_EQ(Item(MVI_ActMeasGauge).GetDbl(), 1.435);
    // The cant is the sine over the cant base: (1.435 + 0.065) * sin(1.5 degrees), about 0.0393.
    EXPECT_DOUBLE_EQ(Item(MVI_ActMeasCant).GetDbl(), (1.435 + HEAD) * std::sin(1.5 * PI / 180.0));
    double dValue = 0.0;
    ASSERT_TRUE(ConfigModel()->GetItemVal(RM::MI_dGaugeReflectorOffset, dValue));
    EXPECT_DOUBLE_EQ(dValue, 0.12);
    ASSERT_TRUE(ConfigModel()->GetItemVal(RM::MI_dGaugeReflectorHeight, dValue));
    EXPECT_DOUBLE_EQ(dValue, 0.48);
    // The same place again is not written again.
    ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_dGaugeReflectorOffset, 0.3));
    // The connector compares with the place it remembers and not with the configuration, so the
    // 0.3 just set stays. This line also ends in a lone carriage return, which is enough to close
    // it.
    Send("RS232", "R 1.5 0 0 1435 0 120 480 0\r");
    ASSERT_TRUE(ConfigModel()->GetItemVal(RM::MI_dGaugeReflectorOffset, dValue));
    EXPECT_DOUBLE_EQ(dValue, 0.3);

    // Lines that are no reading reset the items and leave the prism's place alone.
    const char* const apszBad[] = {"R 1.5 0 0 1435 0 120 480\r", "R 1.5 0 0 1435 0 12O 480 0\r",
                                   "R x 0 0 1435 0 120 480 0\r", "R 1.5 0 0 1435mm 0 125 480 0\r"};
    // One field too few, a letter O in place of a zero, a letter as the inclination and a unit
    // behind the gauge: a field has to be a number to its last character.
    for (const char* pszBad : apszBad)
    {
        SCOPED_TRACE(pszBad);
        // A good line goes first so that the items are valid, and their being invalid afterwards
        // is the bad line's doing. It repeats the known prism place and so does not touch the 0.3.
        Send("RS232", "R 1 0 0 1436 0 120 480 0\r");
        ASSERT_TRUE(Item(MVI_ActMeasGauge).IsValid());
        Send("RS232", pszBad);
        EXPECT_FALSE(Item(MVI_ActMeasGauge).IsValid());
        EXPECT_FALSE(Item(MVI_ActMeasInclination).IsValid());
        EXPECT_FALSE(Item(MVI_ActMeasCant).IsValid());
        ASSERT_TRUE(ConfigModel()->GetItemVal(RM::MI_dGaugeReflectorOffset, dValue));
        // The last bad line carries an offset of 125, so writing the place before the whole line
        // is checked would show here as 0.125.
        EXPECT_DOUBLE_EQ(dValue, 0.3);
    }
    EXPECT_TRUE(Assertions().empty());
}

TEST_F(GaugeConnectorTest, LinesSplitAcrossChunksCutByLineFeedsOrTooLongAreTakenAsTheDeviceMeantThem)
{
    Device("RS232");
    UseDevice(MODEL_RLM);
    ASSERT_TRUE(Owner().Connect());
    // The chunks go straight to the connector and not through the port, so they are cut exactly as
    // the table says.
    CVL::BaseRuleConnectorC& oConnector = *Owner().GetConnector(MODEL_RLM);
    const std::string strGood = "R 2 0 0 1440 0 120 480 0";
    // A line holds at most 255 characters. The good line has 24, so 232 more make 256, one too
    // many. Dropped lines carry 1450 or 1500 and the good one 1440, so the gauge tells which was
    // read. A dGauge of 0.0 means that no reading is expected.
    const struct
    {
        const char* pszName;
        std::vector<std::string> vstrChunks;
        double dGauge;
    } aCases[] = {
        {"split across chunks", {"R 2 0 0 14", "40 0 120 480 0", "\r\n"}, 1.44},
        {"a line feed inside drops what came before it", {"R 9 9 9 1500 9\n", strGood + "\r"}, 1.44},
        {"255 characters", {strGood + std::string(255 - strGood.size(), ' ') + "\r"}, 1.44},
        // A line that does not fit goes whole, up to its end; what follows counts.
        {"256 characters", {"R 2 0 0 1450 0 120 480 0" + std::string(232, '0') + "\r" + strGood + "\r"}, 1.44},
        {"300 characters without an end", {"R 2 0 0 1450 0 120 480 " + std::string(277, '0'), "0\r"}, 0.0},
        {"300 characters, then a reading", {"R 2 0 0 1450 0 120 480 " + std::string(277, '0'), "\n" + strGood + "\r"}, 1.44},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // Without this, the 1.44 of the case before would satisfy the next one.
        Model().ResetItemNotify(MVI_ActMeasGauge);
        for (const std::string& strChunk : oCase.vstrChunks)
        {
            oConnector.ReceiveChunk(strChunk.data(), strChunk.size());
        }
        if (oCase.dGauge == 0.0)
        {
            EXPECT_FALSE(Item(MVI_ActMeasGauge).IsValid());
        }
        else
        {
            EXPECT_DOUBLE_EQ(Item(MVI_ActMeasGauge).GetDbl(), oCase.dGauge);
        }
    }
}

TEST_F(GaugeConnectorTest, TheRlmAbsoluteComputesAReadingOnceAllSevenValuesCame)
{
    PlaceCalibration("ConfigK700-tabs.XML");
    Device("RS232");
    UseDevice(MODEL_ABSOLUTE);
    ASSERT_TRUE(Owner().Connect());
    // The file: bias 0.5 degrees, scale 10.25, width 1435, zero 10000.
    const double dInc = (1.0 + 0.5) * PI / 180.0 * 1000.0;
    // Six of the seven values. The text before the star is ignored, and V1x counts as V1 because a
    // key is known by its start. INC comes in thousandths of a radian: 1.5 degrees are sent as
    // about 26.18, and taking off the bias of 0.5 leaves 1 degree.
    Send("RS232", "noise*" + std::to_string(dInc) + ";INC\r*0;POS\r*0;V1x\r*9795;V2\r*0;V3\r*12.5;BAT\r");
    EXPECT_FALSE(Item(MVI_ActMeasGauge).IsValid()) << "ENC missing";
    // A key's name ends at a semicolon or a NUL: these name no key.
    Send("RS232", "*0;EN;C\r*0;E;NC\r" + std::string("*0;EN\0C\r", 8));
    EXPECT_FALSE(Item(MVI_ActMeasGauge).IsValid()) << "ENC cut";
    // ENCODER begins with ENC and so supplies the seventh value, which sets off the computation.
    Send("RS232", "*0;ENCODER\r");
    // V2 is 9795, so 10000 - 9795 = 205, and 205 / 10.25 = 20 millimetres. Added to the width of
    // 1435 this makes 1.455 metres.
    EXPECT_NEAR(Item(MVI_ActMeasGauge).GetDbl(), (205.0 / 10.25 + 1435.0) * 0.001, 1e-12);
    // The inclination was sent with the six decimals of std::to_string, an error of up to 5e-10
    // radians, so the tolerance here is wider than the gauge's.
    EXPECT_NEAR(Item(MVI_ActMeasInclination).GetDbl(), 1.0 * PI / 180.0, 1e-9);
    // The next reading needs all seven again.
    Model().ResetItemNotify(MVI_ActMeasGauge);
    // Two new values do not make a reading, which shows that the five others were not carried over
    // from the last one.
    Send("RS232", "*0;INC\r*0;V2\r");
    EXPECT_FALSE(Item(MVI_ActMeasGauge).IsValid());
    // The device's prism place is the file's; it cannot be set.
    CVL::BaseRuleConnectorC& oConnector = *Owner().GetConnector(MODEL_ABSOLUTE);
    EXPECT_DOUBLE_EQ(oConnector.GetReflectorOffset().GetDbl(), 0.12025);
    EXPECT_DOUBLE_EQ(oConnector.GetReflectorHeight().GetDbl(), 0.4805);
    // The attempt is reported as an assertion and leaves the file's value in place.
    oConnector.SetReflectorOffset(KRT::ValueC(1.0));
    EXPECT_EQ(Assertions(), std::vector<std::string>{"false"});
    EXPECT_DOUBLE_EQ(oConnector.GetReflectorOffset().GetDbl(), 0.12025);
}

TEST_F(GaugeConnectorTest, ACalibrationOfWidthOrScaleZeroGivesNoReading)
{
    // Scale zero would divide by zero, and width zero leaves no gauge to start from. Both are made
    // by changing one element of the good fixture.
    const struct
    {
        const char* pszName;
        std::string strOld;
        std::string strNew;
    } aCases[] = {{"scale 0", "<FactorEscalado>10.25</FactorEscalado>", "<FactorEscalado>0</FactorEscalado>"},
                  {"width 0", "<Ancho>1435</Ancho>", "<Ancho>0</Ancho>"}};
    std::ifstream oIn(DATA / "ConfigK700-tabs.XML", std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being parsed as the
    // declaration of a function.
    const std::string strFixture((std::istreambuf_iterator<char>(oIn)), std::istreambuf_iterator<char>());
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        StringC strPath;
        ASSERT_TRUE(CVL::K700ConfigC::GetFilePath(strPath));
        std::filesystem::create_directories(std::filesystem::path(strPath.ToUtf8()).parent_path());
        std::string strText = strFixture;
        // If the fixture no longer held this element, find would give npos and replace would throw
        // std::out_of_range, so the case cannot run unnoticed on an unchanged file.
        strText.replace(strText.find(oCase.strOld), oCase.strOld.size(), oCase.strNew);
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before Connect reads it.
        std::ofstream(strPath.ToUtf8(), std::ios::binary) << strText;
        Device("RS232");
        UseDevice(MODEL_ABSOLUTE);
        m_vecBoxes.clear();
        const bool bConnected = Owner().Connect();
        // All seven values are sent, so a missing gauge is due to the calibration and not to an
        // incomplete message.
        Send("RS232", "*1;INC\r*0;POS\r*0;V1\r*9795;V2\r*0;V3\r*12.5;BAT\r*0;ENC\r");
        EXPECT_FALSE(Item(MVI_ActMeasGauge).IsValid());
        EXPECT_FALSE(Item(MVI_ActMeasCant).IsValid());
        // Connect may accept or refuse such a file. What is fixed is that a refusal is told and a
        // success is silent.
        EXPECT_EQ(bConnected, m_vecBoxes.empty());
        Owner().Disconnect();
        ABL::SerialPortServiceC::Instance().DetachDevice("RS232");
    }
}

// An RLM absolute value is what the C library's strtod makes of the start of the value's
// text, as when the scanned value was read from its own copy: plain decimals and the rest.
TEST_F(GaugeConnectorTest, AnRlmAbsoluteValueReadsAsStrtodReadsTheStartOfItsText)
{
    PlaceCalibration("ConfigK700-tabs.XML");
    Device("RS232");
    UseDevice(MODEL_ABSOLUTE);
    ASSERT_TRUE(Owner().Connect());
    // Several spell 9795: 0x2643 is 9795 in hexadecimal, and 9795abc is read up to the letters.
    // Text without a number gives 0, which still makes a reading: (10000 / 10.25 + 1435) * 0.001,
    // about 2.411. 1e400 overflows to infinity.
    for (const char* pszValue : {"9795", "9795.0625", "9.795e3", "0x2643", " 9795", "9795abc", "+9795", "-5", "abc",
                                 "9795 ", "1e400", "nan", "00009795.50000", "9795.000000000000000000001"})
    {
        SCOPED_TRACE(pszValue);
        // Needed for the values that give no reading, since a gauge left from the round before
        // would still be valid.
        Model().ResetItemNotify(MVI_ActMeasGauge);
        Send("RS232", std::string("*0;INC\r*0;POS\r*0;V1\r*") + pszValue + ";V2\r*0;V3\r*12.5;BAT\r*0;ENC\r");
        // The expectation comes from strtod itself and not from a table, so the test follows the C
        // library also for odd texts.
        const double dV2 = std::strtod(pszValue, nullptr);
        // The file: scale 10.25, width 1435, zero 10000.
        if (!std::isfinite(dV2))
        {
            EXPECT_FALSE(Item(MVI_ActMeasGauge).IsValid());
            continue;
        }
        ASSERT_TRUE(Item(MVI_ActMeasGauge).IsValid());
        // Compared for equality without tolerance, so the connector's steps have to round as these
        // do. Reordering the formula on either side could change the last bit.
        EXPECT_EQ(((10000.0 - dV2) / 10.25 + 1435.0) * 0.001, Item(MVI_ActMeasGauge).GetDbl());
    }
}

// Builds the line the device would send: the fields, their check character, a semicolon and the
// line end. The check is the exclusive or of the characters before it; for $;A; the two semicolons
// cancel out and $ with A gives e, as in the start command.
std::string Tracktelo(const std::string& strFields)
{
    return SensorData::SimulatedGaugeDeviceC::TrackteloFrame(strFields);
}

TEST_F(GaugeConnectorTest, TrackteloLinesPassTheirCheckAndMoveTheChainageBothWays)
{
    Device("RS232");
    UseDevice(RM::GDM_Tracktelo);
    ASSERT_TRUE(Owner().Connect());
    TaskModel()->SetRuleChainage(KRT::ValueC(100.0));
    // The two letters ahead of the frame are skipped. The last fields are the cant and the gauge
    // in metres, and the inclination is derived from them: asin(0.012 / (1.437 + 0.065)).
    Send("RS232", "xx" + Tracktelo("$;A;0;0.012;1.437;"));
    EXPECT_DOUBLE_EQ(Item(MVI_ActMeasGauge).GetDbl(), 1.437);
    EXPECT_DOUBLE_EQ(Item(MVI_ActMeasCant).GetDbl(), 0.012);
    EXPECT_DOUBLE_EQ(Item(MVI_ActMeasInclination).GetDbl(), std::asin(0.012 / (1.437 + HEAD)));
    EXPECT_FALSE(Model().GetChainage(CV::MVI_ActSta).IsValid()) << "seven fields: no distance";
    Send("RS232", Tracktelo("$;A;OK;0.011;1.438;"));
    EXPECT_DOUBLE_EQ(Item(MVI_ActMeasGauge).GetDbl(), 1.438) << "seven fields: the third is not read";
    EXPECT_FALSE(Model().GetChainage(CV::MVI_ActSta).IsValid());
    // The distance of 2.5 is added to or taken from the rule chainage of 100. The second round
    // gives 97.5 and not 100, so it starts from the rule chainage and not from the last result.
    for (const int nDirection : {0, 1})
    {
        SCOPED_TRACE(nDirection);
        TaskModel()->SetChainageIncrement(nDirection);
        Send("RS232", Tracktelo("$;A;2.5;-0.004;1.436;0;"));
        EXPECT_DOUBLE_EQ(Model().GetChainage(CV::MVI_ActSta).GetDbl(), nDirection == 1 ? 97.5 : 102.5);
        EXPECT_DOUBLE_EQ(Item(MVI_ActMeasCant).GetDbl(), -0.004);
    }
    // Refused: a wrong check, another answer, numbers that are none, a cant the gauge
    // cannot have.
    std::string strWrongCheck = Tracktelo("$;A;0;0.02;1.44;");
    // Counted from the end there are the line feed, the carriage return, the semicolon and then
    // the check character. Flipping one of its bits makes the check fail with the fields
    // unchanged.
    strWrongCheck[strWrongCheck.size() - 4] ^= 1;
    // A refused line leaves the gauge of 1.436 from the loop above standing, unlike the RLM, where
    // a bad line clears the items. The last one fails on its third field, which is read here
    // because the line carries the extra field of a distance.
    for (const std::string& strBad :
         {strWrongCheck, Tracktelo("$;B;0;0.02;1.44;"), Tracktelo("$;A;0;x;1.44;"), Tracktelo("$;A;0;0.02;;"),
          Tracktelo("$;A;0;0.02;1.44mm;"), Tracktelo("$;A;x;0.02;1.44;0;")})
    {
        SCOPED_TRACE(strBad);
        Send("RS232", strBad);
        EXPECT_DOUBLE_EQ(Item(MVI_ActMeasGauge).GetDbl(), 1.436);
    }
    // 3.0 / (1.44 + 0.065) is about 1.99, which no sine reaches. The line itself is well formed,
    // so just the inclination becomes invalid.
    Send("RS232", Tracktelo("$;A;0;3.0;1.44;"));
    EXPECT_FALSE(Item(MVI_ActMeasInclination).IsValid()) << "no asin beyond 1";
    EXPECT_TRUE(std::isfinite(Item(MVI_ActMeasGauge).GetDbl()));
    // The device's commands.
    m_strWritten.clear();
    EXPECT_TRUE(Owner().SendCommandI());
    EXPECT_TRUE(Owner().SendCommandT());
    EXPECT_EQ(m_strWritten, "$;I;m;\r\n$;T;p;\r\n");
    EXPECT_TRUE(Owner().Disconnect());
    // Disconnecting sends a stop command before the port closes, so it still arrives at the
    // device.
    EXPECT_EQ(m_strWritten, "$;I;m;\r\n$;T;p;\r\n$;C;g;\r\n");
    EXPECT_TRUE(Assertions().empty());
}

// Several readings in one chunk: each is taken, only the newest announced. What the
// surveyor sees afterwards, the readings counted and the travelled distance are those of
// announcing every reading as its line ends.
TEST_F(GaugeConnectorTest, OfTheReadingsOfOneChunkTheNewestIsAnnouncedAsIfAllWere)
{
    // Counts the model's notifications and ignores what they say.
    struct CountingS
    {
        void OnChanged(long, long) { ++nNotes; }
        int nNotes = 0;
    };
    std::string strWrongCheck = Tracktelo("$;A;7;0.02;1.44;0;");
    strWrongCheck[strWrongCheck.size() - 4] ^= 1;
    // The first case puts the distance in its first line, so the chainage must survive though a
    // later line is the newest. The second ends in a malformed line, so its newest reading is the
    // one before it. In the third a bad line between two good ones would clear the items if it
    // were announced.
    const struct
    {
        short nModel;
        std::vector<std::string> vstrLines;
    } aCases[] = {
        {RM::GDM_Tracktelo,
         {Tracktelo("$;A;2.5;-0.004;1.436;0;"), Tracktelo("$;A;0;0.012;1.437;"), strWrongCheck,
          Tracktelo("$;A;0;3.0;1.44;")}},
        {RM::GDM_Tracktelo, {Tracktelo("$;A;0;3.0;1.44;"), Tracktelo("$;A;4.5;0.01;1.435;0;"), "$;A;9;x\r\n"}},
        {MODEL_RLM, {"R 2 0 0 1440 0 120 480 0\r\n", "R 9 0 0 1500\r\n", "R 1 0 0 1441 0 125 480 0\r\n"}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nModel);
        Device("RS232");
        UseDevice(oCase.nModel);
        ASSERT_TRUE(Owner().Connect());
        TaskModel()->SetRuleChainage(KRT::ValueC(100.0));
        CVL::BaseRuleConnectorC& oConnector = *Owner().GetConnector(oCase.nModel);
        struct SeenS
        {
            std::vector<KRT::ValueC> vItems;
            KRT::ChainageC oChainage;
            int nReadings;
            KRT::ValueC oPosition;
            int nNotes;
        };
        // Feeds the same lines either one by one or joined in one chunk and returns what the model
        // and the connector show afterwards. The reset at the start gives both runs the same
        // beginning.
        const auto Receive = [&](bool bOneChunk) {
            for (const int nId : {MVI_ActMeasGauge, MVI_ActMeasInclination, MVI_ActMeasCant})
            {
                Model().ResetItemNotify(nId);
            }
            Model().SetChainageNotify(CV::MVI_ActSta, KRT::ChainageC());
            // The connector goes on counting over both runs, so the difference is what compares.
            const int nBefore = oConnector.GetReadingCount();
            CountingS oCounting;
            OBS::MemberCommandC<CountingS> oObserver(&oCounting, &CountingS::OnChanged);
            // Attached after the resets, whose notifications are not to be counted, and detached
            // before the counter goes out of scope.
            Model().GetNotifier().Attach(&oObserver);
            std::string strAll;
            for (const std::string& strLine : oCase.vstrLines)
            {
                strAll += strLine;
                if (!bOneChunk)
                {
                    oConnector.ReceiveChunk(strLine.data(), strLine.size());
                }
            }
            if (bOneChunk)
            {
                oConnector.ReceiveChunk(strAll.data(), strAll.size());
            }
            Model().GetNotifier().Detach(&oObserver);
            return SeenS{{Item(MVI_ActMeasGauge), Item(MVI_ActMeasInclination), Item(MVI_ActMeasCant)},
                         Model().GetChainage(CV::MVI_ActSta), oConnector.GetReadingCount() - nBefore,
                         oConnector.GetPosition(), oCounting.nNotes};
        };
        const SeenS oEach = Receive(false);
        const SeenS oNewest = Receive(true);
        for (size_t n = 0; n < oEach.vItems.size(); ++n)
        {
            EXPECT_EQ(oNewest.vItems[n].IsValid(), oEach.vItems[n].IsValid()) << n;
            // An invalid value is not asked for its number; a zero on both sides takes its place,
            // validity having been compared just before.
            EXPECT_EQ(oNewest.vItems[n].IsValid() ? oNewest.vItems[n].GetDbl() : 0.0,
                      oEach.vItems[n].IsValid() ? oEach.vItems[n].GetDbl() : 0.0) << n;
        }
        EXPECT_EQ(oNewest.oChainage.IsValid(), oEach.oChainage.IsValid());
        EXPECT_EQ(oNewest.oChainage.IsValid() ? oNewest.oChainage.GetDbl() : 0.0,
                  oEach.oChainage.IsValid() ? oEach.oChainage.GetDbl() : 0.0);
        EXPECT_EQ(oNewest.nReadings, oEach.nReadings);
        EXPECT_EQ(oNewest.oPosition.IsValid(), oEach.oPosition.IsValid());
        // The gain of the joined chunk: the same result with fewer notifications.
        EXPECT_LT(oNewest.nNotes, oEach.nNotes);
        // Guards against two runs that agree because neither read anything.
        EXPECT_TRUE(oEach.vItems[0].IsValid());
        Owner().Disconnect();
    }
    EXPECT_TRUE(Assertions().empty());
}

// A line that begins and ends inside one chunk is read where it lies; one that comes cut
// across chunks is gathered first. Both read the same: every fixture, whole in one chunk
// and byte by byte, leaves the same items, chainage, readings and prism place.
TEST_F(GaugeConnectorTest, ALineReadWhereItLiesReadsAsOneGatheredAcrossChunks)
{
    struct CountingS
    {
        void OnChanged(long, long) { ++nNotes; }
        int nNotes = 0;
    };
    std::string strWrongCheck = Tracktelo("$;A;7;0.02;1.44;0;");
    strWrongCheck[strWrongCheck.size() - 4] ^= 1;
    const std::string strRlm = "R 2 0 0 1440 0 120 480 0";
    // Six of the seven values; INC is left out, and the cases put it in front in their own way.
    const std::string strAbsolute = "*0;POS\r*0;V1\r*9795;V2\r*0;V3\r*12.5;BAT\r*0;ENC\r";
    // Texts with a NUL are given a length, otherwise they would end there. The zeros set the
    // length about the limit of 255: 19 + 228 + 1 = 248 characters before the check still fit,
    // while with 280 zeros there are 300 and the line is dropped, leaving the reading behind it to
    // count.
    const struct
    {
        short nModel;
        std::string strBytes;
    } aCases[] = {
        {RM::GDM_Tracktelo, Tracktelo("$;A;2.5;-0.004;1.436;0;")},
        {RM::GDM_Tracktelo, "xx\r\n" + Tracktelo("$;A;0;0.012;1.437;")},
        {RM::GDM_Tracktelo, strWrongCheck},
        {RM::GDM_Tracktelo, Tracktelo("$;A;0;x;1.44;")},
        {RM::GDM_Tracktelo, Tracktelo(std::string("$;A;0;0.01\0;1.44;", 17))},
        {RM::GDM_Tracktelo, "$;A;0;\n" + Tracktelo("$;A;1.5;0.01;1.435;0;")},
        {RM::GDM_Tracktelo, Tracktelo("$;A;3;0.01;1.435;0;" + std::string(228, '0') + ";")},
        {RM::GDM_Tracktelo, Tracktelo("$;A;3;0.01;1.435;0;" + std::string(280, '0') + ";") + Tracktelo("$;A;0;0.01;1.44;")},
        {MODEL_RLM, strRlm + "\r\n"},
        {MODEL_RLM, "\r\r" + strRlm + "\r"},
        {MODEL_RLM, "R 9 0 0 1500\r\n"},
        {MODEL_RLM, "R 2 0 0 14x0 0 120 480 0\r\n"},
        {MODEL_RLM, "R 2\t0 0 1441 0 125 480 0\r\n"},
        {MODEL_RLM, std::string("R 2 0 0 1442 0 1\0 480 0\r", 25)},
        {MODEL_RLM, strRlm + std::string(255 - strRlm.size(), ' ') + "\r"},
        {MODEL_RLM, strRlm + std::string(256 - strRlm.size(), '0') + "\r" + strRlm + "\r"},
        {MODEL_RLM, strRlm + std::string(300, '0') + "\n" + "R 1 0 0 1443 0 120 480 0\r"},
        {MODEL_ABSOLUTE, "noise*26.18;INC\r" + strAbsolute},
        {MODEL_ABSOLUTE, "*26.18;INC\n\r" + strAbsolute},
        {MODEL_ABSOLUTE, "*26.18;INC\r*x;V2\r" + strAbsolute.substr(0, 13) + std::string("*9795\0;V2\r", 10)},
        {MODEL_ABSOLUTE, "*26.18;INC\r*9.795e3;V2x;y\r" + strAbsolute.substr(0, 13) + strAbsolute.substr(22)},
        {MODEL_ABSOLUTE, "*26.18;INC\r*" + std::string(300, '9') + ";V2\r" + strAbsolute},
    };
    PlaceCalibration("ConfigK700-tabs.XML");
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.strBytes);
        struct SeenS
        {
            std::vector<double> vdItems;
            int nReadings;
            int nNotes;
        };
        // Connects anew for each way of sending, so the second run does not go on with values
        // gathered in the first.
        const auto Receive = [&](bool bWhole) {
            Device("RS232");
            UseDevice(oCase.nModel);
            EXPECT_TRUE(Owner().Connect());
            TaskModel()->SetRuleChainage(KRT::ValueC(100.0));
            CVL::BaseRuleConnectorC& oConnector = *Owner().GetConnector(oCase.nModel);
            for (const int nId : {MVI_ActMeasGauge, MVI_ActMeasInclination, MVI_ActMeasCant})
            {
                Model().ResetItemNotify(nId);
            }
            Model().SetChainageNotify(CV::MVI_ActSta, KRT::ChainageC());
            // The RLM takes the prism's place from its lines. Forgetting the last one and setting
            // the configuration to 0.3 lets both runs show whether they write it.
            if (oCase.nModel == MODEL_RLM)
            {
                oConnector.SetReflectorOffset(KRT::ValueC());
                oConnector.SetReflectorHeight(KRT::ValueC());
                EXPECT_TRUE(ConfigModel()->SetItemVal(RM::MI_dGaugeReflectorOffset, 0.3));
            }
            const int nBefore = oConnector.GetReadingCount();
            CountingS oCounting;
            OBS::MemberCommandC<CountingS> oObserver(&oCounting, &CountingS::OnChanged);
            Model().GetNotifier().Attach(&oObserver);
            // Steps by the whole text or by one byte, so the second run makes each line go through
            // the gathering.
            for (size_t n = 0; n < oCase.strBytes.size(); n += bWhole ? oCase.strBytes.size() : 1)
            {
                oConnector.ReceiveChunk(oCase.strBytes.data() + n, bWhole ? oCase.strBytes.size() : 1);
            }
            Model().GetNotifier().Detach(&oObserver);
            SeenS oSeen{{}, oConnector.GetReadingCount() - nBefore, oCounting.nNotes};
            // Turns an invalid value into -999 so that one vector comparison covers validity and
            // number together. It is generic because the chainage has another type than the items.
            const auto Take = [&oSeen](const auto& oValue) {
                oSeen.vdItems.push_back(oValue.IsValid() ? oValue.GetDbl() : -999.0);
            };
            for (const int nId : {MVI_ActMeasGauge, MVI_ActMeasInclination, MVI_ActMeasCant})
            {
                Take(Item(nId));
            }
            Take(Model().GetChainage(CV::MVI_ActSta));
            Take(oConnector.GetPosition());
            Take(oConnector.GetReflectorOffset());
            Take(oConnector.GetReflectorHeight());
            // The configuration's offset is looked at besides the connector's own, since a place
            // could be remembered without being written.
            double dOffset = 0.0;
            EXPECT_TRUE(ConfigModel()->GetItemVal(RM::MI_dGaugeReflectorOffset, dOffset));
            oSeen.vdItems.push_back(dOffset);
            Owner().Disconnect();
            return oSeen;
        };
        const SeenS oWhole = Receive(true);
        const SeenS oCut = Receive(false);
        EXPECT_EQ(oWhole.vdItems, oCut.vdItems);
        EXPECT_EQ(oWhole.nReadings, oCut.nReadings);
        // Of several lines in one chunk only the newest reading is announced.
        if (oCase.nModel == MODEL_ABSOLUTE || std::count(oCase.strBytes.begin(), oCase.strBytes.end(), '\r') == 1)
        {
            // With a single line there is no older reading to skip. The absolute model needs
            // several lines for one reading, so there too the notifications must agree.
            EXPECT_EQ(oWhole.nNotes, oCut.nNotes);
        }
    }
    EXPECT_TRUE(Assertions().empty());
}

// The connector holds what its readings go to: a change of the configuration's base, of the
// active method (and with it the set-out model) or of the rail configuration while the device
// keeps sending is followed from the next reading on.
TEST_F(GaugeConnectorTest, ChangesOfTheConfigurationWhileTheDeviceSendsAreFollowed)
{
    Device("RS232");
    UseDevice(RM::GDM_Tracktelo);
    ASSERT_TRUE(Owner().Connect());
    CV::SetoutMethodI* poRails = Container()->GetActiveSetoutMethod();
    ASSERT_NE(nullptr, poRails);
    Send("RS232", Tracktelo("$;A;0;0.012;1.437;"));
    // The first reading fixes what the connector holds, so the changes that follow meet a
    // connector already in use.
    EXPECT_DOUBLE_EQ(Item(MVI_ActMeasInclination).GetDbl(), std::asin(0.012 / (1.437 + HEAD)));
    // Another cant base: the next reading's inclination takes it.
    double dBase = 0.0;
    // Remembered because the later checks count on the default base again.
    ASSERT_TRUE(ConfigModel()->GetItemVal(RM::MI_dSuperElevationBase, dBase));
    ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_dSuperElevationBase, 1.6));
    Send("RS232", Tracktelo("$;A;0;0.012;1.437;"));
    // With a base of 1.6 the divisor grows from 1.437 + 0.065 = 1.502 to 1.437 + 0.165 = 1.602.
    EXPECT_DOUBLE_EQ(Item(MVI_ActMeasInclination).GetDbl(), std::asin(0.012 / (1.437 + 1.6 - 1.435)));
    ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_dSuperElevationBase, dBase));
    // Another method with its own model: the readings go there, the old model keeps its last.
    CV::SetoutMethodContainerC* poMethods = Config()->GetSetoutMethodContainer();
    CV::SetoutMethodI* poOther = nullptr;
    for (unsigned short un = 0; un < poMethods->GetSetoutMethodCount() && poOther == nullptr; ++un)
    {
        CV::SetoutMethodI* poMethod = poMethods->GetSetoutMethod(un);
        // The other method must have a model object of its own, or the switch would prove nothing,
        // and it must be a rail model because Item() reads the active model as one.
        if (poMethod != poRails && poMethod->GetSetoutModel() != poRails->GetSetoutModel() &&
            dynamic_cast<CVL::RailSetoutModelC*>(poMethod->GetSetoutModel()) != nullptr)
        {
            poOther = poMethod;
        }
    }
    ASSERT_NE(nullptr, poOther);
    // Keeps hold of the first model, which Item() no longer reaches once the other method is
    // active.
    auto& oRailsModel = dynamic_cast<CVL::RailSetoutModelC&>(*poRails->GetSetoutModel());
    ASSERT_TRUE(poMethods->SetActiveSetoutMethod(poOther->GetSetoutMethodId()));
    Send("RS232", Tracktelo("$;A;0;0.004;1.441;"));
    EXPECT_DOUBLE_EQ(Item(MVI_ActMeasGauge).GetDbl(), 1.441);
    // Still the gauge from before the switch; 1.441 here would mean that the connector had gone on
    // with the old model.
    EXPECT_DOUBLE_EQ(oRailsModel.GetDouble(MVI_ActMeasGauge).GetDbl(), 1.437);
    // And back, with the base of the configuration restored.
    ASSERT_TRUE(poMethods->SetActiveSetoutMethod(poRails->GetSetoutMethodId()));
    Send("RS232", Tracktelo("$;A;0;0.004;1.439;"));
    EXPECT_DOUBLE_EQ(oRailsModel.GetDouble(MVI_ActMeasGauge).GetDbl(), 1.439);
    EXPECT_DOUBLE_EQ(Item(MVI_ActMeasInclination).GetDbl(), std::asin(0.004 / (1.439 + HEAD)));
    // No method active any more: the readings reach no model that was, and the connector
    // reports it.
    EXPECT_TRUE(poMethods->SetActiveSetoutMethod(0));
    Send("RS232", Tracktelo("$;A;0;0.004;1.438;"));
    EXPECT_DOUBLE_EQ(oRailsModel.GetDouble(MVI_ActMeasGauge).GetDbl(), 1.439);
    EXPECT_FALSE(Assertions().empty());
    // The report was wanted, so it is taken away again before the test ends.
    UTL::ClearAssertionReports();
}

// A field reads as strtod reads the whole of it into a finite number, whichever way the
// number is taken apart.
TEST(GaugeFieldsTest, NumbersReadAsStrtodReadsTheWholeField)
{
    // The rule to be met: the field is not empty, strtod stops exactly at its end, and the result
    // is finite. So a blank in front is accepted and one behind is not, and 1e400 is refused
    // because it overflows.
    const auto Strtod = [](const std::string& strField, double& dValue) {
        char* pszEnd = nullptr;
        dValue = std::strtod(strField.c_str(), &pszEnd);
        return !strField.empty() && pszEnd == strField.c_str() + strField.size() && std::isfinite(dValue);
    };
    // Picked for the edges of a hand-written reader: signs without digits, a point at either end,
    // exponents, the smallest subnormal number, and 9007199254740993, which is 2 to the power 53
    // plus 1, has no double of its own and rounds to ...992.
    std::vector<std::string> vstrFields{"1.435", "-0.004", "0", "-0", "+1.5", " 1", "1 ", "1e3", "1E-3", "1e", "0x1A",
                                        "1.", ".5", "-.5", "inf", "nan", "1,5", "", "1.43mm", "1e400", "1e-310",
                                        "00012.500", std::string(120, '9'), "4.9406564584124654e-324",
                                        "9007199254740992", "9007199254740993", "-0.9007199254740993",
                                        "0.1234567890123456", "1234567890123456789", "12345678901234567890",
                                        "0.0000000000000000000001", "0.00000000000000000000001", "-", "-.", "."};
    // The seed is fixed, so a failing field turns up again on the next run.
    std::mt19937_64 oRandom(69);
    std::uniform_real_distribution<double> oExponent(-12.0, 12.0);
    for (int n = 0; n < 5000; ++n)
    {
        char szText[64];
        const double d = (n % 2 == 0 ? 1.0 : -1.0) * std::pow(10.0, oExponent(oRandom));
        // Three ways of writing: 17 digits that give the double back exactly, three fixed
        // decimals, which turn tiny values into 0.000 or -0.000, and the short form, which may use
        // an exponent. The sign changes from one number to the next.
        std::snprintf(szText, sizeof szText, n % 3 == 0 ? "%.17g" : n % 3 == 1 ? "%.3f" : "%g", d);
        vstrFields.emplace_back(szText);
    }
    for (const std::string& strField : vstrFields)
    {
        double dExpected = 0.0;
        double dRead = 0.0;
        const bool bExpected = Strtod(strField, dExpected);
        ASSERT_EQ(CVL::BaseRuleConnectorC::ReadNumber(strField, dRead), bExpected) << strField;
        // When the field is refused the number carries no promise, so it is compared for accepted
        // fields alone.
        if (bExpected)
        {
            ASSERT_EQ(dRead, dExpected) << strField;
        }
        // The RLM absolute's values take what strtod makes of the text's start, bit for bit.
        const double dLeading = std::strtod(strField.c_str(), nullptr);
        const double dOurs = CVL::BaseRuleConnectorC::ReadLeadingNumber(strField.c_str());
        // Comparing bytes tells -0 from 0, which == does not. Two NaNs may differ in their bits,
        // so they are matched by kind.
        ASSERT_TRUE(std::memcmp(&dLeading, &dOurs, sizeof dOurs) == 0 || (std::isnan(dLeading) && std::isnan(dOurs)))
            << strField;
    }
}

// The device's fields are cut as the C library's scan of "%99[^;];..." cuts them, which
// is what the lines were read with: empty and overlong fields end the fields, a NUL the line.
TEST(GaugeFieldsTest, FieldsAreCutAsTheScanOfTheLineCutsThem)
{
    // An empty first field ends the scan with no fields at all. A third field of 99 characters
    // passes whole; of 100, the scan takes 99, finds a digit where the semicolon should be and
    // stops with three fields. The eighth has no semicolon to follow, so 120 characters are simply
    // cut to 99.
    const std::string aLines[] = {"$;A;2.5;-0.004;1.436;0;7;x;", "$;A;0;0.012;1.437;5;c;", "$;A;;1;2;3;4;5;", ";$;A",
                                  "", "$", "$;A;0;0.012;1.437;5;c;;;;", std::string("$;A;0\0;1;2;3;4;", 16),
                                  "$;A;" + std::string(99, '1') + ";2;3;4;5;", "$;A;" + std::string(100, '1') + ";2;3;4;5;",
                                  "1;2;3;4;5;6;7;" + std::string(120, '8'), "a;b;c;d;e;f;g;h;i;j"};
    for (const std::string& strLine : aLines)
    {
        SCOPED_TRACE(strLine);
        // Each buffer takes the 99 characters the format allows and the closing NUL.
        char aaScanned[8][100] = {};
        // For an empty line sscanf gives EOF, which is negative, while the splitter counts 0
        // fields; max brings the two together.
        const int nScanned = std::max(0, std::sscanf(strLine.c_str(), "%99[^;];%99[^;];%99[^;];%99[^;];%99[^;];%99[^;];%99[^;];%99[^;]",
                                                     aaScanned[0], aaScanned[1], aaScanned[2], aaScanned[3], aaScanned[4],
                                                     aaScanned[5], aaScanned[6], aaScanned[7]));
        // The fields are views and own no text, so the line they were cut from has to outlive
        // them, as it does within the round.
        std::string_view aField[8];
        ASSERT_EQ(nScanned, CVL::BaseRuleConnectorC::SplitFields(strLine, ';', aField, 8));
        for (int n = 0; n < nScanned; ++n)
        {
            EXPECT_EQ(std::string_view(aaScanned[n]), aField[n]) << n;
        }
    }
}

// The RLM's fields are cut as the C library's scan of "%99[^ ] %99[^ ] ..." cuts them:
// white space of any kind and length between fields, a tab inside one, an overlong field
// read on as the next, an empty line, a NUL ending it.
TEST(GaugeFieldsTest, BlankFieldsAreCutAsTheScanOfTheLineCutsThem)
{
    // Just a blank ends a field, so R, a tab and 0.2 are one field. The format has no blank in
    // front, so a line starting with one gives no field. Of the 120 sevens 99 make one field and
    // the other 21 the next.
    const std::string aLines[] = {"R 0.2 0 0 1435 0 120 480 0", "R  0.2\t0 0\r\n1435 0 120 480 0 9 9", " R 0.2", "R\t0.2 0",
                                  "", " ", "R 0.2 0 " + std::string(120, '7') + " 1 2", std::string("R 0.2\0 0 1 2", 12),
                                  "R " + std::string(99, '1') + " 2", "R 0.2 0 0 1435 0 120 480 0 \r"};
    for (const std::string& strLine : aLines)
    {
        SCOPED_TRACE(strLine);
        char aaScanned[9][100] = {};
        // Unlike the semicolon format, a blank in the format matches any run of white space, even
        // none, which is why an overlong field goes on as the next one instead of ending the scan.
        const int nScanned = std::max(0, std::sscanf(strLine.c_str(), "%99[^ ] %99[^ ] %99[^ ] %99[^ ] %99[^ ] %99[^ ] %99[^ ] %99[^ ] %99[^ ]",
                                                     aaScanned[0], aaScanned[1], aaScanned[2], aaScanned[3], aaScanned[4],
                                                     aaScanned[5], aaScanned[6], aaScanned[7], aaScanned[8]));
        std::string_view aField[9];
        ASSERT_EQ(nScanned, CVL::BaseRuleConnectorC::ScanBlankFields(strLine, aField, 9));
        for (int n = 0; n < nScanned; ++n)
        {
            EXPECT_EQ(std::string_view(aaScanned[n]), aField[n]) << n;
        }
    }
}

TEST_F(GaugeConnectorTest, TheTrackteloPrismPlaceIsKeptInItsArchive)
{
    CVL::BaseRuleConnectorC& oConnector = *Owner().GetConnector(RM::GDM_Tracktelo);
    // With nothing stored yet, loading reports false and the defaults stand.
    EXPECT_FALSE(oConnector.LoadReflectorPosition());
    EXPECT_DOUBLE_EQ(oConnector.GetReflectorOffset().GetDbl(), -0.1);
    EXPECT_DOUBLE_EQ(oConnector.GetReflectorHeight().GetDbl(), 0.5);
    oConnector.SetReflectorOffset(KRT::ValueC(-0.12));
    // Stored on purpose without a value: the archive has to bring back an invalid height and not
    // the default of 0.5.
    oConnector.SetReflectorHeight(KRT::ValueC());
    ASSERT_TRUE(oConnector.SaveReflectorPosition());
    // A second connector has none of the first one's values in memory, so what it shows comes from
    // the archive.
    CVL::TrackteloConectorC oOther(RM::GDM_Tracktelo);
    EXPECT_TRUE(oOther.LoadReflectorPosition());
    EXPECT_DOUBLE_EQ(oOther.GetReflectorOffset().GetDbl(), -0.12);
    EXPECT_FALSE(oOther.GetReflectorHeight().IsValid());
    // The RLM's prism place is what its lines say.
    EXPECT_FALSE(Owner().GetConnector(MODEL_RLM)->SaveReflectorPosition());
}

TEST_F(GaugeConnectorTest, TheWatchdogClearsAReadingThatStoppedOnceAlsoOverMidnight)
{
    Device("RS232");
    UseDevice(RM::GDM_Tracktelo);
    ASSERT_TRUE(Owner().Connect());
    // Just before midnight: a reading half a second before the day ends is fresh after it.
    const double dToMidnight = 86400.0 - GUI::ClockC::Instance().GetTimeOfDay();
    // Stops the clock at half a second before midnight.
    GUI::AppManagerC::Instance().AdvanceClock(static_cast<int64_t>((dToMidnight - 0.5) * 1000.0));
    Send("RS232", Tracktelo("$;A;0;0.01;1.436;"));
    ASSERT_TRUE(Item(MVI_ActMeasGauge).IsValid());
    // Now it is one second past midnight and the reading is 1.5 seconds old. Subtracting the times
    // of day would give 1 - 86399.5, a negative age, so the turn of the day has to be allowed for.
    GUI::AppManagerC::Instance().AdvanceClock(1500);
    EXPECT_TRUE(Item(MVI_ActMeasGauge).IsValid()) << GUI::ClockC::Instance().GetTimeOfDay();
    EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty());
    // The reading is now 3 seconds old, past the watchdog's limit, which lies between the two ages
    // tested.
    GUI::AppManagerC::Instance().AdvanceClock(1500);
    EXPECT_FALSE(Item(MVI_ActMeasGauge).IsValid());
    EXPECT_FALSE(Item(MVI_ActMeasCant).IsValid());
    EXPECT_EQ(GUI::GetInfoMessage().ToUtf8(), "The track gauge device has stopped sending readings.");
    // Once per interruption.
    GUI::ClearInfoMessage();
    // The message was cleared by hand, so a second one for the same silence would be seen here.
    GUI::AppManagerC::Instance().AdvanceClock(5000);
    EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty());
    // A new reading arms the watchdog again, and the next silence is told once more.
    Send("RS232", Tracktelo("$;A;0;0.01;1.436;"));
    GUI::AppManagerC::Instance().AdvanceClock(3000);
    EXPECT_FALSE(GUI::GetInfoMessage().IsEmpty());
    EXPECT_TRUE(Assertions().empty());
}

// Lines of every length about the eight characters the check takes at a time: the check
// character that makes them pass, and any other one that does not; a character of the
// line's last word counts as much as one of its first.
TEST(GaugeFieldsTest, TheCheckCharacterCoversEveryCharacterBeforeIt)
{
    // The length counts the check character and the closing semicolon. At 2 nothing stands before
    // the check, so the check is 0.
    for (size_t nLength = 2; nLength <= 40; ++nLength)
    {
        std::string strLine;
        char cXor = 0;
        // Written as n + 2 < nLength and not with a subtraction, which stays correct for unsigned
        // numbers of any size.
        for (size_t n = 0; n + 2 < nLength; ++n)
        {
            // Gives characters from 0 to z, neighbours differing because of the step of 7, so
            // swapped or skipped places do not look alike.
            strLine += static_cast<char>('0' + (n * 7 + nLength) % 75);
            cXor = static_cast<char>(cXor ^ strLine.back());
        }
        strLine += cXor;
        strLine += ';';
        EXPECT_TRUE(CVL::BaseRuleConnectorC::CheckXorChecksum(strLine)) << strLine;
        // Runs over the check character too and leaves out just the closing semicolon.
        for (size_t nWrong = 0; nWrong + 1 < nLength; ++nWrong)
        {
            std::string strWrong = strLine;
            // Flipping one bit in one place changes the exclusive or by that same bit, so the
            // check must fail wherever it happens.
            strWrong[nWrong] = static_cast<char>(strWrong[nWrong] ^ 0x10);
            EXPECT_FALSE(CVL::BaseRuleConnectorC::CheckXorChecksum(strWrong)) << strWrong << " " << nWrong;
        }
    }
}

TEST_F(GaugeConnectorTest, DerivedValuesAreInvalidWhereTheValuesGiveNone)
{
    using B = CVL::BaseRuleConnectorC;
    // Without a gauge there is no inclination. The next two are a cant beyond the base, 1.6 / 1.5,
    // and a gauge that makes the divisor zero.
    EXPECT_FALSE(B::ComputeInclination(KRT::ValueC(), KRT::ValueC(0.01)).IsValid());
    EXPECT_FALSE(B::ComputeInclination(KRT::ValueC(1.435), KRT::ValueC(1.6)).IsValid());
    EXPECT_FALSE(B::ComputeInclination(KRT::ValueC(-HEAD), KRT::ValueC(0.0)).IsValid());
    // A cant of zero is a proper value and gives a level track, not an invalid result.
    EXPECT_DOUBLE_EQ(B::ComputeInclination(KRT::ValueC(1.435), KRT::ValueC(0.0)).GetDbl(), 0.0);
    EXPECT_FALSE(B::ComputeCant(KRT::ValueC(1.435), KRT::ValueC()).IsValid());
    // A single character has nothing to be checked against and passes, while an empty line is
    // refused.
    EXPECT_TRUE(B::CheckXorChecksum("$"));
    EXPECT_FALSE(B::CheckXorChecksum(""));
}
} // namespace

// The RLM absolute's keys are known by their first characters, in the order INC, POS, V1,
// V2, V3, BAT, ENC: each key takes the value where the text comparison of the key's start
// with the names, in that order, first matched.
TEST(GaugeFieldsTest, AnRlmAbsoluteKeyIsTakenByTheFirstNameItStartsWith)
{
    // The order has to match that of KeyE, because the position found here is compared with the
    // enum's numbers below.
    const char* const apszNames[] = {"INC", "POS", "V1", "V2", "V3", "BAT", "ENC"};
    const auto Expected = [&](const std::string& strKey) {
        for (size_t n = 0; n < std::size(apszNames); ++n)
        {
            // Searching backwards from position 0 can match at the start alone, so this asks
            // whether the key begins with the name.
            if (strKey.rfind(apszNames[n], 0) == 0)
            {
                return static_cast<int>(n);
            }
        }
        return -1;
    };
    // Whole names, longer words that start with one, names cut short, wrong case and a blank in
    // front. A NUL after V2 does not matter, since the start already matches.
    std::vector<std::string> vstrKeys{"INC", "POS", "V1", "V2", "V3", "BAT", "ENC", "INCLINATION", "V1x", "V21",
                                      "ENCODER", "IN", "V", "v1", "inc", "", " INC", "INC ", "BA", "BATTERY", "V4",
                                      "PO", "ENC\t", std::string("V2\0x", 4), std::string(99, 'V')};
    std::mt19937 oRandom(94);
    // Mostly the letters and digits of the names, so that random keys of up to four characters
    // often hit a name or just miss it.
    const std::string strAlphabet = "INCPOSVBTE123 x";
    for (int n = 0; n < 2000; ++n)
    {
        std::string strKey(oRandom() % 5, ' ');
        for (char& c : strKey)
        {
            c = strAlphabet[oRandom() % strAlphabet.size()];
        }
        vstrKeys.push_back(strKey);
    }
    for (const std::string& strKey : vstrKeys)
    {
        // A new message for each key, so the loop below can ask that the expected place is filled
        // and the other six are empty.
        CVL::RailbugAbsoluteMessageC oMessage;
        const int nExpected = Expected(strKey);
        ASSERT_EQ(nExpected >= 0, oMessage.Take(strKey, 2.5)) << strKey;
        for (int nKey = 0; nKey < CVL::RailbugAbsoluteMessageC::KEY_Count; ++nKey)
        {
            ASSERT_EQ(nKey == nExpected, oMessage.Get(static_cast<CVL::RailbugAbsoluteMessageC::KeyE>(nKey)).IsValid())
                << strKey << " " << nKey;
        }
    }
    // Complete once each of the seven holds a valid value: a value that is none (the
    // undefined marker, a non-finite one) takes its key's place back out.
    CVL::RailbugAbsoluteMessageC oMessage;
    // Asked before each value is added, so the message must stay incomplete up to the seventh.
    for (const char* pszName : apszNames)
    {
        EXPECT_FALSE(oMessage.IsComplete()) << pszName;
        oMessage.Take(pszName, 1.0);
    }
    EXPECT_TRUE(oMessage.IsComplete());
    // V2 held a valid 1.0 before, so a value that is none has to remove it and not just be
    // ignored.
    for (const double dNone : {GMP::UNDEFINED_DOUBLE, std::nan(""), HUGE_VAL})
    {
        oMessage.Take("V2", dNone);
        EXPECT_FALSE(oMessage.IsComplete()) << dNone;
        // A longer key with the same start fills the place again, which makes the message complete
        // for the next round.
        oMessage.Take("V2x", 7.0);
        EXPECT_TRUE(oMessage.IsComplete()) << dNone;
    }
    oMessage.Reset();
    EXPECT_FALSE(oMessage.IsComplete());
    EXPECT_FALSE(oMessage.Get(CVL::RailbugAbsoluteMessageC::KEY_Enc).IsValid());
}
