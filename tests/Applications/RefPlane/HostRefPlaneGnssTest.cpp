// The demo's measuring walk with the GNSS receiver on DemoWallGnss, the wall in UTM
// coordinates: the one task, the plane from the wall's points, the rover in front of it
// occupied and stored with its plane results, checked against an independent fit; a store
// the job refuses leaves nothing and the next one stores the point once.
#include "HostProbeFixture.h"
#include "WallFit.h"

#include <cmath>
#include <fstream>

namespace
{
namespace fs = std::filesystem;

class HostRefPlaneGnssTest : public HostProbeFixture
{
protected:
    void ImportTheWall()
    {
        const std::string strImport = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --import-points " +
                                      (Demo() / "data" / "demo-wall-gnss.txt").string() +
                                      " --job DemoWallGnss --coordsys EPSG:32632+5773 --data " + m_oRoot.string() +
                                      " >/dev/null";
        EXPECT_EQ(0, std::system(strImport.c_str()));
    }
    // The demo's walk, its keys after the wizard's last F1 replaced by the given ones when
    // there are any.
    std::vector<Tree> WalkTheDemo(const std::string& strMeasuring = std::string())
    {
        ImportTheWall();
        fs::path oKeys = Demo() / "flatface-gnss.keys";
        if (!strMeasuring.empty())
        {
            std::ifstream oDemo(oKeys);
            oKeys = m_oRoot / "gnss.keys";
            std::ofstream oOut(oKeys);
            std::string strLine;
            while (std::getline(oDemo, strLine) && strLine != "WAIT 1000")
            {
                oOut << strLine << "\n";
            }
            oOut << strLine << "\n" << strMeasuring;
        }
        return Walk(oKeys, "DemoWallGnss", "--load FlatfaceGPS --sensor gnss --start 10035");
    }
    std::string Job() const { return (m_oRoot / "LocalMemory" / "DemoWallGnss.tdb").string(); }
    std::string Field(const std::string& strKey) const
    {
        return Sql(Job(), "SELECT f.value FROM fields f JOIN records r ON r.id = f.record_id WHERE r.table_name = "
                          "'REPMeasurePnts' AND f.key = '" + strKey + "'");
    }
};

TEST_F(HostRefPlaneGnssTest, TheRoverOccupiedAndStoredWithItsOffsetsFromThePlane)
{
    const std::vector<Tree> vecScreens = WalkTheDemo();
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    EXPECT_EQ(1u, HostJson::LineOf(vecScreens.front(), 1).get_child("entries").size()) << "measuring only";
    // The ten points the walk defines the plane with, the rover in front of them.
    const Eigen::Vector3d vecRover(465004.7922, 5247003.6104, 501.5279);
    const WallFitS oFit = FitWall(Demo() / "data" / "demo-wall-gnss.txt", "W7", vecRover);
    const double dDistance = oFit.Distance(vecRover);
    const double dHeightDifference = oFit.HeightDifference(vecRover);
    // F1 occupies, F1 ends the occupation, F1 stores: one point, the keys following each.
    EXPECT_EQ("STOP", KeyCaption(After(vecScreens, "F1", 10), "F1"));
    const Tree& oOccupied = After(vecScreens, "F1", 11);
    EXPECT_EQ("STORE", KeyCaption(oOccupied, "F1"));
    EXPECT_EQ("0.200", Value(oOccupied, 2));
    EXPECT_NEAR(dHeightDifference, std::stod(Value(oOccupied, 3)), 0.0006);
    const Tree& oStored = After(vecScreens, "F1", 12);
    EXPECT_EQ("Point W13 stored.", oStored.get<std::string>("screen.info"));
    EXPECT_EQ("OCCUP", KeyCaption(oStored, "F1"));
    EXPECT_EQ(3, vecScreens.back().get<long>("exit"));

    EXPECT_EQ("W13\n", Sql(Job(), "SELECT p.name FROM records r JOIN points p ON p.id = r.owner_id "
                                  "WHERE r.table_name = 'REPMeasurePnts' AND r.owner_kind = 1"));
    const double dDeltaD = std::stod(Field("_DeltaD"));
    EXPECT_NEAR(0.200, dDeltaD, 0.0005);
    EXPECT_NEAR(dDistance, dDeltaD, 1e-6);
    EXPECT_NEAR(dHeightDifference, std::stod(Field("_DeltaHt")), 1e-6);
    EXPECT_NEAR(dDeltaD, std::stod(Field("_YCoordinate")), 1e-6);
    EXPECT_EQ("ApplRefPlane|3|10036\n", Sql(Job(), "SELECT name, version, type FROM applications"));
    EXPECT_EQ("", Sql(Job(), "SELECT f.value FROM fields f JOIN records r ON r.id = f.record_id WHERE "
                             "r.table_name = 'REPApplSettings' AND f.key LIKE '_Station%'"));
}

// The walk sets the configuration it relies on: after the probe's walk has left local plane
// coordinates by default, it walks as on a fresh folder.
TEST_F(HostRefPlaneGnssTest, TheWalkIsTheSameAfterAnotherConfiguration)
{
    Walk(Demo() / "refplane-config.keys");
    const std::vector<Tree> vecScreens = WalkTheDemo();
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    EXPECT_EQ("Point W13 stored.", After(vecScreens, "F1", 12).get<std::string>("screen.info"));
    EXPECT_EQ("W13\n", Sql(Job(), "SELECT p.name FROM records r JOIN points p ON p.id = r.owner_id "
                                  "WHERE r.table_name = 'REPMeasurePnts' AND r.owner_kind = 1"));
}

// Leaving is refused while occupying; with the occupation ended the question stores or
// discards the point, and the close waits for the next request.
TEST_F(HostRefPlaneGnssTest, LeavingWhileOccupyingIsRefusedAndAnEndedOccupationAsksFirst)
{
    struct CaseS
    {
        const char* pszAnswer;
        const char* pszPoints;
    };
    for (const CaseS& oCase : {CaseS{"F1", "12\n"}, CaseS{"F6", "13\n"}})
    {
        SCOPED_TRACE(oCase.pszAnswer);
        fs::remove_all(m_oRoot);
        fs::create_directories(m_oRoot);
        const std::vector<Tree> vecScreens =
            WalkTheDemo(std::string("F1\nWAIT 2000\nSHIFT F6\nF1\nSHIFT F6\n") + oCase.pszAnswer + "\nSHIFT F6\n");
        ASSERT_FALSE(vecScreens.empty());
        const Tree& oRefused = After(vecScreens, "SHIFT F6");
        EXPECT_EQ(std::vector<long>{5}, HostJson::Controllers(oRefused));
        EXPECT_EQ("An occupation is running: F1 stops it first.", oRefused.get<std::string>("screen.info"));
        EXPECT_EQ(1650, After(vecScreens, "(message box)").get<long>("screen.box.number"));
        const Tree& oAnswered = After(vecScreens, "SHIFT F6", 2);
        EXPECT_EQ(std::vector<long>{5}, HostJson::Controllers(oAnswered));
        EXPECT_EQ("OCCUP", KeyCaption(oAnswered, "F1"));
        EXPECT_EQ(3, vecScreens.back().get<long>("exit"));
        EXPECT_EQ(oCase.pszPoints, Sql(Job(), "SELECT count(*) FROM points"));
    }
}

// The point's WGS84 record has 9 fields, its plane results the next 5.
TEST_F(HostRefPlaneGnssTest, AFailedStoreLeavesTheOccupationAndTheRetryStoresThePointOnce)
{
    for (const char* pszFailure : {"FAIL STORE", "FAIL FIELD 10", "FAIL FIELD 14", "FAIL FIELD 3"})
    {
        SCOPED_TRACE(pszFailure);
        fs::remove_all(m_oRoot);
        fs::create_directories(m_oRoot);
        const std::vector<Tree> vecScreens =
            WalkTheDemo(std::string("F1\nWAIT 3000\nF1\n") + pszFailure + "\nF1\nF6\nF1\nSHIFT F6\n");
        ASSERT_FALSE(vecScreens.empty());
        long lBoxes = 0;
        for (const Tree& oScreen : vecScreens)
        {
            lBoxes += oScreen.get<long>("screen.box.number", 0) == 9997 ? 1 : 0;
        }
        EXPECT_EQ(1, lBoxes) << "the error told once";
        EXPECT_EQ("STORE", KeyCaption(After(vecScreens, "F1", 12), "F1")) << "the occupation waits";
        EXPECT_EQ("Point W13 stored.", After(vecScreens, "F1", 13).get<std::string>("screen.info"));
        EXPECT_EQ("W13|1|1\n", Sql(Job(), "SELECT p.name, (SELECT count(*) FROM records r WHERE r.owner_kind = 1 AND "
                                          "r.owner_id = p.id AND r.table_name = 'GnssPosition'), (SELECT count(*) "
                                          "FROM records r WHERE r.owner_kind = 1 AND r.owner_id = p.id AND "
                                          "r.table_name = 'REPMeasurePnts') FROM points p WHERE p.name = 'W13'"));
        EXPECT_EQ("13\n", Sql(Job(), "SELECT count(*) FROM points"));
    }
}
// The point occupied and stored, then its id occupied and stored again: the averaging after
// the second store by the averaging mode (0 the mean, 1 two measurements compared, 2 none),
// and CONT on the averaging screen stores the mean and leads back to measuring.
TEST_F(HostRefPlaneGnssTest, AMeasurementOfAStoredPointIsAveragedAsTheAveragingModeSays)
{
    // The demo's point W13 occupied and stored by the 10th to 12th F1, occupied and stored
    // again by the 13th to 15th; on the averaging screen the 16th is CONT; a third
    // occupation's store is the 19th.
    const std::string strFirst = "F1\nWAIT 5000\nF1\nF1\n";
    const std::string strAgain = "TEXT W13\nF1\nWAIT 5000\nF1\nF1\n";
    struct CaseS
    {
        std::string strKeys;
        long lStore;
        std::string strInfo;
        std::vector<long> vlControllers;
        const char* pszPoints;
    };
    const CaseS aCases[] = {
        {"AVERAGING 0\n" + strAgain + "F1\n", 15, "Averaging starts.", {5, 3}, "3\n"},
        {"AVERAGING 1\n" + strAgain + "F1\n", 15, "The point has two measurements: averaging starts.", {5, 3}, "3\n"},
        {"AVERAGING 1\n" + strAgain + "F1\n" + strAgain, 19, "3 measurements of the point. Averaging needs two.", {5},
         "4\n"},
        {"AVERAGING 2\n" + strAgain, 15, "Point W13 stored.", {5}, "2\n"},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.strKeys);
        fs::remove_all(m_oRoot);
        fs::create_directories(m_oRoot);
        const std::vector<Tree> vecScreens = WalkTheDemo(strFirst + oCase.strKeys + "SHIFT F6\n");
        ASSERT_FALSE(vecScreens.empty());
        ExpectEveryKeyTaken(vecScreens);
        EXPECT_EQ("Point W13 stored.", After(vecScreens, "F1", 12).get<std::string>("screen.info"));
        const Tree& oStored = After(vecScreens, "F1", oCase.lStore);
        EXPECT_EQ(oCase.strInfo, oStored.get<std::string>("screen.info"));
        EXPECT_EQ(oCase.vlControllers, HostJson::Controllers(oStored));
        EXPECT_EQ(3, vecScreens.back().get<long>("exit")) << "back to measuring, which SHIFT F6 quits";
        EXPECT_EQ(oCase.pszPoints, Sql(Job(), "SELECT count(*) FROM points WHERE name = 'W13'"));
    }
}

// The stored point's values leave the page with it: the next id shows none until the
// receiver's next position, which is the antenna's own and no longer the stored point's.
TEST_F(HostRefPlaneGnssTest, TheNextIdShowsNoValuesOfTheStoredPoint)
{
    const std::vector<Tree> vecScreens = WalkTheDemo("F1\nWAIT 5000\nF1\nF1\nWAIT 1000\nSHIFT F6\n");
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    const Tree& oStored = After(vecScreens, "F1", 12);
    EXPECT_EQ("Point W13 stored.", oStored.get<std::string>("screen.info"));
    EXPECT_EQ("W14", Value(oStored, 150));
    for (const long lLine : {2, 3, 4, 5, 6})
    {
        EXPECT_EQ("-----", Value(oStored, lLine)) << "line " << lLine;
    }
    EXPECT_EQ("0.200", Value(After(vecScreens, "WAIT 1000", 2), 2));
}

// SHIFT F5 takes the receiver's point ids from the surveyor's own sequence, starting where the
// running ones stand: the occupied point is stored under the id typed, and the key goes back.
TEST_F(HostRefPlaneGnssTest, ShiftF5TakesThePointIdFromTheSurveyorsOwnSequence)
{
    const std::vector<Tree> vecScreens =
        WalkTheDemo("SHIFT F5\nTEXT G1\nF1\nWAIT 5000\nF1\nF1\nSHIFT F5\nSHIFT F6\n");
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    EXPECT_EQ("INDIV", KeyCaption(After(vecScreens, "WAIT 1000"), "SHIFT F5"));
    const Tree& oOwn = After(vecScreens, "SHIFT F5");
    EXPECT_EQ("RUN", KeyCaption(oOwn, "SHIFT F5"));
    EXPECT_EQ("W13", Value(oOwn, 150));
    EXPECT_EQ("Point G1 stored.", After(vecScreens, "F1", 12).get<std::string>("screen.info"));
    const Tree& oRunning = After(vecScreens, "SHIFT F5", 2);
    EXPECT_EQ("INDIV", KeyCaption(oRunning, "SHIFT F5"));
    EXPECT_EQ("W13", Value(oRunning, 150));
    EXPECT_EQ("G1\n", Sql(Job(), "SELECT p.name FROM records r JOIN points p ON p.id = r.owner_id "
                                 "WHERE r.table_name = 'REPMeasurePnts' AND r.owner_kind = 1"));
}
} // namespace

// A plane by measuring with the receiver: each point the survey stores joins the plane, and
// the survey's POINTS key leads on to them.
TEST_F(HostRefPlaneGnssTest, APlaneMeasuredWithTheReceiverTakesThePointsItStores)
{
    ImportTheWall();
    const fs::path oKeys = m_oRoot / "measure.keys";
    std::ofstream(oKeys) << "SHIFT F2\nTEXT 0\nDOWN\nTEXT 0.05\nDOWN\nTEXT 0\nF1\n"
                            "F1\nSELECT 0\nF1\nTEXT WallM\nF1\nFIX FIXED\n"
                            "ROVER 465000.0 5247000.0 500.0 2\nWAIT 1000\nF1\nWAIT 5000\nF1\nF1\n"
                            "ROVER 465009.6 5247007.2 500.0 2\nWAIT 1000\nF1\nWAIT 5000\nF1\nF1\n"
                            "F5\nESC\nESC\nESC\nESC\nESC\n";
    const std::vector<Tree> vecScreens = Walk(oKeys, "DemoWallGnss", "--load FlatfaceGPS --sensor gnss --start 10035");
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    EXPECT_EQ("POINTS", KeyCaption(After(vecScreens, "FIX FIXED"), "F5"));
    EXPECT_EQ("2", Value(After(vecScreens, "F5"), 6)) << "points in use";
}
