// The line step: the data job's lines and areas on the Line page with their kind, length
// and start chainage, the choice handed to the model on F1, the map that picks and
// reverses, the keys by task, the line keyed in meanwhile and the cut sheet's line.
#include "REF_DefineLineLineDialog.h"
#include "REF_DefineLineMapDialog.h"
#include "REF_LineComputations.h"
#include "REF_RefLineModel.h"
#include "SAO_CutSheetTabbedController.h"
#include "SAO_SaoModel.h"

#include "ABL/CommandFactoryContainerC.h"
#include "ABL/CommandFactoryI.h"
#include "ABLMap/DbFeatureMapItemC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "GTK_ReferenceComboLine.h"
#include "GUI/ClockC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbFaultC.h"

#include "ArcLineDesign.h"
#include "DefineLineFixture.h"
#include "SAO_CutSheetTabbedController.h"
#include "SAO_SaoModel.h"

#include <functional>

namespace
{
using RefLineTest::App;
using RefLineTest::Reports;
using Line = REF::DefineLineLineDialogC;
using Map = REF::DefineLineMapDialogC;
using REF::RefLineModelC;

class DefineLineTest : public RefLineTest::DefineLineFixture
{
protected:
    // Page and MapPage go through LineStep, so the line step must be open before they are used.
    static Line& Page() { return *LineStep()->GetLineDialog(); }
    static Map& MapPage() { return *LineStep()->GetMapDialog(); }
    static std::string Shown(long lId)
    {
        return Page().GetCtrlLine(lId)->GetStringInputCtrl()->GetString().ToUtf8();
    }
    // The length sits in a distance input and the start chainage in a chainage input, so the id
    // decides which of the two is read.
    static double Value(long lId)
    {
        GUI::ComboLineCtrlC* poLine = Page().GetCtrlLine(lId);
        return lId == Line::CTL_Length ? poLine->GetDistanceInputCtrl()->GetValue()
                                       : poLine->GetChainageInputCtrl()->GetValue();
    }
    // The value starts as zero or empty, which is what a test sees if the model writes nothing to
    // it.
    template <class T> static T Item(long lId)
    {
        T oValue{};
        Model().GetItemVal(lId, oValue);
        return oValue;
    }
    // L1 is a straight of 100 whose chainage starts at 1000. L2 has two legs, 50 and 30, so it is
    // 80 long. A1 is a closed square of side 20, also 80 round, so the kind and not the length
    // tells it from L2.
    void StoreLines()
    {
        m_oL1 = Store(L"L1", GTK::RT_Line2D, {{0, 0}, {0, 100}}, 1000.0);
        m_oL2 = Store(L"L2", GTK::RT_Line2D, {{10, 0}, {10, 50}, {40, 50}});
        m_oArea = Store(L"A1", GTK::RT_Area2D, {{50, 0}, {50, 20}, {70, 20}, {70, 0}, {50, 0}});
    }
    // Takes the first drawing, so a test makes sure of the drawing count beforehand.
    static const GUI::MapPrimitiveS& Drawn() { return MapPage().GetGraphicsLayer()->GetDrawing(0); }

    ODM::DbObjectC m_oL1;
    ODM::DbObjectC m_oL2;
    ODM::DbObjectC m_oArea;
};

TEST_F(DefineLineTest, EachLineShowsItsKindLengthAndStartChainage)
{
    StoreLines();
    // C1 is stored without the toolkit, so the page has to tell an arc from the shape of the
    // feature itself.
    StoreShape(L"C1", Arc());
    OpenLineStep(1);
    // One segment is named by its form, straight or arc; L2 with two segments is just a line, and
    // a closed reference an area.
    const struct
    {
        const wchar_t* pszName;
        const char* pszType;
        double dLength;
        double dStartChainage;
    } aRows[] = {
        {L"L1", "straight", 100.0, 1000.0},
        {L"L2", "line", 80.0, 0.0},
        {L"A1", "area", 80.0, 0.0},
        {L"C1", "arc", 10.0 * 3.14159265358979, 0.0},
    };
    for (const auto& oRow : aRows)
    {
        // Names the row in a failure message, since the same checks run for every line.
        SCOPED_TRACE(StringC(oRow.pszName).ToUtf8());
        Page().SelectLine(StringC(oRow.pszName), true);
        EXPECT_EQ(StringC(oRow.pszName).ToUtf8(), Page().GetSelectedLineName().ToUtf8());
        EXPECT_EQ(oRow.pszType, Shown(Line::CTL_LineType));
        EXPECT_NEAR(oRow.dLength, Value(Line::CTL_Length), 1e-6);
        EXPECT_NEAR(oRow.dStartChainage, Value(Line::CTL_StartChainage), 1e-9);
    }
    // A name the job does not hold leaves the page as it was.
    Page().SelectLine(StringC(L"Nowhere"), true);
    EXPECT_EQ("C1", Page().GetSelectedLineName().ToUtf8());
    EXPECT_EQ("arc", Shown(Line::CTL_LineType));
}

// The job draws an imported design's arc as chords a millimetre off it, which fall short of
// the arc; the line is staked along the arc.
TEST_F(DefineLineTest, ADesignLineWithAnArcHasTheArcsLength)
{
    RefLineTest::ImportArcLine(*m_poJob, m_oSettings->GetPath());
    OpenLineStep(1);
    Page().SelectLine(StringC(L"Kerb"), true);
    ASSERT_EQ("Kerb", Page().GetSelectedLineName().ToUtf8());
    // The tolerance of 1e-6 is tight so that the shorter sum of the chords would not pass for the
    // length of the arc.
    EXPECT_NEAR(RefLineTest::ARC_LINE_LENGTH, Value(Line::CTL_Length), 1e-6);
    Press(GUI::KeyC::Function(GUI::FKEY_F1));
    EXPECT_EQ(App::CTL_MEASURE_LINE, ActiveId());
    // Checked again in the model after F1, because the next step gets the line from there and not
    // from the page.
    EXPECT_NEAR(RefLineTest::ARC_LINE_LENGTH, Item<double>(RefLineModelC::MI_LINE_LENGTH), 1e-6);
    EXPECT_TRUE(UTL::GetAssertionReports().empty()) << Reports();
}

TEST_F(DefineLineTest, WithoutALineF1SaysSoAndTheStepStays)
{
    OpenLineStep(1);
    Press(GUI::KeyC::Function(GUI::FKEY_F1));
    EXPECT_EQ(std::vector<long>{6752}, m_vecBoxes);
    // at() throws if no box was shown, so a missing message ends the test instead of reading past
    // the end.
    EXPECT_EQ("No line is chosen. Choose a line of the job first.", m_vecTexts.at(0));
    EXPECT_EQ(App::CTL_SELECT_LINE, ActiveId());
    // An index of 0 is the model's way of holding no line.
    EXPECT_EQ(0L, Item<long>(RefLineModelC::MI_LINE_INDEX));
}

TEST_F(DefineLineTest, TheSameLineAgainKeepsTheDefinedPointAndAnotherStartsItAfresh)
{
    StoreLines();
    OpenLineStep(1);
    Page().SelectLine(StringC(L"L1"), true);
    Press(GUI::KeyC::Function(GUI::FKEY_F1));
    EXPECT_EQ(App::CTL_MEASURE_LINE, ActiveId()) << "F1 goes on";
    EXPECT_EQ(static_cast<long>(m_oL1.GetId()), Item<long>(RefLineModelC::MI_LINE_INDEX));
    EXPECT_EQ("L1", Item<StringC>(RefLineModelC::MI_LINE_NAME).ToUtf8());
    EXPECT_EQ("straight", Item<StringC>(RefLineModelC::MI_LINE_TYPE).ToUtf8());
    EXPECT_DOUBLE_EQ(100.0, Item<double>(RefLineModelC::MI_LINE_LENGTH));
    // With nothing defined along the line yet, the defined chainage is the start chainage itself.
    EXPECT_DOUBLE_EQ(1000.0, Item<double>(RefLineModelC::MI_DEFINED_CHAINAGE));

    // These three values make up a defined point. Storing the page again with the same line must
    // keep them, and works out the chainage anew as 1000 + 5 = 1005.
    Model().SetItemVal(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE, 5.0);
    Model().SetItemVal(RefLineModelC::MI_SEGMENT_INDEX, 3L);
    Model().SetItemVal(RefLineModelC::MI_DEFINED_OFFSET, 1.5);
    Page().StoreCtrls();
    EXPECT_DOUBLE_EQ(5.0, Item<double>(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE));
    EXPECT_DOUBLE_EQ(1005.0, Item<double>(RefLineModelC::MI_DEFINED_CHAINAGE)) << "counted from the start chainage";
    EXPECT_EQ(3L, Item<long>(RefLineModelC::MI_SEGMENT_INDEX));

    // L2 is another line than the model holds, so the stored page resets the point: first segment,
    // no offset, distance 0. The chainage becomes 0 as well, since L2 starts at chainage 0.
    Page().SelectLine(StringC(L"L2"), true);
    Page().StoreCtrls();
    EXPECT_EQ(1L, Item<long>(RefLineModelC::MI_SEGMENT_INDEX));
    EXPECT_DOUBLE_EQ(0.0, Item<double>(RefLineModelC::MI_DEFINED_OFFSET));
    EXPECT_DOUBLE_EQ(0.0, Item<double>(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE));
    EXPECT_DOUBLE_EQ(0.0, Item<double>(RefLineModelC::MI_DEFINED_CHAINAGE));
    EXPECT_EQ(0u, UTL::GetAssertionCount()) << Reports();
}

TEST_F(DefineLineTest, TheDirectionFollowsTheListTheMapAndTheSetup)
{
    StoreLines();
    // Runs before the step is made, so the step finds a line already chosen and already reversed,
    // as when a surveyor comes back to it.
    OpenLineStep(1, [this] {
        Model().SetItemVal(RefLineModelC::MI_LINE_INDEX, static_cast<long>(m_oL1.GetId()));
        Model().SetItemVal(RefLineModelC::MI_LINE_NAME, StringC(L"L1"));
        Model().SetReverseLine(true);
    });
    EXPECT_EQ("L1", Page().GetSelectedLineName().ToUtf8()) << "the model's line at setup";
    EXPECT_TRUE(Model().IsReverseLine()) << "set up by the program: the direction stays";

    // The right arrow key turns to the map page and the left one back to the Line page.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
    // An assertion that ends the test, because Drawn reads the first drawing.
    ASSERT_EQ(1u, MapPage().GetGraphicsLayer()->GetDrawingCount());
    EXPECT_TRUE(Drawn().bArrow);
    EXPECT_EQ(3, Drawn().unWidth);
    // L1 was stored from (0, 0) to (0, 100). The arrow sits at the last coordinate drawn, so a
    // reversed line has to end at (0, 0) and a forward one at (0, 100).
    EXPECT_EQ(std::make_pair(0.0, 0.0), Drawn().vecCoords.back()) << "reversed: the arrow at the start";
    // F3 on the map turns the direction round and redraws the line at once, without the page being
    // left.
    MapPage().OnF3Pressed();
    EXPECT_FALSE(Model().IsReverseLine());
    EXPECT_EQ(std::make_pair(0.0, 100.0), Drawn().vecCoords.back());
    ASSERT_EQ(1u, MapPage().GetContextMenuItemCount());
    EXPECT_TRUE(MapPage().ChooseContextMenuItem(0)) << "the menu reverses too";
    EXPECT_TRUE(Model().IsReverseLine());
    EXPECT_EQ(std::make_pair(0.0, 0.0), Drawn().vecCoords.back());

    // An area tapped clears the line's choice; back on the Line page it is the one shown,
    // in the direction chosen on the map.
    GUI::LayerC* poAreas = MapPage().GetLayer(Map::LID_DbArea);
    // A tap is made in two steps: the area is put into its layer's selection, then the map is told
    // which layer was chosen from.
    poAreas->GetSelection().AddItem(
        GUI::MapItemCollectionC::ItemPtrT(new ABL::DbFeatureMapItemC(ODM::DbFeatureRefC(m_oArea))));
    MapPage().Execute(0, Map::LID_DbArea);
    // The two layers share one choice, so selecting an area has to empty the selection of the
    // lines.
    EXPECT_EQ(0u, MapPage().GetLayer(Map::LID_DbLine)->GetSelection().GetItemCount());
    EXPECT_EQ("A1", MapPage().GetSelectedFeatureName().ToUtf8());
    EXPECT_EQ("A1", dynamic_cast<GUI::ComboLineCtrlC*>(MapPage().GetCtrl(Map::CTL_Name))
                        ->GetStringInputCtrl()
                        ->GetString()
                        .ToUtf8());
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Left));
    EXPECT_EQ("A1", Page().GetSelectedLineName().ToUtf8());
    // Turning back to the Line page selects A1 there, but that is the program's doing and must not
    // set the direction forward.
    EXPECT_TRUE(Model().IsReverseLine());

    // The surveyor's own choice of another line in the list starts it forward.
    ASSERT_TRUE(Page().GetLineCtrl()->OnTextEntered(StringC(L"L2")));
    EXPECT_EQ("L2", Page().GetSelectedLineName().ToUtf8());
    EXPECT_FALSE(Model().IsReverseLine());
    EXPECT_EQ(0u, UTL::GetAssertionCount()) << Reports();
}

TEST_F(DefineLineTest, TheKeysFollowTheTaskAndTheHeightModesTheDtm)
{
    // F3 is offered in tasks 1, 2 and 4 of those listed. The number of height modes depends on the
    // DTM and not on the task: three without one and four with it, as in tasks 2 and 8.
    const struct
    {
        long lTask;
        bool bDtm;
        bool bShifts;
        size_t nHeightModes;
    } aRows[] = {{1, false, true, 3}, {2, true, true, 4}, {3, false, false, 3}, {5, false, false, 3},
                 {6, false, false, 3}, {8, true, false, 4}, {9, false, false, 3}, {4, false, true, 3}};
    for (const auto& oRow : aRows)
    {
        SCOPED_TRACE(oRow.lTask);
        // Each row needs an application of its own, since the DTM flag and the task are set before
        // the line step is made.
        Start(false);
        Running()->SetDefinitionsMade(false);
        Model().SetDtmUsed(oRow.bDtm);
        Model().SetTask(oRow.lTask);
        CloseAs(App::CTL_SELECT_TASK, GUI::EC_KEY_CONT);
        ASSERT_NE(nullptr, LineStep());
        GUI::FKeyDef oKey;
        EXPECT_EQ(oRow.bShifts, LineStep()->GetFunctionKey(GUI::FKEY_F3, oKey));
        EXPECT_TRUE(LineStep()->GetFunctionKey(GUI::FKEY_F2, oKey)) << "F2 keys in a new line in every task";
        EXPECT_EQ(oRow.nHeightModes,
                  Page().GetCtrlLine(Line::CTL_HeightMode)->GetComboBoxInputCtrl()->GetItemCount());
        // Ends this row's application so that the next row can start another.
        StopRunning();
    }
}

// The key-in application's new polyline as a test stands it in: it stores its line at once.
class KeyInPolylineC : public ABL::CommandFactoryI
{
public:
    // The command carries the number 12302, the same one it is registered under, so that F2 on the
    // line step reaches it.
    explicit KeyInPolylineC(std::function<void()> fnStore)
        : ABL::CommandFactoryI(12302, 0, 0, 12302, 0), m_fnStore(std::move(fnStore))
    {
    }
    // Runs the test's callback before returning, so the line is in the job by the time the key
    // press has been handled.
    void Execute() override { m_fnStore(); }

private:
    std::function<void()> m_fnStore;
};

TEST_F(DefineLineTest, TheLineKeyedInMeanwhileIsChosenWhenTheApplicationComesBack)
{
    // Creation times decide which line is taken, so the test moves the clock itself rather than
    // depending on how fast it runs.
    GUI::ClockC::Instance().SetVirtual(true);
    StoreLines();
    const double dBefore = GUI::ClockC::Instance().GetUtcSeconds() - 60.0;
    // An arc made 60 seconds before the start. It is new to the page but older than F2, so it must
    // not be chosen.
    StoreShape(L"Old", Arc(), dBefore);
    bool bStoreNew = true;
    // The callback refers to local variables, so the command is unregistered before they go out of
    // scope. bStoreNew lets the same command later act as a key-in that was given up.
    KeyInPolylineC oKeyIn([&] {
        if (bStoreNew)
        {
            GMP::Polyline2DC oShape;
            GMP::LineC oLine;
            // From (0, 0) to (30, 40), hence the length of 50 expected below.
            oLine.Create(GMP::Point3DC(0, 0, 0), GMP::Point3DC(30, 40, 0));
            oShape.AddSegment(oLine);
            StoreShape(L"K1", oShape, GUI::ClockC::Instance().GetUtcSeconds());
        }
    });
    ASSERT_TRUE(ABL::CommandFactoryContainerC::Instance()->Register(12302, &oKeyIn));
    OpenLineStep(1);
    Page().SelectLine(StringC(L"L1"), true);
    Model().SetReverseLine(true);

    Press(GUI::KeyC::Function(GUI::FKEY_F2));
    // A start time other than 0 means that the step is waiting for a keyed-in line.
    EXPECT_NE(0.0, LineStep()->GetKeyInStartTime());
    // The notice that data has changed makes the step look for a line newer than F2. It takes K1
    // and sets the start time back to 0, which ends the waiting.
    Running()->GetNotifier().Notify(GUI::ApplicationC::CMD_DataChanged, 0);
    EXPECT_EQ("K1", Page().GetSelectedLineName().ToUtf8());
    EXPECT_EQ("straight", Shown(Line::CTL_LineType));
    EXPECT_DOUBLE_EQ(50.0, Value(Line::CTL_Length));
    EXPECT_FALSE(Model().IsReverseLine()) << "a new line starts forward";
    EXPECT_EQ(0.0, LineStep()->GetKeyInStartTime());

    // Nothing keyed in: a line stored before F2 is not taken, nor anything after the return.
    GUI::AppManagerC::Instance().AdvanceClock(2000);
    Page().SelectLine(StringC(L"L2"), true);
    bStoreNew = false;
    Press(GUI::KeyC::Function(GUI::FKEY_F2));
    Running()->GetNotifier().Notify(GUI::ApplicationC::CMD_DataChanged, 0);
    EXPECT_EQ("L2", Page().GetSelectedLineName().ToUtf8());
    GUI::AppManagerC::Instance().AdvanceClock(2000);
    // This line is newer than the last F2, but the wait ended with the notice before. The second
    // notice must therefore leave L2 chosen.
    StoreShape(L"Late", Arc(), GUI::ClockC::Instance().GetUtcSeconds());
    Running()->GetNotifier().Notify(GUI::ApplicationC::CMD_DataChanged, 0);
    EXPECT_EQ("L2", Page().GetSelectedLineName().ToUtf8());
    // The container holds a plain pointer to the local command, so it has to be taken out before
    // the test returns.
    ABL::CommandFactoryContainerC::Instance()->Unregister(12302, &oKeyIn);
    GUI::ClockC::Instance().SetVirtual(false);
    EXPECT_EQ(0u, UTL::GetAssertionCount()) << Reports();
}

TEST_F(DefineLineTest, TheCutSheetShowsTheLineChosenOnThePageAndLeavesTheModelsLineAsItWas)
{
    StoreLines();
    // The cut sheet is opened with the same database as measurement job and data job. The
    // fixture's TearDown takes back the data job alone, so this test clears the measurement job
    // itself at the end.
    ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, m_poJob.get(), m_poJob->GetJobInfo(),
                                           ABL::AppSystemInfoC::eLocalMemory);
    // The model holds L1 while the page will show L2, so the test can tell which of the two the
    // cut sheet uses.
    OpenLineStep(1, [this] {
        Model().SetItemVal(RefLineModelC::MI_LINE_INDEX, static_cast<long>(m_oL1.GetId()));
        Model().SetItemVal(RefLineModelC::MI_LINE_NAME, StringC(L"L1"));
    });
    Page().SelectLine(StringC(L"L2"), true);
    Press(GUI::KeyC::Function(GUI::FKEY_SHIFT_F3));
    ASSERT_NE(nullptr, dynamic_cast<SAO::SaoCutSheetTabbedControllerC*>(
                           LineStep()->GetController(REF::DefineLineTabControllerC::CTL_CutSheet)));
    EXPECT_EQ(REF::DefineLineTabControllerC::CTL_CutSheet, LineStep()->GetActiveControllerId());
    // While the cut sheet is open the model carries the line chosen on the page, because the cut
    // sheet's model takes its name from there.
    EXPECT_EQ("L2", Item<StringC>(RefLineModelC::MI_LINE_NAME).ToUtf8()) << "the cut sheet is the chosen line's";
    EXPECT_EQ("L2", Model().GetSaoModel()->GetLineName().ToUtf8());
    // F1 closes the cut sheet and not the line step. The controller is gone afterwards, and the
    // index and name of L1 are back in the model.
    Press(GUI::KeyC::Function(GUI::FKEY_F1));
    EXPECT_EQ(App::CTL_SELECT_LINE, ActiveId());
    EXPECT_EQ(nullptr, LineStep()->GetController(REF::DefineLineTabControllerC::CTL_CutSheet));
    EXPECT_EQ(static_cast<long>(m_oL1.GetId()), Item<long>(RefLineModelC::MI_LINE_INDEX));
    EXPECT_EQ("L1", Item<StringC>(RefLineModelC::MI_LINE_NAME).ToUtf8());
    EXPECT_EQ("", RefLineTest::Reports());
    ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, nullptr, ODM::JobInfoC(),
                                           ABL::AppSystemInfoC::eLocalMemory);
}
} // namespace

// A line whose feature the job cannot read is said with the job's error box, on the Line
// page and on the map alike; the page keeps what it showed.
TEST_F(DefineLineTest, ALineTheJobCannotReadIsSaidOnTheLinePageAndTheMap)
{
    StoreLines();
    OpenLineStep(1);
    // L1 is chosen and the map opened first, so both pages exist and there is a line to fall back
    // to when L2 cannot be read.
    Page().SelectLine(StringC(L"L1"), true);
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
    // The two ways to the same read: the Line page selects by name, the map by the feature's id.
    const struct
    {
        const char* pszWhere;
        std::function<void()> fnRead;
    } aCases[] = {
        {"the Line page", [] { Page().SelectLine(StringC(L"L2"), true); }},
        {"the map's line", [this] { MapPage().SelectLine(m_oL2.GetId()); }},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszWhere);
        // Emptied for each case, so that exactly one box is expected from each of them.
        m_vecBoxes.clear();
        UTL::ClearAssertionReports();
        ODM::DbFaultC::FailAt("LoadFeature");
        oCase.fnRead();
        // The fault is lifted before the checks, so that it touches nothing but the one read.
        ODM::DbFaultC::Clear();
        EXPECT_EQ(std::vector<long>{9997}, m_vecBoxes);
        // A failed read is something to tell the surveyor and not a programming error, so it must
        // raise no assertion.
        EXPECT_EQ(0u, UTL::GetAssertionCount()) << Reports();
    }
    EXPECT_EQ("straight", Shown(Line::CTL_LineType)) << "L1 is still shown";
}

// The id of a line's defining point that the job cannot read is said with the job's box
// and left empty.
TEST_F(DefineLineTest, ALinePointTheJobCannotReadIsSaidAndLeftWithoutItsId)
{
    // No step is opened here; the application is started for its model, whose job helper
    // GetPointId reads the point through.
    Start(false);
    ODM::DbPointS oStored;
    oStored.m_strId = StringC(L"P7");
    ODM::DbObjectC oRef;
    {
        ABL::DbTransactionGuardC oTransaction(1, 0);
        oRef = m_poJob->StorePoint(oStored);
        oTransaction.Commit();
    }
    ASSERT_TRUE(Model().GetJobHelper()->Open(ABL::JobHelperC::JUT_DataJob));
    GMP::Point3DC oCorner(1.0, 2.0, 3.0);
    // The corner knows its point by the id of the job object. The point was stored without setting
    // coordinates, so its name cannot have been found by position.
    oCorner.SetJobPointId(oRef.GetId());
    StringC strId;
    // Read once without a fault, so that the empty result below is known to come from the failed
    // look-up and not from a missing point.
    EXPECT_EQ("P7", REF::GetPointId(strId, &Model(), oCorner).ToUtf8());
    ODM::DbFaultC::FailAt("FindPoint");
    EXPECT_TRUE(REF::GetPointId(strId, &Model(), oCorner).IsEmpty());
    ODM::DbFaultC::Clear();
    EXPECT_EQ(std::vector<long>{9997}, m_vecBoxes);
    EXPECT_TRUE(UTL::GetAssertionReports().empty()) << Reports();
}
