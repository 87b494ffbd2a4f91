// Every picture the demo's walks leave in the data folder, read as XML: symbols per kind
// with their legend, labels clear of each other and of the symbols, text inside the view.
#include "../GUI/SvgPictureCheck.h"
#include "HostRunFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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

TEST_F(HostDemoPicturesTest, EveryPictureOfTheDemoCanBeRead)
{
    ASSERT_EQ(0, System(std::string(FIELD_SOURCE_DIR) + "/demo/run-demo " + FIELD_BINARY_DIR + " " + Data()))
        << Errors();
    size_t nMaps = 0;
    size_t nBullsEyes = 0;
    size_t nPlots = 0;
    for (const fs::directory_entry& oEntry : fs::directory_iterator(Data()))
    {
        if (oEntry.path().extension() != ".svg")
            continue;
        const std::string strName = oEntry.path().filename().string();
        SCOPED_TRACE(strName);
        const std::string strSvg = ReadFile(oEntry.path());
        for (const std::string& strFault : SvgCheck::Check(strSvg))
            ADD_FAILURE() << strFault;
        const bool bBullsEye = strName.rfind("bullseye-", 0) == 0;
        nBullsEyes += bBullsEye ? 1 : 0;
        nMaps += bBullsEye ? 0 : 1;
        nPlots += strSvg.find("class=\"axes\"") != std::string::npos ? 1 : 0;
        // The measuring map follows the prism: in plan it shows the prism beside its peg.
        if (strName.rfind("map-10051-23-", 0) == 0 && strSvg.find("class=\"north\"") != std::string::npos)
        {
            EXPECT_NE(strSvg.find("href=\"#sym-prism\""), std::string::npos);
            EXPECT_NE(strSvg.find("href=\"#sym-peg\""), std::string::npos);
            EXPECT_NE(strSvg.find(">2 m</text>"), std::string::npos) << "a scale near the prism";
        }
    }
    EXPECT_GE(nMaps, 8u);
    EXPECT_GE(nBullsEyes, 1u);
    EXPECT_GE(nPlots, 2u);
}
} // namespace
