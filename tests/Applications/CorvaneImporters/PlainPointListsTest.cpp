// Cross sections given as plain point lists, as J-LandXML and rail design programs write
// them: the road design importer joins them as the LandXML import does, so that one file
// gives the same stringlines whichever way it comes into a job.
#include "CNV_JobProperties.h"
#include "LXML_XmlParser.h"
#include "LandXmlToJbX/LandXmlReaderC.h"
#include "TestSupport.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace
{
using DesignC = LandXmlToJbX::LandXmlDesignC;

// 200 m east from the origin (northing first), level at 100 m; the sections follow it.
std::string Road(const std::string& strSections)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
           "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">\r\n"
           "<Units><Metric linearUnit=\"meter\"/></Units>\r\n<Alignments name=\"A\">"
           "<Alignment name=\"CL\" length=\"200\" staStart=\"0\">\r\n"
           "<CoordGeom><Line><Start>0 0</Start><End>0 200</End></Line></CoordGeom>\r\n"
           "<Profile><ProfAlign name=\"P\"><PVI>0 100</PVI><PVI>200 100</PVI></ProfAlign></Profile>\r\n"
           "<CrossSects>\r\n" +
           strSections + "</CrossSects>\r\n</Alignment></Alignments>\r\n</LandXML>\r\n";
}

std::string Section(int nStation, const std::string& strSurfaces)
{
    return "<CrossSect sta=\"" + std::to_string(nStation) + "\">" + strSurfaces + "</CrossSect>\r\n";
}

std::string Surface(const std::string& strName, const std::string& strPoints, const std::string& strNames = "")
{
    return "<CrossSectSurf name=\"" + strName + "\"><PntList2D>" + strPoints + "</PntList2D>" +
           (strNames.empty() ? "" : "<Feature code=\"CV Vertex Name\">" + strNames + "</Feature>") + "</CrossSectSurf>";
}

// A stringline as its name and the points of its plan and profile, to a tenth of a millimetre.
std::string Described(const DesignC::AlignmentS& oLine)
{
    std::ostringstream oText;
    oText.setf(std::ios::fixed);
    oText.precision(4);
    oText << oLine.strName << ":";
    for (const auto& oElement : oLine.vecHz)
        oText << " (" << oElement.oStart.dEast << " " << oElement.oStart.dNorth << ")-(" << oElement.oEnd.dEast << " "
              << oElement.oEnd.dNorth << ")";
    oText << " |";
    for (const auto& oElement : oLine.vecVt)
        oText << " " << oElement.dStation << "@" << oElement.dStartHeight;
    return oText.str();
}

std::vector<std::string> Lines(const DesignC& oDesign)
{
    std::vector<std::string> vecLines;
    for (const DesignC::AlignmentS& oLine : oDesign.m_vecSectionLines)
        vecLines.push_back(Described(oLine));
    std::sort(vecLines.begin(), vecLines.end());
    return vecLines;
}

class PlainPointListsTest : public TestSupport::ImporterTest
{
protected:
    // What --import-landxml makes of the file.
    static DesignC Imported(const std::string& strPath)
    {
        LandXmlToJbX::LandXmlReaderC oReader;
        oReader.SetTolerances(0.001, 0.001);
        return oReader.ReadFile(strPath);
    }
    // What the road design importer makes of it: the copy it writes, read by the same import.
    DesignC ThroughImporter(const std::string& strPath)
    {
        CNV::AlignmentVector vecAlignments;
        CNV::LayerVector vecLayers;
        CNV::JobPropertiesC oProperties;
        oProperties.SetJobType(CNV::J_Road);
        LXML::XmlParserC oParser(strPath.c_str());
        oParser.SetCollections(&vecAlignments, &vecLayers);
        TestSupport::RecordingProgressC oProgress;
        oParser.Parse(&oProperties, &oProgress);
        LXML::XmlConverterC oConverter;
        const std::string strOut = PathOf("import.xml");
        oConverter.Begin(strOut.c_str(), &oProperties);
        oConverter.Convert(&oParser, &oProgress);
        m_vecLeftOut.clear();
        for (const StringC& strEntity : oParser.GetLeftOut())
            m_vecLeftOut.push_back(strEntity.ToUtf8());
        return Imported(strOut);
    }

    std::vector<std::string> m_vecLeftOut;
};

TEST_F(PlainPointListsTest, BothImportsJoinByPositionWhereNeighboursHoldAsManyPoints)
{
    // 0 to 100 hold three points, 150 and 175 four, 200 two: it matches neither neighbour.
    const std::string strPath = Write(
        Road(Section(0, Surface("Ground", "-5 99.9 0 100 5 99.9")) + Section(50, Surface("Ground", "-6 99.8 0 100.1 6 99.8")) +
             Section(100, Surface("Ground", "-5 99.9 0 100.2 5 99.9")) +
             Section(150, Surface("Ground", "-5 99 -1 99 1 99 5 99")) +
             Section(175, Surface("Ground", "-5 98 -1 98 1 98 5 98")) + Section(200, Surface("Ground", "-4 98 4 98"))));
    const DesignC oDirect = Imported(strPath);
    const DesignC oImporter = ThroughImporter(strPath);
    const std::vector<std::string> vecLines = Lines(oDirect);
    ASSERT_EQ(vecLines.size(), 7u);
    EXPECT_EQ(Lines(oImporter), vecLines);
    // The right edge, south of a road heading east: offset 5 at 0, 6 at 50, on to 100.
    EXPECT_NE(std::find(vecLines.begin(), vecLines.end(),
                        "Ground 3: (0.0000 -5.0000)-(50.0000 -6.0000) (50.0000 -6.0000)-(100.0000 -5.0000) |"
                        " 0.0000@99.9000 50.0100@99.8000"),
              vecLines.end())
        << ::testing::PrintToString(vecLines);
    ASSERT_EQ(oDirect.m_vecNotes.size(), 1u);
    EXPECT_NE(oDirect.m_vecNotes[0].find("the cross section at 200 of the surface \"Ground\""), std::string::npos);
    EXPECT_EQ(m_vecLeftOut, (std::vector<std::string>{"the cross section at 200 of the surface \"Ground\""}));
}

// A surface whose every section stands alone gives no layer; one that names its vertices is
// joined by name beside a plain one, in both imports.
TEST_F(PlainPointListsTest, NamedSurfacesKeepTheirNamesAndLoneSectionsGiveNoLayer)
{
    const std::string strPath = Write(Road(
        Section(0, Surface("Top", "-3 100 0 100.1 3 100", "LE,CL,RE") + Surface("Lone", "-2 99 2 99")) +
        Section(100, Surface("Top", "-3.5 100 0 100.1 3.5 100", "LE,CL,RE") + Surface("Lone", "-2 99 0 99.5 2 99")) +
        Section(200, Surface("Top", "-3 100 0 100.1 3 100", "LE,CL,RE") + Surface("Lone", "-2 99 2 99"))));
    const DesignC oDirect = Imported(strPath);
    const DesignC oImporter = ThroughImporter(strPath);
    for (const DesignC* pDesign : {&oDirect, &oImporter})
    {
        ASSERT_EQ(pDesign->m_vecLayers.size(), 1u);
        EXPECT_EQ(pDesign->m_vecLayers[0].strName, "Top");
        std::vector<std::string> vecNames;
        for (const DesignC::AlignmentS& oLine : pDesign->m_vecSectionLines)
            vecNames.push_back(oLine.strName.substr(0, 2));
        std::sort(vecNames.begin(), vecNames.end());
        EXPECT_EQ(vecNames, (std::vector<std::string>{"CL", "LE", "RE"}));
    }
    EXPECT_EQ(oDirect.m_vecNotes.size(), 3u);
    EXPECT_EQ(m_vecLeftOut.size(), 3u);
}

TEST_F(PlainPointListsTest, TheDemosDesignGivesTheSameLinesBothWays)
{
    const std::string strPath = PathOf("demo-design.xml");
    std::filesystem::copy_file(FIELD_SOURCE_DIR "/demo/data/demo-design.xml", strPath);
    const DesignC oDirect = Imported(strPath);
    const std::vector<std::string> vecLines = Lines(oDirect);
    ASSERT_EQ(vecLines.size(), 3u);
    EXPECT_EQ(vecLines[0].substr(0, 10), "Surface 1:");
    // A normal import puts nothing into the framework's log: its progress is no error.
    const unsigned long nLogged = UTL::GetLogCount();
    EXPECT_EQ(Lines(ThroughImporter(strPath)), vecLines);
    EXPECT_EQ(UTL::GetLogCount(), nLogged);
    EXPECT_TRUE(m_vecLeftOut.empty());
}
} // namespace
