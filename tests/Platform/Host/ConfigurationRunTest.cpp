// A choice the user stores in one run of the road application is there in the next.
#include "HostDemoJobs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
class ConfigurationRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oFolder = fs::temp_directory_path() / ("fieldhost-config-" + std::to_string(getpid()));
        fs::remove_all(m_oFolder);
        ASSERT_TRUE(HostDemo::ImportDemoJobs((m_oFolder / "data").string()));
    }
    void TearDown() override { fs::remove_all(m_oFolder); }

    // Runs road stake-out with the script; answers the host's text output.
    std::string Run(const std::string& strScript)
    {
        const fs::path oScript = m_oFolder / "keys.txt";
        std::ofstream(oScript) << strScript;
        const fs::path oOut = m_oFolder / "out";
        const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " +
                                       (m_oFolder / "data").string() + " --keys " + oScript.string() +
                                       " --load CorvaneTPS --start 10051 >" + oOut.string() + " 2>&1";
        EXPECT_EQ(std::system(strCommand.c_str()), 0);
        std::ifstream oFile(oOut);
        std::stringstream oBuffer;
        oBuffer << oFile.rdbuf();
        return oBuffer.str();
    }

    // The screen shown after the n-th DUMP of a run.
    static std::string Dump(const std::string& strOut, int nDump)
    {
        size_t nPos = 0;
        for (int n = 0; n <= nDump && nPos != std::string::npos; ++n)
        {
            nPos = strOut.find("> DUMP", nPos == 0 ? 0 : nPos + 1);
        }
        EXPECT_NE(nPos, std::string::npos) << strOut;
        return nPos == std::string::npos ? std::string() : strOut.substr(nPos, strOut.find("\n> ", nPos + 1) - nPos);
    }

    fs::path m_oFolder;
};
} // namespace

TEST_F(ConfigurationRunTest, MethodSwitchedOffStaysOffInTheNextRun)
{
    // Jobs, define work, the methods page (F3, again without effect): stringline off,
    // CONT, and out again.
    const std::string strFirst = Run("TEXT DemoMeas\nF1\nF3\nF3\nTEXT 0\nF1\nDUMP\nESC\nESC\n");
    const std::string strMenu1 = Dump(strFirst, 0);
    EXPECT_EQ(strMenu1.find("=Stringline"), std::string::npos) << "the menu is built anew";
    EXPECT_NE(strMenu1.find("assertions: 0"), std::string::npos) << strMenu1;

    const std::string strSecond = Run("TEXT DemoMeas\nF1\nDUMP\nF3\nDUMP\nESC\nESC\nESC\n");
    const std::string strMenu = Dump(strSecond, 0);
    EXPECT_EQ(strMenu.find("=Stringline"), std::string::npos) << strMenu;
    EXPECT_NE(strMenu.find("=Individual stringline"), std::string::npos) << strMenu;
    const std::string strPage = Dump(strSecond, 1);
    EXPECT_NE(strPage.find("Stringline: [ ]"), std::string::npos) << strPage;
    EXPECT_NE(strPage.find("Cross Slope: [x]"), std::string::npos) << strPage;
}
