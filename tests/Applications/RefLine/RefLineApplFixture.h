/*
 * Runs the real flow of the reference-line application under the application manager and lets a
 * test steer it by closing controllers with exit codes. Start hands a FlowApplC to
 * ABL::RunApplication, CloseAs shows and closes a controller, and both then dispatch the events so
 * that the flow has moved on when they return. The controllers that FlowApplC replaces are counted
 * by id in one static map, which SetUp empties. Running and Model look up the active application
 * at each call, so Model may be used only while one is running.
 */
#pragma once
// A running reference-line application of a build whose measuring controllers and the
// definitions still to come are plain controllers, on settings of its own folder.
#include "REF_ConfigController.h"
#include "REF_RefLineAppl.h"
#include "REF_RefLineModel.h"
#include "RefLineTestSupport.h"

#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "ABL/SystemStateC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ControllerC.h"
#include "GUI/GModelC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <unistd.h>

namespace RefLineTest
{
using App = REF::RefLineApplC;

// One line for each report and an empty text for none, so comparing with "" prints the failed
// expressions and their places.
inline std::string Reports()
{
    std::string strReports;
    for (const UTL::AssertionReportS& oReport : UTL::GetAssertionReports())
    {
        strReports += oReport.strExpression + " (" + oReport.strFile + ":" + std::to_string(oReport.nLine) + ")\n";
    }
    return strReports;
}

// A build whose measuring controllers and the definitions still to come are plain
// controllers, counted as they are made.
class FlowApplC : public REF::RefLineApplC
{
public:
    explicit FlowApplC(bool bStake) : m_bStake(bStake) {}

    // One map for all instances, so a test can read the counts without having the application at
    // hand. Looking up an id with [] adds it with count 0.
    static std::map<long, int>& Made()
    {
        static std::map<long, int> s_mapMade;
        return s_mapMade;
    }

    void Start(long lApplicationId) override
    {
        // Calls the start of the general base class, not that of RefLineApplC, and then chooses
        // survey or stake-out by the constructor's flag.
        GUI::ApplicationC::Start(lApplicationId);
        StartApplication(m_bStake);
    }
    GUI::ControllerC* CreateConfigController(GUI::ControllerC*, GUI::ModelC* poModel, long lFlag) override
    {
        // The configuration controller is a real one, so its steps run as in the application; it
        // gets its model here.
        auto* poController = new REF::ConfigControllerC(lFlag);
        poController->SetModel(poModel);
        return poController;
    }
    REF::ConfigModelC* CreateConfigModel() override { return new RefLineTest::BuildConfigModelC(); }
    GUI::ModelC* CreateSurveyModel(REF::RefLineModelC*) override { return new GUI::GModelC(); }
    GUI::ControllerC* CreateSurveyController() override { return Make(CTL_MEASURE_LINE); }
    GUI::ControllerC* CreateStakeoutController() override { return m_bStakeout ? Make(CTL_STAKE_LINE) : nullptr; }
    bool CreateController(long lId) override
    {
        // The range relies on the order of the ids: the definitions lie between CTL_SELECT_LINE
        // and CTL_DEFINE_POINT, and the grid is named apart.
        const bool bDefinition = (lId >= CTL_SELECT_LINE && lId <= CTL_DEFINE_POINT) || lId == CTL_DEFINE_GRID;
        // A definition is made here once; if its controller exists already, or the definitions are
        // switched off, the base class decides.
        if (bDefinition && m_bDefinitions && GetController(lId) == nullptr)
        {
            return AddController(lId, Make(lId), false);
        }
        return RefLineApplC::CreateController(lId);
    }
    void SetDefinitionsMade(bool bMade) { m_bDefinitions = bMade; }
    // A build that cannot make its stake-out controller.
    void SetStakeoutMade(bool bMade) { m_bStakeout = bMade; }

private:
    static GUI::ControllerC* Make(long lId)
    {
        // Counted by id before the controller is made; the controller itself does not know which
        // one it replaces.
        ++Made()[lId];
        return new GUI::ControllerC();
    }

    bool m_bStake;
    bool m_bDefinitions = true;
    bool m_bStakeout = true;
};

class RefLineApplFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UTL::ClearAssertionReports();
        FlowApplC::Made().clear();
        m_oSettings.emplace("refline-appl-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The system state outlives a test, so a preselected task is cleared before and after each
        // one.
        ABL::SystemStateC::Instance()->SetPreselectedTask(0, {});
    }
    void TearDown() override
    {
        // The applications go before the settings folder they run on.
        GUI::AppManagerC::Instance().DeleteApplications();
        ABL::SystemStateC::Instance()->SetPreselectedTask(0, {});
        m_oSettings.reset();
    }

    static void Dispatch() { GUI::AppManagerC::Instance().DispatchEvents(); }
    // Null when no application is active or the active one is not a FlowApplC; ActiveId turns that
    // into -1.
    static FlowApplC* Running()
    {
        return dynamic_cast<FlowApplC*>(GUI::AppManagerC::Instance().GetActiveApplication());
    }
    static long ActiveId() { return Running() == nullptr ? -1 : Running()->GetActiveControllerId(); }
    static REF::RefLineModelC& Model() { return *Running()->GetRefLineModel(); }

    static void Start(bool bStake)
    {
        // The application id goes with the mode: 10012 for stake-out, 10011 for survey. A failed
        // ASSERT leaves this function only, and the calling test goes on.
        ASSERT_EQ(1, ABL::RunApplication(new FlowApplC(bStake), new ABL::DefaultExecuteTesterC(),
                                         bStake ? 10012 : 10011, 0, 0));
        Dispatch();
    }
    // The controller of the id, made when the flow has not, shown and closed.
    static void CloseAs(long lId, long lExitCode)
    {
        if (Running()->GetController(lId) == nullptr)
        {
            // A plain controller is enough, since the flow is driven by the id and the exit code.
            ASSERT_TRUE(Running()->AddController(lId, new GUI::ControllerC(), false));
        }
        ASSERT_TRUE(Running()->SetActiveController(lId, true));
        ASSERT_TRUE(Running()->GetController(lId)->Close(lExitCode));
        Dispatch();
    }
    static void StopRunning()
    {
        // Does nothing without a running application, so it may be called after the flow has ended
        // by itself.
        if (Running() != nullptr)
        {
            Running()->Close(GUI::EC_KEY_ESC);
            Dispatch();
        }
    }

    // The test's own folder, where its settings and any jobs it makes live.
    std::optional<SettingsFolderC> m_oSettings;
};

} // namespace RefLineTest
