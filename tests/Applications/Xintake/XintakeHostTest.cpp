// The LandXML import's demo walk through the host, read from its JSON screens and from the
// job files: the design into DemoRoad and the surface into a new DTM job, then the lines into
// the data job, then a survey's points and lines into the jobs it names; a second walk finds
// the DTM job's name taken and makes no job.
#include "../../Platform/Host/HostJobFile.h"
#include "../../Platform/Host/HostJson.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;

class XintakeHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = fs::temp_directory_path() / ("fieldhost-xintake-" + std::to_string(::getpid()));
        fs::remove_all(m_oDir);
        fs::create_directories(m_oDir / "data" / "LocalMemory" / "Data");
        const fs::path oDemo = fs::path(FIELD_SOURCE_DIR) / "demo" / "data";
        fs::copy_file(oDemo / "demo-road.xml", m_oDir / "data" / "LocalMemory" / "Data" / "demo-road.xml");
        fs::copy_file(oDemo / "demo-named.xml", m_oDir / "data" / "LocalMemory" / "Data" / "demo-named.xml");
        Host("--import-landxml " + (oDemo / "demo-road.xml").string() + " --job DemoRoad --device local --kind road");
        Host("--import-points " + (oDemo / "keyin-points.txt").string() + " --job XintakeData");
        // Jobs listed before the ones the walk types, so that a choice not taken shows.
        Host("--import-landxml " + (oDemo / "demo-rail.xml").string() + " --job ARoad --device local --kind road");
        Host("--import-points " + (oDemo / "keyin-points.txt").string() + " --job AData");
    }
    void TearDown() override { fs::remove_all(m_oDir); }

    void Host(const std::string& strArguments) const
    {
        const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " +
                                       (m_oDir / "data").string() + " " + strArguments + " >/dev/null 2>&1";
        ASSERT_EQ(0, std::system(strCommand.c_str()) & 0xff) << strArguments;
    }
    std::vector<Tree> Walk() const
    {
        const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " +
                                       (m_oDir / "data").string() +
                                       " --load Xintake --start 14003 --screen json --keys " + FIELD_SOURCE_DIR +
                                       "/demo/xintake.keys >" + (m_oDir / "out").string() + " 2>/dev/null";
        EXPECT_EQ(0, std::system(strCommand.c_str()) & 0xff);
        return HostJson::ReadLines(m_oDir / "out");
    }
    // The message boxes the walk met: number and text.
    std::vector<std::string> QueryJob(const char* pszJob, const char* pszSql) const
    {
        return HostJobFile::Query(m_oDir / "data" / "LocalMemory" / (std::string(pszJob) + ".tdb"), pszSql);
    }

    fs::path m_oDir;
};

TEST_F(XintakeHostTest, TheDemoWalkImportsDesignTerrainAndLinesAndSumsThemUp)
{
    const std::vector<Tree> vecScreens = Walk();
    ASSERT_FALSE(vecScreens.empty());
    EXPECT_EQ(0, vecScreens.back().get<int>("assertions"));
    EXPECT_EQ("LandXML import", vecScreens.front().get<std::string>("screen.dialog.title"));
    EXPECT_EQ(645, vecScreens.front().get<long>("screen.dialog.help.id", 0));
    // The first of the two files offered, the DTM job named after it.
    EXPECT_EQ("demo-named.xml", HostJson::ValueLabelled(vecScreens.front(), "LandXML file"));
    EXPECT_EQ("demo-named", HostJson::ValueLabelled(vecScreens.front(), "DTM job name"));
    const std::vector<std::pair<int, std::string>> vecBoxes = HostJobFile::MessageBoxes(vecScreens);
    ASSERT_EQ(3u, vecBoxes.size());
    EXPECT_EQ(9006, vecBoxes[0].first);
    EXPECT_EQ("Imported: 0 points, 0 lines, 0 surfaces into the data job; 0 points, 0 lines, 0 surfaces into "
              "named jobs; 5 alignments; 1 terrain models. Import another file?",
              vecBoxes[0].second);
    EXPECT_EQ(9006, vecBoxes[1].first);
    EXPECT_EQ("Imported: 0 points, 5 lines, 1 surfaces into the data job; 0 points, 0 lines, 0 surfaces into "
              "named jobs; 0 alignments; 0 terrain models. Import another file?",
              vecBoxes[1].second);

    EXPECT_EQ(std::vector<std::string>{"XintakeDTM|Xintake|4"},
              QueryJob("XintakeDTM", "SELECT name, creator, sub_kind FROM job_header"));
    EXPECT_EQ(std::vector<std::string>{"1"}, QueryJob("XintakeDTM", "SELECT count(*) FROM features WHERE type = 15"));
    EXPECT_EQ((std::vector<std::string>{"CL", "L1", "LE", "R1", "RE"}),
              QueryJob("DemoRoad", "SELECT name FROM features WHERE type = 20 ORDER BY name"));
    EXPECT_EQ(std::vector<std::string>{"5"}, QueryJob("XintakeData", "SELECT count(*) FROM features WHERE type = 8"));
    // The jobs the walk did not choose keep what they held.
    EXPECT_EQ((std::vector<std::string>{"CH", "RL", "RR", "TC"}),
              QueryJob("ARoad", "SELECT name FROM features WHERE type = 20 ORDER BY name"));
    EXPECT_EQ(std::vector<std::string>{"0"}, QueryJob("AData", "SELECT count(*) FROM features"));

    // The named jobs: their points with codes, descriptions and heights where the file gives
    // them, and the gate's line of a straight and an arc.
    EXPECT_EQ(9006, vecBoxes[2].first);
    EXPECT_EQ("Imported: 0 points, 0 lines, 0 surfaces into the data job; 5 points, 1 lines, 0 surfaces into "
              "named jobs; 0 alignments; 0 terrain models. Import another file?",
              vecBoxes[2].second)
        << "the summary counts what went into the named jobs";
    EXPECT_EQ((std::vector<std::string>{"YC1|1000.0|5000.0|101.25|CP|nail", "YC2|1030.0|5040.0|101.87|CP|",
                                        "YC3|1060.0|5010.0||CP|rebar, no level"}),
              QueryJob("YardControl", "SELECT name, east, north, height, code, annotation FROM points ORDER BY id"));
    EXPECT_EQ(std::vector<std::string>{"Gate|8"}, QueryJob("YardControl", "SELECT name, type FROM features"));
    EXPECT_EQ((std::vector<std::string>{"TR1|TREE", "TR2|TREE"}),
              QueryJob("YardTrees", "SELECT name, code FROM points ORDER BY id"));

    // Again: the DTM job's name is taken, which stops the import before its run.
    const std::vector<std::pair<int, std::string>> vecAgain = HostJobFile::MessageBoxes(Walk());
    ASSERT_FALSE(vecAgain.empty());
    EXPECT_EQ(9005, vecAgain[0].first);
    EXPECT_EQ(std::vector<std::string>{"1"}, QueryJob("XintakeDTM", "SELECT count(*) FROM features WHERE type = 15"));
}
} // namespace
