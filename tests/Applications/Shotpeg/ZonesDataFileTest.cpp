// The zone geometry: the square about a position against an extent, a ring's sense and the
// enlargement of a polygon by its buffer.
#include "SES_PolygonData.h"
#include "SES_PolygonZone.h"
#include "SES_ZonesDataFile.h"
#include "UTL/Report.h"

#include "GMP/LineC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using GMP::Point2DC;

class ZonesDataFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UTL::SetReportSink([this](const std::string& strLine) { m_vecReports.push_back(strLine); });
        m_poZones = SES::ZonesDataFileC::Instance();
    }
    void TearDown() override
    {
        SES::ZonesDataFileC::DestroyInstance();
        UTL::SetReportSink(nullptr);
    }
    static SES::PolygonZoneC MakePolygon(const std::vector<Point2DC>& vecVertices)
    {
        SES::PolygonZoneC oPolygon;
        EXPECT_TRUE(oPolygon.SetRing(vecVertices));
        return oPolygon;
    }
    static GMP::EnvelopeC ExtentOf(const SES::PolygonZoneC& oPolygon)
    {
        GMP::EnvelopeC oExtent;
        EXPECT_TRUE(oPolygon.GetExtent(oExtent));
        return oExtent;
    }

    SES::ZonesDataFileC* m_poZones = nullptr;
    std::vector<std::string> m_vecReports;
};

TEST_F(ZonesDataFileTest, AnExtentIsNearWhenItTouchesTheSquare)
{
    const GMP::EnvelopeC oExtent(10.0, 20.0, 30.0, 40.0);
    struct CaseS
    {
        Point2DC oPosition;
        double dRadius;
        bool bNear;
    };
    const CaseS aCases[] = {
        {{20.0, 30.0}, 1.0, true},  {{0.0, 30.0}, 10.0, true},   {{0.0, 30.0}, 9.999, false},
        {{40.0, 50.0}, 10.0, true}, {{40.0, 50.0}, 9.99, false}, {{20.0, 45.0}, 4.0, false},
    };
    for (const auto& oCase : aCases)
        EXPECT_EQ(oCase.bNear, m_poZones->IsExtentNearPosition(oCase.oPosition, oCase.dRadius, oExtent))
            << oCase.oPosition.GetX() << " " << oCase.oPosition.GetY() << " " << oCase.dRadius;
    EXPECT_FALSE(m_poZones->IsExtentNearPosition({0.0, 0.0}, 1e9, GMP::EnvelopeC()));
}

TEST_F(ZonesDataFileTest, TheSenseOfARing)
{
    const auto oCounter = MakePolygon({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    const auto oClockwise = MakePolygon({{0, 0}, {0, 3}, {4, 3}, {4, 0}});
    EXPECT_FALSE(m_poZones->IsClockwise(oCounter.GetVertices(), oCounter.GetVertexCount()));
    EXPECT_TRUE(m_poZones->IsClockwise(oClockwise.GetVertices(), oClockwise.GetVertexCount()));
    EXPECT_TRUE(m_vecReports.empty());
    const Point2DC aTwo[] = {{0, 0}, {1, 1}, {0, 0}, {1, 1}};
    EXPECT_FALSE(m_poZones->IsClockwise(aTwo, 2));
    EXPECT_FALSE(m_poZones->IsClockwise(nullptr, 5));
    EXPECT_EQ(2u, m_vecReports.size());
}

// A buffer enlarges the zone by its distance on every side whatever the ring's sense.
TEST_F(ZonesDataFileTest, ABufferEnlargesTheZoneInEitherSense)
{
    const std::vector<std::vector<Point2DC>> vecRings = {
        {{0, 0}, {4, 0}, {4, 3}, {0, 3}},
        {{0, 0}, {0, 3}, {4, 3}, {4, 0}},
    };
    for (const auto& vecRing : vecRings)
    {
        auto oPolygon = MakePolygon(vecRing);
        ASSERT_TRUE(m_poZones->OffsetPolygon(oPolygon, 1.5));
        EXPECT_EQ(4u, oPolygon.GetSegmentCount());
        EXPECT_EQ(5, oPolygon.GetVertexCount());
        const GMP::EnvelopeC oExtent = ExtentOf(oPolygon);
        EXPECT_NEAR(-1.5, oExtent.GetXMin(), 1e-9);
        EXPECT_NEAR(-1.5, oExtent.GetYMin(), 1e-9);
        EXPECT_NEAR(5.5, oExtent.GetXMax(), 1e-9);
        EXPECT_NEAR(4.5, oExtent.GetYMax(), 1e-9);
    }
}

// A vertex between sides that run on in one direction is dropped, also where the
// direction passes through east (0 and 2 pi).
TEST_F(ZonesDataFileTest, AVertexBetweenSidesRunningOnIsDropped)
{
    struct CaseS
    {
        const char* pszWhat;
        std::vector<Point2DC> vecRing;
    };
    const CaseS aCases[] = {
        {"a straight vertex on the north side", {{0, 0}, {4, 0}, {4, 3}, {2, 3}, {0, 3}}},
        {"a vertex on the south side, the sides heading east", {{0, 0}, {2, 0}, {4, 0}, {4, 3}, {0, 3}}},
        {"a bend below the tolerance across east",
         {{0, 0}, {2, -0.00001}, {4, 0}, {4, 3}, {0, 3}}},
    };
    for (const auto& oCase : aCases)
    {
        auto oPolygon = MakePolygon(oCase.vecRing);
        ASSERT_TRUE(m_poZones->OffsetPolygon(oPolygon, 1.0)) << oCase.pszWhat;
        EXPECT_EQ(4u, oPolygon.GetSegmentCount()) << oCase.pszWhat;
        EXPECT_NEAR(-1.0, ExtentOf(oPolygon).GetYMin(), 1e-3) << oCase.pszWhat;
    }
}

TEST_F(ZonesDataFileTest, NothingToOffset)
{
    SES::PolygonZoneC oEmpty;
    EXPECT_FALSE(m_poZones->OffsetPolygon(oEmpty, 1.0));
    auto oPolygon = MakePolygon({{0, 0}, {4, 0}, {4, 3}});
    EXPECT_FALSE(m_poZones->OffsetPolygon(oPolygon, 0.0));
    EXPECT_EQ(3u, oPolygon.GetSegmentCount());
    EXPECT_EQ(2u, m_vecReports.size());
}

TEST_F(ZonesDataFileTest, TheInstanceIsMadeAnewAfterItsEnd)
{
    m_poZones->m_nZoneCounter = 4;
    SES::ZonesDataFileC::DestroyInstance();
    m_poZones = SES::ZonesDataFileC::Instance();
    EXPECT_EQ(0, m_poZones->m_nZoneCounter);
    EXPECT_TRUE(m_poZones->GetCacheFile().GetPath().empty());
}
} // namespace
