// The demo's walk through surfaces and volumes on the demo stockpile, as ./run demo runs
// it: the pile's point file made by the demo data script, imported, every point picked
// into a new surface, the boundary made from the convex hull, which is the base ring, the
// triangulation's results, and the triangulation stored as a DTM job and a DXF file.
#include "HostJson.h"
#include "HostPileDtm.h"
#include "HostRunFolder.h"

#include <map>
#include <set>

namespace fs = std::filesystem;
using boost::property_tree::ptree;
using HostRun::HOST;

namespace
{
class HostTerravolDemoTest : public HostRun::FolderTest
{
protected:
    HostTerravolDemoTest() : FolderTest("terravoldemo") {}

    // The first screen after the command, from a line on.
    static const ptree* Find(const std::vector<ptree>& vLines, const std::string& strCommand, size_t nFrom = 0)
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

    static std::vector<ptree> Rows(const ptree& oScreen)
    {
        std::vector<ptree> vRows;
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
    static std::map<long, std::string> Values(const ptree& oScreen)
    {
        std::map<long, std::string> mapValues;
        for (const auto& oLine : oScreen.get_child("screen.lines"))
        {
            mapValues[oLine.second.get<long>("id")] = oLine.second.get<std::string>("value");
        }
        return mapValues;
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
    const std::vector<ptree> vLines = HostJson::ReadLines(m_oFolder / "screens");
    ASSERT_FALSE(vLines.empty());
    EXPECT_EQ("Surfaces and volumes", vLines.front().get<std::string>("screen.dialog.title"));

    const ptree* poPicker = Find(vLines, "F2");
    ASSERT_NE(nullptr, poPicker);
    EXPECT_EQ("Choose Points", poPicker->get<std::string>("screen.dialog.title"));
    EXPECT_EQ(31u, Rows(*poPicker).size());

    const ptree* poAdded = Find(vLines, "SELECT 31");
    ASSERT_NE(nullptr, poAdded);
    const ptree& oPoints = *(poAdded + 1);
    EXPECT_EQ("31 points added", oPoints.get<std::string>("screen.info"));
    EXPECT_EQ(31u, Rows(oPoints).size());

    // The convex hull is asked for, made and put in order: the twelve points of the base.
    const ptree* poAsk = Find(vLines, "(message box)");
    ASSERT_NE(nullptr, poAsk);
    EXPECT_EQ(6411, poAsk->get<long>("screen.box.number"));
    EXPECT_EQ("The boundary was put in order.", (poAsk + 1)->get<std::string>("screen.box.text"));
    const ptree& oBoundary = *(poAsk + 2);
    EXPECT_EQ("Boundary", oBoundary.get<std::string>("screen.dialog.title"));
    const std::vector<ptree> vBoundary = Rows(oBoundary);
    ASSERT_EQ(12u, vBoundary.size());
    std::set<std::string> setIds;
    for (const ptree& oRow : vBoundary)
    {
        EXPECT_EQ("BASE", oRow.get_child("cells").rbegin()->second.get_value<std::string>());
        setIds.insert(oRow.get_child("cells").begin()->second.get_value<std::string>());
    }
    EXPECT_EQ(12u, setIds.size());

    // The results: every point is a node, the top the highest.
    const ptree* poSummary = Find(vLines, "F1", static_cast<size_t>(poAsk - vLines.data()) + 3);
    ASSERT_NE(nullptr, poSummary);
    EXPECT_EQ("Triangulation Results", poSummary->get<std::string>("screen.dialog.title"));
    const ptree* poDetails = Find(vLines, "RIGHT");
    ASSERT_NE(nullptr, poDetails);
    const std::map<long, std::string> mapDetails = Values(*poDetails);
    EXPECT_EQ("31", mapDetails.at(1));
    EXPECT_EQ("126.000", mapDetails.at(3));

    // The DTM store: its page, the bar while the job is written, the message and the job.
    const ptree* poDtmPage = Find(vLines, "F3");
    ASSERT_NE(nullptr, poDtmPage);
    const std::map<long, std::string> mapDtmPage = Values(*poDtmPage);
    EXPECT_EQ("Pile", mapDtmPage.at(2)) << "the DTM job's name";
    EXPECT_EQ("48", mapDtmPage.at(3));
    EXPECT_EQ("----", mapDtmPage.at(4));
    const ptree& oStoring = *(poDtmPage + 1);
    EXPECT_EQ("DTM saved", oStoring.get<std::string>("screen.box.text"));
    EXPECT_LT(0, oStoring.get<long>("screen.progress.position"));
    EXPECT_TRUE(fs::exists(m_oFolder / "data" / "PCCard" / "Pile.tdb"));
    // The road application's terrain loading finds the pile in that job, triangle by triangle.
    const GMP::RefCountPtrC<KRT::DtmC> spDtm = HostPile::LoadDtm(Data(), ODM::DEV_PCCard, L"Pile");
    ASSERT_TRUE(spDtm);
    EXPECT_EQ("Pile", spDtm->GetName());
    HostPile::ExpectPileModel(*spDtm, strPoints, 48);

    // The DXF file: one face a triangle, as a DXF reader finds them.
    const ptree* poDxf = Find(vLines, "F4");
    ASSERT_NE(nullptr, poDxf);
    EXPECT_EQ("Surface Pile was written to Pile.dxf.", (poDxf + 1)->get<std::string>("screen.box.text"));
    const fs::path oDxf = m_oFolder / "data" / "LocalMemory" / "Pile.dxf";
    ASSERT_EQ(0, System("/usr/bin/python3 " + std::string(FIELD_SOURCE_DIR) + "/tests/Applications/Terravol/dxf_faces.py " +
                        oDxf.string()));
    std::ifstream oFaces(m_oFolder / "out");
    std::string strFaces;
    for (std::string strLine; std::getline(oFaces, strLine);)
    {
        strFaces = strLine;
    }
    EXPECT_EQ("Pile", Values(*poSummary).at(1));
    EXPECT_EQ("count 48", strFaces);

    EXPECT_EQ(3, vLines.back().get<long>("exit"));
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));
}
} // namespace
