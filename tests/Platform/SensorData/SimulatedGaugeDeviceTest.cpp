// The simulated track-gauge device: the lines of each protocol for what the world sets
// (read back exactly), Tracktelo's check character, the poll answer of RLM absolute, when
// each protocol sends on the framework's clock, and turning and silencing the device.
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "SensorData/SimulatedGaugeDeviceC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using DeviceC = SensorData::SimulatedGaugeDeviceC;
constexpr double PI = 3.14159265358979323846;

std::vector<std::string> Split(const std::string& str, char cSeparator)
{
    std::vector<std::string> vstr;
    std::stringstream oStream(str);
    for (std::string strField; std::getline(oStream, strField, cSeparator);)
    {
        vstr.push_back(strField);
    }
    return vstr;
}

class SimulatedGaugeDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GUI::ClockC::Instance().SetVirtual(true);
        Device().Reset();
        Device().SetSender([this](const std::string& strBytes) {
            m_vstrSent.push_back(strBytes);
            return true;
        });
    }
    void TearDown() override
    {
        Device().Reset();
        Device().SetSender(nullptr);
    }
    static DeviceC& Device() { return DeviceC::Instance(); }
    static void Wait(int64_t llMs) { GUI::AppManagerC::Instance().AdvanceClock(llMs); }

    std::vector<std::string> m_vstrSent;
};

TEST_F(SimulatedGaugeDeviceTest, EachLineCarriesTheWorldsValuesExactly)
{
    Device().SetTrack(1437.0, 12.0, std::nullopt);
    const double dInclinationDeg = std::asin(12.0 / (1437.0 + 65.0)) * 180.0 / PI;

    const std::vector<std::string> vstrRlm = Split(Device().RlmLine(), ' ');
    ASSERT_EQ(vstrRlm.size(), 9u);
    EXPECT_EQ(vstrRlm[0], "R");
    EXPECT_EQ(std::strtod(vstrRlm[1].c_str(), nullptr), dInclinationDeg);
    EXPECT_EQ(vstrRlm[4], "1437");
    EXPECT_EQ(vstrRlm[6], "120");
    EXPECT_EQ(vstrRlm[7], "480");
    EXPECT_EQ(vstrRlm[8], "0\r\n");

    Device().SetCalibration({10000.0, 10.0, 1435.0, 0.25});
    EXPECT_EQ(Device().RlmAbsoluteAnswer().substr(Device().RlmAbsoluteAnswer().find(";INC")),
              ";INC\r*0;POS\r*0;V1\r*9980;V2\r*0;V3\r*12.5;BAT\r*0;ENC\r");
    const double dInc = std::strtod(Device().RlmAbsoluteAnswer().c_str() + 1, nullptr);
    EXPECT_EQ(dInc, (dInclinationDeg + 0.25) * PI / 180.0 * 1000.0);

    // Seven fields without a distance, eight with one; the numbers in metres.
    for (const bool bDistance : {false, true})
    {
        SCOPED_TRACE(bDistance);
        Device().SetTrack(1437.0, -12.0, bDistance ? std::optional<double>(3.25) : std::nullopt);
        const std::string strLine = Device().TrackteloLine();
        ASSERT_EQ(strLine.substr(strLine.size() - 2), "\r\n");
        const std::vector<std::string> vstrFields = Split(strLine.substr(0, strLine.size() - 2), ';');
        ASSERT_EQ(vstrFields.size(), bDistance ? 8u : 7u);
        EXPECT_EQ(vstrFields[0], "$");
        EXPECT_EQ(vstrFields[1], "A");
        EXPECT_EQ(vstrFields[2], bDistance ? "3.25" : "0");
        EXPECT_EQ(vstrFields[3], "-0.012");
        EXPECT_EQ(vstrFields[4], "1.437");
        const char cCheck = vstrFields.back()[0];
        EXPECT_TRUE(cCheck > ' ' && cCheck < 0x7f && cCheck != ';' && cCheck != '$') << int(cCheck);
        char cXor = 0;
        for (const char c : strLine.substr(0, strLine.size() - 3))
        {
            cXor = static_cast<char>(cXor ^ c);
        }
        EXPECT_EQ(cXor, 0) << "the exclusive-or of all but the closing separator";
    }
}

TEST_F(SimulatedGaugeDeviceTest, EachProtocolSendsWhenItsDeviceWould)
{
    struct CaseS
    {
        const char* pszName;
        DeviceC::ProtocolE eProtocol;
        std::vector<std::string> vstrWrites;
        size_t nSentIn1000Ms;
    };
    const CaseS aCases[] = {
        {"RLM while the port is open", DeviceC::PRO_Rlm, {}, 4},
        {"RLM absolute only when polled", DeviceC::PRO_RlmAbsolute, {"C\r", "xC\r", "C\rC\r"}, 3},
        {"Tracktelo not before its start", DeviceC::PRO_Tracktelo, {"$;I;m;\r\n"}, 0},
        {"Tracktelo from its start", DeviceC::PRO_Tracktelo, {"$;A;e;\r\n"}, 4},
        {"Tracktelo over the radio from its start", DeviceC::PRO_Tracktelo, {"$;B;f;\r\n"}, 4},
        {"Tracktelo stopped", DeviceC::PRO_Tracktelo, {"$;A;e;\r\n", "$;C;g;\r\n"}, 0},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        m_vstrSent.clear();
        Device().SetProtocol(oCase.eProtocol, "RS232");
        Wait(1000);
        EXPECT_TRUE(m_vstrSent.empty()) << "nothing while the port is closed";
        Device().OnPortOpenChanged(true);
        for (const std::string& strWrite : oCase.vstrWrites)
        {
            Device().OnReceived(strWrite);
        }
        Wait(1000);
        EXPECT_EQ(m_vstrSent.size(), oCase.nSentIn1000Ms);
        EXPECT_EQ(Device().GetWrites().size(), oCase.vstrWrites.size());
        Device().OnPortOpenChanged(false);
        m_vstrSent.clear();
        Wait(1000);
        EXPECT_TRUE(m_vstrSent.empty());
    }
}

TEST_F(SimulatedGaugeDeviceTest, TurnedTheCantAndInclinationChangeSignAndSilentItSendsNothing)
{
    Device().SetTrack(1435.0, 5.0, std::nullopt);
    const std::string strFacing = Device().RlmLine();
    Device().Turn();
    EXPECT_EQ(Device().GetCantMm(), -5.0);
    EXPECT_EQ(Split(Device().RlmLine(), ' ')[1], "-" + Split(strFacing, ' ')[1]);
    Device().SetProtocol(DeviceC::PRO_Rlm, "RS232");
    Device().OnPortOpenChanged(true);
    Device().SetSilent(true);
    Wait(1000);
    EXPECT_TRUE(m_vstrSent.empty());
    EXPECT_TRUE(Device().SendRaw("R 1\r")) << "a raw chunk is sent even so";
    Device().SetSilent(false);
    Wait(250);
    EXPECT_EQ(m_vstrSent.size(), 2u);
    // Only the last eight writes of the application are kept.
    for (int n = 0; n < 10; ++n)
    {
        Device().OnReceived(std::to_string(n));
    }
    EXPECT_EQ(Device().GetWrites().front(), "2");
    EXPECT_EQ(Device().GetWrites().size(), DeviceC::KEPT_WRITES);
}
} // namespace
