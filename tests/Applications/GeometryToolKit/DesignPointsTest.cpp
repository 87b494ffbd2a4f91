// The design points manager: key points, angle points, vertical key points, the interval
// window and navigation.
#include "GtkTestSupport.h"

#include "GTK_DesignPointsManager.h"

#include "Common/TextDatabaseC.h"
#include "GUI/MessageDialogC.h"

using namespace GtkTest;

namespace
{
// Every bit is set, so no type is filtered out. Tests drop single types with ALL_TYPES & ~type.
constexpr std::uint32_t ALL_TYPES = 0xFFFFFFFF;

// The line runs north from the origin, so a point's chainage is dStart plus its y coordinate,
// which lets the tests read expected values directly.
std::unique_ptr<GTK::GtkReference2DC> Straight(double dStart, double dLength)
{
    auto poReference = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
    const GMP::LineC oLine = Line(0.0, 0.0, 0.0, dLength);
    Append(*poReference, {&oLine});
    poReference->SetStartChainage(dStart);
    return poReference;
}

// Supplies the constructor values most tests do not care about: no vertical points, an interval of
// 1 and no separate curve interval. The interval comes last here but third in the constructor. The
// manager gets the bare pointer, so the tests create the reference first and thereby destroy it
// last.
std::unique_ptr<GTK::GtkDesignPointsManagerC> Manager(GTK::GtkReferenceGeometryC* poReference, double dOffset,
                                                      std::uint32_t ulHzMask = ALL_TYPES, std::uint32_t ulVertMask = 0,
                                                      bool bKeep = false, double dInterval = 1.0)
{
    return std::make_unique<GTK::GtkDesignPointsManagerC>(poReference, dOffset, dInterval, ulHzMask, ulVertMask, false,
                                                          1.0, 1.0, bKeep);
}

// Reads the horizontal type only; the vertical type is a separate field. The order of the list is
// kept, so comparisons check order as well as content.
std::vector<std::uint32_t> Types(const std::vector<GTK::DesignPointC*>& vecPoints)
{
    std::vector<std::uint32_t> vecTypes;
    for (const GTK::DesignPointC* poPoint : vecPoints)
    {
        vecTypes.push_back(poPoint->m_eType);
    }
    return vecTypes;
}

// Does not sort, so a list that is out of order shows up in the tests.
std::vector<double> Chainages(const std::vector<GTK::DesignPointC*>& vecPoints)
{
    std::vector<double> vecChainages;
    for (const GTK::DesignPointC* poPoint : vecPoints)
    {
        vecChainages.push_back(poPoint->m_dChainage);
    }
    return vecChainages;
}

// Answers every message box and remembers its number.
class MessageFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests compare the box texts with entries of this database, so it has to be loaded
        // first.
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        // The answer function captures this fixture and is held by the shared application manager.
        // TearDown has to take it out again before the fixture is gone. Answering with Enter keeps
        // a box from waiting for input.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecNumbers.push_back(oBox.GetMessageNumber());
            m_vecTexts.push_back(oBox.GetText().Std());
            return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        });
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().SetModalAnswer({});
        // The application manager outlives the test, so a fatal error left in it would reach the
        // next one.
        GUI::AppManagerC::Instance().ClearFatalError();
    }
    std::vector<long> m_vecNumbers;
    std::vector<std::wstring> m_vecTexts;
};

TEST(DesignPointTest, ANewRecordIsInvalidWithoutElement)
{
    const GTK::DesignPointC oPoint;
    EXPECT_EQ(GTK::DPT_Invalid, oPoint.m_eType);
    EXPECT_EQ(GTK::DPE_None, oPoint.m_eError);
    EXPECT_EQ(0.0, oPoint.m_dChainage);
    EXPECT_EQ(nullptr, oPoint.m_poSegment);
    EXPECT_TRUE(oPoint.m_oPoint.IsEmpty());
}

TEST(IntervalTest, TheWindowHoldsFiftyStationsEachSideOnWholeMultiplesFromChainageZero)
{
    struct CaseS
    {
        double dStart, dGoTo;
        double dMin, dMax;
        double dFirstBack, dFirstForward;
        bool bOffList;
    };
    // Before the start the backward walk goes on along the start extension, whose points
    // the mask leaves out; the window's bounds count them.
    const double NONE = 1e9;
    // At 100 the backward stations are 99 down to 50 and the forward ones 100 up to 149, fifty
    // each. At 100.3 they are 100 down to 51 and 101 up to 150, and the position itself is off the
    // list. At 0.3 the position is the reference's start, hence on the list, and all backward
    // stations lie before it on the extension.
    const CaseS aCases[] = {
        {0.0, 100.0, 50.0, 149.0, 99.0, 100.0, false},
        {0.0, 100.3, 51.0, 150.0, 100.0, 101.0, true},
        {-10.0, -2.5, -52.0, 47.0, -3.0, -2.0, true},
        {0.3, 0.3, -49.0, 50.0, NONE, 1.0, false},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.dGoTo);
        auto poReference = Straight(oCase.dStart, 1000.0);
        auto poManager = Manager(poReference.get(), 0.0, GTK::DPT_OnLine | GTK::DPT_BOP | GTK::DPT_EOP);
        poManager->GoToChainage(oCase.dGoTo, true);
        EXPECT_NEAR(oCase.dMin, poManager->GetMinChainage(), 1e-9);
        EXPECT_NEAR(oCase.dMax, poManager->GetMaxChainage(), 1e-9);
        EXPECT_EQ(oCase.bOffList, poManager->IsOffList());
        EXPECT_NEAR(oCase.dGoTo, poManager->GetCurrentPoint().m_dChainage, 1e-9);
        double dBack = NONE, dForward = NONE;
        const std::vector<double> vecSteps = Chainages(poManager->GetStepPoints());
        for (size_t i = 0; i < vecSteps.size(); ++i)
        {
            if (i > 0)
            {
                // Strictly ascending, so no station may appear twice either.
                EXPECT_LT(vecSteps[i - 1], vecSteps[i]);
            }
            // The last step below the position ends up in dBack, the first one at or above it in
            // dForward. The small margin makes a station that falls on the position count as
            // forward, such as 100 in the first case.
            if (vecSteps[i] < oCase.dGoTo - 1e-9)
            {
                dBack = vecSteps[i];
            }
            else if (dForward == NONE)
            {
                dForward = vecSteps[i];
            }
        }
        EXPECT_NEAR(oCase.dFirstBack, dBack, 1e-9);
        EXPECT_NEAR(oCase.dFirstForward, dForward, 1e-9);
    }
}

// Stations are counted in doubles: chainage / interval here is far beyond a 32-bit integer.
TEST(IntervalTest, LargeChainagesWithSmallIntervalsKeepTheirStations)
{
    auto poReference = Straight(3.0e6, 100.0);
    // With an interval of 0.001 the stations here have numbers around 3,000,000,500, above the
    // 2,147,483,647 that a signed 32-bit integer can hold.
    auto poManager = Manager(poReference.get(), 0.0, GTK::DPT_OnLine, 0, false, 0.001);
    poManager->GoToChainage(3.0e6 + 0.5, true);
    // Fifty steps back from .500 run from .499 to .450, and fifty forward from .500 to .549.
    EXPECT_NEAR(3.0e6 + 0.450, poManager->GetMinChainage(), 1e-6);
    EXPECT_NEAR(3.0e6 + 0.549, poManager->GetMaxChainage(), 1e-6);
    EXPECT_FALSE(poManager->IsOffList());
    EXPECT_NEAR(3.0e6 + 0.501, poManager->GetNextPoint(true)->m_dChainage, 1e-6);
}

TEST(IntervalTest, BeforeTheStartTheWalkRunsOnTheExtensionWhenTheMaskKeepsIt)
{
    for (const bool bWithExtension : {true, false})
    {
        SCOPED_TRACE(bWithExtension);
        auto poReference = Straight(0.0, 10.0);
        const std::uint32_t ulMask = GTK::DPT_OnLine | (bWithExtension ? static_cast<std::uint32_t>(GTK::DPT_Extension) : 0u);
        auto poManager = Manager(poReference.get(), 0.0, ulMask);
        // The window then reaches from -70 to 29, which is 100 stations, while the line itself
        // covers only 0 to 10.
        poManager->GoToChainage(-20.0, true);
        const std::vector<GTK::DesignPointC*>& vecSteps = poManager->GetStepPoints();
        size_t nExtension = 0;
        for (const GTK::DesignPointC* poPoint : vecSteps)
        {
            nExtension += poPoint->m_eType == GTK::DPT_Extension;
        }
        EXPECT_EQ(bWithExtension, nExtension > 0);
        // 50 each way: back on the extension, forward to its end, over the line and beyond;
        // the start and the end are key points.
        EXPECT_EQ(bWithExtension ? 98u : 9u, vecSteps.size());
    }
}

TEST(IntervalTest, AnArcTheOffsetDoesNotFitGetsNoIntervalPoints)
{
    // North 20, a clockwise arc of radius 5 (a quarter), east 20; offset 6 to the right.
    auto poReference = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
    const GMP::LineC oNorth = Line(0.0, 0.0, 0.0, 20.0);
    // The arc has its centre at (5, 20) and is 2.5 PI, about 7.854, long. It covers the chainages
    // 20 to 27.854.
    const GMP::CircularArcC oArc = Arc(0.0, 20.0, 0.0, 5.0, 2.5 * PI, true);
    const GMP::LineC oEast = Line(5.0, 25.0, 25.0, 25.0);
    Append(*poReference, {&oNorth, &oArc, &oEast});
    // An offset of 6 passes the centre of the radius 5 arc and may bring up message boxes. They
    // are answered here, and the handler is taken out again at the end of the test.
    GUI::AppManagerC::Instance().SetModalAnswer(
        [](const GUI::MessageDialogC&) { return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter)); });
    auto poManager = Manager(poReference.get(), 6.0, GTK::DPT_OnLine | GTK::DPT_OnArc | GTK::DPT_BOP);
    // The window from -40 to 59 spans the whole arc, so missing arc points cannot be explained by
    // its bounds.
    poManager->GoToChainage(10.0, true);
    for (const GTK::DesignPointC* poStep : poManager->GetStepPoints())
    {
        EXPECT_NE(GTK::DPT_OnArc, poStep->m_eType) << poStep->m_dChainage;
    }
    // Navigation jumps from the last point before the arc to the first one after it.
    poManager->GoToChainage(20.0, true);
    const GTK::DesignPointC* poNext = poManager->GetNextPoint(true);
    // The stations 21 to 27 would lie on the arc and are left out. The next one is 28, about 0.146
    // into the line to the east.
    EXPECT_NEAR(28.0, poNext->m_dChainage, 1e-9);
    EXPECT_EQ(GTK::DPT_OnLine, poNext->m_eType);
    EXPECT_EQ(poReference->GetSegment(2), poNext->m_poSegment);
    GUI::AppManagerC::Instance().SetModalAnswer({});
}

TEST(IntervalTest, CurveIntervalsAndTheIntervalSettings)
{
    auto poReference = LineArcLine(0.0);
    // The general interval is 10 and the one for curves is 2, so arc points 2 apart show that the
    // curve interval was used.
    GTK::GtkDesignPointsManagerC oManager(poReference.get(), 0.0, 10.0, GTK::DPT_OnLine | GTK::DPT_OnArc, 0, true,
                                          60.0, 2.0, false);
    oManager.GoToChainage(110.0, true);
    std::vector<double> vecArc;
    for (const GTK::DesignPointC* poStep : oManager.GetStepPoints())
    {
        if (poStep->m_eType == GTK::DPT_OnArc)
        {
            vecArc.push_back(poStep->m_dChainage);
        }
    }
    // The check below reads the first two entries.
    ASSERT_GE(vecArc.size(), 2u);
    EXPECT_NEAR(2.0, vecArc[1] - vecArc[0], 1e-9);

    // A step that is not positive would walk for ever: refused, and the values stay.
    AssertionCounter oAssertions;
    // Each call has one bad step, first the general interval and then the curve interval, and each
    // raises one assertion.
    oManager.SetIntervals(0.0, true, 60.0, 2.0);
    oManager.SetIntervals(10.0, true, 60.0, -1.0);
    EXPECT_EQ(2UL, oAssertions.Count());
    // The constructor refuses a negative interval in the same way, but the manager still ends up
    // with step points.
    GTK::GtkDesignPointsManagerC oRefused(poReference.get(), 0.0, -5.0, GTK::DPT_OnLine, 0, false, 1.0, 1.0, false);
    EXPECT_EQ(3UL, oAssertions.Count());
    EXPECT_FALSE(oRefused.GetStepPoints().empty());
    // Changes below the tolerance change nothing.
    const GTK::DesignPointC* poFirst = oManager.GetStepPoints().front();
    // Each value moves by just 0.00005, so the list must be left alone; the step to 5.0 below has
    // to rebuild it.
    oManager.SetIntervals(10.00005, true, 60.00005, 2.00005);
    EXPECT_EQ(poFirst, oManager.GetStepPoints().front());
    oManager.SetIntervals(5.0, true, 60.0, 2.0);
    EXPECT_NE(poFirst, oManager.GetStepPoints().front());
}

TEST(MergeTest, KeyPointsWinOverIntervalPointsAndCarryTheVerticalType)
{
    auto poReference = Straight(0.0, 30.0);
    auto poManager = Manager(poReference.get(), 0.0, GTK::DPT_OnLine | GTK::DPT_BOP | GTK::DPT_EOP);
    poManager->GoToChainage(0.0, true);
    const std::vector<GTK::DesignPointC*>& vecMerged = poManager->GetMergedPoints();
    // The stations 0 to 30 are 31. The start and the end are both stations and key points and
    // appear once each, as key points, so the count is not 33.
    ASSERT_EQ(31u, vecMerged.size());
    EXPECT_EQ(GTK::DPT_BOP, vecMerged.front()->m_eType);
    EXPECT_EQ(GTK::DPT_EOP, vecMerged.back()->m_eType);
    for (size_t i = 1; i + 1 < vecMerged.size(); ++i)
    {
        EXPECT_NEAR(static_cast<double>(i), vecMerged[i]->m_dChainage, 1e-9);
    }
}

TEST(NavigationTest, NextPreviousFirstAndLast)
{
    auto poReference = Straight(0.0, 5.0);
    auto poManager = Manager(poReference.get(), 0.0, GTK::DPT_OnLine | GTK::DPT_BOP | GTK::DPT_EOP);
    // A new manager stands on the start of the reference.
    EXPECT_EQ(GTK::DPT_BOP, poManager->GetCurrentPoint().m_eType);
    // With false the call only looks ahead: it returns the neighbour and leaves the current point
    // where it is, as the repeated check of the current type shows.
    const GTK::DesignPointC* poPeek = poManager->GetNextPoint(false);
    EXPECT_NEAR(1.0, poPeek->m_dChainage, 1e-9);
    EXPECT_EQ(GTK::DPT_BOP, poManager->GetCurrentPoint().m_eType);
    EXPECT_EQ(GTK::DPT_EOP, poManager->GetLastPoint(true)->m_eType);
    // On the last point there is no next one, and the call returns the last point again instead of
    // null. Stepping back from the first point behaves alike, as checked below.
    const GTK::DesignPointC* poLast = poManager->GetNextPoint(false);
    EXPECT_EQ(GTK::DPT_EOP, poLast->m_eType);
    EXPECT_NEAR(4.0, poManager->GetPreviousPoint(true)->m_dChainage, 1e-9);
    EXPECT_EQ(GTK::DPT_BOP, poManager->GetFirstPoint(true)->m_eType);
    EXPECT_EQ(GTK::DPT_BOP, poManager->GetPreviousPoint(true)->m_eType);

    // From a point off the list the next list point is at least a tolerance beyond it.
    poManager->GoToChainage(2.5);
    // A position between two stations belongs to no list entry. Stepping to a neighbour brings the
    // manager back onto the list.
    EXPECT_TRUE(poManager->IsOffList());
    EXPECT_NEAR(3.0, poManager->GetNextPoint(true)->m_dChainage, 1e-9);
    EXPECT_FALSE(poManager->IsOffList());
    // The step before moved the current point to 3, so the position is set again before trying the
    // other direction.
    poManager->GoToChainage(2.5);
    EXPECT_NEAR(2.0, poManager->GetPreviousPoint(true)->m_dChainage, 1e-9);
}

// Both ends on arcs the offset does not fit: their end points lie on the extension lines, yet
// the first and last points are the start and the end of the reference.
TEST(NavigationTest, FirstAndLastOnArcsTheOffsetDoesNotFit)
{
    auto poReference = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
    // A quarter of radius 10 from the origin to (10, 10). The offset of 20 used below is twice the
    // radius, so it lies beyond the centre, as it does on the last arc.
    const GMP::CircularArcC oFirst = Arc(0.0, 0.0, 0.0, 10.0, 5.0 * PI, true);
    const GMP::LineC oEast = Line(10.0, 10.0, 60.0, 10.0);
    const GMP::CircularArcC oLast = Arc(60.0, 10.0, HALF_PI, 10.0, 5.0 * PI, true);
    Append(*poReference, {&oFirst, &oEast, &oLast});
    poReference->SetStartChainage(1000.0);
    auto poManager = Manager(poReference.get(), 20.0);
    // Two quarter arcs of 5 PI each and a line of 50, counted from the start chainage of 1000.
    const double dEnd = 1050.0 + 10.0 * PI;
    poManager->GoToChainage(1020.0);
    // The failed offset shows in the type, which still says end or start, so the point is neither
    // dropped nor replaced by a neighbour.
    EXPECT_EQ(GTK::DPT_EOPArcOffsetFail, poManager->GetLastPoint(true)->m_eType);
    EXPECT_NEAR(dEnd, poManager->GetCurrentPoint().m_dChainage, 1e-9);
    EXPECT_EQ(GTK::DPT_BOPArcOffsetFail, poManager->GetFirstPoint(true)->m_eType);
    EXPECT_NEAR(1000.0, poManager->GetCurrentPoint().m_dChainage, 1e-9);
}

TEST(KeyPointTest, KeyPointsPerBoundary)
{
    struct CaseS
    {
        const char* pszName;
        // A function and not the finished reference, because the vector's initialiser list copies
        // its cases and a unique_ptr cannot be copied.
        std::function<std::unique_ptr<GTK::GtkReference2DC>()> fnBuild;
        double dOffset;
        std::uint32_t ulMask;
        std::vector<std::uint32_t> vecTypes;
    };
    // An arc gives its start, radius point, mid point and end, in that order. If the offset does
    // not fit, the start becomes DPT_ArcOffsetFail, the end DPT_PTF, and the mid point drops out
    // while the radius point stays. An arc at the very start or end of the reference has DPT_BOP
    // or DPT_EOP there in place of its own start or end type.
    const std::vector<CaseS> vecCases = {
        {"one line", [] { return Straight(0.0, 10.0); }, 0.0, ALL_TYPES, {GTK::DPT_BOP, GTK::DPT_EOP}},
        {"line, arc, line", [] { return LineArcLine(0.0); }, 0.0, ALL_TYPES,
         {GTK::DPT_BOP, GTK::DPT_ArcStart, GTK::DPT_RP, GTK::DPT_ArcMid, GTK::DPT_ArcEnd, GTK::DPT_EOP}},
        {"without radius points", [] { return LineArcLine(0.0); }, 0.0, ALL_TYPES & ~GTK::DPT_RP,
         {GTK::DPT_BOP, GTK::DPT_ArcStart, GTK::DPT_ArcMid, GTK::DPT_ArcEnd, GTK::DPT_EOP}},
        {"mask 0", [] { return LineArcLine(0.0); }, 0.0, 0, {}},
        {"an arc the offset does not fit",
         [] {
             auto po = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
             const GMP::LineC oNorth = Line(0.0, 0.0, 0.0, 20.0);
             const GMP::CircularArcC oArc = Arc(0.0, 20.0, 0.0, 5.0, 2.5 * PI, true);
             const GMP::LineC oEast = Line(5.0, 25.0, 25.0, 25.0);
             Append(*po, {&oNorth, &oArc, &oEast});
             return po;
         },
         6.0, ALL_TYPES, {GTK::DPT_BOP, GTK::DPT_ArcOffsetFail, GTK::DPT_RP, GTK::DPT_PTF, GTK::DPT_EOP}},
        {"a reference that starts with an arc",
         [] {
             auto po = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
             const GMP::CircularArcC oArc = Arc(0.0, 0.0, 0.0, 50.0, 20.0, false);
             Append(*po, {&oArc});
             return po;
         },
         0.00005, ALL_TYPES, {GTK::DPT_BOP, GTK::DPT_RP, GTK::DPT_ArcMid, GTK::DPT_EOP}},
    };
    for (const CaseS& oCase : vecCases)
    {
        SCOPED_TRACE(oCase.pszName);
        auto poReference = oCase.fnBuild();
        auto poManager = Manager(poReference.get(), oCase.dOffset, oCase.ulMask);
        EXPECT_EQ(oCase.vecTypes, Types(poManager->GetHzKeyPoints()));
    }
    // The mid point lies half the arc later, on the offset arc.
    auto poReference = LineArcLine(0.0);
    auto poManager = Manager(poReference.get(), 0.0);
    // Index 3 is the mid point in the order listed for this reference above, and index 2 is the
    // radius point.
    const GTK::DesignPointC& oMid = *poManager->GetHzKeyPoints()[3];
    EXPECT_NEAR(100.0 + 12.5 * PI, oMid.m_dChainage, 1e-9);
    // The centre is (50, 100), and half way round the quarter both coordinates differ from it by
    // 50 times sin 45 degrees, which is 25 times the root of 2.
    ExpectPoint(50.0 - 25.0 * std::sqrt(2.0), 100.0 + 25.0 * std::sqrt(2.0), oMid.m_oPoint, 1e-9);
    ExpectPoint(50.0, 100.0, poManager->GetHzKeyPoints()[2]->m_oPoint, 1e-9);
}

TEST(KeyPointTest, AnAreaResolvesItsStartAndEndAsOneKink)
{
    auto poArea = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Area2D, false);
    const GMP::LineC oA = Line(0.0, 0.0, 0.0, 10.0);
    const GMP::LineC oB = Line(0.0, 10.0, 10.0, 10.0);
    const GMP::LineC oC = Line(10.0, 10.0, 10.0, 0.0);
    const GMP::LineC oD = Line(10.0, 0.0, 0.0, 0.0);
    Append(*poArea, {&oA, &oB, &oC, &oD});
    // Outside the square (left of the clockwise walk): the corners become break points.
    auto poManager = Manager(poArea.get(), -1.0);
    const std::vector<GTK::DesignPointC*>& vecKeys = poManager->GetHzKeyPoints();
    ASSERT_FALSE(vecKeys.empty());
    EXPECT_EQ(GTK::DPT_BOP_BPF, vecKeys.front()->m_eType);
    // The last side runs west along y = 0 and the first one north along x = 0. Their offset lines
    // y = -1 and x = -1 cross at (-1, -1). Taken singly, the start would be at (-1, 0) and the end
    // at (0, -1).
    ExpectPoint(-1.0, -1.0, vecKeys.front()->m_oPoint, 1e-9);
    EXPECT_EQ(GTK::DPT_EOP_BPB, vecKeys.back()->m_eType);
    ExpectPoint(-1.0, -1.0, vecKeys.back()->m_oPoint, 1e-9);
}

// A right-angled turn to the right: north, then east at chainage 100; a positive offset
// lies inside the bend.
TEST(AnglePointTest, TheRightAngledBendOnBothSidesWithTheFlagBothWays)
{
    struct CaseS
    {
        double dOffset;
        bool bKeep;
        std::vector<std::uint32_t> vecTypes;
        std::vector<double> vecChainages;
        std::vector<std::pair<double, double>> vecPoints;
    };
    // At offset 2 the offset lines x = 2 and y = 98 cross at (2, 98). Measured along the first
    // line that is chainage 98, a DPT_BPB; with the keep flag it is measured along the second
    // line, where x = 2 gives 102, a DPT_BPF. At offset -2 the crossing is (-2, 102), so the
    // chainages change places, 102 and 98, and only the break point remains. At offset 0 there is
    // a single point, and the flag decides just its type.
    const CaseS aCases[] = {
        {2.0, false, {GTK::DPT_APB, GTK::DPT_BPB, GTK::DPT_AnglePointOffset}, {100.0, 98.0, 100.0},
         {{2.0, 100.0}, {2.0, 98.0}, {0.0, 98.0}}},
        {2.0, true, {GTK::DPT_APB, GTK::DPT_BPF, GTK::DPT_AnglePointOffset}, {100.0, 102.0, 100.0},
         {{2.0, 100.0}, {2.0, 98.0}, {0.0, 98.0}}},
        {-2.0, false, {GTK::DPT_BPB}, {102.0}, {{-2.0, 102.0}}},
        {-2.0, true, {GTK::DPT_BPF}, {98.0}, {{-2.0, 102.0}}},
        {0.0, false, {GTK::DPT_APB}, {100.0}, {{0.0, 100.0}}},
        {0.0, true, {GTK::DPT_AnglePointOffset}, {100.0}, {{0.0, 100.0}}},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(std::to_string(oCase.dOffset) + (oCase.bKeep ? " keep" : ""));
        auto poCorner = Corner();
        auto poManager = Manager(poCorner.get(), oCase.dOffset, ALL_TYPES, 0, oCase.bKeep);
        // Leaves out the start and the end of the reference, so that only the points of the bend
        // remain.
        std::vector<GTK::DesignPointC*> vecKink(poManager->GetHzKeyPoints().begin() + 1,
                                                poManager->GetHzKeyPoints().end() - 1);
        EXPECT_EQ(oCase.vecTypes, Types(vecKink));
        // The vectors are read by one index below, so unequal sizes must stop the test here.
        ASSERT_EQ(oCase.vecTypes.size(), vecKink.size());
        for (size_t i = 0; i < vecKink.size(); ++i)
        {
            EXPECT_NEAR(oCase.vecChainages[i], vecKink[i]->m_dChainage, 1e-9);
            ExpectPoint(oCase.vecPoints[i].first, oCase.vecPoints[i].second, vecKink[i]->m_oPoint, 1e-9);
        }
        // Break points are ordered, and found, at the kink.
        poManager->GoToChainage(100.0, true);
        // The break point's own chainage is 98 or 102, yet going to 100 has to find the first
        // point of the bend.
        EXPECT_EQ(oCase.vecTypes.front(), poManager->GetCurrentPoint().m_eType);
    }
}

TEST(AnglePointTest, StraightJoinsReversalsAndSmallKinks)
{
    struct CaseS
    {
        const char* pszName;
        double dAngle;  // the second line's turn off north
        double dSecond; // its length
        std::uint32_t eType;
        std::uint32_t eError;
    };
    // In the first two cases the two offset lines are parallel and have no single crossing, which
    // must count as an ordinary point and not as an error. In the third the turn is 0.001 and the
    // second line only 0.005 long, and this is reported as a small kink.
    const CaseS aCases[] = {
        {"collinear", 0.0, 50.0, GTK::DPT_APB, GTK::DPE_None},
        {"a full reversal", PI, 50.0, GTK::DPT_APB, GTK::DPE_None},
        {"a small kink beside a very short line", 0.001, 0.005, GTK::DPT_AnglePoint, GTK::DPE_SmallKink},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        auto poReference = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
        const GMP::LineC oA = Line(0.0, 0.0, 0.0, 50.0);
        // The angle is an azimuth, so its sine gives the x part and its cosine the y part. An
        // angle of 0 carries on north, PI goes back over the first line.
        const GMP::LineC oB = Line(0.0, 50.0, oCase.dSecond * std::sin(oCase.dAngle),
                                   50.0 + oCase.dSecond * std::cos(oCase.dAngle));
        Append(*poReference, {&oA, &oB});
        GUI::AppManagerC::Instance().SetModalAnswer(
            [](const GUI::MessageDialogC&) { return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter)); });
        auto poManager = Manager(poReference.get(), 1.0);
        // Start, joint and end; the joint at index 1 is the point under test.
        ASSERT_EQ(3u, poManager->GetHzKeyPoints().size());
        EXPECT_EQ(oCase.eType, poManager->GetHzKeyPoints()[1]->m_eType);
        EXPECT_EQ(oCase.eError, poManager->GetHzKeyPoints()[1]->m_eError);
        GUI::AppManagerC::Instance().SetModalAnswer({});
    }
    // A tangential joint of a line and an arc stays as it is.
    auto poCurve = LineArcLine(0.0);
    auto poManager = Manager(poCurve.get(), 3.0);
    EXPECT_EQ(GTK::DPT_ArcStart, poManager->GetHzKeyPoints()[1]->m_eType);
}

// In a profile, x is the distance along the plan line and y the height. With the start chainage of
// 1000 a key point at x therefore has chainage 1000 + x.
class VerticalKeyPointTest : public ::testing::Test
{
protected:
    // A straight 400 long at start chainage 1000 with a profile of the given elements.
    std::unique_ptr<GTK::GtkReference3DC> WithProfile(const std::vector<const GMP::SegmentC*>& vecProfile)
    {
        auto po3D = std::make_unique<GTK::GtkReference3DC>(GTK::RT_Line3D);
        const GMP::LineC oPlan = Line(0.0, 0.0, 0.0, 400.0);
        Append(*po3D, {&oPlan});
        Append(*po3D->GetVerticalAlignment(), vecProfile);
        po3D->SetStartChainage(1000.0);
        return po3D;
    }
};

TEST_F(VerticalKeyPointTest, GradesCurvesAndTheirExtremes)
{
    const GMP::LineC oGrade = Line(0.0, 10.0, 400.0, 14.0);
    GMP::Parabola2C oCrest, oSkewed;
    // The curve is 200 long around x = 200 and so runs from 100 to 300. Its equal grades put the
    // highest point in the middle.
    ASSERT_EQ(GMP::GMP_S_OK, oCrest.SetFromPVI(GMP::Point3DC(200.0, 12.0), 0.02, -0.02, 200.0));
    // Grades +0.03 and -0.01: the grade is zero 150 from the start.
    ASSERT_EQ(GMP::GMP_S_OK, oSkewed.SetFromPVI(GMP::Point3DC(200.0, 12.0), 0.03, -0.01, 200.0));
    const GMP::LineC oBefore = Line(0.0, 10.0, 100.0, 10.0 + 100.0 * 0.02);
    const GMP::LineC oAfter = Line(300.0, 12.0 - 100.0 * 0.02, 400.0, 10.0);
    // Meets the skewed curve at x = 100 with height 9, and oSkewAfter takes over from it at x =
    // 300 with height 11.
    const GMP::LineC oSkewBefore = Line(0.0, 12.0 - 200.0 * 0.03, 100.0, 12.0 - 100.0 * 0.03);
    const GMP::LineC oSkewAfter = Line(300.0, 11.0, 400.0, 10.0);
    // A sag arc of radius 1000 whose centre lies above x 200.
    GMP::CircularArcC oSag;
    // Half the chord is 50, so the centre lies the root of 1000² - 50² above the ends, which puts
    // both at a distance of 1000. Counter-clockwise from left to right, the arc passes below the
    // centre and is lowest at x = 200.
    ASSERT_EQ(GMP::GMP_S_OK, oSag.Create(GMP::Point3DC(150.0, 11.25), GMP::Point3DC(250.0, 11.25),
                                         GMP::Point3DC(200.0, 11.25 + std::sqrt(1000.0 * 1000.0 - 50.0 * 50.0)), false,
                                         1e-9));
    const GMP::LineC oSagBefore = Line(0.0, 20.0, 150.0, 11.25);
    struct CaseS
    {
        const char* pszName;
        std::vector<const GMP::SegmentC*> vecProfile;
        std::vector<std::uint32_t> vecTypes;
        std::vector<double> vecChainages;
    };
    // For the skewed curve the grade falls by 0.04 over 200, so 0.03 is used up after 150: 1000 +
    // 100 + 150 gives the high point at 1250. The sag profile stops at x = 250, and its end point
    // is there at 1250 although the plan goes on to 1400.
    const CaseS aCases[] = {
        {"one grade", {&oGrade}, {GTK::DPT_BOP, GTK::DPT_EOP}, {1000.0, 1400.0}},
        {"a symmetric crest", {&oBefore, &oCrest, &oAfter},
         {GTK::DPT_BOP, GTK::DPT_ArcStart, GTK::DPT_HighPoint, GTK::DPT_ArcEnd, GTK::DPT_EOP},
         {1000.0, 1100.0, 1200.0, 1300.0, 1400.0}},
        {"grades of different size", {&oSkewBefore, &oSkewed, &oSkewAfter},
         {GTK::DPT_BOP, GTK::DPT_ArcStart, GTK::DPT_HighPoint, GTK::DPT_ArcEnd, GTK::DPT_EOP},
         {1000.0, 1100.0, 1250.0, 1300.0, 1400.0}},
        {"a sag arc", {&oSagBefore, &oSag}, {GTK::DPT_BOP, GTK::DPT_ArcStart, GTK::DPT_LowPoint, GTK::DPT_EOP},
         {1000.0, 1150.0, 1200.0, 1250.0}},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        auto po3D = WithProfile(oCase.vecProfile);
        GTK::GtkDesignPointsManagerC oManager(po3D.get(), 0.0, 1.0, ALL_TYPES, ALL_TYPES, false, 1.0, 1.0, false);
        std::vector<std::uint32_t> vecTypes;
        for (const GTK::DesignPointC* poPoint : oManager.GetVertKeyPoints())
        {
            // The vertical type is a field of its own, which is why the Types helper does not
            // serve here.
            vecTypes.push_back(poPoint->m_eVertType);
        }
        EXPECT_EQ(oCase.vecTypes, vecTypes);
        const std::vector<double> vecChainages = Chainages(oManager.GetVertKeyPoints());
        ASSERT_EQ(oCase.vecChainages.size(), vecChainages.size());
        for (size_t i = 0; i < vecChainages.size(); ++i)
        {
            EXPECT_NEAR(oCase.vecChainages[i], vecChainages[i], 1e-6);
        }
    }
}

TEST_F(VerticalKeyPointTest, AVerticalKeyPointOnAHorizontalOneIsOneEntryWithBothTypes)
{
    const GMP::LineC oGrade = Line(0.0, 10.0, 400.0, 14.0);
    auto po3D = WithProfile({&oGrade});
    // Without extension points, nothing in the merged list comes before the start of the
    // reference.
    GTK::GtkDesignPointsManagerC oManager(po3D.get(), 0.0, 1.0, ALL_TYPES & ~GTK::DPT_Extension, ALL_TYPES, false, 1.0,
                                          1.0, false);
    const GTK::DesignPointC* poFirst = oManager.GetMergedPoints().front();
    EXPECT_EQ(GTK::DPT_BOP, poFirst->m_eType);
    EXPECT_EQ(GTK::DPT_BOP, poFirst->m_eVertType);
    // The second entry is already the first station after the start, so the vertical start was not
    // added as a separate entry at 1000.
    EXPECT_NEAR(1001.0, oManager.GetMergedPoints()[1]->m_dChainage, 1e-9);
    // A plan reference or a vertical mask of 0 has none.
    GTK::GtkDesignPointsManagerC oNoMask(po3D.get(), 0.0, 1.0, ALL_TYPES, 0, false, 1.0, 1.0, false);
    EXPECT_TRUE(oNoMask.GetVertKeyPoints().empty());
    auto poPlan = Straight(0.0, 10.0);
    GTK::GtkDesignPointsManagerC oPlan(poPlan.get(), 0.0, 1.0, ALL_TYPES, ALL_TYPES, false, 1.0, 1.0, false);
    EXPECT_TRUE(oPlan.GetVertKeyPoints().empty());
}

TEST_F(MessageFixture, EachPointErrorGetsItsMessage)
{
    // The offset reaches the centre of the arc of radius 5.
    auto poReference = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
    const GMP::LineC oNorth = Line(0.0, 0.0, 0.0, 20.0);
    const GMP::CircularArcC oArc = Arc(0.0, 20.0, 0.0, 5.0, 2.5 * PI, true);
    Append(*poReference, {&oNorth, &oArc});
    auto poManager = Manager(poReference.get(), 6.0, GTK::DPT_OnLine);
    // Creating the manager can bring up messages too. They are dropped so that only those of
    // GoToChainage are counted.
    m_vecNumbers.clear();
    m_vecTexts.clear();
    // The arc begins at 20, so 22 lies on it, where an offset of 6 exceeds the radius of 5.
    poManager->GoToChainage(22.0);
    EXPECT_EQ(std::vector<long>{8054}, m_vecNumbers);
    EXPECT_EQ(TextDatabaseC::Instance().Get(10010, 8686), m_vecTexts.front());

    // A small kink next to a very short line.
    auto poKink = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
    const GMP::LineC oA = Line(0.0, 0.0, 0.0, 50.0);
    const GMP::LineC oB = Line(0.0, 50.0, 0.005 * std::sin(0.001), 50.0 + 0.005 * std::cos(0.001));
    Append(*poKink, {&oA, &oB});
    auto poKinkManager = Manager(poKink.get(), 1.0, GTK::DPT_AnglePoint | GTK::DPT_BOP);
    m_vecNumbers.clear();
    m_vecTexts.clear();
    // The joint of the two lines, where the key point with the small kink lies.
    poKinkManager->GoToChainage(50.0, true);
    EXPECT_EQ(std::vector<long>{8063}, m_vecNumbers);
    EXPECT_EQ(TextDatabaseC::Instance().Get(0, 10884), m_vecTexts.front());

    // Two clockwise arcs of radius 10 meeting at a kink of 30 degrees: 9 to the right their
    // offset circles of radius 1 do not meet.
    auto poArcs = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
    const GMP::CircularArcC oFirst = Arc(0.0, 0.0, 0.0, 10.0, 5.0, true);
    // GetToDir counts from east while the Arc helper takes an azimuth. The direction is converted
    // before the kink of 30 degrees is added.
    const GMP::CircularArcC oSecond = Arc(oFirst.GetToPoint().GetX(), oFirst.GetToPoint().GetY(),
                                          MAT::ConvertAzimuthDirection(oFirst.GetToDir()) + PI / 6.0, 10.0, 5.0, true);
    Append(*poArcs, {&oFirst, &oSecond});
    auto poArcsManager = Manager(poArcs.get(), 9.0, GTK::DPT_ArcStart | GTK::DPT_BOP);
    // Index 0 is the start of the reference, index 1 the joint of the two arcs. It lies at
    // chainage 5, the length of the first arc, which is where the manager is sent below.
    EXPECT_EQ(GTK::DPE_NoIntersection, poArcsManager->GetHzKeyPoints()[1]->m_eError);
    m_vecNumbers.clear();
    m_vecTexts.clear();
    poArcsManager->GoToChainage(5.0, true);
    EXPECT_EQ(std::vector<long>{8062}, m_vecNumbers);
    EXPECT_EQ(TextDatabaseC::Instance().Get(0, 10883), m_vecTexts.front());

    // An offset no point can be computed at: the window around a failed point of the first
    // of two lines.
    auto poCorner = Corner();
    auto poUndefined = Manager(poCorner.get(), GMP::UNDEFINED_DOUBLE, GTK::DPT_BOP);
    m_vecNumbers.clear();
    m_vecTexts.clear();
    // Chainage 50 is inside the first line, away from the bend, so the undefined offset alone
    // makes the point fail.
    poUndefined->GoToChainage(50.0, true);
    EXPECT_EQ(GTK::DPE_Failed, poUndefined->GetCurrentPoint().m_eError);
    EXPECT_EQ(std::vector<long>{8064}, m_vecNumbers);
    EXPECT_EQ(TextDatabaseC::Instance().Get(0, 10885), m_vecTexts.front());
    // All the errors above are reported to the user and none of them ends in a fatal error.
    EXPECT_TRUE(GUI::AppManagerC::Instance().GetFatalError().empty());
}

TEST(ManagerTest, CopiesOwnTheirPointsAndTheOffsetsOfTheCurrentPoint)
{
    auto poReference = LineArcLine(0.0);
    auto poManager = Manager(poReference.get(), 2.0);
    auto poCopy = std::make_unique<GTK::GtkDesignPointsManagerC>(*poManager);
    EXPECT_EQ(poManager->GetMergedPoints().size(), poCopy->GetMergedPoints().size());
    // Equal in number but at different addresses: the copy has records of its own. It also starts
    // without observers.
    EXPECT_NE(poManager->GetMergedPoints().front(), poCopy->GetMergedPoints().front());
    EXPECT_EQ(0u, poCopy->GetSubject().GetObserverCount());
    // Moves only the copy; the original has to stay on its start.
    poCopy->GetNextPoint(true);
    EXPECT_EQ(GTK::DPT_BOP, poManager->GetCurrentPoint().m_eType);
    EXPECT_EQ(2.0, poManager->GetCurrentOffset());
    GTK::GtkDesignPointsManagerC oAssigned(poReference.get());
    oAssigned = *poCopy;
    // The source is destroyed before the assigned manager is read, so any record still shared
    // between them would be dangling. The type read below also shows that the moved position was
    // taken over.
    poCopy.reset();
    EXPECT_NE(GTK::DPT_BOP, oAssigned.GetCurrentPoint().m_eType);

    // A radius point's offset is the signed radius.
    for (const GTK::DesignPointC* poPoint : poManager->GetHzKeyPoints())
    {
        if (poPoint->m_eType == GTK::DPT_RP)
        {
            poManager->SetCurrentPoint(*poPoint);
        }
    }
    // On the radius point the offset is that of the arc's centre, 50 to the right for this
    // clockwise arc, and no longer the manager's own 2.
    EXPECT_EQ(50.0, poManager->GetCurrentOffset());
    EXPECT_EQ(50.0, poManager->GetCurrentPointOffset());
    poManager->GoToChainage(0.0);
    AssertionCounter oAssertions;
    // The current point is no longer the radius point, while the offset still is the radius. The
    // call raises one assertion and returns the 50 all the same.
    EXPECT_EQ(50.0, poManager->GetCurrentPointOffset());
    EXPECT_EQ(1UL, oAssertions.Count());
}

TEST(ManagerTest, ANullReferenceGivesEmptyListsAndFailures)
{
    AssertionCounter oAssertions;
    GTK::GtkDesignPointsManagerC oManager(nullptr, 1.0, 1.0, ALL_TYPES, ALL_TYPES, false, 1.0, 1.0, false);
    // The number of assertions is left open; what counts is that the null reference is reported at
    // all.
    EXPECT_GE(oAssertions.Count(), 1UL);
    EXPECT_TRUE(oManager.GetMergedPoints().empty());
    // There is still a current point to read, an invalid one, so callers need no null check.
    EXPECT_EQ(GTK::DPT_Invalid, oManager.GetCurrentPoint().m_eType);
    GMP::Point3DC oFoot;
    double dChainage = 0.0, dOffset = 0.0;
    EXPECT_EQ(GTK::RES_FAIL, oManager.ComputeBasePoint(GMP::Point3DC(0.0, 0.0), oFoot, dChainage, dOffset, 0.0));
}
} // namespace

TEST(AnglePointTest, AKinkIntoAnArcMeetsTheOffsetCircle)
{
    // North 100, then a right-hand arc of radius 10 leaving eastwards: centre (0, 90).
    struct CaseS
    {
        double dOffset;
        bool bKeep;
        std::vector<std::uint32_t> vecTypes;
        std::vector<double> vecChainages;
        std::vector<std::pair<double, double>> vecPoints;
    };
    // The arc's offset circles have radius 10 - 2 = 8 and 10 + 2 = 12. With x² = 4 the height
    // above the centre is the root of 64 - 4 = 60 or of 144 - 4 = 140.
    const double dInner = 90.0 + std::sqrt(60.0);  // x = 2 on the circle of radius 8
    const double dOuter = 90.0 + std::sqrt(140.0); // x = -2 on the circle of radius 12
    // A DPT_BPB is measured along the north line, so its chainage is the y of the crossing, about
    // 97.746 or 101.832. With the keep flag it is measured from the arc's start instead: x = -2
    // lies 2 before it on the eastward extension, which gives 98.
    const CaseS aCases[] = {
        {2.0, false, {GTK::DPT_APB, GTK::DPT_BPB, GTK::DPT_AnglePointOffset}, {100.0, dInner, 100.0},
         {{2.0, 100.0}, {2.0, dInner}, {0.0, 98.0}}},
        {-2.0, false, {GTK::DPT_BPB}, {dOuter}, {{-2.0, dOuter}}},
        {-2.0, true, {GTK::DPT_BPF}, {98.0}, {{-2.0, dOuter}}},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(std::to_string(oCase.dOffset) + (oCase.bKeep ? " keep" : ""));
        auto poReference = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
        const GMP::LineC oNorth = Line(0.0, 0.0, 0.0, 100.0);
        const GMP::CircularArcC oArc = Arc(0.0, 100.0, PI / 2.0, 10.0, 5.0 * PI, true);
        Append(*poReference, {&oNorth, &oArc});
        // The mask leaves out the arc's own points, so that those of the kink follow straight
        // after the start.
        auto poManager = Manager(poReference.get(), oCase.dOffset, GTK::DPT_BOP | GTK::DPT_APB | GTK::DPT_BPB |
                                                                     GTK::DPT_BPF | GTK::DPT_AnglePointOffset,
                                 0, oCase.bKeep);
        // Skips the start and takes as many points as the case expects. The list must hold at
        // least that many more, or the iterators would run past its end.
        std::vector<GTK::DesignPointC*> vecKink(poManager->GetHzKeyPoints().begin() + 1,
                                                poManager->GetHzKeyPoints().begin() + 1 +
                                                    static_cast<std::ptrdiff_t>(oCase.vecTypes.size()));
        EXPECT_EQ(oCase.vecTypes, Types(vecKink));
        for (size_t i = 0; i < vecKink.size(); ++i)
        {
            EXPECT_NEAR(oCase.vecChainages[i], vecKink[i]->m_dChainage, 1e-9);
            ExpectPoint(oCase.vecPoints[i].first, oCase.vecPoints[i].second, vecKink[i]->m_oPoint, 1e-9);
        }
    }
}
