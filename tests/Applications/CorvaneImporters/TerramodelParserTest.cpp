/*
 * Runs TER::TerramodelParser on a small LandXML export and a text file of cross sections, both
 * written to disk by the test, and checks the alignments, layers and error texts that come back.
 * Parse() starts every run and leaves its results in the fixture. Convert() then writes import.xml
 * from that same parser, so it must come after Parse(). The last test goes one step further and
 * imports that file into a road job.
 */
#include "CNV_Error.h"
#include "CNV_JobProperties.h"
#include "LXML_XmlParser.h"
#include "LandXmlChecker.h"
#include "TER_TerramodelParser.h"
#include "EndToEnd.h"
#include "TestSupport.h"
#include "UTL/Report.h"
#include <pugixml.hpp>

namespace
{
// A Terramodel LandXML export: two alignments, the first with or without its profile and
// cross sections of its own.
std::string TerramodelXml(const std::string& strFirstExtra = "", const std::string& strEol = "\r\n")
{
    // The extra text goes inside the first alignment, right after its geometry, where a profile or
    // cross sections belong. LandXML writes north before east, so Main runs 100 m eastwards from
    // station 0, which covers the stations 0 to 100 of SECTIONS.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + strEol +
           "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\" date=\"2024-05-02\" "
           "time=\"08:00:00\">" + strEol +
           "<Units><Metric linearUnit=\"meter\" areaUnit=\"squareMeter\" volumeUnit=\"cubicMeter\" "
           "temperatureUnit=\"celsius\" pressureUnit=\"HPA\"/></Units>" + strEol +
           "<Project name=\"Terra\"/>" + strEol +
           "<Alignments name=\"Roads\">" + strEol +
           "<Alignment name=\"Main\" length=\"100\" staStart=\"0\"><CoordGeom><Line><Start>5000 1000</Start>"
           "<End>5000 1100</End></Line></CoordGeom>" + strFirstExtra + "</Alignment>" + strEol +
           "<Alignment name=\"Side\" length=\"50\" staStart=\"0\"><CoordGeom><Line><Start>5010 1000</Start>"
           "<End>5010 1050</End></Line></CoordGeom></Alignment>" + strEol +
           "</Alignments>" + strEol + "</LandXML>" + strEol;
}

// Gives the name and offset of each vertex, section by section, for the first cross-section layer.
// Further layers are ignored, and an alignment without a layer gives an empty list.
std::vector<std::vector<std::pair<std::wstring, double>>> SectionsOf(CNV::AlignmentElmC& oAlignment)
{
    std::vector<std::vector<std::pair<std::wstring, double>>> vecSections;
    CNV::CrLayerIterator itrLayers;
    oAlignment.CrossSections()->GetLayers(itrLayers);
    // The iterators start before the first element, so Advance() has to succeed before Current()
    // is used.
    if (!itrLayers.Advance())
    {
        return vecSections;
    }
    CNV::CrSectionIteratorT itr;
    itrLayers.Current()->GetSections(itr);
    while (itr.Advance())
    {
        vecSections.emplace_back();
        for (const CNV::CrVertexRef& spVertex : itr.Current()->Vertices())
        {
            vecSections.back().emplace_back(spVertex->GetName().Std(), spVertex->GetOffset());
        }
    }
    return vecSections;
}

class TerramodelParserTest : public TestSupport::EndToEndTest
{
protected:
    void Parse(const std::string& strXml, const std::string& strSections, const std::string& strName = "design.txt")
    {
        // Several tests parse in a loop. Emptying the collections and making a new parser keeps
        // the results of one case out of the next.
        m_vecAlignments.clear();
        m_vecLayers.clear();
        m_pParser = std::make_unique<TER::TerramodelParser>(Write(strXml).c_str());
        m_pParser->SetCollections(&m_vecAlignments, &m_vecLayers);
        // An empty text means that no section file is set at all, which is a different case from a
        // file with nothing in it.
        if (!strSections.empty())
        {
            m_pParser->SetCrossSectionFile(Write(strSections, strName).c_str());
        }
        m_oProperties.SetJobType(CNV::J_Road);
        m_pParser->Parse(&m_oProperties, &m_oProgress);
    }
    // Returns the text of the error that ended the parse, or an empty string if it went through.
    // An unexpected success thus fails the caller's search for the text.
    std::string ErrorOf(const std::string& strXml, const std::string& strSections)
    {
        try
        {
            Parse(strXml, strSections);
        }
        catch (const CNV::ErrorC& oError)
        {
            // A failed parse must leave nothing behind, not even the alignments of the LandXML
            // file, which has no fault of its own.
            EXPECT_TRUE(m_vecAlignments.empty() && m_vecLayers.empty());
            return oError.GetText().ToUtf8();
        }
        return "";
    }
    // The import file the converter writes from the parse.
    pugi::xml_document Convert()
    {
        // Takes the parser as the last Parse() left it. The result is checked three ways before it
        // is loaded, so every test that converts also tests that the file is valid.
        LXML::XmlConverterC oConverter;
        const std::string strOut = PathOf("import.xml");
        oConverter.Begin(strOut.c_str(), &m_oProperties);
        oConverter.Convert(m_pParser.get(), &m_oProgress);
        EXPECT_EQ(TestSupport::CheckLandXml(strOut), std::vector<std::string>());
        EXPECT_EQ(TestSupport::Xmllint(strOut), "");
        EXPECT_EQ(TestSupport::SchemaErrors(strOut), "");
        pugi::xml_document oDocument;
        EXPECT_TRUE(oDocument.load_file(strOut.c_str()));
        return oDocument;
    }

    CNV::AlignmentVector m_vecAlignments;
    CNV::LayerVector m_vecLayers;
    CNV::JobPropertiesC m_oProperties;
    TestSupport::RecordingProgressC m_oProgress;
    std::unique_ptr<TER::TerramodelParser> m_pParser;
};

// A line holds station, offset, height and name. There are three stations with three points each,
// and the centre heights rise from 100.00 to 100.10. Both edges are called EP, so each section has
// a double name that the vertex naming must resolve.
const std::string SECTIONS = "0.0 -5.0 99.90 EP\r\n"
                             "0.0 0.0 100.00 CL\r\n"
                             "0.0 5.0 99.90 EP\r\n"
                             "50.0 -5.0 99.95 EP\r\n"
                             "50.0 0.0 100.05 CL\r\n"
                             "50.0 5.0 99.95 EP\r\n"
                             "100.0 -5.0 100.0 EP\r\n"
                             "100.0 0.0 100.1 CL\r\n"
                             "100.0 5.0 100.0 EP\r\n";

TEST_F(TerramodelParserTest, SectionsGoOntoTheFirstAlignmentAsOneLayerNamedByTheFile)
{
    // The section file writes its numbers with a decimal point, so the test shows that the reading
    // does not depend on the locale only if this flag holds.
    ASSERT_TRUE(m_bCommaLocale);
    Parse(TerramodelXml(), SECTIONS, "A very long cross-section file.txt");
    ASSERT_EQ(m_vecAlignments.size(), 2u);
    ASSERT_EQ(m_vecLayers.size(), 1u);
    // The layer's name is the first 16 characters of the file name.
    EXPECT_EQ(m_vecLayers[0].GetName(), StringC(L"A very long cros"));
    EXPECT_TRUE(m_vecLayers[0].IsCrossSectionLayer());
    EXPECT_EQ(m_vecAlignments[1]->CrossSections()->GetLayerCount(), 0);
    const auto vecSections = SectionsOf(*m_vecAlignments[0]);
    ASSERT_EQ(vecSections.size(), 3u);
    // The two points called EP get different names, one for the left side and one for the right.
    // CL occurs once in the section and keeps its name.
    EXPECT_EQ(vecSections[1], (std::vector<std::pair<std::wstring, double>>{{L"EP!lA", -5.0}, {L"CL", 0.0}, {L"EP!rB", 5.0}}));
    // The connections are built: the second section carries them.
    EXPECT_TRUE(m_vecAlignments[0]->CrossSections()->HasConnections());
}

TEST_F(TerramodelParserTest, WithoutASectionFileTheParserReadsAsLandXmlButMakesNoDefaultLayer)
{
    Parse(TerramodelXml(), "");
    EXPECT_EQ(m_vecAlignments.size(), 2u);
    EXPECT_TRUE(m_vecLayers.empty());
}

TEST_F(TerramodelParserTest, SectionFileEdgeCases)
{
    struct CaseS
    {
        const char* pszWhat;
        std::string strSections;
        std::vector<std::vector<std::pair<std::wstring, double>>> vecExpected;
    };
    const std::wstring strLong(300, L'P');
    // Differences of 0.00005 count as none: station 10.00005 joins the section at 10, and the
    // point at -2.00005 repeats the one at -2. Lines that are empty or begin with text are
    // skipped, a lone CR ends a line, and the last line needs no end. The name of 300 letters is
    // read to its end and then shortened by the vertex naming, and does not spill over into the
    // next point.
    const CaseS aCases[] = {
        {"one station", "10 -1 5 A\n10 0 5 B\n10.00005 1 5 C\n", {{{L"A", -1}, {L"B", 0}, {L"C", 1}}}},
        // A repeated point on the left takes the later name, on the right keeps the first.
        {"repeats", "0 -2 5 L1\n0 -2.00005 5.00005 L2\n0 2 5 R1\n0 2 5 R2\n", {{{L"L2", -2}, {L"R1", 2}}}},
        // The first point of a section equal to the last of the one before stays.
        {"across sections", "0 -1 5 A\n0 1 5 B\n10 1 5 C\n10 2 5 D\n", {{{L"A", -1}, {L"B", 1}}, {{L"C", 1}, {L"D", 2}}}},
        {"no name", "0 -1 5\n0 1 5   \n", {{{L"", -1}, {L"", 1}}}},
        {"CR line ends and text lines", "Terramodel sections\r0 -1 5 A\r\r0 1 5 B", {{{L"A", -1}, {L"B", 1}}}},
        {"a long name is read whole", "0 -1 5 " + std::string(300, 'P') + "\n0 1 5 B\n",
         {{{L"PPPPPPPPPPP~A", -1}, {L"B", 1}}}},
    };
    for (const CaseS& oCase : aCases)
    {
        Parse(TerramodelXml(), oCase.strSections);
        ASSERT_FALSE(m_vecAlignments.empty()) << oCase.pszWhat;
        // Vertex naming gives unnamed points names of their own; compare the named ones.
        auto vecSections = SectionsOf(*m_vecAlignments[0]);
        if (std::string(oCase.pszWhat) == "no name")
        {
            ASSERT_EQ(vecSections.size(), 1u);
            EXPECT_EQ(vecSections[0].size(), 2u);
            EXPECT_EQ(vecSections[0][0].first, L"L1:1"); // named only by the vertex naming
            continue;
        }
        EXPECT_EQ(vecSections, oCase.vecExpected) << oCase.pszWhat;
    }
}

TEST_F(TerramodelParserTest, MalformedSectionFilesEndTheParseWhole)
{
    struct CaseS
    {
        std::string strSections, strExpected;
    };
    const CaseS aCases[] = {
        {"0 -1 5 A\n0 1\n", "design.txt:2: the line \"0 1\" needs a station, an offset and a height"},
        {"0 -1 5 A\n7\n", "design.txt:2: the line \"7\""},
        {"0 -1 5 A\n10 1 5 B\n5 1 5 C\n", "design.txt:3: the station lies before"},
        {"0 -1 5 A\r\n10 1 5 B\r\n0 1 5 C\r\n", "design.txt:3: the station lies before"},
        {"0 -1 5 A\n0 x 5 B\n", "design.txt:2:"},
    };
    for (const CaseS& oCase : aCases)
    {
        // Parse() names the section file design.txt unless told otherwise, hence the start of the
        // expected messages.
        const std::string strError = ErrorOf(TerramodelXml(), oCase.strSections);
        EXPECT_NE(strError.find(oCase.strExpected), std::string::npos) << strError << "\nexpected " << oCase.strExpected;
    }
}

TEST_F(TerramodelParserTest, OnlyTheFirstAlignmentReachesTheImportFileWithItsProfileAndSections)
{
    struct CaseS
    {
        const char* pszWhat;
        std::string strExtra;
    };
    // Whatever the file brings for Main, the outcome must be the same: one profile and three
    // sections, both taken from the text file.
    const CaseS aCases[] = {
        {"neither", ""},
        {"file profile", "<Profile><ProfAlign name=\"Main\"><PVI>0 50</PVI><PVI>100 51</PVI></ProfAlign></Profile>"},
        {"empty profile", "<Profile name=\"Main\"/>"},
        {"file sections", "<CrossSects><CrossSect sta=\"0\"><CrossSectSurf name=\"Old\"><PntList2D>-1 1 1 1</PntList2D>"
                          "</CrossSectSurf></CrossSect></CrossSects>"},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszWhat);
        Parse(TerramodelXml(oCase.strExtra), SECTIONS);
        // The user's selection does not bring the second alignment back.
        m_vecAlignments[1]->SetSelected(true);
        const pugi::xml_document oDocument = Convert();
        // local-name() finds the elements whether or not they are written with a namespace prefix.
        const pugi::xpath_node_set oAlignments = oDocument.select_nodes("//*[local-name()='Alignment']");
        ASSERT_EQ(oAlignments.size(), 1u);
        EXPECT_STREQ(oAlignments[0].node().attribute("name").value(), "Main");
        const pugi::xml_node oAlignment = oAlignments[0].node();
        EXPECT_EQ(oAlignment.select_nodes("*[local-name()='Profile']").size(), 1u) << Read("import.xml");
        const pugi::xpath_node_set oPvis = oAlignment.select_nodes(".//*[local-name()='PVI']");
        ASSERT_GE(oPvis.size(), 2u);
        // The centre heights of the sections give the profile (the LandXML reading keeps no
        // profile of the file, so a profile of the file is replaced).
        const std::string strFirst = oPvis[0].node().text().get();
        // The centre height at station 0 is 100.00. The profile in the file starts with "0 50",
        // which has no 100 in it, so a profile carried over from the file would fail here.
        EXPECT_NE(strFirst.find("100"), std::string::npos) << strFirst;
        const pugi::xpath_node_set oSects = oAlignment.select_nodes("*[local-name()='CrossSects']");
        ASSERT_EQ(oSects.size(), 1u);
        EXPECT_EQ(oSects[0].node().select_nodes("*[local-name()='CrossSect']").size(), 3u);
        // The surfaces bear the name of the layer, which comes from design.txt without its ending,
        // one for each of the three stations.
        EXPECT_EQ(oAlignment.select_nodes(".//*[@name='design']").size(), 3u);
        // Surfaces of the file itself give way to the sections of the text file.
        EXPECT_EQ(oAlignment.select_nodes(".//*[@name='Old']").size(), 0u);
    }
}

TEST_F(TerramodelParserTest, TheImportFileBecomesARoadJobWithEverySectionVertexOnAStringline)
{
    ASSERT_TRUE(m_bCommaLocale);
    Parse(TerramodelXml(), SECTIONS);
    // The returned document is not needed here. The call is made for the import.xml it leaves on
    // disk, which the next step imports.
    Convert();
    ASSERT_TRUE(Import(PathOf("import.xml")));
    const auto mapLines = Stringlines();
    EXPECT_EQ(mapLines.count("Side"), 0u);
    ASSERT_EQ(mapLines.count("Main"), 1u);
    // Compares the sections as parsed, still held by the fixture, with the stringlines of the job
    // made from the file. A vertex lost or moved on the way through conversion and import would
    // show up here.
    ExpectSectionsOnStringlines(*m_vecAlignments[0], *mapLines.at("Main"));
}
} // namespace
