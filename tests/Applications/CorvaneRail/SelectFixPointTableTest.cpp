// The fix-point table and the offsets page's box: only the job's fix points listed (a
// removed one never), the two views, the box keeping or taking the table's point by the exit
// code, F3 and F4 on an empty table, editing with and without a new id, removing a fix point
// (never the one in use) and the values read off the line.
#include "RailFixture.h"

#include "CVL_EditFixPointTabCtrl.h"
#include "CVL_SelectFixPointComboBox.h"
#include "CVL_SelectFixPointComboLine.h"
#include "CVL_SelectFixPointCtrl.h"
#include "CVL_SelectFixPointModel.h"
#include "CVL_SelectFixPtDynListCtrl.h"
#include "CVL_SelectFixPtDynTableDlg.h"
#include "ABL/PointListIteratorC.h"
#include "GUI/AppManagerC.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbMeasurementRecords.h"
#include "ODM/DbMeasurementS.h"
#include "ODM/DbPointS.h"

using namespace RailTest;
using Ctrl = CVL::SelectFixPointCtrlC;
using List = CVL::SelectFixPtDynListCtrlC;

namespace
{
// Exercises the path from the offsets line through its box to the fix-point table and on to the
// edit and new pages, with no screen: F-key handlers are called directly and pages are closed by
// passing their exit codes. Fix points are written through separate models, so the table has to
// find them in the job rather than in shared memory. The line and its box are created on first
// use, which lets a test fill the job beforehand. The rows, the shown text, the info message and
// the job itself are then compared.
class SelectFixPointTableTest : public RailFixture
{
protected:
    void SetUp() override
    {
        RailFixture::SetUp();
        m_poDb = &UseDemoRail();
        // TearDown puts an empty job info back, so the demo job does not stay in the configuration
        // after the test.
        Config()->GetJobConfig()->GetData()->m_oJobInfo = m_poDb->GetJobInfo();
        // S1 is a job point without a fix point. No expected row list below contains it, so each
        // of them also checks that plain points are left out.
        ODM::DbPointS oSurveyed;
        oSurveyed.m_strId = L"S1";
        m_poDb->StorePoint(oSurveyed);
        GUI::ClearInfoMessage();
    }
    void TearDown() override
    {
        // The line was built on m_poDb, so it is released before the base fixture is torn down.
        m_upLine.reset();
        GUI::ClearInfoMessage();
        Config()->GetJobConfig()->GetData()->m_oJobInfo = ODM::JobInfoC();
        RailFixture::TearDown();
    }
    // Stored through a model of its own, as another screen would.
    ODM::DbGenericResultC Store(const wchar_t* pszId, double dOffset, double dHgtDiff, int nRail)
    {
        CVL::SelectFixPointModelC oModel(m_poDb, nullptr);
        oModel.ResetForNewPoint();
        oModel.SetPointId(StringC(pszId));
        oModel.SetOffset(dOffset);
        oModel.SetHgtDiff(dHgtDiff);
        oModel.SetRefRail(nRail);
        EXPECT_TRUE(oModel.StoreNewPtToRailJob());
        return oModel.GetTechPointRef();
    }
    CVL::SelectFixPointComboBoxC& Box()
    {
        // Created only here, after the test has stored its fix points. The box then starts on one
        // of them: with FP1 and FP2 in the job it shows FP1 without any selection.
        if (!m_upLine)
        {
            m_upLine = std::make_unique<CVL::SelectFixPointComboLineC>(m_poDb);
        }
        return *m_upLine->GetFixPointBox();
    }
    Ctrl& OpenTable()
    {
        Box().OpenList();
        auto* poTable = dynamic_cast<Ctrl*>(Box().GetController(CVL::SelectFixPointComboBoxC::eSelectFixPointControllerID));
        EXPECT_NE(poTable, nullptr);
        // Activation is called by hand, and the tests read the rows only after it.
        poTable->GetTableDlg()->OnDialogActivated();
        return *poTable;
    }
    static List& TableList(const Ctrl& oTable) { return *oTable.GetTableDlg()->GetDynListCtrl(); }
    static std::vector<std::vector<std::string>> Rows(const List& oList)
    {
        std::vector<std::vector<std::string>> vRows;
        for (const short nRow : oList.GetRowIds())
        {
            std::vector<std::string> vCells;
            // Relies on the column ids from CI_PtId to CI_RefRail being consecutive, and gives
            // four cells a row: id, offset, height difference and rail.
            for (short nColumn = List::CI_PtId; nColumn <= List::CI_RefRail; ++nColumn)
            {
                vCells.push_back(oList.GetCellText(nColumn, nRow).ToUtf8());
            }
            vRows.push_back(vCells);
        }
        return vRows;
    }
    // A failed ASSERT leaves only this helper. The calling test goes on and fails again at its
    // next check.
    static void Select(List& oList, const wchar_t* pszId) { ASSERT_TRUE(oList.SetSelectedStr(StringC(pszId), false)); }
    // The table closed as its F-key or ESC would close it.
    void CloseTable(long lExitCode) { Box().OnActiveControllerClosed(CVL::SelectFixPointComboBoxC::eSelectFixPointControllerID, lExitCode); }

    ODM::DbDatabaseC* m_poDb = nullptr;
    std::unique_ptr<CVL::SelectFixPointComboLineC> m_upLine;
};

TEST_F(SelectFixPointTableTest, OnlyFixPointsNotRemovedAreListedWithTheirValuesInTwoViews)
{
    Store(L"FP1", 1.5, 0.2, 0);
    const ODM::DbGenericResultC oGone = Store(L"FP2", 0.3, 0.0, 1);
    Store(L"FP3", -0.75, 0.015, 2);
    // Marks FP2 as removed through flag bit 1, the same bit the F4 test looks for in m_ulFlags.
    // The measurement stays in the job, so the table has to filter it out itself.
    ODM::SetMeasurementFlag(*m_poDb, oGone, 1, 0);
    Ctrl& oTable = OpenTable();
    EXPECT_EQ(oTable.GetTitle().ToUtf8(), "Rail job: DemoRail");
    const List& oList = TableList(oTable);
    EXPECT_EQ(Rows(oList), (std::vector<std::vector<std::string>>{{"FP1", "1.500 m", "0.200 m", "Left rail"},
                                                                 {"FP3", "-0.750 m", "0.015 m", "Right rail"}}));
    // The first view, active on opening, shows all four columns. The second one keeps only the id
    // and the rail.
    ASSERT_EQ(oList.GetConfigCount(), 2U);
    EXPECT_EQ(oList.GetConfig(), 0);
    std::vector<short> vSecond;
    for (const auto& oColumn : oList.GetConfigAt(1)->GetColumns())
    {
        vSecond.push_back(oColumn.nColumnId);
    }
    EXPECT_EQ(vSecond, (std::vector<short>{List::CI_PtId, List::CI_RefRail}));
    EXPECT_EQ(List::RefRailText(1).ToUtf8(), "Track centreline");
    EXPECT_TRUE(Assertions().empty());
}

TEST_F(SelectFixPointTableTest, TheBoxTakesTheTablesPointOnlyWhenConfirmed)
{
    Store(L"FP1", 1.5, 0.2, 0);
    Store(L"FP2", 0.5, 0.1, 2);
    EXPECT_EQ(Box().GetShownText().ToUtf8(), "FP1");
    Ctrl* poFirst = &OpenTable();
    Box().OpenList();
    EXPECT_EQ(Box().GetController(CVL::SelectFixPointComboBoxC::eSelectFixPointControllerID), poFirst) << "reused while open";
    Select(TableList(*poFirst), L"FP2");
    CloseTable(3);
    // The controller is gone after closing whatever the exit code was. The code decides only
    // whether the box takes over the table's selection.
    EXPECT_EQ(Box().GetController(CVL::SelectFixPointComboBoxC::eSelectFixPointControllerID), nullptr);
    EXPECT_EQ(Box().GetShownText().ToUtf8(), "FP1") << "left without F1: the previous point stays";
    Ctrl& oSecond = OpenTable();
    // Only the first three characters, the length of the id, are compared, so whatever the row
    // shows after the id does not matter.
    EXPECT_EQ(TableList(oSecond).GetShownText().ToUtf8().substr(0, 3), "FP1") << "the table opens on the box's point";
    Select(TableList(oSecond), L"FP2");
    CloseTable(Ctrl::EXIT_Confirmed);
    EXPECT_EQ(Box().GetShownText().ToUtf8(), "FP2");
    double dOffset = 0.0;
    double dHgtDiff = 0.0;
    // -1 is no rail value, so the comparison below can only pass if the read has written the rail.
    int nRail = -1;
    EXPECT_TRUE(CVL::ReadSelectedFixPoint(*m_upLine, dOffset, dHgtDiff, nRail));
    EXPECT_EQ(std::make_tuple(dOffset, dHgtDiff, nRail), std::make_tuple(0.5, 0.1, 2));
    // A fix point typed on the line is the one whose values the line reads.
    ASSERT_TRUE(Box().SelectText(StringC(L"FP1")));
    EXPECT_TRUE(CVL::ReadSelectedFixPoint(*m_upLine, dOffset, dHgtDiff, nRail));
    EXPECT_EQ(std::make_tuple(dOffset, dHgtDiff, nRail), std::make_tuple(1.5, 0.2, 0));
    EXPECT_TRUE(Assertions().empty());
}

TEST_F(SelectFixPointTableTest, AnEmptyTableSaysSoOnF3AndF4AndTheLineReadsNothing)
{
    Ctrl& oTable = OpenTable();
    oTable.OnF3Pressed();
    EXPECT_EQ(GUI::GetInfoMessage().ToUtf8(), "Fix point <None> cannot be edited.");
    oTable.OnF4Pressed();
    EXPECT_EQ(GUI::GetInfoMessage().ToUtf8(), "Fix point <None> cannot be removed.");
    EXPECT_EQ(oTable.GetController(Ctrl::CTL_Edit), nullptr);
    CloseTable(Ctrl::EXIT_Confirmed);
    // The nines show that a failed read still overwrites its outputs: offset and height difference
    // become 0.0 and the rail 1, the track centreline, as for a new fix point.
    double dOffset = 9.0;
    double dHgtDiff = 9.0;
    int nRail = 9;
    EXPECT_FALSE(CVL::ReadSelectedFixPoint(*m_upLine, dOffset, dHgtDiff, nRail));
    EXPECT_EQ(std::make_tuple(dOffset, dHgtDiff, nRail), std::make_tuple(0.0, 0.0, 1));
    EXPECT_TRUE(Assertions().empty());
}

TEST_F(SelectFixPointTableTest, EditingChangesOnlyTheEditedFixPointAndANewIdIsSelected)
{
    Store(L"FP1", 1.5, 0.2, 0);
    Store(L"FP2", 0.5, 0.1, 2);
    Store(L"FP3", 0.7, 0.3, 1);
    Ctrl& oTable = OpenTable();
    // This is the model the edit page works on. Setting values in it stands for typing them on the
    // page.
    auto* poModel = dynamic_cast<CVL::SelectFixPointModelC*>(oTable.GetModel());
    List& oList = TableList(oTable);
    struct CaseS
    {
        const wchar_t* pszId;
        const wchar_t* pszNewId;
        std::string strSelected;
    };
    // The rounds build on each other. The first keeps the id and takes the offset from 1.5 to 2.5;
    // the second starts from that stored 2.5, reaches 3.5 and changes the id to FP10. The height
    // difference of 0.2 is never touched and has to survive both.
    for (const CaseS& oCase : {CaseS{L"FP1", L"FP1", "FP1"}, CaseS{L"FP1", L"FP10", "FP10"}})
    {
        Select(oList, oCase.pszId);
        oTable.OnF3Pressed();
        ASSERT_NE(oTable.GetController(Ctrl::CTL_Edit), nullptr);
        EXPECT_EQ(poModel->GetPointId().ToUtf8(), StringC(oCase.pszId).ToUtf8()) << "the selected row reloaded";
        poModel->SetPointId(StringC(oCase.pszNewId));
        poModel->SetOffset(poModel->GetOffset() + 1.0);
        // Closing with EXIT_Accepted is what writes the model's values to the job and refreshes
        // the rows.
        oTable.OnActiveControllerClosed(Ctrl::CTL_Edit, CVL::EditFixPointTabCtrlC::EXIT_Accepted);
        EXPECT_EQ(oTable.GetController(Ctrl::CTL_Edit), nullptr);
        EXPECT_EQ(oList.GetShownText().ToUtf8().substr(0, oCase.strSelected.size()), oCase.strSelected);
    }
    EXPECT_EQ(Rows(oList), (std::vector<std::vector<std::string>>{{"FP10", "3.500 m", "0.200 m", "Left rail"},
                                                                 {"FP2", "0.500 m", "0.100 m", "Right rail"},
                                                                 {"FP3", "0.700 m", "0.300 m", "Track centreline"}}));
    // FP10 was a free id, so the job point itself was renamed and no point with the old id is left
    // behind.
    EXPECT_TRUE(m_poDb->FindPoint(StringC(L"FP1")).IsNull()) << "renamed in place";
    EXPECT_TRUE(Assertions().empty());
}

TEST_F(SelectFixPointTableTest, F2StoresANewFixPointAndSelectsIt)
{
    Store(L"FP1", 1.5, 0.2, 0);
    Ctrl& oTable = OpenTable();
    auto* poModel = dynamic_cast<CVL::SelectFixPointModelC*>(oTable.GetModel());
    oTable.OnF2Pressed();
    ASSERT_NE(oTable.GetController(Ctrl::CTL_New), nullptr);
    EXPECT_EQ(poModel->GetOffset(), 0.0) << "reset for a new point";
    poModel->SetPointId(StringC(L"FP5"));
    poModel->SetOffset(-1.2);
    // The model already holds FP5 and its offset here, yet only the accepted exit code may store
    // them.
    oTable.OnActiveControllerClosed(Ctrl::CTL_New, 3);
    EXPECT_EQ(Rows(TableList(oTable)).size(), 1U) << "left without F1: nothing stored";
    oTable.OnF2Pressed();
    // F2 starts from a reset model again, so the id and the offset have to be set a second time.
    poModel->SetPointId(StringC(L"FP5"));
    poModel->SetOffset(-1.2);
    oTable.OnActiveControllerClosed(Ctrl::CTL_New, CVL::EditFixPointTabCtrlC::EXIT_Accepted);
    EXPECT_EQ(Rows(TableList(oTable)).size(), 2U);
    EXPECT_EQ(TableList(oTable).GetShownText().ToUtf8().substr(0, 3), "FP5");
    EXPECT_TRUE(Assertions().empty());
}

TEST_F(SelectFixPointTableTest, F4RemovesTheFixPointButNotItsJobPointAndNeverTheOneInUse)
{
    Store(L"FP1", 1.5, 0.2, 0);
    const ODM::DbGenericResultC oSecond = Store(L"FP2", 0.5, 0.1, 2);
    // Creating the box before the table makes FP1 its shown point, and that is what counts as in
    // use when F4 is pressed on it.
    EXPECT_EQ(Box().GetShownText().ToUtf8(), "FP1");
    Ctrl& oTable = OpenTable();
    List& oList = TableList(oTable);
    Select(oList, L"FP1");
    oTable.OnF4Pressed();
    EXPECT_EQ(GUI::GetInfoMessage().ToUtf8(), "Fix point <None> cannot be removed.");
    EXPECT_EQ(Rows(oList).size(), 2U);
    Select(oList, L"FP2");
    oTable.OnF4Pressed();
    EXPECT_EQ(Rows(oList).size(), 1U);
    ODM::DbMeasurementS oTechPoint;
    // Removal only sets flag bit 1. The measurement can still be loaded by its reference and the
    // job point FP2 remains, although the table no longer lists the row.
    ASSERT_TRUE(m_poDb->LoadMeasurement(oSecond, oTechPoint));
    EXPECT_EQ(oTechPoint.m_ulFlags & 1, 1U);
    EXPECT_FALSE(m_poDb->FindPoint(StringC(L"FP2")).IsNull());
    EXPECT_TRUE(Assertions().empty());
}
} // namespace
