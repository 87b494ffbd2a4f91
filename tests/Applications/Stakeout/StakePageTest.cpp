// The stake page: the point id's prefix or suffix, choosing the design point, the next
// point past the one just staked, blinking and the title.
#include "ABL/DataManagementPointCtrlC.h"
#include "ABL/ReportDbError.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/TimerC.h"
#include "STO_ConfigModel.h"
#include "STO_StakePageDialog.h"
#include "STO_StakePageDialogData.h"
#include "StakePageTestSupport.h"

#include <gtest/gtest.h>

namespace StakeoutTest
{
namespace
{
// Adds a page with a point control to the controller fixture. Tests that need the running
// controller call Start() themselves; the others work on the page alone.
class StakePageTest : public StakeoutControllerTest
{
protected:
    void SetUp() override
    {
        StakeoutControllerTest::SetUp();
        // The three points lie 10 m apart in east and in north, and the tests tell them apart by
        // these coordinates.
        StorePoint(*m_poDesign, L"D1", 100.0, 200.0);
        StorePoint(*m_poDesign, L"D2", 110.0, 210.0);
        StorePoint(*m_poDesign, L"D3", 120.0, 220.0);
        m_poPage = std::make_unique<TestStakePageC>(0, m_poController, m_poModel);
        // The page is given the control and the fixture never deletes it; m_poPointCtrl is to be
        // used only while m_poPage exists.
        m_poPointCtrl = new ABL::DataManagementPointCtrlC(m_poDesign.get(), 1);
        m_poPage->SetPointCtrl(m_poPointCtrl);
        m_poPage->AddCtrl(m_poPointCtrl);
    }
    void TearDown() override
    {
        // The page holds the controller and the model of the base fixture, so it has to go before
        // they are taken down.
        m_poPage.reset();
        StakeoutControllerTest::TearDown();
    }

    std::unique_ptr<TestStakePageC> m_poPage;
    ABL::DataManagementPointCtrlC* m_poPointCtrl = nullptr;
};

TEST_F(StakePageTest, ThePrefixOrSuffixKeepsTheEndOfALongId)
{
    struct CaseS
    {
        long lMethod;
        const wchar_t* pszAffix;
        const wchar_t* pszId;
        const wchar_t* pszResult;
    };
    // The result holds at most 16 characters and the affix is kept whole. For the 17 letters A to
    // Q, prefix P leaves room for 15, so A and B are dropped. A prefix of 16 characters leaves no
    // room and the id disappears. Method 7 adds a suffix just as 2 does.
    const CaseS aCases[] = {
        {0, L"P", L"100", L"100"},
        {1, L"P", L"100", L"P100"},
        {2, L"S", L"100", L"100S"},
        {7, L"S", L"100", L"100S"},
        {1, L"P", L"ABCDEFGHIJKLMNOPQ", L"PCDEFGHIJKLMNOPQ"},
        {2, L"S", L"ABCDEFGHIJKLMNOPQ", L"CDEFGHIJKLMNOPQS"},
        {1, L"0123456789ABCDEF", L"100", L"0123456789ABCDEF"},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszResult);
        m_oConfig->SetStorePtIdMethod(oCase.lMethod);
        m_oConfig->SetPrefixorSuffixStr(StringC(oCase.pszAffix));
        // The affix is added to the model's id in place, so each case has to set the id anew or it
        // would build on the result before.
        m_poModel->SetPointId(StringC(oCase.pszId));
        m_poPage->AppendPrefixSuffix();
        EXPECT_EQ(StringC(oCase.pszResult), m_poModel->GetPointId());
    }
}

TEST_F(StakePageTest, AChosenPointBecomesTheDesignPositionAndTheNextIdToStore)
{
    Start();
    // With this off the id reaches the model as it was selected, which the comparison with plain
    // D2 below needs.
    m_poController->SetAddingPrefixSuffixNecessary(false);
    m_poPage->OnDialogCreated();
    // Taken after OnDialogCreated, so that changes raised while the page is set up do not count.
    const int nBefore = m_poPage->m_nPointIdChanged;
    EXPECT_FALSE(m_poPage->SelectPointId(StringC(), false));
    EXPECT_EQ(nBefore, m_poPage->m_nPointIdChanged) << "an empty id is not looked at";

    EXPECT_TRUE(m_poPage->SelectPointId(StringC(L"D2"), false));
    EXPECT_EQ(StringC(L"D2"), m_poModel->GetStakePtId());
    EXPECT_EQ(m_poPointCtrl->GetUniqueId(), m_poModel->GetStakePtIdUnique());
    EXPECT_EQ(StringC(L"D2"), m_poModel->GetPointId());
    EXPECT_DOUBLE_EQ(110.0, m_poModel->GetDesignPos().GetEast());

    // A unique number announced by the model chooses that point on the page.
    const StringC strFirst = StringC(std::to_wstring(m_poDesign->FindPoint(StringC(L"D1")).GetId()));
    // No page method is called here: the page has to follow the model's own notification, and must
    // update both the stake id and the design position.
    m_poModel->SetStakePtIdUnique(strFirst);
    EXPECT_EQ(StringC(L"D1"), m_poModel->GetStakePtId());
    EXPECT_DOUBLE_EQ(100.0, m_poModel->GetDesignPos().GetEast());
}

TEST_F(StakePageTest, APointThatCannotBeBroughtIntoTheGridIsNotStaked)
{
    StorePoint(*m_poDesign, L"GEO", 8.5, 47.2, PositionC::CK_Geodetic);
    Start();
    // Gives the model a known design position, so that an unwanted change by the next selection
    // shows.
    ASSERT_TRUE(m_poPage->SelectPointId(StringC(L"D1"), false));
    m_vlMessages.clear();
    // The result is true although nothing new is staked: it does not tell whether the design
    // position was taken over. Without the conversion, 8.5 would have become the east coordinate.
    EXPECT_TRUE(m_poPage->SelectPointId(StringC(L"GEO"), false));
    EXPECT_FALSE(m_vlMessages.empty()) << "the converter's error is shown";
    EXPECT_DOUBLE_EQ(100.0, m_poModel->GetDesignPos().GetEast()) << "degrees are never staked as metres";
}

TEST_F(StakePageTest, TheNextPointSkipsThePointJustStaked)
{
    Start();
    ASSERT_TRUE(m_poPage->SelectPointId(StringC(L"D1"), false));
    // Exactly the coordinates of D2, so the step from D1 has to pass over D2 and land on D3. After
    // D3 nothing is left: the result is false and the choice stays.
    m_poModel->SetLastPos(PositionC(110.0, 210.0, 10.0, 3, PositionC::CK_Grid));
    EXPECT_TRUE(m_poPage->SelectNextPoint());
    EXPECT_EQ(StringC(L"D3"), m_poModel->GetStakePtId()) << "D2 lies where the last point was stored";
    EXPECT_FALSE(m_poPage->SelectNextPoint());
    EXPECT_EQ(StringC(L"D3"), m_poModel->GetStakePtId());

    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    // False alone cannot tell a failed search from the end of the points; only the count of error
    // reports, one higher, does.
    ODM::DbFaultC::FailAt("FindPoints");
    EXPECT_FALSE(m_poPage->SelectNextPoint()) << "a database error";
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount()) << "and the surveyor is told";
}

TEST_F(StakePageTest, ShiftF5BlinksUntilPressedAgainWhateverTheActivation)
{
    Start();
    ChangeRecorderC oChanges(m_oConfig->GetNotifier());
    m_poPage->OnDialogActivated();
    m_poPage->OnShiftF5Pressed();
    EXPECT_TRUE(m_poPage->IsBlinking());
    // Two ticks in 450 fit a period above 150 and up to 225, counted from the start of the timer.
    Manager().AdvanceClock(450);
    EXPECT_EQ(2, m_poPage->m_nTicks);
    m_poPage->OnDialogDeactivated();
    // Deactivating stops the timer but not the blinking state, which only the key switches. The
    // two 5005 entries at the end are therefore one for each key press and none for the activation
    // or deactivation.
    EXPECT_FALSE(m_poPage->GetData()->oPageTimer.IsRunning());
    EXPECT_TRUE(m_poPage->IsBlinking());
    m_poPage->OnShiftF5Pressed();
    EXPECT_FALSE(m_poPage->IsBlinking());
    EXPECT_EQ((std::vector<long>{5005, 5005}), oChanges.m_vIds);
}

TEST_F(StakePageTest, TheTitleShowsAnAppliedHeightOffset)
{
    struct CaseS
    {
        long lUse;
        double dOffset;
        bool bChanged;
    };
    for (const CaseS& oCase : {CaseS{STO::NO, 1.5, false}, CaseS{STO::YES, 0.0, false}, CaseS{STO::YES, 1.5, true}})
    {
        // Set back for each case, since an offset shown by an earlier case would otherwise count
        // as a change.
        m_poPage->SetTitle(StringC(L"Stake"));
        m_oConfig->SetUseHeightOffset(oCase.lUse);
        m_oConfig->SetHeightOffset(oCase.dOffset);
        m_poPage->RefreshTitle();
        EXPECT_EQ(oCase.bChanged, !(StringC(L"Stake") == m_poPage->GetTitle())) << oCase.dOffset;
    }
    // Reads the title left by the last case, so the case with an applied offset of 1.5 has to stay
    // last in the list.
    EXPECT_NE(std::wstring::npos, m_poPage->GetTitle().Std().find(L"1.500"));
}

TEST_F(StakePageTest, AnEnteredDesignHeightReplacesThePointsHeight)
{
    Start();
    m_oConfig->SetUseDesignHeight(STO::YES);
    auto* poHeight = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, 2);
    m_poPage->SetDesignHeightCtrl(poHeight);
    m_poPage->AddCtrl(poHeight);
    // Called once the height control is set and added, so that the page is created with it in
    // place.
    m_poPage->OnDialogCreated();
    ASSERT_TRUE(m_poPage->SelectPointId(StringC(L"D1"), false));
    EXPECT_DOUBLE_EQ(10.0, poHeight->GetDistanceInputCtrl()->GetValue());
    poHeight->GetDistanceInputCtrl()->SetValue(12.5);
    // The test sends the event itself, as an entry by the surveyor would; the page takes the value
    // over on this event.
    poHeight->GetSubject().Notify(GUI::BaseCtrlC::EVT_ValueEntered, 2);
    EXPECT_DOUBLE_EQ(12.5, m_poModel->GetDesignPos().GetHeight());
    EXPECT_EQ(2, m_poController->GetDtmStakeState());
    // Emptying the field does not bring back the point's stored 10.0: the height becomes 0.0 with
    // kind 0, so the value has to be read together with its kind.
    poHeight->GetDistanceInputCtrl()->SetEmpty();
    poHeight->GetSubject().Notify(GUI::BaseCtrlC::EVT_ValueEntered, 2);
    EXPECT_DOUBLE_EQ(0.0, m_poModel->GetDesignPos().GetHeight());
    EXPECT_EQ(0, m_poModel->GetDesignPos().GetHeightKind());
}
} // namespace
} // namespace StakeoutTest
