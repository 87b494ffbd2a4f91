// Editing a reference element by element, with and without shifting what follows.
#include "GtkTestSupport.h"

using namespace GtkTest;

namespace
{
// Every element's end points, to see that a failed edit left them as they were.
std::vector<double> Geometry(const GTK::GtkReference2DC& oReference)
{
    // Each element adds five numbers: the X and Y of both ends, then its type. The lists are
    // compared without tolerance, so even an edit undone with a rounding error would show.
    std::vector<double> vecValues;
    for (unsigned short i = 0; i < oReference.GetSegmentCount(); ++i)
    {
        const GMP::SegmentC* poSegment = oReference.GetSegment(i);
        for (const GMP::Point3DC& oPoint : {poSegment->GetFromPoint(), poSegment->GetToPoint()})
        {
            vecValues.push_back(oPoint.GetX());
            vecValues.push_back(oPoint.GetY());
        }
        vecValues.push_back(poSegment->GetGeometryType());
    }
    return vecValues;
}

TEST(EditingTest, RemovingTheFirstElementRefitsOrShiftsTheRest)
{
    struct CaseS
    {
        bool bShift;
        double dEndX, dEndY;
    };
    // The corner's second line runs from (0, 100) to (100, 100). Without shifting, its start is
    // pulled back to (0, 0) and its end stays. With shifting, the whole line moves 100 south and
    // ends at (100, 0).
    for (const CaseS& oCase : {CaseS{false, 100.0, 100.0}, CaseS{true, 100.0, 0.0}})
    {
        SCOPED_TRACE(oCase.bShift);
        auto poCorner = Corner();
        ASSERT_EQ(GTK::RES_OK, poCorner->RemoveSegment(0, oCase.bShift));
        ASSERT_EQ(1, poCorner->GetSegmentCount());
        ExpectPoint(0.0, 0.0, poCorner->GetStartPoint(), 1e-9);
        ExpectPoint(oCase.dEndX, oCase.dEndY, poCorner->GetEndPoint(), 1e-9);
    }
    auto poCorner = Corner();
    ASSERT_EQ(GTK::RES_OK, poCorner->RemoveSegment(1, false));
    ExpectPoint(0.0, 100.0, poCorner->GetEndPoint());
    AssertionCounter oAssertions;
    // Only index 0 is left by now, so 5 is out of range: the call fails and reports exactly one
    // assertion.
    EXPECT_EQ(GTK::RES_FAIL, poCorner->RemoveSegment(5, false));
    EXPECT_EQ(1UL, oAssertions.Count());
}

TEST(EditingTest, InsertingRefitsTheFollowingElementOrShiftsEverythingAfter)
{
    const GMP::LineC oStub = Line(0.0, 100.0, 0.0, 110.0);
    // Without shifting, the arc keeps its end and leaves the stub's end northwards: a
    // clockwise arc of radius 41 about (41, 110).
    auto poReference = LineArcLine();
    // The stub goes in before the arc, which becomes element 2. Starting at (0, 110) and heading
    // north, the arc has its centre at (r, 110). To reach (50, 150) it needs (50 - r) * (50 - r) +
    // 40 * 40 = r * r, so r = 41.
    ASSERT_EQ(GTK::RES_OK, poReference->InsertSegment(&oStub, 1, false));
    ASSERT_EQ(4, poReference->GetSegmentCount());
    const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(poReference->GetSegment(2));
    ASSERT_NE(nullptr, poArc);
    EXPECT_NEAR(41.0, poArc->GetRadius(), 1e-9);
    EXPECT_TRUE(poArc->IsClockwise());
    ExpectPoint(0.0, 110.0, poArc->GetFromPoint(), 1e-9);
    ExpectPoint(50.0, 150.0, poArc->GetToPoint(), 1e-9);
    // The reference holds an object of its own, not the caller's, so the same stub can be inserted
    // again below.
    EXPECT_NE(poReference->GetSegment(1), &oStub);

    // With shifting, the arc and the last line move 10 north unchanged.
    poReference = LineArcLine();
    ASSERT_EQ(GTK::RES_OK, poReference->InsertSegment(&oStub, 1, true));
    ExpectPoint(150.0, 160.0, poReference->GetEndPoint(), 1e-9);
    EXPECT_NEAR(50.0, dynamic_cast<const GMP::CircularArcC*>(poReference->GetSegment(2))->GetRadius(), 1e-9);

    // A following line keeps its end point.
    auto poCorner = Corner();
    const GMP::LineC oNorthStub = Line(0.0, 100.0, 0.0, 120.0);
    // The end point is kept at the cost of the direction: the line ran due east and now falls from
    // (0, 120) to (100, 100).
    ASSERT_EQ(GTK::RES_OK, poCorner->InsertSegment(&oNorthStub, 1, false));
    ExpectPoint(0.0, 120.0, poCorner->GetSegment(2)->GetFromPoint(), 1e-9);
    ExpectPoint(100.0, 100.0, poCorner->GetSegment(2)->GetToPoint(), 1e-9);
}

// The chord's turn from the tangent is taken the short way round north: a tangent just west
// of north and a chord just east of it make a clockwise arc.
TEST(EditingTest, AnArcRefittedAcrossNorthTurnsTheWayItsChordDoes)
{
    GTK::GtkReference2DC oReference(GTK::RT_Line2D, false);
    const GMP::LineC oNorth = Line(0.0, 0.0, 0.0, 10.0);
    // The arc turns 20 / 50 = 0.4 rad from north, so the azimuth of its chord is 0.2.
    const GMP::CircularArcC oArc = Arc(0.0, 10.0, 0.0, 50.0, 20.0, true);
    Append(oReference, {&oNorth, &oArc});
    const GMP::Point3DC oEnd = oArc.GetToPoint();
    // The new tangent, 6.2, is about 0.083 short of a full turn. Chord minus tangent is 0.2 - 6.2
    // = -6.0, which taken as it stands would be a left turn. Adding a full turn gives about 0.283,
    // a right turn, hence clockwise.
    ASSERT_EQ(GTK::RES_OK, oReference.FitSegmentStart(1, GMP::Point3DC(0.0, 10.0), 6.2));
    const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(oReference.GetSegment(1));
    ASSERT_NE(nullptr, poArc);
    EXPECT_TRUE(poArc->IsClockwise());
    EXPECT_NEAR(6.2, oReference.GetSegmentDirection(poArc, true), 1e-9);
    ExpectPoint(oEnd.GetX(), oEnd.GetY(), poArc->GetToPoint(), 1e-9);
}

TEST(EditingTest, EditsThatCannotBeMadeLeaveTheElementsAsTheyWere)
{
    // Transition curves cannot be refitted.
    GTK::GtkReference2DC oSpiral(GTK::RT_Line2D, false);
    const GMP::LineC oNorth = Line(0.0, 0.0, 0.0, 100.0);
    GMP::ClothoidC oEntry;
    ASSERT_EQ(GMP::GMP_S_OK, oEntry.Create(GMP::Point3DC(0.0, 100.0), MAT::ConvertAzimuthDirection(0.0),
                                           GMP::UNDEFINED_DOUBLE, 200.0, 50.0, true));
    Append(oSpiral, {&oNorth, &oEntry});
    const std::vector<double> vecBefore = Geometry(oSpiral);
    const GMP::LineC oStub = Line(0.0, 100.0, 0.0, 110.0);
    AssertionCounter oAssertions;
    // The first call would have to refit the clothoid behind the stub, the second has no element
    // to insert, and in the third index 2 equals the element count, so no element stands there.
    EXPECT_EQ(GTK::RES_FAIL, oSpiral.InsertSegment(&oStub, 1, false));
    EXPECT_EQ(GTK::RES_FAIL, oSpiral.InsertSegment(nullptr, 1, false));
    EXPECT_EQ(GTK::RES_FAIL, oSpiral.InsertSegment(&oStub, 2, true));
    EXPECT_EQ(vecBefore, Geometry(oSpiral));

    // In a profile a line cannot end before its new start, and the rest cannot be turned so
    // that an element runs backwards.
    GTK::GtkReference2DC oProfile(GTK::RT_Line2D, true);
    const GMP::LineC oUp = Line(0.0, 10.0, 50.0, 11.0);
    const GMP::LineC oOn = Line(50.0, 11.0, 100.0, 12.0);
    Append(oProfile, {&oUp, &oOn});
    const std::vector<double> vecProfile = Geometry(oProfile);
    // The second line ends at X = 100, behind the requested start at 120. In the next call,
    // turning it by -2.0 takes its direction from about 1.55 to -0.45, which points towards
    // smaller X.
    EXPECT_EQ(GTK::RES_FAIL, oProfile.FitSegmentStart(1, GMP::Point3DC(120.0, 11.0), HALF_PI));
    EXPECT_EQ(GTK::RES_FAIL, oProfile.Transform(GMP::TransformC(GMP::TranslationC(), -2.0), 1));
    EXPECT_EQ(vecProfile, Geometry(oProfile));

    // A parabola whose grades become equal cannot be refitted.
    GTK::GtkReference2DC oVertical(GTK::RT_Line2D, true);
    GMP::Parabola2C oSag;
    ASSERT_EQ(GMP::GMP_S_OK, oSag.Create(GMP::Point3DC(50.0, 11.0), GMP::Point3DC(150.0, 11.0), 5000.0));
    Append(oVertical, {&oUp, &oSag});
    const double dEndDirection = oVertical.GetSegmentDirection(&oSag, false);
    // Giving the curve its own end direction at the start makes both grades equal and leaves no
    // curvature. The level start in the next call differs from the end grade, so that refit
    // succeeds.
    EXPECT_EQ(GTK::RES_FAIL, oVertical.FitSegmentStart(1, GMP::Point3DC(50.0, 11.0), dEndDirection));
    EXPECT_EQ(GTK::RES_OK, oVertical.FitSegmentStart(1, GMP::Point3DC(50.0, 11.0), HALF_PI));
}

TEST(EditingTest, ReplacingChangesTheElementInPlace)
{
    // The last element changes alone.
    auto poCorner = Corner();
    // These addresses are compared and read after the edit: replacing must change the existing
    // object, so that pointers to the element and its neighbour stay usable.
    GMP::SegmentC* poFirst = poCorner->GetSegment(0);
    GMP::SegmentC* poLast = poCorner->GetSegment(1);
    const GMP::LineC oLonger = Line(0.0, 100.0, 200.0, 100.0);
    ASSERT_EQ(GTK::RES_OK, poCorner->ReplaceSegment(1, &oLonger, false));
    EXPECT_EQ(poLast, poCorner->GetSegment(1));
    ExpectPoint(200.0, 100.0, poCorner->GetEndPoint());
    ExpectPoint(0.0, 100.0, poFirst->GetToPoint());

    // Replacing the first element refits the next one or moves it.
    struct CaseS
    {
        bool bShift;
        double dX, dY;
    };
    // The second line is first lengthened to end at (200, 100). When the first line then grows
    // from 100 to 120, refitting keeps that end, while shifting moves it 20 north to (200, 120).
    for (const CaseS& oCase : {CaseS{false, 200.0, 100.0}, CaseS{true, 200.0, 120.0}})
    {
        SCOPED_TRACE(oCase.bShift);
        auto poReference = Corner();
        ASSERT_EQ(GTK::RES_OK, poReference->ReplaceSegment(1, &oLonger, false));
        const GMP::LineC oNorth = Line(0.0, 0.0, 0.0, 120.0);
        ASSERT_EQ(GTK::RES_OK, poReference->ReplaceSegment(0, &oNorth, oCase.bShift));
        ExpectPoint(0.0, 120.0, poReference->GetSegment(1)->GetFromPoint(), 1e-9);
        ExpectPoint(oCase.dX, oCase.dY, poReference->GetEndPoint(), 1e-9);
    }
    const GMP::CircularArcC oArc = Arc(0.0, 0.0, 0.0, 50.0, 10.0, true);
    auto poArcs = LineArcLine();
    // A length of 30 pi on radius 60 is a quarter circle, so the arc ends at (60, 160) instead of
    // (50, 150), and the line behind it moves by (10, 10).
    const GMP::CircularArcC oWider = Arc(0.0, 100.0, 0.0, 60.0, 30.0 * PI, true);
    ASSERT_EQ(GTK::RES_OK, poArcs->ReplaceSegment(1, &oWider, true));
    EXPECT_NEAR(60.0, dynamic_cast<const GMP::CircularArcC*>(poArcs->GetSegment(1))->GetRadius(), 1e-9);
    ExpectPoint(60.0, 160.0, poArcs->GetSegment(2)->GetFromPoint(), 1e-9);
    AssertionCounter oAssertions;
    // The replacements above are of the same kind as the element they replace. Here an arc is
    // offered for a line and is refused.
    EXPECT_EQ(GTK::RES_FAIL, poArcs->ReplaceSegment(0, &oArc, false));
}

TEST(EditingTest, MovingTurningAndTheZeroTransform)
{
    auto poReference = LineArcLine();
    const double dEndX = poReference->GetEndPoint().GetX();
    // The end is compared exactly, so a zero transform may not leave even a rounding error.
    ASSERT_EQ(GTK::RES_OK, poReference->Transform(GMP::TransformC(GMP::TranslationC(0.0, 0.0), 0.0), 0));
    EXPECT_EQ(dEndX, poReference->GetEndPoint().GetX());
    // Only the elements from index 1 on move. The joint is not closed: element 0 still ends at (0,
    // 100) while element 1 starts at (10, 95).
    ASSERT_EQ(GTK::RES_OK, poReference->Move(GMP::TranslationC(10.0, -5.0), 1));
    ExpectPoint(0.0, 100.0, poReference->GetSegment(0)->GetToPoint());
    ExpectPoint(10.0, 95.0, poReference->GetSegment(1)->GetFromPoint());
    // Unlike a removal, a move from an index past the end succeeds and changes nothing. The start
    // checked below, (60, 145), is (50, 150) moved by (10, -5) alone.
    ASSERT_EQ(GTK::RES_OK, poReference->Move(GMP::TranslationC(1.0, 1.0), 9));
    // The pivot is the start of the element at the given index: the last line keeps (60, 145) and
    // turns from east to north, ending at (60, 245).
    ASSERT_EQ(GTK::RES_OK, poReference->Rotate(-HALF_PI, 2));
    ExpectPoint(60.0, 145.0, poReference->GetSegment(2)->GetFromPoint(), 1e-9);
    ExpectPoint(60.0, 245.0, poReference->GetSegment(2)->GetToPoint(), 1e-9);
    AssertionCounter oAssertions;
    EXPECT_EQ(GTK::RES_NOT_IMPLEMENTED, poReference->ReservedTransform());
    EXPECT_EQ(1UL, oAssertions.Count());
}

// The results of earlier computations point at elements that an edit may release or
// re-create: every successful edit forgets them.
TEST(EditingTest, EveryEditForgetsTheResultsOfEarlierComputations)
{
    const GMP::LineC oStub = Line(0.0, 100.0, 0.0, 110.0);
    const GMP::LineC oNorth = Line(0.0, 0.0, 0.0, 90.0);
    struct CaseS
    {
        const char* pszEdit;
        std::function<GTK::ResultT(GTK::GtkReference2DC&)> fnEdit;
    };
    // One entry for each way of editing; a new editing method needs its own. The insert and
    // replace entries capture the lines above by reference, so those must outlive the table.
    const CaseS aCases[] = {
        {"remove", [](GTK::GtkReference2DC& o) { return o.RemoveSegment(0, false); }},
        {"insert", [&](GTK::GtkReference2DC& o) { return o.InsertSegment(&oStub, 1, true); }},
        {"replace", [&](GTK::GtkReference2DC& o) { return o.ReplaceSegment(0, &oNorth, false); }},
        {"move", [](GTK::GtkReference2DC& o) { return o.Move(GMP::TranslationC(1.0, 0.0), 0); }},
        {"rotate", [](GTK::GtkReference2DC& o) { return o.Rotate(0.1, 0); }},
        {"transform", [](GTK::GtkReference2DC& o) { return o.Transform(GMP::TransformC(GMP::TranslationC(1.0, 1.0), 0.2), 1); }},
        {"refit", [](GTK::GtkReference2DC& o) { return o.FitSegmentStart(1, GMP::Point3DC(0.0, 90.0), 0.0); }},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszEdit);
        auto poCorner = Corner();
        GMP::Point3DC oPoint, oFoot;
        double dChainage = 0.0, dOffset = 0.0;
        ASSERT_EQ(GTK::RES_OK, poCorner->ComputePointAtChainage(50.0, 1.0, oPoint));
        ASSERT_EQ(GTK::RES_OK, poCorner->ProjectPoint(GMP::Point3DC(1.0, 50.0), oFoot, dChainage, dOffset, 0.0));
        // Shows that there is a result to forget. Without it the checks after the edit could pass
        // on a reference that had never stored one.
        ASSERT_NE(nullptr, poCorner->GetDesignPoint().m_poSegment);
        ASSERT_EQ(GTK::RES_OK, oCase.fnEdit(*poCorner));
        EXPECT_EQ(nullptr, poCorner->GetDesignPoint().m_poSegment);
        EXPECT_EQ(nullptr, poCorner->GetBasePoint().m_poSegment);
        EXPECT_TRUE(poCorner->GetDesignPoint().m_oPoint.IsEmpty());
    }
}
} // namespace
