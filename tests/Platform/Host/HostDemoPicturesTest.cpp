// Every picture the demo's walks leave in the data folder, read as XML: symbols per kind
// with their legend, labels clear of each other and of the symbols, text inside the view.
// And what the demo says of its walks: a line each, their screens kept, their pictures on
// one page.
#include "../GUI/SvgPictureCheck.h"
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

// One run of the demo for both: it takes minutes.
TEST_F(HostDemoPicturesTest, EveryPictureOfTheDemoCanBeReadAndItsWalksSayWhatTheyShowed)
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
}
} // namespace
