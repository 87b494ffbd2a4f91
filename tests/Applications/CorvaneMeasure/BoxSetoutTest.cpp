// The box set-out of the extras menu: the box's defaults, box mode on and off, the box
// point as the defined point, and the refusal of an incomplete box.
#include "ExtrasFixture.h"

#include "CV_BoxSetoutController.h"
#include "CV_BoxSetoutDlg.h"
#include "CV_SetoutBoxData.h"
#include "CV_SetoutModel.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "MAT/Angle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ExtrasTest
{
namespace
{
using Dlg = CV::BoxSetoutDlgC;

GUI::AppManagerC& Manager()
{
    return GUI::AppManagerC::Instance();
}

class BoxSetoutTest : public ExtrasFixture
{
protected:
    // The applications are deleted and their remaining events handled before the base fixture is
    // torn down, so that the dialogs end while the models they show are still set up.
    void TearDown() override
    {
        Manager().DeleteApplications();
        Manager().DispatchEvents();
        ExtrasFixture::TearDown();
    }
    // A stringline method: its set-out model holds the box (once a test).
    ExtrasMethodC* UseStringlineMethod()
    {
        ExtrasMethodC* poMethod = UseExtrasMethod(7);
        // A negative result means the box data was not added. The box items the tests read from
        // the set-out model depend on it.
        EXPECT_LE(0, SetoutModel()->AddSetoutData(new CV::SetoutBoxDataC()));
        return poMethod;
    }
    // Starts the controller and returns its dialog, or null if the dialog is missing or of another
    // class, which is why callers assert on the result. The dialog takes its defaults from the
    // defined position when it opens, so that position has to be set or cleared beforehand.
    Dlg* Open()
    {
        auto* poApplication = new GUI::ApplicationC();
        m_poController = new CV::BoxSetoutControllerC();
        EXPECT_TRUE(poApplication->AddController(1, m_poController, true));
        Manager().StartApplication(poApplication, 5012);
        Manager().DispatchEvents();
        return dynamic_cast<Dlg*>(m_poController->GetDialog(Dlg::DLG_BoxSetout));
    }
    // A defined position at chainage 30, 1.5 right, at (E 130, N 40, H 101), the alignment
    // running north-east.
    static void DefinePosition()
    {
        SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(30.0));
        SetoutModel()->SetDouble(CV::MVI_DefHosPntStk, KRT::ValueC(1.5));
        SetoutModel()->SetDouble(CV::MVI_DefEst, KRT::ValueC(130.0));
        SetoutModel()->SetDouble(CV::MVI_DefNor, KRT::ValueC(40.0));
        SetoutModel()->SetDouble(CV::MVI_DefHgt, KRT::ValueC(101.0));
        SetoutModel()->SetDouble(CV::MVI_DefTngCtl, KRT::ValueC(std::numbers::pi / 4.0));
    }
    // Gives null when the id has no combo line or its input is not a number input.
    static GUI::ComboLineNumberInputC* Input(Dlg& oDlg, long lId)
    {
        auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(oDlg.GetCtrl(lId));
        return poLine == nullptr ? nullptr : dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl());
    }
    static void Enter(Dlg& oDlg, long lId, const char* pszText)
    {
        // The text takes the same way as typed input and must be accepted. A failed ASSERT leaves
        // only this helper, not the test that called it.
        ASSERT_TRUE(oDlg.GetCtrl(lId)->OnTextEntered(StringC::FromUtf8(pszText))) << lId;
    }
    // For items known to be defined. Where an item may be undefined, the tests ask IsValid
    // instead.
    static double Item(int nId) { return SetoutModel()->GetDouble(nId).GetDbl(); }

    CV::BoxSetoutControllerC* m_poController = nullptr;
};

TEST_F(BoxSetoutTest, WithoutADefinedChainageTheBoxStartsEmptyWithZeroDistances)
{
    UseStringlineMethod();
    SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC());
    Dlg* poDlg = Open();
    ASSERT_NE(nullptr, poDlg);
    for (const long lId : {Dlg::CTRL_BaseChainage, Dlg::CTRL_BaseOffset, Dlg::CTRL_Easting, Dlg::CTRL_Northing,
                           Dlg::CTRL_Height, Dlg::CTRL_Direction})
    {
        EXPECT_TRUE(Input(*poDlg, lId)->IsEmpty()) << lId;
    }
    for (const long lId : {Dlg::CTRL_FirstDistance, Dlg::CTRL_SecondDistance})
    {
        // Empty and zero are different states of an input: the distances must hold a real 0, while
        // the lines above hold nothing.
        ASSERT_FALSE(Input(*poDlg, lId)->IsEmpty()) << lId;
        EXPECT_EQ(0.0, Input(*poDlg, lId)->GetValue());
    }
    // An incomplete box is refused with its message and box mode stays off.
    poDlg->OnF3Pressed();
    // Asserted rather than expected, because the next lines read the first box.
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(Dlg::MSG_BOX_INCOMPLETE, m_vecBoxes[0].lNumber);
    EXPECT_EQ(StringC(ODM::DbApplicationC::AT_Corvane, Dlg::TOK_BOX_INCOMPLETE).ToUtf8(), m_vecBoxes[0].strText);
    EXPECT_FALSE(SetoutModel()->GetBool(CV::MVI_BoxOn));
}

TEST_F(BoxSetoutTest, TheBoxPointLiesTheFirstDistanceAlongAndTheSecondToTheRight)
{
    ExtrasMethodC* poMethod = UseStringlineMethod();
    DefinePosition();
    Dlg* poDlg = Open();
    ASSERT_NE(nullptr, poDlg);
    EXPECT_DOUBLE_EQ(30.0, Input(*poDlg, Dlg::CTRL_BaseChainage)->GetValue());
    EXPECT_DOUBLE_EQ(130.0, Input(*poDlg, Dlg::CTRL_Easting)->GetValue());
    // The direction line shows the azimuth.
    EXPECT_NEAR(std::numbers::pi / 4.0, Input(*poDlg, Dlg::CTRL_Direction)->GetValue(), 1e-9);
    Enter(*poDlg, Dlg::CTRL_FirstDistance, "5");
    Enter(*poDlg, Dlg::CTRL_SecondDistance, "2");
    poDlg->OnF3Pressed();
    EXPECT_TRUE(m_vecBoxes.empty());
    EXPECT_TRUE(SetoutModel()->GetBool(CV::MVI_BoxOn));
    // At 45 degrees sine and cosine are equal, so one factor of about 0.7071 serves both axes.
    // Five along north-east adds 3.5355 to each coordinate. Two to the right, towards south-east,
    // adds 1.4142 to the easting and takes it from the northing, which gives about E 134.9497 and
    // N 42.1213.
    const double dC = std::cos(std::numbers::pi / 4.0);
    const double dE = 130.0 + 5.0 * dC + 2.0 * dC;
    const double dN = 40.0 + 5.0 * dC - 2.0 * dC;
    EXPECT_NEAR(dE, Item(CV::MVI_DefEst), 1e-9);
    EXPECT_NEAR(dN, Item(CV::MVI_DefNor), 1e-9);
    EXPECT_DOUBLE_EQ(101.0, Item(CV::MVI_DefHgt));
    // Switching box mode on sends the method its command exactly once.
    EXPECT_EQ(std::vector<long>{5005}, poMethod->m_vecCommands);
    // F1 in box mode computes the point once more and ends the command.
    SetoutModel()->SetDouble(CV::MVI_DefEst, KRT::ValueC(0.0));
    // The easting was just overwritten with 0, so finding the box point again proves that F1
    // computed it anew.
    m_poController->OnF1Pressed();
    EXPECT_NEAR(dE, Item(CV::MVI_DefEst), 1e-9);
}

TEST_F(BoxSetoutTest, LeavingBoxModeBringsBackThePositionTheBoxWasBasedOn)
{
    UseStringlineMethod();
    DefinePosition();
    Dlg* poDlg = Open();
    ASSERT_NE(nullptr, poDlg);
    Enter(*poDlg, Dlg::CTRL_FirstDistance, "5");
    poDlg->OnF3Pressed();
    ASSERT_TRUE(SetoutModel()->GetBool(CV::MVI_BoxOn));
    // What the method made of the box point.
    SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(35.0));
    // The chainage above is the base 30 plus the first distance 5. Together with the offset flag
    // turned off below, it differs from the kept position, so a return to 30 and true can only
    // come from restoring.
    SetoutModel()->SetDouble(CV::MVI_DefHosPntStk, KRT::ValueC(1.5));
    SetoutModel()->SetBool(CV::MVI_ApplyDefOff, false);
    // The same key that switched box mode on switches it off again.
    poDlg->OnF3Pressed();
    EXPECT_FALSE(SetoutModel()->GetBool(CV::MVI_BoxOn));
    EXPECT_DOUBLE_EQ(30.0, SetoutModel()->GetChainage(CV::MVI_DefSta).GetDbl());
    EXPECT_DOUBLE_EQ(1.5, Item(CV::MVI_DefHosPntStk));
    EXPECT_TRUE(SetoutModel()->GetBool(CV::MVI_ApplyDefOff));
    // F1 outside box mode leaves the defined point alone.
    SetoutModel()->SetDouble(CV::MVI_DefEst, KRT::ValueC(7.0));
    // In box mode F1 would replace this easting with the box point, so the 7 that remains shows
    // that the mode decides.
    m_poController->OnF1Pressed();
    EXPECT_DOUBLE_EQ(7.0, Item(CV::MVI_DefEst));
}

TEST_F(BoxSetoutTest, AnEastingAloneIsKeptAndTheNorthingRebasesTheBox)
{
    ExtrasMethodC* poMethod = UseStringlineMethod();
    // Without a defined chainage the box opens empty. Otherwise it would already have a northing,
    // and the easting would not stand alone.
    SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC());
    Dlg* poDlg = Open();
    ASSERT_NE(nullptr, poDlg);
    Enter(*poDlg, Dlg::CTRL_Easting, "150");
    // An entered coordinate goes to the defined point and to the box data alike. While the
    // northing is undefined there is no complete point, so the method gets no command yet.
    EXPECT_DOUBLE_EQ(150.0, Item(CV::MVI_DefEst));
    EXPECT_DOUBLE_EQ(150.0, Item(CV::MVI_BoxVal3));
    EXPECT_FALSE(SetoutModel()->GetDouble(CV::MVI_BoxVal4).IsValid());
    EXPECT_TRUE(poMethod->m_vecCommands.empty());
    Enter(*poDlg, Dlg::CTRL_Northing, "60");
    EXPECT_DOUBLE_EQ(60.0, Item(CV::MVI_DefNor));
    EXPECT_DOUBLE_EQ(60.0, Item(CV::MVI_BoxVal4));
    // The list covers the whole test, so the single command comes from the northing that completed
    // the pair.
    EXPECT_EQ(std::vector<long>{5005}, poMethod->m_vecCommands);
}
} // namespace
} // namespace ExtrasTest
