/*
 * Feeds tangent points of known geometry to the horizontal alignment builder and checks the path,
 * the stations and the log lines that come out. The type and radius given with a point describe
 * the element that starts there, so an element is built, or refused, only when the next point
 * arrives. The fixture sends the log to a file of its own, and the helpers pass points on and read
 * that file back. Expected values come from closed formulas or from curves created directly with
 * the GMP classes.
 */
#include "CNV_Elements.h"
#include "CNV_HorizontalAlignmentBuilder.h"
#include "CNV_JobProperties.h"
#include "Common/StringC.h"
#include "GMP/CircularArcC.h"
#include "GMP/TransitionCurveC.h"
#include "UTL_Log.h"
#include <gtest/gtest.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
constexpr int LINE = GMP::GeometryBaseC::GT_LineSegment;
constexpr int ARC = GMP::GeometryBaseC::GT_CircularArcSegment;
constexpr int SPIRAL = GMP::GeometryBaseC::GT_ClothoidSegment;
// The unknown type marks a point after which no element follows: it closes the element before it
// and starts none.
constexpr int END = GMP::GeometryBaseC::GT_Unknown;
// Near 6,000,000 a double has steps of about 1e-9, so lengths and centres worked out from these
// coordinates cannot be compared much more tightly.
constexpr double E0 = 500000.0;
constexpr double N0 = 6000000.0;
// International feet in one metre, 1 / 0.3048: a value in feet is divided by it to give metres.
constexpr double FEET = 3.280839895;

// An alignment and a builder with the importer's log in a file of the test's own: the tests
// run side by side, each in a process of its own.
class HorizontalAlignmentBuilderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_strLog = (std::filesystem::temp_directory_path() /
                    ("hz-builder-" + std::to_string(::getpid()) + ".log"))
                       .string();
        // A log instance left from earlier would still write elsewhere, so it goes before the new
        // one opens this test's file.
        UTL::Log::DestroyInstance();
        ASSERT_NE(nullptr, UTL::Log::Instance().Open(m_strLog.c_str()));
    }
    void TearDown() override
    {
        // The instance goes before the file it writes to, the reverse of SetUp.
        UTL::Log::DestroyInstance();
        std::filesystem::remove(m_strLog);
    }
    std::string LogText()
    {
        // Lines still held in the log's buffer would be missing from the text read below.
        UTL::Log::Instance().Flush();
        std::ifstream oIn(m_strLog);
        std::stringstream oText;
        oText << oIn.rdbuf();
        return oText.str();
    }
    // Passes height 0 and parameter 0, so a spiral has to be worked out from its points, chainages
    // and radii alone.
    bool First(CNV::HorizontalAlignmentBuilderC& oBuilder, int nType, double dX, double dY, double dChainage,
               double dRadius)
    {
        GMP::Point3DC oPoint(dX, dY, 0.0);
        double dParameter = 0.0;
        return oBuilder.AddFirstTangent(nType, oPoint, dChainage, dRadius, dParameter);
    }
    // The result concerns the element begun at the point before: an arc with a bad radius is
    // refused in the call that gives its end, not in the one that gives the radius.
    bool Next(CNV::HorizontalAlignmentBuilderC& oBuilder, int nType, double dX, double dY, double dChainage,
              double dRadius)
    {
        GMP::Point3DC oPoint(dX, dY, 0.0);
        double dParameter = 0.0;
        return oBuilder.AddTangent(nType, oPoint, dChainage, dRadius, dParameter);
    }
    // Cut to the first 20 bytes, so that a log line still matches where it differs from the stored
    // text further on.
    static std::string Text(unsigned long ulToken) { return StringC(14001, ulToken).ToUtf8().substr(0, 20); }

    std::string m_strLog;
    // New for each test, as gtest makes a fixture object per test. Tests that loop over cases use
    // a local alignment instead, or segments of one case would count in the next.
    CNV::AlignmentElmC m_oAlignment{StringC(L"CL")};
};
} // namespace

// The length comes from the points, and the chainage difference of 100 is only checked against it.
// Points 100.005 apart are 5 mm off and pass silently, points 100.02 apart are 20 mm off and bring
// a warning, but the straight is built in both cases.
TEST_F(HorizontalAlignmentBuilderTest, StraightLengthCheckWarnsBeyondOneCentimetre)
{
    struct CaseS
    {
        double dDistance;
        bool bWarning;
    };
    for (const CaseS& oCase : {CaseS{100.005, false}, CaseS{100.02, true}})
    {
        CNV::AlignmentElmC oAlignment(StringC(L"CL"));
        CNV::HorizontalAlignmentBuilderC oBuilder(&oAlignment, CNV::UD_Meter);
        // The log grows from case to case, so only the text after this size belongs to this one.
        const size_t nBefore = LogText().size();
        ASSERT_TRUE(First(oBuilder, LINE, E0, N0, 0.0, 0.0));
        EXPECT_TRUE(Next(oBuilder, END, E0, N0 + oCase.dDistance, 100.0, 0.0));
        EXPECT_EQ(1u, oAlignment.GetPath(0)->GetSegmentCount());
        EXPECT_EQ(oCase.bWarning, LogText().substr(nBefore).find("[WARNING]") != std::string::npos)
            << oCase.dDistance;
        ASSERT_EQ(1u, oAlignment.StationCollection().size());
        // The station ends at the measured distance, for instance 100.02, not at the given
        // chainage of 100.
        EXPECT_NEAR(oCase.dDistance, oAlignment.StationCollection()[0].endChainage, 1e-9);
    }
}

// At radius 1000, 2000 m turn through 2 rad and stay whole, 4000 m through 4 rad and give two
// pieces, 6000 m through 6 rad and give three. Two pieces of 3 rad would be wrong, although each
// is still less than a half circle.
TEST_F(HorizontalAlignmentBuilderTest, LongArcsAreSplitIntoEqualPiecesAboutOneCentre)
{
    struct CaseS
    {
        double dLength;
        size_t nPieces;
    };
    for (const CaseS& oCase : {CaseS{2000.0, 1}, CaseS{4000.0, 2}, CaseS{6000.0, 3}})
    {
        // A clockwise arc of radius 1000 from north about a centre 1000 m east.
        const double dR = 1000.0;
        const double dTurn = oCase.dLength / dR;
        // The centre is dR east of the start. After a quarter turn the cosine is 0 and the sine 1,
        // which puts the end at E0 + 1000, N0 + 1000.
        const double dX = E0 + dR - dR * std::cos(dTurn);
        const double dY = N0 + dR * std::sin(dTurn);
        CNV::AlignmentElmC oAlignment(StringC(L"CL"));
        CNV::HorizontalAlignmentBuilderC oBuilder(&oAlignment, CNV::UD_Meter);
        ASSERT_TRUE(First(oBuilder, ARC, E0, N0, 0.0, dR));
        // Two arcs of one radius and sense fit the same two points: turns of 4 rad and of 2.28 rad
        // have equal chords. Only the chainage tells which one is meant.
        ASSERT_TRUE(Next(oBuilder, END, dX, dY, oCase.dLength, 0.0)) << oCase.dLength;
        const GMP::PathC* pPath = oAlignment.GetPath(0);
        ASSERT_EQ(oCase.nPieces, pPath->GetSegmentCount()) << oCase.dLength;
        for (size_t i = 0; i < oCase.nPieces; ++i)
        {
            const auto* pArc = dynamic_cast<const GMP::CircularArcC*>(pPath->GetSegment(i));
            ASSERT_NE(nullptr, pArc);
            EXPECT_TRUE(pArc->IsClockwise());
            EXPECT_NEAR(oCase.dLength / oCase.nPieces, pArc->GetLength(), 1e-6);
            // Pieces with centres of their own could still join end to end, yet would no longer be
            // the one designed arc.
            EXPECT_NEAR(E0 + dR, pArc->GetCenter().GetX(), 1e-6);
            EXPECT_NEAR(N0, pArc->GetCenter().GetY(), 1e-6);
        }
    }
}

TEST_F(HorizontalAlignmentBuilderTest, ReverseCurveSplitsAtItsInflection)
{
    // A spiral from radius -200 (counter-clockwise) to +300 over 100 m: 60 m and 40 m, both
    // of parameter sqrt(12000).
    GMP::TransitionCurveC oIn, oOut;
    // An empty radius stands for the straight end of a spiral; here the two halves meet at theirs.
    ASSERT_EQ(GMP::GMP_S_OK, oIn.Create(GMP::Point3DC(E0, N0), 0.5 * std::numbers::pi, 200.0, GMP::EmptyValue(), 60.0, false));
    ASSERT_EQ(GMP::GMP_S_OK, oOut.Create(oIn.GetToPoint(), oIn.GetToDir(), GMP::EmptyValue(), 300.0, 40.0, true));
    CNV::HorizontalAlignmentBuilderC oBuilder(&m_oAlignment, CNV::UD_Meter);
    // The path needs a direction to start the first spiral from: a straight ends at E0, N0.
    ASSERT_TRUE(First(oBuilder, LINE, E0, N0 - 50.0, 0.0, 0.0));
    // The -200 is the radius at the spiral's start, the 300 given with the end point that at its
    // end. The change of sign makes it a reverse curve.
    ASSERT_TRUE(Next(oBuilder, SPIRAL, E0, N0, 50.0, -200.0));
    const GMP::Point3DC oEnd = oOut.GetToPoint();
    ASSERT_TRUE(Next(oBuilder, END, oEnd.GetX(), oEnd.GetY(), 150.0, 300.0));
    const GMP::PathC* pPath = m_oAlignment.GetPath(0);
    // Two elements went in; the spiral counts twice.
    ASSERT_EQ(3u, pPath->GetSegmentCount());
    EXPECT_NEAR(60.0, pPath->GetSegment(1)->GetLength(), 1e-6);
    EXPECT_NEAR(40.0, pPath->GetSegment(2)->GetLength(), 1e-6);
    EXPECT_EQ(std::string::npos, LogText().find("design errors"));
}

TEST_F(HorizontalAlignmentBuilderTest, SpiralsLeadIntoAndOutOfAnArc)
{
    // Straight 100 m north, spiral to radius 300 turning right over 60 m, arc 100 m, spiral
    // back to a straight over 60 m: the tangent points of a designer's curve.
    const double dNorth = 0.5 * std::numbers::pi;
    const GMP::Point3DC oTs(E0, N0 + 100.0);
    GMP::TransitionCurveC oIn, oOut;
    GMP::CircularArcC oArc;
    // Each curve starts at the end point and direction of the one before, so the points fit
    // together without a kink.
    ASSERT_EQ(GMP::GMP_S_OK, oIn.Create(oTs, dNorth, GMP::EmptyValue(), 300.0, 60.0, true));
    ASSERT_EQ(GMP::GMP_S_OK, oArc.Create(oIn.GetToPoint(), oIn.GetToDir(), 300.0, 100.0, true));
    ASSERT_EQ(GMP::GMP_S_OK, oOut.Create(oArc.GetToPoint(), oArc.GetToDir(), 300.0, GMP::EmptyValue(), 60.0, true));
    struct PointS
    {
        int nType;
        GMP::Point3DC oPoint;
        double dChainage, dRadius;
    };
    // The chainages add up the lengths 100, 60, 100 and 60. A spiral takes its end radius from the
    // next point: the first runs from 0, a straight, to the arc's 300, the second from 300 back to
    // 0.
    const PointS aPoints[] = {{LINE, GMP::Point3DC(E0, N0), 0.0, 0.0},
                              {SPIRAL, oTs, 100.0, 0.0},
                              {ARC, oIn.GetToPoint(), 160.0, 300.0},
                              {SPIRAL, oArc.GetToPoint(), 260.0, 300.0},
                              {END, oOut.GetToPoint(), 320.0, 0.0}};
    CNV::HorizontalAlignmentBuilderC oBuilder(&m_oAlignment, CNV::UD_Meter);
    ASSERT_TRUE(First(oBuilder, aPoints[0].nType, aPoints[0].oPoint.GetX(), aPoints[0].oPoint.GetY(), 0.0, 0.0));
    for (size_t i = 1; i < std::size(aPoints); ++i)
    {
        ASSERT_TRUE(Next(oBuilder, aPoints[i].nType, aPoints[i].oPoint.GetX(), aPoints[i].oPoint.GetY(),
                         aPoints[i].dChainage, aPoints[i].dRadius))
            << i;
    }
    const GMP::PathC* pPath = m_oAlignment.GetPath(0);
    ASSERT_EQ(4u, pPath->GetSegmentCount());
    const int aTypes[] = {LINE, SPIRAL, ARC, SPIRAL};
    for (size_t i = 0; i < 4; ++i)
    {
        const GMP::SegmentC* pSegment = pPath->GetSegment(i);
        EXPECT_EQ(aTypes[i], pSegment->GetGeometryType()) << i;
        EXPECT_NEAR(aPoints[i + 1].dChainage - aPoints[i].dChainage, pSegment->GetLength(), 1e-4) << i;
        EXPECT_NEAR(0.0, pSegment->GetToPoint().GetDistance2D(aPoints[i + 1].oPoint), 1e-4) << i;
        // The first segment has none before it to join.
        if (i > 0)
        {
            EXPECT_NEAR(pPath->GetSegment(i - 1)->GetToDir(), pSegment->GetFromDir(), 1e-6) << i;
        }
    }
    EXPECT_NEAR(320.0, m_oAlignment.StationCollection().back().endChainage, 1e-4);
}

// Input in feet is turned into metres for the path, while a message repeats the number the user
// gave: 1000.000, not 304.800.
TEST_F(HorizontalAlignmentBuilderTest, InFeetTheGeometryIsInMetresAndMessagesInFeet)
{
    CNV::HorizontalAlignmentBuilderC oBuilder(&m_oAlignment, CNV::UD_IntFoot);
    ASSERT_TRUE(First(oBuilder, END, 0.0, 0.0, 0.0, 0.0));
    EXPECT_FALSE(Next(oBuilder, LINE, 0.0, 1000.0, 1000.0, 0.0)); // after an end point: no element
    EXPECT_NE(std::string::npos, LogText().find("1000.000")) << LogText();
    // The next point builds from the refused one, in metres.
    ASSERT_TRUE(Next(oBuilder, END, 0.0, 2000.0, 2000.0, 0.0));
    const GMP::SegmentC* pLine = m_oAlignment.GetPath(0)->GetSegment(0);
    // 1000 ft are 304.8 m and 2000 ft are 609.6 m.
    EXPECT_NEAR(1000.0 / FEET, pLine->GetFromPoint().GetY(), 1e-9);
    EXPECT_NEAR(2000.0 / FEET, pLine->GetToPoint().GetY(), 1e-9);
}

// The end point lies 50 m off (30, 40, 50). With chainage 90 after 100 the length would be
// negative; with 150 it fits the chord, so in the last two cases only the radius can be the reason
// for the refusal.
TEST_F(HorizontalAlignmentBuilderTest, ChainageThatDoesNotGrowAndTinyArcRadiiAreRefused)
{
    struct CaseS
    {
        const char* szWhat;
        int nType;
        double dRadius, dNextChainage;
        unsigned long ulMessage;
    };
    const CaseS aCases[] = {
        {"straight backwards", LINE, 0.0, 90.0, 117},
        {"arc backwards", ARC, 500.0, 90.0, 117},
        {"spiral backwards", SPIRAL, 0.0, 90.0, 117},
        {"arc of radius 0.001", ARC, 0.001, 150.0, 116},
        {"arc of radius 0", ARC, 0.0, 150.0, 116},
    };
    for (const CaseS& oCase : aCases)
    {
        CNV::AlignmentElmC oAlignment(StringC(L"CL"));
        CNV::HorizontalAlignmentBuilderC oBuilder(&oAlignment, CNV::UD_Meter);
        // Three cases expect the same message, so a search from the start of the log would find
        // that of an earlier case.
        const size_t nBefore = LogText().size();
        // Even an arc of radius 0 is accepted here, since its element is checked only once its end
        // is known.
        ASSERT_TRUE(First(oBuilder, oCase.nType, E0, N0, 100.0, oCase.dRadius));
        EXPECT_FALSE(Next(oBuilder, END, E0 + 30.0, N0 + 40.0, oCase.dNextChainage, 300.0)) << oCase.szWhat;
        EXPECT_EQ(0u, oAlignment.GetPath(0)->GetSegmentCount()) << oCase.szWhat;
        EXPECT_NE(std::string::npos, LogText().find(Text(oCase.ulMessage), nBefore)) << oCase.szWhat;
    }
}

// The angle is 2 asin(chord / 2R) and the length is the angle times the radius without its sign: a
// chord of 100 at radius 100 gives 1.0472 rad and 104.72 m. A chord just over the diameter gives a
// sine above 1, which has no arcsine, so it has to be taken as a half circle.
TEST(HorizontalAlignmentStaticsTest, CircularAndClothoidLengths)
{
    struct CaseS
    {
        double dChord, dRadius;
        bool bOk;
        double dAngle;
    };
    const CaseS aCases[] = {
        {100.0, 100.0, true, 2.0 * std::asin(0.5)},
        {200.0, 100.0, true, std::numbers::pi},                  // a half circle
        {200.0 + 1e-8, 100.0, true, std::numbers::pi},           // within rounding
        {200.1, 100.0, false, 0.0},                              // beyond the diameter
        {1e-6, 100.0, false, 0.0},                               // no chord
        {100.0, 1e-7, false, 0.0},                               // no radius
        {100.0, -100.0, true, 2.0 * std::asin(0.5)},             // the sense does not matter
    };
    for (const CaseS& oCase : aCases)
    {
        double dAngle = -1.0, dLength = -1.0, dRadius = oCase.dRadius;
        const GMP::Point3DC oA(E0, N0), oB(E0 + oCase.dChord, N0);
        EXPECT_EQ(oCase.bOk, CNV::HorizontalAlignmentBuilderC::ComputeCircularAngle(dAngle, oA, oB, dRadius))
            << oCase.dChord;
        EXPECT_EQ(oCase.bOk, CNV::HorizontalAlignmentBuilderC::ComputeCircularLength(dLength, oA, oB, dRadius));
        if (oCase.bOk)
        {
            EXPECT_NEAR(oCase.dAngle, dAngle, 1e-9);
            EXPECT_NEAR(oCase.dAngle * std::fabs(oCase.dRadius), dLength, 1e-6);
        }
    }
    struct ClothoidS
    {
        double dR1, dR2, dA, dLength;
    };
    // The length is A^2 times the difference of the curvatures: 10000 / 250 = 40 from a straight,
    // 10000 * (1/250 - 1/500) = 20 between two radii. A radius of 0.0005 counts as a straight like
    // 0, or the last length would run into millions.
    for (ClothoidS oCase : {ClothoidS{0.0, 250.0, 100.0, 40.0}, ClothoidS{500.0, 250.0, 100.0, 20.0},
                            ClothoidS{-250.0, 0.0005, 100.0, 40.0}})
    {
        double dLength = 0.0;
        EXPECT_TRUE(CNV::HorizontalAlignmentBuilderC::ComputeClothoidLength(dLength, oCase.dR1, oCase.dR2, oCase.dA));
        EXPECT_NEAR(oCase.dLength, dLength, 1e-12);
    }
}
