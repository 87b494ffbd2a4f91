// The seismic model: what a new model holds, and the plane tests the zones are made of
// (turn, crossing segments, a point inside a ring, a ray through a vertex among them).
#include "SES_ConfigModel.h"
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

struct TurnS
{
    Point2DC oP0, oP1, oP2;
    int nExpected;
};

TEST(ShotpegModelTest, OrientationTellsLeftRightBehindBeyondAndBetween)
{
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

struct CrossS
{
    Point2DC oA0, oA1, oB0, oB1;
    bool bExpected;
    const char* pszWhat;
};

TEST(ShotpegModelTest, SegmentsCrossAlsoWhereTheyTouchOrOverlap)
{
    const std::vector<CrossS> vecCases = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true, "an X"},
        {{0, 0}, {10, 0}, {5, 0}, {5, 5}, true, "touching with an end"},
        {{0, 0}, {10, 0}, {5, 0}, {15, 0}, true, "overlapping on one line"},
        {{0, 0}, {10, 0}, {11, 0}, {15, 0}, false, "apart on one line"},
        {{0, 0}, {10, 0}, {0, 1}, {10, 1}, false, "parallel"},
        {{0, 0}, {10, 0}, {5, 1}, {5, 5}, false, "above"},
    };
    for (const CrossS& c : vecCases)
        EXPECT_EQ(c.bExpected, ShotpegModelC::SegmentsCross(c.oA0, c.oA1, c.oB0, c.oB1)) << c.pszWhat;
}

struct InsideS
{
    Point2DC oPoint;
    bool bExpected;
    const char* pszWhat;
};

TEST(ShotpegModelTest, APointIsInsideARingByItsCrossingsToTheEast)
{
    const std::vector<Point2DC> vecSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    for (const InsideS& c : std::vector<InsideS>{{{5, 5}, true, "in the middle"},
                                                 {{15, 5}, false, "east of it"},
                                                 {{-5, 5}, false, "west of it"},
                                                 {{5, 15}, false, "north of it"}})
        EXPECT_EQ(c.bExpected, ShotpegModelC::IsInsidePolygon(c.oPoint, vecSquare.data(), 4)) << c.pszWhat;

    // The ray from (2, 5) runs through the vertex (10, 5): the edges around it count once.
    const std::vector<Point2DC> vecDiamond = {{5, 0}, {10, 5}, {5, 10}, {0, 5}, {5, 0}};
    for (const InsideS& c : std::vector<InsideS>{{{2, 5}, true, "ray through a vertex"},
                                                 {{12, 5}, false, "east of the vertex"},
                                                 {{5, 5}, true, "the middle"},
                                                 {{1, 1}, false, "outside a corner"}})
        EXPECT_EQ(c.bExpected, ShotpegModelC::IsInsidePolygon(c.oPoint, vecDiamond.data(), 4)) << c.pszWhat;

    // A U: the notch is outside, its arms inside.
    const std::vector<Point2DC> vecU = {{0, 0}, {30, 0}, {30, 20}, {20, 20}, {20, 10}, {10, 10}, {10, 20}, {0, 20}, {0, 0}};
    for (const InsideS& c : std::vector<InsideS>{{{15, 15}, false, "in the notch"},
                                                 {{5, 15}, true, "in the west arm"},
                                                 {{25, 15}, true, "in the east arm"},
                                                 {{15, 5}, true, "in the base"}})
        EXPECT_EQ(c.bExpected, ShotpegModelC::IsInsidePolygon(c.oPoint, vecU.data(), 8)) << c.pszWhat;
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST(ShotpegModelTest, FewerThanThreeVerticesHoldNothing)
{
    const std::vector<Point2DC> vecTwo = {{0, 0}, {10, 10}, {0, 0}};
    UTL::ClearAssertionReports();
    EXPECT_FALSE(ShotpegModelC::IsInsidePolygon({5, 5}, vecTwo.data(), 2));
    EXPECT_FALSE(ShotpegModelC::IsInsidePolygon({5, 5}, nullptr, 5));
    EXPECT_EQ(2u, UTL::GetAssertionReports().size());
    UTL::ClearAssertionReports();
}
} // namespace
