// The design shift of a road task through the host: F3 on the define screen, a range that
// ends before it starts refused, the linear shift kept by CONT, shown again from the task
// and left as it is by back, and measuring aiming at the shifted design point; as JSON
// screens.
#include "HostDemoJobs.h"
#include "HostJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using HostJson::Tree;

namespace
{
long ActiveController(const Tree& oLine)
{
    const std::vector<long> vlIds = HostJson::Controllers(oLine);
    return vlIds.empty() ? 0 : vlIds.back();
}

// The shown values of the lines by id.
std::map<long, std::string> Values(const Tree& oLine)
{
    std::map<long, std::string> mapValues;
    for (const auto& oEntry : oLine.get_child("screen.lines"))
    {
        mapValues[oEntry.second.get<long>("id")] = oEntry.second.get<std::string>("value");
    }
    return mapValues;
}

// The first screen after the command at or behind the index.
size_t Find(const std::vector<Tree>& vLines, const std::string& strCommand, size_t nFrom)
{
    for (size_t n = nFrom; n < vLines.size(); ++n)
    {
        if (vLines[n].get<std::string>("command", "") == strCommand)
        {
            return n;
        }
    }
    ADD_FAILURE() << strCommand << " from " << nFrom;
    return vLines.size() - 1;
}

TEST(HostRoadShiftTest, ALinearHorizontalShiftIsCheckedKeptShownAgainAndStaked)
{
    const fs::path oFolder = fs::temp_directory_path() / ("fieldhost-shift-" + std::to_string(getpid()));
    fs::remove_all(oFolder);
    ASSERT_TRUE(HostDemo::ImportDemoJobs((oFolder / "data").string()));
    const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " + (oFolder / "data").string() +
                                   " --load CorvaneTPS --start 10051 --screen json --keys " + FIELD_SOURCE_DIR +
                                   "/demo/road-shift.keys >" + (oFolder / "out").string() + " 2>/dev/null";
    ASSERT_EQ(0, std::system(strCommand.c_str()));
    const std::vector<Tree> vLines = HostJson::ReadLines(oFolder / "out");
    std::ifstream oLog(oFolder / "data" / "fieldhost.log");
    std::vector<std::string> vstrAssertions;
    for (std::string strLine; std::getline(oLog, strLine);)
    {
        if (strLine.rfind("ASSERTION", 0) == 0)
        {
            vstrAssertions.push_back(strLine);
        }
    }
    fs::remove_all(oFolder);
    ASSERT_GT(vLines.size(), 20u);

    const size_t nShift = Find(vLines, "F3", 0);
    EXPECT_EQ(2018, ActiveController(vLines[nShift - 1]));
    EXPECT_EQ((std::vector<long>{2018, 2031}), HostJson::Controllers(vLines[nShift]));
    EXPECT_EQ("Design Shift", vLines[nShift].get<std::string>("screen.dialog.title"));
    std::vector<std::string> vstrTabs;
    for (const auto& oTab : vLines[nShift].get_child("screen.tabs"))
    {
        vstrTabs.push_back(oTab.second.get<std::string>("title") + (oTab.second.get<bool>("active") ? "*" : ""));
    }
    EXPECT_EQ((std::vector<std::string>{"Horizontal*", "Vertical"}), vstrTabs);
    EXPECT_EQ("CONT", vLines[nShift].get<std::string>("screen.keys..caption"));

    // The range from 100 to 50 is refused and the shift screen stays.
    const size_t nBox = Find(vLines, "(message box)", nShift);
    EXPECT_EQ(6715, vLines[nBox].get<long>("screen.box.number"));
    EXPECT_EQ(2031, ActiveController(vLines[nBox + 1]));

    // Put right, CONT keeps the shift: back on the define screen.
    const size_t nCont = Find(vLines, "F1", Find(vLines, "TEXT 200", nBox));
    EXPECT_EQ(2018, ActiveController(vLines[nCont]));
    EXPECT_TRUE(vLines[nCont].IsNull("screen.box"));

    // The task holds the linear shift from 0.20 m at 100 to 0.60 m at 200.
    const size_t nAgain = Find(vLines, "DUMP", nCont);
    EXPECT_EQ(2031, ActiveController(vLines[nAgain]));
    const std::map<long, std::string> mapShown = Values(vLines[nAgain]);
    const std::map<long, std::string> mapExpected = {{3, "[x]"},     {4, "Linear"},  {5, "100.000"}, {6, "0.200"},
                                                     {7, "200.000"}, {8, "0.600"},   {9, "None"}};
    EXPECT_EQ(mapExpected, mapShown);
    // Back leaves the task as it is.
    EXPECT_EQ(2018, ActiveController(vLines[nAgain + 1]));

    // Measuring at chainage 110 with the prism on the centreline.
    const size_t nStake = Find(vLines, "DUMP", Find(vLines, "WAIT 1000", nAgain));
    EXPECT_EQ(2000, ActiveController(vLines[nStake]));
    const Tree* poDrawing = nullptr;
    for (const auto& oEntry : vLines[nStake].get_child("screen.lines"))
    {
        if (oEntry.second.get<std::string>("kind") == "bullseye")
        {
            poDrawing = &oEntry.second.get_child("drawing");
        }
    }
    ASSERT_NE(nullptr, poDrawing);
    // The demo centreline's first element runs straight from (2000, 5000) to
    // (2098.298245, 5068.829172); the shift is linear over 100 to 200, positive right.
    const double dChainage = 110.0;
    const double dShift = 0.2 + (0.6 - 0.2) * (dChainage - 100.0) / (200.0 - 100.0);
    const double dEast = 98.298245 / 120.0;
    const double dNorth = 68.829172 / 120.0;
    const double adTarget[] = {2000.0 + dChainage * dEast + dShift * dNorth, 5000.0 + dChainage * dNorth - dShift * dEast};
    std::vector<double> vdTarget;
    for (const auto& oValue : poDrawing->get_child("target.point"))
    {
        vdTarget.push_back(oValue.second.get_value<double>(0.0));
    }
    ASSERT_EQ(3u, vdTarget.size());
    EXPECT_NEAR(adTarget[0], vdTarget[0], 1e-3);
    EXPECT_NEAR(adTarget[1], vdTarget[1], 1e-3);
    EXPECT_NEAR(dShift, std::fabs(poDrawing->get<double>("across")), 1e-3);
    EXPECT_NEAR(0.0, poDrawing->get<double>("along"), 1e-3);
    // The information page: on the centreline, the shifted line 0.24 m to its right.
    const std::map<long, std::string> mapInfo = Values(vLines[Find(vLines, "DUMP", nStake + 1)]);
    EXPECT_EQ("110.000", mapInfo.at(1));
    EXPECT_EQ("0.000", mapInfo.at(2));
    EXPECT_EQ("-0.240", mapInfo.at(3));

    EXPECT_EQ(2, vLines.back().get<long>("exit"));
    // The shift pages and the measuring pages have their titles: the walk reports nothing.
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));
    EXPECT_EQ(std::vector<std::string>(), vstrAssertions);
}
} // namespace
