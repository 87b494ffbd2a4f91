#include "REP_Math.h"
#include "REP_TPS_PlaneRectAreaPointsIterator.h"
#include "REP_TPS_SphereRectAreaPointsIterator.h"
#include "TPI/InstrumentSetupC.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

using REP::TPS::ScanPointC;
using REP::TPS::SphereRectAreaPointsIteratorC;

namespace
{
constexpr double PI = std::numbers::pi;
constexpr double DEG = PI / 180.0;
constexpr double GON = PI / 200.0;

std::vector<std::pair<uint32_t, uint32_t>> Walk(REP::TPS::RectAreaPointsIteratorC& oGrid)
{
    std::vector<std::pair<uint32_t, uint32_t>> vecNodes;
    for (oGrid.Reset(); !oGrid.IsAtEnd(); oGrid.Next())
    {
        vecNodes.emplace_back(oGrid.GetColumn(), oGrid.GetRow());
    }
    return vecNodes;
}
} // namespace

TEST(SphereRectAreaPointsIteratorTest, ZigZagWalkOfThreeByThree)
{
    SphereRectAreaPointsIteratorC oGrid;
    ASSERT_TRUE(oGrid.Init(10 * DEG, 10 * GON, 0.0, 10 * DEG, 100 * GON, 110 * GON, false));
    const std::vector<std::pair<uint32_t, uint32_t>> vecExpected{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1},
                                                                 {0, 1}, {0, 2}, {1, 2}, {2, 2}};
    EXPECT_EQ(vecExpected, Walk(oGrid));
    EXPECT_EQ(9u, oGrid.GetPointCount());
    double dHz = 0.0, dV = 0.0;
    EXPECT_FALSE(oGrid.GetPointDir(dHz, dV));
    // The last column and row reach one step past the limits and are outside.
    ScanPointC oNode;
    ASSERT_TRUE(oGrid.ComputePoint(2, 1, oNode));
    EXPECT_FALSE(oNode.m_bInside);
    EXPECT_NEAR(20 * DEG, oNode.m_dHz, 1e-12);
    ASSERT_TRUE(oGrid.ComputePoint(1, 1, oNode));
    EXPECT_TRUE(oNode.m_bInside);
    EXPECT_FALSE(oGrid.ComputePoint(3, 0, oNode));
    EXPECT_FALSE(oGrid.ComputePoint(0, 3, oNode));
}

TEST(SphereRectAreaPointsIteratorTest, GridSizes)
{
    struct CaseS
    {
        const char* pszName;
        double dStepHz, dHz1, dHz2, dV1, dV2;
        bool b360;
        uint32_t unLastColumn;
        double dFirstV;
        double dLastColumnHz;
    };
    const std::vector<CaseS> vecCases{
        {"10 to 20 degrees by 3", 3 * DEG, 10 * DEG, 20 * DEG, 90 * GON, 100 * GON, false, 4, 90 * GON, 22 * DEG},
        {"across the seam", 5 * DEG, 350 * DEG, 10 * DEG, 90 * GON, 100 * GON, false, 5, 90 * GON, 15 * DEG},
        {"a whole turn of 100 steps", 2 * PI / 100, 0.0, 2 * PI, 90 * GON, 100 * GON, true, 99, 90 * GON, 2 * PI * 99 / 100},
        {"a whole turn of 100.5 steps", 2 * PI / 100.5, 0.0, 2 * PI, 90 * GON, 100 * GON, true, 100, 90 * GON, 2 * PI * 100 / 100.5},
        {"zenith clamped", 5 * DEG, 10 * DEG, 20 * DEG, 190 * GON, 5 * GON, false, 3, 15 * GON, 25 * DEG},
    };
    for (const CaseS& oCase : vecCases)
    {
        SCOPED_TRACE(oCase.pszName);
        SphereRectAreaPointsIteratorC oGrid;
        ASSERT_TRUE(oGrid.Init(oCase.dStepHz, 5 * GON, oCase.dHz1, oCase.dHz2, oCase.dV1, oCase.dV2, oCase.b360));
        EXPECT_EQ(oCase.unLastColumn, oGrid.GetMaxColumn());
        ScanPointC oNode;
        ASSERT_TRUE(oGrid.ComputePoint(oCase.unLastColumn, 0, oNode));
        EXPECT_NEAR(oCase.dLastColumnHz, oNode.m_dHz, 1e-12);
        EXPECT_NEAR(oCase.dFirstV, oNode.m_dV, 1e-12);
        EXPECT_EQ(oCase.b360, oNode.m_bInside);
        EXPECT_FALSE(oGrid.ComputePoint(oCase.unLastColumn + 1, 0, oNode));
    }
    // 15 to 160 gon by 5 gon: the rows of the clamped range and one beyond.
    SphereRectAreaPointsIteratorC oClamped;
    oClamped.Init(5 * DEG, 5 * GON, 10 * DEG, 20 * DEG, 190 * GON, 5 * GON, false);
    EXPECT_EQ(30u, oClamped.GetMaxRow());
}

TEST(SphereRectAreaPointsIteratorTest, ASingleRowCountsNoPointsButIsWalked)
{
    SphereRectAreaPointsIteratorC oGrid;
    ASSERT_TRUE(oGrid.Init(2 * PI / 10, 10 * GON, 0.0, 2 * PI, 100 * GON, 105 * GON, true));
    EXPECT_EQ(0u, oGrid.GetMaxRow());
    EXPECT_EQ(0u, oGrid.GetPointCount());
    EXPECT_EQ(10u, Walk(oGrid).size());
}

TEST(PlaneRectAreaPointsIteratorTest, RotatedGridNodesAreTurnedBackIntoThePlane)
{
    REP::REP_PlaneC oPlane;
    ASSERT_EQ(GMP::GMP_S_OK, oPlane.GMP::PlaneC::Create(GMP::Point3DC(0.0, 10.0, 0.0), GMP::PlaneC::VectorT{0.0, 1.0, 0.0}));
    oPlane.UpdateTransformations();
    oPlane.SetOrigin(GMP::Point3DC(0.0, 10.0, 0.0), 1.0, 2.0);
    TPI::InstrumentSetupC::ClearCurrent();
    const TPI::InstrumentSetupC oNoSetup;
    REP::TPS::PlaneRectAreaPointsIteratorC oGrid(oPlane, oNoSetup);
    ASSERT_TRUE(oGrid.Init(0.5, 0.25, GMP::Point3DC(3.0, 0.0, 1.0), GMP::Point3DC(0.0, 0.0, 0.0)));
    EXPECT_EQ(7u, oGrid.GetMaxColumn());
    EXPECT_EQ(5u, oGrid.GetMaxRow());
    GMP::Point3DC oNode;
    ASSERT_TRUE(oGrid.ComputePlanePoint(2, 3, oNode));
    EXPECT_NEAR(1.0, oNode.GetX(), 1e-12);
    EXPECT_NEAR(0.75, oNode.GetZ(), 1e-12);
    for (const double dOrientation : {30 * DEG, -75 * DEG})
    {
        SCOPED_TRACE(dOrientation);
        oPlane.SetGridOrientation(dOrientation);
        ASSERT_TRUE(oGrid.ComputePlanePoint(2, 3, oNode));
        // Turned back into the grid's frame the node lies on its lattice again.
        GMP::Point3DC oFlat(oNode.GetX(), oNode.GetZ(), 0.0);
        oFlat.Rotate(oPlane.IsNormalAsFitted() ? -dOrientation : dOrientation, GMP::Point2DC(1.0, 2.0));
        EXPECT_NEAR(1.0, oFlat.GetX(), 1e-12);
        EXPECT_NEAR(0.75, oFlat.GetY(), 1e-12);
        EXPECT_NEAR(0.0, oNode.GetY(), 1e-12);
    }
    EXPECT_FALSE(oGrid.ComputePlanePoint(8, 0, oNode));
    // Without a set-up no node has a direction.
    ScanPointC oDirection;
    EXPECT_FALSE(oGrid.ComputePoint(0, 0, oDirection));
}
