// The volumes of a surface against a level (net, above and below) beside a plain prism
// loop over the same triangles held as arrays of their corners, the level's cut worked
// out in place; and the same loop through the surface's own triangles, for what the heap
// layout alone costs. A surface keeps its triangles' corners from the second volumes asked
// after a change, so the first two volumes of a new surface are timed apart from the
// volumes asked again.
#include "TRI_Delaunay.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

namespace
{
using CornersT = std::array<double, 9>;
using ClockT = std::chrono::steady_clock;
constexpr double LEVEL = 120.0;

double Microseconds(ClockT::duration oTime) { return std::chrono::duration<double, std::micro>(oTime).count(); }

struct SurfaceS
{
    std::vector<std::unique_ptr<TRI::NodeC>> vOwned;
    std::unique_ptr<TRI::DelaunayC> pDelaunay;
    std::vector<CornersT> vCorners;
    double dFirstUs = 0.0;
    double dSecondUs = 0.0;
};

double Prism(double ax, double ay, double az, double bx, double by, double bz, double cx, double cy, double cz, double dH)
{
    return ((az - dH) + (bz - dH) + (cz - dH)) * ((cy - ay) * (bx - ax) - (by - ay) * (cx - ax)) / 6.0;
}

// The reference: each triangle's prism, and where the level cuts it, the prism of the
// corner it cuts off.
void AddPlainPrism(const CornersT& t, double dH, double& rdNet, double& rdAbove, double& rdBelow)
{
    const double v = Prism(t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], dH);
    rdNet += v;
    const double dLow = std::min({t[2], t[5], t[8]});
    const double dHigh = std::max({t[2], t[5], t[8]});
    if (dHigh <= dH)
    {
        rdBelow += v;
        return;
    }
    if (dLow >= dH)
    {
        rdAbove += v;
        return;
    }
    // The corner alone on its side of the level, and the two others in turn.
    const int nApex = (t[2] > dH) == (t[5] > dH) ? 2 : ((t[2] > dH) == (t[8] > dH) ? 1 : 0);
    const double* a = &t[3 * nApex];
    const double* b = &t[3 * ((nApex + 1) % 3)];
    const double* c = &t[3 * ((nApex + 2) % 3)];
    const double sb = (dH - a[2]) / (b[2] - a[2]);
    const double sc = (dH - a[2]) / (c[2] - a[2]);
    const double w = Prism(a[0], a[1], a[2], a[0] + sb * (b[0] - a[0]), a[1] + sb * (b[1] - a[1]), dH,
                           a[0] + sc * (c[0] - a[0]), a[1] + sc * (c[1] - a[1]), dH, dH);
    if (a[2] > dH)
    {
        rdAbove += w;
        rdBelow += v - w;
    }
    else
    {
        rdBelow += w;
        rdAbove += v - w;
    }
}

void PlainVolumes(const std::vector<CornersT>& vCorners, double dH, double& rdNet, double& rdAbove, double& rdBelow)
{
    rdNet = rdAbove = rdBelow = 0.0;
    for (const CornersT& t : vCorners)
    {
        AddPlainPrism(t, dH, rdNet, rdAbove, rdBelow);
    }
}

// The same loop reaching the corners through the surface's own triangles: what the heap
// layout alone costs, without the cut points on the node grid.
void PlainVolumesThroughTriangles(const std::vector<TRI::TrigC*>& vTrigs, double dH, double& rdNet, double& rdAbove,
                                  double& rdBelow)
{
    rdNet = rdAbove = rdBelow = 0.0;
    for (const TRI::TrigC* T : vTrigs)
    {
        const TRI::NodeC* a = T->GetN1();
        const TRI::NodeC* b = T->GetN2();
        const TRI::NodeC* c = T->GetN3();
        AddPlainPrism({a->GetX(), a->GetY(), a->GetZ(), b->GetX(), b->GetY(), b->GetZ(), c->GetX(), c->GetY(), c->GetZ()},
                      dH, rdNet, rdAbove, rdBelow);
    }
}

// Nodes at random on a square of the density of 1000 on a square kilometre, heights
// about the level so that most triangles are cut.
std::unique_ptr<SurfaceS> MakeSurface(std::size_t nNodes)
{
    auto pSurface = std::make_unique<SurfaceS>();
    const double dSize = 1000.0 * std::sqrt(static_cast<double>(nNodes) / 1000.0);
    std::mt19937 oRandom(static_cast<unsigned>(nNodes));
    std::uniform_real_distribution<double> oCoord(0.0, dSize), oHeight(100.0, 140.0);
    std::vector<TRI::NodeC*> vNodes;
    for (std::size_t n = 0; n < nNodes; ++n)
    {
        pSurface->vOwned.push_back(std::make_unique<TRI::NodeC>(oCoord(oRandom), oCoord(oRandom), oHeight(oRandom)));
        vNodes.push_back(pSurface->vOwned.back().get());
    }
    std::vector<TRI::NodeC*> vCoincident;
    pSurface->pDelaunay = std::make_unique<TRI::DelaunayC>(vNodes, &vCoincident, nullptr, 3, 0);
    double dNet = 0.0, dAbove = 0.0, dBelow = 0.0;
    const ClockT::time_point oStart = ClockT::now();
    pSurface->pDelaunay->GetVolumes(dNet, dAbove, dBelow, LEVEL);
    const ClockT::time_point oFirst = ClockT::now();
    pSurface->pDelaunay->GetVolumes(dNet, dAbove, dBelow, LEVEL);
    pSurface->dFirstUs = Microseconds(oFirst - oStart);
    pSurface->dSecondUs = Microseconds(ClockT::now() - oFirst);
    for (const TRI::TrigC* T : pSurface->pDelaunay->GetTrigs())
    {
        const TRI::NodeC* a = T->GetN1();
        const TRI::NodeC* b = T->GetN2();
        const TRI::NodeC* c = T->GetN3();
        pSurface->vCorners.push_back(
            {a->GetX(), a->GetY(), a->GetZ(), b->GetX(), b->GetY(), b->GetZ(), c->GetX(), c->GetY(), c->GetZ()});
    }
    return pSurface;
}

// Ours and the references take turns on the same surface.
void BM_Volumes(benchmark::State& oState)
{
    static std::unique_ptr<SurfaceS> s_pSurface;
    const std::size_t nNodes = static_cast<std::size_t>(oState.range(0));
    if (!s_pSurface || s_pSurface->vOwned.size() != nNodes)
    {
        s_pSurface.reset();
        s_pSurface = MakeSurface(nNodes);
    }
    const SurfaceS& oSurface = *s_pSurface;
    ClockT::duration oOurs{};
    ClockT::duration oReference{};
    ClockT::duration oThroughTriangles{};
    double dOurs = 0.0;
    double dPlain = 0.0;
    for (auto _ : oState)
    {
        double dNet = 0.0, dAbove = 0.0, dBelow = 0.0;
        const ClockT::time_point oStart = ClockT::now();
        oSurface.pDelaunay->GetVolumes(dNet, dAbove, dBelow, LEVEL);
        const ClockT::time_point oMiddle = ClockT::now();
        dOurs = dAbove;
        PlainVolumes(oSurface.vCorners, LEVEL, dNet, dAbove, dBelow);
        const ClockT::time_point oEnd = ClockT::now();
        oReference += oEnd - oMiddle;
        oOurs += oMiddle - oStart;
        dPlain = dAbove;
        PlainVolumesThroughTriangles(oSurface.pDelaunay->GetTrigs(), LEVEL, dNet, dAbove, dBelow);
        oThroughTriangles += ClockT::now() - oEnd;
        benchmark::DoNotOptimize(dAbove);
    }
    const double dIterations = static_cast<double>(oState.iterations());
    oState.counters["triangles"] = static_cast<double>(oSurface.vCorners.size());
    oState.counters["ours_us"] = Microseconds(oOurs) / dIterations;
    oState.counters["plain_us"] = Microseconds(oReference) / dIterations;
    oState.counters["ratio"] = Microseconds(oOurs) / Microseconds(oReference);
    oState.counters["through_triangles_us"] = Microseconds(oThroughTriangles) / dIterations;
    // The first volumes of the surface, its corners read from its triangles on the way, and
    // the second, which keeps them.
    oState.counters["first_us"] = oSurface.dFirstUs;
    oState.counters["first_ratio"] = oSurface.dFirstUs * dIterations / Microseconds(oReference);
    oState.counters["second_us"] = oSurface.dSecondUs;
    // The two ways agree to the rounding of the engine's grid.
    oState.counters["above_apart"] = std::fabs(dOurs - dPlain) / std::max(1.0, std::fabs(dPlain));
}
} // namespace

BENCHMARK(BM_Volumes)->Arg(50000)->Arg(500000)->ArgName("nodes")->Unit(benchmark::kMillisecond);
