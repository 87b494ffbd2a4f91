/*
 * Checks the points that a scan of an area visits, on a plane and on a sphere of directions.
 * Corners are given as places on a wall, turned into Hz and V by ScanWallS::Sight and handed to
 * the manager; Init then fixes the spacings, and an iterator yields directions that are taken back
 * to the plane for comparison. The corners must be added before Init, and Init must succeed before
 * a walk. GetNumberOfPoints is held against the walk, and Boost.Geometry polygons serve as a
 * reference that does not depend on the manager. The plane tests share a current instrument set-up
 * that is global, so the fixture sets it and clears it around every test.
 */
#include "REP_Math.h"
#include "REP_TPS_AreaPointsIterator.h"
#include "REP_TPS_PlaneDirections.h"
#include "REP_TPS_ScanPlanePointsManager.h"
#include "REP_TPS_ScanSpherePointsManager.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/SimulatedInstrumentC.h"
#include "ScanWall.h"
#include "UTL/Report.h"

#include <boost/geometry.hpp>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <map>
#include <utility>
#include <vector>

namespace bg = boost::geometry;
using REP::TPS::ScanPlanePointsManagerC;
using REP::TPS::ScanPointC;
using REP::TPS::ScanSpherePointsManagerC;

namespace
{
constexpr double PI = std::numbers::pi;
constexpr double DEG = PI / 180.0;
// A whole turn is 400 gon or 360 degrees; the managers take radians, so 10 * GON is 9 degrees.
constexpr double GON = PI / 200.0;

using FlatPointT = bg::model::d2::point_xy<double>;
using FlatPolygonT = bg::model::polygon<FlatPointT, false>;

// A point of a walk: its place on the plane and its grid node (-1, -1 on the border).
struct WalkedS
{
    double dX;
    double dZ;
    int nColumn;
    int nRow;
};

// Both bases have a SetUp and a TearDown, so the overrides below are needed: googletest calls its
// own virtual ones, and without them the wall and the station would not exist when a test body
// runs.
class ScanPlaneFixture : public ::testing::Test, protected ScanWallS
{
protected:
    void SetUp() override { ScanWallS::SetUp(); }
    void TearDown() override { ScanWallS::TearDown(); }

    // An ASSERT leaves just this helper, not the test that called it. After a refused corner the
    // test goes on with the corners added so far, so later failures may follow from the first one.
    static void AddCorners(ScanPlanePointsManagerC& oManager, const std::vector<std::pair<double, double>>& vecCorners)
    {
        for (const auto& [dX, dZ] : vecCorners)
        {
            const ScanPointC oSight = Sight(dX, dZ);
            ASSERT_TRUE(oManager.AddScanAreaPoint(oSight.m_dHz, oSight.m_dV, false));
        }
    }
    // Makes a new iterator on each call, so one manager can be walked several times. The checks
    // are EXPECT because ASSERT cannot be used in a function that returns a value.
    static std::vector<WalkedS> WalkAll(ScanPlanePointsManagerC& oManager, size_t nStopAfter = SIZE_MAX)
    {
        std::vector<WalkedS> vecWalk;
        auto poPoints = oManager.CreatePointsIterator();
        // The size is tested after Next, so a walk with nStopAfter 3 has already moved on to the
        // fourth place when it ends.
        for (; !poPoints->IsAtEnd() && vecWalk.size() < nStopAfter; poPoints->Next())
        {
            double dHz = 0.0, dV = 0.0;
            WalkedS oPoint{};
            EXPECT_TRUE(poPoints->GetPointDir(dHz, dV));
            EXPECT_TRUE(poPoints->GetPointInfo(oPoint.nColumn, oPoint.nRow));
            // Comparing on the plane keeps the expected values readable and free of the jump of Hz
            // at north.
            EXPECT_TRUE(oManager.HzVToPlaneCoords(dHz, dV, oPoint.dX, oPoint.dZ));
            vecWalk.push_back(oPoint);
        }
        return vecWalk;
    }
    static FlatPolygonT Polygon(std::initializer_list<std::pair<double, double>> aoCorners)
    {
        FlatPolygonT oPolygon;
        for (const auto& [dX, dZ] : aoCorners)
        {
            bg::append(oPolygon.outer(), FlatPointT(dX, dZ));
        }
        // The polygon type is counter-clockwise and closed. This reverses a ring given the other
        // way round and repeats the first corner at the end, which DistanceToBorder relies on.
        bg::correct(oPolygon);
        return oPolygon;
    }
    static double DistanceToBorder(const FlatPolygonT& oPolygon, const WalkedS& oPoint)
    {
        // The distance from a point inside a polygon to that polygon is zero, so the ring is
        // copied into a line first. Were the ring not closed, the edge from the last corner to the
        // first would be missing.
        const bg::model::linestring<FlatPointT> oBorder(oPolygon.outer().begin(), oPolygon.outer().end());
        return bg::distance(FlatPointT(oPoint.dX, oPoint.dZ), oBorder);
    }
    // Compares every pair, which is quadratic but cheap for walks of this size. Two points within
    // 1e-4 count as the same, so a crossing placed on top of a node or a corner fails here.
    static void ExpectNoTwoAlike(const std::vector<WalkedS>& vecWalk)
    {
        for (size_t i = 0; i < vecWalk.size(); ++i)
        {
            for (size_t j = i + 1; j < vecWalk.size(); ++j)
            {
                EXPECT_GT(std::hypot(vecWalk[i].dX - vecWalk[j].dX, vecWalk[i].dZ - vecWalk[j].dZ), 1e-4)
                    << i << " and " << j;
            }
        }
    }
};
} // namespace

TEST_F(ScanPlaneFixture, ARectangleOfTwoCornersIsWalkedInZigZag)
{
    ScanPlanePointsManagerC oManager(m_oPlane, nullptr);
    AddCorners(oManager, {{0, 0}, {1, 1}});
    ASSERT_TRUE(oManager.Init(0.5, 0.5, false));
    const std::vector<WalkedS> vecWalk = WalkAll(oManager);
    // Two opposite corners span the rectangle. The top row at 1 runs to the right, the row at 0.5
    // runs back, and the row at 0 runs to the right again: 3 rows of 3 nodes.
    const std::vector<std::pair<double, double>> vecExpected{{0, 1},   {0.5, 1}, {1, 1}, {1, 0.5}, {0.5, 0.5},
                                                             {0, 0.5}, {0, 0},   {0.5, 0}, {1, 0}};
    ASSERT_EQ(vecExpected.size(), vecWalk.size());
    for (size_t i = 0; i < vecWalk.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR(vecExpected[i].first, vecWalk[i].dX, 1e-9);
        EXPECT_NEAR(vecExpected[i].second, vecWalk[i].dZ, 1e-9);
    }
    // The count is asked with the spacings and the flag of the walk, so it has to give the same 9
    // points.
    EXPECT_EQ(9, oManager.GetNumberOfPoints(0.5, 0.5, 20001, false));
    EXPECT_NEAR(1.0, oManager.GetAreaSize(), 1e-12);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ScanPlaneFixture, BoundaryPointsJoinTheGridWhereItsLinesCrossTheBorder)
{
    struct CaseS
    {
        const char* pszName;
        std::vector<std::pair<double, double>> aoCorners;
        // The reference outline is kept apart from aoCorners, because the manager takes the
        // rectangle as two opposite corners while the polygon needs all four.
        FlatPolygonT oArea;
        double dStep;
    };
    const std::vector<CaseS> vecCases{
        {"rectangle by 0.3", {{0, 0}, {1, 1}}, Polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 0.3},
        {"concave polygon", {{0, 0}, {2.2, 0.1}, {1.1, 0.9}, {2.05, 1.95}, {-0.15, 1.6}},
         Polygon({{0, 0}, {2.2, 0.1}, {1.1, 0.9}, {2.05, 1.95}, {-0.15, 1.6}}), 0.25},
    };
    for (const CaseS& oCase : vecCases)
    {
        SCOPED_TRACE(oCase.pszName);
        ScanPlanePointsManagerC oManager(m_oPlane, nullptr);
        AddCorners(oManager, oCase.aoCorners);
        ASSERT_TRUE(oManager.Init(oCase.dStep, oCase.dStep, false));
        const std::vector<WalkedS> vecNodes = WalkAll(oManager);
        // A second Init on the same manager keeps its corners and switches the boundary points on.
        // The walk made before it is the reference for the nodes.
        ASSERT_TRUE(oManager.Init(oCase.dStep, oCase.dStep, true));
        const std::vector<WalkedS> vecWalk = WalkAll(oManager);
        EXPECT_EQ(static_cast<int32_t>(vecWalk.size()), oManager.GetNumberOfPoints(oCase.dStep, oCase.dStep, 20001, true));
        ExpectNoTwoAlike(vecWalk);
        // Every node stays; every added point lies on the border; every corner is there.
        size_t nNodes = 0;
        for (const WalkedS& oPoint : vecWalk)
        {
            if (oPoint.nColumn >= 0)
            {
                ++nNodes;
                // std::remainder measures to the nearest multiple, so a node a hair below a whole
                // step gives a tiny negative value; fmod would give nearly the whole step and
                // fail.
                EXPECT_NEAR(0.0, std::remainder(oPoint.dX - vecNodes.front().dX, oCase.dStep), 1e-9);
            }
            else
            {
                EXPECT_EQ(-1, oPoint.nRow);
                EXPECT_LT(DistanceToBorder(oCase.oArea, oPoint), 1e-6);
            }
        }
        // Together with the check for doubles this shows that no node was dropped in favour of a
        // border point beside it.
        EXPECT_EQ(vecNodes.size(), nNodes);
        // The closed ring holds its first corner twice, so that corner is looked up twice, with no
        // effect on the result.
        for (const FlatPointT& oCorner : oCase.oArea.outer())
        {
            EXPECT_TRUE(std::any_of(vecWalk.begin(), vecWalk.end(), [&](const WalkedS& oPoint) {
                return std::hypot(oPoint.dX - oCorner.x(), oPoint.dZ - oCorner.y()) < 1e-6;
            })) << oCorner.x() << ", " << oCorner.y();
        }
    }
    // By 0.3 the rectangle's nodes are 0, 0.3, 0.6, 0.9 each way; with the crossings at
    // 1 and the corner (1, 1) it has 25 points.
    ScanPlanePointsManagerC oManager(m_oPlane, nullptr);
    AddCorners(oManager, {{0, 0}, {1, 1}});
    // No Init has been called on this manager: a count needs the corners and the spacings handed
    // to it, nothing more.
    EXPECT_EQ(16, oManager.GetNumberOfPoints(0.3, 0.3, 20001, false));
    // 16 nodes, 4 rows and 4 columns that end on a far side between two nodes, and the one corner
    // that no row or column reaches: 16 + 4 + 4 + 1 = 25.
    EXPECT_EQ(25, oManager.GetNumberOfPoints(0.3, 0.3, 20001, true));
}

TEST_F(ScanPlaneFixture, PolygonNodesAreThoseInsideTheArea)
{
    // A constant seed makes the generator give the same numbers in every run, so a failure can be
    // repeated.
    std::mt19937 oRandom(78);
    std::uniform_real_distribution<double> oJitter(-0.05, 0.05);
    ScanPlanePointsManagerC oManager(m_oPlane, nullptr);
    // The corner (0.4, 0.8) is a notch, so a row can leave the area and enter it again; a scan
    // from the first to the last crossing would take in too many nodes.
    const std::vector<std::pair<double, double>> vecCorners{{-2, 0.2}, {1.5, -0.4}, {0.4, 0.8}, {2.6, 2.1}, {-1.2, 2.5}};
    FlatPolygonT oArea;
    for (const auto& [dX, dZ] : vecCorners)
    {
        // Manager and reference polygon are filled in one loop, so both have the same corners in
        // the same order.
        const ScanPointC oSight = Sight(dX, dZ);
        ASSERT_TRUE(oManager.AddScanAreaPoint(oSight.m_dHz, oSight.m_dV, false));
        bg::append(oArea.outer(), FlatPointT(dX, dZ));
    }
    bg::correct(oArea);
    // The step lies between 0.12 and 0.22. An uneven one keeps the lattice off the border, where
    // the strict test of bg::within and the manager could disagree.
    const double dStep = 0.17 + oJitter(oRandom);
    ASSERT_TRUE(oManager.Init(dStep, dStep, false));
    const std::vector<WalkedS> vecWalk = WalkAll(oManager);
    // The plain count of the lattice over the limits, its rows from the top down.
    size_t nInside = 0;
    // The lattice hangs on the left and the top limit: X starts at -2 and Z at 2.5. The slack of
    // 1e-9 keeps a last node that repeated addition has pushed slightly past the limit.
    for (double dX = -2.0; dX <= 2.6 + 1e-9; dX += dStep)
    {
        for (double dZ = 2.5; dZ >= -0.4 - 1e-9; dZ -= dStep)
        {
            nInside += bg::within(FlatPointT(dX, dZ), oArea) ? 1 : 0;
        }
    }
    EXPECT_EQ(nInside, vecWalk.size());
    for (const WalkedS& oPoint : vecWalk)
    {
        // covered_by also accepts the border itself, unlike within above.
        EXPECT_TRUE(bg::covered_by(FlatPointT(oPoint.dX, oPoint.dZ), oArea)) << oPoint.dX << ", " << oPoint.dZ;
    }
}

TEST_F(ScanPlaneFixture, ARestartAfterAStopInTheFirstRowCollectsItsCornersAgain)
{
    ScanPlanePointsManagerC oManager(m_oPlane, nullptr);
    // The peak at (0.65, 1.27) is the highest corner. With columns at multiples of 0.25 from X = 0
    // no node falls on it, so the top of this area is reached by border points alone.
    AddCorners(oManager, {{0, 0.05}, {1.3, 0.05}, {1.3, 1.0}, {0.65, 1.27}, {0.0, 1.0}});
    ASSERT_TRUE(oManager.Init(0.25, 0.25, true));
    // The unbroken walk is the reference. The manager gets no new Init afterwards, so anything a
    // broken walk left behind in it would show as a missing or shifted point.
    const std::vector<WalkedS> vecWhole = WalkAll(oManager);
    // Stopped after the first corners of the top band were placed.
    WalkAll(oManager, 3);
    const std::vector<WalkedS> vecAgain = WalkAll(oManager);
    // Must be fatal, as the loop below indexes both walks with one counter.
    ASSERT_EQ(vecWhole.size(), vecAgain.size());
    for (size_t i = 0; i < vecWhole.size(); ++i)
    {
        EXPECT_NEAR(vecWhole[i].dX, vecAgain[i].dX, 1e-12) << i;
        EXPECT_NEAR(vecWhole[i].dZ, vecAgain[i].dZ, 1e-12) << i;
    }
}

TEST_F(ScanPlaneFixture, CornersOfARowAcrossTheSeamAreKept)
{
    // Hz runs through north (0) between the nodes at X = -0.5 and 0.
    ScanPlanePointsManagerC oManager(m_oPlane, nullptr);
    AddCorners(oManager, {{-2, 0}, {1, 0.1}, {-0.2, 0.8}, {-1.5, 1.1}});
    // X = -0.5 is sighted at about 357.1 degrees and X = 0 at 0, so Hz drops by nearly a whole
    // turn within one row. The corner at X = -0.2 lies in just that gap, and ordering by plain Hz
    // would misplace it.
    ASSERT_TRUE(oManager.Init(0.5, 0.5, true));
    const std::vector<WalkedS> vecWalk = WalkAll(oManager);
    for (const auto& oCorner : std::vector<std::pair<double, double>>{{-2, 0}, {1, 0.1}, {-0.2, 0.8}, {-1.5, 1.1}})
    {
        const double dX = oCorner.first;
        const double dZ = oCorner.second;
        EXPECT_TRUE(std::any_of(vecWalk.begin(), vecWalk.end(), [&](const WalkedS& oPoint) {
            return std::hypot(oPoint.dX - dX, oPoint.dZ - dZ) < 1e-6;
        })) << dX << ", " << dZ;
    }
}

TEST_F(ScanPlaneFixture, TheCountStopsAtItsMaximumAndIsKeptForTheSpacingsOfInit)
{
    ScanPlanePointsManagerC oManager(m_oPlane, nullptr);
    AddCorners(oManager, {{0, 0}, {1, 1}});
    struct CaseS
    {
        // The answer is the smaller of the true count and this maximum, so getting the maximum
        // back means at least that many. With -1 there is no limit and all 9 points are counted.
        int32_t nMaximum;
        int32_t nCount;
    };
    // Reaching the maximum reads as more than it.
    for (const CaseS& oCase : {CaseS{10, 9}, CaseS{9, 9}, CaseS{8, 8}, CaseS{-1, 9}})
    {
        EXPECT_EQ(oCase.nCount, oManager.GetNumberOfPoints(0.5, 0.5, oCase.nMaximum, false)) << oCase.nMaximum;
    }
    // Steps of 0.005 over 1 m make 201 x 201 = 40401 nodes, more than the maximum, so the count
    // ends there.
    EXPECT_EQ(20001, oManager.GetNumberOfPoints(0.005, 0.005, 20001, false));
    // Whole steps stay whole: 0.7 by 0.1 has a node at either end.
    ScanPlanePointsManagerC oTenths(m_oPlane, nullptr);
    AddCorners(oTenths, {{0, 0}, {0.7, 0.3}});
    // In doubles 0.7 / 0.1 is slightly less than 7 and 0.3 / 0.1 slightly less than 3. Cutting
    // them off would give 7 x 3 = 21 nodes instead of 8 x 4 = 32.
    EXPECT_EQ(32, oTenths.GetNumberOfPoints(0.1, 0.1, 20001, false));
    // For the spacings of Init the first count is kept, whatever maximum asks later.
    ASSERT_TRUE(oManager.Init(0.5, 0.5, false));
    // The first count after Init stops at 8 and is kept, which is why the next line still reads 8
    // although it allows 20001.
    EXPECT_EQ(8, oManager.GetNumberOfPoints(0.5, 0.5, 8, false));
    EXPECT_EQ(8, oManager.GetNumberOfPoints(0.5, 0.5, 20001, false));
    // With the boundary flag the question differs from that of Init, so it is counted anew. It is
    // 9 again because the crossings and corners all fall on nodes.
    EXPECT_EQ(9, oManager.GetNumberOfPoints(0.5, 0.5, 20001, true));
    // A third corner turns the rectangle into a triangle and drops the kept count. Its columns
    // hold 1, 2 and 3 nodes, those on the slanted edge included.
    AddCorners(oManager, {{1, 0}});
    EXPECT_EQ(6, oManager.GetNumberOfPoints(0.5, 0.5, 20001, false));
    oManager.RemoveLastScanAreaPoint();
    oManager.RemoveLastScanAreaPoint();
    // One corner is left and spans no area: the count is 0 and Init refuses.
    EXPECT_EQ(0, oManager.GetNumberOfPoints(0.5, 0.5, 20001, false));
    EXPECT_FALSE(oManager.Init(0.5, 0.5, false));
}

TEST_F(ScanPlaneFixture, AGridOrientationTurnsTheRectangleAndItsNodes)
{
    m_oPlane.SetGridOrientation(30 * DEG);
    ScanPlanePointsManagerC oManager(m_oPlane, nullptr);
    AddCorners(oManager, {{0, 0}, {2, 1.5}});
    ASSERT_TRUE(oManager.Init(0.25, 0.25, false));
    // Two corners were added, but the rectangle they span is reported with its four.
    EXPECT_EQ(4, oManager.GetScanAreaPointCount());
    const std::vector<WalkedS> vecWalk = WalkAll(oManager);
    ASSERT_FALSE(vecWalk.empty());
    // Turns the points back into the grid's frame. Seen on the plane, the sense of a turn depends
    // on which way the normal points, hence the two signs.
    const double dAngle = m_oPlane.IsNormalAsFitted() ? -30 * DEG : 30 * DEG;
    std::vector<double> vecGridX;
    std::vector<double> vecGridY;
    for (const WalkedS& oPoint : vecWalk)
    {
        // The plane's X and Z go into X and Y here, since the turn is made about a point of the
        // X-Y plane.
        GMP::Point3DC oFlat(oPoint.dX, oPoint.dZ, 0.0);
        oFlat.Rotate(dAngle, GMP::Point2DC(0.0, 0.0));
        vecGridX.push_back(oFlat.GetX());
        vecGridY.push_back(oFlat.GetY());
    }
    // In the grid's frame the nodes lie on one lattice of the spacing.
    for (size_t i = 1; i < vecWalk.size(); ++i)
    {
        // Measured from the first node, so the test need not know where the lattice starts.
        EXPECT_NEAR(0.0, std::remainder(vecGridX[i] - vecGridX[0], 0.25), 1e-9) << i;
        EXPECT_NEAR(0.0, std::remainder(vecGridY[i] - vecGridY[0], 0.25), 1e-9) << i;
    }
    // The rectangle has 2.5 x 2 m in the grid's frame, its corners at whole steps of the limits.
    const auto [itXLow, itXHigh] = std::minmax_element(vecGridX.begin(), vecGridX.end());
    // The width is 2 * cos 30 + 1.5 * sin 30 = 2.482. Nodes may fall short of it by up to one
    // step: nine steps give 2.25, and with 0.25 added the difference is 0.018.
    EXPECT_NEAR(std::cos(30 * DEG) * 2 + std::sin(30 * DEG) * 1.5, *itXHigh - *itXLow + 0.25, 0.25 + 1e-9);
    EXPECT_EQ(static_cast<int32_t>(vecWalk.size()), oManager.GetNumberOfPoints(0.25, 0.25, 20001, false));
}

TEST_F(ScanPlaneFixture, DirectionsOfPlanePointsMeetThePointsAndComeBack)
{
    // Built after SetUp made the station current. The last check below builds another one after
    // ClearCurrent, and that one yields no direction.
    const TPI::InstrumentSetupC oSetup;
    std::mt19937 oRandom(78);
    std::uniform_real_distribution<double> oPlace(-6.0, 6.0);
    for (int i = 0; i < 50; ++i)
    {
        const GMP::Point3DC oPlanePoint(oPlace(oRandom), 0.0, oPlace(oRandom));
        ScanPointC oDirection;
        ASSERT_TRUE(REP::TPS::PlaneCoordsToHzV(oPlanePoint, m_oPlane, oSetup, oDirection));
        // The simulated instrument turned to the answer sights the point.
        GMP::Point3DC oGrid = oPlanePoint;
        // Changes its argument in place, so it works on a copy; oPlanePoint is still needed in
        // plane coordinates further down.
        m_oPlane.TransformToGrid(oGrid);
        const double adNoOffsets[3] = {0.0, 0.0, 0.0};
        const TPI::MeasDataC oSight = TPI::SimulatedInstrumentC::Observe(
            {0.0, 0.0, 0.0}, EYE, 0.0, {oGrid.GetX(), oGrid.GetY(), oGrid.GetZ()}, 0.0F, adNoOffsets);
        // An angle times the distance is the miss at the wall, so one tolerance in metres fits
        // near and far points. The remainder lets directions just either side of north agree.
        EXPECT_NEAR(0.0, std::remainder(oSight.m_dHz - oDirection.m_dHz, 2 * PI) * oSight.m_dSlopeDistance, 1e-9);
        EXPECT_NEAR(0.0, (oSight.m_dV - oDirection.m_dV) * oSight.m_dSlopeDistance, 1e-9);
        GMP::Point3DC oBack;
        ASSERT_TRUE(REP::TPS::PlanePointFromHzV(oDirection.m_dHz, oDirection.m_dV, m_oPlane, oSetup, oBack));
        EXPECT_NEAR(oPlanePoint.GetX(), oBack.GetX(), 1e-9);
        EXPECT_NEAR(oPlanePoint.GetZ(), oBack.GetZ(), 1e-9);
        EXPECT_NEAR(0.0, oBack.GetY(), 1e-9);
    }
    // A sight away from the wall meets it nowhere; no set-up, no directions.
    GMP::Point3DC oNowhere;
    // Hz of PI looks level to the south while the wall stands to the north. The line would meet it
    // backwards, which must not count.
    EXPECT_FALSE(REP::TPS::PlanePointFromHzV(PI, PI / 2, m_oPlane, oSetup, oNowhere));
    ScanPlanePointsManagerC oManager(m_oPlane, nullptr);
    EXPECT_FALSE(oManager.AddScanAreaPoint(PI, PI / 2, false));
    // A refused sight leaves nothing behind in the manager.
    EXPECT_EQ(0, oManager.GetScanAreaPointCount());
    TPI::InstrumentSetupC::ClearCurrent();
    ScanPointC oDirection;
    EXPECT_FALSE(REP::TPS::PlaneCoordsToHzV(GMP::Point3DC(0.0, 0.0, 0.0), m_oPlane, TPI::InstrumentSetupC(), oDirection));
}

TEST(ScanSpherePointsManagerTest, AWholeTurnScansFullRowsWithoutRepeatingAColumn)
{
    // This manager works on directions alone, so the test needs neither a plane nor a station.
    ScanSpherePointsManagerC oManager;
    for (const double dHz : {20.0, 110.0, 200.0, 290.0})
    {
        ASSERT_TRUE(oManager.AddScanAreaPoint(dHz * DEG, 80 * DEG, false));
    }
    // 40 columns of 9 degrees close the circle. A 41st would repeat the first, so a row must have
    // exactly 40.
    const double dStep = 2 * PI / 40;
    ASSERT_TRUE(oManager.Init(dStep, 10 * GON, false));
    std::map<int, std::vector<double>> mapRows;
    auto poPoints = oManager.CreatePointsIterator();
    for (; !poPoints->IsAtEnd(); poPoints->Next())
    {
        double dHz = 0.0, dV = 0.0;
        int nColumn = 0, nRow = 0;
        ASSERT_TRUE(poPoints->GetPointDir(dHz, dV));
        ASSERT_TRUE(poPoints->GetPointInfo(nColumn, nRow));
        mapRows[nRow].push_back(dHz);
    }
    ASSERT_FALSE(mapRows.empty());
    for (auto& [nRow, vecHz] : mapRows)
    {
        SCOPED_TRACE(nRow);
        EXPECT_EQ(40u, vecHz.size());
        // Rows are walked in alternate directions, so they are sorted before neighbours are
        // compared. 39 gaps of 9 degrees make 351, which leaves 9 for the gap from the last column
        // to the first.
        std::sort(vecHz.begin(), vecHz.end());
        for (size_t i = 1; i < vecHz.size(); ++i)
        {
            EXPECT_NEAR(dStep, vecHz[i] - vecHz[i - 1], 1e-9);
        }
    }
    double dX = 0.0, dZ = 0.0;
    // Without a plane there are no plane coordinates and no area in square metres.
    EXPECT_FALSE(oManager.HzVToPlaneCoords(0.0, PI / 2, dX, dZ));
    EXPECT_EQ(0.0, oManager.GetAreaSize());
}

TEST(ScanSpherePointsManagerTest, BoundaryPointsOfAnAreaOverTheSeam)
{
    // There is no fixture here to clear the reports, and the end of this test expects exactly one.
    UTL::ClearAssertionReports();
    ScanSpherePointsManagerC oManager;
    // Aimed in face 2, the corners are taken in face 1.
    ASSERT_TRUE(oManager.AddScanAreaPoint(170 * DEG, 2 * PI - 80 * DEG, false));
    ASSERT_TRUE(oManager.AddScanAreaPoint(15 * DEG, 85 * DEG, false));
    ASSERT_TRUE(oManager.AddScanAreaPoint(5 * DEG, 100 * DEG, false));
    double dHz1 = 0.0, dHz2 = 0.0, dV1 = 0.0, dV2 = 0.0;
    ASSERT_TRUE(oManager.GetLimits(dHz1, dHz2, dV1, dV2));
    // The first sight, 170 degrees in face 2, becomes 350 in face 1. The upper limit is 15 + 360 =
    // 375, so the limits stay in ascending order over the seam.
    EXPECT_NEAR(350 * DEG, dHz1, 1e-12);
    EXPECT_NEAR(375 * DEG, dHz2, 1e-12);
    ASSERT_TRUE(oManager.Init(2 * DEG, 2 * DEG, true));
    size_t nBorder = 0;
    std::vector<ScanPointC> vecWalk;
    auto poPoints = oManager.CreatePointsIterator();
    for (; !poPoints->IsAtEnd(); poPoints->Next())
    {
        ScanPointC oPoint;
        ASSERT_TRUE(poPoints->GetPointDir(oPoint.m_dHz, oPoint.m_dV));
        ASSERT_TRUE(poPoints->GetPointInfo(oPoint.m_nColumn, oPoint.m_nRow));
        nBorder += oPoint.m_nColumn < 0 ? 1 : 0;
        vecWalk.push_back(oPoint);
    }
    EXPECT_GT(nBorder, 6u);
    // Each corner once.
    for (const auto& oCorner : std::vector<std::pair<double, double>>{{350, 80}, {15, 85}, {5, 100}})
    {
        const double dHz = oCorner.first;
        const double dV = oCorner.second;
        // The walk gives directions within one turn, 15 degrees and not 375. Exactly one match is
        // asked for, since a corner might also turn up as the crossing of a row or a column.
        EXPECT_EQ(1, std::count_if(vecWalk.begin(), vecWalk.end(), [&](const ScanPointC& oPoint) {
                      return std::fabs(oPoint.m_dHz - dHz * DEG) < 1e-9 && std::fabs(oPoint.m_dV - dV * DEG) < 1e-9;
                  })) << dHz;
    }
    // Past the end there is no point.
    double dHz = 0.0, dV = 0.0;
    // The iterator still stands at its end. Asking there fails and leaves one assertion report,
    // which the next line counts.
    EXPECT_FALSE(poPoints->GetPointDir(dHz, dV));
    EXPECT_EQ(1u, UTL::GetAssertionCount());
    EXPECT_EQ(static_cast<int32_t>(vecWalk.size()), oManager.GetNumberOfPoints(2 * DEG, 2 * DEG, 20001, true));
}
