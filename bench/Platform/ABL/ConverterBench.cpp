// WGS84 -> grid conversions: the converter's one transformation reused, a converter made
// per position (which finds the system it built before), a PROJ transformation built per
// position (what the converter spares), and GeographicLib's exact transverse Mercator.
#include "CVT/ConverterC.h"

#include <GeographicLib/TransverseMercatorExact.hpp>
#include <benchmark/benchmark.h>
#include <proj.h>

#include <array>
#include <vector>

namespace
{
// Degrees to radians, for the converter only: the PROJ and GeographicLib calls below take degrees.
constexpr double RAD = 3.141592653589793 / 180.0;
constexpr const char* UTM32 = "EPSG:32632";
constexpr int POSITIONS = 100000;

// A site of about 1 km around 48.1 N, 11.5 E.
std::vector<std::array<double, 2>> Positions(int nCount)
{
    std::vector<std::array<double, 2>> vPositions;
    for (int n = 0; n < nCount; ++n)
    {
        // 317 and 211 share no factor, so a pair of latitude and longitude first repeats after 317
        // * 211 = 66887 positions. At n = 317 the latitude is back at 48.1, while the longitude
        // stands at step 317 % 211 = 106.
        vPositions.push_back({48.1 + 0.01 * (n % 317) / 317.0, 11.5 + 0.015 * (n % 211) / 211.0});
    }
    return vPositions;
}

void ConverterReused(benchmark::State& oState)
{
    const std::vector<std::array<double, 2>> vPositions = Positions(POSITIONS);
    // Built outside the loop, so its construction is not in the measured time.
    const CVT::ConverterC oConverter(UTM32);
    for (auto _ : oState)
    {
        for (const auto& ad : vPositions)
        {
            benchmark::DoNotOptimize(oConverter.ConvertToGrid(ad[0] * RAD, ad[1] * RAD, 500.0));
        }
    }
    // Counted in positions, so the rates compare even with the run that converts only 100 per
    // iteration.
    oState.SetItemsProcessed(oState.iterations() * POSITIONS);
}
BENCHMARK(ConverterReused)->Unit(benchmark::kMillisecond);

void ConverterPerPosition(benchmark::State& oState)
{
    const std::vector<std::array<double, 2>> vPositions = Positions(POSITIONS);
    for (auto _ : oState)
    {
        for (const auto& ad : vPositions)
        {
            // The temporary is made and destroyed for each position; the time beyond
            // ConverterReused is the price of that.
            benchmark::DoNotOptimize(CVT::ConverterC(UTM32).ConvertToGrid(ad[0] * RAD, ad[1] * RAD, 500.0));
        }
    }
    oState.SetItemsProcessed(oState.iterations() * POSITIONS);
}
BENCHMARK(ConverterPerPosition)->Unit(benchmark::kMillisecond);

// A transformation is far too slow to build for each of 10^5 positions: 100 stand for them.
void ProjBuiltPerPosition(benchmark::State& oState)
{
    const std::vector<std::array<double, 2>> vPositions = Positions(100);
    PJ_CONTEXT* poContext = proj_context_create();
    // With the network off PROJ fetches no grids, so no download can enter the timing.
    proj_context_set_enable_network(poContext, 0);
    for (auto _ : oState)
    {
        for (const auto& ad : vPositions)
        {
            PJ* poRaw = proj_create_crs_to_crs(poContext, "EPSG:4979", UTM32, nullptr);
            // EPSG:4979 has latitude first; the normalized operation takes longitude first, in
            // degrees, hence ad[1] before ad[0] below. It is a new object beside poRaw, so both
            // are destroyed.
            PJ* poOperation = proj_normalize_for_visualization(poContext, poRaw);
            benchmark::DoNotOptimize(proj_trans(poOperation, PJ_FWD, proj_coord(ad[1], ad[0], 500.0, 0.0)));
            proj_destroy(poOperation);
            proj_destroy(poRaw);
        }
    }
    proj_context_destroy(poContext);
    oState.SetItemsProcessed(oState.iterations() * 100);
}
BENCHMARK(ProjBuiltPerPosition)->Unit(benchmark::kMillisecond);

void GeographicLibExactTm(benchmark::State& oState)
{
    const std::vector<std::array<double, 2>> vPositions = Positions(POSITIONS);
    // UTM() returns a shared instance with the WGS84 ellipsoid and the UTM scale, so nothing is
    // built per position.
    const GeographicLib::TransverseMercatorExact& oTm = GeographicLib::TransverseMercatorExact::UTM();
    for (auto _ : oState)
    {
        for (const auto& ad : vPositions)
        {
            double dX = 0.0, dY = 0.0;
            // 9.0 is the central meridian of UTM zone 32: 32 * 6 - 183 = 9. Forward adds no false
            // easting, so dX is 500000 m less than a UTM easting, and the height has no part in
            // it.
            oTm.Forward(9.0, ad[0], ad[1], dX, dY);
            // Both results are marked as used, or the compiler could drop the work that yields
            // them.
            benchmark::DoNotOptimize(dX);
            benchmark::DoNotOptimize(dY);
        }
    }
    oState.SetItemsProcessed(oState.iterations() * POSITIONS);
}
BENCHMARK(GeographicLibExactTm)->Unit(benchmark::kMillisecond);
} // namespace
