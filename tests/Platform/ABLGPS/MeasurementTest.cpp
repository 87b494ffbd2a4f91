// The GNSS measurement and survey model: occupations on the receiver's epochs, their mean
// reduced to the ground and converted into the job's grid, and the store of the point with
// its WGS84 position, all or nothing.
#include "ABL/AntennaHeightLineC.h"
#include "ABL/AppSystemInfoC.h"
#include "ABL/CoordQualityLineC.h"
#include "ABL/CurrentHeightLineC.h"
#include "ABL/Sun.h"
#include "CVT/ConverterC.h"
#include "GBL/MeasurementC.h"
#include "GBL/SurveyModelC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ControllerC.h"
#include "MAT/Angle.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "SensorData/AntennaSetupC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{
using Kesta::ReceiverC;
using SensorData::PositionC;

// A measuring job in UTM 32N, the receiver on with the rover standing and a measurement
// on a survey model.
class GpsMeasurementTest : public ::testing::Test
{
protected:
    // The order matters: the data root and folder are set before the connection opens, the job has
    // its grid before it becomes the measuring job, and the clock is virtual before the receiver
    // is switched on.
    void SetUp() override
    {
        // Process id and test name together keep runs that share the temporary directory apart.
        m_oDir = std::filesystem::temp_directory_path() /
                 ("ablgps-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oDir.string()));
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Meas"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Meas"));
        // UTM 32N covers 6 to 12 degrees east. The foot's longitude of 0.16 rad is about 9.2
        // degrees, close to the zone's middle meridian at 9.
        m_oJob.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"UTM"), "EPSG:32632");
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &m_oJob, m_oJob.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        // With a virtual clock, time moves only through Wait, so the number of epochs in an
        // occupation is exact and does not depend on the speed of the machine.
        GUI::ClockC::Instance().SetVirtual(true);
        // The receiver and the current antenna set-up are shared by the whole process. Both are
        // reset here so that a fix, rover or height from an earlier test does not carry over.
        ReceiverC::Instance().Reset();
        SensorData::AntennaSetupC::ResetCurrent();
        ReceiverC::Instance().SetRover(m_oFoot);
        ReceiverC::Instance().SwitchOn();
        m_oMeasurement.SetSurveyModel(&m_oModel);
        m_oMeasurement.GetPointStore()->Activate(true);
        m_oModel.SetPointId(StringC(L"G1"));
    }
    // Takes the set-up down from the outside in: the receiver goes quiet and pending events are
    // handled while the model still exists, then the job is withdrawn from the system info before
    // it closes, and the files go last.
    void TearDown() override
    {
        ReceiverC::Instance().Reset();
        GUI::AppManagerC::Instance().DispatchEvents();
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }
    // The receiver gives one epoch per 1000 ms of virtual time, so Wait(3000) in an occupation
    // makes three epochs. A height or fix set in a test reaches the model only with the next such
    // epoch.
    static void Wait(int64_t llMs) { GUI::AppManagerC::Instance().AdvanceClock(llMs); }
    // Start, three epochs, stop.
    void Occupy()
    {
        // A failed ASSERT returns from this helper only, not from the test that called it, so
        // callers check the state or the stored points themselves.
        ASSERT_TRUE(m_oMeasurement.StartOccupation());
        Wait(3000);
        ASSERT_TRUE(m_oMeasurement.StopOccupation());
    }
    // The filter is left at its defaults, and the tests take the size of the result as the number
    // of points in the job.
    std::vector<ODM::DbObjectC> Points() const { return m_oJob.FindPoints(ODM::DbPointFilterS()); }
    // The expected coordinates come from the converter and not from literals, so the tests check
    // what the model does with a position and not the projection's own numbers. It uses the
    // fixture's foot, even after a test has moved the receiver's rover.
    PositionC ExpectedGrid() const
    {
        PositionC oGrid;
        CVT::ConverterC().Convert(m_oFoot, oGrid);
        return oGrid;
    }

public:
    // Public because each TEST_F body is a derived class, and C++ does not let it form a pointer
    // to a protected member through the base class name. Only the last event is kept, so a test
    // that wants to see silence sets the field to 0 first.
    void OnModelEvent(long lEventId, long) { m_lLastModelEvent = lEventId; }

protected:
    long m_lLastModelEvent = 0;
    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
    // East comes before north, so this is longitude 0.16 rad and latitude 0.85 rad, about 9.2 and
    // 48.7 degrees. The 120 m are ellipsoidal and belong to the pole foot, not to the antenna.
    PositionC m_oFoot = []
    {
        PositionC oFoot(0.16, 0.85, 120.0, 3, PositionC::CK_Geodetic);
        oFoot.SetGeodeticDatum(PositionC::GD_Global);
        oFoot.SetHeightKind(PositionC::HK_Ellipsoidal);
        return oFoot;
    }();
    // Members are destroyed in reverse order, so the measurement goes before the model it points
    // to, and both go before the job and its connection. Keep this order when adding members.
    GBL::SurveyModelC m_oModel;
    GBL::MeasurementC m_oMeasurement;
};

// Follows one occupation through its states: idle refuses stop and store, start and stop lead to
// finished, and storing leads back to idle with the next id.
TEST_F(GpsMeasurementTest, AnOccupationAveragesItsEpochsAndStoresTheGroundPointWithItsWgs84PositionOnce)
{
    EXPECT_FALSE(m_oMeasurement.StopOccupation()) << "nothing occupies";
    EXPECT_FALSE(m_oMeasurement.StoreMeasurement()) << "state 1 stores nothing";
    const ODM::DbObjectC oJobRecord = m_oMeasurement.CreateJobRecord(StringC(L"ApplCorvane"), 3, 10040, 7);
    ASSERT_FALSE(oJobRecord.IsNull());
    ODM::DbApplicationC oApplication;
    ASSERT_TRUE(m_oJob.LoadApplication(oJobRecord, oApplication));
    EXPECT_EQ(3, oApplication.GetVersion()) << "sensor kind GNSS";
    // The same four arguments give back the id of the first record, so asking again does not add a
    // second one to the job.
    EXPECT_EQ(oJobRecord.GetId(), m_oMeasurement.CreateJobRecord(StringC(L"ApplCorvane"), 3, 10040, 7).GetId());
    // The record must be set before the point is stored, because its id is written into the
    // point's WGS84 record, where it is read back below.
    m_oMeasurement.GetPointStore()->SetJobRecord(oJobRecord);
    Occupy();
    EXPECT_EQ(GBL::MeasurementC::MS_Finished, m_oMeasurement.GetState());
    EXPECT_EQ(3U, m_oMeasurement.GetEpochCount());
    // The refused start leaves the finished occupation untouched: the store further down still
    // succeeds with it.
    EXPECT_FALSE(m_oMeasurement.StartOccupation()) << "a finished occupation is stored or dropped first";
    EXPECT_NE(0U, m_oModel.GetMeasData().unFlags & GBL::SurveyModelC::FLAG_Occupied);
    // No set-up was made in this test, so the 2.0 m are what ResetCurrent leaves as the current
    // height.
    EXPECT_FLOAT_EQ(2.0F, m_oModel.GetAntHeight());
    // Later epochs do not move the occupied point.
    ReceiverC::Instance().SetRover(PositionC(0.161, 0.85, 120.0, 3, PositionC::CK_Geodetic));
    // The rover has moved 0.001 rad in longitude, about 4.2 km at this latitude. If one of these
    // two epochs entered the mean, the stored easting would miss its 0.1 mm tolerance by far.
    Wait(2000);

    // Attached after the last epoch. The clock stands still from here on, so the event seen below
    // comes from storing and not from a new position.
    OBS::MemberCommandC<GpsMeasurementTest> oObserver(this, &GpsMeasurementTest::OnModelEvent);
    m_oModel.GetSubject().Attach(&oObserver);
    ASSERT_TRUE(m_oMeasurement.StoreMeasurement());
    EXPECT_EQ(ABL::SurveyModelC::EVT_DataChanged, m_lLastModelEvent) << "the lines show the next id";
    EXPECT_EQ(GBL::MeasurementC::MS_Idle, m_oMeasurement.GetState());
    EXPECT_EQ(0U, m_oModel.GetMeasData().unFlags & GBL::SurveyModelC::FLAG_Occupied);
    const std::vector<ODM::DbObjectC> vPoints = Points();
    ASSERT_EQ(1U, vPoints.size());
    ODM::DbPointS oPoint;
    ASSERT_TRUE(m_oJob.LoadPoint(vPoints[0], oPoint));
    const PositionC oGrid = ExpectedGrid();
    EXPECT_EQ(StringC(L"G1"), oPoint.m_strId);
    EXPECT_NEAR(oGrid.GetEast(), oPoint.m_dEast, 1e-4);
    EXPECT_NEAR(oGrid.GetNorth(), oPoint.m_dNorth, 1e-4);
    // The antenna stands at 120 + 2 = 122 m, and taking off the same 2 m gives 120 again. Without
    // the reduction 122 would be stored.
    EXPECT_NEAR(120.0, oPoint.m_dHeight, 1e-4) << "the antenna height is taken off";
    // The geodetic position is kept in a record of its own beside the grid point. The tolerance of
    // 1e-12 rad is about 0.006 mm on the ground, so the angles must be stored without rounding.
    const PositionC oWgs84 = GBL::SurveyModelC::ReadWgs84Position(m_oJob, vPoints[0]);
    ASSERT_EQ(3, oWgs84.GetDimension());
    EXPECT_NEAR(0.16, oWgs84.GetEast(), 1e-12);
    EXPECT_NEAR(0.85, oWgs84.GetNorth(), 1e-12);
    EXPECT_NEAR(120.0, oWgs84.GetHeight(), 1e-6);
    ODM::DbVariantC oRecordRef;
    ASSERT_TRUE(m_oJob.FindRecord(vPoints[0], GBL::SurveyModelC::WGS84_TABLE).GetField("JobRecord", oRecordRef));
    EXPECT_EQ(oJobRecord.GetId(), oRecordRef.GetULong());
    EXPECT_TRUE(m_oJob.FindRecord(vPoints[0], ABL::PointStoreC::MEAS_TABLE).IsNull())
        << "no total-station record on a GNSS point";
    // The id moves on only with a successful store. The measurement is idle by then, so the second
    // store is refused and the job still holds one point.
    EXPECT_EQ(StringC(L"G2"), m_oModel.GetPointId());
    EXPECT_FALSE(m_oMeasurement.StoreMeasurement()) << "the point is stored once";
    EXPECT_EQ(1U, Points().size());
}

// The job tells an EGM96 height from an ellipsoidal one: each stored point keeps the height
// kind and the datum kind the converter gave its grid position (the antenna height taken
// off an ellipsoidal height keeps it ellipsoidal).
TEST_F(GpsMeasurementTest, AStoredPointKeepsTheHeightKindAndDatumKindOfItsGridPosition)
{
    // The first definition names only the plane system and leaves the height ellipsoidal. The
    // second adds a vertical system, and the converter then gives heights above the geoid.
    const struct CaseS
    {
        const char* pszDefinition;
        short nHeightKind;
    } aCases[] = {{"EPSG:32632", PositionC::HK_Ellipsoidal}, {"EPSG:32632+5773", PositionC::HK_Orthometric}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszDefinition);
        // The system is changed before the occupation starts, so all its epochs are converted with
        // the definition of this case.
        m_oJob.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"UTM"), oCase.pszDefinition);
        Occupy();
        ASSERT_TRUE(m_oMeasurement.StoreMeasurement());
        ODM::DbPointS oPoint;
        // Relies on FindPoints listing points in the order they were stored: the last one belongs
        // to this case, and after the loop the first is ellipsoidal and the last orthometric.
        ASSERT_TRUE(m_oJob.LoadPoint(Points().back(), oPoint));
        EXPECT_EQ(oCase.nHeightKind, oPoint.m_nHeightKind);
        EXPECT_EQ(PositionC::GD_Local, oPoint.m_nDatumKind) << "the job's datum";
        EXPECT_EQ(PositionC::CK_Grid, oPoint.m_nCoordSystemKind);
    }
    ODM::DbPointS oEllipsoidal;
    ODM::DbPointS oOrthometric;
    ASSERT_TRUE(m_oJob.LoadPoint(Points().front(), oEllipsoidal));
    ASSERT_TRUE(m_oJob.LoadPoint(Points().back(), oOrthometric));
    // Both points come from the same foot. If only the height kind changed and the value stayed at
    // 120 m, the difference would be 0 and this check would fail.
    EXPECT_GT(std::fabs(oEllipsoidal.m_dHeight - oOrthometric.m_dHeight), 10.0) << "the geoid lies apart";
}

// The point is dated when it is written, as the total station's points are: a point dated
// by the receiver's clock of the day would be older than every point stored before it.
TEST_F(GpsMeasurementTest, AStoredPointIsDatedWhenItIsWritten)
{
    Occupy();
    // Read after the occupation has ended, so a date taken from one of its epochs would lie before
    // it. The second reading below closes the interval from above with the same clock.
    const double dBefore = ODM::DbStorageC::Now();
    ASSERT_TRUE(m_oMeasurement.StoreMeasurement());
    ODM::DbPointS oPoint;
    ASSERT_TRUE(m_oJob.LoadPoint(Points().at(0), oPoint));
    EXPECT_GE(oPoint.m_dCreated, dBefore);
    EXPECT_LE(oPoint.m_dCreated, ODM::DbStorageC::Now());
}

// StorePoint passes the new point to a callback that writes the record belonging to it. The
// callback's result decides whether the point stays in the job.
TEST_F(GpsMeasurementTest, AFailedRecordWriteLeavesNothingAndTheRetryStoresUnderTheSameId)
{
    Occupy();
    // A callback that returns false takes the point back out. The state stays finished and the id
    // stays G1, so the retry needs no new occupation and leaves no gap in the ids.
    EXPECT_FALSE(m_oMeasurement.StorePoint([](const ODM::DbObjectC&) { return false; }));
    EXPECT_TRUE(Points().empty());
    EXPECT_EQ(GBL::MeasurementC::MS_Finished, m_oMeasurement.GetState());
    EXPECT_EQ(StringC(L"G1"), m_oModel.GetPointId());
    int nWrites = 0;
    ASSERT_TRUE(m_oMeasurement.StorePoint(
        [&nWrites](const ODM::DbObjectC&)
        {
            ++nWrites;
            return true;
        }));
    // The callback runs exactly once for a successful store, so a caller can write its record
    // there without guarding against duplicates.
    EXPECT_EQ(1, nWrites);
    ASSERT_EQ(1U, Points().size());
    ODM::DbPointS oPoint;
    ASSERT_TRUE(m_oJob.LoadPoint(Points()[0], oPoint));
    EXPECT_EQ(StringC(L"G1"), oPoint.m_strId);
}

// Three ways to end without a result. Each must leave the measurement idle, since a finished state
// would block the next start.
TEST_F(GpsMeasurementTest, InterruptResetAndOccupationsWithoutAPositionEndIdle)
{
    struct CaseS
    {
        const char* pszName;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*pfnEnd)(GBL::MeasurementC&);
    };
    const CaseS aCases[] = {{"interrupt", [](GBL::MeasurementC& oM) { oM.Interrupt(); }},
                            {"reset", [](GBL::MeasurementC& oM) { oM.ResetToIdle(); }}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // The second case starts on the measurement the first one ended, which also shows that an
        // interrupted occupation can be followed by a new one at once.
        ASSERT_TRUE(m_oMeasurement.StartOccupation());
        Wait(2000);
        oCase.pfnEnd(m_oMeasurement);
        EXPECT_EQ(GBL::MeasurementC::MS_Idle, m_oMeasurement.GetState());
        EXPECT_EQ(0U, m_oMeasurement.GetEpochCount());
    }
    // Epochs go on without a fix but bring no position to average. Starting is still allowed; the
    // lack shows only at the stop, which returns false and yet ends the occupation.
    ReceiverC::Instance().SetFix(ReceiverC::FIX_None);
    ASSERT_TRUE(m_oMeasurement.StartOccupation());
    Wait(2000);
    EXPECT_EQ(1, m_oModel.GetState());
    EXPECT_FALSE(m_oMeasurement.StopOccupation()) << "no epoch had a position";
    EXPECT_EQ(GBL::MeasurementC::MS_Idle, m_oMeasurement.GetState());
    EXPECT_TRUE(Points().empty());
}

TEST_F(GpsMeasurementTest, TheAntennaSetUpLeavesTheGroundPointAndAFailedConversionLeavesNoGridPosition)
{
    // The antenna is raised and the position reduced by the same height, for example 120 + 1.5 -
    // 1.5, so the ground height stays at 120 m for each value. Zero is a valid height too.
    for (double dHeight : {0.0, 1.5, 2.0})
    {
        SCOPED_TRACE(dHeight);
        SensorData::AntennaSetupC oSetup;
        oSetup.SetMeasuredHeight(dHeight);
        ASSERT_TRUE(oSetup.Set(SensorData::AntennaSetupC::SET_Current));
        Wait(1000);
        EXPECT_FLOAT_EQ(static_cast<float>(dHeight), m_oModel.GetAntHeight());
        EXPECT_NEAR(120.0, m_oModel.GetPositionRecord().GetHeight(), 1e-4);
        EXPECT_NEAR(ExpectedGrid().GetEast(), m_oModel.GetPositionRecord().GetEast(), 1e-4);
        EXPECT_EQ(PositionC::CK_Grid, m_oModel.GetPositionRecord().GetCoordinateKind());
    }
    // The failure is set for the converter class as a whole and meets the next conversion. Do not
    // convert in the test between this line and the Wait, as that could use it up in place of the
    // model.
    CVT::ConverterC::FailNext();
    Wait(1000);
    // The failed epoch empties the grid position. Keeping the one from the epoch before would show
    // old coordinates as current.
    EXPECT_FALSE(m_oModel.GetPositionRecord().HasPlan());
    EXPECT_EQ(CVT::ConverterC::ERR_OnDemand, m_oModel.GetConversionError());
    ASSERT_TRUE(m_oMeasurement.StartOccupation());
    Wait(1000);
    EXPECT_EQ(0, m_oModel.GetConversionError()) << "the next epoch converts again";
}
} // namespace

namespace
{
// Two occupations of one id while averaging: the id stays, the counts, the limits of each
// mode and the averaged point follow the job, and the averaging view stores the mean.
TEST_F(GpsMeasurementTest, AveragingOccupationsOfOneIdReportsCountsLimitsAndTheirMean)
{
    EXPECT_EQ(ABL::PointStoreC::AVG_Off, m_oModel.GetAveragingMode());
    m_oModel.SetAveragingMode(ABL::PointStoreC::AVG_Automatic);
    // The mode is set on the model and read from the measurement's point store: both must agree,
    // because the store decides whether the id moves on.
    EXPECT_EQ(ABL::PointStoreC::AVG_Automatic, m_oMeasurement.GetPointStore()->GetAveragingMode());
    Occupy();
    ASSERT_TRUE(m_oMeasurement.StoreMeasurement());
    EXPECT_FALSE(m_oModel.HasAveragedPoint()) << "one measurement";
    EXPECT_EQ(StringC(L"G1"), m_oModel.GetPointId()) << "averaging measures the id again";
    // 0.08 m further east: the mean lies 0.04 m from each.
    const PositionC oGrid = ExpectedGrid();
    // Only the easting differs, so the mean is expected at + 0.04 m with the height unchanged. The
    // shift is made in the grid and converted back, because the rover takes a geodetic position.
    PositionC oEast(oGrid.GetEast() + 0.08, oGrid.GetNorth(), 120.0, 3, PositionC::CK_Grid);
    ReceiverC::Instance().SetRover(CVT::ConverterC().ToWgs84(oEast));
    Occupy();
    ASSERT_TRUE(m_oMeasurement.StoreMeasurement());
    EXPECT_EQ(2U, m_oModel.GetAveragingCount(ABL::PointAveragingC::CK_Averaged));
    EXPECT_EQ(2U, m_oModel.GetAveragingCount(ABL::PointAveragingC::CK_Listed));
    ASSERT_TRUE(m_oModel.HasAveragedPoint());
    EXPECT_NEAR(oGrid.GetEast() + 0.04, m_oModel.GetAveragedPoint().GetEast(), 1e-4);
    EXPECT_NEAR(120.0, m_oModel.GetAveragedPoint().GetHeight(), 1e-4);
    EXPECT_FALSE(m_oModel.AreAveragingLimitsExceeded()) << "0.04 m from the mean";
    // Automatic mode compares each point with the mean, 0.04 m away. Confirm mode compares the two
    // points with each other, 0.08 m apart, so the same data passes in one mode and exceeds in the
    // other.
    m_oModel.SetAveragingMode(ABL::PointStoreC::AVG_Confirm);
    EXPECT_TRUE(m_oModel.AreAveragingLimitsExceeded()) << "0.08 m apart";
    // 0.1 m is above the 0.08 m between the points, so the new limits are seen to apply at once,
    // without another measurement.
    m_oModel.SetAveragingLimits(0.1, 0.1);
    EXPECT_FALSE(m_oModel.AreAveragingLimitsExceeded());

    // The caller owns the controller made here. As a local it is destroyed before the fixture's
    // measurement and job, which it works on.
    std::unique_ptr<GUI::ControllerC> poAverage(m_oMeasurement.CreatePntAverageController(&m_oJob));
    poAverage->Setup();
    poAverage->OnF1Pressed();
    // The stored mean is a third point under the same id, so it is listed. Counting it as a
    // measurement would weight the mean with itself.
    EXPECT_EQ(3U, m_oModel.GetAveragingCount(ABL::PointAveragingC::CK_Listed));
    EXPECT_EQ(2U, m_oModel.GetAveragingCount(ABL::PointAveragingC::CK_Averaged)) << "the mean is not averaged again";
    // The points remain in the job, but with averaging off the model reports neither a mean nor a
    // limit.
    m_oModel.SetAveragingMode(ABL::PointStoreC::AVG_Off);
    EXPECT_FALSE(m_oModel.HasAveragedPoint());
    EXPECT_FALSE(m_oModel.AreAveragingLimitsExceeded());
}
} // namespace

namespace
{
// The GNSS side of the survey model as code without the GNSS library sees it.
TEST_F(GpsMeasurementTest, TheAccessorGivesTheGroundPositionAntennaHeightsAndTheSunsGridAzimuth)
{
    // The accessor is one of several bases of the model, so its address may differ from the
    // model's. The comparison below therefore casts first.
    ABL::GpsSurveyModelAccessorI* poAccessor = ABL::GpsSurveyModelAccessorI::Of(&m_oModel);
    ASSERT_EQ(static_cast<ABL::GpsSurveyModelAccessorI*>(&m_oModel), poAccessor);
    EXPECT_EQ(nullptr, ABL::GpsSurveyModelAccessorI::Of(nullptr));
    double dValue = 0.0;
    EXPECT_FALSE(poAccessor->GetBullsEyeValue(GBL::SurveyModelC::BULLSEYE_Sun, dValue)) << "no epoch yet";

    SensorData::AntennaSetupC oSlant;
    oSlant.SetMeasureKind(SensorData::AntennaSetupC::MK_Slant);
    oSlant.SetMeasuredHeight(1.5);
    oSlant.SetRadius(0.1);
    oSlant.SetOffset(0.05);
    ASSERT_TRUE(oSlant.Set(SensorData::AntennaSetupC::SET_Current));
    Wait(1000);
    // The slant height runs to the antenna's edge, so the vertical one is sqrt(2.25 - 0.01) +
    // 0.05, about 1.5467 m. True asks for this value, false for the 1.5 m as measured.
    const float fVertical = static_cast<float>(std::sqrt(1.5 * 1.5 - 0.1 * 0.1) + 0.05);
    EXPECT_FLOAT_EQ(fVertical, poAccessor->GetAntennaHeight(true));
    EXPECT_FLOAT_EQ(1.5F, poAccessor->GetAntennaHeight(false));
    EXPECT_FLOAT_EQ(fVertical, poAccessor->GetHeldAntennaHeight());
    float fData = 0.0F;
    ASSERT_TRUE(m_oModel.GetMeasData().GetAntHeight(fData));
    EXPECT_FLOAT_EQ(fVertical, fData);
    // Reducing by the slant 1.5 m in place of 1.5467 m would leave the foot almost 5 cm too high.
    EXPECT_NEAR(120.0, poAccessor->GetGpsPosition().GetHeight(), 1e-4) << "the pole foot";
    EXPECT_NEAR(0.85, poAccessor->GetGpsPosition().GetNorth(), 1e-12);
    // A height held now that no epoch has used yet.
    SensorData::AntennaSetupC oVertical;
    oVertical.SetMeasureKind(SensorData::AntennaSetupC::MK_Vertical);
    oVertical.SetMeasuredHeight(2.5);
    // A new AntennaSetupC starts from the current set-up, so the slant's offset of 0.05 must be
    // cleared here. Otherwise the held height would be 2.55 m.
    oVertical.SetOffset(0.0);
    ASSERT_TRUE(oVertical.Set(SensorData::AntennaSetupC::SET_Current));
    EXPECT_FLOAT_EQ(2.5F, poAccessor->GetHeldAntennaHeight());
    // The height of the last epoch stays until the next one arrives, since it is the one the
    // current position was reduced by.
    EXPECT_FLOAT_EQ(fVertical, poAccessor->GetAntennaHeight(true));

    // The sun's true azimuth at the foot less the grid's convergence there.
    ASSERT_TRUE(poAccessor->GetBullsEyeValue(GBL::SurveyModelC::BULLSEYE_Sun, dValue));
    // Latitude comes first here, unlike in PositionC. The clock has not moved since the model's
    // answer, so both use the same second and the tight tolerance holds.
    const double dTrue = MAT::ComputeSunAzimuth(0.85, 0.16, GUI::ClockC::Instance().GetUtcSeconds());
    // The subtraction can leave the normal range of an angle, so the result is normalized before
    // it is compared.
    const double dExpected = MAT::NormalizeAngle(dTrue - CVT::ConverterC().GetConvergence(0.85, 0.16));
    EXPECT_NEAR(dExpected, dValue, 1e-7);
    EXPECT_FALSE(poAccessor->GetBullsEyeValue(2, dValue)) << "north needs no value";
    ReceiverC::Instance().SetFix(ReceiverC::FIX_None);
    Wait(1000);
    EXPECT_FALSE(poAccessor->GetBullsEyeValue(GBL::SurveyModelC::BULLSEYE_Sun, dValue)) << "no position";
}
} // namespace

namespace
{
// Line 240 on a GNSS survey model shows and takes the height measured to the antenna; the
// next epoch is raised by it.
TEST_F(GpsMeasurementTest, TheAntennaHeightLineShowsAndTakesTheReceiversHeight)
{
    // The fixture's model is no line's to delete.
    m_oModel.AddRef();
    ABL::AntennaHeightLineC oLine;
    ASSERT_TRUE(oLine.SetModel(&m_oModel));
    oLine.Refresh();
    EXPECT_EQ(GUI::BaseCtrlC::CS_ReadWrite, oLine.GetCtrlState());
    EXPECT_DOUBLE_EQ(2.0, oLine.GetDistanceInputCtrl()->GetValue());
    // The rows run in order on the same line. The 0.0 expected for "-1" is the height the row
    // before it left.
    const struct
    {
        const char* pszText;
        double dHeld;
    } aCases[] = {{"1.65", 1.65}, {"0", 0.0}, {"-1", 0.0}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszText);
        oLine.OnTextEntered(StringC::FromUtf8(oCase.pszText));
        // A default-made set-up reads the current one, so this checks what the receiver will use
        // and not just what the line shows.
        EXPECT_DOUBLE_EQ(oCase.dHeld, SensorData::AntennaSetupC().GetMeasuredHeight());
        EXPECT_DOUBLE_EQ(oCase.dHeld, oLine.GetDistanceInputCtrl()->GetValue());
    }
    oLine.OnTextEntered(StringC(L"1.5"));
    Wait(1000);
    EXPECT_FLOAT_EQ(1.5F, m_oModel.GetAntHeight());
    EXPECT_NEAR(120.0, m_oModel.GetPositionRecord().GetHeight(), 1e-4) << "the ground point stays";

    ABL::AntennaHeightLineC oOther;
    // This model is made for the line alone and gets no extra reference. It has no GNSS side, so
    // the line has no height to show and does not take the focus.
    ASSERT_TRUE(oOther.SetModel(new ABL::SurveyModelDelegatorC()));
    oOther.Refresh();
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, oOther.GetCtrlState());
    EXPECT_TRUE(oOther.GetDistanceInputCtrl()->IsEmpty());
}
} // namespace

namespace
{
// Line 154 on a GNSS survey model follows each epoch's 3D quality.
TEST_F(GpsMeasurementTest, TheCoordinateQualityLineFollowsEachEpoch)
{
    // The extra reference keeps the line from deleting the model when it lets go of it, as the
    // model is a member of the fixture and not on the heap.
    m_oModel.AddRef();
    ABL::CoordQualityLineC oLine;
    ASSERT_TRUE(oLine.SetModel(&m_oModel));
    oLine.Refresh();
    EXPECT_TRUE(oLine.GetDistanceInputCtrl()->IsEmpty()) << "no epoch yet";
    // The case without a fix comes last on purpose: the line must then clear the 0.15 m of the
    // epoch before and not keep it.
    const struct
    {
        ReceiverC::FixKindE eFix;
        double dQuality;
        bool bShown;
    } aCases[] = {{ReceiverC::FIX_Fixed, 0.02, true}, {ReceiverC::FIX_Float, 0.15, true}, {ReceiverC::FIX_None, 0.0, false}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.dQuality);
        ReceiverC::Instance().SetFix(oCase.eFix, oCase.dQuality);
        // Refresh is not called again in the loop, so the line has to change by itself when the
        // epoch arrives.
        Wait(1000);
        EXPECT_EQ(!oCase.bShown, oLine.GetDistanceInputCtrl()->IsEmpty());
        if (oCase.bShown)
        {
            EXPECT_DOUBLE_EQ(oCase.dQuality, oLine.GetDistanceInputCtrl()->GetValue());
        }
    }
}
} // namespace

namespace
{
// Line 281, made by the framework for a survey model, follows the ground height of each
// position.
TEST_F(GpsMeasurementTest, TheCurrentHeightLineFollowsTheGroundHeight)
{
    m_oModel.AddRef();
    // The line is chosen by its id alone and returned as its base class, so the cast below checks
    // that the right kind was made. The caller owns it.
    std::unique_ptr<GUI::ComboLineCtrlC> poLine(ABL::AppSystemInfoC::Instance()->CreateComboLine(
        ABL::CurrentHeightLineC::LINE_ID, ABL::AppSystemInfoC::FRAMEWORK_APPL, &m_oModel));
    ASSERT_NE(nullptr, dynamic_cast<ABL::CurrentHeightLineC*>(poLine.get()));
    EXPECT_TRUE(poLine->GetDistanceInputCtrl()->IsEmpty()) << "no epoch yet";
    Wait(1000);
    EXPECT_NEAR(120.0, poLine->GetDistanceInputCtrl()->GetValue(), 1e-4);
    ReceiverC::Instance().SetFix(ReceiverC::FIX_None);
    Wait(1000);
    // Losing the fix empties the line, so a height from an earlier epoch is not read as the
    // current one.
    EXPECT_TRUE(poLine->GetDistanceInputCtrl()->IsEmpty());
}
} // namespace

namespace
{
// A height taken by the survey model is the set-up's from the next epoch on and announced
// to the lines; one the set-up cannot take leaves everything as it was.
TEST_F(GpsMeasurementTest, TheSurveyModelTakesAnAntennaHeightTheSetUpCanTake)
{
    OBS::MemberCommandC<GpsMeasurementTest> oObserver(this, &GpsMeasurementTest::OnModelEvent);
    m_oModel.GetSubject().Attach(&oObserver);
    EXPECT_EQ(SensorData::AntennaSetupC::MK_Vertical, m_oMeasurement.GetAntennaKind());
    // The set-up and the announcement follow at once, while the model's own antenna height changes
    // only with the next epoch.
    ASSERT_TRUE(m_oModel.TakeAntennaHeight(1.75));
    EXPECT_EQ(ABL::SurveyModelC::EVT_DataChanged, m_lLastModelEvent);
    EXPECT_DOUBLE_EQ(1.75, SensorData::AntennaSetupC().GetMeasuredHeight());
    Wait(1000);
    EXPECT_FLOAT_EQ(1.75F, m_oModel.GetAntHeight());
    // Cleared so that an event sent for a refused height would show. Both values below must leave
    // the 1.75 m and stay silent.
    m_lLastModelEvent = 0;
    for (const double dHeight : {-0.5, GMP::UNDEFINED_DOUBLE})
    {
        EXPECT_FALSE(m_oModel.TakeAntennaHeight(dHeight)) << dHeight;
        EXPECT_EQ(0, m_lLastModelEvent) << dHeight;
        EXPECT_DOUBLE_EQ(1.75, SensorData::AntennaSetupC().GetMeasuredHeight()) << dHeight;
    }
    // Starts from the held 1.75 m, which is longer than the 0.2 m radius, so the set-up itself is
    // accepted.
    SensorData::AntennaSetupC oSlant;
    oSlant.SetMeasureKind(SensorData::AntennaSetupC::MK_Slant);
    oSlant.SetRadius(0.2);
    ASSERT_TRUE(oSlant.Set(SensorData::AntennaSetupC::SET_Current));
    EXPECT_EQ(SensorData::AntennaSetupC::MK_Slant, m_oMeasurement.GetAntennaKind());
    // 0.1 m squared less 0.2 m squared is negative, so no vertical height exists for this slant.
    EXPECT_FALSE(m_oModel.TakeAntennaHeight(0.1)) << "shorter than the radius";
    m_oModel.GetSubject().Detach(&oObserver);
}

// The check against a job: the current position converts into the job's own system.
TEST_F(GpsMeasurementTest, APositionBelongsToAJobWhoseSystemTakesIt)
{
    EXPECT_FALSE(m_oModel.CheckJobPosition(&m_oJob)) << "no epoch yet";
    Wait(1000);
    EXPECT_TRUE(m_oModel.CheckJobPosition(&m_oJob));
    EXPECT_FALSE(m_oModel.CheckJobPosition(nullptr));
    ODM::DbDatabaseC oOther(&m_oConnection);
    oOther.OpenJob(StringC(L"Other"), ODM::DbDatabaseC::OM_OpenOrCreate);
    EXPECT_FALSE(m_oModel.CheckJobPosition(&oOther)) << "a job without a system";
    oOther.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"UTM 33"), "EPSG:32633");
    // The position lies almost 6 degrees west of the middle meridian of zone 33 and outside that
    // zone. The check asks only whether the conversion works, not whether the zone suits.
    EXPECT_TRUE(m_oModel.CheckJobPosition(&oOther)) << "another system that takes the position";
    oOther.GetJob().SetCoordSystem(ODM::DbJobC::CS_WGS84, StringC(L"WGS84"), "");
    EXPECT_FALSE(m_oModel.CheckJobPosition(&oOther)) << "WGS84 has no grid";
    // The receiver loses its position: nothing to check.
    ReceiverC::Instance().SetFix(ReceiverC::FIX_None);
    Wait(1000);
    EXPECT_FALSE(m_oModel.CheckJobPosition(&m_oJob));
    // Closed here because it uses the fixture's connection, which TearDown closes later.
    oOther.Close();
}
} // namespace
