// The page base of the measuring pages: lines built from the subclass's list, refused
// duplicates, and the state update that ends every refresh.
#include "MeasureTestSupport.h"

#include "CV_BaseMeasDialog.h"
#include "CV_DistanceOutComboLine.h"
#include "CV_SetoutValueItems.h"
#include "GUI/SeparatorCtrlC.h"

#include <vector>

using namespace MeasureTest;

namespace
{
// A page whose lines the test lists: every id above 2 is an offset line.
class ListedPageC : public CV::BaseMeasDialogC
{
public:
    long GetCtrlLineId(long lPosition) override
    {
        return lPosition <= static_cast<long>(s_vlLines.size()) ? s_vlLines[lPosition - 1] : 0;
    }
    GUI::BaseCtrlC* CreateCtrl(long, unsigned short& unIndentation) override
    {
        unIndentation = 28;
        return new CV::DistanceOutComboLineC(722, CV::MVI_ActHosPntCtl);
    }
    void OnCtrlsCreated() override { ++m_nCreated; }
    void UpdateCtrlStates() override { ++m_nStates; }
    void OnModelItemChanged(long lItemId, long) override { m_vlItems.push_back(lItemId); }

    static std::vector<long> s_vlLines;
    int m_nCreated = 0;
    int m_nStates = 0;
    std::vector<long> m_vlItems;
};
std::vector<long> ListedPageC::s_vlLines;

class BaseMeasDialogTest : public MeasureFixture
{
};

TEST_F(BaseMeasDialogTest, LinesGapsAndSeparatorsStandInTheListsOrder)
{
    ListedPageC::s_vlLines = {5, 1, 7, 2, 9};
    auto* poPage = ShowPage<ListedPageC>(19);
    ASSERT_EQ(5u, poPage->GetCtrlCount());
    EXPECT_EQ(5, poPage->GetCtrlAt(0)->GetId());
    EXPECT_EQ(16, dynamic_cast<const GUI::SeparatorCtrlC&>(*poPage->GetCtrlAt(1)).GetSpace());
    EXPECT_EQ(7, poPage->GetCtrlAt(2)->GetId());
    EXPECT_STREQ("separator", poPage->GetCtrlAt(3)->GetKind());
    EXPECT_EQ(9, poPage->GetCtrlAt(4)->GetId());
    EXPECT_EQ(28, poPage->GetCtrlAt(4)->GetIndent());
    EXPECT_EQ(1, poPage->m_nCreated);
    // Showing the page refreshed it, and every refresh ends with the states.
    const int nStates = poPage->m_nStates;
    EXPECT_GE(nStates, 1);
    poPage->UpdateCtrls();
    EXPECT_EQ(nStates + 1, poPage->m_nStates);
    // The page hears of the set-out items; the lines show them.
    SetoutModel()->SetDouble(CV::MVI_ActHosPntCtl, 2.0);
    SetoutModel()->GetNotifier().Notify(CV::MVI_ActHosPntCtl, 0);
    EXPECT_EQ(std::vector<long>({CV::MVI_ActHosPntCtl}), poPage->m_vlItems);
    EXPECT_EQ("2.000", Shown(*poPage->GetCtrl(9)));
}

TEST_F(BaseMeasDialogTest, AnEmptyListGivesAPageWithoutLines)
{
    ListedPageC::s_vlLines = {};
    auto* poPage = ShowPage<ListedPageC>(19);
    EXPECT_EQ(0u, poPage->GetCtrlCount());
    EXPECT_EQ(1, poPage->m_nCreated);
}

TEST_F(BaseMeasDialogTest, ASecondLineOfAnIdIsDeletedAndTheFirstKeepsItsPlace)
{
    ListedPageC::s_vlLines = {5, 6, 5};
    const unsigned long ulLogs = UTL::GetLogCount();
    auto* poPage = ShowPage<ListedPageC>(19);
    ASSERT_EQ(2u, poPage->GetCtrlCount());
    EXPECT_EQ(5, poPage->GetCtrlAt(0)->GetId());
    EXPECT_EQ(6, poPage->GetCtrlAt(1)->GetId());
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
    EXPECT_EQ(ulLogs + 1, UTL::GetLogCount());
    EXPECT_FALSE(poPage->AddCtrl(nullptr, 8, 0));
}
} // namespace
