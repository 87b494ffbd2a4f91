/*
 * Measures what it costs to create transition curves, to compute points along them and to project
 * a point onto them, with a projection onto a circular arc beside them. Except in
 * BM_TransitionCreate, the curves and the points to project are made before the timed loop, so
 * that the setup stays out of the figures.
 */
#include "GMP/CircularArcC.h"
#include "GMP/TransitionCurveC.h"
#include <benchmark/benchmark.h>

namespace
{
GMP::TransitionCurveC MakeTransition(GMP::TransitionCurveC::TransitionTypeE eType)
{
    GMP::TransitionCurveC oCurve(eType);
    oCurve.Create(GMP::Point3DC(1e6, 2e6), 0.4, GMP::UNDEFINED_DOUBLE, 250.0, 200.0, true);
    return oCurve;
}

void BM_TransitionPointAlong(benchmark::State& oState)
{
    // The benchmark's argument is cast straight to the enum, so the numbers 0 to 2 and the label
    // given with them depend on the values of TransitionTypeE.
    const GMP::TransitionCurveC oCurve = MakeTransition(static_cast<GMP::TransitionCurveC::TransitionTypeE>(oState.range(0)));
    double dDistance = 0.0;
    GMP::Point3DC oPoint;
    for (auto _ : oState)
    {
        // Takes another distance on each pass: 0.731, 1.462 and so on up to 199.563, then back to
        // 0, which stays below the 200.0 given to Create.
        dDistance = dDistance > 199.0 ? 0.0 : dDistance + 0.731;
        oCurve.ComputePointAlongCurve(dDistance, 3.5, oPoint);
        benchmark::DoNotOptimize(oPoint);
    }
}
BENCHMARK(BM_TransitionPointAlong)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"clothoid0_cubic1_bloss2"});

void BM_TransitionProject(benchmark::State& oState)
{
    const GMP::TransitionCurveC oCurve = MakeTransition(static_cast<GMP::TransitionCurveC::TransitionTypeE>(oState.range(0)));
    GMP::Point3DC oPoint;
    oCurve.ComputePointAlongCurve(123.4, -6.0, oPoint);
    GMP::Point3DC oFoot;
    double dAlong = 0.0, dOffset = 0.0;
    for (auto _ : oState)
    {
        oCurve.ProjectPoint(oPoint, oFoot, dAlong, dOffset);
        benchmark::DoNotOptimize(dAlong);
    }
}
BENCHMARK(BM_TransitionProject)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"clothoid0_cubic1_bloss2"});

void BM_ArcProject(benchmark::State& oState)
{
    GMP::CircularArcC oArc;
    oArc.Create(GMP::Point3DC(1e6, 2e6), 0.4, 300.0, 250.0, false);
    GMP::Point3DC oPoint;
    oArc.ComputePointAlongCurve(100.0, 4.0, oPoint);
    GMP::Point3DC oFoot;
    double dAlong = 0.0, dOffset = 0.0;
    for (auto _ : oState)
    {
        oArc.ProjectPoint(oPoint, oFoot, dAlong, dOffset);
        benchmark::DoNotOptimize(dAlong);
    }
}
BENCHMARK(BM_ArcProject);

void BM_TransitionCreate(benchmark::State& oState)
{
    for (auto _ : oState)
    {
        // Here the curve is built inside the loop, and DoNotOptimize keeps the compiler from
        // dropping the unused result.
        benchmark::DoNotOptimize(MakeTransition(static_cast<GMP::TransitionCurveC::TransitionTypeE>(oState.range(0))));
    }
}
BENCHMARK(BM_TransitionCreate)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"clothoid0_cubic1_bloss2"});
} // namespace
