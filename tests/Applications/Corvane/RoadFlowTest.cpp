// The road application's start and controller flow.
#include "CorvaneTestSupport.h"

#include "ABL/SystemStateC.h"
#include "CV_Application.h"
#include "CV_ControllerIds.h"
#include "CV_JobSelection.h"
#include "CV_JobSelectionInfo.h"
#include "GUI/MessageDialogC.h"
#include "GUI/ModelHandlerC.h"
#include "ODM/DbApplicationC.h"

#include <gtest/gtest.h>

using namespace CorvaneTest;

namespace
{
// It differs from AT_Corvane, so the fake can be registered next to the real road configuration,
// which the container would otherwise refuse as a duplicate.
constexpr long TEST_APPL_TYPE = 10130;

// A copy of what a message box showed, because the box itself is only lent to the modal answer as
// a reference.
struct BoxS
{
    long lKind;
    long lNumber;
    std::string strText;
};

// The application manager, the system state and the configuration container are shared by the
// whole test program, so SetUp and TearDown both put them back to a known state.
class RoadFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UTL::ClearAssertionReports();
        GUI::AppManagerC::Instance().ClearFatalError();
        ABL::SystemStateC::Instance()->SetPreselectedTask(0, {});
        // Each modal box is recorded and answered at once with function key 5, so no test needs a
        // user. The lambda captures this test object, which is why TearDown has to take it out
        // again.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vBoxes.push_back({oBox.GetMessageKind(), oBox.GetMessageNumber(), oBox.GetText().ToUtf8()});
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(5));
        });
    }

    void TearDown() override
    {
        // The applications go first, while the configuration, its methods and its menus still
        // exist. The configuration that their controllers work with is destroyed only afterwards.
        GUI::AppManagerC::Instance().DeleteApplications();
        // Null means that the test registered no fake, as in
        // EmptyContainerClosesWithQuitBeforeAnyController.
        if (m_poConfig != nullptr)
        {
            Container()->DestroyConfig(TEST_APPL_TYPE);
        }
        Container()->SetActiveConfig(ODM::DbApplicationC::AT_Corvane);
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        CV::JobSelectionInfoC::DeleteInstance();
        ABL::SystemStateC::Instance()->SetPreselectedTask(0, {});
    }

    static CV::ConfigContainerC* Container() { return CV::ConfigContainerC::Instance(); }

    // A configuration with the methods 1, 501 and 507 and one-item menus (1 and 501).
    FakeConfigC& UseConfig(bool bMethodSelection)
    {
        // The container owns the object once AddConfig has accepted it. m_poConfig stays a plain
        // pointer for the test's use, and TearDown destroys the object by its type.
        m_poConfig = new FakeConfigC(TEST_APPL_TYPE, bMethodSelection);
        m_poConfig->AddMethods({1, 501, 507});
        m_poConfig->AddMenuItem(m_poConfig->m_oStakeMenu, 1);
        m_poConfig->AddMenuItem(m_poConfig->m_oCheckMenu, 501);
        // The configuration added last becomes the active one, so an application started after
        // this call works with the fake and not with the real road.
        EXPECT_TRUE(Container()->AddConfig(m_poConfig));
        return *m_poConfig;
    }

    static GUI::ApplicationC* App() { return GUI::AppManagerC::Instance().GetActiveApplication(); }
    // 0 means that there is no application at all. A running application without a controller
    // answers NO_CONTROLLER instead.
    static long ActiveId() { return App() == nullptr ? 0 : App()->GetActiveControllerId(); }
    static GUI::ControllerC* Active() { return App() == nullptr ? nullptr : App()->GetActiveController(); }

    static void Start(bool bCheck = false)
    {
        // Start10051 starts the stake application and Start10052 the check application; 1 is the
        // result of a successful start.
        EXPECT_EQ(1, bCheck ? Start10052(0, 0) : Start10051(0, 0));
        // The start alone shows no controller yet. The first one appears, or the application
        // closes, only when the events are dispatched.
        GUI::AppManagerC::Instance().DispatchEvents();
    }

    static void CloseActive(long lExitCode)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
        // checks still run afterwards.
        ASSERT_NE(nullptr, Active());
        EXPECT_TRUE(Active()->Close(lExitCode));
        // The events are dispatched before returning so that the flow has moved on, or closed the
        // application, by the time the test looks at it.
        GUI::AppManagerC::Instance().DispatchEvents();
    }

    // Walks the normal flow up to the controller of the id.
    void Reach(long lCtrlId)
    {
        Start();
        // Continuing from define stays in define, so this controller cannot be reached by closing
        // the ones before it. A plain controller is added under its id instead, straight on top of
        // the job selection.
        if (lCtrlId == CV::CTL_ID_ROAD_TABBED)
        {
            ASSERT_TRUE(App()->AddController(CV::CTL_ID_ROAD_TABBED, new GUI::ControllerC(), true));
            return;
        }
        if (lCtrlId == CV::CTL_ID_JOB_SELECTION)
        {
            return;
        }
        // With a method selection the way is job selection, define work, define; without one,
        // define follows the job selection directly and one close is enough.
        const bool bSelection = m_poConfig->HasMethodSelection();
        CloseActive(GUI::EC_KEY_CONT);
        if (lCtrlId == CV::CTL_ID_DEFINE && bSelection)
        {
            // Define work is left only when a method is active, so one is chosen before it is
            // closed.
            m_poConfig->GetSetoutMethodContainer()->SetActiveSetoutMethod(1);
            CloseActive(GUI::EC_KEY_CONT);
        }
        // A wrong combination fails here: asking for define work without a method selection ends
        // in define, and the ids differ.
        ASSERT_EQ(lCtrlId, ActiveId());
    }

    // Not owned by the test; the container deletes it. Null as long as no fake is in use.
    FakeConfigC* m_poConfig = nullptr;
    // Filled by the modal answer set in SetUp, in the order in which the boxes appeared.
    std::vector<BoxS> m_vBoxes;
};

// One row of the flow: the closed controller, its exit code, and what follows.
struct FlowCaseS
{
    const char* pszName;
    long lClosed;
    bool bMethodSelection;
    // When true, one object with the id 17 is preselected before the application starts.
    bool bPreselectedObjects;
    long lExitCode;
    long lNextActive;   // 0: the application has closed
    long lAppExitCode;  // when it has closed
    bool bSameObject;   // the closed controller itself is active again
};

// GoogleTest finds this function through its argument's type and prints the row's name in
// messages, instead of the bytes of the struct.
void PrintTo(const FlowCaseS& oCase, std::ostream* pOut)
{
    *pOut << oCase.pszName;
}

// RoadFlowTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RoadFlowTableTest : public RoadFlowTest, public ::testing::WithParamInterface<FlowCaseS>
{
};

TEST_P(RoadFlowTableTest, ClosedControllerLeadsToTheNextStep)
{
    const FlowCaseS& oCase = GetParam();
    UseConfig(oCase.bMethodSelection);
    if (oCase.bPreselectedObjects)
    {
        ABL::SystemStateC::Instance()->SetPreselectedTask(0, {{17, nullptr}});
    }
    Reach(oCase.lClosed);
    // Loading for define needs an active method; job selection without a choice picks its own.
    m_poConfig->GetSetoutMethodContainer()->SetActiveSetoutMethod(1);
    // Kept only to compare addresses later. When the step succeeds the closed controller is
    // removed, so this pointer must not be followed after the close.
    const GUI::ControllerC* poClosed = Active();
    CloseActive(oCase.lExitCode);

    if (oCase.lNextActive == 0)
    {
        EXPECT_EQ(nullptr, App());
        // The manager still knows the exit code after the application has gone. -1 stands for a
        // missing code and matches no row, since the rows expect 2 or 3.
        EXPECT_EQ(oCase.lAppExitCode, GUI::AppManagerC::Instance().GetExitCode(CV::APP_ID_ROAD_STAKE).value_or(-1));
        return;
    }
    ASSERT_NE(nullptr, App());
    EXPECT_EQ(oCase.lNextActive, ActiveId());
    ASSERT_NE(nullptr, Active());
    EXPECT_TRUE(Active()->IsActive());
    // The id alone cannot tell a controller that stayed from a new one with the same id. In
    // DefineContStaysInDefine, for example, 2018 follows 2018 and it must be the same object.
    EXPECT_EQ(oCase.bSameObject, Active() == poClosed);
    if (!oCase.bSameObject)
    {
        // A successful step removes the closed controller.
        EXPECT_EQ(nullptr, App()->GetController(oCase.lClosed));
    }
}

constexpr bool SEL = true;
constexpr bool NOSEL = false;
// In the rows that close the application, ESC gives exit code 2 and QUIT gives 3. ESC from define
// (2018) depends on the configuration: it leads to define work (2028) with a method selection and
// to the job selection (2026) without. ESC from 2000 leads to define only when objects are
// preselected; otherwise the controller stays.
INSTANTIATE_TEST_SUITE_P(
    Flow, RoadFlowTableTest,
    ::testing::Values(
        FlowCaseS{"JobSelectionContToDefineWork", 2026, SEL, false, GUI::EC_KEY_CONT, 2028, 0, false},
        FlowCaseS{"JobSelectionContWithoutChoiceToDefine", 2026, NOSEL, false, GUI::EC_KEY_CONT, 2018, 0, false},
        FlowCaseS{"JobSelectionBackClosesApp", 2026, SEL, false, GUI::EC_KEY_ESC, 0, 2, false},
        FlowCaseS{"JobSelectionQuitClosesApp", 2026, SEL, false, GUI::EC_KEY_QUIT, 0, 3, false},
        FlowCaseS{"JobSelectionOtherCodeStays", 2026, SEL, false, 7, 2026, 0, true},
        FlowCaseS{"DefineWorkContToDefine", 2028, SEL, false, GUI::EC_KEY_CONT, 2018, 0, false},
        FlowCaseS{"DefineWorkBackToJobSelection", 2028, SEL, false, GUI::EC_KEY_ESC, 2026, 0, false},
        FlowCaseS{"DefineWorkQuitClosesApp", 2028, SEL, false, GUI::EC_KEY_QUIT, 0, 3, false},
        FlowCaseS{"DefineContStaysInDefine", 2018, SEL, false, GUI::EC_KEY_CONT, 2018, 0, true},
        FlowCaseS{"DefineBackToDefineWork", 2018, SEL, false, GUI::EC_KEY_ESC, 2028, 0, false},
        FlowCaseS{"DefineBackWithoutChoiceToJobSelection", 2018, NOSEL, false, GUI::EC_KEY_ESC, 2026, 0, false},
        FlowCaseS{"DefineQuitClosesApp", 2018, SEL, false, GUI::EC_KEY_QUIT, 0, 3, false},
        FlowCaseS{"MeasuringContStays", 2000, SEL, true, GUI::EC_KEY_CONT, 2000, 0, true},
        FlowCaseS{"MeasuringBackWithObjectsToDefine", 2000, SEL, true, GUI::EC_KEY_ESC, 2018, 0, false},
        FlowCaseS{"MeasuringBackWithoutObjectsStays", 2000, SEL, false, GUI::EC_KEY_ESC, 2000, 0, true},
        FlowCaseS{"MeasuringQuitClosesApp", 2000, SEL, true, GUI::EC_KEY_QUIT, 0, 3, false}),
    [](const ::testing::TestParamInfo<FlowCaseS>& oInfo) { return std::string(oInfo.param.pszName); });

TEST_F(RoadFlowTest, StartShowsJobSelectionBuiltForTheFirstTime)
{
    UseConfig(SEL);
    Start();
    const auto* poJobSelection = dynamic_cast<const CV::JobSelectionControllerC*>(Active());
    ASSERT_NE(nullptr, poJobSelection);
    // Both lock checks are on only for the job selection built at the start. The one built on the
    // way back from define work has them off, as the next test shows.
    EXPECT_TRUE(poJobSelection->IsMeasJobLockChecked());
    EXPECT_TRUE(poJobSelection->IsDataJobLockChecked());
    EXPECT_TRUE(poJobSelection->IsActive());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(RoadFlowTest, BackToJobSelectionBuildsItWithoutLockChecksAndResetsTheTask)
{
    UseConfig(SEL);
    Reach(CV::CTL_ID_DEFINE);
    ABL::TaskParametersS oParameters;
    oParameters.bUseDtm = true;
    // The task is set only after define has been reached, so that finding it empty below proves
    // that the step back cleared it, both the objects and the parameters.
    ABL::SystemStateC::Instance()->SetPreselectedTask(0, {{9, nullptr}}, oParameters);

    CloseActive(GUI::EC_KEY_ESC);
    EXPECT_EQ(CV::CTL_ID_DEFINE_WORK, ActiveId());
    EXPECT_TRUE(ABL::SystemStateC::Instance()->GetPreselectedObjects().empty());
    EXPECT_FALSE(ABL::SystemStateC::Instance()->GetTaskParameters().bUseDtm);

    CloseActive(GUI::EC_KEY_ESC);
    const auto* poJobSelection = dynamic_cast<const CV::JobSelectionControllerC*>(Active());
    ASSERT_NE(nullptr, poJobSelection);
    EXPECT_FALSE(poJobSelection->IsMeasJobLockChecked());
    EXPECT_FALSE(poJobSelection->IsDataJobLockChecked());
}

TEST_F(RoadFlowTest, WithoutChoiceTheStartResetsAndActivatesTheMenuMethod)
{
    FakeConfigC& oConfig = UseConfig(NOSEL);
    Reach(CV::CTL_ID_DEFINE);
    EXPECT_EQ(1, Container()->GetActiveSetoutMethodId());
    // The single stake menu item names method 1. Exactly one reset is expected on the way to
    // define: none would leave old values in the method, and two would mean that the step ran
    // twice.
    EXPECT_EQ(1, static_cast<FakeMethodC*>(oConfig.m_oMethods.GetActiveSetoutMethod())->m_nResets);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(RoadFlowTest, CheckApplicationTakesTheCheckMenu)
{
    UseConfig(NOSEL);
    // The check application reads the other menu: its single item is 501, where the stake menu has
    // 1. The method that ends up active therefore shows which menu was used.
    Start(true);
    CloseActive(GUI::EC_KEY_CONT);
    EXPECT_EQ(CV::CTL_ID_DEFINE, ActiveId());
    EXPECT_EQ(501, Container()->GetActiveSetoutMethodId());
    EXPECT_TRUE(Container()->IsCheckSetoutActive());
}

TEST_F(RoadFlowTest, MenuWithTwoItemsIsReportedAndItemZeroTaken)
{
    FakeConfigC& oConfig = UseConfig(NOSEL);
    // Without a method selection the menu should hold exactly one item. A second one is reported,
    // but the flow goes on with item 0, which is method 1.
    oConfig.AddMenuItem(oConfig.m_oStakeMenu, 501);
    Start();
    CloseActive(GUI::EC_KEY_CONT);
    EXPECT_TRUE(WasReported("poMenuConfig->GetItemCount() == 1"));
    EXPECT_EQ(1, Container()->GetActiveSetoutMethodId());
    EXPECT_EQ(CV::CTL_ID_DEFINE, ActiveId());
}

TEST_F(RoadFlowTest, DefineWorkWithoutOfferedMethodStays)
{
    // Menus without entries: define work can make no method active.
    m_poConfig = new FakeConfigC(TEST_APPL_TYPE, SEL);
    // The methods exist in the container, but UseConfig is avoided because it would also fill the
    // menus. Methods that no menu offers are not made active.
    m_poConfig->AddMethods({1, 501, 507});
    ASSERT_TRUE(Container()->AddConfig(m_poConfig));
    Reach(CV::CTL_ID_DEFINE_WORK);
    EXPECT_EQ(0, Container()->GetActiveSetoutMethodId());
    const GUI::ControllerC* poDefineWork = Active();
    CloseActive(GUI::EC_KEY_CONT);
    // The same object is active again and no box was shown: a missing method keeps the user in
    // define work without a message.
    EXPECT_EQ(poDefineWork, Active());
    EXPECT_TRUE(poDefineWork->IsActive());
    EXPECT_TRUE(m_vBoxes.empty());
}

TEST_F(RoadFlowTest, FailedDtmLoadShowsTheMessageAndStaysInDefineWork)
{
    UseConfig(SEL);
    Reach(CV::CTL_ID_DEFINE_WORK);
    // Method 507 makes the step to define load the DTM, and this test has set up no DTM job, so
    // the load fails. The box then carries message 6755, and define work stays active as the same
    // object.
    m_poConfig->GetSetoutMethodContainer()->SetActiveSetoutMethod(507);
    const GUI::ControllerC* poDefineWork = Active();
    CloseActive(GUI::EC_KEY_CONT);
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(0, m_vBoxes[0].lKind);
    EXPECT_EQ(6755, m_vBoxes[0].lNumber);
    EXPECT_EQ("Cannot use the DTM job.", m_vBoxes[0].strText);
    EXPECT_EQ(poDefineWork, Active());
}

TEST_F(RoadFlowTest, FailedLayerLoadWithRoadJobShowsTheMessage)
{
    UseConfig(SEL);
    int nDatabase = 0;
    // The address of a local integer is enough as a database that is not null. The fake's job
    // configuration marks it as borrowed, so it is not closed as if it were its own.
    m_poConfig->m_oJobConfig.m_poDatabase = reinterpret_cast<ODM::DbDatabaseC*>(&nDatabase);
    Reach(CV::CTL_ID_DEFINE_WORK);
    // The road job's database is handed out only with this flag on, so the pointer set above would
    // have no effect without it.
    CV::JobSelectionInfoC::Instance()->SetUseAlignJob(true);
    m_poConfig->GetSetoutMethodContainer()->SetActiveSetoutMethod(1);
    CloseActive(GUI::EC_KEY_CONT);
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(6753, m_vBoxes[0].lNumber);
    EXPECT_EQ("Cannot use the road job.", m_vBoxes[0].strText);
    EXPECT_EQ(CV::CTL_ID_DEFINE_WORK, ActiveId());
}

TEST_F(RoadFlowTest, FailedLayerLoadWithoutRoadJobStillOpensDefine)
{
    UseConfig(SEL);
    int nDatabase = 0;
    m_poConfig->m_oJobConfig.m_poDatabase = reinterpret_cast<ODM::DbDatabaseC*>(&nDatabase);
    // This is the one difference in the setup from the test before: with the no-job flag set the
    // database is not handed out, although the pointer and the use flag are both set. The failed
    // load then neither shows a box nor stops the step to define.
    m_poConfig->m_oJobConfig.m_bNoJob = true;
    Reach(CV::CTL_ID_DEFINE_WORK);
    CV::JobSelectionInfoC::Instance()->SetUseAlignJob(true);
    m_poConfig->GetSetoutMethodContainer()->SetActiveSetoutMethod(1);
    CloseActive(GUI::EC_KEY_CONT);
    EXPECT_TRUE(m_vBoxes.empty());
    EXPECT_EQ(CV::CTL_ID_DEFINE, ActiveId());
}

TEST_F(RoadFlowTest, EmptyContainerClosesWithQuitBeforeAnyController)
{
    // The pointer is kept because ReleaseConfig passes the configuration to the caller without
    // deleting it. From here until the last line of the test nobody else holds it.
    CV::ConfigI* poRoad = Container()->FindConfig(ODM::DbApplicationC::AT_Corvane);
    ASSERT_TRUE(Container()->ReleaseConfig(ODM::DbApplicationC::AT_Corvane));
    ASSERT_EQ(0, Container()->GetConfigCount());

    EXPECT_EQ(1, Start10051(0, 0));
    ASSERT_NE(nullptr, App());
    // The start itself succeeds and the application exists, but it has no controller. It closes
    // only when the events are dispatched, with the same code 3 as QUIT.
    EXPECT_EQ(GUI::AppBaseC::NO_CONTROLLER, ActiveId());
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(nullptr, App());
    EXPECT_EQ(3, GUI::AppManagerC::Instance().GetExitCode(CV::APP_ID_ROAD_STAKE).value_or(-1));
    // The road model finds no road configuration whose changes it could follow.
    EXPECT_EQ(1u, UTL::GetAssertionCount());
    EXPECT_TRUE(CorvaneTest::WasReported("false"));

    // Ownership goes back to the container. TearDown makes this configuration active again, and
    // the later tests expect to find it registered.
    ASSERT_TRUE(Container()->AddConfig(poRoad));
}

TEST_F(RoadFlowTest, ActiveMeasuringSystemIsLockedWhileTheApplicationRuns)
{
    UseConfig(SEL);
    Start();
    // The lock follows the life of the application: it is held while the job selection is shown
    // and is gone once ESC has closed the application.
    EXPECT_TRUE(ABL::SystemStateC::Instance()->IsActiveMeasSysLocked());
    CloseActive(GUI::EC_KEY_ESC);
    EXPECT_EQ(nullptr, App());
    EXPECT_FALSE(ABL::SystemStateC::Instance()->IsActiveMeasSysLocked());
}

TEST_F(RoadFlowTest, SecondStartReplacesTheRoadModel)
{
    UseConfig(SEL);
    Start();
    GUI::ModelHandlerC oFirst;
    // The handler's reference keeps the first model alive after the manager replaces it. Its
    // address can then not be used again for the second model, which makes the comparison of the
    // two pointers below reliable.
    oFirst.SetModel(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_Road));
    ASSERT_NE(nullptr, oFirst.GetModel());
    CloseActive(GUI::EC_KEY_ESC);
    // The first run's model stays registered after its application has gone.
    EXPECT_EQ(oFirst.GetModel(), CV::ModelManagerC::Instance()->GetModel(CV::MODEL_Road));

    Start();
    GUI::ModelC* poSecond = CV::ModelManagerC::Instance()->GetModel(CV::MODEL_Road);
    ASSERT_NE(nullptr, poSecond);
    EXPECT_NE(oFirst.GetModel(), poSecond);
    // The application and the manager have to share one model; otherwise whoever asks the manager
    // would see other data than the running application.
    EXPECT_EQ(poSecond, dynamic_cast<CV::RoadApplicationBaseC*>(App())->GetModel());
    // Only this test still holds the first model.
    EXPECT_EQ(1, oFirst.GetModel()->GetRefCount());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(RoadFlowTest, EveryRunStartsWithFreshJobSelection)
{
    UseConfig(SEL);
    Start();
    // The flag is set while the application runs. Reading false after QUIT shows that a choice
    // made in one run does not carry over into the next.
    CV::JobSelectionInfoC::Instance()->SetUseDataJob(true);
    CloseActive(GUI::EC_KEY_QUIT);
    EXPECT_FALSE(CV::JobSelectionInfoC::Instance()->GetUseDataJob());
}
} // namespace
