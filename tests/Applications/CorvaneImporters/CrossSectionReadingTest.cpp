#include "CNV_Error.h"
#include "CNV_JobProperties.h"
#include "Designs.h"
#include "EndToEnd.h"
#include "LXML_XmlParser.h"
#include "LandXmlChecker.h"
#include "TestSupport.h"
#include "UTL/Report.h"
#include <charconv>
#include <memory>

namespace
{
const std::string CROSS_SECTIONS =
    " <Alignment name=\"XS\" length=\"20\" staStart=\"0\"><CoordGeom><Line><Start>0 0</Start><End>0 20</End></Line>"
    "</CoordGeom>\r\n<CrossSects>"
    "<CrossSect sta=\"0\"><CrossSectSurf name=\"Top\"><PntList2D>-3 10 0 10.5 3 10</PntList2D>"
    "<Feature code=\"CV Vertex Name\"> EP ,CL,EP</Feature></CrossSectSurf>"
    "<CrossSectSurf name=\"Sub\"><PntList2D>-3 9 3 9</PntList2D></CrossSectSurf></CrossSect>\r\n"
    "<CrossSect sta=\"10\"><CrossSectSurf name=\"Top\"><PntList2D>-3.5 10 0 10.6 3.5 10</PntList2D></CrossSectSurf>"
    "</CrossSect>\r\n"
    "<CrossSect sta=\"20\"><CrossSectSurf name=\"top\"><PntList2D>-2 1e1 2 1E1</PntList2D></CrossSectSurf></CrossSect>"
    "</CrossSects></Alignment>\r\n";

class CrossSectionReadingTest : public TestSupport::EndToEndTest
{
protected:
    // The design with these cross sections on its first alignment, read for a road job.
    void ReadSections(const std::string& strSections)
    {
        std::string strDesign = TestSupport::Design(TestSupport::METRIC, "");
        strDesign.insert(strDesign.find(" <Alignment name=\"CL\""), strSections);
        m_vecAlignments.clear();
        m_vecLayers.clear();
        m_oProperties.SetJobType(CNV::J_Road);
        m_pParser = std::make_unique<LXML::XmlParserC>(Write(strDesign).c_str());
        m_pParser->SetCollections(&m_vecAlignments, &m_vecLayers);
        m_pParser->Parse(&m_oProperties, &m_oProgress);
    }
    // The first section of the first alignment's first layer; null when there is none.
    CNV::CrSectionRef FirstSection() const
    {
        CNV::CrLayerIterator itr;
        if (m_vecAlignments.empty())
        {
            return CNV::CrSectionRef();
        }
        m_vecAlignments[0]->CrossSections()->GetLayers(itr);
        CNV::CrSectionIteratorT itrSections;
        if (!itr.Advance())
        {
            return CNV::CrSectionRef();
        }
        itr.Current()->GetSections(itrSections);
        return itrSections.Advance() ? itrSections.Current() : CNV::CrSectionRef();
    }

    CNV::AlignmentVector m_vecAlignments;
    CNV::LayerVector m_vecLayers;
    CNV::JobPropertiesC m_oProperties;
    TestSupport::RecordingProgressC m_oProgress;
    std::unique_ptr<LXML::XmlParserC> m_pParser;
};

// The vertex names as other programs write them, the feature's text, and as the importer's
// own copy does, since a LandXML Feature holds no text: its Property's value.
TEST_F(CrossSectionReadingTest, VertexNamesAreTheFeaturesTextOrItsPropertysValue)
{
    const std::string strText = "<Feature code=\"CV Vertex Name\"> EP ,CL,EP</Feature>";
    const std::pair<const char*, std::string> aForms[] = {
        {"text", strText},
        {"property", "<Feature code=\"CV Vertex Name\">\n <Property label=\"names\" value=\" EP ,CL,EP\"/>\n</Feature>"}};
    for (const auto& [pszForm, strFeature] : aForms)
    {
        SCOPED_TRACE(pszForm);
        std::string strSections = CROSS_SECTIONS;
        strSections.replace(strSections.find(strText), strText.size(), strFeature);
        ReadSections(strSections);
        const CNV::CrSectionRef spSection = FirstSection();
        ASSERT_TRUE(spSection);
        EXPECT_EQ(spSection->GetVertexNamesText(), StringC(L"EP,CL,EP"));
    }
}

// Words before the numbers of a point list, as some programs write a heading there, are passed
// over; a word among the numbers still refuses the file.
TEST_F(CrossSectionReadingTest, APointListReadsFromItsFirstNumber)
{
    const std::string strList = "<PntList2D>-3 10 0 10.5 3 10</PntList2D>";
    const struct
    {
        const char* pszList;
        bool bRead;
    } aCases[] = {{"<PntList2D>offset elevation: -3 10 0 10.5 3 10</PntList2D>", true},
                  {"<PntList2D>\r\n  pairs\t.5e1 10 0 10.5 3 10</PntList2D>", true},
                  {"<PntList2D>-3 10 0 ten 3 10</PntList2D>", false}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszList);
        std::string strSections = CROSS_SECTIONS;
        strSections.replace(strSections.find(strList), strList.size(), oCase.pszList);
        if (!oCase.bRead)
        {
            EXPECT_THROW(ReadSections(strSections), CNV::ErrorC);
            continue;
        }
        ReadSections(strSections);
        const CNV::CrSectionRef spSection = FirstSection();
        ASSERT_TRUE(spSection);
        const CNV::CrSection& oSection = *spSection;
        ASSERT_EQ(oSection.GetVertexCount(), 3);
        EXPECT_DOUBLE_EQ(oSection.Vertices()[0]->GetOffset(), std::string(oCase.pszList).find(".5e1") != std::string::npos ? 5.0 : -3.0);
        EXPECT_DOUBLE_EQ(oSection.Vertices()[2]->GetOffset(), 3.0);
        EXPECT_DOUBLE_EQ(oSection.Vertices()[1]->GetHeight(), 10.5);
    }
}

TEST_F(CrossSectionReadingTest, SurfacesBecomeLayersAndTheEditedCopyCarriesTheirConnections)
{
    // The cross sections belong to the first alignment of the file.
    std::string strDesign = TestSupport::Design(TestSupport::METRIC, "");
    strDesign.insert(strDesign.find(" <Alignment name=\"CL\""), CROSS_SECTIONS);
    strDesign.erase(strDesign.find("<PentrixLandXML"), strDesign.find("</PentrixLandXML>") + 17 - strDesign.find("<PentrixLandXML"));
    CNV::AlignmentVector vecAlignments;
    CNV::LayerVector vecLayers;
    CNV::JobPropertiesC oProperties;
    oProperties.SetJobType(CNV::J_Road);
    LXML::XmlParserC oParser(Write(strDesign).c_str());
    oParser.SetCollections(&vecAlignments, &vecLayers);
    TestSupport::RecordingProgressC oProgress;
    oParser.Parse(&oProperties, &oProgress);
    ASSERT_EQ(vecLayers.size(), 2u); // "top" is the layer "Top": layer names ignore case
    EXPECT_TRUE(vecLayers[0].IsCrossSectionLayer());
    CNV::CrossSections& oSections = *vecAlignments[0]->CrossSections();
    ASSERT_EQ(oSections.GetLayerCount(), 3); // in the model the surface names are exact
    CNV::CrLayerIterator itr;
    oSections.GetLayers(itr);
    itr.Advance();
    CNV::CrSectionIteratorT itrSections;
    itr.Current()->GetSections(itrSections);
    itrSections.Advance();
    EXPECT_EQ(itrSections.Current()->GetVertexNamesText(), StringC(L"EP,CL,EP"));
    // The user leaves the layer "Sub" out; the copy holds the other sections with their
    // connections built.
    vecLayers[1].SetSelected(false);
    // and EP, whose length the file gives short of its points, which a job refuses.
    CNV::FindAlignment(StringC(L"EP"), vecAlignments)->SetSelected(false);
    LXML::XmlConverterC oConverter;
    const std::string strOut = PathOf("import.xml");
    oConverter.Begin(strOut.c_str(), &oProperties);
    oConverter.Convert(&oParser, &oProgress);
    EXPECT_EQ(TestSupport::CheckLandXml(strOut), std::vector<std::string>());
    EXPECT_EQ(TestSupport::Xmllint(strOut), "");
    EXPECT_EQ(TestSupport::SchemaErrors(strOut), "");
    const std::string strContent = Read("import.xml");
    EXPECT_EQ(strContent.find("name=\"Sub\""), std::string::npos) << strContent;
    // The ends are joined by the end linker; the centre point of the first section continues.
    // A LandXML Feature holds no text: each list is its Property's value.
    EXPECT_NE(strContent.find("<Feature code=\"CV Vertex Interpolate\">\n<Property label=\"pairs\" "
                              "value=\"EP!lA,L1:1,EP!rB,R1:1\" />\n</Feature>\n"
                              "<Feature code=\"CV Vertex Continue\">\n<Property label=\"names\" value=\"CL\" />\n</Feature>"),
              std::string::npos)
        << strContent;
    EXPECT_NE(strContent.find("<PntList2D>-3.500000 10.000000 0.000000 10.600000 3.500000 10.000000 </PntList2D>"),
              std::string::npos)
        << strContent;
    // The copy imports as a road job: the surfaces are layers of stringlines through their vertices.
    ASSERT_TRUE(Import(strOut));
    const auto mapLines = Stringlines();
    ASSERT_EQ(mapLines.count("XS"), 1u);
    ExpectSectionsOnStringlines(*vecAlignments[0], *mapLines.at("XS"));
}

// A file in feet gives its stations as the metre value divided by the foot; the copy
// written for the job import must give them back to the same metre value, so that sections
// at the start, at a joint and at the end of the alignment still lie on it.
TEST_F(CrossSectionReadingTest, SectionsAtTheEndsAndAJointImportInMetresAndFeet)
{
    struct UnitS
    {
        const char* pszUnits;
        double dMetres; // one unit of the file
    };
    const UnitS aUnits[] = {{"<Metric linearUnit=\"meter\"/>", 1.0},
                            {"<Imperial linearUnit=\"foot\"/>", 0.3048},
                            {"<Imperial linearUnit=\"IntnlFoot\"/>", 0.3048},
                            {"<Imperial linearUnit=\"USSurveyFoot\"/>", 1200.0 / 3937.0}};
    for (const UnitS& oUnit : aUnits)
    {
        SCOPED_TRACE(oUnit.pszUnits);
        const auto fnText = [&](double dMetres) {
            char szBuffer[40];
            const auto oResult = std::to_chars(szBuffer, szBuffer + sizeof(szBuffer), dMetres / oUnit.dMetres);
            return std::string(szBuffer, oResult.ptr);
        };
        const auto fnPoint = [&](double dNorth) { return fnText(dNorth) + " " + fnText(500.0); };
        const auto fnSection = [&](double dStation) {
            return "<CrossSect sta=\"" + fnText(dStation) +
                   "\"><CrossSectSurf name=\"Top\"><PntList2D>-3 10 3 10</PntList2D>"
                   "<Feature code=\"CV Vertex Name\">L,R</Feature></CrossSectSurf></CrossSect>\n";
        };
        const std::string strDesign =
            "<?xml version=\"1.0\"?>\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">\n"
            "<Units>" + std::string(oUnit.pszUnits) + "</Units>\n<Alignments name=\"A\">\n"
            "<Alignment name=\"XS\" length=\"" + fnText(120.0) + "\" staStart=\"" + fnText(1000.0) + "\"><CoordGeom>\n"
            "<Line><Start>" + fnPoint(2000.0) + "</Start><End>" + fnPoint(2060.0) + "</End></Line>\n"
            "<Line><Start>" + fnPoint(2060.0) + "</Start><End>" + fnPoint(2120.0) + "</End></Line>\n"
            "</CoordGeom>\n<CrossSects>\n" + fnSection(1000.0) + fnSection(1060.0) + fnSection(1120.0) +
            "</CrossSects></Alignment>\n</Alignments>\n</LandXML>\n";
        CNV::AlignmentVector vecAlignments;
        CNV::LayerVector vecLayers;
        CNV::JobPropertiesC oProperties;
        oProperties.SetJobType(CNV::J_Road);
        LXML::XmlParserC oParser(Write(strDesign).c_str());
        oParser.SetCollections(&vecAlignments, &vecLayers);
        TestSupport::RecordingProgressC oProgress;
        oParser.Parse(&oProperties, &oProgress);
        ASSERT_EQ(vecLayers.size(), 1u);
        LXML::XmlConverterC oConverter;
        const std::string strOut = PathOf("import.xml");
        oConverter.Begin(strOut.c_str(), &oProperties);
        oConverter.Convert(&oParser, &oProgress);
        ASSERT_TRUE(Import(strOut)) << Read("import.xml");
        const auto mapLines = Stringlines();
        for (const char* pszName : {"L", "R"})
        {
            ASSERT_EQ(mapLines.count(pszName), 1u) << pszName;
            const KRT::ChainageInfoC oInfo = mapLines.at(pszName)->GetChainageInfo();
            EXPECT_NEAR(oInfo.GetStartChainage().GetDbl(), 1000.0, 1e-9) << pszName;
            EXPECT_NEAR(oInfo.GetEndChainage().GetDbl(), 1120.0, 1e-6) << pszName;
        }
        m_vecLayers.clear();
    }
}

TEST_F(CrossSectionReadingTest, TheRewritingConverterNeedsALandXmlParser)
{
    CNV::AlignmentVector vecAlignments;
    CNV::LayerVector vecLayers;
    TestSupport::ModelParserC oParser(vecAlignments, vecLayers);
    TestSupport::RecordingProgressC oProgress;
    LXML::XmlConverterC oConverter;
    oConverter.Begin(PathOf("out.xml").c_str(), nullptr);
    UTL::ClearAssertionReports();
    oConverter.Convert(&oParser, &oProgress);
    ASSERT_FALSE(UTL::GetAssertionReports().empty());
    EXPECT_EQ(UTL::GetAssertionReports().back().strExpression, "0 != pXmlParser");
    EXPECT_FALSE(std::filesystem::exists(PathOf("out.xml")));
    UTL::ClearAssertionReports();
}
} // namespace
