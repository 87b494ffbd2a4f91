// Road designs as other programs write them, when the shared folder of such files is there:
// each is read by the importer's LandXML reader, written as the import file and imported into
// a road job, its lines in metres whatever unit the file names.
#include "EndToEnd.h"
#include "LXML_XmlParser.h"
#include <filesystem>

namespace
{
class RealDesignsTest : public TestSupport::EndToEndTest
{
protected:
    CNV::JobPropertiesC m_oProperties;
    CNV::AlignmentVector m_vecAlignments;
    CNV::LayerVector m_vecDesignLayers;
};

TEST_F(RealDesignsTest, DesignsOfOtherProgramsBecomeRoadJobsInMetres)
{
    const std::filesystem::path oDir = std::filesystem::path(FIELD_SOURCE_DIR) / ".." / "shared" / "realfiles" / "landxml";
    if (!std::filesystem::exists(oDir))
        GTEST_SKIP() << "no " << oDir;
    constexpr double FOOT = 0.3048;
    const struct
    {
        const char* pszFile;
        const char* pszCentreline;
        double dLength; // of the centreline in the job, metres
        double dStartEast;
        size_t nLines;
    } aCases[] = {
        // Civil 3D in feet: the alignment's 2455.4976 ft from its start at easting 4919.319 ft.
        {"mac999_landxml_road_sample.xml", "Main Road", 2455.497573251083 * FOOT, 4919.31916689956 * FOOT, 1},
        {"mac999_landxml_road_cl_sample.xml", "Main Road CL", 960.0, 5000.0, 1},
        {"GSG_corridors.xml", "Basic_Road", 1658.626221424399 * FOOT, 1031253.37798237 * FOOT, 1},
        // A rail design in metres whose cross sections become a layer of five lines.
        {"istram_tafalla_excerpt.xml", "Eje1", 7076.418443, 605900.343, 6},
        // InfraModel in metres and grads, its curves' radii signed.
        {"im_M3_RS-CL.tg.xml", "M3_RS - CL", 1266.246238, 21530239.6836, 1},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszFile);
        TearDown();
        SetUp();
        m_vecAlignments.clear();
        m_vecDesignLayers.clear();
        m_oProperties = CNV::JobPropertiesC();
        LXML::XmlParserC oParser((oDir / oCase.pszFile).string().c_str());
        oParser.SetCollections(&m_vecAlignments, &m_vecDesignLayers);
        m_oProperties.SetJobType(CNV::J_Road);
        TestSupport::RecordingProgressC oProgress;
        oParser.Parse(&m_oProperties, &oProgress);
        LXML::XmlConverterC oConverter;
        const std::string strOutput = PathOf("import.xml");
        oConverter.Begin(strOutput.c_str(), &m_oProperties);
        oConverter.Convert(&oParser, &oProgress);
        ASSERT_TRUE(Import(strOutput));
        const auto mapLines = Stringlines();
        EXPECT_EQ(mapLines.size(), oCase.nLines);
        const auto itCentre = mapLines.find(oCase.pszCentreline);
        ASSERT_NE(itCentre, mapLines.end());
        const KRT::StringlineC& oCentre = *itCentre->second;
        EXPECT_NEAR(oCentre.GetLength(), oCase.dLength, 0.001);
        EXPECT_NEAR(At(oCentre, oCentre.GetChainageInfo().GetStartChainage().GetDbl()).GetX(), oCase.dStartEast, 0.001);
    }
}
} // namespace
