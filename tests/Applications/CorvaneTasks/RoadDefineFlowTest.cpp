// From the start of road stake-out to define with the demo design loaded, and back out.
#include "TasksTestSupport.h"

#include "CV_Application.h"
#include "CV_ControllerIds.h"
#include "CV_DefineWork.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadConfigController.h"
#include "CV_ViewEditDataController.h"
#include "GUI/TabbedDialogC.h"
#include "CV_RoadDefineTabbedController.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "KRT/StringlineC.h"

#include <algorithm>

using namespace TasksTest;

namespace
{
// Adds nothing to RoadRunTest; it only gives these tests a suite name of their own.
class RoadDefineFlowTest : public RoadRunTest
{
};

// The names are sorted, so a comparison does not depend on the order in which the layer holds its
// stringlines.
std::vector<std::string> StringlineNames(const KRT::LayerC& oLayer)
{
    std::vector<std::string> vstrNames;
    for (size_t n = 0; n < oLayer.GetStringlineCount(); ++n)
    {
        vstrNames.push_back(oLayer.GetStringline(n)->GetStringlineName());
    }
    std::sort(vstrNames.begin(), vstrNames.end());
    return vstrNames;
}

// Walks forward with F1 through job selection and define work to define, checks what was loaded on
// the way, and then goes back with Esc. The key numbers start at 0, so Function(0) is F1.
TEST_F(RoadDefineFlowTest, DemoRoadIsLoadedForDefiningAndBackLeavesTheApplication)
{
    ASSERT_EQ(1, Start10051(0, 0));
    GUI::AppManagerC::Instance().DispatchEvents();
    ASSERT_EQ(CV::CTL_ID_JOB_SELECTION, ActiveId());
    ASSERT_TRUE(Press(GUI::KeyC::Select(0))); // DemoMeas, the only measurement job
    ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
    ASSERT_EQ(CV::CTL_ID_DEFINE_WORK, ActiveId());

    // The road job alone offers every stake method; the first is chosen.
    const auto* poDefineWork = dynamic_cast<CV::DefineWorkDialogC*>(Active()->GetDialog(CV::DLG_DefineWork));
    ASSERT_NE(nullptr, poDefineWork);
    const auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(poDefineWork->GetCtrl(CV::DefineWorkDialogC::CTRL_Method));
    ASSERT_NE(nullptr, poLine);
    // Eight is also the number of ids below 500 among the container's seventeen methods; the check
    // methods are not offered in stake-out.
    EXPECT_EQ(8u, poLine->GetComboBoxInputCtrl()->GetItemCount());
    EXPECT_EQ(1, poLine->GetComboBoxInputCtrl()->GetSelectedId());
    ASSERT_TRUE(Press(GUI::KeyC::Function(0)));

    ASSERT_EQ(CV::CTL_ID_DEFINE, ActiveId());
    EXPECT_NE(nullptr, dynamic_cast<CV::RoadDefineTabbedControllerC*>(Active()));
    // Method 1 was the proposal in the combo box. F1 has made it the active method, and that is
    // why define comes with tabs.
    EXPECT_EQ(1, CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId());
    CV::ObjectWizardModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    ASSERT_NE(nullptr, poModel);
    ASSERT_EQ(1u, poModel->GetLayerCount());
    // The layer is handed out through the smart pointer, which stays null if none is selected.
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    poModel->GetSelectedLayer(spLayer);
    ASSERT_NE(nullptr, spLayer.Get());
    EXPECT_EQ("Finished", spLayer->GetName());
    ASSERT_NE(nullptr, spLayer->GetCentreline().Get());
    EXPECT_EQ("CL", spLayer->GetCentreline()->GetStringlineName());
    EXPECT_EQ((std::vector<std::string>{"CL", "L1", "LE", "R1", "RE"}), StringlineNames(*spLayer));
    EXPECT_TRUE(m_vstrBoxes.empty());

    // Each Esc goes back one screen: define, define work, job selection. After the third no
    // controller is left and the id is 0. The casts give the list a single element type, which the
    // range loop needs.
    for (const long lBackTo : {long(CV::CTL_ID_DEFINE_WORK), long(CV::CTL_ID_JOB_SELECTION), 0L})
    {
        EXPECT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc)));
        EXPECT_EQ(lBackTo, ActiveId());
    }
    EXPECT_EQ(2, GUI::AppManagerC::Instance().GetExitCode(CV::APP_ID_ROAD_STAKE).value_or(-1));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// The configuration screen is a controller inside define work, looked up there by its id, while
// define work stays the application's active controller. So ActiveId() does not tell whether the
// screen is open.
TEST_F(RoadDefineFlowTest, DefineWorkOpensTheConfigurationOfTheChosenMethodOnce)
{
    ASSERT_EQ(1, Start10051(0, 0));
    GUI::AppManagerC::Instance().DispatchEvents();
    ASSERT_TRUE(Press(GUI::KeyC::Select(0)));
    ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
    ASSERT_EQ(CV::CTL_ID_DEFINE_WORK, ActiveId());
    // Chooses a method other than the proposed 1, so that the id checked below can only come from
    // this choice.
    ASSERT_TRUE(Press(GUI::KeyC::Select(7)));
    ASSERT_TRUE(Press(GUI::KeyC::Function(1)));
    GUI::ControllerC* poScreen = Active()->GetController(CV::CTL_ID_CONFIGURATION);
    ASSERT_NE(nullptr, dynamic_cast<CV::RoadConfigControllerC*>(poScreen));
    EXPECT_TRUE(poScreen->IsActive());
    // The info page is that of the method chosen on define work.
    EXPECT_EQ(7, CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId());
    const GUI::TabbedDialogC* poTabs = dynamic_cast<CV::RoadConfigControllerC*>(poScreen)->GetTabbedDialog();
    EXPECT_NE(nullptr, poTabs->FindPage(CV::DLG_RC_Info));
    // Define work's F2 does not reach through the configuration screen it opened.
    EXPECT_FALSE(Press(GUI::KeyC::Function(1)));
    // The pointer is still the same: the second F2 has neither replaced the screen nor opened
    // another in its place.
    EXPECT_EQ(poScreen, Active()->GetController(CV::CTL_ID_CONFIGURATION));

    EXPECT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc)));
    EXPECT_EQ(CV::CTL_ID_DEFINE_WORK, ActiveId());
    // Closing has to remove the screen from define work, not just hide it, and define work has to
    // become active again.
    EXPECT_EQ(nullptr, Active()->GetController(CV::CTL_ID_CONFIGURATION));
    EXPECT_TRUE(Active()->IsActive());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(RoadDefineFlowTest, ViewEditDataOpensTheConfigurationWithShiftF2)
{
    // The application is put together by hand with view and edit as its only controller, so no
    // task and no earlier screens are needed to get there.
    auto* poApplication = new GUI::ApplicationC();
    auto* poViewEdit = new CV::ViewEditDataControllerC(StringC(L"DemoRoad"), 1, 1);
    ASSERT_TRUE(poApplication->AddController(CV::CTL_ID_EDIT_VIEW_DATA, poViewEdit, true));
    GUI::AppManagerC::Instance().StartApplication(poApplication, CV::APP_ID_ROAD_STAKE);
    // Shift and F2 is function key 7 here, whereas define work opens the same screen with F2
    // alone, function key 1.
    ASSERT_TRUE(Press(GUI::KeyC::Function(7)));
    GUI::ControllerC* poScreen = poViewEdit->GetController(CV::CTL_ID_CONFIGURATION);
    ASSERT_NE(nullptr, dynamic_cast<CV::RoadConfigControllerC*>(poScreen));
    EXPECT_TRUE(poScreen->IsActive());
    // F1 leaves the configuration as well, and view and edit gets the focus back just as define
    // work does after Esc.
    EXPECT_TRUE(Press(GUI::KeyC::Function(0)));
    EXPECT_EQ(nullptr, poViewEdit->GetController(CV::CTL_ID_CONFIGURATION));
    EXPECT_TRUE(poViewEdit->IsActive());
}
} // namespace
