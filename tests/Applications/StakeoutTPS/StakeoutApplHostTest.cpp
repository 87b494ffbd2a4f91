// The stake-out applications walked in the host with the total-station plug-in, as the
// demo walks them: job selection, the stake-out of a point with its result, back to the
// jobs and out; the variants' job pages; the receiver as the measuring system without its
// plug-in.
#include "../../Platform/Host/HostJson.h"

#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
namespace fs = std::filesystem;
using boost::property_tree::ptree;
using HostJson::After;

class StakeoutApplHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = fs::temp_directory_path() / ("fieldhost-stoappl-" + std::to_string(::getpid()));
        fs::remove_all(m_oDir);
        fs::create_directories(m_oDir);
        for (const auto& [pszFile, pszJob] : {std::pair{"data/demo-pile.txt", "DemoPoints"}, std::pair{"data/tps-station.txt", "TpsMeas"}})
        {
            ASSERT_EQ(0, std::system((Host() + " --import-points " + Demo(pszFile) + " --job " + pszJob + " --data " +
                                      (m_oDir / "data").string() + " >/dev/null 2>&1")
                                         .c_str()));
        }
    }
    void TearDown() override { fs::remove_all(m_oDir); }
    static std::string Host() { return std::string(FIELD_BINARY_DIR) + "/bin/fieldhost"; }
    static std::string Demo(const char* pszFile) { return (fs::path(FIELD_SOURCE_DIR) / "demo" / pszFile).string(); }
    std::vector<ptree> Walk(long lId, const std::string& strKeys, const std::string& strOptions = "")
    {
        const std::string strCommand = Host() + " --data " + (m_oDir / "data").string() +
                                       " --load PeglineCore --load PeglineTPS --start " + std::to_string(lId) +
                                       " --data-job DemoPoints --meas-job TpsMeas --screen json " + strOptions + " --keys " +
                                       strKeys + " >" + (m_oDir / "out").string() + " 2>" + (m_oDir / "err").string();
        EXPECT_EQ(0, std::system(strCommand.c_str()));
        return HostJson::ReadLines(m_oDir / "out");
    }
    std::string Errors() const
    {
        std::ifstream oFile(m_oDir / "err");
        std::stringstream oText;
        oText << oFile.rdbuf();
        return oText.str();
    }
    static std::vector<long> LineIds(const ptree& oScreen)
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
    const std::vector<ptree> vScreens = Walk(10005, Demo("stakeout-points.keys"));
    ASSERT_FALSE(vScreens.empty());
    const ptree& oStart = vScreens.front();
    EXPECT_EQ("Stake Out Points: Jobs", oStart.get<std::string>("screen.dialog.title"));
    EXPECT_EQ((std::vector<long>{60, -2}), LineIds(oStart)) << "the data job and the empty line below it";
    EXPECT_EQ("DemoPoints", HostJson::LineOf(oStart, 60).get<std::string>("value"));
    const ptree& oStake = After(vScreens, "F1");
    EXPECT_EQ("Stake out: in/out and left/right", oStake.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("Point 31 stored.", After(vScreens, "F3").get<std::string>("screen.info"));
    // A measurement is stored once: F3 again stores nothing and says why.
    EXPECT_EQ("No distance measured: no point stored.", After(vScreens, "F3", 2).get<std::string>("screen.info"));
    // Staked again, the point keeps its id: a second measurement of 31, not a point 32.
    EXPECT_EQ("Point 31 stored.", After(vScreens, "F3", 3).get<std::string>("screen.info"));
    EXPECT_EQ("Stake Out Points: Jobs", After(vScreens, "ESC").get<std::string>("screen.dialog.title"));
    EXPECT_EQ(2, vScreens.back().get<long>("exit"));
    EXPECT_EQ(0, vScreens.back().get<long>("assertions"));
    EXPECT_EQ(2, Count("TpsMeas", "SELECT COUNT(*) FROM records r JOIN points p ON r.owner_kind = 1 AND r.owner_id = p.id "
                                  "WHERE r.table_name = 'StakeOutPointResult' AND p.name = '31'"));
    EXPECT_EQ(0, Count("TpsMeas", "SELECT COUNT(*) FROM points WHERE name = '32'"));
    EXPECT_EQ(1, Count("DemoPoints", "SELECT COUNT(*) FROM points WHERE name = '31' AND (flags & 8) != 0"));
}

TEST_F(StakeoutApplHostTest, TheVariantsJobPagesAndQuit)
{
    const std::string strQuit = Demo("stakeout-dtm-points.keys");
    const struct
    {
        long lId;
        const char* pszTitle;
        std::vector<long> vlLines;
    } aCases[] = {{10006, "Stake Out to a DTM: Jobs", {61}}, {10007, "Stake Out Points and DTM: Jobs", {60, -2, 61}}};
    for (const auto& oCase : aCases)
    {
        const std::vector<ptree> vScreens = Walk(oCase.lId, strQuit);
        ASSERT_FALSE(vScreens.empty());
        EXPECT_EQ(oCase.pszTitle, vScreens.front().get<std::string>("screen.dialog.title"));
        EXPECT_EQ(oCase.vlLines, LineIds(vScreens.front()));
        EXPECT_EQ(3, vScreens.back().get<long>("exit"));
    }
}

TEST_F(StakeoutApplHostTest, TheReceiverAsMeasuringSystemWithoutItsPlugInEndsTheApplication)
{
    const std::vector<ptree> vScreens = Walk(10005, Demo("stakeout-points.keys"), "--sensor gnss");
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ(2, vScreens.back().get<long>("exit"));
    EXPECT_NE(std::string::npos, Errors().find("no controller for the GNSS receiver")) << Errors();
}
} // namespace

namespace
{
TEST_F(StakeoutApplHostTest, TheMeasuringSystemStaysWhileTheDifferenceCheckIsOpen)
{
    const std::vector<ptree> vScreens = Walk(10005, Demo("stakeout-sensor-locked.keys"));
    const ptree& oLocked = After(vScreens, "SENSOR GNSS");
    EXPECT_FALSE(oLocked.get<bool>("taken"));
    EXPECT_NE(std::string::npos, oLocked.get<std::string>("screen.info").find("locked")) << oLocked.get<std::string>("screen.info");
    EXPECT_TRUE(After(vScreens, "SENSOR TPS").get<bool>("taken")) << "free again after the check";
    EXPECT_EQ(2, vScreens.back().get<long>("exit"));
    EXPECT_EQ(0, vScreens.back().get<long>("assertions"));
}
} // namespace
