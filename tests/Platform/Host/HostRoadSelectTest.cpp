// The element selection through the host: the list key of the define screen's stringline
// line opens the selection with the lines' offsets and heights at the defined chainage, a
// row and CONT put the line into the task, and a tap on the define map's cross section
// chooses another; as JSON screens, with the map's picture left in the data folder.
#include "HostDemoJobs.h"
#include "HostJson.h"

#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using boost::property_tree::ptree;

namespace
{
size_t Find(const std::vector<ptree>& vLines, const std::string& strCommand)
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

std::string LineValue(const ptree& oLine, long lId)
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

TEST(HostRoadSelectTest, TheStringlineIsChosenInTheTableAndTappedOnTheDefineMap)
{
    const fs::path oFolder = fs::temp_directory_path() / ("fieldhost-select-" + std::to_string(getpid()));
    fs::remove_all(oFolder);
    ASSERT_TRUE(HostDemo::ImportDemoJobs((oFolder / "data").string()));
    const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " + (oFolder / "data").string() +
                                   " --load CorvaneTPS --start 10051 --screen json --keys " + FIELD_SOURCE_DIR +
                                   "/demo/road-select.keys >" + (oFolder / "out").string() + " 2>/dev/null";
    ASSERT_EQ(0, std::system(strCommand.c_str()));
    const std::vector<ptree> vLines = HostJson::ReadLines(oFolder / "out");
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
    const ptree& oList = vLines[Find(vLines, "LIST")];
    EXPECT_EQ((std::vector<long>{2018, 2015}), HostJson::Controllers(oList));
    std::vector<std::string> vstrRows;
    // A line without rows yields this one; a temporary default would be gone inside the loop.
    const ptree oNoRows;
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
    // CONT puts R1 into the task; the tap on the map takes L1.
    EXPECT_EQ("R1", LineValue(vLines[Find(vLines, "SELECT 3") + 1], 5));
    const ptree& oTap = vLines[Find(vLines, "TAP -3.5 100.9")];
    EXPECT_EQ("plot", oTap.get<std::string>("screen.map.view"));
    EXPECT_EQ("L1", LineValue(vLines[Find(vLines, "LEFT")], 5));
    EXPECT_TRUE(bMapPicture);
    EXPECT_TRUE(vstrAssertions.empty()) << vstrAssertions.front();
}
} // namespace
