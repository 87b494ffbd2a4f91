// The seismic stake-out walked in the host as the demo walks it: the screens from the job
// selection to the offsets page, and the stored point's annotations read straight from the
// job file, as another program reads them.
#include "../../Platform/GUI/SvgPictureCheck.h"
#include "../../Platform/Host/HostJson.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;
using HostJson::After;

constexpr const char* SITE_GRID = "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 +datum=WGS84 +units=m";

class SeismicHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = fs::temp_directory_path() / ("fieldhost-seismic-" + std::to_string(::getpid()));
        fs::remove_all(m_oDir);
        const fs::path oZones = m_oDir / "data" / "SDCard" / "DATA" / "ZONE";
        fs::create_directories(oZones);
        ASSERT_EQ(0, std::system(("/usr/bin/python3 " + Demo("data/make-demo-zones.py") + " " + oZones.string()).c_str()));
        Import("demo-pile.txt", "ZoneMeas");
        Import("seismic-line.txt", "SeisLine");
        Import("seismic-base.txt", "SeisMeas");
        // The zones walk leaves the zone file's cache, which the stake-out takes.
        ASSERT_EQ(0, std::system((Host() + " --data " + Data() + " --load ZoneProbe --start 99160 --meas-job ZoneMeas --keys " +
                                  Demo("zones.keys") + " >/dev/null 2>&1")
                                     .c_str()));
    }
    void TearDown() override { fs::remove_all(m_oDir); }
    static std::string Host() { return std::string(FIELD_BINARY_DIR) + "/bin/fieldhost"; }
    static std::string Demo(const char* pszFile) { return (fs::path(FIELD_SOURCE_DIR) / "demo" / pszFile).string(); }
    std::string Data() const { return (m_oDir / "data").string(); }
    void Import(const char* pszFile, const char* pszJob) const
    {
        ASSERT_EQ(0, std::system((Host() + " --import-points " + Demo((std::string("data/") + pszFile).c_str()) + " --job " +
                                  pszJob + " --data " + Data() + " --coordsys '" + SITE_GRID + "' >/dev/null 2>&1")
                                     .c_str()));
    }
    std::vector<Tree> Walk()
    {
        const std::string strCommand = Host() + " --data " + Data() +
                                       " --load PeglineCore --load PeglineGPS --load Shotpeg --start 16000 --sensor gnss "
                                       "--data-job SeisLine --meas-job SeisMeas --screen json --keys " +
                                       Demo("seismic-stakeout.keys") + " >" + (m_oDir / "out").string() + " 2>/dev/null";
        EXPECT_EQ(0, std::system(strCommand.c_str()));
        return HostJson::ReadLines(m_oDir / "out");
    }
    static std::vector<long> BoxNumbers(const std::vector<Tree>& vScreens)
    {
        std::vector<long> vecNumbers;
        for (const Tree& oScreen : vScreens)
            if (const long lNumber = oScreen.get<long>("screen.box.number", 0);
                lNumber != 0 && (vecNumbers.empty() || vecNumbers.back() != lNumber))
                vecNumbers.push_back(lNumber);
        return vecNumbers;
    }
    static long ZoneLineBitmap(const Tree& oScreen)
    {
        const Tree oLine = HostJson::LineOf(oScreen, 900);
        if (const auto oItems = oLine.get_child_optional("items"))
            for (const auto& oItem : *oItems)
                if (oItem.second.get<long>("id", 0) == 3)
                    return oItem.second.get<long>("bitmap", 0);
        return 0;
    }
    // The picture a DUMP wrote, as its text.
    std::string Picture(const Tree& oDump) const
    {
        std::ifstream oIn(m_oDir / "data" / oDump.get<std::string>("picture", ""));
        return std::string(std::istreambuf_iterator<char>(oIn), std::istreambuf_iterator<char>());
    }
    // The vertices of the outlines of the zones the rover stands in (layer 101), in the
    // picture's pixels.
    static std::vector<std::pair<double, double>> InsideOutline(const std::string& strSvg)
    {
        std::vector<std::pair<double, double>> vecPoints;
        const std::regex oLayer("data-layer=\"101\"[^>]*><polyline points=\"([^\"]*)\"");
        const std::regex oPoint("(-?[0-9.e+-]+),(-?[0-9.e+-]+)");
        for (std::sregex_iterator it(strSvg.begin(), strSvg.end(), oLayer); it != std::sregex_iterator(); ++it)
        {
            const std::string strPoints = (*it)[1];
            for (std::sregex_iterator itPoint(strPoints.begin(), strPoints.end(), oPoint); itPoint != std::sregex_iterator();
                 ++itPoint)
                vecPoints.emplace_back(std::stod((*itPoint)[1]), std::stod((*itPoint)[2]));
        }
        return vecPoints;
    }
    // Each stored point's id with its annotations 1 and 3, read from the job file.
    std::vector<std::string> StoredPoints() const
    {
        sqlite3* poDb = nullptr;
        std::vector<std::string> vecRows;
        EXPECT_EQ(SQLITE_OK, sqlite3_open_v2((m_oDir / "data" / "LocalMemory" / "SeisMeas.tdb").c_str(), &poDb,
                                             SQLITE_OPEN_READONLY, nullptr));
        const char* pszQuery =
            "SELECT p.name, (SELECT f.value FROM records r JOIN fields f ON f.record_id = r.id WHERE r.owner_kind = 1 AND "
            "r.owner_id = p.id AND f.key = '_Annotation1'), (SELECT f.value FROM records r JOIN fields f ON f.record_id "
            "= r.id WHERE r.owner_kind = 1 AND r.owner_id = p.id AND f.key = '_Annotation3') FROM points p WHERE "
            "p.name <> 'BASE1' ORDER BY p.id";
        sqlite3_stmt* poQuery = nullptr;
        EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(poDb, pszQuery, -1, &poQuery, nullptr));
        while (poQuery != nullptr && sqlite3_step(poQuery) == SQLITE_ROW)
        {
            std::string strRow;
            for (int n = 0; n < 3; ++n)
            {
                const auto* pszText = reinterpret_cast<const char*>(sqlite3_column_text(poQuery, n));
                strRow += (n ? "|" : "") + std::string(pszText == nullptr ? "-" : pszText);
            }
            vecRows.push_back(strRow);
        }
        sqlite3_finalize(poQuery);
        sqlite3_close(poDb);
        return vecRows;
    }

    fs::path m_oDir;
};

TEST_F(SeismicHostTest, TheDemoWalk)
{
    const auto vScreens = Walk();
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ("Seismic Stake Out: Jobs", vScreens.front().get<std::string>("screen.dialog.title"));
    EXPECT_EQ("SeisLine", HostJson::LineOf(vScreens.front(), 60).get<std::string>("value"));
    const Tree& oSettings = After(vScreens, "SHIFT F2");
    EXPECT_EQ("Seismic settings", oSettings.get<std::string>("screen.dialog.title"));
    // Inside the settings SHIFT F2 has nothing to open: no key of it is offered.
    for (const auto& oKey : oSettings.get_child("screen.keys"))
    {
        if (oKey.second.get<std::string>("key") == "SHIFT F2")
        {
            EXPECT_EQ("", oKey.second.get<std::string>("caption")) << "SHIFT F2 offered in the settings";
        }
    }
    EXPECT_EQ("Seismic Stake Out: Jobs", After(vScreens, "F1", 1).get<std::string>("screen.dialog.title"))
        << "the settings kept, the job selection again";
    const Tree& oZoneFile = After(vScreens, "SELECT 0");
    EXPECT_EQ("DemoZones", HostJson::ValueLabelled(oZoneFile, "File"));
    EXPECT_EQ("5", HostJson::LineOf(oZoneFile, 6).get<std::string>("value"));
    const Tree& oLineSettings = After(vScreens, "F1", 4);
    EXPECT_EQ("Line Settings", oLineSettings.get<std::string>("screen.dialog.title"));
    // Its lines top to bottom, no empty line between the line's choice and the reminder.
    std::vector<long> vecLineIds;
    for (const auto& oEntry : oLineSettings.get_child("screen.lines"))
        vecLineIds.push_back(oEntry.second.get<long>("id"));
    EXPECT_EQ((std::vector<long>{1, 2, 3, 4, 5, 6}), vecLineIds);

    const Tree& oStake = After(vScreens, "TEXT L12001");
    EXPECT_EQ("Seismic Stake Out", oStake.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("Stake", HostJson::ActiveTab(oStake));
    EXPECT_EQ("L12001", HostJson::LineOf(oStake, 1).get<std::string>("value"));

    // Inside the well: the message, the red outline on the map and the symbol on its zone line.
    const Tree& oInside = After(vScreens, "WAIT 2000");
    EXPECT_EQ("Inside the exclusion zone 0_Well", oInside.get<std::string>("screen.info"));
    EXPECT_EQ(839, ZoneLineBitmap(oInside));
    EXPECT_EQ(0, ZoneLineBitmap(After(vScreens, "DUMP", 1))) << "beside the first line point, no symbol";
    size_t nRed = 0;
    if (const auto oPrimitives = oInside.get_child_optional("screen.map.primitives"))
        for (const auto& oItem : *oPrimitives)
            nRed += oItem.second.get<long>("layer", 0) == 101 && oItem.second.get<long>("colour", 0) == 0xf800 ? 1 : 0;
    EXPECT_EQ(1u, nRed) << "the well drawn red";

    // The pictures: the rover beside the point to stake, then the well he stands in whole,
    // however near the antenna the picture is drawn.
    const std::string strBeside = Picture(After(vScreens, "DUMP", 1));
    EXPECT_NE(std::string::npos, strBeside.find(">point to stake</text>")) << "the peg in view";
    EXPECT_NE(std::string::npos, strBeside.find(">L12001</text>"));
    EXPECT_TRUE(InsideOutline(strBeside).empty());
    const std::string strInside = Picture(After(vScreens, "DUMP", 2));
    const auto vecOutline = InsideOutline(strInside);
    EXPECT_GE(vecOutline.size(), 8u) << strInside;
    for (const auto& [dX, dY] : vecOutline)
        EXPECT_TRUE(dX >= 0.0 && dX <= 320.0 && dY >= 0.0 && dY <= 240.0) << dX << " " << dY << " outside the picture";
    EXPECT_NE(std::string::npos, strInside.find("xlink:href=\"#sym-antenna\""));
    // The line points beside the well named, each name nearer its own point than the next one's:
    // L12006, in the well between L12005's and L12007's names, is left out rather than read as
    // a neighbour's.
    EXPECT_NE(std::string::npos, strInside.find(">L12005</text>"));
    EXPECT_NE(std::string::npos, strInside.find(">L12007</text>"));
    EXPECT_EQ(std::vector<std::string>(), SvgCheck::Check(strInside));
    // The legend names the zone the antenna is in, drawn red, and only outlines drawn.
    EXPECT_NE(std::string::npos, strInside.find("stroke=\"#ff0000\" stroke-width=\"4\"/><text class=\"legend-text\" x=\"")) << strInside;
    EXPECT_NE(std::string::npos, strInside.find(">zone the antenna is in</text>")) << strInside;
    EXPECT_EQ(std::string::npos, strBeside.find(">zone the antenna is in</text>")) << "outside every zone";

    // Asked before the store inside the well, asked about the point in the well; nothing else.
    EXPECT_EQ((std::vector<long>{8001, 8009}), BoxNumbers(vScreens));
    // A key that opens a box names the screen after the box's answer.
    const Tree& oStored = After(vScreens, "F1", 8);
    EXPECT_EQ("Line Width", oStored.get<std::string>("screen.dialog.title", "")) << "the width asked for after the store";
    EXPECT_EQ("Point L12001 stored.", oStored.get<std::string>("screen.info", ""));
    const Tree& oNext = After(vScreens, "LEFT", 1);
    EXPECT_EQ("L12005", HostJson::LineOf(oNext, 1).get<std::string>("value")) << "the nearest unstaked line point";
    EXPECT_EQ("L12007", HostJson::LineOf(After(vScreens, "TEXT L12006"), 1).get<std::string>("value"))
        << "the point in the well skipped";

    const Tree& oOffsets = After(vScreens, "WAIT 1000", 4);
    EXPECT_EQ("Offsets", HostJson::ActiveTab(oOffsets));
    EXPECT_EQ("100.0000", HostJson::LineOf(oOffsets, 1).get<std::string>("value")) << "the line runs east";
    EXPECT_EQ("-18.000", HostJson::LineOf(oOffsets, 2).get<std::string>("value"));
    EXPECT_EQ("7.000", HostJson::LineOf(oOffsets, 3).get<std::string>("value"));
    EXPECT_EQ("19.313", HostJson::LineOf(oOffsets, 4).get<std::string>("value"));
    EXPECT_EQ("L12001", HostJson::LineOf(oOffsets, 5).get<std::string>("value"));
    EXPECT_EQ("0.000", HostJson::LineOf(oOffsets, 6).get<std::string>("value"));

    // The line L12 chosen by its prefix: the map draws its points and none of the line L13.
    size_t nLinePoints = 0;
    for (const Tree& oScreen : vScreens)
        if (const auto oPrimitives = oScreen.get_child_optional("screen.map.primitives"))
            for (const auto& oItem : *oPrimitives)
                if (oItem.second.get<long>("layer", 0) == 1)
                {
                    const std::string strLabel = oItem.second.get<std::string>("label", "");
                    EXPECT_NE(0u, strLabel.rfind("L13", 0)) << "a point of another line drawn: " << strLabel;
                    nLinePoints += strLabel.rfind("L12", 0) == 0 ? 1 : 0;
                }
    EXPECT_GT(nLinePoints, 0u) << "the line's points drawn";

    // One point stored, in the well, with the zone and the width; none for the skipped point.
    EXPECT_EQ((std::vector<std::string>{"L12001|0_Well|2.000"}), StoredPoints());
}
} // namespace
