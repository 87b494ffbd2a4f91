// The demo's measuring walk with the total station on DemoWall: the prism in front of the
// wall measured and stored with its plane results, the sight without distance put onto the
// plane, a job point compared and stored, and what the job holds afterwards, checked against
// an independent fit of the wall's plane.
#include "HostProbeFixture.h"
#include "WallFit.h"

#include <cmath>
#include <fstream>
#include <regex>
#include <set>

namespace
{
namespace fs = std::filesystem;

class HostRefPlaneMeasureTest : public HostProbeFixture
{
protected:
    std::vector<Tree> WalkTheDemo(const std::string& strOptions = std::string())
    {
        return WalkWith(Demo() / "flatface-measure.keys", strOptions);
    }
    // The demo's walk up to measuring on WallM, then the keys; the configuration lines before
    // the F1 that stores the walk's configuration; WallM of some of the demo's points only.
    std::vector<Tree> WalkToMeasuring(const std::string& strKeys, const std::string& strConfig = std::string(),
                                       const std::set<std::string>& setPoints = {})
    {
        std::ifstream oDemo(Demo() / "flatface-measure.keys");
        const fs::path oKeys = m_oRoot / "measure.keys";
        std::ofstream oOut(oKeys);
        std::string strLine;
        // Up to the wizard's last F1, which opens measuring.
        for (int nF1 = 0; nF1 < 10 && std::getline(oDemo, strLine);)
        {
            nF1 += strLine == "F1" ? 1 : 0;
            if (!setPoints.empty() && std::regex_match(strLine, std::regex("TEXT W[0-9]+")) &&
                setPoints.count(strLine.substr(5)) == 0)
            {
                continue;
            }
            oOut << (nF1 == 1 && strLine == "F1" ? strConfig : std::string()) << strLine << "\n";
        }
        oOut << strKeys;
        oOut.close();
        return WalkWith(oKeys);
    }
    std::vector<Tree> WalkWith(const fs::path& oKeys, const std::string& strOptions = std::string())
    {
        Walk(Demo() / "refplane-config.keys");
        const std::string strImport = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --import-points " +
                                      (Demo() / "data" / "demo-wall.txt").string() + " --job DemoWall --data " +
                                      m_oRoot.string() + " >/dev/null";
        EXPECT_EQ(0, std::system(strImport.c_str()));
        return Walk(oKeys, "DemoWall", "--load FlatfaceTPS --start 10035 " + strOptions);
    }
    std::string Job() const { return (m_oRoot / "LocalMemory" / "DemoWall.tdb").string(); }
    // A field of the job's REP records of a table, one value a line in the order of the records.
    std::string Fields(const std::string& strTable, const std::string& strKey) const
    {
        return Sql(Job(), "SELECT f.value FROM fields f JOIN records r ON r.id = f.record_id WHERE r.table_name = '" +
                              strTable + "' AND f.key = '" + strKey + "' ORDER BY r.id");
    }
};

TEST_F(HostRefPlaneMeasureTest, ThePrismMeasuredAndStoredWithItsOffsetsFromThePlane)
{
    const std::vector<Tree> vecScreens = WalkTheDemo();
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    // W7 stands off the wall; the station S1 in front of it.
    const WallFitS oFit = FitWall(Demo() / "data" / "demo-wall.txt", "W7", Eigen::Vector3d(1004, 1990, 100));
    const Eigen::Vector3d vecPrism(1004.7447, 2003.6737, 101.5167);

    const Tree& oMeasured = After(vecScreens, "WAIT 1100");
    EXPECT_EQ("Measure to the plane", oMeasured.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("0.120", Value(oMeasured, 2));
    EXPECT_NEAR(oFit.HeightDifference(vecPrism), std::stod(Value(oMeasured, 3)), 0.0006);
    // Local plane coordinates: Y is the distance from the plane.
    EXPECT_EQ("0.120", Value(oMeasured, 5));
    EXPECT_EQ("Point S2 stored.", After(vecScreens, "F3").get<std::string>("screen.info"));
    // The keys by the measurement's state: idle, then a distance running.
    struct KeyS
    {
        const char* pszKey;
        const char* pszIdle;
        const char* pszRunning;
    };
    const Tree& oRunning = After(vecScreens, "F2", 2);
    for (const KeyS& oKey : {KeyS{"F1", "ALL", "STOP"}, KeyS{"F2", "DIST", ""}, KeyS{"F3", "REC", "REC"},
                             KeyS{"F4", "POINT", ""}, KeyS{"F5", "END", ""}, KeyS{"SHIFT F2", "", ""},
                             KeyS{"SHIFT F5", "INDIV", ""}, KeyS{"SHIFT F6", "QUIT", "QUIT"}})
    {
        EXPECT_EQ(oKey.pszIdle, KeyCaption(oMeasured, oKey.pszKey)) << oKey.pszKey;
        EXPECT_EQ(oKey.pszRunning, KeyCaption(oRunning, oKey.pszKey)) << oKey.pszKey;
    }
    EXPECT_EQ("plane", After(vecScreens, "MAPKEY 204").get<std::string>("screen.map.view"));

    // The distances lost while tracking: the sight meets the plane, where the position is
    // shown without offsets: they read "-----", as values that do not exist do.
    const Tree& oOnPlane = After(vecScreens, "WAIT 600", 2);
    EXPECT_EQ("-----", Value(oOnPlane, 2));
    EXPECT_EQ("-----", Value(oOnPlane, 3));
    EXPECT_EQ("0.000", Value(oOnPlane, 5));

    const Tree& oCompared = After(vecScreens, "TEXT W7");
    EXPECT_EQ("Compare with the plane", oCompared.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("0.500", Value(oCompared, 2));
    EXPECT_EQ("Reference plane", After(vecScreens, "ESC").get<std::string>("screen.dialog.title"));
    EXPECT_EQ(2, vecScreens.back().get<long>("exit"));

    // One record of the measured point and one of the comparison; the point's agrees with
    // the fit, its Y with its distance.
    EXPECT_EQ("S2|\nW7|Compare point\n",
              Sql(Job(), "SELECT p.name, r.result_type FROM records r JOIN points p ON p.id = r.owner_id "
                         "WHERE r.table_name = 'REPMeasurePnts' AND r.owner_kind = 1 ORDER BY r.id"));
    const std::string strDeltaD = Fields("REPMeasurePnts", "_DeltaD");
    const double dDeltaD = std::stod(strDeltaD);
    EXPECT_NEAR(0.120, dDeltaD, 0.0001);
    EXPECT_NEAR(oFit.Distance(vecPrism), dDeltaD, 1e-6);
    EXPECT_NEAR(oFit.HeightDifference(vecPrism), std::stod(Fields("REPMeasurePnts", "_DeltaHt")), 1e-6);
    EXPECT_NEAR(dDeltaD, std::stod(Fields("REPMeasurePnts", "_YCoordinate")), 1e-9);
    EXPECT_NEAR(0.500, std::stod(strDeltaD.substr(strDeltaD.find('\n') + 1)), 0.0005);
    // The run's application record, of the total station, with the station point in plane
    // coordinates.
    EXPECT_EQ("ApplRefPlane|2|10036\n", Sql(Job(), "SELECT name, version, type FROM applications"));
    EXPECT_EQ("1\n", Sql(Job(), "SELECT count(*) FROM records WHERE table_name = 'REPApplSettings'"));
    EXPECT_NEAR(oFit.Distance(Eigen::Vector3d(1004, 1990, 100)), std::stod(Fields("REPApplSettings", "_StationY")),
                1e-6);
}
// F1 measures and records; with averaging on, the same id measured again opens the point
// averaging, also when a quick code measures it; measuring opens again on the page it was
// left on.
// The walk's routine chatter (an accessor's line for every plane point it reads) stays out
// of the log unless the host is started at the debug level.
TEST_F(HostRefPlaneMeasureTest, TheWalksDebugLinesReachTheLogOnlyAtTheDebugLevel)
{
    ASSERT_FALSE(WalkTheDemo().empty());
    ASSERT_TRUE(fs::exists(m_oRoot / "fieldhost.log"));
    const std::string strQuiet = Log();
    EXPECT_EQ(std::string::npos, strQuiet.find("DEBUG")) << strQuiet.substr(0, 2000);
    fs::remove_all(m_oRoot);
    fs::create_directories(m_oRoot);
    const std::vector<Tree> vecScreens = WalkTheDemo("--log-level debug");
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    EXPECT_NE(std::string::npos, Log().find("LOG [DEBUG] PlaneDefPntsAccessorC::PlaneDefPntsAccessorC()"));
}

TEST_F(HostRefPlaneMeasureTest, AllRecordsTheDistanceAndAveragingFollowsASecondMeasurement)
{
    const std::vector<Tree> vecScreens = WalkToMeasuring(
        "AVERAGING 0\nPRISM 1004.7447 2003.6737 101.5167 0\nF1\nWAIT 1100\n"
        "PRISM 1004.7447 2003.6787 101.5167 0\nQUICKCODE X 2\nWAIT 1100\nESC\nRIGHT\nF5\nF1\nSHIFT F6\n");
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    EXPECT_EQ("Point S2 stored.", After(vecScreens, "WAIT 1100").get<std::string>("screen.info"));
    EXPECT_EQ("Mean", KeyCaption(After(vecScreens, "WAIT 1100"), "SHIFT F2"));
    const Tree& oAveraging = After(vecScreens, "WAIT 1100", 2);
    EXPECT_EQ((std::vector<long>{5, 3}), HostJson::Controllers(oAveraging));
    EXPECT_EQ("Averaging starts.", oAveraging.get<std::string>("screen.info"));
    EXPECT_EQ(std::vector<long>{5}, HostJson::Controllers(After(vecScreens, "ESC")));
    const Tree& oAgain = After(vecScreens, "F1", 12);
    EXPECT_EQ(std::vector<long>{5}, HostJson::Controllers(oAgain));
    EXPECT_TRUE(oAgain.get_child("screen.tabs").back().second.get<bool>("active")) << "the map page again";
    EXPECT_EQ("S2|1\nS2|1\n", Sql(Job(), "SELECT p.name, count(*) FROM points p JOIN records r ON r.owner_id = p.id "
                                         "AND r.owner_kind = 1 AND r.table_name = 'REPMeasurePnts' GROUP BY p.id"));
}

// SHIFT F6 while a distance runs stops it and quits; F5 is not offered meanwhile.
TEST_F(HostRefPlaneMeasureTest, QuitWhileADistanceRunsStopsItFirst)
{
    const std::vector<Tree> vecScreens =
        WalkToMeasuring("PRISM 1004.7447 2003.6737 101.5167 0\nF1\nF5\nSHIFT F6\n");
    ASSERT_FALSE(vecScreens.empty());
    EXPECT_EQ("STOP", KeyCaption(After(vecScreens, "F1", 11), "F1"));
    EXPECT_FALSE(After(vecScreens, "F5").get<bool>("taken"));
    EXPECT_EQ(3, vecScreens.back().get<long>("exit"));
    EXPECT_EQ("0\n", Sql(Job(), "SELECT count(*) FROM records WHERE table_name = 'REPMeasurePnts'"));
}

// F1 stopped before its distance came stores nothing, and the distance F2 measures after it
// is shown, not stored.
TEST_F(HostRefPlaneMeasureTest, AMeasureAndStoreStoppedLeavesTheNextDistanceUnstored)
{
    const std::vector<Tree> vecScreens =
        WalkToMeasuring("PRISM 1004.7447 2003.6737 101.5167 0\nF1\nF1\nF2\nWAIT 1100\nSHIFT F6\n");
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    EXPECT_EQ("0\n", Sql(Job(), "SELECT count(*) FROM records WHERE table_name = 'REPMeasurePnts'"));
}

// The display mask the configuration names is a page of its own between the offsets and
// the map.
TEST_F(HostRefPlaneMeasureTest, TheConfiguredDisplayMaskIsAPageBetweenTheOffsetsAndTheMap)
{
    // From the walk's last configuration line on to the mask's box and its choice.
    const std::vector<Tree> vecScreens = WalkToMeasuring("RIGHT\nSHIFT F6\n", "DOWN\nTEXT 1\nDOWN\nSELECT 1\n");
    ASSERT_FALSE(vecScreens.empty());
    std::vector<std::string> vecTabs;
    for (const auto& oTab : After(vecScreens, "RIGHT").get_child("screen.tabs"))
    {
        vecTabs.push_back(oTab.second.get<std::string>("title"));
    }
    EXPECT_EQ((std::vector<std::string>{"Offsets", "Mask 1", "MAP"}), vecTabs);
    EXPECT_EQ("S2", Value(After(vecScreens, "RIGHT"), 9020));
}

// With the instrument's camera the survey has its video page before the map; the simulated
// camera sees nothing, which the page says instead of standing blank.
TEST_F(HostRefPlaneMeasureTest, TheCamerasPageStandsBeforeTheMapAndSaysItHasNoPicture)
{
    const std::vector<Tree> vecScreens = WalkToMeasuring("RIGHT\nRIGHT\nSHIFT F6\n", "INSTRUMENT VIDEO ON\n");
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    const Tree& oVideo = After(vecScreens, "RIGHT");
    std::vector<std::string> vecTabs;
    for (const auto& oTab : oVideo.get_child("screen.tabs"))
    {
        vecTabs.push_back(oTab.second.get<std::string>("title"));
    }
    EXPECT_EQ((std::vector<std::string>{"Offsets", "Video", "MAP"}), vecTabs);
    EXPECT_EQ("Video", ActiveTab(oVideo));
    EXPECT_EQ("The camera gives no picture.", oVideo.get<std::string>("screen.info"));
    const Tree& oMap = After(vecScreens, "RIGHT", 2);
    EXPECT_EQ("MAP", ActiveTab(oMap));
    EXPECT_EQ("", oMap.get<std::string>("screen.info", ""));
}

// A store the job refuses, of the point or of any of its plane results, leaves no point and
// no results, says so once, and the next store goes in under the same id.
TEST_F(HostRefPlaneMeasureTest, AFailedStoreLeavesNothingAndTheRetryStoresThePointOnce)
{
    const std::string strMeasure = "PRISM 1004.7447 2003.6737 101.5167 0\nF2\nWAIT 1100\n";
    // The point's raw record has 18 fields, its results the next 5.
    for (const char* pszFailure : {"FAIL STORE", "FAIL FIELD 19", "FAIL FIELD 23", "FAIL FIELD 10"})
    {
        SCOPED_TRACE(pszFailure);
        fs::remove(m_oRoot / "LocalMemory" / "DemoWall.tdb");
        const std::vector<Tree> vecScreens =
            WalkToMeasuring(strMeasure + pszFailure + "\nF3\nF6\nF3\nSHIFT F6\n");
        ASSERT_FALSE(vecScreens.empty());
        long lBoxes = 0;
        for (const Tree& oScreen : vecScreens)
        {
            lBoxes += oScreen.get<long>("screen.box.number", 0) == 9997 ? 1 : 0;
        }
        EXPECT_EQ(1, lBoxes) << "the error told once";
        EXPECT_EQ("Point S2 stored.", After(vecScreens, "F3", 2).get<std::string>("screen.info"));
        EXPECT_EQ("S2|1|1\n", Sql(Job(), "SELECT p.name, (SELECT count(*) FROM records r WHERE r.owner_kind = 1 AND "
                                          "r.owner_id = p.id AND r.table_name = 'TpsMeasurement'), (SELECT count(*) "
                                          "FROM records r WHERE r.owner_kind = 1 AND r.owner_id = p.id AND "
                                          "r.table_name = 'REPMeasurePnts') FROM points p WHERE p.name LIKE 'S_' AND "
                                          "p.name <> 'S1'"));
        EXPECT_EQ("5\n", Sql(Job(), "SELECT count(*) FROM fields f JOIN records r ON r.id = f.record_id "
                                    "WHERE r.table_name = 'REPMeasurePnts'"));
    }
}

// Measuring becomes active again after every comparison with a job point and describes its
// plane on the run's record each time: the defining points of a plane of three go onto it
// once, however often points are compared.
TEST_F(HostRefPlaneMeasureTest, APlaneOfThreeKeepsThreeDefiningPointsThroughTwoComparisons)
{
    const std::vector<Tree> vecScreens =
        WalkToMeasuring("F4\nTEXT W7\nF1\nF5\nF4\nTEXT W7\nF1\nF5\nSHIFT F6\n", std::string(), {"W1", "W4", "W9"});
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    EXPECT_EQ("Comparison stored.", After(vecScreens, "F1", 11).get<std::string>("screen.info"));
    EXPECT_EQ("Comparison stored.", After(vecScreens, "F1", 12).get<std::string>("screen.info"));
    EXPECT_EQ("W7|Compare point\nW7|Compare point\n",
              Sql(Job(), "SELECT p.name, r.result_type FROM records r JOIN points p ON p.id = r.owner_id "
                         "WHERE r.table_name = 'REPMeasurePnts' AND r.owner_kind = 1 ORDER BY r.id"));
    EXPECT_EQ("Def Point 1|W1\nDef Point 2|W4\nDef Point 3|W9\n",
              Sql(Job(), "SELECT r.code, p.name FROM records r JOIN fields f ON f.record_id = r.id AND f.key = "
                         "'_PointRef' JOIN points p ON p.id = f.value WHERE r.table_name = 'REPPlaneDefPnts' "
                         "ORDER BY r.id"));
    EXPECT_EQ("3\n", Fields("REPApplSettings", "_NoOfPnts"));
}
// Once a point is stored the next id comes up without values, whether REC stored the distance
// or ALL measured and stored it; the next distance brings them back.
TEST_F(HostRefPlaneMeasureTest, TheNextIdShowsNoValuesUntilItIsMeasured)
{
    const std::string strPrism = "PRISM 1004.7447 2003.6737 101.5167 0\n";
    const std::vector<Tree> vecScreens = WalkToMeasuring(strPrism + "F2\nWAIT 1100\nF3\n" + strPrism +
                                                          "F1\nWAIT 1100\n" + strPrism + "F2\nWAIT 1100\nSHIFT F6\n");
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    struct CaseS
    {
        const char* pszKey;
        int nAfter;
        const char* pszInfo;
        const char* pszId;
    };
    for (const CaseS& oCase : {CaseS{"F3", 1, "Point S2 stored.", "S3"}, CaseS{"WAIT 1100", 2, "Point S3 stored.", "S4"}})
    {
        SCOPED_TRACE(oCase.pszKey);
        const Tree& oStored = After(vecScreens, oCase.pszKey, oCase.nAfter);
        EXPECT_EQ(oCase.pszInfo, oStored.get<std::string>("screen.info"));
        EXPECT_EQ(oCase.pszId, Value(oStored, 150));
        for (const long lLine : {2, 3, 4, 5, 6})
        {
            EXPECT_EQ("-----", Value(oStored, lLine)) << "line " << lLine;
        }
    }
    EXPECT_EQ("0.120", Value(After(vecScreens, "WAIT 1100", 3), 2));
    EXPECT_EQ("2\n", Sql(Job(), "SELECT count(*) FROM records WHERE table_name = 'REPMeasurePnts'"));
}

// SHIFT F5 goes over to the surveyor's own point ids, starting where the running ones stand,
// and back: each sequence goes on where it was left, and the key names the one it goes to.
TEST_F(HostRefPlaneMeasureTest, ShiftF5SwitchesBetweenTheRunningIdsAndTheSurveyorsOwn)
{
    const std::string strMeasure = "PRISM 1004.7447 2003.6737 101.5167 0\nF2\nWAIT 1100\n";
    const std::vector<Tree> vecScreens = WalkToMeasuring(strMeasure + "F3\nSHIFT F5\nTEXT K1\n" + strMeasure +
                                                          "F3\nSHIFT F5\nSHIFT F5\nSHIFT F6\n");
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    const Tree& oOwn = After(vecScreens, "SHIFT F5");
    EXPECT_EQ("RUN", KeyCaption(oOwn, "SHIFT F5"));
    EXPECT_EQ("S3", Value(oOwn, 150)) << "the surveyor's own ids start where the running ones stand";
    EXPECT_EQ("Point K1 stored.", After(vecScreens, "F3", 2).get<std::string>("screen.info"));
    const Tree& oRunning = After(vecScreens, "SHIFT F5", 2);
    EXPECT_EQ("INDIV", KeyCaption(oRunning, "SHIFT F5"));
    EXPECT_EQ("S3", Value(oRunning, 150));
    EXPECT_EQ("K2", Value(After(vecScreens, "SHIFT F5", 3), 150)) << "the surveyor's own go on from K1";
    EXPECT_EQ("S2\nK1\n", Sql(Job(), "SELECT p.name FROM points p JOIN records r ON r.owner_id = p.id AND "
                                     "r.owner_kind = 1 AND r.table_name = 'REPMeasurePnts' ORDER BY r.id"));
}
} // namespace
