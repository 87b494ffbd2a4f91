// The LandXML import's demo walk through the host, read from its JSON screens and from the
// job files: the design into DemoRoad and the surface into a new DTM job, then the lines into
// the data job; a second walk finds the DTM job's name taken and makes no job.
#include "../../Platform/Host/HostJson.h"

#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>
#include <sqlite3.h>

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
    static std::vector<std::pair<int, std::string>> Boxes(const std::vector<ptree>& vecScreens)
    {
        std::vector<std::pair<int, std::string>> vec;
        for (const ptree& oScreen : vecScreens)
        {
            if (const auto oBox = oScreen.get_child_optional("screen.box"); oBox && !oBox->empty())
            {
                vec.emplace_back(oBox->get<int>("number"), oBox->get<std::string>("text"));
            }
        }
        return vec;
    }
    // A query's rows of a job file, columns joined by "|".
    std::vector<std::string> Query(const char* pszJob, const char* pszSql) const
    {
        std::vector<std::string> vecRows;
        sqlite3* poDb = nullptr;
        const fs::path oFile = m_oDir / "data" / "LocalMemory" / (std::string(pszJob) + ".tdb");
        EXPECT_EQ(SQLITE_OK, sqlite3_open_v2(oFile.c_str(), &poDb, SQLITE_OPEN_READONLY, nullptr)) << pszJob;
        sqlite3_stmt* poSelect = nullptr;
        EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(poDb, pszSql, -1, &poSelect, nullptr)) << pszSql;
        while (poSelect != nullptr && sqlite3_step(poSelect) == SQLITE_ROW)
        {
            std::string strRow;
            for (int i = 0; i < sqlite3_column_count(poSelect); ++i)
            {
                const auto* pszText = reinterpret_cast<const char*>(sqlite3_column_text(poSelect, i));
                strRow += (i == 0 ? "" : "|") + std::string(pszText == nullptr ? "" : pszText);
            }
            vecRows.push_back(strRow);
        }
        sqlite3_finalize(poSelect);
        sqlite3_close(poDb);
        return vecRows;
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
    const std::vector<std::pair<int, std::string>> vecBoxes = Boxes(vecScreens);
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
              Query("XintakeDTM", "SELECT name, creator, sub_kind FROM job_header"));
    EXPECT_EQ(std::vector<std::string>{"1"}, Query("XintakeDTM", "SELECT count(*) FROM features WHERE type = 15"));
    EXPECT_EQ((std::vector<std::string>{"CL", "L1", "LE", "R1", "RE"}),
              Query("DemoRoad", "SELECT name FROM features WHERE type = 20 ORDER BY name"));
    EXPECT_EQ(std::vector<std::string>{"5"}, Query("XintakeData", "SELECT count(*) FROM features WHERE type = 8"));

    // Again: the DTM job's name is taken, which stops the import before its run.
    const std::vector<std::pair<int, std::string>> vecAgain = Boxes(Walk());
    ASSERT_FALSE(vecAgain.empty());
    EXPECT_EQ(9005, vecAgain[0].first);
    EXPECT_EQ(std::vector<std::string>{"1"}, Query("XintakeDTM", "SELECT count(*) FROM features WHERE type = 15"));
}
} // namespace
