// Every picture the demo's walks leave in the data folder, read as XML: symbols per kind
// with their legend, labels clear of each other and of the symbols, text inside the view.
// And what the demo says of its walks: a line each, their screens kept, their pictures on
// one page; and the help number each page of the road, rail, tunnel and reference-plane walks
// names.
#include "../GUI/SvgPictureCheck.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
class HostDemoPicturesTest : public HostRun::FolderTest
{
protected:
    HostDemoPicturesTest() : HostRun::FolderTest("demo-pictures") {}
};

std::string ReadFile(const fs::path& oPath)
{
    std::ifstream oIn(oPath);
    return std::string(std::istreambuf_iterator<char>(oIn), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lines(const std::string& strText)
{
    std::vector<std::string> vstrLines;
    std::istringstream oIn(strText);
    for (std::string strLine; std::getline(oIn, strLine);)
    {
        vstrLines.push_back(strLine);
    }
    return vstrLines;
}

// The demo's terminal: the data folder's line, a line a walk naming its screens and the
// pictures it left, and the counts; every picture of the folder named by one walk and shown
// on the index page.
void CheckWhatTheDemoSaid(const fs::path& oData, const std::string& strOut, const std::set<std::string>& setPictures)
{
    const std::vector<std::string> vstrLines = Lines(strOut);
    ASSERT_GE(vstrLines.size(), 3u) << strOut;
    static const std::regex s_oCounts("([0-9]+) walks, ([0-9]+) pictures, assertions: ([0-9]+); the screens in (.+), "
                                      "the pictures on (.+)");
    std::smatch oCounts;
    ASSERT_TRUE(std::regex_match(vstrLines.back(), oCounts, s_oCounts)) << vstrLines.back();
    EXPECT_EQ("0", oCounts[3].str()) << "a normal walk asserts nothing";
    EXPECT_EQ(std::to_string(setPictures.size()), oCounts[2].str());
    EXPECT_EQ((oData / "screens").string(), oCounts[4].str());
    ASSERT_EQ(vstrLines.size(), std::stoul(oCounts[1].str()) + 2) << strOut;

    static const std::regex s_oWalk("([a-z0-9-]+): .+?(?: \\| pictures: ([^|]+))? \\| exit code (-?[0-9]+)");
    std::set<std::string> setNamed;
    for (size_t n = 1; n + 1 < vstrLines.size(); ++n)
    {
        SCOPED_TRACE(vstrLines[n]);
        std::smatch oWalk;
        ASSERT_TRUE(std::regex_match(vstrLines[n], oWalk, s_oWalk));
        const fs::path oScreens = oData / "screens" / oWalk[1].str();
        EXPECT_TRUE(fs::exists(fs::path(oScreens) += ".txt") && fs::file_size(fs::path(oScreens) += ".txt") > 0);
        // The host's walks keep their JSON screens too, ending with the exit line.
        if (oWalk[1].str() != "solidcalc-demo")
        {
            const std::vector<std::string> vstrJson = Lines(ReadFile(fs::path(oScreens) += ".json"));
            ASSERT_FALSE(vstrJson.empty());
            EXPECT_EQ(0u, vstrJson.back().rfind("{\"exit\":" + oWalk[3].str() + ",", 0)) << vstrJson.back();
        }
        std::istringstream oPictures(oWalk[2].str());
        for (std::string strPicture; oPictures >> strPicture;)
        {
            EXPECT_TRUE(setNamed.insert(strPicture).second) << strPicture << " named twice";
        }
    }
    EXPECT_EQ(setPictures, setNamed);
    const std::string strIndex = ReadFile(oData / "index.html");
    for (const std::string& strPicture : setPictures)
    {
        EXPECT_NE(std::string::npos, strIndex.find("<img src=\"" + strPicture + "\"")) << strPicture;
    }
}

// A page of the demo by its application, its dialog, its title (null: any) and the tab shown
// ("" on a screen without tabs), and the help number it names.
struct HelpS
{
    long lApplication;
    long lDialog;
    const char* pszTitle;
    const char* pszTab;
    long lHelp;
};

// The pages of the road, rail, tunnel and reference-plane walks by the help numbers they name.
const HelpS s_aHelp[] = {
    // Road stake-out: the jobs, define work and the define page, the measuring pages, the
    // configuration, the shift, the extras and their screens, the tasks.
    {10051, 50, nullptr, "", 477}, {10051, 52, nullptr, "", 496}, {10051, 1, nullptr, "Stringline", 497},
    {10051, 32, nullptr, "", 497}, {10051, 1, nullptr, "General", 500}, {10051, 1, nullptr, "Offsets", 501},
    {10051, 1, nullptr, "Stake", 502}, {10051, 1, nullptr, "Info", 503}, {10051, 1, "Stake Stringline", "Map", 504},
    {10051, 1, nullptr, "Graphics", 478}, {10051, 1, nullptr, "Design", 479}, {10051, 1, nullptr, "Horizontal", 495},
    {10051, 12, nullptr, "", 505}, {10051, 28, nullptr, "", 494}, {10051, 59, nullptr, "", 537},
    {5001, 13, nullptr, "", 512}, {5010, 26, nullptr, "", 511}, {5011, 23, nullptr, "", 506}, {5012, 27, nullptr, "", 507},
    // The road data viewed: the values and lines at a chainage, the plot, a segment's data.
    {10051, 40, nullptr, "", 487}, {10051, 1, "Ch 0+060.000", "Line Info", 490}, {10051, 1, "Ch 0+060.000", "Lines", 491},
    {10051, 1, nullptr, "Plot", 550}, {10051, 43, nullptr, "Horizontal", 492}, {10051, 43, nullptr, "Vertical", 493},
    // The road's COGO: the job's points and the results computed from them.
    {5015, 1, "COGO Points", "Points", 642}, {5015, 1, "COGO Results", "Points", 643},
    {5015, 1, "COGO Results", "Info", 643},
    // Rail stake-out and check: define, the measuring pages, the rail's configuration pages,
    // the fix points and the extras.
    {10053, 50, nullptr, "", 477}, {10053, 32, nullptr, "", 513}, {10053, 1, nullptr, "General", 514},
    {10053, 1, nullptr, "Offsets", 515}, {10053, 1, nullptr, "Stake", 516}, {10053, 1, nullptr, "Info", 517},
    {10053, 1, nullptr, "Map", 518}, {10053, 1, nullptr, "Rail Design", 480}, {10053, 1, nullptr, "Gauge Device", 480},
    {10053, 1, "Rail job: DemoRail", "", 519}, {10053, 1, nullptr, "Fix point", 520}, {10054, 32, nullptr, "", 513},
    {10054, 12, nullptr, "", 521},
    // Tunnel stake-out and check: define work and define, the measuring pages (the face's
    // general page with the help of its first point once the run has begun), the scan's
    // sectors and profiles, the face run's own pages, the DXF export and the configuration.
    {10055, 52, nullptr, "", 552}, {10055, 32, nullptr, "", 523}, {10055, 1, "Stake Tunnel Profile", "General", 524},
    {10055, 1, "Automatic Face Stake-out", "General", 668}, {10055, 1, nullptr, "Offsets", 525},
    {10055, 1, nullptr, "Stake", 526}, {10055, 1, nullptr, "Info", 527}, {10055, 1, nullptr, "Map", 528},
    {10055, 1, "Configure Tunnel", "Tunnel", 481}, {10055, 12, nullptr, "", 505}, {10056, 12, nullptr, "", 505}, {10056, 52, nullptr, "", 552}, {10056, 32, nullptr, "", 523},
    {10056, 1, "Check Tunnel Profile", "General", 524}, {10056, 1, nullptr, "Scan Area", 531},
    {10056, 1, "Scan Sectors", "", 529}, {10056, 1, "New Sector", "", 529}, {10056, 1, nullptr, "Profiles", 549},
    {5083, 1, nullptr, "General", 666}, {5083, 1, nullptr, "Points", 667}, {5084, 1, "DXF drawing settings", "", 701},
    {5084, 1, "Export profiles to DXF", "", 700},
    // Reference planes: the task and the plane's choice, a new plane's and an edited plane's
    // pages, the table of planes, the settings, the comparison with the plane and the scan.
    {10035, 1, "Reference plane", "", 356}, {99004, 2, nullptr, "", 356}, {99004, 1, "New plane", "General", 591},
    {99004, 1, "Edit plane", "General", 593}, {99004, 1, "New plane", "Points", 592}, {99004, 1, "Edit plane", "Points", 594},
    {99004, 1, "New plane", "Map", 608}, {99004, 1, "Planes", "", 362}, {99004, 1, nullptr, "Parameters", 363},
    {10035, 1, "Compare with the plane", "Result", 356}, {10035, 1, "Compare with the plane", "MAP", 361},
    {10035, 1, "Scan", "Scanning", 366}, {10035, 1, "Scan", "Plot", 361},
};

// Every page of the table is met on the demo's walks and names its help wherever it is met.
void CheckTheHelpNumbers(const fs::path& oScreens)
{
    std::vector<bool> vbMet(std::size(s_aHelp), false);
    for (const fs::directory_entry& oEntry : fs::directory_iterator(oScreens))
    {
        if (oEntry.path().extension() != ".json")
            continue;
        for (const HostJson::Tree& oLine : HostJson::ReadLines(oEntry.path()))
        {
            if (oLine.count("screen") == 0 || oLine.IsNull("screen.dialog"))
                continue;
            const std::string strTitle = oLine.get<std::string>("screen.dialog.title");
            const std::string strTab = HostJson::ActiveTab(oLine);
            for (size_t n = 0; n < std::size(s_aHelp); ++n)
            {
                const HelpS& oPage = s_aHelp[n];
                if (oPage.lApplication != oLine.get<long>("screen.app") || oPage.lDialog != oLine.get<long>("screen.dialog.id") ||
                    (oPage.pszTitle != nullptr && strTitle != oPage.pszTitle) || strTab != oPage.pszTab)
                    continue;
                vbMet[n] = true;
                EXPECT_EQ(oPage.lHelp, oLine.get<long>("screen.dialog.help.id", -1))
                    << oEntry.path().filename().string() << ", " << oLine.get<std::string>("command", "the start") << ": "
                    << strTitle << " " << strTab;
            }
        }
    }
    for (size_t n = 0; n < std::size(s_aHelp); ++n)
    {
        EXPECT_TRUE(vbMet[n]) << "no walk shows dialog " << s_aHelp[n].lDialog << " " << s_aHelp[n].pszTab << " of "
                              << s_aHelp[n].lApplication << " (help " << s_aHelp[n].lHelp << ")";
    }
}

// One run of the demo for all three: it takes minutes.
TEST_F(HostDemoPicturesTest, EveryPictureOfTheDemoCanBeReadItsWalksSayWhatTheyShowedAndItsPagesNameTheirHelp)
{
    ASSERT_EQ(0, System(std::string(FIELD_SOURCE_DIR) + "/demo/run-demo " + FIELD_BINARY_DIR + " " + Data()))
        << Errors();
    size_t nMaps = 0;
    size_t nBullsEyes = 0;
    size_t nPlots = 0;
    std::set<std::string> setPictures;
    for (const fs::directory_entry& oEntry : fs::directory_iterator(Data()))
    {
        if (oEntry.path().extension() != ".svg")
            continue;
        const std::string strName = oEntry.path().filename().string();
        setPictures.insert(strName);
        SCOPED_TRACE(strName);
        const std::string strSvg = ReadFile(oEntry.path());
        for (const std::string& strFault : SvgCheck::Check(strSvg))
            ADD_FAILURE() << strFault;
        const bool bBullsEye = strName.rfind("bullseye-", 0) == 0;
        nBullsEyes += bBullsEye ? 1 : 0;
        nMaps += bBullsEye ? 0 : 1;
        nPlots += strSvg.find("class=\"axes\"") != std::string::npos ? 1 : 0;
        // The legend, the scale bar and the north arrow stand off every line too (the cut
        // sheet's reference line, the road's lines about the prism), and the cut sheet's map
        // shows each point whole inside its frame.
        for (const std::string& strFault : SvgCheck::CheckFurnitureOffTheLines(strSvg))
            ADD_FAILURE() << strFault;
        if (strName.rfind("map-10011-2-", 0) == 0)
        {
            for (const std::string& strFault : SvgCheck::CheckWorkInView(strSvg))
                EXPECT_EQ(std::string::npos, strFault.find("cut by the frame")) << strFault;
        }
        // The measuring map follows the prism: in plan it shows the prism beside its peg.
        if (strName.rfind("map-10051-23-", 0) == 0 && strSvg.find("class=\"north\"") != std::string::npos)
        {
            EXPECT_NE(strSvg.find("href=\"#sym-prism\""), std::string::npos);
            EXPECT_NE(strSvg.find("href=\"#sym-peg\""), std::string::npos);
            // Drawn smaller where that leaves the legend and the scale bar off the road's lines.
            EXPECT_TRUE(strSvg.find(">2 m</text>") != std::string::npos || strSvg.find(">5 m</text>") != std::string::npos)
                << "a scale near the prism";
        }
    }
    EXPECT_GE(nMaps, 8u);
    EXPECT_GE(nBullsEyes, 1u);
    EXPECT_GE(nPlots, 2u);
    CheckWhatTheDemoSaid(Data(), ReadFile(m_oFolder / "out"), setPictures);
    CheckTheHelpNumbers(fs::path(Data()) / "screens");
}
} // namespace
