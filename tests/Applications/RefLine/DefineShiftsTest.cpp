// The shifts page: its lines with and without the rotation, the lines hidden while the
// shifts are off, and what it hands to the line's model.
#include "REF_DefineShiftsController.h"
#include "REF_DefineShiftsDialog.h"
#include "REF_RefLineModel.h"
#include "RefLineTestSupport.h"

#include "GUI/AppBaseC.h"
#include "GUI/AppManagerC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using RefLineTest::OpenerC;
using REF::DefineShiftsDialogC;
using REF::RefLineModelC;

// Each test gets one model of its own and builds its pages on it through Page(). The helpers look
// a control up by id and cast it, so a control that is absent or of another type comes back as
// nullptr.
class DefineShiftsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The count of reports is shared by the whole program, so it is emptied first; otherwise
        // the checks for 0 would also count what an earlier test left.
        UTL::ClearAssertionReports();
        m_poModel = new RefLineModelC(nullptr);
        m_poModel->AddRef();
        // The four items are declared here but given no value. The tests of an empty item and of
        // shifts never set depend on that, so don't add defaults.
        m_poModel->DeclareMissingItems({REF_LINE_ITEM(MI_APPLY_SHIFTS, VT_Boolean),
                                        REF_LINE_ITEM(MI_LEFTRIGHT_SHIFT, VT_Real),
                                        REF_LINE_ITEM(MI_VERTICAL_SHIFT, VT_Real),
                                        REF_LINE_ITEM(MI_ROTATION_ANGLE, VT_Real)});
    }
    void TearDown() override
    {
        // Gives back the reference taken in SetUp. The pages are locals of the test bodies, so
        // they are gone before the model is released.
        m_poModel->Release();
        UTL::ClearAssertionReports();
    }

    std::unique_ptr<DefineShiftsDialogC> Page(bool bWithRotation) const
    {
        // The page takes its values from the model in UpdateCtrls, after OnDialogCreated, so a
        // test sets the model's items before it calls Page().
        auto poPage = std::make_unique<DefineShiftsDialogC>(m_poModel, bWithRotation);
        poPage->OnDialogCreated();
        poPage->UpdateCtrls();
        return poPage;
    }
    static GUI::ComboLineCtrlC* Line(const DefineShiftsDialogC& oPage, long lId)
    {
        return dynamic_cast<GUI::ComboLineCtrlC*>(oPage.GetCtrl(lId));
    }
    static GUI::CheckBoxCtrlC* Box(const DefineShiftsDialogC& oPage)
    {
        return dynamic_cast<GUI::CheckBoxCtrlC*>(oPage.GetCtrl(DefineShiftsDialogC::CTL_ApplyShifts));
    }
    double Item(long lId) const
    {
        // No test expects -99, so an item that GetItemVal leaves unwritten fails the comparison
        // instead of passing as 0.
        double dValue = -99.0;
        m_poModel->GetItemVal(lId, dValue);
        return dValue;
    }

    RefLineModelC* m_poModel = nullptr;
};

TEST_F(DefineShiftsTest, TheRotationLineIsThereOnlyWhenAskedForAndStoredOnlyThen)
{
    m_poModel->SetApplyShifts(false);
    m_poModel->SetItemVal(RefLineModelC::MI_ROTATION_ANGLE, 0.25);
    // The order matters: the pass without the rotation line must leave 0.25 in the model, because
    // the second pass expects to read that same 0.25 before it enters 0.5.
    for (const bool bWithRotation : {false, true})
    {
        const auto poPage = Page(bWithRotation);
        ASSERT_NE(nullptr, Box(*poPage));
        ASSERT_NE(nullptr, Line(*poPage, DefineShiftsDialogC::CTL_LeftRightShift));
        ASSERT_NE(nullptr, Line(*poPage, DefineShiftsDialogC::CTL_VerticalShift));
        GUI::ComboLineCtrlC* poRotation = Line(*poPage, DefineShiftsDialogC::CTL_Rotation);
        ASSERT_EQ(bWithRotation, poRotation != nullptr);
        if (poRotation != nullptr)
        {
            EXPECT_DOUBLE_EQ(0.25, poRotation->GetAngleHzInputCtrl()->GetValue());
            poRotation->GetAngleHzInputCtrl()->SetValue(0.5);
        }
        poPage->StoreCtrls();
        // Without the line StoreCtrls must not touch the angle, so 0.25 stays; with it the 0.5
        // just entered replaces it.
        EXPECT_DOUBLE_EQ(bWithRotation ? 0.5 : 0.25, Item(RefLineModelC::MI_ROTATION_ANGLE));
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DefineShiftsTest, ClearedShiftsHideTheirValuesWhichAreStoredWithTheBox)
{
    m_poModel->SetApplyShifts(true);
    m_poModel->SetItemVal(RefLineModelC::MI_LEFTRIGHT_SHIFT, 0.5);
    m_poModel->SetItemVal(RefLineModelC::MI_VERTICAL_SHIFT, -0.2);
    const auto poPage = Page(true);
    GUI::ComboLineCtrlC* poLeftRight = Line(*poPage, DefineShiftsDialogC::CTL_LeftRightShift);
    EXPECT_TRUE(Box(*poPage)->IsChecked());
    EXPECT_DOUBLE_EQ(0.5, poLeftRight->GetDistanceInputCtrl()->GetValue());
    EXPECT_TRUE(poLeftRight->IsVisible());

    // SetChecked alone is not relied on to inform the page; the toggle event is handed to it by
    // hand, and that is what hides or shows the lines.
    Box(*poPage)->SetChecked(false);
    poPage->Execute(GUI::BaseCtrlC::EVT_Toggled, DefineShiftsDialogC::CTL_ApplyShifts);
    for (const long lId : {DefineShiftsDialogC::CTL_LeftRightShift, DefineShiftsDialogC::CTL_VerticalShift,
                           DefineShiftsDialogC::CTL_Rotation})
    {
        EXPECT_FALSE(Line(*poPage, lId)->IsVisible()) << lId;
    }
    // Hidden does not mean skipped: 0.7 entered in the invisible line still reaches the model,
    // while the vertical shift, not touched, keeps its -0.2.
    poLeftRight->GetDistanceInputCtrl()->SetValue(0.7);
    poPage->StoreCtrls();
    EXPECT_FALSE(m_poModel->GetApplyShifts());
    EXPECT_DOUBLE_EQ(0.7, Item(RefLineModelC::MI_LEFTRIGHT_SHIFT));
    EXPECT_DOUBLE_EQ(-0.2, Item(RefLineModelC::MI_VERTICAL_SHIFT));

    Box(*poPage)->SetChecked(true);
    poPage->Execute(GUI::BaseCtrlC::EVT_Toggled, DefineShiftsDialogC::CTL_ApplyShifts);
    EXPECT_TRUE(poLeftRight->IsVisible());
}

TEST_F(DefineShiftsTest, AnEmptyItemLeavesItsLineAsItWas)
{
    m_poModel->SetApplyShifts(true);
    const auto poPage = Page(false);
    GUI::ComboLineCtrlC* poVertical = Line(*poPage, DefineShiftsDialogC::CTL_VerticalShift);
    // The 0.3 is only in the control and is never stored, so the vertical item is still empty when
    // UpdateCtrls runs. The 1.5 in the other line proves that the refresh did take place.
    poVertical->GetDistanceInputCtrl()->SetValue(0.3);
    m_poModel->SetItemVal(RefLineModelC::MI_LEFTRIGHT_SHIFT, 1.5);
    poPage->UpdateCtrls();
    EXPECT_DOUBLE_EQ(0.3, poVertical->GetDistanceInputCtrl()->GetValue());
    EXPECT_DOUBLE_EQ(1.5, Line(*poPage, DefineShiftsDialogC::CTL_LeftRightShift)->GetDistanceInputCtrl()->GetValue());
}
TEST_F(DefineShiftsTest, OkHandsTheEnteredValuesToTheModelAsItCloses)
{
    m_poModel->SetApplyShifts(false);
    OpenerC oOpener;
    auto* poController = new REF::DefineShiftsControllerC(m_poModel, false);
    ASSERT_TRUE(oOpener.AddController(1, poController, true));
    poController->Setup();
    EXPECT_EQ(StringC(10010, 296), poController->GetTitle());
    DefineShiftsDialogC* poPage = poController->GetShiftsDialog();
    ASSERT_NE(nullptr, poPage);
    // No dialog is opened by the test itself, so the page's creation step is called by hand before
    // its controls are looked up.
    poPage->OnDialogCreated();
    Box(*poPage)->SetChecked(true);
    Line(*poPage, DefineShiftsDialogC::CTL_VerticalShift)->GetDistanceInputCtrl()->SetValue(-0.2);
    // The model is checked before any event is dispatched, so F1 itself must store the values; the
    // exit code reaches the opener only by the time the events have been dispatched.
    poController->OnF1Pressed();
    EXPECT_TRUE(m_poModel->GetApplyShifts());
    EXPECT_DOUBLE_EQ(-0.2, Item(RefLineModelC::MI_VERTICAL_SHIFT));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(GUI::EC_KEY_CONT, oOpener.m_lExitCode);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace

namespace
{
// The item for applying shifts is declared but empty here. Both the page and the model must read
// that as off, without an assertion being reported.
TEST_F(DefineShiftsTest, ShiftsNeverSetOpenClearAndUnapplied)
{
    const auto poPage = Page(false);
    ASSERT_NE(nullptr, Box(*poPage));
    EXPECT_FALSE(Box(*poPage)->IsChecked());
    EXPECT_FALSE(m_poModel->GetApplyShifts());
    EXPECT_EQ(0u, UTL::GetAssertionCount()) << "a fresh survey has no shifts yet";
}
} // namespace

namespace
{
// Runs without the fixture, on a model where no item has been declared by the test: asking for the
// direction must answer false and report nothing.
TEST(RefLineDirectionTest, ALineNeverReversedIsUsedForward)
{
    UTL::ClearAssertionReports();
    RefLineModelC oModel(nullptr);
    EXPECT_FALSE(oModel.IsReverseLine());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    oModel.SetReverseLine(true);
    EXPECT_TRUE(oModel.IsReverseLine());
}
} // namespace
