// The surface reference peg of the extras menu: the peg proposed from the point's height
// above the hinge, kept by F1 and dropped by any other way out.
#include "ExtrasFixture.h"

#include "CV_PlaceSurfaceRefPegSlopeController.h"
#include "CV_PlaceSurfaceRefPegSlopeDlg.h"
#include "CV_RoadDrawCtrl.h"
#include "CV_SetoutModel.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/AppBaseC.h"

#include <gtest/gtest.h>

namespace ExtrasTest
{
namespace
{
using Dlg = CV::PlaceSurfaceRefPegSlopeDlgC;

GUI::AppManagerC& Manager()
{
    return GUI::AppManagerC::Instance();
}

class SurfaceRefPegTest : public ExtrasFixture
{
protected:
    // The applications are deleted and the queue emptied while the base fixture is still whole, so
    // no queued event is left to run against a fixture that has been torn down.
    void TearDown() override
    {
        Manager().DeleteApplications();
        Manager().DispatchEvents();
        ExtrasFixture::TearDown();
    }
    // Prepares the set-out model before the controller exists, so the dialog starts from the given
    // height. The apply flag is cleared as well, so a true flag read later comes from the run
    // under test. The result is null when the dialog is missing or of another type.
    Dlg* Open(double dHeightAboveHinge)
    {
        UseExtrasMethod(2);
        SetoutModel()->SetDouble(CV::MVI_ActVosPntHng, KRT::ValueC(dHeightAboveHinge));
        SetoutModel()->SetBool(CV::MVI_ApplySrfPeg, false);
        auto* poApplication = new GUI::ApplicationC();
        m_poController = new CV::PlaceSurfaceRefPegSlopeControllerC();
        EXPECT_TRUE(poApplication->AddController(1, m_poController, true));
        Manager().StartApplication(poApplication, 5005);
        Manager().DispatchEvents();
        return dynamic_cast<Dlg*>(m_poController->GetDialog(Dlg::DLG_PlaceSurfaceRefPegSlope));
    }
    static GUI::ComboLineNumberInputC* Input(const Dlg& oDlg, long lId)
    {
        const auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(oDlg.GetCtrl(lId));
        return poLine == nullptr ? nullptr : poLine->GetDistanceInputCtrl();
    }

    // Set anew by each Open; between DeleteApplications and the next Open the tests leave it
    // alone.
    CV::PlaceSurfaceRefPegSlopeControllerC* m_poController = nullptr;
};

// The proposal is 0.1 above the height, then rounded. Rounding 1.234 by itself would give 1.2, so
// the expected 1.3 shows that the 0.1 is added first.
TEST_F(SurfaceRefPegTest, ThePegIsProposedOnTheNearestTenthAboveThePoint)
{
    const Dlg* poDlg = Open(1.234);
    ASSERT_NE(nullptr, poDlg);
    ASSERT_NE(nullptr, Input(*poDlg, Dlg::CTRL_HeightAboveHinge));
    EXPECT_DOUBLE_EQ(1.234, Input(*poDlg, Dlg::CTRL_HeightAboveHinge)->GetValue());
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, poDlg->GetCtrl(Dlg::CTRL_HeightAboveHinge)->GetCtrlState());
    // 1.334 to the nearest multiple of 0.1.
    EXPECT_NEAR(1.3, Input(*poDlg, Dlg::CTRL_PegValue)->GetValue(), 1e-12);
    const auto* poPicture = dynamic_cast<CV::RoadDrawCtrlC*>(poDlg->GetCtrl(Dlg::CTRL_Picture));
    ASSERT_NE(nullptr, poPicture);
    EXPECT_EQ(148, poPicture->GetBitmapIndex());
}

// For 0.46 the proposal would be 0.56 rounded to 0.6. The typed 0.7 and 0.9 both differ from it,
// so a kept proposal cannot pass for the entered value.
TEST_F(SurfaceRefPegTest, F1KeepsThePegAsEnteredAndBackDropsIt)
{
    Dlg* poDlg = Open(0.46);
    ASSERT_NE(nullptr, poDlg);
    ASSERT_TRUE(poDlg->GetCtrl(Dlg::CTRL_PegValue)->OnTextEntered(StringC(L"0.7")));
    m_poController->OnF1Pressed();
    Manager().DispatchEvents();
    EXPECT_TRUE(SetoutModel()->GetBool(CV::MVI_ApplySrfPeg));
    EXPECT_DOUBLE_EQ(0.7, SetoutModel()->GetDouble(CV::MVI_DefVosSrfPeg).GetDbl());
    Manager().DeleteApplications();
    Manager().DispatchEvents();

    poDlg = Open(0.46);
    ASSERT_NE(nullptr, poDlg);
    ASSERT_TRUE(poDlg->GetCtrl(Dlg::CTRL_PegValue)->OnTextEntered(StringC(L"0.9")));
    ASSERT_TRUE(m_poController->Close(GUI::EC_KEY_ESC));
    Manager().DispatchEvents();
    EXPECT_FALSE(SetoutModel()->GetBool(CV::MVI_ApplySrfPeg));
    // Open resets the flag but not the peg's value, so this check reaches beyond what Open itself
    // prepared.
    EXPECT_FALSE(SetoutModel()->GetDouble(CV::MVI_DefVosSrfPeg).IsValid());
}
} // namespace
} // namespace ExtrasTest
