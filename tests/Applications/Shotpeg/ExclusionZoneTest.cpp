// The zones and their stored forms: a circle, a rectangle and the pieces of a polygon come
// back from a record with their texts; a polygon is assembled from its pieces.
#include "GMP/LineC.h"
#include "SES_CircleZone.h"
#include "SES_InnerPolygonZone.h"
#include "SES_PolygonData.h"
#include "SES_PolygonZone.h"
#include "SES_RectangleZone.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
using GMP::Point2DC;
using GMP::Point3DC;

// The fixture gathers the report lines the zone code emits, so a test can demand silence after
// good input or an exact count after refusals.
class ExclusionZoneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sink's lambda holds this fixture's address, so it must not outlive the test;
        // TearDown takes it out again.
        UTL::SetReportSink([this](const std::string& strLine) { m_vecReports.push_back(strLine); });
    }
    void TearDown() override { UTL::SetReportSink(nullptr); }

    // A ring of n straight sides round a circle, cut into pieces of at most 600 sides.
    static std::vector<SES::PolygonDataC> MakeChunks(size_t nSides, double dRadius)
    {
        std::vector<SES::PolygonDataC> vecChunks;
        for (size_t i = 0; i < nSides; ++i)
        {
            // Starts a piece at side 0 and at each multiple of the limit: 1300 sides start pieces
            // at 0, 600 and 1200, the last holding 100. With no sides there would be no piece for
            // the lines after the loop, so nSides must be above zero.
            if (i % SES::PolygonDataC::MAX_SEGMENTS == 0)
            {
                vecChunks.emplace_back();
                vecChunks.back().m_bLastChunk = false;
                vecChunks.back().m_strName = StringC(std::to_wstring(vecChunks.size()));
                vecChunks.back().m_strType = L"piece";
            }
            const double dA = 2.0 * M_PI * static_cast<double>(i) / static_cast<double>(nSides);
            // The modulo brings the last side back to angle 0 exactly. Without it the sine of a
            // rounded full turn would be a tiny non-zero number, and the ring would not close to
            // the bit. Inner corners match too, since a side's end and the next one's start come
            // from the same expression.
            const double dB = 2.0 * M_PI * static_cast<double>((i + 1) % nSides) / static_cast<double>(nSides);
            vecChunks.back().AddSegment(GMP::LineC(Point3DC(dRadius * std::cos(dA), dRadius * std::sin(dA)),
                                                   Point3DC(dRadius * std::cos(dB), dRadius * std::sin(dB))));
        }
        // Only the final piece carries the end mark, and its running name and type are overwritten
        // with texts that the tests can tell from those of the earlier pieces.
        vecChunks.back().m_bLastChunk = true;
        vecChunks.back().m_strName = L"7";
        vecChunks.back().m_strType = L"Well";
        return vecChunks;
    }

    std::vector<std::string> m_vecReports;
};

TEST_F(ExclusionZoneTest, ACircleComesBackWholeWithItsTexts)
{
    SES::CircleZoneC oCircle;
    ASSERT_TRUE(oCircle.CreateCircle(Point3DC(100.0, 200.0), 15.0));
    oCircle.m_strName = L"0";
    oCircle.m_strType = L"Pipeline";
    EXPECT_NEAR(2.0 * M_PI * 15.0, oCircle.GetLength(), 1e-9);
    GMP::GeometryRecordC oRecord(SES::ExclusionZoneC::ZONE_Circle);
    ASSERT_TRUE(oCircle.StoreToRecord(oRecord));

    SES::CircleZoneC oLoaded;
    ASSERT_TRUE(oLoaded.LoadFromRecord(oRecord));
    EXPECT_EQ(SES::ExclusionZoneC::ZONE_Circle, oLoaded.m_eZoneKind);
    EXPECT_EQ(std::wstring(L"0"), oLoaded.m_strName.GetWStr());
    EXPECT_EQ(std::wstring(L"Pipeline"), oLoaded.m_strType.GetWStr());
    EXPECT_DOUBLE_EQ(15.0, oLoaded.GetRadius());
    EXPECT_NEAR(2.0 * M_PI * 15.0, oLoaded.GetLength(), 1e-9);
    GMP::EnvelopeC oExtent;
    ASSERT_TRUE(oLoaded.GetExtent(oExtent));
    // Centre 100, 200 with radius 15: the box starts at 100 - 15 = 85 in X and ends at 200 + 15 =
    // 215 in Y.
    EXPECT_DOUBLE_EQ(85.0, oExtent.GetXMin());
    EXPECT_DOUBLE_EQ(215.0, oExtent.GetYMax());

    const SES::CircleZoneC oCopy(oLoaded);
    EXPECT_DOUBLE_EQ(15.0, oCopy.GetRadius());
    EXPECT_EQ(std::wstring(L"Pipeline"), oCopy.m_strType.GetWStr());
    EXPECT_TRUE(m_vecReports.empty());
}

TEST_F(ExclusionZoneTest, TextsAreCutToTheirField)
{
    struct CaseS
    {
        std::wstring strIn;
        std::wstring strOut;
    };
    // The longest text that survives whole. One character more loses its last, and 80 come back as
    // 31.
    const std::wstring str31(31, L'a');
    const CaseS aCases[] = {
        {L"", L""},
        {str31, str31},
        {str31 + L"b", str31},
        {std::wstring(80, L'c'), std::wstring(31, L'c')},
        {L"Zone \u00e9t\u00e9", L"Zone \u00e9t\u00e9"},
    };
    for (const auto& oCase : aCases)
    {
        GMP::GeometryRecordC oRecord;
        ASSERT_TRUE(SES::ExclusionZoneC::StoreText(oRecord, StringC(oCase.strIn)));
        // The field has a fixed size: the empty text takes as many bytes as the longest. The
        // record is new for each case, so its bytes are this one text's.
        EXPECT_EQ(SES::ExclusionZoneC::TEXT_FIELD_BYTES, oRecord.GetBytes().size());
        StringC strRead;
        ASSERT_TRUE(SES::ExclusionZoneC::LoadText(oRecord, strRead));
        EXPECT_EQ(oCase.strOut, strRead.GetWStr()) << oCase.strIn.size();
    }
}

TEST_F(ExclusionZoneTest, ARectangleComesBackWithItsFourSides)
{
    SES::RectangleZoneC oRectangle;
    const Point3DC aCorners[] = {{0, 0}, {10, 0}, {10, 5}, {0, 5}};
    // The modulo joins corner 3 back to corner 0, so the fourth side closes the ring.
    for (int i = 0; i < 4; ++i)
        oRectangle.AddSegment(GMP::LineC(aCorners[i], aCorners[(i + 1) % 4]));
    oRectangle.m_strName = L"3";
    GMP::GeometryRecordC oRecord(SES::ExclusionZoneC::ZONE_Rectangle);
    ASSERT_TRUE(oRectangle.StoreToRecord(oRecord));
    SES::RectangleZoneC oLoaded;
    ASSERT_TRUE(oLoaded.LoadFromRecord(oRecord));
    ASSERT_EQ(4u, oLoaded.GetSegmentCount());
    // Sides count from zero and keep their order: side 2 starts at corner 2, which is (10, 5).
    EXPECT_EQ(10.0, oLoaded.GetSegment(2)->GetFromPoint().GetX());
    EXPECT_EQ(std::wstring(L"3"), oLoaded.m_strName.GetWStr());
    const SES::RectangleZoneC oCopy(oLoaded);
    EXPECT_EQ(4u, oCopy.GetSegmentCount());
    GMP::EnvelopeC oExtent;
    ASSERT_TRUE(oCopy.GetExtent(oExtent));
    EXPECT_DOUBLE_EQ(5.0, oExtent.GetYMax());
}

TEST_F(ExclusionZoneTest, APieceComesBackWithItsBufferAndItsEnd)
{
    // Five sides fit one piece, which is therefore first and last at once and has the end mark,
    // the name 7 and the type Well.
    auto vecChunks = MakeChunks(5, 10.0);
    vecChunks[0].m_dBufferDistance = 2.5;
    GMP::GeometryRecordC oRecord(7);
    ASSERT_TRUE(vecChunks[0].StoreToRecord(oRecord));
    SES::PolygonDataC oLoaded;
    // Cleared beforehand, so that the mark found true below can only have come from the record.
    oLoaded.m_bLastChunk = false;
    ASSERT_TRUE(oLoaded.LoadFromRecord(oRecord));
    EXPECT_EQ(5u, oLoaded.GetSegmentCount());
    EXPECT_TRUE(oLoaded.m_bLastChunk);
    EXPECT_EQ(2.5, oLoaded.m_dBufferDistance);
    EXPECT_EQ(std::wstring(L"Well"), oLoaded.m_strType.GetWStr());

    GMP::GeometryRecordC oCut;
    // The same 7 and the same bytes but the final one, so the missing byte alone makes the load
    // fail.
    oCut.SetContent(7, std::vector<unsigned char>(oRecord.GetBytes().begin(), oRecord.GetBytes().end() - 1));
    EXPECT_FALSE(SES::PolygonDataC().LoadFromRecord(oCut)) << "a piece cut short";
}

// Pieces cut at 600 sides are joined into one zone named and typed by the last piece.
TEST_F(ExclusionZoneTest, PiecesJoinIntoOneRingNamedByTheLast)
{
    const auto vecChunks = MakeChunks(1300, 50.0);
    ASSERT_EQ(3u, vecChunks.size());
    SES::PolygonZoneC oPolygon;
    for (const auto& oChunk : vecChunks)
    {
        // Asked before each append, so the vertices are shown to be absent after the first and
        // second pieces too; they appear only once the marked last piece is in.
        EXPECT_EQ(nullptr, oPolygon.GetVertices());
        ASSERT_EQ(0, oPolygon.AppendPolygonData(oChunk));
    }
    EXPECT_EQ(1300u, oPolygon.GetSegmentCount());
    // 1300 sides give 1300 corners, and the first is repeated at the end to close the ring.
    ASSERT_EQ(1301, oPolygon.GetVertexCount());
    const Point2DC* pV = oPolygon.GetVertices();
    ASSERT_NE(nullptr, pV);
    // The ring proper starts at index 1, at angle 0, and ends at 1301. The slots on either side, 0
    // and 1302, continue it round: 0 has the Y of the last vertex and 1302 that of the first.
    EXPECT_EQ(50.0, pV[1].GetX());
    EXPECT_EQ(pV[1].GetX(), pV[1301].GetX());
    EXPECT_EQ(pV[1301].GetY(), pV[0].GetY());
    EXPECT_EQ(pV[1].GetY(), pV[1302].GetY());
    EXPECT_EQ(std::wstring(L"7"), oPolygon.m_strName.GetWStr());
    EXPECT_EQ(std::wstring(L"Well"), oPolygon.m_strType.GetWStr());
    const SES::PolygonZoneC oCopy(oPolygon);
    EXPECT_EQ(1301, oCopy.GetVertexCount());
    ASSERT_NE(nullptr, oCopy.GetVertices());
    // Vertex 700 begins a side of the second piece, so the copy is checked away from the ring's
    // ends.
    EXPECT_EQ(pV[700].GetX(), oCopy.GetVertices()[700].GetX());
    // An inner zone made from a polygon takes over its sides but not its name.
    const SES::InnerPolygonZoneC oInner(oPolygon);
    EXPECT_EQ(1300u, oInner.GetSegmentCount());
    EXPECT_TRUE(oInner.m_strName.IsEmpty());
    EXPECT_TRUE(m_vecReports.empty());
}

TEST_F(ExclusionZoneTest, PiecesThatCannotFormARingAreRefused)
{
    SES::PolygonZoneC oEmpty;
    EXPECT_NE(0, oEmpty.AppendPolygonData(SES::PolygonDataC())) << "a piece without sides";

    SES::PolygonDataC oBent;
    GMP::CircularArcC oArc;
    ASSERT_EQ(GMP::GMP_S_OK, oArc.Create(Point3DC(1, 0), Point3DC(0, 1), Point3DC(0, 0), false, 1e-9));
    oBent.AddSegment(GMP::LineC(Point3DC(0, 0), Point3DC(1, 0)));
    oBent.AddSegment(oArc);
    SES::PolygonZoneC oPolygon;
    EXPECT_NE(0, oPolygon.AppendPolygonData(oBent)) << "a bent side";
    // A refused piece leaves no vertices behind.
    EXPECT_EQ(nullptr, oPolygon.GetVertices());

    const auto vecChunks = MakeChunks(4, 1.0);
    SES::PolygonZoneC oTwice;
    // Four sides make a single piece with the end mark, so this append already completes the ring
    // and the next has nothing to join.
    ASSERT_EQ(0, oTwice.AppendPolygonData(vecChunks[0]));
    EXPECT_NE(0, oTwice.AppendPolygonData(vecChunks[0])) << "a second last piece";

    GMP::GeometryRecordC oRecord;
    EXPECT_FALSE(SES::PolygonZoneC().LoadFromRecord(oRecord)) << "a polygon is never stored whole";
    // Four refusals, four reports in all: no sides, a bent side, a second last piece and the load.
    // Another refusal added to this test changes the count.
    EXPECT_EQ(4u, m_vecReports.size());
}
} // namespace
