// The element selection through the host: the list key of the define screen's stringline
// line opens the selection with the lines' offsets and heights at the defined chainage, a
// row and CONT put the line into the task, a tap in the define map's plan picks another
// and a tap on a node of its cross section a third; as JSON screens, with the map's
// picture left in the data folder.
#include "HostDemoJobs.h"
#include "HostJson.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using HostJson::Tree;

namespace
{
size_t Find(const std::vector<Tree>& vLines, const std::string& strCommand)
{
    for (size_t n = 0; n < vLines.size(); ++n)
    {
        if (vLines[n].get<std::string>("command", "") == strCommand)
        {
            return n;
        }
    }
    ADD_FAILURE() << strCommand;
    return vLines.size() - 1;
}

std::string LineValue(const Tree& oLine, long lId)
{
    for (const auto& oEntry : oLine.get_child("screen.lines"))
    {
        if (oEntry.second.get<long>("id") == lId)
        {
            return oEntry.second.get<std::string>("value");
        }
    }
    return "<none>";
}

// The labels of the plan's lines drawn as selected.
std::vector<std::string> HighlightedLines(const Tree& oLine)
{
    std::vector<std::string> vstrLabels;
    for (const auto& oEntry : oLine.get_child("screen.map.primitives"))
    {
        if (oEntry.second.get<std::string>("kind") == "curve" && oEntry.second.get<bool>("selected"))
        {
            vstrLabels.push_back(oEntry.second.get<std::string>("label"));
        }
    }
    return vstrLabels;
}

// The map's window: least x, least y, greatest x, greatest y.
std::vector<double> Window(const Tree& oLine)
{
    std::vector<double> vd;
    for (const auto& oValue : oLine.get_child("screen.map.window"))
    {
        vd.push_back(oValue.second.get_value<double>());
    }
    return vd;
}

// A key script of road stake-out on the demo road's jobs in a folder of its own, which the
// caller removes; its JSON screens.
std::vector<Tree> WalkKeys(const fs::path& oFolder, const fs::path& oKeys)
{
    const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " + (oFolder / "data").string() +
                                   " --load CorvaneTPS --start 10051 --screen json --keys " + oKeys.string() + " >" +
                                   (oFolder / "out").string() + " 2>/dev/null";
    EXPECT_EQ(0, std::system(strCommand.c_str()));
    return HostJson::ReadLines(oFolder / "out");
}

std::vector<Tree> WalkDemo(const fs::path& oFolder, const std::string& strKeys)
{
    fs::remove_all(oFolder);
    EXPECT_TRUE(HostDemo::ImportDemoJobs((oFolder / "data").string()));
    return WalkKeys(oFolder, fs::path(FIELD_SOURCE_DIR) / "demo" / strKeys);
}

TEST(HostRoadSelectTest, TheStringlineIsChosenInTheTableAndTappedOnTheDefineMap)
{
    const fs::path oFolder = fs::temp_directory_path() / ("fieldhost-select-" + std::to_string(getpid()));
    const std::vector<Tree> vLines = WalkDemo(oFolder, "road-select.keys");
    bool bMapPicture = false;
    for (const auto& oEntry : fs::directory_iterator(oFolder / "data"))
    {
        bMapPicture = bMapPicture || oEntry.path().filename().string().rfind("map-10051-36-", 0) == 0;
    }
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
    ASSERT_GT(vLines.size(), 10u);

    // The selection lists the design lines at chainage 50, the centreline chosen.
    const Tree& oList = vLines[Find(vLines, "LIST")];
    EXPECT_EQ((std::vector<long>{2018, 2015}), HostJson::Controllers(oList));
    std::vector<std::string> vstrRows;
    // A line without rows yields this one; a temporary default would be gone inside the loop.
    const Tree oNoRows;
    for (const auto& oLine : oList.get_child("screen.lines"))
    {
        for (const auto& oRow : oLine.second.get_child("rows", oNoRows))
        {
            std::string strRow;
            for (const auto& oCell : oRow.second.get_child("cells"))
            {
                strRow += (strRow.empty() ? "" : " ") + oCell.second.get_value<std::string>();
            }
            vstrRows.push_back(strRow);
        }
    }
    EXPECT_EQ((std::vector<std::string>{"LE -4.500 100.879", "L1 -3.500 100.917", "CL 0.000 101.000", "R1 3.500 100.908",
                                        "RE 4.500 100.866"}),
              vstrRows);
    // The map opens on the cross section at the define page's chainage, framed on its nodes.
    const Tree& oOpened = vLines[Find(vLines, "RIGHT")];
    EXPECT_EQ("plot", oOpened.get<std::string>("screen.map.view"));
    EXPECT_EQ("50.000", LineValue(oOpened, 1));
    const std::vector<double> vOpened = Window(oOpened);
    ASSERT_EQ(4u, vOpened.size());
    EXPECT_LT(vOpened[0], -4.5);
    EXPECT_GT(vOpened[2], 4.5);
    EXPECT_LT(vOpened[1], 100.8);
    EXPECT_GT(vOpened[3], 101.0);
    // CONT puts R1 into the task; in plan the tap picks RE, which the map highlights.
    EXPECT_EQ("R1", LineValue(vLines[Find(vLines, "SELECT 3") + 1], 5));
    const Tree& oPlanTap = vLines[Find(vLines, "TAP 2043.539 5024.993")];
    EXPECT_EQ("plan", oPlanTap.get<std::string>("screen.map.view"));
    EXPECT_EQ((std::vector<std::string>{"RE"}), HighlightedLines(oPlanTap));
    // Back in the cross section its nodes are in view again; the tap there takes L1.
    const Tree& oBack = vLines[HostJson::Find(vLines, "MAPKEY 204", Find(vLines, "TAP 2043.539 5024.993"))];
    EXPECT_EQ("plot", oBack.get<std::string>("screen.map.view"));
    const std::vector<double> vWindow = Window(oBack);
    ASSERT_EQ(4u, vWindow.size());
    EXPECT_LT(vWindow[0], -3.5);
    EXPECT_GT(vWindow[2], 4.5);
    EXPECT_LT(vWindow[1], 100.8);
    EXPECT_GT(vWindow[3], 101.0);
    EXPECT_TRUE(vLines[Find(vLines, "TAP -3.5 100.9")].get<bool>("taken"));
    EXPECT_EQ("L1", LineValue(vLines[Find(vLines, "LEFT")], 5));
    EXPECT_TRUE(bMapPicture);
    EXPECT_TRUE(vstrAssertions.empty()) << vstrAssertions.front();
}

// From the second line's line the define map picks the second line: the information line
// asks for it and the tap on RE makes RE the second line, the stringline staying CL.
TEST(HostRoadSelectTest, FromTheSecondLinesLineTheMapPicksTheSecondLine)
{
    const fs::path oFolder = fs::temp_directory_path() / ("fieldhost-second-" + std::to_string(getpid()));
    const std::vector<Tree> vLines = WalkDemo(oFolder, "road-second-line.keys");
    fs::remove_all(oFolder);
    const size_t nBack = Find(vLines, "LEFT");
    const size_t nMap = HostJson::Find(vLines, "RIGHT", nBack);
    ASSERT_LT(nMap, vLines.size());
    EXPECT_EQ("plan", vLines[nMap].get<std::string>("screen.map.view"));
    EXPECT_EQ("Pick the second line.", vLines[nMap].get<std::string>("screen.info"));
    const Tree& oTapped = vLines[Find(vLines, "TAP 2043.539 5024.993")];
    EXPECT_TRUE(oTapped.get<bool>("taken"));
    EXPECT_EQ("Pick the stringline.", oTapped.get<std::string>("screen.info"));
    const Tree& oDefine = vLines[HostJson::Find(vLines, "LEFT", nMap)];
    EXPECT_EQ("RE", LineValue(oDefine, 9));
    EXPECT_EQ("CL", LineValue(oDefine, 5));
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));
}

// CONT on a page of the define screen other than the first starts measuring as it does on
// the first: from the map of a stringline task and from the hinge page of a manual slope.
TEST(HostRoadSelectTest, ContOnTheDefineScreensOtherPagesStartsMeasuring)
{
    const struct
    {
        const char* pszMethod;
        int nPages;
        const char* pszTitle;
    } aCases[] = {{"1", 1, "Stake Stringline"}, {"4", 1, "Stake Manual Slope"}, {"4", 2, "Stake Manual Slope"}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(std::string("method ") + oCase.pszMethod + ", page " + std::to_string(oCase.nPages));
        const fs::path oFolder = fs::temp_directory_path() / ("fieldhost-cont-" + std::to_string(getpid()));
        fs::remove_all(oFolder);
        ASSERT_TRUE(HostDemo::ImportDemoJobs((oFolder / "data").string()));
        std::string strKeys = std::string("TEXT DemoMeas\nF1\nSELECT ") + oCase.pszMethod + "\nF1\nTEXT 50\n";
        for (int n = 0; n < oCase.nPages; ++n)
        {
            strKeys += "RIGHT\n";
        }
        std::ofstream(oFolder / "walk.keys") << strKeys << "F1\nESC\nESC\nESC\nESC\n";
        const std::vector<Tree> vLines = WalkKeys(oFolder, oFolder / "walk.keys");
        fs::remove_all(oFolder);
        const size_t nCont = HostJson::Find(vLines, "F1", Find(vLines, "TEXT 50"));
        ASSERT_LT(nCont, vLines.size());
        EXPECT_EQ((std::vector<long>{2018, 2000}), HostJson::Controllers(vLines[nCont]));
        EXPECT_EQ(oCase.pszTitle, vLines[nCont].get<std::string>("screen.dialog.title"));
        EXPECT_EQ("General", HostJson::ActiveTab(vLines[nCont]));
        EXPECT_EQ(0, vLines.back().get<long>("assertions"));
    }
}

// Each time the define screen's map page is shown it gives the defined chainage and frames
// the cross section there, which lies around the road's height, not around 0.
TEST(HostRoadSelectTest, TheDefineMapFramesTheCrossSectionEachTimeItIsShown)
{
    const fs::path oFolder = fs::temp_directory_path() / ("fieldhost-framed-" + std::to_string(getpid()));
    fs::remove_all(oFolder);
    ASSERT_TRUE(HostDemo::ImportDemoJobs((oFolder / "data").string()));
    std::ofstream(oFolder / "walk.keys") << "TEXT DemoMeas\nF1\nF1\nTEXT 50\nRIGHT\nLEFT\nRIGHT\nESC\nESC\nESC\nESC\n";
    const std::vector<Tree> vLines = WalkKeys(oFolder, oFolder / "walk.keys");
    fs::remove_all(oFolder);
    const size_t nFirst = Find(vLines, "RIGHT");
    for (const size_t nShown : {nFirst, HostJson::Find(vLines, "RIGHT", nFirst + 1)})
    {
        ASSERT_LT(nShown, vLines.size());
        SCOPED_TRACE(nShown);
        EXPECT_EQ("plot", vLines[nShown].get<std::string>("screen.map.view"));
        EXPECT_EQ("50.000", LineValue(vLines[nShown], 1));
        const std::vector<double> vWindow = Window(vLines[nShown]);
        ASSERT_EQ(4u, vWindow.size());
        EXPECT_LT(vWindow[0], -4.5);
        EXPECT_GT(vWindow[2], 4.5);
        EXPECT_LT(vWindow[1], 100.8);
        EXPECT_GT(vWindow[3], 101.0);
        EXPECT_GT(vWindow[1], 90.0);
    }
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));
}
} // namespace
