// The demo's walk through surfaces and volumes on the demo stockpile, as ./run demo runs
// it: the pile's point file made by the demo data script, imported, every point picked
// into a new surface, the boundary made from the convex hull, which is the base ring, the
// triangulation's results, the triangulation stored as a DTM job and a DXF file, and the
// pile's volume above its base.
#include "HostJson.h"
#include "HostPileDtm.h"
#include "HostRunFolder.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbVariantC.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using HostJson::Tree;
using HostRun::HOST;

namespace
{
class HostTerravolDemoTest : public HostRun::FolderTest
{
protected:
    HostTerravolDemoTest() : FolderTest("terravoldemo") {}

    // The first screen after the command, from a line on.
    static const Tree* Find(const std::vector<Tree>& vLines, const std::string& strCommand, size_t nFrom = 0)
    {
        for (size_t n = nFrom; n < vLines.size(); ++n)
        {
            if (vLines[n].get<std::string>("command", "") == strCommand)
            {
                return &vLines[n];
            }
        }
        return nullptr;
    }

    static std::vector<Tree> Rows(const Tree& oScreen)
    {
        std::vector<Tree> vRows;
        for (const auto& oLine : oScreen.get_child("screen.lines"))
        {
            if (const auto oTable = oLine.second.get_child_optional("rows"))
            {
                for (const auto& oRow : *oTable)
                {
                    vRows.push_back(oRow.second);
                }
            }
        }
        return vRows;
    }

    // The values of a screen's lines by id.
    static std::map<long, std::string> Values(const Tree& oScreen)
    {
        std::map<long, std::string> mapValues;
        for (const auto& oLine : oScreen.get_child("screen.lines"))
        {
            mapValues[oLine.second.get<long>("id")] = oLine.second.get<std::string>("value");
        }
        return mapValues;
    }

    static std::vector<long> LineIds(const Tree& oScreen)
    {
        std::vector<long> vlIds;
        for (const auto& oLine : oScreen.get_child("screen.lines"))
        {
            vlIds.push_back(std::max(0L, oLine.second.get<long>("id")));
        }
        return vlIds;
    }

    static double Raw(const Tree& oScreen, long lId)
    {
        for (const auto& oLine : oScreen.get_child("screen.lines"))
        {
            if (oLine.second.get<long>("id") == lId)
            {
                return oLine.second.get<double>("raw");
            }
        }
        ADD_FAILURE() << "no line " << lId;
        return 0.0;
    }

    // The integral of the height over the plan of triangles (x y z of each corner).
    static double VolumeToZero(const std::vector<std::array<double, 9>>& vecTriangles)
    {
        double dVolume = 0.0;
        for (const auto& a : vecTriangles)
        {
            const double dArea = 0.5 * std::fabs((a[3] - a[0]) * (a[7] - a[1]) - (a[6] - a[0]) * (a[4] - a[1]));
            dVolume += dArea * (a[2] + a[5] + a[8]) / 3.0;
        }
        return dVolume;
    }

    // The pile's volume above its base, from the faces of the DXF file (lines of the face
    // reader: layer, then four corners) and the base ring of the point file: a plane base
    // gives the same integral however its ring is cut into triangles.
    static double PileVolume(const std::vector<std::string>& vecFaces, const std::string& strPoints)
    {
        std::vector<std::array<double, 9>> vecSurface;
        for (const std::string& strFace : vecFaces)
        {
            std::istringstream oIn(strFace);
            std::string strLayer;
            std::array<double, 9> aCorners{};
            oIn >> strLayer;
            for (double& d : aCorners)
            {
                oIn >> d;
            }
            vecSurface.push_back(aCorners);
        }
        std::vector<std::array<double, 3>> vecRing;
        std::ifstream oPoints(strPoints);
        for (std::string strLine; std::getline(oPoints, strLine);)
        {
            if (strLine.size() > 5 && strLine.compare(strLine.size() - 5, 5, ",BASE") == 0)
            {
                std::replace(strLine.begin(), strLine.end(), ',', ' ');
                std::istringstream oIn(strLine);
                std::string strId;
                std::array<double, 3> aPoint{};
                oIn >> strId >> aPoint[0] >> aPoint[1] >> aPoint[2];
                vecRing.push_back(aPoint);
            }
        }
        double dEast = 0.0;
        double dNorth = 0.0;
        for (const auto& a : vecRing)
        {
            dEast += a[0] / static_cast<double>(vecRing.size());
            dNorth += a[1] / static_cast<double>(vecRing.size());
        }
        std::sort(vecRing.begin(), vecRing.end(), [&](const auto& a, const auto& b) {
            return std::atan2(a[1] - dNorth, a[0] - dEast) < std::atan2(b[1] - dNorth, b[0] - dEast);
        });
        std::vector<std::array<double, 9>> vecBase;
        for (size_t n = 1; n + 1 < vecRing.size(); ++n)
        {
            const auto& a = vecRing[0];
            const auto& b = vecRing[n];
            const auto& c = vecRing[n + 1];
            vecBase.push_back({a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2]});
        }
        return VolumeToZero(vecSurface) - VolumeToZero(vecBase);
    }
};

TEST_F(HostTerravolDemoTest, ThePileIsTriangulatedInsideItsBaseRingAndStored)
{
    // The file the demo imports is the one its script makes.
    const std::string strPoints = std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-pile.txt";
    ASSERT_EQ(0, System("/usr/bin/python3 " + std::string(FIELD_SOURCE_DIR) + "/demo/data/make-demo-pile.py " +
                        (m_oFolder / "pile.txt").string()));
    EXPECT_EQ(0, System("cmp " + strPoints + " " + (m_oFolder / "pile.txt").string()));
    ASSERT_EQ(0, System(HOST + " --import-points " + strPoints + " --job DemoPile --data " + Data()));
    ASSERT_EQ(0, System(HOST + " --data " + Data() + " --load Terravol --start 16002 --meas-job DemoPile --screen json --keys " +
                        FIELD_SOURCE_DIR + "/demo/terravol-pile.keys"));
    fs::rename(m_oFolder / "out", m_oFolder / "screens");
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "screens");
    ASSERT_FALSE(vLines.empty());
    EXPECT_EQ("Surfaces and volumes", vLines.front().get<std::string>("screen.dialog.title"));

    const Tree* poPicker = Find(vLines, "F2");
    ASSERT_NE(nullptr, poPicker);
    EXPECT_EQ("Choose Points", poPicker->get<std::string>("screen.dialog.title"));
    EXPECT_EQ(31u, Rows(*poPicker).size());

    const Tree* poAdded = Find(vLines, "SELECT 31");
    ASSERT_NE(nullptr, poAdded);
    const Tree& oPoints = *(poAdded + 1);
    EXPECT_EQ("31 points added", oPoints.get<std::string>("screen.info"));
    EXPECT_EQ(31u, Rows(oPoints).size());

    // The convex hull is asked for, made and put in order: the twelve points of the base.
    const Tree* poAsk = Find(vLines, "(message box)");
    ASSERT_NE(nullptr, poAsk);
    EXPECT_EQ(6411, poAsk->get<long>("screen.box.number"));
    EXPECT_EQ("The boundary was put in order.", (poAsk + 1)->get<std::string>("screen.box.text"));
    const Tree& oBoundary = *(poAsk + 2);
    EXPECT_EQ("Boundary", oBoundary.get<std::string>("screen.dialog.title"));
    const std::vector<Tree> vBoundary = Rows(oBoundary);
    ASSERT_EQ(12u, vBoundary.size());
    std::set<std::string> setIds;
    for (const Tree& oRow : vBoundary)
    {
        EXPECT_EQ("BASE", oRow.get_child("cells").rbegin()->second.get_value<std::string>());
        setIds.insert(oRow.get_child("cells").begin()->second.get_value<std::string>());
    }
    EXPECT_EQ(12u, setIds.size());

    // A tap on the boundary's map picks the base ring's point 4, which the points page then
    // shows as its row; only boundary points can be picked there, and F4 is not offered.
    const Tree* poTap = Find(vLines, "TAP 2998.172 6014.888");
    ASSERT_NE(nullptr, poTap);
    std::string strPicked;
    for (const auto& oLayer : poTap->get_child("screen.map.layers"))
    {
        strPicked += std::to_string(oLayer.second.get<long>("id")) + ":" +
                     std::to_string(oLayer.second.get_child("selection").size()) + " ";
    }
    EXPECT_EQ("1:0 2:0 3:0 4:0 5:0 6:1 ", strPicked);
    std::map<std::string, std::string> mapKeys;
    for (const auto& oKey : poTap->get_child("screen.keys"))
    {
        mapKeys[oKey.second.get<std::string>("key")] = oKey.second.get<std::string>("caption");
    }
    EXPECT_EQ("", mapKeys["F4"]);
    EXPECT_EQ("DEL", mapKeys["F5"]);
    const Tree& oPickedRow = *(poTap + 1);
    std::string strRow;
    const Tree oNoRows;
    for (const auto& oLine : oPickedRow.get_child("screen.lines"))
    {
        for (const auto& oRow : oLine.second.get_child("rows", oNoRows))
        {
            if (oRow.second.get<long>("id") == oLine.second.get<long>("selectedRow", -1))
            {
                strRow = oRow.second.get_child("cells").begin()->second.get_value<std::string>();
            }
        }
    }
    EXPECT_EQ("4", strRow);

    // The results: every point is a node, the top the highest.
    const Tree* poSummary = Find(vLines, "F1", static_cast<size_t>(poAsk - vLines.data()) + 3);
    ASSERT_NE(nullptr, poSummary);
    EXPECT_EQ("Triangulation Results", poSummary->get<std::string>("screen.dialog.title"));
    const Tree* poDetails = Find(vLines, "RIGHT", static_cast<size_t>(poSummary - vLines.data()));
    ASSERT_NE(nullptr, poDetails);
    const std::map<long, std::string> mapDetails = Values(*poDetails);
    EXPECT_EQ("31", mapDetails.at(1));
    EXPECT_EQ("126.000", mapDetails.at(3));

    // The map page: the job's and the surface's points, the base ring closed with width 2
    // and the 78 edges of the 48 triangles with width 1, its picture in the data folder.
    const Tree* poMap = Find(vLines, "DUMP");
    ASSERT_NE(nullptr, poMap);
    std::string strActiveTab;
    for (const auto& oTab : poMap->get_child("screen.tabs"))
    {
        strActiveTab = oTab.second.get<bool>("active") ? oTab.second.get<std::string>("title") : strActiveTab;
    }
    EXPECT_EQ("Map", strActiveTab);
    std::string strLayers;
    for (const auto& oLayer : poMap->get_child("screen.map.layers"))
    {
        strLayers += (strLayers.empty() ? "" : " ") + std::to_string(oLayer.second.get<long>("id")) + ":" +
                     oLayer.second.get<std::string>("kind") + (oLayer.second.get<bool>("selectable") ? "*" : "");
    }
    EXPECT_EQ("1:points 2:lines 3:areas 4:graphics 5:points", strLayers);
    std::map<long, std::map<long, size_t>> mapDrawn;
    for (const auto& oDrawn : poMap->get_child("screen.map.primitives"))
    {
        ++mapDrawn[oDrawn.second.get<long>("layer")][oDrawn.second.get<long>("width")];
    }
    EXPECT_EQ((std::map<long, size_t>{{1, 78}, {2, 12}}), mapDrawn[4]);
    EXPECT_EQ(31u, mapDrawn[5][1]);
    EXPECT_TRUE(fs::exists(m_oFolder / "data" / "map-16002-10-1.svg"));

    // The DTM store: its page, the bar while the job is written, the message and the job.
    const Tree* poDtmPage = Find(vLines, "F3");
    ASSERT_NE(nullptr, poDtmPage);
    const std::map<long, std::string> mapDtmPage = Values(*poDtmPage);
    EXPECT_EQ("Store as DTM", poDtmPage->get<std::string>("screen.dialog.title")) << "named by what it does, as its DXF twin";
    EXPECT_EQ("Pile", mapDtmPage.at(2)) << "the DTM job's name";
    EXPECT_EQ("48", mapDtmPage.at(3));
    EXPECT_EQ("----", mapDtmPage.at(4));
    const Tree& oStoring = *(poDtmPage + 1);
    EXPECT_EQ("DTM saved", oStoring.get<std::string>("screen.box.text"));
    EXPECT_LT(0, oStoring.get<long>("screen.progress.position"));
    EXPECT_EQ("Store as DTM", oStoring.get<std::string>("screen.progress.text"));
    EXPECT_TRUE(fs::exists(m_oFolder / "data" / "PCCard" / "Pile.tdb"));
    // The road application's terrain loading finds the pile in that job, triangle by triangle.
    const GMP::RefCountPtrC<KRT::DtmC> spDtm = HostPile::LoadDtm(Data(), ODM::DEV_PCCard, L"Pile");
    ASSERT_TRUE(spDtm);
    EXPECT_EQ("Pile", spDtm->GetName());
    HostPile::ExpectPileModel(*spDtm, strPoints, 48);

    // The DXF file: one face a triangle, as a DXF reader finds them.
    const Tree* poDxf = Find(vLines, "F4");
    ASSERT_NE(nullptr, poDxf);
    EXPECT_EQ("Surface Pile was written to Pile.dxf.", (poDxf + 1)->get<std::string>("screen.box.text"));
    const fs::path oDxf = m_oFolder / "data" / "LocalMemory" / "Pile.dxf";
    ASSERT_EQ(0, System("/usr/bin/python3 " + std::string(FIELD_SOURCE_DIR) + "/tests/Applications/Terravol/dxf_faces.py " +
                        oDxf.string()));
    std::ifstream oFaces(m_oFolder / "out");
    std::string strFaces;
    std::vector<std::string> vecFaces;
    for (std::string strLine; std::getline(oFaces, strLine);)
    {
        strFaces = strLine;
        if (strLine.rfind("Triangulation ", 0) == 0)
        {
            vecFaces.push_back(strLine);
        }
    }
    EXPECT_EQ("Pile", Values(*poSummary).at(1));
    EXPECT_EQ("count 48", strFaces);

    // The stockpile volume: the method page on the pile, its results by the surveyor's keys.
    const Tree* poMethod = Find(vLines, "SELECT 5", static_cast<size_t>(poDxf - vLines.data()));
    ASSERT_NE(nullptr, poMethod);
    const Tree& oMethodPage = *(poMethod + 1);
    EXPECT_EQ("Volume", oMethodPage.get<std::string>("screen.dialog.title"));
    const std::map<long, std::string> mapMethod = Values(oMethodPage);
    EXPECT_EQ("Pile", mapMethod.at(2));
    EXPECT_EQ("48", mapMethod.at(3));
    EXPECT_EQ("Stockpile against its base", mapMethod.at(1));
    EXPECT_EQ((std::vector<long>{2, 3, 0, 1, 0, 0}), LineIds(oMethodPage)) << "no reference for a stockpile";
    const Tree* poVolume = Find(vLines, "F1", static_cast<size_t>(poMethod - vLines.data()) + 2);
    ASSERT_NE(nullptr, poVolume);
    EXPECT_EQ("Volume Results", poVolume->get<std::string>("screen.dialog.title"));
    EXPECT_EQ((std::vector<long>{1, 0, 0, 4, 5}), LineIds(*poVolume)) << "no cut or fill for a stockpile";
    const double dPile = PileVolume(vecFaces, strPoints);
    EXPECT_GT(dPile, 1000.0) << "a pile of some 6 m on a ring of 15 m";
    // Heights kept to the millimetre make the base ring a little uneven, so that two ways of
    // cutting it into triangles differ by some litres.
    const double dShown = Raw(*poVolume, 5);
    EXPECT_NEAR(dPile, dShown, 0.1);
    const double dArea = Raw(*poVolume, 4);
    EXPECT_NEAR(6.0 * 15.0 * 15.0 * std::sin(M_PI / 6.0), dArea, 0.1) << "the base ring's twelve-sided plan";
    const Tree* poVolumeDetails = Find(vLines, "RIGHT", static_cast<size_t>(poVolume - vLines.data()));
    ASSERT_NE(nullptr, poVolumeDetails);
    EXPECT_NEAR(dPile / dArea, Raw(*poVolumeDetails, 3), 1e-3) << "average thickness";
    EXPECT_NEAR(12.0 * 2.0 * 15.0 * std::sin(M_PI / 12.0), Raw(*poVolumeDetails, 4), 0.02) << "perimeter";
    EXPECT_EQ("126.000", Values(*poVolumeDetails).at(2));
    const Tree& oVolumeMap = *(poVolumeDetails + 1);
    EXPECT_EQ("RIGHT", oVolumeMap.get<std::string>("command"));
    std::vector<std::string> vecTabs;
    for (const auto& oTab : oVolumeMap.get_child("screen.tabs"))
    {
        vecTabs.push_back(oTab.second.get<std::string>("title") + (oTab.second.get<bool>("active") ? "*" : ""));
    }
    EXPECT_EQ((std::vector<std::string>{"Summary", "Details", "Map*"}), vecTabs);
    size_t nEdges = 0;
    for (const auto& oDrawn : oVolumeMap.get_child("screen.map.primitives"))
    {
        nEdges += oDrawn.second.get<long>("layer") == 4 && oDrawn.second.get<long>("width") == 1 ? 1 : 0;
    }
    EXPECT_EQ(78u, nEdges) << "the triangulation the volume was computed on";

    // The job holds one volume record: the method's text and the volume shown.
    ODM::DbStorageC::SetDataRoot(Data());
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    {
        ODM::DbDatabaseC oJob(&oConnection);
        oJob.OpenJob(StringC(L"DemoPile"), ODM::DbDatabaseC::OM_Read);
        const std::vector<ODM::DbObjectC> vecVolumes = oJob.FindApplications(16004);
        ASSERT_EQ(1u, vecVolumes.size());
        std::map<std::string, ODM::DbVariantC> mapFields;
        for (const ODM::DbGenericResultC& oRecord : oJob.ListRecords(vecVolumes.front()))
        {
            for (const std::string& strKey : oRecord.GetFieldKeys())
            {
                oRecord.GetField(strKey.c_str(), mapFields[strKey]);
            }
        }
        EXPECT_EQ(StringC(L"Stockpile against its base"), StringC(mapFields["_S_V_Method"].GetWText()));
        EXPECT_EQ(StringC(L"Pile"), StringC(mapFields["_S_V_Surface1"].GetWText()));
        EXPECT_NEAR(dShown, mapFields["_S_V_VolumeTotal"].GetDouble(), 1e-3);
        EXPECT_EQ(0.0, mapFields["_S_V_VolumeCut"].GetDouble());
        EXPECT_EQ(0.0, mapFields["_S_V_VolumeFill"].GetDouble());
    }
    oConnection.Close();

    EXPECT_EQ(3, vLines.back().get<long>("exit"));
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));
}

// A DTM job that cannot be written: the job database's box says what failed, then the page
// says that the DTM was not saved, and no DTM job is left.
TEST_F(HostTerravolDemoTest, AFailedDtmStoreSaysWhatFailedAndThatTheDtmWasNotSaved)
{
    const std::string strSource = std::string(FIELD_SOURCE_DIR);
    ASSERT_EQ(0, System(HOST + " --import-points " + strSource + "/demo/data/demo-pile.txt --job DemoPile --data " + Data()));
    // The demo's walk to the results, the store with its first field failing, out again.
    std::ifstream oDemo(strSource + "/demo/terravol-pile.keys");
    std::ofstream oKeys(m_oFolder / "keys");
    for (std::string strLine; std::getline(oDemo, strLine) && strLine != "F3";)
    {
        oKeys << strLine << "\n";
    }
    oKeys << "F3\nFAIL FIELD 1\nF1\nF6\nF6\nF1\nSELECT 6\nF1\n";
    oKeys.close();
    ASSERT_EQ(0, System(HOST + " --data " + Data() + " --load Terravol --start 16002 --meas-job DemoPile --screen json --keys " +
                        (m_oFolder / "keys").string()))
        << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    std::vector<std::string> vBoxes;
    for (size_t n = HostJson::Find(vLines, "FAIL FIELD 1"); n < vLines.size(); ++n)
    {
        const Tree& oLine = vLines[n];
        if (oLine.get<std::string>("command", "") == "(message box)")
        {
            vBoxes.push_back(oLine.get<std::string>("screen.box.text"));
        }
    }
    ASSERT_EQ(2u, vBoxes.size());
    EXPECT_EQ(0u, vBoxes[0].find("Job database error 900")) << vBoxes[0];
    EXPECT_EQ("Error saving DTM", vBoxes[1]);
    EXPECT_FALSE(fs::exists(m_oFolder / "data" / "PCCard" / "Pile.tdb"));
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));
}
} // namespace
