// The PI list turned into the plan: straights between the PIs, arcs and transition sets at
// their PIs, the result code of every fault with the row it names, and the elements held
// against an independent computation (the tangent length of an arc, the clothoid's shift and
// abscissa from the Fresnel integrals).
#include "PIFixture.h"

#include "GTK_Azimuth.h"
#include "MAT/Angle.h"

namespace AlidorTest
{
namespace
{
using CVE::PIListResultC;
using GMP::GeometryBaseC;
// Radians per degree. Corner takes its deflection in degrees, so an angle known in radians is
// divided by DEG on its way in.
constexpr double DEG = std::numbers::pi / 180.0;
constexpr long LINE = GeometryBaseC::GT_LineSegment;
constexpr long ARC = GeometryBaseC::GT_CircularArcSegment;
constexpr long CLOTHOID = GeometryBaseC::GT_ClothoidSegment;

void ExpectNear(const GMP::Point3DC& oPoint, double dEasting, double dNorthing, double dTolerance,
                const char* pszWhat)
{
    EXPECT_NEAR(dEasting, oPoint.GetX(), dTolerance) << pszWhat;
    EXPECT_NEAR(dNorthing, oPoint.GetY(), dTolerance) << pszWhat;
}

// Neighbouring PIs closer than a millimetre get no straight between them. Here the first straight
// ends at (100, 0) and the second starts half a millimetre on, at the third PI.
TEST_F(PIListTest, PlainPIsGiveStraightsFromTheFirstRowsChainage)
{
    CVE::PIRowDataC* poStart = Row(0.0, 0.0);
    poStart->m_dChainage = 1000.0;
    CVE::PIListIteratorC& oList = ListOf({poStart, Row(100.0, 0.0), Row(100.0, 0.0005), Row(150.0, 50.0)});
    ASSERT_EQ(PIListResultC::RES_Ok, Build(oList));
    // The PI less than a millimetre on is reached without a straight of its own.
    EXPECT_EQ((std::vector<long>{LINE, LINE}), Types());
    EXPECT_NEAR(100.0, Plan().GetSegment(0)->GetLength(), 1e-9);
    ExpectNear(Plan().GetSegment(1)->GetStartPoint(), 100.0, 0.0005, 1e-12, "second straight");
    EXPECT_EQ(1000.0, oList.GetStartChainage());
    EXPECT_TRUE(oList.IsModified());

    // PIs all within a millimetre build nothing and leave the copy and the list as they were.
    CVE::PIListIteratorC& oTiny = ListOf({Row(5.0, 5.0), Row(5.0004, 5.0), Row(5.0, 5.0008)});
    // The steps are 0.4 mm and about 0.9 mm. The mark is cleared first so that a build setting it
    // would show, and the two straights counted below are those of the first build.
    oTiny.SetModified(false);
    ASSERT_EQ(PIListResultC::RES_Ok, Build(oTiny));
    EXPECT_EQ(2u, Plan().GetSegmentCount());
    EXPECT_FALSE(oTiny.IsModified());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(PIListTest, AnArcTouchesBothTangentsAtRTanHalfTheDeflection)
{
    // Corner puts the given row at the origin, comes to it from the south and leaves at the given
    // azimuth to a point 500 m on.
    CVE::PIListIteratorC& oList = Corner(60.0, Row(0.0, 0.0, CVE::PIE_Curve, 200.0));
    ASSERT_EQ(PIListResultC::RES_Ok, Build(oList));
    ASSERT_EQ((std::vector<long>{LINE, ARC, LINE}), Types());
    // 200 * tan 30° is 115.470, so the arc runs from (0, -115.470) to (100.000, 57.735).
    const double dTangent = 200.0 * std::tan(30.0 * DEG);
    ExpectNear(Plan().GetSegment(1)->GetStartPoint(), 0.0, -dTangent, 1e-4, "start of the arc");
    ExpectNear(Plan().GetSegment(1)->GetEndPoint(), dTangent * std::sin(60.0 * DEG), dTangent * std::cos(60.0 * DEG),
               1e-4, "end of the arc");
    ExpectNear(Plan().GetSegment(2)->GetEndPoint(), 500.0 * std::sin(60.0 * DEG), 500.0 * std::cos(60.0 * DEG), 1e-9,
               "end");
}

TEST_F(PIListTest, ASingleClothoidFitsOnlyTheDeflectionItTurns)
{
    // A clothoid of length 50 ending at radius 100 turns by L / 2R = 0.25 rad. With no arc to take
    // up a difference, 0.3 and 0.2 both miss the outgoing direction.
    for (const auto& [dDeflection, eCode] : {std::pair{0.25, PIListResultC::RES_Ok},
                                             std::pair{0.3, PIListResultC::RES_EndDirection},
                                             std::pair{0.2, PIListResultC::RES_EndDirection}})
    {
        CVE::PIRowDataC* poPI = Row(0.0, 0.0, CVE::PIE_Clothoid, 100.0, 50.0);
        poPI->m_bEntry = true;
        CVE::PIListIteratorC& oList = Corner(dDeflection / DEG, poPI);
        CVE::PIListResultC oResult;
        // Called directly, because the row index in the result is checked as well as the code.
        oList.BuildAlignment(oResult);
        EXPECT_EQ(eCode, oResult.m_eResult) << dDeflection;
        if (eCode == PIListResultC::RES_Ok)
        {
            EXPECT_EQ((std::vector<long>{LINE, CLOTHOID, LINE}), Types());
            const auto& oClothoid = static_cast<const GMP::TransitionCurveC&>(*Plan().GetSegment(1));
            ExpectNear(oClothoid.GetPI(), 0.0, 0.0, 1e-6, "PI of the clothoid");
        }
        else
        {
            EXPECT_EQ(1, oResult.m_nIndex);
        }
    }
}

TEST_F(PIListTest, TheInputMethodsGiveTheRadiusOrTheLengthFromTheParameter)
{
    // A = 70.71 with L = 50 is R = A^2 / L, about 100.
    const double dRadius = 70.71 * 70.71 / 50.0;
    // The radius is left at 0, so the build has to work it out from the parameter and the length.
    CVE::PIRowDataC* poPI = Row(0.0, 0.0, CVE::PIE_Clothoid, 0.0, 50.0);
    poPI->m_bEntry = true;
    poPI->m_eMethod = CVE::PIM_ParamLength;
    poPI->m_dParamIn = 70.71;
    // The corner must turn by exactly what the clothoid does, L / 2R or about 14.3°, or the build
    // would end with RES_EndDirection.
    ASSERT_EQ(PIListResultC::RES_Ok, Build(Corner(50.0 / (2.0 * dRadius) / DEG, poPI)));
    EXPECT_NEAR(dRadius, std::fabs(Plan().GetSegment(1)->GetEndRadius()), 1e-9);
    EXPECT_NEAR(99.998, dRadius, 0.001);

    CVE::PIRowDataC* poSet = Row(0.0, 0.0, CVE::PIE_ClothoidCurveClothoid, 100.0);
    poSet->m_eMethod = CVE::PIM_RadiusParams;
    // L = A^2 / R: 4000 / 100 gives 40 going in and 6000 / 100 gives 60 going out.
    poSet->m_dParamIn = std::sqrt(4000.0);
    poSet->m_dParamOut = std::sqrt(6000.0);
    ASSERT_EQ(PIListResultC::RES_Ok, Build(Corner(60.0, poSet)));
    EXPECT_NEAR(40.0, Plan().GetSegment(1)->GetLength(), 1e-9);
    EXPECT_NEAR(60.0, Plan().GetSegment(3)->GetLength(), 1e-9);
}

TEST_F(PIListTest, APartialClothoidRunsBetweenItsRadiiAndAPartialBlossIsRefused)
{
    const double dLength = 60.0;
    // The curvature changes evenly from 1/400 to 1/250, so the turn is the mean curvature times
    // the length: 30 * (0.0025 + 0.004) = 0.195 rad.
    const double dTurn = 0.5 * dLength * (1.0 / 400.0 + 1.0 / 250.0);
    CVE::PIRowDataC* poPI = Row(0.0, 0.0, CVE::PIE_Clothoid);
    poPI->m_bPartial = true;
    poPI->m_bEntry = true;
    poPI->m_dStartRadius = 400.0;
    poPI->m_dEndRadius = 250.0;
    poPI->m_dLengthIn = dLength;
    ASSERT_EQ(PIListResultC::RES_Ok, Build(Corner(dTurn / DEG, poPI)));
    const auto& oClothoid = static_cast<const GMP::TransitionCurveC&>(*Plan().GetSegment(1));
    EXPECT_EQ(GMP::TransitionCurveC::ST_PartialEntry, oClothoid.GetSpiralSubType());
    EXPECT_NEAR(250.0, std::fabs(oClothoid.GetEndRadius()), 1e-9);

    CVE::PIRowDataC* poBloss = Row(0.0, 0.0, CVE::PIE_Bloss);
    *poBloss = *poPI;
    // Copying the row overwrote the type too, so it is set again. The rows then differ in nothing
    // but the type, which must be the cause of the refusal.
    poBloss->m_eType = CVE::PIE_Bloss;
    EXPECT_EQ(PIListResultC::RES_Internal, Build(Corner(dTurn / DEG, poBloss)));
}

TEST_F(PIListTest, TwoTransitionsAndAnArcWithATransitionEndOnTheOutgoingTangent)
{
    // The two clothoids turn by (40 + 60) / (2 * 150) = 1/3 rad, the whole deflection, which
    // leaves no room for an arc.
    CVE::PIRowDataC* poPair = Row(0.0, 0.0, CVE::PIE_ClothoidClothoid, 150.0, 40.0, 60.0);
    ASSERT_EQ(PIListResultC::RES_Ok, Build(Corner(100.0 / 300.0 / DEG, poPair)));
    EXPECT_EQ((std::vector<long>{LINE, CLOTHOID, CLOTHOID, LINE}), Types());

    CVE::PIRowDataC* poExit = Row(0.0, 0.0, CVE::PIE_CurveClothoid, 200.0, 0.0, 80.0);
    // A negative deflection is a turn to the left, hence the arc that is not clockwise below.
    ASSERT_EQ(PIListResultC::RES_Ok, Build(Corner(-50.0, poExit)));
    ASSERT_EQ((std::vector<long>{LINE, ARC, CLOTHOID, LINE}), Types());
    const GMP::SegmentC& oArc = *Plan().GetSegment(1);
    const GMP::SegmentC& oClothoid = *Plan().GetSegment(2);
    // The incoming tangent is the north axis, so the arc must start at easting 0.
    EXPECT_NEAR(0.0, oArc.GetStartPoint().GetX(), 1e-6);
    EXPECT_FALSE(static_cast<const GMP::CircularArcC&>(oArc).IsClockwise());
    // The exit clothoid ends on the outgoing tangent through the PI, running along it.
    const double dOut = -50.0 * DEG;
    const GMP::Point3DC oEnd = oClothoid.GetEndPoint();
    // The distance of the end from the line through the origin with azimuth dOut: that line runs
    // along (sin, cos), and the cross product with it is 0 for a point on it.
    EXPECT_NEAR(0.0, oEnd.GetX() * std::cos(dOut) - oEnd.GetY() * std::sin(dOut), 1e-6);
    EXPECT_NEAR(0.0, GTK::AzimuthDifference(GTK::EndAzimuth(oClothoid), MAT::AdjustAngle(dOut)), 1e-9);
    EXPECT_EQ(GMP::TransitionCurveC::ST_FullExit, static_cast<const GMP::TransitionCurveC&>(oClothoid).GetSpiralSubType());
}

// The clothoid-arc-clothoid set starts and ends at the tangent lengths that the clothoids'
// own shift and abscissa give, and those agree with the Fresnel series.
TEST_F(PIListTest, AClothoidArcClothoidSetLiesOnItsTangentLengths)
{
    struct CaseS
    {
        double dRadius, dLengthIn, dLengthOut, dDeflection, dT1, dT2;
    };
    // For the first case the shift is about 1.039 and the abscissa 24.948, so the tangent is
    // 24.948 + 101.039 * tan 30° = 83.283. With unequal clothoids the two tangents differ, the
    // longer one lying on the side of the longer clothoid.
    const CaseS aCases[] = {
        {100.0, 50.0, 50.0, 60.0 * DEG, 83.283, 83.283},
        {100.0, 40.0, 60.0, 60.0 * DEG, 79.050, 87.550},
        {500.0, 50.0, 50.0, 0.4, 126.395, 126.395},
        // The set the empirical series refused: its tangents come out 1.6 mm too short.
        {100.0, 80.0, 80.0, 90.0 * DEG, 0.0, 0.0},
    };
    for (const CaseS& oCase : aCases)
    {
        CVE::PIRowDataC* poSet =
            Row(0.0, 0.0, CVE::PIE_ClothoidCurveClothoid, oCase.dRadius, oCase.dLengthIn, oCase.dLengthOut);
        ASSERT_EQ(PIListResultC::RES_Ok, Build(Corner(oCase.dDeflection / DEG, poSet))) << oCase.dLengthIn;
        ASSERT_EQ((std::vector<long>{LINE, CLOTHOID, ARC, CLOTHOID, LINE}), Types());
        double dT1 = 0.0;
        double dT2 = 0.0;
        // The independent computation, which gives the expected points below for every case, with
        // or without fixed figures.
        Tangents(oCase.dRadius, oCase.dLengthIn, oCase.dLengthOut, oCase.dDeflection, dT1, dT2);
        // A tangent of 0 marks a case without fixed figures of its own.
        if (oCase.dT1 > 0.0)
        {
            EXPECT_NEAR(oCase.dT1, dT1, 0.001);
            EXPECT_NEAR(oCase.dT2, dT2, 0.001);
        }
        // A tenth of a millimetre is tight enough to catch tangents that are 1.6 mm too short.
        ExpectNear(Plan().GetSegment(1)->GetStartPoint(), 0.0, -dT1, 1e-4, "start of the set");
        ExpectNear(Plan().GetSegment(3)->GetEndPoint(), dT2 * std::sin(oCase.dDeflection),
                   dT2 * std::cos(oCase.dDeflection), 1e-4, "end of the set");
        // Each clothoid takes L / 2R out of the deflection and the arc turns the rest: in the
        // first case 1.0472 - 0.5 = 0.5472 rad.
        EXPECT_NEAR(oCase.dDeflection - (oCase.dLengthIn + oCase.dLengthOut) / (2.0 * oCase.dRadius),
                    static_cast<const GMP::CircularArcC*>(Plan().GetSegment(2))->GetDelta(), 1e-9);
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(PIListTest, EveryFaultOfAPIGivesItsCodeAndLeavesTheCopy)
{
    const auto Set = [](CVE::PIElementTypeE eType, double dRadius, double dLengthIn, double dLengthOut) {
        return Row(0.0, 0.0, eType, dRadius, dLengthIn, dLengthOut);
    };
    struct CaseS
    {
        const char* pszName;
        CVE::PIRowDataC* poPI;
        // In degrees, as Corner takes it; the case given in radians is divided by DEG.
        double dAzimuthOut;
        std::int32_t eCode;
    };
    // The arc of radius 10000 would need tangents of about 5774 m on a leg of 500 m. Two clothoids
    // of 80 turn 0.8 rad where the corner has 0.5. A clothoid of 120 alone turns 0.6 rad, more
    // than the 20° (0.349 rad) of its corner, and that gives the code of a wrong end direction,
    // not that of a clothoid.
    const CaseS aCases[] = {
        {"arc longer than its legs", Set(CVE::PIE_Curve, 10000.0, 0.0, 0.0), 60.0, PIListResultC::RES_Curve},
        {"straight through", Set(CVE::PIE_Curve, 100.0, 0.0, 0.0), 0.0, PIListResultC::RES_Curve},
        {"no room for the arc", Set(CVE::PIE_ClothoidCurveClothoid, 100.0, 80.0, 80.0), 0.5 / DEG,
         PIListResultC::RES_Clothoid},
        {"cubic parabola without radius", Set(CVE::PIE_Parabola3Curve, 0.0, 50.0, 0.0), 40.0,
         PIListResultC::RES_Parabola3},
        {"bloss pair without radius", Set(CVE::PIE_BlossBloss, 0.0, 50.0, 50.0), 40.0, PIListResultC::RES_Bloss},
        {"cubic parabola set with an arc", Set(CVE::PIE_Parabola3CurveParabola3, 100.0, 20.0, 20.0), 40.0,
         PIListResultC::RES_Parabola3},
        {"bloss set with an arc", Set(CVE::PIE_BlossCurveBloss, 100.0, 20.0, 20.0), 40.0, PIListResultC::RES_Bloss},
        {"profile curve", Set(CVE::PIE_Parabola, 100.0, 0.0, 0.0), 40.0, PIListResultC::RES_Internal},
        {"transition and arc too long", Set(CVE::PIE_ClothoidCurve, 100.0, 120.0, 0.0), 20.0,
         PIListResultC::RES_EndDirection},
    };
    for (const CaseS& oCase : aCases)
    {
        // Emptied for each case, so that any element found afterwards would have been left by the
        // failed build.
        m_oModel.m_pAlignmentCopy->Clear();
        CVE::PIListIteratorC& oList = Corner(oCase.dAzimuthOut, oCase.poPI);
        CVE::PIListResultC oResult;
        oList.BuildAlignment(oResult);
        EXPECT_EQ(oCase.eCode, oResult.m_eResult) << oCase.pszName;
        EXPECT_EQ(1, oResult.m_nIndex) << oCase.pszName;
        // The result points at the very row that was passed in, so a caller can lead the user to
        // it.
        EXPECT_EQ(oCase.poPI, oResult.m_poRowData) << oCase.pszName;
        EXPECT_TRUE(Plan().IsEmpty()) << oCase.pszName;
    }
}

TEST_F(PIListTest, ASetThatStartsBehindTheEndOfThePreviousOneIsNotTangent)
{
    // Both PIs turn by 45° with radius 200 and need tangents of 82.84 m each, 165.7 m together on
    // a leg of 100 m. The second arc would start behind the end of the first.
    const double dLeg = 100.0;
    CVE::PIListIteratorC& oList =
        ListOf({Row(0.0, -500.0), Row(0.0, 0.0, CVE::PIE_Curve, 200.0),
                Row(dLeg * std::sin(45.0 * DEG), dLeg * std::cos(45.0 * DEG), CVE::PIE_Curve, 200.0),
                Row(dLeg * std::sin(45.0 * DEG), 500.0)});
    CVE::PIListResultC oResult;
    oList.BuildAlignment(oResult);
    EXPECT_EQ(PIListResultC::RES_NotTangent, oResult.m_eResult);
    // The fault is named at the later PI of the two. The first arc could be built by itself, yet
    // nothing of it reaches the plan.
    EXPECT_EQ(2, oResult.m_nIndex);
    EXPECT_TRUE(Plan().IsEmpty());

    // The walk itself ends a list on a plain PI, whatever the check before it let through.
    CVE::PIListIteratorC& oCurvedEnd =
        ListOf({Row(0.0, -500.0), Row(0.0, 0.0, CVE::PIE_Curve, 100.0), Row(300.0, 300.0, CVE::PIE_Curve, 100.0)});
    // Cleared so that the single report counted below is that of the walk.
    UTL::ClearAssertionReports();
    // The result still holds the earlier fault, so the code checked next must have been written by
    // this call.
    oCurvedEnd.BuildHorizontalAlignment(oResult);
    EXPECT_EQ(PIListResultC::RES_LastNotPlain, oResult.m_eResult);
    EXPECT_EQ(2, oResult.m_nIndex);
    EXPECT_EQ(1u, UTL::GetAssertionCount());
}

TEST_F(PIListTest, ABuildClearsTheNeighbourMarksOfThePIsItBuilt)
{
    CVE::PIRowDataC* poPI = Row(0.0, 0.0, CVE::PIE_Curve, 200.0);
    // Set by hand on the middle PI, and read back through the same pointer after the build.
    poPI->m_bNeighbourChanged = true;
    ASSERT_EQ(PIListResultC::RES_Ok, Build(Corner(30.0, poPI)));
    EXPECT_FALSE(poPI->m_bNeighbourChanged);
}
} // namespace
} // namespace AlidorTest
