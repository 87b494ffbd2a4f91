#include "CNV_Error.h"
#include "CNV_File.h"
#include "DXF_Converter.h"
#include "DxfFixtures.h"
#include "TestSupport.h"
#include "UTL/Report.h"
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
using TestSupport::DxfPairs;
using TestSupport::InEntities;

class DxfReaderTest : public TestSupport::ImporterTest
{
protected:
    // Reads the pairs through a file, as the parsers do.
    TestSupport::RecordingProcessorC& Read(const DxfPairs& vecPairs, double dScaleX = 1.0, double dScaleY = 1.0,
                                           double dScaleZ = 1.0)
    {
        return ReadText(TestSupport::DxfText(vecPairs), dScaleX, dScaleY, dScaleZ);
    }
    TestSupport::RecordingProcessorC& ReadText(const std::string& strText, double dScaleX = 1.0, double dScaleY = 1.0,
                                               double dScaleZ = 1.0)
    {
        CNV::FileC oFile;
        oFile.Open(CNV::FileC::OM_Read, Write(strText, "drawing.dxf").c_str());
        DXF::ReaderC oReader(&m_oProcessor);
        oReader.SetScaleX(dScaleX);
        oReader.SetScaleY(dScaleY);
        oReader.SetScaleZ(dScaleZ);
        oReader.Read(oFile, nullptr);
        oFile.Close();
        return m_oProcessor;
    }
    // The text of the error that reading the file ends with; empty when it reads.
    std::string ErrorOf(const std::string& strText)
    {
        try
        {
            ReadText(strText);
        }
        catch (const CNV::ErrorC& oError)
        {
            EXPECT_EQ(oError.GetCode(), 8);
            return oError.GetText().ToUtf8();
        }
        return "";
    }

    TestSupport::RecordingProcessorC m_oProcessor;
};

const DxfPairs LWPOLYLINE_3 = {{0, "LWPOLYLINE"}, {8, "ROAD"}, {90, "3"}, {70, "1"}, {10, "0.0"}, {20, "0.0"},
                               {10, "10.0"},      {20, "0.0"},  {10, "10.0"}, {20, "10.0"}, {42, "0.5"}};

void ExpectPoint(const GMP::Point3DC& oPoint, double dX, double dY, double dZ = GMP::EmptyValue())
{
    EXPECT_NEAR(oPoint.GetX(), dX, 1e-9);
    EXPECT_NEAR(oPoint.GetY(), dY, 1e-9);
    if (GMP::IsEmptyValue(dZ))
    {
        EXPECT_TRUE(GMP::IsEmptyValue(oPoint.GetZ())) << oPoint.GetZ();
    }
    else
    {
        EXPECT_NEAR(oPoint.GetZ(), dZ, 1e-9);
    }
}

TEST_F(DxfReaderTest, EntitiesAreRecognisedByTheirExactNameOutsideBlocks)
{
    const auto& oRead = Read(InEntities({
        {0, "BLOCK"}, {2, "MARK"}, {0, "LINE"}, {8, "INBLOCK"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"},
        {0, "ENDBLK"}, {0, "LINE"}, {8, "AFTER"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"},
        {0, "VERTEX"}, {8, "STRAY"}, {10, "5"}, {20, "5"},
        {0, "line"}, {8, "LOWER"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"},
        {0, "INSERT"}, {2, "MARK"}, {8, "XDATA"}, {10, "1"}, {20, "2"}, {1001, "APP"},
        {0, "INSERT"}, {2, "MARK"}, {8, "PLAIN"}, {10, "3"}, {20, "4"}, {30, "5"},
        {0, "POINT"}, {8, "P"}, {10, "7"}, {20, "8"}, {30, "9"},
    }));
    EXPECT_EQ(oRead.m_vecLines, std::vector<std::string>{"AFTER"});
    ASSERT_EQ(oRead.m_vecInserts.size(), 1u);
    EXPECT_EQ(oRead.m_vecInserts[0].GetName(), "MARK");
    EXPECT_EQ(oRead.m_vecInserts[0].GetLayerName(), "PLAIN");
    ExpectPoint(oRead.m_vecInserts[0], 3, 4, 5);
    ASSERT_EQ(oRead.m_vecPoints.size(), 1u);
    ExpectPoint(oRead.m_vecPoints[0], 7, 8, 9);
    EXPECT_TRUE(oRead.m_vecPolylines.empty());
}

TEST_F(DxfReaderTest, AClosedLwPolylineGetsItsClosingSegmentWithTheLastBulge)
{
    const auto& oRead = Read(InEntities(LWPOLYLINE_3));
    ASSERT_EQ(oRead.m_vecPolylines.size(), 1u);
    const TestSupport::PolylineS& oLine = oRead.m_vecPolylines[0];
    EXPECT_TRUE(oLine.bClosed);
    EXPECT_EQ(oLine.strLayer, "ROAD");
    ASSERT_EQ(oLine.vecSegments.size(), 3u);
    EXPECT_EQ(oLine.vecSegments[0].nType, GMP::GeometryBaseC::GT_LineSegment);
    EXPECT_EQ(oLine.vecSegments[1].nType, GMP::GeometryBaseC::GT_LineSegment);
    ASSERT_EQ(oLine.vecSegments[2].nType, GMP::GeometryBaseC::GT_CircularArcSegment);
    ExpectPoint(oLine.vecSegments[2].oFrom, 10, 10);
    ExpectPoint(oLine.vecSegments[2].oTo, 0, 0);
    // Bulge 0.5 over a chord of 10 sqrt 2: radius = c (1 + b^2) / 4b, turning left.
    EXPECT_NEAR(oLine.vecSegments[2].dRadius, 10.0 * std::sqrt(2.0) * 1.25 / 2.0, 1e-9);
    EXPECT_FALSE(oLine.vecSegments[2].bClockwise);
    // Without group 38 the vertices have no height.
    EXPECT_TRUE(GMP::IsEmptyValue(oLine.vecSegments[0].oFrom.GetZ()));
}

TEST_F(DxfReaderTest, ElevationScalesAndMirroredAxesApplyToVerticesAndBulges)
{
    struct CaseS
    {
        double dScaleX, dScaleY, dScaleZ;
        bool bClockwise;
    };
    const CaseS aCases[] = {{1, 1, 1, false}, {-2, 2, 2, true}, {2, -2, 2, true}, {-0.5, -0.5, 0.5, false}};
    for (const CaseS& oCase : aCases)
    {
        m_oProcessor = TestSupport::RecordingProcessorC();
        const auto& oRead = Read(InEntities({{0, "LWPOLYLINE"}, {8, "0"}, {38, "5.0"}, {10, "2.5"}, {20, "1"},
                                             {42, "1"}, {10, "4.5"}, {20, "1"}}),
                                 oCase.dScaleX, oCase.dScaleY, oCase.dScaleZ);
        ASSERT_EQ(oRead.m_vecPolylines.size(), 1u);
        ASSERT_EQ(oRead.m_vecPolylines[0].vecSegments.size(), 1u);
        const TestSupport::SegmentS& oArc = oRead.m_vecPolylines[0].vecSegments[0];
        ExpectPoint(oArc.oFrom, 2.5 * oCase.dScaleX, oCase.dScaleY, 5.0 * oCase.dScaleZ);
        ExpectPoint(oArc.oTo, 4.5 * oCase.dScaleX, oCase.dScaleY, 5.0 * oCase.dScaleZ);
        EXPECT_EQ(oArc.bClockwise, oCase.bClockwise) << oCase.dScaleX << " " << oCase.dScaleY;
        EXPECT_NEAR(oArc.dRadius, std::fabs(oCase.dScaleX), 1e-9);
    }
}

TEST_F(DxfReaderTest, ThreeDFacesGoToOnFaceOrBecomeClosedPolylines)
{
    const DxfPairs vecFaces = InEntities({
        {0, "3DFACE"}, {8, "T"}, {10, "0"}, {20, "0"}, {30, "1"}, {11, "1"}, {21, "0"}, {31, "2"},
        {12, "1"},     {22, "1"}, {32, "3"}, {13, "1"}, {23, "1"}, {33, "3"},
        {0, "3DFACE"}, {8, "Q"}, {10, "0"}, {20, "0"}, {30, "1"}, {11, "1"}, {21, "0"}, {31, "2"},
        {12, "1"},     {22, "1"}, {32, "3"}, {13, "0"}, {23, "1"}, {33, "4"},
        {0, "3DFACE"}, {8, "NO3"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"},
    });
    const auto& oRead = Read(vecFaces);
    ASSERT_EQ(oRead.m_vecPolylines.size(), 2u);
    EXPECT_TRUE(oRead.m_vecPolylines[0].bClosed);
    ASSERT_EQ(oRead.m_vecPolylines[0].vecSegments.size(), 3u);
    ExpectPoint(oRead.m_vecPolylines[0].vecSegments[2].oTo, 0, 0, 1);
    ASSERT_EQ(oRead.m_vecPolylines[1].vecSegments.size(), 4u);
    ExpectPoint(oRead.m_vecPolylines[1].vecSegments[2].oTo, 0, 1, 4);

    TestSupport::RecordingProcessorC oTaking(true);
    m_oProcessor = oTaking;
    const auto& oTaken = Read(vecFaces);
    EXPECT_TRUE(oTaken.m_vecPolylines.empty());
    ASSERT_EQ(oTaken.m_vecFaces.size(), 2u);
    ExpectPoint(oTaken.m_vecFaces[1][2], 1, 1, 3);
}

TEST_F(DxfReaderTest, ColoursResolveThroughTheLayersReadBefore)
{
    struct CaseS
    {
        const char* pszColour;
        const char* pszLayer;
        uint32_t ulRgb;
    };
    const CaseS aCases[] = {
        {"256", "RED", 0x0000FF}, {"0", "RED", 0x0000FF}, {"-1", "ANY", 0x0000FF},   {"7", "ANY", 0},
        {"256", "OFF", 0},        {"256", "LATE", 0},     {"256", "UNNAMED", 0},     {"5", "ANY", 0xFF0000},
        {"256", "EARLY", 0}, {"254", "ANY", 0xA0A0A0},
    };
    for (const CaseS& oCase : aCases)
    {
        m_oProcessor = TestSupport::RecordingProcessorC();
        const auto& oRead = Read({
            {0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"},
            {0, "LAYER"}, {2, "RED"}, {70, "0"}, {62, "1"},
            {0, "LAYER"}, {2, "OFF"}, {62, "-3"},
            {0, "LAYER"}, {62, "2"}, {2, "EARLY"},
            {0, "LAYER"}, {62, "4"},
            {0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"},
            {0, "LWPOLYLINE"}, {8, oCase.pszLayer}, {62, oCase.pszColour}, {10, "0"}, {20, "0"}, {10, "1"}, {20, "0"},
            {0, "ENDSEC"}, {0, "SECTION"}, {2, "OBJECTS"}, {0, "LAYER"}, {2, "LATE"}, {62, "1"},
            {0, "ENDSEC"}, {0, "EOF"},
        });
        ASSERT_EQ(oRead.m_vecPolylines.size(), 1u);
        EXPECT_EQ(oRead.m_vecPolylines[0].ulRgb, oCase.ulRgb) << oCase.pszColour << " " << oCase.pszLayer;
        // A colour given before the name is no colour of the entry; an entry without a name is none.
        EXPECT_EQ(oRead.m_vecLayers, (std::vector<std::string>{"RED", "OFF", "EARLY", "LATE"}));
    }
}

TEST_F(DxfReaderTest, ObjectCoordinatesGoToTheWorldByTheArbitraryAxis)
{
    struct CaseS
    {
        DXF::ExtrusionC oNormal;
        GMP::Point3DC oIn, oOut;
    };
    const double n = std::sqrt(0.01 * 0.01 + 0.9999 * 0.9999);
    const double ax = 0.9999 / n, az = -0.01 / n;        // (0, 1, 0) x N, unit
    const CaseS aCases[] = {
        {DXF::ExtrusionC(0, 0, 1), {1.5, 2.5, 3.5}, {1.5, 2.5, 3.5}},
        {DXF::ExtrusionC(0, 0, -1), {1, 2, 3}, {-1, 2, -3}},
        {DXF::ExtrusionC(0, 0, -1), {1, 2}, {-1, 2}},
        {DXF::ExtrusionC(0, 0, -2), {1, 2, 3}, {-1, 2, -3}},
        {DXF::ExtrusionC(1, 0, 0), {1, 2, 3}, {3, 1, 2}},
        {DXF::ExtrusionC(0.01, 0, 0.9999), {1, 0, 0}, {ax, 0, az}},
    };
    for (const CaseS& oCase : aCases)
    {
        GMP::Point3DC oOut;
        oCase.oNormal.ToWcs(oOut, oCase.oIn);
        ExpectPoint(oOut, oCase.oOut.GetX(), oCase.oOut.GetY(), oCase.oOut.GetZ());
    }
}

TEST_F(DxfReaderTest, BulgeArcsAndStraightsMeetUnderAnyExtrusion)
{
    struct CaseS
    {
        const char* pszBulge;
        const char* pszNormalZ;
        double dCentreX, dCentreY;
        bool bClockwise;
    };
    // A = (0, 0), B = (2, 0): bulge 1 bends below the chord, -1 above; (0, 0, -1) mirrors x.
    const CaseS aCases[] = {{"1", "1", 1, 0, false},
                            {"-1", "1", 1, 0, true},
                            {"1", "-1", -1, 0, true},
                            {"0.414213562373095", "-1", -1, 1, true}};
    for (const CaseS& oCase : aCases)
    {
        m_oProcessor = TestSupport::RecordingProcessorC();
        const auto& oRead = Read(InEntities({{0, "LWPOLYLINE"}, {8, "0"}, {38, "2"}, {10, "0"}, {20, "0"},
                                             {42, oCase.pszBulge}, {10, "2"}, {20, "0"}, {10, "2"}, {20, "3"},
                                             {210, "0"}, {220, "0"}, {230, oCase.pszNormalZ}}));
        ASSERT_EQ(oRead.m_vecPolylines.size(), 1u);
        const std::vector<TestSupport::SegmentS>& vecSegments = oRead.m_vecPolylines[0].vecSegments;
        ASSERT_EQ(vecSegments.size(), 2u);
        const double dSign = std::atof(oCase.pszNormalZ);
        ExpectPoint(vecSegments[0].oFrom, 0, 0, 2 * dSign);
        ExpectPoint(vecSegments[0].oTo, 2 * dSign, 0, 2 * dSign);
        ExpectPoint(vecSegments[1].oFrom, 2 * dSign, 0, 2 * dSign);
        ExpectPoint(vecSegments[1].oTo, 2 * dSign, 3, 2 * dSign);
        ExpectPoint(vecSegments[0].oCentre, oCase.dCentreX, oCase.dCentreY * (oCase.bClockwise ? 1 : -1));
        EXPECT_EQ(vecSegments[0].bClockwise, oCase.bClockwise) << oCase.pszBulge << " " << oCase.pszNormalZ;
    }
}

TEST_F(DxfReaderTest, ArcsInAPlaneThatIsNotLevelAreLeftOutByHandleAndTheirStraightsKept)
{
    // A bulge arc, an ARC and a CIRCLE in a plane tilted about the y axis; then a polyline of
    // straights in that plane, which goes to the world exactly.
    const auto& oRead = Read(InEntities({
        {0, "LWPOLYLINE"}, {5, "2A"}, {8, "ROAD"}, {90, "2"}, {10, "0"}, {20, "0"}, {42, "0.5"}, {10, "10"}, {20, "0"},
        {210, "0.5"}, {220, "0"}, {230, "0.866025403784439"},
        {0, "ARC"}, {5, "2B"}, {8, "ROAD"}, {10, "0"}, {20, "0"}, {40, "5"}, {50, "0"}, {51, "90"},
        {210, "0.5"}, {220, "0"}, {230, "0.866025403784439"},
        {0, "CIRCLE"}, {8, "ROAD"}, {10, "0"}, {20, "0"}, {40, "5"}, {210, "0"}, {220, "1"}, {230, "0"},
        {0, "LWPOLYLINE"}, {5, "2C"}, {8, "EDGE"}, {90, "2"}, {38, "2"}, {10, "0"}, {20, "0"}, {10, "10"}, {20, "0"},
        {210, "0.5"}, {220, "0"}, {230, "0.866025403784439"},
    }));
    ASSERT_EQ(oRead.m_vecLeftOut.size(), 3u);
    EXPECT_EQ(oRead.m_vecLeftOut[0].strKind, "LWPOLYLINE");
    EXPECT_EQ(oRead.m_vecLeftOut[0].strHandle, "2A");
    EXPECT_EQ(oRead.m_vecLeftOut[1].strKind, "ARC");
    EXPECT_EQ(oRead.m_vecLeftOut[1].strHandle, "2B");
    EXPECT_EQ(oRead.m_vecLeftOut[2].strKind, "CIRCLE");
    EXPECT_TRUE(oRead.m_vecArcs.empty());
    ASSERT_EQ(oRead.m_vecPolylines.size(), 1u);
    EXPECT_EQ(oRead.m_vecPolylines[0].strLayer, "EDGE");
    ASSERT_EQ(oRead.m_vecPolylines[0].vecSegments.size(), 1u);
    // The OCS x axis is (0, 0, 1) x N, the world's y; the elevation is along N.
    ExpectPoint(oRead.m_vecPolylines[0].vecSegments[0].oTo, 1, 10, 1.732050807568878);
}

TEST_F(DxfReaderTest, APolylineWithVerticesAndSeqendIsDeliveredAtItsSeqend)
{
    const auto& oRead = Read(InEntities({
        {0, "POLYLINE"}, {8, "R12"}, {66, "1"}, {10, "0"}, {20, "0"}, {30, "0"}, {70, "9"},
        {0, "VERTEX"}, {8, "R12"}, {10, "0"}, {20, "0"}, {30, "1"}, {70, "32"},
        {0, "VERTEX"}, {8, "R12"}, {10, "3"}, {20, "4"}, {30, "2"}, {70, "32"},
        {0, "VERTEX"}, {8, "R12"}, {10, "3"}, {20, "4"}, {30, "2"}, {70, "32"},
        {0, "VERTEX"}, {8, "R12"}, {10, "6"}, {20, "0"}, {30, "3"}, {70, "32"},
        {0, "SEQEND"}, {8, "R12"},
    }));
    ASSERT_EQ(oRead.m_vecPolylines.size(), 1u);
    const TestSupport::PolylineS& oLine = oRead.m_vecPolylines[0];
    EXPECT_EQ(oLine.strLayer, "R12");
    EXPECT_TRUE(oLine.bClosed);
    // The repeated vertex gives no segment of zero length.
    ASSERT_EQ(oLine.vecSegments.size(), 3u);
    ExpectPoint(oLine.vecSegments[0].oTo, 3, 4, 2);
    ExpectPoint(oLine.vecSegments[1].oTo, 6, 0, 3);
    ExpectPoint(oLine.vecSegments[2].oTo, 0, 0, 1);
}

// A polyface mesh as R12 writers give it: the POLYLINE with flag 64, its vertices and then
// its face records, which are VERTEX entities too.
const DxfPairs POLYFACE = {
    {0, "POLYLINE"}, {8, "MESH"}, {66, "1"}, {10, "0"}, {20, "0"}, {30, "0"}, {70, "64"}, {71, "4"}, {72, "2"},
    {0, "VERTEX"}, {8, "MESH"}, {10, "0"}, {20, "0"}, {30, "1"}, {70, "192"},
    {0, "VERTEX"}, {8, "MESH"}, {10, "5"}, {20, "0"}, {30, "1"}, {70, "192"},
    {0, "VERTEX"}, {8, "MESH"}, {10, "5"}, {20, "5"}, {30, "2"}, {70, "192"},
    {0, "VERTEX"}, {8, "MESH"}, {10, "0"}, {20, "5"}, {30, "2"}, {70, "192"},
    {0, "VERTEX"}, {8, "MESH"}, {10, "0"}, {20, "0"}, {30, "0"}, {70, "128"}, {71, "1"}, {72, "2"}, {73, "3"},
    {0, "VERTEX"}, {8, "MESH"}, {10, "0"}, {20, "0"}, {30, "0"}, {70, "128"}, {71, "1"}, {72, "3"}, {73, "4"},
    {0, "SEQEND"}, {8, "MESH"},
};

DxfPairs Followed(DxfPairs vecFirst, const DxfPairs& vecThen)
{
    vecFirst.insert(vecFirst.end(), vecThen.begin(), vecThen.end());
    return vecFirst;
}

TEST_F(DxfReaderTest, AMeshIsNoLineAndIsLeftOutNamingItsLayerAndLine)
{
    const std::string strText = TestSupport::DxfText(InEntities(Followed(POLYFACE, LWPOLYLINE_3)));
    const auto& oRead = ReadText(strText);
    ASSERT_EQ(oRead.m_vecPolylines.size(), 1u);
    EXPECT_EQ(oRead.m_vecPolylines[0].strLayer, "ROAD");
    ASSERT_EQ(oRead.m_vecLeftOut.size(), 1u);
    EXPECT_EQ(oRead.m_vecLeftOut[0].strKind, "POLYLINE");
    EXPECT_EQ(oRead.m_vecLeftOut[0].strLayer, "MESH");
    // Where the POLYLINE's 0 group stands, after the section's four lines.
    EXPECT_EQ(oRead.m_vecLeftOut[0].nLine, 5u);
}

TEST_F(DxfReaderTest, APolylineTheProcessorDoesNotTakeIsSkippedWithItsVertices)
{
    // As the DTM import reads: faces only, with polylines beside them.
    const DxfPairs FACE = {{0, "3DFACE"}, {8, "TIN"}, {10, "0"}, {20, "0"}, {30, "1"}, {11, "5"}, {21, "0"}, {31, "1"},
                           {12, "5"},     {22, "5"},  {32, "2"}, {13, "5"}, {23, "5"}, {33, "2"}};
    const DxfPairs POLYLINE = {{0, "POLYLINE"}, {8, "R12"}, {66, "1"}, {70, "8"},
                               {0, "VERTEX"},   {8, "R12"}, {10, "0"}, {20, "0"}, {30, "1"},
                               {0, "VERTEX"},   {8, "R12"}, {10, "3"}, {20, "4"}, {30, "2"},
                               {0, "SEQEND"},   {8, "R12"}};
    m_oProcessor.m_bTakeFaces = true;
    m_oProcessor.m_nRefusedKinds = DXF::ENT_POLYLINE;
    const auto& oRead = Read(InEntities(Followed(Followed(Followed(POLYLINE, FACE), POLYLINE), FACE)));
    EXPECT_EQ(oRead.m_vecFaces.size(), 2u);
    EXPECT_TRUE(oRead.m_vecPolylines.empty());
}

TEST_F(DxfReaderTest, LineEndsOfEveryKindReadAlike)
{
    for (const std::string strEnd : {"\n", "\r\n", "\r"})
    {
        m_oProcessor = TestSupport::RecordingProcessorC();
        const auto& oRead = ReadText(TestSupport::DxfText(InEntities(LWPOLYLINE_3), strEnd));
        ASSERT_EQ(oRead.m_vecPolylines.size(), 1u);
        EXPECT_EQ(oRead.m_vecPolylines[0].strLayer, "ROAD");
        EXPECT_EQ(oRead.m_vecPolylines[0].vecSegments.size(), 3u);
    }
}

TEST_F(DxfReaderTest, NamesAreKeptWhole)
{
    const std::string strLong(300, 'L');
    const auto& oRead = Read({{0, "SECTION"}, {2, "TABLES"}, {0, "LAYER"}, {2, strLong}, {0, "ENDSEC"},
                              {0, "SECTION"}, {2, "ENTITIES"}, {0, "LWPOLYLINE"}, {8, strLong}, {10, "0"}, {20, "0"},
                              {10, "1"}, {20, "1"}, {0, "ENDSEC"}, {0, "EOF"}});
    EXPECT_EQ(oRead.m_vecLayers, std::vector<std::string>{strLong});
    ASSERT_EQ(oRead.m_vecPolylines.size(), 1u);
    EXPECT_EQ(oRead.m_vecPolylines[0].strLayer, strLong);
}

TEST_F(DxfReaderTest, MalformedFilesEndWithAnErrorNamingFileLineAndGroup)
{
    struct CaseS
    {
        std::string strText;
        std::string strExpected;
    };
    const auto Entities = [](const DxfPairs& vecEntities) { return TestSupport::DxfText(InEntities(vecEntities)); };
    const DxfPairs vecLine = {{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"}};
    const std::string strComplete = Entities(vecLine);
    const CaseS aCases[] = {
        {"  0\nSECTION\n  2\nENTITIES\n 1O\nLINE\n", "drawing.dxf:5: group code \"1O\" is no integer"},
        {Entities({{0, "LINE"}, {8, "0"}, {10, "1,5"}}), "drawing.dxf:10: group 10: \"1,5\" is no finite number"},
        {Entities({{0, "LWPOLYLINE"}, {8, "0"}, {10, "0"}, {20, "1e999"}}), "drawing.dxf:12: group 20: \"1e999\""},
        {Entities({{0, "LINE"}, {62, "red"}}), "drawing.dxf:8: group 62: \"red\" is no 16-bit integer"},
        {strComplete.substr(0, strComplete.size() - 4), "drawing.dxf:19: group code 0 has no value line"},
        {strComplete.substr(0, strComplete.rfind("  0\nEOF")), "the file ends without its EOF record"},
        {"", "drawing.dxf: the file ends without its EOF record"},
        {std::string("AutoCAD Binary DXF\r\n\x1a\0\0\0", 25), "drawing.dxf:1: a binary DXF file"},
        {Entities({{0, "LWPOLYLINE"}, {8, "ROAD"}, {10, "0"}, {20, "0"}, {10, "1"}, {20, "0"}, {210, "0"},
                   {220, "0"}, {230, "0"}}),
         "drawing.dxf:5: LWPOLYLINE on layer \"ROAD\": the extrusion (0, 0, 0) gives no direction"},
        {Entities({{0, "POLYLINE"}, {8, "0"}, {0, "VERTEX"}, {10, "0"}, {20, "0"}, {0, "LINE"}}),
         "drawing.dxf:5: the POLYLINE has no SEQEND before \"LINE\""},
    };
    for (const CaseS& oCase : aCases)
    {
        m_oProcessor = TestSupport::RecordingProcessorC();
        const std::string strError = ErrorOf(oCase.strText);
        EXPECT_NE(strError.find(oCase.strExpected), std::string::npos) << strError << "\nexpected: " << oCase.strExpected;
    }
    // Blanks around numbers are as real files write them.
    EXPECT_EQ(ErrorOf(Entities({{0, "LINE"}, {8, "0"}, {10, " 1.5 "}, {20, "2"}, {11, "3"}, {21, "4"}})), "");
}
} // namespace
namespace
{
// Drawings of other programs, when the shared folder of such files is there: each reads, and
// what it holds that is no line is left out by its handle.
TEST_F(DxfReaderTest, DrawingsOfOtherProgramsReadWithWhatIsNoLineLeftOut)
{
    const std::filesystem::path oDir = std::filesystem::path(FIELD_SOURCE_DIR) / ".." / "shared" / "realfiles" / "dxf";
    if (!std::filesystem::exists(oDir))
        GTEST_SKIP() << "no " << oDir;
    const struct
    {
        const char* pszFile;
        size_t nPolylines;
        std::vector<std::string> vecLeftOut; // kind and handle
    } aCases[] = {
        {"gdal_3d.dxf", 0, {"POLYLINE AAAA", "CIRCLE EEF9D"}},
        {"gdal_LWPOLYLINE-OCS.dxf", 12, {"LWPOLYLINE 2FAAD"}},
        {"gdal_closed_polyline_with_bulge.dxf", 1, {}},
        {"dxfparser_polylines.dxf", 12, {}},
        {"ezdxf_houses_of_parliament_georeferenced.dxf", 1, {}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszFile);
        m_oProcessor = TestSupport::RecordingProcessorC();
        std::ifstream oIn(oDir / oCase.pszFile, std::ios::binary);
        std::ostringstream oText;
        oText << oIn.rdbuf();
        const auto& oRead = ReadText(oText.str());
        EXPECT_EQ(oRead.m_vecPolylines.size(), oCase.nPolylines);
        std::vector<std::string> vecLeftOut;
        for (const auto& oLeft : oRead.m_vecLeftOut)
            vecLeftOut.push_back(oLeft.strKind + " " + oLeft.strHandle);
        EXPECT_EQ(vecLeftOut, oCase.vecLeftOut);
    }
}
} // namespace
