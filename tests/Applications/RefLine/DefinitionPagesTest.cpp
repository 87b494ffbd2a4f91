// The point and grid steps of the stake-out: the point by distance or chainage (the hidden
// one kept in step), its heights, the stepping keys, the start and end keys; the grid's
// begin as a distance or a chainage, its ranges and the modes kept per sensor.
#include "DefineLineFixture.h"

#include "REF_DefGridController.h"
#include "REF_DefGridDialog.h"
#include "REF_DefinePointController.h"
#include "REF_DefinePointDialog.h"
#include "SAO_CutSheetTabbedController.h"
#include "SAO_SaoModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/SystemStateC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/InfoMessage.h"

namespace
{
using RefLineTest::App;
using RefLineTest::Reports;
using REF::RefLineModelC;
using Point = REF::DefinePointDialogC;
using Grid = REF::DefGridDialogC;

// Opens the running application directly on the point or the grid step and works on its real
// pages. Tests set up the line with OpenStep, act through Type, Box or the key handlers, and then
// compare the model's items with what the controls show.
class DefinitionPagesTest : public RefLineTest::DefineLineFixture
{
protected:
    // The application on the step that follows the line (or segment) step of the task,
    // on a straight line east of 100 m rising from 100 to 110 m, of start chainage 500.
    void OpenStep(long lTask, long lStep)
    {
        Start(true);
        Running()->SetDefinitionsMade(false);
        GMP::Polyline2DC oShape;
        GMP::LineC oFirst;
        oFirst.Create(GMP::Point3DC(1000.0, 2000.0, 100.0), GMP::Point3DC(1040.0, 2000.0, 104.0));
        GMP::LineC oSecond;
        oSecond.Create(GMP::Point3DC(1040.0, 2000.0, 104.0), GMP::Point3DC(1100.0, 2000.0, 110.0));
        oShape.AddSegment(oFirst);
        oShape.AddSegment(oSecond);
        const ODM::DbObjectC oLine = StoreShape(L"L1", oShape);
        ASSERT_TRUE(Model().GetJobHelper()->Open(ABL::JobHelperC::JUT_DataJob));
        // The items describe the same line as the stored shape: 40 m and 60 m make its length of
        // 100, and the second segment, the one selected, begins at 40. Change the shape and these
        // numbers together.
        Model().SetItemVal(RefLineModelC::MI_LINE_INDEX, static_cast<long>(oLine.GetId()));
        Model().SetItemVal(RefLineModelC::MI_LINE_NAME, StringC(L"L1"));
        Model().SetItemVal(RefLineModelC::MI_LINE_LENGTH, 100.0);
        Model().SetItemVal(RefLineModelC::MI_LINE_START_CHAINAGE, 500.0);
        Model().SetItemVal(RefLineModelC::MI_NUMBER_OF_SEGMENTS, 2L);
        Model().SetItemVal(RefLineModelC::MI_SEGMENT_INDEX, 2L);
        // These two items are declared before they are set, as the segment's chainages are worked
        // out from them.
        Model().DeclareMissingItems({REF_LINE_ITEM(MI_SEGMENT_START_DIST, VT_Real), REF_LINE_ITEM(MI_SEGMENT_LENGTH, VT_Real)});
        Model().SetItemVal(RefLineModelC::MI_SEGMENT_START_DIST, 40.0);
        Model().SetItemVal(RefLineModelC::MI_SEGMENT_LENGTH, 60.0);
        // A leftover on purpose: the point page must start at 0 and not at this 30.
        Model().SetItemVal(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE, 30.0);
        Model().SetTask(lTask);
        Model().SetMovingForward(true);
        // The step is created, made active and given its events before the check of the active id.
        // ASSERT macros return from the function they stand in, which is why this helper returns
        // void.
        ASSERT_TRUE(Running()->CreateController(lStep));
        Running()->SetActiveController(lStep, true);
        Dispatch();
        ASSERT_EQ(lStep, ActiveId()) << Reports();
    }
    static REF::DefinePointDialogC& PointPage()
    {
        // The page is looked up anew on each call, so it belongs to the step opened last. It may
        // be called only while the point step exists, since the result of the cast is dereferenced
        // at once.
        return *dynamic_cast<REF::DefinePointControllerC*>(Running()->GetController(App::CTL_DEFINE_POINT))->GetPointDialog();
    }
    static REF::DefGridDialogC& GridPage()
    {
        // Like PointPage(), but for the grid step, which must have been opened before.
        return *dynamic_cast<REF::DefGridControllerC*>(Running()->GetController(App::CTL_DEFINE_GRID))->GetGridDialog();
    }
    static GUI::ComboLineCtrlC* Line(GUI::StandardDialogC& oPage, long lId)
    {
        return dynamic_cast<GUI::ComboLineCtrlC*>(oPage.GetCtrl(lId));
    }
    static GUI::ComboLineNumberInputC* Number(GUI::StandardDialogC& oPage, long lId)
    {
        GUI::ComboLineCtrlC* poLine = Line(oPage, lId);
        if (poLine == nullptr)
        {
            return nullptr;
        }
        // A line holds either kind of input, so the chainage input is taken if there is one and
        // the distance input otherwise. Tests can thus read both kinds of line by id alone.
        return poLine->GetChainageInputCtrl() != nullptr ? poLine->GetChainageInputCtrl() : poLine->GetDistanceInputCtrl();
    }
    static GUI::CheckBoxCtrlC* Box(long lId) { return dynamic_cast<GUI::CheckBoxCtrlC*>(PointPage().GetCtrl(lId)); }
    // A value typed into a line of the page.
    static void Type(GUI::StandardDialogC& oPage, OBS::CommandC& oCommand, long lId, double dValue)
    {
        // SetValue only fills the control; the event that follows is what tells the page a value
        // was entered. Both steps are needed for the model to be updated as in real use.
        ASSERT_NE(nullptr, Number(oPage, lId)) << lId;
        Number(oPage, lId)->SetValue(dValue);
        oCommand.Execute(GUI::BaseCtrlC::EVT_ValueEntered, lId);
    }
    // Reads the real member of the value, so it fits items holding a real number only; whole
    // numbers and flags are read with GetItemVal.
    static double Item(long lId) { return Model().GetItemValue(lId).m_dValue; }
    static REF::ConfigModelC& Config() { return *Model().GetConfigModel(); }
};

TEST_F(DefinitionPagesTest, APointTypedAsDistanceOrChainageKeepsTheOtherInStep)
{
    OpenStep(REF::ConfigModelC::TSK_STAKE_TO_LINE, App::CTL_DEFINE_POINT);
    // A new page starts at the start of the line, whatever the model held.
    EXPECT_DOUBLE_EQ(0.0, Item(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE));
    struct CaseS
    {
        // Mode 1 shows the distance line and mode 0 the chainage line; the value is typed into the
        // visible one.
        short sChainageMode;
        long lTyped;
        double dTyped;
        double dDistance;
        double dChainage;
    };
    // The line starts at chainage 500, so 20 m along it is chainage 520, and chainage 535.5 lies
    // 35.5 m along it.
    const CaseS aoCases[] = {{1, Point::LINE_Distance, 20.0, 20.0, 520.0}, {0, Point::LINE_Chainage, 535.5, 35.5, 535.5}};
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.sChainageMode);
        Config().SetChainageMode(oCase.sChainageMode);
        // The page is refreshed by hand after the mode has changed, so that the visible line is
        // the one the case types into.
        PointPage().UpdateCtrls();
        EXPECT_EQ(oCase.sChainageMode != 0, PointPage().GetCtrl(Point::LINE_Distance)->IsVisible());
        EXPECT_EQ(oCase.sChainageMode == 0, PointPage().GetCtrl(Point::LINE_Chainage)->IsVisible());
        Type(PointPage(), PointPage(), oCase.lTyped, oCase.dTyped);
        EXPECT_DOUBLE_EQ(oCase.dDistance, Item(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE));
        EXPECT_DOUBLE_EQ(oCase.dDistance, Item(RefLineModelC::MI_BASE_DIST_ALONG_LINE));
        EXPECT_DOUBLE_EQ(oCase.dChainage, Item(RefLineModelC::MI_DEFINED_CHAINAGE));
        // Both lines are read, the hidden one too: it must follow, or a later change of mode would
        // show an old value.
        EXPECT_DOUBLE_EQ(oCase.dDistance, Number(PointPage(), Point::LINE_Distance)->GetValue());
        EXPECT_DOUBLE_EQ(oCase.dChainage, Number(PointPage(), Point::LINE_Chainage)->GetValue());
    }
    // SHIFT F5 goes to the end of the line, SHIFT F4 back to its start.
    PointPage().OnShiftF5Pressed();
    // The end is the full length of 100 m, which is chainage 500 + 100 = 600.
    EXPECT_DOUBLE_EQ(100.0, Item(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE));
    EXPECT_DOUBLE_EQ(600.0, Item(RefLineModelC::MI_DEFINED_CHAINAGE));
    PointPage().OnShiftF4Pressed();
    EXPECT_DOUBLE_EQ(500.0, Item(RefLineModelC::MI_DEFINED_CHAINAGE));
    EXPECT_EQ(0u, UTL::GetAssertionCount()) << Reports();
}

TEST_F(DefinitionPagesTest, F4AndF5StepByTheIncrementOnlyWhileSteppingIsOn)
{
    OpenStep(REF::ConfigModelC::TSK_STAKE_TO_LINE, App::CTL_DEFINE_POINT);
    Config().SetChainageMode(1);
    PointPage().UpdateCtrls();
    GUI::FKeyDef oKey;
    Box(Point::LINE_UseIncrements)->SetChecked(false);
    // The boxes are set without an event of their own, so the page is told to work out its states
    // again; the keys and the greyed lines follow from that.
    PointPage().Execute(Point::EVT_STATES, 0);
    EXPECT_FALSE(PointPage().GetFunctionKey(GUI::FKEY_F5, oKey));
    EXPECT_TRUE(Line(PointPage(), Point::LINE_Increment)->IsGreyedOut());
    // The key is not offered, yet its handler is called directly: it must leave the distance at 0
    // by itself and not count on the missing key.
    PointPage().OnF5Pressed();
    EXPECT_DOUBLE_EQ(0.0, Item(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE));

    Box(Point::LINE_UseIncrements)->SetChecked(true);
    PointPage().Execute(Point::EVT_STATES, 0);
    ASSERT_TRUE(PointPage().GetFunctionKey(GUI::FKEY_F5, oKey));
    Type(PointPage(), PointPage(), Point::LINE_Increment, 12.5);
    // Two steps forward of 12.5 m from 0 give 25, shown as chainage 525; one step back gives 12.5.
    PointPage().OnF5Pressed();
    PointPage().OnF5Pressed();
    EXPECT_DOUBLE_EQ(25.0, Item(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE));
    EXPECT_DOUBLE_EQ(25.0, Number(PointPage(), Point::LINE_Distance)->GetValue());
    EXPECT_DOUBLE_EQ(525.0, Number(PointPage(), Point::LINE_Chainage)->GetValue());
    PointPage().OnF4Pressed();
    EXPECT_DOUBLE_EQ(12.5, Item(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE));
    // F1 hands the values typed last to the model.
    Number(PointPage(), Point::LINE_Offset)->SetValue(1.5);
    Running()->GetController(App::CTL_DEFINE_POINT)->OnF1Pressed();
    EXPECT_DOUBLE_EQ(1.5, Item(RefLineModelC::MI_DEFINED_OFFSET));
    EXPECT_DOUBLE_EQ(12.5, Item(RefLineModelC::MI_INCREMENT_VALUE));
    EXPECT_EQ(0u, UTL::GetAssertionCount()) << Reports();
}

TEST_F(DefinitionPagesTest, WhatWasChosenOnThePageOutlivesTheSettings)
{
    OpenStep(REF::ConfigModelC::TSK_STAKE_TO_LINE, App::CTL_DEFINE_POINT);
    Box(Point::LINE_UseIncrements)->SetChecked(true);
    // Neither choice is stored by the test before the settings open, so going there and back has
    // to preserve them.
    Line(PointPage(), Point::LINE_ActionAfterStoring)->GetComboBoxInputCtrl()->SetSelectedId(1);
    Running()->GetController(App::CTL_DEFINE_POINT)->OnShiftF2Pressed();
    Dispatch();
    // The settings are left with ESC; what was chosen on the point page must survive that as well.
    Running()->GetController(App::CTL_DEFINE_POINT)->GetController(REF::DefinePointControllerC::CTL_Config)->Close(GUI::EC_KEY_ESC);
    Dispatch();
    EXPECT_EQ(App::CTL_DEFINE_POINT, ActiveId());
    EXPECT_TRUE(Box(Point::LINE_UseIncrements)->IsChecked());
    EXPECT_EQ(1, Line(PointPage(), Point::LINE_ActionAfterStoring)->GetComboBoxInputCtrl()->GetSelectedId());
    // Starts at 0, so the 1 expected below has to come from the model.
    short sAction = 0;
    Model().GetItemVal(RefLineModelC::MI_ACTION_AFTER_STORING, sAction);
    EXPECT_EQ(1, sAction);
    EXPECT_EQ("Line", Line(PointPage(), Point::LINE_Name)->GetLabel().ToUtf8());
}

// SHIFT F3 shows the cut sheet of the line in use, the line's items as they were; F1 ends
// it and the point page comes back.
TEST_F(DefinitionPagesTest, ShiftF3ShowsTheCutSheetOfTheLineInUse)
{
    OpenStep(REF::ConfigModelC::TSK_STAKE_TO_LINE, App::CTL_DEFINE_POINT);
    // The fixture's job is made the measurement job for this test. The setting lives in a shared
    // instance, so it is taken out again at the end.
    ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, m_poJob.get(), m_poJob->GetJobInfo(),
                                           ABL::AppSystemInfoC::eLocalMemory);
    long lLine = 0;
    Model().GetItemVal(RefLineModelC::MI_LINE_INDEX, lLine);
    GUI::ControllerC* poStep = Running()->GetController(App::CTL_DEFINE_POINT);
    Press(GUI::KeyC::Function(GUI::FKEY_SHIFT_F3));
    // The cut sheet is a child of the point step and not a step of the application, so it is
    // looked for, and later found gone, on poStep.
    ASSERT_NE(nullptr, dynamic_cast<SAO::SaoCutSheetTabbedControllerC*>(
                           poStep->GetController(REF::DefinePointControllerC::CTL_CutSheet)));
    EXPECT_EQ(REF::DefinePointControllerC::CTL_CutSheet, poStep->GetActiveControllerId());
    EXPECT_EQ("L1", Model().GetSaoModel()->GetLineName().ToUtf8());
    EXPECT_EQ("", GUI::GetInfoMessage().ToUtf8());
    Press(GUI::KeyC::Function(GUI::FKEY_F1));
    EXPECT_EQ(App::CTL_DEFINE_POINT, ActiveId());
    EXPECT_EQ(nullptr, poStep->GetController(REF::DefinePointControllerC::CTL_CutSheet));
    long lAfter = 0;
    Model().GetItemVal(RefLineModelC::MI_LINE_INDEX, lAfter);
    // Showing the cut sheet must not change which line is in use, so the index is compared with
    // the one remembered before the key was pressed.
    EXPECT_EQ(lLine, lAfter);
    EXPECT_EQ("L1", Model().GetSaoModel()->GetLineName().ToUtf8());
    EXPECT_EQ(0u, UTL::GetAssertionCount()) << Reports();
    ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, nullptr, ODM::JobInfoC(),
                                           ABL::AppSystemInfoC::eLocalMemory);
}

TEST_F(DefinitionPagesTest, TheCurveIncrementIsOfferedByTaskAndBothBoxes)
{
    const struct
    {
        long lTask;
        bool bUse;
        bool bDifferent;
        // The curve lines open only when the task allows them and both boxes are ticked. The last
        // row has both ticked but another task, so they stay greyed.
        bool bCurveOpen;
    } aRows[] = {{2, true, true, true}, {2, true, false, false}, {2, false, true, false}, {10, true, true, false}};
    for (const auto& oRow : aRows)
    {
        SCOPED_TRACE(oRow.lTask);
        OpenStep(oRow.lTask, App::CTL_DEFINE_POINT);
        Box(Point::LINE_UseIncrements)->SetChecked(oRow.bUse);
        Box(Point::LINE_DifferentIncrements)->SetChecked(oRow.bDifferent);
        PointPage().Execute(Point::EVT_STATES, 0);
        EXPECT_EQ(!oRow.bCurveOpen, Line(PointPage(), Point::LINE_CurveIncrement)->IsGreyedOut());
        EXPECT_EQ(!oRow.bCurveOpen, Line(PointPage(), Point::LINE_RadiusLimit)->IsGreyedOut());
        bool bDifferent = false;
        Model().GetItemVal(RefLineModelC::MI_USE_DIFFERENT_INCREMENTS, bDifferent);
        // The stored flag depends on both boxes but not on the task: the third row ticks only the
        // second box and stores false, while the last row stores true although its curve lines are
        // greyed.
        EXPECT_EQ(oRow.bUse && oRow.bDifferent, bDifferent);
        // Each row starts the application again in OpenStep, so the running one is stopped first.
        StopRunning();
    }
    // The increments lie within 0.01 and 1000 m; a radius limit of 2000 m is a radius.
    OpenStep(2, App::CTL_DEFINE_POINT);
    for (const long lId : {Point::LINE_Increment, Point::LINE_CurveIncrement})
    {
        // SetValue answers false for a number out of range; the two values lie just beyond either
        // end.
        EXPECT_FALSE(Number(PointPage(), lId)->SetValue(1000.01)) << lId;
        EXPECT_FALSE(Number(PointPage(), lId)->SetValue(0.009)) << lId;
    }
    // The limit is above the increments' maximum of 1000, so this line must not share their range.
    EXPECT_TRUE(Number(PointPage(), Point::LINE_RadiusLimit)->SetValue(2000.0));
    StopRunning();
}

TEST_F(DefinitionPagesTest, SegmentEndsAndTheDesignHeightPresetOnlyGoingForward)
{
    OpenStep(REF::ConfigModelC::TSK_STAKE_SEGMENT, App::CTL_DEFINE_POINT);
    PointPage().OnShiftF5Pressed();
    // The segment's end: 60 m from its start, at chainage 500 + 40 + 60.
    EXPECT_DOUBLE_EQ(60.0, Item(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE));
    EXPECT_DOUBLE_EQ(600.0, Item(RefLineModelC::MI_DEFINED_CHAINAGE));
    StopRunning();

    OpenStep(REF::ConfigModelC::TSK_STAKE_TO_LINE, App::CTL_DEFINE_POINT);
    // In this mode the page shows the design height and hides the height offset, as checked
    // further down.
    Config().SetHeightMode(2);
    Type(PointPage(), PointPage(), Point::LINE_Distance, 20.0);
    auto* poController = Running()->GetController(App::CTL_DEFINE_POINT);
    for (const bool bForward : {true, false})
    {
        SCOPED_TRACE(bForward);
        // The height is put back to 50 in each pass. Without that the second pass would find the
        // 102 of the first and could not show that going backward leaves the height alone.
        Model().SetItemVal(RefLineModelC::MI_DEFINED_HEIGHT, 50.0);
        Model().SetMovingForward(bForward);
        // Called directly, since the preset is made on activation. The line rises 4 m over its
        // first 40 m, so at 20 m it is 100 + 2 = 102.
        poController->OnControllerActivated();
        // Going forward the design height starts as the line's at the point: 102 m.
        EXPECT_DOUBLE_EQ(bForward ? 102.0 : 50.0, Item(RefLineModelC::MI_DEFINED_HEIGHT));
    }
    PointPage().UpdateCtrls();
    EXPECT_TRUE(PointPage().GetCtrl(Point::LINE_DesignHeight)->IsVisible());
    EXPECT_FALSE(PointPage().GetCtrl(Point::LINE_HeightOffset)->IsVisible());
    // A design height cleared is no height of 0.
    Number(PointPage(), Point::LINE_DesignHeight)->SetEmpty();
    PointPage().StoreCtrls();
    EXPECT_TRUE(Model().IsItemEmpty(RefLineModelC::MI_DEFINED_HEIGHT));
    EXPECT_EQ(0u, UTL::GetAssertionCount()) << Reports();
}

TEST_F(DefinitionPagesTest, TheGridBeginsAsADistanceOrAChainageOfTheSegment)
{
    OpenStep(REF::ConfigModelC::TSK_GRIDSTAKE_LINE, App::CTL_DEFINE_GRID);
    // The increments were not set by the test, so these are the values the step starts with.
    EXPECT_DOUBLE_EQ(10.0, Item(RefLineModelC::MI_GRID_INCREMENT_ALONG));
    EXPECT_DOUBLE_EQ(10.0, Item(RefLineModelC::MI_GRID_INCREMENT_ACROSS));
    struct CaseS
    {
        short sChainageMode;
        long lBegin;
        double dTyped;
        double dBegin;
        double dMin;
        double dMax;
    };
    // Chainages count from the segment's start: 500 + 40.
    const CaseS aoCases[] = {{1, Grid::LINE_BeginDistance, 12.5, 12.5, -1e6, 1e6},
                             {0, Grid::LINE_BeginChainage, 552.5, 12.5, -1e9, 1e9}};
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.sChainageMode);
        Config().SetChainageMode(oCase.sChainageMode);
        // Here the line not in use is absent, not hidden as on the point page. A change of mode
        // rebuilds the lines, so they are looked up by id each time and no pointer is kept across
        // it.
        ASSERT_NE(nullptr, Number(GridPage(), oCase.lBegin)) << "the settings' change lays the page out again";
        EXPECT_EQ(nullptr, GridPage().GetCtrl(oCase.sChainageMode == 0 ? Grid::LINE_BeginDistance : Grid::LINE_BeginChainage));
        EXPECT_DOUBLE_EQ(oCase.dMin, Number(GridPage(), oCase.lBegin)->GetRangeMin());
        EXPECT_DOUBLE_EQ(oCase.dMax, Number(GridPage(), oCase.lBegin)->GetRangeMax());
        Type(GridPage(), GridPage(), oCase.lBegin, oCase.dTyped);
        EXPECT_DOUBLE_EQ(oCase.dBegin, Item(RefLineModelC::MI_GRID_ALONG_BEGIN));
        // The line goes on showing what was typed, 552.5 in the chainage case, although the model
        // holds the distance 12.5.
        EXPECT_DOUBLE_EQ(oCase.dTyped, Number(GridPage(), oCase.lBegin)->GetValue());
    }
    EXPECT_DOUBLE_EQ(1000.0, Number(GridPage(), Grid::LINE_IncrementAlong)->GetRangeMax());
    EXPECT_DOUBLE_EQ(1e6, Number(GridPage(), Grid::LINE_IncrementAcross)->GetRangeMax());
    // An increment across may be negative, and the sign must reach the model unchanged.
    Type(GridPage(), GridPage(), Grid::LINE_IncrementAcross, -5.0);
    EXPECT_DOUBLE_EQ(-5.0, Item(RefLineModelC::MI_GRID_INCREMENT_ACROSS));
    EXPECT_EQ(0u, UTL::GetAssertionCount()) << Reports();
}

TEST_F(DefinitionPagesTest, TheGridModesAreKeptPerSensorAndOnlyWhenChanged)
{
    // The total station comes first because its modes are changed and kept; the GNSS pass then has
    // to find 0 and not those.
    for (const auto eSensor : {ABL::SystemStateC::SENSOR_TPS, ABL::SystemStateC::SENSOR_GNSS})
    {
        SCOPED_TRACE(eSensor);
        // The sensor is set before the step opens, since the modes read for the page depend on it.
        ABL::SystemStateC::Instance()->SetMeasSensor(eSensor);
        OpenStep(REF::ConfigModelC::TSK_GRIDSTAKE_LINE, App::CTL_DEFINE_GRID);
        // Nothing kept yet: both modes 0.
        EXPECT_EQ(0, Model().GetGridNextLineMode());
        if (eSensor == ABL::SystemStateC::SENSOR_TPS)
        {
            Line(GridPage(), Grid::LINE_NextLineMode)->GetComboBoxInputCtrl()->SetSelectedId(1);
            Line(GridPage(), Grid::LINE_PointIdMode)->GetComboBoxInputCtrl()->SetSelectedId(1);
        }
        // F1 ends the page and leads on to staking the grid; in the total station's pass it also
        // keeps the changed modes.
        Running()->GetController(App::CTL_DEFINE_GRID)->OnF1Pressed();
        Dispatch();
        EXPECT_EQ(App::CTL_STAKE_GRID, ActiveId());
        StopRunning();
    }
    // Without a change GNSS kept nothing.
    EXPECT_FALSE(ConfigSetArchiveC(10012, REF::DefGridControllerC::ARCHIVE_GNSS).IsOpen());
    EXPECT_TRUE(ConfigSetArchiveC(10012, REF::DefGridControllerC::ARCHIVE_TPS).IsOpen());
    // The total station's modes came back for it, not for GNSS.
    ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_TPS);
    OpenStep(REF::ConfigModelC::TSK_GRIDSTAKE_LINE, App::CTL_DEFINE_GRID);
    // The modes are checked in the model and on the page, so they must have been read back and
    // also shown.
    EXPECT_EQ(1, Model().GetGridNextLineMode());
    EXPECT_EQ(1, Model().GetGridPointIdMode());
    EXPECT_EQ(1, Line(GridPage(), Grid::LINE_NextLineMode)->GetComboBoxInputCtrl()->GetSelectedId());
    EXPECT_EQ(0u, UTL::GetAssertionCount()) << Reports();
}
} // namespace
