/*
 * Runs a cloud's splitting into clusters, its chaining into a polygon and its cutting by a polygon
 * on small hand-made clouds. The builders make clouds and polygons, PiecesTable and KeptX turn a
 * result into a plain vector, and the tests compare that vector and the return code with values
 * worked out by hand. What the kit hands back is taken into an owner inside the test, because the
 * fixture compares the kit's memory in use at the end with that at the start. The accuracy used by
 * the polygon cut is set through a static call, so the test that changes it sets it again before
 * it ends.
 */
#include "KitTestSupport.h"

#include <chrono>
#include <cmath>

using MscKernel::Cloud::GCloud;
using MscKernel::PolyLine::GMultiLine;
using MscKernel::Testing::KitFault;

namespace
{
std::unique_ptr<GCloud> CloudOf(const std::vector<MscKernel::Point::GPointDouble>& vecPoints)
{
    auto poCloud = NewCloud();
    for (const auto& oPoint : vecPoints)
    {
        poCloud->AddPointInMemory(oPoint);
    }
    return poCloud;
}

// A grid of 10 × 10 points at 0.1 m with a cluster of 5 and a lone point far off, the strays
// written between the grid's points as a scan interleaves them.
std::unique_ptr<GCloud> ScanWithStrays()
{
    auto poCloud = NewCloud();
    for (int i = 0; i < 100; ++i)
    {
        poCloud->AddPointInMemory({0.1 * (i % 10), 0.1 * (i / 10), 0.0});
        // i = 3, 23, 43, 63 and 83 give x = 50.003 to 50.083 in steps of 0.02 m, so these five
        // hold together at both distances used below, 0.15 and 0.05.
        if (i % 20 == 3)
        {
            poCloud->AddPointInMemory({50.0 + 0.001 * i, 0.0, 5.0});
        }
    }
    poCloud->AddPointInMemory({-30.0, 0.0, 0.0});
    return poCloud;
}

// Owns the pieces through CloudTable, so a test that stops at a failed ASSERT still frees them.
struct PiecesTable
{
    CloudTable oTable;
    std::vector<std::size_t> Sizes() const
    {
        std::vector<std::size_t> vecSizes;
        for (std::size_t i = 0; i < oTable.poTable->GetSize(); ++i)
        {
            vecSizes.push_back((*oTable.poTable)[i]->GetNbPoints());
        }
        return vecSizes;
    }
};

TEST_F(KitTest, ExplodeKeepsTheClustersOfTheSmallestSizeLargestFirst)
{
    const auto poCloud = ScanWithStrays();
    struct Case
    {
        unsigned nSmallest;
        std::vector<std::size_t> vecSizes;
    };
    for (const Case& oCase : {Case{10, {100}}, Case{5, {100, 5}}, Case{1, {100, 5, 1}}, Case{0, {100, 5, 1}},
                              Case{500, {100}} /* none reaches it: the largest alone */})
    {
        PiecesTable oPieces;
        // A copy for each case, so that the check below can show the call left it unchanged.
        unsigned nSmallest = oCase.nSmallest;
        ASSERT_EQ(0, poCloud->Explode(*oPieces.oTable.poTable, 0.15, nSmallest, nullptr, nullptr));
        EXPECT_EQ(oCase.vecSizes, oPieces.Sizes()) << "smallest " << oCase.nSmallest;
        EXPECT_EQ(oCase.nSmallest, nSmallest) << "only read";
        const GCloud& oLargest = *(*oPieces.oTable.poTable)[0];
        // Grid point 1 has x = 0.1, so finding it second shows that the piece keeps the order in
        // which the points were added.
        EXPECT_EQ(0.1, oLargest.GetPoint(1).x) << "the cloud's order";
        EXPECT_EQ(oLargest.GetNbPoints(), oLargest.GetCapacity()) << "sized exactly";
    }
    EXPECT_EQ(106u, poCloud->GetNbPoints()) << "the cloud itself unchanged";
    PiecesTable oSingles;
    unsigned nOne = 1;
    // At 0.05 m the 100 grid points part, while the five strays stay one cluster: 100 + 1 + 1 =
    // 102.
    ASSERT_EQ(0, poCloud->Explode(*oSingles.oTable.poTable, 0.05, nOne, nullptr, nullptr));
    EXPECT_EQ(102u, oSingles.Sizes().size()) << "below the grid's spacing every grid point is its own cluster";
}

TEST_F(KitTest, ExplodeRefusesAndEscapes)
{
    const auto poCloud = ScanWithStrays();
    PiecesTable oPieces;
    unsigned nSmallest = 10;
    // A distance that is NaN or negative answers 4, a cloud without points answers 1, and none of
    // these calls adds a piece.
    EXPECT_EQ(4, poCloud->Explode(*oPieces.oTable.poTable, std::nan(""), nSmallest, nullptr, nullptr));
    EXPECT_EQ(4, poCloud->Explode(*oPieces.oTable.poTable, -1.0, nSmallest, nullptr, nullptr));
    EXPECT_EQ(1, NewCloud()->Explode(*oPieces.oTable.poTable, 0.1, nSmallest, nullptr, nullptr));
    EXPECT_TRUE(oPieces.Sizes().empty());
    MscKernel::General::Thermometer oThermometer(99, {}, nullptr, nullptr, false);
    // The escape is set before the call, so Explode throws; the table must stay empty and the
    // memory must return to the figure taken just before.
    oThermometer.SetEscape(true);
    const std::size_t nMemory = MscKernel::Memory::MemoryLimitGetActual();
    EXPECT_THROW(poCloud->Explode(*oPieces.oTable.poTable, 0.15, nSmallest, nullptr, &oThermometer), MscKernel::Exception::E_Escape);
    EXPECT_TRUE(oPieces.Sizes().empty());
    EXPECT_EQ(nMemory, MscKernel::Memory::MemoryLimitGetActual());
}

TEST_F(KitTest, ChainMakesOneClosedPolygonWithoutRepeats)
{
    // Seven points become four vertices: the second (0, 0) and the second (10, 10) repeat the
    // point before them, and the last (0, 0) repeats the first. Vertex 2 is then (10, 10).
    const auto poCloud = CloudOf({{0, 0, 1}, {0, 0, 1}, {10, 0, 1}, {10, 10, 1}, {10, 10, 1}, {0, 10, 1}, {0, 0, 1}});
    std::unique_ptr<MscKernel::Collection::TableSimpleOf<GMultiLine*>> poLines(poCloud->Chain(1, 0.0, true, 0, 0.0));
    ASSERT_TRUE(poLines);
    ASSERT_EQ(1u, poLines->GetSize());
    // The line needs an owner of its own beside the table's.
    std::unique_ptr<GMultiLine> poLine((*poLines)[0]);
    EXPECT_TRUE(poLine->IsClosed());
    ASSERT_EQ(4u, poLine->GetNbVertices());
    EXPECT_EQ(10.0, poLine->GetVertex(2).y);
    EXPECT_EQ(nullptr, poCloud->Chain(2, 0.0, true, 0, 0.0)) << "a chaining this kit does not know";
    EXPECT_EQ(nullptr, NewCloud()->Chain(1, 0.0, true, 0, 0.0));
}

// Takes x and y in turn, so the list must have an even length. The line is closed by the flag,
// without repeating the first vertex.
std::unique_ptr<GMultiLine> Polygon(const std::vector<double>& vecXy)
{
    std::vector<double> vecXyz;
    for (std::size_t i = 0; i < vecXy.size(); i += 2)
    {
        vecXyz.insert(vecXyz.end(), {vecXy[i], vecXy[i + 1], 7.0});
    }
    auto poLine = std::make_unique<GMultiLine>();
    poLine->Assign(vecXyz.data(), vecXyz.size() / 3, true);
    return poLine;
}

std::vector<double> KeptX(const GCloud& oCloud, const GMultiLine& oPolygon, int& nResult)
{
    // The point at 99 is a marker: a cut that runs replaces it, a refused one leaves it, and the
    // returned x values show which happened.
    auto poKept = CloudOf({{99, 99, 99}});
    nResult = oCloud.BoxClean(oPolygon, {0, 0, 1}, nullptr, nullptr, poKept.get(), nullptr, nullptr);
    std::vector<double> vecX;
    for (std::size_t i = 0; i < poKept->GetNbPoints(); ++i)
    {
        vecX.push_back(poKept->GetPoint(i).x);
    }
    return vecX;
}

TEST_F(KitTest, BoxCleanKeepsWhatLiesInsideOrOnThePolygonSeenFromAbove)
{
    // Points along y = 1 at x = -1 ... 5, heights far from the polygon's; the library's
    // accuracy of 0.1 mm.
    MscKernel::General::Util1::AbsoluteAccuracySet(1e-4);
    auto poRow = NewCloud();
    // 3.00005 lies 0.05 mm outside the square's side at x = 3, within the accuracy, so it counts
    // as on the border.
    for (double dX : {-1.0, 0.0, 0.5, 2.0, 3.0, 3.00005, 3.5, 5.0})
    {
        poRow->AddPointInMemory({dX, 1.0, -40.0});
    }
    struct Case
    {
        const char* pszName;
        std::vector<double> vecPolygon;
        std::vector<double> vecKept;
    };
    // Each expectation follows from where the line y = 1 crosses the edges. The notch leaves 0 to
    // 1 and 2.5 to 5; the bow-tie is crossed at 0, 1, 3 and 4; both drop x = 2. The inner loop
    // from 2.5 to 3.2 drops 3 and 3.00005.
    const std::vector<Case> vecCases = {
        {"square, its border and the accuracy", {0, 0, 3, 0, 3, 3, 0, 3}, {0.0, 0.5, 2.0, 3.0, 3.00005}},
        {"clockwise alike", {0, 0, 0, 3, 3, 3, 3, 0}, {0.0, 0.5, 2.0, 3.0, 3.00005}},
        {"concave: a notch from above", {0, 0, 5, 0, 5, 3, 2.5, 3, 2.5, 0.5, 1, 0.5, 1, 3, 0, 3}, {0.0, 0.5, 3.0, 3.00005, 3.5, 5.0}},
        {"self-crossing: a bow-tie's two lobes", {0, 0, 4, 4, 4, 0, 0, 4}, {0.0, 0.5, 3.0, 3.00005, 3.5}},
        {"wound twice: even-odd leaves the middle out", {0, 0, 5, 0, 5, 3, 0, 3, 0, 0, 2.5, 0.5, 3.2, 0.5, 3.2, 1.5, 2.5, 1.5, 2.5, 0.5}, {0.0, 0.5, 2.0, 3.5, 5.0}},
    };
    for (const Case& oCase : vecCases)
    {
        int nResult = -1;
        EXPECT_EQ(oCase.vecKept, KeptX(*poRow, *Polygon(oCase.vecPolygon), nResult)) << oCase.pszName;
        EXPECT_EQ(0, nResult) << oCase.pszName;
    }
    // Two vertices, three on one line, and two places each given twice: none encloses an area.
    for (const std::vector<double>& vecBad : {std::vector<double>{0, 0, 3, 0}, {0, 0, 3, 0, 6, 0}, {0, 0, 0, 0, 3, 3, 3, 3}})
    {
        int nResult = -1;
        EXPECT_EQ(std::vector<double>{99.0}, KeptX(*poRow, *Polygon(vecBad), nResult)) << "the target untouched";
        EXPECT_EQ(3, nResult);
    }
    int nResult = -1;
    EXPECT_EQ(3, poRow->BoxClean(*Polygon({0, 0, 3, 0, 3, 3}), {0, 0, 0}, nullptr, nullptr, NewCloud().get(), nullptr, nullptr));
    // An empty cloud is no refusal: the target is emptied and the marker goes.
    EXPECT_TRUE(KeptX(*NewCloud(), *Polygon({0, 0, 3, 0, 3, 3}), nResult).empty());
    MscKernel::General::Util1::AbsoluteAccuracySet(1e-6);
}

TEST_F(KitTest, BoxCleanOfManyPointsAndVerticesIsNearLinear)
{
    // A circle of 20,000 vertices and 200,000 points: with every point against every edge
    // this takes minutes, row by row well under a second.
    std::vector<double> vecCircle;
    for (int k = 0; k < 20000; ++k)
    {
        vecCircle.insert(vecCircle.end(), {100.0 * std::cos(k * 2 * M_PI / 20000), 100.0 * std::sin(k * 2 * M_PI / 20000)});
    }
    auto poCloud = NewCloud();
    poCloud->Reserve(200000);
    for (int i = 0; i < 200000; ++i)
    {
        // 500 columns 0.6 m apart and 400 rows 0.75 m apart fill a square of 300 m around the
        // circle.
        poCloud->AddPointInMemory({-150.0 + 300.0 * (i % 500) / 500.0, -150.0 + 300.0 * (i / 500) / 400.0, 0.0});
    }
    auto poKept = NewCloud();
    const auto tStart = std::chrono::steady_clock::now();
    ASSERT_EQ(0, poCloud->BoxClean(*Polygon(vecCircle), {0, 0, 1}, nullptr, nullptr, poKept.get(), nullptr, nullptr));
    EXPECT_LT(std::chrono::steady_clock::now() - tStart, std::chrono::seconds(2));
    // The share kept is the circle's area over the square's, about 69,813 points; the tolerance is
    // for grid points near the rim.
    EXPECT_NEAR(200000 * M_PI * 100 * 100 / (300.0 * 300.0), static_cast<double>(poKept->GetNbPoints()), 600.0);
}
} // namespace
