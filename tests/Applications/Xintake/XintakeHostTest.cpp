// The LandXML import's demo walk through the host, read from its JSON screens and from the
// job files: the design into DemoRoad and the surface into a new DTM job, then the lines into
// the data job; a second walk finds the DTM job's name taken and makes no job.
#include "../../Platform/Host/HostJobFile.h"
#include "../../Platform/Host/HostJson.h"

#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using boost::property_tree::ptree;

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
        Host("--import-landxml " + (oDemo / "demo-road.xml").string() + " --job DemoRoad --device local --kind road");
        Host("--import-points " + (oDemo / "keyin-points.txt").string() + " --job XintakeData");
    }
    void TearDown() override { fs::remove_all(m_oDir); }

    void Host(const std::string& strArguments) const
    {
        const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " +
                                       (m_oDir / "data").string() + " " + strArguments + " >/dev/null 2>&1";
        ASSERT_EQ(0, std::system(strCommand.c_str()) & 0xff) << strArguments;
    }
    std::vector<ptree> Walk() const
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
    const std::vector<ptree> vecScreens = Walk();
    ASSERT_FALSE(vecScreens.empty());
    EXPECT_EQ(0, vecScreens.back().get<int>("assertions"));
    EXPECT_EQ("LandXML import", vecScreens.front().get<std::string>("screen.dialog.title"));
    EXPECT_EQ("demo-road.xml", HostJson::ValueLabelled(vecScreens.front(), "LandXML file"));
    EXPECT_EQ("demo-road", HostJson::ValueLabelled(vecScreens.front(), "DTM job name"));
    const std::vector<std::pair<int, std::string>> vecBoxes = HostJobFile::MessageBoxes(vecScreens);
    ASSERT_EQ(2u, vecBoxes.size());
    EXPECT_EQ(9006, vecBoxes[0].first);
    EXPECT_EQ("Imported: 0 points, 0 lines, 0 surfaces into the data job; 0 surfaces into named jobs; "
              "5 alignments; 1 terrain models. Import another file?",
              vecBoxes[0].second);
    EXPECT_EQ(9006, vecBoxes[1].first);
    EXPECT_EQ("Imported: 0 points, 5 lines, 0 surfaces into the data job; 0 surfaces into named jobs; "
              "0 alignments; 0 terrain models. Import another file?",
              vecBoxes[1].second);

    EXPECT_EQ(std::vector<std::string>{"XintakeDTM|Xintake|4"},
              QueryJob("XintakeDTM", "SELECT name, creator, sub_kind FROM job_header"));
    EXPECT_EQ(std::vector<std::string>{"1"}, QueryJob("XintakeDTM", "SELECT count(*) FROM features WHERE type = 15"));
    EXPECT_EQ((std::vector<std::string>{"CL", "L1", "LE", "R1", "RE"}),
              QueryJob("DemoRoad", "SELECT name FROM features WHERE type = 20 ORDER BY name"));
    EXPECT_EQ(std::vector<std::string>{"5"}, QueryJob("XintakeData", "SELECT count(*) FROM features WHERE type = 8"));

    // Again: the DTM job's name is taken, which stops the import before its run.
    const std::vector<std::pair<int, std::string>> vecAgain = HostJobFile::MessageBoxes(Walk());
    ASSERT_FALSE(vecAgain.empty());
    EXPECT_EQ(9005, vecAgain[0].first);
    EXPECT_EQ(std::vector<std::string>{"1"}, QueryJob("XintakeDTM", "SELECT count(*) FROM features WHERE type = 15"));
}
} // namespace
