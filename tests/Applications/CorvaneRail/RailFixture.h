/*
 * Builds and takes down the surroundings a rail test runs in. SetUp points storage and settings at
 * a fresh folder, checks that the rail configuration is the active one and installs the callback
 * that records and answers message boxes. TearDown undoes this by hand, because the containers and
 * models are singletons that outlive a test. A test that needs track data calls UseDemoRail first;
 * LoadLayer and UseTrackWithoutRails then take their layers from the job it opened.
 */
#pragma once
// The rail configuration as the rail library's load leaves it, a temporary data folder
// with the demo track imported as the rail job, assertion reports and message boxes
// recorded (each box answered with F6 unless the test queues other keys).
#include "CVL_RailConfig.h"
#include "CVL_RailConfigModel.h"
#include "CVL_RailLayer.h"
#include "CVL_RulesConnector.h"
#include "CVL_TaskOWizardModel.h"
#include "ABL/AppSystemInfoC.h"
#include "ABLPorts/SerialPortServiceC.h"
#include "CV_ConfigContainer.h"
#include "CV_JobConfig.h"
#include "CV_PanelInfo.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_SetoutModel.h"
#include "CV_JobSelectionInfo.h"
#include "CV_ModelManager.h"
#ifdef RAIL_TEST_GNSS
#include "CV_GpsRoadModel.h"
#else
#include "CV_TpsRoadModel.h"
#endif
#include "OBS/SubjectC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/MessageDialogC.h"
#include "LandXmlToJbX/ImportCommand.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "SensorData/SimulatedGaugeDeviceC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace RailTest
{
struct BoxS
{
    long lNumber;
    std::string strText;
};

// The ids a subject announces, in order.
class ItemsHeardC : public OBS::ObserverC
{
public:
    // Keeps the event id alone; the subject and the last argument are dropped, and an id announced
    // twice is stored twice.
    void OnNotify(OBS::SubjectC*, long lEventId, long) override { m_vlHeard.push_back(lEventId); }
    std::vector<long> m_vlHeard;
};

class RailFixture : public ::testing::Test
{
protected:
    // The road model the methods compute from a position with, as in a running application.
    static void UseRoadModel()
    {
        // The model manager outlives the test, so the model an earlier test added is used again
        // instead of adding a second one.
        if (CV::ModelManagerC::Instance()->GetModel(CV::MODEL_Road) == nullptr)
        {
#ifdef RAIL_TEST_GNSS
            CV::ModelManagerC::Instance()->AddModel(new CV::GpsRoadModelC(), CV::MODEL_Road);
#else
            CV::ModelManagerC::Instance()->AddModel(new CV::TpsRoadModelC(), CV::MODEL_Road);
#endif
        }
    }

    void SetUp() override
    {
        UTL::ClearAssertionReports();
        // The process id keeps test programs running side by side apart, the test name the tests
        // within one program. Process 4711 running a test Foo gets corvane-rail-4711-Foo.
        m_oDir = std::filesystem::temp_directory_path() /
                 ("corvane-rail-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that broke off may have left a folder of the same name; its files must not reach
        // this test.
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oDir.string()));
        ConfigSetArchiveC::SetSettingsFolder((m_oDir / ABL::AppSystemInfoC::SETTINGS_FOLDER).string());
        // A fatal failure here ends SetUp and the test body is not run, but TearDown still is.
        ASSERT_EQ(Container()->GetActiveConfig(), Config());
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecBoxes.push_back({oBox.GetMessageNumber(), oBox.GetText().ToUtf8()});
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(GUI::FKEY_F6));
        });
    }

    void TearDown() override
    {
        // The callback captures this fixture, so it has to go before the fixture does.
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        // The job data holds a bare pointer to the database m_poJob owns; it is cleared before the
        // reset below destroys that database.
        Config()->GetJobConfig()->GetData()->m_poDatabase = nullptr;
        TaskModel()->Reset(0);
        // The methods and their models live as long as the library: each test starts afresh.
        CV::SetoutMethodContainerC* poMethods = Config()->GetSetoutMethodContainer();
        poMethods->SetActiveSetoutMethod(0);
        // Their one-time messages are armed again as define work does before each measuring.
        for (unsigned short un = 0; un < poMethods->GetSetoutMethodCount(); ++un)
        {
            poMethods->GetSetoutMethod(un)->Reset();
            poMethods->GetSetoutMethod(un)->GetSetoutModel()->ResetData(0);
        }
        Container()->SetCheckSetoutActive(false);
        // Dropping the instance also drops the SetUseAlignJob(true) of UseDemoRail, which would
        // otherwise reach the next test.
        CV::JobSelectionInfoC::DeleteInstance();
        // The order matters: the database was built on the connection, so it goes first, then the
        // connection closes, and only then is the folder with their data removed.
        m_poJob.reset();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }

    // The demo track (or another LandXML file) imported as the rail job, the job the rail
    // configuration has open.
    ODM::DbDatabaseC& UseDemoRail(const std::string& strFile = std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-rail.xml")
    {
        std::vector<std::string> vecArgs = {"fieldhost", "--import-landxml", strFile, "--job", "DemoRail", "--device",
                                            "local", "--data", m_oDir.string(), "--kind", "rail"};
        // The pointers lead into the strings of vecArgs, which therefore must not grow or change
        // from here until the command returns. The command gets 11 arguments, the program name
        // included.
        std::vector<char*> vecArgv;
        for (std::string& strArg : vecArgs)
        {
            vecArgv.push_back(strArg.data());
        }
        // The function returns a reference, so the fatal ASSERT macros cannot be used in it; a
        // failed import is reported and the steps below still run.
        EXPECT_EQ(0, LandXmlToJbX::RunLandXmlImportCommand(static_cast<int>(vecArgv.size()), vecArgv.data()));
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poJob->OpenJob(StringC(L"DemoRail"));
        CV::JobConfigDataS* poJobData = Config()->GetJobConfig()->GetData();
        // Only a loan: m_poJob stays the owner, and the pointer is good until TearDown.
        poJobData->m_poDatabase = m_poJob.get();
        poJobData->m_bBorrowed = true;
        CV::JobSelectionInfoC::Instance()->SetUseAlignJob(true);
        return *m_poJob;
    }

    // The rail task's layers loaded from the rail job; the layer of that name selected.
    GMP::RefCountPtrC<CVL::RailLayerC> LoadLayer(const std::string& strName)
    {
        // Each call starts from a reset model and reads the layers again, so a configuration item
        // changed before the call takes effect in the layers it returns.
        TaskModel()->Reset(1);
        EXPECT_TRUE(TaskModel()->GetLayerFromDb());
        for (size_t n = 0; n < TaskModel()->GetLayerCount(); ++n)
        {
            GMP::RefCountPtrC<KRT::LayerC> spLayer;
            TaskModel()->GetLayer(spLayer, n);
            if (spLayer && spLayer->GetName() == strName)
            {
                EXPECT_TRUE(TaskModel()->SetSelectedLayer(static_cast<int>(n)));
                // A layer of another type gives an empty pointer here, without a failure of its
                // own.
                return GMP::RefCountPtrC<CVL::RailLayerC>(dynamic_cast<CVL::RailLayerC*>(spLayer.Get()));
            }
        }
        // The failure is not fatal and the pointer returned is empty, so callers check it before
        // they use it.
        ADD_FAILURE() << "no layer " << strName;
        return GMP::RefCountPtrC<CVL::RailLayerC>();
    }

    // The demo track's centreline alone, without its rails, as the selected layer: a track
    // whose rails come from the nominal gauge.
    void UseTrackWithoutRails()
    {
        const GMP::RefCountPtrC<CVL::RailLayerC> spLoaded = LoadLayer("Track CL");
        ASSERT_TRUE(spLoaded);
        GMP::RefCountPtrC<KRT::StringlineC> spTrack;
        spLoaded->GetCentrelineStringline(spTrack);
        GMP::RefCountPtrC<CVL::RailLayerC> spBare(new CVL::RailLayerC());
        spBare->AddStringline(spTrack);
        // The centreline must be named before the check below, which refuses a layer without one.
        spBare->SetCentrelineId(spTrack->GetUniqueId());
        ASSERT_TRUE(spBare->CheckTrackDefinition(spBare));
        ASSERT_FALSE(spBare->HasFlags(CVL::RailLayerC::ST_RailsSorted));
        CV::LayerCollectionT& oLayers = TaskModel()->GetData()->m_oLayerCollection;
        const auto nIndex = static_cast<size_t>(TaskModel()->GetSelectedLayerIndex());
        // The bare layer takes the place of the loaded one and the other indices stay as they
        // were: with index 1, it goes in at 1, the loaded layer moves to 2 and is removed there.
        ASSERT_TRUE(oLayers.InsertItem(nIndex, GMP::RefCountPtrC<KRT::LayerC>(spBare.Get())));
        ASSERT_TRUE(oLayers.RemoveItem(nIndex + 1));
        ASSERT_TRUE(TaskModel()->SetSelectedLayer(static_cast<int>(nIndex)));
    }

    // The simulated gauge device on the cable port, its model chosen and connected.
    static void ConnectGaugeDevice(SensorData::SimulatedGaugeDeviceC::ProtocolE eProtocol, short nModel)
    {
        SensorData::SimulatedGaugeDeviceC& oDevice = SensorData::SimulatedGaugeDeviceC::Instance();
        ABL::SerialPortServiceC::DeviceS oLink;
        // Two directions are wired: bytes the program writes to the port go to the device, and the
        // sender set below brings the device's answers back through the same port.
        oLink.fnReceive = [&oDevice](const std::string& strBytes) { oDevice.OnReceived(strBytes); };
        oLink.fnOpenChanged = [&oDevice](bool bOpen) { oDevice.OnPortOpenChanged(bOpen); };
        ASSERT_TRUE(ABL::SerialPortServiceC::Instance().AttachDevice("RS232", oLink));
        oDevice.SetSender(
            [](const std::string& strBytes) { return ABL::SerialPortServiceC::Instance().WriteFromDevice("RS232", strBytes); });
        oDevice.SetProtocol(eProtocol, "RS232");
        // The model is chosen once the device is on the port and before Connect, so that the
        // connection is made for this model and finds something to talk to.
        ASSERT_TRUE(ConfigModel()->SetItemVal(CVL::RailConfigModelC::MI_nGaugeDeviceModel, nModel));
        ASSERT_TRUE(Config()->GetRulesConnector()->Connect());
    }

    // The expressions of the assertions reported since SetUp, or since a test last cleared them; a
    // test expects an empty list where nothing may assert.
    static std::vector<std::string> Assertions()
    {
        std::vector<std::string> vecTexts;
        for (const auto& oReport : UTL::GetAssertionReports())
        {
            vecTexts.push_back(oReport.strExpression);
        }
        return vecTexts;
    }

    static CV::ConfigContainerC* Container() { return CV::ConfigContainerC::Instance(); }
    static CVL::RailConfigC* Config()
    {
        // The cast gives null if the configuration found is of another type; the same holds for
        // the two models below.
        return dynamic_cast<CVL::RailConfigC*>(Container()->FindConfig(ODM::DbApplicationC::AT_Rail));
    }
    static CVL::RailConfigModelC* ConfigModel()
    {
        return dynamic_cast<CVL::RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(22));
    }
    static CVL::TaskObjectWizardModelC* TaskModel()
    {
        return dynamic_cast<CVL::TaskObjectWizardModelC*>(CV::ModelManagerC::Instance()->GetModel(23));
    }

    std::filesystem::path m_oDir;
    // Declared before m_poJob so that, by the reverse order of destruction, the connection
    // outlives the database even where TearDown did not finish.
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poJob;
    // Filled by the callback of SetUp in the order the boxes appear; a test running several cases
    // clears it between them.
    std::vector<BoxS> m_vecBoxes;
};
} // namespace RailTest
