// The GNSS measuring controller's store: the occupied point and its set-out results in one
// transaction of the measurement job, the last point and the next id only after it. A
// failed write of either leaves no point, keeps the occupation and its id for F1 to store
// again, once.
#include "ABL/AppSystemInfoC.h"
#include "ABL/IdGeneratorC.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_GpsRoadModel.h"
#include "CV_MeasController.h"
#include "CV_ModelManager.h"
#include "CV_RoadConfigModel.h"
#include "CV_SetoutMethodContainer.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GUI/ModelHandlerC.h"
#include "Kesta/ReceiverC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbStorageC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace
{
using Kesta::ReceiverC;
using RM = CV::RoadConfigModelC;

// The origin at 47.2 degrees north and 8.4 degrees east is shifted to 2000, 5000. CNV_Foot stands
// close to it, so the occupied point gets small positive coordinates in this system.
constexpr const char* SITE_SYSTEM = "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 +datum=WGS84 +units=m";

class GpsStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps runs at the same time out of each other's folder, and remove_all
        // clears what a stopped run with the same id left behind.
        m_oDir = std::filesystem::temp_directory_path() / ("corvanegps-store-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oDir.string()));
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Meas"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Meas"));
        m_oJob.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"Site"), SITE_SYSTEM);
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &m_oJob, m_oJob.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        CV::ConfigI* poConfig = CV::ConfigContainerC::Instance()->GetActiveConfig();
        ASSERT_NE(nullptr, poConfig);
        poConfig->GetSetoutMethodContainer()->SetActiveSetoutMethod(1);
        // With the clock virtual, Wait moves the time on by hand and an occupation costs no real
        // seconds.
        GUI::ClockC::Instance().SetVirtual(true);
        ReceiverC::Instance().Reset();
        ReceiverC::Instance().SwitchOn();
        ReceiverC::Instance().SetRover(CNV_Foot());
        m_oRoadHolder.SetModel(m_poRoadModel);
        // A road model still registered under MODEL_Road is taken out first, so that the manager
        // ends up holding this fixture's model.
        if (CV::ModelManagerC::Instance()->GetModel(CV::MODEL_Road) != nullptr)
        {
            CV::ModelManagerC::Instance()->RemoveModel(CV::MODEL_Road);
        }
        ASSERT_TRUE(CV::ModelManagerC::Instance()->AddModel(m_poRoadModel, CV::MODEL_Road));
        m_poController = std::make_unique<CV::MeasControllerC>();
        ASSERT_TRUE(m_poController->SetModel(m_poRoadModel));
        m_poRoadModel->StartPositionUpdates();
        m_poController->GetPointStore()->Activate(true);
        m_poController->GetSurveyModel()->SetPointId(StringC(L"G1"));
        // OLD differs from G1, the id of the next point, so the checks can tell a last point left
        // alone from one written by a store.
        ASSERT_TRUE(Config()->SetItemVal(RM::MI_strLastPoint, StringC(L"OLD")));
    }
    void TearDown() override
    {
        // The fault is armed through static calls and so outlives a fixture. gtest runs TearDown
        // even after a fatal failure, which makes this the place to disarm it for the next test.
        ODM::DbFaultC::Clear();
        m_poRoadModel->StopPositionUpdates();
        // The controller goes first because it was given the road model; the manager and the
        // holder let go of the model after it. Queued events are dispatched while the job is still
        // open, before it is cleared and closed.
        m_poController.reset();
        CV::ModelManagerC::Instance()->RemoveModel(CV::MODEL_Road);
        m_oRoadHolder.SetModel(nullptr);
        ReceiverC::Instance().Reset();
        GUI::AppManagerC::Instance().DispatchEvents();
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }
    static SensorData::PositionC CNV_Foot()
    {
        // Longitude comes first and both angles are radians: 0.1466 is about 8.3996 degrees and
        // 0.8238 about 47.2003, some tens of metres from the origin of SITE_SYSTEM.
        SensorData::PositionC oFoot(0.1466, 0.8238, 400.0, 3, SensorData::PositionC::CK_Geodetic);
        oFoot.SetGeodeticDatum(SensorData::PositionC::GD_Global);
        oFoot.SetHeightKind(SensorData::PositionC::HK_Ellipsoidal);
        return oFoot;
    }
    static RM* Config() { return CV::ConfigContainerC::Instance()->GetActiveRoadConfigModel(); }
    static void Wait(int64_t llMs) { GUI::AppManagerC::Instance().AdvanceClock(llMs); }
    // The first F1 starts the occupation, three virtual seconds pass, and the second ends it in
    // MS_Finished; storing is left to StoreMeasurement. A failing ASSERT here returns from Occupy
    // alone, not from the test that called it.
    void Occupy()
    {
        m_poController->OnF1Pressed();
        Wait(3000);
        m_poController->OnF1Pressed();
        ASSERT_EQ(GBL::MeasurementC::MS_Finished, m_poController->GetState());
    }
    std::vector<ODM::DbObjectC> Points() const { return m_oJob.FindPoints(ODM::DbPointFilterS()); }
    StringC LastPoint() const
    {
        StringC strLast;
        Config()->GetItemVal(RM::MI_strLastPoint, strLast);
        return strLast;
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
    CV::GpsRoadModelC* m_poRoadModel = new CV::GpsRoadModelC();
    GUI::ModelHandlerC m_oRoadHolder;
    std::unique_ptr<CV::MeasControllerC> m_poController;
};

TEST_F(GpsStoreTest, AFailedWriteOfThePointOrOfItsResultsStoresNothingAndTheRetryStoresOnceUnderTheSameId)
{
    // The point, its WGS84 record, then the set-out results.
    const struct
    {
        const char* pszOperation;
        // Counts the calls of the operation from 1. CreateRecord with 2 lets the point and its
        // WGS84 record through and fails on the results, so an empty job afterwards shows that
        // what was already written is taken back.
        unsigned nOccurrence;
    } aFaults[] = {{"StorePoint", 1}, {"CreateRecord", 2}};
    for (const auto& oFault : aFaults)
    {
        SCOPED_TRACE(oFault.pszOperation);
        Occupy();
        ODM::DbFaultC::FailAt(oFault.pszOperation, oFault.nOccurrence);
        EXPECT_FALSE(m_poController->StoreMeasurement());
        // Disarmed before the job is queried, so that the checks below read it undisturbed.
        ODM::DbFaultC::Clear();
        EXPECT_TRUE(Points().empty()) << "never a point without its results";
        EXPECT_EQ(GBL::MeasurementC::MS_Finished, m_poController->GetState()) << "F1 stores again";
        EXPECT_EQ(StringC(L"G1"), m_poController->GetSurveyModel()->GetPointId());
        EXPECT_EQ(StringC(L"OLD"), LastPoint()) << "no last point that is not in the job";
        // Drops the finished occupation so that the next Occupy begins from idle; the id is still
        // G1 then.
        m_poController->ResetToIdle();
    }
    Occupy();
    ASSERT_TRUE(m_poController->StoreMeasurement());
    // Two failed stores and one good one must add up to exactly one point.
    ASSERT_EQ(1U, Points().size());
    ODM::DbPointS oPoint;
    ASSERT_TRUE(m_oJob.LoadPoint(Points()[0], oPoint));
    EXPECT_EQ(StringC(L"G1"), oPoint.m_strId);
    EXPECT_FALSE(m_oJob.FindRecord(Points()[0], "CVStringlinePoints").IsNull());
    EXPECT_EQ(StringC(L"G1"), LastPoint());
    EXPECT_EQ(StringC(L"G2"), m_poController->GetSurveyModel()->GetPointId());
    EXPECT_EQ(GBL::MeasurementC::MS_Idle, m_poController->GetState());
}
} // namespace
