// The seismic model: what a new model holds, and the plane tests the zones are made of
// (turn, a point inside a ring, whatever vertex or side its ray meets).
#include "SES_ConfigModel.h"
#include "SES_PolygonZone.h"
#include "SES_ShotpegModel.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using GMP::Point2DC;
using SES::ShotpegModelC;

TEST(ShotpegModelTest, ANewModelHoldsTheSeismicSettingsAndTheInitialValues)
{
    auto* poConfig = new SES::ConfigModelC();
    // The test holds its own reference, given back only after the model is released, so the
    // configuration outlives the model that was built on it.
    poConfig->AddRef();
    {
        auto* poModel = new ShotpegModelC(poConfig);
        poModel->AddRef();
        EXPECT_EQ(poConfig, poModel->GetSeismicConfigModel());
        EXPECT_TRUE(poModel->m_bZoneFileInUse);
        EXPECT_TRUE(poModel->m_bReloadZones);
        EXPECT_EQ(1, poModel->m_eZoneFileType);
        EXPECT_EQ(0, poModel->m_nZoneCount);
        EXPECT_DOUBLE_EQ(30.0, poModel->m_dLineWidthReminderDistance);
        EXPECT_EQ(2, poModel->m_nLineWidthReminderPoints);
        EXPECT_DOUBLE_EQ(2.0, poModel->m_dDefaultLineWidth);
        poModel->Release();
    }
    poConfig->Release();
}

// The point oP2 is judged against the directed line from oP0 to oP1.
struct TurnS
{
    Point2DC oP0, oP1, oP2;
    int nExpected;
};

TEST(ShotpegModelTest, OrientationTellsLeftRightBehindBeyondAndBetween)
{
    // Off the line the sign is that of the cross product: for the first row 10 * 1 - 0 * 5 = 10,
    // so 1. On the line that product is 0 and the place along it decides: -1 before oP0, 1 past
    // oP1, and 0 from between them up to the end point itself.
    const std::vector<TurnS> vecCases = {
        {{0, 0}, {10, 0}, {5, 1}, 1},    // left
        {{0, 0}, {10, 0}, {5, -1}, -1},  // right
        {{0, 0}, {10, 0}, {-5, 0}, -1},  // behind the start
        {{0, 0}, {10, 0}, {15, 0}, 1},   // beyond the end
        {{0, 0}, {10, 0}, {5, 0}, 0},    // between
        {{0, 0}, {10, 0}, {10, 0}, 0},   // on the end
        {{0, 0}, {0, 10}, {0, -3}, -1},  // behind, northwards
    };
    for (const TurnS& c : vecCases)
        EXPECT_EQ(c.nExpected, ShotpegModelC::Orientation(c.oP0, c.oP1, c.oP2))
            << c.oP2.GetX() << " " << c.oP2.GetY();
}

// A point on a side or a vertex counts as outside, so bExpected is false there.
struct InsideS
{
    Point2DC oPoint;
    bool bExpected;
    const char* pszWhat;
};

// The vertices are listed once, without repeating the first at the end; Turned closes the ring.
struct InsideRingS
{
    const char* pszName;
    std::vector<Point2DC> vecVertices;
    std::vector<InsideS> vecCases;
};

// Rings whose vertices lie on the rows of the points tested, each kind of vertex on a ray:
// one the ring passes through (its neighbours north and south of it), a peak (both south)
// and a valley (both north), sides along a ray, and points on sides and beside corners.
std::vector<InsideRingS> InsideRings()
{
    // Worked by crossings to the east: from (6, 5) in the diamond the ray meets the vertex (10,
    // 5), whose neighbours lie on either side of the row, so it counts once and the point is
    // inside. From (2, 5) in the triangle it meets the valley (10, 5), whose neighbours are both
    // north, so the count stays even and the point is outside. In the U the ray from (5, 10) runs
    // along the floor, which changes nothing as both its ends turn north, and then crosses the
    // side at x = 30: one crossing, inside.
    return {
        {"the diamond",
         {{5, 0}, {10, 5}, {5, 10}, {0, 5}},
         {{{6, 5}, true, "ray through the east vertex passed through"},
          {{7, 5}, true, "ray through the east vertex passed through"},
          {{9, 5}, true, "ray through the east vertex passed through"},
          {{2, 5}, true, "ray through both vertices passed through"},
          {{-1, 5}, false, "west of both vertices passed through"},
          {{12, 5}, false, "east of the vertex"},
          {{-3, 10}, false, "ray through the peak"},
          {{-1, 0}, false, "ray through the valley"},
          {{9.9, 5}, true, "beside the east corner, inside"},
          {{10.1, 5}, false, "beside the east corner, outside"},
          {{5, 9.9}, true, "below the peak"},
          {{5, 0.1}, true, "above the valley"},
          {{5, -0.1}, false, "below the valley"},
          {{10, 5}, false, "on the east vertex"},
          {{5, 10}, false, "on the peak"},
          {{7.5, 2.5}, false, "on a side"},
          {{2.5, 7.5}, false, "on another side"}}},
        {"the triangle",
         {{10, 5}, {20, 15}, {0, 15}},
         {{{2, 5}, false, "ray through the valley"},
          {{12, 5}, false, "east of the valley"},
          {{10, 5}, false, "on the valley"},
          {{10, 10}, true, "in the middle"},
          {{1, 14.9}, true, "beside the west corner, inside"},
          {{0.05, 14.9}, false, "beside the west corner, outside"},
          {{-1, 15}, false, "ray along the top side"},
          {{5, 15}, false, "on the top side"},
          {{25, 15}, false, "east of the top side"}}},
        {"a notch from the north",
         {{0, 0}, {20, 0}, {20, 10}, {15, 10}, {10, 5}, {5, 10}, {0, 10}},
         {{{2, 5}, true, "ray through the valley inside"},
          {{12, 5}, true, "east of the valley"},
          {{10, 5}, false, "on the valley"},
          {{10, 6}, false, "in the notch"},
          {{10, 4.9}, true, "below the valley"},
          {{-2, 10}, false, "ray along the tops"},
          {{10, 10}, false, "above the notch, between the tops"},
          {{2, 10}, false, "on a top side"}}},
        {"a spike from the south",
         {{0, 0}, {5, 0}, {10, 5}, {15, 0}, {20, 0}, {20, 10}, {0, 10}},
         {{{2, 5}, true, "ray through the peak inside"},
          {{12, 5}, true, "east of the peak"},
          {{10, 5}, false, "on the peak"},
          {{10, 4}, false, "in the spike's gap"},
          {{10, 6}, true, "above the peak"},
          {{-2, 0}, false, "ray along the bottom sides"},
          {{10, 0}, false, "between the bottom sides"}}},
        {"a U",
         {{0, 0}, {30, 0}, {30, 20}, {20, 20}, {20, 10}, {10, 10}, {10, 20}, {0, 20}},
         {{{15, 15}, false, "in the notch"},
          {{5, 15}, true, "in the west arm"},
          {{25, 15}, true, "in the east arm"},
          {{5, 10}, true, "ray along the notch's floor"},
          {{25, 10}, true, "east of the notch's floor"},
          {{15, 10}, false, "on the notch's floor"},
          {{-5, 10}, false, "west of the ring on the floor's row"},
          {{15, 20}, false, "between the arms' tops"},
          {{5, 20}, false, "on an arm's top"}}},
    };
}

// The ring from its vertex nFirst on, the last the first again, forwards or backwards: every
// vertex is once the first side's start.
std::vector<Point2DC> Turned(const std::vector<Point2DC>& vecRing, size_t nFirst, bool bBackwards)
{
    std::vector<Point2DC> vecTurned;
    // Runs one step past the last vertex, so the result has one point more than the ring and
    // closes on its own start.
    for (size_t k = 0; k <= vecRing.size(); ++k)
    {
        // With four vertices and nFirst 1 the indices are 1, 2, 3, 0, 1 forwards and 2, 1, 0, 3, 2
        // backwards. The ring must not be empty, since its size is the divisor.
        const size_t nStep = (nFirst + k) % vecRing.size();
        vecTurned.push_back(vecRing[bBackwards ? vecRing.size() - 1 - nStep : nStep]);
    }
    return vecTurned;
}

// Runs each case against the static test and against a zone made of the same ring, for every
// starting vertex and both directions, because the answer must not depend on where the ring starts
// or which way it turns.
TEST(ShotpegModelTest, APointIsInsideARingByItsCrossingsToTheEastWhateverVertexItsRayMeets)
{
    // The reports are shared between tests, so earlier ones are dropped for the check at the end
    // to speak of this test alone.
    UTL::ClearAssertionReports();
    for (const InsideRingS& oRing : InsideRings())
    {
        // Counts the vertices without the closing point, although the array passed below holds
        // that point as well.
        const long nVertices = static_cast<long>(oRing.vecVertices.size());
        for (size_t nFirst = 0; nFirst < oRing.vecVertices.size(); ++nFirst)
        {
            for (const bool bBackwards : {false, true})
            {
                const std::vector<Point2DC> vecRing = Turned(oRing.vecVertices, nFirst, bBackwards);
                SES::PolygonZoneC oZone;
                // The zone takes the ring without its closing point. A refused ring ends the test
                // here, as the zone's answers below would mean nothing.
                ASSERT_TRUE(oZone.SetRing(std::vector<Point2DC>(vecRing.begin(), vecRing.end() - 1)));
                for (const InsideS& c : oRing.vecCases)
                {
                    EXPECT_EQ(c.bExpected, ShotpegModelC::IsInsidePolygon(c.oPoint, vecRing.data(), nVertices))
                        << oRing.pszName << " from vertex " << nFirst << (bBackwards ? " backwards: " : ": ")
                        << c.pszWhat;
                    EXPECT_EQ(c.bExpected, oZone.IsInside(c.oPoint))
                        << oRing.pszName << " zone from vertex " << nFirst << ": " << c.pszWhat;
                }
            }
        }
    }
    // Points on vertices and sides are ordinary input: none of the calls above may have raised an
    // assertion.
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST(ShotpegModelTest, FewerThanThreeVerticesHoldNothing)
{
    // Two vertices and the closing point; the tested point (5, 5) lies midway between them.
    const std::vector<Point2DC> vecTwo = {{0, 0}, {10, 10}, {0, 0}};
    UTL::ClearAssertionReports();
    EXPECT_FALSE(ShotpegModelC::IsInsidePolygon({5, 5}, vecTwo.data(), 2));
    // The count of 5 would be enough by itself, so here it is the null pointer that must be
    // refused.
    EXPECT_FALSE(ShotpegModelC::IsInsidePolygon({5, 5}, nullptr, 5));
    // Unlike a point that is merely outside, both refusals must also be reported.
    EXPECT_EQ(2u, UTL::GetAssertionReports().size());
    // Takes away the reports provoked on purpose, so that they don't show up in a later test.
    UTL::ClearAssertionReports();
}
} // namespace
