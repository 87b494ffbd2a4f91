/*
 * Projects points onto road lines and compares the feet with those of a plain search written here,
 * which walks the elements one by one. The shared check projects each point twice, with empty
 * state and with the state left by the point before, and compares count, nearest foot and
 * distances along the line. Two tests do without the plain search: one compares feet on straights
 * bit by bit, the other follows result objects that get filled again, where it matters which
 * collections are still alive. A fatal assertion in a helper by default ends that helper, not the
 * test that called it.
 */
#include "AlignmentBuilder.h"
#include "GMP/MultipointCurveC.h"
#include "KRT/StringlineC.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <numbers>
#include <random>

// The indexed projection against the plain one: every element solved whole, every gap and
// end tangent tried, the same reach kept.
namespace
{
constexpr double PI = std::numbers::pi;
// Coordinates this large leave doubles about 1e-10 apart, so the tolerances of 1e-9 and 1e-8 below
// are only some ten to a hundred steps of rounding wide.
constexpr double E0 = 1.0e6;
constexpr double N0 = 2.0e6;
using TT = GMP::TransitionCurveC;
// Stands for the radius at the end of a transition that meets a straight.
const double UNDEF = GMP::UNDEFINED_DOUBLE;

// One place the point projects to. The distance runs along the whole line: below zero on the
// extension before the start, above the line's length on the one past the end. Feet in gaps and on
// extensions have bOnElement false, which keeps them out of the merging of doubles.
struct FootS
{
    double dDistance = 0.0;
    double dApart = 0.0;
    size_t nElement = 0;
    bool bOnElement = true;
};

// The dot of an offset with this vector is the signed length ahead in that direction, which the
// gap and extension tests rely on.
GMP::Point2DC Unit(double dDirection) { return GMP::Point2DC::FromDirection(dDirection); }

// Collects candidates from elements, gaps and extensions, merges doubles at joints and drops what
// lies out of reach. The result stays sorted by distance along the line, which the comparison
// later counts on.
std::vector<FootS> ExhaustiveFeet(const KRT::StringlineC& oLine, const GMP::Point2DC& oQuery)
{
    std::vector<FootS> vecFeet;
    const size_t nCount = oLine.GetHorizontalCount();
    const auto fnAdd = [&](double dDistance, const GMP::Point2DC& oBase, size_t nElement, bool bOnElement) {
        vecFeet.push_back({dDistance, oQuery.DistanceTo(oBase), nElement, bOnElement});
    };
    for (size_t i = 0; i < nCount; ++i)
    {
        const GMP::SegmentC& oElement = *oLine.GetHorizontalElement(i);
        for (double dS : oElement.FindFootDistances(oQuery))
        {
            // Feet come as distances within the element, so the element's start is added: a foot
            // 12 into an element that starts at 200 lies at 212.
            fnAdd(oLine.GetHorizontalStart(i) + dS, oElement.EvaluatePoint(dS), i, true);
        }
        if (i == 0)
        {
            continue;
        }
        const GMP::SegmentC& oBefore = *oLine.GetHorizontalElement(i - 1);
        const GMP::Point2DC oStart = oElement.EvaluatePoint(0.0);
        // The point must be past the end of the element before and still short of the start of
        // this one. On a smooth joint both tests use the same point and direction, so they cannot
        // both hold; at a kink they hold in the wedge on its outer side, where neither element has
        // a foot.
        if ((oQuery - oBefore.EvaluatePoint(oBefore.GetLength())).Dot(Unit(oBefore.GetToDir())) > 0.0 &&
            (oQuery - oStart).Dot(Unit(oElement.GetFromDir())) < 0.0)
        {
            // A gap counts as a foot at the start of the later element, and the distance to the
            // point is measured to that start, not to the end before the gap.
            fnAdd(oLine.GetHorizontalStart(i), oStart, i, false);
        }
    }
    if (oLine.AreExtensionsUsed())
    {
        const GMP::SegmentC& oFirst = *oLine.GetHorizontalElement(0);
        const double dAhead = (oQuery - oFirst.EvaluatePoint(0.0)).Dot(Unit(oFirst.GetFromDir()));
        // Strictly below zero, since a point level with the start has its foot on the element
        // itself and would otherwise count twice.
        if (dAhead < 0.0)
        {
            // dAhead is negative and serves as distance along the line and as step: at -7 the foot
            // lies 7 back from the start, against the first direction.
            fnAdd(dAhead, oFirst.EvaluatePoint(0.0) + Unit(oFirst.GetFromDir()) * dAhead, 0, false);
        }
        const GMP::SegmentC& oLast = *oLine.GetHorizontalElement(nCount - 1);
        const double dBeyond = (oQuery - oLast.EvaluatePoint(oLast.GetLength())).Dot(Unit(oLast.GetToDir()));
        if (dBeyond > 0.0)
        {
            fnAdd(oLine.GetLength() + dBeyond, oLast.EvaluatePoint(oLast.GetLength()) + Unit(oLast.GetToDir()) * dBeyond,
                  nCount - 1, false);
        }
    }
    // A foot on a joint is found on both elements and counts once.
    std::sort(vecFeet.begin(), vecFeet.end(), [](const FootS& oA, const FootS& oB) { return oA.dDistance < oB.dDistance; });
    std::vector<FootS> vecOnce;
    for (const FootS& oFoot : vecFeet)
    {
        // Sorting has made the doubles neighbours. Only feet on two consecutive elements merge, so
        // two feet of one element stay apart however close they are. The tolerance grows with the
        // distance: 1e-9 up to 1, but 5e-7 at 500.
        if (!vecOnce.empty() && oFoot.bOnElement && vecOnce.back().bOnElement && oFoot.nElement == vecOnce.back().nElement + 1 &&
            std::fabs(oFoot.dDistance - vecOnce.back().dDistance) <= 1e-9 * std::max(1.0, oFoot.dDistance))
        {
            // The foot on the later element replaces the one before, so the joint is counted as
            // the start of the next element.
            vecOnce.back() = oFoot;
            continue;
        }
        vecOnce.push_back(oFoot);
    }
    // With no feet at all this start value stays, and the filter below has nothing to drop.
    double dBest = 1e300;
    for (const FootS& oFoot : vecOnce)
    {
        dBest = std::min(dBest, oFoot.dApart);
    }
    // The reach depends on the nearest foot, so it can be applied only once the smallest distance
    // is known. With the nearest foot 5 away and a band of 10, feet up to 20 away stay.
    std::erase_if(vecOnce, [&](const FootS& oFoot) { return oFoot.dApart > 2.0 * dBest + oLine.GetSearchBand(); });
    return vecOnce;
}

// Projects the points, cold and with the state of the search before, and compares every
// foot with the plain search.
void ExpectSameFeetAsExhaustive(const KRT::StringlineC& oLine, const std::vector<GMP::Point2DC>& vecQueries)
{
    // Lives across all points, so each warm search starts from what the point before left behind.
    // For the first point it is still empty.
    KRT::InfoCollectionT oWarmInfos;
    for (size_t i = 0; i < vecQueries.size(); ++i)
    {
        const GMP::Point2DC oQuery = vecQueries[i];
        const std::vector<FootS> vecExpected = ExhaustiveFeet(oLine, oQuery);
        // The null entry stands for the cold run, which takes the empty collection made anew
        // inside the loop.
        for (KRT::InfoCollectionT* poInfos : {static_cast<KRT::InfoCollectionT*>(nullptr), &oWarmInfos})
        {
            KRT::InfoCollectionT oColdInfos;
            KRT::InfoCollectionT& oInfos = poInfos != nullptr ? *poInfos : oColdInfos;
            KRT::ProjectCollectionT oResults;
            const int nCount = oLine.ProjectPointToCurve(GMP::Point3DC(oQuery), oInfos, oResults);
            // Has to be fatal: the loop at the end reads vecDistances by the index of the expected
            // feet and needs both lists equally long.
            ASSERT_EQ(vecExpected.size(), static_cast<size_t>(nCount)) << "point " << i << (poInfos ? " warm" : " cold");
            std::vector<double> vecDistances;
            double dNearest = 1e300;
            for (int j = 0; j < nCount; ++j)
            {
                GMP::RefCountPtrC<KRT::Project3DResultC> spResult;
                ASSERT_TRUE(oResults.GetItem(j, spResult));
                vecDistances.push_back(spResult->GetDistance(KRT::ALN_Horizontal).GetDbl());
                dNearest = std::min(dNearest, oQuery.DistanceTo(spResult->GetBasePt().Get2D()));
                // Only the first result has a promised rank, the nearest foot. The order of the
                // others is left open here.
                if (j == 0)
                {
                    EXPECT_NEAR(vecExpected.empty() ? 0.0 : std::min_element(vecExpected.begin(), vecExpected.end(),
                                                                             [](const FootS& a, const FootS& b) { return a.dApart < b.dApart; })->dApart,
                                oQuery.DistanceTo(spResult->GetBasePt().Get2D()), 1e-9)
                        << "point " << i << ": the nearest comes first";
                }
            }
            // Brings the results into the order of the expected feet, so that equal indexes mean
            // the same foot.
            std::sort(vecDistances.begin(), vecDistances.end());
            for (size_t j = 0; j < vecExpected.size(); ++j)
            {
                EXPECT_NEAR(vecExpected[j].dDistance, vecDistances[j], 1e-8) << "point " << i << " foot " << j;
            }
        }
    }
}

// Random points near the line, up to dMaxOffset off it.
void ExpectSameFeetAsExhaustive(const KRT::StringlineC& oLine, double dMaxOffset, unsigned nSeed)
{
    std::mt19937 oRandom(nSeed);
    std::uniform_real_distribution<double> oAlong(-0.05 * oLine.GetLength(), 1.05 * oLine.GetLength());
    std::uniform_real_distribution<double> oAcross(-dMaxOffset, dMaxOffset);
    std::vector<GMP::Point2DC> vecQueries;
    for (int i = 0; i < 1500; ++i)
    {
        GMP::RefCountPtrC<KRT::Compute3DResultC> spAt;
        // The range reaches 5 percent past both ends and is cut back, so about one point in eleven
        // (0.1 of 1.1) starts exactly at an end of the line.
        const double dAlong = std::clamp(oAlong(oRandom), 0.0, oLine.GetLength());
        ASSERT_TRUE(oLine.ComputeAtDistance(dAlong, oAcross(oRandom), 0.0, spAt));
        // The extra shift, up to 0.3 of the offset in x and in y, can carry points taken at an end
        // past it, where extensions matter. It also adds to the offset: with 60, a point can lie
        // about 60 + 25 = 85 from the place it was taken at.
        vecQueries.push_back(spAt->GetPoint().Get2D() + GMP::Point2DC(oAcross(oRandom), oAcross(oRandom)) * 0.3);
    }
    ExpectSameFeetAsExhaustive(oLine, vecQueries);
}

// Bends to the right and to the left in turn: a straight, a clothoid into the arc, the arc,
// a clothoid out, the straight and the clothoids dStraight long.
void AddBends(AlignmentBuilderC& oBuilder, int nBends, double dStraight, double dRadius, double dArc)
{
    bool bClockwise = true;
    for (int i = 0; i < nBends; ++i)
    {
        oBuilder.Line(dStraight);
        oBuilder.Transition(TT::TT_Clothoid, UNDEF, dRadius, dStraight, bClockwise);
        oBuilder.Arc(dRadius, dArc, bClockwise);
        oBuilder.Transition(TT::TT_Clothoid, dRadius, UNDEF, dStraight, bClockwise);
        // Turning the other way each time makes the line wind instead of closing into a loop.
        bClockwise = !bClockwise;
    }
}

// The points have to follow the curve's course: start, inner points, end. A start that is not the
// line's present end leaves a gap.
void AddMultipoint(KRT::StringlineC& oLine, const GMP::Point3DC& oFrom, const std::vector<GMP::Point3DC>& vecInner,
                   const GMP::Point3DC& oTo)
{
    GMP::MultipointCurveC oCurve;
    oCurve.SetFromPoint(oFrom);
    oCurve.AddPoints(vecInner);
    oCurve.SetToPoint(oTo);
    ASSERT_TRUE(oLine.AddHorizontalElement(oCurve));
}
} // namespace

// Strings straights, arcs, three kinds of transition and a multipoint curve into one line, so that
// each kind has to find its feet next to neighbours of other kinds.
TEST(StringlineProjectionTest, EveryElementKindGivesTheFeetOfThePlainSearch)
{
    GMP::RefCountPtrC<KRT::StringlineC> spLine = new KRT::StringlineC;
    AlignmentBuilderC oBuilder(*spLine, GMP::Point3DC(E0, N0), 0.5 * PI);
    oBuilder.Line(200.0);
    oBuilder.Transition(TT::TT_Clothoid, UNDEF, 400.0, 80.0, true);
    oBuilder.Arc(400.0, 150.0, true);
    oBuilder.Transition(TT::TT_Clothoid, 400.0, UNDEF, 80.0, true);
    oBuilder.Line(100.0);
    oBuilder.Transition(TT::TT_CubicParabola, UNDEF, 300.0, 70.0, false);
    // Runs from radius 300 to 900, a transition between two curves that has no straight end.
    oBuilder.Transition(TT::TT_Bloss, 300.0, 900.0, 90.0, false);
    oBuilder.Arc(900.0, 120.0, false);
    oBuilder.Transition(TT::TT_Bloss, 900.0, UNDEF, 60.0, false);
    // Taken as the start of the multipoint curve, so it joins without a gap; its legs still break
    // the direction.
    const GMP::Point3DC oEnd = spLine->GetHorizontalElement(spLine->GetHorizontalCount() - 1)->GetToPoint();
    AddMultipoint(*spLine, oEnd, {GMP::Point3DC(oEnd.GetX() + 40.0, oEnd.GetY() + 30.0), GMP::Point3DC(oEnd.GetX() + 60.0, oEnd.GetY() + 90.0)},
                  GMP::Point3DC(oEnd.GetX() + 130.0, oEnd.GetY() + 100.0));
    for (bool bExtensions : {true, false})
    {
        spLine->SetExtensionsUsed(bExtensions);
        // Without extensions a point beyond an end may have no foot at all; then the projection
        // must report none either.
        ExpectSameFeetAsExhaustive(*spLine, 60.0, bExtensions ? 11u : 12u);
    }
}

// A foot on a straight is the straight's own point to the last bit, its offset the dot with
// the normal of the straight's direction: also at its end, and from a start on -0.
TEST(StringlineProjectionTest, FeetOnStraightsAreTheStraightsOwnPointsToTheLastBit)
{
    // A start point and direction of the straight under test.
    struct CaseS
    {
        GMP::Point3DC oStart;
        double dDirection;
    };
    for (const CaseS& oCase : {CaseS{GMP::Point3DC(E0, N0), 0.7}, CaseS{GMP::Point3DC(-0.0, -0.0), 0.5 * PI}, CaseS{GMP::Point3DC(-0.0, 5.0), 0.0}})
    {
        GMP::RefCountPtrC<KRT::StringlineC> spLine = new KRT::StringlineC;
        AlignmentBuilderC oBuilder(*spLine, oCase.oStart, oCase.dDirection);
        oBuilder.Line(120.0);
        const GMP::SegmentC& oStraight = *spLine->GetHorizontalElement(0);
        // At right angles to the direction: for direction 0 it is (0, -1).
        const GMP::Point2DC oNormal(std::sin(oCase.dDirection), -std::cos(oCase.dDirection));
        for (const double dS : {0.0, 0.1, 37.25, 119.9, 120.0})
        {
            // At distance 0 the point is the start itself; the others lie 4 to the side.
            const GMP::Point2DC oQuery = oStraight.EvaluatePoint(dS) + oNormal * (dS == 0.0 ? 0.0 : 4.0);
            KRT::InfoCollectionT oInfos;
            KRT::ProjectCollectionT oResults;
            ASSERT_GT(spLine->ProjectPointToCurve(GMP::Point3DC(oQuery), oInfos, oResults), 0);
            GMP::RefCountPtrC<KRT::Project3DResultC> spResult;
            ASSERT_TRUE(oResults.GetItem(0, spResult));
            // The foot's own distance is read back instead of using dS, because solving for the
            // foot may differ from dS in the last bits. What must agree exactly is the base point
            // with the straight evaluated at that distance.
            const double dFoot = spResult->GetElementDistance(KRT::ALN_Horizontal).GetDbl();
            const GMP::Point2DC oBase = oStraight.EvaluatePoint(dFoot);
            // Comparing bits tells -0 from 0, which a comparison of doubles would take as equal.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(oBase.GetX()), std::bit_cast<std::uint64_t>(spResult->GetBasePt().GetX())) << dS;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(oBase.GetY()), std::bit_cast<std::uint64_t>(spResult->GetBasePt().GetY())) << dS;
            EXPECT_EQ(std::bit_cast<std::uint64_t>((oQuery - oBase).Dot(oNormal)),
                      std::bit_cast<std::uint64_t>(spResult->GetOffset(KRT::ALN_Horizontal).GetDbl()))
                << dS;
        }
    }
}

TEST(StringlineProjectionTest, TightBendsGapsAndManyPiecesGiveTheFeetOfThePlainSearch)
{
    // Elements that turn through many pieces, both sides of a bend within reach, a gap.
    GMP::RefCountPtrC<KRT::StringlineC> spLine = new KRT::StringlineC;
    AlignmentBuilderC oBuilder(*spLine, GMP::Point3DC(E0, N0), 0.1);
    oBuilder.Line(30.0);
    oBuilder.Transition(TT::TT_Clothoid, UNDEF, 60.0, 50.0, false);
    // Turns 160 / 60 = 2.7 radians, about 153 degrees, so points inside the bend have parts of the
    // line on several sides.
    oBuilder.Arc(60.0, 160.0, false);
    oBuilder.Transition(TT::TT_Clothoid, 60.0, 120.0, 40.0, false);
    oBuilder.Transition(TT::TT_Bloss, 120.0, UNDEF, 60.0, false);
    oBuilder.Transition(TT::TT_CubicParabola, UNDEF, 150.0, 50.0, true);
    oBuilder.Arc(150.0, 200.0, true);
    GMP::LineC oAfterGap;
    const GMP::SegmentC& oLast = *spLine->GetHorizontalElement(spLine->GetHorizontalCount() - 1);
    // Starts about 3.6 from the end before and turned by 0.4, so the joint breaks in place and in
    // direction.
    ASSERT_EQ(GMP::GMP_S_OK, oAfterGap.Create(GMP::Point3DC(oLast.GetToPoint().GetX() + 3.0, oLast.GetToPoint().GetY() - 2.0),
                                              oLast.GetToDir() + 0.4, 80.0));
    ASSERT_TRUE(spLine->AddHorizontalElement(oAfterGap));
    ExpectSameFeetAsExhaustive(*spLine, 35.0, 21u);
    // With a band of 10, even a point on the line keeps feet up to 10 away, so the far feet enter
    // the count too.
    spLine->SetSearchBand(10.0);
    ExpectSameFeetAsExhaustive(*spLine, 35.0, 22u);
}

TEST(StringlineProjectionTest, LongAlignmentOfShortElementsKeepsItsFeetAfterAnElementIsAdded)
{
    GMP::RefCountPtrC<KRT::StringlineC> spLine = new KRT::StringlineC;
    AlignmentBuilderC oBuilder(*spLine, GMP::Point3DC(E0, N0), 0.3);
    // A hundred bends of four short pieces each put many elements within reach of one point.
    AddBends(oBuilder, 100, 3.0, 80.0, 3.0);
    ExpectSameFeetAsExhaustive(*spLine, 20.0, 31u);
    // The index is built again for the longer line.
    oBuilder.Arc(50.0, 100.0, true);
    // Draws its points over the whole longer line, so feet on the old part are checked again along
    // with those on the new arc.
    ExpectSameFeetAsExhaustive(*spLine, 20.0, 32u);
}

TEST(StringlineProjectionTest, KinkedJointsAndSmallGapsAmongShortElementsGiveTheFeetOfThePlainSearch)
{
    // Joined lines whose directions break at each joint, some joints a few millimetres apart:
    // runs of elements passed over whole must still yield every foot and every gap.
    GMP::RefCountPtrC<KRT::StringlineC> spLine = new KRT::StringlineC;
    std::mt19937 oRandom(5);
    // On the outer side of such a kink a point gets the gap's foot at the joint, on the inner side
    // it can have a foot on both lines.
    std::uniform_real_distribution<double> oTurn(-0.6, 0.6);
    GMP::Point3DC oAt(E0, N0);
    double dDirection = 0.7;
    for (int i = 0; i < 300; ++i)
    {
        GMP::LineC oLine;
        ASSERT_EQ(GMP::GMP_S_OK, oLine.Create(oAt, dDirection, 4.0));
        ASSERT_TRUE(spLine->AddHorizontalElement(oLine));
        // The first skip follows the fourth line (i = 3), then each seventh; 0.004 in x and in y
        // leaves a gap of about 0.0057.
        const double dSkip = i % 7 == 3 ? 0.004 : 0.0;
        oAt = GMP::Point3DC(oLine.GetToPoint().GetX() + dSkip, oLine.GetToPoint().GetY() - dSkip);
        dDirection += oTurn(oRandom);
    }
    ExpectSameFeetAsExhaustive(*spLine, 15.0, 41u);
}

TEST(StringlineProjectionTest, PointsAcrossCellBordersAndFarOffGiveTheFeetOfThePlainSearch)
{
    // Short elements winding back and forth, then a gap, a long diagonal straight and a bend
    // back past the start: many elements share a cell, one piece crosses many cells, and a
    // point's reach leaves the cells around it.
    GMP::RefCountPtrC<KRT::StringlineC> spLine = new KRT::StringlineC;
    AlignmentBuilderC oBuilder(*spLine, GMP::Point3DC(E0 + 0.3, N0 + 0.7), 0.8);
    // Each bend turns by about 9 / 12 from the arc and twice 2.5 / 24 from the clothoids, 0.96
    // radians in all, and the next one turns back.
    AddBends(oBuilder, 30, 2.5, 12.0, 9.0);
    // The gap is longer than a cell: the straight starts in a cell that the end before it
    // does not reach.
    const GMP::SegmentC& oLast = *spLine->GetHorizontalElement(spLine->GetHorizontalCount() - 1);
    const GMP::Point2DC oGapEnd = oLast.GetToPoint().Get2D() + Unit(oLast.GetToDir()) * 30.0 + Unit(oLast.GetToDir() - 0.5 * PI) * 0.5;
    GMP::LineC oDiagonal;
    ASSERT_EQ(GMP::GMP_S_OK, oDiagonal.Create(GMP::Point3DC(oGapEnd), 0.25 * PI, 900.0));
    ASSERT_TRUE(spLine->AddHorizontalElement(oDiagonal));
    // The diagonal was added by hand and not through the first builder, so a second one takes up
    // its end point and direction.
    AlignmentBuilderC oBack(*spLine, oDiagonal.GetToPoint(), oDiagonal.GetToDir());
    oBack.Transition(TT::TT_Clothoid, UNDEF, 150.0, 60.0, false);
    // With both clothoids the turn is 400 / 150 + 2 * 0.2 = 3.07 radians, almost a half turn, so
    // the last straight runs back nearly parallel to the diagonal.
    oBack.Arc(150.0, 400.0, false);
    oBack.Transition(TT::TT_Clothoid, 150.0, UNDEF, 60.0, false);
    oBack.Line(700.0);
    // A lattice over the winding start, the gap and the straight's middle, with steps that
    // fall at every place of a cell; points far off on random ones.
    GMP::Point2DC oCorner = spLine->GetHorizontalElement(0)->EvaluatePoint(0.0) - GMP::Point2DC(30.0, 30.0);
    std::vector<GMP::Point2DC> vecQueries;
    for (const GMP::Point2DC& oFrom : {oCorner, oGapEnd - GMP::Point2DC(50.0, 50.0), oDiagonal.EvaluatePoint(450.0) - GMP::Point2DC(25.0, 25.0)})
    {
        // Gives 52 by 44 points for each corner. Neighbours in the list lie close together, so the
        // warm search mostly starts near its goal.
        for (double dX = 0.0; dX < 70.0; dX += 1.37)
        {
            for (double dY = 0.0; dY < 70.0; dY += 1.61)
            {
                vecQueries.push_back(oFrom + GMP::Point2DC(dX, dY));
            }
        }
    }
    std::mt19937 oRandom(51);
    std::uniform_real_distribution<double> oFar(-600.0, 600.0);
    for (int i = 0; i < 300; ++i)
    {
        // Successive points lie far apart here, so the warm search starts from state that belongs
        // to another part of the line.
        vecQueries.push_back(oCorner + GMP::Point2DC(oFar(oRandom), oFar(oRandom)));
    }
    for (bool bExtensions : {true, false})
    {
        spLine->SetExtensionsUsed(bExtensions);
        ExpectSameFeetAsExhaustive(*spLine, vecQueries);
    }
}

namespace
{
// Every value of both parts of a result and of its information, bit for bit.
std::vector<std::uint64_t> PlaceBits(const KRT::Project3DResultC& oResult, const KRT::Polyline3DInfoI& oInfo)
{
    std::vector<std::uint64_t> vecBits;
    // As bits, two equal NaN patterns match, while a change in the last place or in the sign of
    // zero shows.
    const auto fnAdd = [&vecBits](double d) { vecBits.push_back(std::bit_cast<std::uint64_t>(d)); };
    const auto fnValue = [&](const KRT::ValueC& oValue) {
        fnAdd(oValue.GetDbl());
        // Number and validity both go in, so a number left over from an earlier use shows even
        // where the value is marked as not valid.
        vecBits.push_back(oValue.IsValid() ? 1 : 0);
    };
    const auto fnPoint = [&](const GMP::Point3DC& oPoint) {
        fnAdd(oPoint.GetX());
        fnAdd(oPoint.GetY());
        fnAdd(oPoint.GetZ());
        vecBits.push_back(oPoint.GetJobPointId());
    };
    // The bits carry no labels and are compared by position, so each place must add the same
    // entries in the same order.
    for (int nPart = 0; nPart < KRT::Project3DResultC::PART_COUNT; ++nPart)
    {
        fnPoint(oResult.GetBasePt(nPart));
        fnValue(oResult.GetHeight(nPart));
        for (const KRT::AlignmentE e : {KRT::ALN_Horizontal, KRT::ALN_Vertical})
        {
            for (const KRT::ValueC& oValue : {oResult.GetDirection(e, nPart), oResult.GetDistance(e, nPart), oResult.GetOffset(e, nPart),
                                              oResult.GetRadius(e, nPart), oResult.GetElementDistance(e, nPart)})
            {
                fnValue(oValue);
            }
            for (const int n : {oResult.GetElementType(e, nPart), oResult.GetSecondCode(e, nPart), oResult.GetExtStatus(e, nPart)})
            {
                vecBits.push_back(static_cast<std::uint64_t>(n));
            }
        }
    }
    for (const KRT::AlignmentE e : {KRT::ALN_Horizontal, KRT::ALN_Vertical})
    {
        vecBits.push_back(oInfo.GetElementIndex(e));
        fnValue(oInfo.GetStartDistance(e));
        fnValue(oInfo.GetLength(e));
        vecBits.push_back(static_cast<std::uint64_t>(oInfo.GetExtStatus(e)));
        fnPoint(oInfo.GetStartPoint(e));
        fnPoint(oInfo.GetEndPoint(e));
        vecBits.push_back(oInfo.IsFirst(e) ? 1 : 0);
        vecBits.push_back(oInfo.IsLast(e) ? 1 : 0);
    }
    vecBits.push_back(oInfo.GetPathIndex());
    return vecBits;
}

// Result and information with the same index belong together, so both collections have to come
// from the same projection.
std::vector<std::vector<std::uint64_t>> AllPlaceBits(const KRT::ProjectCollectionT& oResults, const KRT::InfoCollectionT& oInfos)
{
    std::vector<std::vector<std::uint64_t>> vecPlaces;
    for (size_t i = 0; i < oResults.GetItemCount(); ++i)
    {
        GMP::RefCountPtrC<KRT::Project3DResultC> spResult;
        GMP::RefCountPtrC<KRT::Polyline3DInfoI> spInfo;
        EXPECT_TRUE(oResults.GetItem(i, spResult) && oInfos.GetItem(i, spInfo));
        vecPlaces.push_back(PlaceBits(*spResult, *spInfo));
    }
    return vecPlaces;
}
} // namespace

TEST(StringlineProjectionTest, PlacesFilledAgainHoldTheValuesOfNewOnesAndHeldOnesKeepTheirs)
{
    // The profiled line sets every value; the plan-only line with a gap leaves some unset, and
    // its points in the gap or both sides of the bend give several places.
    GMP::RefCountPtrC<KRT::StringlineC> spProfiled = new KRT::StringlineC;
    AlignmentBuilderC oProfiled(*spProfiled, GMP::Point3DC(E0, N0), 0.2);
    AddBends(oProfiled, 2, 40.0, 60.0, 80.0);
    ASSERT_TRUE(spProfiled->AddVerticalElement(GMP::LineC(GMP::Point3DC(0.0, 100.0), GMP::Point3DC(200.0, 104.0))));
    GMP::Parabola2C oCrest;
    // The crest carries on the grade of the line before it, 4 / 200 = 0.02, and its mean grade of
    // 0.005 over 100 gives the rise from 104 to 104.5.
    ASSERT_EQ(GMP::GMP_S_OK, oCrest.Create(GMP::Point3DC(200.0, 104.0), GMP::Point3DC(300.0, 104.5), 0.02, -0.01));
    ASSERT_TRUE(spProfiled->AddVerticalElement(oCrest));
    GMP::RefCountPtrC<KRT::StringlineC> spPlan = new KRT::StringlineC;
    AlignmentBuilderC oPlan(*spPlan, GMP::Point3DC(E0, N0), 0.2);
    // Same plan as the profiled line, so one point finds places on both.
    AddBends(oPlan, 2, 40.0, 60.0, 80.0);
    GMP::LineC oAfterGap;
    const GMP::SegmentC& oLast = *spPlan->GetHorizontalElement(spPlan->GetHorizontalCount() - 1);
    ASSERT_EQ(GMP::GMP_S_OK, oAfterGap.Create(GMP::Point3DC(oLast.GetToPoint().GetX() + 2.0, oLast.GetToPoint().GetY() - 1.0),
                                              oLast.GetToDir() + 0.5, 60.0));
    ASSERT_TRUE(spPlan->AddHorizontalElement(oAfterGap));
    std::mt19937 oRandom(71);
    std::uniform_real_distribution<double> oAlong(-20.0, spPlan->GetLength() + 20.0);
    // Reaches past the bends' radius of 60, so some points lie beyond a bend's centre.
    std::uniform_real_distribution<double> oAcross(-70.0, 70.0);
    int nSeveral = 0;
    for (int i = 0; i < 300; ++i)
    {
        GMP::RefCountPtrC<KRT::Compute3DResultC> spAt;
        ASSERT_TRUE(spPlan->ComputeAtDistance(std::clamp(oAlong(oRandom), 0.0, spPlan->GetLength()), oAcross(oRandom), 0.0, spAt));
        const GMP::Point3DC oQuery(spAt->GetPoint().GetX(), spAt->GetPoint().GetY(), 103.0);
        // These four collections live to the end of the round; while they do, their places are
        // held and cannot be filled again.
        KRT::ProjectCollectionT oNew;
        KRT::InfoCollectionT oNewInfos;
        KRT::ProjectCollectionT oHeld;
        KRT::InfoCollectionT oHeldInfos;
        std::vector<std::vector<std::uint64_t>> vecHeld;
        const KRT::Project3DResultC* poProfiled = nullptr;
        {
            // Places that someone holds are made anew for the next projection.
            spProfiled->ProjectPointToCurve(oQuery, oHeldInfos, oHeld);
            // Noted before the plan line projects, to compare with the same places afterwards.
            vecHeld = AllPlaceBits(oHeld, oHeldInfos);
            spPlan->ProjectPointToCurve(oQuery, oNewInfos, oNew);
            EXPECT_EQ(vecHeld, AllPlaceBits(oHeld, oHeldInfos)) << "point " << i << ": a held place keeps its values";
            KRT::ProjectCollectionT oProfiledResults;
            // Collections of their own, which end with this block and so let go of the places in
            // them; oHeld has to keep its own.
            KRT::InfoCollectionT oProfiledInfos;
            ASSERT_GT(spProfiled->ProjectPointToCurve(oQuery, oProfiledInfos, oProfiledResults), 0);
            GMP::RefCountPtrC<KRT::Project3DResultC> spFirst;
            oProfiledResults.GetItem(0, spFirst);
            // Only the bare address is kept, since a counted pointer would go on holding the
            // place. It is compared below and not read through.
            poProfiled = spFirst.Get();
        }
        // The profiled line's places are held by no one now: the plan line fills them again.
        KRT::ProjectCollectionT oAgain;
        KRT::InfoCollectionT oAgainInfos;
        spPlan->ProjectPointToCurve(oQuery, oAgainInfos, oAgain);
        GMP::RefCountPtrC<KRT::Project3DResultC> spAgain;
        ASSERT_TRUE(oAgain.GetItem(0, spAgain));
        EXPECT_EQ(poProfiled, spAgain.Get()) << "point " << i << ": the place is filled again";
        // The first set was filled while others were held, the second over places that last
        // carried the profiled line's values. They agree only if what the plan line leaves unset
        // is also cleared.
        EXPECT_EQ(AllPlaceBits(oNew, oNewInfos), AllPlaceBits(oAgain, oAgainInfos)) << "point " << i;
        nSeveral += oAgain.GetItemCount() > 1 ? 1 : 0;
    }
    // Makes sure the comparison covered points with more than one place, over 10 of the 300.
    EXPECT_GT(nSeveral, 10);
}
