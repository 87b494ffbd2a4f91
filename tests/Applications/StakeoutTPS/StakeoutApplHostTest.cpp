// The stake-out applications walked in the host with the total-station plug-in, as the
// demo walks them: job selection, the stake-out of a point with its result, back to the
// jobs and out; the variants' job pages; a CAD polyline staked from the map; the start with
// a preselected point; the receiver as the measuring system without its plug-in.
#include "../../Platform/GUI/SvgPictureCheck.h"
#include "../../Platform/Host/HostJson.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;
using HostJson::After;

// Runs the host program as a child process on a script of keys and judges only what it leaves
// behind: one JSON tree per output line, the exit status, the error text and the job databases. A
// test goes through Walk, or through Run where a failing exit is expected, then reads screens by
// the command that led to them and queries the jobs with SQL. All files lie below m_oDir, and each
// run overwrites the output and errors of the run before, so Errors() has to be read before the
// next run. The two point jobs are imported afresh for each test.
class StakeoutApplHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's jobs.
        // An earlier process may have had the same id and left its directory behind, so it is
        // removed before it is created.
        m_oDir = fs::temp_directory_path() / ("fieldhost-stoappl-" + std::to_string(::getpid()));
        fs::remove_all(m_oDir);
        fs::create_directories(m_oDir);
        for (const auto& [pszFile, pszJob] : {std::pair{"data/demo-pile.txt", "DemoPoints"}, std::pair{"data/tps-station.txt", "TpsMeas"}})
        {
            // The paths and job names here are the ones Run passes on, DemoPoints as the data job
            // and TpsMeas as the measuring job. A failed import is fatal in SetUp, so gtest skips
            // the test's body instead of letting it fail on missing points.
            ASSERT_EQ(0, std::system((Host() + " --import-points " + Demo(pszFile) + " --job " + pszJob + " --data " +
                                      (m_oDir / "data").string() + " >/dev/null 2>&1")
                                         .c_str()));
        }
    }
    void TearDown() override { fs::remove_all(m_oDir); }
    static std::string Host() { return std::string(FIELD_BINARY_DIR) + "/bin/fieldhost"; }
    static std::string Demo(const char* pszFile) { return (fs::path(FIELD_SOURCE_DIR) / "demo" / pszFile).string(); }
    // strKeys is the path of a key file, from Demo or Keys, not the keys themselves. A bad exit
    // status is recorded without stopping, because gtest's ASSERT macros cannot be used in a
    // function that returns a value. The list may therefore be empty, and tests check that before
    // they call front() or back().
    std::vector<Tree> Walk(long lId, const std::string& strKeys, const std::string& strOptions = "")
    {
        EXPECT_EQ(0, Run(lId, strKeys, strOptions));
        return HostJson::ReadLines(m_oDir / "out");
    }
    int Run(long lId, const std::string& strKeys, const std::string& strOptions)
    {
        // Standard output and standard error go to separate files, so that error text never mixes
        // with the JSON lines Walk parses. strOptions is put into the command as it stands and may
        // hold several words, such as "--preselect 31".
        const std::string strCommand = Host() + " --data " + (m_oDir / "data").string() +
                                       " --load PeglineCore --load PeglineTPS --start " + std::to_string(lId) +
                                       " --data-job DemoPoints --meas-job TpsMeas --screen json " + strOptions + " --keys " +
                                       strKeys + " >" + (m_oDir / "out").string() + " 2>" + (m_oDir / "err").string();
        const int nStatus = std::system(strCommand.c_str());
        // std::system returns a wait status, not the exit code: an exit with 2 arrives as 512 on
        // Linux and is unpacked to 2 here. Any other end than a normal exit gives -1, which equals
        // none of the codes the tests expect.
        return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
    }
    // There is one key file per test directory, so a second call replaces the keys of the first. A
    // returned path should be run before Keys is called again.
    std::string Keys(const std::string& strKeys) const
    {
        const fs::path oFile = m_oDir / "walk.keys";
        // The stream is a temporary that closes at the end of this statement, so the keys are on
        // disk before the host opens the file.
        std::ofstream(oFile) << strKeys;
        return oFile.string();
    }
    std::string CadWalkPicture(const std::string& strInsteadOfC1);
    // Whether the shown map's context menu offers the entry of that id.
    static bool MenuEntryEnabled(const Tree& oScreen, long lId)
    {
        for (const auto& oEntry : HostJson::ChildOrEmpty(oScreen, "screen.map.menu"))
        {
            if (oEntry.second.get<long>("id") == lId)
                return oEntry.second.get<bool>("enabled");
        }
        // A missing entry is a failure of its own. With a plain false, the tests that expect a
        // disabled entry would also pass when the menu does not have the entry at all.
        ADD_FAILURE() << "no menu entry " << lId << " after " << oScreen.get<std::string>("command");
        return false;
    }
    // Returns the rows as text, columns parted by a space and each row ended by a line break, so a
    // whole result is compared as one string. A statement that cannot be prepared gives the empty
    // string, as does one without rows.
    std::string Query(const char* pszJob, const char* pszSql)
    {
        sqlite3* poDb = nullptr;
        // Opened read-only, a job file that does not exist is an error here; SQLite would
        // otherwise be able to create an empty one, and the test would go on with it.
        EXPECT_EQ(SQLITE_OK, sqlite3_open_v2((m_oDir / "data" / "LocalMemory" / (std::string(pszJob) + ".tdb")).c_str(), &poDb,
                                             SQLITE_OPEN_READONLY, nullptr));
        sqlite3_stmt* poStatement = nullptr;
        std::string strRows;
        if (sqlite3_prepare_v2(poDb, pszSql, -1, &poStatement, nullptr) == SQLITE_OK)
        {
            while (sqlite3_step(poStatement) == SQLITE_ROW)
            {
                for (int n = 0; n < sqlite3_column_count(poStatement); ++n)
                    strRows += (n == 0 ? "" : " ") + std::string(reinterpret_cast<const char*>(sqlite3_column_text(poStatement, n)));
                strRows += "\n";
            }
        }
        // The statement goes before the connection: sqlite3_close refuses to close while a
        // statement is still open. Finalizing a null statement, as after a failed prepare, does
        // nothing.
        sqlite3_finalize(poStatement);
        sqlite3_close(poDb);
        return strRows;
    }
    std::string Errors() const
    {
        std::ifstream oFile(m_oDir / "err");
        std::stringstream oText;
        oText << oFile.rdbuf();
        return oText.str();
    }
    // The ids keep the order of the lines on the screen, so comparing with a list such as 60, -2,
    // 61 checks the order as well as the presence of the lines.
    static std::vector<long> LineIds(const Tree& oScreen)
    {
        std::vector<long> vlIds;
        for (const auto& oLine : HostJson::ChildOrEmpty(oScreen, "screen.lines"))
            vlIds.push_back(oLine.second.get<long>("id"));
        return vlIds;
    }
    long Count(const char* pszJob, const char* pszSql)
    {
        sqlite3* poDb = nullptr;
        EXPECT_EQ(SQLITE_OK, sqlite3_open_v2((m_oDir / "data" / "LocalMemory" / (std::string(pszJob) + ".tdb")).c_str(), &poDb,
                                             SQLITE_OPEN_READONLY, nullptr));
        sqlite3_stmt* poStatement = nullptr;
        // No COUNT(*) yields -1, so a job that cannot be read or a faulty statement stays distinct
        // from a true count of 0, which some tests expect.
        long lCount = -1;
        if (sqlite3_prepare_v2(poDb, pszSql, -1, &poStatement, nullptr) == SQLITE_OK && sqlite3_step(poStatement) == SQLITE_ROW)
            lCount = sqlite3_column_int64(poStatement, 0);
        sqlite3_finalize(poStatement);
        sqlite3_close(poDb);
        return lCount;
    }

    fs::path m_oDir;
};

TEST_F(StakeoutApplHostTest, JobsThenAPointStakedAndStoredThenBackToTheJobsAndOut)
{
    const std::vector<Tree> vScreens = Walk(10005, Demo("stakeout-points.keys"));
    ASSERT_FALSE(vScreens.empty());
    const Tree& oStart = vScreens.front();
    EXPECT_EQ("Stake Out Points: Jobs", oStart.get<std::string>("screen.dialog.title"));
    EXPECT_EQ((std::vector<long>{60, -2}), LineIds(oStart)) << "the data job and the empty line below it";
    EXPECT_EQ("DemoPoints", HostJson::LineOf(oStart, 60).get<std::string>("value"));
    const Tree& oStake = After(vScreens, "F1");
    EXPECT_EQ("Stake out: in/out and left/right", oStake.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("Point 31 stored.", After(vScreens, "F3").get<std::string>("screen.info"));
    // A measurement is stored once: F3 again stores nothing and says why.
    EXPECT_EQ("No distance measured: no point stored.", After(vScreens, "F3", 2).get<std::string>("screen.info"));
    // Staked again, the point keeps its id: a second measurement of 31, not a point 32.
    EXPECT_EQ("Point 31 stored.", After(vScreens, "F3", 3).get<std::string>("screen.info"));
    EXPECT_EQ("Stake Out Points: Jobs", After(vScreens, "ESC").get<std::string>("screen.dialog.title"));
    // This exit is a value in the last JSON line and not the exit status of the process: Walk has
    // already required that status to be 0 for the same run.
    EXPECT_EQ(2, vScreens.back().get<long>("exit"));
    EXPECT_EQ(0, vScreens.back().get<long>("assertions"));
    // Of the three F3 presses the second was refused, so two results remain, both owned by a point
    // named 31. The next two counts show that no point 32 arose and that the data job still has a
    // single 31 with the flag bit set.
    EXPECT_EQ(2, Count("TpsMeas", "SELECT COUNT(*) FROM records r JOIN points p ON r.owner_kind = 1 AND r.owner_id = p.id "
                                  "WHERE r.table_name = 'StakeOutPointResult' AND p.name = '31'"));
    EXPECT_EQ(0, Count("TpsMeas", "SELECT COUNT(*) FROM points WHERE name = '32'"));
    EXPECT_EQ(1, Count("DemoPoints", "SELECT COUNT(*) FROM points WHERE name = '31' AND (flags & 8) != 0"));
}

TEST_F(StakeoutApplHostTest, TheVariantsJobPagesAndQuit)
{
    const std::string strQuit = Demo("stakeout-dtm-points.keys");
    // One key script serves both variants; only the start id, the title and the lines differ. The
    // last line's exit is 3 here, where the other walks that check it expect 2.
    const struct
    {
        long lId;
        const char* pszTitle;
        std::vector<long> vlLines;
    } aCases[] = {{10006, "Stake Out to a DTM: Jobs", {61}}, {10007, "Stake Out Points and DTM: Jobs", {60, -2, 61}}};
    for (const auto& oCase : aCases)
    {
        const std::vector<Tree> vScreens = Walk(oCase.lId, strQuit);
        ASSERT_FALSE(vScreens.empty());
        EXPECT_EQ(oCase.pszTitle, vScreens.front().get<std::string>("screen.dialog.title"));
        EXPECT_EQ(oCase.vlLines, LineIds(vScreens.front()));
        EXPECT_EQ(3, vScreens.back().get<long>("exit"));
    }
}

TEST_F(StakeoutApplHostTest, ACadPolylineOfTheDataJobIsStakedFromTheMapsContextMenu)
{
    // SetUp imports only the two point jobs, so a test that needs the terrain adds the job DemoDTM
    // itself, before the walk starts.
    ASSERT_EQ(0, std::system((Host() + " --import-landxml " + Demo("data/demo-road.xml") +
                              " --job DemoDTM --device local --kind dtm --data " + (m_oDir / "data").string() + " >/dev/null 2>&1")
                                 .c_str()));
    const std::vector<Tree> vScreens = Walk(10007, Demo("stakeout-cad.keys"));
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ("Stake Out Points and DTM: Jobs", vScreens.front().get<std::string>("screen.dialog.title"));
    // The test includes no header of the application, so the menu ids are repeated here as
    // numbers. If they change there, MenuEntryEnabled reports that there is no such entry.
    const long CM_StakeSelectedPoint = 100;
    const long CM_StakeVertices = 101;
    const Tree& oMap = After(vScreens, "RIGHT");
    EXPECT_FALSE(MenuEntryEnabled(oMap, CM_StakeSelectedPoint)) << "nothing selected";
    EXPECT_FALSE(MenuEntryEnabled(oMap, CM_StakeVertices)) << "nothing selected";
    const Tree& oTapped = After(vScreens, "TAP 2060 5045");
    EXPECT_FALSE(MenuEntryEnabled(oTapped, CM_StakeSelectedPoint)) << "a polyline is no point";
    EXPECT_TRUE(MenuEntryEnabled(oTapped, CM_StakeVertices));
    EXPECT_TRUE(After(vScreens, "MENU 7").get<bool>("taken"));
    EXPECT_EQ("W.1", HostJson::LineOf(After(vScreens, "LEFT"), 1).get<std::string>("value"));
    const Tree& oStored = After(vScreens, "F3");
    EXPECT_EQ("Point W.1 stored.", oStored.get<std::string>("screen.info"));
    EXPECT_EQ("W.2", HostJson::LineOf(oStored, 1).get<std::string>("value")) << "the next vertex follows";
    EXPECT_EQ(2, vScreens.back().get<long>("exit"));
    EXPECT_EQ(0, vScreens.back().get<long>("assertions"));
    // The vertices became points of the data job as the drawing has them; the point C1 stayed in the drawing.
    EXPECT_EQ("W.1 2050.0 5040.0 101.0\nW.2 2060.0 5045.0 101.2\nW.3 2070.0 5040.0 101.4\n",
              Query("DemoPoints", "SELECT name, printf('%.1f', east), printf('%.1f', north), printf('%.1f', height) "
                                  "FROM points WHERE name LIKE 'W.%' OR name = 'C1' ORDER BY name"));
    EXPECT_EQ("1\n", Query("TpsMeas", "SELECT COUNT(*) FROM records r JOIN points p ON r.owner_kind = 1 AND "
                                      "r.owner_id = p.id WHERE r.table_name = 'StakeOutPointResult' AND p.name = 'W.1'"));
}

// The map's picture of the demo's CAD walk with its CAD point C1 drawn as another entity.
std::string StakeoutApplHostTest::CadWalkPicture(const std::string& strInsteadOfC1)
{
    EXPECT_EQ(0, std::system((Host() + " --import-landxml " + Demo("data/demo-road.xml") +
                              " --job DemoDTM --device local --kind dtm --data " + (m_oDir / "data").string() + " >/dev/null 2>&1")
                                 .c_str()));
    std::ifstream oWalk(Demo("stakeout-cad.keys"));
    std::ostringstream oKeys;
    // rfind with position 0 only looks at the start of the line, and the blank after C1 keeps an
    // id such as C10 from matching. Every other line of the demo's script is passed on unchanged.
    for (std::string strLine; std::getline(oWalk, strLine);)
        oKeys << (strLine.rfind("CAD POINT C1 ", 0) == 0 ? strInsteadOfC1 : strLine) << "\n";
    const std::vector<Tree> vScreens = Walk(10007, Keys(oKeys.str()));
    // Without screens there is no DUMP to look up. The empty text makes the callers fail at their
    // first search in the picture.
    if (vScreens.empty())
        return "";
    // The picture's name in the JSON is relative to the host's data directory.
    std::ifstream oIn(m_oDir / "data" / After(vScreens, "DUMP").get<std::string>("picture"));
    return std::string((std::istreambuf_iterator<char>(oIn)), std::istreambuf_iterator<char>());
}

// The CAD point beside the vertex to stake is named as such in the legend, in the magenta of
// the CAD lines.
TEST_F(StakeoutApplHostTest, TheMapsPictureNamesACadPointInTheColourOfTheCadLines)
{
    // The first vertex lies at 2050, 5040, so C1 at 2052, 5036 is two metres east and four south
    // of it, about 4.5 m away.
    const std::string strSvg = CadWalkPicture("CAD POINT C1 2052 5036 101");
    const size_t nCadPoint = strSvg.find("class=\"symbol\" data-bitmap=\"7\"");
    ASSERT_NE(std::string::npos, nCadPoint) << "C1 drawn";
    // The text is cut at the end of the symbol's group, so the checks of name and colour cannot be
    // met, or broken, by the CAD lines and other symbols elsewhere in the picture.
    const std::string strSymbol = strSvg.substr(nCadPoint, strSvg.find("</g>", nCadPoint) - nCadPoint);
    EXPECT_NE(std::string::npos, strSymbol.find("data-name=\"CAD point\"")) << strSymbol;
    EXPECT_NE(std::string::npos, strSymbol.find("#ff00ff")) << strSymbol;
    EXPECT_EQ(std::string::npos, strSymbol.find("#808080")) << strSymbol;
    EXPECT_NE(std::string::npos, strSvg.find(">CAD point</text>")) << "in the legend";
}

// The map's legend and scale bar stand off a CAD line that runs along the bottom of the
// picture (five metres south of the vertex to stake, across the whole picture), as off every
// point and name: the picture gives them room.
TEST_F(StakeoutApplHostTest, TheMapsFurnitureStandsOffACadLineAlongTheBottom)
{
    const std::string strSvg = CadWalkPicture("CAD LINE B 2030 5035 101 2070 5035 101");
    // Checked first because the loop below reports nothing when the line is missing: a picture
    // without line B would prove nothing about the room around it.
    ASSERT_NE(std::string::npos, strSvg.find(">B</text>")) << "the line drawn and named";
    for (const std::string& strFault : SvgCheck::CheckFurnitureOffTheLines(strSvg))
        ADD_FAILURE() << strFault;
}

TEST_F(StakeoutApplHostTest, TheCadCommandsRefusals)
{
    // The first three cases have the wrong number of coordinates for their kind: nine for a line,
    // which takes six, three for a polyline, which needs at least six, and two for a point, which
    // takes three. The last has the right number, so that the unreadable x itself is what gets
    // reported.
    const struct
    {
        const char* pszLine;
        const char* pszError;
    } aCases[] = {
        {"CAD LINE L 0 0 0 1 1 1 2 2 2", "a vertex is E N H: a point has one, a line two, a polyline two or more"},
        {"CAD POLYLINE P 0 0 0", "a vertex is E N H"},
        {"CAD POINT C 0 0", "a vertex is E N H"},
        {"CAD ARC A 0 0 0 1 1 1", "usage: CAD POINT|LINE|POLYLINE"},
        {"CAD POINT C 0 x 0", "not a number: x"},
    };
    for (const auto& oCase : aCases)
    {
        // Run is used in place of Walk, which would count the expected failing status as a test
        // failure. ESC follows the command so that the script would still leave the page if the
        // command were accepted.
        EXPECT_NE(0, Run(10005, Keys(std::string(oCase.pszLine) + "\nESC\n"), "")) << oCase.pszLine;
        EXPECT_NE(std::string::npos, Errors().find(oCase.pszError)) << oCase.pszLine << ": " << Errors();
    }
}

TEST_F(StakeoutApplHostTest, ThePreselectedPointIsStakedWithoutJobSelection)
{
    const std::vector<Tree> vScreens = Walk(10005, Demo("stakeout-preselected.keys"), "--preselect 31");
    ASSERT_FALSE(vScreens.empty());
    const Tree& oStart = vScreens.front();
    EXPECT_EQ("Stake out: in/out and left/right", oStart.get<std::string>("screen.dialog.title")) << "no job selection";
    EXPECT_EQ("31", HostJson::LineOf(oStart, 1).get<std::string>("value"));
    EXPECT_EQ("Point 31 stored.", After(vScreens, "F3").get<std::string>("screen.info"));
    EXPECT_EQ("Stake Out Points: Jobs", After(vScreens, "ESC").get<std::string>("screen.dialog.title"));
    EXPECT_EQ(2, vScreens.back().get<long>("exit"));
    EXPECT_EQ(0, vScreens.back().get<long>("assertions"));
    // A point the data job does not hold, or no data job, stops the start and says why.
    EXPECT_EQ(2, Run(10005, Demo("stakeout-preselected.keys"), "--preselect 99"));
    EXPECT_NE(std::string::npos, Errors().find("the data job \"DemoPoints\" holds no point \"99\"")) << Errors();
    // The stake-outs to a DTM take no preselected point: their job selection says so.
    for (const long lId : {10006L, 10007L})
    {
        // The reads below give a default, so a value missing from the JSON fails its comparison
        // with the id in the message instead of throwing out of the loop.
        const std::vector<Tree> vRefused = Walk(lId, Keys("ESC\n"), "--preselect 31");
        ASSERT_FALSE(vRefused.empty()) << lId;
        EXPECT_NE(std::string::npos, vRefused.front().get<std::string>("screen.dialog.title", "").find(": Jobs")) << lId;
        EXPECT_EQ("Only the stake-out of points starts on a preselected point: choose the jobs.",
                  vRefused.front().get<std::string>("screen.info", ""))
            << lId;
        EXPECT_EQ(2, vRefused.back().get<long>("exit", -1)) << lId;
    }
}

TEST_F(StakeoutApplHostTest, TheReceiverAsMeasuringSystemWithoutItsPlugInEndsTheApplication)
{
    // Run loads only the core and the total-station plug-in, so choosing the receiver leaves the
    // application without a controller. The process still ends with status 0; the failure shows in
    // the last line's exit and in the error text.
    const std::vector<Tree> vScreens = Walk(10005, Demo("stakeout-points.keys"), "--sensor gnss");
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ(2, vScreens.back().get<long>("exit"));
    EXPECT_NE(std::string::npos, Errors().find("no controller for the GNSS receiver")) << Errors();
}
} // namespace

namespace
{
// "taken" tells whether the host's command was accepted. The refused change to the receiver and
// the later accepted SENSOR TPS together show that the lock ends with the check.
TEST_F(StakeoutApplHostTest, TheMeasuringSystemStaysWhileTheDifferenceCheckIsOpen)
{
    const std::vector<Tree> vScreens = Walk(10005, Demo("stakeout-sensor-locked.keys"));
    const Tree& oLocked = After(vScreens, "SENSOR GNSS");
    EXPECT_FALSE(oLocked.get<bool>("taken"));
    EXPECT_NE(std::string::npos, oLocked.get<std::string>("screen.info").find("locked")) << oLocked.get<std::string>("screen.info");
    EXPECT_TRUE(After(vScreens, "SENSOR TPS").get<bool>("taken")) << "free again after the check";
    EXPECT_EQ(2, vScreens.back().get<long>("exit"));
    EXPECT_EQ(0, vScreens.back().get<long>("assertions"));
}

// Staking to the terrain alone with the design height typed (switched on in the stake-out):
// the terrain's height under the prism first, then the height typed holds for the next
// measurement and is the stored result's design height; after the store the terrain again.
TEST_F(StakeoutApplHostTest, StakedToTheTerrainAloneATypedDesignHeightHoldsAndIsStored)
{
    ASSERT_EQ(0, std::system((Host() + " --import-landxml " + Demo("data/demo-road.xml") +
                              " --job DemoDTM --device local --kind dtm --data " + (m_oDir / "data").string() + " >/dev/null 2>&1")
                                 .c_str()));
    // The station and the prism are placed before the first F2, and the screens are read after the
    // wait that follows each F2, since the measurement needs that time. The height 101.5 is typed
    // between the two measurements, so the prism stays the same and only the design changes.
    const std::vector<Tree> vScreens =
        Walk(10006, Keys("F1\nSHIFT F2\nRIGHT\nRIGHT\nTEXT 1\nF1\nSTATION ST1 2990 5990 120 1.5 0\n"
                         "PRISM 2050 5050 101.2 2\nF2\nWAIT 1200\nDOWN\nTEXT 101.5\nF2\nWAIT 1200\nF3\nESC\nESC\n"));
    ASSERT_FALSE(vScreens.empty());
    const auto Line = [](const Tree& oScreen, long lId) {
        return HostJson::LineOf(oScreen, lId).get<std::string>("label") + " " +
               HostJson::LineOf(oScreen, lId).get<std::string>("value");
    };
    const Tree& oTerrain = After(vScreens, "WAIT 1200");
    EXPECT_EQ("Typed design height 100.464", Line(oTerrain, 13)) << "the terrain under the prism";
    // The prism stands at 101.200 and the terrain at 100.464, so 0.736 has to be cut. Against the
    // typed 101.500 the same prism is 0.300 too low, and the line turns to fill.
    EXPECT_EQ("Cut 0.736", Line(oTerrain, 12));
    const Tree& oTyped = After(vScreens, "WAIT 1200", 2);
    EXPECT_EQ("Typed design height 101.500", Line(oTyped, 13));
    EXPECT_EQ("Fill 0.300", Line(oTyped, 12));
    const Tree& oStored = After(vScreens, "F3");
    EXPECT_EQ("Point 1 stored.", oStored.get<std::string>("screen.info"));
    EXPECT_EQ("Typed design height 100.464", Line(oStored, 13)) << "the next point is the terrain again";
    EXPECT_EQ(0, vScreens.back().get<long>("assertions"));
    // Each value of a result is a row of its own in fields, so each join fetches one key. If one
    // of the three is missing, the whole row drops out and the text is empty. The difference is
    // stored without a sign, its direction being the word beside it.
    EXPECT_EQ("101.500 0.300 Fill\n",
              Query("TpsMeas", "SELECT printf('%.3f', h.value), printf('%.3f', d.value), c.value FROM records r "
                               "JOIN fields h ON h.record_id = r.id AND h.key = '_DesignPtOrthoHt' "
                               "JOIN fields d ON d.record_id = r.id AND d.key = '_StakeDiffHeight' "
                               "JOIN fields c ON c.record_id = r.id AND c.key = '_CutFill' "
                               "WHERE r.table_name = 'StakeOutPointResult'"));
}

// Staking to the terrain alone the page offers no design point to choose: its point line
// names the point stored next. The stored result keeps the bearing the prism was measured
// in, south-west of the station.
TEST_F(StakeoutApplHostTest, StakedToTheTerrainAloneThePageNamesThePointStoredAndTheResultItsBearing)
{
    ASSERT_EQ(0, std::system((Host() + " --import-landxml " + Demo("data/demo-road.xml") +
                              " --job DemoDTM --device local --kind dtm --data " + (m_oDir / "data").string() + " >/dev/null 2>&1")
                                 .c_str()));
    const std::vector<Tree> vScreens =
        Walk(10006, Keys("F1\nSTATION ST1 2990 5990 120 1.5 0\nPRISM 2050 5050 101.2 2\nF2\nWAIT 1200\nF3\nESC\nESC\n"));
    ASSERT_FALSE(vScreens.empty());
    const Tree& oMeasured = After(vScreens, "WAIT 1200");
    const std::vector<long> vlLines = LineIds(oMeasured);
    EXPECT_EQ(vlLines.end(), std::find(vlLines.begin(), vlLines.end(), 1L)) << "no design point to choose";
    EXPECT_EQ("1", HostJson::LineOf(oMeasured, 2).get<std::string>("value"));
    EXPECT_EQ("Point 1 stored.", After(vScreens, "F3").get<std::string>("screen.info"));
    EXPECT_EQ("2", HostJson::LineOf(After(vScreens, "F3"), 2).get<std::string>("value")) << "the next id";
    EXPECT_EQ(0, vScreens.back().get<long>("assertions"));
    // From the station at 2990, 5990 to the prism at 2050, 5050 both differences are -940, which
    // is 225 degrees clockwise from north, or five quarters of pi: 3.926991. A bearing that lost
    // the signs would come out as 0.785398.
    EXPECT_EQ("3.926991\n", Query("TpsMeas", "SELECT printf('%.6f', f.value) FROM records r JOIN fields f ON "
                                             "f.record_id = r.id AND f.key = '_Azimuth' WHERE r.table_name = 'StakeOutPointResult'"));
}

// A CAD point under an id the data job holds already is staked under the next free one,
// and the information line says so; under a free id it says nothing.
TEST_F(StakeoutApplHostTest, ACadPointUnderATakenIdSaysUnderWhichItIsStaked)
{
    // DemoPoints already holds a point 31, while K9 is free. The two CAD points lie ten metres
    // apart, so each tap selects its own, and the same menu entry is used for both.
    const std::vector<Tree> vScreens =
        Walk(10005, Keys("F1\nCAD POINT 31 2045 5055 101\nCAD POINT K9 2045 5065 101\nRIGHT\nTAP 2045 5055\nMENU 6\n"
                         "LEFT\nRIGHT\nTAP 2045 5065\nMENU 6\nLEFT\nESC\nESC\n"));
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ("31 is taken: staked as 32.", After(vScreens, "MENU 6").get<std::string>("screen.info"));
    EXPECT_EQ("32", HostJson::LineOf(After(vScreens, "LEFT"), 1).get<std::string>("value"));
    // The empty line also shows that the message about 31 does not linger into the second choice.
    EXPECT_EQ("", After(vScreens, "MENU 6", 2).get<std::string>("screen.info"));
    EXPECT_EQ("K9", HostJson::LineOf(After(vScreens, "LEFT", 2), 1).get<std::string>("value"));
    EXPECT_EQ(0, vScreens.back().get<long>("assertions"));
    // The coordinates show that 32 is the CAD point drawn as 31, at 2045, 5055, and that K9 kept
    // its own id in the data job.
    EXPECT_EQ("32 2045.0 5055.0\nK9 2045.0 5065.0\n",
              Query("DemoPoints", "SELECT name, printf('%.1f', east), printf('%.1f', north) FROM points "
                                  "WHERE name IN ('32', 'K9') ORDER BY name"));
}
} // namespace
