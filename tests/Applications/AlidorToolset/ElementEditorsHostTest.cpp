// The element editors of a new design as the host shows them: which offer SHIFT F1 on
// their input and details pages, a clothoid's details (its turn, spiral type, radius and
// parameter A) and its title following the partial-spiral box, and the full bloss's page,
// which has no such box.
#include "../../Platform/Host/HostJson.h"
#include "AlidorTestSupport.h"


#include <cstdlib>
#include <map>

namespace AlidorTest
{
namespace
{
using HostJson::Tree;
using HostJson::After;

// A new design Edit1 and its plan's list; then the editors: a straight's, an arc's and a
// bloss's opened and left; a clothoid entering R 300 over 60 m, its details, the box ticked
// and the details again, the box cleared, the editor left; the profile's straight of 150 m
// at 2 % and its details, left.
constexpr const char* EDITOR_WALK = "SELECT 1\nF1\nTEXT Edit1\nDOWN\nDOWN\nDOWN\nDOWN\nSELECT 1\nDOWN\nSELECT 1\nF1\n"
                                    "SELECT 1\nENTER\n"
                                    "F2\nSELECT 8\nDOWN\nSELECT 1\nF1\nESC\n"
                                    "SELECT 9\nDOWN\nSELECT 4\nF1\nESC\n"
                                    "SELECT 19\nDOWN\nSELECT 4\nF1\nESC\n"
                                    "SELECT 10\nDOWN\nSELECT 4\nF1\nDOWN\nSELECT 1\nDOWN\nSELECT 5\nDOWN\nTEXT 300\n"
                                    "DOWN\nTEXT 60\nRIGHT\nLEFT\nDOWN\nTEXT 1\nRIGHT\nLEFT\nTEXT 0\nESC\nF6\nESC\nESC\n"
                                    "SELECT 2\nENTER\nF2\nSELECT 8\nDOWN\nSELECT 3\nF1\nTEXT 150\nDOWN\nTEXT 2\nRIGHT\nESC\n"
                                    "F6\nESC\nESC\nSHIFT F6\n";

std::string Title(const Tree& oScreen)
{
    return oScreen.get<std::string>("screen.dialog.title", "");
}

std::string ShiftF1(const Tree& oScreen)
{
    for (const auto& oKey : HostJson::ChildOrEmpty(oScreen, "screen.keys"))
    {
        if (oKey.second.get<std::string>("key", "") == "SHIFT F1")
        {
            return oKey.second.get<std::string>("caption", "");
        }
    }
    return "";
}

// The page's lines, label and value.
std::map<std::string, std::string> Lines(const Tree& oScreen)
{
    std::map<std::string, std::string> mapLines;
    for (const auto& oLine : HostJson::ChildOrEmpty(oScreen, "screen.lines"))
    {
        mapLines[oLine.second.get<std::string>("label", "")] = oLine.second.get<std::string>("value", "");
    }
    return mapLines;
}

TEST_F(DesignFileTest, TheElementEditorsOfferHelpAndShowATransitionAsTheyEditIt)
{
    const std::string strBin = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost";
    const std::string strData = (m_oRoot / "host").string();
    ASSERT_EQ(0, std::system((strBin + " --import-points " FIELD_SOURCE_DIR "/demo/data/alidor-points.txt --job AlidorPts"
                              " --data " + strData + " >/dev/null 2>&1").c_str()));
    const std::filesystem::path oKeys = m_oRoot / "editors.keys";
    std::ofstream(oKeys) << EDITOR_WALK;
    const std::filesystem::path oOut = m_oRoot / "screens.json";
    ASSERT_EQ(0, std::system((strBin + " --data " + strData + " --load Alidor --start 10120 --meas-job AlidorPts"
                              " --screen json --keys " + oKeys.string() + " >" + oOut.string() + " 2>&1").c_str()));
    const std::vector<Tree> vScreens = HostJson::ReadLines(oOut);
    ASSERT_FALSE(vScreens.empty());

    // SHIFT F1 on the arc's, the clothoid's and the profile straight's pages; not on the
    // plan straight's nor on the bloss's.
    const struct
    {
        const char* pszCommand;
        int nNth;
        const char* pszTitle;
        const char* pszHelp;
    } aKeys[] = {{"F1", 3, "Straight", ""},          {"F1", 4, "Curve", "HELP"},
                 {"F1", 5, "Bloss", ""},             {"F1", 6, "Clothoid", "HELP"},
                 {"RIGHT", 1, "Clothoid", "HELP"},   {"F1", 7, "Vertical straight", "HELP"},
                 {"RIGHT", 3, "Vertical straight", "HELP"}};
    for (const auto& oCase : aKeys)
    {
        SCOPED_TRACE(std::string(oCase.pszCommand) + " " + std::to_string(oCase.nNth));
        const Tree& oScreen = After(vScreens, oCase.pszCommand, oCase.nNth);
        EXPECT_EQ(oCase.pszTitle, Title(oScreen));
        EXPECT_EQ(oCase.pszHelp, ShiftF1(oScreen));
    }

    // A full bloss is no partial one: its page has no box for one.
    EXPECT_EQ(0u, Lines(After(vScreens, "F1", 5)).count("Between two radii"));

    // The clothoid's details: its turn and spiral type, its radius and A = sqrt(R L).
    const std::map<std::string, std::string> mapFull = Lines(After(vScreens, "RIGHT", 1));
    EXPECT_EQ("Right", mapFull.at("Turn"));
    EXPECT_EQ("Entry", mapFull.at("Spiral type"));
    EXPECT_EQ("300.000", mapFull.at("Radius"));
    EXPECT_EQ("60.000", mapFull.at("Length"));
    EXPECT_EQ("134.164079", mapFull.at("Parameter A"));
    EXPECT_EQ(0u, mapFull.count("Start radius"));
    // Ticked, the box makes it a partial clothoid: the title says so, the details show the
    // two radii and no parameter; cleared, a clothoid again.
    EXPECT_EQ("Partial clothoid", Title(After(vScreens, "TEXT 1", 1)));
    const std::map<std::string, std::string> mapPartial = Lines(After(vScreens, "RIGHT", 2));
    EXPECT_EQ("Partial clothoid", Title(After(vScreens, "RIGHT", 2)));
    EXPECT_EQ(1u, mapPartial.count("Start radius"));
    EXPECT_EQ(1u, mapPartial.count("End radius"));
    EXPECT_EQ(0u, mapPartial.count("Parameter A"));
    EXPECT_EQ("Clothoid", Title(After(vScreens, "TEXT 0")));

    EXPECT_EQ(3, vScreens.back().get<long>("exit", 0));
    EXPECT_EQ(0, vScreens.back().get<long>("assertions", -1));
}
} // namespace
} // namespace AlidorTest
