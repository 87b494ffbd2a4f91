// The machine PC's commands against the running application, the machine PC on its port
// before the start: each command answered once and in order, the job found in any letter
// case, and the stop answered only once the application has closed.
#include "ABL/AppSystemInfoC.h"
#include "ABLPorts/SerialPortServiceC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GUI/MessageDialogC.h"
#include "SensorData/SimulatedMachinePcC.h"
#include "MachinePcFrames.h"
#include "MachinePcOnPort.h"
#include "STW_MachinePC.h"
#include "STW_MessageIds.h"
#include "STW_SteerwiseAppl.h"
#include "TPI/SimulatedInstrumentC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace
{
using MachinePc = SensorData::SimulatedMachinePcC;

class MachinePcCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szTemplate[] = "/tmp/steerwise-mpc-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oRoot.string()));
        ConfigSetArchiveC::SetSettingsFolder((m_oRoot / "Settings").string());
        m_bWasVirtual = GUI::ClockC::Instance().IsVirtual();
        GUI::ClockC::Instance().SetVirtual(true);
        TPI::SimulatedInstrumentC::Instance().Reset();
        MachinePcOnPort::Plug("LX25");
        GUI::AppManagerC::Instance().StartApplication(new STW::SteerwiseApplC(), STW::SteerwiseApplC::APP_ID);
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        MachinePcOnPort::Unplug("LX25");
        TPI::SimulatedInstrumentC::Instance().Reset();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        GUI::AppManagerC::Instance().SwitchOn();
        GUI::ClockC::Instance().SetVirtual(m_bWasVirtual);
        std::filesystem::remove_all(m_oRoot);
    }
    static void Send(const char* pszMessage, const std::vector<std::string>& vstrValues = {})
    {
        MachinePcOnPort::Send(pszMessage, vstrValues);
    }
    // The frames of both sides as "TS|MPC name answer-to"; the total station's events unasked left out.
    static std::vector<std::string> Log()
    {
        std::vector<std::string> vstr;
        for (const MachinePc::LogEntryS& oEntry : MachinePc::Instance().TakeLog())
        {
            const auto& oFrame = oEntry.oItem.oFrame;
            const std::string strName = oFrame.poMessage != nullptr ? oFrame.poMessage->pszName : "null";
            if (!oEntry.oItem.bFrame || strName.rfind("V_Steerwise", 0) == 0)
            {
                continue;
            }
            // The delayed acknowledgement of the stop carries no header data, as the machine PC
            // knows; an unassigned id has no layout at all.
            EXPECT_TRUE(oFrame.bChecksumValid) << oFrame.unId;
            std::string strLine = std::string(oEntry.bFromTs ? "TS " : "MPC ") + strName + " " + std::to_string(oFrame.ucAnswerTo);
            if (strName == "D_JobInfo" && !oFrame.vParams.empty())
            {
                strLine += " found " + std::to_string(std::get<long long>(oFrame.vParams.front().second));
            }
            vstr.push_back(strLine);
        }
        return vstr;
    }
    static bool IsRunning() { return GUI::AppManagerC::Instance().GetApplication(STW::SteerwiseApplC::APP_ID) != nullptr; }

    std::filesystem::path m_oRoot;
    bool m_bWasVirtual = false;
};

TEST_F(MachinePcCommandsTest, EachCommandIsAnsweredOnceInOrder)
{
    Send("C_TestSteerwise");
    Send("C_StartSteerwise");
    Send("0x210C");
    Send("C_DownloadJob", {"MA Meas", "1"});
    EXPECT_EQ(Log(), (std::vector<std::string>{"MPC C_TestSteerwise 0", "TS A_SteerwiseOk 17", "MPC C_StartSteerwise 0",
                                               "TS E_ApplAlreadyRunning 18", "MPC null 0", "TS E_MessageUnknown 19",
                                               "MPC C_DownloadJob 0", "TS E_CmdFailed 20"}));
    EXPECT_TRUE(IsRunning());
}

// Id 0 is no command: answered as unknown, and the log says so.
TEST_F(MachinePcCommandsTest, IdZeroIsAnsweredAsUnknown)
{
    UTL::ClearAssertionReports();
    Send("0x0000");
    EXPECT_EQ(Log(), (std::vector<std::string>{"MPC null 0", "TS E_MessageUnknown 17"}));
    ASSERT_EQ(UTL::GetAssertionReports().size(), 1u);
    EXPECT_EQ(UTL::GetAssertionReports().front().strExpression, "false");
}

// The job of the default device by its name in any letter case; an empty name is refused.
TEST_F(MachinePcCommandsTest, JobInfoFindsTheJobWhateverTheCaseOfItsName)
{
    Send("C_GetJobInfo", {"ma meas"});
    Send("C_GetJobInfo", {"MA Meas 2"});
    Send("C_GetJobInfo", {""});
    EXPECT_EQ(Log(), (std::vector<std::string>{"MPC C_GetJobInfo 0", "TS D_JobInfo 17 found 1", "MPC C_GetJobInfo 0",
                                               "TS D_JobInfo 18 found 0", "MPC C_GetJobInfo 0",
                                               "TS E_ParameterInvalid 19"}));
}

// A command whose parameters run past the data it carries is refused as invalid, and
// nothing of it is acted on: the bytes read there are not the machine PC's.
TEST_F(MachinePcCommandsTest, ParametersRunningPastTheirDataAreRefused)
{
    const struct
    {
        const char* pszCommand;
        uint16_t unId;
        Bytes strData;
    } aCases[] = {
        {"C_SetConfiguration", STW::MID_C_SetConfiguration, Bytes("N\0i\0g\0", 6)},
        {"C_SetConfiguration", STW::MID_C_SetConfiguration, Bytes()},
        {"C_GetJobInfo", STW::MID_C_GetJobInfo, Bytes("MA Meas", 7)},
        {"C_SetTimeAndDate", STW::MID_C_SetTimeAndDate, Bytes("\x01\x02", 2)},
        {"C_StartTrackingAtPos", STW::MID_C_StartTrackingAtPos, Le64(1.0) + Le64(2.0)},
        {"C_SearchManualInWin", STW::MID_C_SearchManualInWin, Le64(1.0) + Le64(2.0) + Le64(3.0) + Le64(4.0)},
    };
    UTL::ClearAssertionReports();
    uint8_t ucSeqNo = 40;
    for (const auto& oCase : aCases)
    {
        const Bytes strFrame = Frame(oCase.unId, ucSeqNo, 0, oCase.strData);
        ASSERT_TRUE(ABL::SerialPortServiceC::Instance().WriteFromDevice("LX25", strFrame));
        GUI::AppManagerC::Instance().AdvanceClock(100);
        EXPECT_EQ(Log(), (std::vector<std::string>{"TS E_ParameterInvalid " + std::to_string(ucSeqNo)}))
            << oCase.pszCommand << " of " << oCase.strData.size() << " bytes";
        ++ucSeqNo;
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
    EXPECT_TRUE(IsRunning());
}

TEST_F(MachinePcCommandsTest, TheStopIsAnsweredOnceTheApplicationHasClosed)
{
    Send("C_StopSteerwise");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Log(), (std::vector<std::string>{"MPC C_StopSteerwise 0", "TS A_SteerwiseOk 17"}));
    EXPECT_EQ(3, GUI::AppManagerC::Instance().GetExitCode(STW::SteerwiseApplC::APP_ID).value_or(-1));
}

// Switching the instrument off is answered once the system has agreed; the system then ends
// the application and the controller is switched off. Refused by the system, or asked while
// the automation is busy, it fails and the application goes on.
TEST_F(MachinePcCommandsTest, TheShutdownIsAnsweredOnceTheSystemHasAgreed)
{
    GUI::AppManagerC& oFramework = GUI::AppManagerC::Instance();
    oFramework.RefuseNextSystemShutdown();
    Send("C_ShutdownInstrument");
    TPI::SimulatedInstrumentC::Instance().ForceAutomationState(6);
    Send("C_ShutdownInstrument");
    TPI::SimulatedInstrumentC::Instance().ForceAutomationState(std::nullopt);
    EXPECT_TRUE(IsRunning());
    EXPECT_FALSE(oFramework.IsSwitchedOff());
    Send("C_ShutdownInstrument");
    EXPECT_FALSE(IsRunning());
    EXPECT_TRUE(oFramework.IsSwitchedOff());
    EXPECT_EQ(Log(), (std::vector<std::string>{"MPC C_ShutdownInstrument 0", "TS E_CmdFailed 17",
                                               "MPC C_ShutdownInstrument 0", "TS E_CmdFailed 18",
                                               "MPC C_ShutdownInstrument 0", "TS A_SteerwiseOk 19"}));
    EXPECT_EQ(3, GUI::AppManagerC::Instance().GetExitCode(STW::SteerwiseApplC::APP_ID).value_or(-1));
}

// A message box is open when the machine PC asks to end: the box closes at once, nothing is
// answered while it runs, and the answer follows once the application has acted.
TEST_F(MachinePcCommandsTest, AStopOrShutdownWhileABoxIsOpenClosesTheBoxFirst)
{
    for (const char* pszCommand : {"C_StopSteerwise", "C_ShutdownInstrument"})
    {
        SCOPED_TRACE(pszCommand);
        if (!IsRunning())
        {
            GUI::AppManagerC::Instance().SwitchOn();
            GUI::AppManagerC::Instance().StartApplication(new STW::SteerwiseApplC(), STW::SteerwiseApplC::APP_ID);
            GUI::AppManagerC::Instance().DispatchEvents();
        }
        Log();
        bool bClosedWhileOpen = false;
        std::vector<std::string> vstrWhileOpen;
        GUI::AppManagerC::Instance().SetModalAnswer([&](const GUI::MessageDialogC& oBox) -> std::optional<GUI::KeyC> {
            Send(pszCommand);
            bClosedWhileOpen = oBox.IsClosed();
            vstrWhileOpen = Log();
            return std::nullopt;
        });
        auto* poAppl = dynamic_cast<STW::SteerwiseApplC*>(
            GUI::AppManagerC::Instance().GetApplication(STW::SteerwiseApplC::APP_ID));
        ASSERT_NE(poAppl, nullptr);
        poAppl->ShowMessage(1, 7002, StringC(L"Told"), 2);
        GUI::AppManagerC::Instance().AdvanceClock(100);
        EXPECT_TRUE(bClosedWhileOpen);
        EXPECT_NE(std::find(vstrWhileOpen.begin(), vstrWhileOpen.end(), std::string("MPC ") + pszCommand + " 0"),
                  vstrWhileOpen.end());
        for (const std::string& str : vstrWhileOpen)
        {
            EXPECT_TRUE(str.rfind("TS A_SteerwiseOk", 0) != 0 && str.rfind("TS E_", 0) != 0)
                << str << ": answered while the box runs";
        }
        EXPECT_FALSE(IsRunning());
        const std::vector<std::string> vstrAfter = Log();
        ASSERT_EQ(vstrAfter.size(), 1u);
        EXPECT_EQ(vstrAfter.front().substr(0, 16), "TS A_SteerwiseOk");
    }
}

// The question whether to send again after the machine PC left a command unanswered is one
// of the application's boxes: a stop while it is open closes it, and the command gives up.
TEST_F(MachinePcCommandsTest, AStopWhileTheSendAgainQuestionIsOpenClosesIt)
{
    std::string strError;
    ASSERT_TRUE(MachinePc::Instance().QueueAnswer("C_TestMPC", "NONE", {}, strError)) << strError;
    Log();
    std::vector<long> vlBoxes;
    bool bClosedWhileOpen = false;
    GUI::AppManagerC::Instance().SetModalAnswer([&](const GUI::MessageDialogC& oBox) -> std::optional<GUI::KeyC> {
        vlBoxes.push_back(oBox.GetMessageNumber());
        Send("C_StopSteerwise");
        bClosedWhileOpen = oBox.IsClosed();
        // Given up by hand where the stop could not close it.
        return bClosedWhileOpen ? std::nullopt : std::optional<GUI::KeyC>(GUI::KeyC::Function(0));
    });
    ASSERT_TRUE(IsRunning());
    EXPECT_FALSE(STW::MachinePcC::GetInstance()->SendTestMPC());
    GUI::AppManagerC::Instance().AdvanceClock(100);
    EXPECT_EQ(vlBoxes, std::vector<long>{6502});
    EXPECT_TRUE(bClosedWhileOpen);
    EXPECT_FALSE(IsRunning());
}

// The log names the start at a position as the machine PCs' logs have it.
TEST_F(MachinePcCommandsTest, TheStartAtAPositionIsLoggedUnderItsLogName)
{
    std::vector<std::string> vstrLines;
    const UTL::LogLevelE eLevel = UTL::GetLogLevel();
    UTL::SetLogLevel(UTL::LOG_Debug);
    UTL::SetReportSink([&vstrLines](const std::string& strLine) { vstrLines.push_back(strLine); });
    Send("C_StartTrackingAtPos", {"1000.0", "2000.0", "100.0"});
    UTL::SetReportSink(nullptr);
    UTL::SetLogLevel(eLevel);
    EXPECT_NE(std::find_if(vstrLines.begin(), vstrLines.end(),
                           [](const std::string& str) {
                               return str.find("Interpreting Command MID_C_TrackingStartAtPos") != std::string::npos;
                           }),
              vstrLines.end());
}

// The machine PC repeats a stop that is still pending: it is not carried out twice, and the
// answer repeated is the last one sent, that of the command before.
TEST_F(MachinePcCommandsTest, APendingStopRepeatedGetsTheLastAnswerAgain)
{
    Send("C_TestSteerwise");
    Log();
    std::vector<std::string> vstrWhileOpen;
    GUI::AppManagerC::Instance().SetModalAnswer([&](const GUI::MessageDialogC&) -> std::optional<GUI::KeyC> {
        Send("C_StopSteerwise");
        EXPECT_TRUE(MachinePc::Instance().Repeat());
        GUI::AppManagerC::Instance().AdvanceClock(100);
        vstrWhileOpen = Log();
        return std::nullopt;
    });
    auto* poAppl =
        dynamic_cast<STW::SteerwiseApplC*>(GUI::AppManagerC::Instance().GetApplication(STW::SteerwiseApplC::APP_ID));
    ASSERT_NE(poAppl, nullptr);
    poAppl->ShowMessage(1, 7002, StringC(L"Told"), 2);
    GUI::AppManagerC::Instance().AdvanceClock(100);
    std::vector<std::string> vstrCommands;
    for (const std::string& str : vstrWhileOpen)
    {
        if (str.find("InstrumentMessage") == std::string::npos && str.find("A_MPCOk") == std::string::npos)
        {
            vstrCommands.push_back(str);
        }
    }
    EXPECT_EQ(vstrCommands,
              (std::vector<std::string>{"MPC C_StopSteerwise 0", "MPC C_StopSteerwise 0", "TS A_SteerwiseOk 17"}));
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Log(), std::vector<std::string>{"TS A_SteerwiseOk 18"}) << "the stop itself, once";
}
} // namespace
