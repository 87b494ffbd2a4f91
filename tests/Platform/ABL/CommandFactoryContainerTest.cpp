// The framework's commands by number: one command a number, run only when it can run;
// the controller and function command factories with their commands and testers.
#include "ABL/ApplicationCommandFactoryC.h"
#include "ABL/CommandFactoryContainerC.h"
#include "ABL/CommandFactoryI.h"
#include "ABL/ControllerCommandC.h"
#include "ABL/FunctionCommandC.h"
#include "ABL/MenuContextC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ControllerC.h"
#include "GUI/MenuDialogC.h"
#include "OBS/SubjectC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{
class CountingCommandC : public ABL::CommandFactoryI
{
public:
    CountingCommandC(long lId, bool bExecutable) : ABL::CommandFactoryI(lId, 65535, 0, 10040, 3), m_bExecutable(bExecutable) {}
    bool IsExecutable() override { return m_bExecutable; }
    void Execute() override { ++nRuns; }
    int nRuns = 0;

private:
    bool m_bExecutable;
};

struct AnnouncementsS : OBS::CommandC
{
    void Execute(long lCode, long lParameter) override { vecCodes.emplace_back(lCode, lParameter); }
    std::vector<std::pair<long, long>> vecCodes;
};

TEST(CommandFactoryContainerTest, ACommandRunsByItsNumberOnlyWhenItCanRunNow)
{
    auto* poContainer = ABL::CommandFactoryContainerC::Instance();
    AnnouncementsS oAnnouncements;
    GUI::AppManagerC::Instance().GetCommandSubject().Attach(&oAnnouncements);
    CountingCommandC oReady(9101, true);
    CountingCommandC oBusy(9102, false);
    CountingCommandC oSecond(9101, true);
    ASSERT_TRUE(poContainer->Register(9101, &oReady));
    ASSERT_TRUE(poContainer->Register(9102, &oBusy));
    // A taken number keeps its command, and the second one is reported; null is no command.
    const unsigned long ulReports = UTL::GetAssertionCount();
    EXPECT_FALSE(poContainer->Register(9101, &oSecond));
    EXPECT_EQ(ulReports + 1, UTL::GetAssertionCount());
    EXPECT_FALSE(poContainer->Register(9103, nullptr));
    EXPECT_EQ(&oReady, poContainer->GetFactory(9101));

    EXPECT_TRUE(poContainer->ExecuteCommand(9101));
    EXPECT_FALSE(poContainer->ExecuteCommand(9102));
    EXPECT_FALSE(poContainer->ExecuteCommand(9103));
    EXPECT_EQ(1, oReady.nRuns);
    EXPECT_EQ(0, oBusy.nRuns);
    EXPECT_EQ(0, oSecond.nRuns);
    // Only the command that ran is announced.
    EXPECT_EQ((std::vector<std::pair<long, long>>{{9101, 0}}), oAnnouncements.vecCodes);

    poContainer->Unregister(9101);
    poContainer->Unregister(9102);
    EXPECT_EQ(nullptr, poContainer->GetFactory(9101));
    EXPECT_FALSE(poContainer->ExecuteCommand(9101));
}

// A library asks for its own factory of a number by naming itself with an address of its
// own; one without a factory there gets the number's first; each factory goes by itself.
TEST(CommandFactoryContainerTest, ALibraryFindsItsOwnFactoryOfANumberElseTheFirst)
{
    auto* poContainer = ABL::CommandFactoryContainerC::Instance();
    CountingCommandC oOwn(9301, true);
    CountingCommandC oStranger(9301, true);
    ASSERT_TRUE(poContainer->Register(9301, &oOwn));
    static const char s_cThisProgram = 0;
    EXPECT_EQ(&oOwn, poContainer->GetFactory(9301, &s_cThisProgram));
    // The platform's library holds no factory of that number.
    EXPECT_EQ(&oOwn, poContainer->GetFactory(9301, reinterpret_cast<const void*>(&ABL::CommandFactoryContainerC::Exists)));
    EXPECT_EQ(nullptr, poContainer->GetFactory(9302, &s_cThisProgram));
    poContainer->Unregister(9301, &oStranger);
    EXPECT_EQ(&oOwn, poContainer->GetFactory(9301));
    poContainer->Unregister(9301, &oOwn);
    EXPECT_EQ(nullptr, poContainer->GetFactory(9301, &s_cThisProgram));
}

// What the testers were asked: command id and flag of each question.
std::vector<std::pair<long, short>>& Questions()
{
    static std::vector<std::pair<long, short>> s_vecQuestions;
    return s_vecQuestions;
}
bool& TesterAnswer()
{
    static bool s_bAnswer = true;
    return s_bAnswer;
}

class RecordingTesterC : public UTL::ExecuteTesterI
{
public:
    bool IsExecutable() override
    {
        Questions().emplace_back(GetCommandId(), GetFlag());
        return TesterAnswer();
    }
};

class ToolControllerC : public GUI::ControllerC
{
};

int& FunctionCalls()
{
    static int s_nCalls = 0;
    return s_nCalls;
}
void CountCall()
{
    ++FunctionCalls();
}

using ToolFactoryT = ABL::ControllerCommandFactoryC<ToolControllerC, 9201, 1, 65535, 77, 10040, RecordingTesterC>;
using CountFactoryT = ABL::FunctionCommandFactoryC<&CountCall, 9202, 65535, 78, 10040, RecordingTesterC>;

class CommandFactoriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Questions().clear();
        TesterAnswer() = true;
        FunctionCalls() = 0;
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().DispatchEvents();
    }
};

TEST_F(CommandFactoriesTest, AFactoryIsRegisteredWhileItLivesAndAnswersThroughANewTester)
{
    auto* poContainer = ABL::CommandFactoryContainerC::Instance();
    {
        ToolFactoryT oFactory;
        ASSERT_EQ(&oFactory, poContainer->GetFactory(9201));
        EXPECT_EQ(9201, oFactory.GetCommandId());
        EXPECT_EQ(77u, oFactory.GetMenuTok());
        EXPECT_EQ(10040u, oFactory.GetApplType());
        EXPECT_EQ(65535u, oFactory.GetReserved());
        EXPECT_EQ(1, oFactory.GetKind());
        EXPECT_TRUE(oFactory.IsAvailable());

        // A second factory for the number is refused and leaves the first registered.
        const unsigned long ulReports = UTL::GetAssertionCount();
        {
            ToolFactoryT oSecond;
            EXPECT_EQ(ulReports + 1, UTL::GetAssertionCount());
        }
        EXPECT_EQ(&oFactory, poContainer->GetFactory(9201));

        EXPECT_TRUE(oFactory.IsExecutable());
        EXPECT_TRUE(oFactory.IsExecutableForMenu());
        TesterAnswer() = false;
        EXPECT_FALSE(oFactory.IsExecutable());
        EXPECT_FALSE(poContainer->ExecuteCommand(9201));
        EXPECT_EQ((std::vector<std::pair<long, short>>{{9201, 0}, {9201, 1}, {9201, 0}, {9201, 0}}), Questions());
    }
    EXPECT_EQ(nullptr, poContainer->GetFactory(9201));
}

TEST_F(CommandFactoriesTest, AControllerCommandRunsItsControllerAsAnApplicationUnderTheCommandsNumber)
{
    ToolFactoryT oFactory;
    const std::unique_ptr<UTL::CommandI> poCommand(oFactory.CreateCommand());
    auto* poToolCommand = dynamic_cast<ABL::ControllerCommandC<ToolControllerC, 9201, RecordingTesterC>*>(poCommand.get());
    ASSERT_NE(nullptr, poToolCommand);
    EXPECT_EQ(1, poToolCommand->GetKind());
    EXPECT_EQ(9201, poToolCommand->GetCommandId());
    const std::unique_ptr<UTL::ExecuteTesterI> poTester(poCommand->CreateExecuteTester());
    ASSERT_NE(nullptr, poTester);
    EXPECT_EQ(9201, poTester->GetCommandId());
    EXPECT_TRUE(poCommand->IsExecutable());

    ASSERT_TRUE(ABL::CommandFactoryContainerC::Instance()->ExecuteCommand(9201));
    GUI::AppManagerC::Instance().DispatchEvents();
    const GUI::ApplicationC* poApplication = GUI::AppManagerC::Instance().GetActiveApplication();
    ASSERT_NE(nullptr, poApplication);
    EXPECT_EQ(9201, poApplication->GetId());
    EXPECT_NE(nullptr, dynamic_cast<ToolControllerC*>(GUI::AppManagerC::GetDeepestController(poApplication)));
}

TEST_F(CommandFactoriesTest, AFunctionCommandCallsItsFunction)
{
    CountFactoryT oFactory;
    EXPECT_EQ(3, oFactory.GetKind());
    EXPECT_EQ(78u, oFactory.GetMenuTok());
    const std::unique_ptr<UTL::CommandI> poCommand(oFactory.CreateCommand());
    ASSERT_NE(nullptr, poCommand);
    poCommand->Execute();
    EXPECT_EQ(1, FunctionCalls());
    EXPECT_TRUE(ABL::CommandFactoryContainerC::Instance()->ExecuteCommand(9202));
    EXPECT_EQ(2, FunctionCalls());
    EXPECT_EQ((std::vector<std::pair<long, short>>{{9202, 0}}), Questions());
}

// An application that counts its instances, so that a refused start is seen to leave none.
class CountedApplicationC : public GUI::ApplicationC
{
public:
    CountedApplicationC() { ++Instances(); }
    ~CountedApplicationC() override { --Instances(); }
    static int& Instances()
    {
        static int s_nInstances = 0;
        return s_nInstances;
    }
};
using AppFactoryT = ABL::ApplicationCommandFactoryC<CountedApplicationC, 9203, 2, 5259, 0, 9203, RecordingTesterC>;
using AppCommandT = ABL::ApplicationCommandC<CountedApplicationC, 9203, RecordingTesterC>;

TEST_F(CommandFactoriesTest, AnApplicationCommandStartsItsApplicationOnceAtATime)
{
    AppFactoryT oFactory;
    EXPECT_EQ(&oFactory, ABL::CommandFactoryContainerC::Instance()->GetFactory(9203));
    EXPECT_EQ(5259u, oFactory.GetReserved());
    EXPECT_EQ(0u, oFactory.GetMenuTok());
    EXPECT_EQ(9203u, oFactory.GetApplType());
    EXPECT_EQ(2, oFactory.GetKind());
    EXPECT_TRUE(oFactory.IsExecutable());
    EXPECT_TRUE(oFactory.IsExecutableForMenu());
    const std::unique_ptr<UTL::CommandI> poCommand(oFactory.CreateCommand());
    auto* poAppCommand = dynamic_cast<AppCommandT*>(poCommand.get());
    ASSERT_NE(nullptr, poAppCommand);
    EXPECT_TRUE(poCommand->IsExecutable());
    const std::unique_ptr<UTL::ExecuteTesterI> poTester(poCommand->CreateExecuteTester());
    ASSERT_NE(nullptr, poTester);
    EXPECT_EQ(9203, poTester->GetCommandId());
    EXPECT_EQ((std::vector<std::pair<long, short>>{{9203, 0}, {9203, 1}, {9203, 0}}), Questions());

    ASSERT_TRUE(poAppCommand->Start());
    GUI::ApplicationC* poRunning = GUI::AppManagerC::Instance().GetActiveApplication();
    ASSERT_NE(nullptr, poRunning);
    EXPECT_EQ(9203, poRunning->GetId());
    EXPECT_EQ(1, CountedApplicationC::Instances());
    // While it runs the load check refuses a second one, which is let go at once.
    EXPECT_FALSE(poAppCommand->CheckAppLoad(9203));
    EXPECT_FALSE(poAppCommand->Start());
    EXPECT_EQ(1, CountedApplicationC::Instances());
    EXPECT_EQ(poRunning, GUI::AppManagerC::Instance().GetActiveApplication());

    poRunning->Close(2);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(0, CountedApplicationC::Instances());
    EXPECT_TRUE(poAppCommand->CheckAppLoad(9203));
    // A tester that refuses starts nothing either.
    TesterAnswer() = false;
    EXPECT_FALSE(poAppCommand->Start());
    EXPECT_EQ(0, CountedApplicationC::Instances());
    TesterAnswer() = true;
    EXPECT_TRUE(ABL::CommandFactoryContainerC::Instance()->ExecuteCommand(9203));
    EXPECT_EQ(1, CountedApplicationC::Instances());
}

TEST_F(CommandFactoriesTest, AFactoryThatOutlivesTheContainerLeavesItAlone)
{
    // The framework's own tests hold no static factories that a new container would miss.
    auto poFactory = std::make_unique<CountFactoryT>();
    ABL::CommandFactoryContainerC::Destroy();
    EXPECT_FALSE(ABL::CommandFactoryContainerC::Exists());
    poFactory.reset();
    EXPECT_FALSE(ABL::CommandFactoryContainerC::Exists());
    EXPECT_EQ(nullptr, ABL::CommandFactoryContainerC::Instance()->GetFactory(9202));
}

TEST(MenuContextTest, TheContextBringsBackTheEntryLastChosenUnderItsKey)
{
    auto Menu = [] {
        auto poMenu = std::make_unique<GUI::MenuDialogC>();
        poMenu->AddItem(StringC(L"a"), 1);
        poMenu->AddItem(StringC(L"b"), 7);
        return poMenu;
    };
    auto poFirst = Menu();
    poFirst->SelectValue(7);
    EXPECT_TRUE(ABL::MenuContextC(*poFirst, 10040, 4).Keep());

    auto poSameKey = Menu();
    ABL::MenuContextC(*poSameKey, 10040, 4).Activate();
    EXPECT_EQ(7, poSameKey->GetSelectedValue());
    auto poOtherKey = Menu();
    ABL::MenuContextC(*poOtherKey, 10040, 5).Activate();
    EXPECT_EQ(1, poOtherKey->GetSelectedValue());

    GUI::MenuDialogC oEmpty;
    EXPECT_FALSE(ABL::MenuContextC(oEmpty, 10040, 4).Keep());
}
} // namespace
