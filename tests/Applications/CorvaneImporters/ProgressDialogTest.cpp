/*
 * Drives the import's progress window without a real import: a stub converter stands behind it,
 * and the tests call the window's notifications, cancel key and status changes directly. A run
 * sets the step count, starts the window, begins with a kind of job and then notifies; the tests
 * read back position, text and cancel state. Calls to the stub's Stop and the framework's
 * assertion count show effects that the window itself does not display.
 */
#include "CVI_ProgressDialog.h"
#include "UTL/Report.h"
#include <gtest/gtest.h>
#include <vector>

namespace
{
using LandXmlToJbX::ConverterI;

// Counts the stops it is asked for; nothing else of a converter is used by the window.
class StopCountingConverterC : public ConverterI
{
public:
    void Release() override {}
    void SetInputFile(const char*) override {}
    void SetTargetJob(ODM::DbDatabaseC*, const wchar_t*) override {}
    bool Convert() override { return false; }
    void SetReplaceDesign(bool) override {}
    void SetProgress(ProgressI*, int) override {}
    void SetImportSurfaces(bool) override {}
    void SetGeometryTolerance(double) override {}
    void SetConnectionTolerance(double) override {}
    long GetElementCount() override { return 0; }
    const std::vector<StringC>* GetJobNames(const char*) override { return nullptr; }
    void AssignJob(ODM::DbDatabaseC*, const wchar_t*) override {}
    void Stop() override { ++m_nStops; }
    long CountHeldPointIds() override { return 0; }
    void SetSkipHeldPointIds(bool) override {}
    void SetInputText(const std::string&, const char*) override {}
    // The stub's only state; the cancel test expects it to stay at 0 until the cancel and at 1
    // from then on.
    int m_nStops = 0;
};

class ProgressDialogTest : public ::testing::Test
{
protected:
    // The converter member is declared before the dialog and so destroyed after it; the pointer
    // handed over here stays valid for the dialog's whole life.
    void SetUp() override { m_oDialog.SetConverter(&m_oConverter); }
    StopCountingConverterC m_oConverter;
    CVI::ProgressDialogC m_oDialog;
};

// The position is the share of counted steps, cut to a whole percent. A road or rail run counts
// each element twice, so 5 road elements make 10 steps of 10 percent, and the note {4, 50} adds
// nothing. A tunnel run counts 3 elements once: 33, 66, 100.
TEST_F(ProgressDialogTest, ConverterNotificationsAdvanceTheBarInSteps)
{
    struct CaseS
    {
        int nSteps;
        int nKind;
        std::vector<std::pair<int, int>> vecNotes;
        // One expected position for each note, read right after it.
        std::vector<unsigned short> vecPositions;
    };
    const CaseS aCases[] = {
        // A road run reports each of its 5 elements read (2) and written (4, 100).
        {5, ConverterI::KIND_RoadJob, {{2, 100}, {2, 100}, {4, 100}, {4, 50}, {4, 100}}, {10, 20, 30, 30, 40}},
        {2, ConverterI::KIND_RailJob, {{2, 100}, {2, 100}, {4, 100}, {4, 100}}, {25, 50, 75, 100}},
        // Kinds 1 and 4 count when complete, kind 2 always, others never.
        {4, ConverterI::KIND_DtmJob, {{1, 100}, {2, 0}, {0, 100}, {3, 100}, {1, 99}, {4, 100}}, {25, 50, 50, 50, 50, 75}},
        {3, ConverterI::KIND_TunnelJob, {{4, 100}, {4, 100}, {4, 100}}, {33, 66, 100}},
    };
    for (const CaseS& oCase : aCases)
    {
        m_oDialog.SetStepCount(oCase.nSteps);
        m_oDialog.Start(false);
        // A position other than zero makes visible that Begin resets it.
        m_oDialog.SetPosition(70);
        // The 99 differs from each case's step count, and the expected positions follow the count
        // given to SetStepCount, so that one must win.
        m_oDialog.Begin(99, oCase.nKind);
        EXPECT_EQ(m_oDialog.GetPosition(), 0);
        for (size_t i = 0; i < oCase.vecNotes.size(); ++i)
        {
            m_oDialog.Notify(oCase.vecNotes[i].first, oCase.vecNotes[i].second);
            EXPECT_EQ(m_oDialog.GetPosition(), oCase.vecPositions[i]) << oCase.nKind << " note " << i;
        }
    }
}

// Without a step count and with zero given to Begin, a percentage would mean dividing by zero. The
// window reports one assertion and moves one percent a note, so two notes give 2.
TEST_F(ProgressDialogTest, NoStepsGiveOnePercentAStepAndAnAssertion)
{
    const unsigned long ulAssertions = UTL::GetAssertionCount();
    m_oDialog.Start(false);
    m_oDialog.Begin(0, ConverterI::KIND_DtmJob);
    EXPECT_EQ(UTL::GetAssertionCount(), ulAssertions + 1);
    m_oDialog.Notify(2, 100);
    m_oDialog.Notify(2, 100);
    EXPECT_EQ(m_oDialog.GetPosition(), 2);
}

TEST_F(ProgressDialogTest, TheCancelKeyStopsOnlyWhenOffered)
{
    m_oDialog.Start(false);
    EXPECT_FALSE(m_oDialog.IsCancelKeyOffered());
    // The window was started without the key, so the press must leave no cancel behind that a
    // later notification could act on.
    m_oDialog.PressCancelKey();
    EXPECT_FALSE(m_oDialog.IsCancelled());
    m_oDialog.SetStepCount(2);
    m_oDialog.Begin(2, ConverterI::KIND_DtmJob);
    m_oDialog.Notify(2, 100);
    EXPECT_EQ(m_oConverter.m_nStops, 0);
    EXPECT_EQ(m_oDialog.GetPosition(), 50);

    m_oDialog.Start(true);
    EXPECT_TRUE(m_oDialog.IsShown());
    EXPECT_FALSE(m_oDialog.IsCancelled());
    m_oDialog.PressCancelKey();
    // The notification after the press is where the test expects the cancel carried out: one stop,
    // the window gone, the position still at 50.
    m_oDialog.Notify(2, 100);
    EXPECT_EQ(m_oConverter.m_nStops, 1);
    EXPECT_TRUE(m_oDialog.WasCancelled());
    EXPECT_FALSE(m_oDialog.IsShown());
    EXPECT_EQ(m_oDialog.GetPosition(), 50);
    // Notifications after the cancel change nothing.
    const unsigned long ulAssertions = UTL::GetAssertionCount();
    m_oDialog.Notify(2, 100);
    EXPECT_EQ(UTL::GetAssertionCount(), ulAssertions + 1);
    EXPECT_EQ(m_oConverter.m_nStops, 1);
    EXPECT_EQ(m_oDialog.GetPosition(), 50);
    // A new phase forgets the cancel.
    m_oDialog.Start(true);
    EXPECT_FALSE(m_oDialog.WasCancelled());
    EXPECT_FALSE(m_oDialog.IsCancelled());
}

// The order of the phases matters: 3, 4, 0 and 8 have no text of their own and are expected to
// show that of the phase before them.
TEST_F(ProgressDialogTest, PhasesWithoutATextKeepTheStatusLine)
{
    const std::pair<int, const wchar_t*> aPhases[] = {
        {1, L"Reading the design files"}, {3, L"Reading the design files"}, {2, L"Writing the LandXML file"},
        {4, L"Writing the LandXML file"}, {5, L"Reading the cross sections"}, {0, L"Reading the cross sections"},
        {6, L"Checking the cross sections"}, {7, L"Importing into the job"}, {8, L"Importing into the job"},
    };
    for (const auto& [nPhase, pszText] : aPhases)
    {
        m_oDialog.SetStatus(nPhase);
        EXPECT_EQ(m_oDialog.GetText(), StringC(pszText)) << nPhase;
    }
    // The fraction is cut, not rounded, so 100 is not shown before the end.
    m_oDialog.SetProgress(99.9f);
    EXPECT_EQ(m_oDialog.GetPosition(), 99);
}
} // namespace
