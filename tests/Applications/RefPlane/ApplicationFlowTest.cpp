// The application's walk through its controllers, and the task selections it shows.
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "GUI/AppManagerC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ControllerC.h"
#include "GUI/InfoMessage.h"
#include "ModelFixture.h"
#include "REP_Application.h"
#include "REP_SelectOnPlaneTaskDialog.h"
#include "REP_SelectRefPlaneTaskDialog.h"
#include "REP_SelectTaskController.h"

#include <map>
#include <set>

namespace
{
using App = REP::RefPlaneApplC;
// Exit code passed to Close in this document: from the definition and from both choices on the
// plane, the table expects it to lead to the editor.
constexpr long EC_KEY_EDIT = 1004;
// Exit code with which the table closes the measuring controller; the expected successor is the
// measuring choice, whereas quitting there ends the application with 3.
constexpr long EC_KEY_PLANE = 1001;

// A build that offers the tasks of a set.
class TaskModelC : public ProbeRefPlaneModelC
{
public:
    // The set is taken by value and moved into the member, so a caller can pass a braced list and
    // the model keeps its own copy for its whole life.
    TaskModelC(ODM::DbDatabaseC* poDatabase, std::set<long> setTasks)
        : ProbeRefPlaneModelC(poDatabase),
          m_setTasks(std::move(setTasks))
    {
    }
    // Plain membership decides: an id missing from the set is not offered, and an empty set offers
    // nothing.
    bool IsTaskAvailable(long lTask) const override { return m_setTasks.count(lTask) != 0; }

private:
    std::set<long> m_setTasks;
};

// The frame with stand-ins for measuring and scanning, counting how many of each it made.
class FlowApplicationC : public REP::RefPlaneApplC
{
public:
    // Both arguments go straight into the model; the database stays a raw pointer, so it has to
    // outlive the application.
    FlowApplicationC(ODM::DbDatabaseC* poDatabase, std::set<long> setTasks)
    {
        // The model is set during construction, so it is already in place when RunApplication
        // receives the frame and the first selection asks which tasks are available.
        SetApplModel(std::make_unique<TaskModelC>(poDatabase, std::move(setTasks)));
    }
    // The counters are static because the application may be gone by the time a test reads them.
    // All instances share them, so several runs within one test add up until SetUp clears them.
    static std::map<long, int>& Made()
    {
        static std::map<long, int> s_mapMade;
        return s_mapMade;
    }

protected:
    // Each factory hands its id to the counting overload of Made. The definition and the editor
    // have no factory here; tests register plain controllers for them instead.
    GUI::ControllerC* CreateMeasOnPlaneSurveyController() override { return Made(CTL_MEAS_ON_PLANE_SURVEY); }
    GUI::ControllerC* CreateScanSettingsController() override { return Made(CTL_SCAN_SETTINGS); }
    GUI::ControllerC* CreateScanController() override { return Made(CTL_SCAN); }

private:
    // An overload of the map accessor above: with an id it counts and creates, without arguments
    // it returns the counters.
    static GUI::ControllerC* Made(long lId)
    {
        // The subscript inserts a missing id with 0 first, so the first creation counts as 1 and
        // an id never created leaves no entry. That is why an empty map means nothing was made.
        ++Made()[lId];
        return new GUI::ControllerC();
    }
};

// A build without a measuring controller yet.
class NoSurveyApplicationC : public FlowApplicationC
{
public:
    using FlowApplicationC::FlowApplicationC;

protected:
    // Overrides the counting factory completely, so a request for the measuring controller yields
    // null and leaves no count.
    GUI::ControllerC* CreateMeasOnPlaneSurveyController() override { return nullptr; }
};

class ApplicationFlowTest : public ModelFixture
{
protected:
    // Clears the counts left by an earlier test in the same process; without this the exact counts
    // expected below would depend on test order.
    void SetUp() override
    {
        ModelFixture::SetUp();
        FlowApplicationC::Made().clear();
    }

    void TearDown() override
    {
        // Many tests finish with the application still active, while table rows that end it leave
        // nothing to close; hence the check.
        if (Running() != nullptr)
        {
            Running()->Close(GUI::EC_KEY_QUIT);
            // The close takes effect through the dispatched events. It has to come before the base
            // TearDown, as the application's model was built on the fixture's database.
            Dispatch();
        }
        ModelFixture::TearDown();
    }

    static void Dispatch() { GUI::AppManagerC::Instance().DispatchEvents(); }
    // Gives null both when no application is active and when the active one is of another type,
    // which is how tests recognise that the flow has ended.
    static App* Running() { return dynamic_cast<App*>(GUI::AppManagerC::Instance().GetActiveApplication()); }
    // Maps "no application" to 0, the same value the table uses in lNextActive for an ended
    // application.
    static long ActiveId() { return Running() == nullptr ? 0 : Running()->GetActiveControllerId(); }
    // Dereferences without a check, so it may be called just while an application is running.
    static REP::RefPlaneModelC& Model() { return *Running()->GetApplModel(); }

    // Offers all three tasks unless told otherwise. An ASSERT inside a helper leaves the helper
    // alone, not the calling test, so after a failed start the test carries on without a running
    // application.
    void Start(std::set<long> setTasks = {REP::TSK_MeasOnPlane, REP::TSK_ScanPlane, REP::TSK_ScanSurface})
    {
        ASSERT_EQ(1, ABL::RunApplication(new FlowApplicationC(m_poDb.get(), std::move(setTasks)),
                                         new ABL::DefaultExecuteTesterC(), App::APP_ID, 0, 0));
        // Lets the queued events run, after which the first selection is expected to be active.
        Dispatch();
    }

    // The controller of the id, registered (a stand-in when the flow has none yet) and
    // shown, closes.
    static void CloseAs(long lId, long lExitCode)
    {
        // A controller the flow has already created is used as it is, so its own state and
        // identity survive; this is what lets tests compare pointers across several closes.
        if (Running()->GetController(lId) == nullptr)
        {
            ASSERT_TRUE(Running()->AddController(lId, new GUI::ControllerC(), false));
        }
        // The controller is made active before it closes, so a test can enter the flow at any
        // point without walking there first.
        ASSERT_TRUE(Running()->SetActiveController(lId, true));
        ASSERT_TRUE(Running()->GetController(lId)->Close(lExitCode));
        // The successor is looked at after the dispatch; right after Close the change may still be
        // pending.
        Dispatch();
    }

    // The cast gives null if the dialog has another type. The application and its main selection
    // must exist, as both are dereferenced on the way.
    static REP::SelectRefPlaneTaskDialogC* TaskDialog()
    {
        return dynamic_cast<REP::SelectRefPlaneTaskDialogC*>(
            Running()->GetController(App::CTL_SELECT_REFPLANE_TASK)->GetDialog(REP::SelectTaskControllerC::DLG_SELECT_TASK));
    }

    // Serves the measuring and the scanning choice alike: both hold the same dialog type under the
    // same dialog id, so the controller id is all that differs.
    static REP::SelectOnPlaneTaskDialogC* OnPlaneDialog(long lId)
    {
        return dynamic_cast<REP::SelectOnPlaneTaskDialogC*>(
            Running()->GetController(lId)->GetDialog(REP::SelectTaskControllerC::DLG_SELECT_TASK));
    }
};

TEST_F(ApplicationFlowTest, StartsOnTheMainTaskSelectionWithTheTasksTheBuildOffers)
{
    Start();
    EXPECT_EQ(App::CTL_SELECT_REFPLANE_TASK, ActiveId());
    GUI::ComboBoxDynCtrlC* poTasks = TaskDialog()->GetSelectLine()->GetComboBoxInputCtrl();
    ASSERT_EQ(3, poTasks->GetItemCount());
    long lBitmap = 0;
    long lBackground = 0;
    // The picture depends on what else is offered: measuring has bitmap 1018 here among three
    // tasks, but 1017 in the next test, where it is the single one.
    ASSERT_TRUE(TaskDialog()->GetEntryPicture(REP::TSK_MeasOnPlane, lBitmap, lBackground));
    EXPECT_EQ(1018, lBitmap);
    EXPECT_EQ(1014, lBackground);
    ASSERT_TRUE(TaskDialog()->GetEntryPicture(REP::TSK_ScanSurface, lBitmap, lBackground));
    EXPECT_EQ(1020, lBitmap);
    // The measuring and scanning controllers are created when the flow first needs them, so
    // showing the selection must not have made any.
    EXPECT_TRUE(FlowApplicationC::Made().empty());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(ApplicationFlowTest, ABuildMeasuringOnlyOffersOneTaskAndPreselectsItWhateverWasStored)
{
    // Stores a task that the build started below does not offer, so the preselection cannot come
    // from the stored value.
    m_poApplication->SetTask(REP::TSK_ScanSurface);
    // Kept for the next run.
    m_poApplication.reset();
    Start({REP::TSK_MeasOnPlane});
    ASSERT_EQ(1, TaskDialog()->GetSelectLine()->GetComboBoxInputCtrl()->GetItemCount());
    long lBitmap = 0;
    long lBackground = 0;
    ASSERT_TRUE(TaskDialog()->GetEntryPicture(REP::TSK_MeasOnPlane, lBitmap, lBackground));
    EXPECT_EQ(1017, lBitmap);
    // The stored surface scan is missing from the set, so the selection has to fall back to the
    // one entry it has.
    EXPECT_EQ(REP::TSK_MeasOnPlane, TaskDialog()->GetSelectedId());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(ApplicationFlowTest, F1OnTheMainTaskGivesTheModelTheTaskBeforeTheNextControllerComes)
{
    Start();
    ASSERT_TRUE(TaskDialog()->SetSelectedId(REP::TSK_ScanSurface));
    // Goes through the real key handler instead of CloseAs, so the dialog's selection has to reach
    // the model by itself.
    Running()->GetController(App::CTL_SELECT_REFPLANE_TASK)->OnF1Pressed();
    Dispatch();
    EXPECT_EQ(REP::TSK_ScanSurface, Model().GetTask());
    // Also proves the order: the flow picks the successor from the model's task, and of the three
    // tasks the surface scan alone leads from here to the scan settings. A task set too late would
    // have led to the definition.
    EXPECT_EQ(App::CTL_SCAN_SETTINGS, ActiveId());
}

// One row of the flow: the task, the closed controller and its exit code, what is active
// afterwards (0: the application ended with lAppExit) and whether an assertion is reported.
struct FlowCaseS
{
    // Becomes part of the test name through the generator at the end of the table, so it must be
    // unique and consist of letters, digits or underscores.
    const char* pszName;
    // A plain number rather than a task constant, so that a row can also hold a value outside the
    // tasks, such as 7.
    long lTask;
    long lClosed;
    long lExitCode;
    long lNextActive;
    // Compared just for rows whose lNextActive is 0; the others carry 0 here without meaning.
    long lAppExit;
    bool bAsserted;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const FlowCaseS& oCase, std::ostream* pOut)
{
    *pOut << oCase.pszName;
}

class ControllerClosedTest : public ApplicationFlowTest, public ::testing::WithParamInterface<FlowCaseS>
{
};

TEST_P(ControllerClosedTest, GoesOnToTheNextControllerOrEnds)
{
    const FlowCaseS& oCase = GetParam();
    Start();
    // Written straight into the running model, past the dialog, so each row chooses its task
    // independently of what the selection shows.
    Model().SetTask(oCase.lTask);
    // Plain stand-ins for the definition and the editor, which need a plane.
    ASSERT_TRUE(Running()->AddController(App::CTL_DEFINE_REFERENCE_PLANE, new GUI::ControllerC(), false));
    // Both are registered before the close, so the flow finds them under their ids when it moves
    // on.
    ASSERT_TRUE(Running()->AddController(App::CTL_EDIT_REFERENCE_PLANE, new GUI::ControllerC(), false));
    // Drops whatever start and setup reported, so that the last check judges the close alone.
    UTL::ClearAssertionReports();
    CloseAs(oCase.lClosed, oCase.lExitCode);
    if (oCase.lNextActive == 0)
    {
        EXPECT_EQ(nullptr, Running());
        // The code is kept by the manager under the application's id and can be read after the
        // application has gone. The rows expect 2 after ESC and 3 after QUIT.
        EXPECT_EQ(std::optional<long>(oCase.lAppExit), GUI::AppManagerC::Instance().GetExitCode(App::APP_ID));
    }
    else
    {
        ASSERT_NE(nullptr, Running());
        EXPECT_EQ(oCase.lNextActive, ActiveId());
    }
    // Compares in both directions: a row expecting an assertion fails without one, and a row
    // expecting none fails on any report.
    EXPECT_EQ(oCase.bAsserted, !UTL::GetAssertionReports().empty());
}

// The same close can lead to different places by task: leaving the scan settings with ESC gives
// the scan choice for task 2 but the main selection for task 3. The editor rows start without a
// definition having opened the editor, so they go on to a choice; the way back to the definition
// has its own test below. Id 42 is unknown to the flow, so CloseAs registers a plain controller
// for it, and its ESC ends the application with 2 and an assertion.
INSTANTIATE_TEST_SUITE_P(
    Table, ControllerClosedTest,
    ::testing::Values(
        FlowCaseS{"MainTaskMeasureDefinesThePlane", 1, App::CTL_SELECT_REFPLANE_TASK, GUI::EC_KEY_CONT,
                  App::CTL_DEFINE_REFERENCE_PLANE, 0, false},
        FlowCaseS{"MainTaskScanPlaneDefinesThePlane", 2, App::CTL_SELECT_REFPLANE_TASK, GUI::EC_KEY_CONT,
                  App::CTL_DEFINE_REFERENCE_PLANE, 0, false},
        FlowCaseS{"MainTaskScanSurfaceGoesToTheScanSettings", 3, App::CTL_SELECT_REFPLANE_TASK, GUI::EC_KEY_CONT,
                  App::CTL_SCAN_SETTINGS, 0, false},
        FlowCaseS{"MainTaskOutsideOneToThreeShowsTheSelectionAgain", 7, App::CTL_SELECT_REFPLANE_TASK,
                  GUI::EC_KEY_CONT, App::CTL_SELECT_REFPLANE_TASK, 0, true},
        FlowCaseS{"MainTaskBackEndsWithTwo", 1, App::CTL_SELECT_REFPLANE_TASK, GUI::EC_KEY_ESC, 0, 2, false},
        FlowCaseS{"MainTaskQuitEndsWithThree", 1, App::CTL_SELECT_REFPLANE_TASK, GUI::EC_KEY_QUIT, 0, 3, false},
        FlowCaseS{"DefinitionForMeasuringChoosesWhatToDo", 1, App::CTL_DEFINE_REFERENCE_PLANE, GUI::EC_KEY_CONT,
                  App::CTL_SELECT_MEAS_ON_PLANE_TASK, 0, false},
        FlowCaseS{"DefinitionForScanningChoosesWhatToDo", 2, App::CTL_DEFINE_REFERENCE_PLANE, GUI::EC_KEY_CONT,
                  App::CTL_SELECT_SCAN_ON_PLANE_TASK, 0, false},
        FlowCaseS{"DefinitionEditGoesToTheEditor", 1, App::CTL_DEFINE_REFERENCE_PLANE, EC_KEY_EDIT,
                  App::CTL_EDIT_REFERENCE_PLANE, 0, false},
        FlowCaseS{"DefinitionBackShowsTheMainTask", 1, App::CTL_DEFINE_REFERENCE_PLANE, GUI::EC_KEY_ESC,
                  App::CTL_SELECT_REFPLANE_TASK, 0, false},
        FlowCaseS{"EditorContinuedGoesToTheMeasureChoice", 1, App::CTL_EDIT_REFERENCE_PLANE, GUI::EC_KEY_CONT,
                  App::CTL_SELECT_MEAS_ON_PLANE_TASK, 0, false},
        FlowCaseS{"EditorLeftGoesToTheScanChoice", 2, App::CTL_EDIT_REFERENCE_PLANE, GUI::EC_KEY_ESC,
                  App::CTL_SELECT_SCAN_ON_PLANE_TASK, 0, false},
        FlowCaseS{"MeasureChoiceContinuedMeasures", 1, App::CTL_SELECT_MEAS_ON_PLANE_TASK, GUI::EC_KEY_CONT,
                  App::CTL_MEAS_ON_PLANE_SURVEY, 0, false},
        FlowCaseS{"MeasureChoiceEndShowsTheMainTask", 1, App::CTL_SELECT_MEAS_ON_PLANE_TASK, GUI::EC_KEY_ESC,
                  App::CTL_SELECT_REFPLANE_TASK, 0, false},
        FlowCaseS{"MeasureChoiceEditGoesToTheEditor", 1, App::CTL_SELECT_MEAS_ON_PLANE_TASK, EC_KEY_EDIT,
                  App::CTL_EDIT_REFERENCE_PLANE, 0, false},
        FlowCaseS{"MeasureChoiceOtherCodeActivatesNothing", 1, App::CTL_SELECT_MEAS_ON_PLANE_TASK, 7,
                  App::CTL_SELECT_MEAS_ON_PLANE_TASK, 0, true},
        FlowCaseS{"MeasuringLeftOnThePlaneKeyChoosesAgain", 1, App::CTL_MEAS_ON_PLANE_SURVEY, EC_KEY_PLANE,
                  App::CTL_SELECT_MEAS_ON_PLANE_TASK, 0, false},
        FlowCaseS{"MeasuringQuitEndsWithThree", 1, App::CTL_MEAS_ON_PLANE_SURVEY, GUI::EC_KEY_QUIT, 0, 3, false},
        FlowCaseS{"ScanSettingsContinuedScan", 2, App::CTL_SCAN_SETTINGS, GUI::EC_KEY_CONT, App::CTL_SCAN, 0, false},
        FlowCaseS{"ScanSettingsLeftOnAPlaneChooseAgain", 2, App::CTL_SCAN_SETTINGS, GUI::EC_KEY_ESC,
                  App::CTL_SELECT_SCAN_ON_PLANE_TASK, 0, false},
        FlowCaseS{"ScanSettingsLeftOnASurfaceShowTheMainTask", 3, App::CTL_SCAN_SETTINGS, GUI::EC_KEY_ESC,
                  App::CTL_SELECT_REFPLANE_TASK, 0, false},
        FlowCaseS{"ScanEndedOnAPlaneChoosesAgain", 2, App::CTL_SCAN, GUI::EC_KEY_CONT,
                  App::CTL_SELECT_SCAN_ON_PLANE_TASK, 0, false},
        FlowCaseS{"ScanEndedOnASurfaceShowsTheMainTask", 3, App::CTL_SCAN, GUI::EC_KEY_ESC,
                  App::CTL_SELECT_REFPLANE_TASK, 0, false},
        FlowCaseS{"ScanChoiceContinuedGoesToTheSettings", 2, App::CTL_SELECT_SCAN_ON_PLANE_TASK, GUI::EC_KEY_CONT,
                  App::CTL_SCAN_SETTINGS, 0, false},
        FlowCaseS{"ScanChoiceEndShowsTheMainTask", 2, App::CTL_SELECT_SCAN_ON_PLANE_TASK, GUI::EC_KEY_ESC,
                  App::CTL_SELECT_REFPLANE_TASK, 0, false},
        FlowCaseS{"ScanChoiceEditGoesToTheEditor", 2, App::CTL_SELECT_SCAN_ON_PLANE_TASK, EC_KEY_EDIT,
                  App::CTL_EDIT_REFERENCE_PLANE, 0, false},
        FlowCaseS{"UnknownControllerEndsWithItsCode", 1, 42, GUI::EC_KEY_ESC, 0, 2, true}),
    [](const ::testing::TestParamInfo<FlowCaseS>& oInfo) { return std::string(oInfo.param.pszName); });

TEST_F(ApplicationFlowTest, TheEditorLeftAfterTheDefinitionReturnsToTheSameDefinition)
{
    Start();
    // The pointer is kept to show later that the very same object comes back, not a new one under
    // the same id.
    auto* poDefinition = new GUI::ControllerC();
    ASSERT_TRUE(Running()->AddController(App::CTL_DEFINE_REFERENCE_PLANE, poDefinition, false));
    ASSERT_TRUE(Running()->AddController(App::CTL_EDIT_REFERENCE_PLANE, new GUI::ControllerC(), false));
    CloseAs(App::CTL_DEFINE_REFERENCE_PLANE, EC_KEY_EDIT);
    ASSERT_EQ(App::CTL_EDIT_REFERENCE_PLANE, ActiveId());
    CloseAs(App::CTL_EDIT_REFERENCE_PLANE, GUI::EC_KEY_ESC);
    EXPECT_EQ(App::CTL_DEFINE_REFERENCE_PLANE, ActiveId());
    EXPECT_EQ(poDefinition, Running()->GetController(App::CTL_DEFINE_REFERENCE_PLANE));
    // The editor is removed once left, so the next edit starts with a new one, while the
    // definition it returned to stays registered.
    EXPECT_EQ(nullptr, Running()->GetController(App::CTL_EDIT_REFERENCE_PLANE));
    // Once back, the editor left again goes on to the choice of the task.
    ASSERT_TRUE(Running()->AddController(App::CTL_EDIT_REFERENCE_PLANE, new GUI::ControllerC(), false));
    // The way back to the definition is used up by the first return. This second close therefore
    // goes by the task, as in the table; no task is set here, so the model's starting task
    // decides.
    CloseAs(App::CTL_EDIT_REFERENCE_PLANE, GUI::EC_KEY_ESC);
    EXPECT_EQ(App::CTL_SELECT_MEAS_ON_PLANE_TASK, ActiveId());
}

TEST_F(ApplicationFlowTest, MeasuringAndScanningAreNewOnEveryRunTheScanSettingsKept)
{
    Start();
    Model().SetTask(REP::TSK_ScanSurface);
    // With the surface scan set, the walk is main selection, scan settings, scan and back to the
    // main selection, then the same once more; each close opens the controller that the next line
    // closes.
    CloseAs(App::CTL_SELECT_REFPLANE_TASK, GUI::EC_KEY_CONT);
    GUI::ControllerC* poSettings = Running()->GetController(App::CTL_SCAN_SETTINGS);
    CloseAs(App::CTL_SCAN_SETTINGS, GUI::EC_KEY_CONT);
    CloseAs(App::CTL_SCAN, GUI::EC_KEY_CONT);
    CloseAs(App::CTL_SELECT_REFPLANE_TASK, GUI::EC_KEY_CONT);
    // Same pointer on the second round: the settings object was reused. The counts below confirm
    // it, 1 for the settings against 2 for the scan.
    EXPECT_EQ(poSettings, Running()->GetController(App::CTL_SCAN_SETTINGS));
    CloseAs(App::CTL_SCAN_SETTINGS, GUI::EC_KEY_CONT);
    EXPECT_EQ(1, FlowApplicationC::Made()[App::CTL_SCAN_SETTINGS]);
    EXPECT_EQ(2, FlowApplicationC::Made()[App::CTL_SCAN]);
    Model().SetTask(REP::TSK_MeasOnPlane);
    CloseAs(App::CTL_SELECT_MEAS_ON_PLANE_TASK, GUI::EC_KEY_CONT);
    CloseAs(App::CTL_MEAS_ON_PLANE_SURVEY, GUI::EC_KEY_ESC);
    // The second way into measuring; together with the one two lines above it gives the expected
    // count of 2.
    CloseAs(App::CTL_SELECT_MEAS_ON_PLANE_TASK, GUI::EC_KEY_CONT);
    EXPECT_EQ(2, FlowApplicationC::Made()[App::CTL_MEAS_ON_PLANE_SURVEY]);
}

// The choices of what to do on the plane close with the codes the flow turns into the next
// controller.
TEST_F(ApplicationFlowTest, TheChoicesOnThePlaneCloseByTheirChoiceAndReopenOnTheTask)
{
    struct ChoiceS
    {
        long lChoice;
        long lNextActive;
    };
    // Two selections with three choices each give six runs, each with an application of its own
    // that is started and closed inside the loop.
    for (const long lSelection : {App::CTL_SELECT_MEAS_ON_PLANE_TASK, App::CTL_SELECT_SCAN_ON_PLANE_TASK})
    {
        const bool bMeasure = lSelection == App::CTL_SELECT_MEAS_ON_PLANE_TASK;
        for (const ChoiceS& oChoice :
             {ChoiceS{REP::SelectOnPlaneTaskDialogC::CHOICE_Task,
                      bMeasure ? App::CTL_MEAS_ON_PLANE_SURVEY : App::CTL_SCAN_SETTINGS},
              ChoiceS{REP::SelectOnPlaneTaskDialogC::CHOICE_Edit, App::CTL_EDIT_REFERENCE_PLANE},
              ChoiceS{REP::SelectOnPlaneTaskDialogC::CHOICE_End, App::CTL_SELECT_REFPLANE_TASK}})
        {
            // Folds both loop values into one number for failure messages: selection 12 with
            // choice 1 would show as 121.
            SCOPED_TRACE(lSelection * 10 + oChoice.lChoice);
            Start();
            Model().SetTask(bMeasure ? REP::TSK_MeasOnPlane : REP::TSK_ScanPlane);
            ASSERT_TRUE(Running()->AddController(App::CTL_DEFINE_REFERENCE_PLANE, new GUI::ControllerC(), false));
            ASSERT_TRUE(Running()->AddController(App::CTL_EDIT_REFERENCE_PLANE, new GUI::ControllerC(), false));
            // Reaches the choice through the flow itself: the task set above decides which of the
            // two selections opens.
            CloseAs(App::CTL_DEFINE_REFERENCE_PLANE, GUI::EC_KEY_CONT);
            ASSERT_EQ(lSelection, ActiveId());
            EXPECT_EQ(REP::SelectOnPlaneTaskDialogC::CHOICE_Task, OnPlaneDialog(lSelection)->GetSelectedTask());
            OnPlaneDialog(lSelection)->SetSelectedTask(oChoice.lChoice);
            // The dialog's choice becomes an exit code on F1, and the flow turns that code into
            // the next controller; the test never names the code itself.
            Running()->GetController(lSelection)->OnF1Pressed();
            Dispatch();
            EXPECT_EQ(oChoice.lNextActive, ActiveId());
            // Shown again, it opens on the task whatever was chosen.
            OnPlaneDialog(lSelection)->SetSelectedTask(REP::SelectOnPlaneTaskDialogC::CHOICE_Edit);
            ASSERT_TRUE(Running()->SetActiveController(lSelection, true));
            EXPECT_EQ(REP::SelectOnPlaneTaskDialogC::CHOICE_Task, OnPlaneDialog(lSelection)->GetSelectedTask());
            // Each run must end before the next Start; TearDown would close just the application
            // still active at the end.
            Running()->Close(GUI::EC_KEY_QUIT);
            Dispatch();
        }
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(ApplicationFlowTest, ATaskTheBuildCannotStartYetShowsTheChoiceAgainAndSaysSo)
{
    // Started by hand because Start creates the application whose factory does deliver a measuring
    // controller.
    ASSERT_EQ(1, ABL::RunApplication(new NoSurveyApplicationC(m_poDb.get(), {REP::TSK_MeasOnPlane}),
                                     new ABL::DefaultExecuteTesterC(), App::APP_ID, 0, 0));
    Dispatch();
    // Empties the message first, so the text checked below must come from the close that follows.
    GUI::ClearInfoMessage();
    CloseAs(App::CTL_SELECT_MEAS_ON_PLANE_TASK, GUI::EC_KEY_CONT);
    EXPECT_EQ(App::CTL_SELECT_MEAS_ON_PLANE_TASK, ActiveId());
    // The active id alone would not be enough: in the table an unknown exit code also leaves this
    // id in place although nothing is activated. This shows that the choice was really opened
    // again.
    EXPECT_TRUE(Running()->GetController(App::CTL_SELECT_MEAS_ON_PLANE_TASK)->IsActive());
    EXPECT_EQ(StringC(10035, 133), GUI::GetInfoMessage());
    // A controller that cannot be created is an expected case here, answered with a message to the
    // user and not with an assertion.
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(ApplicationFlowTest, ShiftF2OpensTheConfigurationAndReusesIt)
{
    Start();
    GUI::ControllerC* poSelection = Running()->GetController(App::CTL_SELECT_REFPLANE_TASK);
    poSelection->OnShiftF2Pressed();
    // The configuration is a child of the selection controller, so it is looked up there and not
    // in the application; the application's own active controller is not what changes.
    GUI::ControllerC* poConfig = poSelection->GetController(REP::SelectTaskControllerC::CTL_Config);
    ASSERT_NE(nullptr, poConfig);
    EXPECT_EQ(REP::SelectTaskControllerC::CTL_Config, poSelection->GetActiveControllerId());
    ASSERT_TRUE(poConfig->Close(GUI::EC_KEY_ESC));
    Dispatch();
    poSelection->OnShiftF2Pressed();
    // Closing leaves the child registered, and the second key press shows the same object again
    // instead of adding another under the same id.
    EXPECT_EQ(poConfig, poSelection->GetController(REP::SelectTaskControllerC::CTL_Config));
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}
} // namespace
