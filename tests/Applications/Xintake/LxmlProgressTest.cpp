// The LandXML import's progress window: what each converter kind counts and how far the bar
// moves, and what a run hands the converter before it converts.
#include "IMP_LxmlConverterBinding.h"
#include "IMP_LxmlProgressDialog.h"

#include "Common/TextDatabaseC.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using ConverterI = LandXmlToJbX::ConverterI;

// One notification, sent nTimes in a row.
struct NotificationS
{
    int nElementType;
    int nStatus;
    int nTimes;
};

// One run of the window: what is announced and notified, then what the window must show.
// nAnnounced is the count given before Begin, nTotal what Begin makes of it for the kind, and
// unBar the bar's position in percent.
struct ProgressCaseS
{
    const char* pszName;
    int nKind;
    long nAnnounced;
    std::vector<NotificationS> vecNotifications;
    int nTotal;
    unsigned short unBar;
    int nDesign;
    std::vector<int> vecData;      // types 1 to 6
    std::vector<int> vecNamedJobs; // types 0 to 5
    int nDtm;
};

// The kinds differ in their total and in the types that move the bar. Road and rail double the
// count, as elements are read and then written: 10 announced give 20, so 3 and 1 read make 4 of
// 20, or 20 percent. A tunnel adds one: 10 of 11 is 90.9, cut to 90. Data and named jobs take the
// count as it is. The DTM kind has no total and moves one percent a model.
TEST(LxmlProgressTest, EachKindCountsItsElementsAndMovesTheBarByItsOwnCount)
{
    // Some notifications are there to be ignored. In the data case types 1, 3 and 5 make 2 + 1 + 2
    // = 5 of 10, or 50 percent; types 2, 4 and 6 are counted without moving the bar, and type 7
    // and the three of status 0 change nothing.
    const ProgressCaseS aCases[] = {
        {"road: read and written", ConverterI::KIND_RoadJob, 10, {{2, 0, 10}, {4, 100, 10}}, 20, 100, 10,
         {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0},
        {"road: a read element in any status", ConverterI::KIND_RoadJob, 10, {{2, 50, 3}, {2, 100, 1}}, 20, 20, 0,
         {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0},
        {"road: type 1 is processed, not design", ConverterI::KIND_RoadJob, 5, {{1, 100, 2}, {3, 100, 4}}, 10, 20, 0,
         {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0},
        {"rail: type 3 is processed", ConverterI::KIND_RailJob, 5, {{3, 100, 2}, {1, 100, 4}, {4, 100, 1}}, 10, 30,
         1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0},
        {"tunnel: total plus one, truncated", ConverterI::KIND_TunnelJob, 10, {{0, 100, 10}, {2, 0, 5}}, 11, 90, 10,
         {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0},
        {"tunnel: layers processed", ConverterI::KIND_TunnelJob, 10, {{3, 100, 1}, {0, 50, 4}}, 11, 9, 0,
         {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0},
        {"data: only types 1, 3, 5 move the bar", ConverterI::KIND_DataJob, 10,
         {{2, 100, 4}, {4, 100, 2}, {6, 100, 1}, {1, 100, 2}, {3, 100, 1}, {5, 100, 2}, {7, 100, 3}, {1, 0, 3}}, 10,
         50, 0, {2, 4, 1, 2, 2, 1}, {0, 0, 0, 0, 0, 0}, 0},
        {"DTM: no total, a percent a model", ConverterI::KIND_DtmJob, 0, {{0, 100, 3}, {1, 100, 2}}, 0, 3, 0,
         {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 3},
        {"named jobs: only type 0 moves the bar", ConverterI::KIND_NamedJobs, 4,
         {{0, 100, 2}, {1, 100, 5}, {3, 100, 2}, {5, 100, 1}, {2, 100, 1}, {4, 100, 1}, {0, 0, 1}}, 4, 50, 0,
         {0, 0, 0, 0, 0, 0}, {2, 5, 1, 2, 1, 1}, 0},
    };
    for (const ProgressCaseS& oCase : aCases)
    {
        IMP::LxmlProgressDialogC oDialog;
        // The count has to be set before Begin, which works out the kind's total from it.
        oDialog.SetTotal(oCase.nAnnounced);
        oDialog.Begin(0, oCase.nKind);
        for (const NotificationS& oNote : oCase.vecNotifications)
        {
            for (int n = 0; n < oNote.nTimes; ++n)
            {
                oDialog.Notify(oNote.nElementType, oNote.nStatus);
            }
        }
        EXPECT_EQ(oCase.nTotal, oDialog.GetTotal()) << oCase.pszName;
        EXPECT_EQ(oCase.unBar, oDialog.GetPosition()) << oCase.pszName;
        EXPECT_EQ(oCase.nDesign, oDialog.GetDesignCount()) << oCase.pszName;
        // Data types start at 1, so the expected values are shifted by one; those of the named
        // jobs start at 0 and are not.
        for (int nType = 1; nType <= 6; ++nType)
        {
            EXPECT_EQ(oCase.vecData[nType - 1], oDialog.GetDataCount(nType)) << oCase.pszName << " type " << nType;
        }
        for (int nType = 0; nType <= 5; ++nType)
        {
            EXPECT_EQ(oCase.vecNamedJobs[nType], oDialog.GetNamedJobCount(nType))
                << oCase.pszName << " type " << nType;
        }
        EXPECT_EQ(oCase.nDtm, oDialog.GetDtmCount()) << oCase.pszName;
    }
}

// One window serves several runs, so nothing may carry over. The first run has 1 of 2 done, as
// type 2 does not move the bar; the second starts at 0 and reaches 1 of 4, or 25 percent.
TEST(LxmlProgressTest, BeginStartsTheCountsAndTheBarAfresh)
{
    IMP::LxmlProgressDialogC oDialog;
    oDialog.SetTotal(2);
    oDialog.Begin(0, ConverterI::KIND_DataJob);
    oDialog.Notify(1, 100);
    oDialog.Notify(2, 100);
    EXPECT_EQ(50, oDialog.GetPosition());
    oDialog.SetTotal(4);
    oDialog.Begin(0, ConverterI::KIND_DataJob);
    EXPECT_EQ(0, oDialog.GetPosition());
    EXPECT_EQ(0, oDialog.GetDataCount(1));
    EXPECT_EQ(0, oDialog.GetDataCount(2));
    oDialog.Notify(1, 100);
    EXPECT_EQ(25, oDialog.GetPosition());
}

// Records what a run hands the converter, in the order it does.
class RecordingConverterC : public ConverterI
{
public:
    void Release() override { m_vecCalls.emplace_back("Release"); }
    void SetInputFile(const char*) override {}
    void SetTargetJob(ODM::DbDatabaseC*, const wchar_t*) override {}
    bool Convert() override { return true; }
    // A bool is written as 0 or 1, so true is recorded as "Replace 1".
    void SetReplaceDesign(bool bReplace) override { m_vecCalls.push_back("Replace " + std::to_string(bReplace)); }
    void SetProgress(ProgressI* poProgress, int nKind) override
    {
        m_poProgress = poProgress;
        m_vecCalls.push_back("Progress " + std::to_string(nKind));
    }
    void SetImportSurfaces(bool bImport) override { m_vecCalls.push_back("Surfaces " + std::to_string(bImport)); }
    // Both tolerances go into one list, apart from the calls. The test expects the same value
    // twice, so it does not depend on which is set first.
    void SetGeometryTolerance(double dTolerance) override { m_vecTolerances.push_back(dTolerance); }
    void SetConnectionTolerance(double dTolerance) override { m_vecTolerances.push_back(dTolerance); }
    long GetElementCount() override { return 0; }
    const std::vector<StringC>* GetJobNames(const char*) override { return nullptr; }
    void AssignJob(ODM::DbDatabaseC*, const wchar_t*) override {}
    void Stop() override {}
    long CountHeldPointIds() override { return 0; }
    void SetSkipHeldPointIds(bool) override {}
    void SetInputText(const std::string&, const char*) override {}

    std::vector<std::string> m_vecCalls;
    std::vector<double> m_vecTolerances;
    ProgressI* m_poProgress = nullptr;
};

// Binding must give the converter its switches before the progress window, since the recorded
// calls are compared in order. Only the rail kind gets the finer tolerance of 0.001.
TEST(LxmlProgressTest, ARunGivesTheConverterItsKindTolerancesAndSwitchesAndTheWindowItsTitle)
{
    // The window's title comes from the text database, so the texts must be loaded before the
    // titles can be compared.
    ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
    const struct
    {
        int nImportType;
        int nKind;
        double dTolerance;
        const char* pszTitle;
    } aCases[] = {
        {IMP::IT_DataJob, ConverterI::KIND_DataJob, 0.01, "Importing into the data job"},
        {IMP::IT_RoadJob, ConverterI::KIND_RoadJob, 0.01, "Importing the design"},
        {IMP::IT_RailJob, ConverterI::KIND_RailJob, 0.001, "Importing the design"},
        {IMP::IT_TunnelJob, ConverterI::KIND_TunnelJob, 0.01, "Importing the design"},
        {IMP::IT_DtmJob, ConverterI::KIND_DtmJob, 0.01, "Importing the terrain models"},
    };
    for (const auto& oCase : aCases)
    {
        // A new converter and window for each case, or the recorded calls and tolerances would
        // pile up.
        RecordingConverterC oConverter;
        IMP::LxmlProgressDialogC oDialog;
        ASSERT_TRUE(IMP::BindConverter(oConverter, oCase.nImportType, oDialog));
        EXPECT_EQ((std::vector<double>{oCase.dTolerance, oCase.dTolerance}), oConverter.m_vecTolerances)
            << oCase.nImportType;
        EXPECT_EQ((std::vector<std::string>{"Replace 1", "Surfaces 1", "Progress " + std::to_string(oCase.nKind)}),
                  oConverter.m_vecCalls)
            << oCase.nImportType;
        EXPECT_EQ(&oDialog, oConverter.m_poProgress);
        EXPECT_EQ(oCase.pszTitle, oDialog.GetText().ToUtf8());
    }
    RecordingConverterC oConverter;
    IMP::LxmlProgressDialogC oDialog;
    // Import type 4 is turned down with false, before any switch or progress window reaches the
    // converter.
    EXPECT_FALSE(IMP::BindConverter(oConverter, 4, oDialog)) << "no run of its own";
    EXPECT_TRUE(oConverter.m_vecCalls.empty());
}

TEST(LxmlProgressTest, AConverterIsReleasedOnceWhenItsHolderGoes)
{
    // Lives on the stack, outside the holder's scope, so the record can still be read after the
    // holder has gone. The holder must end in Release and not in delete.
    RecordingConverterC oConverter;
    {
        IMP::ConverterPtrT poHeld(&oConverter);
    }
    EXPECT_EQ(std::vector<std::string>{"Release"}, oConverter.m_vecCalls);
    IMP::ConverterPtrT poMade = IMP::CreateConverter();
    EXPECT_NE(nullptr, poMade) << "the converter library makes one";
}
} // namespace
