// The prediction's refit after a new sample beside Eigen's Householder QR of the same
// system (ratio at most 3), and a prediction from the kept fit (below 1 µs).
#include "STW_Prediction.h"

#include <Eigen/Dense>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace
{
using ClockT = std::chrono::steady_clock;
constexpr double dMS_PER_DAY = 8.64e7;
constexpr double dORIGIN = 20000.0;
constexpr double dINTERVAL_MS = 100.0;

// A machine driving away at 2 m/s with a slight sway.
double Distance(double dMs)
{
    return 40.0 + 0.002 * dMs + 0.05 * std::sin(dMs / 700.0);
}

// The same least-squares system as the prediction builds over its last samples.
double EigenSeconds(int nPoints, int nCoefficients, int nFirst, double& dSink)
{
    const auto oStart = ClockT::now();
    Eigen::MatrixXd oA(nPoints, nCoefficients);
    Eigen::VectorXd oB(nPoints);
    for (int i = 0; i < nPoints; ++i)
    {
        const double dMs = (nFirst + i) * dINTERVAL_MS;
        for (int j = 0; j < nCoefficients; ++j)
        {
            oA(i, j) = std::pow(dMs, static_cast<double>(j));
        }
        oB(i) = Distance(dMs);
    }
    const Eigen::VectorXd oX = oA.householderQr().solve(oB);
    dSink += oX(0);
    return std::chrono::duration<double>(ClockT::now() - oStart).count();
}

void BM_PredictionFit(benchmark::State& oState)
{
    const int nPoints = static_cast<int>(oState.range(0));
    const int nCoefficients = static_cast<int>(oState.range(1));
    STW::PredictionC oPrediction;
    oPrediction.SetSize(static_cast<uint16_t>(nPoints));
    int nSample = 0;
    for (; nSample < nPoints; ++nSample)
    {
        oPrediction.AddValue(Distance(nSample * dINTERVAL_MS), dORIGIN + nSample * dINTERVAL_MS / dMS_PER_DAY);
    }
    double dFit = 0.0;
    double dEigen = 0.0;
    double dCached = 0.0;
    double dSink = 0.0;
    int nCachedCalls = 0;
    for (auto _ : oState)
    {
        const double dMs = nSample * dINTERVAL_MS;
        oPrediction.AddValue(Distance(dMs), dORIGIN + dMs / dMS_PER_DAY);
        ++nSample;
        const double dNow = dORIGIN + (dMs + 50.0) / dMS_PER_DAY;
        double dValue = 0.0;
        auto oStart = ClockT::now();
        benchmark::DoNotOptimize(oPrediction.Predict(dNow, nCoefficients, dValue));
        dFit += std::chrono::duration<double>(ClockT::now() - oStart).count();
        oStart = ClockT::now();
        for (int i = 0; i < 10; ++i)
        {
            benchmark::DoNotOptimize(oPrediction.Predict(dNow + i * 1e-9, nCoefficients, dValue));
        }
        dCached += std::chrono::duration<double>(ClockT::now() - oStart).count();
        nCachedCalls += 10;
        dSink += dValue;
        dEigen += EigenSeconds(nPoints, nCoefficients, nSample - nPoints, dSink);
    }
    benchmark::DoNotOptimize(dSink);
    oState.counters["ratio"] = dFit / dEigen;
    oState.counters["cached_us"] = dCached / nCachedCalls * 1e6;
}
// Four samples with four coefficients make the square system that is never solved.
BENCHMARK(BM_PredictionFit)->ArgsProduct({{10, 20, 50}, {2, 3, 4}})->Args({4, 2})->Args({4, 3});
} // namespace
