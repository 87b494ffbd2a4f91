// The sets-of-angles application through the host on the demo's walks: a group taught and
// measured, the group edited and measured again, groups of marked and of all job points;
// the JSON screens asserted, then the job read back with SQLite.
#include "../../Platform/Host/HostJson.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <sstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;

// The world the first walk sets: the station, the three targets it teaches as T1 to T3
// (their reflectors on the marks) and the instrument's noise, one reading's standard
// deviation of an angle (0.5 mgon) and of a distance (2 mm).
constexpr double INSTRUMENT_HEIGHT = 1.6;
constexpr double SIGMA_ANGLE = 0.5e-3 * std::numbers::pi / 200.0;
constexpr double SIGMA_DIST = 0.002;
struct TargetS
{
    const char* pszPoint;
    double dEast;
    double dNorth;
    double dHeight;
};
constexpr TargetS TARGETS[] = {{"T1", 412.300, 215.800, 32.40}, {"T2", -180.550, 390.120, 18.75}, {"T3", -95.200, -260.400, 4.10}};

// What the sets must give, computed from the world alone: the direction clockwise from
// the first target, the zenith angle and the slope distance from the instrument.
struct SightS
{
    double dHz;
    double dV;
    double dDist;
};
SightS ExpectedSight(const std::string& strPoint)
{
    const auto fnAzimuth = [](const TargetS& oTarget) { return std::atan2(oTarget.dEast, oTarget.dNorth); };
    for (const TargetS& oTarget : TARGETS)
    {
        if (strPoint == oTarget.pszPoint)
        {
            const double dPlan = std::hypot(oTarget.dEast, oTarget.dNorth);
            const double dRise = oTarget.dHeight - INSTRUMENT_HEIGHT;
            const double dHz = std::fmod(fnAzimuth(oTarget) - fnAzimuth(TARGETS[0]) + 4.0 * std::numbers::pi,
                                         2.0 * std::numbers::pi);
            return {dHz, std::atan2(dPlan, dRise), std::hypot(dPlan, dRise)};
        }
    }
    ADD_FAILURE() << "no target " << strPoint;
    return {};
}

class SetsAppHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oRoot = fs::temp_directory_path() / ("sets-app-host-" + std::to_string(::getpid()));
        fs::remove_all(m_oRoot);
        fs::create_directories(m_oRoot);
        const fs::path oPoints = fs::path(FIELD_SOURCE_DIR) / "demo" / "data" / "sets-targets.txt";
        ASSERT_EQ(0, std::system((Host() + " --import-points " + oPoints.string() + " --job DemoSetsApp --data " +
                                  m_oRoot.string() + " >/dev/null")
                                     .c_str()));
    }
    void TearDown() override { fs::remove_all(m_oRoot); }
    static std::string Host() { return std::string(FIELD_BINARY_DIR) + "/bin/fieldhost"; }

    std::vector<Tree> Walk(const char* pszKeys)
    {
        const fs::path oKeys = fs::path(FIELD_SOURCE_DIR) / "demo" / pszKeys;
        const std::string strCommand = Host() + " --data " + m_oRoot.string() +
                                       " --meas-job DemoSetsApp --load AngleRounds --start 10090 --screen json --keys " +
                                       oKeys.string() + " >" + (m_oRoot / "out").string() + " 2>&1";
        EXPECT_EQ(0, std::system(strCommand.c_str())) << pszKeys;
        return HostJson::ReadLines(m_oRoot / "out");
    }
    static std::string Title(const Tree& oScreen) { return oScreen.get<std::string>("screen.dialog.title", ""); }
    static long Box(const Tree& oScreen) { return oScreen.get<long>("screen.box.number", 0); }
    static std::string Info(const Tree& oScreen) { return oScreen.get<std::string>("screen.info", ""); }
    static std::string Keys(const Tree& oScreen)
    {
        std::string strKeys;
        const auto oKeys = oScreen.get_child_optional("screen.keys");
        for (const auto& oKey : oKeys ? *oKeys : Tree())
        {
            strKeys += (strKeys.empty() ? "" : " ") +
                       (oKey.second.get<bool>("enabled") ? oKey.second.get<std::string>("caption") : std::string("-"));
        }
        return strKeys;
    }
    // Every screen's title in order, each once while it stays.
    static std::vector<std::string> Titles(const std::vector<Tree>& vScreens)
    {
        std::vector<std::string> vTitles;
        for (const Tree& oScreen : vScreens)
        {
            const std::string strTitle = Title(oScreen);
            if (!strTitle.empty() && (vTitles.empty() || vTitles.back() != strTitle))
            {
                vTitles.push_back(strTitle);
            }
        }
        return vTitles;
    }
    static std::set<long> Boxes(const std::vector<Tree>& vScreens)
    {
        std::set<long> setBoxes;
        for (const Tree& oScreen : vScreens)
        {
            if (Box(oScreen) != 0)
            {
                setBoxes.insert(Box(oScreen));
            }
        }
        return setBoxes;
    }
    // The rows a query answers, each as its columns joined by '|'.
    std::vector<std::string> Query(const std::string& strSql) const
    {
        sqlite3* poDb = nullptr;
        std::vector<std::string> vRows;
        if (sqlite3_open_v2((m_oRoot / "LocalMemory" / "DemoSetsApp.tdb").c_str(), &poDb, SQLITE_OPEN_READONLY,
                            nullptr) != SQLITE_OK)
        {
            ADD_FAILURE() << "the job cannot be opened";
            sqlite3_close(poDb);
            return vRows;
        }
        sqlite3_stmt* poStatement = nullptr;
        EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(poDb, strSql.c_str(), -1, &poStatement, nullptr)) << strSql;
        while (poStatement != nullptr && sqlite3_step(poStatement) == SQLITE_ROW)
        {
            std::string strRow;
            for (int n = 0; n < sqlite3_column_count(poStatement); ++n)
            {
                const unsigned char* pszText = sqlite3_column_text(poStatement, n);
                strRow += (n == 0 ? "" : "|") + std::string(pszText == nullptr ? "" : reinterpret_cast<const char*>(pszText));
            }
            vRows.push_back(strRow);
        }
        sqlite3_finalize(poStatement);
        sqlite3_close(poDb);
        return vRows;
    }
    // The records of a table that the first measuring stored, in their order: the id of
    // their point, then the fields asked for.
    std::vector<std::vector<std::string>> FirstMeasuring(const std::string& strTable,
                                                         const std::vector<std::string>& vKeys) const
    {
        std::string strSql = "SELECT p.name";
        for (const std::string& strKey : vKeys)
        {
            strSql += ", (SELECT value FROM fields WHERE record_id = r.id AND key = '" + strKey + "')";
        }
        strSql += " FROM records r JOIN fields pr ON pr.record_id = r.id AND pr.key = '_PointRef' JOIN points p ON "
                  "p.id = pr.value WHERE r.table_name = '" +
                  strTable +
                  "' AND r.owner_kind = 3 AND r.owner_id = (SELECT min(id) FROM applications WHERE name = "
                  "'ApplSets') ORDER BY r.id";
        std::vector<std::vector<std::string>> vRecords;
        for (const std::string& strRow : Query(strSql))
        {
            std::vector<std::string> vColumns;
            std::stringstream oRow(strRow);
            for (std::string strColumn; std::getline(oRow, strColumn, '|');)
            {
                vColumns.push_back(strColumn);
            }
            vRecords.push_back(vColumns);
        }
        return vRecords;
    }
    std::map<std::string, int> RecordCounts() const
    {
        std::map<std::string, int> mCounts;
        for (const std::string& strRow : Query("SELECT table_name, count(*) FROM records GROUP BY table_name"))
        {
            const size_t nBar = strRow.find('|');
            mCounts[strRow.substr(0, nBar)] = std::stoi(strRow.substr(nBar + 1));
        }
        return mCounts;
    }

    fs::path m_oRoot;
};

// The first walk's three sets (the teach-in and the two added) against the world its
// script sets: each quantity's means, the residuals of every set, the standard deviations
// and the points computed from the means, within three standard deviations of one reading.
TEST_F(SetsAppHostTest, TheResultsOfTheSetsAreThoseOfTheWorldMeasured)
{
    ASSERT_FALSE(Walk("sets-app.keys").empty());
    struct QuantityS
    {
        const char* pszMean;
        const char* pszResidual;
        const char* pszResult;
        double SightS::*pdValue;
        double dSigma;
    };
    const QuantityS aQuantities[] = {{"SetsHzAverage", "SetsHzResidual", "SetsHzResult", &SightS::dHz, SIGMA_ANGLE},
                                     {"SetsVAverage", "SetsVResidual", "SetsVResult", &SightS::dV, SIGMA_ANGLE},
                                     {"SetsDistAverage", "SetsDistResidual", "SetsDistResult", &SightS::dDist, SIGMA_DIST}};
    for (const QuantityS& oQuantity : aQuantities)
    {
        SCOPED_TRACE(oQuantity.pszMean);
        std::map<std::string, double> mMeans;
        for (const std::vector<std::string>& vMean : FirstMeasuring(oQuantity.pszMean, {"_Average"}))
        {
            ASSERT_EQ(2u, vMean.size());
            mMeans[vMean[0]] = std::stod(vMean[1]);
            EXPECT_NEAR(ExpectedSight(vMean[0]).*oQuantity.pdValue, mMeans[vMean[0]], 3.0 * oQuantity.dSigma)
                << vMean[0];
        }
        EXPECT_EQ(3u, mMeans.size());
        std::map<std::string, std::set<std::string>> mSets;
        for (const std::vector<std::string>& vResidual :
             FirstMeasuring(oQuantity.pszResidual, {"_CurrentSet", "_MeanObs", "_Residual"}))
        {
            ASSERT_EQ(4u, vResidual.size());
            const std::string& strPoint = vResidual[0];
            mSets[strPoint].insert(vResidual[1]);
            const double dObserved = std::stod(vResidual[2]);
            EXPECT_NEAR(ExpectedSight(strPoint).*oQuantity.pdValue, dObserved, 3.0 * oQuantity.dSigma) << strPoint;
            EXPECT_NEAR(mMeans[strPoint] - dObserved, std::stod(vResidual[3]), 1e-12) << strPoint;
        }
        // The teach-in is the first set, the two sets added follow it.
        const std::set<std::string> setAllSets = {"1", "2", "3"};
        EXPECT_EQ(mSets, (std::map<std::string, std::set<std::string>>{
                             {"T1", setAllSets}, {"T2", setAllSets}, {"T3", setAllSets}}));
        const std::vector<std::vector<std::string>> vResults =
            FirstMeasuring(oQuantity.pszResult, {"_ActivePoints", "_ActiveSets", "_SingleError", "_MeanError"});
        ASSERT_EQ(1u, vResults.size());
        EXPECT_EQ("3", vResults[0][1]);
        EXPECT_EQ("3", vResults[0][2]);
        const double dSingle = std::stod(vResults[0][3]);
        EXPECT_GT(dSingle, 0.0);
        EXPECT_LT(dSingle, 3.0 * oQuantity.dSigma);
        EXPECT_NEAR(dSingle / std::sqrt(3.0), std::stod(vResults[0][4]), 1e-12) << "the mean of three sets";
    }
    // The points computed polar from the station by the means stand on the marks.
    EXPECT_EQ(3u, FirstMeasuring("SetsComputePnts", {}).size());
    for (const TargetS& oTarget : TARGETS)
    {
        const std::vector<std::string> vPoint =
            Query("SELECT east || '|' || north || '|' || height FROM points WHERE name = 'N" + std::string(oTarget.pszPoint) + "'");
        ASSERT_EQ(1u, vPoint.size()) << oTarget.pszPoint;
        double dEast = 0.0;
        double dNorth = 0.0;
        double dHeight = 0.0;
        char cBar = 0;
        std::stringstream(vPoint[0]) >> dEast >> cBar >> dNorth >> cBar >> dHeight;
        const double dRange = ExpectedSight(oTarget.pszPoint).dDist;
        const double dLimit = 3.0 * (SIGMA_DIST + dRange * SIGMA_ANGLE);
        EXPECT_NEAR(oTarget.dEast, dEast, dLimit) << oTarget.pszPoint;
        EXPECT_NEAR(oTarget.dNorth, dNorth, dLimit) << oTarget.pszPoint;
        EXPECT_NEAR(oTarget.dHeight, dHeight, dLimit) << oTarget.pszPoint;
    }
}

TEST_F(SetsAppHostTest, AGroupIsTaughtMeasuredEditedAndBuiltFromTheJob)
{
    const std::vector<Tree> vFirst = Walk("sets-app.keys");
    ASSERT_FALSE(vFirst.empty());
    const Tree& oNaming = vFirst[HostJson::Find(vFirst, "F1")];
    EXPECT_EQ("New point group", Title(oNaming));
    EXPECT_EQ("DemoSetsApp", HostJson::LineOf(oNaming, 1).get<std::string>("value")) << "the job's name proposed";
    const Tree& oAdd = vFirst[HostJson::Find(vFirst, "F1", HostJson::Find(vFirst, "F1") + 1)];
    EXPECT_EQ("Add points", Title(oAdd));
    EXPECT_EQ("CONT - - - - - - CONF - - - -", Keys(oAdd));
    const std::vector<std::string> vTitles = Titles(vFirst);
    for (const char* pszTitle : {"Teach targets", "Point group DemoSetsApp", "Number of sets", "Set 2/3  Target 1/3",
                                 "Measured sets", "Results of the sets", "Results", "Compute points"})
    {
        EXPECT_NE(std::find(vTitles.begin(), vTitles.end(), pszTitle), vTitles.end()) << pszTitle;
    }
    EXPECT_EQ(Boxes(vFirst), (std::set<long>{5917})) << "aiming off at a prism is asked about, nothing else";
    const Tree& oTeach = vFirst[HostJson::Find(vFirst, "TEXT T1")];
    EXPECT_EQ("CONT - - - END - - CONF - JOB FACE II -", Keys(oTeach)) << "in face I the key turns to face II";
    EXPECT_EQ("0", HostJson::LineOf(oTeach, 101).get<std::string>("value"));
    const Tree& oTaught = vFirst[HostJson::Find(vFirst, "F5") - 1];
    EXPECT_EQ("3", HostJson::LineOf(oTaught, 101).get<std::string>("value")) << "three points taught";
    EXPECT_EQ("T4", HostJson::LineOf(oTaught, 102).get<std::string>("value"));

    const std::vector<Tree> vSecond = Walk("sets-app-again.keys");
    ASSERT_FALSE(vSecond.empty());
    EXPECT_EQ("Sets", Title(vSecond[0])) << "a job with a group starts on the points selection";
    // Only the points selection sets its choices apart from the question.
    const auto Kinds = [](const Tree& oScreen) {
        std::string strKinds;
        for (const auto& oLine : oScreen.get_child("screen.lines"))
        {
            strKinds += oLine.second.get<std::string>("kind") + " ";
        }
        return strKinds;
    };
    EXPECT_EQ("text gap radio radio ", Kinds(vSecond[0]));
    const auto itCalculation = std::find_if(vFirst.begin(), vFirst.end(),
                                            [](const Tree& oScreen) { return Title(oScreen) == "Results of the sets"; });
    ASSERT_NE(itCalculation, vFirst.end());
    EXPECT_EQ("text radio radio radio radio ", Kinds(*itCalculation));
    const Tree& oChosen = vSecond[HostJson::Find(vSecond, "F1")];
    EXPECT_EQ("Existing point group", Title(oChosen));
    EXPECT_EQ("DemoSetsApp", HostJson::LineOf(oChosen, 1).get<std::string>("value"));
    EXPECT_EQ("3", HostJson::LineOf(oChosen, 2).get<std::string>("value"));
    const Tree& oEdited = vSecond[HostJson::Find(vSecond, "ENTER")];
    EXPECT_EQ("Point properties T1", Title(oEdited));
    EXPECT_EQ("STORE - - NEXT - - - - - - - -", Keys(oEdited));
    EXPECT_TRUE(Boxes(vSecond).empty());

    const std::vector<Tree> vThird = Walk("sets-app-groups.keys");
    ASSERT_FALSE(vThird.empty());
    std::vector<std::string> vInfos;
    for (const Tree& oScreen : vThird)
    {
        if (!Info(oScreen).empty() && (vInfos.empty() || vInfos.back() != Info(oScreen)))
        {
            vInfos.push_back(Info(oScreen));
        }
    }
    EXPECT_NE(std::find(vInfos.begin(), vInfos.end(), "2 points added to the group."), vInfos.end());
    EXPECT_NE(std::find(vInfos.begin(), vInfos.end(), "9 points added to the group."), vInfos.end());
    EXPECT_EQ(Boxes(vThird), (std::set<long>{5005, 5918})) << "the station refused, the quit question";

    // The job: three groups with their names and point counts, a link per point, the
    // results of the two measurings, the measured points linked to their measuring.
    EXPECT_EQ(Query("SELECT f.value FROM fields f JOIN records r ON r.id = f.record_id WHERE r.table_name = "
                    "'SetOfAnglesList' AND f.key IN ('_Name', '_Pts') ORDER BY r.id, f.key"),
              (std::vector<std::string>{"DemoSetsApp", "3", "DemoSetsApp_1", "2", "DemoSetsApp_2", "9"}));
    EXPECT_EQ(Query("SELECT count(*) FROM applications WHERE name = 'ApplSetsList'"), std::vector<std::string>{"3"});
    EXPECT_EQ(Query("SELECT count(*) FROM applications WHERE name = 'ApplSets'"), std::vector<std::string>{"2"});
    std::map<std::string, int> mCounts = RecordCounts();
    EXPECT_EQ(mCounts["SetList"], 14);
    for (const char* pszTable : {"SetsHzResult", "SetsVResult", "SetsDistResult"})
    {
        EXPECT_EQ(mCounts[pszTable], 2) << pszTable;
    }
    EXPECT_EQ(mCounts["SetsHzAverage"], 6);
    EXPECT_EQ(mCounts["SetsDistAverage"], 6) << "the group's targets measured with their distances";
    // The points computed from the first measuring's means, of class 15.
    EXPECT_EQ(mCounts["SetsComputePnts"], 3);
    EXPECT_EQ(Query("SELECT name || '|' || point_class FROM points WHERE name LIKE 'N%' ORDER BY name"),
              (std::vector<std::string>{"NT1|15", "NT2|15", "NT3|15"}));
    // The first measuring's three sets, the teach-in among them, and the second's two.
    EXPECT_EQ(mCounts["SetsHzResidual"], 3 * 3 + 3 * 2);
    // Teaching measured 3 points in both faces; each set 3 points in both faces.
    EXPECT_EQ(mCounts["ApplSetsPoint"], 6 + 2 * 2 * 6);
    // Each link's record holds its point's settings ("AngleRoundPoint"); the edited one
    // went into the measuring and back into the group.
    EXPECT_EQ(Query("SELECT count(*) FROM fields f JOIN records r ON r.id = f.record_id WHERE r.table_name = "
                    "'SetList' AND f.key = '_TargetType'"),
              std::vector<std::string>{"14"});
    EXPECT_EQ(Query("SELECT count(*) FROM fields f JOIN records r ON r.id = f.record_id WHERE r.table_name = "
                    "'SetList' AND f.key = '_TargetPrecAim' AND f.value = 1"),
              std::vector<std::string>{"1"});
    // Each measuring keeps the configuration it was made with, as the configuration set
    // stores it: the application, its version and the 27 values, the distance tolerance
    // the first walk widened among them.
    const std::string strConfig = "SELECT f.key, f.value FROM applications a JOIN records r ON r.application_id = a.id "
                                  "AND r.table_name = 'ApplConfig' JOIN fields f ON f.record_id = "
                                  "r.id WHERE a.name = 'ApplSets'";
    EXPECT_EQ(Query(strConfig + " AND f.key IN ('_ApplType', '_Version', '_Value6') ORDER BY a.id, f.key"),
              (std::vector<std::string>{"_ApplType|10090", "_Value6|0.01", "_Version|5", "_ApplType|10090",
                                        "_Value6|0.01", "_Version|5"}));
    EXPECT_EQ(Query("SELECT count(*) FROM (" + strConfig + " AND f.key LIKE '\\_Value%' ESCAPE '\\')"),
              std::vector<std::string>{"54"});
}
// Back from the group's management, the next teach-in takes the use for sets of a group
// measured automatically (none), counts the group's points once, and the point taught then
// joins them.
TEST_F(SetsAppHostTest, ASecondTeachInCountsTheGroupsPointsOnce)
{
    const fs::path oKeys = fs::path(FIELD_SOURCE_DIR) / "tests" / "Applications" / "AngleRounds" / "sets-teach-again.keys";
    const std::vector<Tree> vScreens = Walk(oKeys.c_str());
    ASSERT_FALSE(vScreens.empty());
    const Tree& oBack = vScreens[HostJson::Find(vScreens, "ESC")];
    EXPECT_EQ("Add points", Title(oBack));
    bool bUseForSets = false;
    for (const auto& oLine : oBack.get_child("screen.lines"))
    {
        bUseForSets = bUseForSets || oLine.second.get<long>("id") == 2;
    }
    EXPECT_FALSE(bUseForSets) << "not offered for a group measured automatically";
    const size_t nAgain = HostJson::Find(vScreens, "F1", HostJson::Find(vScreens, "ESC"));
    EXPECT_EQ("Teach targets", Title(vScreens[nAgain]));
    EXPECT_EQ("2", HostJson::LineOf(vScreens[nAgain], 101).get<std::string>("value"));
    const size_t nTaught = HostJson::Find(vScreens, "F5", nAgain) - 1;
    EXPECT_EQ("3", HostJson::LineOf(vScreens[nTaught], 101).get<std::string>("value"));
    EXPECT_EQ(Query("SELECT f.value FROM fields f JOIN records r ON r.id = f.record_id WHERE r.table_name = "
                    "'SetOfAnglesList' AND f.key = '_Pts'"),
              std::vector<std::string>{"3"});
    EXPECT_EQ(RecordCounts()["SetList"], 3);
    const Tree& oSummary = vScreens[HostJson::Find(vScreens, "DUMP")];
    EXPECT_EQ("Measured sets", Title(oSummary));
    std::string strComplete;
    for (const auto& oRow : HostJson::LineOf(oSummary, 0).get_child("rows"))
    {
        const auto& oCells = oRow.second.get_child("cells");
        strComplete += std::next(oCells.begin())->second.get_value<std::string>() + " " +
                       std::prev(oCells.end())->second.get_value<std::string>() + " ";
    }
    EXPECT_EQ("1/1 1/1 1/1 1/1 1/1 1/1 ", strComplete) << "the teach-in not a set: one set, complete";
    EXPECT_EQ(0, vScreens.back().get<int>("assertions"));
}

// The demo's teach-in with "Mask 1" chosen in the configuration and the instrument's camera:
// the survey has the mask's page and the camera's between the sets and the map.
TEST_F(SetsAppHostTest, TheChosenMaskAndTheCameraArePagesOfTheSurvey)
{
    std::ifstream oDemo(fs::path(FIELD_SOURCE_DIR) / "demo" / "sets-app.keys");
    std::ofstream oKeys(m_oRoot / "mask.keys");
    oKeys << "INSTRUMENT VIDEO ON\n";
    // Up to the first target's F1, which opens the survey.
    for (std::string strLine; std::getline(oDemo, strLine);)
    {
        oKeys << strLine << "\n" << (strLine == "SHIFT F2" ? "SELECT 1\n" : "");
        if (strLine == "TEXT T1")
        {
            std::getline(oDemo, strLine);
            oKeys << strLine << "\n";
            break;
        }
    }
    oKeys << "RIGHT\nRIGHT\nRIGHT\nESC\nESC\nESC\nESC\nF6\n";
    oKeys.close();
    const std::vector<Tree> vScreens = Walk((m_oRoot / "mask.keys").c_str());
    ASSERT_FALSE(vScreens.empty());
    const auto Tabs = [](const Tree& oScreen) {
        std::vector<std::string> vstrTabs;
        std::string strActive;
        for (const auto& oTab : oScreen.get_child("screen.tabs"))
        {
            vstrTabs.push_back(oTab.second.get<std::string>("title"));
            strActive = oTab.second.get<bool>("active") ? vstrTabs.back() : strActive;
        }
        return std::pair{vstrTabs, strActive};
    };
    const std::vector<std::string> vstrPages = {"Sets", "Mask 1", "Video", "Map"};
    const size_t nSurvey = HostJson::Find(vScreens, "RIGHT", HostJson::Find(vScreens, "TEXT T1")) - 1;
    ASSERT_LT(nSurvey + 3, vScreens.size());
    EXPECT_EQ(std::pair(vstrPages, std::string("Sets")), Tabs(vScreens[nSurvey]));
    const Tree& oMask = vScreens[nSurvey + 1];
    EXPECT_EQ(std::pair(vstrPages, std::string("Mask 1")), Tabs(oMask));
    EXPECT_EQ("T1", HostJson::LineOf(oMask, 9020).get<std::string>("value"));
    const Tree& oVideo = vScreens[nSurvey + 2];
    EXPECT_EQ(std::pair(vstrPages, std::string("Video")), Tabs(oVideo));
    EXPECT_EQ("The camera gives no picture.", Info(oVideo));
    EXPECT_EQ(std::pair(vstrPages, std::string("Map")), Tabs(vScreens[nSurvey + 3]));
    EXPECT_EQ(3, vScreens.back().get<long>("exit"));
}
} // namespace
