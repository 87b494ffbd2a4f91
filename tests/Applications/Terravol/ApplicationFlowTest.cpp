// The application's start, its controller flow and the choices it keeps between runs.
#include "AppJobFixture.h"

#include "ABL/CommandFactoryContainerC.h"
#include "ABL/ControllerFactoryContainerC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/ControllerC.h"
#include "SUV_Application.h"
#include "SUV_ConfigModel.h"
#include "SUV_Model.h"

#include <filesystem>
#include <map>
#include <vector>

namespace
{
using App = SUV::SurVolApplicationC;

// The application with stand-ins for the screens of its tasks, counting how many of each
// it made.
class FlowApplicationC : public SUV::SurVolApplicationC
{
public:
    // A static inside the function, so the counts belong to no single application and can be read
    // after one has ended; SetUp empties them for each test.
    static std::map<long, int>& Made()
    {
        static std::map<long, int> s_mapMade;
        return s_mapMade;
    }

protected:
    // Any id gets a plain controller, so the flow runs without the real screens. Controllers that
    // CloseAs adds or a registered factory makes are not counted here.
    GUI::ControllerC* CreateOwnController(long lId) override
    {
        ++Made()[lId];
        return new GUI::ControllerC();
    }
};

class ApplicationFlowTest : public AppJobFixture
{
protected:
    void SetUp() override
    {
        AppJobFixture::SetUp();
        FlowApplicationC::Made().clear();
    }

    void TearDown() override
    {
        // A factory registered by a test may capture that test's local variables, as the scan's
        // does with nMade, and the container outlives the test.
        ABL::ControllerFactoryContainerC::Instance()->Unregister(App::REF_PLANE_SCAN_CONTROLLER);
        AppJobFixture::TearDown();
    }

    static GUI::ApplicationC* Running() { return GUI::AppManagerC::Instance().GetActiveApplication(); }
    static App* Application() { return dynamic_cast<App*>(Running()); }
    static SUV::SurVolModelC& Model() { return *Application()->GetSurVolModel(); }
    // 0 stands for no running application, the same value FlowCaseS uses in lNextActive.
    static long ActiveId() { return Running() == nullptr ? 0 : Running()->GetActiveControllerId(); }

    static void Start()
    {
        ASSERT_EQ(1, ABL::RunApplication(new FlowApplicationC(), new ABL::DefaultExecuteTesterC(), App::APP_ID, 0, 0));
        GUI::AppManagerC::Instance().DispatchEvents();
    }

    // The controller of the id, registered and shown as the flow would have it, closes.
    static void CloseAs(long lId, long lExitCode)
    {
        // A controller the flow has already made is closed as it is; otherwise a plain one is
        // added, so a test can begin in the middle of the flow.
        if (Running()->GetController(lId) == nullptr)
        {
            ASSERT_TRUE(Running()->AddController(lId, new GUI::ControllerC(), false));
        }
        ASSERT_TRUE(Running()->SetActiveController(lId, true));
        ASSERT_TRUE(Running()->GetController(lId)->Close(lExitCode));
        GUI::AppManagerC::Instance().DispatchEvents();
    }

    // Places the points on a parabola, (0,0), (1,1), (2,4), so that no three lie on one line. The
    // surface then takes what the default filter finds in the job, not just the points stored by
    // this call.
    void AddSurfaceWithPoints(int nPoints)
    {
        for (int n = 0; n < nPoints; ++n)
        {
            StorePoint((L"P" + std::to_wstring(n)).c_str(), n, n * n, 1.0);
        }
        ASSERT_TRUE(Model().m_oSurfaceManager.AddSurface(StringC(L"Pile"), 1, StringC(L"1.0")));
        SUV::SurfaceC* poSurface = Model().m_oSurfaceManager.GetCurrentSurface();
        for (const ODM::DbObjectC& oPoint : m_poDb->FindPoints(ODM::DbPointFilterS()))
        {
            int nStatus = 0;
            poSurface->AddPoint(&nStatus, oPoint, 1, nullptr);
        }
    }
};

TEST_F(ApplicationFlowTest, StartsOnTheWelcomeMenuAndBackThereEndsTheApplication)
{
    Start();
    EXPECT_EQ(App::CTL_Welcome, ActiveId());
    EXPECT_EQ(SUV::SurVolModelC::ROLE_SurfacePoints, Model().m_nPointRole);
    Running()->GetController(App::CTL_Welcome)->Close(GUI::EC_KEY_ESC);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(nullptr, Running());
    // The exit code is asked of AppManagerC by application id, because no application is running
    // by then.
    EXPECT_EQ(std::optional<long>(GUI::EC_KEY_ESC), GUI::AppManagerC::Instance().GetExitCode(App::APP_ID));
}

// One row of the flow: the two choices, the closed controller and its exit code, and what
// is active afterwards (0: the application ended with lAppExit).
struct FlowCaseS
{
    const char* pszName;
    // The two choices are set in the model before the close. Together with the exit code they
    // decide the route: ESC from Survey leads to Welcome with selected task 2, but to SurfaceTask
    // with selected task 1.
    long lSelectedTask;
    long lDefaultTask;
    long lClosed;
    long lExitCode;
    long lNextActive;
    long lAppExit;
    // Whether the closed controller is still registered afterwards; not looked at when the
    // application ended.
    bool bClosedStays;
};

// gtest finds this by argument-dependent lookup and prints the case's name instead of its bytes.
void PrintTo(const FlowCaseS& oCase, std::ostream* pOut)
{
    *pOut << oCase.pszName;
}

class ApplicationFlowTableTest : public ApplicationFlowTest, public ::testing::WithParamInterface<FlowCaseS>
{
};

TEST_P(ApplicationFlowTableTest, ClosedControllerLeadsToTheNextStep)
{
    const FlowCaseS& oCase = GetParam();
    Start();
    // The choices are written after Start, because the model is reached through the running
    // application.
    Model().m_nSelectedTask = oCase.lSelectedTask;
    Model().m_nDefaultTask = oCase.lDefaultTask;
    CloseAs(oCase.lClosed, oCase.lExitCode);
    if (oCase.lNextActive == 0)
    {
        EXPECT_EQ(nullptr, Running());
        EXPECT_EQ(std::optional<long>(oCase.lAppExit), GUI::AppManagerC::Instance().GetExitCode(App::APP_ID));
        return;
    }
    ASSERT_NE(nullptr, Running());
    EXPECT_EQ(oCase.lNextActive, ActiveId());
    // If the closed id were also the next one, finding a controller under it would not tell the
    // old from a new one.
    if (oCase.lClosed != oCase.lNextActive)
    {
        EXPECT_EQ(oCase.bClosedStays, Running()->GetController(oCase.lClosed) != nullptr);
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// From ChooseSurface the selected task picks the way: 2 Survey, 4 Triangulate, 5 SurfaceTask. From
// SurfaceTask the default task does: 1 Survey, 3 Triangulate, 4 Boundary, 5 ComputeVolume, and 6
// ends the application with EC_KEY_QUIT. Selected task 3 and default task 2 lead to the scan and
// have tests of their own further down. The case names become test names, so they must be unique
// and hold letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Flow, ApplicationFlowTableTest,
    ::testing::Values(
        FlowCaseS{"ChooseThenSurvey", 2, 4, App::CTL_ChooseSurface, GUI::EC_KEY_CONT, App::CTL_Survey, 0, true},
        FlowCaseS{"ChooseThenTriangulate", 4, 4, App::CTL_ChooseSurface, GUI::EC_KEY_CONT, App::CTL_Triangulate, 0,
                  true},
        FlowCaseS{"ChooseThenSurfaceTasks", 5, 4, App::CTL_ChooseSurface, GUI::EC_KEY_CONT, App::CTL_SurfaceTask, 0,
                  true},
        FlowCaseS{"ChooseBack", 2, 4, App::CTL_ChooseSurface, GUI::EC_KEY_ESC, App::CTL_Welcome, 0, true},
        FlowCaseS{"SurveyBackToWelcome", 2, 4, App::CTL_Survey, GUI::EC_KEY_ESC, App::CTL_Welcome, 0, false},
        FlowCaseS{"SurveyBackToTasks", 1, 4, App::CTL_Survey, GUI::EC_KEY_ESC, App::CTL_SurfaceTask, 0, false},
        FlowCaseS{"SurveyDone", 2, 1, App::CTL_Survey, App::EC_SURVEY_DONE, App::CTL_SurfaceTask, 0, false},
        FlowCaseS{"TriangulateDone", 4, 1, App::CTL_Triangulate, GUI::EC_KEY_CONT, App::CTL_SurfaceTask, 0, false},
        FlowCaseS{"TriangulateBackToWelcome", 4, 1, App::CTL_Triangulate, GUI::EC_KEY_ESC, App::CTL_Welcome, 0, false},
        FlowCaseS{"TriangulateBackToTasks", 1, 1, App::CTL_Triangulate, GUI::EC_KEY_ESC, App::CTL_SurfaceTask, 0,
                  false},
        FlowCaseS{"TaskSurvey", 1, 1, App::CTL_SurfaceTask, GUI::EC_KEY_CONT, App::CTL_Survey, 0, true},
        FlowCaseS{"TaskTriangulate", 1, 3, App::CTL_SurfaceTask, GUI::EC_KEY_CONT, App::CTL_Triangulate, 0, true},
        FlowCaseS{"TaskBoundary", 1, 4, App::CTL_SurfaceTask, GUI::EC_KEY_CONT, App::CTL_Boundary, 0, true},
        FlowCaseS{"TaskVolume", 1, 5, App::CTL_SurfaceTask, GUI::EC_KEY_CONT, App::CTL_ComputeVolume, 0, true},
        FlowCaseS{"TaskEnd", 1, 6, App::CTL_SurfaceTask, GUI::EC_KEY_CONT, 0, GUI::EC_KEY_QUIT, false},
        FlowCaseS{"TasksBack", 1, 4, App::CTL_SurfaceTask, GUI::EC_KEY_ESC, App::CTL_Welcome, 0, false},
        FlowCaseS{"BoundaryDone", 1, 4, App::CTL_Boundary, GUI::EC_KEY_CONT, App::CTL_Results, 0, false},
        FlowCaseS{"BoundaryBack", 1, 4, App::CTL_Boundary, GUI::EC_KEY_ESC, App::CTL_SurfaceTask, 0, false},
        FlowCaseS{"ResultsDone", 1, 4, App::CTL_Results, GUI::EC_KEY_CONT, App::CTL_SurfaceTask, 0, false},
        FlowCaseS{"ResultsBack", 1, 4, App::CTL_Results, GUI::EC_KEY_ESC, App::CTL_Boundary, 0, true},
        FlowCaseS{"VolumeDone", 1, 5, App::CTL_ComputeVolume, GUI::EC_KEY_CONT, App::CTL_SurfaceTask, 0, false},
        FlowCaseS{"VolumeBack", 1, 5, App::CTL_ComputeVolume, GUI::EC_KEY_ESC, App::CTL_SurfaceTask, 0, false},
        FlowCaseS{"QuitFromAnyController", 1, 4, App::CTL_Boundary, GUI::EC_KEY_QUIT, 0, GUI::EC_KEY_QUIT, false},
        FlowCaseS{"QuitFromConfiguration", 1, 4, App::CTL_Config, GUI::EC_KEY_QUIT, 0, GUI::EC_KEY_QUIT, false}),
    [](const ::testing::TestParamInfo<FlowCaseS>& oInfo) { return std::string(oInfo.param.pszName); });

// The first CloseAs adds its own survey controller, which is not counted; continuing makes the
// flow create one, count 1. The second CloseAs closes that one and the flow makes another, count
// 2.
TEST_F(ApplicationFlowTest, ContinuedSurveyStartsAFreshSurveyController)
{
    Start();
    CloseAs(App::CTL_Survey, GUI::EC_KEY_CONT);
    EXPECT_EQ(App::CTL_Survey, ActiveId());
    EXPECT_EQ(1, FlowApplicationC::Made()[App::CTL_Survey]);
    CloseAs(App::CTL_Survey, GUI::EC_KEY_CONT);
    EXPECT_EQ(2, FlowApplicationC::Made()[App::CTL_Survey]);
}

// Going back from Results leaves its controller registered, so the next CONT from Boundary finds
// the same pointer and the count stays 1.
TEST_F(ApplicationFlowTest, BackFromResultsAndOnFromBoundaryReusesTheResults)
{
    Start();
    CloseAs(App::CTL_Boundary, GUI::EC_KEY_CONT);
    GUI::ControllerC* poResults = Running()->GetController(App::CTL_Results);
    CloseAs(App::CTL_Results, GUI::EC_KEY_ESC);
    CloseAs(App::CTL_Boundary, GUI::EC_KEY_CONT);
    EXPECT_EQ(App::CTL_Results, ActiveId());
    EXPECT_EQ(poResults, Running()->GetController(App::CTL_Results));
    EXPECT_EQ(1, FlowApplicationC::Made()[App::CTL_Results]);
}

TEST_F(ApplicationFlowTest, FinishedTaskProposesTheBoundaryFromThreePoints)
{
    // With two points the proposed task stays 1; with three it becomes 4, the boundary. The
    // selected task goes from 2 to 1 in both cases.
    for (const int nPoints : {2, 3})
    {
        Start();
        AddSurfaceWithPoints(nPoints);
        Model().m_nSelectedTask = 2;
        Model().m_nDefaultTask = 1;
        CloseAs(App::CTL_Survey, App::EC_SURVEY_DONE);
        EXPECT_EQ(1, Model().m_nSelectedTask);
        EXPECT_EQ(nPoints == 3 ? 4 : 1, Model().m_nDefaultTask) << nPoints;
        GUI::AppManagerC::Instance().DeleteApplications();
        // Both passes share one job, so the application's stored record is removed to let the
        // second pass start without it.
        m_poDb->DeleteApplication(m_poDb->FindApplications(16003).front());
    }
}

TEST_F(ApplicationFlowTest, MissingScanIsToldAndLeadsBackWithNothingRegistered)
{
    Start();
    // No factory is registered for the scan here, so the flow shows box 6427, which the fixture
    // answers with F1, and returns to Welcome.
    Model().m_nSelectedTask = 3;
    CloseAs(App::CTL_ChooseSurface, GUI::EC_KEY_CONT);
    EXPECT_EQ(App::CTL_Welcome, ActiveId());
    EXPECT_EQ(nullptr, Running()->GetController(App::CTL_RefPlane));
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(6427, m_vBoxes[0].lNumber);

    // The second way to the scan, from the surface tasks; m_nSelectedTask is left at 3 on purpose,
    // as it decides where the flow goes back to.
    Model().m_nDefaultTask = 2;
    CloseAs(App::CTL_SurfaceTask, GUI::EC_KEY_CONT);
    EXPECT_EQ(App::CTL_Welcome, ActiveId()) << "back as from the scan: the welcome choice is still 3";
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ApplicationFlowTest, RegisteredScanRunsAndItsEndLeadsToTheSurfaceTasks)
{
    int nMade = 0;
    ASSERT_TRUE(ABL::ControllerFactoryContainerC::Instance()->Register(App::REF_PLANE_SCAN_CONTROLLER, [&nMade](long, long) {
        ++nMade;
        return new GUI::ControllerC();
    }));
    Start();
    Model().m_nSelectedTask = 3;
    CloseAs(App::CTL_ChooseSurface, GUI::EC_KEY_CONT);
    EXPECT_EQ(App::CTL_RefPlane, ActiveId());
    EXPECT_EQ(1, nMade);
    // ESC from the scan goes to Welcome, as the selected task is still 3, and the controller is
    // removed, so a later scan needs a new one.
    CloseAs(App::CTL_RefPlane, GUI::EC_KEY_ESC);
    EXPECT_EQ(App::CTL_Welcome, ActiveId());
    EXPECT_EQ(nullptr, Running()->GetController(App::CTL_RefPlane));
}

TEST_F(ApplicationFlowTest, ConfigurationFromAnywhereIsMadeOnceAndEndsWhereItWasOpened)
{
    Start();
    // Index 7 opens the configuration from the active screen. Pressed again there, it must keep
    // the controller, which the pointer comparison shows.
    Press(GUI::KeyC::Function(7));
    EXPECT_EQ(App::CTL_Config, ActiveId());
    GUI::ControllerC* poConfig = Running()->GetController(App::CTL_Config);
    Press(GUI::KeyC::Function(7));
    EXPECT_EQ(poConfig, Running()->GetController(App::CTL_Config));
    CloseAs(App::CTL_Config, GUI::EC_KEY_CONT);
    ASSERT_NE(nullptr, Running());
    EXPECT_EQ(App::CTL_Welcome, ActiveId()) << "the screen it was opened from";
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ApplicationFlowTest, SavedChoicesSurviveTheNextStart)
{
    Start();
    Model().m_nVolumeMethod = 3;
    Model().m_nDxfFolderIndex = 2;
    Model().m_oSurfaceManager.SetLastSurfaceName(StringC(L"Stockpile North 2026"));
    // Ending the application stores the choices, and the second Start reads them into a new model.
    // The name set has 20 characters, so its final 6 is cut off.
    GUI::AppManagerC::Instance().DeleteApplications();
    Start();
    EXPECT_EQ(3, Model().m_nVolumeMethod);
    EXPECT_EQ(2, Model().m_nDxfFolderIndex);
    EXPECT_EQ(StringC(L"Stockpile North 202"), Model().m_oSurfaceManager.GetLastSurfaceName())
        << "the name is kept to 19 characters";
}

// A medium that refuses the configuration (F1 on it) or the saved choices (the end of the
// application) is told by the store's box; nothing of it is asserted.
TEST_F(ApplicationFlowTest, SettingsTheMediumRefusesAreToldAndNotAsserted)
{
    Start();
    const SUV::SurVolConfigModelC* poConfig = Model().GetConfigModel();
    ASSERT_NE(nullptr, poConfig);
    const std::string strConfig = ConfigSetArchiveC::GetArchivePath(poConfig->GetApplType(), poConfig->GetConfigNumber());
    const std::string strChoices = ConfigSetArchiveC::GetArchivePath(16003, 0);
    GUI::AppManagerC::Instance().DeleteApplications();
    std::vector<std::string> vstrTold;
    ConfigSetArchiveC::SetStoreFailureHandler(
        [&vstrTold](const std::string& strPath, int) { vstrTold.push_back(strPath); });
    // A folder in the archive's place: nothing can replace it. The configuration first,
    // whose application then ends with its choices stored; then the choices.
    for (const std::string& strArchive : {strConfig, strChoices})
    {
        SCOPED_TRACE(strArchive);
        std::filesystem::remove(strArchive);
        std::filesystem::create_directories(strArchive);
        Start();
        UTL::ClearAssertionReports();
        // Index 7 opens the configuration and F1 stores it; DeleteApplications then stores the
        // choices. In each pass one of the two paths is blocked, so each adds one entry to
        // vstrTold.
        Press(GUI::KeyC::Function(7));
        ASSERT_EQ(App::CTL_Config, ActiveId());
        Press(GUI::KeyC::Function(0));
        EXPECT_EQ(App::CTL_Welcome, ActiveId());
        GUI::AppManagerC::Instance().DeleteApplications();
        EXPECT_EQ(0u, UTL::GetAssertionCount());
        // Removes the empty folder, so that the next pass can store to this path again.
        std::filesystem::remove(strArchive);
    }
    // The handler refers to the local vector and must be taken out before that goes.
    ConfigSetArchiveC::SetStoreFailureHandler(nullptr);
    EXPECT_EQ((std::vector<std::string>{strConfig, strChoices}), vstrTold);
}

TEST_F(ApplicationFlowTest, FirstStartAndForeignSavedValuesKeepTheStartValues)
{
    Start();
    EXPECT_EQ(1, Model().m_nVolumeMethod);
    EXPECT_EQ(1, Model().m_nDxfFolderIndex);
    EXPECT_TRUE(Model().m_oSurfaceManager.GetLastSurfaceName().IsEmpty());
    GUI::AppManagerC::Instance().DeleteApplications();

    // SavedChoicesSurviveTheNextStart shows method 3 and folder 2 being kept, so 4 and 3 lie just
    // past them, and 0 just below 1. Both numbers fall back to 1 while the name from the same
    // archive is still taken.
    for (const auto& [nMethod, nFolder] : {std::pair<short, short>{0, 3}, {4, 0}, {-1, -2}})
    {
        // Written with no application running, because one that ends stores its own choices. The
        // order, name, method, folder, has to be the one the application reads.
        ConfigSetArchiveC oArchive(16003, 0, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(1);
        oArchive.WriteString(StringC(L"Pile"));
        oArchive.WriteShort(nMethod);
        oArchive.WriteShort(nFolder);
        ASSERT_TRUE(oArchive.Store());
        Start();
        EXPECT_EQ(1, Model().m_nVolumeMethod) << nMethod;
        EXPECT_EQ(1, Model().m_nDxfFolderIndex) << nFolder;
        EXPECT_EQ(StringC(L"Pile"), Model().m_oSurfaceManager.GetLastSurfaceName());
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

TEST_F(ApplicationFlowTest, TheCommandStartsTheApplication)
{
    // Goes through the command registered under APP_ID, so the application is not FlowApplicationC
    // and its own controllers are used.
    ASSERT_TRUE(ABL::CommandFactoryContainerC::Instance()->ExecuteCommand(App::APP_ID));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_NE(nullptr, Application());
    EXPECT_EQ(App::CTL_Welcome, ActiveId());
}
} // namespace
