// The point of a stringline at a distance, and its plan geometry as segments.
#include "AlignmentBuilder.h"
#include "GMP/MultipointCurveC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
// North-east at 30 degrees for 100 m, then a left arc of radius 200 for 50 m; height 20 + 1 %.
KRT::StringlineC MakeLine()
{
    KRT::StringlineC oLine;
    // The builder works on oLine itself, so each call below appends to the line that is returned,
    // the next element starting where the last one ended.
    AlignmentBuilderC oBuilder(oLine, GMP::Point3DC(1000.0, 2000.0), std::numbers::pi / 6.0);
    oBuilder.Line(100.0);
    oBuilder.Arc(200.0, 50.0, false);
    // A profile element carries the distance in X and the height in Y. It rises 1.5 m over 150 m
    // and so ends exactly where the plan does, at 100 + 50 m.
    oLine.AddVerticalElement(GMP::LineC(GMP::Point3DC(0.0, 20.0), GMP::Point3DC(150.0, 21.5)));
    return oLine;
}
} // namespace

TEST(StringlineComputePoint, OnTheLineWithOffsetAndHeight)
{
    const KRT::StringlineC oLine = MakeLine();
    GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
    ASSERT_TRUE(oLine.ComputePoint(KRT::ValueC(40.0), 3.0, 0.5, spResult));
    ASSERT_TRUE(spResult);
    EXPECT_EQ(KRT::EXT_None, spResult->GetState());
    const double dDirection = std::numbers::pi / 6.0;
    const GMP::Point3DC& oBase = spResult->GetBasePt();
    EXPECT_NEAR(1000.0 + 40.0 * std::cos(dDirection), oBase.GetX(), 1e-9);
    EXPECT_NEAR(2000.0 + 40.0 * std::sin(dDirection), oBase.GetY(), 1e-9);
    // Positive offsets lie to the right; the height is the design height plus the given one.
    EXPECT_NEAR(oBase.GetX() + 3.0 * std::sin(dDirection), spResult->GetPoint().GetX(), 1e-9);
    // The right-hand normal of the direction (cos, sin) is (sin, -cos). At 30 degrees an offset of
    // 3 m moves the point by +1.5 in X and about -2.598 in Y.
    EXPECT_NEAR(oBase.GetY() - 3.0 * std::cos(dDirection), spResult->GetPoint().GetY(), 1e-9);
    // 20 + 0.01 * 40 gives the design height 20.4, and the 0.5 passed in makes it 20.9.
    EXPECT_NEAR(20.9, spResult->GetPoint().GetZ(), 1e-9);
    EXPECT_NEAR(dDirection, spResult->GetDirection(KRT::ALN_Horizontal).GetDbl(), 1e-12);
}

TEST(StringlineComputePoint, OffTheLineTheStateIsNotOne)
{
    KRT::StringlineC oLine = MakeLine();
    GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
    // A value without a number is no distance: the call fails and hands back no result.
    EXPECT_FALSE(oLine.ComputePoint(KRT::ValueC(), 0.0, 0.0, spResult));
    EXPECT_FALSE(spResult);
    // Extensions are used unless switched off.
    ASSERT_TRUE(oLine.ComputePoint(KRT::ValueC(-5.0), 0.0, 0.0, spResult));
    EXPECT_EQ(KRT::EXT_Before, spResult->GetState());
    ASSERT_TRUE(oLine.ComputePoint(KRT::ValueC(160.0), 0.0, 0.0, spResult));
    EXPECT_EQ(KRT::EXT_After, spResult->GetState());
    // 151 m is 1 m past the end. spResult still holds the answer for 160 m at this point, so the
    // empty pointer checked afterwards shows that a refused call clears it.
    oLine.SetExtensionsUsed(false);
    EXPECT_FALSE(oLine.ComputePoint(KRT::ValueC(151.0), 0.0, 0.0, spResult));
    EXPECT_FALSE(spResult);
}

TEST(StringlineHzGeometry, CopiesOfThePlanElementsInOrder)
{
    KRT::StringlineC oLine = MakeLine();
    GMP::MultipointCurveC oCurve;
    // Starting at the arc's end point keeps the plan joined, so the third element continues the
    // line without a gap.
    oCurve.SetFromPoint(oLine.GetHorizontalElement(1)->GetToPoint());
    oCurve.AddPoints({GMP::Point3DC(1200.0, 2100.0)});
    oCurve.SetToPoint(GMP::Point3DC(1210.0, 2150.0));
    ASSERT_TRUE(oLine.AddHorizontalElement(oCurve));
    KRT::SegmentCollectionT oSegments;
    ASSERT_TRUE(oLine.GetHzGeometry(oSegments));
    ASSERT_EQ(3u, oSegments.GetItemCount());
    const GMP::GeometryBaseC::GeometryTypeE aeTypes[] = {GMP::GeometryBaseC::GT_LineSegment,
                                                         GMP::GeometryBaseC::GT_CircularArcSegment,
                                                         GMP::GeometryBaseC::GT_MultipointCurve};
    for (size_t i = 0; i < 3; ++i)
    {
        GMP::RefCountPtrC<GMP::SegmentC> spSegment;
        ASSERT_TRUE(oSegments.GetItem(i, spSegment));
        EXPECT_EQ(aeTypes[i], spSegment->GetGeometryType());
        // Compares the addresses: equal type and length are not enough, the segment must be
        // another object than the line's own.
        EXPECT_NE(oLine.GetHorizontalElement(i), spSegment.Get()) << "a copy";
        EXPECT_NEAR(oLine.GetHorizontalElement(i)->GetLength(), spSegment->GetLength(), 1e-12);
    }
    // Changing a copy leaves the line as it was.
    GMP::RefCountPtrC<GMP::SegmentC> spFirst;
    oSegments.GetItem(0, spFirst);
    spFirst->Move(10.0, 0.0);
    EXPECT_DOUBLE_EQ(1000.0, oLine.GetHorizontalElement(0)->GetFromPoint().GetX());
    KRT::StringlineC oEmpty;
    // oSegments still holds the three copies from above, so this also shows that a line without
    // plan elements empties the collection it is given.
    EXPECT_FALSE(oEmpty.GetHzGeometry(oSegments));
    EXPECT_TRUE(oSegments.IsEmpty());
}

// The element query: which element a distance lies on, the element it keeps at its own
// ends once it stands on it, and the path that a jump between two elements starts.
TEST(StringlineComputePoint, TheInformationNamesTheElementAndItsPathAndKeepsItAtItsEnds)
{
    KRT::StringlineC oLine = MakeLine();
    const GMP::SegmentC& oArc = *oLine.GetHorizontalElement(1);
    GMP::LineC oAfterJump;
    // Begins 2 m beside the arc's end but in the arc's end direction. Distances run on from 150 m
    // to 180 m although the plan is broken there, which makes this element path 1.
    ASSERT_EQ(GMP::GMP_S_OK, oAfterJump.Create(GMP::Point3DC(oArc.GetToPoint().GetX() + 2.0, oArc.GetToPoint().GetY()),
                                               oArc.GetToDir(), 30.0));
    ASSERT_TRUE(oLine.AddHorizontalElement(oAfterJump));
    GMP::RefCountPtrC<KRT::Polyline3DInfoI> spInfo;
    GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
    // The order of the cases matters, because spInfo is carried from one to the next and remembers
    // its element. 100.0 asked from element 0 stays on 0, but asked from element 2 in the last
    // case it gives element 1. In the same way 150.0 gives 1 when coming from the arc and 2 when
    // coming from beyond the jump.
    const struct
    {
        double dDistance;
        size_t nElement;
        size_t nPath;
        // First and last are meant over the whole line, not within a path: the arc ends path 0
        // without being last, and element 2 opens path 1 without being first.
        bool bFirst;
        bool bLast;
    } aoCases[] = {{10.0, 0, 0, true, false},  {100.0 - 1e-6, 0, 0, true, false}, {100.0, 0, 0, true, false},
                   {100.0 + 1e-6, 1, 0, false, false}, {150.0, 1, 0, false, false}, {150.0 + 1e-6, 2, 1, false, true},
                   {150.0, 2, 1, false, true}, {100.0, 1, 0, false, false}};
    for (const auto& oCase : aoCases)
    {
        ASSERT_TRUE(oLine.ComputeAtDistance(oCase.dDistance, 0.0, 0.0, spInfo, spResult)) << oCase.dDistance;
        ASSERT_TRUE(spInfo && spResult);
        EXPECT_EQ(oCase.nElement, spInfo->GetElementIndex(KRT::ALN_Horizontal)) << oCase.dDistance;
        EXPECT_EQ(oCase.nPath, spInfo->GetPathIndex()) << oCase.dDistance;
        EXPECT_EQ(oCase.bFirst, spInfo->IsFirst(KRT::ALN_Horizontal)) << oCase.dDistance;
        EXPECT_EQ(oCase.bLast, spInfo->IsLast(KRT::ALN_Horizontal)) << oCase.dDistance;
        // The profile stops at 150 m while the plan goes on to 180 m, so just past the joint the
        // plan has an element but the profile is already extended.
        EXPECT_EQ(oCase.dDistance <= 150.0 ? KRT::EXT_None : KRT::EXT_After, spInfo->GetExtStatus(KRT::ALN_Vertical))
            << oCase.dDistance;
    }
    // spInfo stands where the last case left it, on the arc that runs from 100 m to 150 m.
    EXPECT_NEAR(100.0, spInfo->GetStartDistance(KRT::ALN_Horizontal).GetDbl(), 1e-9);
    EXPECT_NEAR(50.0, spInfo->GetLength(KRT::ALN_Horizontal).GetDbl(), 1e-9);
    EXPECT_NEAR(150.0, spInfo->GetLength(KRT::ALN_Vertical).GetDbl(), 1e-9);
    EXPECT_FALSE(oLine.ComputeAtDistance(GMP::UNDEFINED_DOUBLE, 0.0, 0.0, spInfo, spResult));
}
