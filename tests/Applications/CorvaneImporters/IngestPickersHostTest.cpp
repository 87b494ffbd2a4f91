// The choosers' demo walk through the host, read from its JSON screens: the unit, the demo
// road chosen on the SD card among design files of any letter case, a new road job made,
// edited and chosen, and the import with its progress; then the job as its file holds it.
#include "../../Platform/Host/HostJson.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;

class IngestPickersHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = fs::temp_directory_path() / ("fieldhost-ingest-" + std::to_string(::getpid()));
        fs::remove_all(m_oDir);
        const fs::path oCard = m_oDir / "data" / "SDCard" / "Data";
        fs::create_directories(oCard / "old.xml");
        fs::copy_file(fs::path(FIELD_SOURCE_DIR) / "demo" / "data" / "demo-road.xml", oCard / "demo-road.xml");
        for (const char* pszName : {"road plan.XML", "\xc3\xbc" "berf\xc3\xbchrung.Xml", "notes.txt"})
        {
            std::ofstream(oCard / pszName) << "<LandXML/>";
        }
        fs::create_directories(m_oDir / "data" / "PCCard" / "Data");
    }
    void TearDown() override { fs::remove_all(m_oDir); }

    std::vector<Tree> Walk()
    {
        const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " + (m_oDir / "data").string() +
                                       " --load IngestPickers --start 99082 --screen json --keys " + FIELD_SOURCE_DIR +
                                       "/demo/ingest-pickers.keys >" + (m_oDir / "out").string() + " 2>/dev/null";
        EXPECT_EQ(0, std::system(strCommand.c_str()) & 0xff);
        return HostJson::ReadLines(m_oDir / "out");
    }
    static std::string Title(const Tree& oScreen) { return oScreen.get<std::string>("screen.dialog.title", "-"); }
    static std::string Caption(const Tree& oScreen, const std::string& strKey)
    {
        for (const auto& oKey : oScreen.get_child("screen.keys"))
        {
            if (oKey.second.get<std::string>("key") == strKey)
            {
                return oKey.second.get<std::string>("caption");
            }
        }
        return "-";
    }
    // The first cells of the shown table.
    static std::vector<std::string> Names(const Tree& oScreen)
    {
        std::vector<std::string> vecNames;
        const Tree oTable = HostJson::LineOf(oScreen, 0);
        for (const auto& oRow : oTable.get_child("rows"))
        {
            vecNames.push_back(oRow.second.get_child("cells").begin()->second.get_value<std::string>());
        }
        return vecNames;
    }
    // A query's rows of the job file, columns joined by "|".
    std::vector<std::string> Query(const char* pszSql) const
    {
        std::vector<std::string> vecRows;
        sqlite3* poDb = nullptr;
        const fs::path oFile = m_oDir / "data" / "LocalMemory" / "Imported.tdb";
        EXPECT_EQ(SQLITE_OK, sqlite3_open_v2(oFile.c_str(), &poDb, SQLITE_OPEN_READONLY, nullptr));
        sqlite3_stmt* poSelect = nullptr;
        EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(poDb, pszSql, -1, &poSelect, nullptr));
        while (poSelect != nullptr && sqlite3_step(poSelect) == SQLITE_ROW)
        {
            std::string strRow;
            for (int i = 0; i < sqlite3_column_count(poSelect); ++i)
            {
                strRow += (i == 0 ? "" : "|") + std::string(reinterpret_cast<const char*>(sqlite3_column_text(poSelect, i)));
            }
            vecRows.push_back(strRow);
        }
        sqlite3_finalize(poSelect);
        sqlite3_close(poDb);
        return vecRows;
    }

    fs::path m_oDir;
};

TEST_F(IngestPickersHostTest, TheDemoWalkChoosesFileAndJobAndImportsTheDesign)
{
    const std::vector<Tree> vecScreens = Walk();
    // The start, a screen per key and the exit.
    ASSERT_EQ(21u, vecScreens.size());
    EXPECT_EQ(0, vecScreens.back().get<int>("assertions"));
    EXPECT_EQ("Foot", HostJson::ValueLabelled(vecScreens[1], "Unit"));
    // The file table: the title names the device and F6 the next one; the PC card's folder
    // is empty, the SD card's lists its design files in any letter case, by name.
    EXPECT_EQ("Design file - Local memory", Title(vecScreens[3]));
    EXPECT_EQ("PCC", Caption(vecScreens[3], "F6"));
    EXPECT_EQ("Design file - PC card", Title(vecScreens[4]));
    EXPECT_TRUE(Names(vecScreens[4]).empty());
    EXPECT_EQ("Design file - SD card", Title(vecScreens[5]));
    EXPECT_EQ("USB", Caption(vecScreens[5], "F6"));
    EXPECT_EQ((std::vector<std::string>{"demo-road.xml", "road plan.XML", "\xc3\xbc" "berf\xc3\xbchrung.Xml"}),
              Names(vecScreens[5]));
    EXPECT_EQ("demo-road.xml", HostJson::ValueLabelled(vecScreens[6], "Design file"));
    // The road-job management and the new job with the importer's defaults.
    EXPECT_EQ("Road jobs Local memory", Title(vecScreens[8]));
    EXPECT_EQ("NEW", Caption(vecScreens[8], "F2"));
    EXPECT_EQ("New road job", Title(vecScreens[9]));
    EXPECT_EQ("Imported", HostJson::ValueLabelled(vecScreens[9], "Job name"));
    EXPECT_EQ("IngestPickers", HostJson::ValueLabelled(vecScreens[9], "Creator"));
    EXPECT_EQ((std::vector<std::string>{"Imported"}), Names(vecScreens[10]));
    EXPECT_EQ("Imported", HostJson::ValueLabelled(vecScreens[17], "Road job"));
    // The import: its message and the progress window at its end.
    const Tree& oImported = vecScreens[18];
    EXPECT_EQ("demo-road.xml imported into Imported", oImported.get<std::string>("screen.message"));
    EXPECT_EQ("Importing into the job", oImported.get<std::string>("screen.progress.text"));
    EXPECT_EQ(100, oImported.get<int>("screen.progress.position"));

    EXPECT_EQ((std::vector<std::string>{"Imported|IngestPickers|Demo road\nfrom the SD card|1"}),
              Query("SELECT name, creator, description, sub_kind FROM job_header"));
    const std::vector<std::string> vecLines = Query("SELECT name FROM features WHERE type = 20 ORDER BY name");
    EXPECT_EQ((std::vector<std::string>{"CL", "L1", "LE", "R1", "RE"}), vecLines);
}
} // namespace
