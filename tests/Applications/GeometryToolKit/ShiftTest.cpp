// Offset lines: each element replaced by its parallel, joints by the meeting points.
#include "GtkTestSupport.h"

using namespace GtkTest;

namespace
{
TEST(ShiftTest, ACornerMovesDiagonallyAndTheLineKeepsItsNameAndStart)
{
    auto poCorner = Corner();
    // Name and start chainage get values of their own, so that losing them in the shift would
    // show.
    poCorner->SetName(StringC(L"Fence"));
    poCorner->SetStartChainage(300.0);
    // North then east turns right: the outside of the corner is on the left.
    ASSERT_EQ(GTK::RES_OK, poCorner->ShiftParallel(-2.0));
    // A negative offset goes to the left of the direction of travel. The northward line moves to x
    // = -2 and the eastward one to y = 102, and both are lengthened to meet at (-2, 102); a plain
    // offset would leave a gap between (-2, 100) and (0, 102).
    ASSERT_EQ(2, poCorner->GetSegmentCount());
    ExpectPoint(-2.0, 0.0, poCorner->GetStartPoint(), 1e-9);
    ExpectPoint(-2.0, 102.0, poCorner->GetSegment(0)->GetToPoint(), 1e-9);
    ExpectPoint(-2.0, 102.0, poCorner->GetSegment(1)->GetFromPoint(), 1e-9);
    ExpectPoint(100.0, 102.0, poCorner->GetEndPoint(), 1e-9);
    EXPECT_EQ(StringC(L"Fence"), poCorner->GetName());
    EXPECT_EQ(300.0, poCorner->GetStartChainage());
    EXPECT_EQ(GTK::RT_Line2D, poCorner->GetReferenceType());

    // The other side of the same corner: the lines are shortened and meet at (2, 98).
    auto poInside = Corner();
    ASSERT_EQ(GTK::RES_OK, poInside->ShiftParallel(2.0));
    ExpectPoint(2.0, 98.0, poInside->GetSegment(0)->GetToPoint(), 1e-9);
}

TEST(ShiftTest, ResultCodesOfTheShift)
{
    const GMP::LineC oNorth = Line(0.0, 0.0, 0.0, 100.0);
    // A quarter circle to the right, tangential to the north line: 25 pi of length on radius 50 is
    // pi / 2, with the centre at (50, 100).
    const GMP::CircularArcC oRight = Arc(0.0, 100.0, 0.0, 50.0, 25.0 * PI, true);
    // In radians, about 0.06 degrees: nearly straight, so the length of the neighbouring lines
    // decides how the joint is treated.
    const double dKink = 0.001;
    struct CaseS
    {
        const char* pszName;
        // Builds a new reference for each case, since a shift changes the object it is called on.
        std::function<std::unique_ptr<GTK::GtkReference2DC>()> fnBuild;
        double dOffset;
        GTK::ResultT nExpected;
    };
    // Two lines, the first to the north and the second turned right by dKink. The inner function
    // copies the lengths, because it runs after the parameters of the outer one are gone.
    auto fnTwoLines = [dKink](double dFirst, double dSecond) {
        return [=]() {
            auto po = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
            const GMP::LineC oA = Line(0.0, 0.0, 0.0, dFirst);
            const GMP::LineC oB = Line(0.0, dFirst, dSecond * std::sin(dKink), dFirst + dSecond * std::cos(dKink));
            Append(*po, {&oA, &oB});
            return po;
        };
    };
    // The offset equal to the radius of 50 would shrink the arc to a point and gives 2. With the
    // small kink the lengths matter: 10 and 0.005 are refused with 8, while 0.05 and 0.05 pass as
    // straight.
    const CaseS aCases[] = {
        {"a tiny offset", [] { return Corner(); }, 0.00005, GTK::RES_OK},
        {"inside a tangential arc", [&] {
             auto po = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
             Append(*po, {&oNorth, &oRight});
             return po;
         }, 10.0, GTK::RES_OK},
        {"to the arc's centre", [&] {
             auto po = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
             Append(*po, {&oNorth, &oRight});
             return po;
         }, 50.0, 2},
        {"a small kink beside a very short line", fnTwoLines(10.0, 0.005), 1.0, 8},
        // North, 2 east, south: inside, the offset of the short line would run backwards.
        {"a line that turns round", [] {
             auto po = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
             const GMP::LineC oUp = Line(0.0, 0.0, 0.0, 100.0);
             // Shifted 5 to the right, the upward line lies at x = 5 and the downward one at x = 2
             // - 5 = -3, so this piece would have to run from 5 back to -3.
             const GMP::LineC oAcross = Line(0.0, 100.0, 2.0, 100.0);
             const GMP::LineC oDown = Line(2.0, 100.0, 2.0, 0.0);
             Append(*po, {&oUp, &oAcross, &oDown});
             return po;
         }, 5.0, 4},
        {"a small kink that counts as straight", fnTwoLines(0.05, 0.05), 1.0, GTK::RES_OK},
        {"a clothoid", [] {
             auto po = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
             // The parallel of a clothoid is not a clothoid, so there is no element of the same
             // type to replace it with.
             GMP::ClothoidC oSpiral;
             oSpiral.Create(GMP::Point3DC(0.0, 0.0), HALF_PI, GMP::UNDEFINED_DOUBLE, 100.0, 20.0, true);
             Append(*po, {&oSpiral});
             return po;
         }, 1.0, GTK::RES_FAIL},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        auto poReference = oCase.fnBuild();
        // Copied before the shift, as the reference itself is changed by it.
        const GMP::Point3DC oStart = poReference->GetStartPoint();
        EXPECT_EQ(oCase.nExpected, poReference->ShiftParallel(oCase.dOffset));
        // A refused shift must leave the line where it was. The offset 0.00005 lies under the
        // limit of 1e-4 used here, so its start is expected in place as well.
        if (oCase.nExpected != GTK::RES_OK || oCase.dOffset < 1e-4)
        {
            ExpectPoint(oStart.GetX(), oStart.GetY(), poReference->GetStartPoint());
        }
    }
}

TEST(ShiftTest, AnArcBecomesTheConcentricArcAndAStraightKinkKeepsThePlainOffset)
{
    auto poReference = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
    const GMP::LineC oNorth = Line(0.0, 0.0, 0.0, 100.0);
    const GMP::CircularArcC oRight = Arc(0.0, 100.0, 0.0, 50.0, 25.0 * PI, true);
    Append(*poReference, {&oNorth, &oRight});
    ASSERT_EQ(GTK::RES_OK, poReference->ShiftParallel(10.0));
    // The element has to remain an arc: centre unchanged at (50, 100), radius 50 - 10 = 40, and
    // start at x = 50 - 40 = 10.
    const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(poReference->GetSegment(1));
    ASSERT_NE(nullptr, poArc);
    EXPECT_NEAR(40.0, poArc->GetRadius(), 1e-9);
    ExpectPoint(50.0, 100.0, poArc->GetCenterPoint(), 1e-9);
    ExpectPoint(10.0, 100.0, poArc->GetFromPoint(), 1e-9);

    auto poKink = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
    const GMP::LineC oA = Line(0.0, 0.0, 0.0, 0.05);
    // Turned right by 0.001, so its right-hand normal is (cos 0.001, -sin 0.001). Offset by 1, its
    // start comes to y = 0.05 - 0.001 = 0.049, while a computed meeting point would be near
    // 0.0495; the tolerance of 1e-12 tells the two apart.
    const GMP::LineC oB = Line(0.0, 0.05, 0.05 * std::sin(0.001), 0.05 + 0.05 * std::cos(0.001));
    Append(*poKink, {&oA, &oB});
    ASSERT_EQ(GTK::RES_OK, poKink->ShiftParallel(1.0));
    // The joint keeps the offset point of the following element's start.
    ExpectPoint(std::cos(0.001), 0.05 - std::sin(0.001), poKink->GetSegment(1)->GetFromPoint(), 1e-12);
}

TEST(ShiftTest, AClosedAreaStartsAndEndsAtTheSameMeetingPoint)
{
    // In an area the last side joins the first, so the start is a corner like the others. For a
    // plain line the start would simply move to (1, 0); here it is the meeting of the sides x = 1
    // and y = 1.
    auto poArea = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Area2D, false);
    const GMP::LineC oA = Line(0.0, 0.0, 0.0, 10.0);
    const GMP::LineC oB = Line(0.0, 10.0, 10.0, 10.0);
    const GMP::LineC oC = Line(10.0, 10.0, 10.0, 0.0);
    const GMP::LineC oD = Line(10.0, 0.0, 0.0, 0.0);
    Append(*poArea, {&oA, &oB, &oC, &oD});
    // Clockwise round the square: the right is the inside.
    ASSERT_EQ(GTK::RES_OK, poArea->ShiftParallel(1.0));
    ExpectPoint(1.0, 1.0, poArea->GetStartPoint(), 1e-9);
    ExpectPoint(1.0, 1.0, poArea->GetEndPoint(), 1e-9);
    ExpectPoint(1.0, 9.0, poArea->GetSegment(1)->GetFromPoint(), 1e-9);
    EXPECT_EQ(GTK::RT_Area2D, poArea->GetReferenceType());
}

TEST(ShiftTest, ArcsMeetingAtAKinkJoinWhereTheirShiftedCirclesCross)
{
    // A clockwise arc followed by a line leaving it at a right angle to the right.
    auto poReference = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
    // Starts to the north from (0, 0) with radius 100 turning right, so the centre is (100, 0); a
    // length of 50 turns it by half a radian.
    const GMP::CircularArcC oArc = Arc(0.0, 0.0, 0.0, 100.0, 50.0, true);
    const GMP::Point3DC oEnd = oArc.GetToPoint();
    // The arc's end direction is converted to an azimuth, counted clockwise from north, so adding
    // HALF_PI turns right, towards the centre. That is also why sine gives x and cosine gives y in
    // the next step.
    const double dOut = MAT::AdjustAngle(MAT::ConvertAzimuthDirection(oArc.GetToDir()) + HALF_PI);
    const GMP::LineC oLine(oEnd, GMP::Point3DC(oEnd.GetX() + 50.0 * std::sin(dOut), oEnd.GetY() + 50.0 * std::cos(dOut)));
    Append(*poReference, {&oArc, &oLine});
    // Three to the left is the outside of the clockwise arc, so its radius grows to 103.
    ASSERT_EQ(GTK::RES_OK, poReference->ShiftParallel(-3.0));
    const GMP::Point3DC oJoint = poReference->GetSegment(1)->GetFromPoint();
    // The meeting point lies on the shifted circle (radius 103) and on the shifted line.
    EXPECT_NEAR(103.0, oJoint.GetDistance2D(GMP::Point3DC(100.0, 0.0)), 1e-6);
    GMP::Point3DC oFoot;
    double dAlong = 0.0, dOffset = 0.0;
    // Measures the joint against the original line. Its foot lies before the start of that line,
    // at sqrt(103 * 103 - 3 * 3) = 102.96 from the centre where the line begins at 100, so the
    // projection has to extend the line.
    ASSERT_EQ(GMP::GMP_S_OK, oLine.ProjectPoint(oJoint, oFoot, dAlong, dOffset, GMP::CurveC::eProjAlongCurve,
                                                GMP::CurveC::eExtendEmbedded));
    EXPECT_NEAR(-3.0, dOffset, 1e-6);
}
} // namespace
