// The stake-out applications: the settings of each registered sensor with the variant's DTM
// use, the controllers by id and exit code, the shared settings kept equal, and a point
// chosen before the start staked at once.
#include "ABL/AppSystemInfoC.h"
#include "ABL/SystemStateC.h"
#include "GUI/AppManagerC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "STO_ConfigController.h"
#include "STO_ControllerFactoryContainer.h"
#include "STO_ControllerFactoryI.h"
#include "STO_StakeoutController.h"
#include "STO_StakeoutDtmAndPointsAppl.h"
#include "STO_StakeoutExecTester.h"
#include "STO_StakeoutDtmOnlyAppl.h"
#include "STO_StakeoutNoDtmAppl.h"
#include "StakeoutTestSupport.h"
#include "GUI/MapSymbols.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace StakeoutTest
{
namespace
{
using STO::StakeoutApplC;

// Counts how often the application asks for one sensor's settings to be stored. The count is kept
// outside this object, in the factory that made it, so a test can still read it after the
// application and its controllers are gone.
class CountingConfigControllerC : public STO::ConfigControllerC
{
public:
    // The counter is bound by reference, so it has to outlive the controller. Here it is a member
    // of a factory in the fixture, and TearDown deletes the applications before that factory is
    // destroyed. The model is set at once, so the controller does not exist without its settings.
    CountingConfigControllerC(STO::ConfigModelC* poModel, int& nStores) : STO::ConfigControllerC(10005), m_nStores(nStores)
    {
        SetModel(poModel);
    }
    using STO::ConfigControllerC::StoreConfigData;
    // Counts the call and reports success without calling the base, so the base's storing does not
    // run in these tests. The using-declaration above keeps the base's other overloads of this
    // name callable, which the override would otherwise hide.
    bool StoreConfigData() override
    {
        ++m_nStores;
        return true;
    }

private:
    int& m_nStores;
};

// The least a concrete stake-out controller needs in order to be created and activated. It has no
// map dialog and draws nothing, since the application tests look at which controller is active and
// not at its pages.
class SensorStakeoutControllerC : public STO::StakeoutControllerC
{
public:
    // The settings model comes from the application, which got it earlier through the factory's
    // settings controller. It is wrapped in a new stake-out model, so that both controllers of a
    // sensor work on the same settings.
    explicit SensorStakeoutControllerC(STO::ConfigModelC* poConfig) { SetModel(new TestStakeoutModelC(poConfig)); }
    ABL::MapDialogC* GetMapDialog() override { return nullptr; }
    unsigned int GetTargetBitmapIndex() override { return GUI::MB_Prism; }
    void UpdateBullsEye() override {}
};

// A sensor's factory: its settings on a new model of its own, its stake-out controller.
class SensorFactoryC : public STO::ControllerFactoryI
{
public:
    // A null model asks for fresh settings, which the factory makes and remembers. A model passed
    // in is used as it is, and the remembered pointer stays unchanged. Either way the new
    // controller counts its stores in this factory, so the counts of the two sensors stay apart.
    STO::ConfigControllerC* CreateConfigController(GUI::ControllerC*, STO::ConfigModelC* poModel) override
    {
        if (poModel == nullptr)
        {
            m_poModel = new TestConfigModelC();
            poModel = m_poModel;
        }
        return new CountingConfigControllerC(poModel, m_nStores);
    }
    // Counted per call, so that a test can tell a controller made a second time from one that was
    // kept: the pointer alone could not show it, as a new object may get the old address.
    GUI::ControllerC* CreateStakeoutController(GUI::ApplicationC*, STO::ConfigModelC* poModel) override
    {
        ++m_nControllers;
        return new SensorStakeoutControllerC(poModel);
    }
    TestConfigModelC* m_poModel = nullptr;
    int m_nStores = 0;
    int m_nControllers = 0;
};

// Gives each application test a data job holding the point D7 and two sensor factories that are
// not registered yet. Factories, jobs and the measuring sensor are set in process-wide instances,
// so whatever a test sets there has to be taken back in TearDown, or the next test would start
// with it.
class StakeoutApplTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the unique name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char szTemplate[] = "/tmp/stoappl-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        // The root is set before the connection is opened and the job created, so that the job
        // lies under the temporary directory that TearDown removes.
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oData.OpenJob(StringC(L"Design"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(L"D7");
        oPoint.m_dEast = 10.0;
        m_oData.StorePoint(oPoint);
        // The instance is given the address of a fixture member. TearDown therefore clears this
        // entry before the database is closed and destroyed.
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DataJob, &m_oData, ODM::JobInfoC(), ODM::DEV_LocalMemory);
        // Reports are collected globally and the tests search them by text, so anything recorded
        // before this point must not count as a finding of the test.
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The applications go first, because their controllers may still use the factories, the
        // jobs and the settings. Only then are the pointers to the fixture's members taken out of
        // the global instances, and the files are removed last, after the database is closed.
        GUI::AppManagerC::Instance().DeleteApplications();
        STO::ControllerFactoryContainerC::Instance()->SetTpsFactory(nullptr);
        STO::ControllerFactoryContainerC::Instance()->SetGpsFactory(nullptr);
        // One test switches to the receiver, and the setting is global, so the total station is
        // put back for the tests that rely on it without setting it themselves.
        ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_TPS);
        ABL::SystemStateC::Instance()->ResetTaskJobs();
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DataJob);
        m_oData.Close();
        std::filesystem::remove_all(m_strRoot);
    }
    // Both entries are written on every call, null for a sensor that is to be absent. A loop can
    // therefore go from one combination to the next without a registration of the previous case
    // staying behind.
    void Register(bool bTps, bool bGps)
    {
        STO::ControllerFactoryContainerC::Instance()->SetTpsFactory(bTps ? &m_oTps : nullptr);
        STO::ControllerFactoryContainerC::Instance()->SetGpsFactory(bGps ? &m_oGps : nullptr);
    }
    // Hands the application to the manager, whose DeleteApplications call later removes it, and
    // returns the same pointer so that calls can be chained. The id is also the key under which
    // the exit code is asked for afterwards, so two applications whose codes are compared in one
    // test need different ids.
    StakeoutApplC* Start(StakeoutApplC* poApplication, long lId = 10005)
    {
        GUI::AppManagerC::Instance().StartApplication(poApplication, lId);
        return poApplication;
    }
    static void Dispatch() { GUI::AppManagerC::Instance().DispatchEvents(); }
    // Finds the id by comparing the active controller with the one stored under each known id, and
    // gives -1 when none matches. The null check is needed: with no active controller and no job
    // selection, null would equal null and CTL_SelectJob would be returned.
    static long ActiveId(const StakeoutApplC& oApplication)
    {
        for (const long lId : {StakeoutApplC::CTL_SelectJob, StakeoutApplC::CTL_PeglineGPS, StakeoutApplC::CTL_PeglineTPS})
        {
            if (oApplication.GetController(lId) != nullptr && oApplication.GetActiveController() == oApplication.GetController(lId))
                return lId;
        }
        return -1;
    }
    // Compares the whole recorded expression, not a part of it. The texts passed in must therefore
    // repeat the asserted source exactly, including odd spacing such as the blank before the
    // closing bracket in "SetActiveController(lCtrlID, true )".
    static bool Reported(const char* pszText)
    {
        const auto& vReports = UTL::GetAssertionReports();
        return std::any_of(vReports.begin(), vReports.end(),
                           [&](const UTL::AssertionReportS& o) { return o.strExpression == pszText; });
    }

    std::string m_strRoot;
    ODM::DbConnectionC m_oConnection;
    // Declared after the connection, because its initializer takes the connection's address and
    // members are destroyed in reverse order, the database first.
    ODM::DbDatabaseC m_oData{&m_oConnection};
    // The factories live as long as the fixture, so their counts run on over all applications of a
    // test. A test that wants the count of one step sets it to zero just before that step.
    SensorFactoryC m_oTps;
    SensorFactoryC m_oGps;
};

// Each variant has to write its own DTM use, 0, 1 or 2, into the settings of both sensors during
// the start, before the user has chosen a job.
TEST_F(StakeoutApplTest, EachVariantWritesItsDtmUseIntoBothSettingsBeforeJobSelection)
{
    Register(true, true);
    const struct
    {
        StakeoutApplC* poApplication;
        long lDtmUse;
    } aCases[] = {{new STO::StakeoutNoDtmApplC(), 0}, {new STO::StakeoutDtmOnlyApplC(), 1}, {new STO::StakeoutDtmAndPointsApplC(), 2}};
    for (const auto& oCase : aCases)
    {
        // The counts would otherwise still hold the stores of the previous variant, and the checks
        // for at least one store would pass without any new one.
        m_oTps.m_nStores = m_oGps.m_nStores = 0;
        StakeoutApplC* poApplication = Start(oCase.poApplication);
        ASSERT_NE(nullptr, poApplication->GetTpsConfigModel());
        ASSERT_NE(nullptr, poApplication->GetGpsConfigModel());
        EXPECT_EQ(oCase.lDtmUse, poApplication->GetTpsConfigModel()->GetDtmUse());
        EXPECT_EQ(oCase.lDtmUse, poApplication->GetGpsConfigModel()->GetDtmUse());
        EXPECT_GE(m_oTps.m_nStores, 1) << "the total station's settings stored";
        EXPECT_GE(m_oGps.m_nStores, 1) << "the receiver's settings stored";
        EXPECT_EQ(StakeoutApplC::CTL_SelectJob, ActiveId(*poApplication));
        EXPECT_EQ(nullptr, poApplication->GetController(StakeoutApplC::CTL_PeglineTPS)) << "no stake-out before the jobs";
        // The next variant is started under the same default id, so this application is removed
        // before the loop goes on.
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

// Two things decide separately. The registered factories determine which settings and stake-out
// controllers exist, and the active measuring system determines which of those controllers runs.
// With both registered, both controllers are made and only the choice differs.
TEST_F(StakeoutApplTest, TheFlowByRegisteredSensorsAndTheActiveMeasuringSystem)
{
    const struct
    {
        bool bTps;
        bool bGps;
        ABL::SystemStateC::MeasSensorE eSensor;
        long lActive;  // after job selection is left with 1
        bool bGpsController;
        bool bTpsController;
    } aCases[] = {{true, false, ABL::SystemStateC::SENSOR_TPS, StakeoutApplC::CTL_PeglineTPS, false, true},
                  {false, true, ABL::SystemStateC::SENSOR_GNSS, StakeoutApplC::CTL_PeglineGPS, true, false},
                  {true, true, ABL::SystemStateC::SENSOR_GNSS, StakeoutApplC::CTL_PeglineGPS, true, true},
                  {true, true, ABL::SystemStateC::SENSOR_TPS, StakeoutApplC::CTL_PeglineTPS, true, true},
                  // The receiver is the measuring system, its plug-in is not loaded: no controller runs.
                  {true, false, ABL::SystemStateC::SENSOR_GNSS, -1, false, true}};
    for (const auto& oCase : aCases)
    {
        Register(oCase.bTps, oCase.bGps);
        ABL::SystemStateC::Instance()->SetMeasSensor(oCase.eSensor);
        StakeoutApplC* poApplication = Start(new STO::StakeoutNoDtmApplC());
        EXPECT_EQ(oCase.bTps, poApplication->GetTpsConfigModel() != nullptr);
        EXPECT_EQ(oCase.bGps, poApplication->GetGpsConfigModel() != nullptr);
        // Leaves job selection as if the user had continued. The outcome is looked at only after
        // Dispatch, which lets the manager process the close and the application move on.
        poApplication->GetActiveController()->Close(StakeoutApplC::EC_Continue);
        Dispatch();
        const GUI::ControllerC* poActive = poApplication->GetActiveController();
        // When no stake-out controller can be activated, the active controller may be null or
        // still be the closing job selection. Both count as -1 here. Without the check for
        // closing, the second would be read as CTL_SelectJob.
        const long lActive = poActive == nullptr || poActive->IsClosing() ? -1 : ActiveId(*poApplication);
        EXPECT_EQ(oCase.lActive, lActive) << oCase.bTps << oCase.bGps << oCase.eSensor;
        EXPECT_EQ(oCase.bGpsController, poApplication->GetController(StakeoutApplC::CTL_PeglineGPS) != nullptr);
        EXPECT_EQ(oCase.bTpsController, poApplication->GetController(StakeoutApplC::CTL_PeglineTPS) != nullptr);
        if (oCase.lActive < 0)
        {
            EXPECT_TRUE(Reported("SetActiveController(lCtrlID, true )"));
        }
        GUI::AppManagerC::Instance().DeleteApplications();
        UTL::ClearAssertionReports();
    }
}

// With no factory at all, the start still returns, but each step that fails leaves its own
// assertion report: the one with the text "false", the creation of the job selection and its
// activation.
TEST_F(StakeoutApplTest, NoSensorRegisteredLeavesTheApplicationWithoutControllers)
{
    Register(false, false);
    StakeoutApplC* poApplication = Start(new STO::StakeoutNoDtmApplC());
    EXPECT_TRUE(Reported("false"));
    EXPECT_TRUE(Reported("CreateController(CTL_SelectJob)"));
    EXPECT_TRUE(Reported("SetActiveController(CTL_SelectJob, false )"));
    EXPECT_EQ(nullptr, poApplication->GetActiveController());
}

// The same key means different things at different places. ESC in the stake-out goes back to job
// selection, ESC in job selection ends the application, and EC_Quit ends it from the stake-out.
TEST_F(StakeoutApplTest, ExitCodesLeadBackToTheJobsOutOfTheApplicationOrQuit)
{
    Register(true, true);
    StakeoutApplC* poApplication = Start(new STO::StakeoutNoDtmApplC());
    poApplication->GetActiveController()->Close(StakeoutApplC::EC_Continue);
    Dispatch();
    ASSERT_EQ(StakeoutApplC::CTL_PeglineTPS, ActiveId(*poApplication));
    poApplication->GetActiveController()->Close(GUI::EC_KEY_ESC);
    Dispatch();
    EXPECT_EQ(StakeoutApplC::CTL_SelectJob, ActiveId(*poApplication));
    EXPECT_EQ(nullptr, poApplication->GetController(StakeoutApplC::CTL_PeglineGPS)) << "both sensors' controllers removed";
    EXPECT_EQ(nullptr, poApplication->GetController(StakeoutApplC::CTL_PeglineTPS));
    poApplication->GetActiveController()->Close(StakeoutApplC::EC_Continue);
    Dispatch();
    // One controller was made after each EC_Continue. The first was removed on the way back to the
    // jobs, so the count is 2 and not 1.
    EXPECT_EQ(2, m_oTps.m_nControllers) << "made anew after the jobs";
    // The call reports success although nothing is created, so a true result does not prove that a
    // controller exists. The lookup below shows that there is none.
    EXPECT_TRUE(poApplication->CreateController(5)) << "an id above 2 makes nothing";
    EXPECT_EQ(nullptr, poApplication->GetController(5));
    poApplication->GetActiveController()->Close(StakeoutApplC::EC_Quit);
    Dispatch();
    EXPECT_EQ(std::optional<long>(StakeoutApplC::EC_Quit), GUI::AppManagerC::Instance().GetExitCode(10005));

    // Started under a second id, so that its exit code is not mixed up with the EC_Quit already
    // kept for 10005.
    Start(new STO::StakeoutNoDtmApplC(), 10006)->GetActiveController()->Close(GUI::EC_KEY_ESC);
    Dispatch();
    EXPECT_EQ(std::optional<long>(GUI::EC_KEY_ESC), GUI::AppManagerC::Instance().GetExitCode(10006));
}

// A change of a shared setting in one model is copied to the other and stored there. The copy is
// itself a change, so it must not be sent back. The store counts show this: the receiving side
// goes up by one and the side that was changed stays where it was.
TEST_F(StakeoutApplTest, TheSharedSettingsFollowEachOtherOnceWithoutEcho)
{
    Register(true, true);
    StakeoutApplC* poApplication = Start(new STO::StakeoutNoDtmApplC());
    STO::ConfigModelC* poTps = poApplication->GetTpsConfigModel();
    STO::ConfigModelC* poGps = poApplication->GetGpsConfigModel();
    // The start itself stores the settings, so the counts begin at zero only from here.
    m_oTps.m_nStores = m_oGps.m_nStores = 0;
    poTps->SetBeepDist(4.5);
    EXPECT_DOUBLE_EQ(4.5, poGps->GetBeepDist());
    EXPECT_EQ(1, m_oGps.m_nStores) << "the receiver's settings saved";
    EXPECT_EQ(0, m_oTps.m_nStores) << "no echo";
    // The difference of 1e-11 is below the 1e-10 at which two values count as different, so the
    // receiver's count stays at 1.
    poTps->SetBeepDist(4.5 + 1e-11);
    EXPECT_EQ(1, m_oGps.m_nStores) << "within 1e-10: nothing copied";
    // The opposite direction: now the total station receives the value, and its count goes from 0
    // to 1 for the first time.
    poGps->SetStakeMode(0);
    EXPECT_EQ(0, poTps->GetStakeMode());
    EXPECT_EQ(1, m_oTps.m_nStores);
    poGps->SetPosLimit(0.3);
    EXPECT_NE(0.3, poTps->GetPosLimit()) << "a setting of the sensor's own";
    poGps->SetPrefixorSuffixStr(StringC(L"Q"));
    EXPECT_EQ(StringC(L"Q"), poTps->GetPrefixorSuffixStr());
}

// A point chosen before the start takes the place of job selection, so the stake-out controller is
// active straight after Start, without any close or dispatch.
TEST_F(StakeoutApplTest, APreselectedPointSkipsJobSelectionAndTheTaskJobsAreReset)
{
    Register(true, false);
    // The preselection names its object by the database's own id together with the job it lies in,
    // so the id is looked up from the point's name first.
    const unsigned long ulUnique = m_oData.FindPoint(StringC(L"D7")).GetId();
    ABL::TaskParametersS oParameters;
    // Set to true so that the false read at the end shows that the start has reset the task,
    // rather than that the value was never set.
    oParameters.bUseDtm = true;
    ABL::SystemStateC::Instance()->SetPreselectedTask('P', {ABL::PreselectedObjectS{ulUnique, &m_oData}}, oParameters);
    StakeoutApplC* poApplication = Start(new STO::StakeoutNoDtmApplC());
    ASSERT_EQ(StakeoutApplC::CTL_PeglineTPS, ActiveId(*poApplication)) << "no job selection";
    EXPECT_TRUE(Reported("pDialog != 0")) << "this sensor's controller has no stake page";
    EXPECT_FALSE(ABL::SystemStateC::Instance()->GetTaskParameters().bUseDtm) << "the task's jobs reset";
}
} // namespace
} // namespace StakeoutTest

namespace StakeoutTest
{
namespace
{
// Compares with a default tester made on the spot instead of a fixed true or false, so the test
// holds whichever answer the framework gives.
TEST(StakeoutExecTesterTest, AnswersAsTheFrameworksDefaultAndKeepsItsArguments)
{
    STO::StakeoutExecTesterC oTester(10005, 1);
    EXPECT_EQ(ABL::DefaultExecuteTesterC().IsExecutable(), oTester.IsExecutable());
    EXPECT_EQ(10005, oTester.GetCommandId());
    EXPECT_EQ(1, oTester.GetFlag());
}
} // namespace
} // namespace StakeoutTest
