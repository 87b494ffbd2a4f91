// The tunnel profile at a position as every position update computes it: a layer of 10^4
// design profiles of 40 elements, turned by its superelevation, at random chainages;
// beside the 250 ms budget of a position update it must stay under 1 % of it.
#include "TunnelBenchLayer.h"
#include "../../Common/BenchJobC.h"

#include "CVN_TunnelConfigModel.h"
#include "CV_Crosssection.h"
#include "CV_ModelManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

namespace
{
using TunnelBench::PROFILES;
using TunnelBench::SPACING;
using TunnelBench::TunnelLayer;
constexpr double BUDGET_MS = 250.0;

void BM_TunnelSection(benchmark::State& oState)
{
    BenchJobC oBench("bench-tunnel-section");
    ODM::DbDatabaseC& oJob = oBench.OpenJob(L"Tunnel");
    const GMP::RefCountPtrC<CVN::TunnelLayerC> spLayer = TunnelLayer(oJob);
    auto* poConfig = dynamic_cast<CVN::TunnelConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelConfiguration));
    if (!spLayer || poConfig == nullptr)
    {
        oState.SkipWithError("no tunnel layer");
        return;
    }
    poConfig->SetDefaults();
    std::mt19937 oRandom(7);
    std::uniform_real_distribution<double> oChainage(0.0, PROFILES * SPACING);
    size_t nNodes = 0;
    const auto oStart = std::chrono::steady_clock::now();
    for (auto _ : oState)
    {
        const double c = oChainage(oRandom);
        CV::CrossSectionC oSection;
        spLayer->ComputeCrossSection(GMP::LineC(GMP::Point3DC(c, 5.0), GMP::Point3DC(c, -5.0)), KRT::ChainageC(c), oSection);
        nNodes += oSection.GetNodeCount();
        benchmark::DoNotOptimize(oSection);
    }
    oState.counters["nodes_per_section"] = static_cast<double>(nNodes) / static_cast<double>(oState.iterations());
    const double dMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - oStart).count() /
                       static_cast<double>(oState.iterations());
    // The share of a position update's budget one section takes, in percent (under 1).
    oState.counters["budget_percent"] = 100.0 * dMs / BUDGET_MS;
}
BENCHMARK(BM_TunnelSection)->Unit(benchmark::kMicrosecond);
} // namespace
