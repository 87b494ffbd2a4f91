#include "CNV_JobProperties.h"
#include "CNV_LandXmlConverter.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/MultipointCurveC.h"
#include "KRT/JobLoaderC.h"
#include "KRT/StringlineC.h"
#include "LXML_XmlParser.h"
#include "LandXmlChecker.h"
#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "TestSupport.h"
#include <map>

namespace
{
const char* const DESIGN =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\" date=\"2024-03-01\" time=\"10:00:00\">\r\n"
    "<Units><Metric linearUnit=\"meter\" areaUnit=\"squareMeter\" volumeUnit=\"cubicMeter\" temperatureUnit=\"celsius\" "
    "pressureUnit=\"HPA\"/></Units>\r\n"
    "<Project name=\"Bypass\"/>\r\n"
    "<Alignments name=\"A\">\r\n"
    " <Alignment name=\"CL\" length=\"140\" staStart=\"1000\">\r\n"
    "  <CoordGeom>\r\n"
    "   <Line><Start>2000 1000</Start><End>2000 1100</End></Line>\r\n"
    "   <Spiral length=\"40\" radiusStart=\"INF\" radiusEnd=\"200\" rot=\"ccw\" spiType=\"clothoid\">"
    "<Start>2000 1100</Start><PI>2000.0 1120.0</PI><End>2001.332381 1139.960019</End></Spiral>\r\n"
    "  </CoordGeom>\r\n"
    "  <Profile><ProfAlign name=\"CL\"><PVI>1000 10</PVI><PVI>1140 12</PVI></ProfAlign></Profile>\r\n"
    " </Alignment>\r\n"
    " <Alignment name=\"EP\" length=\"30\" staStart=\"0\">\r\n"
    "  <CoordGeom><IrregularLine><Start>2010 1000</Start><End>2010 1030</End>"
    "<PntList2D>2010 1000 2011 1015 2010 1030</PntList2D></IrregularLine></CoordGeom>\r\n"
    " </Alignment>\r\n"
    " <Alignment name=\"OLD\" length=\"100\" staStart=\"0\">\r\n"
    "  <CoordGeom><Line><Start>1990 1000</Start><End>1990 1100</End></Line></CoordGeom>\r\n"
    " </Alignment>\r\n"
    "</Alignments>\r\n"
    "<PentrixLandXML xmlns=\"http://pentrix.example/schema/PentrixLandXML-1.0\"><Alignments>"
    "<CVStringLineLayers><CVStringLineLayer name=\"Top\" centreLine=\"CL\" inclStringlines=\"CL,EP,OLD\" "
    "sorted=\"true\"/></CVStringLineLayers></Alignments></PentrixLandXML>\r\n"
    "</LandXML>\r\n";

struct ConverterDeleterS
{
    void operator()(LandXmlToJbX::ConverterI* p) const { p->Release(); }
};

class EndToEndTest : public TestSupport::ImporterTest
{
protected:
    void SetUp() override
    {
        ImporterTest::SetUp();
        ODM::DbStorageC::SetDataRoot(PathOf("data"));
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Road"), ODM::DEV_LocalMemory));
        m_pDatabase = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_pDatabase->OpenJob(StringC(L"Road"));
    }
    void TearDown() override
    {
        m_pDatabase.reset();
        m_oConnection.Close();
        ImporterTest::TearDown();
    }

    // The importer's LandXML-to-job step: road kind, its tolerances, both switches on.
    bool Import(const std::string& strPath)
    {
        std::unique_ptr<LandXmlToJbX::ConverterI, ConverterDeleterS> pConverter(CreateLandXmlJobConverter());
        pConverter->SetInputFile(strPath.c_str());
        pConverter->SetTargetJob(m_pDatabase.get(), L"Road");
        pConverter->SetReplaceDesign(true);
        pConverter->SetProgress(nullptr, LandXmlToJbX::ConverterI::KIND_RoadJob);
        pConverter->SetImportSurfaces(true);
        pConverter->SetGeometryTolerance(0.01);
        pConverter->SetConnectionTolerance(0.001);
        return pConverter->Convert();
    }

    std::map<std::string, GMP::RefCountPtrC<KRT::StringlineC>> Stringlines()
    {
        KRT::JobLoaderC oLoader;
        KRT::LayerCollectionT oLayers;
        EXPECT_TRUE(oLoader.LoadLayers(m_pDatabase.get(), m_pDatabase->GetJobPath(), oLayers, false));
        std::map<std::string, GMP::RefCountPtrC<KRT::StringlineC>> mapLines;
        for (size_t i = 0; i < oLayers.GetItemCount(); ++i)
        {
            GMP::RefCountPtrC<KRT::LayerC> spLayer;
            oLayers.GetItem(i, spLayer);
            m_vecLayers.push_back(spLayer);
            for (size_t k = 0; k < spLayer->GetStringlineCount(); ++k)
            {
                mapLines[spLayer->GetStringline(k)->GetStringlineName()] = spLayer->GetStringline(k);
            }
        }
        return mapLines;
    }

    static GMP::Point3DC At(const KRT::StringlineC& oLine, double dChainage)
    {
        KRT::ValueC oDistance;
        EXPECT_TRUE(oLine.GetDistance(KRT::ChainageC(dChainage), oDistance)) << dChainage;
        GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
        EXPECT_TRUE(oLine.ComputeAtDistance(oDistance.GetDbl(), 0.0, 0.0, spResult)) << dChainage;
        return spResult ? spResult->GetPoint() : GMP::Point3DC();
    }

    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_pDatabase;
    std::vector<GMP::RefCountPtrC<KRT::LayerC>> m_vecLayers;
};

TEST_F(EndToEndTest, ALandXmlDesignIsImportedWithTheUsersChoices)
{
    ASSERT_TRUE(m_bCommaLocale);
    CNV::AlignmentVector vecAlignments;
    CNV::LayerVector vecLayers;
    CNV::JobPropertiesC oProperties;
    oProperties.SetJobType(CNV::J_Road);
    LXML::XmlParserC oParser(Write(DESIGN).c_str());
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

TEST_F(EndToEndTest, AModelOfTwoPathsAndAProfileGapIsWrittenValidatedAndImported)
{
    using GMP::Point3DC;
    CNV::AlignmentRef spLine(new CNV::AlignmentElmC(StringC(L"CL")));
    spLine->AddSegment(GMP::LineC(Point3DC(1000, 2000), Point3DC(1100, 2000)));
    GMP::CircularArcC oArc;
    oArc.Create(Point3DC(1100, 2000), 0.0, 200.0, 50.0, false);
    spLine->AddSegment(oArc);
    GMP::MultipointCurveC oIrregular;
    oIrregular.SetFromPoint(Point3DC(1300, 2100));
    oIrregular.AddPoints({Point3DC(1310, 2105)});
    oIrregular.SetToPoint(Point3DC(1330, 2110));
    spLine->AddSegment(oIrregular);
    spLine->AddStation({0, 100.0, 0.0});
    spLine->AddStation({1, 500.0, 0.0});
    GMP::Polyline2DC& oProfile = spLine->GetVerticalAlignment();
    oProfile.AddSegment(GMP::LineC(Point3DC(100, 10), Point3DC(150, 11)));
    oProfile.AddSegment(GMP::LineC(Point3DC(150, 11), Point3DC(250, 9)));
    oProfile.AddSegment(GMP::LineC(Point3DC(250, -999.0), Point3DC(500, -999.0)));
    oProfile.AddSegment(GMP::LineC(Point3DC(500, 12), Point3DC(530, 13)));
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
    ASSERT_TRUE(Import(strPath));
    const auto mapLines = Stringlines();
    ASSERT_EQ(mapLines.count("CL"), 1u);
    const KRT::StringlineC& oLine = *mapLines.at("CL");
    // Along the plan: the first piece, then the second where the file puts it.
    struct PointS
    {
        double dDistance, dEast, dNorth;
    };
    const PointS aPoints[] = {{0, 1000, 2000}, {100, 1100, 2000}, {150 + 0.5 * std::hypot(10.0, 5.0), 1305, 2102.5},
                              {150 + std::hypot(10.0, 5.0), 1310, 2105}};
    for (const PointS& oPoint : aPoints)
    {
        GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
        ASSERT_TRUE(oLine.ComputeAtDistance(oPoint.dDistance, 0.0, 0.0, spResult)) << oPoint.dDistance;
        EXPECT_NEAR(spResult->GetPoint().GetX(), oPoint.dEast, 1e-4) << oPoint.dDistance;
        EXPECT_NEAR(spResult->GetPoint().GetY(), oPoint.dNorth, 1e-4) << oPoint.dDistance;
    }
}
} // namespace
