// The GNSS road model: every receiver position becomes the set-out model's position in the
// job's grid, lowered by an antenna height changed since the epoch; a position that does
// not convert resets the results and keeps the position before; the sensor position and
// the target height come from the receiver. The stringline method recomputes without a
// layer here: its results are not these tests' matter.
#include "ABL/AppSystemInfoC.h"
#include "CVT/ConverterC.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_GpsRoadModel.h"
#include "CV_ModelManager.h"
#include "CV_RoadConfigModel.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GBL/SurveyModelC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GUI/ModelHandlerC.h"
#include "Kesta/ReceiverC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbStorageC.h"
#include "SensorData/AntennaSetupC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
using Kesta::ReceiverC;
using SensorData::PositionC;

// A transverse Mercator grid in metres with scale 1 and its origin at 2000 east, 5000 north. A
// test point such as 2050, 5030 thus lies 50 m east and 30 m north of the origin, close enough for
// conversions to stay within the 1e-4 tolerances.
constexpr const char* SITE_SYSTEM = "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 +datum=WGS84 +units=m";

class GpsRoadModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's data.
        m_oDir = std::filesystem::temp_directory_path() / ("corvanegps-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        // The data root comes before the connection opens and the job is created, so that both
        // work in the temporary folder.
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oDir.string()));
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Meas"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Meas"));
        // The grid coordinates expected in the tests are in this system; it must be set before the
        // first epoch is converted.
        m_oJob.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"Site"), SITE_SYSTEM);
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &m_oJob, m_oJob.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        CV::ConfigI* poConfig = CV::ConfigContainerC::Instance()->GetActiveConfig();
        ASSERT_NE(nullptr, poConfig);
        poConfig->GetSetoutMethodContainer()->SetActiveSetoutMethod(1);
        ASSERT_NE(nullptr, Setout());
        // With the virtual clock, time moves when Epoch() advances it, so the tests do not wait
        // for real seconds.
        GUI::ClockC::Instance().SetVirtual(true);
        ReceiverC::Instance().Reset();
        // The antenna set-up is shared state too: the height test leaves it at 0.0, and the other
        // tests count on 2.0.
        SensorData::AntennaSetupC::ResetCurrent();
        ReceiverC::Instance().SwitchOn();
        m_oRoadHolder.SetModel(m_poModel);
        // The set-out methods find the road model in the model manager.
        if (CV::ModelManagerC::Instance()->GetModel(CV::MODEL_Road) != nullptr)
        {
            CV::ModelManagerC::Instance()->RemoveModel(CV::MODEL_Road);
        }
        ASSERT_TRUE(CV::ModelManagerC::Instance()->AddModel(m_poModel, CV::MODEL_Road));
        m_poSurvey = new GBL::SurveyModelC(0);
        m_oHolder.SetModel(m_poSurvey);
        ASSERT_TRUE(m_poModel->SetSurveyModel(m_poSurvey));
        // Attached last, when job, set-out model and survey model are all in place, because
        // positions can arrive from here on.
        m_poModel->AttachPosition();
    }
    void TearDown() override
    {
        // The reverse of SetUp: updates stop first, then the manager gives up the model before its
        // holder does, and the job closes before its folder is removed.
        m_poModel->DetachPosition();
        CV::ModelManagerC::Instance()->RemoveModel(CV::MODEL_Road);
        m_oRoadHolder.SetModel(nullptr);
        m_oHolder.SetModel(nullptr);
        ReceiverC::Instance().Reset();
        // Runs events still queued while the job is open.
        GUI::AppManagerC::Instance().DispatchEvents();
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }
    static CV::SetoutModelC* Setout() { return CV::ConfigContainerC::Instance()->GetActiveSetoutModel(); }
    // The rover's pole foot at grid coordinates of the site, and the epoch that reports it.
    void Epoch(double dEast, double dNorth, double dHeight)
    {
        ReceiverC::Instance().SetRover(CVT::ConverterC().ToWgs84(PositionC(dEast, dNorth, dHeight, 3, PositionC::CK_Grid)));
        // One second lets the receiver produce an epoch with the new rover position; the id read
        // next is then that epoch's.
        GUI::AppManagerC::Instance().AdvanceClock(1000);
        Kesta::ReceiverC::EpochS oEpoch;
        ASSERT_TRUE(ReceiverC::Instance().GetPosition(ReceiverC::Instance().GetCurrentPositionId(), oEpoch));
        // The epoch is handed to the survey model directly, which passes it on to the road model
        // set up with it.
        m_poSurvey->OnEpoch(oEpoch);
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
    CV::GpsRoadModelC* m_poModel = new CV::GpsRoadModelC();
    GUI::ModelHandlerC m_oRoadHolder;
    GBL::SurveyModelC* m_poSurvey = nullptr;
    GUI::ModelHandlerC m_oHolder;
};

TEST_F(GpsRoadModelTest, EachPositionUpdatesTheSetoutModelAndTheOneBeforeMovesToItems99And13)
{
    // The configuration is shared between tests, so the old setting is kept here and written back
    // below.
    bool bDistanceOnly = false;
    CV::RoadConfigModelC* poConfig = CV::ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    ASSERT_TRUE(poConfig->GetItemVal(CV::RoadConfigModelC::MI_bUpdateOnlyIsDistance, bDistanceOnly));
    // Switched on to show that it does not hold back receiver positions: both epochs below must
    // still update the model.
    ASSERT_TRUE(poConfig->SetItemVal(CV::RoadConfigModelC::MI_bUpdateOnlyIsDistance, true));
    Epoch(2050.0, 5030.0, 100.0);
    const double dFirstTime = Setout()->GetDouble(CV::MVI_BulTimAct).GetDbl();
    Epoch(2051.0, 5031.0, 101.0);
    EXPECT_TRUE(m_poModel->IsContinuousUpdate()) << "every position, a distance or not";
    EXPECT_TRUE(m_poModel->IsProjectionValid());
    EXPECT_NEAR(2051.0, Setout()->GetPoint(CV::MVI_ActPnt).GetX(), 1e-4);
    EXPECT_NEAR(101.0, Setout()->GetPoint(CV::MVI_ActPnt).GetZ(), 1e-4);
    EXPECT_NEAR(2050.0, Setout()->GetPoint(CV::MVI_PrvPnt).GetX(), 1e-4);
    EXPECT_DOUBLE_EQ(dFirstTime, Setout()->GetDouble(CV::MVI_BulTimPrv).GetDbl());
    poConfig->SetItemVal(CV::RoadConfigModelC::MI_bUpdateOnlyIsDistance, bDistanceOnly);

    // A position that does not convert resets the results (5002), and is written nowhere:
    // no recomputation (5005) shifts the positions.
    CVT::ConverterC::FailNext();
    Epoch(2060.0, 5040.0, 100.0);
    EXPECT_FALSE(m_poModel->IsProjectionValid());
    EXPECT_NE(2060.0, Setout()->GetPoint(CV::MVI_ActPnt).GetX());
    // After two epochs the current position was 2051 and the previous one 2050. Had the failed
    // epoch shifted them, 2051 would stand here.
    EXPECT_NEAR(2050.0, Setout()->GetPoint(CV::MVI_PrvPnt).GetX(), 1e-4);
}

TEST_F(GpsRoadModelTest, AnAntennaHeightChangedSinceTheEpochMovesThePositionByTheDifference)
{
    Epoch(2050.0, 5030.0, 100.0);
    // The height held at the epoch, from which the differences below are counted.
    EXPECT_FLOAT_EQ(2.0F, m_poModel->GetTargetHeight());
    for (const double dHeld : {2.35, 1.8, 0.0})
    {
        SCOPED_TRACE(dHeld);
        SensorData::AntennaSetupC oSetup;
        oSetup.SetMeasuredHeight(dHeld);
        ASSERT_TRUE(oSetup.Set(SensorData::AntennaSetupC::SET_Current));
        // Called without a new epoch, so each round starts again from the same position at 100.0
        // and not from the result of the round before.
        m_poModel->OnPositionUpdate(0, 0);
        // A higher antenna puts the pole foot lower. 2.35 gives a difference of 0.35 and a height
        // of 99.65; 1.8 gives -0.2 and 100.2; 0.0 gives -2.0 and 102.0.
        const float fDifference = static_cast<float>(dHeld) - 2.0F;
        EXPECT_NEAR(100.0 - static_cast<double>(fDifference), Setout()->GetPoint(CV::MVI_ActPnt).GetZ(), 1e-6);
    }
}

TEST_F(GpsRoadModelTest, TheSensorPositionIsTheReceiversOwnInTheGridOrNone)
{
    // Recognisable values, so the check after the failed call shows that the caller's point is
    // left untouched.
    GMP::Point3DC oPoint(1.0, 2.0, 3.0);
    EXPECT_FALSE(m_poModel->GetStationPoint(oPoint)) << "no epoch yet";
    EXPECT_DOUBLE_EQ(1.0, oPoint.GetX());
    Epoch(2050.0, 5030.0, 100.0);
    ASSERT_TRUE(m_poModel->GetStationPoint(oPoint));
    EXPECT_NEAR(2050.0, oPoint.GetX(), 1e-4);
    // The pole foot at 100.0 plus the antenna height of 2.0: the sensor position is not lowered to
    // the ground as the set-out position is.
    EXPECT_NEAR(102.0, oPoint.GetZ(), 1e-4) << "the antenna's phase centre";
    // The code is static and stays until it is set again, unlike FailNext() in the first test, so
    // it must go back to 0 before the test ends.
    CVT::ConverterC::SetFailureCode(CVT::ConverterC::ERR_OnDemand);
    GMP::Point3DC oKept(7.0, 8.0, 9.0);
    EXPECT_FALSE(m_poModel->GetStationPoint(oKept));
    EXPECT_DOUBLE_EQ(7.0, oKept.GetX());
    CVT::ConverterC::SetFailureCode(0);
}
} // namespace
