// The application's start, its end through the sub-pixel switch and the settings it keeps.
#include "STW_ConfigModel.h"
#include "STW_MainTrackController.h"
#include "STW_SteerwiseAppl.h"
#include "STW_Util.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ReportDbError.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/SensorC.h"
#include "TPI/SimulatedInstrumentC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

namespace
{
using STW::SteerwiseApplC;

// Runs each test of the application against a simulated instrument, a virtual clock and a data
// folder of its own. SetUp prepares these process-wide instances and TearDown puts them back, so
// the order of the tests does not matter. A test calls StartAppl, changes the instrument or closes
// the application, and lets time pass through Wait. A message box is answered at once with the key
// in m_unAnswer, and its number is added to m_vlBoxes, so an unexpected question shows up as an
// extra entry.
class SteerwiseApplTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the unique name over the six X in place, so the template has to be a
        // writable array and not a pointer to a literal.
        char szTemplate[] = "/tmp/steerwise-appl-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oRoot.string()));
        ConfigSetArchiveC::SetSettingsFolder((m_oRoot / "Settings").string());
        // The clock is shared by the whole process; its mode is remembered here because TearDown
        // gives back what was set and does not assume real time.
        m_bWasVirtual = GUI::ClockC::Instance().IsVirtual();
        GUI::ClockC::Instance().SetVirtual(true);
        TPI::SimulatedInstrumentC::Instance().Reset();
        // The handler holds this and reads m_unAnswer when a box appears, so a test may change the
        // answer between two boxes. For the same reason TearDown has to remove the handler before
        // the fixture is gone.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vlBoxes.push_back(oBox.GetMessageNumber());
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(m_unAnswer));
        });
        // Assertion reports are collected for the whole process; without clearing them a test that
        // looks through them would also see those of the tests before it.
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The applications go first, while the box handler, the virtual clock and the data folder
        // they ran with are still in place. The folder is removed last.
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        TPI::SimulatedInstrumentC::Instance().Reset();
        GUI::ClockC::Instance().SetVirtual(m_bWasVirtual);
        std::filesystem::remove_all(m_oRoot);
    }
    // The application is handed to the manager and is not deleted here; it goes when it ends or
    // with DeleteApplications. The pointer is for use while it runs; after an end the tests ask
    // IsRunning instead. Events queued by the start are handled before the return, so the caller
    // meets the application on its main screen.
    SteerwiseApplC* StartAppl()
    {
        auto* poAppl = new SteerwiseApplC();
        GUI::AppManagerC::Instance().StartApplication(poAppl, SteerwiseApplC::APP_ID);
        GUI::AppManagerC::Instance().DispatchEvents();
        return poAppl;
    }
    static bool IsRunning() { return GUI::AppManagerC::Instance().GetApplication(SteerwiseApplC::APP_ID) != nullptr; }
    // Moves the virtual clock on by this many milliseconds, so timers fall due without the test
    // sleeping.
    static void Wait(int64_t llMs) { GUI::AppManagerC::Instance().AdvanceClock(llMs); }

    std::filesystem::path m_oRoot;
    bool m_bWasVirtual = false;
    // The key that answers the next box: F1 no, F4 OK, F6 yes.
    unsigned short m_unAnswer = GUI::FKEY_F6;
    // Numbers of the boxes shown, in their order. A test that calls for an exact list empties it
    // before the step it checks.
    std::vector<long> m_vlBoxes;
};

TEST_F(SteerwiseApplTest, StartMakesTheMeasurementJobAndSetsTheInstrumentUpForTracking)
{
    // A height of 1.5 cannot be confused with the 0 the start sets, so finding 1.5 after the end
    // shows that the settings were given back and not merely left alone.
    TPI::MeasConfigC oBefore;
    ASSERT_TRUE(oBefore.Get());
    ASSERT_TRUE(oBefore.SetReflectorHeight(1.5F));
    ASSERT_TRUE(oBefore.Activate());
    SteerwiseApplC* poAppl = StartAppl();
    EXPECT_TRUE(STW::JobExists(StringC(STW::wszMEAS_JOB_NAME), ABL::AppSystemInfoC::Instance()->GetDefaultDevice()));
    EXPECT_EQ(SteerwiseApplC::ST_Ready, poAppl->GetState());
    EXPECT_EQ(SteerwiseApplC::CTL_MainTrack, poAppl->GetActiveControllerId());
    EXPECT_EQ(poAppl, STW::GetAppl());
    TPI::MeasConfigC oTracking;
    ASSERT_TRUE(oTracking.Get());
    EXPECT_EQ(TPI::MeasConfigC::AM_Lock, oTracking.GetATRMode());
    EXPECT_FLOAT_EQ(0.0F, oTracking.GetReflectorHeight());

    poAppl->Close(GUI::EC_KEY_QUIT, false);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_FALSE(IsRunning());
    TPI::MeasConfigC oAfter;
    ASSERT_TRUE(oAfter.Get());
    EXPECT_FLOAT_EQ(1.5F, oAfter.GetReflectorHeight());
    EXPECT_EQ(oBefore.GetATRMode(), oAfter.GetATRMode());
    // The default of -1 tells an application that left no exit code from one that ended with 3.
    EXPECT_EQ(3, GUI::AppManagerC::Instance().GetExitCode(SteerwiseApplC::APP_ID).value_or(-1));
}

// Back on the main screen asks; no keeps the application on the main screen, yes ends it.
TEST_F(SteerwiseApplTest, TheQuitQuestionDecidesWhetherTheApplicationEnds)
{
    // The no comes first: that application is still running afterwards and has to be deleted by
    // hand, or the second pass would start another under the same id. The yes ends its application
    // itself.
    for (const unsigned short unAnswer : {GUI::FKEY_F1, GUI::FKEY_F6})
    {
        m_unAnswer = unAnswer;
        m_vlBoxes.clear();
        SteerwiseApplC* poAppl = StartAppl();
        GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_EQ(std::vector<long>{SteerwiseApplC::MSG_Quit}, m_vlBoxes);
        EXPECT_EQ(unAnswer == GUI::FKEY_F1, IsRunning());
        if (unAnswer == GUI::FKEY_F1)
        {
            EXPECT_EQ(SteerwiseApplC::CTL_MainTrack, poAppl->GetActiveControllerId());
            EXPECT_TRUE(poAppl->GetController(SteerwiseApplC::CTL_MainTrack)->IsActive());
            GUI::AppManagerC::Instance().DeleteApplications();
        }
    }
}

// While the automation never becomes idle: one attempt at once, ten by the timer 200 ms
// apart, and at the next tick the application ends with the mode as it was.
TEST_F(SteerwiseApplTest, AnEndWaitsElevenTicksAtMostForTheSubPixelSwitch)
{
    SteerwiseApplC* poAppl = StartAppl();
    TPI::Sensor()->SetSubPixel(true);
    // The forced state keeps the automation busy for the rest of the test, so the switch of the
    // sub-pixel mode cannot be done and the end has to wait for it.
    TPI::SimulatedInstrumentC::Instance().ForceAutomationState(6);
    // Close answers true although the application has not ended yet: the main screen stays active
    // while the end is pending.
    EXPECT_TRUE(poAppl->Close(GUI::EC_KEY_QUIT, false));
    EXPECT_EQ(SteerwiseApplC::CTL_MainTrack, poAppl->GetActiveControllerId());
    // A further end during the wait is accepted without a question, and the exit code checked
    // below is still the 3 of the quit key.
    EXPECT_TRUE(poAppl->Close(GUI::EC_KEY_ESC, true));
    EXPECT_TRUE(m_vlBoxes.empty());
    // With ticks 200 ms apart this stops at 2190 ms: the attempts at 200 to 2000 ms have failed
    // and the application still runs. The next 10 ms reach the eleventh tick at 2200 ms, which
    // ends it.
    Wait(11 * SteerwiseApplC::lSUBPIXEL_PERIOD_MS - 10);
    EXPECT_TRUE(IsRunning());
    Wait(10);
    EXPECT_FALSE(IsRunning());
    EXPECT_TRUE(TPI::Sensor()->IsSubPixelOn());
    EXPECT_EQ(3, GUI::AppManagerC::Instance().GetExitCode(SteerwiseApplC::APP_ID).value_or(-1));
}

// A refused switch, or one waiting for the automation, is done at the first tick that can.
TEST_F(SteerwiseApplTest, TheConfiguredSubPixelModeIsSwitchedOnceTheAutomationIsIdle)
{
    SteerwiseApplC* poAppl = StartAppl();
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    // Three ticks pass with the automation busy, and the wish for the mode has to outlast them
    // without being carried out or dropped.
    oInstrument.ForceAutomationState(5);
    poAppl->GetConfigModel()->SetSubpixelUse(1);
    Wait(3 * SteerwiseApplC::lSUBPIXEL_PERIOD_MS);
    EXPECT_FALSE(TPI::Sensor()->IsSubPixelOn());
    // Once the automation is released, the first tick meets the refusal that was armed and the
    // mode stays off; the second tick tries again and succeeds. A single refusal must therefore
    // not stop the timer.
    oInstrument.ForceAutomationState(std::nullopt);
    oInstrument.FailNext(TPI::SimulatedInstrumentC::FAIL_SubPixel);
    Wait(SteerwiseApplC::lSUBPIXEL_PERIOD_MS);
    EXPECT_FALSE(TPI::Sensor()->IsSubPixelOn());
    Wait(SteerwiseApplC::lSUBPIXEL_PERIOD_MS);
    EXPECT_TRUE(TPI::Sensor()->IsSubPixelOn());
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(SteerwiseApplC::ST_Ready, poAppl->GetState());
    // No SetState is called here: a busy automation alone makes GetState tell ST_Busy in place of
    // ST_Ready.
    oInstrument.ForceAutomationState(6);
    EXPECT_EQ(SteerwiseApplC::ST_Busy, poAppl->GetState());
}

// The reflector chosen while the application ran is the one the next start selects.
TEST_F(SteerwiseApplTest, TheReflectorUsedLastIsSelectedAtTheNextStart)
{
    // Any definition other than the selected one would do. The ASSERT_NE below makes sure of it,
    // since choosing the reflector already in use would prove nothing.
    const TPI::MeasConfigC::ReflectorS oMini = TPI::MeasConfigC::GetReflectorDefs()[1];
    StartAppl();
    TPI::MeasConfigC oConfig;
    ASSERT_TRUE(oConfig.Get());
    ASSERT_NE(oMini.strName, oConfig.GetReflector().strName);
    ASSERT_TRUE(oConfig.SetReflector(oMini));
    ASSERT_TRUE(oConfig.Activate());
    STW::GetAppl()->Close(GUI::EC_KEY_QUIT, false);
    GUI::AppManagerC::Instance().DispatchEvents();
    ASSERT_FALSE(IsRunning());
    ASSERT_TRUE(oConfig.Get());
    // The end has given the instrument its earlier reflector back, so the selection after the
    // second start can come only from what the application kept.
    EXPECT_NE(oMini.strName, oConfig.GetReflector().strName);

    SteerwiseApplC* poAppl = StartAppl();
    EXPECT_EQ(oMini.strName, poAppl->GetReflectorName());
    ASSERT_TRUE(oConfig.Get());
    EXPECT_EQ(oMini.strName, oConfig.GetReflector().strName);
}

// The instrument gets the machine's all-round prism (type 13, the common name 9098, 0.0281)
// for the run and loses it at the end; a reflector defined meanwhile stays, and one of that
// type the instrument had already is neither added again nor taken away.
TEST_F(SteerwiseApplTest, TheMachinePrismIsTheInstrumentsWhileTheApplicationRuns)
{
    // Name and constant are joined into one text, so a single comparison covers the number of
    // machine prisms, their order and their values. std::to_string writes six decimals, which
    // makes 0.0281F read 0.028100.
    auto fnMachinePrisms = []() {
        std::vector<std::string> vstr;
        for (const TPI::MeasConfigC::ReflectorS& o : TPI::MeasConfigC::GetReflectorDefs())
        {
            if (o.nType == TPI::MeasConfigC::REFL_Machine)
            {
                vstr.push_back(o.strName.ToUtf8() + " " + std::to_string(o.dAddConst));
            }
        }
        return vstr;
    };
    const std::string strMachine = StringC(0, 9098).ToUtf8();
    const size_t nBefore = TPI::MeasConfigC::GetReflectorDefs().size();
    StartAppl();
    EXPECT_EQ(fnMachinePrisms(), std::vector<std::string>{strMachine + " " + std::to_string(double(0.0281F))});
    TPI::MeasConfigC oConfig;
    ASSERT_TRUE(oConfig.Get());
    EXPECT_EQ(oConfig.GetReflectorHeightKind(), 3);
    EXPECT_EQ(oConfig.GetFurtherSwitch(), 1);
    // Added during the run and of another type. The end must take out its own prism and not put
    // the old list back whole, or this one would be lost too: nBefore + 1 counts it alone.
    ASSERT_TRUE(oConfig.AddReflector({StringC(L"Pole prism"), TPI::MeasConfigC::REFL_Prism, 0.01}));
    ASSERT_TRUE(oConfig.Activate());
    STW::GetAppl()->Close(GUI::EC_KEY_QUIT, false);
    GUI::AppManagerC::Instance().DispatchEvents();
    ASSERT_FALSE(IsRunning());
    EXPECT_TRUE(fnMachinePrisms().empty());
    ASSERT_EQ(TPI::MeasConfigC::GetReflectorDefs().size(), nBefore + 1);
    EXPECT_EQ(TPI::MeasConfigC::GetReflectorDefs().back().strName, StringC(L"Pole prism"));
    ASSERT_TRUE(oConfig.Get());
    EXPECT_EQ(oConfig.GetReflectorHeightKind(), 0) << "the settings of before";

    // This one has the machine type but another name and constant. The type decides, so the start
    // adds no second one, and the end must leave this one because the start did not bring it.
    ASSERT_TRUE(oConfig.AddReflector({StringC(L"Own machine prism"), TPI::MeasConfigC::REFL_Machine, 0.02}));
    ASSERT_TRUE(oConfig.Activate());
    StartAppl();
    EXPECT_EQ(fnMachinePrisms(), std::vector<std::string>{"Own machine prism " + std::to_string(0.02)});
    STW::GetAppl()->Close(GUI::EC_KEY_QUIT, false);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(fnMachinePrisms(), std::vector<std::string>{"Own machine prism " + std::to_string(0.02)});
}

// The machine prism chosen while the application ran is chosen again at the next start,
// although it left the instrument in between.
TEST_F(SteerwiseApplTest, TheMachinePrismChosenLastIsChosenAgain)
{
    StartAppl();
    TPI::MeasConfigC oConfig;
    ASSERT_TRUE(oConfig.Get());
    ASSERT_TRUE(oConfig.SelectReflector(StringC(0, 9098)));
    ASSERT_TRUE(oConfig.Activate());
    STW::GetAppl()->Close(GUI::EC_KEY_QUIT, false);
    GUI::AppManagerC::Instance().DispatchEvents();
    ASSERT_TRUE(oConfig.Get());
    // The prism has left the instrument, so selecting it by name fails here. The next start has to
    // add it before it can choose it again.
    EXPECT_FALSE(oConfig.SelectReflector(StringC(0, 9098)));
    StartAppl();
    ASSERT_TRUE(oConfig.Get());
    EXPECT_EQ(oConfig.GetReflector().strName, StringC(0, 9098));
    EXPECT_EQ(oConfig.GetReflector().nType, TPI::MeasConfigC::REFL_Machine);
}

// Another measuring system under the running application: the reflector height is 0 again,
// of the kind tracking takes it, unless the instrument tracks, its automation is busy or the
// tie-point check runs.
TEST_F(SteerwiseApplTest, AChangedMeasuringSystemSetsTheReflectorHeightBackToZero)
{
    SteerwiseApplC* poAppl = StartAppl();
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    // An empty oAutomation forces no state on the instrument. The last two fields are what must be
    // found after the change: 0 with kind 3 where the application steps in, the station's 1.5 with
    // kind 0 where it keeps out.
    const struct
    {
        const char* pszCase;
        std::optional<int> oAutomation;
        int32_t eState;
        float fAfter;
        int nKindAfter;
    } aCases[] = {
        {"ready", std::nullopt, SteerwiseApplC::ST_Ready, 0.0F, 3},
        {"a sub-task", std::nullopt, SteerwiseApplC::ST_SubTask, 0.0F, 3},
        {"positioning", 5, SteerwiseApplC::ST_Ready, 1.5F, 0},
        {"searching", 6, SteerwiseApplC::ST_Ready, 1.5F, 0},
        {"the tie-point check", std::nullopt, SteerwiseApplC::ST_TiepointCheck, 1.5F, 0},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        // Height and kind are set afresh in each pass, since the instrument still holds the
        // outcome of the case before; a leftover 0 would make the next check pass by itself.
        TPI::MeasConfigC oConfig;
        ASSERT_TRUE(oConfig.Get());
        ASSERT_TRUE(oConfig.SetReflectorHeight(1.5F));
        // The new station's own kind of reflector height.
        oConfig.SetReflectorHeightKind(0);
        ASSERT_TRUE(oConfig.Activate());
        oInstrument.ForceAutomationState(oCase.oAutomation);
        poAppl->SetState(oCase.eState);
        GUI::AppManagerC::Instance().AnnounceMeasSysChanged(0);
        GUI::AppManagerC::Instance().DispatchEvents();
        ASSERT_TRUE(oConfig.Get());
        EXPECT_FLOAT_EQ(oConfig.GetReflectorHeight(), oCase.fAfter);
        EXPECT_EQ(oConfig.GetReflectorHeightKind(), oCase.nKindAfter);
        // Both are put back before the next case, whose own setting up must not run under a forced
        // automation or the state of the tie-point check.
        oInstrument.ForceAutomationState(std::nullopt);
        poAppl->SetState(SteerwiseApplC::ST_Ready);
    }
    for (const UTL::AssertionReportS& o : UTL::GetAssertionReports())
    {
        EXPECT_EQ(o.strFile.find("Steerwise"), std::string::npos) << o.strExpression;
    }
}

// The instrument cannot give its measurement configuration at the start: the application
// runs on, the log says so, and the instrument keeps what it had, also after the end; nor
// when the measuring system changes, whose reflector height then stays.
TEST_F(SteerwiseApplTest, AConfigurationTheInstrumentCannotGiveLeavesItAsItWas)
{
    // Keeps the reports whose file path contains Steerwise, so the exact lists expected below are
    // not upset by assertions raised elsewhere.
    auto fnOwnAssertions = []() {
        std::vector<std::string> vstr;
        for (const UTL::AssertionReportS& o : UTL::GetAssertionReports())
        {
            if (o.strFile.find("Steerwise") != std::string::npos)
            {
                vstr.push_back(o.strExpression);
            }
        }
        return vstr;
    };
    TPI::MeasConfigC oBefore;
    ASSERT_TRUE(oBefore.SetReflectorHeight(1.5F));
    ASSERT_TRUE(oBefore.Activate());
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    // Armed before the start, so that the failure meets the start's own reading of the
    // configuration and not a call of the test.
    oInstrument.FailNext(TPI::SimulatedInstrumentC::FAIL_Facade);
    SteerwiseApplC* poAppl = StartAppl();
    EXPECT_EQ(fnOwnAssertions(), std::vector<std::string>{"bSuccess"});
    EXPECT_EQ(SteerwiseApplC::ST_Ready, poAppl->GetState());
    TPI::MeasConfigC oNow;
    ASSERT_TRUE(oNow.Get());
    EXPECT_FLOAT_EQ(oNow.GetReflectorHeight(), 1.5F);
    EXPECT_EQ(oNow.GetATRMode(), oBefore.GetATRMode());
    EXPECT_EQ(oNow.GetReflectors().size(), oBefore.GetReflectors().size()) << "no machine prism added";

    // The report of the start is dropped first; otherwise the list after the second failure would
    // hold bSuccess twice.
    UTL::ClearAssertionReports();
    oInstrument.FailNext(TPI::SimulatedInstrumentC::FAIL_Facade);
    GUI::AppManagerC::Instance().AnnounceMeasSysChanged(0);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(fnOwnAssertions(), std::vector<std::string>{"bSuccess"});
    ASSERT_TRUE(oNow.Get());
    EXPECT_FLOAT_EQ(oNow.GetReflectorHeight(), 1.5F);

    // The start got no settings to keep, so the end has none to give back. The 1.5 must survive
    // it.
    poAppl->Close(GUI::EC_KEY_QUIT, false);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_FALSE(IsRunning());
    ASSERT_TRUE(oNow.Get());
    EXPECT_FLOAT_EQ(oNow.GetReflectorHeight(), 1.5F);
}
} // namespace

namespace
{
// The measurement job the start makes, as the device's job list and its header tell it.
class SteerwiseJobTest : public SteerwiseApplTest
{
protected:
    // An armed fault would also hit the database work of later tests, so it is cleared before the
    // applications are deleted, even when a test stopped halfway.
    void TearDown() override
    {
        ODM::DbFaultC::Clear();
        SteerwiseApplTest::TearDown();
    }
    static unsigned long Device() { return ABL::AppSystemInfoC::Instance()->GetDefaultDevice(); }
    static void SetInstrumentId(const std::string& strId)
    {
        // The description is read whole and written back with one field changed, so the
        // instrument's other particulars stay as they were.
        TPI::SimulatedInstrumentC::DescriptionS oDescription = TPI::SimulatedInstrumentC::Instance().GetDescription();
        oDescription.strInstrumentId = strId;
        TPI::SimulatedInstrumentC::Instance().SetDescription(oDescription);
    }
    // Opens a connection of its own for each call and looks in the device's list, so the answer
    // does not depend on any state the tested code left behind.
    static bool JobListed()
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(Device());
        const std::vector<ODM::JobInfoC> vJobs = oConnection.ListJobs();
        return std::any_of(vJobs.begin(), vJobs.end(),
                           [](const ODM::JobInfoC& o) { return o.GetName() == StringC(STW::wszMEAS_JOB_NAME); });
    }
};

TEST_F(SteerwiseJobTest, TheJobIsCreatedByTheTrimmedInstrumentIdAndDescribesNothingElse)
{
    struct CaseS
    {
        std::string strReported;
        const wchar_t* pszCreator;
    };
    // Blanks and tabs go at both ends and stay inside: the third id, a tab and a blank before 77
    // 01 and more after it, becomes 77 01 with its inner blank.
    for (const CaseS& oCase : {CaseS{"SIM01", L"SIM01"}, CaseS{" TS16-3021\t", L"TS16-3021"},
                               CaseS{"\t 77 01 \t ", L"77 01"}})
    {
        SCOPED_TRACE(oCase.strReported);
        SetInstrumentId(oCase.strReported);
        ASSERT_TRUE(STW::CreateJob(StringC(STW::wszMEAS_JOB_NAME), Device()));
        ODM::DbConnectionC oConnection;
        oConnection.Open(Device());
        const ODM::JobInfoC oInfo = oConnection.GetJobInfo(StringC(STW::wszMEAS_JOB_NAME));
        EXPECT_EQ(StringC(oCase.pszCreator), oInfo.GetCreator());
        EXPECT_TRUE(oInfo.GetDescription().IsEmpty());
        EXPECT_EQ(ODM::DbJobC::JSK_None, oInfo.GetSubKind());
        ODM::DbDatabaseC oJob(&oConnection);
        // The creator is stored twice, in the device's list and in the header of the job, and both
        // must carry the trimmed id. Reading the header needs the job opened.
        oJob.OpenJob(StringC(STW::wszMEAS_JOB_NAME), ODM::DbDatabaseC::OM_Read);
        EXPECT_EQ(StringC(oCase.pszCreator), oJob.GetJob().GetCreator());
        EXPECT_EQ(0, oJob.GetJob().GetNumericProperty());
        EXPECT_TRUE(oJob.GetJob().GetFurtherText().IsEmpty());
        // Closed before it is deleted; the deletion lets the next case create a job of the same
        // name.
        oJob.Close();
        oConnection.DeleteJob(StringC(STW::wszMEAS_JOB_NAME));
    }
    EXPECT_TRUE(m_vlBoxes.empty());
}

// A failure on the way is shown once and leaves no job that the next start would take for
// a whole one.
TEST_F(SteerwiseJobTest, AJobThatFailsOnTheWayIsShownAndNotLeft)
{
    // Each pass lets the creation fail at a later point, from connecting to the device up to
    // publishing the job, so what has to be undone differs from pass to pass.
    for (const char* pszOperation : {"Connect", "CreateJob", "SetField", "Commit", "PublishJob"})
    {
        SCOPED_TRACE(pszOperation);
        m_vlBoxes.clear();
        ODM::DbFaultC::FailAt(pszOperation);
        EXPECT_FALSE(STW::CreateJob(StringC(STW::wszMEAS_JOB_NAME), Device()));
        // Cleared before JobListed, which connects to the device itself and could run into the
        // same fault.
        ODM::DbFaultC::Clear();
        EXPECT_EQ(std::vector<long>{ABL::MSG_DbError}, m_vlBoxes);
        EXPECT_FALSE(JobListed());
    }
    // The same call succeeds after five failures, which shows that none of them left something
    // that blocks the name.
    ASSERT_TRUE(STW::CreateJob(StringC(STW::wszMEAS_JOB_NAME), Device()));
    EXPECT_TRUE(JobListed());
}

TEST_F(SteerwiseJobTest, AnObjectIsNamedByItsPointIdOrItsNumber)
{
    ASSERT_TRUE(STW::CreateJob(StringC(STW::wszMEAS_JOB_NAME), Device()));
    ODM::DbConnectionC oConnection;
    oConnection.Open(Device());
    ODM::DbDatabaseC oJob(&oConnection);
    oJob.OpenJob(StringC(STW::wszMEAS_JOB_NAME));
    ODM::DbPointS oPoint;
    oPoint.m_strId = L"TIE 7";
    ODM::DbObjectC oStored;
    {
        // The point is stored inside a transaction and committed before the block ends; oStored is
        // declared outside because the names are asked for afterwards.
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        oStored = oJob.StorePoint(oPoint);
        oTransaction.Commit();
    }
    StringC strName(L"before");
    EXPECT_FALSE(STW::GetDbObjectName(ODM::DbObjectC(), strName, STW::DON_Name));
    EXPECT_FALSE(STW::GetDbObjectName(ODM::DbObjectC(), strName, STW::DON_Id));
    EXPECT_EQ(StringC(L"before"), strName) << "an unbound reference leaves the name alone";
    ASSERT_TRUE(STW::GetDbObjectName(oStored, strName, STW::DON_Name));
    EXPECT_EQ(StringC(L"TIE 7"), strName);
    ASSERT_TRUE(STW::GetDbObjectName(oStored, strName, STW::DON_Id));
    // By DON_Id the name is the object's number in plain decimal digits, even though the point has
    // an id of its own.
    EXPECT_EQ(StringC::Format(L"%lu", oStored.GetId()), strName);
    oJob.Close();
}

TEST_F(SteerwiseJobTest, ACopiedConfigurationTakesTheReflectorsOnlyInTheirOrder)
{
    TPI::MeasConfigC oSource;
    TPI::MeasConfigC oTarget;
    // B stands before A so that a copy sorted by name would be noticed. OLD must vanish, as the
    // list is replaced and not added to, while the target's height of 1.25 stays because the copy
    // takes nothing but the reflectors.
    oSource.SetReflectors({{L"B", TPI::MeasConfigC::REFL_Prism, 0.0}, {L"A", TPI::MeasConfigC::REFL_Machine, 0.0344}});
    oTarget.SetReflectors({{L"OLD", TPI::MeasConfigC::REFL_Tape, 0.0}});
    ASSERT_TRUE(oTarget.SetReflectorHeight(1.25F));
    STW::CopyMeasConfig(oSource, oTarget);
    ASSERT_EQ(2u, oTarget.GetReflectors().size());
    EXPECT_EQ(StringC(L"B"), oTarget.GetReflectors()[0].strName);
    EXPECT_EQ(StringC(L"A"), oTarget.GetReflectors()[1].strName);
    EXPECT_DOUBLE_EQ(0.0344, oTarget.GetReflectors()[1].dAddConst);
    EXPECT_FLOAT_EQ(1.25F, oTarget.GetReflectorHeight());
}
} // namespace
