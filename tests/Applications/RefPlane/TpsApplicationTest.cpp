// The total-station build's start: its model attached, the task selection first.
#include "GUI/AppManagerC.h"
#include "GUI/ControllerC.h"
#include "ModelFixture.h"
#include "REP_SelectTaskController.h"
#include "REP_TPS_Application.h"
#include "REP_TPS_RefPlaneModel.h"

namespace
{
using App = REP::RefPlaneApplC;

class TpsApplicationTest : public ModelFixture
{
protected:
    // The application is closed and its events are handled before the base class clears up,
    // because its model uses the fixture's database.
    void TearDown() override
    {
        if (Running() != nullptr)
        {
            Running()->Close(GUI::EC_KEY_QUIT);
            GUI::AppManagerC::Instance().DispatchEvents();
        }
        ModelFixture::TearDown();
    }
    // Null both when no application is active and when the active one has another type; TearDown
    // therefore also copes with a failed start.
    static App* Running() { return dynamic_cast<App*>(GUI::AppManagerC::Instance().GetActiveApplication()); }
};

TEST_F(TpsApplicationTest, TheStartShowsTheTaskSelectionOnTheTotalStationsModel)
{
    ASSERT_EQ(1, Start10035(0, 0));
    // The start is completed by events, so nothing can be checked before they are dispatched.
    GUI::AppManagerC::Instance().DispatchEvents();
    ASSERT_NE(nullptr, Running());
    EXPECT_EQ(App::APP_ID, Running()->GetId());
    EXPECT_EQ(App::CTL_SELECT_REFPLANE_TASK, Running()->GetActiveControllerId());
    const auto* poModel = dynamic_cast<REP::TPS::RepTpsRefPlaneModelC*>(Running()->GetApplModel());
    ASSERT_NE(nullptr, poModel);
    // The model works on the database opened by the fixture, not on one of its own.
    EXPECT_EQ(m_poDb.get(), poModel->GetDatabase());
    EXPECT_NE(nullptr, dynamic_cast<REP::SelectTaskControllerC*>(Running()->GetActiveController()));
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}
} // namespace
