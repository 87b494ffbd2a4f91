// Reduced directions, means, residuals and standard deviations in the cases the
// reference series do not reach: one target, one set, values not computed, the wrap of a
// residual, and observations the means leave out.
#include "SetsTestSupport.h"

using namespace SetsSupport;
using SOA::LIST_Set;
using SOA::LIST_Target;

namespace
{
class CalculationTest : public SetsTest
{
protected:
    void Measure(int eMethod, unsigned short unTargets, unsigned short unSets, const SightFn& fnSight)
    {
        MeasureSets(Model(), Config(), eMethod, unTargets, unSets, fnSight);
    }
    double Avg(int eKind, unsigned short unTarget)
    {
        double d = -1.0;
        return Model().GetAvg(d, eKind, unTarget) ? d : -1.0;
    }
    double StdDev(int eKind, bool bOfMean = false)
    {
        double d = -1.0;
        return Model().GetStdDev(d, eKind, bOfMean) ? d : -1.0;
    }
    double TargetStdDev(int eKind, unsigned short unTarget)
    {
        double d = -1.0;
        return Model().GetTargetStdDev(d, eKind, unTarget) ? d : -1.0;
    }
};

TEST_F(CalculationTest, FaceOneDirectionsAreNotReduced)
{
    Measure(SOA::MM_A1B1C1D1, 2, 2, [](unsigned short t, unsigned short s) {
        return SightS{(t == 1 ? (s == 1 ? 359.99 : 0.03) : 45.0 + s) * DEG, 1.5};
    });
    ASSERT_TRUE(Model().Calculate(SOA::CALC_Angle));
    double dRef = -1.0;
    EXPECT_TRUE(Model().GetSetReference(dRef, 1));
    EXPECT_EQ(0.0, dRef);
    EXPECT_NEAR(0.01 * DEG, Avg(SOA::OBS_HorizAngle, 1), 1e-12);
    EXPECT_NEAR(46.5 * DEG, Avg(SOA::OBS_HorizAngle, 2), 1e-12);
    // Face 1 only: no spread over all targets, each target its own.
    EXPECT_EQ(-1.0, StdDev(SOA::OBS_HorizAngle));
    EXPECT_NEAR(std::sqrt(2.0) * 0.02 * DEG, TargetStdDev(SOA::OBS_HorizAngle, 1), 1e-12);
}

TEST_F(CalculationTest, DirectionsAreReducedToTheFirstTargetInUse)
{
    // Each set turned by its own orientation; target 2 at 359.99 and 0.03 degrees from target 1.
    Measure(SOA::MM_A1A2B1B2, 3, 2, [](unsigned short t, unsigned short s) {
        const double dOrientation = s == 1 ? 100.0 : 250.0;
        const double dDirection = t == 1 ? 0.0 : (t == 2 ? (s == 1 ? 359.99 : 0.03) : 90.0 + 0.002 * s);
        return SightS{MAT::AdjustAngle((dOrientation + dDirection) * DEG), 1.5};
    });
    ASSERT_TRUE(Model().Calculate(SOA::CALC_Angle));
    EXPECT_NEAR(0.0, Avg(SOA::OBS_HorizAngle, 1), 1e-12);
    EXPECT_NEAR(0.01 * DEG, Avg(SOA::OBS_HorizAngle, 2), 1e-12);
    EXPECT_NEAR(90.003 * DEG, Avg(SOA::OBS_HorizAngle, 3), 1e-12);
    double dRef = -1.0;
    ASSERT_TRUE(Model().GetSetReference(dRef, 2));
    EXPECT_NEAR(250.0 * DEG, dRef, 1e-12);
    // Target 1 out: target 2 becomes the reference, and every reduction with it.
    ASSERT_TRUE(Model().SetAngleUse(false, LIST_Target, 1));
    ASSERT_TRUE(Model().Calculate(SOA::CALC_Angle));
    EXPECT_EQ(-1.0, Avg(SOA::OBS_HorizAngle, 1));
    EXPECT_EQ(-1.0, Avg(SOA::OBS_VertAngle, 1));
    EXPECT_NEAR(0.0, Avg(SOA::OBS_HorizAngle, 2), 1e-12);
    ASSERT_TRUE(Model().GetSetReference(dRef, 2));
    EXPECT_NEAR(250.03 * DEG, dRef, 1e-12);
}

TEST_F(CalculationTest, IdenticalSetsHaveNoSpread)
{
    Measure(SOA::MM_A1A2B2B1, 2, 2, [](unsigned short t, unsigned short s) {
        return SightS{(10.0 * s + 30.0 * t) * DEG, 1.5};
    });
    ASSERT_TRUE(Model().Calculate(SOA::CALC_Angle));
    EXPECT_NEAR(0.0, StdDev(SOA::OBS_HorizAngle), 1e-15);
    EXPECT_NEAR(0.0, StdDev(SOA::OBS_VertAngle), 1e-15);
}

TEST_F(CalculationTest, OneTargetHasNoDirectionSpreadButAVerticalOne)
{
    const double adV[] = {1.5, 1.5002, 1.4998};
    Measure(SOA::MM_A1A2B1B2, 1, 3, [&](unsigned short, unsigned short s) { return SightS{0.5 * s, adV[s - 1]}; });
    ASSERT_TRUE(Model().Calculate(SOA::CALC_Angle));
    EXPECT_EQ(-1.0, StdDev(SOA::OBS_HorizAngle));
    EXPECT_NEAR(std::sqrt(2 * 0.0002 * 0.0002 / 2.0), StdDev(SOA::OBS_VertAngle), 1e-12);
    EXPECT_NEAR(std::sqrt(2 * 0.0002 * 0.0002 / 2.0) / std::sqrt(3.0), StdDev(SOA::OBS_VertAngle, true), 1e-12);
}

TEST_F(CalculationTest, OneSetHasNoSpreadAtAll)
{
    for (const int eMethod : {SOA::MM_A1A2B1B2, SOA::MM_A1B1C1D1})
    {
        SetUp();
        Measure(eMethod, 3, 1, [](unsigned short t, unsigned short) { return SightS{0.3 * t, 1.5, 50.0 * t}; });
        ASSERT_TRUE(Model().Calculate(SOA::CALC_Angle));
        ASSERT_TRUE(Model().Calculate(SOA::CALC_Distance));
        EXPECT_EQ(-1.0, StdDev(SOA::OBS_HorizAngle));
        EXPECT_EQ(-1.0, StdDev(SOA::OBS_VertAngle));
        EXPECT_EQ(-1.0, StdDev(SOA::OBS_SlopeDist));
        EXPECT_EQ(-1.0, TargetStdDev(SOA::OBS_HorizAngle, 2));
        EXPECT_EQ(-1.0, TargetStdDev(SOA::OBS_SlopeDist, 2));
        EXPECT_NEAR(100.0, Avg(SOA::OBS_SlopeDist, 2), 1e-12);
        TearDown();
    }
}

TEST_F(CalculationTest, AResidualJustShortOfATurnIsASmallNegativeOne)
{
    // Target 2 reduced to 0 and 359.8 degrees: its mean is 359.9, and its residual in set 1,
    // 359.9 degrees (6.281 rad), counts as -0.1 degree.
    Measure(SOA::MM_A1A2B1B2, 2, 2, [](unsigned short t, unsigned short s) {
        return SightS{t == 1 || s == 1 ? 1.0 : MAT::AdjustAngle(1.0 + 359.8 * DEG), 1.5};
    });
    ASSERT_TRUE(Model().Calculate(SOA::CALC_Angle));
    EXPECT_NEAR(359.9 * DEG, Avg(SOA::OBS_HorizAngle, 2), 1e-12);
    double dSum = 0.0;
    ASSERT_TRUE(Model().GetSetResidualStat(dSum, SOA::OBS_HorizAngle, 1));
    EXPECT_NEAR(-0.1 * DEG, dSum, 1e-12);
    ASSERT_TRUE(Model().GetSetResidualStat(dSum, SOA::OBS_HorizAngle, 2));
    EXPECT_NEAR(0.1 * DEG, dSum, 1e-12);
    EXPECT_NEAR(0.1 * DEG, StdDev(SOA::OBS_HorizAngle), 1e-12);
}

TEST_F(CalculationTest, DistancesCountOnlyWhereTheTargetAndTheSetUseThem)
{
    Measure(SOA::MM_A1A2B1B2, 3, 3, [](unsigned short t, unsigned short s) {
        return SightS{0.4 * t, 1.5, t == 2 ? -1.0 : 100.0 * t + 0.01 * s};
    });
    ASSERT_TRUE(Model().Calculate(SOA::CALC_Angle));
    ASSERT_TRUE(Model().Calculate(SOA::CALC_Distance));
    EXPECT_EQ(-1.0, Avg(SOA::OBS_SlopeDist, 2));
    EXPECT_NEAR(100.02, Avg(SOA::OBS_SlopeDist, 1), 1e-12);
    ASSERT_TRUE(Model().SetDistUse(false, LIST_Set, 3));
    ASSERT_TRUE(Model().Calculate(SOA::CALC_Distance));
    EXPECT_NEAR(100.015, Avg(SOA::OBS_SlopeDist, 1), 1e-12);
    EXPECT_NEAR(std::sqrt(4 * 0.005 * 0.005 / 2.0), StdDev(SOA::OBS_SlopeDist), 1e-12);
    double dMax = -1.0;
    ASSERT_TRUE(Model().GetSetMaxResidual(dMax, 1));
    EXPECT_NEAR(0.005, dMax, 1e-12);
    // The set out of the distances keeps its start values; its angles still count.
    ASSERT_TRUE(Model().GetSetMaxResidual(dMax, 3));
    EXPECT_EQ(0.0, dMax);
    EXPECT_EQ(3, Model().GetSetCount(SOA::SK_AngleUsed));
    // A target out of the angles keeps its distance means.
    ASSERT_TRUE(Model().SetAngleUse(false, LIST_Target, 1));
    ASSERT_TRUE(Model().Calculate(SOA::CALC_Angle));
    EXPECT_EQ(-1.0, Avg(SOA::OBS_HorizAngle, 1));
    EXPECT_NEAR(100.015, Avg(SOA::OBS_SlopeDist, 1), 1e-12);
}

TEST_F(CalculationTest, ASetCountsInTheDistancesWhereAnyTargetHasOneInIt)
{
    // Target 1 without distances, target 2 with them in sets 1 and 3, target 3 in sets 1 to 3:
    // set 2 has its distance from the last target only, set 4 none.
    Measure(SOA::MM_A1A2B1B2, 3, 4, [](unsigned short t, unsigned short s) {
        const double dDist = t == 2 ? (s == 1 ? 20.0 : (s == 3 ? 20.02 : -1.0))
                                    : (t == 3 && s < 4 ? std::vector<double>{30.0, 30.05, 30.04}[s - 1] : -1.0);
        return SightS{0.4 * t, 1.5, dDist};
    });
    ASSERT_TRUE(Model().Calculate(SOA::CALC_Angle));
    ASSERT_TRUE(Model().Calculate(SOA::CALC_Distance));
    EXPECT_EQ(3, Model().GetSetCount(SOA::SK_DistUsed));
    // Residuals 0.01, -0.01 and 0.03, -0.02, -0.01 over two targets and three sets.
    EXPECT_NEAR(0.02, StdDev(SOA::OBS_SlopeDist), 1e-12);
    double dMax = 1.0;
    ASSERT_TRUE(Model().GetSetMaxResidual(dMax, 2));
    EXPECT_NEAR(-0.02, dMax, 1e-12);
    ASSERT_TRUE(Model().GetSetMaxResidual(dMax, 4));
    EXPECT_EQ(0.0, dMax);
}

TEST_F(CalculationTest, LargestDistanceResidualOfASetIsTheFirstOfEqualSizeWithItsSign)
{
    // Targets 1 and 3 about 8 m with residuals of half a metre of opposite signs in each set,
    // target 2 between them with a quarter.
    Measure(SOA::MM_A1A2B1B2, 3, 2, [](unsigned short t, unsigned short s) {
        const double dOff = (t == 2 ? 0.25 : 0.5) * ((t == 3) == (s == 1) ? -1.0 : 1.0);
        return SightS{0.4 * t, 1.5, (t == 2 ? 9.0 : 8.0) + dOff};
    });
    ASSERT_TRUE(Model().Calculate(SOA::CALC_Angle));
    ASSERT_TRUE(Model().Calculate(SOA::CALC_Distance));
    double dMax = 0.0;
    ASSERT_TRUE(Model().GetSetMaxResidual(dMax, 1));
    EXPECT_EQ(-0.5, dMax);
    ASSERT_TRUE(Model().GetSetMaxResidual(dMax, 2));
    EXPECT_EQ(0.5, dMax);
}

TEST_F(CalculationTest, FaceOneSpreadsRunOverTheObservationsTheMeansCameFrom)
{
    // Target 1: set 2 far off and switched off; its distance missing in set 3.
    Config().m_eMeasMethod = SOA::MM_A1B1C1D1;
    Measure(SOA::MM_A1B1C1D1, 2, 1, [](unsigned short t, unsigned short) { return SightS{0.5 * t, 1.5, 100.0}; });
    Model().SetSetsToMeasure(4);
    const SightS aSets[] = {{0.5 + 0.3, 1.6, 100.02}, {0.5 + 2e-6, 1.5, -1.0}, {0.5 - 2e-6, 1.5, 100.01}};
    for (const SightS& oSight : aSets)
    {
        ASSERT_TRUE(Model().AddSet());
        ASSERT_TRUE(Model().AddMeasurement(Record(oSight.dHz, oSight.dV, oSight.dDist), true));
        ASSERT_TRUE(Model().AddMeasurement(Record(1.0, 1.5, 100.0), true));
    }
    ASSERT_TRUE(Model().SetRemoved(true, LIST_Set, 2));
    ASSERT_TRUE(Model().Calculate(SOA::CALC_Angle));
    ASSERT_TRUE(Model().Calculate(SOA::CALC_Distance));
    EXPECT_NEAR(0.5, Avg(SOA::OBS_HorizAngle, 1), 1e-12);
    EXPECT_NEAR(std::sqrt(2 * 2e-6 * 2e-6 / 2.0), TargetStdDev(SOA::OBS_HorizAngle, 1), 1e-12);
    EXPECT_NEAR(0.0, TargetStdDev(SOA::OBS_VertAngle, 1), 1e-12);
    // Sets 1 and 4 carry distances.
    EXPECT_NEAR(100.005, Avg(SOA::OBS_SlopeDist, 1), 1e-12);
    EXPECT_NEAR(std::sqrt(2 * 0.005 * 0.005), TargetStdDev(SOA::OBS_SlopeDist, 1), 1e-12);
    // A target whose angles are out has no spread of them.
    ASSERT_TRUE(Model().SetAngleUse(false, LIST_Target, 2));
    ASSERT_TRUE(Model().Calculate(SOA::CALC_Angle));
    EXPECT_EQ(-1.0, TargetStdDev(SOA::OBS_HorizAngle, 2));
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

TEST_F(CalculationTest, AnIncompleteSetStopsTheCalculationOfModeOne)
{
    Measure(SOA::MM_A1A2B1B2, 2, 2, [](unsigned short t, unsigned short) { return SightS{0.3 * t, 1.5}; });
    ASSERT_TRUE(Model().Calculate(SOA::CALC_Angle));
    const double dMean = Avg(SOA::OBS_HorizAngle, 2);
    Model().SetSetsToMeasure(3);
    ASSERT_TRUE(Model().AddSet());
    Model().AddMeasurement(RecordInFace(0.7, 1.5, 1), true);
    double dRef = 0.0;
    const bool bReference = Model().GetSetReference(dRef, 3);
    EXPECT_FALSE(Model().Calculate(SOA::CALC_Angle));
    EXPECT_EQ(dMean, Avg(SOA::OBS_HorizAngle, 2));
    // Nor the new set's reference: the calculation given up leaves the sets as they were.
    double dRefAfter = 0.0;
    EXPECT_EQ(bReference, Model().GetSetReference(dRefAfter, 3));
    EXPECT_EQ(dRef, dRefAfter);
    Model().SetCalcMode(2);
    EXPECT_TRUE(Model().Calculate(SOA::CALC_Angle));
    Model().Reset();
    EXPECT_FALSE(Model().Calculate(SOA::CALC_Angle));
    EXPECT_FALSE(Model().ComputeMeans(SOA::CALC_Angle));
}
TEST_F(CalculationTest, DeviationsCalledOnTheirOwnAgreeWithTheCalculation)
{
    // Set 2 out of the angles, then in again between the two ways, so that the second finds
    // other values in place and must compute its own.
    Measure(SOA::MM_A1A2B1B2, 4, 3, [](unsigned short t, unsigned short s) {
        return SightS{MAT::AdjustAngle(0.7 * s + 1.1 * t + 1e-4 * ((t * 7 + s * 3) % 5)), 1.5 + 1e-4 * ((t + s) % 3)};
    });
    ASSERT_TRUE(Model().SetAngleUse(false, LIST_Set, 2));
    ASSERT_TRUE(Model().Calculate(SOA::CALC_Angle));
    std::vector<double> vecWhole;
    const auto fnResults = [this]() {
        std::vector<double> vec{StdDev(SOA::OBS_HorizAngle), StdDev(SOA::OBS_VertAngle)};
        for (unsigned short s = 1; s <= 3; ++s)
        {
            for (int eKind : {SOA::OBS_HorizAngle, SOA::OBS_VertAngle})
            {
                double d = -1.0;
                vec.push_back(Model().GetSetResidualStat(d, eKind, s) ? d : -2.0);
            }
        }
        return vec;
    };
    vecWhole = fnResults();
    ASSERT_TRUE(Model().SetAngleUse(true, LIST_Set, 2));
    ASSERT_TRUE(Model().Calculate(SOA::CALC_Angle));
    ASSERT_NE(vecWhole, fnResults());
    ASSERT_TRUE(Model().SetAngleUse(false, LIST_Set, 2));
    Model().ComputeSetReferences();
    ASSERT_TRUE(Model().ComputeMeans(SOA::CALC_Angle));
    ASSERT_TRUE(Model().CalculateDeviations(SOA::CALC_Angle));
    EXPECT_EQ(vecWhole, fnResults());
}
TEST_F(CalculationTest, ATargetsRawAndZenithMeansDoNotDependOnTheTargetsBesideIt)
{
    // Targets 2 and 3 with raw directions on both sides of zero, target 3's in a turn of its own:
    // taken with target 1 beside them, and again with target 1 out of the angles.
    Measure(SOA::MM_A1A2B1B2, 3, 5, [](unsigned short t, unsigned short s) {
        const double dOff = 1e-4 * ((t * 5 + s * 3) % 7);
        const double dHz = t == 1 ? 0.5 + dOff : MAT::AdjustAngle((s % 2 == 0 ? -0.01 : 0.02) * DEG * t + dOff);
        return SightS{dHz, 1.5 + dOff};
    });
    const auto fnMeans = [this]() {
        std::vector<double> vec;
        for (unsigned short t = 2; t <= 3; ++t)
        {
            vec.push_back(Model().GetTarget(t)->m_dAvgHzAngleNoRed);
            vec.push_back(Model().GetTarget(t)->m_dAvgVertAngle);
        }
        return vec;
    };
    ASSERT_TRUE(Model().Calculate(SOA::CALC_Angle));
    const std::vector<double> vecBeside = fnMeans();
    // Averaged as neighbours across zero, not half a turn away.
    EXPECT_LT(std::fabs(MAT::AdjustAngle(vecBeside[0] + PI) - PI), 0.05 * DEG);
    ASSERT_TRUE(Model().SetAngleUse(false, LIST_Target, 1));
    ASSERT_TRUE(Model().Calculate(SOA::CALC_Angle));
    EXPECT_EQ(vecBeside, fnMeans());
}
} // namespace
