// The element list of a plan or vertical alignment: its rows, their chainages and kinds, the
// cursor across refills, the chainage an insertion starts at, and the table that shows it.
#include "GtkTestSupport.h"

#include "GTK_DataManager.h"
#include "GTK_Model.h"
#include "GTK_SegmentListCtrl.h"
#include "GTK_SegmentListIterator.h"

#include "GUI/FormatValue.h"

using namespace GtkTest;

namespace
{
// Passed as the radius at the end of a transition that has none: undefined to 100 makes an entry,
// 50 to undefined an exit. With two defined radii, such as 100 to 50, the curve is listed as a
// partial transition.
constexpr double UNDEF = GMP::UNDEFINED_DOUBLE;
// These are numbers of texts in module 0. The expected cell texts are built from them with
// StringC(0, number), so no wording is fixed in the tests.
const unsigned long STRAIGHT = 8719;
const unsigned long ARC = 8720;
const unsigned long TRANSITION = 8721;
const unsigned long PARTIAL = 8722;
const unsigned long PARABOLA = 8723;
const unsigned long START = 8724;
const unsigned long END = 8725;

// A transition of a kind from a point heading north.
GMP::TransitionCurveC Transition(GMP::TransitionCurveC::TransitionTypeE eType, double dX, double dY,
                                 double dStartRadius, double dEndRadius, double dLength)
{
    GMP::TransitionCurveC oCurve(eType);
    // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value. A
    // curve that fails to be created is therefore reported but still returned.
    EXPECT_EQ(GMP::GMP_S_OK, oCurve.Create(GMP::Point3DC(dX, dY), HALF_PI, dStartRadius, dEndRadius, dLength, true));
    return oCurve;
}

// An expected row: the chainage as a number, from which the expected chainage text is formatted as
// well, and the number of the element's text.
struct RowS
{
    double dChainage;
    unsigned long ulToken;
};

// Holds the model and the one list under test. A test builds an alignment, hands it to MakeList
// and then compares rows, moves the cursor, or changes the alignment and refreshes.
class ElementListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_poModel = new GTK::GtkModelC;
        // The model is reference counted: this AddRef is paired with the Release in TearDown, and
        // the fixture does not delete the model itself.
        m_poModel->AddRef();
    }
    void TearDown() override
    {
        // The list was given the model's pointer, so it goes first, before the fixture drops its
        // reference.
        m_poList.reset();
        m_poModel->Release();
    }
    GTK::GtkSegmentListIteratorC& MakeList(GTK::GtkReference2DC& oAlignment)
    {
        // Replaces the list made before, so a reference returned by an earlier call must not be
        // used after the next call.
        m_poList = std::make_unique<GTK::GtkSegmentListIteratorC>(&oAlignment, m_poModel);
        return *m_poList;
    }
    static void ExpectRows(const GTK::GtkSegmentListIteratorC& oList, const std::vector<RowS>& vecRows)
    {
        // Fatal, so that a list of another size is not walked with indexes beyond vecRows. It
        // leaves just this helper; the calling test goes on.
        ASSERT_EQ(vecRows.size(), oList.GetItemCount());
        for (unsigned short i = 0; i < oList.GetItemCount(); ++i)
        {
            const GTK::GtkSegmentRowDataC* poRow = oList.GetRowDataAt(i);
            EXPECT_NEAR(vecRows[i].dChainage, poRow->m_dChainage, 1e-9) << "row " << i;
            // The two chainage fields must be equal to the last bit, whereas the check above
            // allows 1e-9 for the summing of lengths.
            EXPECT_EQ(poRow->m_dChainage, poRow->m_dChainage2) << "row " << i;
            EXPECT_EQ(GUI::FormatChainage(vecRows[i].dChainage, 0), poRow->m_strChainage) << "row " << i;
            EXPECT_EQ(StringC(0, vecRows[i].ulToken), poRow->m_strElement) << "row " << i;
        }
    }

    GTK::GtkModelC* m_poModel = nullptr;
    std::unique_ptr<GTK::GtkSegmentListIteratorC> m_poList;
};

TEST_F(ElementListTest, PlanRowsStartWhereEachElementStartsWithTheKindOfEveryElement)
{
    GTK::GtkReference2DC oPlan(GTK::RT_Line2D, false);
    const GMP::LineC oStraight = Line(0.0, 0.0, 0.0, 10.0);
    const GMP::CircularArcC oArc = Arc(0.0, 10.0, 0.0, 100.0, 20.0, true);
    const auto oEntry = Transition(GMP::TransitionCurveC::TT_Clothoid, 0.0, 30.0, UNDEF, 100.0, 30.0);
    const auto oPartial = Transition(GMP::TransitionCurveC::TT_Clothoid, 0.0, 60.0, 100.0, 50.0, 15.0);
    const auto oCubicExit = Transition(GMP::TransitionCurveC::TT_CubicParabola, 0.0, 75.0, 50.0, UNDEF, 25.0);
    Append(oPlan, {&oStraight, &oArc, &oEntry, &oPartial, &oCubicExit});
    oPlan.SetStartChainage(100.0);
    // Set up before the list is filled, so that an assertion raised while the rows are built shows
    // in the zero check below.
    const AssertionCounter oAssertions;
    // The start row and the first element share 100. From there the lengths add up: 100 + 10 =
    // 110, + 20 = 130, + 30 = 160, + 15 = 175, + 25 = 200 for the end row. Clothoid and cubic
    // parabola get the same transition text.
    ExpectRows(MakeList(oPlan), {{100.0, START},
                                 {100.0, STRAIGHT},
                                 {110.0, ARC},
                                 {130.0, TRANSITION},
                                 {160.0, PARTIAL},
                                 {175.0, TRANSITION},
                                 {200.0, END}});
    EXPECT_EQ(0u, oAssertions.Count());
    // The data manager hears of the last transition met: a cubic parabola.
    EXPECT_EQ(2, GTK::GtkDataManagerC::Instance()->GetTransitionKind());
    // The data manager is one shared instance and still holds 2 from the list above. A plan with
    // nothing but a partial clothoid must bring it to 1, so partial transitions are reported too.
    GTK::GtkReference2DC oClothoidOnly(GTK::RT_Line2D, false);
    Append(oClothoidOnly, {&oPartial});
    MakeList(oClothoidOnly);
    EXPECT_EQ(1, GTK::GtkDataManagerC::Instance()->GetTransitionKind());
}

TEST_F(ElementListTest, BlossCurvesAreListedAsTransitionsAndTheListReachesItsEnd)
{
    GTK::GtkReference2DC oPlan(GTK::RT_Line2D, false);
    const GMP::LineC oIn = Line(0.0, 0.0, 0.0, 40.0);
    const auto oEntry = Transition(GMP::TransitionCurveC::TT_Bloss, 0.0, 40.0, UNDEF, 200.0, 50.0);
    const GMP::CircularArcC oArc = Arc(0.0, 90.0, 0.0, 200.0, 30.0, true);
    const auto oPartial = Transition(GMP::TransitionCurveC::TT_Bloss, 0.0, 120.0, 200.0, 400.0, 20.0);
    const auto oExit = Transition(GMP::TransitionCurveC::TT_Bloss, 0.0, 140.0, 400.0, UNDEF, 35.0);
    const GMP::LineC oOut = Line(0.0, 175.0, 0.0, 200.0);
    Append(oPlan, {&oIn, &oEntry, &oArc, &oPartial, &oExit, &oOut});
    // Makes sure that the plan really holds a Bloss segment at index 1; otherwise the rows below
    // could match without a Bloss curve having been listed.
    ASSERT_EQ(GMP::GeometryBaseC::GT_BlossSegment, oPlan.GetSegment(1)->GetGeometryType());
    const AssertionCounter oAssertions;
    // The kind outlives a single test, so it is set to a known 1 first. After a plan whose
    // transitions are Bloss curves it must read 1 as well.
    GTK::GtkDataManagerC::Instance()->SetTransitionKind(1);
    ExpectRows(MakeList(oPlan), {{0.0, START},
                                 {0.0, STRAIGHT},
                                 {40.0, TRANSITION},
                                 {90.0, ARC},
                                 {120.0, PARTIAL},
                                 {140.0, TRANSITION},
                                 {175.0, STRAIGHT},
                                 {200.0, END}});
    EXPECT_EQ(0u, oAssertions.Count());
    EXPECT_EQ(1, GTK::GtkDataManagerC::Instance()->GetTransitionKind());
}

TEST_F(ElementListTest, ProfileRowsAdvanceByTheGroundCoveredNotByTheCurveLength)
{
    GTK::GtkReference2DC oProfile(GTK::RT_Line2D, true);
    // This line is about 50.25 long but covers 50 of ground, so the row after it must stand at 500
    // + 50 = 550.
    const GMP::LineC oUp = Line(0.0, 5.0, 50.0, 10.0);
    GMP::Parabola2C oCrest;
    ASSERT_EQ(GMP::GMP_S_OK, oCrest.Create(GMP::Point3DC(50.0, 10.0), GMP::Point3DC(90.0, 10.0), 0.1, -0.1));
    // Keeps the test meaningful: the crest covers 90 - 50 = 40 of ground, and only if its curve is
    // longer does the row at 590 tell the two measures apart.
    ASSERT_GT(oCrest.GetLength(), 40.0);
    const GMP::CircularArcC oSag = Arc(90.0, 10.0, 90.0, 1000.0, 30.0, false);
    Append(oProfile, {&oUp, &oCrest, &oSag});
    oProfile.SetStartChainage(500.0);
    // The 30 given for the sag is measured along the arc, so the ground it reaches is taken from
    // the X of its end point.
    const double dSagEnd = 500.0 + oSag.GetEndPoint().GetX();
    ExpectRows(MakeList(oProfile),
               {{500.0, START}, {500.0, STRAIGHT}, {550.0, PARABOLA}, {590.0, ARC}, {dSagEnd, END}});
}

TEST_F(ElementListTest, RowCountsWithoutElementsAndBeyondTheExpectedSize)
{
    const struct
    {
        unsigned short nElements;
        // With 197 elements the list has 199 rows and stays silent; with 198 it has 200 and raises
        // one assertion. The list must still be complete then, as the checks on the last row show.
        unsigned long ulAssertions;
    } aCases[] = {{0, 0}, {197, 0}, {198, 1}};
    for (const auto& oCase : aCases)
    {
        GTK::GtkReference2DC oPlan(GTK::RT_Line2D, false);
        for (unsigned short i = 0; i < oCase.nElements; ++i)
        {
            // Pieces of length 1 laid end to end make the end chainage easy to tell: 20 + 198 =
            // 218 for the longest case, and 20 for a plan without elements.
            const GMP::LineC oPiece = Line(0.0, i, 0.0, i + 1.0);
            ASSERT_EQ(GTK::RES_OK, oPlan.AppendSegment(&oPiece));
        }
        oPlan.SetStartChainage(20.0);
        const AssertionCounter oAssertions;
        const GTK::GtkSegmentListIteratorC& oList = MakeList(oPlan);
        EXPECT_EQ(oCase.nElements + 2, oList.GetItemCount()) << oCase.nElements;
        EXPECT_EQ(oCase.ulAssertions, oAssertions.Count()) << oCase.nElements;
        EXPECT_EQ(StringC(0, END), oList.GetRowDataAt(oList.GetItemCount() - 1)->m_strElement);
        EXPECT_NEAR(20.0 + oCase.nElements, oList.GetRowDataAt(oList.GetItemCount() - 1)->m_dChainage, 1e-9);
    }
}

TEST_F(ElementListTest, TheCursorKeepsItsRowNumberOnElementsAndFollowsTheTextOfStartAndEnd)
{
    const GMP::LineC oFirst = Line(0.0, 0.0, 0.0, 10.0);
    const GMP::LineC oSecond = Line(0.0, 10.0, 0.0, 30.0);
    const GMP::LineC oThird = Line(0.0, 30.0, 0.0, 60.0);
    struct CaseS
    {
        const char* pszName;
        unsigned short nBefore;
        // The change made before the refill: 0 none, 1 the first element removed, 2 the
        // start chainage moved.
        int nChange;
        unsigned short nAfter;
    };
    // Before the change the rows are start 0, elements at 0, 10 and 30, and end 60. With the first
    // element removed, row 2 stays current although it now shows the third element. With the start
    // at 7 the end row reads 67, the text of 60 is gone and the cursor falls back to row 0.
    const CaseS aCases[] = {
        // Row 1 shares its chainage text with the start row and still keeps its place.
        {"first element", 1, 0, 1},
        {"middle element", 2, 1, 2},
        {"start row", 0, 1, 0},
        {"end row, same text", 4, 0, 4},
        {"end row whose text went", 4, 2, 0},
    };
    for (const CaseS& oCase : aCases)
    {
        // Built anew for each case, because a case may remove an element or move the start
        // chainage.
        GTK::GtkReference2DC oPlan(GTK::RT_Line2D, false);
        Append(oPlan, {&oFirst, &oSecond, &oThird});
        GTK::GtkSegmentListIteratorC& oList = MakeList(oPlan);
        ASSERT_TRUE(oList.SetSelectedId(oCase.nBefore));
        if (oCase.nChange == 1)
        {
            ASSERT_EQ(GTK::RES_OK, oPlan.RemoveSegment(0, true));
        }
        else if (oCase.nChange == 2)
        {
            oPlan.SetStartChainage(7.0);
        }
        oList.Refresh(true);
        EXPECT_EQ(oCase.nAfter, oList.GetSelectedId()) << oCase.pszName;
    }
}

TEST_F(ElementListTest, AnInsertionStartsWhereTheRowAfterTheCurrentOneStarts)
{
    GTK::GtkReference2DC oPlan(GTK::RT_Line2D, false);
    const GMP::LineC oFirst = Line(0.0, 0.0, 0.0, 10.0);
    const GMP::LineC oSecond = Line(0.0, 10.0, 0.0, 30.0);
    Append(oPlan, {&oFirst, &oSecond});
    oPlan.SetStartChainage(100.0);
    GTK::GtkSegmentListIteratorC& oList = MakeList(oPlan);
    const struct
    {
        unsigned short nRow;
        bool bInsert;
        double dChainage;
        // Assertions expected for a single call of GetRowChainage. In insert mode the end row has
        // no row after it, so its own 130 is answered and one assertion is raised.
        unsigned long ulAssertions;
    } aCases[] = {{0, false, 100.0, 0}, {1, false, 100.0, 0}, {2, false, 110.0, 0}, {3, false, 130.0, 0},
                  {0, true, 100.0, 0},  {1, true, 110.0, 0},  {2, true, 130.0, 0},  {3, true, 130.0, 1}};
    for (const auto& oCase : aCases)
    {
        // The list reads the mode through the model it was made with, so switching it here needs
        // no refresh.
        m_poModel->m_bInsertMode = oCase.bInsert;
        ASSERT_TRUE(oList.SetSelectedId(oCase.nRow));
        const AssertionCounter oAssertions;
        EXPECT_NEAR(oCase.dChainage, oList.GetRowChainage(0), 1e-9) << oCase.nRow << oCase.bInsert;
        // The answer goes by the cursor: arguments 0 and 1 give the same chainage. As both calls
        // may assert, the expected count is doubled below.
        EXPECT_NEAR(oCase.dChainage, oList.GetRowChainage(1), 1e-9) << oCase.nRow << oCase.bInsert;
        EXPECT_EQ(oCase.ulAssertions * 2, oAssertions.Count()) << oCase.nRow << oCase.bInsert;
    }
    m_poModel->m_bInsertMode = false;
}

TEST_F(ElementListTest, TheTableShowsChainageAndElementOfEveryRow)
{
    GTK::GtkReference2DC oPlan(GTK::RT_Line2D, false);
    const GMP::LineC oStraight = Line(0.0, 0.0, 0.0, 12.5);
    const GMP::CircularArcC oArc = Arc(0.0, 12.5, 0.0, 80.0, 20.0, false);
    Append(oPlan, {&oStraight, &oArc});
    oPlan.SetStartChainage(1000.0);
    GTK::GtkSegmentListIteratorC& oList = MakeList(oPlan);
    GTK::GtkSegmentListCtrlC oTable(&oList);
    EXPECT_EQ(StringC(0, 8726), oTable.GetColTitle(GTK::GtkSegmentListCtrlC::colChainage));
    EXPECT_EQ(StringC(0, 8727), oTable.GetColTitle(GTK::GtkSegmentListCtrlC::colElement));
    // The cells are read only after this call; the column titles above are there without it.
    oTable.UpdateList();
    ASSERT_EQ(4u, oTable.GetRowCount());
    // Chainages are shown as kilometres, a plus sign and metres with three decimals: 1000 + 12.5 =
    // 1012.5 becomes 1+012.500, and the arc of 20 ends at 1+032.500.
    const std::vector<std::pair<const char*, unsigned long>> vecCells = {
        {"1+000.000", START}, {"1+000.000", STRAIGHT}, {"1+012.500", ARC}, {"1+032.500", END}};
    for (short i = 0; i < 4; ++i)
    {
        // Cells are asked for by row id and not by position, so the id is looked up first.
        const short nRow = oTable.GetRowIds()[i];
        EXPECT_EQ(StringC::FromAscii(vecCells[i].first), oTable.GetCellText(GTK::GtkSegmentListCtrlC::colChainage, nRow));
        EXPECT_EQ(StringC(0, vecCells[i].second), oTable.GetCellText(GTK::GtkSegmentListCtrlC::colElement, nRow));
    }
    EXPECT_EQ(&oList, oTable.GetListIterator());
}
} // namespace
