// Design-shift profiles, the shifted line of a task and the section line.
#include "RoadTestSupport.h"

#include "CV_SectionLine.h"
#include "CV_ShiftProfile.h"
#include "CV_ShiftedLine.h"

#include <cmath>
#include <numbers>

using namespace RoadTest;

namespace
{
using ProfileFnT = void (*)(const KRT::ChainageC&, const CV::ShiftProfileC&, KRT::ValueC&);

// All four arguments are plain doubles, so a swapped pair still compiles: both chainages come
// first, then the shifts at those chainages.
CV::ShiftProfileC Profile(double dBegin, double dEnd, double dShiftBegin, double dShiftEnd)
{
    CV::ShiftProfileC oProfile;
    oProfile.m_oBeginChainage = KRT::ChainageC(dBegin);
    oProfile.m_oEndChainage = KRT::ChainageC(dEnd);
    oProfile.m_dBeginShift = dShiftBegin;
    oProfile.m_dEndShift = dShiftEnd;
    return oProfile;
}

// Runs one profile function and hands back its plain number. Validity is an EXPECT, so the value
// is read even after a failure; a case that should give no value has to call the profile function
// directly.
double Shift(ProfileFnT pfnProfile, const CV::ShiftProfileC& oProfile, double dChainage)
{
    KRT::ValueC oShift;
    pfnProfile(KRT::ChainageC(dChainage), oProfile, oShift);
    EXPECT_TRUE(oShift.IsValid()) << dChainage;
    return oShift.GetDbl();
}

TEST(ShiftProfileTest, ProfilesAtTheirKeyPoints)
{
    // 80 m long with a rise of 0.20, so linear at 120 gives 0.10 + 0.20 * 20 / 80 = 0.15. The two
    // curved profiles pass halfway, 0.20, at the middle, 140.
    const CV::ShiftProfileC oRising = Profile(100.0, 180.0, 0.10, 0.30);
    const struct
    {
        ProfileFnT pfnProfile;
        double dChainage;
        double dExpected;
    } aCases[] = {
        {CV::ComputeLinearShift, 120.0, 0.15},     {CV::ComputeLinearShift, 180.0, 0.30},
        {CV::ComputeParabolicShift, 100.0, 0.10},  {CV::ComputeParabolicShift, 140.0, 0.20},
        {CV::ComputeParabolicShift, 180.0, 0.30},  {CV::ComputeReverseCurveShift, 100.0, 0.10},
        {CV::ComputeReverseCurveShift, 140.0, 0.20}, {CV::ComputeReverseCurveShift, 180.0, 0.30},
    };
    for (const auto& oCase : aCases)
    {
        EXPECT_NEAR(oCase.dExpected, Shift(oCase.pfnProfile, oRising, oCase.dChainage), 1e-12) << oCase.dChainage;
    }
}

TEST(ShiftProfileTest, ParabolaLeavesAndReachesWithoutSlope)
{
    const CV::ShiftProfileC oProfile = Profile(0.0, 50.0, -0.4, 0.6);
    const double dStep = 1e-4;
    // The difference quotient over the first 0.1 mm stands in for the slope. A straight profile
    // would give 1.0 / 50 = 0.02 here, well outside the tolerance.
    EXPECT_NEAR(0.0, (Shift(CV::ComputeParabolicShift, oProfile, dStep) + 0.4) / dStep, 1e-3);
    EXPECT_NEAR(0.0, (0.6 - Shift(CV::ComputeParabolicShift, oProfile, 50.0 - dStep)) / dStep, 1e-3);
}

TEST(ShiftProfileTest, ReverseCurveIsContinuousAndMirrored)
{
    const CV::ShiftProfileC oRising = Profile(0.0, 40.0, 0.0, 2.0);
    const CV::ShiftProfileC oFalling = Profile(0.0, 40.0, 2.0, 0.0);
    // The two points lie 2e-9 m apart around the middle of the range, where the arcs meet. A
    // difference over 1e-6 would therefore mean a jump and not the slope of the curve.
    const double dBelow = Shift(CV::ComputeReverseCurveShift, oRising, 20.0 - 1e-9);
    const double dAbove = Shift(CV::ComputeReverseCurveShift, oRising, 20.0 + 1e-9);
    EXPECT_NEAR(dBelow, dAbove, 1e-6);
    for (const double dX : {0.0, 5.0, 13.0, 20.0, 27.0, 35.0, 40.0})
    {
        const double dUp = Shift(CV::ComputeReverseCurveShift, oRising, dX);
        // The same range with swapped end shifts must give the complement at the same chainage, so
        // rising and falling add up to 2.0 at the ends, within both arcs and at the middle.
        EXPECT_NEAR(2.0 - dUp, Shift(CV::ComputeReverseCurveShift, oFalling, dX), 1e-12) << dX;
        EXPECT_LE(dUp, 2.0);
        EXPECT_GE(dUp, 0.0);
    }
    // The first arc bends away from the begin shift slowly: below the chord before the middle.
    EXPECT_LT(Shift(CV::ComputeReverseCurveShift, oRising, 10.0), 0.5);
}

TEST(ShiftProfileTest, EqualEndShiftsAndEmptyRanges)
{
    // Equal shifts need no curve: the begin shift over the whole range.
    const CV::ShiftProfileC oLevel = Profile(0.0, 30.0, 0.25, 0.25);
    for (const double dX : {0.0, 7.5, 15.0, 30.0})
    {
        // With no difference between the end shifts, arcs joining them would have no finite
        // radius, so this case must come out without that division. The comparison is against 0.25
        // itself, not a wide tolerance.
        EXPECT_DOUBLE_EQ(0.25, Shift(CV::ComputeReverseCurveShift, oLevel, dX));
    }
    // A range without length gives no shift value.
    const CV::ShiftProfileC oEmpty = Profile(30.0, 30.0, 0.1, 0.2);
    for (const ProfileFnT pfnProfile : {CV::ComputeLinearShift, CV::ComputeParabolicShift, CV::ComputeReverseCurveShift})
    {
        // Starts with a valid value, so the check below fails if a profile function merely returns
        // and leaves its output untouched.
        KRT::ValueC oShift(9.0);
        pfnProfile(KRT::ChainageC(30.0), oEmpty, oShift);
        EXPECT_FALSE(oShift.IsValid());
    }
}

// The task's shifts on a centreline of 200 m whose shown chainage jumps from 100 to 150
// at 100 m.
class ShiftedLineTest : public RoadFixture
{
protected:
    void SetUp() override
    {
        RoadFixture::SetUp();
        GMP::RefCountPtrC<CV::RoadStringlineC> spCentreline = MakeLine(1, 0.0, 200.0, 100.0);
        // At 100 m the chainage changes from 100 (back) to 150 (ahead), so values between the two
        // name no place on the line, and the end at 200 m shows 250. A failed ASSERT in SetUp
        // keeps the test body from running.
        ASSERT_TRUE(spCentreline->AddStationEquation(100.0, 100.0, 150.0));
        m_spLayer = MakeLayer({spCentreline}, 1);
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spLayer.Get()));
    }

    // Writes every horizontal setting, so successive table rows don't inherit from each other. The
    // vertical settings stay as they are.
    void SetHorizontal(long lType, long lRule, double dBegin, double dEnd)
    {
        ObjectWizard()->SetApplyShiftHoriz(true);
        ObjectWizard()->SetShiftHorz(lType);
        ObjectWizard()->SetBeforeAfterHoriz(lRule);
        ObjectWizard()->SetShiftBeginHoriz(dBegin);
        ObjectWizard()->SetShiftEndHoriz(dEnd);
    }

    bool GetShift(double dChainage, double dBegin, double dEnd, KRT::ValueC& oShift, bool bHorizontal = true) const
    {
        // The temporary object receives just chainages and direction. Type, rule and end shifts
        // reach it through the shared object wizard, so SetHorizontal must come before a
        // horizontal query.
        return CV::ShiftedLineC().GetShift(KRT::ChainageC(dChainage), KRT::ChainageC(dBegin), KRT::ChainageC(dEnd), oShift,
                                           bHorizontal);
    }

    GMP::RefCountPtrC<CV::RoadLayerC> m_spLayer;
};

TEST_F(ShiftedLineTest, NoShiftAppliedIsZero)
{
    KRT::ValueC oShift;
    // Asks for the vertical shift, which this test does not switch on. That counts as a valid
    // shift of zero, not as a failure, even though 40 lies outside the range 10 to 20.
    ASSERT_TRUE(GetShift(40.0, 10.0, 20.0, oShift, false));
    EXPECT_DOUBLE_EQ(0.0, oShift.GetDbl());
}

TEST_F(ShiftedLineTest, TypeAndRuleBeforeInsideAndAfterTheRange)
{
    using OW = CV::ObjectWizardModelC;
    // The range is 20 to 80 with shifts 0.2 to 0.6, so linear at 50 gives 0.2 + 0.4 * 30 / 60 =
    // 0.4. Both ends belong to the range. Outside it, None refuses, Parallel carries on the shift
    // of the nearer end, and Step succeeds with zero. The constant type keeps the begin shift,
    // even at 90.
    const struct
    {
        long lType;
        long lRule;
        double dChainage;
        bool bResult;
        // Not looked at when bResult is false; the shift must then be invalid.
        double dShift;
    } aCases[] = {
        {OW::SHIFT_Linear, OW::BEAF_None, 10.0, false, 0.0},      {OW::SHIFT_Linear, OW::BEAF_None, 90.0, false, 0.0},
        {OW::SHIFT_Linear, OW::BEAF_Parallel, 10.0, true, 0.2},   {OW::SHIFT_Linear, OW::BEAF_Parallel, 90.0, true, 0.6},
        {OW::SHIFT_Constant, OW::BEAF_Parallel, 90.0, true, 0.2}, {OW::SHIFT_Linear, OW::BEAF_Step, 10.0, true, 0.0},
        {OW::SHIFT_Linear, OW::BEAF_Step, 90.0, true, 0.0},       {OW::SHIFT_Linear, OW::BEAF_None, 20.0, true, 0.2},
        {OW::SHIFT_Linear, OW::BEAF_None, 80.0, true, 0.6},       {OW::SHIFT_Linear, OW::BEAF_None, 50.0, true, 0.4},
        {OW::SHIFT_Constant, OW::BEAF_None, 70.0, true, 0.2},     {OW::SHIFT_Parabolic, OW::BEAF_None, 50.0, true, 0.4},
        {OW::SHIFT_ReverseCurve, OW::BEAF_None, 50.0, true, 0.4},
    };
    for (const auto& oCase : aCases)
    {
        SetHorizontal(oCase.lType, oCase.lRule, 0.2, 0.6);
        KRT::ValueC oShift;
        EXPECT_EQ(oCase.bResult, GetShift(oCase.dChainage, 20.0, 80.0, oShift))
            << oCase.lType << "/" << oCase.lRule << " at " << oCase.dChainage;
        EXPECT_EQ(oCase.bResult, oShift.IsValid());
        if (oCase.bResult)
        {
            EXPECT_NEAR(oCase.dShift, oShift.GetDbl(), 1e-12) << oCase.lType << "/" << oCase.lRule << " at " << oCase.dChainage;
        }
    }
    // Being refused by the None rule is an ordinary result and must not raise an assertion, unlike
    // the cases of the next test.
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ShiftedLineTest, ParallelTypeHasNoShiftInsideAndUnknownRulesAreReported)
{
    KRT::ValueC oShift;
    // Inside the range the shift has to come from the type, and the parallel type supplies none
    // there, so the call fails and reports.
    SetHorizontal(CV::ObjectWizardModelC::SHIFT_Parallel, CV::ObjectWizardModelC::BEAF_None, 0.2, 0.6);
    EXPECT_FALSE(GetShift(50.0, 20.0, 80.0, oShift));
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
    // Cleared between the cases, so that an earlier report can't satisfy the next check.
    UTL::ClearAssertionReports();
    // The query at 90 lies behind the range, where the before/after rule decides; 7 is not a rule
    // it knows.
    SetHorizontal(CV::ObjectWizardModelC::SHIFT_Linear, 7, 0.2, 0.6);
    EXPECT_FALSE(GetShift(90.0, 20.0, 80.0, oShift));
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
    UTL::ClearAssertionReports();
    // A chainage the centreline does not have.
    EXPECT_FALSE(GetShift(125.0, 20.0, 80.0, oShift));
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
}

TEST_F(ShiftedLineTest, AcrossAStationEquationTheShiftFollowsTheRoad)
{
    // From chainage 50 to 200 (100 m along the line), 0.0 to 1.5.
    const struct
    {
        long lType;
        double dChainage;
        double dExpected;
        const char* pszCase;
    } aCases[] = {
        {CV::ObjectWizardModelC::SHIFT_Linear, 175.0, 1.125, "x = 75 of L = 100 m, not 125 of 150 in chainage"},
        {CV::ObjectWizardModelC::SHIFT_Linear, 100.0, 0.75, "the equation's back chainage"},
        {CV::ObjectWizardModelC::SHIFT_Linear, 150.0, 0.75, "its ahead chainage: the same place, the same shift"},
        {CV::ObjectWizardModelC::SHIFT_Parabolic, 150.0, 0.75, "the middle of the range in metres"},
        {CV::ObjectWizardModelC::SHIFT_ReverseCurve, 100.0, 0.75, "where the two arcs meet"},
    };
    for (const auto& oCase : aCases)
    {
        SetHorizontal(oCase.lType, CV::ObjectWizardModelC::BEAF_None, 0.0, 1.5);
        KRT::ValueC oShift;
        ASSERT_TRUE(GetShift(oCase.dChainage, 50.0, 200.0, oShift)) << oCase.pszCase;
        EXPECT_NEAR(oCase.dExpected, oShift.GetDbl(), 1e-12) << oCase.pszCase;
    }
}

TEST(SectionLineTest, ValuesOfASlopedLine)
{
    // A at (0, 10), B at (4, 12): a gradient of 1:2; P at (2, 13).
    const CV::SectionLineC oLine(0.0, 10.0, 4.0, 12.0, 2.0, 13.0);
    // The gradient is rise over run, 2 / 4, while the ratio below is run over rise, 4 / 2. The
    // ratio angle is the arc tangent of the latter, measured from the vertical.
    EXPECT_DOUBLE_EQ(0.5, oLine.GetGradient().GetDbl());
    EXPECT_DOUBLE_EQ(2.0, oLine.GetRatio().GetDbl());
    EXPECT_DOUBLE_EQ(std::atan(2.0), oLine.GetRatioAngle().GetDbl());
    // The line at P's offset: 10 + 0.5 * 2 = 11. Distances count from P to the line, so the
    // vertical one is 11 - 13 = -2. The line reaches height 13 at offset 6, which makes the
    // horizontal one 6 - 2 = 4.
    EXPECT_DOUBLE_EQ(11.0, oLine.GetLineHeight().GetDbl());
    EXPECT_DOUBLE_EQ(-2.0, oLine.GetVertDist().GetDbl());
    EXPECT_DOUBLE_EQ(4.0, oLine.GetHorzDist().GetDbl());
    // The vertical distance 2 divided by sqrt(1 + 0.5^2). Taking the absolute value leaves the
    // sign open.
    EXPECT_NEAR(2.0 / std::sqrt(1.25), std::abs(oLine.GetPerpDist().GetDbl()), 1e-12);
    // The length along the line between its point below P, (2, 11), and A is sqrt(2^2 + 1^2); the
    // negative sign is part of the expectation.
    EXPECT_NEAR(-std::sqrt(5.0), oLine.GetSlopeDist().GetDbl(), 1e-12);
    EXPECT_NEAR(std::atan(0.5) * 180.0 / std::numbers::pi, oLine.GetAngleDeg().GetDbl(), 1e-12);
    EXPECT_NEAR(std::atan(0.5) * 200.0 / std::numbers::pi, oLine.GetAngleGon().GetDbl(), 1e-12);
    EXPECT_DOUBLE_EQ(50.0, oLine.GetPercent().GetDbl());
    // A falling line has a ratio angle beyond a right angle.
    const CV::SectionLineC oFalling(0.0, 10.0, 4.0, 8.0, 2.0, 9.0);
    // The ratio is -2, whose arc tangent is negative; adding pi brings the angle to about 2.03
    // rad, between a right angle and a straight one.
    EXPECT_DOUBLE_EQ(std::atan(-2.0) + std::numbers::pi, oFalling.GetRatioAngle().GetDbl());
}

TEST(SectionLineTest, PointOnTheLineAndAVerticalLine)
{
    CV::SectionLineC oLine;
    // Before Set is called there are no points, so the gradient has no value.
    EXPECT_FALSE(oLine.GetGradient().IsValid());
    // P lies beyond B on the extended line, 10 + 0.5 * 6 = 13. The distance along is measured from
    // A, sqrt(6^2 + 3^2), and isn't cut off at B.
    oLine.Set(0.0, 10.0, 4.0, 12.0, 6.0, 13.0);
    EXPECT_NEAR(0.0, oLine.GetVertDist().GetDbl(), 1e-12);
    EXPECT_NEAR(0.0, oLine.GetPerpDist().GetDbl(), 1e-12);
    EXPECT_NEAR(std::sqrt(45.0), std::abs(oLine.GetAlongDist().GetDbl()), 1e-12);
    // A and B share offset 3, so the gradient would divide by zero. Reusing the object also shows
    // that Set drops the values of the sloped line.
    oLine.Set(3.0, 10.0, 3.0, 12.0, 2.0, 13.0);
    // Taking these addresses requires the getters to return references; returning by value would
    // not compile here.
    for (const KRT::ValueC* poValue : {&oLine.GetGradient(), &oLine.GetRatio(), &oLine.GetRatioAngle(), &oLine.GetLineHeight(),
                                       &oLine.GetHorzDist(), &oLine.GetSlopeDist(), &oLine.GetPercent(), &oLine.GetAngleDeg()})
    {
        EXPECT_FALSE(poValue->IsValid());
    }
}
} // namespace
