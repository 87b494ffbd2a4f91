/*
 * Feeds strings of survey points to the builder and checks the plan, the station records and the
 * profile that come out in one alignment. A string is opened with AddFirst, continued with Add and
 * closed with AddEnd, and the builder keeps the running chainage from one string to the next.
 * Profile points are pairs of chainage and height, cut into pieces at long runs, at null heights
 * and between strings. The last test compares the profile built alone with the one built along
 * with the plan.
 */
#include "CNV_Elements.h"
#include "CNV_JobProperties.h"
#include "CNV_MultipointAlignmentBuilder.h"
#include "GMP/MultipointCurveC.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
// Not a number stands for no given chainage, which leaves 0.0 free as a real one. It is unequal
// even to itself, so a test for it needs std::isnan and not a comparison.
constexpr double NO_CHAINAGE = std::numeric_limits<double>::quiet_NaN();
constexpr double E0 = 500000.0;
constexpr double N0 = 6000000.0;
// International feet in a metre: lengths given in feet are divided by this to get metres.
constexpr double FEET = 3.280839895;

// A string of points due north from a start, one every step, with the heights given.
void AddString(CNV::MultipointAlignmentBuilderC& oBuilder, double dNorth, double dStep,
               const std::vector<double>& vecHeights, double dChainage = NO_CHAINAGE)
{
    // The heights need at least two entries; a single one would open the string and not close it.
    for (size_t i = 0; i < vecHeights.size(); ++i)
    {
        GMP::Point3DC oPoint(E0, dNorth + i * dStep, vecHeights[i]);
        if (i == 0)
        {
            // A failing ASSERT leaves only this helper, and the calling test goes on with what was
            // built so far.
            ASSERT_TRUE(oBuilder.AddFirst(oPoint, true, dChainage));
        }
        else if (i + 1 < vecHeights.size())
        {
            ASSERT_TRUE(oBuilder.Add(oPoint)) << i;
        }
        else
        {
            ASSERT_TRUE(oBuilder.AddEnd(oPoint));
        }
    }
}

// Every (x, height) point of the profile pieces, piece by piece.
std::vector<std::vector<std::pair<double, double>>> ProfilePieces(const CNV::AlignmentElmC& oAlignment)
{
    std::vector<std::vector<std::pair<double, double>>> vecPieces;
    const GMP::Polyline2DC& oProfile = oAlignment.GetVerticalAlignment();
    for (size_t i = 0; i < oProfile.GetSegmentCount(); ++i)
    {
        // The reader counts on every profile piece being a multipoint curve.
        const auto* pCurve = dynamic_cast<const GMP::MultipointCurveC*>(oProfile.GetSegment(i));
        std::vector<std::pair<double, double>> vecPoints;
        // The start is not among the curve's inner points, so it is put in front of them.
        vecPoints.emplace_back(pCurve->GetFromPoint().GetX(), pCurve->GetFromPoint().GetY());
        for (size_t j = 0; j < pCurve->GetPointCount(); ++j)
        {
            GMP::Point3DC oPoint;
            pCurve->GetPoint(j, oPoint);
            vecPoints.emplace_back(oPoint.GetX(), oPoint.GetY());
        }
        // A curve without its own end point ends at its last inner point.
        if (pCurve->GetToPoint().GetX() != vecPoints.back().first)
        {
            // Added only when its x differs from the last point's; otherwise the end would stand
            // in the list twice and spoil the point counts.
            vecPoints.emplace_back(pCurve->GetToPoint().GetX(), pCurve->GetToPoint().GetY());
        }
        vecPieces.push_back(vecPoints);
    }
    return vecPieces;
}
} // namespace

TEST(MultipointAlignmentBuilderTest, StringsFollowEachOtherInChainageWithTheirGaps)
{
    CNV::AlignmentElmC oAlignment;
    CNV::MultipointAlignmentBuilderC oBuilder(&oAlignment, CNV::UD_Meter);
    AddString(oBuilder, N0, 60.0, {1.0, 2.0, 3.0});          // 120 m
    AddString(oBuilder, N0 + 135.0, 40.0, {4.0, 5.0, 6.0});  // 15 m on, 80 m
    // The distance between the strings counts as chainage: the first ends at 120, the second
    // starts 15 m on at 135 and ends at 135 + 80 = 215.
    ASSERT_EQ(2u, oAlignment.StationCollection().size());
    EXPECT_DOUBLE_EQ(0.0, oAlignment.StationCollection()[0].startChainage);
    EXPECT_DOUBLE_EQ(120.0, oAlignment.StationCollection()[0].endChainage);
    EXPECT_DOUBLE_EQ(135.0, oAlignment.StationCollection()[1].startChainage);
    EXPECT_DOUBLE_EQ(215.0, oAlignment.StationCollection()[1].endChainage);
    const auto vecPieces = ProfilePieces(oAlignment);
    ASSERT_EQ(2u, vecPieces.size());
    EXPECT_DOUBLE_EQ(135.0, vecPieces[1].front().first);
    EXPECT_DOUBLE_EQ(215.0, vecPieces[1].back().first);
    EXPECT_DOUBLE_EQ(6.0, vecPieces[1].back().second);
}

TEST(MultipointAlignmentBuilderTest, LongStringsAreCutAt23PointsAtTheSameChainage)
{
    CNV::AlignmentElmC oAlignment;
    CNV::MultipointAlignmentBuilderC oBuilder(&oAlignment, CNV::UD_Meter);
    std::vector<double> vecHeights;
    for (int i = 0; i < 60; ++i)
    {
        // Height rises by 1 per step of 10 m, so each point must satisfy height = 100 + x / 10,
        // which is checked below for every piece.
        vecHeights.push_back(100.0 + i);
    }
    AddString(oBuilder, N0, 10.0, vecHeights);
    // One path of several curves, one station record from 0 to 590.
    EXPECT_EQ(1u, oAlignment.GetPathCount());
    // 60 points with at most 23 to a curve need at least three curves, yet they stay one path with
    // one station record.
    EXPECT_GT(oAlignment.GetPath(0)->GetSegmentCount(), 2u);
    ASSERT_EQ(1u, oAlignment.StationCollection().size());
    EXPECT_DOUBLE_EQ(590.0, oAlignment.StationCollection()[0].endChainage);
    EXPECT_NEAR(590.0, oAlignment.GetLength(), 1e-9);
    // The profile pieces join where the plan was cut, without a gap, and every point keeps
    // its height.
    const auto vecPieces = ProfilePieces(oAlignment);
    ASSERT_GT(vecPieces.size(), 2u);
    size_t nPoints = 0;
    for (size_t i = 0; i < vecPieces.size(); ++i)
    {
        if (i > 0)
        {
            EXPECT_DOUBLE_EQ(vecPieces[i - 1].back().first, vecPieces[i].front().first);
        }
        for (const auto& [dX, dHeight] : vecPieces[i])
        {
            EXPECT_NEAR(100.0 + dX / 10.0, dHeight, 1e-9) << dX;
        }
        // A point where two pieces join is the last of one and the first of the next. It is
        // counted once, so that the sum is the 60 points put in.
        nPoints += vecPieces[i].size() - (i > 0 ? 1 : 0);
    }
    EXPECT_EQ(60u, nPoints);
}

TEST(MultipointAlignmentBuilderTest, NullHeightsCutTheProfileInAnyUnit)
{
    for (int nUnit : {CNV::UD_Meter, CNV::UD_IntFoot})
    {
        // The builder's results are in metres whatever the input unit, so the expected values in
        // feet are scaled by f and those in metres stay as they are.
        const double f = nUnit == CNV::UD_Meter ? 1.0 : 1.0 / FEET;
        CNV::AlignmentElmC oAlignment;
        CNV::MultipointAlignmentBuilderC oBuilder(&oAlignment, nUnit);
        AddString(oBuilder, N0, 10.0, {5.0, 6.0, -999.0, -999.0, 7.0});
        const auto vecPieces = ProfilePieces(oAlignment);
        // The points lie at 0, 10, 20, 30 and 40. The first piece ends at 10, the last point with
        // a height; the second starts with the null height at 20 and runs to 40.
        ASSERT_EQ(2u, vecPieces.size()) << nUnit;
        ASSERT_EQ(2u, vecPieces[0].size());
        EXPECT_NEAR(6.0 * f, vecPieces[0].back().second, 1e-9);
        EXPECT_NEAR(10.0 * f, vecPieces[0].back().first, 1e-9);
        // The null height is kept as the file gives it, also in feet.
        EXPECT_DOUBLE_EQ(-999.0, vecPieces[1].front().second) << nUnit;
        EXPECT_NEAR(20.0 * f, vecPieces[1].front().first, 1e-9);
        EXPECT_NEAR(7.0 * f, vecPieces[1].back().second, 1e-9);
    }
}

TEST(MultipointAlignmentBuilderTest, AGivenChainageStartsTheStringWithoutTheGap)
{
    CNV::AlignmentElmC oAlignment;
    CNV::MultipointAlignmentBuilderC oBuilder(&oAlignment, CNV::UD_Meter);
    AddString(oBuilder, N0, 25.0, {1.0, 2.0, 3.0});                    // 50 m
    AddString(oBuilder, N0 + 70.0, 10.0, {4.0, 5.0, 6.0}, 100.0);
    ASSERT_EQ(2u, oAlignment.StationCollection().size());
    // The strings are 20 m apart, which would give 70, but the given chainage replaces the
    // reckoned one.
    EXPECT_DOUBLE_EQ(100.0, oAlignment.StationCollection()[1].startChainage);
    const auto vecPieces = ProfilePieces(oAlignment);
    ASSERT_EQ(2u, vecPieces.size());
    // Only the first profile point takes the given 100. The next lies at 50 + 10 = 60, without the
    // 20 m gap, so x can fall within a piece and code reading the profile must not count on rising
    // values.
    EXPECT_DOUBLE_EQ(100.0, vecPieces[1][0].first);
    EXPECT_DOUBLE_EQ(60.0, vecPieces[1][1].first); // the running length goes on from 50
}

// A caller whose plan is its own asks for the profile alone: it must be the profile built
// with the plan, bit for bit, however the strings are cut (long strings, repeated points,
// null heights), in any unit and over several strings.
TEST(MultipointAlignmentBuilderTest, TheProfileBuiltAloneIsTheOneBuiltWithThePlan)
{
    using Strings = std::vector<std::vector<GMP::Point3DC>>;
    const auto Winding = [](size_t nCount, double dNorth) {
        std::vector<GMP::Point3DC> vecPoints;
        for (size_t i = 0; i < nCount; ++i)
        {
            // Point 4 of every eleven repeats the place of the one before it, at a slightly
            // different height, so a step of length 0 comes up in the string.
            const size_t n = i % 11 == 4 ? i - 1 : i;
            // The northing swings between three values, so the string is not straight. Points 9
            // and 10 of every seventeen have null heights, for example 9, 10, 26 and 27.
            vecPoints.emplace_back(E0 + n * 7.25, dNorth + (n % 3) * 0.5, i % 17 == 9 || i % 17 == 10 ? -999.0 : 100.0 + i * 0.01);
        }
        return vecPoints;
    };
    // The sizes sit around the cut at 23 points: 3 needs no cut, 24 goes just over it, 100 needs
    // several, and 47 continues in a second string after it. The last case opens with null
    // heights, so the profile has no real height to start from.
    const Strings aCases[] = {
        {Winding(3, N0)},
        {Winding(24, N0)},
        {Winding(100, N0), Winding(47, N0 + 50.0)},
        {{GMP::Point3DC(E0, N0, -999.0), GMP::Point3DC(E0 + 5, N0, -999.0), GMP::Point3DC(E0 + 9, N0, 3.0)}},
    };
    const auto Build = [](const Strings& vecStrings, int nUnit, bool bPlan, CNV::AlignmentElmC& oAlignment) {
        CNV::MultipointAlignmentBuilderC oBuilder(&oAlignment, nUnit);
        if (!bPlan)
        {
            // The choice is made before the first point, so it holds for all the strings of this
            // builder.
            oBuilder.BuildProfileOnly();
        }
        for (const std::vector<GMP::Point3DC>& vecPoints : vecStrings)
        {
            for (size_t i = 0; i < vecPoints.size(); ++i)
            {
                // A copy is handed over, which leaves the points of the case unchanged for the
                // second build and the other unit.
                GMP::Point3DC oPoint = vecPoints[i];
                ASSERT_TRUE(i == 0                       ? oBuilder.AddFirst(oPoint, true, NO_CHAINAGE)
                            : i + 1 < vecPoints.size() ? oBuilder.Add(oPoint)
                                                         : oBuilder.AddEnd(oPoint));
            }
        }
    };
    for (const Strings& vecStrings : aCases)
    {
        for (int nUnit : {CNV::UD_Meter, CNV::UD_IntFoot})
        {
            CNV::AlignmentElmC oWithPlan;
            CNV::AlignmentElmC oAlone;
            Build(vecStrings, nUnit, true, oWithPlan);
            Build(vecStrings, nUnit, false, oAlone);
            // Compared with exact equality and no tolerance: leaving out the plan must not change
            // a single step of the profile's arithmetic.
            EXPECT_EQ(ProfilePieces(oAlone), ProfilePieces(oWithPlan)) << vecStrings.front().size() << " " << nUnit;
            EXPECT_EQ(oAlone.GetVerticalAlignment().GetLength(), oWithPlan.GetVerticalAlignment().GetLength());
            EXPECT_GT(oWithPlan.GetSegmentCount(), 0u);
            // The lone profile leaves the caller's plan alone: no segments, no paths and no
            // station records are added. The check before it shows that the other build did make a
            // plan.
            EXPECT_EQ(oAlone.GetSegmentCount(), 0u);
            EXPECT_EQ(oAlone.GetPathCount(), 0u);
            EXPECT_TRUE(oAlone.StationCollection().empty());
        }
    }
}
