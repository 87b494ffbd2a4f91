#include "SurveySets.h"

#include <algorithm>
#include <cstdint>
#include <string>

using namespace TriTest;

namespace
{
// Points of a line with points exactly on it: every fifth vertex, and three points between
// each two vertices on the grid of the line's direction, so that its segments run through
// nodes of the triangulation.
struct LinesS
{
    std::vector<XyzS> vPoints;
    std::vector<std::vector<XyzS>> vLines;
};

LinesS CrossingLines(std::size_t n, unsigned nSeed)
{
    LinesS o{Uniform(n, nSeed), {}};
    std::vector<XyzS> vDiagonal;
    for (int k = 0; k <= 20; ++k)
    {
        const double d = 100.0 + 40.0 * k;
        vDiagonal.push_back({d, d, 100.0 + k});
        for (int j = 1; j < 4 && k < 20; ++j)
        {
            o.vPoints.push_back({d + 10.0 * j, d + 10.0 * j, 101.0});
        }
    }
    // A line across the diagonal, a line beside it that shares one of its vertices, and a
    // wandering line that runs through survey points.
    const std::vector<XyzS> vAcross{{150.0, 850.0, 99.0}, {500.5, 499.5, 98.0}, {850.0, 150.0, 97.0}};
    const std::vector<XyzS> vBeside{{300.0, 300.0, 110.0}, {320.0, 250.0, 111.0}, {420.0, 260.0, 112.0}};
    std::vector<XyzS> vThrough;
    for (std::size_t i = 0; i < 40; ++i)
    {
        vThrough.push_back(o.vPoints[i * 7]);
    }
    o.vPoints.insert(o.vPoints.end(), vDiagonal.begin(), vDiagonal.end());
    o.vPoints.insert(o.vPoints.end(), vAcross.begin(), vAcross.end());
    o.vPoints.insert(o.vPoints.end(), vBeside.begin(), vBeside.end());
    o.vLines = {vDiagonal, vAcross, vBeside, vThrough};
    return o;
}

// The benchmark's survey: break lines of ten vertices, each across a cell of its own.
LinesS TenVertexLines(std::size_t n, unsigned nSeed)
{
    LinesS o;
    std::mt19937 oRandom(nSeed);
    std::uniform_real_distribution<double> oUnit(0.0, 1.0);
    const double dSize = 1000.0 * std::sqrt(static_cast<double>(n) / 1000.0);
    const std::size_t nLines = n / 1000, nCells = static_cast<std::size_t>(std::ceil(std::sqrt(double(nLines))));
    const double dCell = dSize / static_cast<double>(nCells);
    for (std::size_t l = 0; l < nLines; ++l)
    {
        std::vector<XyzS> vLine;
        for (int k = 0; k < 10; ++k)
        {
            vLine.push_back({Grid(dCell * (static_cast<double>(l % nCells) + 0.1 + 0.8 * k / 9.0)),
                             Grid(dCell * (static_cast<double>(l / nCells) + 0.5 + 0.2 * (oUnit(oRandom) - 0.5))),
                             Grid(100.0 + 40.0 * oUnit(oRandom))});
        }
        o.vPoints.insert(o.vPoints.end(), vLine.begin(), vLine.end());
        o.vLines.push_back(vLine);
    }
    while (o.vPoints.size() < n)
    {
        const double x = Grid(dSize * oUnit(oRandom));
        const double y = Grid(dSize * oUnit(oRandom));
        o.vPoints.push_back({x, y, Grid(100.0 + 40.0 * oUnit(oRandom))});
    }
    return o;
}

struct CaseS
{
    std::string sName;
    SurveyS oSurvey;
    std::uint64_t nDigest;
};

// What the engine makes of a survey, as a fingerprint: the Delaunay triangulation with the
// nodes it found coinciding, the surface taken over with the boundary applied and the break
// lines forced (a segment that fails leaves its error kind), the removed nodes, a volume.
std::uint64_t SurfaceDigest(const SurveyS& oSurvey)
{
    DigestC oDigest;
    const NodeSetC oNodes(oSurvey.vPoints);
    std::vector<TRI::NodeC*> vCoincident, vRemoved;
    TRI::DelaunayC oDelaunay(oNodes.Nodes(), &vCoincident, nullptr, 3, 0);
    oDigest.Add(Layout(oDelaunay));
    for (const TRI::NodeC* N : vCoincident)
    {
        const auto it = std::find(oNodes.Nodes().begin(), oNodes.Nodes().end(), N);
        oDigest.Add(static_cast<std::uint64_t>(it - oNodes.Nodes().begin()));
    }
    TRI::ConstrainedC oSurface;
    oSurface.TakeOver(oDelaunay);
    const NodeSetC oRing(oSurvey.vRing);
    oSurface.ApplyBoundary(oRing.Nodes(), true, &vRemoved);
    for (const std::vector<XyzS>& vLine : oSurvey.vBreakLines)
    {
        const NodeSetC oLine(vLine);
        for (std::size_t i = 1; i < oLine.size(); ++i)
        {
            if (!oLine[i - 1]->IsEqual2D(*oLine[i]))
            {
                oDigest.Add(static_cast<std::uint64_t>(
                    KindOf<TRI::LogicalErrorC>([&] { oSurface.AddConstraint(oLine[i - 1], oLine[i], true); })));
            }
        }
    }
    oDigest.Add(Layout(oSurface));
    for (TRI::NodeC* N : vRemoved)
    {
        oDigest.Add(N->GetX());
        oDigest.Add(N->GetY());
        delete N;
    }
    oDigest.Add(oSurface.GetNetVolume(110.0));
    return oDigest.Value();
}

SurveyS Points(const char* pszName, std::vector<XyzS> vPoints)
{
    return {pszName, std::move(vPoints), {}, {}};
}

SurveyS WithLines(const char* pszName, const LinesS& o)
{
    return {pszName, o.vPoints, {}, o.vLines};
}

std::vector<CaseS> Cases()
{
    std::vector<CaseS> v;
    const std::uint64_t aSetDigests[2][5] = {
        {10699383574015953749ULL, 9071946188754268360ULL, 643073355883306657ULL, 12383576806956546995ULL,
         15949301492276579167ULL},
        {5286363058694804576ULL, 3991107544384840103ULL, 31053228401600226ULL, 14448150035156451410ULL,
         16163094055252042690ULL},
    };
    for (std::size_t p = 0; p < Places().size(); ++p)
    {
        const auto& [pszPlace, oOffset] = Places()[p];
        const std::vector<SurveyS> vSets = SurveySets(3000, oOffset.first, oOffset.second);
        for (std::size_t s = 0; s < vSets.size(); ++s)
        {
            v.push_back({std::string(pszPlace) + ", " + vSets[s].sName, vSets[s], aSetDigests[p][s]});
        }
    }
    const std::pair<SurveyS, std::uint64_t> aOthers[] = {
        {Points("30000 random in map coordinates", Shifted(Uniform(30000, 41), 2600000.0, 1200000.0)),
         3044300488819041795ULL},
        {Points("clustered", Clustered(5000, 42)), 17468061813030424730ULL},
        {Points("stacked", Stacked(2000, 43)), 8141093797791641118ULL},
        {Points("collinear rows", CollinearRows(30, 50)), 12933196159190964172ULL},
        {Points("regular grid", RegularGrid(50, 1.0)), 13625502617560557442ULL},
        {Points("on circles", OnCircles(6, 40)), 5825989589644584827ULL},
        {WithLines("crossing lines through points", CrossingLines(3000, 44)), 14075172423628302190ULL},
        {WithLines("ten-vertex lines", TenVertexLines(20000, 45)), 7156974716298876132ULL},
    };
    for (const auto& [oSurvey, nDigest] : aOthers)
    {
        v.push_back({oSurvey.sName, oSurvey, nDigest});
    }
    return v;
}
} // namespace

// The fingerprints were taken from the engine as it was before its build was made faster:
// every node, triangle, neighbour and constraint bit in the same place, the same coinciding
// and removed nodes, the same errors and the same volume.
TEST(LayoutDigest, EverySurveyGivesTheSurfaceItGaveBefore)
{
    for (const CaseS& c : Cases())
    {
        SCOPED_TRACE(c.sName);
        EXPECT_EQ(SurfaceDigest(c.oSurvey), c.nDigest);
    }
}
