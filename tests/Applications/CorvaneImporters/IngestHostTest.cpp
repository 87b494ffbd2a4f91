// The road design importer's demo walks through the host, read from their JSON screens: the
// demo road into a new road job with its centreline corrected on the map, then into a new
// rail job with its roles chosen on the map; then both jobs as the road loader and their
// files hold them, the temporary file gone after the first import and kept after the second,
// for which the hidden key asked.
#include "../../Platform/Host/HostJson.h"

#include "KRT/JobLoaderC.h"
#include "KRT/StringlineC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ABL/AppSystemInfoC.h"
#include "LandXmlChecker.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;

class IngestHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = fs::temp_directory_path() / ("fieldhost-cvi-" + std::to_string(::getpid()));
        fs::remove_all(m_oDir);
        fs::create_directories(m_oDir / "data" / "SDCard" / "Data");
        fs::copy_file(fs::path(FIELD_SOURCE_DIR) / "demo" / "data" / "demo-road.xml", m_oDir / "data" / "SDCard" / "Data" / "demo-road.xml");
    }
    void TearDown() override { fs::remove_all(m_oDir); }

    // A walk of the demo's key script of that name, or of the script at that absolute path.
    std::vector<Tree> Walk(const char* pszKeys)
    {
        const std::string strKeys = pszKeys[0] == '/' ? std::string(pszKeys) : std::string(FIELD_SOURCE_DIR) + "/demo/" + pszKeys;
        const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " + (m_oDir / "data").string() +
                                       " --load CorvaneIngest --start 14001 --screen json --keys " + strKeys + " >" +
                                       (m_oDir / "out").string() + " 2>/dev/null";
        EXPECT_EQ(0, std::system(strCommand.c_str()) & 0xff);
        return HostJson::ReadLines(m_oDir / "out");
    }
    // A walk on a fresh data folder whose SD card holds the one design file design.xml.
    std::vector<Tree> WalkOnDesign(const std::string& strFile, const std::string& strKeys)
    {
        const fs::path oFolder = m_oDir / "data" / "SDCard" / "Data";
        fs::remove_all(m_oDir / "data");
        fs::create_directories(oFolder);
        std::ofstream(oFolder / "design.xml", std::ios::binary) << strFile;
        std::ofstream(m_oDir / "keys") << strKeys;
        return Walk((m_oDir / "keys").c_str());
    }
    static std::string Title(const Tree& oScreen) { return oScreen.get<std::string>("screen.dialog.title", "-"); }
    // The keys of the shown message box, as "F1 F3 F6".
    static std::string BoxKeys(const Tree& oScreen)
    {
        std::string strKeys;
        for (const auto& oKey : HostJson::ChildOrEmpty(oScreen, "screen.box.keys"))
        {
            strKeys += (strKeys.empty() ? "" : " ") + oKey.second.get<std::string>("key");
        }
        return strKeys;
    }
    // The cells of a row of the shown table, joined by "|".
    static std::string Row(const Tree& oScreen, size_t nRow)
    {
        const Tree oTable = HostJson::LineOf(oScreen, 0);
        size_t n = 0;
        for (const auto& oRow : oTable.get_child("rows"))
        {
            if (n++ != nRow)
            {
                continue;
            }
            std::string strRow;
            for (const auto& oCell : oRow.second.get_child("cells"))
            {
                strRow += (strRow.empty() ? "" : "|") + oCell.second.get_value<std::string>();
            }
            return strRow;
        }
        return "-";
    }
    // The layers of a job with their lines, the centreline first, a line outside the layer's
    // surface marked: "Layer: CL; CL(out) LE ...".
    std::vector<std::string> Layers(const wchar_t* pszJob) const
    {
        ODM::DbConnectionC oConnection;
        ABL::AppSystemInfoC::Instance()->SetDataFolder((m_oDir / "data").string());
        oConnection.Open(ABL::AppSystemInfoC::eLocalMemory);
        ODM::DbDatabaseC oDatabase(&oConnection);
        oDatabase.OpenJob(StringC(pszJob));
        KRT::JobLoaderC oLoader;
        KRT::LayerCollectionT oLayers;
        EXPECT_TRUE(oLoader.LoadLayers(&oDatabase, oDatabase.GetJobPath(), oLayers, true));
        std::vector<std::string> vecLayers;
        for (size_t n = 0; n < oLayers.GetItemCount(); ++n)
        {
            GMP::RefCountPtrC<KRT::LayerC> spLayer;
            oLayers.GetItem(n, spLayer);
            const GMP::RefCountPtrC<KRT::StringlineC> spCentre = spLayer->GetCentreline();
            std::string strLayer = spLayer->GetName() + ": " + (spCentre ? spCentre->GetName().ToUtf8() : std::string("-")) + ";";
            std::set<std::string> setNames;
            for (size_t i = 0; i < spLayer->GetStringlineCount(); ++i)
            {
                const GMP::RefCountPtrC<KRT::StringlineC> spLine = spLayer->GetStringline(i);
                setNames.insert(spLine->GetName().ToUtf8() + (spLine->IsInLayerSurface() ? "" : "(out)"));
            }
            for (const std::string& strName : setNames)
            {
                strLayer += " " + strName;
            }
            vecLayers.push_back(strLayer);
        }
        return vecLayers;
    }
    int SubKind(const char* pszJob) const
    {
        sqlite3* poDb = nullptr;
        const fs::path oFile = m_oDir / "data" / "LocalMemory" / (std::string(pszJob) + ".tdb");
        EXPECT_EQ(SQLITE_OK, sqlite3_open_v2(oFile.c_str(), &poDb, SQLITE_OPEN_READONLY, nullptr));
        sqlite3_stmt* poSelect = nullptr;
        int nKind = -1;
        if (sqlite3_prepare_v2(poDb, "SELECT sub_kind FROM job_header", -1, &poSelect, nullptr) == SQLITE_OK &&
            sqlite3_step(poSelect) == SQLITE_ROW)
        {
            nKind = sqlite3_column_int(poSelect, 0);
        }
        sqlite3_finalize(poSelect);
        sqlite3_close(poDb);
        return nKind;
    }

    fs::path m_oDir;
};

TEST_F(IngestHostTest, TheDemoRoadGoesIntoARoadJobAndARailJobAsChosenOnTheMap)
{
    const std::vector<Tree> vecRoad = Walk("ingest-landxml.keys");
    ASSERT_FALSE(vecRoad.empty());
    EXPECT_EQ(0, vecRoad.back().get<int>("assertions"));
    const size_t nLayers = HostJson::Find(vecRoad, "F5") - 1;
    EXPECT_EQ("Layers to import", Title(vecRoad[nLayers]));
    EXPECT_EQ(557, vecRoad[nLayers].get<long>("screen.dialog.help.id", 0));
    EXPECT_EQ("Finished|Yes|5", Row(vecRoad[nLayers], 0));
    EXPECT_EQ("Finished|No|5", Row(vecRoad[nLayers + 1], 0));
    // The stringlines: CL the centreline as read, the left edge made it by F4.
    const size_t nLines = HostJson::Find(vecRoad, "F3");
    EXPECT_EQ("Stringlines of Finished", Title(vecRoad[nLines]));
    EXPECT_EQ("CL|CL|Yes", Row(vecRoad[nLines], 2));
    EXPECT_EQ("LE|CL|Yes", Row(vecRoad[nLines + 1], 0));
    EXPECT_EQ("MAP", HostJson::ActiveTab(vecRoad[nLines + 2]));
    // The properties of CL, picked on the map and made the centreline again.
    const size_t nProperties = HostJson::Find(vecRoad, "MENU 2");
    EXPECT_EQ("CL", HostJson::ValueLabelled(vecRoad[nProperties], "Name"));
    EXPECT_EQ("0.000", HostJson::ValueLabelled(vecRoad[nProperties], "Start chainage"));
    EXPECT_EQ("540.000", HostJson::ValueLabelled(vecRoad[nProperties], "Length"));
    // The result: every line chosen is in, so the log tells no more and is not offered; back on
    // the main page.
    const size_t nResult = HostJson::Find(vecRoad, "(message box)", nProperties);
    EXPECT_EQ(8660, vecRoad[nResult].get<long>("screen.box.number"));
    EXPECT_NE(std::string::npos, vecRoad[nResult].get<std::string>("screen.box.text").find("Of 5 lines chosen, 5 were imported"));
    EXPECT_EQ("F1 F6", BoxKeys(vecRoad[nResult]));
    EXPECT_EQ("Road design import", Title(vecRoad[nResult + 1]));
    // Another import into the job, which holds the design now, is refused.
    EXPECT_EQ(8651, vecRoad[nResult + 2].get<long>("screen.box.number", 0));
    EXPECT_EQ(0, vecRoad[nResult + 3].get<long>("screen.box.number", 0));
    EXPECT_EQ("Road design import", Title(vecRoad[nResult + 3]));
    EXPECT_TRUE(HostJson::LineOf(vecRoad[nResult + 3], 6).get<bool>("focus")) << "the road-job line";
    EXPECT_EQ(1, SubKind("Ingested"));
    EXPECT_EQ((std::vector<std::string>{"Finished: CL; CL L1 LE R1 RE"}), Layers(L"Ingested"));
    const fs::path oTempFile = m_oDir / "data" / "LocalMemory" / "Importer" / "CVI_temp.xml";
    EXPECT_FALSE(fs::exists(oTempFile));

    const std::vector<Tree> vecRail = Walk("ingest-rail.keys");
    ASSERT_FALSE(vecRail.empty());
    EXPECT_EQ(0, vecRail.back().get<int>("assertions"));
    // The third press of the hidden key says that the temporary file stays.
    ASSERT_GE(vecRail.size(), 4u);
    for (size_t n = 1; n <= 3; ++n)
    {
        EXPECT_EQ("KEY 640", vecRail[n].get<std::string>("command"));
        EXPECT_TRUE(vecRail[n].get<bool>("taken"));
        EXPECT_EQ(n == 3 ? "The temporary file is not deleted." : "", vecRail[n].get<std::string>("screen.info", "")) << n;
    }
    const size_t nMap = HostJson::Find(vecRail, "DUMP");
    const size_t nTable = HostJson::Find(vecRail, "LEFT", nMap);
    EXPECT_EQ("Rails and centrelines", Title(vecRail[nTable]));
    EXPECT_EQ("CL|Track centreline,Chainage centreline", Row(vecRail[nTable], 0));
    EXPECT_EQ("LE|Left rail", Row(vecRail[nTable], 2));
    EXPECT_EQ("RE|Right rail", Row(vecRail[nTable], 4));
    EXPECT_EQ("R1|", Row(vecRail[nTable], 3));
    EXPECT_EQ(8660, vecRail[nTable + 2].get<long>("screen.box.number"));
    EXPECT_EQ(2, SubKind("IngestedRail"));
    ASSERT_EQ(1u, Layers(L"IngestedRail").size());
    // The rails are the layer's surface; the track centreline, also the chainage centreline,
    // stands outside it once.
    EXPECT_EQ("Finished: CL; CL(out) LE RE", Layers(L"IngestedRail")[0]);
    ASSERT_TRUE(fs::exists(oTempFile));
    EXPECT_EQ(std::vector<std::string>(), TestSupport::CheckLandXml(oTempFile.string()));
    EXPECT_EQ("", TestSupport::SchemaErrors(oTempFile.string()));
}
// On a medium too full for the job the import fails (8655); its log key shows the job
// converter's log through its text copy beside it, and no path of the PC reaches the screen.
TEST_F(IngestHostTest, AFailedImportShowsTheConvertersLogThroughItsTextCopy)
{
    std::ofstream(m_oDir / "keys") << "SELECT 3\nDOWN\nENTER\nF6\nF6\nF1\nDOWN\nSELECT 1\nDOWN\nENTER\nF2\n"
                                      "TEXT Ingested\nF1\nF1\nF1\nF1\nF3\nF1\nF6\n";
    const std::string strCommand = "{ (trap '' XFSZ; exec prlimit --fsize=140000 " + std::string(FIELD_BINARY_DIR) +
                                   "/bin/fieldhost --data " + (m_oDir / "data").string() +
                                   " --load CorvaneIngest --start 14001 --screen json --keys " + (m_oDir / "keys").string() +
                                   ") | cat; } >" + (m_oDir / "out").string() + " 2>/dev/null";
    EXPECT_EQ(0, std::system(strCommand.c_str()) & 0xff);
    const std::vector<Tree> vecLines = HostJson::ReadLines(m_oDir / "out");
    size_t nShown = 0;
    while (nShown < vecLines.size() && vecLines[nShown].get<std::string>("screen.box.title", "") != "LandXml2Jbx.txt")
    {
        ++nShown;
    }
    ASSERT_LT(nShown + 1, vecLines.size());
    ASSERT_GT(nShown, 0u);
    EXPECT_EQ(8655, vecLines[nShown - 1].get<long>("screen.box.number"));
    const std::string strShown = vecLines[nShown].get<std::string>("screen.box.text", "");
    EXPECT_NE(std::string::npos, strShown.find("[ERROR]")) << strShown;
    // Back on the failure box, which the log key leaves for another look.
    EXPECT_EQ(8655, vecLines[nShown + 1].get<long>("screen.box.number"));
    for (const Tree& oLine : vecLines)
    {
        const std::string strBox = oLine.get<std::string>("screen.box.text", "");
        EXPECT_EQ(std::string::npos, strBox.find(m_oDir.string())) << strBox;
    }
    const fs::path oImporter = m_oDir / "data" / "LocalMemory" / "Importer";
    EXPECT_TRUE(fs::exists(oImporter / "LandXml2Jbx.log"));
    EXPECT_TRUE(fs::exists(oImporter / "LandXml2Jbx.txt"));
}

// F2 on the main page opens the settings of the format chosen: the screen is titled as the
// importer's settings, its one tab names the format.
TEST_F(IngestHostTest, TheSettingsOfAFormatAreTitledAndNameTheFormatOnTheirTab)
{
    const struct
    {
        int nFormat;
        const char* pszTab;
    } aCases[] = {{1, "GENIO"}, {2, "DXF"}, {5, "Carlson"}};
    for (const auto& oCase : aCases)
    {
        std::ofstream(m_oDir / "keys") << "SELECT " << oCase.nFormat << "\nF2\n";
        const std::vector<Tree> vecScreens = Walk((m_oDir / "keys").c_str());
        ASSERT_GE(vecScreens.size(), 3u);
        const Tree& oSettings = vecScreens[2];
        EXPECT_EQ("Road design import", Title(oSettings)) << oCase.pszTab;
        ASSERT_EQ(1u, oSettings.get_child("screen.tabs").size()) << oCase.pszTab;
        EXPECT_EQ(oCase.pszTab, oSettings.get_child("screen.tabs").front().second.get<std::string>("title"));
        EXPECT_EQ(554, oSettings.get<long>("screen.dialog.help.id", 0)) << oCase.pszTab;
    }
}

// The surveyor's walk to a design file on the SD card, the only file of its folder, into a new
// road job; then F1 reads it, and the keys after it answer what it said.
std::string ImportFromSdCard(int nFormat, const char* pszJob, const char* pszAfter)
{
    return "SELECT " + std::to_string(nFormat) + "\nDOWN\nENTER\nF6\nF6\nF1\nDOWN\nSELECT 1\nDOWN\nENTER\nF2\nTEXT " + pszJob +
           "\nF1\nF1\nF1\n" + pszAfter;
}

// A file that is not of the format chosen is refused naming it as it was chosen, on its
// device, never by the PC's path to it.
TEST_F(IngestHostTest, ADesignFileOfAnotherKindIsRefusedNamedAsChosen)
{
    const std::string strDxf = "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDSEC\n0\nEOF\n";
    std::ifstream oRoad(fs::path(FIELD_SOURCE_DIR) / "demo" / "data" / "demo-road.xml");
    const std::string strLandXml((std::istreambuf_iterator<char>(oRoad)), std::istreambuf_iterator<char>());
    const struct
    {
        int nFormat;
        const char* pszName;
        std::string strContent;
    } aCases[] = {{3, "drawing.xml", strDxf}, {3, "empty.xml", ""}, {2, "design.dxf", strLandXml}, {6, "notes.xml", "field notes\r\n"}};
    const fs::path oFolder = m_oDir / "data" / "SDCard" / "Data";
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // A fresh data folder: the file chooser starts on the local memory again.
        fs::remove_all(m_oDir / "data");
        fs::create_directories(oFolder);
        std::ofstream(oFolder / oCase.pszName, std::ios::binary) << oCase.strContent;
        std::ofstream(m_oDir / "keys") << ImportFromSdCard(oCase.nFormat, "Wrong", "F6\nESC\n");
        const std::vector<Tree> vecLines = Walk((m_oDir / "keys").c_str());
        const size_t nBox = HostJson::Find(vecLines, "(message box)");
        ASSERT_LT(nBox, vecLines.size());
        const std::string strText = vecLines[nBox].get<std::string>("screen.box.text");
        EXPECT_EQ(8653, vecLines[nBox].get<long>("screen.box.number")) << strText;
        EXPECT_NE(std::string::npos, strText.find(std::string("SDCard/Data/") + oCase.pszName)) << strText;
        EXPECT_EQ(std::string::npos, strText.find(m_oDir.string())) << strText;
        EXPECT_EQ(0, vecLines.back().get<int>("assertions"));
    }
}

TEST_F(IngestHostTest, OneLineChosenAndImportedIsToldInTheSingular)
{
    std::ifstream oRoad(fs::path(FIELD_SOURCE_DIR) / "demo" / "data" / "demo-road.xml");
    const std::string strRoad((std::istreambuf_iterator<char>(oRoad)), std::istreambuf_iterator<char>());
    const size_t nCentre = strRoad.find("<Alignment name=\"CL\"");
    const size_t nEnd = strRoad.find("</Alignment>", nCentre) + std::string("</Alignment>").size();
    const fs::path oFolder = m_oDir / "data" / "SDCard" / "Data";
    fs::remove(oFolder / "demo-road.xml");
    std::ofstream(oFolder / "one.xml") << strRoad.substr(0, strRoad.find("<Alignments")) << "<Alignments name=\"One\">"
                                       << strRoad.substr(nCentre, nEnd - nCentre) << "</Alignments></LandXML>\n";
    std::ofstream(m_oDir / "keys") << ImportFromSdCard(3, "One", "F1\nF6\n");
    const std::vector<Tree> vecLines = Walk((m_oDir / "keys").c_str());
    const size_t nBox = HostJson::Find(vecLines, "(message box)");
    ASSERT_LT(nBox, vecLines.size());
    EXPECT_EQ(0u, vecLines[nBox].get<std::string>("screen.box.text").rfind("Of 1 line chosen, 1 was imported into the job."));
}

// A design whose copy for the job would hold nothing of it never reaches the job import: an
// alignment without plan elements is refused by Terramodel as by LandXML, naming the file's
// line; a layer extension of an element no reader knows leaves the lines to the default layer.
TEST_F(IngestHostTest, ADesignIsRefusedOrImportedWholeNeverHandedOnEmpty)
{
    const std::string strHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<LandXML xmlns=\"http://www.landxml.org/schema/"
                                "LandXML-1.2\" version=\"1.2\">\r\n<Units><Metric linearUnit=\"meter\" areaUnit=\"squareMeter\" "
                                "volumeUnit=\"cubicMeter\"/></Units>\r\n<Alignments name=\"Roads\">\r\n";
    const std::string strLines = "<Alignment name=\"CL\" length=\"100\" staStart=\"0\"><CoordGeom><Line><Start>2000 1000"
                                 "</Start><End>2000 1100</End></Line></CoordGeom></Alignment>\r\n"
                                 "<Alignment name=\"EP\" length=\"100\" staStart=\"0\"><CoordGeom><Line><Start>2010 1000"
                                 "</Start><End>2010 1100</End></Line></CoordGeom></Alignment>\r\n";
    const struct
    {
        const char* pszWhat;
        std::string strKeys;
        std::string strFile;
        long lBox;
        const char* pszText;
        std::vector<std::string> vecLayers;
    } aCases[] = {
        {"Terramodel, an empty CoordGeom",
         "SELECT 4\nDOWN\nENTER\nF6\nF6\nF1\nDOWN\nDOWN\nSELECT 1\nDOWN\nENTER\nF2\nTEXT Job\nF1\nF1\nF1\nF6\nESC\n",
         strHead + "<Alignment name=\"Main\" length=\"100\" staStart=\"0\"><CoordGeom></CoordGeom></Alignment>\r\n"
                   "</Alignments>\r\n</LandXML>\r\n",
         8653, "SDCard/Data/design.xml:5: the alignment has no plan elements", {}},
        {"LandXML, an unknown element in the layer extension", ImportFromSdCard(3, "Job", "F1\nF6\n"),
         strHead + strLines + "</Alignments>\r\n<PentrixLandXML xmlns=\"http://pentrix.example/schema/PentrixLandXML-1.0\">"
                              "<Alignments><CVStringLineLayers><CVLayerGroup name=\"Top\" inclStringlines=\"CL,EP\"/>"
                              "</CVStringLineLayers></Alignments></PentrixLandXML>\r\n</LandXML>\r\n",
         8660, "Of 2 lines chosen, 2 were imported into the job.", {"0: CL; CL EP"}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszWhat);
        const std::vector<Tree> vecLines = WalkOnDesign(oCase.strFile, oCase.strKeys);
        ASSERT_FALSE(vecLines.empty());
        std::vector<long> vecBoxes;
        std::string strText;
        for (const Tree& oLine : vecLines)
        {
            const long lNumber = oLine.get<long>("screen.box.number", 0);
            if (lNumber != 0 && (vecBoxes.empty() || vecBoxes.back() != lNumber))
            {
                vecBoxes.push_back(lNumber);
                strText += oLine.get<std::string>("screen.box.text", "");
            }
        }
        EXPECT_EQ(std::vector<long>{oCase.lBox}, vecBoxes) << strText;
        EXPECT_NE(std::string::npos, strText.find(oCase.pszText)) << strText;
        EXPECT_EQ(0, vecLines.back().get<int>("assertions"));
        EXPECT_EQ(oCase.vecLayers, Layers(L"Job"));
    }
}

// A design element that gives nothing costs only itself: a Wayform build form without a
// centre point, a LandXML layer without a name that names a line the file lacks, a point list
// with a heading before its numbers. The design comes in, the outcome naming what was left out.
TEST_F(IngestHostTest, AFaultOfOneDesignElementLeavesOutThatElementAlone)
{
    const std::string strComposed = "<cxs:ComposedPnt code=\"EP\" location=\"Left\">3.5 -0.07</cxs:ComposedPnt><cxs:ComposedPnt "
                                    "code=\"EP\" location=\"Right\">3.5 -0.07</cxs:ComposedPnt></cxs:BuildForm></cxs:XSection>\n";
    const std::string strCentre = "<cxs:ComposedPnt code=\"CL\" location=\"Center\">0 0</cxs:ComposedPnt>";
    const std::string strWayform =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Project xmlns:wfm=\"http://wayform.example/wfm\" "
        "xmlns:cxs=\"http://wayform.example/cxs\">\n<wfm:Wayform RouteName=\"Ring Road\">\n<wfm:Alignments>\n"
        "<wfm:Alignment Name=\"Main\">\n<wfm:Horizontal Name=\"MainH\" CumulativeDist=\"0\">\n<wfm:ElementPnts>"
        "<wfm:ElementPnt Name=\"P1\" x=\"1000\" y=\"5000\"/><wfm:ElementPnt Name=\"P2\" x=\"1000\" y=\"5200\"/>"
        "</wfm:ElementPnts>\n<wfm:GmElement StartElementPnt=\"P1\" EndElementPnt=\"P2\"><wfm:Line Length=\"200\"/>"
        "</wfm:GmElement>\n</wfm:Horizontal>\n<wfm:Vertical Name=\"MainV\" RefHorizontalName=\"MainH\" CumulativeDist=\"0\">\n"
        "<wfm:PVI><wfm:PVIPnt CumulativeDist=\"0\" E=\"10\"/></wfm:PVI>\n<wfm:PVI><wfm:PVIPnt CumulativeDist=\"200\" "
        "E=\"12\"/></wfm:PVI>\n</wfm:Vertical>\n</wfm:Alignment>\n</wfm:Alignments>\n</wfm:Wayform>\n"
        "<cxs:XSections refAlign=\"Main\" refVertical=\"MainV\">\n"
        "<cxs:XSection cumulativeDist=\"50\"><cxs:BuildForm name=\"Top\">" + strComposed +
        "<cxs:XSection cumulativeDist=\"100\"><cxs:BuildForm name=\"Top\">" + strCentre + strComposed +
        "<cxs:XSection cumulativeDist=\"150\"><cxs:BuildForm name=\"Top\">" + strCentre + strComposed +
        "</cxs:XSections>\n</Project>\n";
    const std::string strHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<LandXML xmlns=\"http://www.landxml.org/schema/"
                                "LandXML-1.2\" version=\"1.2\">\r\n<Units><Metric linearUnit=\"meter\" areaUnit=\"squareMeter\" "
                                "volumeUnit=\"cubicMeter\"/></Units>\r\n<Alignments name=\"Roads\">\r\n";
    const std::string strLine = "<Alignment name=\"CL\" length=\"100\" staStart=\"0\"><CoordGeom><Line><Start>2000 1000"
                                "</Start><End>2000 1100</End></Line></CoordGeom>";
    std::string strSections;
    for (int nStation = 0; nStation <= 100; nStation += 50)
    {
        const std::string strHeight = std::to_string(10 + nStation / 50);
        strSections += "<CrossSect sta=\"" + std::to_string(nStation) + "\"><CrossSectSurf name=\"Top\"><PntList2D>offset "
                       "elevation -3 " + strHeight + " 0 " + strHeight + ".5 3 " + strHeight + "</PntList2D></CrossSectSurf></CrossSect>\r\n";
    }
    const struct
    {
        const char* pszWhat;
        int nFormat;
        std::string strFile;
        const char* pszText;
        const char* pszKeys; // the log is offered where it tells more than the box
    } aCases[] = {
        {"Wayform, a build form without a centre point", 6, strWayform,
         "The cross sections were imported into the job.\nLeft out of the design: the cross section at 50 of the layer "
         "\"Top\".\n",
         "F1 F3 F6"},
        {"LandXML, a layer without a name naming a line of no alignment", 3,
         strHead + strLine + "</Alignment>\r\n</Alignments>\r\n<PentrixLandXML xmlns=\"http://pentrix.example/schema/"
                   "PentrixLandXML-1.0\"><Alignments><CVStringLineLayers><CVStringLineLayer centreLine=\"CL\" "
                   "inclStringlines=\"CL,C9\"/></CVStringLineLayers></Alignments></PentrixLandXML>\r\n</LandXML>\r\n",
         "Of 1 line chosen, 1 was imported into the job.\nLeft out of the design: the line \"C9\" of the layer \"0\".\n",
         "F1 F3 F6"},
        {"LandXML, point lists after a heading", 3,
         strHead + strLine + "<Profile><ProfAlign name=\"CL\"><PVI>0 10</PVI><PVI>100 12</PVI></ProfAlign></Profile>"
                             "<CrossSects>\r\n" + strSections + "</CrossSects></Alignment>\r\n</Alignments>\r\n</LandXML>\r\n",
         "The cross sections were imported into the job.\nThe importer's log", "F1 F6"},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszWhat);
        const std::vector<Tree> vecLines = WalkOnDesign(oCase.strFile, ImportFromSdCard(oCase.nFormat, "Job", "F1\nF6\n"));
        ASSERT_FALSE(vecLines.empty());
        const size_t nBox = HostJson::Find(vecLines, "(message box)");
        ASSERT_LT(nBox, vecLines.size());
        EXPECT_EQ(8660, vecLines[nBox].get<long>("screen.box.number"));
        EXPECT_EQ(0u, vecLines[nBox].get<std::string>("screen.box.text").rfind(oCase.pszText, 0))
            << vecLines[nBox].get<std::string>("screen.box.text");
        EXPECT_EQ(oCase.pszKeys, BoxKeys(vecLines[nBox]));
        EXPECT_EQ(0, vecLines.back().get<int>("assertions"));
        ASSERT_EQ(1u, Layers(L"Job").size());
    }
}

// Design lines whose names a layer's list of lines cannot hold come into the job renamed for
// it, and the result counts them.
TEST_F(IngestHostTest, TheResultCountsTheLineNamesChangedForTheJob)
{
    fs::create_directories(m_oDir / "data" / "LocalMemory" / "Data");
    std::ofstream(m_oDir / "data" / "LocalMemory" / "Data" / "comma.xml")
        << "<?xml version=\"1.0\"?>\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">\n"
           "<Units><Metric linearUnit=\"meter\" areaUnit=\"squareMeter\" volumeUnit=\"cubicMeter\" "
           "angularUnit=\"decimal degrees\" directionUnit=\"decimal degrees\"/></Units>\n<Alignments>\n"
           "<Alignment name=\"Main, North\" length=\"100\" staStart=\"0\"><CoordGeom><Line><Start>2000 1000</Start>"
           "<End>2000 1100</End></Line></CoordGeom></Alignment>\n"
           "<Alignment name=\"Edge \" length=\"100\" staStart=\"0\"><CoordGeom><Line><Start>2005 1000</Start>"
           "<End>2005 1100</End></Line></CoordGeom></Alignment>\n</Alignments>\n</LandXML>\n";
    // LandXML, the file of the local memory, a new road job Comma; the layers page as read.
    std::ofstream(m_oDir / "keys") << "SELECT 3\nDOWN\nENTER\nF1\nDOWN\nSELECT 1\nDOWN\nENTER\nF2\nTEXT Comma\nF1\nF1\n"
                                      "F1\nF1\nF6\n";
    const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " + (m_oDir / "data").string() +
                                   " --load CorvaneIngest --start 14001 --screen json --keys " + (m_oDir / "keys").string() +
                                   " >" + (m_oDir / "out").string() + " 2>/dev/null";
    EXPECT_EQ(0, std::system(strCommand.c_str()) & 0xff);
    std::string strResult;
    for (const Tree& oLine : HostJson::ReadLines(m_oDir / "out"))
    {
        if (oLine.get<long>("screen.box.number", 0) == 8660)
            strResult = oLine.get<std::string>("screen.box.text", "");
    }
    EXPECT_EQ("Of 2 lines chosen, 2 were imported into the job.\n"
              "Line names changed for the job's lists of lines (a comma, blanks at an end): 2 (see the log).\n"
              "The importer's log is CVI.txt in the importer's folder.",
              strResult);
    EXPECT_EQ(Layers(L"Comma"), std::vector<std::string>{"0: Main; North; Edge Main; North"});
}

} // namespace
