// The simulated machine PC: its messages by name with values in the table's order, its
// numbering, its answers to the total station's commands after the delay, and the frames
// and noise it keeps, read back by each id's layout.
#include "GUI/ClockC.h"
#include "SensorData/MachinePcCodecC.h"
#include "SensorData/SimulatedMachinePcC.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{
using Codec = SensorData::MachinePcCodecC;
using MachinePc = SensorData::SimulatedMachinePcC;

// A frame as the total station builds it, written out byte for byte.
std::string TsFrame(uint16_t unId, uint8_t ucSeqNo, const std::string& strData = std::string())
{
    std::string str = {'\x9C', '\xAE', static_cast<char>(16 + strData.size()), 0, '\xCC', 3, '\x9C', '\x27',
                       8,      0,      0x10, static_cast<char>(unId & 0xFF), static_cast<char>(unId >> 8),
                       static_cast<char>(ucSeqNo), 0, 0};
    str += strData;
    unsigned unSum = 0;
    for (size_t n = 2; n < str.size(); ++n)
    {
        unSum += static_cast<uint8_t>(str[n]);
    }
    const unsigned unCheck = (0x10000 - (unSum & 0xFFFF)) & 0xFFFF;
    return str + static_cast<char>(unCheck & 0xFF) + static_cast<char>(unCheck >> 8);
}

class SimulatedMachinePcTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Due times are read off the clock: the real one may move on between two readings.
        m_bVirtualClock = GUI::ClockC::Instance().IsVirtual();
        GUI::ClockC::Instance().SetVirtual(true);
        MachinePc& o = MachinePc::Instance();
        o.Reset();
        o.SetPort("LX25");
        o.SetSender([this](const std::string& str) {
            m_vstrWritten.push_back(str);
            return true;
        });
        o.SetScheduler([this](int64_t llDue, std::function<void()> fnWork) { m_mapLater.emplace(llDue, fnWork); });
    }
    void TearDown() override
    {
        MachinePc::Instance().Reset();
        MachinePc::Instance().SetSender(nullptr);
        MachinePc::Instance().SetScheduler(nullptr);
        GUI::ClockC::Instance().SetVirtual(m_bVirtualClock);
    }
    void RunLater()
    {
        for (auto& [llDue, fnWork] : m_mapLater)
        {
            m_vllDue.push_back(llDue);
            fnWork();
        }
        m_mapLater.clear();
    }
    std::vector<std::string> m_vstrWritten;
    std::multimap<int64_t, std::function<void()>> m_mapLater;
    std::vector<int64_t> m_vllDue;
    bool m_bVirtualClock = false;
};

TEST_F(SimulatedMachinePcTest, MessagesGoOutByNameWithTheirValuesInTheTablesOrder)
{
    std::string strError;
    MachinePc& o = MachinePc::Instance();
    ASSERT_TRUE(o.Send("C_TestSteerwise", {}, strError)) << strError;
    ASSERT_TRUE(o.Send("C_StartTrackingAtPos", {"1050", "2000", "101.5"}, strError)) << strError;
    ASSERT_TRUE(o.Send("C_SetConfiguration", {"Night"}, strError)) << strError;
    ASSERT_TRUE(o.Send("0x210C", {}, strError)) << strError;
    ASSERT_EQ(m_vstrWritten.size(), 4u);
    // The first, byte for byte: the header numbered 17, no data.
    const std::string strFirst = {'\x9C', '\xAE', 16, 0, '\xCC', 3, '\x9C', '\x27', 8, 0, 0x10, 0x01, 0x21, 17, 0, 0};
    ASSERT_GE(m_vstrWritten[0].size(), 18u);
    EXPECT_EQ(m_vstrWritten[0].substr(0, 16), strFirst);
    const std::vector<MachinePc::LogEntryS> vLog = o.TakeLog();
    ASSERT_EQ(vLog.size(), 4u);
    for (const MachinePc::LogEntryS& oEntry : vLog)
    {
        ASSERT_TRUE(oEntry.oItem.bFrame);
        EXPECT_TRUE(oEntry.oItem.oFrame.bChecksumValid);
        EXPECT_FALSE(oEntry.bFromTs);
    }
    EXPECT_EQ(vLog[1].oItem.oFrame.ucSeqNo, 18);
    const auto& vParams = vLog[1].oItem.oFrame.vParams;
    ASSERT_EQ(vParams.size(), 3u);
    EXPECT_EQ(vParams[0].first, "East");
    EXPECT_DOUBLE_EQ(std::get<double>(vParams[0].second), 1050.0);
    EXPECT_DOUBLE_EQ(std::get<double>(vParams[2].second), 101.5);
    // "Night" wide: five units and the terminator.
    EXPECT_EQ(vLog[2].oItem.oFrame.strData, std::string("N\0i\0g\0h\0t\0\0\0", 12));
    EXPECT_EQ(vLog[3].oItem.oFrame.poMessage, nullptr) << "0x210C is not assigned";
    EXPECT_TRUE(o.TakeLog().empty());
}

TEST_F(SimulatedMachinePcTest, BadValuesAreRefusedWithTheirReason)
{
    const struct
    {
        const char* pszMessage;
        std::vector<std::string> vstrValues;
    } aCases[] = {
        {"C_Unknown", {}},
        {"C_StartTrackingAtPos", {"1050", "2000"}},
        {"C_StartTrackingAtPos", {"1050", "2000", "1,5"}},
        {"C_SetTimeAndDate", {"-1"}},
        {"D_CtrlMeasResults", {"0.1", "0.2", "C1", "40000", "0", "0"}},
        {"0x2101", {"1"}},
        {"A_MPCOk", {"1"}},
    };
    for (const auto& oCase : aCases)
    {
        std::string strError;
        EXPECT_FALSE(MachinePc::Instance().Send(oCase.pszMessage, oCase.vstrValues, strError)) << oCase.pszMessage;
        EXPECT_FALSE(strError.empty()) << oCase.pszMessage;
    }
    EXPECT_TRUE(m_vstrWritten.empty());
}

TEST_F(SimulatedMachinePcTest, NumbersRunTo255ThenFrom16AndCanBeSet)
{
    MachinePc& o = MachinePc::Instance();
    std::string strError;
    o.SetNextSeqNo(254);
    for (int n = 0; n < 3; ++n)
    {
        ASSERT_TRUE(o.Send("C_TestSteerwise", {}, strError));
    }
    o.SetNextSeqNo(0);
    ASSERT_TRUE(o.Send("C_TestSteerwise", {}, strError));
    std::vector<int> vnSeqNos;
    for (const MachinePc::LogEntryS& oEntry : o.TakeLog())
    {
        vnSeqNos.push_back(oEntry.oItem.oFrame.ucSeqNo);
    }
    EXPECT_EQ(vnSeqNos, (std::vector<int>{254, 255, 16, 0}));
    ASSERT_TRUE(o.Repeat());
    EXPECT_EQ(m_vstrWritten.back(), m_vstrWritten[3]) << "byte for byte";
}

TEST_F(SimulatedMachinePcTest, CommandsOfTheTotalStationAreAnsweredAfterTheDelay)
{
    MachinePc& o = MachinePc::Instance();
    std::string strError;
    ASSERT_TRUE(o.QueueAnswer("C_CtrlMeas", "D_CtrlMeasResults", {"0.012", "-0.004", "C12", "3", "0.001", "0.002"},
                              strError))
        << strError;
    ASSERT_TRUE(o.QueueAnswer("C_SlipfConfigEnd", "NONE", {}, strError));
    EXPECT_FALSE(o.QueueAnswer("C_TrackingStart", "A_MPCOk", {}, strError)) << "the machine PC's own command";
    o.SetDelay(80);
    const int64_t llNow = GUI::ClockC::Instance().GetMilliseconds();
    o.OnReceived(TsFrame(0x1101, 40) + TsFrame(0x1102, 41, std::string(8, '\0')));
    o.OnReceived(TsFrame(0x1105, 42));
    o.OnReceived(TsFrame(0x1403, 43));
    EXPECT_TRUE(m_vstrWritten.empty()) << "not before the delay";
    RunLater();
    EXPECT_EQ(m_vllDue, (std::vector<int64_t>{llNow + 80, llNow + 80}));
    const std::vector<MachinePc::LogEntryS> vLog = o.TakeLog();
    ASSERT_EQ(vLog.size(), 6u);
    EXPECT_TRUE(vLog[0].bFromTs);
    EXPECT_FALSE(vLog[1].oItem.oFrame.bLayoutValid) << "a control measurement without its parameters";
    // The test's acknowledgement names the command and carries its header.
    const Codec::FrameS& oAck = vLog[4].oItem.oFrame;
    EXPECT_FALSE(vLog[4].bFromTs);
    EXPECT_EQ(std::string(oAck.poMessage->pszName), "A_MPCOk");
    EXPECT_EQ(oAck.ucAnswerTo, 40);
    ASSERT_EQ(oAck.vParams.size(), 3u);
    EXPECT_EQ(std::get<long long>(oAck.vParams[0].second), 0x1101);
    EXPECT_EQ(std::get<long long>(oAck.vParams[1].second), 40);
    const Codec::FrameS& oResults = vLog[5].oItem.oFrame;
    EXPECT_EQ(std::string(oResults.poMessage->pszName), "D_CtrlMeasResults");
    EXPECT_EQ(oResults.ucAnswerTo, 41);
    EXPECT_TRUE(oResults.bLayoutValid);
    EXPECT_EQ(std::get<std::string>(oResults.vParams[2].second), "C12");
    EXPECT_EQ(std::get<long long>(oResults.vParams[3].second), 3);
}

TEST_F(SimulatedMachinePcTest, WhatFormsNoFrameIsKeptAsNoise)
{
    std::string strBadSum = TsFrame(0x1401, 50);
    strBadSum.back() = static_cast<char>(strBadSum.back() ^ 0x10);
    const struct
    {
        const char* pszCase;
        std::string strBytes;
        std::vector<std::string> vstrItems;
    } aCases[] = {
        {"noise around a frame", "\x01\x02" + TsFrame(0x1402, 51) + "\x9C", {"noise 2", "V_TrackingStopped ok", "noise 1"}},
        {"a bad checksum is a frame that says so", strBadSum, {"V_TrackingStarted bad"}},
        {"a foreign application's frame is noise", TsFrame(0x1402, 52).substr(0, 6) + "\x9E\x27" + TsFrame(0x1402, 52).substr(8),
         {"noise 18"}},
        {"a frame cut short is noise", TsFrame(0x1402, 53).substr(0, 10), {"noise 10"}},
        {"an unassigned id", TsFrame(0x1410, 54), {"0x1410 ok"}},
    };
    for (const auto& oCase : aCases)
    {
        std::string strBuffer = oCase.strBytes;
        std::vector<std::string> vstrItems;
        for (const Codec::ItemS& oItem : Codec::Scan(strBuffer, true))
        {
            if (!oItem.bFrame)
            {
                vstrItems.push_back("noise " + std::to_string(oItem.strNoise.size()));
                continue;
            }
            char szId[8];
            std::snprintf(szId, sizeof szId, "0x%04X", oItem.oFrame.unId);
            vstrItems.push_back(std::string(oItem.oFrame.poMessage != nullptr ? oItem.oFrame.poMessage->pszName : szId) +
                                (oItem.oFrame.bChecksumValid ? " ok" : " bad"));
        }
        EXPECT_EQ(vstrItems, oCase.vstrItems) << oCase.pszCase;
        EXPECT_TRUE(strBuffer.empty()) << oCase.pszCase;
    }
    // While bytes may still come, a frame begun waits for its end.
    std::string strBuffer = "\x05" + TsFrame(0x1402, 55).substr(0, 12);
    EXPECT_EQ(Codec::Scan(strBuffer, false).size(), 1u);
    EXPECT_EQ(strBuffer.size(), 12u);
}

// Every message with parameters goes out from text and reads back to the same values.
TEST_F(SimulatedMachinePcTest, EveryMessageReadsBackTheValuesItWasBuiltFrom)
{
    for (const Codec::MessageS& oMessage : Codec::GetMessages())
    {
        std::vector<std::string> vstrValues;
        bool bSendable = true;
        for (const Codec::ParamS& oParam : oMessage.vParams)
        {
            switch (oParam.nKind)
            {
            case Codec::K_Double:
                vstrValues.push_back("-12.5");
                break;
            case Codec::K_Narrow:
                vstrValues.push_back("Gr\xC3\xBCn");
                break;
            case Codec::K_Wide:
                vstrValues.push_back("\xE2\x82\xAC 5");
                break;
            case Codec::K_Block:
            case Codec::K_Header:
                bSendable = false;
                break;
            default:
                vstrValues.push_back("7");
            }
        }
        if (!bSendable)
        {
            continue;
        }
        std::string strData;
        std::string strError;
        ASSERT_TRUE(Codec::EncodeData(oMessage, vstrValues, strData, strError)) << oMessage.pszName << strError;
        std::string strFrame = Codec::BuildFrame(oMessage.unId, 20, 0, strData);
        const std::vector<Codec::ItemS> vItems = Codec::Scan(strFrame, true);
        ASSERT_EQ(vItems.size(), 1u) << oMessage.pszName;
        const Codec::FrameS& oFrame = vItems[0].oFrame;
        EXPECT_TRUE(oFrame.bChecksumValid && oFrame.bLayoutValid) << oMessage.pszName;
        ASSERT_EQ(oFrame.vParams.size(), vstrValues.size()) << oMessage.pszName;
        for (size_t n = 0; n < vstrValues.size(); ++n)
        {
            const Codec::ValueT& value = oFrame.vParams[n].second;
            const std::string strBack = std::holds_alternative<double>(value)       ? std::to_string(std::get<double>(value))
                                        : std::holds_alternative<long long>(value) ? std::to_string(std::get<long long>(value))
                                                                                    : std::get<std::string>(value);
            const std::string strExpected = vstrValues[n] == "-12.5" ? std::to_string(-12.5) : vstrValues[n];
            EXPECT_EQ(strBack, strExpected) << oMessage.pszName << " " << oFrame.vParams[n].first;
        }
    }
}
} // namespace
