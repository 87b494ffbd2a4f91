// The reference planes through the host, as a surveyor walks them in the test application:
// the configuration with the set it leaves, and the points of a new plane from the wall of
// the demo job with their residuals against an independent fit.
#include "HostProbeFixture.h"
#include "../../Platform/Host/HostJsonTree.h"
#include "Common/ConfigSetArchiveC.h"

#include <Eigen/Dense>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;

class HostRefPlaneProbeTest : public HostProbeFixture
{
};
} // namespace

TEST_F(HostRefPlaneProbeTest, TheToleranceAndTheLocalDefaultAreStoredAndShownAgain)
{
    const std::vector<Tree> vecScreens =
        Walk(fs::path(FIELD_SOURCE_DIR) / "demo" / "refplane-config.keys");
    ASSERT_FALSE(vecScreens.empty());
    // Nothing stored yet: the defaults.
    EXPECT_EQ("0.300 m", Value(vecScreens.front(), 1));
    const Tree& oPage = After(vecScreens, "SHIFT F2");
    EXPECT_EQ("Reference plane configuration", oPage.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("0.300", Value(oPage, 10));
    // The display-mask line only while its box is ticked.
    EXPECT_FALSE(HasLine(oPage, 9010));
    const Tree& oStored = After(vecScreens, "F1");
    EXPECT_EQ("0.050 m", Value(oStored, 1));
    EXPECT_EQ("yes", Value(oStored, 2));
    const Tree& oAgain = After(vecScreens, "SHIFT F2", 2);
    EXPECT_EQ("0.050", Value(oAgain, 10));
    EXPECT_EQ(0, vecScreens.back().get<long>("screen.assertions", 0));
    // The set the next start reads: version 2, all seven values.
    ConfigSetArchiveC::SetSettingsFolder((m_oRoot / "Settings").string());
    ConfigSetArchiveC oArchive(10035, 0);
    unsigned long ulVersion = 0;
    ASSERT_TRUE(oArchive.GetVersionNumber(&ulVersion));
    EXPECT_EQ(2u, ulVersion);
    StringC strMask;
    bool bRedLaser = true, bLocal = false;
    double dTolerance = 0.0, dFaceScan = 0.0, dMap = 0.0;
    long lReserved = -1;
    ASSERT_TRUE(oArchive.ReadString(strMask) && oArchive.ReadBool(bRedLaser) && oArchive.ReadDouble(dTolerance) &&
                oArchive.ReadDouble(dFaceScan) && oArchive.ReadLong(lReserved) && oArchive.ReadDouble(dMap) &&
                oArchive.ReadBool(bLocal));
    EXPECT_TRUE(strMask.IsEmpty());
    EXPECT_EQ(0.05, dTolerance);
    EXPECT_EQ(0, lReserved);
    EXPECT_TRUE(bLocal);
}

TEST_F(HostRefPlaneProbeTest, TheDisplayMaskLineFollowsItsBox)
{
    const fs::path oKeys = m_oRoot / "mask.keys";
    std::ofstream(oKeys) << "SHIFT F2\nTEXT 1\nTEXT 0\nESC\nESC\n";
    const std::vector<Tree> vecScreens = Walk(oKeys);
    EXPECT_TRUE(HasLine(After(vecScreens, "TEXT 1"), 9010));
    EXPECT_FALSE(HasLine(After(vecScreens, "TEXT 0"), 9010));
}

TEST_F(HostRefPlaneProbeTest, ThePointsOfTheWallWithTheirResiduals)
{
    const fs::path oWall = fs::path(FIELD_SOURCE_DIR) / "demo" / "data" / "demo-wall.txt";
    const std::string strImport = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --import-points " + oWall.string() +
                                  " --job DemoWall --data " + m_oRoot.string() + " >/dev/null";
    ASSERT_EQ(0, std::system(strImport.c_str()));
    const std::vector<Tree> vecScreens = Walk(fs::path(FIELD_SOURCE_DIR) / "demo" / "refplane-points.keys", "DemoWall");
    ASSERT_FALSE(vecScreens.empty());
    // The point without a height is refused with its reason; later the delete question.
    std::vector<long> vecBoxes;
    for (const Tree& oScreen : vecScreens)
    {
        if (const long lBox = oScreen.get<long>("screen.box.number", 0); lBox != 0)
        {
            vecBoxes.push_back(lBox);
        }
    }
    EXPECT_EQ((std::vector<long>{6309, 67}), vecBoxes);
    // Eleven points in the fit: their residuals are those of an independent fit.
    std::ifstream oFile(oWall);
    std::string strLine;
    Eigen::Matrix3Xd matPoints(3, 11);
    int nPoints = 0;
    while (std::getline(oFile, strLine))
    {
        double dE = 0.0, dN = 0.0, dH = 0.0;
        char szId[16] = {};
        if (strLine[0] != '#' && std::sscanf(strLine.c_str(), "%15[^,],%lf,%lf,%lf", szId, &dE, &dN, &dH) == 4)
        {
            matPoints.col(nPoints++) = Eigen::Vector3d(dE, dN, dH);
        }
    }
    ASSERT_EQ(11, nPoints);
    const Eigen::Vector3d vecCentroid = matPoints.rowwise().mean();
    const Eigen::Matrix3Xd matCentred = matPoints.colwise() - vecCentroid;
    const Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> oSolver(matCentred * matCentred.transpose());
    // The host shows the screen of the key that opened the box once the box is answered.
    const std::vector<std::string> vecFitted = Rows(After(vecScreens, "F1", 2));
    ASSERT_EQ(12u, vecFitted.size());
    for (int k = 0; k < 11; ++k)
    {
        const double dResidual = std::fabs(oSolver.eigenvectors().col(0).dot(matCentred.col(k)));
        const std::string& strRow = vecFitted[static_cast<size_t>(k)];
        const size_t nDistance = strRow.find('|', strRow.find('|', strRow.find('|') + 1) + 1) + 1;
        EXPECT_NEAR(dResidual, std::fabs(std::stod(strRow.substr(nDistance))), 0.0006) << strRow;
        EXPECT_EQ(dResidual > 0.3, strRow[0] == '!') << strRow;
    }
    EXPECT_EQ("|W12||-----|No", vecFitted[11]);
    // W7 switched out: half a metre from the wall through the others, still flagged.
    const std::vector<std::string> vecWithout = Rows(After(vecScreens, "F3"));
    EXPECT_EQ("!|W7||0.500|No", vecWithout[6]);
    EXPECT_EQ("|W1|*|0.000|Yes", vecWithout[0]);
    EXPECT_EQ("|W9|*|0.000|Yes", Rows(After(vecScreens, "SHIFT F4"))[8]);
    const Tree& oGeneral = After(vecScreens, "LEFT");
    EXPECT_EQ("10", Value(oGeneral, 6));
    EXPECT_EQ("0.000", Value(oGeneral, 18));
    // Accepted: the probe shows the fit, and the plane is stored as Wall1.
    const Tree& oAccepted = After(vecScreens, "F1", 3);
    EXPECT_EQ("10", Value(oAccepted, 3));
    EXPECT_EQ("stored: Wall1", After(vecScreens, "F2", 2).get<std::string>("screen.message"));
    // The job as another program reads it: a feature of type 6 with its points, their use
    // flags and job point keys, and its settings.
    const std::string strJob = (m_oRoot / "LocalMemory" / "DemoWall.tdb").string();
    EXPECT_EQ("Wall1|6\n", Sql(strJob, "SELECT name, type FROM features"));
    const std::string strPoints = Sql(strJob, "SELECT f.value FROM fields f JOIN records r ON r.id = f.record_id "
                                              "WHERE r.owner_kind = 2 AND r.table_name = 'FeatureShape' "
                                              "AND f.key = '_Plan'");
    std::istringstream oPoints(strPoints);
    std::vector<std::pair<int, int>> vecFlags;
    for (std::string strPoint; std::getline(oPoints, strPoint) && vecFlags.size() < 12;)
    {
        double dE, dN, dH;
        int nEnabled = -1, nKey = -1;
        if (std::sscanf(strPoint.c_str(), "%lf %lf %lf %d %d", &dE, &dN, &dH, &nEnabled, &nKey) == 5)
        {
            vecFlags.emplace_back(nKey, nEnabled);
        }
    }
    ASSERT_EQ(12u, vecFlags.size());
    for (int k = 0; k < 12; ++k)
    {
        EXPECT_EQ(k + 1, vecFlags[static_cast<size_t>(k)].first);
        EXPECT_EQ(k == 6 || k == 11 ? 0 : 1, vecFlags[static_cast<size_t>(k)].second) << k;
    }
    EXPECT_EQ("_CoordType|1\n_OffsetDefKind|0\n_OriginPointRef|9\n",
              Sql(strJob, "SELECT f.key, f.value FROM fields f JOIN records r ON r.id = f.record_id "
                          "WHERE r.table_name = 'REPPlaneSettings' AND f.key IN "
                          "('_CoordType', '_OffsetDefKind', '_OriginPointRef') ORDER BY f.key"));
    EXPECT_EQ(0, vecScreens.back().get<long>("screen.assertions", 0));
    // The job's planes: Wall1 with its twelve points; deleting it declined, it is chosen.
    const std::vector<std::string> vecPlanes = Rows(After(vecScreens, "RIGHT", 4));
    ASSERT_EQ(1u, vecPlanes.size());
    EXPECT_EQ("Wall1", vecPlanes[0].substr(0, vecPlanes[0].find('|')));
    EXPECT_EQ("12", vecPlanes[0].substr(vecPlanes[0].rfind('|') + 1));
    EXPECT_EQ(1u, Rows(After(vecScreens, "F4")).size());
    EXPECT_EQ("chosen: Wall1", After(vecScreens, "ENTER").get<std::string>("screen.message"));
    // Deleted after the question: the table is empty, F4 gone, and so are the plane's
    // records in the job.
    const fs::path oDelete = m_oRoot / "delete.keys";
    std::ofstream(oDelete) << "SHIFT F1\nF4\nF6\nESC\nESC\n";
    const std::vector<Tree> vecDeleted = Walk(oDelete, "DemoWall");
    const Tree& oEmpty = After(vecDeleted, "F4");
    EXPECT_TRUE(Rows(oEmpty).empty());
    EXPECT_EQ("", KeyCaption(oEmpty, "F4"));
    EXPECT_EQ("", Sql(strJob, "SELECT name FROM features"));
    EXPECT_EQ("", Sql(strJob, "SELECT id FROM records WHERE owner_kind = 2"));
    EXPECT_EQ(0, vecDeleted.back().get<long>("screen.assertions", 0));
    // The page shown last (the general page, left for the points page again) is kept: a
    // walk that leaves the general page open finds it open next time.
    const fs::path oKeys = m_oRoot / "general.keys";
    std::ofstream(oKeys) << "F1\nLEFT\nESC\nF1\nESC\nESC\n";
    const std::vector<Tree> vecAgain = Walk(oKeys, "DemoWall");
    EXPECT_EQ("Points", ActiveTab(After(vecAgain, "F1")));
    EXPECT_EQ("General", ActiveTab(After(vecAgain, "F1", 2)));
}

// The demo's points walk after its configuration, whose local plane coordinates need a
// point on the positive side: the station set up first gives it, so the list has its
// residuals with W7 flagged, the map its view onto the plane, and Wall1 keeps the station.
TEST_F(HostRefPlaneProbeTest, AfterTheConfigurationTheWallHasItsResidualsAndItsPlaneView)
{
    const std::vector<Tree> vecScreens = WalkToTheWallsFirstPlane();
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    const Tree& oSwitchedOut = After(vecScreens, "F3");
    EXPECT_EQ("!|W7||0.500|No", Rows(oSwitchedOut)[6]);
    EXPECT_EQ("|W1|*|0.000|Yes", Rows(oSwitchedOut)[0]);
    EXPECT_EQ("", oSwitchedOut.get<std::string>("screen.info"));
    EXPECT_EQ(3, After(vecScreens, "MAPKEY 204").get<int>("screen.map.mode"));
    EXPECT_EQ("stored: Wall1", After(vecScreens, "F2", 2).get<std::string>("screen.message"));
    const std::string strJob = (m_oRoot / "LocalMemory" / "DemoWall.tdb").string();
    EXPECT_EQ("0|S1\n", Sql(strJob, "SELECT c.value, pt.name FROM fields c JOIN fields f ON f.record_id = c.record_id "
                                    "JOIN records r ON r.id = f.record_id JOIN points pt ON pt.id = f.value "
                                    "WHERE r.table_name = 'REPPlaneSettings' AND c.key = '_CoordType' "
                                    "AND f.key = '_+SidePointRef'"));
}

// The define-plane wizard of the demo on the wall with Wall1 stored: the taken name
// refused, Wall2 stored with its local system, orientation and offset, and both stored
// planes chosen in turn.
TEST_F(HostRefPlaneProbeTest, TheWizardStoresASecondPlaneAndChoosesStoredOnes)
{
    ASSERT_FALSE(WalkToTheWallsFirstPlane().empty());
    const std::vector<Tree> vecScreens = Walk(Demo() / "refplane-define.keys", "DemoWall");
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    std::vector<long> vecBoxes;
    for (const Tree& oScreen : vecScreens)
    {
        if (const long lBox = oScreen.get<long>("screen.box.number", 0); lBox != 0 && (vecBoxes.empty() || vecBoxes.back() != lBox))
        {
            vecBoxes.push_back(lBox);
        }
    }
    EXPECT_EQ((std::vector<long>{65}), vecBoxes);
    // The points panel fits the ten points against the station's side; the origin panel
    // proposes the station for it.
    for (const std::string& strRow : Rows(After(vecScreens, "F1", 4)))
    {
        EXPECT_NE(std::string::npos, strRow.find("|0.000|Yes")) << strRow;
    }
    EXPECT_EQ("S1", Value(After(vecScreens, "F1", 5), 17));
    // Continue on the offset panel stored the plane before the wizard ended.
    EXPECT_EQ("wizard 1, active plane: Wall2", After(vecScreens, "F1", 8).get<std::string>("screen.message"));
    const std::string strJob = (m_oRoot / "LocalMemory" / "DemoWall.tdb").string();
    EXPECT_EQ("Wall1\nWall2\n", Sql(strJob, "SELECT name FROM features WHERE type = 6 ORDER BY id"));
    EXPECT_EQ("_CoordType|0\n_OffsetDefKind|2\n_OffsetVal|0.25\n_OrientGridType|1\n_OriginLocalX|100.0\n"
              "_OriginLocalZ|10.0\n",
              Sql(strJob, "SELECT f.key, f.value FROM fields f JOIN records r ON r.id = f.record_id "
                          "JOIN features p ON p.id = r.owner_id WHERE r.owner_kind = 2 AND p.name = 'Wall2' "
                          "AND r.table_name = 'REPPlaneSettings' AND f.key IN ('_CoordType', '_OffsetDefKind', "
                          "'_OffsetVal', '_OrientGridType', '_OriginLocalX', '_OriginLocalZ') ORDER BY f.key"));
    // The stored planes: the page describes the plane its list shows.
    const Tree& oChosen = After(vecScreens, "SELECT 1", 3);
    EXPECT_EQ("Wall2", Value(oChosen, 3));
    EXPECT_EQ("10", Value(oChosen, 6));
    EXPECT_EQ("wizard 1, active plane: Wall1", After(vecScreens, "F1", 10).get<std::string>("screen.message"));
    EXPECT_EQ("wizard 1, active plane: Wall2", After(vecScreens, "F1", 12).get<std::string>("screen.message"));
}
