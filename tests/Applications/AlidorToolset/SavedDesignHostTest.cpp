// The demo design as the editor saves it, imported by the host and staked out: the road
// application's define screen shows its centreline and layer, and a measurement at a
// chainage of the first straight gives its chainage, offset and the profile's height.
#include "AlidorTestSupport.h"
#include <cstdlib>

namespace AlidorTest
{
TEST_F(DesignFileTest, TheSavedDemoDesignIsImportedDefinedAndMeasuredInRoadStakeOut)
{
    std::filesystem::copy_file(FIELD_SOURCE_DIR "/demo/data/demo-design.xml", DesignPath("demo-design.xml"));
    ASSERT_TRUE(Load("demo-design.xml"));
    ASSERT_TRUE(Save("Bypass.xml"));
    const std::string strBin = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost";
    const std::string strData = (m_oRoot / "host").string();
    const std::string strImport = strBin + " --import-landxml " + DesignPath("Bypass.xml") +
                                  " --job BypassSaved --device local --data " + strData + " --kind road >/dev/null 2>&1";
    ASSERT_EQ(0, std::system(strImport.c_str()));
    const std::string strMeas = strBin + " --import-landxml " FIELD_SOURCE_DIR "/demo/data/demo-road.xml" +
                                " --job DemoMeas --device local --data " + strData + " --kind data >/dev/null 2>&1";
    ASSERT_EQ(0, std::system(strMeas.c_str()));
    const std::string strOut = (m_oRoot / "screens.txt").string();
    const std::string strWalk = strBin + " --data " + strData + " --load CorvaneTPS --start 10051 --screen text --keys " +
                                FIELD_SOURCE_DIR + "/tests/Applications/AlidorToolset/saved-design-define.keys >" + strOut + " 2>&1";
    EXPECT_EQ(0, std::system(strWalk.c_str()));
    std::ifstream oIn(strOut);
    std::stringstream oText;
    oText << oIn.rdbuf();
    const std::string strScreens = oText.str();
    for (const char* pszShown : {"[7] Road Job: BypassSaved", "[3] Layer: Surface", "[4] Def. chainage: 100.000",
                                 "[5] Stringline: Bypass", "L1:Surface", "R1:Surface", "[1] Chainage: 100.000",
                                 "[2] Offset CL: -0.050", "[5] Height Diff CL: 0.100", "[6] Height CL: 102.000",
                                 "exit code: 2   (assertions: 0"})
    {
        EXPECT_NE(std::string::npos, strScreens.find(pszShown)) << pszShown << "\n" << strScreens;
    }
}
} // namespace AlidorTest
