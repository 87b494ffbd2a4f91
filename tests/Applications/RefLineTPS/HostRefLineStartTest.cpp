// The demo's reference-line walks in the host on the demo road as the data job RefLine and
// DemoDTM: the job page, the task page and the settings page by page, then both
// applications again with what the first walk stored.
#include "../../Platform/Host/HostJobFile.h"
#include "../../Platform/Host/HostJson.h"

#include "Common/ConfigSetArchiveC.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;
using HostJson::After;

class HostRefLineStartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szTemplate[] = "/tmp/reflinehost-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
        m_strSaved = ConfigSetArchiveC::GetSettingsFolder();
        for (const auto& [pszJob, pszKind] : {std::pair{"RefLine", "data"}, std::pair{"DemoDTM", "dtm"}})
        {
            const std::string strImport = Host() + " --import-landxml " + (Demo() / "data" / "demo-road.xml").string() +
                                          " --job " + pszJob + " --device local --data " + m_oRoot.string() +
                                          " --kind " + pszKind + " >/dev/null";
            ASSERT_EQ(0, std::system(strImport.c_str()));
        }
    }
    void TearDown() override
    {
        ConfigSetArchiveC::SetSettingsFolder(m_strSaved);
        fs::remove_all(m_oRoot);
    }

    static std::string Host() { return std::string(FIELD_BINARY_DIR) + "/bin/fieldhost"; }
    static fs::path Demo() { return fs::path(FIELD_SOURCE_DIR) / "demo"; }

    std::vector<Tree> Walk(const char* pszKeys, long lApplication, const std::string& strOptions = "")
    {
        const std::string strCommand = Host() + " --data " + m_oRoot.string() + " --load BaselineTPS --start " +
                                       std::to_string(lApplication) + strOptions + " --screen json --keys " +
                                       (Demo() / pszKeys).string() + " >" + (m_oRoot / "out").string() + " 2>" +
                                       (m_oRoot / "err").string();
        EXPECT_EQ(0, std::system(strCommand.c_str()));
        std::vector<Tree> vecScreens = HostJson::ReadLines(m_oRoot / "out");
        for (const Tree& oScreen : vecScreens)
        {
            const std::string strCommand = oScreen.get<std::string>("command", "");
            EXPECT_TRUE(oScreen.get<bool>("taken", true)) << strCommand;
            EXPECT_EQ(0, oScreen.get<long>("screen.assertions", 0)) << strCommand;
        }
        return vecScreens;
    }
    static std::vector<long> LineIds(const Tree& oScreen)
    {
        std::vector<long> vlIds;
        const Tree oLines = oScreen.get_child("screen.lines", Tree());
        for (const auto& oLine : oLines)
        {
            vlIds.push_back(oLine.second.get<long>("id"));
        }
        return vlIds;
    }
    static std::vector<long> EntryIds(const Tree& oScreen, long lLine)
    {
        std::vector<long> vlIds;
        const Tree oEntries = HostJson::LineOf(oScreen, lLine).get_child("entries", Tree());
        for (const auto& oEntry : oEntries)
        {
            vlIds.push_back(oEntry.second.get<long>("id"));
        }
        return vlIds;
    }
    static std::string State(const Tree& oScreen, long lLine)
    {
        return HostJson::LineOf(oScreen, lLine).get<std::string>("state", "");
    }
    static std::string Value(const Tree& oScreen, long lLine)
    {
        return HostJson::LineOf(oScreen, lLine).get<std::string>("value", "");
    }

    fs::path m_oRoot;
    std::string m_strSaved;
};

// With the box clear the DTM job its hidden line shows is not used, and so not opened: where
// no DTM job can be opened (a full medium, the framework's error) the data job opens, the
// task page comes, and nothing asserts.
TEST_F(HostRefLineStartTest, AnUnusedDtmJobIsNotOpened)
{
    const fs::path oKeys = m_oRoot / "unused-dtm.keys";
    std::ofstream(oKeys) << "TEXT RefLine\nF1\nESC\nESC\n";
    const std::vector<Tree> vecScreens = Walk(oKeys.c_str(), 10012, " --job-error dtm");
    ASSERT_FALSE(vecScreens.empty());
    EXPECT_EQ("Stake Out", After(vecScreens, "F1").get<std::string>("screen.dialog.title"));
    // A data job that cannot be opened is told, and the job page stays.
    const std::vector<Tree> vecRefused = Walk(oKeys.c_str(), 10012, " --job-error data");
    const std::vector<std::pair<int, std::string>> vecBoxes = HostJobFile::MessageBoxes(vecRefused);
    ASSERT_FALSE(vecBoxes.empty());
    EXPECT_EQ("The data job cannot be opened.", vecBoxes.front().second);
    EXPECT_EQ("Reference Line: Jobs", After(vecRefused, "F1").get<std::string>("screen.dialog.title"));
}

TEST_F(HostRefLineStartTest, TheJobsTheTasksAndTheSettingsAreChosenAndComeBackAtTheNextStart)
{
    const std::vector<Tree> vecStart = Walk("refline-start.keys", 10012);
    ASSERT_FALSE(vecStart.empty());
    EXPECT_EQ(10012, vecStart.front().get<long>("screen.app"));
    EXPECT_EQ("Reference Line: Jobs", vecStart.front().get<std::string>("screen.dialog.title"));
    EXPECT_EQ("RefLine", Value(vecStart.front(), 60));
    // The box ticked: DemoDTM and its one terrain model, which takes no focus.
    const Tree& oDtm = After(vecStart, "ENTER");
    EXPECT_EQ("DemoDTM", Value(oDtm, 61));
    EXPECT_EQ("DemoGround", Value(oDtm, 2));
    EXPECT_EQ("readonly", State(oDtm, 2));
    const Tree& oTasks = After(vecStart, "F1");
    EXPECT_EQ("Stake Out", oTasks.get<std::string>("screen.dialog.title"));
    EXPECT_EQ((std::vector<long>{2, 7, 3, 8, 9, 10}), EntryIds(oTasks, 1));

    const Tree& oGeneral = After(vecStart, "SHIFT F2");
    EXPECT_EQ("General", HostJson::ActiveTab(oGeneral));
    EXPECT_EQ("disabled", State(oGeneral, 3));
    EXPECT_EQ("readwrite", State(After(vecStart, "ENTER", 2), 3));
    // Checks: ticked, type 3 with the position limit; type 0 with the other three limits.
    EXPECT_EQ((std::vector<long>{1}), LineIds(After(vecStart, "RIGHT")));
    EXPECT_EQ((std::vector<long>{1, 2, 3}), LineIds(After(vecStart, "ENTER", 4)));
    EXPECT_EQ((std::vector<long>{1, 2, 4, 5, 6}), LineIds(After(vecStart, "SELECT 0")));
    EXPECT_EQ((std::vector<long>{1, 2, 3}), LineIds(After(vecStart, "SELECT 3")));
    // Design: the vertical tangent points tick the tangent points.
    const Tree& oDesign = After(vecStart, "ENTER", 5);
    EXPECT_EQ("[x]", Value(oDesign, 21));
    EXPECT_EQ("[x]", Value(oDesign, 20));
    // Graphics: the seven orientations, the beep's lines greyed until the beep is ticked.
    const Tree& oGraphics = After(vecStart, "RIGHT", 3);
    EXPECT_EQ("Graphics", HostJson::ActiveTab(oGraphics));
    EXPECT_EQ((std::vector<long>{11, 8, 7, 2, 3, 4, 1}), EntryIds(oGraphics, 1));
    EXPECT_EQ("disabled", State(oGraphics, 4));
    EXPECT_EQ("disabled", State(oGraphics, 5));
    EXPECT_EQ("readwrite", State(After(vecStart, "ENTER", 6), 5));
    // Info: F4 clears the lines to half spaces, F5 brings the stake-out layout back.
    EXPECT_EQ("Half line space", Value(After(vecStart, "F4"), 10));
    EXPECT_EQ("Line name", Value(After(vecStart, "F5"), 10));
    EXPECT_EQ("Log", HostJson::ActiveTab(After(vecStart, "RIGHT", 5)));
    EXPECT_EQ("Stake Out", After(vecStart, "F1", 2).get<std::string>("screen.dialog.title"));
    EXPECT_EQ("Reference Line: Jobs", After(vecStart, "ESC").get<std::string>("screen.dialog.title"));

    // The settings as stored, read back in the order they were written.
    ConfigSetArchiveC::SetSettingsFolder((m_oRoot / "Settings").string());
    {
        ConfigSetArchiveC oSet(10010, 0);
        ASSERT_TRUE(oSet.IsOpen());
        unsigned long ulVersion = 0;
        ASSERT_TRUE(oSet.GetVersionNumber(&ulVersion));
        EXPECT_EQ(2u, ulVersion);
        unsigned short unUseMask = 0, unChainage = 0, unGeneral2 = 0, unGeneral4 = 0, unOrientation = 0,
                       unStakeMode = 0, unBeep = 0;
        StringC strMask;
        ASSERT_TRUE(oSet.ReadUShort(unUseMask) && oSet.ReadString(strMask) && oSet.ReadUShort(unChainage) &&
                    oSet.ReadUShort(unGeneral2) && oSet.ReadUShort(unGeneral4) && oSet.ReadUShort(unOrientation) &&
                    oSet.ReadUShort(unStakeMode) && oSet.ReadUShort(unBeep));
        EXPECT_EQ(1, unUseMask);
        EXPECT_EQ(0, unGeneral2) << "option 2 ticked";
        EXPECT_EQ(7, unOrientation);
        EXPECT_EQ(0, unBeep) << "the beep ticked";
    }
    {
        ConfigSetArchiveC oFrame(10010, 131);
        ASSERT_TRUE(oFrame.IsOpen());
        short sSurvey = 0;
        short sStake = 0;
        ASSERT_TRUE(oFrame.ReadShort(sSurvey) && oFrame.ReadShort(sStake));
        EXPECT_EQ(1, sSurvey);
        EXPECT_EQ(2, sStake);
    }

    const std::vector<Tree> vecSurvey = Walk("refline-again.keys", 10011);
    ASSERT_FALSE(vecSurvey.empty());
    const Tree& oSurveyTasks = After(vecSurvey, "F1");
    EXPECT_EQ("Measure", oSurveyTasks.get<std::string>("screen.dialog.title"));
    EXPECT_EQ((std::vector<long>{1, 4, 5, 6, 11}), EntryIds(oSurveyTasks, 1));
    EXPECT_EQ(1, HostJson::LineOf(oSurveyTasks, 1).get<long>("selected"));
    const Tree& oSurveySettings = After(vecSurvey, "SHIFT F2");
    EXPECT_EQ("[x]", Value(oSurveySettings, 2));
    // Measuring needs no staking pages.
    EXPECT_EQ(3u, oSurveySettings.get_child("screen.tabs").size());

    const std::vector<Tree> vecStake = Walk("refline-again-stake.keys", 10012);
    ASSERT_FALSE(vecStake.empty());
    EXPECT_EQ(2, HostJson::LineOf(After(vecStake, "F1"), 1).get<long>("selected"));
    EXPECT_EQ((std::vector<long>{1, 2, 3}), LineIds(After(vecStake, "RIGHT")));
    EXPECT_EQ("[x]", Value(After(vecStake, "RIGHT", 2), 21));
    EXPECT_EQ("[x]", Value(After(vecStake, "RIGHT", 3), 3));
}
} // namespace
