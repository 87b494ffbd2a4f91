// The frame's walk through its controllers, its start and its archive.
#include "RefLineApplFixture.h"

#include "GUI/InfoMessage.h"

namespace
{
using App = REF::RefLineApplC;
using RefLineTest::FlowApplC;
using RefLineTest::Reports;
using RefLineApplTest = RefLineTest::RefLineApplFixture;

// Each row gives a task id and the expected stake, segment and slope answers. Ids 1 to 11 must be
// answered without a report, so the check for an empty report list stands before the two bad ids
// are asked.
TEST_F(RefLineApplTest, TaskPredicatesFollowTheTaskTableAndReportOtherIds)
{
    const struct
    {
        long lTask;
        bool bStake, bSegment, bSlope;
    } aRows[] = {{1, false, false, false}, {2, true, false, false}, {3, true, true, false}, {4, false, false, true},
                 {5, false, true, false},  {6, false, true, true},  {7, true, false, true}, {8, true, true, false},
                 {9, true, true, true},    {10, true, false, false}, {11, false, false, false}};
    for (const auto& oRow : aRows)
    {
        EXPECT_EQ(oRow.bStake, App::IsStakeTask(oRow.lTask)) << oRow.lTask;
        EXPECT_EQ(oRow.bSegment, App::IsSegmentTask(oRow.lTask)) << oRow.lTask;
        EXPECT_EQ(oRow.bSlope, App::IsSlopeTask(oRow.lTask)) << oRow.lTask;
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty()) << Reports();
    // Ids just outside both ends of the table, 0 and 12, answer false, and each call leaves one
    // report, which makes 2.
    EXPECT_FALSE(App::IsStakeTask(0));
    EXPECT_FALSE(App::IsSlopeTask(12));
    EXPECT_EQ(2u, UTL::GetAssertionReports().size());
}

// Both modes run in turn: the survey start gives mode 0 with task 1, the stake start mode 1 with
// task 2. The task is read from the model and again from its configuration model, because both
// must agree after a start.
TEST_F(RefLineApplTest, StartsOnTheJobSelectionWithTheModeDefaultTaskWithoutAnArchive)
{
    for (const bool bStake : {false, true})
    {
        Start(bStake);
        EXPECT_EQ(App::CTL_SELECT_JOB, ActiveId());
        EXPECT_EQ(bStake ? 1 : 0, Model().GetApplMode());
        EXPECT_EQ(bStake ? 2 : 1, Model().GetTask());
        EXPECT_EQ(bStake ? 2 : 1, Model().GetConfigModel()->GetTask());
        EXPECT_NE(nullptr, Running()->GetSurveyModel());
        // Ends this round's application before the loop starts the next one; Running() answers
        // null from here until then.
        StopRunning();
        EXPECT_EQ(nullptr, Running());
    }
}

// A row reads: when this controller closes with this exit code under this task, that controller is
// active next. Exit code 1 goes forward and 2 goes back. Closing CTL_SELECT_LINE with 1 shows how
// the task decides: task 3 leads to the segment selection, 7 to the slope, 2 to the point and 1
// straight to measuring. Going back takes the nearest earlier step the task uses, so
// CTL_DEFINE_SLOPE returns to the segment selection for task 9 but to the line selection for task
// 7.
TEST_F(RefLineApplTest, TheFlowGoesByClosedControllerExitCodeAndTask)
{
    const struct
    {
        long lClosed;
        long lExitCode;
        long lTask;
        long lNext;
    } aRows[] = {
        {App::CTL_SELECT_JOB, 1, 2, App::CTL_SELECT_TASK},
        {App::CTL_SELECT_TASK, 1, 2, App::CTL_SELECT_LINE},
        {App::CTL_SELECT_TASK, 1, 10, App::CTL_DEFINE_QUICKLINE},
        {App::CTL_SELECT_TASK, 1, 11, App::CTL_DEFINE_QUICKLINE},
        {App::CTL_SELECT_TASK, 2, 2, App::CTL_SELECT_JOB},
        {App::CTL_SELECT_LINE, 1, 3, App::CTL_SELECT_SEGMENT},
        {App::CTL_SELECT_LINE, 1, 7, App::CTL_DEFINE_SLOPE},
        {App::CTL_SELECT_LINE, 1, 2, App::CTL_DEFINE_POINT},
        {App::CTL_SELECT_LINE, 1, 1, App::CTL_MEASURE_LINE},
        {App::CTL_SELECT_LINE, 2, 1, App::CTL_SELECT_TASK},
        {App::CTL_DEFINE_QUICKLINE, 1, 10, App::CTL_DEFINE_POINT},
        {App::CTL_DEFINE_QUICKLINE, 1, 11, App::CTL_MEASURE_LINE},
        {App::CTL_DEFINE_QUICKLINE, 2, 11, App::CTL_SELECT_TASK},
        {App::CTL_SELECT_SEGMENT, 1, 3, App::CTL_DEFINE_GRID},
        {App::CTL_SELECT_SEGMENT, 1, 8, App::CTL_DEFINE_POINT},
        {App::CTL_SELECT_SEGMENT, 1, 6, App::CTL_DEFINE_SLOPE},
        {App::CTL_SELECT_SEGMENT, 1, 5, App::CTL_MEASURE_LINE},
        {App::CTL_SELECT_SEGMENT, 2, 5, App::CTL_SELECT_LINE},
        {App::CTL_DEFINE_SLOPE, 1, 7, App::CTL_DEFINE_POINT},
        {App::CTL_DEFINE_SLOPE, 1, 4, App::CTL_MEASURE_LINE},
        {App::CTL_DEFINE_SLOPE, 2, 9, App::CTL_SELECT_SEGMENT},
        {App::CTL_DEFINE_SLOPE, 2, 7, App::CTL_SELECT_LINE},
        {App::CTL_DEFINE_POINT, 1, 2, App::CTL_STAKE_LINE},
        {App::CTL_DEFINE_POINT, 2, 7, App::CTL_DEFINE_SLOPE},
        {App::CTL_DEFINE_POINT, 2, 8, App::CTL_SELECT_SEGMENT},
        {App::CTL_DEFINE_POINT, 2, 10, App::CTL_DEFINE_QUICKLINE},
        {App::CTL_DEFINE_POINT, 2, 2, App::CTL_SELECT_LINE},
        {App::CTL_STAKE_LINE, 1, 2, App::CTL_DEFINE_POINT},
        {App::CTL_STAKE_LINE, 2, 2, App::CTL_DEFINE_POINT},
        {App::CTL_MEASURE_LINE, 2, 11, App::CTL_DEFINE_QUICKLINE},
        {App::CTL_MEASURE_LINE, 2, 1, App::CTL_SELECT_LINE},
        {App::CTL_MEASURE_LINE, 2, 6, App::CTL_DEFINE_SLOPE},
        {App::CTL_MEASURE_LINE, 2, 5, App::CTL_SELECT_SEGMENT},
        {App::CTL_DEFINE_GRID, 1, 3, App::CTL_STAKE_GRID},
        {App::CTL_DEFINE_GRID, 2, 3, App::CTL_SELECT_SEGMENT},
        {App::CTL_STAKE_GRID, 1, 3, App::CTL_DEFINE_GRID},
    };
    // One application serves the whole table, so a row also runs with whatever controllers the
    // rows before it left behind.
    Start(true);
    for (const auto& oRow : aRows)
    {
        // The task is set before the close, because the close picks the next controller from it.
        Model().SetTask(oRow.lTask);
        CloseAs(oRow.lClosed, oRow.lExitCode);
        EXPECT_EQ(oRow.lNext, ActiveId()) << "closed " << oRow.lClosed << " exit " << oRow.lExitCode << " task "
                                          << oRow.lTask;
        // The table holds only exit codes 1 and 2, so the direction must be forward for 1 and not
        // forward for 2.
        EXPECT_EQ(oRow.lExitCode == 1, Model().IsMovingForward());
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty()) << Reports();
}

// Follows the stake-out controller through two passes and a return to the job selection. A
// controller that was left must be gone from the application, so that a later visit builds a new
// one instead of showing old state.
TEST_F(RefLineApplTest, ControllersLeftBehindAreDroppedAndMadeAfreshForTheNextJob)
{
    Start(true);
    Model().SetTask(2);
    // The point definition is closed straight after the start, without walking through the steps
    // before it.
    CloseAs(App::CTL_DEFINE_POINT, 1);
    ASSERT_EQ(App::CTL_STAKE_LINE, ActiveId());
    CloseAs(App::CTL_STAKE_LINE, 1);
    EXPECT_EQ(nullptr, Running()->GetController(App::CTL_STAKE_LINE));
    CloseAs(App::CTL_DEFINE_POINT, 1);
    // Two stake-outs made in two passes: the second pass did not reuse the first one.
    EXPECT_EQ(2, FlowApplC::Made()[App::CTL_STAKE_LINE]);
    // Back from the task selection takes the stake-out away before the next job.
    CloseAs(App::CTL_SELECT_TASK, 2);
    EXPECT_EQ(App::CTL_SELECT_JOB, ActiveId());
    EXPECT_EQ(nullptr, Running()->GetController(App::CTL_STAKE_LINE));
    // Back from the line selection drops it.
    CloseAs(App::CTL_SELECT_LINE, 2);
    EXPECT_EQ(nullptr, Running()->GetController(App::CTL_SELECT_LINE));
    EXPECT_TRUE(UTL::GetAssertionReports().empty()) << Reports();
}

// Quit must end the application from the first step as well as from later ones. Each round needs
// its own start, since the round before has ended the application.
TEST_F(RefLineApplTest, QuitFromAnyControllerAndBackFromTheJobSelectionEndTheApplication)
{
    for (const long lClosed : {App::CTL_SELECT_JOB, App::CTL_DEFINE_POINT, App::CTL_SELECT_TASK})
    {
        Start(true);
        CloseAs(lClosed, GUI::EC_KEY_QUIT);
        EXPECT_EQ(nullptr, Running()) << lClosed;
    }
    // The job selection is the first step, so ESC there has nowhere to go back to and ends the
    // application too.
    Start(false);
    CloseAs(App::CTL_SELECT_JOB, GUI::EC_KEY_ESC);
    EXPECT_EQ(nullptr, Running());
    EXPECT_TRUE(UTL::GetAssertionReports().empty()) << Reports();
}

// With the stake-out controller refusing to be made, closing the point definition must keep that
// controller active, leave exactly one report and tell the user. The switch is set on the running
// application, so it comes after Start.
TEST_F(RefLineApplTest, AControllerThatCannotBeMadeLeavesTheFlowWhereItWas)
{
    Start(false);
    Running()->SetStakeoutMade(false);
    Model().SetTask(2);
    CloseAs(App::CTL_DEFINE_POINT, 1);
    EXPECT_EQ(App::CTL_DEFINE_POINT, ActiveId());
    ASSERT_EQ(1u, UTL::GetAssertionReports().size()) << Reports();
    EXPECT_EQ("RunController(CTL_STAKE_LINE)", UTL::GetAssertionReports()[0].strExpression);
    EXPECT_EQ("This step of the task is not available yet.", GUI::GetInfoMessage().ToUtf8());
    // The message is shared program state, so it is cleared here and cannot reach a later test.
    GUI::ClearInfoMessage();
}

TEST_F(RefLineApplTest, EachApplicationComesBackWithItsOwnLastTaskAndTheSteppingSettings)
{
    Start(false);
    Model().SetTask(4);
    Model().SetItemVal(REF::RefLineModelC::MI_INCREMENT_VALUE, 2.5);
    Model().SetItemVal(REF::RefLineModelC::MI_USE_INCREMENTS, true);
    StopRunning();
    Start(true);
    EXPECT_EQ(2, Model().GetTask());
    double dIncrement = 0.0;
    Model().GetItemVal(REF::RefLineModelC::MI_INCREMENT_VALUE, dIncrement);
    EXPECT_DOUBLE_EQ(2.5, dIncrement);
    Model().SetTask(7);
    // An increment of 0 is no increment: the next start keeps the model's own.
    Model().SetItemVal(REF::RefLineModelC::MI_INCREMENT_VALUE, 0.0);
    StopRunning();

    // Opens the archive the application wrote on stopping. Values are read in sequence, so the
    // order must match the writing: version, survey task, stake task, then the flag for using
    // increments.
    ConfigSetArchiveC oArchive(App::TEXT_MODULE, App::APPL_ARCHIVE);
    ASSERT_TRUE(oArchive.IsOpen());
    unsigned long ulVersion = 0;
    ASSERT_TRUE(oArchive.GetVersionNumber(&ulVersion));
    EXPECT_EQ(1u, ulVersion);
    short sSurvey = 0;
    short sStake = 0;
    bool bUse = false;
    ASSERT_TRUE(oArchive.ReadShort(sSurvey) && oArchive.ReadShort(sStake) && oArchive.ReadBool(bUse));
    // The survey task is still 4 although a stake run was stored after it: saving one mode keeps
    // the other's task.
    EXPECT_EQ(4, sSurvey);
    EXPECT_EQ(7, sStake);
    EXPECT_TRUE(bUse);

    Start(false);
    EXPECT_EQ(4, Model().GetTask());
    dIncrement = -1.0;
    Model().GetItemVal(REF::RefLineModelC::MI_INCREMENT_VALUE, dIncrement);
    // The 0.0 stored by the stake run must not come back as the increment.
    EXPECT_NE(0.0, dIncrement);
    StopRunning();
    Start(true);
    EXPECT_EQ(7, Model().GetTask());
    EXPECT_TRUE(UTL::GetAssertionReports().empty()) << Reports();
}

// The preselection is set before each start because the start reads it. The two cases end
// differently: with two objects the application closes, with an unknown code it keeps running but
// has no active controller.
TEST_F(RefLineApplTest, APreselectedStartWithoutOneUsableLineEndsOrStaysWithoutAController)
{
    // Two started objects: the application closes.
    ABL::SystemStateC::Instance()->SetPreselectedTask('>', {ABL::PreselectedObjectS{}, ABL::PreselectedObjectS{}});
    Start(false);
    EXPECT_EQ(nullptr, Running());
    // A code the frame does not know: no controller, reported.
    UTL::ClearAssertionReports();
    // The reports were cleared just before, so the single report expected below belongs to this
    // start alone.
    ABL::SystemStateC::Instance()->SetPreselectedTask('A', {ABL::PreselectedObjectS{}});
    Start(false);
    ASSERT_NE(nullptr, Running());
    EXPECT_EQ(GUI::AppBaseC::NO_CONTROLLER, ActiveId());
    ASSERT_EQ(1u, UTL::GetAssertionReports().size());
    EXPECT_EQ("false", UTL::GetAssertionReports()[0].strExpression);
}
} // namespace
