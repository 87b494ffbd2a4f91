// A design a reader accepts also imports: what the job import would refuse is refused when
// the design is written as LandXML, naming the reader's own file and line, and no LandXML
// file is left behind.
#include "CAR_CarlsonParser.h"
#include "CNV_Error.h"
#include "CNV_JobProperties.h"
#include "CNV_LandXmlConverter.h"
#include "DXF_DxfParser.h"
#include "DxfFixtures.h"
#include "EndToEnd.h"
#include "LXML_XmlParser.h"
#include "WFM_WayformParser.h"
#include <algorithm>
#include <filesystem>

namespace
{
class ImportCheckTest : public TestSupport::EndToEndTest
{
protected:
    // The conversion's error, empty when it wrote the file.
    std::string ConversionError(CNV::ParserC& oParser)
    {
        m_oProperties.SetLinearUnit(CNV::UD_Meter);
        CNV::LandXmlConverterC oConverter;
        const std::string strPath = PathOf("import.xml");
        TestSupport::RecordingProgressC oProgress;
        try
        {
            oConverter.Begin(strPath.c_str(), &m_oProperties);
            oConverter.Convert(&oParser, &oProgress);
        }
        catch (const CNV::ErrorC& oError)
        {
            EXPECT_FALSE(std::filesystem::exists(strPath));
            EXPECT_FALSE(std::filesystem::exists(strPath + "_qrtmp"));
            return oError.GetText().ToUtf8();
        }
        EXPECT_TRUE(Import(strPath));
        return "";
    }
    // A LandXML road design of one alignment read, written again by the LandXML converter
    // and imported into the job.
    void ImportLandXmlRoad(const std::string& strDesign)
    {
        const std::string strPath = Write(strDesign);
        LXML::XmlParserC oParser(strPath.c_str());
        oParser.SetCollections(&m_vecAlignments, &m_vecLayers);
        m_oProperties.SetJobType(CNV::J_Road);
        TestSupport::RecordingProgressC oProgress;
        oParser.Parse(&m_oProperties, &oProgress);
        ASSERT_EQ(1u, m_vecAlignments.size());
        LXML::XmlConverterC oConverter;
        const std::string strOutput = PathOf("import.xml");
        oConverter.Begin(strOutput.c_str(), &m_oProperties);
        oConverter.Convert(&oParser, &oProgress);
        ASSERT_TRUE(Import(strOutput));
    }
    static int LineOf(const std::string& strText, const std::string& strNeedle)
    {
        const size_t nPos = strText.find(strNeedle);
        return nPos == std::string::npos ? -1 : 1 + static_cast<int>(std::count(strText.begin(), strText.begin() + nPos, '\n'));
    }

    CNV::JobPropertiesC m_oProperties;
    CNV::AlignmentVector m_vecAlignments;
    CNV::LayerVector m_vecLayers;
};

TEST_F(ImportCheckTest, ADxfLayerGivenTwiceInTheTableIsRefusedAtItsEntry)
{
    const std::string strDrawing = TestSupport::DxfText(
        {{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {0, "LAYER"}, {2, "ROAD"}, {0, "LAYER"}, {2, "ROAD"},
         {0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}, {0, "LWPOLYLINE"}, {8, "ROAD"}, {90, "2"},
         {10, "0"}, {20, "0"}, {10, "100"}, {20, "0"}, {0, "ENDSEC"}, {0, "EOF"}},
        "\r\n");
    DXF::DxfParserC oParser;
    const std::string strPath = Write(strDrawing, "road.dxf");
    oParser.SetFile(strPath.c_str());
    oParser.SetData(&m_vecAlignments, &m_vecLayers);
    oParser.SetNameStem(StringC(L"@Line_"));
    oParser.Parse(&m_oProperties, nullptr);
    // The second LAYER entry starts on line 13.
    EXPECT_EQ(strPath + ":13: the layer \"ROAD\": a second layer is named \"ROAD\"", ConversionError(oParser));
}

TEST_F(ImportCheckTest, AWayformProfileWithoutItsPlanIsRefusedAtTheProfile)
{
    const std::string strDesign =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
        "<Project xmlns:wfm=\"http://wayform.example/wfm\">\r\n<wfm:Wayform RouteName=\"Ring\">\r\n<wfm:Alignments>\r\n"
        "<wfm:Alignment Name=\"Lone\">\r\n<wfm:Vertical Name=\"LoneV\" RefHorizontalName=\"Nothing\">\r\n"
        "<wfm:PVI><wfm:PVIPnt CumulativeDist=\"0\" E=\"10\"/></wfm:PVI>\r\n"
        "<wfm:PVI><wfm:PVIPnt CumulativeDist=\"80\" E=\"11\"/></wfm:PVI>\r\n</wfm:Vertical>\r\n</wfm:Alignment>\r\n"
        "<wfm:Alignment Name=\"Side\">\r\n<wfm:Horizontal Name=\"SideH\">\r\n<wfm:ElementPnts>\r\n"
        "<wfm:ElementPnt Name=\"A\" x=\"990\" y=\"5000\"/><wfm:ElementPnt Name=\"B\" x=\"990\" y=\"5080\"/>\r\n"
        "</wfm:ElementPnts>\r\n<wfm:GmElement StartElementPnt=\"A\" EndElementPnt=\"B\"><wfm:Line/></wfm:GmElement>\r\n"
        "</wfm:Horizontal>\r\n</wfm:Alignment>\r\n</wfm:Alignments>\r\n</wfm:Wayform>\r\n</Project>\r\n";
    const std::string strPath = Write(strDesign);
    WFM::WayformParserC oParser(strPath.c_str());
    oParser.SetCollections(&m_vecAlignments, &m_vecLayers);
    m_oProperties.SetJobType(CNV::J_Road);
    m_oProperties.SetLinearUnit(CNV::UD_Meter);
    TestSupport::RecordingProgressC oProgress;
    oParser.Parse(&m_oProperties, &oProgress);
    const std::string strError = ConversionError(oParser);
    EXPECT_EQ(0u, strError.find(strPath + ":" + std::to_string(LineOf(strDesign, "<wfm:Vertical")) + ": the layer "))
        << strError;
    EXPECT_NE(std::string::npos, strError.find("names the stringline \"LoneV\", which the file does not hold")) << strError;
}

// A LandXML design is copied as it stands: its own lines are the ones named.
// A LandXML design in millimetres is written in its own unit and comes into the job in
// metres: the line of 100,000 mm is 100 m long, its height 100 m.
TEST_F(ImportCheckTest, ALandXmlDesignInMillimetresComesIntoTheJobInMetres)
{
    const std::string strDesign =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">\n"
        "<Units>\n<Metric linearUnit=\"millimeter\"/>\n</Units>\n"
        "<Alignments>\n<Alignment name=\"CL\" staStart=\"0\"><CoordGeom><Line><Start>0 0</Start><End>0 100000</End>"
        "</Line></CoordGeom><Profile><ProfAlign name=\"CL\"><PVI>0 100000</PVI><PVI>100000 100000</PVI></ProfAlign>"
        "</Profile></Alignment>\n</Alignments>\n</LandXML>\n";
    ASSERT_NO_FATAL_FAILURE(ImportLandXmlRoad(strDesign));
    const auto mapLines = Stringlines();
    ASSERT_EQ(1u, mapLines.count("CL"));
    EXPECT_NEAR(100.0, mapLines.at("CL")->GetLength(), 1e-9);
    EXPECT_NEAR(100.0, At(*mapLines.at("CL"), 50.0).GetZ(), 1e-9);
}

TEST_F(ImportCheckTest, ALandXmlProfileWithASignedCrestRadiusIsImported)
{
    // As InfraModel files give a crest: a negative CircCurve radius.
    const std::string strDesign =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
        "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">\n"
        "<Units>\n<Metric linearUnit=\"meter\"/>\n</Units>\n"
        "<Alignments>\n<Alignment name=\"CL\" staStart=\"0\"><CoordGeom><Line><Start>0 0</Start><End>0 400</End>"
        "</Line></CoordGeom><Profile><ProfAlign name=\"CL\"><PVI>0 100</PVI>"
        "<CircCurve length=\"70.618005\" radius=\"-2000.000000\">200 104</CircCurve><PVI>400 100</PVI></ProfAlign>"
        "</Profile></Alignment>\n</Alignments>\n</LandXML>\n";
    ASSERT_NO_FATAL_FAILURE(ImportLandXmlRoad(strDesign));
    const auto mapLines = Stringlines();
    ASSERT_EQ(1u, mapLines.count("CL"));
    // The crest's tangents are R tan(atan 0.02) = 40 m long: the grade holds up to 160, and
    // the curve stands T^2 / 2R = 0.4 m below the PVI.
    EXPECT_NEAR(103.0, At(*mapLines.at("CL"), 150.0).GetZ(), 1e-6);
    EXPECT_NEAR(103.6, At(*mapLines.at("CL"), 200.0).GetZ(), 1e-3);
}

// A design of several files names the file its faulty line came from.
TEST_F(ImportCheckTest, ACarlsonCentrelineBeyondTheSurveyRangeIsRefusedInItsFile)
{
    CAR::CarlsonParser oParser;
    const std::string strCentreline = Write("1, 0.000, L, 1000.000, 200000000.000, 0, 0, 0\r\n"
                                            "2, 100.000, ET, 1000.000, 200000100.000, 0, 0, 0\r\n0,0,L,0,0\r\n",
                                            "far.cl");
    oParser.SetCenterlineFile(strCentreline.c_str());
    oParser.SetProfileFile(Write("0.0, 100.0, -3\n100.0, 102.0, -3\n", "far.pro").c_str());
    oParser.SetData(&m_vecAlignments, &m_vecLayers);
    TestSupport::RecordingProgressC oProgress;
    oParser.Parse(&m_oProperties, &oProgress);
    ASSERT_EQ(1u, m_vecAlignments.size());
    const std::string strError = ConversionError(oParser);
    EXPECT_EQ(0u, strError.find(strCentreline + ":1: the line \"")) << strError;
    EXPECT_NE(std::string::npos, strError.find("easting")) << strError;
}
} // namespace
