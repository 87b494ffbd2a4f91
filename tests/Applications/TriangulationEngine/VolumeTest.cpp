#include "TriTestSupport.h"

#include <gtest/gtest.h>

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
