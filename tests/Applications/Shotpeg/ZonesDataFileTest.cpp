// The zone geometry: the square about a position against an extent, a ring's sense and the
// enlargement of a polygon by its buffer.
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/GraphicsMapItemC.h"
#include "GUI/ProgressDialogC.h"
#include "SES_CircleZone.h"
#include "SES_ConfigModel.h"
#include "SES_PolygonData.h"
#include "SES_PolygonZone.h"
#include "SES_RectangleZone.h"
#include "SES_ShotpegModel.h"
#include "SES_ZonesDataFile.h"
#include "UTL/Report.h"

#include "GMP/LineC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{
using GMP::Point2DC;

// Keeps every report the library raises during a test in m_vecReports, so a test can check that
// bad input was reported as well as refused, and that good input raised nothing.
class ZonesDataFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sink goes in before the first Instance() call, so reports raised while the instance
        // is made are caught too. It captures this, so it must not outlive the fixture.
        UTL::SetReportSink([this](const std::string& strLine) { m_vecReports.push_back(strLine); });
        m_poZones = SES::ZonesDataFileC::Instance();
    }
    void TearDown() override
    {
        // The instance goes while the sink still stands, so a report from its end still has a
        // living vector to land in.
        SES::ZonesDataFileC::DestroyInstance();
        UTL::SetReportSink(nullptr);
    }
    // Takes the corners without repeating the first one; SetRing closes the ring, so three corners
    // give three segments. A refused ring marks the test as failed but does not stop it.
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
    // The arguments are the lower corner, then the upper one: x from 10 to 30, y from 20 to 40.
    const GMP::EnvelopeC oExtent(10.0, 20.0, 30.0, 40.0);
    struct CaseS
    {
        Point2DC oPosition;
        double dRadius;
        bool bNear;
    };
    // The radius is half the side of a square, not that of a circle. From (40, 50) a radius of 10
    // reaches x = 30 and y = 40 and so touches the corner (30, 40), though that corner is about
    // 14.1 away; 9.99 falls short. From (20, 45) a radius of 4 reaches down to 41 only, above the
    // upper edge at 40.
    const CaseS aCases[] = {
        {{20.0, 30.0}, 1.0, true},  {{0.0, 30.0}, 10.0, true},   {{0.0, 30.0}, 9.999, false},
        {{40.0, 50.0}, 10.0, true}, {{40.0, 50.0}, 9.99, false}, {{20.0, 45.0}, 4.0, false},
    };
    for (const auto& oCase : aCases)
        EXPECT_EQ(oCase.bNear, m_poZones->IsExtentNearPosition(oCase.oPosition, oCase.dRadius, oExtent))
            << oCase.oPosition.GetX() << " " << oCase.oPosition.GetY() << " " << oCase.dRadius;
    // An envelope that was never filled is near nothing, however large the radius.
    EXPECT_FALSE(m_poZones->IsExtentNearPosition({0.0, 0.0}, 1e9, GMP::EnvelopeC()));
}

TEST_F(ZonesDataFileTest, TheSenseOfARing)
{
    const auto oCounter = MakePolygon({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    const auto oClockwise = MakePolygon({{0, 0}, {0, 3}, {4, 3}, {4, 0}});
    EXPECT_FALSE(m_poZones->IsClockwise(oCounter.GetVertices(), oCounter.GetVertexCount()));
    EXPECT_TRUE(m_poZones->IsClockwise(oClockwise.GetVertices(), oClockwise.GetVertexCount()));
    EXPECT_TRUE(m_vecReports.empty());
    // The array holds four points but the call passes a count of 2, so it is the count that makes
    // the ring too short. False is also the answer for a counter-clockwise ring; only the report
    // tells a refused ring from that one, hence the two reports expected for the two bad calls.
    const Point2DC aTwo[] = {{0, 0}, {1, 1}, {0, 0}, {1, 1}};
    EXPECT_FALSE(m_poZones->IsClockwise(aTwo, 2));
    EXPECT_FALSE(m_poZones->IsClockwise(nullptr, 5));
    EXPECT_EQ(2u, m_vecReports.size());
}

// A buffer enlarges the zone by its distance on every side whatever the ring's sense.
TEST_F(ZonesDataFileTest, ABufferEnlargesTheZoneInEitherSense)
{
    // The same 4 by 3 rectangle twice, first counter-clockwise, then clockwise. An offset that
    // ignored the sense would shrink one of them.
    const std::vector<std::vector<Point2DC>> vecRings = {
        {{0, 0}, {4, 0}, {4, 3}, {0, 3}},
        {{0, 0}, {0, 3}, {4, 3}, {4, 0}},
    };
    for (const auto& vecRing : vecRings)
    {
        auto oPolygon = MakePolygon(vecRing);
        ASSERT_TRUE(m_poZones->OffsetPolygon(oPolygon, 1.5));
        EXPECT_EQ(4u, oPolygon.GetSegmentCount());
        // One vertex more than there are sides, because the closing vertex is counted as well.
        EXPECT_EQ(5, oPolygon.GetVertexCount());
        const GMP::EnvelopeC oExtent = ExtentOf(oPolygon);
        // With 1.5 on every side, x from 0 to 4 becomes -1.5 to 5.5, and y from 0 to 3 becomes
        // -1.5 to 4.5.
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
    // Each ring has five corners, of which one is superfluous. In the third, the south side first
    // heads about 0.000005 rad below east, then as much above it. As angles from 0 to 2 pi these
    // lie at opposite ends of the range, so their plain difference is nearly 2 pi although the
    // bend is only about 0.00001 rad.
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
        // The tolerance is wider than elsewhere because the third ring dips 0.00001 below y = 0.
        EXPECT_NEAR(-1.0, ExtentOf(oPolygon).GetYMin(), 1e-3) << oCase.pszWhat;
    }
}

TEST_F(ZonesDataFileTest, NothingToOffset)
{
    // A polygon without sides and a distance of zero are both refused with a report each, and the
    // refused triangle keeps its three sides.
    SES::PolygonZoneC oEmpty;
    EXPECT_FALSE(m_poZones->OffsetPolygon(oEmpty, 1.0));
    auto oPolygon = MakePolygon({{0, 0}, {4, 0}, {4, 3}});
    EXPECT_FALSE(m_poZones->OffsetPolygon(oPolygon, 0.0));
    EXPECT_EQ(3u, oPolygon.GetSegmentCount());
    EXPECT_EQ(2u, m_vecReports.size());
}

TEST_F(ZonesDataFileTest, TheInstanceIsMadeAnewAfterItsEnd)
{
    // A value other than zero, so that the zero read after the restart can only come from a new
    // object.
    m_poZones->m_nZoneCounter = 4;
    SES::ZonesDataFileC::DestroyInstance();
    // The old pointer is dead after DestroyInstance and has to be fetched again; TearDown and
    // later calls go through the instance.
    m_poZones = SES::ZonesDataFileC::Instance();
    EXPECT_EQ(0, m_poZones->m_nZoneCounter);
    EXPECT_TRUE(m_poZones->GetCacheFile().GetPath().empty());
}
} // namespace

namespace
{
// Zones loaded from a cache near a position, and the loaded zones a position lies in.
class ZoneLoadTest : public ZonesDataFileTest
{
protected:
    void SetUp() override
    {
        // The base goes first: it sets m_poZones, which the lines below use.
        ZonesDataFileTest::SetUp();
        m_poConfig = new SES::ConfigModelC();
        m_poConfig->AddRef();
        m_poModel = new SES::ShotpegModelC(m_poConfig);
        m_poModel->AddRef();
        m_poModel->m_pZoneGraphicsLayer = &m_oLayer;
        m_poZones->SetModel(m_poModel);
        // The process number and the test's name keep tests that run at the same time out of each
        // other's folders.
        m_oDir = std::filesystem::temp_directory_path() /
                 ("zoneload-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_oDir);
        m_poZones->GetCacheFile().Attach((m_oDir / "zones.xnz").string());
    }
    void TearDown() override
    {
        m_poZones->GetCacheFile().Attach("");
        // The instance was given the model, so it goes before the model is released. The base
        // TearDown calls DestroyInstance once more, which therefore has to cope with no instance
        // being there.
        SES::ZonesDataFileC::DestroyInstance();
        m_poModel->m_pZoneGraphicsLayer = nullptr;
        m_poModel->Release();
        m_poConfig->Release();
        std::filesystem::remove_all(m_oDir);
        ZonesDataFileTest::TearDown();
    }
    // Writes a whole cache anew: the header record first, then the given records in their order,
    // which later decides the zones' numbers. The file is closed at the end, as the load opens it
    // itself. A failing ASSERT leaves only this helper, not the test that called it.
    void WriteCache(const std::vector<GMP::GeometryRecordC>& vecRecords)
    {
        GMP::GeometryFileC& oFile = m_poZones->GetCacheFile();
        ASSERT_EQ(GMP::GMP_S_OK, oFile.Create());
        ASSERT_EQ(GMP::GMP_S_OK, oFile.AppendRecord(GMP::GeometryRecordC(2)));
        for (const auto& oRecord : vecRecords)
            ASSERT_EQ(GMP::GMP_S_OK, oFile.AppendRecord(oRecord));
        ASSERT_EQ(GMP::GMP_S_OK, oFile.Close());
    }
    static GMP::GeometryRecordC Circle(double dX, double dY, double dRadius, const wchar_t* pszName)
    {
        SES::CircleZoneC oCircle;
        EXPECT_TRUE(oCircle.CreateCircle(GMP::Point3DC(dX, dY), dRadius));
        oCircle.m_strName = pszName;
        GMP::GeometryRecordC oRecord(SES::ExclusionZoneC::ZONE_Circle);
        EXPECT_TRUE(oCircle.StoreToRecord(oRecord));
        return oRecord;
    }
    static GMP::GeometryRecordC Rectangle(double dX, double dY, double dSide)
    {
        SES::RectangleZoneC oRectangle;
        const GMP::Point3DC aCorners[] = {{dX, dY}, {dX + dSide, dY}, {dX + dSide, dY + dSide}, {dX, dY + dSide}};
        // The remainder leads the fourth side from the last corner back to the first, which closes
        // the ring.
        for (int i = 0; i < 4; ++i)
            oRectangle.AddSegment(GMP::LineC(aCorners[i], aCorners[(i + 1) % 4]));
        GMP::GeometryRecordC oRecord(SES::ExclusionZoneC::ZONE_Rectangle);
        EXPECT_TRUE(oRectangle.StoreToRecord(oRecord));
        return oRecord;
    }
    // A square ring of 4 n sides about its lower left corner, in pieces of at most 600.
    static std::vector<GMP::GeometryRecordC> Polygon(double dX, double dY, double dSide, int nPerSide, double dBuffer)
    {
        std::vector<GMP::Point3DC> vecRing;
        const GMP::Point3DC aCorners[] = {{dX, dY}, {dX + dSide, dY}, {dX + dSide, dY + dSide}, {dX, dY + dSide}};
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < nPerSide; ++k)
            {
                const auto& oA = aCorners[c];
                const auto& oB = aCorners[(c + 1) % 4];
                // dT stays below 1, so a side never adds its end corner; the next side adds it as
                // its own start. With 200 points on a side of 50 they lie 0.25 apart.
                const double dT = static_cast<double>(k) / nPerSide;
                vecRing.emplace_back(oA.GetX() + dT * (oB.GetX() - oA.GetX()), oA.GetY() + dT * (oB.GetY() - oA.GetY()));
            }
        std::vector<GMP::GeometryRecordC> vecRecords;
        SES::PolygonDataC oChunk;
        for (size_t i = 0; i < vecRing.size(); ++i)
        {
            oChunk.AddSegment(GMP::LineC(vecRing[i], vecRing[(i + 1) % vecRing.size()]));
            const bool bLast = i + 1 == vecRing.size();
            // A piece is stored when it is full or when the ring ends. 800 sides give pieces of
            // 600 and 200; a ring that ends just as a piece fills up leaves no empty piece behind.
            if (oChunk.GetSegmentCount() == SES::PolygonDataC::MAX_SEGMENTS || bLast)
            {
                oChunk.m_bLastChunk = bLast;
                // Only the last piece carries the buffer and the real name. The others get 0 and
                // "x", so a load that took these values from an earlier piece would show up in the
                // tests.
                oChunk.m_dBufferDistance = bLast ? dBuffer : 0.0;
                oChunk.m_strName = bLast ? L"9" : L"x";
                oChunk.m_strType = L"Spring";
                vecRecords.emplace_back(7);
                EXPECT_TRUE(oChunk.StoreToRecord(vecRecords.back()));
                // The one piece object is used again, so its sides must go or they would be stored
                // a second time.
                oChunk.Clear();
            }
        }
        return vecRecords;
    }
    // Drops the call's result and hands back only the zone numbers; a test that needs the result
    // calls FindZonesAtPosition itself.
    std::vector<long> Inside(double dX, double dY)
    {
        std::vector<long> vecInside;
        m_poZones->FindZonesAtPosition(Point2DC(dX, dY), &vecInside);
        return vecInside;
    }

    SES::ConfigModelC* m_poConfig = nullptr;
    SES::ShotpegModelC* m_poModel = nullptr;
    ABL::GraphicsLayerC m_oLayer{100};
    std::filesystem::path m_oDir;
};

TEST_F(ZoneLoadTest, ACacheOfItsHeaderOnlyLoadsNothing)
{
    WriteCache({});
    // A leftover drawing: the load has to clear the layer even when it finds no zone.
    m_oLayer.AddPoint(1, 0, GMP::Point3DC(1, 1), GUI::BitmapDrawingInfoC());
    // Starts at -1, so that 0 proves the load has set the count.
    long nCount = -1;
    ASSERT_TRUE(m_poZones->LoadZonesNearPosition(Point2DC(0, 0), 1000.0, nCount));
    EXPECT_EQ(0, nCount);
    EXPECT_EQ(0u, m_oLayer.GetDrawingCount());
    EXPECT_FALSE(m_poZones->GetCacheFile().IsOpen());
}

TEST_F(ZoneLoadTest, ZonesNearThePositionAreLoadedAndTested)
{
    auto vecRecords = Polygon(100.0, 0.0, 50.0, 200, 0.0); // 800 sides in two pieces
    vecRecords.insert(vecRecords.begin(), {Circle(0.0, 0.0, 10.0, L"0"), Rectangle(20.0, -5.0, 10.0),
                                           Circle(0.0, 500.0, 10.0, L"far")});
    // The far circle's extent lies 490 m north of the position: it touches a square of 490.
    WriteCache(vecRecords);
    long nCount = 0;
    ASSERT_TRUE(m_poZones->LoadZonesNearPosition(Point2DC(0, 0), 490.0, nCount));
    EXPECT_EQ(4, nCount);
    // The second load replaces the first: the layer then holds three drawings, not seven. The two
    // polygon pieces count as one zone.
    ASSERT_TRUE(m_poZones->LoadZonesNearPosition(Point2DC(0, 0), 489.0, nCount));
    EXPECT_EQ(3, nCount);
    ASSERT_EQ(3u, m_oLayer.GetDrawingCount());
    EXPECT_EQ(GUI::LIGHTGREEN, m_oLayer.GetDrawing(0).ulColour);
    const auto spItem = m_oLayer.GetKeptItem(2);
    const auto* poPolygonItem = dynamic_cast<const ABL::GraphicsMapItemC*>(spItem.get());
    ASSERT_NE(nullptr, poPolygonItem);
    const auto* poPolygon = dynamic_cast<const SES::PolygonZoneC*>(poPolygonItem->GetCurve().Get());
    ASSERT_NE(nullptr, poPolygon);
    EXPECT_EQ(800u, poPolygon->GetSegmentCount());
    EXPECT_EQ(std::wstring(L"9"), poPolygon->m_strName.GetWStr());

    struct CaseS
    {
        double dX, dY;
        std::vector<long> vecInside;
    };
    // The numbers are the zones' places in load order, not their names: 0 the circle, 1 the
    // rectangle, 2 the polygon. A point exactly on the edge is outside, as (0, 10) on the circle
    // and (30, 0) on the rectangle show. The last case is (112.5, 25), where a line along y = 25
    // meets the upright sides in a vertex shared by two segments, which must not be counted twice.
    const CaseS aCases[] = {
        {0.0, 0.0, {0}},     {0.0, 10.0, {}},   {9.99, 0.0, {0}},     {25.0, 0.0, {1}},
        {30.0, 0.0, {}},     {31.0, 0.0, {}},   {125.0, 25.0, {2}},   {125.0, 51.0, {}},
        {100.0 + 50.0 * 50 / 200, 25.0, {2}}, // on the row of a vertex
    };
    for (const auto& oCase : aCases)
        EXPECT_EQ(oCase.vecInside, Inside(oCase.dX, oCase.dY)) << oCase.dX << " " << oCase.dY;
    // Filled beforehand, to show that a search without a hit empties the list.
    std::vector<long> vecInside = {7};
    EXPECT_FALSE(m_poZones->FindZonesAtPosition(Point2DC(500, 500), &vecInside));
    EXPECT_TRUE(vecInside.empty());
    EXPECT_TRUE(m_vecReports.empty());
}

// A buffered polygon is tested enlarged; its outline before comes beside it only when the
// settings ask for it, and never counts as a zone to be inside of.
TEST_F(ZoneLoadTest, ABufferedPolygonAndItsOutline)
{
    // A square of 10 with a buffer of 2 reaches from -2 to 12, so (-1, -1) lies inside only once
    // it is enlarged. (5, 5) lies within the outline too, yet zone 0 must be named just once.
    auto vecRecords = Polygon(0.0, 0.0, 10.0, 1, 2.0);
    const auto vecUnbuffered = Polygon(100.0, 0.0, 10.0, 1, 0.0);
    vecRecords.insert(vecRecords.end(), vecUnbuffered.begin(), vecUnbuffered.end());
    WriteCache(vecRecords);
    for (const bool bInner : {false, true})
    {
        m_poConfig->m_bInnerPolygonZones = bInner;
        long nCount = 0;
        ASSERT_TRUE(m_poZones->LoadZonesNearPosition(Point2DC(0, 0), 1000.0, nCount));
        EXPECT_EQ(2, nCount);
        ASSERT_EQ(bInner ? 3u : 2u, m_oLayer.GetDrawingCount());
        EXPECT_EQ(std::vector<long>{0}, Inside(-1.0, -1.0)) << bInner;
        EXPECT_EQ(std::vector<long>{0}, Inside(5.0, 5.0)) << bInner;
    }
    // The loop's last pass had the outlines switched on, so this index refers to a layer of three
    // drawings.
    EXPECT_EQ(GUI::YELLOW, m_oLayer.GetDrawing(1).ulColour);
    EXPECT_TRUE(m_vecReports.empty());
}

TEST_F(ZoneLoadTest, ARecordThatCannotBeRestoredEndsTheLoad)
{
    GMP::GeometryRecordC oCut;
    const auto oGood = Circle(0.0, 0.0, 5.0, L"1");
    // Only the first 20 bytes of a good circle, so the record can be read from the file but no
    // zone can be made of it.
    oCut.SetContent(3, std::vector<unsigned char>(oGood.GetBytes().begin(), oGood.GetBytes().begin() + 20));
    WriteCache({Circle(0.0, 0.0, 5.0, L"0"), oCut, Circle(1.0, 1.0, 5.0, L"2")});
    long nCount = 0;
    EXPECT_FALSE(m_poZones->LoadZonesNearPosition(Point2DC(0, 0), 100.0, nCount));
    EXPECT_EQ(1, nCount) << "the zones before it stay";
    EXPECT_EQ(1u, m_oLayer.GetDrawingCount());
    EXPECT_FALSE(m_poZones->GetCacheFile().IsOpen());

    // A polygon whose last piece never comes is not loaded.
    auto vecPieces = Polygon(0.0, 0.0, 10.0, 200, 0.0);
    // 800 sides make two pieces; without the second, no piece marked as last remains. Unlike the
    // cut record, this does not fail the load: it succeeds with no zone.
    vecPieces.pop_back();
    WriteCache(vecPieces);
    EXPECT_TRUE(m_poZones->LoadZonesNearPosition(Point2DC(0, 0), 100.0, nCount));
    EXPECT_EQ(0, nCount);
    EXPECT_EQ(1u, m_vecReports.size());

    // Without a layer there is nowhere to put zones or to look for them: both calls are refused,
    // and their two reports bring the count from one to three.
    m_poModel->m_pZoneGraphicsLayer = nullptr;
    EXPECT_FALSE(m_poZones->LoadZonesNearPosition(Point2DC(0, 0), 100.0, nCount));
    std::vector<long> vecInside;
    EXPECT_FALSE(m_poZones->FindZonesAtPosition(Point2DC(0, 0), &vecInside));
    EXPECT_EQ(3u, m_vecReports.size());
}
// The progress moves only on each further 5 % of the zone file's points, counted before each
// record: 40 circles of 40 points end at 95 %, not 97.
TEST_F(ZoneLoadTest, TheProgressFollowsTheZonePoints)
{
    std::vector<GMP::GeometryRecordC> vecRecords;
    for (int i = 0; i < 40; ++i)
        vecRecords.push_back(Circle(i * 100.0, 0.0, 5.0, L"c"));
    WriteCache(vecRecords);
    struct CaseS
    {
        long nZonePoints;
        unsigned short unPosition;
    };
    // Before the last circle 39 points have been counted. Of 40 that is 97.5 %, and the last full
    // step is 95; of 39 it is 100 %; of 1000 it is 3.9 %, below the first step. A total of zero
    // must leave the progress at 0 and not be divided by.
    const CaseS aCases[] = {{40, 95}, {39, 100}, {1000, 0}, {0, 0}};
    for (const auto& oCase : aCases)
    {
        GUI::ProgressDialogC oProgress;
        m_poModel->m_pProgressDialog = &oProgress;
        m_poModel->m_nZonePointCount = oCase.nZonePoints;
        long nCount = 0;
        ASSERT_TRUE(m_poZones->LoadZonesNearPosition(Point2DC(0, 0), 10.0, nCount));
        // The circles stand 100 apart, so only the first meets the square of 10, yet the progress
        // also counts the 39 passed over.
        EXPECT_EQ(1, nCount);
        EXPECT_EQ(oCase.unPosition, oProgress.GetPosition()) << oCase.nZonePoints;
        // The dialog ends with this pass, so the model must not keep its address.
        m_poModel->m_pProgressDialog = nullptr;
    }
}
} // namespace
