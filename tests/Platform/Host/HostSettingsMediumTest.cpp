// Settings that a medium refuses to keep reach the framework's error box with their cause,
// once, and the walk goes on without an assertion: the road stake-out's job selection and
// define step, the point stake-out's start and the alignment editor's files and end, each
// on a data folder whose settings cannot be written.
#include "HostDemoJobs.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <fstream>

namespace fs = std::filesystem;
using HostJson::Tree;
using HostRun::HOST;

namespace
{
constexpr uid_t NOBODY = 65534;

class HostSettingsMediumTest : public HostRun::FolderTest
{
protected:
    HostSettingsMediumTest() : FolderTest("settingsmedium") {}

    // The command as the unprivileged user "nobody", who may write the jobs but not the
    // settings folder; false when the tests do not run as root or nobody cannot reach the host.
    bool WithSettingsReadOnly(std::string& strCommand) const
    {
        if (geteuid() != 0 || System("setpriv --reuid=65534 --regid=65534 --clear-groups sh -c '" + HOST +
                                     " --help >/dev/null 2>&1 && test -x " + Data() + "'") != 0)
        {
            return false;
        }
        const fs::path oSettings = fs::path(Data()) / "Settings";
        fs::create_directories(oSettings);
        for (const fs::directory_entry& oEntry : fs::recursive_directory_iterator(Data()))
        {
            if (oEntry.path() != oSettings && oEntry.path().parent_path() != oSettings)
            {
                EXPECT_EQ(0, chown(oEntry.path().c_str(), NOBODY, NOBODY)) << oEntry.path();
            }
        }
        EXPECT_EQ(0, chown(Data().c_str(), NOBODY, NOBODY));
        strCommand = "setpriv --reuid=65534 --regid=65534 --clear-groups " + strCommand;
        return true;
    }
    std::string Start(const std::string& strApplication, const std::string& strKeys, const char* pszScreen = "json") const
    {
        const fs::path oKeys = m_oFolder / "keys";
        std::ofstream(oKeys) << strKeys;
        return HOST + " --data " + Data() + " " + strApplication + " --screen " + pszScreen + " --keys " + oKeys.string();
    }
    // The walk's screens, after the one box that says the settings cannot be written and
    // with no assertion on any of them.
    std::vector<Tree> ExpectOneBoxAndNoAssertion() const
    {
        const std::vector<Tree> vScreens = HostJson::ReadLines(m_oFolder / "out");
        std::vector<std::pair<long, std::string>> vBoxes;
        for (const Tree& oScreen : vScreens)
        {
            EXPECT_EQ(0, oScreen.get<long>("screen.assertions", 0) + oScreen.get<long>("assertions", 0));
            if (oScreen.get<std::string>("command", "") == "(message box)")
            {
                vBoxes.emplace_back(oScreen.get<long>("screen.box.number"), oScreen.get<std::string>("screen.box.text"));
            }
        }
        const std::vector<std::pair<long, std::string>> vExpected = {
            {10961, "The settings could not be stored: the medium cannot be written."}};
        EXPECT_EQ(vExpected, vBoxes);
        return vScreens;
    }
};

TEST_F(HostSettingsMediumTest, TheRoadStakeOutSaysOnceThatItsSettingsCannotBeStoredAndGoesOn)
{
    ASSERT_TRUE(HostDemo::ImportDemoJobs(Data()));
    // The jobs kept (F1), the box answered, the method's step reached and left.
    std::string strCommand = Start("--load CorvaneTPS --start 10051", "TEXT DemoMeas\nF1\nF1\nF1\nESC\nESC\nESC\n");
    if (!WithSettingsReadOnly(strCommand))
    {
        GTEST_SKIP() << "only root can make a settings folder that the host cannot write";
    }
    ASSERT_EQ(0, System(strCommand)) << Errors();
    const std::vector<Tree> vScreens = ExpectOneBoxAndNoAssertion();
    EXPECT_TRUE(std::any_of(vScreens.begin(), vScreens.end(), [](const Tree& oScreen) {
        return oScreen.get<std::string>("screen.dialog.title", "") == "Select Method";
    })) << "the run went on to the method";
}

TEST_F(HostSettingsMediumTest, ThePointStakeOutStartsAndSaysItsSettingsCannotBeStored)
{
    const std::string strData = std::string(FIELD_SOURCE_DIR) + "/demo/data/";
    ASSERT_EQ(0, System(HOST + " --import-points " + strData + "demo-pile.txt --job DemoPoints --data " + Data()));
    ASSERT_EQ(0, System(HOST + " --import-points " + strData + "tps-station.txt --job TpsMeas --data " + Data()));
    std::string strCommand = Start("--load PeglineCore --load PeglineTPS --start 10005 --data-job DemoPoints "
                                   "--meas-job TpsMeas",
                                   "ESC\nESC\n");
    if (!WithSettingsReadOnly(strCommand))
    {
        GTEST_SKIP() << "only root can make a settings folder that the host cannot write";
    }
    ASSERT_EQ(0, System(strCommand)) << Errors();
    const std::vector<Tree> vScreens = ExpectOneBoxAndNoAssertion();
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ(2, vScreens.back().get<long>("exit", -1));
}

TEST_F(HostSettingsMediumTest, TheAlignmentEditorSaysItsSettingsCannotBeStoredAndEnds)
{
    ASSERT_EQ(0, System(HOST + " --import-points " + std::string(FIELD_SOURCE_DIR) +
                        "/demo/data/alidor-points.txt --job AlidorPts --data " + Data()));
    // The design files' page and back, the editor left from its tasks and the box answered.
    std::string strCommand =
        Start("--load Alidor --start 10120 --meas-job AlidorPts", "SELECT 2\nF1\nESC\nESC\nF6\n");
    if (!WithSettingsReadOnly(strCommand))
    {
        GTEST_SKIP() << "only root can make a settings folder that the host cannot write";
    }
    ASSERT_EQ(0, System(strCommand)) << Errors();
    const std::vector<Tree> vScreens = ExpectOneBoxAndNoAssertion();
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ(-1, vScreens.back().get<long>("exit", 0)) << "left from its tasks";
}

// The LandXML export on a medium that cannot be written at all: the settings' refusal and
// the file's are told in their boxes, and nothing asserts after them.
TEST_F(HostSettingsMediumTest, TheLandXmlExportOnAReadOnlyMediumTellsItsRefusalsAlone)
{
    ASSERT_EQ(0, System(HOST + " --import-points " + std::string(FIELD_SOURCE_DIR) +
                        "/demo/data/demo-pile.txt --job DemoPile --data " + Data()));
    std::string strCommand = Start("--load Xportal --start 14052 --meas-job DemoPile", "F1\nF6\nF6\nF6\nESC\n");
    if (!WithSettingsReadOnly(strCommand))
    {
        GTEST_SKIP() << "only root can make a medium that the host cannot write";
    }
    // Nothing of the data folder is the unprivileged user's: the jobs' folder cannot be written either.
    for (const fs::directory_entry& oEntry : fs::recursive_directory_iterator(Data()))
    {
        EXPECT_EQ(0, chown(oEntry.path().c_str(), 0, 0)) << oEntry.path();
    }
    EXPECT_EQ(0, chown(Data().c_str(), 0, 0));
    System(strCommand);
    std::vector<long> vBoxes;
    for (const Tree& oScreen : HostJson::ReadLines(m_oFolder / "out"))
    {
        EXPECT_EQ(0, oScreen.get<long>("screen.assertions", 0) + oScreen.get<long>("assertions", 0))
            << oScreen.get<std::string>("command", "");
        if (oScreen.get<std::string>("command", "") == "(message box)")
        {
            vBoxes.push_back(oScreen.get<long>("screen.box.number"));
        }
    }
    EXPECT_NE(std::find(vBoxes.begin(), vBoxes.end(), 10961L), vBoxes.end());
    EXPECT_NE(std::find(vBoxes.begin(), vBoxes.end(), 8010L), vBoxes.end());
}

// A box that opens while the host deletes an application its script left running (the surfaces
// application stores its settings as it goes) has nothing left to answer it: the screen shows
// it, and the host says on standard error and in its log that it went unanswered.
TEST_F(HostSettingsMediumTest, ABoxOpenedAsTheHostDeletesTheApplicationIsShownAndReported)
{
    ASSERT_EQ(0, System(HOST + " --import-points " + std::string(FIELD_SOURCE_DIR) +
                        "/demo/data/demo-pile.txt --job DemoPile --data " + Data()));
    // A new surface begun, and the script ends on its name.
    std::string strCommand = Start("--load Terravol --start 16002 --meas-job DemoPile", "F1\n");
    if (!WithSettingsReadOnly(strCommand))
    {
        GTEST_SKIP() << "only root can make a settings folder that the host cannot write";
    }
    EXPECT_EQ(1, System(strCommand)) << Errors();
    const std::vector<Tree> vScreens = HostJson::ReadLines(m_oFolder / "out");
    ASSERT_GE(vScreens.size(), 2u);
    const Tree& oBox = vScreens[vScreens.size() - 2];
    EXPECT_EQ("(message box)", oBox.get<std::string>("command", ""));
    EXPECT_EQ(10961, oBox.get<long>("screen.box.number", 0));
    const std::string strReport = "fieldhost: error: message box 3/10961 opened after the run, with nothing left to "
                                  "answer it: The settings could not be stored: the medium cannot be written.";
    EXPECT_NE(std::string::npos, Errors().find(strReport)) << Errors();
    std::ifstream oLog(fs::path(Data()) / "fieldhost.log");
    const std::string strLog((std::istreambuf_iterator<char>(oLog)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, strLog.find(strReport)) << strLog;
}

// The text screen shows the box the point stake-out's start opens, before the application
// runs, as it shows every box: its kind and number, its text and its keys.
TEST_F(HostSettingsMediumTest, TheTextScreenShowsTheBoxOfThePointStakeOutsStart)
{
    const std::string strData = std::string(FIELD_SOURCE_DIR) + "/demo/data/";
    ASSERT_EQ(0, System(HOST + " --import-points " + strData + "demo-pile.txt --job DemoPoints --data " + Data()));
    ASSERT_EQ(0, System(HOST + " --import-points " + strData + "tps-station.txt --job TpsMeas --data " + Data()));
    std::string strCommand = Start("--load PeglineCore --load PeglineTPS --start 10005 --data-job DemoPoints "
                                   "--meas-job TpsMeas",
                                   "ESC\nESC\n", "text");
    if (!WithSettingsReadOnly(strCommand))
    {
        GTEST_SKIP() << "only root can make a settings folder that the host cannot write";
    }
    ASSERT_EQ(0, System(strCommand)) << Errors();
    std::ifstream oFile(m_oFolder / "out");
    const std::string strOut((std::istreambuf_iterator<char>(oFile)), std::istreambuf_iterator<char>());
    const size_t nBox = strOut.find("> (message box)\n");
    ASSERT_NE(std::string::npos, nBox) << strOut;
    const std::string strScreen = strOut.substr(nBox, strOut.find("\n> ", nBox + 1) - nBox);
    EXPECT_NE(std::string::npos, strScreen.find("no application runs")) << strScreen;
    EXPECT_NE(std::string::npos,
              strScreen.find("| message box 3/10961: The settings could not be stored: the medium cannot be written.  keys: F6:OK"))
        << strScreen;
}
} // namespace
