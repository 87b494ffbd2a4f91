// The stake-out's tabbed dialog: its pages in order, the display-mask page that follows
// the settings, and the values handed over for title and help.
#include "ABL/DataManagementPointCtrlC.h"
#include "ABL/DisplayMaskDialogC.h"
#include "ABLMap/MapDialogC.h"
#include "STO_ConfigModel.h"
#include "STO_StakeoutDialog.h"
#include "StakePageTestSupport.h"

#include <gtest/gtest.h>

namespace StakeoutTest
{
namespace
{
// Runs the real dialog's page handling with three hooks replaced: notifications are recorded, the
// stake page is a test page with a point control on the data job, and page setup is merely
// counted. The fixture below puts the mask settings in place, creates the dialog and reads the
// page numbers back, so whatever a test needs at creation has to be set before Create().
class TestStakeoutDialogC : public STO::StakeoutDialogC
{
public:
    using StakeoutDialogC::StakeoutDialogC;
    void OnDialogNotification(long lId, long) override { m_vlNotifications.push_back(lId); }
    STO::StakePageDialogC* CreateStakePage() override
    {
        auto* poPage = new TestStakePageC(0, GetStakeoutController(), GetStakeoutModel());
        auto* poLine = new ABL::DataManagementPointCtrlC(
            ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob), 1);
        poPage->SetPointCtrl(poLine);
        poPage->AddCtrl(poLine);
        return poPage;
    }
    void SetupPages() override { ++m_nSetups; }
    std::vector<long> m_vlNotifications;
    int m_nSetups = 0;
};

// A display-mask setting, the pages it gives and the index of the mask page's mask.
struct MaskCaseS
{
    long lUse;
    const wchar_t* pszMask;
    std::vector<long> vlPages;
    // Counted from zero, so "Mask 2" has index 1; -1 stands for no mask page.
    short nMaskIndex;
};

class StakeoutDialogTest : public StakeoutControllerTest
{
protected:
    // Gives the dialog numbers in page order. A number stays with its page while the index shifts:
    // the map page is number 3 at index 2 beside a mask page, and at index 1 without one.
    std::vector<long> PageNumbers() const
    {
        std::vector<long> vlNumbers;
        for (short nIndex = 0; nIndex < m_poDialog->GetPageCount(); ++nIndex)
        {
            vlNumbers.push_back(m_poDialog->GetPage(nIndex)->GetDialogNumber());
        }
        return vlNumbers;
    }
    // Replaces the dialog of an earlier call, so each case of a loop starts with new pages and a
    // setup count of zero.
    void Create()
    {
        m_poDialog = std::make_unique<TestStakeoutDialogC>(m_poController, m_poModel);
        m_poDialog->OnDialogCreated();
    }
    void UseMask(long lUse, const wchar_t* pszName)
    {
        // Both settings change with notifications off; otherwise a listener could act on the new
        // switch together with the old mask name. The tests then bring the pages up to date
        // themselves, by Create() or UpdateDspMaskPage().
        m_oConfig->SetNotifyEnabled(false);
        m_oConfig->SetUseDisplayMask(lUse);
        m_oConfig->SetDisplayMask(StringC(pszName));
        m_oConfig->SetNotifyEnabled(true);
    }

    std::unique_ptr<TestStakeoutDialogC> m_poDialog;
};

// A mask page needs the switch on and a name that is among the offered masks. An empty or unknown
// name gives the same two pages as the switch being off.
TEST_F(StakeoutDialogTest, TheStakePageComesFirstAndTheMaskPageOnlyForAnOfferedMask)
{
    const MaskCaseS aCases[] = {
        {STO::NO, L"Mask 2", {1, 3}, -1},
        {STO::YES, L"", {1, 3}, -1},
        {STO::YES, L"Mask 2", {1, 2, 3}, 1},
        {STO::YES, L"Mask 1", {1, 2, 3}, 0},
        {STO::YES, L"Unknown", {1, 3}, -1},
    };
    for (const MaskCaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszMask);
        UseMask(oCase.lUse, oCase.pszMask);
        Create();
        EXPECT_EQ(oCase.vlPages, PageNumbers());
        EXPECT_EQ(0, m_poDialog->GetActivePageIndex());
        EXPECT_EQ(1, m_poDialog->m_nSetups);
        auto* poMask = dynamic_cast<ABL::DisplayMaskDialogC*>(m_poDialog->FindPage(2));
        EXPECT_EQ(oCase.nMaskIndex, poMask == nullptr ? -1 : poMask->GetMaskIndex());
        if (poMask != nullptr)
        {
            EXPECT_EQ(StringC(oCase.pszMask), m_poDialog->GetPageTitle(1));
        }
    }
    EXPECT_EQ(m_poDialog->GetMapPage(), m_poDialog->FindPage(3));
}

TEST_F(StakeoutDialogTest, TheShownPageStaysShownWhenTheMaskPageComesOrGoes)
{
    UseMask(STO::YES, L"Mask 2");
    Create();
    // This is an index, not a dialog number: with three pages, index 2 is the map page.
    ASSERT_TRUE(m_poDialog->SetActivePage(2));
    // The cases build on each other: the mask page goes, a second update finds nothing to remove,
    // the page comes back, and then its mask is exchanged. The map page moves between index 2 and
    // 1 meanwhile and must stay the active one.
    const MaskCaseS aCases[] = {
        {STO::NO, L"Mask 2", {1, 3}, -1},
        {STO::NO, L"Mask 2", {1, 3}, -1},
        {STO::YES, L"Mask 3", {1, 2, 3}, 2},
        {STO::YES, L"Mask 1", {1, 2, 3}, 0},
    };
    for (const MaskCaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszMask);
        UseMask(oCase.lUse, oCase.pszMask);
        m_poDialog->UpdateDspMaskPage();
        EXPECT_EQ(oCase.vlPages, PageNumbers());
        EXPECT_EQ(m_poDialog->GetMapPage(), m_poDialog->GetActivePage());
        auto* poMask = dynamic_cast<ABL::DisplayMaskDialogC*>(m_poDialog->FindPage(2));
        EXPECT_EQ(oCase.nMaskIndex, poMask == nullptr ? -1 : poMask->GetMaskIndex());
    }
    // The mask page shown: another mask shows in its place, no mask gives the stake page.
    ASSERT_TRUE(m_poDialog->SetActivePage(1));
    UseMask(STO::YES, L"Mask 3");
    m_poDialog->UpdateDspMaskPage();
    EXPECT_EQ((std::vector<long>{1, 2, 3}), PageNumbers());
    EXPECT_EQ(m_poDialog->FindPage(2), m_poDialog->GetActivePage());
    UseMask(STO::NO, L"");
    m_poDialog->UpdateDspMaskPage();
    EXPECT_EQ((std::vector<long>{1, 3}), PageNumbers());
    // The map page has moved up to index 1, where the mask page was, so keeping the old index
    // would show the map instead.
    EXPECT_EQ(m_poDialog->FindPage(1), m_poDialog->GetActivePage());
}

TEST_F(StakeoutDialogTest, TitleAndHelpAreTheHandedOverOnes)
{
    m_poModel->SetValue(StringC(L"MainTitle"), StringC(L"Stake out"));
    m_poModel->SetValue(StringC(L"HelpID"), 77L);
    Create();
    EXPECT_EQ(StringC(L"Stake out"), m_poDialog->GetTitle());
    EXPECT_EQ(77, m_poDialog->GetHelpId());
    // Attached after creation, so it records just what the activation announces.
    ChangeRecorderC oChanges(m_oConfig->GetNotifier());
    m_poDialog->OnDialogActivated();
    EXPECT_EQ(std::vector<long>{5005}, oChanges.m_vIds);
    // The handed-over 77 belongs to the dialog; the stake page keeps a help id of its own.
    EXPECT_EQ(STO::StakeoutDialogC::HELP_StakePage, m_poDialog->FindPage(1)->GetHelpId());
    EXPECT_EQ(std::vector<long>{5005}, m_poDialog->m_vlNotifications) << "the settings' notifications reach the dialog";
}
} // namespace
} // namespace StakeoutTest
