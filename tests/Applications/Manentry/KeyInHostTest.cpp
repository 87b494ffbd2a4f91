// The key-in's demo walk through the host, as JSON screens: the menu with its pictures,
// the data management of the data job's points and back.
#include "../../Platform/Host/HostJson.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using boost::property_tree::ptree;

class KeyInHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = fs::temp_directory_path() / ("fieldhost-keyin-" + std::to_string(::getpid()));
        fs::remove_all(m_oDir);
        fs::create_directories(m_oDir);
        ASSERT_EQ(0, std::system((Host() + " --import-points " + Demo("data/keyin-points.txt") + " --job KeyIn --data " +
                                  (m_oDir / "data").string() + " >/dev/null 2>&1")
                                     .c_str()));
    }
    void TearDown() override { fs::remove_all(m_oDir); }
    static std::string Host() { return std::string(FIELD_BINARY_DIR) + "/bin/fieldhost"; }
    static std::string Demo(const char* pszFile) { return (fs::path(FIELD_SOURCE_DIR) / "demo" / pszFile).string(); }
    int Run(const std::string& strArguments) const
    {
        const std::string strCommand = Host() + " --data " + (m_oDir / "data").string() + " --load Manentry --start 12301 " +
                                       strArguments + " --screen json >" + (m_oDir / "out").string() + " 2>" +
                                       (m_oDir / "err").string();
        return std::system(strCommand.c_str());
    }
    std::string Errors() const
    {
        std::ifstream oFile(m_oDir / "err");
        return std::string(std::istreambuf_iterator<char>(oFile), std::istreambuf_iterator<char>());
    }

    fs::path m_oDir;
};

TEST_F(KeyInHostTest, TheWalkStoresNewPointsAndF5ShowsThemInTheDataJob)
{
    ASSERT_EQ(0, Run("--data-job KeyIn --meas-job KeyIn --keys " + Demo("keyin.keys")));
    const std::vector<ptree> vecScreens = HostJson::ReadLines(m_oDir / "out");
    ASSERT_GE(vecScreens.size(), 25u);
    const ptree& oMenu = vecScreens[0];
    EXPECT_EQ("Key in", oMenu.get<std::string>("screen.dialog.title"));
    std::vector<std::string> vecTexts;
    std::vector<long> vecIds;
    for (const auto& oLine : oMenu.get_child("screen.lines"))
    {
        vecIds.push_back(oLine.second.get<long>("id"));
        vecTexts.push_back(oLine.second.get<std::string>("label"));
    }
    EXPECT_EQ((std::vector<long>{1, 2, 3, 4, 7, 5}), vecIds);
    EXPECT_EQ((std::vector<std::string>{"New point", "New line", "New arc", "Polyline", "Offset line", "Extend line"}),
              vecTexts);
    const ptree& oFirst = oMenu.get_child("screen.lines").begin()->second;
    std::vector<long> vecBitmaps;
    for (const auto& oBitmap : oFirst.get_child("bitmaps"))
        vecBitmaps.push_back(oBitmap.second.get_value<long>());
    EXPECT_EQ((std::vector<long>{859, 858}), vecBitmaps);

    // New point: the point page only, then F4 twice gives consecutive ids, each confirmed.
    const ptree& oEntry = vecScreens[1];
    EXPECT_EQ("New point", oEntry.get<std::string>("screen.dialog.title"));
    EXPECT_EQ(1u, oEntry.get_child("screen.tabs").size()) << "no code page";
    std::vector<long> vecLines;
    for (const auto& oLine : oEntry.get_child("screen.lines"))
        vecLines.push_back(oLine.second.get<long>("id"));
    EXPECT_EQ((std::vector<long>{1, 2, 3, 4}), vecLines) << "id, easting, northing, height";
    const size_t nFirst = HostJson::Find(vecScreens, "F4");
    EXPECT_EQ("Point 10 stored.", vecScreens[nFirst].get<std::string>("screen.info"));
    EXPECT_EQ("11", HostJson::LineOf(vecScreens[nFirst], 1).get<std::string>("value")) << "the next id offered";
    EXPECT_EQ("", HostJson::LineOf(vecScreens[nFirst], 2).get<std::string>("value")) << "an empty entry";
    const size_t nSecond = HostJson::Find(vecScreens, "F4", nFirst + 1);
    EXPECT_EQ("Point 11 stored.", vecScreens[nSecond].get<std::string>("screen.info"));
    EXPECT_EQ("12", HostJson::LineOf(vecScreens[nSecond], 1).get<std::string>("value"));
    // K1 is taken: message 65 names it and the entry stays.
    const size_t nBox = HostJson::Find(vecScreens, "(message box)");
    EXPECT_EQ(65, vecScreens[nBox].get<long>("screen.box.number"));
    EXPECT_EQ("K1 already exists.", vecScreens[nBox].get<std::string>("screen.box.text"));
    const size_t nStored = HostJson::Find(vecScreens, "F1", nBox + 2);
    EXPECT_EQ("Point 12 stored.", vecScreens[nStored].get<std::string>("screen.info"));
    EXPECT_EQ("Key in", vecScreens[nStored].get<std::string>("screen.dialog.title")) << "back to the menu";

    // F5: the data management on the job's points, the new ones among them.
    const ptree& oData = vecScreens[HostJson::Find(vecScreens, "F5")];
    std::ostringstream oText;
    boost::property_tree::write_json(oText, oData, false);
    for (const char* pszPoint : {"K1", "K4", "\"10\"", "\"11\"", "\"12\""})
        EXPECT_NE(std::string::npos, oText.str().find(pszPoint)) << pszPoint;
    // An entry not built yet says so and the menu stays.
    const ptree& oNotYet = vecScreens[HostJson::Find(vecScreens, "ENTER", HostJson::Find(vecScreens, "F5"))];
    EXPECT_EQ("New line is not available in this version.", oNotYet.get<std::string>("screen.info"));
    EXPECT_EQ("Key in", oNotYet.get<std::string>("screen.dialog.title"));
    EXPECT_EQ(2, vecScreens.back().get<long>("exit"));
    EXPECT_EQ(0, vecScreens.back().get<long>("assertions"));

    // The job read as another program reads it: the three points, 11 without a height.
    sqlite3* poDb = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2((m_oDir / "data" / "LocalMemory" / "KeyIn.tdb").c_str(), &poDb,
                                         SQLITE_OPEN_READONLY, nullptr));
    sqlite3_stmt* poQuery = nullptr;
    sqlite3_prepare_v2(poDb, "SELECT name, east, north, height FROM points WHERE name IN ('10', '11', '12') ORDER BY name", -1,
                       &poQuery, nullptr);
    std::vector<std::string> vecRows;
    while (sqlite3_step(poQuery) == SQLITE_ROW)
    {
        const unsigned char* pszHeight = sqlite3_column_text(poQuery, 3);
        vecRows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(poQuery, 0))) + " " +
                          std::to_string(sqlite3_column_double(poQuery, 1)) + " " +
                          std::to_string(sqlite3_column_double(poQuery, 2)) + " " +
                          (pszHeight == nullptr ? "-" : reinterpret_cast<const char*>(pszHeight)));
    }
    sqlite3_finalize(poQuery);
    sqlite3_close(poDb);
    EXPECT_EQ((std::vector<std::string>{"10 2010.000000 3010.000000 100.5", "11 2011.000000 3011.000000 -",
                                        "12 2012.000000 3012.000000 -"}),
              vecRows);
}

TEST_F(KeyInHostTest, ADataJobThatIsNotThereStartsNothing)
{
    EXPECT_NE(0, Run("--data-job Missing --keys " + Demo("keyin.keys")));
    EXPECT_NE(std::string::npos, Errors().find("there is no job \"Missing\"")) << Errors();
    EXPECT_TRUE(HostJson::ReadLines(m_oDir / "out").empty());
}
} // namespace
