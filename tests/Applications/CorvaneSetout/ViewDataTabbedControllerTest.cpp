// The view-data controller opens on the page it was last left on, the first one at the
// very first opening, and removes the segment view it started when that one ends.
#include "CV_ViewDataTabbedController.h"
#include "CV_ControllerIds.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TabbedDialogC.h"

#include <gtest/gtest.h>

namespace
{
// Takes the controller through whole open and leave cycles inside a running application. Open
// builds the application once and then adds a fresh controller under the same id; Leave
// deactivates that controller and takes it out again. A page index seen by the second controller
// must therefore have been kept outside the first one.
constexpr long CTL_VIEW_DATA = 2022;

class ViewDataC : public CV::ViewDataTabbedControllerC
{
public:
    ViewDataC() : CV::ViewDataTabbedControllerC(nullptr)
    {
        // Three pages make index 2, which the test selects, the last one and clearly different
        // from the starting index 0.
        for (const wchar_t* pszTitle : {L"Plan", L"Elements", L"Stringlines"})
        {
            GetTabbedDialog()->AddPage(new GUI::StandardDialogC(), StringC(pszTitle));
        }
    }
};

class ViewDataTabbedControllerTest : public ::testing::Test
{
protected:
    void TearDown() override { GUI::AppManagerC::Instance().DeleteApplications(); }

    ViewDataC* Open()
    {
        // Only the first call builds and starts the application; a later Open reuses it, with the
        // plain controller under id 1 still in place.
        if (m_poApplication == nullptr)
        {
            m_poApplication = new GUI::ApplicationC();
            EXPECT_TRUE(m_poApplication->AddController(1, new GUI::ControllerC(), true));
            GUI::AppManagerC::Instance().StartApplication(m_poApplication, 10051);
        }
        auto* poController = new ViewDataC();
        EXPECT_TRUE(m_poApplication->AddController(CTL_VIEW_DATA, poController, true));
        GUI::AppManagerC::Instance().DispatchEvents();
        return poController;
    }

    // The id has to be free again before the next Open adds another controller under it, so
    // poController is not used after this call.
    void Leave(ViewDataC* poController)
    {
        // What the framework does when the controller is left.
        poController->OnControllerDeactivated(1);
        m_poApplication->RemoveController(CTL_VIEW_DATA);
    }

    GUI::ApplicationC* m_poApplication = nullptr;
};

TEST_F(ViewDataTabbedControllerTest, OpensOnThePageLastLeftAndRemovesOnlyTheSegmentView)
{
    ViewDataC* poFirst = Open();
    EXPECT_EQ(0, poFirst->GetTabbedDialog()->GetActivePageIndex());
    poFirst->GetTabbedDialog()->SetActivePage(2);
    Leave(poFirst);
    ViewDataC* poSecond = Open();
    EXPECT_EQ(2, poSecond->GetTabbedDialog()->GetActivePageIndex());

    ASSERT_TRUE(poSecond->AddController(CV::CTL_ID_VIEW_DATA_SEG, new GUI::ControllerC()));
    ASSERT_TRUE(poSecond->AddController(2025, new GUI::ControllerC()));
    // The close of any other id must leave both children in place, even the one that closed.
    poSecond->OnActiveControllerClosed(2025, 1);
    EXPECT_NE(nullptr, poSecond->GetController(2025));
    EXPECT_NE(nullptr, poSecond->GetController(CV::CTL_ID_VIEW_DATA_SEG));
    poSecond->OnActiveControllerClosed(CV::CTL_ID_VIEW_DATA_SEG, 2);
    EXPECT_EQ(nullptr, poSecond->GetController(CV::CTL_ID_VIEW_DATA_SEG));
    EXPECT_NE(nullptr, poSecond->GetController(2025));
}
} // namespace
