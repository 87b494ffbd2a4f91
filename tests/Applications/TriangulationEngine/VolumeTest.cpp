#include "TriTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

using namespace TriTest;
using TRI::NodeC;

namespace
{
struct SurfaceS
{
    explicit SurfaceS(const std::vector<XyzS>& vPoints) : oNodes(vPoints), oDelaunay(oNodes.Nodes(), nullptr, nullptr, 3, 0)
    {
        oConstrained = oDelaunay;
    }
    NodeSetC oNodes;
    TRI::DelaunayC oDelaunay;
    TRI::ConstrainedC oConstrained;
};

std::vector<XyzS> Square(double dSize, const std::function<double(double, double)>& fnHeight, int nSteps = 4)
{
    std::vector<XyzS> v;
    for (int i = 0; i <= nSteps; ++i)
    {
        for (int j = 0; j <= nSteps; ++j)
        {
            const double x = dSize * i / nSteps, y = dSize * j / nSteps;
            v.push_back({x, y, fnHeight(x, y)});
        }
    }
    return v;
}

// The stockpile value against a base trimmed to the ring, as the volume computation makes it.
double TrimmedStockpile(TRI::TriangulationC& oSurface)
{
    std::vector<NodeC*> vRing;
    oSurface.GetOuterRing(vRing);
    TRI::DelaunayC oBaseDelaunay(vRing, nullptr, nullptr, 3, 0);
    TRI::ConstrainedC oBase;
    oBase = oBaseDelaunay;
    oBase.ApplyBoundary(vRing, true, nullptr);
    TRI::StatisticsC S;
    oSurface.GetStatistics(S);
    return S.m_dVolumeAtZero - oBase.GetNetVolume(0.0);
}
} // namespace

TEST(Volume, PlanesAgainstLevels)
{
    const struct
    {
        const char* pszName;
        std::function<double(double, double)> fnHeight;
        double dLevel, dNet, dAbove, dBelow;
    } aCases[] = {
        {"flat, level below", [](double, double) { return 2.0; }, 0.0, 200.0, 200.0, 0.0},
        {"flat, level above", [](double, double) { return 2.0; }, 3.0, -100.0, 0.0, -100.0},
        {"flat, level on it", [](double, double) { return 2.0; }, 2.0, 0.0, 0.0, 0.0},
        {"inclined, level below", [](double x, double) { return x; }, -1.0, 600.0, 600.0, 0.0},
        {"inclined, level above", [](double x, double) { return x; }, 12.0, -700.0, 0.0, -700.0},
        {"inclined, level through", [](double x, double) { return x; }, 5.0, 0.0, 125.0, -125.0},
        {"inclined, level off the middle", [](double x, double) { return x; }, 2.5, 250.0, 281.25, -31.25},
    };
    for (const auto& c : aCases)
    {
        SurfaceS S(Square(10.0, c.fnHeight));
        double dNet = 0, dAbove = 0, dBelow = 0;
        S.oConstrained.GetVolumes(dNet, dAbove, dBelow, c.dLevel);
        EXPECT_NEAR(dNet, c.dNet, 1e-9) << c.pszName;
        EXPECT_NEAR(dAbove, c.dAbove, 1e-9) << c.pszName;
        EXPECT_NEAR(dBelow, c.dBelow, 1e-9) << c.pszName;
        EXPECT_NEAR(S.oConstrained.GetNetVolume(c.dLevel), c.dNet, 1e-9) << c.pszName;
    }
}

TEST(Volume, PyramidAndStockpileOnAPlanarBase)
{
    SurfaceS oPyramid({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {5, 5, 6}});
    EXPECT_NEAR(oPyramid.oConstrained.GetNetVolume(0.0), 200.0, 1e-9);
    // A pile on an inclined planar base, boundary convex: the pile's own volume.
    const auto fnBase = [](double x, double y) { return 100.0 + 0.1 * x + 0.05 * y; };
    SurfaceS oPile({{0, 0, fnBase(0, 0)}, {20, 0, fnBase(20, 0)}, {20, 20, fnBase(20, 20)}, {0, 20, fnBase(0, 20)},
                    {10, 10, fnBase(10, 10) + 8.0}});
    EXPECT_NEAR(oPile.oConstrained.GetStockpileVolume(nullptr), 400.0 * 8.0 / 3.0, 1e-6);
    // Cached: a second call does not build a base, a given base is rebuilt from the ring.
    EXPECT_NEAR(oPile.oConstrained.GetStockpileVolume(nullptr), 400.0 * 8.0 / 3.0, 1e-6);
    TRI::DelaunayC oBase;
    EXPECT_NEAR(oPile.oConstrained.GetStockpileVolume(&oBase), 400.0 * 8.0 / 3.0, 1e-6);
    EXPECT_EQ(oBase.GetNodes().size(), 4u);
    // All nodes on the ring and in one plane: nothing piled.
    SurfaceS oFlat({{0, 0, 1}, {20, 0, 3}, {20, 20, 4}, {0, 20, 2}});
    EXPECT_NEAR(oFlat.oConstrained.GetStockpileVolume(nullptr), 0.0, 1e-9);
}

TEST(Volume, TrimmedBaseReplacesTheCachedStockpile)
{
    // An L-shaped ring at height 10 with a pile inside; its convex hull holds 50 m2 more.
    const std::vector<XyzS> vRing{{0, 0, 10}, {20, 0, 10}, {20, 10, 10}, {10, 10, 10}, {10, 20, 10}, {0, 20, 10}};
    std::vector<XyzS> vPoints = vRing;
    vPoints.insert(vPoints.end(), {{5, 5, 16}, {15, 5, 12}, {5, 15, 13}, {12, 3, 11}, {15, 15, 30}});
    SurfaceS S(vPoints);
    const NodeSetC oRing(vRing);
    std::vector<NodeC*> vRemoved;
    S.oConstrained.ApplyBoundary(oRing.Nodes(), true, &vRemoved);
    ASSERT_EQ(vRemoved.size(), 1u);
    delete vRemoved[0];
    TRI::StatisticsC oStats;
    S.oConstrained.GetStatistics(oStats);
    ASSERT_TRUE(oStats.m_bStockpileVolumeAvailable);
    const double dPile = S.oConstrained.GetNetVolume(10.0);
    EXPECT_GT(dPile, 0.0);
    EXPECT_NEAR(oStats.m_dStockpileVolume, dPile - 10.0 * 50.0, 1e-6) << "the cached base spans the hull";
    const double dReplacing = TrimmedStockpile(S.oConstrained);
    EXPECT_NEAR(dReplacing, dPile, 1e-6);
    S.oConstrained.SetStockpileVolume(dReplacing);
    S.oConstrained.GetStatistics(oStats);
    EXPECT_NEAR(oStats.m_dStockpileVolume, dPile, 1e-6);
    // A change of the triangulation resets the groups; the next statistics are the cached kind.
    auto& vTrigs = const_cast<std::vector<TRI::TrigC*>&>(S.oConstrained.GetTrigs());
    for (auto it = vTrigs.begin(); it != vTrigs.end(); ++it)
    {
        if ((*it)->IsNeighbor(nullptr))
        {
            TRI::TrigC* t = *it;
            std::vector<NodeC*> vGone;
            ASSERT_TRUE(S.oConstrained.RemoveTrig(it, &vGone));
            delete t;
            for (NodeC* N : vGone)
            {
                delete N;
            }
            break;
        }
    }
    S.oConstrained.GetStatistics(oStats);
    EXPECT_GT(std::fabs(oStats.m_dStockpileVolume - dPile), 1.0);
}

TEST(Volume, EdgesEachOnceInOrder)
{
    SurfaceS S({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    std::vector<TRI::EdgeC*> vEdges;
    S.oConstrained.GetEdges(vEdges);
    ASSERT_EQ(vEdges.size(), 5u);
    for (std::size_t i = 0; i < vEdges.size(); ++i)
    {
        EXPECT_TRUE(TRI::NodeLess(*vEdges[i]->GetN1(), *vEdges[i]->GetN2()));
        EXPECT_TRUE((vEdges[i]->GetTL() == nullptr) != (vEdges[i]->GetTR() == nullptr));
        if (i > 0)
        {
            EXPECT_TRUE(TRI::EdgeLess(*vEdges[i - 1], *vEdges[i]));
        }
    }
    // The shared side carries the triangle that comes first in the list.
    for (TRI::EdgeC* E : vEdges)
    {
        const TRI::TrigC* t = E->GetTL() ? E->GetTL() : E->GetTR();
        const TRI::TrigC* pOther = S.oConstrained.GetTrigs()[0] == t ? S.oConstrained.GetTrigs()[1] : S.oConstrained.GetTrigs()[0];
        if (pOther->GetSideIndex(*E->GetN1(), *E->GetN2()) != 0 && t->GetSideIndex(*E->GetN1(), *E->GetN2()) != 0)
        {
            EXPECT_EQ(t, S.oConstrained.GetTrigs()[0]);
        }
        delete E;
    }
    TRI::ConstrainedC oEmpty;
    oEmpty.GetEdges(vEdges);
    EXPECT_TRUE(vEdges.empty());
    EXPECT_EQ(oEmpty.GetNetVolume(0.0), 0.0);
}

TEST(Statistics, GroupsOfASurface)
{
    SurfaceS S({{0, 0, -3}, {4, 0, -3}, {4, 3, -3}, {0, 3, -1}});
    TRI::StatisticsC oStats;
    S.oConstrained.GetStatistics(oStats);
    EXPECT_TRUE(oStats.m_bAngleStatsAvailable && oStats.m_bSlopeStatsAvailable && oStats.m_bCountStatsAvailable);
    EXPECT_EQ(oStats.m_nTrigs, 2);
    EXPECT_EQ(oStats.m_nNodes, 4);
    EXPECT_DOUBLE_EQ(oStats.m_dArea2D, 12.0);
    EXPECT_DOUBLE_EQ(oStats.m_dPerimeter2D, 14.0) << "the shared side is no perimeter";
    EXPECT_DOUBLE_EQ(oStats.m_dLongestSide2D, 5.0);
    EXPECT_DOUBLE_EQ(oStats.m_dMinX, 0.0);
    EXPECT_DOUBLE_EQ(oStats.m_dMaxY, 3.0);
    EXPECT_DOUBLE_EQ(oStats.m_dMinZ, -3.0);
    EXPECT_DOUBLE_EQ(oStats.m_dMaxZ, -1.0);
    EXPECT_LT(oStats.m_dVolumeAtZero, 0.0);
    EXPECT_NEAR(oStats.m_dVolumeAtZero, S.oConstrained.GetNetVolume(0.0), 1e-12);
    EXPECT_EQ(S.oConstrained.GetNoTrigs(), 2);
    EXPECT_DOUBLE_EQ(S.oConstrained.GetArea2D(), 12.0);
    TRI::ConstrainedC oEmpty;
    oEmpty.GetStatistics(oStats);
    EXPECT_FALSE(oStats.m_bAreaStatsAvailable || oStats.m_bCountStatsAvailable || oStats.m_bStockpileVolumeAvailable ||
                 oStats.m_bVolumeAtZeroAvailable || oStats.m_bLengthStatsAvailable);
}

namespace
{
struct SumsS
{
    double dNet = 0.0;
    double dAbove = 0.0;
    double dBelow = 0.0;
};

// Each triangle's own figures summed in list order, its nodes read one by one: what the
// surface's sums must give to the bit, however it reads the corners.
SumsS TriangleByTriangle(const TRI::TriangulationC& T, double dLevel)
{
    SumsS oSums;
    for (const TRI::TrigC* t : T.GetTrigs())
    {
        double dNet = 0.0, dAbove = 0.0, dBelow = 0.0;
        t->GetVolumes(dLevel, dNet, dAbove, dBelow);
        oSums.dNet += dNet;
        oSums.dAbove += dAbove;
        oSums.dBelow += dBelow;
    }
    return oSums;
}

std::uint64_t Bits(double d)
{
    return std::bit_cast<std::uint64_t>(d);
}

// Asked three times: from the triangles, from them again keeping their corners, and from the
// corners kept.
void ExpectVolumesOfItsTriangles(const TRI::TriangulationC& T, double dLevel, const std::string& strWhen)
{
    const SumsS oExpected = TriangleByTriangle(T, dLevel);
    for (int nAsked = 1; nAsked <= 3; ++nAsked)
    {
        SumsS oSums;
        T.GetVolumes(oSums.dNet, oSums.dAbove, oSums.dBelow, dLevel);
        EXPECT_EQ(Bits(oSums.dNet), Bits(oExpected.dNet)) << strWhen << ", level " << dLevel << ", asked " << nAsked;
        EXPECT_EQ(Bits(oSums.dAbove), Bits(oExpected.dAbove)) << strWhen << ", level " << dLevel << ", asked " << nAsked;
        EXPECT_EQ(Bits(oSums.dBelow), Bits(oExpected.dBelow)) << strWhen << ", level " << dLevel << ", asked " << nAsked;
    }
}

// Places on the node grid, in map coordinates or near the origin, heights in steps of 0.5 m
// so that many corners share a height and levels fall on corners.
std::vector<XyzS> RandomSurveyPoints(std::mt19937& oRandom, int nPoints, double dOrigin)
{
    std::uniform_real_distribution<double> oPlace(0.0, 200.0);
    std::uniform_int_distribution<int> oHalves(0, 16);
    std::vector<XyzS> v;
    for (int i = 0; i < nPoints; ++i)
    {
        v.push_back({TRI::RoundTo(dOrigin + oPlace(oRandom), TRI::EPSILON_1D),
                     TRI::RoundTo(dOrigin + oPlace(oRandom), TRI::EPSILON_1D), 100.0 + 0.5 * oHalves(oRandom)});
    }
    return v;
}

const double LEVELS[] = {95.0, 100.0, 102.5, 103.2, 104.00004, 104.00005, 106.0, 107.77, 108.0, 120.0};
} // namespace

TEST(Volume, SurfaceSumsAreItsTrianglesFiguresToTheBit)
{
    const std::size_t nAssertions = AssertionCount();
    std::mt19937 oRandom(47);
    for (const double dOrigin : {0.0, 2.0e6, -3.5e5})
    {
        for (const int nPoints : {3, 40, 700})
        {
            SurfaceS S(RandomSurveyPoints(oRandom, nPoints, dOrigin));
            for (const double dLevel : LEVELS)
            {
                ExpectVolumesOfItsTriangles(S.oConstrained, dLevel, "origin " + std::to_string(dOrigin));
            }
        }
    }
    EXPECT_EQ(AssertionCount(), nAssertions);
}

// Corners that whole grid steps from the surface's first corner cannot hold: a surface wider
// than 2^31 steps, and a corner at -0, which a step count gives as +0. Their volumes are read
// from the triangles each time, and are the same.
TEST(Volume, SurfacesWhoseCornersTheGridStepsCannotHoldGiveTheSameSums)
{
    std::mt19937 oRandom(5);
    std::vector<XyzS> vWide = RandomSurveyPoints(oRandom, 60, 0.0);
    vWide.push_back({250000.0, 100.0, 104.0});
    vWide.push_back({-0.00004, 250000.0, 103.0});
    std::vector<XyzS> vNegativeZero = RandomSurveyPoints(oRandom, 60, 0.0);
    vNegativeZero.push_back({-0.00004, 100.0, 104.0});
    std::vector<XyzS> vLowZero = RandomSurveyPoints(oRandom, 60, 0.0);
    vLowZero.push_back({50.0, 50.0, -0.00002});
    for (const std::vector<XyzS>* pPoints : {&vWide, &vNegativeZero, &vLowZero})
    {
        SurfaceS S(*pPoints);
        for (const double dLevel : {0.0, 101.5, 104.0, 106.3})
        {
            ExpectVolumesOfItsTriangles(S.oConstrained, dLevel, std::to_string(pPoints->size()) + " points");
        }
    }
}

TEST(Volume, EveryChangeOfTheSurfaceIsInItsNextVolumes)
{
    const std::size_t nAssertions = AssertionCount();
    std::mt19937 oRandom(11);
    const std::vector<XyzS> vPoints = RandomSurveyPoints(oRandom, 300, 2.0e6);
    SurfaceS S(vPoints);
    TRI::ConstrainedC& C = S.oConstrained;
    const auto fnAsk = [&](const std::string& strWhen) {
        for (const double dLevel : {101.5, 104.0, 106.3})
        {
            ExpectVolumesOfItsTriangles(C, dLevel, strWhen);
        }
    };
    fnAsk("made");
    // A node inside: more triangles.
    NodeC oInside(2.0e6 + 100.00005, 2.0e6 + 99.99995, 140.0);
    C.InsertNode(&oInside, nullptr, 3);
    fnAsk("a node inserted");
    // A constraint across the surface: swaps only, as many triangles as before.
    const std::size_t nBefore = C.GetTrigs().size();
    const auto fnNear = [&](double x, double y) {
        return *std::min_element(C.GetNodes().begin(), C.GetNodes().end(), [&](const NodeC* a, const NodeC* b) {
            return std::hypot(a->GetX() - x, a->GetY() - y) < std::hypot(b->GetX() - x, b->GetY() - y);
        });
    };
    C.InsertConstrainedEdge(fnNear(2.0e6 + 50, 2.0e6 + 60), fnNear(2.0e6 + 150, 2.0e6 + 140), true);
    ASSERT_EQ(C.GetTrigs().size(), nBefore);
    fnAsk("a constraint forced");
    // A boundary inside the hull: triangles removed.
    const std::vector<NodeC*> vRing{fnNear(2.0e6 + 20, 2.0e6 + 20), fnNear(2.0e6 + 180, 2.0e6 + 20),
                                    fnNear(2.0e6 + 180, 2.0e6 + 180), fnNear(2.0e6 + 20, 2.0e6 + 180)};
    std::vector<NodeC*> vRemoved;
    C.ApplyBoundary(vRing, true, &vRemoved);
    ASSERT_FALSE(vRemoved.empty());
    for (NodeC* N : vRemoved)
    {
        delete N;
    }
    fnAsk("a boundary applied");
    // Copied, and taken over: the same triangles elsewhere.
    TRI::ConstrainedC oCopy;
    oCopy = C;
    ExpectVolumesOfItsTriangles(oCopy, 104.0, "copied");
    TRI::ConstrainedC oOver;
    oOver.TakeOver(oCopy);
    ExpectVolumesOfItsTriangles(oOver, 104.0, "taken over");
    ExpectVolumesOfItsTriangles(oCopy, 104.0, "given away");
    // The same places anew with other heights: as many triangles, other corners.
    std::vector<XyzS> vHigher = vPoints;
    for (XyzS& p : vHigher)
    {
        p.z += 2.0;
    }
    const NodeSetC oHigher(vHigher);
    ExpectVolumesOfItsTriangles(S.oDelaunay, 104.0, "first heights");
    const std::size_t nFirst = S.oDelaunay.GetTrigs().size();
    S.oDelaunay.Triangulate(oHigher.Nodes(), nullptr, 3, 0);
    ASSERT_EQ(S.oDelaunay.GetTrigs().size(), nFirst);
    ExpectVolumesOfItsTriangles(S.oDelaunay, 104.0, "triangulated anew");
    // One border triangle removed.
    auto& vTrigs = const_cast<std::vector<TRI::TrigC*>&>(oOver.GetTrigs());
    const auto itBorder =
        std::find_if(vTrigs.begin(), vTrigs.end(), [](const TRI::TrigC* t) { return t->IsNeighbor(nullptr); });
    ASSERT_NE(itBorder, vTrigs.end());
    TRI::TrigC* pBorder = *itBorder;
    std::vector<NodeC*> vGone;
    ASSERT_TRUE(oOver.RemoveTrig(itBorder, &vGone));
    delete pBorder;
    for (NodeC* N : vGone)
    {
        delete N;
    }
    ExpectVolumesOfItsTriangles(oOver, 104.0, "a triangle removed");
    oOver.Clear(false);
    ExpectVolumesOfItsTriangles(oOver, 104.0, "cleared");
    EXPECT_EQ(AssertionCount(), nAssertions);
}

namespace
{
// The figures as the heap version made them, triangle by triangle: the prism, and where the
// level cuts, the piece ClipAtLevel builds of new nodes on the grid.
SumsS ThroughClippedPieces(const TRI::TriangulationC& T, double dLevel)
{
    const double h = TRI::RoundTo(dLevel, TRI::EPSILON_1D);
    SumsS oSums;
    for (const TRI::TrigC* t : T.GetTrigs())
    {
        const double dNet = t->GetPrismVolume(h);
        const double dLow = std::min({t->GetN1()->GetZ(), t->GetN2()->GetZ(), t->GetN3()->GetZ()});
        const double dHigh = std::max({t->GetN1()->GetZ(), t->GetN2()->GetZ(), t->GetN3()->GetZ()});
        double dAbove = dHigh <= h ? 0.0 : dNet, dBelow = dHigh <= h ? dNet : 0.0;
        TRI::TriangleC* pPiece = nullptr;
        if (dHigh > h && dLow < h)
        {
            t->ClipAtLevel(h, pPiece, nullptr);
            const double v = pPiece->GetPrismVolume(h);
            dAbove = v >= 0.0 ? v : dNet - v;
            dBelow = v >= 0.0 ? dNet - v : v;
            for (int i = 1; i <= 3; ++i)
            {
                delete pPiece->GetN(i);
            }
            delete pPiece;
        }
        oSums.dNet += dNet;
        oSums.dAbove += dAbove;
        oSums.dBelow += dBelow;
    }
    return oSums;
}
} // namespace

// The volumes worked on several triangles at once against the heap version's, on surfaces
// of every size a block of triangles can end at, and where sides cross the level halfway
// between grid points.
TEST(Volume, SurfaceSumsEqualThoseOfTheClippedPiecesToTheBit)
{
    const std::size_t nAssertions = AssertionCount();
    std::mt19937 oRandom(4711);
    std::vector<std::vector<XyzS>> vSurfaces;
    for (const double dOrigin : {0.0, 512345.6789, -3.5e5})
    {
        for (const int nPoints : {3, 4, 5, 6, 9, 300})
        {
            vSurfaces.push_back(RandomSurveyPoints(oRandom, nPoints, dOrigin));
        }
    }
    // Rows one grid step apart, odd steps high: levels at the halves cross between grid points.
    std::vector<XyzS> vHalves;
    for (int i = 0; i < 20; ++i)
    {
        for (int j = 0; j < 20; ++j)
        {
            vHalves.push_back({2.0e6 + 3.0 * i + 0.0001 * (j % 3), 2.0e6 + 3.0 * j, 100.0 + ((i + j) % 2)});
        }
    }
    vSurfaces.push_back(vHalves);
    for (const std::vector<XyzS>& vPoints : vSurfaces)
    {
        SurfaceS S(vPoints);
        for (const double dLevel : {100.5, 100.25, 102.5, 104.00005, 107.77})
        {
            const SumsS oExpected = ThroughClippedPieces(S.oDelaunay, dLevel);
            for (int nAsked = 1; nAsked <= 3; ++nAsked)
            {
                SumsS oSums;
                S.oDelaunay.GetVolumes(oSums.dNet, oSums.dAbove, oSums.dBelow, dLevel);
                const std::string strWhen = std::to_string(vPoints.size()) + " points, level " + std::to_string(dLevel);
                EXPECT_EQ(Bits(oSums.dNet), Bits(oExpected.dNet)) << strWhen;
                EXPECT_EQ(Bits(oSums.dAbove), Bits(oExpected.dAbove)) << strWhen;
                EXPECT_EQ(Bits(oSums.dBelow), Bits(oExpected.dBelow)) << strWhen;
            }
        }
    }
    EXPECT_EQ(AssertionCount(), nAssertions);
}
