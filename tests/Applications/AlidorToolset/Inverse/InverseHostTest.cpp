// The demo's walk of the inverse in the host, through the test application that stands
// where an element editor starts it, and the job it leaves read as another program reads it.
#include "../../../Platform/Host/HostJson.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;

std::string Host()
{
    return std::string(FIELD_BINARY_DIR) + "/bin/fieldhost";
}

std::vector<long> LineIds(const Tree& oScreen)
{
    std::vector<long> vecIds;
    for (const auto& oEntry : oScreen.get_child("screen.lines"))
    {
        if (oEntry.second.get<long>("id") > 0)
        {
            vecIds.push_back(oEntry.second.get<long>("id"));
        }
    }
    return vecIds;
}

std::string Value(const Tree& oScreen, long lId)
{
    return HostJson::LineOf(oScreen, lId).get<std::string>("value");
}

// The test application's screens of a walk on the reference points (job InvMeas) in a
// folder of the walk's own; empty when the host did not run.
std::vector<Tree> ProbeScreens(const fs::path& oDir, const std::string& strKeys)
{
    fs::remove_all(oDir);
    fs::create_directories(oDir);
    const std::string strData = (oDir / "data").string();
    if (std::system((Host() + " --import-points " FIELD_SOURCE_DIR "/demo/data/reference-points.txt" +
                     " --job InvMeas --data " + strData + " >/dev/null 2>&1")
                        .c_str()) != 0 ||
        std::system((Host() + " --data " + strData + " --load InverseProbe --start 99120 --meas-job InvMeas" +
                     " --screen json --keys " + strKeys + " >" + (oDir / "out").string() + " 2>/dev/null")
                        .c_str()) != 0)
    {
        return {};
    }
    return HostJson::ReadLines(oDir / "out");
}

TEST(InverseHostTest, TheWalkStoresTakesOverAndDeletesInverses)
{
    const fs::path oDir = fs::temp_directory_path() / ("fieldhost-inverse-" + std::to_string(::getpid()));
    const std::string strData = (oDir / "data").string();
    const std::vector<Tree> vecScreens = ProbeScreens(oDir, FIELD_SOURCE_DIR "/demo/inverse-probe.keys");
    ASSERT_FALSE(vecScreens.empty());

    // Preset from the newest point to the one before, every value shown.
    const Tree& oFirst = vecScreens[HostJson::Find(vecScreens, "F2")];
    EXPECT_EQ("4", Value(oFirst, 100));
    EXPECT_EQ("3", Value(oFirst, 101));
    EXPECT_EQ("40.9666", Value(oFirst, 105));
    EXPECT_EQ("50.000", Value(oFirst, 106));
    EXPECT_EQ("0.500", Value(oFirst, 107));
    EXPECT_EQ("30.000", Value(oFirst, 110));
    const Tree& oTaken = vecScreens[HostJson::Find(vecScreens, "F1")];
    EXPECT_EQ("The inverse is stored.", oTaken.get<std::string>("screen.info"));
    EXPECT_EQ("40.9666", Value(oTaken, 1));

    // The coordinate order switched while the page is open.
    const Tree& oSwitched = vecScreens[HostJson::Find(vecScreens, "SETTING COORDINATES NE")];
    EXPECT_EQ((std::vector<long>{100, 101, 105, 106, 107, 108, 109, 111, 110}), LineIds(oSwitched));
    EXPECT_EQ("-30.000", Value(oSwitched, 110));

    // The stored inverses' list: each number column says its unit, the direction the angle's.
    std::vector<std::string> vstrTitles;
    for (const auto& oLine : vecScreens[HostJson::Find(vecScreens, "F3")].get_child("screen.lines"))
    {
        if (const auto oColumns = oLine.second.get_child_optional("columns"))
        {
            for (const auto& oColumn : *oColumns)
            {
                vstrTitles.push_back(oColumn.second.get<std::string>("title"));
            }
        }
    }
    EXPECT_EQ((std::vector<std::string>{"From", "To", "Azimuth [gon]"}), vstrTitles);

    // The last screen: the inverse left over taken over, nothing asserted on the way.
    size_t nLast = vecScreens.size() - 1;
    while (nLast > 0 && vecScreens[nLast].get<std::string>("command", "") != "DUMP")
    {
        --nLast;
    }
    const Tree& oLast = vecScreens[nLast];
    EXPECT_EQ("359.0334", Value(oLast, 1));
    for (const Tree& oScreen : vecScreens)
    {
        EXPECT_EQ(0, oScreen.get<int>("screen.assertions", 0)) << oScreen.get<std::string>("command");
    }
    const std::string strCount = "sqlite3 " + strData + "/LocalMemory/InvMeas.tdb " +
                                 "\"SELECT COUNT(*) FROM records WHERE table_name = 'PointTo'\" >" +
                                 (oDir / "count").string();
    ASSERT_EQ(0, std::system(strCount.c_str()));
    std::ifstream oCount(oDir / "count");
    int nRecords = -1;
    oCount >> nRecords;
    EXPECT_EQ(1, nRecords);
    fs::remove_all(oDir);
}

// F5 on the inverse's To line: the station on point 1, the prism on point 2's place; the
// survey stores point 5 and hands it back into the To line, the inverse from 4 to it shown.
TEST(InverseHostTest, F5MeasuresAPointIntoTheFocusedLine)
{
    const fs::path oDir = fs::temp_directory_path() / ("fieldhost-inverse-meas-" + std::to_string(::getpid()));
    const fs::path oKeys = fs::temp_directory_path() / ("fieldhost-inverse-meas-" + std::to_string(::getpid()) + ".keys");
    std::ofstream(oKeys) << "F2\nDOWN\nSTATION 1 1000 2000 50 1.5 0\nF5\nPRISM 1030 2040 52\nF1\nWAIT 1100\n"
                            "F6\nDUMP\nESC\nESC\n";
    const std::vector<Tree> vecScreens = ProbeScreens(oDir, oKeys.string());
    fs::remove(oKeys);
    ASSERT_FALSE(vecScreens.empty());
    // F5 measures; SHIFT F2 is blank and off, not the application's configuration.
    const Tree& oInverse = vecScreens[HostJson::Find(vecScreens, "F2")];
    std::vector<std::string> vecSeen;
    for (const auto& oKey : oInverse.get_child("screen.keys"))
    {
        const std::string strKey = oKey.second.get<std::string>("key");
        if (strKey == "F5")
        {
            EXPECT_EQ("MEAS", oKey.second.get<std::string>("caption"));
            EXPECT_TRUE(oKey.second.get<bool>("enabled"));
            vecSeen.push_back(strKey);
        }
        else if (strKey == "SHIFT F2")
        {
            EXPECT_EQ("", oKey.second.get<std::string>("caption"));
            EXPECT_FALSE(oKey.second.get<bool>("enabled"));
            vecSeen.push_back(strKey);
        }
    }
    EXPECT_EQ((std::vector<std::string>{"F5", "SHIFT F2"}), vecSeen);
    const Tree& oMeasured = vecScreens[HostJson::Find(vecScreens, "DUMP")];
    EXPECT_EQ("4", Value(oMeasured, 100));
    EXPECT_EQ("5", Value(oMeasured, 101));
    EXPECT_EQ("80.000", Value(oMeasured, 106));
    EXPECT_EQ("1.500", Value(oMeasured, 107));
    for (const Tree& oScreen : vecScreens)
    {
        EXPECT_EQ(0, oScreen.get<int>("screen.assertions", 0)) << oScreen.get<std::string>("command");
    }
    fs::remove_all(oDir);
}
} // namespace
