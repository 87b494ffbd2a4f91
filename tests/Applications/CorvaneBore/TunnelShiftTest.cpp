// The design shift of a tunnel task: the road's horizontal and vertical pages with two shift
// types and no rule outside the range, and the tunnel page with the shift of the profile,
// which never holds CONT back.
#include "TunnelJobFixture.h"

#include "CVN_ShiftTunnelController.h"
#include "CVN_ShiftTunnelDialog.h"
#include "CVN_ShiftTunnelTabbedController.h"
#include "CVN_TunnelShiftHorizDialog.h"
#include "CVN_TunnelShiftVertDialog.h"
#include "CV_ShiftHorizController.h"
#include "CV_ShiftVertController.h"
#include "GUI/ApplicationC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/TabbedDialogC.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using SBD = CV::ShiftBaseDialogC;
using TunnelJob::Task;

// Pages are built directly from their controllers, without an application around them, except in
// the tabbed screen test. The test owns those controllers and with them the dialogs it looks at.
class TunnelShiftTest : public TunnelJob::TunnelJobFixture
{
protected:
    // The page as its controller holds it, under its dialog id; the controller stays with
    // the test.
    template <class DialogT> DialogT* Dialog(GUI::ControllerC* poController, long lDialogId)
    {
        // The controller is taken into ownership before the dialog is looked up, so it is freed
        // even if the lookup fails.
        m_vpoControllers.emplace_back(poController);
        auto* poDialog = dynamic_cast<DialogT*>(poController->GetDialog(lDialogId));
        EXPECT_NE(nullptr, poDialog);
        // The dialog is taken through creation and then updated, so its lines show the current
        // task before a test reads them. Task data must therefore be set before this call or be
        // followed by another update.
        poDialog->OnDialogCreated();
        poDialog->UpdateCtrls();
        return poDialog;
    }
    void TearDown() override
    {
        // The controllers go before the base fixture takes down what they were working on.
        m_vpoControllers.clear();
        TunnelJobFixture::TearDown();
    }
    std::vector<std::unique_ptr<GUI::ControllerC>> m_vpoControllers;
    // Ids are returned in the dialog's own order, so a comparison checks the sequence of the lines
    // as well as their presence.
    static std::vector<long> Shown(const GUI::StandardDialogC& oDialog)
    {
        std::vector<long> vLines;
        for (size_t n = 0; n < oDialog.GetCtrlCount(); ++n)
            vLines.push_back(oDialog.GetCtrlAt(n)->GetId());
        return vLines;
    }
    // Reads the entries out of the combo box inside the type line; a dialog without such a line
    // cannot be passed here.
    static std::vector<std::string> Types(const GUI::StandardDialogC& oDialog)
    {
        std::vector<std::string> vTypes;
        const GUI::ComboBoxDynCtrlC* poBox = dynamic_cast<GUI::ComboLineCtrlC*>(oDialog.GetCtrl(SBD::LINE_Type))->GetComboBoxInputCtrl();
        for (size_t n = 0; n < poBox->GetItemCount(); ++n)
            vTypes.push_back(poBox->GetEntryText(n).ToUtf8());
        return vTypes;
    }
};

TEST_F(TunnelShiftTest, TheScreenHasTheRoadsTwoPagesAndTheTunnelPage)
{
    for (const long lMethod : {51L, 52L, 551L, 552L})
    {
        SCOPED_TRACE(lMethod);
        UseMethod(lMethod);
        auto* poShift = new CVN::ShiftTunnelTabbedControllerC();
        auto* poApplication = new GUI::ApplicationC();
        // The test deletes neither object itself; DeleteApplications ends each pass, so the next
        // method starts with a new screen.
        ASSERT_TRUE(poApplication->AddController(2031, poShift, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 10055);
        const GUI::TabbedDialogC* poTabs = poShift->GetTabbedDialog();
        ASSERT_NE(nullptr, poTabs);
        // The count is asserted first because the checks below address the third page by index 2.
        ASSERT_EQ(3, poTabs->GetPageCount());
        EXPECT_EQ("Tunnel", poTabs->GetPageTitle(2).ToUtf8());
        EXPECT_NE(nullptr, dynamic_cast<CVN::ShiftTunnelControllerC*>(poShift->GetPageController(2)));
        GUI::AppManagerC::Instance().DeleteApplications();
    }
    ExpectNoAssertions();
}

TEST_F(TunnelShiftTest, TheHorizontalAndVerticalPagesOfferTwoTypesAndNoRuleOutsideTheRange)
{
    UseMethod(52);
    // The id given to the controller is the one the dialog is then looked up by, so both numbers
    // must agree.
    const auto* poHoriz =
        Dialog<CVN::TunnelShiftHorizDialogC>(new CV::ShiftHorizControllerC(new CVN::TunnelShiftHorizDialogC(), 57), 57);
    const auto* poVert =
        Dialog<CVN::TunnelShiftVertDialogC>(new CV::ShiftVertControllerC(new CVN::TunnelShiftVertDialogC(), 58), 58);
    for (const GUI::StandardDialogC* poDialog :
         {static_cast<const GUI::StandardDialogC*>(poHoriz), static_cast<const GUI::StandardDialogC*>(poVert)})
    {
        // Both pages must show the same six lines and two types, so one loop serves them; only the
        // label of the apply line differs.
        EXPECT_EQ((std::vector<long>{3, 4, 5, 6, 7, 8}), Shown(*poDialog));
        EXPECT_EQ((std::vector<std::string>{"Linear", "Constant"}), Types(*poDialog));
    }
    EXPECT_EQ("Apply horizontal shift", poHoriz->GetCtrl(SBD::LINE_Apply)->GetLabel().ToUtf8());
    EXPECT_EQ("Apply vertical shift", poVert->GetCtrl(SBD::LINE_Apply)->GetLabel().ToUtf8());
    ExpectNoAssertions();
}

TEST_F(TunnelShiftTest, TheTunnelPageSwitchesItsValueLineAndKeepsTheValue)
{
    UseMethod(52);
    auto* poPage = Dialog<CVN::ShiftTunnelDialogC>(new CVN::ShiftTunnelControllerC(), 206);
    EXPECT_EQ((std::vector<long>{3, 6}), Shown(*poPage));
    // Casts to references throw if a line is of another kind, so the test stops here instead of
    // going on with a null pointer.
    auto& oBox = dynamic_cast<GUI::CheckBoxCtrlC&>(*poPage->GetCtrl(SBD::LINE_Apply));
    auto& oValue = dynamic_cast<GUI::ComboLineCtrlC&>(*poPage->GetCtrl(SBD::LINE_BeginShift));
    EXPECT_EQ("Apply tunnel shift", oBox.GetLabel().ToUtf8());
    EXPECT_EQ("Profile shift", oValue.GetLabel().ToUtf8()) << "a constant shift, also for a task that had no method";
    EXPECT_TRUE(oValue.IsGreyedOut());
    // Each OnEnter toggles the box: on here, off at the next call, on again at the third. The
    // value line is greyed whenever the box is off.
    ASSERT_TRUE(oBox.OnEnter());
    EXPECT_TRUE(Task()->GetTunnelTask().bApplyShift);
    EXPECT_FALSE(oValue.IsGreyedOut()) << "at once";
    ASSERT_TRUE(oValue.OnTextEntered(StringC(L"0.10")));
    EXPECT_DOUBLE_EQ(0.10, Task()->GetTunnelTask().dShift) << "as typed";
    ASSERT_TRUE(oBox.OnEnter());
    EXPECT_TRUE(oValue.IsGreyedOut());
    ASSERT_TRUE(oBox.OnEnter());
    // The typed 0.10 has survived switching off and on, and is now shown with three decimals.
    EXPECT_EQ("0.100", oValue.GetShownText().ToUtf8());
    // A linear shift shows the road's label.
    Task()->GetTunnelTask().lShiftMethod = CV::ObjectWizardModelC::SHIFT_Linear;
    // The method was changed in the task behind the dialog's back, so the label follows only after
    // an update.
    poPage->UpdateCtrls();
    EXPECT_EQ("Shift at start", oValue.GetLabel().ToUtf8());
    ExpectNoAssertions();
}

TEST_F(TunnelShiftTest, TheTunnelPageNeverStopsContinueWhateverItsRange)
{
    UseMethod(551);
    Task()->GetTunnelTask().bApplyShift = true;
    // A range with a begin of 150 and no end: the check still passes and no box is raised.
    Task()->GetTunnelTask().oShiftBegin = KRT::ChainageC(150.0);
    Task()->GetTunnelTask().oShiftEnd = KRT::ChainageC();
    CVN::ShiftTunnelControllerC oPage;
    EXPECT_TRUE(oPage.IsShiftApplied());
    EXPECT_TRUE(oPage.CheckShiftData());
    EXPECT_TRUE(m_vecBoxes.empty()) << "nothing asked";
    // An end of 20 lies before the begin of 150 and is still taken over; the two are neither
    // swapped nor adjusted.
    oPage.SetEndChainage(KRT::ChainageC(20.0));
    EXPECT_DOUBLE_EQ(20.0, Task()->GetTunnelTask().oShiftEnd.GetDbl());
    EXPECT_DOUBLE_EQ(150.0, oPage.GetBeginChainage().GetDbl());
    ExpectNoAssertions();
}
} // namespace
