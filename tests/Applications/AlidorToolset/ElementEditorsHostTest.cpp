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

bool KeyEnabled(const Tree& oScreen, const std::string& strKey)
{
    for (const auto& oKey : HostJson::ChildOrEmpty(oScreen, "screen.keys"))
    {
        if (oKey.second.get<std::string>("key", "") == strKey)
        {
            return oKey.second.get<bool>("enabled", false);
        }
    }
    return false;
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

// The editor's screens of a walk on the points of the demo.
std::vector<Tree> EditorScreens(const std::filesystem::path& oRoot, const char* pszWalk)
{
    const std::string strBin = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost";
    const std::string strData = (oRoot / "host").string();
    if (std::system((strBin + " --import-points " FIELD_SOURCE_DIR "/demo/data/alidor-points.txt --job AlidorPts"
                     " --data " + strData + " >/dev/null 2>&1").c_str()) != 0)
    {
        ADD_FAILURE() << "no points";
        return {};
    }
    const std::filesystem::path oKeys = oRoot / "editors.keys";
    std::ofstream(oKeys) << pszWalk;
    const std::filesystem::path oOut = oRoot / "screens.json";
    EXPECT_EQ(0, std::system((strBin + " --data " + strData + " --load Alidor --start 10120 --meas-job AlidorPts"
                              " --screen json --keys " + oKeys.string() + " >" + oOut.string() + " 2>&1").c_str()));
    return HostJson::ReadLines(oOut);
}

TEST_F(DesignFileTest, TheElementEditorsOfferHelpAndShowATransitionAsTheyEditIt)
{
    const std::vector<Tree> vScreens = EditorScreens(m_oRoot, EDITOR_WALK);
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

    // A full bloss is no partial one: its page has no box for one; its help is the bloss's.
    EXPECT_EQ(0u, Lines(After(vScreens, "F1", 5)).count("Between two radii"));
    EXPECT_EQ(393, After(vScreens, "F1", 5).get<long>("screen.dialog.help.id", 0));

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

// In feet, a clothoid by its parameter and length: A 200 ft over 100 ft is R = A² / L = 400 ft,
// and A reads 200 ft on the input page, on the details page and on the input page again.
constexpr const char* FEET_WALK = "SETTING DISTANCE 1\nSELECT 1\nF1\nTEXT Edit1\nDOWN\nDOWN\nDOWN\nDOWN\nSELECT 1\n"
                                  "DOWN\nSELECT 1\nF1\nSELECT 1\nENTER\n"
                                  "F2\nSELECT 10\nDOWN\nSELECT 9\nF1\nDOWN\nSELECT 1\nDOWN\nSELECT 5\nDOWN\n"
                                  "TEXT 200\nDOWN\nTEXT 100\nRIGHT\nLEFT\nESC\nF6\nESC\nESC\nSHIFT F6\n";

TEST_F(DesignFileTest, AClothoidsParameterIsALengthInTheDistanceUnitOnEveryPage)
{
    const std::vector<Tree> vScreens = EditorScreens(m_oRoot, FEET_WALK);
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ("200.000000", Lines(After(vScreens, "TEXT 200")).at("Parameter A"));
    // A length, but no inverse's distance: F2 stays off on its line.
    EXPECT_FALSE(KeyEnabled(After(vScreens, "TEXT 200"), "F2"));
    const std::map<std::string, std::string> mapDetails = Lines(After(vScreens, "RIGHT"));
    EXPECT_EQ("200.000000", mapDetails.at("Parameter A"));
    EXPECT_EQ("400.000", mapDetails.at("Radius"));
    EXPECT_EQ("100.000", mapDetails.at("Length"));
    const std::map<std::string, std::string> mapAgain = Lines(After(vScreens, "LEFT"));
    EXPECT_EQ("200.000000", mapAgain.at("Parameter A"));
    EXPECT_EQ("100.000", mapAgain.at("Length"));
    EXPECT_EQ(3, vScreens.back().get<long>("exit", 0));
    EXPECT_EQ(0, vScreens.back().get<long>("assertions", -1));
}

// The plan: a straight at azimuth 50 over 100 m (a negative length typed first), an arc of
// R 200 to the right by its end chainage, first typed on the start, then 50 m on, left; the
// start point's page opened and left. The profile: a straight of 150 m at 2 %, a crest of
// 100 m from 2 % to -2 %, left.
constexpr const char* ELEMENT_WALK =
    "SELECT 1\nF1\nTEXT Edit1\nDOWN\nDOWN\nDOWN\nDOWN\nSELECT 1\nDOWN\nSELECT 1\nF1\nSELECT 1\nENTER\n"
    "F2\nSELECT 8\nDOWN\nSELECT 1\nF1\nTEXT 50\nDOWN\nTEXT -10\nTEXT 100\nRIGHT\nLEFT\nF1\nF6\n"
    "F2\nSELECT 9\nDOWN\nSELECT 6\nF1\nDOWN\nSELECT 1\nDOWN\nTEXT 200\nDOWN\nTEXT 100\nRIGHT\nENTER\nTEXT 150\n"
    "RIGHT\nESC\nF6\nESC\nUP\nF3\nESC\nESC\n"
    "SELECT 2\nENTER\nF2\nSELECT 8\nDOWN\nSELECT 3\nF1\nTEXT 150\nDOWN\nTEXT 2\nRIGHT\nLEFT\nF1\nF6\n"
    "F2\nSELECT 9\nDOWN\nSELECT 3\nF1\nTEXT 100\nDOWN\nTEXT 2\nDOWN\nTEXT -2\nRIGHT\nESC\nF6\nESC\nESC\nSHIFT F6\n";

// The page's line labels in their order.
std::vector<std::string> Labels(const Tree& oScreen)
{
    std::vector<std::string> vecLabels;
    for (const auto& oLine : HostJson::ChildOrEmpty(oScreen, "screen.lines"))
    {
        vecLabels.push_back(oLine.second.get<std::string>("label", ""));
    }
    return vecLabels;
}

std::string Focused(const Tree& oScreen)
{
    for (const auto& oLine : HostJson::ChildOrEmpty(oScreen, "screen.lines"))
    {
        if (oLine.second.get<bool>("focus", false))
        {
            return oLine.second.get<std::string>("label", "");
        }
    }
    return "";
}

TEST_F(DesignFileTest, EachElementsDetailsShowTheLinesOfItsKindAndItsRefusalsSayWhy)
{
    const std::vector<Tree> vScreens = EditorScreens(m_oRoot, ELEMENT_WALK);
    ASSERT_FALSE(vScreens.empty());
    // A negative length would turn the straight round: the line refuses it.
    EXPECT_FALSE(After(vScreens, "TEXT -10").get<bool>("taken", true));
    EXPECT_EQ("", Lines(After(vScreens, "TEXT -10")).at("Length"));
    EXPECT_EQ((std::vector<std::string>{"Start chainage", "Start easting", "Start northing", "Azimuth", "Length",
                                        "End chainage", "End easting", "End northing"}),
              Labels(After(vScreens, "RIGHT", 1)));
    EXPECT_EQ("50.0000", Lines(After(vScreens, "RIGHT", 1)).at("Azimuth"));

    // An end chainage on the start: the chainage's own message, the end chainage to type again.
    const size_t nBox = HostJson::Find(vScreens, "(message box)", HostJson::Find(vScreens, "SELECT 6"));
    EXPECT_EQ(6104, vScreens[nBox].get<long>("screen.box.number", 0));
    EXPECT_EQ("End chainage", Focused(vScreens[nBox + 1]));
    const Tree& oArc = After(vScreens, "RIGHT", 3);
    EXPECT_EQ((std::vector<std::string>{"Start chainage", "Start easting", "Start northing", "Start azimuth", "Turn",
                                        "Radius", "Central angle", "Length", "Centre easting", "Centre northing",
                                        "End azimuth", "End chainage", "End easting", "End northing"}),
              Labels(oArc));
    EXPECT_EQ("Right", Lines(oArc).at("Turn"));
    EXPECT_EQ("200.000", Lines(oArc).at("Radius"));
    EXPECT_EQ("50.000", Lines(oArc).at("Length"));
    EXPECT_EQ(391, After(vScreens, "F3").get<long>("screen.dialog.help.id", 0));

    // The profile's straight: length before grade; the curve: its kind beside its radius.
    EXPECT_EQ((std::vector<std::string>{"Start chainage", "Start elevation", "Length", "Grade", "End chainage",
                                        "End elevation"}),
              Labels(After(vScreens, "RIGHT", 4)));
    const Tree& oCrest = After(vScreens, "RIGHT", 5);
    EXPECT_EQ((std::vector<std::string>{"Start chainage", "Start elevation", "Grade in", "Grade out", "Length",
                                        "Curve type", "Radius", "End chainage", "End elevation"}),
              Labels(oCrest));
    EXPECT_EQ("Crest", Lines(oCrest).at("Curve type"));
    EXPECT_EQ(3, vScreens.back().get<long>("exit", 0));
    EXPECT_EQ(0, vScreens.back().get<long>("assertions", -1));
}
} // namespace
} // namespace AlidorTest
