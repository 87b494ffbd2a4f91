// The extras menu: its entries from the active method's extras menu and the registered
// factories, the choice as exit code, and the measuring controller that opens it, runs
// the chosen command and handles the slope pick modes that commands leave behind.
#include "ExtrasFixture.h"
#include "MeasFixture.h"

#include "ABL/BaseCommandFactoryI.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ExtrasMenuController.h"
#include "CV_ExtrasMenuDlg.h"
#include "CV_GeneralMeasDialog.h"
#include "GUI/KeyC.h"

#include <gtest/gtest.h>

namespace ExtrasTest
{
namespace
{
// Follows an extras command from its factory to a menu line, from the chosen line to an exit code,
// and from that code to its run by the measuring controller. ExtrasMenuTest runs the menu as the
// one screen of an application and reads its lines, title, help context and exit code.
// ExtrasMeasTest opens it from a measuring controller and ends it with a code of the test's
// choice. Both use the active method's menu, the factory container and ProbeState, which counts
// runs and names the blocked ids. Factories and menu have to be in place before the menu starts,
// because its lines are built then.
struct EntryS
{
    long lId;
    bool bEnabled;
    std::string strText;
    bool operator==(const EntryS& o) const { return lId == o.lId && bEnabled == o.bEnabled && strText == o.strText; }
};
// Lets the test library print an entry in readable form when a comparison fails.
std::ostream& operator<<(std::ostream& os, const EntryS& o)
{
    return os << o.lId << (o.bEnabled ? "" : " (off)") << " " << o.strText;
}

// Keeps the order of the lines. A line's id is the command id less 5000, so command 5009 shows up
// as 9.
std::vector<EntryS> Entries(const GUI::MenuDialogC& oMenu)
{
    std::vector<EntryS> vecEntries;
    for (size_t n = 0; n < oMenu.GetCtrlCount(); ++n)
    {
        const GUI::BaseCtrlC* poCtrl = oMenu.GetCtrlAt(n);
        vecEntries.push_back({poCtrl->GetId(), oMenu.IsItemEnabled(poCtrl->GetId()), poCtrl->GetLabel().ToUtf8()});
    }
    return vecEntries;
}

std::string MenuText(unsigned long ulToken)
{
    return StringC(ODM::DbApplicationC::AT_Corvane, ulToken).ToUtf8();
}

// Goes through all reports kept so far and compares the text of the expression exactly.
long Reports(const std::string& strExpression)
{
    long lCount = 0;
    for (const UTL::AssertionReportS& oReport : UTL::GetAssertionReports())
    {
        lCount += oReport.strExpression == strExpression ? 1 : 0;
    }
    return lCount;
}

GUI::AppManagerC& Manager()
{
    return GUI::AppManagerC::Instance();
}

// A command that nothing tests, and a factory that makes it, or makes none.
class UntestedCommandC : public UTL::CommandI
{
public:
    void Execute() override {}
};
template <long ID, bool MAKES_COMMAND>
class BareFactoryC : private SetAsideFactoryC<ID>, public ABL::CommandFactoryI, public ABL::BaseCommandFactoryI
{
public:
    // The bases are built in the order the class lists them: SetAsideFactoryC first frees the id,
    // then this factory takes it. Destruction runs the other way round, so the library's factory
    // comes back last.
    BareFactoryC() : SetAsideFactoryC<ID>(), ABL::CommandFactoryI(ID, 65535, 299, 10040, 1), ABL::BaseCommandFactoryI(ID, this) {}
    UTL::CommandI* CreateCommand() override { return MAKES_COMMAND ? new UntestedCommandC() : nullptr; }
};

class ExtrasMenuTest : public ExtrasFixture
{
protected:
    void TearDown() override
    {
        // The applications go before the fixture they work on, and the dispatch lets the manager
        // finish removing them.
        Manager().DeleteApplications();
        Manager().DispatchEvents();
        ExtrasFixture::TearDown();
    }
    // The menu controller run as the only screen of an application.
    CV::ExtrasMenuDlgC* StartMenu(long lApplicationId = 4242)
    {
        auto* poApplication = new GUI::ApplicationC();
        m_poMenu = new CV::ExtrasMenuControllerC();
        // The application holds the controller from here on, so m_poMenu must not be used after
        // the application is deleted.
        EXPECT_TRUE(poApplication->AddController(2002, m_poMenu, true));
        Manager().StartApplication(poApplication, lApplicationId);
        // The dialog is looked up after the start has been worked through. The result is null if
        // it is not there, which callers check where they need to.
        Manager().DispatchEvents();
        return dynamic_cast<CV::ExtrasMenuDlgC*>(m_poMenu->GetDialog(CV::ExtrasMenuDlgC::DLG_ExtrasMenu));
    }

    CV::ExtrasMenuControllerC* m_poMenu = nullptr;
};

TEST_F(ExtrasMenuTest, TheMenuListsOfferedCommandsInOrderGreysWhatCannotRunAndSkipsTheRest)
{
    ProbeFactoryC<5009> oSearch;
    ProbeFactoryC<5002, false> oNotOffered;
    ProbeFactoryC<5004> oGreyed;
    ProbeFactoryC<5030> oRailId;
    ProbeState().setBlocked = {5004};
    UseExtrasMethod(2)->UseMenu({5009, 5000, 5077, 5002, 5004, 5030});
    CV::ExtrasMenuDlgC* poDlg = StartMenu();
    ASSERT_NE(nullptr, poDlg);
    // The missing factory is reported once and the lines after it are built.
    EXPECT_EQ(1, Reports("0 != poFactory"));
    const std::string strProbe = MenuText(298);
    EXPECT_EQ((std::vector<EntryS>{{9, true, strProbe}, {0, false, MenuText(175)}, {4, false, strProbe}, {30, true, strProbe}}),
              Entries(*poDlg));
    EXPECT_EQ(CV::GetPanelTitle(12), poDlg->GetTitle());
    // Every tester was asked as the menu asks.
    EXPECT_EQ((std::vector<short>{1, 1, 1}), ProbeState().vecFlags);
    // With nothing chosen before, the menu starts on its first line.
    EXPECT_EQ(9, poDlg->GetSelectedValue());

    // The chosen line's id plus 5000 is the exit code, also for an id of another base.
    ASSERT_TRUE(poDlg->SelectValue(30));
    ASSERT_TRUE(poDlg->ChooseSelected());
    Manager().DispatchEvents();
    EXPECT_EQ(5030, Manager().GetExitCode(4242).value_or(-1));
    // Choosing a line just ends the menu with a code; running the command is left to whoever
    // opened it.
    EXPECT_EQ(0, ProbeState().nRuns);
}

TEST_F(ExtrasMenuTest, ACommandWithoutTesterIsGreyedAndAFactoryWithoutCommandGivesNoLine)
{
    BareFactoryC<5012, true> oUntested;
    BareFactoryC<5013, false> oNoCommand;
    UseExtrasMethod(7)->UseMenu({5012, 5013});
    CV::ExtrasMenuDlgC* poDlg = StartMenu();
    ASSERT_NE(nullptr, poDlg);
    // 5012 makes a command that has no tester, so its line is shown greyed. 5013 makes no command
    // and gets no line, but its factory exists, so a missing one is not reported.
    EXPECT_EQ((std::vector<EntryS>{{12, false, MenuText(299)}}), Entries(*poDlg));
    EXPECT_EQ(0, Reports("0 != poFactory"));
}

TEST_F(ExtrasMenuTest, WithoutAMethodTheMenuIsEmptyButTitled)
{
    // Registered all the same, so the empty menu is due to the missing method and not to a missing
    // factory.
    ProbeFactoryC<5009> oSearch;
    UseNoMethod();
    CV::ExtrasMenuDlgC* poDlg = StartMenu();
    ASSERT_NE(nullptr, poDlg);
    EXPECT_EQ(0u, poDlg->GetCtrlCount());
    EXPECT_EQ(CV::GetPanelTitle(12), poDlg->GetTitle());
    // Back ends the menu with its exit code.
    EXPECT_TRUE(Manager().PressKey(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc)));
    Manager().DispatchEvents();
    EXPECT_EQ(2, Manager().GetExitCode(4242).value_or(-1));
}

TEST_F(ExtrasMenuTest, TheMenuStartsOnTheCommandChosenLastForTheMethodAndTakesTheContextOfTheApplication)
{
    ProbeFactoryC<5009> oSearch;
    ProbeFactoryC<5010> oShift;
    UseExtrasMethod(2)->UseMenu({5009, 5010});
    UseExtrasMethod(502)->UseMenu({5009, 5010});
    // Setting up the menu of 502 made that method active, so 2 is chosen again before the start.
    UseExtrasMethod(2);
    // Each start has an application id of its own, so an exit code cannot be mistaken for one of
    // an earlier start.
    CV::ExtrasMenuDlgC* poDlg = StartMenu(4243);
    ASSERT_TRUE(poDlg->GetCtrl(10)->OnEnter());
    Manager().DispatchEvents();
    EXPECT_EQ(5010, Manager().GetExitCode(4243).value_or(-1));
    EXPECT_EQ(10, StartMenu(4244)->GetSelectedValue());
    Manager().DeleteApplications();
    UseExtrasMethod(502);
    // The choice is remembered per method: 5010 was chosen under method 2, so 502 still starts on
    // its first line.
    EXPECT_EQ(9, StartMenu(4245)->GetSelectedValue());
    Manager().DeleteApplications();

    // The help context follows the application type of the active configuration: road and
    // tunnel, rail, and a type of none of them.
    const long lDefault = CV::ExtrasMenuDlgC().GetHelpId();
    EXPECT_EQ(505, StartMenu(4246)->GetHelpId()) << "the tunnel's";
    Manager().DeleteApplications();
    const struct
    {
        long lApplType;
        long lContext;
    } aCases[] = {{10040, 505}, {12050, 521}, {10050, lDefault}};
    for (const auto& oCase : aCases)
    {
        // Stays true if no configuration of this type exists. In that case the test adds one and
        // has to remove it again; one that was there before is left alone.
        bool bOwn = true;
        for (unsigned short un = 0; un < Container()->GetConfigCount(); ++un)
        {
            // The running value is part of the condition, so a match found early is not lost in
            // later passes.
            bOwn = bOwn && Container()->GetConfig(un)->GetApplType() != oCase.lApplType;
        }
        if (bOwn)
        {
            ASSERT_TRUE(Container()->AddConfig(new CorvaneTest::FakeConfigC(oCase.lApplType)));
        }
        ASSERT_TRUE(Container()->SetActiveConfig(oCase.lApplType));
        // The type 10050 has no context of its own and shows the one a newly made dialog has.
        EXPECT_EQ(oCase.lContext, StartMenu(4247)->GetHelpId()) << oCase.lApplType;
        Manager().DeleteApplications();
        if (bOwn)
        {
            Container()->DestroyConfig(oCase.lApplType);
        }
    }
    // The loop leaves another type active, and the fixture's own is needed again afterwards.
    ASSERT_TRUE(Container()->SetActiveConfig(TEST_APPL_TYPE));
}

// The measuring controller with the extras menu, on the measuring pages.
class ExtrasMeasTest : public MeasTest::MeasFixture
{
protected:
    void SetUp() override
    {
        // The base is MeasFixture and not ExtrasFixture, so the reset of the probe and the extra
        // methods have to be set up here as well.
        MeasFixture::SetUp();
        ProbeState() = ProbeStateS();
        AddExtrasMethods(*m_poConfig, StepMethodIds());
    }
    ExtrasMethodC* Start(long lMethodId, bool bCheck = false)
    {
        // Method and check flag are set before the controller starts, so that it starts with them.
        EXPECT_TRUE(m_poConfig->m_oMethods.SetActiveSetoutMethod(lMethodId));
        Container()->SetCheckSetoutActive(bCheck);
        StartController(true);
        return dynamic_cast<ExtrasMethodC*>(m_poConfig->m_oMethods.GetActiveSetoutMethod());
    }
    size_t PositionObservers() const
    {
        // The number of observers tells whether the controller is listening for positions; the
        // tests compare it before, during and after the menu.
        auto* poPosition = dynamic_cast<ABL::SurveyModelPositionI*>(RoadModel()->GetSurveyModel());
        return poPosition == nullptr ? 0 : poPosition->GetPositionSubject().GetObserverCount();
    }
    // SHIFT F5 opens the menu; the menu ends with the exit code.
    void OpenAndEndMenu(long lExitCode)
    {
        m_poController->OnShiftF5Pressed();
        GUI::ControllerC* poMenu = m_poController->GetController(CV::BaseMeasControllerC::CTL_ID_EXTRAS);
        ASSERT_NE(nullptr, poMenu);
        // Closing with a code stands in for a choice, so codes that no menu line could give, such
        // as 5077, can be tried too.
        ASSERT_TRUE(poMenu->Close(lExitCode));
        // The controller handles the end of the menu during this dispatch, so results are checked
        // after it.
        Manager().DispatchEvents();
    }
    bool KeyEnabled(unsigned short unIndex) const
    {
        GUI::FKeyDef oDef;
        return m_poController->GetFunctionKey(unIndex, oDef) && oDef.bEnabled;
    }
    // The order is 7, 3, 4, 10, and the expected vectors follow it: the two in the middle are the
    // chainage keys.
    std::vector<bool> PickKeys() const { return {KeyEnabled(7), KeyEnabled(3), KeyEnabled(4), KeyEnabled(10)}; }
    bool DefinedChainageGreyed() const
    {
        auto* poGeneral = dynamic_cast<CV::GeneralMeasDialogC*>(m_poController->GetDialogForPage(19));
        const GUI::BaseCtrlC* poLine = poGeneral == nullptr ? nullptr : poGeneral->GetCtrl(CV::GeneralMeasDialogC::LINE_DefinedChainage);
        // A line that cannot take the focus counts as greyed; a missing page or line does not.
        return poLine != nullptr && !poLine->CanFocus();
    }
    bool Escape()
    {
        const bool bTaken = Manager().PressKey(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
        Manager().DispatchEvents();
        return bTaken;
    }
};

TEST_F(ExtrasMeasTest, ShiftF5OpensTheMenuWithoutPositionsAndItsEndRunsTheChosenCommandOnly)
{
    ProbeFactoryC<5009> oSearch;
    ProbeFactoryC<5010> oBlocked;
    ProbeState().setBlocked = {5010};
    Start(7);
    const size_t nObservers = PositionObservers();
    m_poController->OnShiftF5Pressed();
    EXPECT_NE(nullptr, dynamic_cast<CV::ExtrasMenuControllerC*>(m_poController->GetController(2002)));
    // One observer fewer: the controller receives no positions while the menu is open.
    EXPECT_EQ(nObservers - 1, PositionObservers());
    EXPECT_TRUE(Escape());
    EXPECT_EQ(nullptr, m_poController->GetController(2002));
    EXPECT_EQ(nObservers, PositionObservers());

    const struct
    {
        // 2 and 3 end the menu without a command, 5000 names none, 5010 is refused by its tester
        // and 5077 has no factory. 5009 alone runs.
        long lExitCode;
        int nRuns;
    } aCases[] = {{2, 0}, {3, 0}, {5000, 0}, {5009, 1}, {5010, 0}, {5077, 0}};
    for (const auto& oCase : aCases)
    {
        ProbeState().nRuns = 0;
        OpenAndEndMenu(oCase.lExitCode);
        EXPECT_EQ(oCase.nRuns, ProbeState().nRuns) << oCase.lExitCode;
        EXPECT_EQ(nullptr, m_poController->GetController(2002)) << oCase.lExitCode;
        EXPECT_EQ(nObservers, PositionObservers()) << oCase.lExitCode;
    }
}

TEST_F(ExtrasMeasTest, ACommandRunElsewhereRefreshesAsTheMenuEndDoesWithoutRunningAnything)
{
    ProbeFactoryC<5009> oSearch;
    ExtrasMethodC* poMethod = Start(2);
    ASSERT_NE(nullptr, poMethod);
    // With this peg set, a refresh changes the title to the text 195, which is how the test
    // notices it.
    SetoutModel()->SetBool(CV::MVI_ApplyRefPeg, true);
    const StringC strTitle = Tabbed()->GetTitle();
    const struct
    {
        long lCode;
        // Codes from 5000 to 5099 cause a refresh; 4999 and 5100 lie just outside.
        bool bRefresh;
    } aCases[] = {{4999, false}, {5000, true}, {5099, true}, {5100, false}, {16002, false}, {38, false}};
    for (const auto& oCase : aCases)
    {
        // A refresh leaves the pick's title behind, so the old one is put back before the next
        // code.
        Tabbed()->SetTitle(strTitle);
        Manager().GetCommandSubject().Notify(oCase.lCode, 0);
        EXPECT_EQ(oCase.bRefresh, Tabbed()->GetTitle().ToUtf8() == MenuText(195)) << oCase.lCode;
    }
    // Announcing a code refreshes the display but does not run the command it names.
    EXPECT_EQ(0, ProbeState().nRuns);
    // The framework announces what it ran by number.
    Tabbed()->SetTitle(strTitle);
    ASSERT_TRUE(ABL::CommandFactoryContainerC::Instance()->ExecuteCommand(5009));
    EXPECT_EQ(1, ProbeState().nRuns);
    EXPECT_EQ(MenuText(195), Tabbed()->GetTitle().ToUtf8());
}

TEST_F(ExtrasMeasTest, APickModeLocksItsKeysUntilOneCloseRequestPerPickCancelsIt)
{
    ExtrasMethodC* poMethod = Start(2);
    ASSERT_NE(nullptr, poMethod);
    const StringC strFirstPage = CV::GetPanelTitle(19);
    SetoutModel()->SetBool(CV::MVI_ApplyRefPeg, true);
    SetoutModel()->SetBool(CV::MVI_ApplySrfPeg, true);
    // Drops what the method received during the start, so that the commands of the menu's end can
    // be counted.
    poMethod->m_vecCommands.clear();
    // 5000 runs no command but still refreshes, which is enough to enter the pick mode from the
    // flags.
    OpenAndEndMenu(5000);
    EXPECT_EQ((std::vector<bool>{false, false, false, false}), PickKeys());
    // Both pegs are set and the reference peg's title is shown, so it takes precedence over the
    // surface peg's.
    EXPECT_EQ(MenuText(195), Tabbed()->GetTitle().ToUtf8());
    EXPECT_TRUE(DefinedChainageGreyed());
    EXPECT_EQ(std::vector<long>{5005}, poMethod->m_vecCommands);
    // The keys that leave the pick do nothing.
    EXPECT_FALSE(Manager().PressKey(GUI::KeyC::Function(10)));

    // The first request cancels the reference peg's pick only; the title is the first
    // page's, not the surface peg's.
    EXPECT_TRUE(Escape());
    EXPECT_FALSE(SetoutModel()->GetBool(CV::MVI_ApplyRefPeg));
    EXPECT_TRUE(SetoutModel()->GetBool(CV::MVI_ApplySrfPeg));
    EXPECT_EQ(strFirstPage, Tabbed()->GetTitle());
    EXPECT_EQ((std::vector<bool>{true, true, true, true}), PickKeys());
    EXPECT_FALSE(DefinedChainageGreyed());
    // The method received 5005 once when the menu ended and once more when the pick was cancelled.
    EXPECT_EQ((std::vector<long>{5005, 5005}), poMethod->m_vecCommands);
    EXPECT_TRUE(Manager().HasRunningApplication());
    // The key was used up by the pick, so the controller goes on running.
    EXPECT_FALSE(m_poController->IsClosing());

    // The surface peg's pick alone shows its own title.
    OpenAndEndMenu(5000);
    // The surface peg's flag outlived the first cancel, and the next refresh finds it alone.
    EXPECT_EQ(MenuText(543), Tabbed()->GetTitle().ToUtf8());
    EXPECT_TRUE(Escape());
    EXPECT_FALSE(SetoutModel()->GetBool(CV::MVI_ApplySrfPeg));
    EXPECT_FALSE(m_poController->IsClosing());
    // Without a pick the controller ends.
    EXPECT_TRUE(Escape());
    // An ended controller is deleted with its application: only a running one is asked.
    EXPECT_TRUE(!Manager().HasRunningApplication() || m_poController->IsClosing());
}

TEST_F(ExtrasMeasTest, TheMenuEndGivesBackTheChainageKeysInStakeModeOnly)
{
    const struct
    {
        long lMethod;
        bool bCheck;
        bool bChainageKeys;
    } aCases[] = {{2, false, true}, {502, true, false}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lMethod);
        Start(oCase.lMethod, oCase.bCheck);
        for (const unsigned short unKey : {3, 4, 7, 10})
        {
            GUI::FKeyDef oDef;
            // The four keys are switched off beforehand, so a key found enabled later was given
            // back by the menu's end.
            oDef.bEnabled = false;
            m_poController->SetFunctionKey(unKey, oDef);
        }
        OpenAndEndMenu(2);
        // Keys 7 and 10 come back in both applications, 3 and 4 in the stake application alone.
        EXPECT_EQ((std::vector<bool>{true, oCase.bChainageKeys, oCase.bChainageKeys, true}), PickKeys());
        // The controller of this pass has to go before the next pass starts its own.
        Manager().DeleteApplications();
        Container()->SetCheckSetoutActive(false);
    }
}

TEST_F(ExtrasMeasTest, WithoutASetoutModelTheMenuStillGoesAndThePositionsComeBack)
{
    ExtrasMethodC* poMethod = Start(8);
    ASSERT_NE(nullptr, poMethod);
    const size_t nObservers = PositionObservers();
    m_poController->OnShiftF5Pressed();
    // The model is taken away while the menu is open, so the controller meets the missing model
    // when it handles the end.
    poMethod->SetModel(nullptr);
    ASSERT_TRUE(m_poController->GetController(2002)->Close(5000));
    Manager().DispatchEvents();
    EXPECT_EQ(nullptr, m_poController->GetController(2002));
    // The positions come back even though there is no model to refresh from.
    EXPECT_EQ(nObservers, PositionObservers());
    poMethod->SetModel(new CV::SlopeModelC());
}
} // namespace
} // namespace ExtrasTest
