// The element selection's list of an alignment: a row for the start, one per element at its
// start station and one for the end; a profile advancing by each element's run; the station
// an element is inserted at; the current row kept through a refill.
#include "AlidorTestSupport.h"
#include "BypassDesign.h"

#include "CVE_SegmentListCtrl.h"
#include "CVE_SegmentListIterator.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"

namespace AlidorTest
{
namespace
{
using CVE::SegmentListIteratorC;

class SegmentListTest : public DesignFileTest
{
protected:
    struct RowS
    {
        double dChainage;
        double dStation;
        std::string strElement;
        bool operator==(const RowS&) const = default;
    };
    static std::vector<RowS> Rows(const SegmentListIteratorC& oList)
    {
        std::vector<RowS> vecRows;
        for (unsigned short n = 0; n < oList.GetItemCount(); ++n)
        {
            const CVE::SegmentRowDataC* poRow = oList.GetRowDataAt(n);
            vecRows.push_back({std::round(poRow->m_dChainage * 1000.0) / 1000.0,
                               std::round(poRow->m_dStation * 1000.0) / 1000.0, poRow->m_strElement.ToUtf8()});
        }
        return vecRows;
    }
};

TEST_F(SegmentListTest, TwoElementsGiveFourRowsFromTheStartChainage)
{
    GTK::GtkReference3DC oPlan(5);
    GMP::LineC oLine;
    ASSERT_EQ(0, oLine.Create(GMP::Point3DC(0.0, 0.0), 0.0, 50.0));
    ASSERT_EQ(0, oPlan.AppendSegment(&oLine));
    GMP::CircularArcC oArc;
    ASSERT_EQ(0, oArc.Create(oLine.GetEndPoint(), oLine.GetEndDirection(), 100.0, 30.0, false));
    ASSERT_EQ(0, oPlan.AppendSegment(&oArc));
    m_oModel.m_dHzStartChainage = 200.0;
    const SegmentListIteratorC oList(&oPlan, &m_oModel);
    EXPECT_EQ((std::vector<RowS>{{200.0, 200.0, "Start"}, {200.0, 200.0, "Straight"}, {250.0, 250.0, "Curve"},
                                 {280.0, 280.0, "End"}}),
              Rows(oList));
    EXPECT_EQ(StringC(L"0+200.000"), oList.GetElementStr());

    CVE::SegmentListCtrlC oTable(const_cast<SegmentListIteratorC*>(&oList));
    oTable.Redraw(0);
    ASSERT_EQ(4u, oTable.GetRowCount());
    EXPECT_EQ(StringC(L"0+250.000"), oTable.GetCellText(0, 2));
    EXPECT_EQ(StringC(L"Curve"), oTable.GetCellText(1, 2));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// The editor's design: every kind of the plan by its text, the stations through the
// station equation, and the profile advancing by the run of each element.
TEST_F(SegmentListTest, ThePlanShowsStationsAndTheProfileAdvancesByTheRun)
{
    BuildBypass(m_oModel, *m_pManager);
    const SegmentListIteratorC oPlan(m_oModel.m_pCenterLine.get(), &m_oModel);
    const std::vector<RowS> vecPlan = Rows(oPlan);
    ASSERT_EQ(7u, vecPlan.size());
    EXPECT_EQ((std::vector<std::string>{"Start", "Straight", "Clothoid", "Curve", "Cubic parabola", "Straight", "End"}),
              [&] {
                  std::vector<std::string> vecTexts;
                  for (const RowS& oRow : vecPlan)
                  {
                      vecTexts.push_back(oRow.strElement);
                  }
                  return vecTexts;
              }());
    EXPECT_EQ(1160.0, vecPlan[3].dChainage);
    // Beyond the equation 1200 = 1250 the stations run 50 ahead.
    EXPECT_EQ(1240.0, vecPlan[4].dChainage);
    EXPECT_EQ(1290.0, vecPlan[4].dStation);

    const SegmentListIteratorC oProfile(m_oModel.m_pCenterLine->GetVerticalAlignment(), &m_oModel);
    const std::vector<RowS> vecProfile = Rows(oProfile);
    ASSERT_EQ(7u, vecProfile.size());
    EXPECT_EQ("Parabola", vecProfile[2].strElement);
    EXPECT_EQ("Curve", vecProfile[4].strElement);
    EXPECT_EQ(1400.0, vecProfile.back().dChainage);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(SegmentListTest, AnInsertedElementStartsAfterTheCurrentRow)
{
    BuildBypass(m_oModel, *m_pManager);
    SegmentListIteratorC oList(m_oModel.m_pCenterLine.get(), &m_oModel);
    ASSERT_TRUE(oList.SetSelectedId(2));
    EXPECT_EQ(1100.0, oList.GetStation(true));
    m_oModel.m_bSegmentInserted = true;
    EXPECT_EQ(1160.0, oList.GetStation(true));
    // The first row inserts at the start; the last has nothing after it.
    ASSERT_TRUE(oList.SetSelectedId(0));
    EXPECT_EQ(1000.0, oList.GetStation(true));
    oList.GoToEnd(true);
    EXPECT_EQ(oList.GetRowData()->m_dChainage, oList.GetStation(true));
    EXPECT_EQ(1u, UTL::GetAssertionCount());
    UTL::ClearAssertionReports();

    // A refill after the element before it grew keeps the row of the same place current.
    m_oModel.m_bSegmentInserted = false;
    ASSERT_TRUE(oList.SetSelectedId(3));
    oList.Refresh(true);
    EXPECT_EQ(3, oList.GetSelectedId());
    oList.Refresh(false);
    EXPECT_EQ(3, oList.GetSelectedId());
    EXPECT_TRUE(SegmentListIteratorC(m_oModel.m_pCenterLine.get(), &m_oModel).SearchName(StringC(L"0+000"), true));
}
} // namespace
} // namespace AlidorTest
