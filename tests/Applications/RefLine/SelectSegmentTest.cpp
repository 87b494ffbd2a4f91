// The segment step: the segment's kind, length and start by its number in either
// direction, stepping, reversing on the map, the numbered arrows and their picking, and
// what F1 and ESC leave in the model.
#include "REF_RefLineModel.h"
#include "REF_SelectSegmentController.h"
#include "REF_SelectSegmentModel.h"
#include "REF_SelectSegmentTabMapDialog.h"

#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/GraphicsMapItemC.h"

#include "DefineLineFixture.h"

#include "ODM/DbFaultC.h"

namespace
{
using RefLineTest::App;
using RefLineTest::Reports;
using REF::RefLineModelC;
using Seg = REF::SelectSegmentModelC;

// Each test opens the step through OpenSegmentStep, drives it with key presses or direct calls,
// then reads two models: Segments() is the step's own and changes at once, Model() is the
// application's and shows what the step wrote on leaving. Segments(), MapPage() and Graphics()
// dereference what they get unchecked, so they may be used only while the step is open.
class SelectSegmentTest : public RefLineTest::DefineLineFixture
{
protected:
    // The line of straights 10, 20 and 30 long (start chainage 1000), chosen for a segment task.
    void OpenSegmentStep(bool bReverse, long lSegment = 1, long lTask = 5)
    {
        // The corners give the elements (0,0)-(0,10), (0,10)-(20,10) and (20,10)-(20,40). Forwards
        // they start at 0, 10 and 30, and the whole line is 60 long.
        const ODM::DbObjectC oLine =
            Store(L"S3", GTK::RT_Line2D, {{0, 0}, {0, 10}, {20, 10}, {20, 40}}, 1000.0);
        Start(false);
        Running()->SetDefinitionsMade(false);
        // The line page is not operated here: its results are put into the model by hand. They
        // must be there before the page is closed, because the segment step opens on that close
        // and goes back if no line is chosen.
        Model().SetTask(lTask);
        Model().SetItemVal(RefLineModelC::MI_LINE_INDEX, static_cast<long>(oLine.GetId()));
        Model().SetItemVal(RefLineModelC::MI_LINE_NAME, StringC(L"S3"));
        Model().SetItemVal(RefLineModelC::MI_LINE_START_CHAINAGE, 1000.0);
        Model().SetItemVal(RefLineModelC::MI_SEGMENT_INDEX, lSegment);
        Model().SetReverseLine(bReverse);
        CloseAs(App::CTL_SELECT_LINE, GUI::EC_KEY_CONT);
        // ASSERT_EQ needs a function that returns void, so this helper cannot hand back a value.
        ASSERT_EQ(App::CTL_SELECT_SEGMENT, ActiveId()) << Reports();
    }
    static REF::SelectSegmentControllerC* Step()
    {
        // The cast gives null when the segment controller does not exist or is of another type.
        return dynamic_cast<REF::SelectSegmentControllerC*>(Running()->GetController(App::CTL_SELECT_SEGMENT));
    }
    static Seg& Segments() { return *Step()->GetSegmentModel(); }
    static double Real(const GUI::ModelC& oModel, long lId)
    {
        // No expected length, distance or chainage is negative, so an item that GetItemVal left
        // untouched could not pass for a real value.
        double dValue = -1.0;
        oModel.GetItemVal(lId, dValue);
        return dValue;
    }
    static long Number(const GUI::ModelC& oModel, long lId)
    {
        long lValue = -1;
        oModel.GetItemVal(lId, lValue);
        return lValue;
    }
    static REF::SelectSegmentTabMapDialogC& MapPage() { return *Step()->GetMapDialog(); }
    static ABL::GraphicsLayerC& Graphics() { return *MapPage().GetGraphicsLayer(); }
};

TEST_F(SelectSegmentTest, EachSegmentByItsNumberInEitherDirection)
{
    // Reversed, the elements come in the order 30, 20, 10, so their starts, measured from the
    // line's far end, are 0, 30 and 50. Element 2 keeps its number, and 1 and 3 change places.
    const struct
    {
        bool bReverse;
        long lSegment;
        double dLength;
        double dStartDistance;
    } aRows[] = {{false, 1, 10.0, 0.0},  {false, 2, 20.0, 10.0}, {false, 3, 30.0, 30.0},
                 {true, 1, 30.0, 0.0},   {true, 2, 20.0, 30.0},  {true, 3, 10.0, 50.0}};
    for (const auto& oRow : aRows)
    {
        SCOPED_TRACE(std::to_string(oRow.lSegment) + (oRow.bReverse ? " reversed" : ""));
        OpenSegmentStep(oRow.bReverse, oRow.lSegment);
        EXPECT_EQ(3u, Segments().GetSegmentCount());
        StringC strType;
        Segments().GetItemVal(Seg::ID_SEGMENTTYPE, strType);
        EXPECT_EQ("straight", strType.ToUtf8());
        EXPECT_DOUBLE_EQ(oRow.dLength, Real(Segments(), Seg::ID_SEGMENTLENGTH));
        EXPECT_DOUBLE_EQ(oRow.dStartDistance, Real(Segments(), Seg::ID_STARTDISTANCE));
        // Chainage rises from the start chainage in both directions. Reversed segment 2 begins at
        // 1000 + 30 = 1030, although the line's far end is taken as the beginning.
        EXPECT_DOUBLE_EQ(1000.0 + oRow.dStartDistance, Real(Segments(), Seg::ID_STARTCHAINAGE));
        // Ends this row's run, since the next OpenSegmentStep starts the application again.
        StopRunning();
    }
}

TEST_F(SelectSegmentTest, SteppingStopsAtTheEndsAndReversingKeepsTheElement)
{
    OpenSegmentStep(false);
    Press(GUI::KeyC::Function(GUI::FKEY_F4));
    EXPECT_EQ(1u, Segments().GetSegmentNo()) << "F4 on the first segment";
    // Three presses from segment 1 go to 2, to 3 and then stay at 3, so the last one tests the
    // upper end.
    Press(GUI::KeyC::Function(GUI::FKEY_F5));
    Press(GUI::KeyC::Function(GUI::FKEY_F5));
    Press(GUI::KeyC::Function(GUI::FKEY_F5));
    EXPECT_EQ(3u, Segments().GetSegmentNo()) << "F5 on the last segment";
    Press(GUI::KeyC::Function(GUI::FKEY_F4));
    EXPECT_EQ(2u, Segments().GetSegmentNo());
    // A number typed shows its segment at once; one past the line changes nothing.
    Press(GUI::KeyC::Text(StringC(L"3")));
    EXPECT_EQ(3u, Segments().GetSegmentNo());
    EXPECT_DOUBLE_EQ(30.0, Real(Segments(), Seg::ID_SEGMENTLENGTH));
    // The line has three segments, so 4 is refused and segment 3 stays.
    Press(GUI::KeyC::Text(StringC(L"4")));
    EXPECT_EQ(3u, Segments().GetSegmentNo());
    Press(GUI::KeyC::Text(StringC(L"2")));

    // Right turns to the map page, where F3 reverses the line.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
    Press(GUI::KeyC::Function(GUI::FKEY_F3));
    EXPECT_TRUE(Segments().IsReverse());
    EXPECT_EQ(2u, Segments().GetSegmentNo()) << "the middle one of three";
    // The line is reversed by now, so segment 1 is the element 30 long. Turning it forwards again
    // gives number 3 + 1 - 1 = 3 with the same length.
    Segments().SetSegmentNo(1);
    MapPage().Reverse();
    EXPECT_EQ(3u, Segments().GetSegmentNo());
    EXPECT_DOUBLE_EQ(30.0, Real(Segments(), Seg::ID_SEGMENTLENGTH)) << "still the same element";

    // Five segments: 2 is 4 reversed, and 2 again when reversed twice.
    Seg oFive;
    // Three segments have a middle that keeps its number, so a line of five shows the renumbering
    // better: 5 + 1 - 2 = 4, and 5 + 1 - 4 = 2. This model stands alone, without the application.
    GMP::RefCountPtrC<GMP::PolycurveC> spLine(new GMP::Polyline2DC());
    for (int n = 0; n < 5; ++n)
    {
        // Segment n runs from x = 10n to 10n + 10, so each begins where the one before ends and
        // the five form one unbroken line.
        spLine->AddSegment(GMP::LineC(GMP::Point3DC(n * 10.0, 0, 0), GMP::Point3DC(n * 10.0 + 10.0, 0, 0)));
    }
    oFive.SetLine(spLine);
    oFive.SetSegmentNo(2);
    oFive.Reverse();
    EXPECT_EQ(4u, oFive.GetSegmentNo());
    oFive.Reverse();
    EXPECT_EQ(2u, oFive.GetSegmentNo());
    // Stepping past an end and typing 4 are ordinary input and must not raise an assertion.
    EXPECT_EQ(0u, UTL::GetAssertionCount()) << Reports();
}

TEST_F(SelectSegmentTest, F1WritesTheSegmentAndEscOnlyTheDirectionAndCount)
{
    // First run: step to segment 2, reverse on the map and leave with ESC. The direction and the
    // count reach the application's model, but the segment index keeps the 1 it was opened with.
    OpenSegmentStep(false);
    Press(GUI::KeyC::Function(GUI::FKEY_F5));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
    Press(GUI::KeyC::Function(GUI::FKEY_F3));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(App::CTL_SELECT_LINE, ActiveId());
    EXPECT_TRUE(Model().IsReverseLine());
    EXPECT_EQ(3L, Number(Model(), RefLineModelC::MI_NUMBER_OF_SEGMENTS));
    EXPECT_EQ(1L, Number(Model(), RefLineModelC::MI_SEGMENT_INDEX)) << "ESC keeps the segment";
    StopRunning();

    // Second run, with F1 from segment 2 and no reversing: the step now writes the segment's
    // values too and goes on to the measuring step.
    OpenSegmentStep(false);
    Press(GUI::KeyC::Function(GUI::FKEY_F5));
    Press(GUI::KeyC::Function(GUI::FKEY_F1));
    EXPECT_EQ(App::CTL_MEASURE_LINE, ActiveId());
    EXPECT_EQ(2L, Number(Model(), RefLineModelC::MI_SEGMENT_INDEX));
    EXPECT_EQ(3L, Number(Model(), RefLineModelC::MI_NUMBER_OF_SEGMENTS));
    // Start chainage 1000 plus the 10 of the first segment. The distance along the line below is
    // 0, not 10, as the segment's start distance is kept in its own item.
    EXPECT_DOUBLE_EQ(1010.0, Real(Model(), RefLineModelC::MI_DEFINED_CHAINAGE));
    EXPECT_DOUBLE_EQ(10.0, Real(Model(), RefLineModelC::MI_SEGMENT_START_DIST));
    EXPECT_DOUBLE_EQ(20.0, Real(Model(), RefLineModelC::MI_SEGMENT_LENGTH));
    EXPECT_DOUBLE_EQ(0.0, Real(Model(), RefLineModelC::MI_DEFINED_DIST_ALONG_LINE));
    EXPECT_FALSE(Model().IsReverseLine());
}

TEST_F(SelectSegmentTest, TheMapNumbersTheArrowsAndATapChoosesOne)
{
    // Opened reversed on segment 3, so the map must show that number as selected from the start.
    OpenSegmentStep(true, 3);
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
    ASSERT_EQ(3u, Graphics().GetDrawingCount());
    const GUI::MapPrimitiveS& oFirst = Graphics().GetDrawing(0);
    EXPECT_EQ(1, oFirst.lTag);
    EXPECT_TRUE(oFirst.bArrow);
    // Reversed segment 1 is the element (20,10)-(20,40) run backwards, so its arrow ends at
    // (20,10).
    EXPECT_EQ(std::make_pair(20.0, 10.0), oFirst.vecCoords.back()) << "reversed: segment 1 runs back from the end";
    ASSERT_EQ(1u, Graphics().GetSelection().GetItemCount());
    EXPECT_EQ(3u, Graphics().GetSelection().GetItem(0)->GetObjectId());
    // Taken after the first drawing, so that the checks further down compare against it and not
    // against fixed numbers.
    const unsigned long ulDraws = MapPage().GetDrawCount();
    const unsigned long ulFits = MapPage().GetFitCount();

    // A tap on segment 1, then on empty map, which keeps it.
    Graphics().GetSelection().Clear();
    // The tap is made by hand: the arrow with id 1 is put into the selection and Execute lets the
    // page act on it. The second Execute finds the selection empty and leaves the segment as it
    // is.
    Graphics().GetSelection().AddItem(Graphics().GetElementById(1));
    MapPage().Execute(0, 8);
    EXPECT_EQ(1u, Segments().GetSegmentNo());
    EXPECT_DOUBLE_EQ(30.0, Real(Segments(), Seg::ID_SEGMENTLENGTH));
    Graphics().GetSelection().Clear();
    MapPage().Execute(0, 8);
    EXPECT_EQ(1u, Segments().GetSegmentNo());

    // Back and again: nothing drawn anew; reversed: drawn anew, the view kept.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Left));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
    EXPECT_EQ(ulDraws, MapPage().GetDrawCount());
    Press(GUI::KeyC::Function(GUI::FKEY_F3));
    EXPECT_EQ(ulDraws + 1, MapPage().GetDrawCount());
    EXPECT_EQ(ulFits, MapPage().GetFitCount());
    // Forwards again, drawing 0 is the element (0,0)-(0,10), so the arrows are numbered anew in
    // the new direction. The fit count above stays, which keeps the user's view.
    EXPECT_EQ(std::make_pair(0.0, 10.0), Graphics().GetDrawing(0).vecCoords.back());
    EXPECT_EQ(0u, UTL::GetAssertionCount()) << Reports();
}

TEST_F(SelectSegmentTest, WithoutAChosenLineTheStepGoesBack)
{
    Start(false);
    Running()->SetDefinitionsMade(false);
    Model().SetTask(5);
    // The line has a name but no index. The name alone does not count as a chosen line.
    Model().SetItemVal(RefLineModelC::MI_LINE_NAME, StringC(L"S3"));
    CloseAs(App::CTL_SELECT_LINE, GUI::EC_KEY_CONT);
    // Lets the return to the line step run before the active step is checked.
    Dispatch();
    EXPECT_EQ(App::CTL_SELECT_LINE, ActiveId());
}

// A line the job cannot read is said with the job's box, and the step goes back to the line.
TEST_F(SelectSegmentTest, ALineTheJobCannotReadIsSaidAndTheStepGoesBack)
{
    // The line is really stored and its id is valid, so the step fails on reading and not for want
    // of a chosen line.
    const ODM::DbObjectC oLine = Store(L"S3", GTK::RT_Line2D, {{0, 0}, {0, 10}, {20, 10}});
    Start(false);
    Running()->SetDefinitionsMade(false);
    Model().SetTask(5);
    Model().SetItemVal(RefLineModelC::MI_LINE_INDEX, static_cast<long>(oLine.GetId()));
    Model().SetItemVal(RefLineModelC::MI_LINE_NAME, StringC(L"S3"));
    // Set after Store and Start, so that the failure meets the step's own reading, and cleared
    // before the checks so that it cannot reach later tests.
    ODM::DbFaultC::FailAt("LoadFeature");
    CloseAs(App::CTL_SELECT_LINE, GUI::EC_KEY_CONT);
    Dispatch();
    ODM::DbFaultC::Clear();
    // Exactly one box, and no assertion report below: a failed read is told to the user and is not
    // treated as a programming error.
    EXPECT_EQ(std::vector<long>{9997}, m_vecBoxes);
    EXPECT_EQ(App::CTL_SELECT_LINE, ActiveId());
    EXPECT_TRUE(UTL::GetAssertionReports().empty()) << Reports();
}
} // namespace
