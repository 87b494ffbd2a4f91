// The reference in plan: conventions, elements at chainages, points at chainage and offset,
// projections, loading, offset limits.
#include "GtkTestSupport.h"

#include "GMP/Polyline2DC.h"

using namespace GtkTest;

namespace
{
// A quarter turn of the radius 50 arc in LineArcLine: 50 * PI / 2 = 25 * PI, about 78.54.
const double ARC_LENGTH = 25.0 * PI;
// LineArcLine starts at chainage 1000 and has a line of 100, the arc and a second line of 100, so
// its joints lie at 1100 and about 1178.54 and its end at about 1278.54.
const double END = 1000.0 + 200.0 + ARC_LENGTH;

// Pins the sign conventions that the expected values in the later tests are worked out from. A
// change of sign here would turn up there as mirrored points.
TEST(ConventionsTest, AzimuthsOffsetsAndTurnsMeanWhatASurveyorExpects)
{
    // A unit step in azimuth a moves by (sin a, cos a): the end extension of a line of
    // azimuth 30 degrees.
    GTK::GtkReference2DC oLine(GTK::RT_Line2D, false);
    const double dAzimuth = PI / 6.0;
    const GMP::LineC oElement = Line(0.0, 0.0, 10.0 * std::sin(dAzimuth), 10.0 * std::cos(dAzimuth));
    Append(oLine, {&oElement});
    EXPECT_NEAR(dAzimuth, oLine.GetSegmentDirection(&oElement, true), 1e-12);
    // The end extension is one unit long and runs on in the element's direction, so its far end
    // lies 10 + 1 = 11 from the origin.
    ExpectPoint(11.0 * std::sin(dAzimuth), 11.0 * std::cos(dAzimuth), oLine.GetEndExtension().GetToPoint(), 1e-9);

    // A point east of a northward reference has a positive offset.
    auto poCorner = Corner();
    GMP::Point3DC oFoot;
    double dChainage = 0.0, dOffset = 0.0;
    // The point (3, 40) has its foot at (0, 40) on the northward first line, 3 to the west of it.
    ASSERT_EQ(GTK::RES_OK, poCorner->ProjectPoint(GMP::Point3DC(3.0, 40.0), oFoot, dChainage, dOffset, 0.0));
    EXPECT_NEAR(3.0, dOffset, 1e-12);

    // A clockwise arc's centre lies on the right: a positive offset of the radius reaches it.
    auto poCurve = LineArcLine();
    GMP::Point3DC oPoint;
    // An offset of 49 on a radius of 50 stops 1 short of the centre (50, 100). An offset that
    // reaches past the centre is refused in the middle of an arc, as a later test shows.
    EXPECT_EQ(GTK::RES_OK, poCurve->ComputePointAtChainage(1100.0 + ARC_LENGTH / 2.0, 49.0, oPoint));
    EXPECT_NEAR(1.0, oPoint.GetDistance2D(GMP::Point3DC(50.0, 100.0)), 1e-9);

    // A positive azimuth difference turns clockwise: north turned by +90 degrees heads east.
    GTK::GtkReference2DC oTurned(GTK::RT_Line2D, false);
    const GMP::LineC oNorth = Line(0.0, 0.0, 0.0, 10.0);
    Append(oTurned, {&oNorth});
    ASSERT_EQ(GTK::RES_OK, oTurned.Rotate(HALF_PI, 0));
    // The start stays at the origin while the end swings from (0, 10) to (10, 0).
    ExpectPoint(10.0, 0.0, oTurned.GetEndPoint(), 1e-12);
}

// With no elements there is nothing to extrapolate from: the lookup gives null, the computation
// fails, and the end points come back as empty points rather than as the origin.
TEST(ReferenceTest, AnEmptyReferenceAnswersNothing)
{
    GTK::GtkReference2DC oEmpty(GTK::RT_Line2D, false);
    std::uint32_t nIndex = 7;
    double dStart = 0.0;
    GMP::Point3DC oPoint;
    EXPECT_EQ(0.0, oEmpty.GetLength());
    EXPECT_TRUE(oEmpty.GetStartPoint().IsEmpty());
    EXPECT_TRUE(oEmpty.GetEndPoint().IsEmpty());
    EXPECT_EQ(nullptr, oEmpty.GetSegmentAtChainage(0.0, nIndex, dStart));
    EXPECT_EQ(GTK::RES_FAIL, oEmpty.ComputePointAtChainage(0.0, 0.0, oPoint));
    EXPECT_TRUE(oEmpty.IsEmpty());
}

TEST(ReferenceTest, TheElementAtAChainageTakesJointsToTheFollowingElement)
{
    auto poReference = LineArcLine();
    struct CaseS
    {
        double dChainage;
        int nIndex; // -1: none
        double dStart;
    };
    // The joint at 1100 belongs to element 1, while 1099.99 is a full 0.01 short and stays on
    // element 0. At the far end 0.00005 too much is still taken by the last element, but 0.1 too
    // much finds none, because the lookup does not hand out the extension lines.
    const CaseS aCases[] = {
        {1000.0, 0, 1000.0},         {1000.00005, 0, 1000.0},           {999.9, -1, 0.0},
        {1050.0, 0, 1000.0},         {1100.0, 1, 1100.0},               {1100.00005, 1, 1100.0},
        {1099.99, 0, 1000.0},        {1100.0 + ARC_LENGTH, 2, 1100.0 + ARC_LENGTH},
        {END, 2, END - 100.0},       {END + 0.00005, 2, END - 100.0},   {END + 0.1, -1, 0.0},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.dChainage);
        // Neither 99 nor -1 is an expected result, so an output that the lookup failed to set
        // would show in the comparisons below.
        std::uint32_t nIndex = 99;
        double dStart = -1.0;
        const GMP::SegmentC* poSegment = poReference->GetSegmentAtChainage(oCase.dChainage, nIndex, dStart);
        // Without an element the index and start chainage carry no meaning, so the null pointer is
        // the whole check.
        if (oCase.nIndex < 0)
        {
            EXPECT_EQ(nullptr, poSegment);
            continue;
        }
        ASSERT_EQ(poReference->GetSegment(static_cast<unsigned short>(oCase.nIndex)), poSegment);
        EXPECT_EQ(oCase.nIndex, nIndex);
        EXPECT_NEAR(oCase.dStart, dStart, 1e-9);
    }
}

TEST(ReferenceTest, PointsAtChainageAndOffsetGetTheirKindAndElement)
{
    auto poReference = LineArcLine();
    const double dMid = 1100.0 + ARC_LENGTH / 2.0;
    // The arc's middle lies 45 degrees round from its start as seen from the centre (50, 100),
    // which gives about (50 - 35.36, 100 + 35.36) = (14.64, 135.36).
    const double dRoot = 25.0 * std::sqrt(2.0); // 50 cos 45 degrees
    struct CaseS
    {
        double dChainage;
        double dOffset;
        std::uint32_t eType;
        double dX, dY;
        // Two negative values are in use: -1 stands for the begin extension and -2 for the end
        // extension. The record's element index is compared for real elements alone.
        int nIndex;         // -1: an extension line
        double dSegmentStart;
    };
    // The begin extension is one unit long, so its start chainage is 999, and chainage 995 is
    // reached by running on past it to y = -5. At END + 5 the heading is east, so an offset of 1
    // to the right goes south, from y = 150 to 149.
    const CaseS aCases[] = {
        {1000.0, 0.0, GTK::DPT_BOP, 0.0, 0.0, 0, 1000.0},
        {1000.00005, 2.0, GTK::DPT_BOP, 2.0, 0.0, 0, 1000.0},
        {995.0, 3.0, GTK::DPT_Extension, 3.0, -5.0, -1, 999.0},
        {1050.0, 2.0, GTK::DPT_OnLine, 2.0, 50.0, 0, 1000.0},
        {1100.0, 0.0, GTK::DPT_ArcStart, 0.0, 100.0, 1, 1100.0},
        {dMid, 0.0, GTK::DPT_OnArc, 50.0 - dRoot, 100.0 + dRoot, 1, 1100.0},
        {1100.0 + ARC_LENGTH, 2.0, GTK::DPT_ArcEnd, 50.0, 148.0, 2, 1100.0 + ARC_LENGTH},
        {END, 0.0, GTK::DPT_EOP, 150.0, 150.0, 2, END - 100.0},
        {END + 5.0, 1.0, GTK::DPT_Extension, 155.0, 149.0, -2, END},
        // The offset reaches the arc's centre at its start: computed at the end of the line.
        {1100.0, 100.0, GTK::DPT_ArcOffsetFail, 100.0, 100.0, 0, 1000.0},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(std::to_string(oCase.dChainage) + " " + std::to_string(oCase.dOffset));
        GMP::Point3DC oPoint;
        ASSERT_EQ(GTK::RES_OK, poReference->ComputePointAtChainage(oCase.dChainage, oCase.dOffset, oPoint));
        // The record describes the latest computation on this reference, so it has to be read
        // before the next call. The fallback case at the arc's start also reports no error here;
        // its type alone tells it apart.
        const GTK::DesignPointC& oRecord = poReference->GetDesignPoint();
        EXPECT_EQ(oCase.eType, oRecord.m_eType);
        EXPECT_EQ(GTK::DPE_None, oRecord.m_eError);
        // The record keeps the chainage as asked for, even where the point is moved onto the
        // start: 1000.00005 stays in the record while the point has y = 0, not 0.00005.
        EXPECT_NEAR(oCase.dChainage, oRecord.m_dChainage, 1e-12);
        ExpectPoint(oCase.dX, oCase.dY, oPoint, 1e-9);
        ExpectPoint(oCase.dX, oCase.dY, oRecord.m_oPoint, 1e-9);
        EXPECT_NEAR(oCase.dSegmentStart, oRecord.m_dSegmentStartChainage, 1e-9);
        if (oCase.nIndex == -1)
        {
            EXPECT_EQ(&poReference->GetBeginExtension(), oRecord.m_poSegment);
        }
        else if (oCase.nIndex == -2)
        {
            EXPECT_EQ(&poReference->GetEndExtension(), oRecord.m_poSegment);
        }
        else
        {
            EXPECT_EQ(poReference->GetSegment(static_cast<unsigned short>(oCase.nIndex)), oRecord.m_poSegment);
            EXPECT_EQ(oCase.nIndex, oRecord.m_nSegmentIndex);
        }
    }
}

// A chainage within the joint tolerance short of a joint belongs to the following element,
// whose start it lies before: it is computed where it lies, for every kind of joint.
TEST(ReferenceTest, AChainageJustShortOfAJointIsComputedOnTheFollowingElement)
{
    // Straight, entry spiral, arc, exit spiral, straight, in survey-sized coordinates.
    std::vector<std::unique_ptr<GMP::SegmentC>> vecElements;
    GMP::Point3DC oEnd(512000.0, 5230000.0);
    // The elements take their direction in the geometry library's own convention, so the azimuth
    // 0.3 is converted once and then handed on from element to element.
    double dDirection = MAT::ConvertAzimuthDirection(0.3);
    // Moves the running end point and direction on to the end of the new element and takes
    // ownership of it. The element must have been created by then, since the next one starts from
    // the values read here.
    auto fnAdd = [&](GMP::SegmentC* poElement) {
        oEnd = poElement->GetToPoint();
        dDirection = poElement->GetToDir();
        vecElements.emplace_back(poElement);
    };
    auto* poIn = new GMP::LineC;
    poIn->Create(oEnd, dDirection, 100.0);
    fnAdd(poIn);
    auto* poEntry = new GMP::TransitionCurveC;
    // The undefined radius marks the straight end: this spiral goes from straight to radius 200
    // over a length of 40. The exit spiral below has the two radii swapped.
    ASSERT_EQ(GMP::GMP_S_OK, poEntry->Create(oEnd, dDirection, GMP::UNDEFINED_DOUBLE, 200.0, 40.0, true));
    fnAdd(poEntry);
    auto* poArc = new GMP::CircularArcC;
    poArc->Create(oEnd, dDirection, 200.0, 50.0, true);
    fnAdd(poArc);
    auto* poExit = new GMP::TransitionCurveC;
    ASSERT_EQ(GMP::GMP_S_OK, poExit->Create(oEnd, dDirection, 200.0, GMP::UNDEFINED_DOUBLE, 40.0, true));
    fnAdd(poExit);
    auto* poOut = new GMP::LineC;
    poOut->Create(oEnd, dDirection, 100.0);
    fnAdd(poOut);
    GTK::GtkReference2DC oReference(GTK::RT_Line2D, false);
    for (const auto& poElement : vecElements)
    {
        ASSERT_EQ(GTK::RES_OK, oReference.AppendSegment(poElement.get()));
    }
    // The extensions continue the first and last elements, so they are built once the whole chain
    // is in place.
    oReference.BuildExtensions();
    oReference.SetStartChainage(500.0);

    double dJoint = 0.0;
    // Walks the four joints between the five elements. With lengths of 100, 40, 50, 40 and 100
    // from a start chainage of 500 they lie at 600, 640, 690 and 730.
    for (size_t i = 0; i + 1 < vecElements.size(); ++i)
    {
        const GMP::SegmentC& oBefore = *vecElements[i];
        const GMP::SegmentC& oAfter = *vecElements[i + 1];
        dJoint += oBefore.GetLength();
        // The first value is just inside a tolerance of 1e-4, the next two lie closer to the
        // joint, and the last two are on it and just past it.
        for (const double dShort : {-0.99e-4, -5e-5, -1e-6, 0.0, 5e-5})
        {
            for (const double dOffset : {-3.0, 0.0, 2.0})
            {
                SCOPED_TRACE(std::to_string(i) + " " + std::to_string(dShort) + " " + std::to_string(dOffset));
                GMP::Point3DC oPoint;
                ASSERT_EQ(GTK::RES_OK, oReference.ComputePointAtChainage(500.0 + dJoint + dShort, dOffset, oPoint));
                const GTK::DesignPointC& oRecord = oReference.GetDesignPoint();
                // All five chainages must name the following element with the joint as its start,
                // including those up to 0.000099 before it.
                EXPECT_EQ(oReference.GetSegment(static_cast<unsigned short>(i + 1)), oRecord.m_poSegment);
                EXPECT_EQ(i + 1, oRecord.m_nSegmentIndex);
                EXPECT_NEAR(500.0 + dJoint, oRecord.m_dSegmentStartChainage, 1e-9);
                EXPECT_EQ(GTK::DPE_None, oRecord.m_eError);
                // The curve itself there: the element before the joint, or the one after.
                GMP::Point3DC oOnCurve;
                // Short of the joint the true curve is still the preceding element, so the
                // expected point is taken there, for example at 100 - 0.000099 along the first
                // line, although the record names the following one.
                const GMP::SegmentC& oOn = dShort < 0.0 ? oBefore : oAfter;
                ASSERT_EQ(GMP::GMP_S_OK,
                          oOn.ComputePointAlongCurve(dShort < 0.0 ? oBefore.GetLength() + dShort : dShort, dOffset,
                                                     oOnCurve, GMP::CurveC::eProjAlongCurve));
                // The bound is tighter than most of the shifts: a point simply moved onto the
                // joint would be off by 0.000099 or 0.00005 and fail.
                EXPECT_LT(oPoint.GetDistance2D(oOnCurve), 1e-5);
            }
        }
    }

    // Between two lines the offset is taken square to the following one, as on the joint.
    auto poCorner = Corner();
    GMP::Point3DC oPoint;
    ASSERT_EQ(GTK::RES_OK, poCorner->ComputePointAtChainage(100.0 - 5e-5, 2.0, oPoint));
    EXPECT_EQ(GTK::DPT_AnglePoint, poCorner->GetDesignPoint().m_eType);
    // The eastward line is run 0.00005 back from its start at (0, 100), and its right-hand side is
    // south, hence (-0.00005, 98). Measured square to the first line the point would have been (2,
    // 99.99995).
    ExpectPoint(-5e-5, 98.0, oPoint, 1e-9);
    auto poCurve = LineArcLine();
    ASSERT_EQ(GTK::RES_OK, poCurve->ComputePointAtChainage(1100.0 - 5e-5, 0.0, oPoint));
    EXPECT_EQ(GTK::DPT_ArcStart, poCurve->GetDesignPoint().m_eType);
    ExpectPoint(0.0, 100.0 - 5e-5, oPoint, 1e-9);
}

// An offset beyond the centre of an arc has no valid point on the arc itself. At a joint or an end
// of the reference an adjoining line can supply one; in the middle of the arc nothing can.
TEST(ReferenceTest, AnOffsetThroughAnArcsCentreFallsBackOnlyWhereANeighbourCanTakeIt)
{
    auto poReference = LineArcLine();
    GMP::Point3DC oPoint;
    // The offset of 100 is twice the radius, and at mid-arc no neighbour is at hand. The failed
    // call still updates the record, which then gives the reason.
    EXPECT_EQ(GTK::RES_FAIL, poReference->ComputePointAtChainage(1100.0 + ARC_LENGTH / 2.0, 100.0, oPoint));
    EXPECT_EQ(GTK::DPT_Invalid, poReference->GetDesignPoint().m_eType);
    EXPECT_EQ(GTK::DPE_CurveOffsetRadius, poReference->GetDesignPoint().m_eError);

    // An arc alone: at its start and end the extension lines take the point.
    GTK::GtkReference2DC oArcOnly(GTK::RT_Line2D, false);
    // The arc starts northward at the origin with its centre at (50, 0) and ends at (50, 50)
    // heading east. An offset of 100 to the right therefore gives (100, 0) at the start and (50,
    // 50 - 100) = (50, -50) at the end.
    const GMP::CircularArcC oArc = Arc(0.0, 0.0, 0.0, 50.0, ARC_LENGTH, true);
    Append(oArcOnly, {&oArc});
    ASSERT_EQ(GTK::RES_OK, oArcOnly.ComputePointAtChainage(0.0, 100.0, oPoint));
    EXPECT_EQ(GTK::DPT_BOPArcOffsetFail, oArcOnly.GetDesignPoint().m_eType);
    EXPECT_EQ(&oArcOnly.GetBeginExtension(), oArcOnly.GetDesignPoint().m_poSegment);
    ExpectPoint(100.0, 0.0, oPoint, 1e-9);
    ASSERT_EQ(GTK::RES_OK, oArcOnly.ComputePointAtChainage(ARC_LENGTH, 100.0, oPoint));
    EXPECT_EQ(GTK::DPT_EOPArcOffsetFail, oArcOnly.GetDesignPoint().m_eType);
    ExpectPoint(50.0, -50.0, oPoint, 1e-9);

    // Two lines meet at an angle point.
    auto poCorner = Corner();
    ASSERT_EQ(GTK::RES_OK, poCorner->ComputePointAtChainage(100.0, 0.0, oPoint));
    EXPECT_EQ(GTK::DPT_AnglePoint, poCorner->GetDesignPoint().m_eType);
}

// Runs on the corner from (0, 0) north to (0, 100) and then east to (100, 100), where a point
// inside the bend has a foot on both lines.
TEST(ReferenceTest, AProjectionTakesTheClearlyNearerElementAndTheExtensionsBeyondTheEnds)
{
    auto poCorner = Corner();
    // A start chainage other than zero separates the distance along the reference from the
    // chainage, which would otherwise be equal.
    poCorner->SetStartChainage(500.0);
    struct CaseS
    {
        double dX, dY, dLimit;
        double dDistance, dOffset;
        std::uint32_t eType;
        int nIndex; // -1 begin, -2 end extension
    };
    // The point (10, 92) is 10 from the first line and 8 from the second, whose foot lies at 100 +
    // 10 = 110. With a limit of 10 the first line's distance already qualifies, so the limit is
    // inclusive and the nearer second line is not taken. Beyond the ends the distance goes below 0
    // or above the length of 200.
    const CaseS aCases[] = {
        {3.0, 50.0, 0.0, 50.0, 3.0, GTK::DPT_OnLine, 0},
        {10.0, 90.0, 0.0, 90.0, 10.0, GTK::DPT_OnLine, 0},   // a tie goes to the earlier element
        {10.0, 92.0, 0.0, 110.0, 8.0, GTK::DPT_OnLine, 1},   // clearly nearer to the later one
        {10.0, 92.0, 10.0, 92.0, 10.0, GTK::DPT_OnLine, 0},  // the first close enough stops the walk
        {-2.0, -5.0, 0.0, -5.0, -2.0, GTK::DPT_Extension, -1},
        {110.0, 101.0, 0.0, 210.0, -1.0, GTK::DPT_Extension, -2},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(std::to_string(oCase.dX) + " " + std::to_string(oCase.dY));
        GMP::Point3DC oFoot;
        double dDistance = 0.0, dOffset = 0.0;
        ASSERT_EQ(GTK::RES_OK,
                  poCorner->ProjectPoint(GMP::Point3DC(oCase.dX, oCase.dY), oFoot, dDistance, dOffset, oCase.dLimit));
        // The distance handed back is counted from the start of the reference and leaves out the
        // start chainage; the record's chainage includes it. A foot at 110 is recorded as 610.
        EXPECT_NEAR(oCase.dDistance, dDistance, 1e-9);
        EXPECT_NEAR(oCase.dOffset, dOffset, 1e-9);
        const GTK::DesignPointC& oRecord = poCorner->GetBasePoint();
        EXPECT_EQ(oCase.eType, oRecord.m_eType);
        EXPECT_NEAR(500.0 + oCase.dDistance, oRecord.m_dChainage, 1e-9);
        EXPECT_NEAR(0.0, oRecord.m_oPoint.GetDistance2D(oFoot), 1e-12);
        const GMP::SegmentC* poExpected = oCase.nIndex == -1   ? &poCorner->GetBeginExtension()
                                          : oCase.nIndex == -2 ? &poCorner->GetEndExtension()
                                                               : poCorner->GetSegment(static_cast<unsigned short>(oCase.nIndex));
        EXPECT_EQ(poExpected, oRecord.m_poSegment);
    }
    // In the gap outside the corner no element and no extension takes the point.
    GMP::Point3DC oFoot;
    double dDistance = 0.0, dOffset = 0.0;
    // The foot on the first line would lie at y = 105, past its end, and on the second at x = -5,
    // before its start. The corner point itself, though near, is not offered as a foot.
    EXPECT_NE(GTK::RES_OK, poCorner->ProjectPoint(GMP::Point3DC(-5.0, 105.0), oFoot, dDistance, dOffset, 0.0));
}

TEST(ReferenceTest, ArcsSetTheOffsetLimitsOnTheirInnerSides)
{
    GTK::GtkReference2DC oArcs(GTK::RT_Line2D, false);
    const GMP::CircularArcC oLeft = Arc(0.0, 0.0, 0.0, 300.0, 100.0, false);
    // The second arc continues from the first one's end point and direction. The conversion that
    // turns an azimuth into a direction also turns a direction back into an azimuth, which this
    // helper expects.
    const GMP::CircularArcC oRight = Arc(oLeft.GetToPoint().GetX(), oLeft.GetToPoint().GetY(),
                                         MAT::ConvertAzimuthDirection(oLeft.GetToDir()), 150.0, 100.0, true);
    Append(oArcs, {&oLeft, &oRight});
    EXPECT_NEAR(-299.9999, oArcs.GetMinOffset(), 1e-9);
    EXPECT_NEAR(149.9999, oArcs.GetMaxOffset(), 1e-9);
    auto poCorner = Corner();
    // Without arcs the limits stand at 2000 to either side; Clear brings them back to that as
    // well.
    EXPECT_EQ(-2000.0, poCorner->GetMinOffset());
    EXPECT_EQ(2000.0, poCorner->GetMaxOffset());
    poCorner->Clear();
    oArcs.Clear();
    EXPECT_EQ(-2000.0, oArcs.GetMinOffset());
    EXPECT_EQ(2000.0, oArcs.GetMaxOffset());
    EXPECT_TRUE(oArcs.IsEmpty());
}

TEST(ReferenceTest, ACopyTakesEverythingButTheJob)
{
    auto poSource = LineArcLine(250.0);
    poSource->SetName(StringC(L"Kerb"));
    GTK::GtkReference2DC oCopy(GTK::RT_Area2D, false);
    // The last argument decides whether the reference type is copied too: with false the copy
    // remains an area, with true it becomes a line like its source.
    ASSERT_EQ(GTK::RES_OK, oCopy.CopyFrom(poSource.get(), false));
    EXPECT_EQ(GTK::RT_Area2D, oCopy.GetReferenceType());
    EXPECT_EQ(StringC(L"Kerb"), oCopy.GetName());
    EXPECT_EQ(250.0, oCopy.GetStartChainage());
    EXPECT_EQ(3, oCopy.GetSegmentCount());
    EXPECT_FALSE(oCopy.GetBeginExtension().IsEmpty());
    ASSERT_EQ(GTK::RES_OK, oCopy.CopyFrom(poSource.get(), true));
    EXPECT_EQ(GTK::RT_Line2D, oCopy.GetReferenceType());
    // The copy holds elements of its own, so the pointers differ from those in the source.
    EXPECT_NE(poSource->GetSegment(0), oCopy.GetSegment(0));
    // Set up just before the null source is passed, which must both fail and raise exactly one
    // assertion report.
    AssertionCounter oAssertions;
    EXPECT_EQ(GTK::RES_FAIL, oCopy.CopyFrom(nullptr, true));
    EXPECT_EQ(1UL, oAssertions.Count());
}

TEST(ReferenceTest, DirectionsAndRadiiOfEveryElementKind)
{
    auto poReference = LineArcLine();
    const GMP::SegmentC* poArc = poReference->GetSegment(1);
    // For directions the flag true selects the start of the element and false its end: the quarter
    // arc enters at azimuth 0 and leaves at PI / 2.
    EXPECT_NEAR(0.0, poReference->GetSegmentDirection(poArc, true), 1e-12);
    EXPECT_NEAR(HALF_PI, poReference->GetSegmentDirection(poArc, false), 1e-12);
    double dRadius = 0.0;
    bool bClockwise = false;
    EXPECT_TRUE(poReference->GetSegmentRadius(poArc, dRadius, bClockwise, true));
    EXPECT_EQ(50.0, dRadius);
    EXPECT_TRUE(bClockwise);
    EXPECT_FALSE(poReference->GetSegmentRadius(poReference->GetSegment(0), dRadius, bClockwise, true));

    GMP::ClothoidC oEntry;
    ASSERT_EQ(GMP::GMP_S_OK, oEntry.Create(GMP::Point3DC(0.0, 0.0), MAT::ConvertAzimuthDirection(0.0),
                                           GMP::UNDEFINED_DOUBLE, 200.0, 50.0, true));
    // For radii the flag picks out the ends of this spiral differently than for directions: true
    // finds the radius of 200 at its end, false meets the straight start and reports no radius.
    EXPECT_TRUE(poReference->GetSegmentRadius(&oEntry, dRadius, bClockwise, true));
    EXPECT_EQ(200.0, dRadius);
    EXPECT_FALSE(poReference->GetSegmentRadius(&oEntry, dRadius, bClockwise, false));
    // A clothoid from straight to radius R over length L turns by L / (2R), here 50 / 400 = 0.125
    // radians. The element need not belong to the reference that is asked.
    EXPECT_NEAR(50.0 / 400.0, poReference->GetSegmentDirection(&oEntry, false), 1e-9);
    // The answer for null is also the azimuth of due north, so a caller cannot tell the two apart
    // by the value.
    EXPECT_EQ(0.0, poReference->GetSegmentDirection(nullptr, true));

    // A profile grade g has the azimuth pi/2 - atan g.
    GTK::GtkReference2DC oProfile(GTK::RT_Line2D, true);
    const GMP::LineC oDown = Line(0.0, 10.0, 100.0, 8.0);
    // The line drops 2 over 100, a grade of -0.02, so the minus sign in the formula turns into a
    // plus.
    EXPECT_NEAR(HALF_PI + std::atan(0.02), oProfile.GetSegmentDirection(&oDown, true), 1e-12);
}

// Gives the loading tests the fixture's job, which LoadFromCurve requires.
class LoadingTest : public JobFixture
{
};

TEST_F(LoadingTest, HeightsAndShortElementsAsTheCurveBringsThem)
{
    struct CaseS
    {
        double dZ0, dZ1, dZ2;
        bool bHeights;
    };
    // Heights count when all are defined and at least one differs from zero: all zeros are taken
    // as a plan without heights, and a single undefined height in the middle rules them out for
    // the whole curve.
    const CaseS aCases[] = {
        {0.0, 0.0, 0.0, false},
        {0.0, 0.5, 0.0, true},
        {1.0, GMP::UNDEFINED_DOUBLE, 2.0, false},
    };
    for (const CaseS& oCase : aCases)
    {
        GMP::Polyline2DC oCurve;
        oCurve.AddSegment(GMP::LineC(GMP::Point3DC(0.0, 0.0, oCase.dZ0), GMP::Point3DC(0.0, 50.0, oCase.dZ1)));
        // An element of 0.00005 is too short to be kept. It is left out and counted as skipped, so
        // three segments give two elements.
        oCurve.AddSegment(GMP::LineC(GMP::Point3DC(0.0, 50.0, oCase.dZ1), GMP::Point3DC(0.0, 50.00005, oCase.dZ1)));
        oCurve.AddSegment(GMP::LineC(GMP::Point3DC(0.0, 50.00005, oCase.dZ1), GMP::Point3DC(30.0, 90.0, oCase.dZ2)));
        GTK::GtkReference2DC oReference(GTK::RT_Line2D, false);
        // Loading replaces this value: the start chainage is back at 0 afterwards.
        oReference.SetStartChainage(77.0);
        ASSERT_EQ(GTK::RES_OK, oReference.LoadFromCurve(&oCurve, &m_oJob, false));
        EXPECT_EQ(oCase.bHeights, oReference.HasHeights());
        EXPECT_EQ(2, oReference.GetSegmentCount());
        EXPECT_EQ(1, oReference.GetSkippedCount());
        EXPECT_EQ(0.0, oReference.GetStartChainage());
        EXPECT_FALSE(oReference.IsFromJobPoints());
        EXPECT_FALSE(oReference.GetEndExtension().IsEmpty());
    }
}

// At most 65,000 elements, counted past 16 bits: appending or inserting beyond is refused
// and a longer curve does not load, so that no count or index ever wraps.
TEST_F(LoadingTest, TheElementLimitIsRefusedNeverWrapped)
{
    GTK::GtkReference2DC oReference(GTK::RT_Line2D, false);
    int nRefused = 0;
    for (int n = 0; n < 100000; ++n)
    {
        // Unit elements along the x axis make chainage equal to x, so the lookup at 64999.5 below
        // must find the last element, 64999, starting at 64999.
        const GMP::LineC oElement = Line(n, 0.0, n + 1.0, 0.0);
        nRefused += oReference.AppendSegment(&oElement) == GTK::RES_OK ? 0 : 1;
    }
    // The loop runs past 65,535 on purpose: a 16-bit count would have wrapped round to 100,000 -
    // 65,536 = 34,464 instead of stopping at 65,000.
    EXPECT_EQ(100000 - 65000, nRefused);
    EXPECT_EQ(65000u, oReference.GetSegmentCount());
    EXPECT_NE(nullptr, oReference.GetSegment(64999));
    EXPECT_EQ(nullptr, oReference.GetSegment(65000));
    std::uint32_t nIndex = 0;
    double dStart = 0.0;
    EXPECT_NE(nullptr, oReference.GetSegmentAtChainage(64999.5, nIndex, dStart));
    EXPECT_EQ(64999u, nIndex);
    EXPECT_NEAR(64999.0, dStart, 1e-6);
    // This element ends exactly where the first one starts, so its position gives no cause for
    // refusal and the limit is what stops it.
    const GMP::LineC oMore = Line(-1.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(GTK::RES_FAIL, oReference.InsertSegment(&oMore, 0, false));
    EXPECT_EQ(65000u, oReference.GetSegmentCount());

    // Tries the limit from both sides: the largest curve that loads, and one with a single element
    // more.
    for (const std::uint32_t nElements : {65000u, 65001u})
    {
        GMP::Polyline2DC oCurve;
        for (std::uint32_t n = 0; n < nElements; ++n)
        {
            oCurve.AddSegment(Line(n, 0.0, n + 1.0, 0.0));
        }
        GTK::GtkReference2DC oLoaded(GTK::RT_Line2D, false);
        // Clearing before and after keeps reports raised by one load from counting against the
        // next or against a later test.
        UTL::ClearAssertionReports();
        EXPECT_EQ(nElements <= 65000u ? GTK::RES_OK : GTK::RES_FAIL, oLoaded.LoadFromCurve(&oCurve, &m_oJob, false));
        // A curve that is too long leaves the reference empty rather than cut off at 65,000
        // elements.
        EXPECT_EQ(nElements <= 65000u ? nElements : 0u, oLoaded.GetSegmentCount());
        UTL::ClearAssertionReports();
    }
}

TEST_F(LoadingTest, WithoutAJobOrACurveNothingLoads)
{
    GMP::Polyline2DC oCurve;
    oCurve.AddSegment(Line(0.0, 0.0, 10.0, 0.0));
    GTK::GtkReference2DC oReference(GTK::RT_Line2D, false);
    // The curve and the job are each left out in turn, and either gap alone makes the load fail.
    EXPECT_EQ(GTK::RES_FAIL, oReference.LoadFromCurve(nullptr, &m_oJob, false));
    EXPECT_EQ(GTK::RES_FAIL, oReference.LoadFromCurve(&oCurve, nullptr, false));
    EXPECT_EQ(GTK::RES_OK, oReference.LoadFromCurveSegments(&oCurve, &m_oJob));
    // The same object has been through two refused loads, and it still ends up with just the one
    // element of the curve.
    EXPECT_EQ(1, oReference.GetSegmentCount());

    oReference.Clear();
    EXPECT_TRUE(oReference.IsEmpty());
}
} // namespace
