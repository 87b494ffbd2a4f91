// The link against the simulated machine PC on its port: each side reads what the other
// wrote with its own codec, the machine PC's commands are answered once, and its answers
// to the total station's commands come after its delay.
#include "ABL/AppSystemInfoC.h"
#include "ABLPorts/SerialPortServiceC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "SensorData/SimulatedMachinePcC.h"
#include "MachinePcOnPort.h"
#include "STW_ComPerform.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
using MachinePc = SensorData::SimulatedMachinePcC;

// The link as the tests run it: a message that comes in goes to ProcessMsg, where a new command is
// noted and acknowledged at once, so that the log shows what arrived and what went back without an
// application behind it.
class AckLinkC : public STW::ComPerformC
{
public:
    void ProcessMsg(STW::ComMessageC& oMessage) override
    {
        // Asked before anything is noted: a repeated command leaves here with its old answer sent
        // again by the check, so it adds no second entry to m_vunProcessed. Without this a repeat
        // would be carried out twice.
        if (CheckMsgRepeat(oMessage))
        {
            return;
        }
        m_vunProcessed.push_back(oMessage.GetMsgId());
        STW::ComMessageC oAnswer(oMessage, true);
        oAnswer.PackA_SteerwiseOk(oMessage);
        SendAsync(oAnswer);
    }
    // Ids in the order they were handled, repeats left out.
    std::vector<uint16_t> m_vunProcessed;
};

class MachinePcLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With the virtual clock the machine PC's delays are counted and not waited for, and the
        // tests can compare them to the millisecond. The former setting is kept because the clock
        // is shared by the whole test program.
        m_bWasVirtual = GUI::ClockC::Instance().IsVirtual();
        GUI::ClockC::Instance().SetVirtual(true);
        MachinePcOnPort::Plug("LX25");
        m_poLink = std::make_unique<AckLinkC>();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the link goes while its port is still plugged.
        m_poLink.reset();
        MachinePcOnPort::Unplug("LX25");
        GUI::ClockC::Instance().SetVirtual(m_bWasVirtual);
    }
    // Dispatches before it returns, so the command has been handled and its answer logged by the
    // next line of the test. A failed ASSERT leaves this helper, not the test that called it.
    static void Send(const char* pszMessage, const std::vector<std::string>& vstrValues = {})
    {
        std::string strError;
        ASSERT_TRUE(MachinePc::Instance().Send(pszMessage, vstrValues, strError)) << strError;
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    // The frames the machine PC kept, as "TS|MPC name answer-to".
    static std::vector<std::string> Log()
    {
        std::vector<std::string> vstr;
        // Taking the log empties it: a second call gives just what came since, and a call whose
        // result is dropped clears what went before.
        for (const MachinePc::LogEntryS& oEntry : MachinePc::Instance().TakeLog())
        {
            const auto& oFrame = oEntry.oItem.oFrame;
            if (!oEntry.oItem.bFrame)
            {
                // Bytes outside a frame have no checksum or layout to test, so they are listed
                // before those checks.
                vstr.push_back(std::string(oEntry.bFromTs ? "TS" : "MPC") + " noise");
                continue;
            }
            EXPECT_TRUE(oFrame.bChecksumValid && oFrame.bLayoutValid) << oFrame.unId;
            vstr.push_back(std::string(oEntry.bFromTs ? "TS " : "MPC ") +
                           (oFrame.poMessage != nullptr ? oFrame.poMessage->pszName : "?") + " " +
                           std::to_string(oFrame.ucAnswerTo));
        }
        return vstr;
    }

    std::unique_ptr<AckLinkC> m_poLink;
    bool m_bWasVirtual = false;
};

TEST_F(MachinePcLinkTest, TheMachinePcsCommandsAreAnsweredOnceAndReadBackByItsCodec)
{
    Send("C_TestSteerwise");
    Send("C_StartTrackingAtPos", {"1050", "2000", "101.5"});
    // The same frame again under its old number, 18, by which the link knows it: two commands
    // processed, three answers in the log.
    ASSERT_TRUE(MachinePc::Instance().Repeat());
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(m_poLink->m_vunProcessed, (std::vector<uint16_t>{STW::MID_C_TestSteerwise, STW::MID_C_StartTrackingAtPos}));
    EXPECT_EQ(Log(), (std::vector<std::string>{"MPC C_TestSteerwise 0", "TS A_SteerwiseOk 17", "MPC C_StartTrackingAtPos 0",
                                               "TS A_SteerwiseOk 18", "MPC C_StartTrackingAtPos 0",
                                               "TS A_SteerwiseOk 18"}));
}

TEST_F(MachinePcLinkTest, NoiseAndFramesSplitAnywhereOnTheLineReachTheLinkWhole)
{
    // The length is given because the text holds zeros: an M and its terminator, two bytes for
    // each.
    std::string strFrame = SensorData::MachinePcCodecC::BuildFrame(STW::MID_C_GetJobInfo, 30, 0, std::string("M\0\0\0", 4));
    const std::string strNoise = "\x9C\xAE\x01\x55";
    // The link has to keep the nine bytes of the frame over a dispatch. The next piece brings the
    // rest and, with no gap, the whole frame again under number 30.
    ASSERT_TRUE(MachinePc::Instance().SendRaw(strNoise + strFrame.substr(0, 9)));
    GUI::AppManagerC::Instance().DispatchEvents();
    ASSERT_TRUE(MachinePc::Instance().SendRaw(strFrame.substr(9) + strFrame));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(m_poLink->m_vunProcessed, std::vector<uint16_t>{STW::MID_C_GetJobInfo}) << "the second is a repeat";
    const std::vector<std::string> vstrLog = Log();
    ASSERT_FALSE(vstrLog.empty());
    EXPECT_EQ(vstrLog.front(), "MPC noise");
    // Handled once but answered twice, both times to number 30.
    EXPECT_EQ(std::count(vstrLog.begin(), vstrLog.end(), "TS A_SteerwiseOk 30"), 2);
}

TEST_F(MachinePcLinkTest, TheTotalStationsCommandsAreAnsweredAfterTheMachinePcsDelay)
{
    Send("C_TestSteerwise");
    // Drops the opening exchange, so that the indexes below count from C_TestMPC.
    Log();
    const int64_t llStart = GUI::ClockC::Instance().GetMilliseconds();
    EXPECT_TRUE(m_poLink->SendTestMPC());
    // The call comes back with the answer, so the clock has moved by the delay in force before
    // SetDelay.
    EXPECT_EQ(GUI::ClockC::Instance().GetMilliseconds() - llStart, 50);

    std::string strError;
    ASSERT_TRUE(MachinePc::Instance().QueueAnswer("C_CtrlMeas", "D_CtrlMeasOutOfTol", {"0.15"}, strError)) << strError;
    MachinePc::Instance().SetDelay(200);
    TPI::MeasDataC oMeas;
    oMeas.m_nMode = TPI::MeasDataC::MODE_Tracking;
    oMeas.m_unFlags = TPI::MeasDataC::FLAG_Angles | TPI::MeasDataC::FLAG_Distance;
    oMeas.m_dSlopeDistance = 40.0;
    const SensorData::PositionC oPos(1040.0, 2000.0, 100.0, 3, SensorData::PositionC::CK_Grid);
    const STW::ComPerformC::CtrlMeasAnswerS oAnswer = m_poLink->SendCtrlMeas(L"CP1", oMeas, oPos);
    EXPECT_TRUE(oAnswer.bAnswered);
    EXPECT_DOUBLE_EQ(oAnswer.dFifthValue, 0.15);
    // Still counted from llStart: 50 ms for the first command and 200 ms for this one.
    EXPECT_EQ(GUI::ClockC::Instance().GetMilliseconds() - llStart, 250);
    const std::vector<std::string> vstrLog = Log();
    // Two commands, each followed by its answer: the total station's at 0 and 2, the machine PC's
    // at 1 and 3.
    ASSERT_EQ(vstrLog.size(), 4u);
    EXPECT_EQ(vstrLog[0], "TS C_TestMPC 0");
    EXPECT_EQ(vstrLog[2], "TS C_CtrlMeas 0");
    // 22 characters are the side and the name; the number answered to is left out of the
    // comparison.
    EXPECT_EQ(vstrLog[3].substr(0, 22), "MPC D_CtrlMeasOutOfTol");
}
// The chunks that passed the port, checked by a reader of the protocol's tables written
// apart from both codecs; a capture with one byte changed fails it.
TEST_F(MachinePcLinkTest, TheCaptureOfAnExchangeHoldsOnlyWholeFramesOfTheProtocol)
{
    // A folder of this run's own: another run of the tests may capture at the same time.
    const std::filesystem::path oFolder =
        std::filesystem::temp_directory_path() / ("stw-capture-" + std::to_string(::getpid()));
    // Process ids come round again, so a folder left by an earlier run may bear this name.
    std::filesystem::remove_all(oFolder);
    ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(oFolder.string()));
    Send("C_TestSteerwise");
    Send("C_SetConfiguration", {"Night"});
    ASSERT_TRUE(MachinePc::Instance().Repeat());
    // Three stray bytes that make no frame: the checker must still pass the capture that holds
    // them.
    ASSERT_TRUE(MachinePc::Instance().SendRaw("\x9C\xAE\x01"));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_TRUE(m_poLink->SendTestMPC());
    EXPECT_TRUE(m_poLink->SendTrackingStarted());
    const std::filesystem::path oCapture = oFolder / "serial-LX25.txt";
    ASSERT_TRUE(std::filesystem::exists(oCapture));
    const std::string strChecker = std::string("/usr/bin/python3 ") + FIELD_SOURCE_DIR +
                                   "/tests/Applications/Steerwise/mg_capture.py ";
    EXPECT_EQ(std::system((strChecker + oCapture.string() + " > /dev/null").c_str()), 0);

    // The total station's first answer with one data byte changed.
    std::ifstream oIn(oCapture);
    // The extra parentheses keep this from being read as the declaration of a function.
    std::string strCapture((std::istreambuf_iterator<char>(oIn)), std::istreambuf_iterator<char>());
    const size_t nTs = strCapture.find(" TS ");
    ASSERT_NE(nTs, std::string::npos);
    // Byte 17 of the frame, the acknowledged header's second byte.
    const size_t nByte = nTs + 4 + 17 * 3;
    // Each byte takes three characters, two digits and a space, so byte 17 lies 51 after the
    // first. A 00 becomes 01 and anything else 00, which changes the byte whatever it was.
    strCapture.replace(nByte, 2, strCapture.compare(nByte, 2, "00") == 0 ? "01" : "00");
    const std::filesystem::path oDamaged = oFolder / "damaged.txt";
    // The unnamed stream closes at the end of this statement, so the file is complete when the
    // checker opens it.
    std::ofstream(oDamaged) << strCapture;
    EXPECT_NE(std::system((strChecker + oDamaged.string() + " > /dev/null").c_str()), 0);
    std::filesystem::remove_all(oFolder);
}
} // namespace
