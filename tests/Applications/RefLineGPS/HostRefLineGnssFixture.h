/*
 * Runs the built host program as a child process and checks what it leaves behind. SetUp imports
 * the road into a fresh temporary folder, Walk replays a key file on that folder and parses the
 * screens printed, and Sql and Field then query the job file. The folder is what links these
 * steps, so a query sees what the walks before it in the same test have stored.
 */
#pragma once
// The demo's walks of the reference line with the GNSS receiver: the demo road imported as
// the data job RefLineGnss in the site's local transverse Mercator system, a walk's JSON
// screens (every command taken, no assertion), and the job file read as other programs read
// it, with sqlite3.
#include "../../Platform/Host/HostJson.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace RefLineGnssTest
{
namespace fs = std::filesystem;
using HostJson::Tree;

// The origin at 47.2° north and 8.4° east gets the coordinates east 2000 and north 5000, at scale
// 1. The string contains spaces, so SetUp puts it in single quotes for the shell.
constexpr const char* SITE_SYSTEM = "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 +datum=WGS84 +units=m";

class HostRefLineGnssFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the generated name over the six X characters, so this has to be a
        // writable array and not a pointer to a literal.
        char szTemplate[] = "/tmp/reflinegnss-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
        ASSERT_EQ(0, std::system((Host() + " --import-landxml " + (Demo() / "data" / "demo-road.xml").string() +
                                  " --job RefLineGnss --device local --data " + m_oRoot.string() +
                                  " --kind data --coordsys '" + SITE_SYSTEM + "' >/dev/null")
                                     .c_str()));
    }
    void TearDown() override { fs::remove_all(m_oRoot); }

    static std::string Host() { return std::string(FIELD_BINARY_DIR) + "/bin/fieldhost"; }
    static fs::path Demo() { return fs::path(FIELD_SOURCE_DIR) / "demo"; }

    // The application started with the receiver on RefLineGnss as the measurement job.
    std::vector<Tree> Walk(long lApplication, const std::string& strKeys)
    {
        const std::string strCommand = Host() + " --data " + m_oRoot.string() +
                                       " --load BaselineGPS --sensor gnss --start " + std::to_string(lApplication) +
                                       " --meas-job RefLineGnss --screen json --keys " + (Demo() / strKeys).string() +
                                       " >" + (m_oRoot / "out").string() + " 2>" + (m_oRoot / "err").string();
        // A failed run is recorded without ending the function, so the screens written up to then
        // are still parsed and checked.
        EXPECT_EQ(0, std::system(strCommand.c_str()));
        std::vector<Tree> vScreens = HostJson::ReadLines(m_oRoot / "out");
        for (const Tree& oScreen : vScreens)
        {
            const std::string strCommand = oScreen.get<std::string>("command", "");
            // A screen without these entries counts as taken and free of assertions; the command
            // is added to name the failing step.
            EXPECT_TRUE(oScreen.get<bool>("taken", true)) << strCommand;
            EXPECT_EQ(0, oScreen.get<long>("screen.assertions", 0)) << strCommand;
        }
        return vScreens;
    }
    static std::string Value(const Tree& oScreen, long lLine)
    {
        return HostJson::LineOf(oScreen, lLine).get<std::string>("value", "");
    }
    // The captions of the twelve keys, "-" for a cleared key.
    static std::string Keys(const Tree& oScreen)
    {
        std::string strKeys;
        for (const auto& oKey : HostJson::ChildOrEmpty(oScreen, "screen.keys"))
        {
            const std::string strCaption = oKey.second.get<std::string>("caption", "");
            // Captions "A", "" and "B" give "A - B", so a cleared key keeps its place in the row.
            strKeys += (strKeys.empty() ? "" : " ") + (strCaption.empty() ? std::string("-") : strCaption);
        }
        return strKeys;
    }
    // The query stands in double quotes on the command line, so its own text literals need single
    // quotes.
    std::string Sql(const std::string& strQuery) const
    {
        const std::string strCommand = "sqlite3 " + (m_oRoot / "LocalMemory" / "RefLineGnss.tdb").string() +
                                       " \"" + strQuery + "\" >" + (m_oRoot / "sql").string();
        EXPECT_EQ(0, std::system(strCommand.c_str()));
        std::ifstream oIn(m_oRoot / "sql");
        std::string strOut((std::istreambuf_iterator<char>(oIn)), std::istreambuf_iterator<char>());
        // The trailing newline is cut, so "12.5\n" compares as "12.5". Several rows stay separated
        // by newlines, and no row gives an empty string.
        while (!strOut.empty() && strOut.back() == '\n')
        {
            strOut.pop_back();
        }
        return strOut;
    }
    // Goes from the point by name to its records and on to the value under the key. The owner kind
    // is part of the join because an id alone could also match an owner of another kind.
    std::string Field(const std::string& strPoint, const std::string& strTable, const std::string& strKey) const
    {
        return Sql("select f.value from fields f join records r on r.id = f.record_id join points p on p.id = "
                   "r.owner_id and r.owner_kind = 1 where p.name = '" +
                   strPoint + "' and p.point_class = 35 and r.table_name = '" + strTable + "' and f.key = '" + strKey +
                   "'");
    }

    fs::path m_oRoot;
};
} // namespace RefLineGnssTest
