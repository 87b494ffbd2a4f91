/*
 * Sets up one stake-out controller inside an application, with a design job and a measurement job
 * in a temporary directory, a virtual clock and message boxes that are recorded instead of shown.
 * SetUp connects settings, model, controller and application but does not start them, so a test
 * can first put start values into the model and points into the jobs. Start then hands the
 * application to the manager, and FeedPosition sends a position through the model as the sensor
 * would. Jobs, clock, database faults and the message answer are global, so TearDown has to undo
 * them; some tests call it and SetUp again to begin a case afresh.
 */
#pragma once
// The test sensor's stake-out controller in an application, on a design and a measurement
// job of their own.
#include "ABL/AppSystemInfoC.h"
#include "ABLMap/MapDialogC.h"
#include "GUI/MapSymbols.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ClockC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbStorageC.h"
#include "STO_StakeoutController.h"
#include "StakeoutTestSupport.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace StakeoutTest
{
using SensorData::PositionC;

// The test sensor's controller: it counts what the framework asks of the sensor.
class TestStakeoutControllerC : public STO::StakeoutControllerC
{
public:
    // Returns a member, so the map lives as long as the controller and tests can look into its
    // layers through m_oMap.
    ABL::MapDialogC* GetMapDialog() override { return &m_oMap; }
    unsigned int GetTargetBitmapIndex() override { return GUI::MB_Prism; }
    void UpdateBullsEye() override { ++m_nBullsEye; }
    void UpdateDisplay() override { ++m_nDisplay; }
    // Notes the ids and then passes the call on, so the base still does its own work when a child
    // controller ends.
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override
    {
        m_vClosed.emplace_back(lCtrlId, lExitCode);
        STO::StakeoutControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    }
    std::vector<std::pair<long, long>> m_vClosed;
    int m_nBullsEye = 0;
    int m_nDisplay = 0;
    ABL::MapDialogC m_oMap;
};

// Only remembers the exit code and does not call the base, so a test can read how the controller
// under test was closed.
class RecordingApplicationC : public GUI::ApplicationC
{
public:
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override { m_lClosedWith = lExitCode; }
    long m_lClosedWith = 0;
};

class StakeoutControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Before any object reads the clock: a time taken from the real clock and compared
        // with the virtual one depends on how long the machine has been up.
        GUI::ClockC::Instance().SetVirtual(true);
        char szTemplate[] = "/tmp/stoctl-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poDesign = OpenJob(L"Design", ABL::AppSystemInfoC::JM_DataJob);
        m_poMeas = OpenJob(L"Meas", ABL::AppSystemInfoC::JM_MeasJob);
        // Built from the inside out: the model needs the settings, the controller needs the model,
        // and the application gets the finished controller. All three are kept as plain pointers
        // so that tests can reach them.
        m_poModel = new TestStakeoutModelC(m_oConfig.Get());
        m_poController = new TestStakeoutControllerC();
        m_poController->SetModel(m_poModel);
        m_poApplication = new RecordingApplicationC();
        m_poApplication->AddController(100, m_poController, true);
        UTL::ClearAssertionReports();
        m_vlMessages.clear();
        // Records the number of each box and returns no key, so a test does not wait for a user.
        // The lambda captures this fixture, which is why TearDown replaces it with null.
        Manager().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vlMessages.push_back(oBox.GetMessageNumber());
            return std::optional<GUI::KeyC>();
        });
    }
    void TearDown() override
    {
        // An application that never ran is not the manager's to delete.
        if (!m_bStarted)
        {
            delete m_poApplication;
        }
        Manager().DeleteApplications();
        Manager().SetModalAnswer(nullptr);
        GUI::ClockC::Instance().SetVirtual(false);
        // A fault that was set but not reached would otherwise strike a database call of the next
        // test.
        ODM::DbFaultC::Clear();
        // The global entries hold bare pointers to the databases, so they are cleared before the
        // databases are destroyed below. The DTM entry is cleared as well, although SetUp does not
        // fill it.
        for (long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob,
                           ABL::AppSystemInfoC::JM_DtmJob})
        {
            ABL::AppSystemInfoC::Instance()->ClearJob(lKind);
        }
        m_poDesign.reset();
        m_poMeas.reset();
        std::filesystem::remove_all(m_strRoot);
    }
    static GUI::AppManagerC& Manager() { return GUI::AppManagerC::Instance(); }
    // The caller owns the database, while the global instance only gets its address. The result
    // must therefore be kept until the entry is cleared, as the two members do.
    std::unique_ptr<ODM::DbDatabaseC> OpenJob(const wchar_t* pszName, long lKind)
    {
        auto poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        poJob->OpenJob(StringC(pszName), ODM::DbDatabaseC::OM_OpenOrCreate);
        ABL::AppSystemInfoC::Instance()->SetJob(lKind, poJob.get(), ODM::JobInfoC(), ODM::DEV_LocalMemory);
        return poJob;
    }
    static void StorePoint(ODM::DbDatabaseC& oJob, const wchar_t* pszId, double dEast, double dNorth,
                           short nKind = PositionC::CK_Grid)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_dHeight = 10.0;
        oPoint.m_nCoordSystemKind = nKind;
        oJob.StorePoint(oPoint);
    }
    void Start()
    {
        m_bStarted = true;
        Manager().StartApplication(m_poApplication, 4711);
    }
    // The coordinates are the same each time. Only the kind differs, as the tests depend on that
    // and on the time since the last update.
    void FeedPosition(short nKind)
    {
        m_poModel->OnSensorRecord(TPI::MeasDataC(), PositionC(1.0, 2.0, 3.0, 3, nKind));
    }

    std::string m_strRoot;
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDesign;
    std::unique_ptr<ODM::DbDatabaseC> m_poMeas;
    // Made once per fixture object and not by SetUp, so settings changed in one case are still
    // there after a TearDown and SetUp within the same test.
    HeldC<TestConfigModelC> m_oConfig{new TestConfigModelC()};
    TestStakeoutModelC* m_poModel = nullptr;
    TestStakeoutControllerC* m_poController = nullptr;
    RecordingApplicationC* m_poApplication = nullptr;
    bool m_bStarted = false;
    // Numbers of the boxes in the order they came up; empty means that no box was shown.
    std::vector<long> m_vlMessages;
};
} // namespace StakeoutTest
