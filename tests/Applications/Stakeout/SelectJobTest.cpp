// The job page before a stake-out: its lines and title by the settings' DTM use, the
// active sensor's settings opened from it, and the jobs chosen made the framework's.
#include "ABL/AppSystemInfoC.h"
#include "ABL/JobComboBoxC.h"
#include "ABL/SystemStateC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/KeyC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "STO_ConfigController.h"
#include "STO_ControllerFactoryContainer.h"
#include "STO_ControllerFactoryI.h"
#include "STO_SelectJobController.h"
#include "STO_SelectJobDialog.h"
#include "StakeoutTestSupport.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace StakeoutTest
{
namespace
{
using STO::SelectJobControllerC;

// The base class with just a model attached: enough for the job page to open the settings, make
// them active and close them again.
class PlainConfigControllerC : public STO::ConfigControllerC
{
public:
    explicit PlainConfigControllerC(STO::ConfigModelC* poModel) : STO::ConfigControllerC(10005) { SetModel(poModel); }
};

// Makes settings controllers on the model handed over and remembers it.
class ConfigFactoryC : public STO::ControllerFactoryI
{
public:
    // Gives out a new controller on each call and keeps no pointer to it. Only the model pointers
    // are kept, in call order, so a test can check both which model was passed and how often
    // settings were opened.
    STO::ConfigControllerC* CreateConfigController(GUI::ControllerC*, STO::ConfigModelC* poModel) override
    {
        m_vpoModels.push_back(poModel);
        return new PlainConfigControllerC(poModel);
    }
    GUI::ControllerC* CreateStakeoutController(GUI::ApplicationC*, STO::ConfigModelC*) override { return nullptr; }
    std::vector<STO::ConfigModelC*> m_vpoModels;
};

// Keeps the exit code of the controller closed last. The code starts at 0, which the tests read as
// "nothing has closed yet".
class ExitApplicationC : public GUI::ApplicationC
{
public:
    void OnActiveControllerClosed(long, long lExitCode) override { m_lExit = lExitCode; }
    long m_lExit = 0;
};

class SelectJobTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so the template has to be a writable array
        // and not a pointer to a literal. Each test gets a directory of its own.
        char szTemplate[] = "/tmp/seljob-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        m_oConnection.Open(ODM::DEV_LocalMemory);
        // Both jobs are created and closed again before the page exists, so that Beta is there to
        // be chosen while Alpha is the current one.
        for (const wchar_t* pszJob : {L"Alpha", L"Beta"})
        {
            ODM::DbDatabaseC oJob(&m_oConnection);
            oJob.OpenJob(StringC(pszJob), ODM::DbDatabaseC::OM_OpenOrCreate);
            oJob.Close();
        }
        m_oAlpha.OpenJob(StringC(L"Alpha"), ODM::DbDatabaseC::OM_ReadWrite);
        // The framework is given the address of a fixture member, so the job has to be cleared
        // there before Alpha is closed and destroyed; TearDown keeps that order.
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DataJob, &m_oAlpha, m_oAlpha.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        STO::ControllerFactoryContainerC::Instance()->SetTpsFactory(&m_oTpsFactory);
        STO::ControllerFactoryContainerC::Instance()->SetGpsFactory(&m_oGpsFactory);
        // Done last, so that Reported() sees only what a test itself raises and nothing from the
        // preparation.
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The applications go first, while the factories, the jobs and the models their
        // controllers work with still exist.
        GUI::AppManagerC::Instance().DeleteApplications();
        // The container is a singleton that outlives the fixture, whose members the factories are;
        // left set, its pointers would dangle in the next test.
        STO::ControllerFactoryContainerC::Instance()->SetTpsFactory(nullptr);
        STO::ControllerFactoryContainerC::Instance()->SetGpsFactory(nullptr);
        // The sensor is global state as well: the tests that switch to GNSS would otherwise pass
        // it on to the tests after them.
        ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_TPS);
        ABL::JobComboBoxC::DeactivateJob(ABL::AppSystemInfoC::JM_DataJob);
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DataJob);
        m_oAlpha.Close();
        std::filesystem::remove_all(m_strRoot);
    }
    // The job selection on the two models, started in an application.
    SelectJobControllerC* Start(STO::ConfigModelC* poTps, STO::ConfigModelC* poGps)
    {
        // The pointer returned is for use only until DeleteApplications. Each start also makes a
        // new application, so m_lExit is back at 0 and a code read later comes from this run.
        auto* poController = new SelectJobControllerC(poTps, poGps);
        m_poApplication = new ExitApplicationC();
        m_poApplication->AddController(0, poController, true);
        GUI::AppManagerC::Instance().StartApplication(m_poApplication, 10005);
        return poController;
    }
    // Lists the control ids in page order, with every negative id folded to -1 so that the
    // expected lists need not know an empty line's real id. A missing dialog gives an empty list,
    // the same as a page without lines.
    static std::vector<long> LineIds(const SelectJobControllerC& oController)
    {
        std::vector<long> vlIds;
        const STO::SelectJobDialogC* poDialog = oController.GetSelectJobDialog();
        for (size_t n = 0; poDialog != nullptr && n < poDialog->GetCtrlCount(); ++n)
            vlIds.push_back(poDialog->GetCtrlAt(n)->GetId() < 0 ? -1 : poDialog->GetCtrlAt(n)->GetId());
        return vlIds;
    }
    // Compares the whole text of the asserted expression, so rewording an assertion in the
    // controller makes the tests that look for it fail.
    static bool Reported(const char* pszText)
    {
        const auto& vReports = UTL::GetAssertionReports();
        return std::any_of(vReports.begin(), vReports.end(),
                           [&](const UTL::AssertionReportS& o) { return o.strExpression == pszText; });
    }

    std::string m_strRoot;
    ODM::DbConnectionC m_oConnection;
    // Declared after the connection it points to, and so destroyed before it.
    ODM::DbDatabaseC m_oAlpha{&m_oConnection};
    ConfigFactoryC m_oTpsFactory;
    ConfigFactoryC m_oGpsFactory;
    // The models outlast DeleteApplications, which lets one test start the page several times on
    // them. Settings made for one start are still there at the next.
    HeldC<TestConfigModelC> m_oTps{new TestConfigModelC()};
    HeldC<TestConfigModelC> m_oGps{new TestConfigModelC()};
    ExitApplicationC* m_poApplication = nullptr;
};

TEST_F(SelectJobTest, ThePageAndTitleFollowTheDtmUse)
{
    // Use 2 shows both job lines with the empty line between them. Use 5 stands for a value
    // outside the known ones: no lines at all, yet the same title, 163, as use 0.
    const struct
    {
        long lDtmUse;
        std::vector<long> vlLines;  // -1: the empty line
        unsigned long ulTitle;
    } aCases[] = {{0, {60, -1}, 163}, {1, {61}, 189}, {2, {60, -1, 61}, 190}, {5, {}, 163}};
    for (const auto& oCase : aCases)
    {
        // Set before Start, because the lines and the title are read right after the start with no
        // refresh in between.
        m_oTps.Get()->SetDtmUse(oCase.lDtmUse);
        SelectJobControllerC* poController = Start(m_oTps.Get(), m_oGps.Get());
        EXPECT_EQ(oCase.vlLines, LineIds(*poController)) << "DTM use " << oCase.lDtmUse;
        EXPECT_EQ(StringC(10005, oCase.ulTitle), poController->GetTitle()) << "DTM use " << oCase.lDtmUse;
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

TEST_F(SelectJobTest, GnssActiveWithoutItsSettingsReportsAndOpensNothing)
{
    ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_GNSS);
    STO::ControllerFactoryContainerC::Instance()->SetGpsFactory(nullptr);
    m_oTps.Get()->SetDtmUse(1);
    SelectJobControllerC* poController = Start(m_oTps.Get(), nullptr);
    EXPECT_TRUE(Reported("0 != m_poGpsConfigModel"));
    EXPECT_EQ(StringC(10005, 163), poController->GetTitle()) << "no model: the title of points";
    EXPECT_EQ((std::vector<long>{60, -1}), LineIds(*poController));
    // Start has already reported the missing model; clearing here ties the next report to the key
    // press alone.
    UTL::ClearAssertionReports();
    poController->OnShiftF2Pressed();
    EXPECT_TRUE(Reported("false"));
    EXPECT_EQ(nullptr, poController->GetController(SelectJobControllerC::CTL_CONFIG));
}

TEST_F(SelectJobTest, TheActiveSensorsSettingsOpenOnItsModelAndAgainAfterLeavingThem)
{
    for (const auto eSensor : {ABL::SystemStateC::SENSOR_TPS, ABL::SystemStateC::SENSOR_GNSS})
    {
        ABL::SystemStateC::Instance()->SetMeasSensor(eSensor);
        SelectJobControllerC* poController = Start(m_oTps.Get(), m_oGps.Get());
        ConfigFactoryC& oFactory = eSensor == ABL::SystemStateC::SENSOR_GNSS ? m_oGpsFactory : m_oTpsFactory;
        STO::ConfigModelC* poModel = eSensor == ABL::SystemStateC::SENSOR_GNSS ? m_oGps.Get() : m_oTps.Get();
        // The second round shows that closing the settings frees their place, so that the same key
        // can open them again.
        for (int nTime = 0; nTime < 2; ++nTime)
        {
            poController->OnShiftF2Pressed();
            GUI::ControllerC* poConfig = poController->GetController(SelectJobControllerC::CTL_CONFIG);
            ASSERT_NE(nullptr, poConfig);
            EXPECT_EQ(poConfig, poController->GetActiveController());
            poConfig->Close(2);
            // The settings are looked for only after the pending events have run, since closing is
            // completed through them.
            GUI::AppManagerC::Instance().DispatchEvents();
            EXPECT_EQ(nullptr, poController->GetController(SelectJobControllerC::CTL_CONFIG)) << "the job page again";
        }
        // Two openings must leave exactly two entries, both the active sensor's model; an extra
        // creation or the other sensor's model would fail here.
        EXPECT_EQ((std::vector<STO::ConfigModelC*>{poModel, poModel}), oFactory.m_vpoModels);
        oFactory.m_vpoModels.clear();
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

TEST_F(SelectJobTest, ContinueMakesTheChosenJobTheFrameworksAndQuitEnds)
{
    SelectJobControllerC* poController = Start(m_oTps.Get(), m_oGps.Get());
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(poController->GetSelectJobDialog()->GetCtrl(60));
    ASSERT_NE(nullptr, poLine);
    EXPECT_EQ(StringC(L"Alpha"), poLine->GetComboBoxInputCtrl()->GetSelectedText()) << "the current data job shown";
    ASSERT_TRUE(poLine->GetComboBoxInputCtrl()->SelectText(StringC(L"Beta")));
    poController->OnF1Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(SelectJobControllerC::EC_Continue, m_poApplication->m_lExit);
    EXPECT_EQ(StringC(L"Beta"), ABL::AppSystemInfoC::Instance()->GetJobInfo(ABL::AppSystemInfoC::JM_DataJob).GetJobName());
    GUI::AppManagerC::Instance().DeleteApplications();
    // Quitting needs a fresh start, because Continue has already ended the first controller.
    poController = Start(m_oTps.Get(), m_oGps.Get());
    poController->OnShiftF6Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(SelectJobControllerC::EC_Quit, m_poApplication->m_lExit);
}
// The page's keys are pressed as the surveyor presses them: the framework hands each to the
// controller's handler; a key the page does not offer is not taken.
TEST_F(SelectJobTest, TheKeysPressedOnTheJobPageReachTheControllersHandlers)
{
    // An expected exit of 0 means that the page stays, so the table relies on EC_Continue and
    // EC_Quit both being other than 0. F2 is the key not offered: not taken, nothing closed,
    // nothing opened.
    const struct
    {
        unsigned short unKey;
        bool bTaken;
        long lExit;  // 0: the page stays
        bool bSettingsOpen;
    } aCases[] = {{GUI::FKEY_F1, true, SelectJobControllerC::EC_Continue, false},
                  {GUI::FKEY_SHIFT_F6, true, SelectJobControllerC::EC_Quit, false},
                  {GUI::FKEY_SHIFT_F2, true, 0, true},
                  {GUI::FKEY_F2, false, 0, false}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(GUI::KeyC::FunctionKeyName(oCase.unKey));
        SelectJobControllerC* poController = Start(m_oTps.Get(), m_oGps.Get());
        // Goes through the application manager instead of calling the handler as the tests above
        // do, so the routing of the key is covered too.
        EXPECT_EQ(oCase.bTaken, GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Function(oCase.unKey)));
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_EQ(oCase.lExit, m_poApplication->m_lExit);
        // After a closing key the controller may already be gone, so it is asked for its settings
        // only when the page stayed.
        if (oCase.lExit == 0)
        {
            EXPECT_EQ(oCase.bSettingsOpen, poController->GetController(SelectJobControllerC::CTL_CONFIG) != nullptr);
        }
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}
} // namespace
} // namespace StakeoutTest
