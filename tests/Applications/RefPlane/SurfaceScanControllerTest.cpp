// The surface scan offered to other applications as controller 3001: its settings, then its
// scan, on a model of its own; the job open exactly while it is active; what it ends with.
#include "ABL/ControllerFactoryContainerC.h"
#include "FaceScanFixture.h"
#include "REP_TPS_DefScanParamController.h"
#include "REP_TPS_SurfaceScanController.h"

namespace
{
using Surface = REP::TPS::SurfaceScanControllerC;

// Runs the controller inside a host application, reached through the factory as another
// application would reach it.
class SurfaceScanControllerTest : public FaceScanFixture
{
protected:
    // Returns null when the factory makes something else, so the tests check the result before
    // they use it. The events are dispatched last, so that the start has taken effect when the
    // caller looks.
    Surface* StartSurface()
    {
        m_poApp = new ScanHostApplicationC();
        GUI::AppManagerC::Instance().StartApplication(m_poApp, 16002);
        GUI::ControllerC* poController =
            ABL::ControllerFactoryContainerC::Instance()->CreateController(Surface::CONTROLLER_ID, 0, 0);
        auto* poSurface = dynamic_cast<Surface*>(poController);
        EXPECT_NE(nullptr, poSurface);
        EXPECT_TRUE(m_poApp->AddController(1, poController, true));
        GUI::AppManagerC::Instance().DispatchEvents();
        return poSurface;
    }
};

TEST_F(SurfaceScanControllerTest, TheLibraryOffersTheControllerAndItStartsWithTheSettingsOnASurfaceModel)
{
    Surface* poSurface = StartSurface();
    ASSERT_NE(nullptr, poSurface);
    auto* poModel = dynamic_cast<REP::TPS::RepTpsRefPlaneModelC*>(poSurface->GetModel());
    ASSERT_NE(nullptr, poModel);
    // The task is already set, though nothing in the test selected it.
    EXPECT_EQ(REP::TSK_ScanSurface, poModel->GetTask());
    EXPECT_EQ(Surface::CTL_SCAN_SETTINGS, poSurface->GetActiveControllerId());
    EXPECT_NE(nullptr, dynamic_cast<REP::TPS::DefScanParamControllerC*>(poSurface->GetActiveController()));
    // The scan controller exists from the start but is not the active one yet.
    EXPECT_NE(nullptr, dynamic_cast<REP::TPS::FaceScanTabbedControllerC*>(poSurface->GetController(Surface::CTL_SCAN)));
    EXPECT_TRUE(poSurface->IsJobOpen());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(SurfaceScanControllerTest, ContinueGoesOnToTheScanAndAnyOtherExitEndsWithItsCode)
{
    // Continue in the settings leads on to the scan; continue in the scan ends the controller. The
    // last row uses an arbitrary code, 5, to show that it is passed on unchanged.
    const struct
    {
        long lClosed;
        long lExit;
        long lActive;  // 0: the controller ended
        long lEnded;
    } aCases[] = {{Surface::CTL_SCAN_SETTINGS, GUI::EC_KEY_CONT, Surface::CTL_SCAN, 0},
                  {Surface::CTL_SCAN_SETTINGS, GUI::EC_KEY_ESC, 0, GUI::EC_KEY_ESC},
                  {Surface::CTL_SCAN, GUI::EC_KEY_CONT, 0, GUI::EC_KEY_CONT},
                  {Surface::CTL_SCAN, 5, 0, 5}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lClosed * 100 + oCase.lExit);
        Surface* poSurface = StartSurface();
        ASSERT_NE(nullptr, poSurface);
        // Calls the handler directly with the id and the exit code, so no dialog has to be
        // operated.
        poSurface->OnActiveControllerClosed(oCase.lClosed, oCase.lExit);
        GUI::AppManagerC::Instance().DispatchEvents();
        if (oCase.lActive != 0)
        {
            EXPECT_EQ(oCase.lActive, poSurface->GetActiveControllerId());
            EXPECT_TRUE(m_poApp->m_vecExits.empty());
        }
        else
        {
            // Compares the whole list, so a second exit or another code fails as well.
            EXPECT_EQ(std::vector<long>{oCase.lEnded}, m_poApp->m_vecExits);
        }
        // Every case starts its own application, so this one is closed first and its pointer
        // dropped.
        m_poApp->Close(GUI::EC_KEY_QUIT);
        GUI::AppManagerC::Instance().DispatchEvents();
        m_poApp = nullptr;
    }
}

TEST_F(SurfaceScanControllerTest, TheJobIsOpenExactlyWhileTheControllerIsActive)
{
    Surface* poSurface = StartSurface();
    ASSERT_NE(nullptr, poSurface);
    EXPECT_TRUE(poSurface->IsJobOpen());
    // The handlers are called by hand, so the job must follow these calls alone and be opened
    // again after it was closed.
    poSurface->OnControllerDeactivated(0);
    EXPECT_FALSE(poSurface->IsJobOpen());
    poSurface->OnControllerActivated();
    EXPECT_TRUE(poSurface->IsJobOpen());
}
} // namespace
