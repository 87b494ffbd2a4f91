/*
 * Checks KRT::StringlineC by building alignments of known geometry and comparing its answers with
 * hand-worked values or with its own inverse calls. Points go out through ComputeAtDistance and
 * come back through ProjectPointToCurve, mostly by way of ProjectFirst, and distances are turned
 * into chainages and back in the same manner. The fixture tests share one eight-element plan that
 * is rebuilt for each test, while the others build small lines of their own. Plan elements are
 * appended in order, each taking the distance where the one before it ended. Positive offsets lie
 * to the right of the direction of travel, and a direction of pi/2 points north.
 */
#include "AlignmentBuilder.h"
#include "GMP/MultipointCurveC.h"
#include "KRT/Functions.h"
#include "KRT/StringlineC.h"
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

namespace
{
constexpr double PI = std::numbers::pi;
// Coordinates of this size leave a double a spacing of about 1e-10 m, so the 1e-9 tolerances below
// are only a few steps of rounding wide.
constexpr double E0 = 1.0e6;
constexpr double N0 = 2.0e6;
using TT = GMP::TransitionCurveC;
// As a transition radius this marks the end with no curvature, where a straight joins on. In the
// case tables it marks a value that does not exist.
const double UNDEF = GMP::UNDEFINED_DOUBLE;

// Projects a point with fresh collections, so nothing carries over from an earlier call, and
// returns the first result, or null when there is none. Callers assert the pointer before reading
// it. The count goes out through pnCount when a test also needs the number of feet.
GMP::RefCountPtrC<KRT::Project3DResultC> ProjectFirst(const KRT::StringlineC& oLine, const GMP::Point3DC& oPoint, int* pnCount = nullptr)
{
    KRT::InfoCollectionT oInfos;
    KRT::ProjectCollectionT oResults;
    const int nCount = oLine.ProjectPointToCurve(oPoint, oInfos, oResults);
    if (pnCount != nullptr)
    {
        *pnCount = nCount;
    }
    GMP::RefCountPtrC<KRT::Project3DResultC> spResult;
    // With an empty collection spResult stays null, which is what the tests for missing results
    // look for. The counted pointer keeps the result alive after oResults is destroyed on return.
    oResults.GetItem(0, spResult);
    return spResult;
}

// Northward straight, then every kind of plan element.
class StringlineTest : public ::testing::Test
{
protected:
    // GoogleTest makes a new fixture object for each test, so a test may switch extensions off
    // without affecting the next one.
    void SetUp() override
    {
        m_spLine = new KRT::StringlineC;
        AlignmentBuilderC oBuilder(*m_spLine, GMP::Point3DC(E0, N0), 0.5 * PI);
        // Element indices follow the order of these calls, and the tests use them as plain
        // numbers: 0 is this straight, 2 the 400 m arc, 7 the last arc. Inserting an element
        // shifts them.
        oBuilder.Line(200.0);
        // The end radius matches the radius of the arc that follows, so curvature runs on without
        // a jump. The first five elements start at distances 0, 200, 280, 430 and 510.
        oBuilder.Transition(TT::TT_Clothoid, UNDEF, 400.0, 80.0, true);
        oBuilder.Arc(400.0, 150.0, true);
        oBuilder.Transition(TT::TT_Clothoid, 400.0, UNDEF, 80.0, true);
        oBuilder.Line(100.0);
        // From here on the line bends left, so both turning directions are covered.
        oBuilder.Transition(TT::TT_CubicParabola, UNDEF, 300.0, 70.0, false);
        // Both radii are finite, so this transition never reaches a straight. That is why its
        // middle is expected as SEG_BlossPartial and not as an entry or exit.
        oBuilder.Transition(TT::TT_Bloss, 300.0, 900.0, 90.0, false);
        oBuilder.Arc(900.0, 120.0, false);
        // Chainage is distance plus 1000 on this line, which has a single piece and no station
        // equation.
        m_spLine->SetStartChainage(1000.0);
    }
    GMP::RefCountPtrC<KRT::StringlineC> m_spLine;
};
} // namespace

TEST_F(StringlineTest, PointEastOfANorthwardLineHasAPositiveOffset)
{
    // The point is 4 m east of a line running north, so its foot is at 50 m and its offset is +4.
    // The height of 12 has nothing to be compared with, as the line has no profile.
    auto spResult = ProjectFirst(*m_spLine, GMP::Point3DC(E0 + 4.0, N0 + 50.0, 12.0));
    ASSERT_TRUE(spResult);
    EXPECT_NEAR(50.0, spResult->GetDistance(KRT::ALN_Horizontal).GetDbl(), 1e-9);
    EXPECT_NEAR(4.0, spResult->GetOffset(KRT::ALN_Horizontal).GetDbl(), 1e-9);
    EXPECT_NEAR(0.5 * PI, spResult->GetDirection(KRT::ALN_Horizontal).GetDbl(), 1e-12);
    EXPECT_EQ(KRT::EXT_None, spResult->GetExtStatus(KRT::ALN_Horizontal));
    EXPECT_EQ(KRT::SEG_Line, spResult->GetElementType(KRT::ALN_Horizontal));
    EXPECT_NEAR(E0, spResult->GetBasePt().GetX(), 1e-9);
    // A straight has no radius, which is reported as an invalid value and not as zero or a huge
    // number.
    EXPECT_FALSE(spResult->GetRadius(KRT::ALN_Horizontal).IsValid());
    // No vertical alignment: no height.
    EXPECT_EQ(KRT::EXT_Invalid, spResult->GetExtStatus(KRT::ALN_Vertical));
    EXPECT_FALSE(spResult->GetHeight().IsValid());
}

TEST_F(StringlineTest, EveryElementRoundTripsFromChainageAndOffset)
{
    // Sends a place out with ComputeAtDistance and back with a projection, for each element, so an
    // error in either direction shows up unless both share it.
    for (size_t i = 0; i < m_spLine->GetHorizontalCount(); ++i)
    {
        const double dStart = m_spLine->GetHorizontalStart(i);
        const double dLength = m_spLine->GetHorizontalElement(i)->GetLength();
        // The fractions stay off the joints, where two elements meet, so the place lies inside
        // element i. On an 80 m transition they fall at 0.8, 40 and 79.2 m.
        for (double dFraction : {0.01, 0.5, 0.99})
        {
            // Both sides and the line itself. The offsets are far smaller than the tightest radius
            // of 300 m, so the point stays well short of the centre of curvature, where the foot
            // would no longer be unique.
            for (double dOffset : {-15.0, 0.0, 8.5})
            {
                const double dDistance = dStart + dFraction * dLength;
                GMP::RefCountPtrC<KRT::Compute3DResultC> spAt;
                ASSERT_TRUE(m_spLine->ComputeAtDistance(dDistance, dOffset, 0.0, spAt));
                auto spBack = ProjectFirst(*m_spLine, spAt->GetPoint());
                ASSERT_TRUE(spBack);
                // The tolerance is wider than for a single straight, as the place goes through a
                // curve computation and a projection. The element index is printed on failure.
                EXPECT_NEAR(dDistance, spBack->GetDistance(KRT::ALN_Horizontal).GetDbl(), 1e-6) << i;
                EXPECT_NEAR(dOffset, spBack->GetOffset(KRT::ALN_Horizontal).GetDbl(), 1e-6) << i;
                EXPECT_EQ(KRT::EXT_None, spBack->GetExtStatus(KRT::ALN_Horizontal));
            }
        }
    }
}

TEST_F(StringlineTest, ElementKindsAndRadiiOfTheResults)
{
    struct CaseS
    {
        size_t nElement;
        int nType;
        // Zero means that the radius is not checked for this row.
        double dRadius;
    };
    // Half way along each element; transitions have twice their end radius there.
    const CaseS aoCases[] = {{1, KRT::SEG_ClothoidEntry, 800.0}, {2, KRT::SEG_Arc, 400.0}, {3, KRT::SEG_ClothoidExit, 800.0},
                             {5, KRT::SEG_CubicParabolaEntry, 0.0}, {6, KRT::SEG_BlossPartial, 0.0}, {7, KRT::SEG_Arc, 900.0}};
    for (const CaseS& oCase : aoCases)
    {
        // A clothoid's curvature grows evenly with length, so half way to a radius of 400 it is
        // 1/800, which gives the 800 in the table.
        const double dDistance = m_spLine->GetHorizontalStart(oCase.nElement) + 0.5 * m_spLine->GetHorizontalElement(oCase.nElement)->GetLength();
        GMP::RefCountPtrC<KRT::Compute3DResultC> spAt;
        ASSERT_TRUE(m_spLine->ComputeAtDistance(dDistance, 0.0, 0.0, spAt));
        EXPECT_EQ(oCase.nType, spAt->GetElementType(KRT::ALN_Horizontal));
        if (oCase.dRadius > 0.0)
        {
            EXPECT_NEAR(oCase.dRadius, spAt->GetRadius(KRT::ALN_Horizontal).GetDbl(), 1e-6);
        }
    }
}

TEST_F(StringlineTest, ClockwiseArcCentreHasOffsetOfItsRadius)
{
    const GMP::CircularArcC* poArc = dynamic_cast<const GMP::CircularArcC*>(m_spLine->GetHorizontalElement(2));
    // The cast gives null if element 2 is not an arc, so this stops the test before the pointer is
    // used.
    ASSERT_NE(nullptr, poArc);
    ASSERT_TRUE(poArc->IsClockwise());
    // A point 10 m outside the centre's side: on the arc's normal, 390 m from the centre.
    const double dMid = m_spLine->GetHorizontalStart(2) + 75.0;
    GMP::RefCountPtrC<KRT::Compute3DResultC> spAt;
    ASSERT_TRUE(m_spLine->ComputeAtDistance(dMid, 10.0, 0.0, spAt));
    // The centre of a clockwise arc lies on the right, the side of positive offsets. An offset of
    // +10 therefore moves the point towards it: 400 - 10 = 390.
    EXPECT_NEAR(390.0, spAt->GetPoint().GetDistance2D(poArc->GetCenterPoint()), 1e-9);
}

TEST_F(StringlineTest, BeyondTheEndsOnlyWithExtensions)
{
    // South of the start of a northward line.
    const GMP::Point3DC oBefore(E0 - 2.0, N0 - 30.0);
    // Extensions are in use without having been switched on here. The foot lies on the first
    // straight carried on backwards, so the distance is negative, and 2 m west of a northward line
    // is an offset of -2.
    auto spResult = ProjectFirst(*m_spLine, oBefore);
    ASSERT_TRUE(spResult);
    EXPECT_EQ(KRT::EXT_Before, spResult->GetExtStatus(KRT::ALN_Horizontal));
    EXPECT_NEAR(-30.0, spResult->GetDistance(KRT::ALN_Horizontal).GetDbl(), 1e-9);
    EXPECT_NEAR(-2.0, spResult->GetOffset(KRT::ALN_Horizontal).GetDbl(), 1e-9);
    // Beyond the end, along the last tangent.
    GMP::RefCountPtrC<KRT::Compute3DResultC> spAfter;
    // The last element is an arc, yet the line continues straight along its end tangent.
    // Projecting the computed point back must give the same 25 m and 3 m.
    ASSERT_TRUE(m_spLine->ComputeAtDistance(m_spLine->GetLength() + 25.0, 3.0, 0.0, spAfter));
    EXPECT_EQ(KRT::EXT_After, spAfter->GetExtStatus(KRT::ALN_Horizontal));
    spResult = ProjectFirst(*m_spLine, spAfter->GetPoint());
    ASSERT_TRUE(spResult);
    EXPECT_EQ(KRT::EXT_After, spResult->GetExtStatus(KRT::ALN_Horizontal));
    EXPECT_NEAR(m_spLine->GetLength() + 25.0, spResult->GetDistance(KRT::ALN_Horizontal).GetDbl(), 1e-9);
    EXPECT_NEAR(3.0, spResult->GetOffset(KRT::ALN_Horizontal).GetDbl(), 1e-9);

    EXPECT_TRUE(m_spLine->SetExtensionsUsed(false));
    EXPECT_FALSE(m_spLine->AreExtensionsUsed());
    // Starts at a value the call cannot return as a count, so the 0 below has to come from the
    // projection.
    int nCount = -1;
    EXPECT_FALSE(ProjectFirst(*m_spLine, oBefore, &nCount));
    EXPECT_EQ(0, nCount);
    EXPECT_FALSE(m_spLine->ComputeAtDistance(-1.0, 0.0, 0.0, spAfter));
    // spAfter still held the result from the earlier call, so a failing ComputeAtDistance has to
    // clear it and not leave the old place behind.
    EXPECT_FALSE(spAfter);
}

// A point 5 m beyond either end of a line that ends in an arc: on the end tangent, its
// chainage is the end's chainage and the 5 m, and none without extensions or off them.
TEST_F(StringlineTest, ChainageBeyondTheEndsRunsOnAlongTheTangents)
{
    // The start chainage set by the fixture plus the length, which holds because the line is one
    // piece.
    const double dEnd = 1000.0 + m_spLine->GetLength();
    GMP::RefCountPtrC<KRT::Compute3DResultC> spAt;
    for (const auto& [dDistance, dChainage] : {std::pair{-5.0, 995.0}, std::pair{m_spLine->GetLength() + 5.0, dEnd + 5.0}})
    {
        ASSERT_TRUE(m_spLine->ComputeAtDistance(dDistance, -2.0, 0.0, spAt)) << dDistance;
        const auto spResult = ProjectFirst(*m_spLine, spAt->GetPoint());
        ASSERT_TRUE(spResult) << dDistance;
        EXPECT_NE(KRT::EXT_None, spResult->GetExtStatus(KRT::ALN_Horizontal)) << dDistance;
        EXPECT_NEAR(-2.0, spResult->GetOffset(KRT::ALN_Horizontal).GetDbl(), 1e-9) << dDistance;
        KRT::ChainageC oChainage;
        // GetChainage covers the line itself only and refuses the extensions, whether or not they
        // are in use. GetChainageOnExtensions is the call that goes past the ends.
        EXPECT_FALSE(m_spLine->GetChainage(spResult->GetDistance(KRT::ALN_Horizontal), oChainage)) << dDistance;
        ASSERT_TRUE(m_spLine->GetChainageOnExtensions(spResult->GetDistance(KRT::ALN_Horizontal), oChainage)) << dDistance;
        EXPECT_NEAR(dChainage, oChainage.GetDbl(), 1e-9) << dDistance;
        m_spLine->SetExtensionsUsed(false);
        EXPECT_FALSE(m_spLine->GetChainageOnExtensions(spResult->GetDistance(KRT::ALN_Horizontal), oChainage)) << dDistance;
        // Switched on again because the next pass computes a place beyond the other end, which
        // would fail without extensions.
        m_spLine->SetExtensionsUsed(true);
    }
}

// A piece after a gap starts at a chainage of its own; chainages between the pieces lie on
// neither, and a shift and a station equation apply on top of the pieces' chainages.
TEST(StringlineChainageTest, APieceAfterAGapStartsAtItsOwnChainage)
{
    KRT::StringlineC oLine;
    oLine.SetStartChainage(1000.0);
    oLine.AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(100.0, 0.0)));
    // Opens a new piece for the elements added after it. Distance does not count the 50 m jump:
    // the next line starts at distance 100, with chainage 1200.
    oLine.StartPiece(1200.0);
    oLine.AddHorizontalElement(GMP::LineC(GMP::Point3DC(150.0, 0.0), GMP::Point3DC(250.0, 0.0)));
    oLine.AddHorizontalElement(GMP::LineC(GMP::Point3DC(250.0, 0.0), GMP::Point3DC(350.0, 0.0)));
    struct CaseS
    {
        double dDistance;
        double dChainage;
    };
    // The first piece covers distances 0 to 100 and chainages 1000 to 1100, the second 100 to 300
    // and 1200 to 1400. Distance 100 belongs to the later piece and so gives 1200. Distance 160 is
    // 60 m into that piece, giving 1260.
    const CaseS aCases[] = {{0.0, 1000.0}, {60.0, 1060.0}, {100.0, 1200.0}, {160.0, 1260.0}, {300.0, 1400.0}};
    for (const CaseS& oCase : aCases)
    {
        KRT::ChainageC oChainage;
        ASSERT_TRUE(oLine.GetChainage(KRT::ValueC(oCase.dDistance), oChainage)) << oCase.dDistance;
        EXPECT_NEAR(oCase.dChainage, oChainage.GetDbl(), 1e-9) << oCase.dDistance;
        KRT::ValueC oDistance;
        ASSERT_TRUE(oLine.GetDistance(KRT::ChainageC(oCase.dChainage), oDistance)) << oCase.dChainage;
        EXPECT_NEAR(oCase.dDistance, oDistance.GetDbl(), 1e-9) << oCase.dChainage;
    }
    KRT::ValueC oDistance;
    // Distance 100 has two chainages, 1100 and 1200, and both lead back to it, although the way
    // from distance to chainage gives only 1200.
    ASSERT_TRUE(oLine.GetDistance(KRT::ChainageC(1100.0), oDistance)); // the first piece's end
    EXPECT_NEAR(100.0, oDistance.GetDbl(), 1e-9);
    EXPECT_FALSE(oLine.IsChainageValid(KRT::ChainageC(1150.0)));
    EXPECT_NEAR(1400.0, oLine.GetChainageInfo().GetEndChainage().GetDbl(), 1e-9);
    ASSERT_TRUE(oLine.SetChainageShift(10.0));
    // The back chainage is given without the shift: distance 200 is 100 m into the second piece,
    // so 1200 + 100 = 1300.
    ASSERT_TRUE(oLine.AddStationEquation(200.0, 1300.0, 5000.0));
    KRT::ChainageC oChainage;
    ASSERT_TRUE(oLine.GetChainage(KRT::ValueC(160.0), oChainage));
    EXPECT_NEAR(1270.0, oChainage.GetDbl(), 1e-9);
    ASSERT_TRUE(oLine.GetChainage(KRT::ValueC(250.0), oChainage));
    // The shift also applies after the equation: 5000 ahead, plus 50 m past distance 200, plus the
    // shift of 10. The end at distance 300 follows in the same way as 5110.
    EXPECT_NEAR(5060.0, oChainage.GetDbl(), 1e-9);
    EXPECT_NEAR(5110.0, oLine.GetChainageInfo().GetEndChainage().GetDbl(), 1e-9);
    ASSERT_TRUE(oLine.GetDistance(KRT::ChainageC(1270.0), oDistance));
    EXPECT_NEAR(160.0, oDistance.GetDbl(), 1e-9);
    // Clearing must also drop the shift and the equation. If the shift of 10 stayed, distance 100
    // would give 110 below.
    oLine.Clear();
    oLine.SetStartChainage(0.0);
    oLine.AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(100.0, 0.0)));
    ASSERT_TRUE(oLine.GetChainage(KRT::ValueC(100.0), oChainage)); // the pieces went with the elements
    EXPECT_NEAR(100.0, oChainage.GetDbl(), 1e-9);
}

TEST(StringlineGapTest, PointOutsideAKinkLiesInTheGap)
{
    GMP::RefCountPtrC<KRT::StringlineC> spLine(new KRT::StringlineC);
    spLine->AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(0.0, 100.0)));
    spLine->AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, 100.0), GMP::Point3DC(100.0, 100.0))); // turns right
    // North-west of the corner: beyond the first line's end and before the second's start.
    auto spResult = ProjectFirst(*spLine, GMP::Point3DC(-3.0, 104.0));
    ASSERT_TRUE(spResult);
    EXPECT_EQ(KRT::EXT_InGap, spResult->GetExtStatus(KRT::ALN_Horizontal));
    EXPECT_EQ(KRT::SEG_Gap, spResult->GetElementType(KRT::ALN_Horizontal));
    EXPECT_NEAR(100.0, spResult->GetDistance(KRT::ALN_Horizontal).GetDbl(), 1e-12);
    // The offset is the straight distance to the corner, the root of 3 squared plus 4 squared,
    // with the sign of the side.
    EXPECT_NEAR(-5.0, spResult->GetOffset(KRT::ALN_Horizontal).GetDbl(), 1e-12); // left of the bend
    // Inside the corner both lines have a foot.
    int nCount = 0;
    // One foot is at (0, 95), distance 95, and the other at (10, 100), distance 110. Both are
    // reported, not just the nearer one.
    ProjectFirst(*spLine, GMP::Point3DC(10.0, 95.0), &nCount);
    EXPECT_EQ(2, nCount);
    // Empty and degenerate inputs.
    EXPECT_FALSE(spLine->AddHorizontalElement(GMP::LineC()));
    KRT::StringlineC oEmpty;
    EXPECT_FALSE(ProjectFirst(oEmpty, GMP::Point3DC(1.0, 1.0)));
    // A point without coordinates gives no result, even on a line that has elements.
    EXPECT_FALSE(ProjectFirst(*spLine, GMP::Point3DC()));
}

TEST(StringlineProfileTest, HeightsGradesAndVerticalStatuses)
{
    KRT::StringlineC oLine;
    oLine.AddHorizontalElement(GMP::LineC(GMP::Point3DC(E0, N0), GMP::Point3DC(E0 + 600.0, N0)));
    // In profile elements x is the distance along the line and y the height.
    EXPECT_TRUE(oLine.AddVerticalElement(GMP::LineC(GMP::Point3DC(0.0, 100.0), GMP::Point3DC(200.0, 104.0)))); // +2 %
    GMP::Parabola2C oParabola;
    // Set by the point where the grades meet, the two grades and the length. It reaches 100 m to
    // each side, from 200 at height 104 to 400 at height 103, so it joins the grade above without
    // a gap.
    ASSERT_EQ(GMP::GMP_S_OK, oParabola.SetFromPVI(GMP::Point3DC(300.0, 106.0), 0.02, -0.03, 200.0));
    EXPECT_TRUE(oLine.AddVerticalElement(oParabola));
    EXPECT_FALSE(oLine.AddVerticalElement(GMP::LineC(GMP::Point3DC(100.0, 0.0), GMP::Point3DC(150.0, 0.0)))); // overlaps
    // A curve rebuilt from rounded values may end a little past the next start: accepted up to 1 mm.
    KRT::StringlineC oRounded;
    oRounded.AddHorizontalElement(GMP::LineC(GMP::Point3DC(E0, N0), GMP::Point3DC(E0 + 600.0, N0)));
    ASSERT_TRUE(oRounded.AddVerticalElement(GMP::LineC(GMP::Point3DC(0.0, 100.0), GMP::Point3DC(200.0, 104.0))));
    // Starts 0.1 mm before the previous end at 200, which is within the tolerance. The element
    // rejected below starts 2 mm before 300.
    EXPECT_TRUE(oRounded.AddVerticalElement(GMP::LineC(GMP::Point3DC(199.9999, 104.0), GMP::Point3DC(300.0, 104.0))));
    EXPECT_NEAR(104.0, oRounded.GetHeightAtDistance(250.0).GetDbl(), 1e-9);
    EXPECT_FALSE(oRounded.AddVerticalElement(GMP::LineC(GMP::Point3DC(299.998, 104.0), GMP::Point3DC(350.0, 104.0))));
    // Grade 2 %: height 102 at 100 m; direction from the vertical pi/2 - atan(0.02).
    auto spResult = ProjectFirst(oLine, GMP::Point3DC(E0 + 100.0, N0 - 1.0, 103.0));
    ASSERT_TRUE(spResult);
    EXPECT_EQ(KRT::EXT_None, spResult->GetExtStatus(KRT::ALN_Vertical));
    EXPECT_NEAR(102.0, spResult->GetHeight().GetDbl(), 1e-9);
    // The base point takes its height from the profile, not from the projected point, which is at
    // 103.
    EXPECT_NEAR(102.0, spResult->GetBasePt().GetZ(), 1e-9);
    EXPECT_NEAR(0.5 * PI - std::atan(0.02), spResult->GetDirection(KRT::ALN_Vertical).GetDbl(), 1e-12);
    // The vertical offset is measured square to the grade. The point is 1 m above the profile, and
    // the slope shortens that by the cosine of its angle.
    EXPECT_NEAR(1.0 * std::cos(std::atan(0.02)), spResult->GetOffset(KRT::ALN_Vertical).GetDbl(), 1e-9);
    EXPECT_EQ(KRT::SEG_Grade, spResult->GetElementType(KRT::ALN_Vertical));
    // On the crest: 98 + 0.02 u - u^2 / 8000 at u = 300 - 200 + 50 ... u from its start (200).
    EXPECT_NEAR(104.0 + 0.02 * 150.0 - 150.0 * 150.0 / 8000.0, oLine.GetHeightAtDistance(350.0).GetDbl(), 1e-9);
    spResult = ProjectFirst(oLine, GMP::Point3DC(E0 + 350.0, N0));
    EXPECT_EQ(KRT::SEG_VerticalParabola, spResult->GetElementType(KRT::ALN_Vertical));
    // The radius is the length divided by the change of grade, 200 / 0.05 = 4000. The 8000 in the
    // height formula is twice this.
    EXPECT_NEAR(4000.0, spResult->GetRadius(KRT::ALN_Vertical).GetDbl(), 1e-6);
    EXPECT_NEAR(150.0, spResult->GetElementDistance(KRT::ALN_Vertical).GetDbl(), 1e-9);
    // Beyond the profile's end (400 m): on its end tangent with extensions, status 4.
    spResult = ProjectFirst(oLine, GMP::Point3DC(E0 + 450.0, N0));
    EXPECT_EQ(KRT::EXT_After, spResult->GetExtStatus(KRT::ALN_Vertical));
    // The end height of 103 is carried on at the final grade of -3 % for 50 m, giving 101.5. The
    // plan is still inside its 600 m there, so only the vertical status reads as an extension.
    EXPECT_NEAR(103.0 - 0.03 * 50.0, spResult->GetHeight().GetDbl(), 1e-9);
    oLine.SetExtensionsUsed(false);
    EXPECT_FALSE(oLine.GetHeightAtDistance(450.0).IsValid());
}

TEST(StringlineProfileTest, ThreePercentGradeTravelsAsItsAngleFromTheVertical)
{
    KRT::StringlineC oLine;
    oLine.AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(100.0, 0.0)));
    oLine.AddVerticalElement(GMP::LineC(GMP::Point3DC(0.0, 10.0), GMP::Point3DC(100.0, 13.0)));
    GMP::RefCountPtrC<KRT::Compute3DResultC> spAt;
    // The third argument is a height above the profile. The profile is at 10 + 0.03 * 50 = 11.5
    // here, so the base point stays at 11.5 and the point itself rises to 11.75.
    ASSERT_TRUE(oLine.ComputeAtDistance(50.0, 0.0, 0.25, spAt));
    // This is pi/2 - atan(0.03). The next check goes the other way and recovers the grade as the
    // reciprocal of the tangent.
    EXPECT_NEAR(1.5408053219380187, spAt->GetDirection(KRT::ALN_Vertical).GetDbl(), 1e-15);
    EXPECT_NEAR(0.03, 1.0 / std::tan(spAt->GetDirection(KRT::ALN_Vertical).GetDbl()), 1e-15);
    EXPECT_NEAR(11.5, spAt->GetBasePt().GetZ(), 1e-12);
    EXPECT_NEAR(11.75, spAt->GetPoint().GetZ(), 1e-12);
    // A falling grade lies beyond pi/2.
    KRT::StringlineC oFalling;
    oFalling.AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(100.0, 0.0)));
    oFalling.AddVerticalElement(GMP::LineC(GMP::Point3DC(0.0, 10.0), GMP::Point3DC(100.0, 7.0)));
    ASSERT_TRUE(oFalling.ComputeAtDistance(50.0, 0.0, 0.0, spAt));
    EXPECT_NEAR(PI - 1.5408053219380187, spAt->GetDirection(KRT::ALN_Vertical).GetDbl(), 1e-15);
}

TEST(StringlineChainageTest, StationEquationsOpenScopes)
{
    KRT::StringlineC oLine;
    oLine.AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(1000.0, 0.0)));
    oLine.SetStartChainage(500.0);
    // At distance 400 the chainage counted from 500 is 900, which matches the back value. Scope 0
    // then holds 500 to 900 and scope 1, opened here, 2000 to 2600.
    ASSERT_TRUE(oLine.AddStationEquation(400.0, 900.0, 2000.0)); // 900 back = 2000 ahead
    // Equations go in by rising distance and must lie on the line, which is 1000 m long. A refused
    // one adds no scope, as the count of 2 below confirms.
    EXPECT_FALSE(oLine.AddStationEquation(300.0, 0.0, 0.0));     // not after the last one
    EXPECT_FALSE(oLine.AddStationEquation(1200.0, 0.0, 0.0));    // beyond the line
    EXPECT_EQ(2u, oLine.GetScopeCount());
    KRT::ChainageC oChainage;
    ASSERT_TRUE(oLine.GetChainage(KRT::ValueC(100.0), oChainage));
    EXPECT_DOUBLE_EQ(600.0, oChainage.GetDbl());
    EXPECT_EQ(0, oChainage.GetScopeId());
    ASSERT_TRUE(oLine.GetChainage(KRT::ValueC(400.0), oChainage)); // at the equation: the new scope
    EXPECT_DOUBLE_EQ(2000.0, oChainage.GetDbl());
    EXPECT_EQ(1, oChainage.GetScopeId());
    EXPECT_FALSE(oLine.GetChainage(KRT::ValueC(1000.5), oChainage));
    EXPECT_FALSE(oLine.GetChainage(KRT::ValueC(), oChainage));
    // On the extensions the chainage runs on along the end tangents, while the line uses them.
    ASSERT_TRUE(oLine.GetChainageOnExtensions(KRT::ValueC(1005.0), oChainage));
    // Counted on in the last scope: 2000 + (1005 - 400) = 2605. Before the start the first scope
    // runs backwards, so -5 gives 495.
    EXPECT_DOUBLE_EQ(2605.0, oChainage.GetDbl());
    EXPECT_EQ(1, oChainage.GetScopeId());
    ASSERT_TRUE(oLine.GetChainageOnExtensions(KRT::ValueC(-5.0), oChainage));
    EXPECT_DOUBLE_EQ(495.0, oChainage.GetDbl());
    EXPECT_EQ(0, oChainage.GetScopeId());
    oLine.SetExtensionsUsed(false);
    EXPECT_FALSE(oLine.GetChainageOnExtensions(KRT::ValueC(1000.5), oChainage));
    EXPECT_FALSE(oLine.GetChainageOnExtensions(KRT::ValueC(-0.5), oChainage));
    oLine.SetExtensionsUsed(true);
    // Extensions are on again here, so the refusal comes from the missing distance alone.
    EXPECT_FALSE(oLine.GetChainageOnExtensions(KRT::ValueC(), oChainage));
    KRT::ValueC oDistance;
    ASSERT_TRUE(oLine.GetDistance(KRT::ChainageC(2100.0, 1), oDistance));
    EXPECT_DOUBLE_EQ(500.0, oDistance.GetDbl());
    ASSERT_TRUE(oLine.GetDistance(KRT::ChainageC(2100.0), oDistance)); // no scope: the first that holds it
    EXPECT_DOUBLE_EQ(500.0, oDistance.GetDbl());
    // A scope given with the chainage is binding. Scope 0 ends at 900, and the search does not
    // move on to scope 1, where 2100 would be found.
    EXPECT_FALSE(oLine.GetDistance(KRT::ChainageC(2100.0, 0), oDistance)); // not in scope 0
    EXPECT_FALSE(oLine.IsChainageValid(KRT::ChainageC(1950.0)));           // between the scopes
    EXPECT_FALSE(oLine.GetDistance(KRT::ChainageC(), oDistance));
    const KRT::ChainageInfoC oInfo = oLine.GetChainageInfo();
    EXPECT_DOUBLE_EQ(500.0, oInfo.oStartChainage.GetDbl());
    EXPECT_DOUBLE_EQ(500.0, oInfo.oMinChainage.GetDbl());
    EXPECT_DOUBLE_EQ(2600.0, oInfo.oMaxChainage.GetDbl());
    KRT::ScopeC oScope;
    ASSERT_TRUE(oLine.GetScope(1, oScope));
    // An equation is stored with the scope it opens, so scope 1 carries the back chainage of the
    // place where scope 0 ends.
    EXPECT_TRUE(oScope.bHasEquation);
    EXPECT_DOUBLE_EQ(900.0, oScope.dBackChainage);
}

TEST_F(StringlineTest, IntersectionWithAPlanLine)
{
    // An east-west line across the first straight at 50 m: from the west, so the crossing
    // lies 20 m along it.
    GMP::LineC oCross(GMP::Point3DC(E0 - 20.0, N0 + 50.0), GMP::Point3DC(E0 - 10.0, N0 + 50.0));
    KRT::InfoCollectionT oInfos;
    KRT::IntersectCollectionT oResults;
    // The crossing line is only 10 m long and ends 10 m short of the straight. It still counts,
    // because the line is treated as unbounded in both directions.
    ASSERT_EQ(1, m_spLine->Intersect(oCross, oInfos, oResults));
    EXPECT_EQ(1u, oInfos.GetItemCount());
    GMP::RefCountPtrC<KRT::Intersect3DResultC> spCrossing;
    ASSERT_TRUE(oResults.GetItem(0, spCrossing));
    EXPECT_NEAR(50.0, spCrossing->GetDistance(KRT::ALN_Horizontal).GetDbl(), 1e-9);
    // For a crossing, the offset is the position along the crossing line measured from its first
    // point, not a distance from the stringline.
    EXPECT_NEAR(20.0, spCrossing->GetOffset().GetDbl(), 1e-9);
    EXPECT_EQ(KRT::EXT_None, spCrossing->GetState(KRT::ALN_Horizontal));
    // The same line reversed gives a negative position along it.
    GMP::LineC oBack(GMP::Point3DC(E0 - 20.0, N0 + 50.0), GMP::Point3DC(E0 - 30.0, N0 + 50.0));
    ASSERT_EQ(1, m_spLine->Intersect(oBack, oInfos, oResults));
    oResults.GetItem(0, spCrossing);
    EXPECT_NEAR(-20.0, spCrossing->GetOffset().GetDbl(), 1e-9);
    // A normal at every element crosses there, in order along the line.
    for (size_t i = 1; i < m_spLine->GetHorizontalCount(); ++i)
    {
        const double dDistance = m_spLine->GetHorizontalStart(i) + 0.4 * m_spLine->GetHorizontalElement(i)->GetLength();
        GMP::RefCountPtrC<KRT::Compute3DResultC> spAt;
        m_spLine->ComputeAtDistance(dDistance, 0.0, 0.0, spAt);
        GMP::LineC oNormal;
        // The normal points to the right and starts on the line itself, so the crossing wanted has
        // an offset of 0.
        oNormal.Create(spAt->GetBasePt(), spAt->GetDirection(KRT::ALN_Horizontal).GetDbl() - 0.5 * PI, 10.0);
        const int nCount = m_spLine->Intersect(oNormal, oInfos, oResults);
        // An unbounded normal may cross other parts of the line as well, so the count is open
        // upwards and the results are searched for the one at dDistance.
        ASSERT_GE(nCount, 1);
        bool bFound = false;
        for (size_t k = 0; k < oResults.GetItemCount(); ++k)
        {
            oResults.GetItem(k, spCrossing);
            bFound = bFound || (std::fabs(spCrossing->GetDistance(KRT::ALN_Horizontal).GetDbl() - dDistance) < 1e-6 &&
                                std::fabs(spCrossing->GetOffset().GetDbl()) < 1e-6);
        }
        EXPECT_TRUE(bFound) << i;
    }
    // Crossing the start tangent before the start (extensions on): status 2.
    GMP::LineC oSouth(GMP::Point3DC(E0 - 20.0, N0 - 40.0), GMP::Point3DC(E0 - 10.0, N0 - 40.0));
    ASSERT_EQ(1, m_spLine->Intersect(oSouth, oInfos, oResults));
    oResults.GetItem(0, spCrossing);
    EXPECT_EQ(KRT::EXT_Before, spCrossing->GetState(KRT::ALN_Horizontal));
    EXPECT_NEAR(-40.0, spCrossing->GetDistance(KRT::ALN_Horizontal).GetDbl(), 1e-9);
    m_spLine->SetExtensionsUsed(false);
    EXPECT_EQ(0, m_spLine->Intersect(oSouth, oInfos, oResults));
    // A line without points gives no crossing, and the call reports this as a count of zero.
    EXPECT_EQ(0, m_spLine->Intersect(GMP::LineC(), oInfos, oResults));
}

TEST_F(StringlineTest, WarmStartGivesTheSameResult)
{
    // Both collections live outside the loop, so each projection receives the infos left by the
    // one before it. They must not change the answer, and item 0 must belong to the new point.
    KRT::InfoCollectionT oInfos;
    KRT::ProjectCollectionT oResults;
    for (double dDistance = 5.0; dDistance < m_spLine->GetLength(); dDistance += 37.0)
    {
        GMP::RefCountPtrC<KRT::Compute3DResultC> spAt;
        m_spLine->ComputeAtDistance(dDistance, 6.0, 0.0, spAt);
        ASSERT_GE(m_spLine->ProjectPointToCurve(spAt->GetPoint(), oInfos, oResults), 1);
        EXPECT_EQ(oResults.GetItemCount(), oInfos.GetItemCount());
        GMP::RefCountPtrC<KRT::Project3DResultC> spResult;
        oResults.GetItem(0, spResult);
        EXPECT_NEAR(dDistance, spResult->GetDistance(KRT::ALN_Horizontal).GetDbl(), 1e-6);
        GMP::RefCountPtrC<KRT::Polyline3DInfoI> spInfo;
        oInfos.GetItem(0, spInfo);
        const size_t nElement = spInfo->GetElementIndex(KRT::ALN_Horizontal);
        // The info names the element that was found. Its start distance must agree with the line's
        // own table and must not lie beyond the place.
        EXPECT_NEAR(m_spLine->GetHorizontalStart(nElement), spInfo->GetStartDistance(KRT::ALN_Horizontal).GetDbl(), 1e-12);
        EXPECT_LE(spInfo->GetStartDistance(KRT::ALN_Horizontal).GetDbl(), dDistance + 1e-6);
    }
}

TEST(StringlineAccuracyTest, LongAlignmentWithLargeCoordinates)
{
    // 20 km of alternating clothoid-arc-clothoid curves and straights at 10^6 m coordinates.
    KRT::StringlineC oLine;
    AlignmentBuilderC oBuilder(oLine, GMP::Point3DC(E0, N0), 0.3);
    bool bClockwise = true;
    // Each round adds 400 + 150 + 300 + 150 = 1000 m, so the loop ends after the first round that
    // brings the length to 20000 or more.
    while (oLine.GetLength() < 20000.0)
    {
        oBuilder.Line(400.0);
        oBuilder.Transition(TT::TT_Clothoid, UNDEF, 800.0, 150.0, bClockwise);
        oBuilder.Arc(800.0, 300.0, bClockwise);
        oBuilder.Transition(TT::TT_Clothoid, 800.0, UNDEF, 150.0, bClockwise);
        // Each curve turns by 0.5625 rad: 0.09375 for each clothoid and 0.375 for the arc.
        // Alternating the side makes the heading swing between 0.3 and -0.2625, so the line does
        // not wind round on itself and the first foot stays the intended one.
        bClockwise = !bClockwise;
    }
    // The step is 3 m short of a round, so each sample sits 3 m earlier in its round than the
    // sample before it.
    for (double dDistance = 13.0; dDistance < oLine.GetLength(); dDistance += 997.0)
    {
        GMP::RefCountPtrC<KRT::Compute3DResultC> spAt;
        ASSERT_TRUE(oLine.ComputeAtDistance(dDistance, -11.0, 0.0, spAt));
        auto spBack = ProjectFirst(oLine, spAt->GetPoint());
        ASSERT_TRUE(spBack);
        EXPECT_NEAR(dDistance, spBack->GetDistance(KRT::ALN_Horizontal).GetDbl(), 1e-6);
        EXPECT_NEAR(-11.0, spBack->GetOffset(KRT::ALN_Horizontal).GetDbl(), 1e-6);
    }
}

TEST(StringlineIdentityTest, NamesIdsFlagsAndCopies)
{
    KRT::StringlineC oLine;
    oLine.SetUniqueId(42);
    oLine.SetStringlineName("CL");
    oLine.SetFlag(true, 1);
    oLine.AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(10.0, 0.0)));
    KRT::StringlineC oCopy(oLine);
    EXPECT_EQ(42u, oCopy.GetUniqueId());
    EXPECT_EQ("CL", oCopy.GetStringlineName());
    EXPECT_TRUE(oCopy.GetFlag(1));
    EXPECT_FALSE(oCopy.GetFlag(2));
    // Emptying the source after copying shows that the two lines do not share a list of elements.
    oLine.Clear();
    EXPECT_DOUBLE_EQ(10.0, oCopy.GetLength()); // the copy keeps its own elements
    EXPECT_DOUBLE_EQ(0.0, oLine.GetLength());
    // The base loads nothing from a job.
    EXPECT_FALSE(oLine.LoadFromJob(nullptr, "", nullptr, 8));
}

TEST_F(StringlineTest, PlacesOnAJointBelongToTheFollowingElement)
{
    // Starts at 1, because a joint needs an element on either side.
    for (size_t i = 1; i < m_spLine->GetHorizontalCount(); ++i)
    {
        const double dJoint = m_spLine->GetHorizontalStart(i);
        GMP::RefCountPtrC<KRT::Compute3DResultC> spAt;
        ASSERT_TRUE(m_spLine->ComputeAtDistance(dJoint, 5.0, 0.0, spAt));
        int nCount = 0;
        auto spResult = ProjectFirst(*m_spLine, spAt->GetPoint(), &nCount);
        ASSERT_TRUE(spResult);
        // At a joint the end of one element and the start of the next both offer the same foot. It
        // must be reported once, and as a place on the line, neither a gap nor an extension.
        EXPECT_EQ(1, nCount) << i;
        EXPECT_NEAR(dJoint, spResult->GetDistance(KRT::ALN_Horizontal).GetDbl(), 1e-6);
        EXPECT_EQ(KRT::EXT_None, spResult->GetExtStatus(KRT::ALN_Horizontal));
        // The normal at the joint crosses the line once.
        GMP::LineC oNormal;
        oNormal.Create(spAt->GetBasePt(), spAt->GetDirection(KRT::ALN_Horizontal).GetDbl() + 0.5 * PI, 10.0);
        KRT::InfoCollectionT oInfos;
        KRT::IntersectCollectionT oCrossings;
        m_spLine->Intersect(oNormal, oInfos, oCrossings);
        int nAtJoint = 0;
        for (size_t k = 0; k < oCrossings.GetItemCount(); ++k)
        {
            GMP::RefCountPtrC<KRT::Intersect3DResultC> spCrossing;
            oCrossings.GetItem(k, spCrossing);
            // Only crossings at the joint are counted, as the unbounded normal may also meet the
            // line elsewhere. Two here would mean that both neighbours reported the same place.
            nAtJoint += std::fabs(spCrossing->GetDistance(KRT::ALN_Horizontal).GetDbl() - dJoint) < 1e-6 ? 1 : 0;
        }
        EXPECT_EQ(1, nAtJoint) << i;
    }
}

namespace
{
// Two pieces of plan, the second after a jump and at a chainage of its own (1000 on, then
// 1200 on), and a profile whose distance runs with the chainage: its distances 100 to 200
// fall between the pieces.
KRT::StringlineC TwoPieceLine()
{
    KRT::StringlineC oLine;
    oLine.SetStartChainage(1000.0);
    oLine.AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(100.0, 0.0)));
    oLine.StartPiece(1200.0);
    oLine.AddHorizontalElement(GMP::LineC(GMP::Point3DC(150.0, 0.0), GMP::Point3DC(250.0, 0.0)));
    // These are EXPECT checks because GoogleTest's ASSERT macros return without a value, which a
    // function that returns a line does not allow.
    EXPECT_TRUE(oLine.AddVerticalElement(GMP::LineC(GMP::Point3DC(0.0, 10.0), GMP::Point3DC(100.0, 11.0))));
    // Starts 100 m after the previous end. Unlike an overlap, a gap in the profile is accepted.
    EXPECT_TRUE(oLine.AddVerticalElement(GMP::LineC(GMP::Point3DC(200.0, 12.0), GMP::Point3DC(300.0, 12.5))));
    return oLine;
}
} // namespace

TEST(StringlineElementInfoTest, ElementsAtAPlanOrAProfileDistance)
{
    const KRT::StringlineC oLine = TwoPieceLine();
    struct CaseS
    {
        const char* pszCase;
        bool bByProfile;
        double dQuery;
        bool bResult;
        double dPlan;
        double dProfile;
        // These arrays are indexed by the alignment, the plan first and the profile second. A
        // status of 1 is a place on an element and 2 a place before the start. State 0 is used on
        // the extensions, where start, length and neighbours are not checked.
        int anStatus[2];
        int anState[2];
        size_t anIdentity[2];
        double adStart[2];
    };
    const CaseS aCases[] = {
        {"plan, first piece", false, 50.0, true, 50.0, 50.0, {1, 1}, {1, 1}, {0, 0}, {0.0, 0.0}},
        {"plan, second piece", false, 150.0, true, 150.0, 250.0, {1, 1}, {1, 1}, {1, 1}, {100.0, 200.0}},
        {"profile, second piece", true, 250.0, true, 150.0, 250.0, {1, 1}, {1, 1}, {1, 1}, {100.0, 200.0}},
        {"profile, before the start", true, -5.0, true, -5.0, -5.0, {2, 2}, {0, 0}, {0, 0}, {UNDEF, UNDEF}},
        {"profile between the pieces", true, 150.0, false, 0.0, 0.0, {0, 0}, {0, 0}, {0, 0}, {UNDEF, UNDEF}},
    };
    for (const CaseS& oCase : aCases)
    {
        KRT::ElementInfoC oInfo;
        GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
        const bool bResult = oCase.bByProfile ? oLine.GetElementInfoAtVerticalDistance(KRT::ValueC(oCase.dQuery), oInfo, spResult)
                                              : oLine.GetElementInfo(KRT::ValueC(oCase.dQuery), oInfo, spResult);
        // An ASSERT, because the result pointer is read below. For the row between the pieces,
        // profile distance 150 means chainage 1150, which no plan has, so the query fails and the
        // rest of the row is unused.
        ASSERT_EQ(bResult, oCase.bResult) << oCase.pszCase;
        if (!bResult)
        {
            continue;
        }
        EXPECT_NEAR(spResult->GetDistance(KRT::ALN_Horizontal).GetDbl(), oCase.dPlan, 1e-9) << oCase.pszCase;
        EXPECT_NEAR(spResult->GetDistance(KRT::ALN_Vertical).GetDbl(), oCase.dProfile, 1e-9) << oCase.pszCase;
        for (const KRT::AlignmentE e : {KRT::ALN_Horizontal, KRT::ALN_Vertical})
        {
            EXPECT_EQ(spResult->GetExtStatus(e), oCase.anStatus[e]) << oCase.pszCase << " alignment " << e;
            EXPECT_EQ(oInfo.GetState(e), oCase.anState[e]) << oCase.pszCase << " alignment " << e;
            EXPECT_EQ(oInfo.GetIdentity(e), oCase.anIdentity[e]) << oCase.pszCase << " alignment " << e;
            if (oCase.anState[e] == KRT::ElementInfoC::STATE_Design)
            {
                EXPECT_NEAR(oInfo.GetStart(e).GetDbl(), oCase.adStart[e], 1e-9) << oCase.pszCase << " alignment " << e;
                EXPECT_NEAR(oInfo.GetLength(e).GetDbl(), 100.0, 1e-9) << oCase.pszCase << " alignment " << e;
                // Each alignment has two elements, so the first has only a next one and the second
                // only a previous one. The gap between the pieces does not break this chain.
                EXPECT_EQ(oInfo.HasNext(e), oCase.anIdentity[e] == 0) << oCase.pszCase << " alignment " << e;
                EXPECT_EQ(oInfo.HasPrevious(e), oCase.anIdentity[e] == 1) << oCase.pszCase << " alignment " << e;
            }
        }
    }
    KRT::ElementInfoC oInfo;
    GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
    EXPECT_FALSE(oLine.GetElementInfo(KRT::ValueC(), oInfo, spResult));
    EXPECT_FALSE(oLine.GetElementInfoAtVerticalDistance(KRT::ValueC(), oInfo, spResult));
}

TEST(StringlineElementInfoTest, ChainageOfAPlumbDistanceWithItsPath)
{
    const KRT::StringlineC oLine = TwoPieceLine();
    struct CaseS
    {
        double dDistance;
        bool bResult;
        double dChainage;
        size_t nPath;
    };
    // The path is the index of the piece. Distance 250 lies beyond the 200 m of plan, so it has no
    // chainage, although the profile does reach that far.
    const CaseS aCases[] = {{50.0, true, 1050.0, 0}, {150.0, true, 1250.0, 1}, {250.0, false, 0.0, 0}, {UNDEF, false, 0.0, 0}};
    for (const CaseS& oCase : aCases)
    {
        KRT::ChainageC oChainage;
        // Set to a value that no row expects, so a path of 0 has to have been written by the call.
        size_t nPath = 99;
        // The undefined row is passed as an empty ValueC, to test a missing distance and not a
        // number.
        const KRT::ValueC oDistance = GMP::IsUndefined(oCase.dDistance) ? KRT::ValueC() : KRT::ValueC(oCase.dDistance);
        ASSERT_EQ(KRT::GetChainage(oLine, oChainage, oDistance, KRT::BAS_Plumb, &nPath), oCase.bResult) << oCase.dDistance;
        if (oCase.bResult)
        {
            EXPECT_NEAR(oChainage.GetDbl(), oCase.dChainage, 1e-9) << oCase.dDistance;
            EXPECT_EQ(nPath, oCase.nPath) << oCase.dDistance;
        }
    }
    KRT::ChainageC oChainage;
    // The path pointer may be left out by callers that need only the chainage.
    ASSERT_TRUE(KRT::GetChainage(oLine, oChainage, KRT::ValueC(60.0), KRT::BAS_Plumb));
    EXPECT_NEAR(oChainage.GetDbl(), 1060.0, 1e-9);
}
