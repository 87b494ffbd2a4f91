#include "CNV_JobProperties.h"
#include "CNV_LandXmlConverter.h"
#include "LXML_XmlParser.h"
#include "LandXmlChecker.h"
#include "Designs.h"
#include "EndToEnd.h"
#include "UTL/Report.h"

namespace
{
using TestSupport::EndToEndTest;

TEST_F(EndToEndTest, ALandXmlDesignIsImportedWithTheUsersChoices)
{
    ASSERT_TRUE(m_bCommaLocale);
    CNV::AlignmentVector vecAlignments;
    CNV::LayerVector vecLayers;
    CNV::JobPropertiesC oProperties;
    oProperties.SetJobType(CNV::J_Road);
    LXML::XmlParserC oParser(Write(TestSupport::Design()).c_str());
    oParser.SetCollections(&vecAlignments, &vecLayers);
    TestSupport::RecordingProgressC oProgress;
    oParser.Parse(&oProperties, &oProgress);
    ASSERT_EQ(vecAlignments.size(), 3u);
    ASSERT_EQ(vecLayers.size(), 1u);
    // The user leaves EP out and renames OLD.
    vecAlignments[1]->SetSelected(false);
    vecLayers[0].SetAlignmentActive(vecAlignments[1], false);
    vecAlignments[2]->SetName(StringC(L"NEW"));
    LXML::XmlConverterC oConverter;
    const std::string strImport = PathOf("import.xml");
    oConverter.Begin(strImport.c_str(), &oProperties);
    oConverter.Convert(&oParser, &oProgress);
    EXPECT_EQ(oConverter.GetConvertedCount(), 2);
    EXPECT_EQ(TestSupport::CheckLandXml(strImport), std::vector<std::string>());
    EXPECT_EQ(TestSupport::Xmllint(strImport), "");
    EXPECT_EQ(TestSupport::SchemaErrors(strImport), "");
    const std::string strContent = Read("import.xml");
    EXPECT_EQ(strContent.find("name=\"EP\""), std::string::npos) << strContent;
    EXPECT_NE(strContent.find("<Alignment name=\"NEW\""), std::string::npos) << strContent;
    EXPECT_NE(strContent.find("inclStringlines=\"CL,NEW\""), std::string::npos) << strContent;

    ASSERT_TRUE(Import(strImport));
    const auto mapLines = Stringlines();
    ASSERT_EQ(mapLines.size(), 2u);
    ASSERT_TRUE(mapLines.count("CL") && mapLines.count("NEW"));
    struct PointS
    {
        const char* pszLine;
        double dChainage, dEast, dNorth;
    };
    const PointS aEnds[] = {{"CL", 1000, 1000, 2000},          {"CL", 1100, 1100, 2000},
                            {"CL", 1140, 1139.960019, 2001.332381}, {"NEW", 0, 1000, 1990},
                            {"NEW", 100, 1100, 1990}};
    for (const PointS& oEnd : aEnds)
    {
        const GMP::Point3DC oPoint = At(*mapLines.at(oEnd.pszLine), oEnd.dChainage);
        EXPECT_NEAR(oPoint.GetX(), oEnd.dEast, 1e-4) << oEnd.pszLine << " " << oEnd.dChainage;
        EXPECT_NEAR(oPoint.GetY(), oEnd.dNorth, 1e-4) << oEnd.pszLine << " " << oEnd.dChainage;
    }
}

// A layer element outside the file's list of layers gives no layer: the rewritten file keeps it
// as it was, and the layers of the list take the user's choices.
TEST_F(EndToEndTest, ALayerElementOfNoLayerIsLeftAsTheFileHasIt)
{
    std::string strDesign = TestSupport::Design();
    const std::string strList = "</CVStringLineLayers>";
    const std::string strStray = "<CVStringLineLayer name=\"Gone\" inclStringlines=\"CL\"/>";
    strDesign.insert(strDesign.find(strList) + strList.size(), strStray);
    CNV::AlignmentVector vecAlignments;
    CNV::LayerVector vecLayers;
    CNV::JobPropertiesC oProperties;
    oProperties.SetJobType(CNV::J_Road);
    LXML::XmlParserC oParser(Write(strDesign).c_str());
    oParser.SetCollections(&vecAlignments, &vecLayers);
    TestSupport::RecordingProgressC oProgress;
    oParser.Parse(&oProperties, &oProgress);
    ASSERT_EQ(vecLayers.size(), 1u);
    // EP's length does not agree with its elements: the user leaves it out.
    vecAlignments[1]->SetSelected(false);
    vecLayers[0].SetAlignmentActive(vecAlignments[1], false);
    vecAlignments[2]->SetName(StringC(L"NEW"));
    UTL::ClearAssertionReports();
    LXML::XmlConverterC oConverter;
    const std::string strImport = PathOf("import.xml");
    oConverter.Begin(strImport.c_str(), &oProperties);
    oConverter.Convert(&oParser, &oProgress);
    EXPECT_EQ(UTL::GetAssertionCount(), 0u);
    const std::string strContent = Read("import.xml");
    EXPECT_NE(strContent.find("<CVStringLineLayer name=\"Gone\" inclStringlines=\"CL\" />"), std::string::npos) << strContent;
    EXPECT_NE(strContent.find("inclStringlines=\"CL,NEW\""), std::string::npos) << strContent;
    EXPECT_TRUE(Import(strImport));
}

TEST_F(EndToEndTest, AModelOfTwoPathsAndAProfileGapIsWrittenValidatedAndImported)
{
    CNV::AlignmentRef spLine = TestSupport::MakeCentreline();
    CNV::AlignmentVector vecAlignments{spLine};
    CNV::LayerVector vecLayers{CNV::LayerElmC(StringC(L"Top"))};
    vecLayers[0].AddAlignment(spLine);
    vecLayers[0].SetCenterline(spLine);
    TestSupport::ModelParserC oParser(vecAlignments, vecLayers);
    TestSupport::RecordingProgressC oProgress;
    CNV::JobPropertiesC oProperties;
    oProperties.SetLinearUnit(CNV::UD_Meter);
    CNV::LandXmlConverterC oConverter;
    const std::string strPath = PathOf("model.xml");
    oConverter.Begin(strPath.c_str(), &oProperties);
    oConverter.Convert(&oParser, &oProgress);
    EXPECT_EQ(TestSupport::CheckLandXml(strPath), std::vector<std::string>());
    EXPECT_EQ(TestSupport::Xmllint(strPath), "");
    EXPECT_EQ(TestSupport::SchemaErrors(strPath), "");
    ASSERT_TRUE(Import(strPath));
    const auto mapLines = Stringlines();
    ASSERT_EQ(mapLines.count("CL"), 1u);
    const KRT::StringlineC& oLine = *mapLines.at("CL");
    // Along the plan: the first piece, then the second where the file puts it.
    struct PointS
    {
        double dDistance, dEast, dNorth;
    };
    const PointS aPoints[] = {{0, 1000, 2000}, {100, 1100, 2000}, {190 + 0.5 * std::hypot(10.0, 5.0), 1305, 2102.5},
                              {190 + std::hypot(10.0, 5.0), 1310, 2105}};
    for (const PointS& oPoint : aPoints)
    {
        GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
        ASSERT_TRUE(oLine.ComputeAtDistance(oPoint.dDistance, 0.0, 0.0, spResult)) << oPoint.dDistance;
        EXPECT_NEAR(spResult->GetPoint().GetX(), oPoint.dEast, 1e-4) << oPoint.dDistance;
        EXPECT_NEAR(spResult->GetPoint().GetY(), oPoint.dNorth, 1e-4) << oPoint.dDistance;
    }
}
} // namespace
