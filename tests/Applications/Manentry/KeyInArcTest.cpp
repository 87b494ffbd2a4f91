// New arc: through three points, or between two points by a radius with its mid point
// computed and stored; the job's newest points offered, the length shown, the input
// refused row by row, the mid point and the arc as one store, and the radius kept.
#include "DDN_Util.h"

#include "ABL/PointIdModelC.h"

#include "ABLMap/MapDialogC.h"
#include "DDN_LineNewMapView.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/InfoMessage.h"
#include "GUI/TabbedDialogC.h"

#include "KeyInEntryFixture.h"

#include <cmath>

namespace
{
// The id of the new arc entry, by which the fixture's helpers open it and find its pages.
constexpr long ENTRY = DDN::DMDataNewApplC::CTL_ARC_METHOD;

// Opens the arc entry by one of its methods, fills its rows, stores, and then reads points and
// lines back from the job rather than trusting the screen.
class KeyInArcTest : public KeyInEntryFixture
{
protected:
    // The only segment of the line feature.
    GMP::CircularArcC StoredArc(const wchar_t* pszName) const
    {
        const ODM::DbFeatureC oFeature = Feature(pszName);
        // Holds the shape while poPolyline and poArc point into it; the arc is returned as a copy
        // so that it can outlive this call.
        const auto spShape = oFeature.GetShape();
        const auto* poPolyline = dynamic_cast<const GMP::Polyline2DC*>(spShape.Get());
        // A missing shape, another kind of shape or more than one segment gives a default arc, as
        // does a single segment that is no arc. Callers notice it by IsEmpty or by a radius and
        // ends that do not fit.
        if (poPolyline == nullptr || poPolyline->GetSegmentCount() != 1)
            return GMP::CircularArcC();
        const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(poPolyline->GetSegment(0));
        return poArc == nullptr ? GMP::CircularArcC() : *poArc;
    }
};

// The newest points offered in the order of the lines, by the number of points the job
// has: with fewer than three the last one found stands for the rest.
TEST_F(KeyInArcTest, TheNewestPointsAreOfferedAndTheLengthOfTheirArcShown)
{
    // Each row adds one point to those of the rows before, so the job holds one, two and then
    // three. The newest goes to the start row: with A, B and C the arc is offered from C over B to
    // A. Until there are three different points no length is shown.
    const struct
    {
        const wchar_t* pszAdded;
        const wchar_t* pszStart;
        const wchar_t* pszSecond;
        const wchar_t* pszEnd;
        const wchar_t* pszLength;
    } aoCases[] = {
        {L"A", L"A", L"A", L"A", L""},
        {L"B", L"B", L"A", L"A", L""},
        {L"C", L"C", L"B", L"A", L"31.416"},
    };
    // The three lie on a circle of radius 10 around (10, 0), with the middle one at its top: half
    // a circle, 10 times pi, which is the 31.416 expected above.
    const double adPlaces[][2] = {{0.0, 0.0}, {10.0, 10.0}, {20.0, 0.0}};
    size_t n = 0;
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(n);
        Point(oCase.pszAdded, adPlaces[n][0], adPlaces[n][1], 1.0);
        ++n;
        // Opened anew in each round and after the point is stored, so that the rows are offered
        // from the points the job has by then.
        ASSERT_NE(nullptr, Open(ENTRY, DDN::AM_ThreePoints));
        Page* poPage = InputPage(ENTRY);
        EXPECT_EQ(oCase.pszStart, Shown(poPage, Page::LINE_Start));
        EXPECT_EQ(oCase.pszSecond, Shown(poPage, Page::LINE_Second));
        EXPECT_EQ(oCase.pszEnd, Shown(poPage, Page::LINE_End));
        EXPECT_EQ(oCase.pszLength, Shown(poPage, Page::LINE_Length));
        EXPECT_EQ(L"(none)", Shown(poPage, Page::LINE_Radius));
        // The first Esc goes back to the choice of method, the second leaves that too, so the next
        // round opens the entry from the same place.
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    }
}

TEST_F(KeyInArcTest, ThreePointsStoreTheArcThroughThemAndNoPoint)
{
    Point(L"A", 0.0, 0.0, 1.0);
    Point(L"B", 10.0, 10.0, 2.0);
    Point(L"C", 20.0, 0.0, 3.0);
    ASSERT_NE(nullptr, Open(ENTRY, DDN::AM_ThreePoints));
    Page* poPage = InputPage(ENTRY);
    Type(poPage, Page::LINE_Start, L"A");
    Type(poPage, Page::LINE_Second, L"B");
    Type(poPage, Page::LINE_End, L"C");
    // F4 stores and keeps the page open with the next line id, unlike F1, which leaves the entry.
    Press(GUI::KeyC::Function(3));
    EXPECT_EQ("Line 1 stored.", GUI::GetInfoMessage().ToUtf8());
    EXPECT_EQ(L"2", Shown(poPage, Page::LINE_LineId));
    Press(GUI::KeyC::Function(3));
    EXPECT_EQ("Line 2 stored.", GUI::GetInfoMessage().ToUtf8()) << "the same points again, the next id";
    // Still the three typed in: this method needs no computed point, unlike the one by radius.
    EXPECT_EQ(3u, PointCount());
    const GMP::CircularArcC oArc = StoredArc(L"1");
    ASSERT_FALSE(oArc.IsEmpty());
    EXPECT_NEAR(10.0, oArc.GetRadius(), 1e-9);
    // Half of the length is a quarter circle from A, which is B at (10, 10). Radius and ends alone
    // would also fit the arc running below, through (10, -10).
    const GMP::Point2DC oMid = oArc.EvaluatePoint(oArc.GetLength() / 2.0);
    EXPECT_NEAR(10.0, oMid.GetX(), 1e-9);
    EXPECT_NEAR(10.0, oMid.GetY(), 1e-9);
    // m_vlBoxes collects the numbers of the message boxes shown, so empty means that nothing was
    // refused or asked.
    EXPECT_TRUE(m_vlBoxes.empty());
}

// From A to C (20 m apart) with a radius of 10.000001: the mid point stored under the
// next free id on the arc half way, at the mean height of the ends when both have one;
// the sign of the radius chooses the side.
TEST_F(KeyInArcTest, ARadiusStoresTheMidPointAndTheArcThroughIt)
{
    Point(L"A", 0.0, 0.0, 1.0);
    Point(L"C", 20.0, 0.0, 3.0);
    // In the same place as C but without a height, so the third row differs from the first in
    // nothing but the height.
    Point(L"N", 20.0, 0.0, GMP::UNDEFINED_DOUBLE);
    const struct
    {
        const char* pszName;
        const wchar_t* pszEnd;
        const wchar_t* pszRadius;
        double dMidNorth;
        double dMidHeight;
    } aoCases[] = {
        {"a positive radius", L"C", L"10.000001", 10.0, 2.0},
        {"a negative radius on the other side", L"C", L"-10.000001", -10.0, 2.0},
        {"an end without height", L"N", L"10.000001", 10.0, GMP::UNDEFINED_DOUBLE},
    };
    // Barely more than half the chord: the mid point lies short of the centre by the
    // sagitta of that radius.
    const double dRadius = 10.000001;
    // The 100 is half the chord, 10, squared. The root is about 0.00447, so the sagitta is about
    // 9.99553; a mid point simply put at 10 would miss the tolerance of 1e-6 used below.
    const double dSagitta = dRadius - std::sqrt(dRadius * dRadius - 100.0);
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszName);
        ASSERT_NE(nullptr, Open(ENTRY, DDN::AM_Radius));
        Page* poPage = InputPage(ENTRY);
        Type(poPage, Page::LINE_Start, L"A");
        Type(poPage, Page::LINE_End, oCase.pszEnd);
        Type(poPage, Page::LINE_Radius, oCase.pszRadius);
        // Read before the store, because F1 leaves the entry and its page with it.
        const std::wstring strLine = Shown(poPage, Page::LINE_LineId);
        // Counted in each round, as the mid points of the earlier rows stay in the job.
        const size_t nPoints = PointCount();
        Press(GUI::KeyC::Function(0));
        ASSERT_EQ(nPoints + 1, PointCount());
        // Stored under the id the key-in's point ids offered.
        const StringC strMid = m_poApp->GetDataNewModel()->GetPointIdModel()->GetPointId();
        const ODM::DbPointS oMid = StoredPoint(strMid.Std().c_str());
        EXPECT_NEAR(10.0, oMid.m_dEast, 1e-6);
        // dMidNorth is 10 or -10, so the division leaves just its sign: about 9.99553 or -9.99553
        // is expected.
        EXPECT_NEAR(oCase.dMidNorth * dSagitta / 10.0, oMid.m_dNorth, 1e-6);
        // With one end lacking a height there is no mean of 1 and 3, and the height of A must not
        // be taken instead. An undefined value is tested as such, not by distance.
        if (GMP::IsUndefined(oCase.dMidHeight))
            EXPECT_TRUE(GMP::IsUndefined(oMid.m_dHeight)) << oMid.m_dHeight;
        else
            EXPECT_NEAR(oCase.dMidHeight, oMid.m_dHeight, 1e-9);
        const GMP::CircularArcC oArc = StoredArc(strLine.c_str());
        const GMP::Point2DC oOnArc = oArc.EvaluatePoint(oArc.GetLength() / 2.0);
        EXPECT_NEAR(oMid.m_dEast, oOnArc.GetX(), 1e-4) << "the arc runs through the stored point";
        EXPECT_NEAR(oMid.m_dNorth, oOnArc.GetY(), 1e-4);
    }
    EXPECT_TRUE(m_vlBoxes.empty());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(KeyInArcTest, TheInputIsRefusedRowByRowAndNothingIsStored)
{
    Point(L"A", 0.0, 0.0, 1.0);
    Point(L"B", 10.0, 10.0, 2.0);
    Point(L"C", 20.0, 0.0, 3.0);
    Point(L"D", 10.0, 0.0, 3.0);
    Point(L"E", 20.0005, 0.0, 3.0);
    // An empty pszSecond or pszRadius leaves the row as offered, and an empty pszText leaves the
    // wording of the box unchecked; its number is compared in each case.
    const struct
    {
        const char* pszName;
        long lMethod;
        const wchar_t* pszSecond;
        const wchar_t* pszEnd;
        const wchar_t* pszRadius;
        long lBox;
        long lFocus;
        const char* pszText;
    } aoCases[] = {
        {"the same point twice", DDN::AM_ThreePoints, L"B", L"A", L"", 5402, Page::LINE_Start, ""},
        {"start and second the same", DDN::AM_ThreePoints, L"A", L"C", L"", 5402, Page::LINE_Start, ""},
        {"two points 0.5 mm apart", DDN::AM_ThreePoints, L"C", L"E", L"", 5411, Page::LINE_Start, ""},
        {"three points on a straight line", DDN::AM_ThreePoints, L"D", L"C", L"", 5404, Page::LINE_Start,
         "No arc runs through three points on one straight line."},
        {"a radius of half the chord", DDN::AM_Radius, L"", L"C", L"10", 5407, Page::LINE_Radius,
         "The radius is too small: it must be larger than 10.000."},
        {"a negative radius of half the chord", DDN::AM_Radius, L"", L"C", L"-10", 5407, Page::LINE_Radius, ""},
    };
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszName);
        ASSERT_NE(nullptr, Open(ENTRY, oCase.lMethod));
        Page* poPage = InputPage(ENTRY);
        Type(poPage, Page::LINE_Start, L"A");
        if (*oCase.pszSecond != L'\0')
            Type(poPage, Page::LINE_Second, oCase.pszSecond);
        Type(poPage, Page::LINE_End, oCase.pszEnd);
        if (*oCase.pszRadius != L'\0')
            Type(poPage, Page::LINE_Radius, oCase.pszRadius);
        // Emptied after typing, so that the comparison below sees just what F1 brought up: one box
        // and no second one after it.
        m_vlBoxes.clear();
        const size_t nPoints = PointCount();
        Press(GUI::KeyC::Function(0));
        EXPECT_EQ(std::vector<long>{oCase.lBox}, m_vlBoxes);
        if (*oCase.pszText != '\0')
        {
            EXPECT_EQ(oCase.pszText, m_vecBoxTexts.back());
        }
        ASSERT_NE(nullptr, poPage->GetFocusCtrl());
        // The page goes to the row to be corrected: the radius when that is too small, the start
        // row when the points do not fit.
        EXPECT_EQ(oCase.lFocus, poPage->GetFocusCtrl()->GetId());
        EXPECT_EQ(nPoints, PointCount());
        EXPECT_EQ(0u, LineCount());
        // A refused store leaves the entry open, so it takes two Esc to get out, where a
        // successful F1 needs none.
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(KeyInArcTest, AnArcTheJobRefusesLeavesNeitherItNorItsMidPoint)
{
    Point(L"A", 0.0, 0.0, 1.0);
    Point(L"C", 20.0, 0.0, 3.0);
    ASSERT_NE(nullptr, Open(ENTRY, DDN::AM_Radius));
    Page* poPage = InputPage(ENTRY);
    // The newest point, C, is offered as the start and the radius stands at its default of 100, so
    // with A as the end the input is valid and the failure can come just from the job.
    Type(poPage, Page::LINE_End, L"A");
    // Fails the insertion of the arc once. Its mid point belongs to the same store and must not
    // stay behind, hence still two points below.
    ODM::DbFaultC::FailAt("InsertFeature");
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(std::vector<long>{9997}, m_vlBoxes);
    EXPECT_EQ(2u, PointCount());
    EXPECT_EQ(0u, LineCount());
    // The failed store has not used up the line id.
    EXPECT_EQ(L"1", Shown(poPage, Page::LINE_LineId));
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(3u, PointCount()) << "the same store goes through afterwards";
    EXPECT_EQ(1u, LineCount());
}

// Points tapped on the map page are stored as they were picked, also without going back
// to the input page; back from the entry the method chosen comes selected.
TEST_F(KeyInArcTest, StoringOnTheMapPageTakesThePointsTappedThere)
{
    Point(L"A", 0.0, 0.0, 1.0);
    Point(L"B", 10.0, 10.0, 2.0);
    Point(L"C", 20.0, 0.0, 3.0);
    Point(L"D", 10.0, -10.0, 3.0);
    ASSERT_NE(nullptr, Open(ENTRY, DDN::AM_ThreePoints));
    Page* poPage = InputPage(ENTRY);
    // The rows offer D, C and B, which also lie on a circle of radius 10. If the taps were lost
    // the radius below would still fit; the two ends, 0 and 20 east, tell the arcs apart.
    EXPECT_EQ(L"D", Shown(poPage, Page::LINE_Start));
    // The focus decides where the taps go: from the start row on, the three fill start, second and
    // end in turn.
    poPage->SetFocus(Page::LINE_Start);
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
    ASSERT_EQ(DDN::SegmentTabControllerC::PAGE_Map, Entry(ENTRY)->GetTabbedDialog()->GetActivePageIndex());
    ABL::MapDialogC* poMap = Entry(ENTRY)->GetMapController()->GetMapDialog();
    const double adTaps[][2] = {{0.0, 0.0}, {10.0, 10.0}, {20.0, 0.0}};
    for (const auto& adTap : adTaps)
        ASSERT_TRUE(poMap->Tap(adTap[0], adTap[1]));
    // Pressed while the map page is active, so the store has to take over the tapped points
    // without a change of page.
    Press(GUI::KeyC::Function(0));
    ASSERT_EQ(std::vector<long>{}, m_vlBoxes) << GUI::GetInfoMessage().ToUtf8();
    ASSERT_EQ(1u, LineCount());
    const GMP::CircularArcC oArc = StoredArc(L"1");
    EXPECT_NEAR(0.0, oArc.GetFromPoint().GetX(), 1e-9) << "from A";
    EXPECT_NEAR(10.0, oArc.GetRadius(), 1e-9) << "through B";
    EXPECT_NEAR(20.0, oArc.GetToPoint().GetX(), 1e-9) << "to C";
    // The store ended in the menu with the arc entry still selected; F1 opens it again at the
    // choice of method.
    Press(GUI::KeyC::Function(0));
    auto* poMethods = dynamic_cast<DDN::MethodDlgC*>(Methods(ENTRY)->GetDialog(DDN::MethodControllerC::DLG_Method));
    poMethods->GetSelectLine()->GetComboBoxInputCtrl()->SetSelectedId(DDN::AM_Radius);
    Press(GUI::KeyC::Function(0));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(DDN::AM_Radius, poMethods->GetSelectedId()) << "back on the method chosen";
    // The model keeps the choice too, not just the dialog.
    EXPECT_EQ(DDN::AM_Radius, m_poApp->GetDataNewModel()->m_lArcMethod);
}

TEST_F(KeyInArcTest, TheRadiusStoredLastIsOfferedAtTheNextStart)
{
    Point(L"A", 0.0, 0.0, 1.0);
    Point(L"C", 20.0, 0.0, 3.0);
    ASSERT_NE(nullptr, Open(ENTRY, DDN::AM_Radius));
    EXPECT_EQ(L"100.000", Shown(InputPage(ENTRY), Page::LINE_Radius)) << "no settings kept";
    // The sign is part of what has to be kept, as it chooses the side of the arc. The points are
    // left as offered, and 25 is more than half their distance of 20.
    Type(InputPage(ENTRY), Page::LINE_Radius, L"-25");
    Press(GUI::KeyC::Function(0));
    ASSERT_EQ(1u, LineCount());
    // Takes the model with it, so the radius offered next can come just from kept settings.
    // m_poApp would point to the deleted application and is reset before Open starts another.
    GUI::AppManagerC::Instance().DeleteApplications();
    m_poApp = nullptr;
    ASSERT_NE(nullptr, Open(ENTRY, DDN::AM_Radius));
    EXPECT_EQ(L"-25.000", Shown(InputPage(ENTRY), Page::LINE_Radius));
}
// SHIFT F5 on the input page of a new line and of a new arc takes the line id from the other
// sequence: the surveyor's own starts where the running one stands and runs on from what he
// typed; back on the running one the id skips a line the job got meanwhile.
struct IdModeCaseS
{
    // Also the last part of the test's name, so it has to be made of letters, digits and
    // underscores and differ between the cases.
    const char* pszEntry;
    long lEntry;
    long lMethod;
};

// Adds the parameter to the arc fixture through WithParamInterface; TestWithParam would bring in
// testing::Test a second time.
class KeyInLineIdModeTest : public KeyInArcTest, public testing::WithParamInterface<IdModeCaseS>
{
};

TEST_P(KeyInLineIdModeTest, TheLineIdSwitchesItsSequence)
{
    Point(L"A", 0.0, 0.0, 1.0);
    Point(L"B", 10.0, 10.0, 2.0);
    Point(L"C", 20.0, 0.0, 3.0);
    const long lEntry = GetParam().lEntry;
    ASSERT_NE(nullptr, Open(lEntry, GetParam().lMethod));
    Page* poPage = InputPage(lEntry);
    ASSERT_NE(nullptr, poPage);
    EXPECT_EQ(L"1", Shown(poPage, Page::LINE_LineId));
    // The key names the sequence it switches to, not the one in use: INDIV while the running one
    // is on, RUN while the surveyor's own is.
    EXPECT_EQ("INDIV", KeyCaption(GUI::FKEY_SHIFT_F5));
    Press(GUI::KeyC::Function(GUI::FKEY_SHIFT_F5));
    EXPECT_EQ("RUN", KeyCaption(GUI::FKEY_SHIFT_F5));
    EXPECT_EQ(L"1", Shown(poPage, Page::LINE_LineId));
    Type(poPage, Page::LINE_LineId, L"W1");
    Press(GUI::KeyC::Function(3));
    EXPECT_EQ("Line W1 stored.", GUI::GetInfoMessage().ToUtf8());
    EXPECT_EQ(L"W2", Shown(poPage, Page::LINE_LineId));
    // Stored past the entry, straight into the job. The running sequence still stood at 1, since
    // W1 came from the other one, so on the way back it finds its id taken and has to offer 2.
    ASSERT_FALSE(
        DDN::StoreNewLine(StringC(L"1"), GMP::LineC(GMP::Point3DC(0, 50, 0), GMP::Point3DC(5, 50, 0)), m_poDb.get())
            .IsNull());
    Press(GUI::KeyC::Function(GUI::FKEY_SHIFT_F5));
    EXPECT_EQ("INDIV", KeyCaption(GUI::FKEY_SHIFT_F5));
    EXPECT_EQ(L"2", Shown(poPage, Page::LINE_LineId)) << "1 was stored meanwhile";
    Press(GUI::KeyC::Function(GUI::FKEY_SHIFT_F5));
    // Each sequence keeps its own place: the detour over the running one has not moved W2.
    EXPECT_EQ(L"W2", Shown(poPage, Page::LINE_LineId));
    Press(GUI::KeyC::Function(3));
    EXPECT_EQ("Line W2 stored.", GUI::GetInfoMessage().ToUtf8()) << "the id switched to is the one stored";
    EXPECT_TRUE(m_vlBoxes.empty());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// The same walk for both entries. A line takes two points and an arc three, so the three points
// stored at the start serve either.
INSTANTIATE_TEST_SUITE_P(LineAndArc, KeyInLineIdModeTest,
                         testing::Values(IdModeCaseS{"Line", DDN::DMDataNewApplC::CTL_LINE_METHOD, DDN::LM_TwoPoints},
                                         IdModeCaseS{"Arc", ENTRY, DDN::AM_ThreePoints}),
                         [](const testing::TestParamInfo<IdModeCaseS>& oInfo) { return oInfo.param.pszEntry; });
} // namespace
