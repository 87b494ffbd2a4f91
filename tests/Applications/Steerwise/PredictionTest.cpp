// The position prediction: its ring of samples, the fit cache and the cases a fit cannot
// serve, and the least-squares solve under it.
#include "STW_Prediction.h"
#include "STW_QrDecomposition.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
constexpr double dORIGIN = 20000.0;

// Days of a time in milliseconds after the origin.
double Day(double dMs)
{
    return dORIGIN + dMs / 8.64e7;
}

void Feed(STW::PredictionC& oPrediction, int nCount, double dIntervalMs, const std::function<double(double)>& fnValue,
          double dStartMs = 0.0)
{
    // Each later sample a little after its millisecond, so that its truncated time is the
    // millisecond whatever the rounding of days.
    for (int i = 0; i < nCount; ++i)
    {
        const double dMs = dStartMs + i * dIntervalMs;
        oPrediction.AddValue(fnValue(dMs), Day(dMs + (i > 0 ? 0.3 : 0.0)));
    }
}

double Predicted(STW::PredictionC& oPrediction, double dMs, int32_t lCoefficients)
{
    double dValue = 0.0;
    EXPECT_TRUE(oPrediction.Predict(Day(dMs), lCoefficients, dValue));
    return dValue;
}

class PredictionTest : public ::testing::Test
{
protected:
    void SetUp() override { UTL::ClearAssertionReports(); }
};

TEST_F(PredictionTest, NothingUntilTheHistoryIsFull)
{
    STW::PredictionC oPrediction;
    double dValue = 5.0;
    EXPECT_FALSE(oPrediction.Predict(Day(0), 2, dValue));
    oPrediction.SetSize(3);
    Feed(oPrediction, 2, 100, [](double) { return 1.0; });
    EXPECT_FALSE(oPrediction.Predict(Day(300), 2, dValue));
    EXPECT_EQ(oPrediction.GetLastTime(), -1.0);
    EXPECT_EQ(oPrediction.GetAverageInterval(), -1);
    EXPECT_EQ(dValue, 5.0);
}

TEST_F(PredictionTest, LineThroughThreeSamples)
{
    STW::PredictionC oPrediction;
    oPrediction.SetSize(3);
    oPrediction.Reset();
    for (int i = 0; i < 3; ++i)
    {
        oPrediction.AddValue(10.0 + i, Day(100.0 * i + (i > 0 ? 0.3 : 0.0)));
    }
    EXPECT_NEAR(Predicted(oPrediction, 300, 2), 13.0, 1e-5);
    EXPECT_EQ(oPrediction.GetAverageInterval(), 100);
    EXPECT_NEAR(oPrediction.GetLastTime(), Day(200), 1e-10);
    // The evaluation time is not rounded to the millisecond.
    EXPECT_NEAR(Predicted(oPrediction, 300.5, 2), 13.005, 1e-5);
}

TEST_F(PredictionTest, FitsThatCannotBeMadeFailApartFromTheirValue)
{
    STW::PredictionC oPrediction;
    oPrediction.SetSize(3);
    Feed(oPrediction, 3, 100, [](double dMs) { return 10.0 + dMs / 100.0; });
    double dValue = 7.0;
    // Square: three samples, three coefficients.
    EXPECT_FALSE(oPrediction.Predict(Day(300), 3, dValue));
    ASSERT_EQ(UTL::GetAssertionReports().size(), 1u);
    EXPECT_EQ(UTL::GetAssertionReports().front().strExpression, "false");
    // Rank-deficient: fewer samples than coefficients, or samples of one time.
    EXPECT_FALSE(oPrediction.Predict(Day(300), 4, dValue));
    STW::PredictionC oOneTime;
    oOneTime.SetSize(3);
    Feed(oOneTime, 3, 0, [](double) { return 1.0; });
    EXPECT_FALSE(oOneTime.Predict(Day(300), 2, dValue));
    EXPECT_EQ(dValue, 7.0);
    // The failed fits leave nothing cached: the line is fitted anew.
    EXPECT_NEAR(Predicted(oPrediction, 300, 2), 13.0, 1e-6);
}

TEST_F(PredictionTest, SampleTimesAreWholeMilliseconds)
{
    STW::PredictionC oPrediction;
    oPrediction.SetSize(3);
    oPrediction.AddValue(0.0, Day(0.2));
    oPrediction.AddValue(1.0, Day(100.9));
    oPrediction.AddValue(2.0, Day(201.7));
    // Stored as 0, 100 and 201 ms.
    EXPECT_EQ(oPrediction.GetAverageInterval(), 100);
    EXPECT_NEAR(oPrediction.GetLastTime(), Day(201.2), 1e-10);
}

// The instrument's times are whole milliseconds turned into days, which may come back a
// hair short of their millisecond: each keeps its millisecond, and a machine at 2 m/s is
// predicted on its way.
TEST_F(PredictionTest, WholeMillisecondsInDaysKeepTheirMillisecond)
{
    constexpr double dEIGHT_HOURS_MS = 20454.0 * 8.64e7 + 8.0 * 3.6e6;
    STW::PredictionC oPrediction;
    oPrediction.SetSize(10);
    for (int i = 0; i < 10; ++i)
    {
        const double dMs = dEIGHT_HOURS_MS + 100.0 * (i + 1);
        oPrediction.AddValue(40.0 + 0.2 * (i + 1), dMs / 8.64e7);
    }
    EXPECT_EQ(oPrediction.GetAverageInterval(), 100);
    double dValue = 0.0;
    ASSERT_TRUE(oPrediction.Predict((dEIGHT_HOURS_MS + 1500.0) / 8.64e7, 2, dValue));
    EXPECT_NEAR(dValue, 43.0, 1e-5);
}

TEST_F(PredictionTest, CubicOfFiftySamples)
{
    auto fnCubic = [](double dMs) {
        const double t = dMs / 1000.0;
        return 40.0 + 2.0 * t - 0.5 * t * t + 0.05 * t * t * t;
    };
    STW::PredictionC oPrediction;
    oPrediction.SetSize(50);
    Feed(oPrediction, 50, 100, fnCubic);
    EXPECT_NEAR(Predicted(oPrediction, 5100.3, 4), fnCubic(5100.3), 1e-6);
    EXPECT_NEAR(Predicted(oPrediction, 5100.3, 2), fnCubic(4900) + (fnCubic(4900) - fnCubic(4800)) * 2, 0.5);
}

TEST_F(PredictionTest, TheRingWrapsWithoutMovingTheOrigin)
{
    STW::PredictionC oPrediction;
    oPrediction.SetSize(4);
    Feed(oPrediction, 10, 100, [](double dMs) { return dMs / 1000.0; });
    EXPECT_NEAR(oPrediction.GetLastTime(), Day(900), 1e-10);
    EXPECT_EQ(oPrediction.GetAverageInterval(), 100);
    EXPECT_NEAR(Predicted(oPrediction, 1000, 2), 1.0, 1e-6);

    // After a reset the next sample is the new origin.
    oPrediction.Reset();
    Feed(oPrediction, 4, 50, [](double dMs) { return 5.0 + dMs / 1000.0; }, 10000.0);
    EXPECT_NEAR(oPrediction.GetLastTime(), Day(10150), 1e-10);
    EXPECT_NEAR(Predicted(oPrediction, 10200, 2), 5.0 + 10.2, 1e-6);
}

TEST_F(PredictionTest, SetSizeKeepsTheHistoryOfTheSameCapacityOnly)
{
    STW::PredictionC oPrediction;
    oPrediction.SetSize(4);
    Feed(oPrediction, 4, 100, [](double dMs) { return dMs / 100.0; });
    const double dBefore = Predicted(oPrediction, 500, 2);
    oPrediction.SetSize(4);
    EXPECT_DOUBLE_EQ(Predicted(oPrediction, 500, 2), dBefore);
    oPrediction.SetSize(5);
    double dValue = 0.0;
    EXPECT_FALSE(oPrediction.Predict(Day(500), 2, dValue));
    EXPECT_EQ(oPrediction.GetLastTime(), -1.0);
}

TEST_F(PredictionTest, NewSampleOrCoefficientCountRenewsTheFit)
{
    STW::PredictionC oPrediction;
    oPrediction.SetSize(5);
    Feed(oPrediction, 5, 100, [](double dMs) { return dMs * dMs / 1e4; });
    const double dLine = Predicted(oPrediction, 600, 2);
    EXPECT_DOUBLE_EQ(Predicted(oPrediction, 600, 2), dLine);
    const double dParabola = Predicted(oPrediction, 600, 3);
    EXPECT_NEAR(dParabola, 36.0, 1e-3);
    EXPECT_GT(std::abs(dParabola - dLine), 1.0);
    oPrediction.AddValue(100.0, Day(500.3));
    EXPECT_GT(Predicted(oPrediction, 600, 3), dParabola + 10.0);
}

TEST(QrDecompositionTest, LeastSquaresOfAnOverdeterminedSystem)
{
    // y = 1 + 2x at x = 0..3 with residuals that cancel: the fit is exact.
    STW::MatrixC oA(4, 2);
    STW::MatrixC oB(4, 1);
    const double adY[4] = {1.1, 2.9, 5.1, 6.9};
    for (uint16_t i = 0; i < 4; ++i)
    {
        oA.At(i, 0) = 1.0;
        oA.At(i, 1) = i;
        oB.At(i, 0) = adY[i];
    }
    const STW::QrDecompositionC oQr(oA);
    ASSERT_TRUE(oQr.IsFullRank());
    const auto oX = oQr.Solve(oB);
    ASSERT_TRUE(oX.has_value());
    ASSERT_EQ(oX->GetRowCount(), 2);
    EXPECT_NEAR(oX->At(0, 0), 1.06, 1e-12);
    EXPECT_NEAR(oX->At(1, 0), 1.96, 1e-12);
    EXPECT_FALSE(oQr.Solve(STW::MatrixC(3, 1)).has_value());
}

TEST(QrDecompositionTest, RankDeficientSystemHasNoSolution)
{
    STW::MatrixC oA(3, 2);
    for (uint16_t i = 0; i < 3; ++i)
    {
        oA.At(i, 0) = 1.0;
    }
    EXPECT_FALSE(STW::QrDecompositionC(oA).IsFullRank());
    EXPECT_FALSE(STW::QrDecompositionC(oA).Solve(STW::MatrixC(3, 1)).has_value());
    EXPECT_FALSE(STW::QrDecompositionC(STW::MatrixC(2, 3)).IsFullRank());
}
} // namespace
