/*
 * Takes LandXML files through the whole chain, converter, job and library loading, and checks the
 * resulting lines, layers and terrain models against the file or against values worked out
 * separately. A test puts its file into the fixture's folder, calls Import to fill the job and
 * then LoadStringlines to get the lines by name. PointAtChainage turns a chainage into a position
 * with height, which most plan and profile checks rest on. FileElements reads the same file
 * without the converter, so that an error in the converter cannot hide in the expected values. The
 * loaded layers stay in m_vecLayers, which also keeps their lines alive for the test.
 */
#include "KRT/JobLoaderC.h"
#include "KRT/RoadJobLayout.h"
#include "KRT/StringlineC.h"
#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace
{
// An element of the file as the file itself gives it: chainage, length and end points.
struct FileElementS
{
    // Used in failure messages alone; the comparison itself does not look at the kind.
    std::string strKind;
    // Not read from the element but summed up from the alignment's start station and the lengths
    // before it.
    double dStation = 0.0;
    double dLength = 0.0;
    double adStart[2] = {0, 0};  // east, north
    double adEnd[2] = {0, 0};
};

// LandXML gives northing before easting and the arrays here hold east first, so the two are
// swapped: "0 130" becomes {130, 0}. A missing element has empty text and leaves both at zero; a
// third number, the height, is not read.
void ReadPoint(const pugi::xml_node& oNode, double* pd)
{
    std::istringstream oIn(oNode.child_value());
    double dNorth = 0.0, dEast = 0.0;
    oIn >> dNorth >> dEast;
    pd[0] = dEast;
    pd[1] = dNorth;
}

// Straight from the file with its own length attributes, not through the converter.
std::map<std::string, std::vector<FileElementS>> FileElements(const std::string& strPath)
{
    pugi::xml_document oDoc;
    // A file that cannot be read is reported here, but the function goes on and returns an empty
    // map.
    EXPECT_TRUE(oDoc.load_file(strPath.c_str()));
    std::map<std::string, std::vector<FileElementS>> mapLines;
    for (pugi::xml_node oAlignment : oDoc.child("LandXML").child("Alignments").children("Alignment"))
    {
        // Without a staStart attribute this is 0, as for alignment "B" of the test with the
        // element kinds.
        double dStation = oAlignment.attribute("staStart").as_double();
        auto& vecElements = mapLines[oAlignment.attribute("name").value()];
        // Takes the elements of the alignment's first CoordGeom, in file order; a second one after
        // a gap is not looked at.
        for (pugi::xml_node oNode : oAlignment.child("CoordGeom").children())
        {
            FileElementS e;
            e.strKind = oNode.name();
            e.dStation = dStation;
            e.dLength = oNode.attribute("length").as_double();
            ReadPoint(oNode.child("Start"), e.adStart);
            ReadPoint(oNode.child("End"), e.adEnd);
            // The next element starts where this one ends: with staStart 100 and a line of 100,
            // the spiral after it starts at 200. An element without a length attribute adds
            // nothing, so files compared this way must state their lengths.
            dStation += e.dLength;
            vecElements.push_back(e);
        }
    }
    return mapLines;
}

// Gives a test an empty job named "Road" and a folder for its files, with helpers for importing
// and loading.
class RoadJobRoundTripTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = std::filesystem::temp_directory_path() /
                 ("lxml-trip-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oDir);
        // The tests write and copy design files straight into this folder, so it has to exist
        // before they start.
        std::filesystem::create_directories(m_oDir);
        // The job data lies in a folder of its own, apart from the design files and what the
        // converter writes beside them.
        ODM::DbStorageC::SetDataRoot((m_oDir / "data").string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Road"), ODM::DEV_LocalMemory));
        m_poDatabase = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poDatabase->OpenJob(StringC(L"Road"));
    }
    void TearDown() override
    {
        m_poDatabase.reset();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }

    // Drives the converter through its interface in the order input, target, kind and tolerances,
    // and then converts. The job named here must be the one SetUp opened.
    void Import(const std::string& strPath)
    {
        LandXmlToJbX::ConverterI* poConverter = CreateLandXmlJobConverter();
        poConverter->SetInputFile(strPath.c_str());
        poConverter->SetTargetJob(m_poDatabase.get(), L"Road");
        poConverter->SetProgress(nullptr, LandXmlToJbX::ConverterI::KIND_RoadJob);
        poConverter->SetGeometryTolerance(0.0001);
        poConverter->SetConnectionTolerance(0.0001);
        // EXPECT and not ASSERT: a failed conversion is reported, yet the function goes on and
        // still releases the converter.
        EXPECT_TRUE(poConverter->Convert());
        poConverter->Release();
    }

    // Through the library's loading: the layers of the job with their stringlines.
    std::map<std::string, GMP::RefCountPtrC<KRT::StringlineC>> LoadStringlines()
    {
        KRT::JobLoaderC oLoader;
        KRT::LayerCollectionT oLayers;
        EXPECT_TRUE(oLoader.LoadLayers(m_poDatabase.get(), m_poDatabase->GetJobPath(), oLayers, false));
        std::map<std::string, GMP::RefCountPtrC<KRT::StringlineC>> mapLines;
        for (size_t i = 0; i < oLayers.GetItemCount(); ++i)
        {
            GMP::RefCountPtrC<KRT::LayerC> spLayer;
            oLayers.GetItem(i, spLayer);
            // Kept after this function returns, because tests inspect the layers and hold plain
            // references to their lines. The list grows with each call, so a test that loads twice
            // clears it in between.
            m_vecLayers.push_back(spLayer);
            for (size_t k = 0; k < spLayer->GetStringlineCount(); ++k)
            {
                GMP::RefCountPtrC<KRT::StringlineC> spLine = spLayer->GetStringline(k);
                // A line that belongs to two layers appears once, as the object loaded last: the
                // demo track has seven memberships but four names.
                mapLines[spLine->GetStringlineName()] = spLine;
            }
        }
        return mapLines;
    }

    // Uses one fixed name, so a second call replaces the first file. The stream is a temporary and
    // is closed at the end of its statement, so the text is complete before the path is handed on.
    std::string WriteFile(const std::string& strText)
    {
        const std::string strPath = (m_oDir / "design.xml").string();
        std::ofstream(strPath) << strText;
        return strPath;
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    // The loader and the converter get this as a plain pointer; the fixture stays its owner.
    std::unique_ptr<ODM::DbDatabaseC> m_poDatabase;
    std::vector<GMP::RefCountPtrC<KRT::LayerC>> m_vecLayers;
};

// Goes from chainage to distance along the line and from there to the point on the line itself,
// with both offsets zero. The two steps are needed because chainage and distance differ as soon as
// a line has a start station, a station equation or a gap.
GMP::Point3DC PointAtChainage(const KRT::StringlineC& oLine, double dChainage)
{
    KRT::ValueC oDistance;
    EXPECT_TRUE(oLine.GetDistance(KRT::ChainageC(dChainage), oDistance)) << dChainage;
    GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
    EXPECT_TRUE(oLine.ComputeAtDistance(oDistance.GetDbl(), 0.0, 0.0, spResult)) << dChainage;
    // The checks above do not leave the function, so a result may be missing here; the origin is
    // then returned and the failure is already recorded.
    return spResult ? spResult->GetPoint() : GMP::Point3DC();
}

// Checks both ends of each element, so a joint between two elements is tested from either side. An
// ASSERT in here leaves this helper alone; the calling test carries on.
void ExpectElementsAgree(const std::map<std::string, std::vector<FileElementS>>& mapFile,
                         const std::map<std::string, GMP::RefCountPtrC<KRT::StringlineC>>& mapLoaded)
{
    // Together with the lookup by name below, equal sizes mean that no line is missing and none
    // has been added.
    ASSERT_EQ(mapLoaded.size(), mapFile.size());
    for (const auto& [strName, vecElements] : mapFile)
    {
        ASSERT_TRUE(mapLoaded.count(strName)) << strName;
        const KRT::StringlineC& oLine = *mapLoaded.at(strName);
        ASSERT_EQ(oLine.GetHorizontalCount(), vecElements.size()) << strName;
        // The file's lengths are rounded; their sum may pass the end by a few micrometres.
        const double dLast = oLine.GetChainageInfo().oMaxChainage.GetDbl();
        for (const FileElementS& e : vecElements)
        {
            const GMP::Point3DC oStart = PointAtChainage(oLine, e.dStation);
            // Without the limit, a sum of rounded lengths slightly past the end would ask for a
            // chainage the line does not have.
            const GMP::Point3DC oEnd = PointAtChainage(oLine, std::min(e.dStation + e.dLength, dLast));
            EXPECT_NEAR(oStart.GetX(), e.adStart[0], 1e-4) << strName << " " << e.strKind << " at " << e.dStation;
            EXPECT_NEAR(oStart.GetY(), e.adStart[1], 1e-4) << strName << " " << e.strKind << " at " << e.dStation;
            EXPECT_NEAR(oEnd.GetX(), e.adEnd[0], 1e-4) << strName << " " << e.strKind << " end";
            EXPECT_NEAR(oEnd.GetY(), e.adEnd[1], 1e-4) << strName << " " << e.strKind << " end";
        }
    }
}

TEST_F(RoadJobRoundTripTest, DemoRoadStringlinesMeetTheFileAtEveryElementEnd)
{
    // A copy, because the converter writes its log beside the file it reads.
    const std::string strPath = (m_oDir / "demo-road.xml").string();
    // The source folder also stays free of anything the run creates.
    std::filesystem::copy_file(std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-road.xml", strPath);
    Import(strPath);
    const auto mapLoaded = LoadStringlines();
    ExpectElementsAgree(FileElements(strPath), mapLoaded);
    ASSERT_EQ(m_vecLayers.size(), 1u);
    EXPECT_EQ(m_vecLayers[0]->GetName(), "Finished");
    ASSERT_TRUE(m_vecLayers[0]->GetCentreline());
    EXPECT_EQ(m_vecLayers[0]->GetCentreline()->GetStringlineName(), "CL");

    // Heights: the grades' ends and the parabola's middle (PVI height less a quarter of
    // the curve's rise against the tangents).
    const KRT::StringlineC& oCentre = *mapLoaded.at("CL");
    EXPECT_NEAR(PointAtChainage(oCentre, 0.0).GetZ(), 100.0, 1e-6);
    EXPECT_NEAR(PointAtChainage(oCentre, 540.0).GetZ(), 102.22, 1e-6);
    // The vertical point lies at 280 with height 105.6, between grades of 0.02 and -0.013. With a
    // curve of 160 m its middle is 0.033 * 160 / 8 = 0.66 m lower, at 104.94.
    const double g1 = 5.6 / 280.0, g2 = (102.22 - 105.6) / 260.0;
    EXPECT_NEAR(PointAtChainage(oCentre, 280.0).GetZ(), 105.6 + (g2 - g1) * 160.0 / 8.0, 1e-6);
    // The curve reaches from 200 to 360, so chainage 100 is still on the straight grade, at 102.
    EXPECT_NEAR(PointAtChainage(oCentre, 100.0).GetZ(), 100.0 + g1 * 100.0, 1e-6);
}

// The demo track against the points its generator computes from its own element geometry:
// plan and heights of every line, the outer rail's cant included.
TEST_F(RoadJobRoundTripTest, DemoRailStringlinesFollowTheGeneratorsGeometry)
{
    const std::string strPath = (m_oDir / "demo-rail.xml").string();
    std::filesystem::copy_file(std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-rail.xml", strPath);
    // Asks for the exit status alone: xmllint prints nothing with this option and returns 0 for a
    // well-formed file. The quotes keep a path with spaces in one piece.
    EXPECT_EQ(0, std::system(("/usr/bin/xmllint --noout '" + strPath + "'").c_str()));
    Import(strPath);
    const auto mapLoaded = LoadStringlines();
    ASSERT_EQ(mapLoaded.size(), 4u);

    const std::string strCommand =
        "/usr/bin/python3 '" + std::string(FIELD_SOURCE_DIR) + "/demo/data/make-demo-rail.py' --points";
    // The pipe is closed by pclose through the pointer's deleter, also when an ASSERT below leaves
    // the test early.
    std::unique_ptr<FILE, int (*)(FILE*)> poPipe(::popen(strCommand.c_str(), "r"), ::pclose);
    ASSERT_TRUE(poPipe);
    std::string strPoints;
    char acBuffer[4096];
    for (size_t n = 0; (n = std::fread(acBuffer, 1, sizeof acBuffer, poPipe.get())) > 0;)
        strPoints.append(acBuffer, n);
    std::istringstream oIn(strPoints);
    std::map<std::string, int> mapCount;
    std::string strName;
    double dStation = 0.0, dEast = 0.0, dNorth = 0.0, dHeight = 0.0;
    // A row is a line name, a station, east, north and height. Reading stops at the end or at the
    // first row that does not fit this pattern, which is why the rows are counted.
    while (oIn >> strName >> dStation >> dEast >> dNorth >> dHeight)
    {
        ASSERT_TRUE(mapLoaded.count(strName)) << strName;
        const GMP::Point3DC oPoint = PointAtChainage(*mapLoaded.at(strName), dStation);
        EXPECT_NEAR(oPoint.GetX(), dEast, 1e-4) << strName << " at " << dStation;
        EXPECT_NEAR(oPoint.GetY(), dNorth, 1e-4) << strName << " at " << dStation;
        EXPECT_NEAR(oPoint.GetZ(), dHeight, 1e-4) << strName << " at " << dStation;
        ++mapCount[strName];
    }
    // If the script printed nothing, the loop would compare nothing and pass; these counts make
    // sure that all four lines were met and that the chainage centreline had more than 40 points.
    EXPECT_EQ(mapCount.size(), 4u);
    EXPECT_GT(mapCount["CH"], 40);

    // "Track" keeps the rails in its surface and the track and chainage centrelines out of
    // it; "Track CL" has no chainage centreline.
    ASSERT_EQ(m_vecLayers.size(), 2u);
    std::map<std::string, std::string> mapMembers;
    for (const auto& spLayer : m_vecLayers)
    {
        ASSERT_TRUE(spLayer->GetCentreline());
        EXPECT_EQ(spLayer->GetCentreline()->GetStringlineName(), "TC");
        for (size_t k = 0; k < spLayer->GetStringlineCount(); ++k)
        {
            const auto spLine = spLayer->GetStringline(k);
            // Writes a plus for a line in the layer's surface and a minus for one outside it, in
            // the layer's own order. The comparison below therefore tests membership, order and
            // surface at once.
            mapMembers[spLayer->GetName()] += spLine->GetStringlineName() + (spLine->IsInLayerSurface() ? "+ " : "- ");
        }
    }
    EXPECT_EQ(mapMembers["Track"], "RL+ RR+ TC- CH- ");
    EXPECT_EQ(mapMembers["Track CL"], "RL+ RR+ TC- ");
}

// Lengths are written on the elements because FileElements derives the stations from them. One
// alignment for each group of kinds keeps an error in one from shifting the others.
TEST_F(RoadJobRoundTripTest, EveryElementKindMeetsTheFile)
{
    // Straight, clothoid, arc to the right, bloss, a cubic parabola in and out again (the
    // exit mirrors the entry) and a partial one, all in US survey feet; ends computed
    // independently of the converter.
    const std::string strXml =
        "<?xml version=\"1.0\"?>\n<LandXML version=\"1.2\"><Units><Imperial linearUnit=\"USSurveyFoot\"/></Units>\n"
        "<Alignments><Alignment name=\"A\" staStart=\"100\"><CoordGeom>\n"
        "<Line length=\"100\"><Start>0 0</Start><End>0 100</End></Line>\n"
        "<Spiral length=\"50\" radiusStart=\"INF\" radiusEnd=\"200\" rot=\"ccw\"><Start>0 100</Start>"
        "<PI>0 130</PI><End>2.081009 149.921931</End></Spiral>\n"
        "</CoordGeom></Alignment>\n"
        "<Alignment name=\"B\"><CoordGeom>\n"
        "<Curve rot=\"cw\" radius=\"100\" length=\"157.079633\"><Start>0 0</Start><Center>-100 0</Center>"
        "<End>-100 100</End></Curve>\n"
        "</CoordGeom></Alignment>\n"
        "<Alignment name=\"C\"><CoordGeom>\n"
        "<Spiral length=\"50\" radiusStart=\"INF\" radiusEnd=\"200\" rot=\"ccw\" spiType=\"bloss\">"
        "<Start>0 0</Start><PI>0 10</PI><End>1.872850 49.928748</End></Spiral>\n"
        "</CoordGeom></Alignment>\n"
        "<Alignment name=\"D\"><CoordGeom>\n"
        "<Spiral length=\"50\" radiusStart=\"INF\" radiusEnd=\"200\" rot=\"ccw\" spiType=\"cubicParabola\">"
        "<Start>0 0</Start><PI>0 10</PI><End>2.076872 49.922405</End></Spiral>\n"
        "<Spiral length=\"50\" radiusStart=\"200\" radiusEnd=\"INF\" rot=\"ccw\" spiType=\"cubicParabola\">"
        "<Start>2.076872 49.922405</Start><End>12.333816 98.823889</End></Spiral>\n"
        "</CoordGeom></Alignment>\n"
        "<Alignment name=\"E\"><CoordGeom>\n"
        "<Spiral length=\"50\" radiusStart=\"400\" radiusEnd=\"200\" rot=\"ccw\" spiType=\"cubicParabola\">"
        "<Start>0 0</Start><PI>0 10</PI><End>4.062873 49.765544</End></Spiral>\n"
        "</CoordGeom></Alignment>\n"
        "</Alignments></LandXML>\n";
    Import(WriteFile(strXml));
    const auto mapLoaded = LoadStringlines();
    // Written again with the same text to the same path, so what is read here is what was
    // imported.
    auto mapFile = FileElements(WriteFile(strXml));
    // Scale the file's own numbers to metres for the comparison.
    const double dFoot = 1200.0 / 3937.0;
    // Stations, lengths and coordinates are scaled alike, because the job holds metres; the
    // tolerance of the comparison is then in metres too. Radii are not needed, as only the end
    // points are compared.
    for (auto& [strName, vecElements] : mapFile)
        for (FileElementS& e : vecElements)
        {
            e.dStation *= dFoot;
            e.dLength *= dFoot;
            for (int k = 0; k < 2; ++k)
            {
                e.adStart[k] *= dFoot;
                e.adEnd[k] *= dFoot;
            }
        }
    ExpectElementsAgree(mapFile, mapLoaded);
}

// The line starts at 500 and the equation stands at 800, that is 300 m along it. Before it, 100 m
// gives 600; behind it, 400 m is 100 m past the equation and gives 2000 + 100 = 2100.
TEST_F(RoadJobRoundTripTest, StationEquationsGiveTheStationsShown)
{
    const std::string strXml =
        "<?xml version=\"1.0\"?>\n<LandXML version=\"1.2\"><Units><Metric linearUnit=\"meter\"/></Units>\n"
        "<Alignments><Alignment name=\"A\" staStart=\"500\"><CoordGeom>\n"
        "<Line length=\"1000\"><Start>0 0</Start><End>0 1000</End></Line>\n"
        "</CoordGeom>\n<StaEquation staInternal=\"800\" staBack=\"800\" staAhead=\"2000\"/>\n"
        "</Alignment></Alignments></LandXML>\n";
    Import(WriteFile(strXml));
    // The map returned here ends with this statement; the reference stays valid because the layer
    // kept in m_vecLayers still holds the line.
    const KRT::StringlineC& oLine = *LoadStringlines().at("A");
    KRT::ChainageC oChainage;
    ASSERT_TRUE(oLine.GetChainage(KRT::ValueC(100.0), oChainage));
    EXPECT_NEAR(oChainage.GetDbl(), 600.0, 1e-9);
    ASSERT_TRUE(oLine.GetChainage(KRT::ValueC(400.0), oChainage));
    EXPECT_NEAR(oChainage.GetDbl(), 2100.0, 1e-9);
    // The equation cuts the chainages into two ranges, 500 to 800 and 2000 to 2700.
    EXPECT_EQ(oLine.GetScopeCount(), 2u);
}

// The centreline is missing from the included names and listed among the excluded ones, but it
// must still be loaded, since the layer is built around it. Hence three lines, of which two form
// the surface.
TEST_F(RoadJobRoundTripTest, AnExcludedCentrelineIsLoadedOutsideTheLayerSurface)
{
    const std::string strXml =
        "<?xml version=\"1.0\"?>\n<LandXML version=\"1.2\"><Units><Metric linearUnit=\"meter\"/></Units>\n"
        "<Alignments><Alignment name=\"CL\"><CoordGeom><Line><Start>0 0</Start><End>0 100</End></Line>"
        "</CoordGeom></Alignment>\n"
        "<Alignment name=\"L1\"><CoordGeom><Line><Start>3.5 0</Start><End>3.5 100</End></Line></CoordGeom>"
        "</Alignment>\n"
        "<Alignment name=\"R1\"><CoordGeom><Line><Start>-3.5 0</Start><End>-3.5 100</End></Line></CoordGeom>"
        "</Alignment></Alignments>\n"
        "<PentrixLandXML><Alignments><CVStringLineLayers>"
        "<CVStringLineLayer name=\"Rail\" centreLine=\"CL\" inclStringlines=\"L1,R1\" excluded=\"CL\"/>"
        "</CVStringLineLayers></Alignments></PentrixLandXML>\n"
        "</LandXML>\n";
    Import(WriteFile(strXml));
    const auto mapLoaded = LoadStringlines();
    ASSERT_EQ(3u, mapLoaded.size());
    EXPECT_FALSE(mapLoaded.at("CL")->IsInLayerSurface());
    EXPECT_TRUE(mapLoaded.at("L1")->IsInLayerSurface());
    EXPECT_TRUE(mapLoaded.at("R1")->IsInLayerSurface());
}

// The road design importer writes a rail layer's lines as left rail, centreline, right rail and
// chainage centreline, and excludes the centreline and the chainage centreline: here one line is
// both. The layer holds every line once, and a line named among the excluded ones is excluded.
TEST_F(RoadJobRoundTripTest, ALineBothIncludedAndExcludedIsOneExcludedMember)
{
    const std::string strXml =
        "<?xml version=\"1.0\"?>\r\n<LandXML version=\"1.2\"><Units><Metric linearUnit=\"meter\"/></Units>\r\n"
        "<Alignments><Alignment name=\"CL\"><CoordGeom><Line><Start>0 0</Start><End>0 100</End></Line>"
        "</CoordGeom></Alignment>\r\n"
        "<Alignment name=\"LE\"><CoordGeom><Line><Start>0.7175 0</Start><End>0.7175 100</End></Line>"
        "</CoordGeom></Alignment>\r\n"
        "<Alignment name=\"RE\"><CoordGeom><Line><Start>-0.7175 0</Start><End>-0.7175 100</End></Line>"
        "</CoordGeom></Alignment></Alignments>\r\n"
        "<PentrixLandXML><Alignments><CVStringLineLayers>"
        "<CVStringLineLayer name=\"Finished\" centreLine=\"CL\" sorted=\"true\" inclStringlines=\"LE,CL,RE,CL\" "
        "excluded=\"CL,CL\"/>"
        "</CVStringLineLayers></Alignments></PentrixLandXML>\r\n"
        "</LandXML>\r\n";
    Import(WriteFile(strXml));
    const auto mapLoaded = LoadStringlines();
    ASSERT_EQ(1u, m_vecLayers.size());
    // The included list has four entries, with "CL" twice; the repeated name must not make a
    // fourth member.
    EXPECT_EQ(3u, m_vecLayers[0]->GetStringlineCount());
    EXPECT_FALSE(mapLoaded.at("CL")->IsInLayerSurface());
    EXPECT_FALSE(mapLoaded.at("CL")->IsIncluded());
    EXPECT_TRUE(mapLoaded.at("LE")->IsInLayerSurface());
    EXPECT_TRUE(mapLoaded.at("RE")->IsInLayerSurface());
}

// An excluded member that is not the centreline stays in the layer too, so that the user
// can include it again; it stays out of the surface while excluded.
TEST_F(RoadJobRoundTripTest, EveryMemberIsLoadedWithItsIncludeFlagAndTheLayerKnowsItsRecord)
{
    const std::string strXml =
        "<?xml version=\"1.0\"?>\n<LandXML version=\"1.2\"><Units><Metric linearUnit=\"meter\"/></Units>\n"
        "<Alignments><Alignment name=\"CL\"><CoordGeom><Line><Start>0 0</Start><End>0 100</End></Line>"
        "</CoordGeom></Alignment>\n"
        "<Alignment name=\"L1\"><CoordGeom><Line><Start>3.5 0</Start><End>3.5 100</End></Line></CoordGeom>"
        "</Alignment>\n"
        "<Alignment name=\"R1\"><CoordGeom><Line><Start>-3.5 0</Start><End>-3.5 100</End></Line></CoordGeom>"
        "</Alignment></Alignments>\n"
        "<PentrixLandXML><Alignments><CVStringLineLayers>"
        "<CVStringLineLayer name=\"Top\" centreLine=\"CL\" inclStringlines=\"CL,L1\" excluded=\"R1\"/>"
        "</CVStringLineLayers></Alignments></PentrixLandXML>\n"
        "</LandXML>\n";
    Import(WriteFile(strXml));
    const auto mapLoaded = LoadStringlines();
    ASSERT_EQ(3u, mapLoaded.size());
    EXPECT_TRUE(mapLoaded.at("CL")->IsIncluded());
    EXPECT_TRUE(mapLoaded.at("L1")->IsIncluded());
    // "R1" is named in the excluded list alone, and that is enough to make it a member, with its
    // flag off.
    EXPECT_FALSE(mapLoaded.at("R1")->IsIncluded());
    EXPECT_FALSE(mapLoaded.at("R1")->IsInLayerSurface());
    ASSERT_EQ(1u, m_vecLayers.size());
    // The loaded layer must know the id of its record, so that a later change can be written to
    // the right place; the name read from that record shows that it is this layer's.
    const ODM::DbGenericResultC oRecord = m_poDatabase->GetRecord(m_vecLayers[0]->GetDbId());
    ASSERT_FALSE(oRecord.IsNull());
    ODM::DbVariantC oName;
    ASSERT_TRUE(oRecord.GetField(KRT::RoadJobLayout::FLD_NAME, oName));
    EXPECT_EQ(StringC(oName.GetWText()), StringC(L"Top"));
}

// A second piece of the plan after a gap starts at the chainage its file gives, so that its
// positions and heights are found at its own chainages, and a point beside it staked back.
TEST_F(RoadJobRoundTripTest, APieceAfterAGapKeepsItsOwnChainages)
{
    // The first piece runs from 1000 to 1100. The plan then jumps 50 m and the chainage 100, and
    // the second piece runs from 1200 to 1350 over two lines, the latter without a station of its
    // own. The profile is split in the same way.
    const std::string strXml =
        "<?xml version=\"1.0\"?>\n<LandXML version=\"1.2\"><Units><Metric linearUnit=\"meter\"/></Units>\n"
        "<Alignments><Alignment name=\"A\" staStart=\"1000\">\n"
        "<CoordGeom><Line><Start>0 0</Start><End>0 100</End></Line></CoordGeom>\n"
        "<CoordGeom><Line staStart=\"1200\"><Start>0 150</Start><End>0 250</End></Line>"
        "<Line><Start>0 250</Start><End>0 300</End></Line></CoordGeom>\n"
        "<Profile><ProfAlign name=\"A\"><PVI>1000 100</PVI><PVI>1100 101</PVI></ProfAlign>"
        "<ProfAlign><PVI>1200 102</PVI><PVI>1350 105</PVI></ProfAlign></Profile>\n"
        "</Alignment></Alignments></LandXML>\n";
    Import(WriteFile(strXml));
    const KRT::StringlineC& oLine = *LoadStringlines().at("A");
    struct CaseS
    {
        double dChainage, dEast, dHeight;
    };
    // Start and middle of the first piece, then start, an inner point and end of the second. At
    // 1250 a third of the 150 m is behind, so the height is 102 + 3 / 3 = 103.
    const CaseS aCases[] = {{1000.0, 0.0, 100.0}, {1050.0, 50.0, 100.5}, {1200.0, 150.0, 102.0},
                            {1250.0, 200.0, 103.0}, {1350.0, 300.0, 105.0}};
    for (const CaseS& oCase : aCases)
    {
        const GMP::Point3DC oPoint = PointAtChainage(oLine, oCase.dChainage);
        EXPECT_NEAR(oPoint.GetX(), oCase.dEast, 1e-6) << oCase.dChainage;
        EXPECT_NEAR(oPoint.GetZ(), oCase.dHeight, 1e-6) << oCase.dChainage;
        KRT::InfoCollectionT oInfos;
        KRT::ProjectCollectionT oResults;
        // The way back: a point 2 m north of the line is projected onto it, and the distance found
        // must lead to the chainage the case began with.
        ASSERT_GE(oLine.ProjectPointToCurve(GMP::Point3DC(oCase.dEast, 2.0), oInfos, oResults), 1) << oCase.dChainage;
        GMP::RefCountPtrC<KRT::Project3DResultC> spResult;
        ASSERT_TRUE(oResults.GetItem(0, spResult));
        KRT::ChainageC oChainage;
        ASSERT_TRUE(oLine.GetChainage(spResult->GetDistance(KRT::ALN_Horizontal), oChainage)) << oCase.dChainage;
        EXPECT_NEAR(oChainage.GetDbl(), oCase.dChainage, 1e-6);
    }
    // 1150 lies in the gap between the pieces, where the line has no chainage.
    EXPECT_FALSE(oLine.IsChainageValid(KRT::ChainageC(1150.0)));
    // Adding up the 250 m of line from 1000 would give 1250; the end must come from the second
    // piece's own start instead.
    EXPECT_NEAR(oLine.GetChainageInfo().GetEndChainage().GetDbl(), 1350.0, 1e-6);
}

// A chainage shift moves every chainage of the line, station equations included, and
// what is stored comes back with the next loading.
TEST_F(RoadJobRoundTripTest, AStoredChainageShiftIsAppliedByTheNextLoading)
{
    const std::string strXml =
        "<?xml version=\"1.0\"?>\n<LandXML version=\"1.2\"><Units><Metric linearUnit=\"meter\"/></Units>\n"
        "<Alignments><Alignment name=\"A\" staStart=\"500\"><CoordGeom>\n"
        "<Line length=\"1000\"><Start>0 0</Start><End>0 1000</End></Line>\n"
        "</CoordGeom>\n<StaEquation staInternal=\"800\" staBack=\"800\" staAhead=\"2000\"/>\n"
        "</Alignment></Alignments></LandXML>\n";
    Import(WriteFile(strXml));
    {
        // The pointer lives in this block alone, so the first loading's line is let go before the
        // second loading.
        GMP::RefCountPtrC<KRT::StringlineC> spLine = LoadStringlines().at("A");
        EXPECT_EQ(spLine->GetChainageShift(), 0.0);
        // Behind the equation the chainage runs on from 2000 for the remaining 700 m.
        EXPECT_NEAR(spLine->GetChainageInfo().GetEndChainage().GetDbl(), 2700.0, 1e-9);
        // An undefined number must be refused; the shift set after it is the one that gets stored.
        EXPECT_FALSE(spLine->SetChainageShift(GMP::UNDEFINED_DOUBLE));
        ASSERT_TRUE(spLine->SetChainageShift(10.0));
        ASSERT_TRUE(spLine->StoreChainageShift());
    }
    // Drops the layers of the first loading, so the values below can come from the job and not
    // from an object that still knows its shift.
    m_vecLayers.clear();
    GMP::RefCountPtrC<KRT::StringlineC> spLine = LoadStringlines().at("A");
    EXPECT_EQ(spLine->GetChainageShift(), 10.0);
    const KRT::ChainageInfoC oInfo = spLine->GetChainageInfo();
    // Both ends move by 10, from 500 to 510 and from 2700 to 2710, though an equation lies between
    // them.
    EXPECT_NEAR(oInfo.GetStartChainage().GetDbl(), 510.0, 1e-9);
    EXPECT_NEAR(oInfo.GetEndChainage().GetDbl(), 2710.0, 1e-9);
    KRT::ChainageC oChainage;
    ASSERT_TRUE(spLine->GetChainage(KRT::ValueC(100.0), oChainage));
    EXPECT_NEAR(oChainage.GetDbl(), 610.0, 1e-9);
    ASSERT_TRUE(spLine->GetChainage(KRT::ValueC(400.0), oChainage));
    EXPECT_NEAR(oChainage.GetDbl(), 2110.0, 1e-9);
    KRT::ValueC oDistance;
    // The opposite direction has to take the shift off again, otherwise staking by chainage would
    // be 10 m out.
    ASSERT_TRUE(spLine->GetDistance(KRT::ChainageC(2110.0), oDistance));
    EXPECT_NEAR(oDistance.GetDbl(), 400.0, 1e-9);
    // A line that was not loaded from a job has no record to store the shift in, so the call must
    // answer false.
    KRT::StringlineC oUnloaded;
    EXPECT_FALSE(oUnloaded.StoreChainageShift());
}
} // namespace

namespace
{
// Heights of a terrain model loaded through the library: at its points and inside its
// triangles, against the plane of each triangle computed here.
TEST_F(RoadJobRoundTripTest, TerrainModelHeightsAtPointsAndInsideTriangles)
{
    // Points are given as northing, easting, height, so the first is 2000 east and 1000 north. The
    // four form a square of 100 feet, cut by the diagonal from point 1 to point 4.
    const std::string strXml =
        "<?xml version=\"1.0\"?>\n<LandXML version=\"1.2\"><Units><Imperial linearUnit=\"foot\"/></Units>\n"
        "<Surfaces><Surface name=\"EG\"><Definition surfType=\"TIN\"><Pnts>\n"
        "<P id=\"1\">1000 2000 100</P><P id=\"2\">1000 2100 110</P><P id=\"3\">1100 2000 90</P>"
        "<P id=\"4\">1100 2100 130</P>\n</Pnts><Faces><F>1 2 4</F><F>1 4 3</F></Faces>\n"
        "</Definition></Surface></Surfaces></LandXML>\n";
    // Import is not used here because it asks for a road job; a terrain model needs the other
    // kind.
    LandXmlToJbX::ConverterI* poConverter = CreateLandXmlJobConverter();
    const std::string strPath = WriteFile(strXml);
    poConverter->SetInputFile(strPath.c_str());
    poConverter->SetTargetJob(m_poDatabase.get(), L"Road");
    poConverter->SetProgress(nullptr, LandXmlToJbX::ConverterI::KIND_DtmJob);
    ASSERT_TRUE(poConverter->Convert());
    poConverter->Release();

    KRT::JobLoaderC oLoader;
    KRT::DtmCollectionT oDtms;
    ASSERT_TRUE(oLoader.LoadDtms(m_poDatabase.get(), oDtms));
    ASSERT_EQ(oDtms.GetItemCount(), 1u);
    GMP::RefCountPtrC<KRT::DtmC> spDtm;
    oDtms.GetItem(0, spDtm);
    EXPECT_EQ(spDtm->GetName(), "EG");
    EXPECT_EQ(spDtm->GetTriangleCount(), 2u);

    // The file's unit is the international foot of 0.3048 m. Height takes feet and gives feet, so
    // the expected values can be read straight from the file, while the model is asked in metres.
    const double f = 0.3048;
    auto Height = [&](double dEastFt, double dNorthFt) {
        KRT::DtmHeightResultC oResult;
        EXPECT_TRUE(spDtm->ComputeHeight(GMP::Point3DC(dEastFt * f, dNorthFt * f), oResult));
        return oResult.GetHeight().GetDbl() / f;
    };
    // At the points.
    EXPECT_NEAR(Height(2000, 1000), 100.0, 1e-6);
    EXPECT_NEAR(Height(2100, 1000), 110.0, 1e-6);
    EXPECT_NEAR(Height(2000, 1100), 90.0, 1e-6);
    EXPECT_NEAR(Height(2100, 1100), 130.0, 1e-6);
    // Triangle 1-2-4 (east of the diagonal): z = 100 + 0.1 (E - 2000) + 0.2 (N - 1000).
    EXPECT_NEAR(Height(2080, 1030), 100.0 + 8.0 + 6.0, 1e-6);
    // Triangle 1-4-3 (north of the diagonal): z = 100 + 0.4 (E - 2000) - 0.1 (N - 1000).
    EXPECT_NEAR(Height(2020, 1070), 100.0 + 8.0 - 7.0, 1e-6);
    // Outside the model there is no height.
    KRT::DtmHeightResultC oOutside;
    // 10 feet west of the model's edge at 2000.
    EXPECT_FALSE(spDtm->ComputeHeight(GMP::Point3DC(1990 * f, 1000 * f), oOutside));
}
} // namespace

namespace
{
// Heights of every kind of vertical element, loaded through the library, against values
// worked out from the vertical points by hand.
TEST_F(RoadJobRoundTripTest, ProfileOfEveryKindGivesItsHeights)
{
    // The vertical points give grades of 2 %, -2 %, 2 % and -1 %, so the two parabolas have a
    // change of grade of 0.04 and the arc one of 0.03. The curves do not touch: they reach from
    // 150 to 250, 360 to 480 and about 570 to 630.
    const std::string strXml =
        "<?xml version=\"1.0\"?>\n<LandXML version=\"1.2\"><Units><Metric linearUnit=\"meter\"/></Units>\n"
        "<Alignments><Alignment name=\"A\"><CoordGeom>\n"
        "<Line><Start>0 0</Start><End>0 1000</End></Line>\n"
        "</CoordGeom><Profile><ProfAlign>\n"
        "<PVI>0 100</PVI><ParaCurve length=\"100\">200 104</ParaCurve>"
        "<UnsymParaCurve lengthIn=\"40\" lengthOut=\"80\">400 100</UnsymParaCurve>"
        "<CircCurve radius=\"2000\">600 104</CircCurve><PVI>1000 100</PVI>\n"
        "</ProfAlign></Profile></Alignment></Alignments></LandXML>\n";
    Import(WriteFile(strXml));
    const KRT::StringlineC& oLine = *LoadStringlines().at("A");
    auto Height = [&](double dChainage) { return PointAtChainage(oLine, dChainage).GetZ(); };
    EXPECT_NEAR(Height(100.0), 102.0, 1e-6);                        // on the first grade
    EXPECT_NEAR(Height(200.0), 104.0 - 0.04 * 100.0 / 8.0, 1e-6);   // parabola's middle
    // Unsymmetrical parabola: below its PVI by L1 L2 (g2 - g1) / (2 (L1 + L2)).
    EXPECT_NEAR(Height(400.0), 100.0 + 40.0 * 80.0 * 0.04 / 240.0, 1e-6);
    // The incoming part is 40 m long, so the curve starts at 400 - 40, where the grade has fallen
    // to 104 - 0.02 * 160 = 100.8.
    EXPECT_NEAR(Height(360.0), 100.8, 1e-6);                        // its start, on the grade
    // Crest arc of radius 2000 between grades 2 % and -1 %.
    EXPECT_NEAR(Height(600.0), 103.775021089, 1e-6);
    // About 10 m past the start of the arc, where it has dropped from the tangent by roughly 10 *
    // 10 / (2 * 2000) = 0.025 m: 103.600 on the grade, 103.575 on the arc.
    EXPECT_NEAR(Height(580.0067478632), 103.575122301, 1e-6);
    EXPECT_NEAR(Height(1000.0), 100.0, 1e-6);
}
} // namespace
