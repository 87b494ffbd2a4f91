// The key-in's demo walk through the host, as JSON screens: the menu with its pictures,
// the data management of the data job's points and back.
#include "../../Platform/Host/HostJson.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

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

TEST_F(KeyInHostTest, TheMenuShowsItsPicturesAndF5TheDataJobsPoints)
{
    ASSERT_EQ(0, Run("--data-job KeyIn --meas-job KeyIn --keys " + Demo("keyin.keys")));
    const std::vector<ptree> vecScreens = HostJson::ReadLines(m_oDir / "out");
    ASSERT_EQ(5u, vecScreens.size()) << "the start, three keys and the end";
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

    // F5: the data management on the job's four points.
    const ptree& oData = vecScreens[1];
    EXPECT_EQ("F5", oData.get<std::string>("command"));
    std::ostringstream oText;
    boost::property_tree::write_json(oText, oData, false);
    const std::string strData = oText.str();
    for (const char* pszPoint : {"K1", "K2", "K3", "K4"})
        EXPECT_NE(std::string::npos, strData.find(pszPoint)) << pszPoint;
    // Back to the menu, and the key-in ends from it.
    EXPECT_EQ("Key in", vecScreens[2].get<std::string>("screen.dialog.title"));
    EXPECT_EQ(2, vecScreens.back().get<long>("exit"));
    EXPECT_EQ(0, vecScreens.back().get<long>("assertions"));
}

TEST_F(KeyInHostTest, ADataJobThatIsNotThereStartsNothing)
{
    EXPECT_NE(0, Run("--data-job Missing --keys " + Demo("keyin.keys")));
    EXPECT_NE(std::string::npos, Errors().find("there is no job \"Missing\"")) << Errors();
    EXPECT_TRUE(HostJson::ReadLines(m_oDir / "out").empty());
}
} // namespace
