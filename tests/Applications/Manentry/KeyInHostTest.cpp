// The key-in's demo walk through the host, as JSON screens: the menu with its pictures,
// new points, the data management of the data job's points and back, new lines by their
// three methods with their refusals; the job read back as another program reads it.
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

    // New line by two points: F4 confirms and offers the next id; the same point twice is
    // refused; F1 stores and goes back to the menu.
    const size_t nLine = HostJson::Find(vecScreens, "F4", HostJson::Find(vecScreens, "F5"));
    EXPECT_EQ("New line", vecScreens[nLine].get<std::string>("screen.dialog.title"));
    EXPECT_EQ("Line 1 stored.", vecScreens[nLine].get<std::string>("screen.info"));
    EXPECT_EQ("2", HostJson::ValueLabelled(vecScreens[nLine], "Line id"));
    EXPECT_EQ("50.000", HostJson::ValueLabelled(vecScreens[nLine], "Length"));
    const size_t nSame = HostJson::Find(vecScreens, "(message box)", nLine);
    EXPECT_EQ(5402, vecScreens[nSame].get<long>("screen.box.number"));
    EXPECT_EQ("Start and end are the same point.", vecScreens[nSame].get<std::string>("screen.box.text"));
    const size_t nSecond2 = HostJson::Find(vecScreens, "F1", nSame + 2);
    EXPECT_EQ("Line 2 stored.", vecScreens[nSecond2].get<std::string>("screen.info"));
    EXPECT_EQ("Key in", vecScreens[nSecond2].get<std::string>("screen.dialog.title"));
    // By direction: the end point's id offered, the taken one refused.
    const size_t nZenith = HostJson::Find(vecScreens, "F4", nSecond2);
    EXPECT_EQ("Line 3 stored.", vecScreens[nZenith].get<std::string>("screen.info"));
    EXPECT_EQ("14", HostJson::ValueLabelled(vecScreens[nZenith], "End point id"));
    const size_t nTaken = HostJson::Find(vecScreens, "(message box)", nZenith);
    EXPECT_EQ("K2 already exists.", vecScreens[nTaken].get<std::string>("screen.box.text"));
    EXPECT_EQ("Line 4 stored.", vecScreens[HostJson::Find(vecScreens, "F1", nTaken + 2)].get<std::string>("screen.info"));
    EXPECT_EQ(2, vecScreens.back().get<long>("exit"));
    EXPECT_EQ(0, vecScreens.back().get<long>("assertions"));

    // The job read as another program reads it: the three points, 11 without a height.
    sqlite3* poDb = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2((m_oDir / "data" / "LocalMemory" / "KeyIn.tdb").c_str(), &poDb,
                                         SQLITE_OPEN_READONLY, nullptr));
    const auto Rows = [poDb](const char* pszQuery) {
        sqlite3_stmt* poQuery = nullptr;
        sqlite3_prepare_v2(poDb, pszQuery, -1, &poQuery, nullptr);
        std::vector<std::string> vecRows;
        while (sqlite3_step(poQuery) == SQLITE_ROW)
        {
            std::string strRow;
            for (int n = 0; n < sqlite3_column_count(poQuery); ++n)
            {
                const unsigned char* pszValue = sqlite3_column_text(poQuery, n);
                strRow += (n == 0 ? "" : " ") + std::string(pszValue == nullptr ? "-" : reinterpret_cast<const char*>(pszValue));
            }
            vecRows.push_back(strRow);
        }
        sqlite3_finalize(poQuery);
        return vecRows;
    };
    EXPECT_EQ((std::vector<std::string>{"10 2010.0 3010.0 100.5", "11 2011.0 3011.0 -", "12 2012.0 3012.0 -",
                                        "13 2025.0 3000.0 101.25", "20 1975.0 3000.0 97.5"}),
              Rows("SELECT name, east, north, height FROM points WHERE name IN ('10', '11', '12', '13', '20') ORDER BY "
                   "name"));
    // Each line from its start to its end point, the lines by direction to the points
    // stored with them.
    EXPECT_EQ((std::vector<std::string>{"1 2000.0 3000.0 2040.0 3030.0", "2 2080.0 3000.0 2000.0 3000.0",
                                        "3 2000.0 3000.0 2025.0 3000.0", "4 2000.0 3000.0 1975.0 3000.0"}),
              Rows("SELECT f.name, a.east, a.north, b.east, b.north FROM features f JOIN vertices a ON a.feature_id = "
                   "f.id AND a.seq = 0 JOIN vertices b ON b.feature_id = f.id AND b.seq = 1 WHERE f.type = 1 ORDER BY "
                   "f.id"));
    EXPECT_EQ((std::vector<std::string>{"1 2", "2 2", "3 2", "4 2"}),
              Rows("SELECT f.name, count(*) FROM features f JOIN vertices v ON v.feature_id = f.id GROUP BY f.id ORDER "
                   "BY f.id"))
        << "one straight each";
    sqlite3_close(poDb);
}

TEST_F(KeyInHostTest, ADataJobThatIsNotThereStartsNothing)
{
    EXPECT_NE(0, Run("--data-job Missing --keys " + Demo("keyin.keys")));
    EXPECT_NE(std::string::npos, Errors().find("there is no job \"Missing\"")) << Errors();
    EXPECT_TRUE(HostJson::ReadLines(m_oDir / "out").empty());
}
} // namespace
