// The export's progress windows by phase, and the folder of a job's database by device.
#include "PlaintabFixture.h"

#include "EXP_AppCommon.h"
#include "EXP_Progress.h"

#include "Common/TextDatabaseC.h"
#include "GUI/ProgressDialogC.h"
#include "ODM/JobInfoC.h"

namespace
{
namespace fs = std::filesystem;

// Checks the progress windows of an export and the folder worked out for a job's database. The
// first test feeds percentages through the phase commands into one progress object and compares
// which windows are up after each. Its steps build on each other, because a window stays up until
// a later call takes it down. The second test is a table of devices and job files, with the
// reports cleared before each case.
class ExportProgressTest : public PlaintabFixture
{
protected:
    void SetUp() override
    {
        PlaintabFixture::SetUp();
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
    }

    // Needs Show to have been called, since before that GetDialog returns null and the pointer is
    // used unchecked.
    static std::vector<bool> Shown(const EXP::ExportProgress& oProgress)
    {
        std::vector<bool> vecShown;
        for (int nPhase = 0; nPhase < EXP::ExportProgress::PHASE_COUNT; ++nPhase)
        {
            vecShown.push_back(oProgress.GetDialog(nPhase)->IsShown());
        }
        return vecShown;
    }
};

TEST_F(ExportProgressTest, EachPhaseHasItsWindowShownBelowAHundredPercent)
{
    EXP::ExportProgress oProgress(14052);
    EXPECT_EQ(nullptr, oProgress.GetDialog(0));
    // Makes the windows but leaves them hidden; the first percentage brings one up.
    oProgress.Show();
    EXPECT_EQ((std::vector<bool>{false, false, false}), Shown(oProgress));
    EXPECT_EQ("Reading the job", oProgress.GetDialog(0)->GetText().ToUtf8());
    EXPECT_EQ("Writing the file", oProgress.GetDialog(1)->GetText().ToUtf8());
    EXPECT_EQ("Applying the style sheet", oProgress.GetDialog(2)->GetText().ToUtf8());

    struct CaseS
    {
        long lPercent;
        long lPhase;
        std::vector<bool> vecShown; // afterwards, by phase
        unsigned short unPosition;  // of the phase's window
    };
    // Run in this order on one object. Percentages are held between 0 and 100, so -5 shows an
    // empty window and 150 hides it at 100. The step from 99 in phase 2 to 99 in phase 1 shows
    // that a new phase takes down the window still up.
    const std::vector<CaseS> vecCases = {
        {-5, 0, {true, false, false}, 0},   {99, 0, {true, false, false}, 99},   {100, 0, {false, false, false}, 100},
        {-5, 1, {false, true, false}, 0},   {150, 1, {false, false, false}, 100}, {99, 2, {false, false, true}, 99},
        {99, 1, {false, true, false}, 99},  {100, 2, {false, false, false}, 100},
    };
    for (const CaseS& oCase : vecCases)
    {
        SCOPED_TRACE(std::to_string(oCase.lPercent) + " % of phase " + std::to_string(oCase.lPhase));
        // The phase picks the command and is also passed to it as an argument.
        oProgress.GetCommand(static_cast<int>(oCase.lPhase)).Execute(oCase.lPercent, oCase.lPhase);
        EXPECT_EQ(oCase.vecShown, Shown(oProgress));
        EXPECT_EQ(oCase.unPosition, oProgress.GetDialog(static_cast<int>(oCase.lPhase))->GetPosition());
    }
    // A fourth phase changes nothing, at any percentage.
    oProgress.OnProgress(50, 1);
    for (const long lPercent : {-5L, 99L, 100L, 150L})
    {
        // Phases count from 0 to 2, so 3 is the first one beyond the windows; it is passed over
        // without a report.
        oProgress.OnProgress(lPercent, 3);
        EXPECT_EQ((std::vector<bool>{false, true, false}), Shown(oProgress));
        EXPECT_EQ(50, oProgress.GetDialog(1)->GetPosition());
    }
    oProgress.Hide();
    EXPECT_EQ((std::vector<bool>{false, false, false}), Shown(oProgress));
    EXPECT_EQ(0UL, UTL::GetAssertionCount());
}

TEST_F(ExportProgressTest, TheJobsDatabaseLiesInItsDevicesJobFolder)
{
    const fs::path oLocal = m_oRoot / "LocalMemory";
    struct CaseS
    {
        unsigned long ulDevice;
        std::string strJobFile; // empty: not known
        fs::path oExpected;
        unsigned long ulAssertions;
    };
    // Joining an empty name gives the path a closing separator, so these cases also require the
    // result to end in one. Sub-folders are kept: a job file in Sites/North under LocalMemory
    // gives LocalMemory/Sites/North/.
    const std::vector<CaseS> vecCases = {
        {1, "", oLocal / "", 0},
        {8, "", m_oRoot / "SDCard" / "", 0},
        {16, "", m_oRoot / "USB" / "", 0},
        {2, "", m_oRoot / "PCCard" / "", 0},
        // An unknown device is the local memory, and said so.
        {3, "", oLocal / "", 1},
        {0, "", oLocal / "", 1},
        {1, (oLocal / "Survey.tdb").string(), oLocal / "", 0},
        {1, (oLocal / "Sites" / "North" / "Survey.tdb").string(), oLocal / "Sites" / "North" / "", 0},
        // A file outside the device's folder names no sub-folder of it.
        {1, (m_oRoot / "Elsewhere" / "Survey.tdb").string(), oLocal / "", 0},
    };
    for (const CaseS& oCase : vecCases)
    {
        SCOPED_TRACE(std::to_string(oCase.ulDevice) + " " + oCase.strJobFile);
        // Starts each count at zero, so a report of one case is not charged to the next.
        UTL::ClearAssertionReports();
        ODM::JobInfoC oJob(L"Survey", oCase.ulDevice);
        oJob.SetPath(oCase.strJobFile);
        // The device is passed beside the job, which was made with the same one.
        EXPECT_EQ(oCase.oExpected.string(), EXP::GetPointRelatedDbPath(oJob, oCase.ulDevice).ToUtf8());
        EXPECT_EQ(oCase.ulAssertions, UTL::GetAssertionCount());
    }
    UTL::ClearAssertionReports();
}
} // namespace
