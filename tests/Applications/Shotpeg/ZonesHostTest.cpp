// The seismic zones walked in the host as the demo walks them: the screens of the zone-file
// selection and the zone selection, one cache per source in the zone folder and none after a
// failed import, and a cache made again once its source is touched or the job's system
// changes.
#include "../../Platform/Host/HostJson.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;
using HostJson::After;

// The false origin puts latitude 47.2, longitude 8.4 at easting 2000, northing 5000. MakeJob sets
// the string in single quotes on the command line, so it must hold none itself.
constexpr const char* SITE_GRID = "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 +datum=WGS84 +units=m";

class ZonesHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side out of each other's folder; a
        // folder left under the same id is cleared first.
        m_oDir = fs::temp_directory_path() / ("fieldhost-zones-" + std::to_string(::getpid()));
        fs::remove_all(m_oDir);
        m_oZones = m_oDir / "data" / "SDCard" / "DATA" / "ZONE";
        fs::create_directories(m_oZones);
        ASSERT_EQ(0, std::system(("/usr/bin/python3 " + Demo("data/make-demo-zones.py") + " " + m_oZones.string()).c_str()));
        MakeJob(SITE_GRID);
    }
    void TearDown() override { fs::remove_all(m_oDir); }
    static std::string Host() { return std::string(FIELD_BINARY_DIR) + "/bin/fieldhost"; }
    static std::string Demo(const char* pszFile) { return (fs::path(FIELD_SOURCE_DIR) / "demo" / pszFile).string(); }
    // The old job file goes first, so that the import makes the job anew with the given system. On
    // the first call there is none, and fs::remove then just returns false.
    void MakeJob(const char* pszSystem) const
    {
        fs::remove(m_oDir / "data" / "LocalMemory" / "ZoneMeas.tdb");
        ASSERT_EQ(0, std::system((Host() + " --import-points " + Demo("data/demo-pile.txt") + " --job ZoneMeas --data " +
                                  (m_oDir / "data").string() + " --coordsys '" + pszSystem + "' >/dev/null 2>&1")
                                     .c_str()));
    }
    // Runs the host once over a key file and reads back what it wrote. Each walk overwrites the
    // same output file, but the data folder stays, so a later walk finds the caches of an earlier
    // one.
    std::vector<Tree> Walk(const std::string& strKeys)
    {
        const std::string strCommand = Host() + " --data " + (m_oDir / "data").string() +
                                       " --load ZoneProbe --start 99160 --meas-job ZoneMeas --screen json --keys " +
                                       strKeys + " >" + (m_oDir / "out").string() + " 2>/dev/null";
        EXPECT_EQ(0, std::system(strCommand.c_str()));
        return HostJson::ReadLines(m_oDir / "out");
    }
    std::vector<Tree> WalkKeys(const std::string& strKeys)
    {
        // The unnamed stream closes at the end of the statement, so the keys are on disk before
        // the host starts.
        std::ofstream(m_oDir / "walk.keys") << strKeys;
        return Walk((m_oDir / "walk.keys").string());
    }
    static std::string Value(const Tree& oScreen, long lLine)
    {
        return HostJson::LineOf(oScreen, lLine).get<std::string>("value", "");
    }
    // Sorted, because a directory is listed in no fixed order. A name counts when it has .xnz
    // anywhere in it, not just at its end.
    std::vector<std::string> Caches() const
    {
        std::vector<std::string> vecNames;
        for (const auto& oEntry : fs::directory_iterator(m_oZones))
            if (oEntry.path().filename().string().find(".xnz") != std::string::npos)
                vecNames.push_back(oEntry.path().filename().string());
        std::sort(vecNames.begin(), vecNames.end());
        return vecNames;
    }
    // A file that cannot be opened gives an empty string and no error, so two absent files would
    // compare equal.
    std::string Bytes(const char* pszName) const
    {
        std::ifstream oFile(m_oZones / pszName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(oFile), std::istreambuf_iterator<char>());
    }

    fs::path m_oDir;
    fs::path m_oZones;
};

TEST_F(ZonesHostTest, TheDemoWalk)
{
    const auto vScreens = Walk(Demo("zones.keys"));
    const Tree& oZoneFile = After(vScreens, "SELECT 2");
    EXPECT_EQ("Zone File", oZoneFile.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("DemoZones", Value(oZoneFile, 5));
    EXPECT_EQ("5", Value(oZoneFile, 6));
    EXPECT_EQ("Demo site zones:", Value(oZoneFile, 7));
    EXPECT_EQ(" wells, pipe, qu", Value(oZoneFile, 8));

    const Tree& oZones = After(vScreens, "F4");
    EXPECT_EQ("Zones of DemoZones", oZones.get<std::string>("screen.dialog.title"));
    const Tree oTable = HostJson::LineOf(oZones, 0);
    ASSERT_EQ(5u, oTable.get_child("rows").size());
    EXPECT_EQ("4 | Quarry", HostJson::LineOf(After(vScreens, "LEFT"), 0).get<std::string>("value"))
        << "the quarry tapped on the map is the current row";
    EXPECT_EQ("Seismic settings", After(vScreens, "F1", 2).get<std::string>("screen.dialog.title"))
        << "the shapefile converted";
    EXPECT_EQ((std::vector<std::string>{"DemoPonds.xnz", "DemoZones.xnz"}), Caches());

    // Again: both caches are taken as they are, and none asks first.
    const std::string strZones = Bytes("DemoZones.xnz");
    // The write time also shows a cache that was rewritten with the same bytes, which a comparison
    // of contents would let pass.
    const auto oWritten = fs::last_write_time(m_oZones / "DemoPonds.xnz");
    const auto vAgain = Walk(Demo("zones-again.keys"));
    EXPECT_EQ(strZones, Bytes("DemoZones.xnz"));
    EXPECT_EQ(oWritten, fs::last_write_time(m_oZones / "DemoPonds.xnz"));
    // A screen without a box gives the empty default and is not counted.
    size_t nAsked = 0;
    for (const Tree& oScreen : vAgain)
        nAsked += oScreen.get<std::string>("screen.box.text", "") == "Go on without exclusion zones?" ? 1 : 0;
    EXPECT_EQ(2u, nAsked);
}

// A touched zone file, or another system of the job, is converted again on F1; a file that
// cannot be converted leaves no cache.
TEST_F(ZonesHostTest, ACacheIsMadeAgainWhenItsSourceOrTheSystemChanges)
{
    const std::string strKeys = "SELECT 2\nF1\nESC\n";
    WalkKeys(strKeys);
    const std::string strFirst = Bytes("DemoZones.xnz");
    // Without this check, a walk that made no cache at all would pass the next comparison, empty
    // against empty.
    ASSERT_FALSE(strFirst.empty());
    WalkKeys(strKeys);
    EXPECT_EQ(strFirst, Bytes("DemoZones.xnz")) << "unchanged";

    // Just the time moves, not the contents, so a differing cache shows that the source's time
    // goes into it.
    fs::last_write_time(m_oZones / "DemoZones.lzo", fs::last_write_time(m_oZones / "DemoZones.lzo") + std::chrono::hours(1));
    WalkKeys(strKeys);
    const std::string strTouched = Bytes("DemoZones.xnz");
    EXPECT_NE(strFirst, strTouched) << "the file touched";

    // The false easting is 2100 in place of 2000, which shifts each converted zone 100 m east. The
    // comparison is with strTouched, as the source's time has already changed the cache once.
    MakeJob("+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2100 +y_0=5000 +datum=WGS84 +units=m");
    WalkKeys(strKeys);
    EXPECT_NE(strTouched, Bytes("DemoZones.xnz")) << "the job's system changed";

    // A zone file whose second record is of another datum: told, and no cache.
    std::string strBroken = Bytes("../ZONE/DemoZones.lzo");
    // The sum is 164, so the four characters at bytes 168 to 171 are replaced. The new name is as
    // long as the old, which leaves the bytes after it in their places.
    const size_t nSecond = 74 + 58 + 16 * 2;
    strBroken.replace(nSecond + 4, 4, "ED50");
    std::ofstream(m_oZones / "Broken.lzo", std::ios::binary) << strBroken;
    const auto vScreens = WalkKeys("SELECT 2\nDOWN\nSELECT 0\nF1\nF6\nESC\n");
    EXPECT_EQ("Broken", Value(After(vScreens, "SELECT 0"), 5));
    // DemoZones.xnz is still there from the walks above; a cache for Broken.lzo would be a second
    // entry.
    EXPECT_EQ((std::vector<std::string>{"DemoZones.xnz"}), Caches());
}
} // namespace
