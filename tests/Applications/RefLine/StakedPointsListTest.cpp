// The staked-points list: the points of the chosen line read from the job's records, in
// chainage order, with their texts, searches and removal, and the table that shows them.
#include "CutSheetFixture.h"

#include "SAO_SaoModel.h"
#include "SAO_StakedPointsListCtrl.h"
#include "SAO_StakedPointsListIterator.h"

#include "ABL/ReportDbError.h"
#include "GUI/FormatValue.h"

#include <string>
#include <vector>

namespace
{
using CutSheetTest::StakedS;
using SAO::APPL_STAKEOUT;
using SAO::APPL_SURVEY;
using SAO::SaoStakedPointsListIteratorC;
using SAO::SaoStakedPointsRowDataC;

// Builds staked-point lists from records written into a test job and compares them as plain
// vectors of text, so that one comparison covers the count, the order and the content of the rows.
// A test first writes its application records and points through the base fixture, then constructs
// the iterator, which reads the job as it is constructed; later changes to the job show after a
// Refresh. Expected stations and distances made by the helpers go through the GUI's own
// formatters, so those checks hold for whatever number format is set.
class StakedPointsListTest : public CutSheetTest::CutSheetFixture
{
protected:
    // The station texts of the rows in order, and the current one.
    static std::vector<std::wstring> Stations(const SaoStakedPointsListIteratorC& oList)
    {
        std::vector<std::wstring> vecStations;
        // The index has 16 bits like the list's row count, which stops at 65535: the last index is
        // then 65534, and the step to 65535 ends the loop without wrapping to 0.
        for (unsigned short i = 0; i < oList.GetItemCount(); ++i)
        {
            vecStations.push_back(oList.GetRowDataAt(i)->m_strStation.Std());
        }
        return vecStations;
    }
    static std::vector<std::wstring> Names(const SaoStakedPointsListIteratorC& oList)
    {
        std::vector<std::wstring> vecNames;
        for (unsigned short i = 0; i < oList.GetItemCount(); ++i)
        {
            vecNames.push_back(oList.GetRowDataAt(i)->m_strPointName.Std());
        }
        return vecNames;
    }
    static std::wstring Station(double dChainage) { return GUI::FormatChainage(dChainage, 0).Std(); }
    static std::wstring Distance(double dValue) { return GUI::FormatDistance(dValue, 0).Std(); }

    // Points of the survey on L1 at these chainages, in this order.
    void AddSurveyPoints(std::initializer_list<std::pair<const wchar_t*, double>> lstPoints)
    {
        // One application record takes all the points of a call; a second call would open another
        // record for the same line.
        const ODM::DbObjectC oApplication = AddApplication(APPL_SURVEY);
        for (const auto& [pszName, dChainage] : lstPoints)
        {
            AddPoint(oApplication, APPL_SURVEY, {pszName, dChainage});
        }
    }
};

TEST_F(StakedPointsListTest, RowsStandInChainageOrderWithEqualChainagesReadLaterFirst)
{
    const ODM::DbObjectC oApplication = AddApplication(APPL_SURVEY);
    AddPoint(oApplication, APPL_SURVEY, {L"A120", 120.0});
    AddPoint(oApplication, APPL_SURVEY, {L"B80", 80.0});
    AddPoint(oApplication, APPL_SURVEY, {L"C100", 100.0});
    AddPoint(oApplication, APPL_SURVEY, {L"D100", 100.0});
    // No chainage is stored for this point: its row gets chainage 0.0 and a station text of
    // dashes, which puts it ahead of B80.
    AddPoint(oApplication, APPL_SURVEY, {L"NoChainage", std::nullopt});
    SaoStakedPointsListIteratorC oList(m_poModel);
    // A new row goes in front of rows that already have its chainage: D100 is added after C100 and
    // stands before it.
    EXPECT_EQ((std::vector<std::wstring>{L"NoChainage", L"B80", L"D100", L"C100", L"A120"}), Names(oList));
    EXPECT_EQ((std::vector<std::wstring>{L"-----", Station(80.0), Station(100.0), Station(100.0), Station(120.0)}),
              Stations(oList));
    EXPECT_DOUBLE_EQ(0.0, oList.GetRowDataAt(0)->m_dStakedChainage);
    EXPECT_EQ(0, oList.GetSelectedId()) << "a reload starts on the first row";
    EXPECT_EQ(L"L1", oList.m_strLineName.Std());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(StakedPointsListTest, CutAndFillReadDesignMinusMeasuredForBothApplications)
{
    // The survey stores measured minus the line, the stake-out design minus measured: a point
    // above the design is cut in both.
    struct RowS
    {
        // 0 runs the survey and 1 the stake-out. The mode has to match the application id beside
        // it, since the list reads the records of the running application.
        long lApplMode;
        long lApplicationId;
        double dStoredDelta;
        // C is cut and F is fill. A stored 0.125 is C in the survey, where the measured height is
        // above the line, and F in the stake-out, where the design is above the measured height. A
        // difference of 0 reads C in both.
        const wchar_t* pszMark;
    } aRows[] = {
        {0, APPL_SURVEY, 0.125, L"C"},  {0, APPL_SURVEY, -0.125, L"F"},  {0, APPL_SURVEY, 0.0, L"C"},
        {1, APPL_STAKEOUT, 0.125, L"F"}, {1, APPL_STAKEOUT, -0.125, L"C"}, {1, APPL_STAKEOUT, 0.0, L"C"},
    };
    for (const RowS& oRow : aRows)
    {
        m_poModel->SetApplMode(oRow.lApplMode);
        const ODM::DbObjectC oApplication = AddApplication(oRow.lApplicationId, L"Cut");
        // The two heights stay the same in all rounds and lie 0.25 apart, while the stored
        // difference is 0.125 or 0. A mark or distance worked out from the heights instead of the
        // stored difference would fail here.
        const ODM::DbObjectC oPoint =
            AddPoint(oApplication, oRow.lApplicationId, {L"P", 10.0, -1.5, oRow.dStoredDelta, 101.25, 101.5, L"KERB"});
        // The index must not be 0, which stands for no chosen line. The records themselves are
        // matched by the line's name.
        ChooseLine(7, L"Cut");
        SaoStakedPointsListIteratorC oList(m_poModel);
        // A single row shows that the points of earlier rounds are out of the list, because their
        // records were given another line name at the end of their round.
        ASSERT_EQ(1, oList.GetItemCount());
        const SaoStakedPointsRowDataC* poRow = oList.GetRowData();
        // The sign goes into the mark and the distance follows without it: -0.125 in the survey
        // reads F and then the text of 0.125.
        EXPECT_EQ(std::wstring(oRow.pszMark) + Distance(std::fabs(oRow.dStoredDelta)), poRow->m_strCutFill.Std())
            << oRow.lApplicationId << " " << oRow.dStoredDelta;
        EXPECT_EQ(Distance(-1.5), poRow->m_strOffset.Std()) << "the offset keeps its sign";
        EXPECT_EQ(Distance(101.25), poRow->m_strHeight.Std());
        EXPECT_EQ(Distance(101.5), poRow->m_strDesignHeight.Std());
        EXPECT_EQ(L"KERB", poRow->m_strCode.Std());
        EXPECT_EQ(oPoint, poRow->m_oPointRef);
        EXPECT_EQ(static_cast<long>(oPoint.GetId()), poRow->m_lPointId);
        // The next row's line is another one.
        ODM::DbTransactionC oTransaction;
        // The new line name is written inside a transaction and committed before the next round
        // builds its list, which would otherwise find two records for Cut.
        oTransaction.Begin();
        REF::ACS::DbApplSettingsAccessorC oSettings(&m_oMeas);
        oSettings.Attach(oApplication);
        oSettings.SetRefLineID(StringC(L"Done"));
        oTransaction.Commit();
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(StakedPointsListTest, APointMeasuredToTheLineHasTheLinesHeightAtItAsItsDesign)
{
    // 0.125 above the line, 0.250 below it; the third given a design height in its results.
    const ODM::DbObjectC oApplication = AddApplication(APPL_SURVEY);
    // Above and Below come without a design height, so their rows derive it as height minus stored
    // difference: 101.25 - 0.125 = 101.125 and 101.0 + 0.25 = 101.25.
    AddPoint(oApplication, APPL_SURVEY, {L"Above", 10.0, 2.0, 0.125, 101.25});
    AddPoint(oApplication, APPL_SURVEY, {L"Below", 20.0, 2.0, -0.25, 101.0});
    AddPoint(oApplication, APPL_SURVEY, {L"Given", 30.0, 2.0, -0.5, 101.0, 101.5});
    SaoStakedPointsListIteratorC oList(m_poModel);
    ASSERT_EQ(3, oList.GetItemCount());
    EXPECT_EQ(Distance(101.125), oList.GetRowDataAt(0)->m_strDesignHeight.Std());
    EXPECT_EQ(Distance(101.25), oList.GetRowDataAt(1)->m_strDesignHeight.Std());
    EXPECT_EQ(Distance(101.5), oList.GetRowDataAt(2)->m_strDesignHeight.Std());
}

TEST_F(StakedPointsListTest, OnlyThePointsOfTheLineItsJobAndTheRunningApplicationAreListed)
{
    const ODM::DbObjectC oFirst = AddApplication(APPL_SURVEY);
    AddPoint(oFirst, APPL_SURVEY, {L"First", 30.0});
    // The points that must stay out of the survey's list are at chainage 10, ahead of First at 30,
    // so one that slipped in would show at the front.
    AddPoint(AddApplication(APPL_SURVEY, L"L2"), APPL_SURVEY, {L"OtherLine", 10.0});
    AddPoint(AddApplication(APPL_SURVEY, L"L1", L"Elsewhere"), APPL_SURVEY, {L"OtherJob", 10.0});
    AddPoint(AddApplication(APPL_STAKEOUT), APPL_STAKEOUT, {L"Staked", 10.0});
    // The stake-out's grid keeps its points under an object of its own.
    AddPoint(AddApplication(SAO::APPL_GRID_STAKEOUT), APPL_STAKEOUT, {L"Grid", 40.0});
    // This is a second record for the same line and job. Rows from both records merge into one
    // chainage order, with Second at 20 ahead of First at 30.
    AddPoint(AddApplication(APPL_SURVEY), APPL_SURVEY, {L"Second", 20.0});
    // A point without a code, and a point removed from the job since.
    const ODM::DbObjectC oGone = AddPoint(oFirst, APPL_SURVEY, {L"Gone", 5.0});
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        // Gone has the smallest chainage, 5, and would be the first row if it were still listed.
        m_oMeas.DeletePoint(oGone);
        oTransaction.Commit();
    }
    SaoStakedPointsListIteratorC oSurvey(m_poModel);
    EXPECT_EQ((std::vector<std::wstring>{L"Second", L"First"}), Names(oSurvey));
    // The current row is Second, which was added without a code; its row carries this text from
    // the resources in place of one.
    EXPECT_EQ(StringC(0, 5866), oSurvey.GetRowData()->m_strCode);
    // The mode has to change before the next list is built. The same job then gives the
    // stake-out's points, the grid's at 40 after the staked one at 10.
    m_poModel->SetApplMode(1);
    SaoStakedPointsListIteratorC oStakeout(m_poModel);
    EXPECT_EQ((std::vector<std::wstring>{L"Staked", L"Grid"}), Names(oStakeout));
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(StakedPointsListTest, WithoutALineTheListIsEmptyAndKeepsTheLineItHad)
{
    AddSurveyPoints({{L"A", 10.0}});
    // The list is built while L1 is chosen, so that the later refresh has a row to drop and a line
    // name to keep.
    SaoStakedPointsListIteratorC oList(m_poModel);
    ASSERT_EQ(1, oList.GetItemCount());
    ChooseLine(0, L"L9");
    // With line index 0 the refresh empties the list but does not take over the name L9. It also
    // raises one assertion report, so a caller should choose a line first.
    oList.Refresh(true);
    EXPECT_TRUE(oList.IsEmpty());
    EXPECT_EQ(L"L1", oList.m_strLineName.Std());
    EXPECT_EQ(1u, UTL::GetAssertionReports().size());
}

TEST_F(StakedPointsListTest, ALongReadGivesTheJobBackEveryFiftyPoints)
{
    const ODM::DbObjectC oApplication = AddApplication(APPL_SURVEY);
    for (int n = 0; n < 120; ++n)
    {
        AddPoint(oApplication, APPL_SURVEY, {L"P", n * 1.0});
    }
    // Clearing here starts the count afresh, so that transactions begun while the points were
    // added are not counted with those of the read.
    ODM::DbFaultC::Clear();
    SaoStakedPointsListIteratorC oList(m_poModel);
    EXPECT_EQ(120, oList.GetItemCount());
    // Before the 52nd and the 103rd point.
    EXPECT_EQ(3u, ODM::DbFaultC::GetPassCount("Begin"));
}

TEST_F(StakedPointsListTest, AJobErrorIsReportedAndKeepsTheRowsReadBeforeIt)
{
    AddSurveyPoints({{L"A", 10.0}, {L"B", 20.0}, {L"C", 30.0}});
    // The report counter keeps running from test to test, so the check below compares it with this
    // starting value.
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    // The third point's result: after the read of the record's points and two results.
    ODM::DbFaultC::FailAt("ListRecords", 4);
    SaoStakedPointsListIteratorC oList(m_poModel);
    // The failed read costs the third row alone: A and B were complete before it and stay in the
    // list.
    EXPECT_EQ((std::vector<std::wstring>{L"A", L"B"}), Names(oList));
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount());
    EXPECT_EQ(nullptr, ODM::DbTransactionC::CurrentActive()) << "the read ends with the error";
}

TEST_F(StakedPointsListTest, SearchesFindStationTextsAndPointIds)
{
    AddSurveyPoints({{L"A", 80.0}, {L"B", 100.0}, {L"C", 1200.0}});
    SaoStakedPointsListIteratorC oList(m_poModel);
    const StringC str100(Station(100.0).c_str());
    EXPECT_TRUE(oList.SearchName(str100, false));
    EXPECT_EQ(1, oList.GetSelectedId());
    // A failed exact search returns false and leaves the current row where it was.
    EXPECT_FALSE(oList.SearchName(StringC(L"0+090.000"), false)) << "exact finds nothing";
    EXPECT_EQ(1, oList.GetSelectedId());
    // Station texts compare as texts.
    EXPECT_TRUE(oList.SearchName(StringC(L"0+090.000"), true));
    EXPECT_EQ(1, oList.GetSelectedId()) << "the smallest text not below it";
    EXPECT_TRUE(oList.SearchName(StringC(L"9"), true)) << "none qualifies: the first row, and true";
    EXPECT_EQ(0, oList.GetSelectedId());
    // The job assigns the point ids, so the number to search for is taken from the row itself.
    const long lIdC = oList.GetRowDataAt(2)->m_lPointId;
    EXPECT_TRUE(oList.SearchUnique(StringC(std::to_wstring(lIdC).c_str()), false));
    EXPECT_EQ(2, oList.GetSelectedId());
    // Despite its name, this method returns the current row's point id as text.
    EXPECT_EQ(std::to_wstring(lIdC), oList.GetDateTimeStr().Std());
    // Text that is not a number reads as id 0, which none of the rows has, so the current row
    // stays at 2.
    EXPECT_FALSE(oList.SearchUnique(StringC(L"no number"), false)) << "id 0";
    EXPECT_EQ(2, oList.GetSelectedId());
    EXPECT_EQ(Station(1200.0), oList.GetElementStr().Std());
}

TEST_F(StakedPointsListTest, RefreshingReturnsToTheCurrentStation)
{
    const ODM::DbObjectC oApplication = AddApplication(APPL_SURVEY);
    AddPoint(oApplication, APPL_SURVEY, {L"A", 10.0});
    const ODM::DbObjectC oB = AddPoint(oApplication, APPL_SURVEY, {L"B", 20.0});
    AddPoint(oApplication, APPL_SURVEY, {L"C", 30.0});
    SaoStakedPointsListIteratorC oList(m_poModel);
    ASSERT_TRUE(oList.SetSelectedId(1));
    // The refresh replaces the rows instead of adding to them, so the count stays at 3.
    oList.Refresh(false);
    EXPECT_EQ(1, oList.GetSelectedId());
    EXPECT_EQ(3, oList.GetItemCount());
    // The current point goes: the first row, unless another has its station.
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        m_oMeas.DeletePoint(oB);
        oTransaction.Commit();
    }
    oList.Refresh(true);
    EXPECT_EQ((std::vector<std::wstring>{L"A", L"C"}), Names(oList));
    EXPECT_EQ(0, oList.GetSelectedId());
    AddPoint(oApplication, APPL_SURVEY, {L"C2", 30.0});
    // Row 1 is C at this point, as C2 enters the list with the refresh. The refresh looks for the
    // station and not the point, so afterwards row 1 is current again but holds C2.
    ASSERT_TRUE(oList.SetSelectedId(1));
    oList.Refresh(true);
    EXPECT_EQ((std::vector<std::wstring>{L"A", L"C2", L"C"}), Names(oList));
    EXPECT_EQ(1, oList.GetSelectedId()) << "the first row of the station that was current";
}

TEST_F(StakedPointsListTest, DeletingTheCurrentRowAtEitherEnd)
{
    AddSurveyPoints({{L"A", 10.0}, {L"B", 20.0}, {L"C", 30.0}});
    SaoStakedPointsListIteratorC oList(m_poModel);
    oList.GoToEnd(true);
    // Deleting the last row moves the current index back by one, from 2 to 1. Deleting the first
    // row further down keeps index 0, which then means the row that followed.
    EXPECT_TRUE(oList.DeleteSelected());
    EXPECT_EQ((std::vector<std::wstring>{L"A", L"B"}), Names(oList));
    EXPECT_EQ(1, oList.GetSelectedId()) << "the new last row";
    oList.GoToEnd(false);
    EXPECT_TRUE(oList.DeleteSelected());
    EXPECT_EQ((std::vector<std::wstring>{L"B"}), Names(oList));
    EXPECT_EQ(0, oList.GetSelectedId());
    EXPECT_TRUE(oList.DeleteSelected());
    EXPECT_TRUE(oList.IsEmpty());
    // An empty list also answers 0, so the selected id does not tell whether there is a row;
    // IsEmpty does.
    EXPECT_EQ(0, oList.GetSelectedId());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
    // Deleting from an empty list returns false and raises an assertion report, which is why the
    // check for no reports stands before this call.
    EXPECT_FALSE(oList.DeleteSelected());
    EXPECT_EQ(1u, UTL::GetAssertionReports().size());
}

TEST_F(StakedPointsListTest, AListCountedInSixteenBitsRefusesTheRowBeyondItsCount)
{
    ChooseLine(0, L"");
    SaoStakedPointsListIteratorC oList(m_poModel);
    // Building the list without a chosen line raises a report of its own, which is cleared here.
    UTL::ClearAssertionReports();
    for (size_t n = 0; n < SaoStakedPointsListIteratorC::MAX_ROWS; ++n)
    {
        auto* poRow = new SaoStakedPointsRowDataC();
        poRow->m_dStakedChainage = static_cast<double>(n);
        // On success the list takes over the row, so the test does not delete it.
        ASSERT_TRUE(oList.AddRowData(poRow));
    }
    auto* poBeyond = new SaoStakedPointsRowDataC();
    // Chainage -1 would sort to the very front, so the unchanged 0.0 in row 0 shows that the
    // refusal came before the row was put in.
    poBeyond->m_dStakedChainage = -1.0;
    EXPECT_FALSE(oList.AddRowData(poBeyond));
    // A refused row still belongs to the caller, who has to delete it.
    delete poBeyond;
    EXPECT_EQ(65535, oList.GetItemCount());
    EXPECT_DOUBLE_EQ(0.0, oList.GetRowDataAt(0)->m_dStakedChainage) << "no row went in at the front";
    oList.GoToEnd(true);
    EXPECT_EQ(65534, oList.GetSelectedId());
}

TEST_F(StakedPointsListTest, TheTableShowsTheRowsInThreeViews)
{
    AddSurveyPoints({{L"A", 10.0}, {L"B", 20.0}});
    SAO::SaoModelC* poSao = m_poModel->GetSaoModel();
    SaoStakedPointsListIteratorC oList(m_poModel);
    // The model gets a plain pointer to a list on the stack. The table lives in the inner block so
    // that it is gone before the pointer is reset, and the pointer is reset before the list goes.
    poSao->m_poStakedPointsListIter = &oList;
    {
        SAO::SaoStakedPointsListCtrlC oTable(poSao);
        oTable.UpdateList(true);
        ASSERT_EQ(3u, oTable.GetConfigCount());
        const unsigned long aulTitles[] = {460, 461, 129};
        // Each view shows the station and then a pair of columns with consecutive ids. Only the
        // first of the pair is listed here and the other is checked as id + 1, so the column ids
        // must keep these pairs together.
        const short anSecond[] = {SAO::SaoStakedPointsListCtrlC::COL_Offset, SAO::SaoStakedPointsListCtrlC::COL_Height,
                                  SAO::SaoStakedPointsListCtrlC::COL_PointName};
        for (size_t n = 0; n < 3; ++n)
        {
            const GUI::ListMultiColCtrlC::ColumnConfigC* poConfig = oTable.GetConfigAt(n);
            EXPECT_EQ(StringC(10010, aulTitles[n]), poConfig->GetTitle());
            ASSERT_EQ(3u, poConfig->GetColumns().size());
            EXPECT_EQ(SAO::SaoStakedPointsListCtrlC::COL_Station, poConfig->GetColumns()[0].nColumnId);
            EXPECT_EQ(anSecond[n], poConfig->GetColumns()[1].nColumnId);
            EXPECT_EQ(anSecond[n] + 1, poConfig->GetColumns()[2].nColumnId);
        }
        EXPECT_EQ(0, oTable.GetConfig());
        ASSERT_EQ(2u, oTable.GetRowCount());
        // Cells are asked for by row id and not by position, so the id of the second row is looked
        // up first.
        const short nSecond = oTable.GetRowIds()[1];
        EXPECT_EQ(Station(20.0), oTable.GetCellText(SAO::SaoStakedPointsListCtrlC::COL_Station, nSecond).Std());
        EXPECT_EQ(L"B", oTable.GetCellText(SAO::SaoStakedPointsListCtrlC::COL_PointName, nSecond).Std());
        EXPECT_EQ(StringC(10010, 173), oTable.GetColTitle(SAO::SaoStakedPointsListCtrlC::COL_Station));
    }
    poSao->m_poStakedPointsListIter = nullptr;
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}
} // namespace
