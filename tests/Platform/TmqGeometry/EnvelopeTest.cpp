/*
 * Pins down the contract of the axis-parallel box `EnvelopeC` and the boxes that points, lines,
 * arcs and polylines report for themselves. Calls answer with a status code, so the tests check
 * two things: the numbers after a success, and that a refused call leaves the box or the output
 * arguments as they were. Boxes with known corners go through `ExpectBox`, while an empty box is
 * tested apart, since it has no corners to compare.
 */
#include "GMP/CircularArcC.h"
#include "GMP/EnvelopeC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GMP/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// The ASSERT lines return from this helper only; the calling test carries on after a failure here.
void ExpectBox(const GMP::EnvelopeC& oBox, double dXMin, double dYMin, double dXMax, double dYMax)
{
    ASSERT_FALSE(oBox.IsEmpty());
    double dX1 = 0, dY1 = 0, dX2 = 0, dY2 = 0;
    ASSERT_EQ(oBox.GetCoords(dX1, dY1, dX2, dY2), GMP::GMP_S_OK);
    EXPECT_NEAR(dX1, dXMin, 1e-9);
    EXPECT_NEAR(dY1, dYMin, 1e-9);
    EXPECT_NEAR(dX2, dXMax, 1e-9);
    EXPECT_NEAR(dY2, dYMax, 1e-9);
}
} // namespace

TEST(EnvelopeTest, CornersComeInAnyOrderAndUndefinedOnesAreRefused)
{
    const double dUndef = GMP::UNDEFINED_DOUBLE;
    const double dInf = std::numeric_limits<double>::infinity();
    struct CaseS
    {
        double dX1, dY1, dX2, dY2;
        bool bTaken;
    };
    // The taken rows name the same box by different diagonals or orders, so one expected result
    // serves them all. The refused rows put an undefined value, an infinity and a NaN in different
    // positions.
    const CaseS aCases[] = {
        {10, 20, 30, 50, true},  {30, 50, 10, 20, true},   {30, 20, 10, 50, true},
        {dUndef, 20, 30, 50, false}, {10, 20, 30, dInf, false}, {10, std::nan(""), 30, 50, false},
    };
    for (const CaseS& oCase : aCases)
    {
        GMP::EnvelopeC oBox;
        EXPECT_EQ(oBox.PutCoords(oCase.dX1, oCase.dY1, oCase.dX2, oCase.dY2) == GMP::GMP_S_OK, oCase.bTaken);
        EXPECT_EQ(oBox.IsEmpty(), !oCase.bTaken);
        if (!oCase.bTaken)
            continue;
        ExpectBox(oBox, 10, 20, 30, 50);
        EXPECT_DOUBLE_EQ(oBox.GetWidth(), 20.0);
        EXPECT_DOUBLE_EQ(oBox.GetHeight(), 30.0);
        GMP::Point3DC oLowerLeft, oUpperRight, oReference;
        ASSERT_EQ(oBox.GetLowerLeft(oLowerLeft), GMP::GMP_S_OK);
        ASSERT_EQ(oBox.GetUpperRight(oUpperRight), GMP::GMP_S_OK);
        // The reference point is the middle of the box: (10 + 30) / 2 = 20 and (20 + 50) / 2 = 35.
        ASSERT_EQ(oBox.GetReferencePoint(oReference), GMP::GMP_S_OK);
        EXPECT_EQ(std::make_pair(oLowerLeft.GetX(), oLowerLeft.GetY()), std::make_pair(10.0, 20.0));
        EXPECT_EQ(std::make_pair(oUpperRight.GetX(), oUpperRight.GetY()), std::make_pair(30.0, 50.0));
        EXPECT_EQ(std::make_pair(oReference.GetX(), oReference.GetY()), std::make_pair(20.0, 35.0));
    }
    // A refused corner leaves a box that was set as it was.
    GMP::EnvelopeC oBox(0, 0, 1, 1);
    EXPECT_NE(oBox.PutCoords(dUndef, 0, 5, 5), GMP::GMP_S_OK);
    ExpectBox(oBox, 0, 0, 1, 1);
}

TEST(EnvelopeTest, AnEmptyBoxHasNoCornersAndNoSize)
{
    GMP::EnvelopeC oBox;
    GMP::Point3DC oPoint(7, 8);
    double dX = 1;
    EXPECT_TRUE(oBox.IsEmpty());
    EXPECT_EQ(oBox.GetWidth(), 0.0);
    EXPECT_EQ(oBox.GetHeight(), 0.0);
    EXPECT_NE(oBox.GetLowerLeft(oPoint), GMP::GMP_S_OK);
    EXPECT_NE(oBox.GetUpperRight(oPoint), GMP::GMP_S_OK);
    EXPECT_NE(oBox.GetReferencePoint(oPoint), GMP::GMP_S_OK);
    // One variable stands for all four outputs, so a write through any of them would show when dX
    // is compared with 1 below.
    EXPECT_NE(oBox.GetCoords(dX, dX, dX, dX), GMP::GMP_S_OK);
    EXPECT_NE(oBox.Expand(1, 1), GMP::GMP_S_OK);
    EXPECT_EQ(oPoint.GetX(), 7.0);
    EXPECT_EQ(dX, 1.0);
    // Emptied again after it was set.
    GMP::EnvelopeC oSet(0, 0, 4, 4);
    oSet.SetEmpty();
    EXPECT_TRUE(oSet.IsEmpty());
    EXPECT_EQ(oSet.GetWidth(), 0.0);
}

TEST(EnvelopeTest, UnionAddAndExpandGrowTheBox)
{
    struct CaseS
    {
        const char* pszWhat;
        GMP::EnvelopeC oStart;
        GMP::EnvelopeC oOther;
        double dXMin, dYMin, dXMax, dYMax;
    };
    // In the first row each side is chosen on its own: the lower y is min(0, -5) = -5, the right x
    // max(10, 20) = 20. An empty box adds nothing on either side of a union; it does not count as
    // a box at the origin.
    const CaseS aCases[] = {
        {"overlapping", {0, 0, 10, 10}, {5, -5, 20, 5}, 0, -5, 20, 10},
        {"inside", {0, 0, 10, 10}, {2, 2, 3, 3}, 0, 0, 10, 10},
        {"empty other", {0, 0, 10, 10}, {}, 0, 0, 10, 10},
        {"empty start", {}, {1, 2, 3, 4}, 1, 2, 3, 4},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszWhat);
        // Union changes the box it is called on, and the cases are const, so it works on a copy.
        GMP::EnvelopeC oBox = oCase.oStart;
        EXPECT_EQ(oBox.Union(oCase.oOther), GMP::GMP_S_OK);
        ExpectBox(oBox, oCase.dXMin, oCase.dYMin, oCase.dXMax, oCase.dYMax);
    }
    GMP::EnvelopeC oBoth;
    EXPECT_EQ(oBoth.Union(GMP::EnvelopeC()), GMP::GMP_S_OK);
    EXPECT_TRUE(oBoth.IsEmpty());

    GMP::EnvelopeC oBox;
    // The first point turns an empty box into one of zero size, which ExpectBox requires not to
    // count as empty.
    EXPECT_EQ(oBox.Add(GMP::Point3DC(3, 4)), GMP::GMP_S_OK);
    ExpectBox(oBox, 3, 4, 3, 4);
    // The height 100 has no effect, as the box lives in plan. The point without coordinates that
    // follows is refused and must not move any side.
    EXPECT_EQ(oBox.Add(GMP::Point3DC(-1, 9, 100)), GMP::GMP_S_OK);
    EXPECT_NE(oBox.Add(GMP::Point3DC()), GMP::GMP_S_OK);
    ExpectBox(oBox, -1, 4, 3, 9);

    // The amounts apply to both sides of an axis: x goes from -1..3 to -2..4, y from 4..9 to
    // 3.5..9.5.
    EXPECT_EQ(oBox.Expand(1, 0.5), GMP::GMP_S_OK);
    ExpectBox(oBox, -2, 3.5, 4, 9.5);
    // Shrinking stops at the centre lines instead of turning the box inside out.
    EXPECT_EQ(oBox.Expand(-10, -1), GMP::GMP_S_OK);
    // The axes are limited separately. Taking 10 off both sides of -2..4 would cross over, so x
    // collapses to its centre 1, while y has room and becomes 4.5..8.5.
    ExpectBox(oBox, 1, 4.5, 1, 8.5);
    EXPECT_NE(oBox.Expand(GMP::UNDEFINED_DOUBLE, 0), GMP::GMP_S_OK);
}

TEST(EnvelopeTest, GeometriesAnswerTheirBoxes)
{
    GMP::EnvelopeC oBox;
    EXPECT_EQ(GMP::Point3DC(5, 6, 7).GetEnvelope(oBox), GMP::GMP_S_OK);
    ExpectBox(oBox, 5, 6, 5, 6);
    EXPECT_NE(GMP::Point3DC().GetEnvelope(oBox), GMP::GMP_S_OK);
    ExpectBox(oBox, 5, 6, 5, 6);

    // The line runs down in x and up in y, so its end points are not the lower left and upper
    // right corners.
    EXPECT_EQ(GMP::LineC(GMP::Point3DC(10, 0), GMP::Point3DC(0, 10)).GetEnvelope(oBox), GMP::GMP_S_OK);
    ExpectBox(oBox, 0, 0, 10, 10);

    // A half circle to the left of its chord bulges to the radius beyond it.
    GMP::CircularArcC oArc;
    // The points lie on the circle around (0, 1) with radius 1. Both ends have x = 0, so a box
    // made from the ends alone would have no width.
    ASSERT_EQ(oArc.Create(GMP::Point3DC(0, 0), GMP::Point3DC(-1, 1), GMP::Point3DC(0, 2)), GMP::GMP_S_OK);
    ASSERT_EQ(oArc.GetEnvelope(oBox), GMP::GMP_S_OK);
    EXPECT_NEAR(oBox.GetXMin(), -1.0, 1e-9);
    EXPECT_NEAR(oBox.GetXMax(), 0.0, 1e-9);
    EXPECT_NEAR(oBox.GetHeight(), 2.0, 1e-9);

    // A chain of many short straights keeps every corner.
    GMP::Polyline2DC oChain;
    // The zigzag starts each line where the last one ended, from (0, 0) up to (1, 3) and finally
    // down to (200, 0).
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(oChain.AddSegment(GMP::LineC(GMP::Point3DC(i, i % 2 ? 3.0 : 0.0),
                                               GMP::Point3DC(i + 1, (i + 1) % 2 ? 3.0 : 0.0))),
                  GMP::GMP_S_OK);
    ASSERT_EQ(oChain.GetEnvelope(oBox), GMP::GMP_S_OK);
    ExpectBox(oBox, 0, 0, 200, 3);
    EXPECT_NE(GMP::Polyline2DC().GetEnvelope(oBox), GMP::GMP_S_OK);
}
