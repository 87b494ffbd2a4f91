// Points stored into the measurement job, with their raw record, and the ids they get.
#include "TpsTestSupport.h"

#include "ABL/IdGeneratorC.h"
#include "ABL/PointStoreC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbGenericResultC.h"
#include "TBL/MeasurementC.h"
#include "ABL/PntAverageControllerC.h"
#include "TBL/StationSetupC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/InstrumentSetupC.h"

#include <cmath>
#include <sys/wait.h>

#include <csignal>

namespace
{
using TPI::MeasDataC;
using TPI::SimulatedInstrumentC;

// Increment reads the run of digits at the end of the id only. A009 becomes A010 with its zeros
// kept, while P99 has no room left and grows to P100. In B12C the digits are not at the end, so
// the id counts as having no number and gets a 1 appended, as X does. The hyphen in K-199 is plain
// text, not a sign, and an empty id gives 1.
TEST(IdGenerator, TheTrailingNumberIsIncrementedWithItsWidthKept)
{
    const struct
    {
        const wchar_t* pszId;
        const wchar_t* pszNext;
    } aCases[] = {{L"1", L"2"},       {L"9", L"10"},       {L"A009", L"A010"}, {L"P99", L"P100"},
                  {L"X", L"X1"},      {L"0099", L"0100"},  {L"B12C", L"B12C1"}, {L"K-199", L"K-200"},
                  {L"", L"1"},        {L"99", L"100"}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(StringC(oCase.pszId).ToUtf8());
        EXPECT_EQ(StringC(oCase.pszNext), ABL::IdGeneratorC::Increment(StringC(oCase.pszId)));
    }
}

// Each test starts with station ST1 at E 100, N 200, H 50 and an instrument height of 1.6, so the
// instrument's axis is at 51.6. The prism stands at 110, 205, 49 with a reflector height of 1.8.
// The expected coordinates and slope distances below come from these numbers.
class PointStoreTest : public TpsJobFixture
{
protected:
    void SetUp() override
    {
        // Has to run before Apply, which puts the ST1 point into the job. The tests therefore
        // count points relative to a starting value instead of from zero.
        TpsJobFixture::SetUp();
        TBL::StationSetupC::Apply(StringC(L"ST1"), SensorData::PositionC(100, 200, 50, 3, SensorData::PositionC::CK_Grid),
                                  1.6F, 0.0);
        m_oMeasurement.SetSurveyModel(&m_oSurveyModel);
        // StorePoint returns false while the store is not active, so the tests that expect a
        // stored point depend on this call.
        m_oMeasurement.GetPointStore()->Activate(true);
        SimulatedInstrumentC::Instance().SetPrism({110, 205, 49}, 1.8F);
    }
    // Takes one distance with the simulated instrument and waits until it has arrived. The ASSERT
    // inside ends only this helper: if StartDist fails, the calling test is marked as failed but
    // runs on.
    void Measure()
    {
        ASSERT_TRUE(m_oMeasurement.StartDist());
        Wait(SimulatedInstrumentC::SINGLE_DISTANCE_MS);
    }
    // Writes straight to the job, past PointStoreC and the id generator. The point gets no raw
    // record, and the generator has to find the id in the job by itself.
    void AddPoint(const wchar_t* pszId)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        m_oJob.StorePoint(oPoint);
    }

    // Declared before m_oMeasurement, which is given its address in SetUp. Members are destroyed
    // in reverse order, so the model outlives the measurement that refers to it.
    TBL::SurveyModelC m_oSurveyModel;
    TBL::MeasurementC m_oMeasurement;
};

TEST_F(PointStoreTest, APointIsStoredWithItsRawRecordAndStationAndJobRecord)
{
    Measure();
    ABL::PointStoreC& oStore = *m_oMeasurement.GetPointStore();
    m_oSurveyModel.SetPointId(StringC(L"A7"));
    m_oSurveyModel.SetPointAnnotation(StringC(L"staked"));
    const ODM::DbObjectC oJobRecord = m_oMeasurement.CreateJobRecord(StringC(L"ApplCorvane"), 2, 10041, 17);
    ASSERT_FALSE(oJobRecord.IsNull());
    // Asking again with the same arguments returns the record that exists already, so points
    // stored one after the other can share one job record.
    EXPECT_EQ(oJobRecord, m_oMeasurement.CreateJobRecord(StringC(L"ApplCorvane"), 2, 10041, 17));
    oStore.SetJobRecord(oJobRecord);
    oStore.SetRecordKind(110);
    oStore.SetTimeStamp(45000.5);
    ASSERT_TRUE(oStore.StorePoint());

    ODM::DbPointS oPoint;
    ASSERT_TRUE(m_oJob.LoadPoint(oStore.GetStoredPoint(), oPoint));
    EXPECT_EQ(StringC(L"A7"), oPoint.m_strId);
    EXPECT_NEAR(110.0, oPoint.m_dEast, 1e-4);
    EXPECT_NEAR(205.0, oPoint.m_dNorth, 1e-4);
    EXPECT_NEAR(49.0, oPoint.m_dHeight, 1e-4);
    EXPECT_DOUBLE_EQ(45000.5, oPoint.m_dCreated);
    EXPECT_EQ(StringC(L"staked"), oPoint.m_strAnnotation);
    // The job's own grid height, as its imported points have it (a datum kind 1 would read
    // as a tunnel face's pattern point).
    EXPECT_EQ(0, oPoint.m_nDatumKind);
    EXPECT_EQ(0, oPoint.m_nHeightKind);
    const ODM::DbGenericResultC oRecord = m_oJob.FindRecord(oStore.GetStoredPoint(), ABL::PointStoreC::MEAS_TABLE);
    ASSERT_FALSE(oRecord.IsNull());
    // Looks up one field of the raw record. It uses EXPECT because ASSERT needs a function
    // returning void; a missing key is reported by name and the lambda still returns a default
    // value.
    const auto Field = [&oRecord](const char* pszKey) {
        ODM::DbVariantC oValue;
        EXPECT_TRUE(oRecord.GetField(pszKey, oValue)) << pszKey;
        return oValue;
    };
    EXPECT_EQ(110, Field("RecordKind").GetShort());
    // 1.8F is not exactly 1.8, so the double that was read is brought back to float before it is
    // compared.
    EXPECT_FLOAT_EQ(1.8F, static_cast<float>(Field("ReflHeight").GetDouble()));
    EXPECT_EQ(14L, Field("Flags").GetLong()) << "angles, position and distance";
    EXPECT_EQ(oJobRecord.GetId(), Field("JobRecord").GetULong());
    // The raw record refers to its station by the object id of the ST1 point in the job, not by
    // the point's name.
    EXPECT_EQ(m_oJob.FindPoint(StringC(L"ST1")).GetId(), Field("Station").GetULong());
    // The distance runs from the instrument's axis to the prism, not from ground to ground: 10
    // east, 5 north and 49 + 1.8 - 51.6 = -0.8 in height, which gives about 11.209.
    EXPECT_NEAR(std::hypot(10.0, 5.0, 49.0 + 1.8 - 51.6), Field("SlopeDist").GetDouble(), 1e-6);
}

TEST_F(PointStoreTest, AFailingJobStoresNothingAndSaysSo)
{
    Measure();
    m_oSurveyModel.SetPointId(StringC(L"1"));
    const unsigned long ulBefore = m_oJob.GetPointCount();
    // Makes the job's own StorePoint operation fail, so that the false result comes from the
    // database and not from a missing measurement.
    ODM::DbFaultC::FailAt("StorePoint");
    EXPECT_FALSE(m_oMeasurement.GetPointStore()->StorePoint());
    EXPECT_EQ(ulBefore, m_oJob.GetPointCount());
    // Nothing is stored while the store is not active, or without a measured position.
    m_oMeasurement.GetPointStore()->Activate(false);
    EXPECT_FALSE(m_oMeasurement.GetPointStore()->StorePoint());
    TBL::SurveyModelC oFresh;
    // This measurement has a model and an active store, but StartDist was never called on it, so
    // there is no position to store.
    TBL::MeasurementC oOther;
    oOther.SetSurveyModel(&oFresh);
    oOther.GetPointStore()->Activate(true);
    EXPECT_FALSE(oOther.GetPointStore()->StorePoint());
    EXPECT_EQ(ulBefore, m_oJob.GetPointCount());
}

// The records an application writes with its point: one record of five fields.
bool WriteResults(const ODM::DbObjectC& oPoint)
{
    // The record is created in the database the point belongs to and hangs on that point, which is
    // how FindRecord gets from the stored point to its Results.
    ODM::DbGenericResultC oRecord = oPoint.GetDatabase()->CreateRecord(oPoint, "Results");
    for (const char* pszKey : {"A", "B", "C", "D", "E"})
    {
        // The values are all the same because the test checks only how many keys arrive.
        oRecord.SetField(pszKey, ODM::DbVariantC(ODM::VT_Double, 1.0, ODM::UK_Length));
    }
    // True lets the store go on. A callback that returns false makes StorePoint fail and the point
    // is not kept.
    return true;
}

TEST_F(PointStoreTest, APointGoesWithTheRecordsItsApplicationWritesOrNotAtAll)
{
    Measure();
    m_oSurveyModel.SetPointId(StringC(L"1"));
    ABL::PointStoreC& oStore = *m_oMeasurement.GetPointStore();
    // The station's point is there from the set-up.
    const unsigned long ulBefore = m_oJob.GetPointCount();
    EXPECT_FALSE(oStore.StorePoint([](const ODM::DbObjectC&) { return false; }));
    // The fault hits the second record created during the store. The point and a first record have
    // been written by then, and both must be taken back.
    ODM::DbFaultC::FailAt("CreateRecord", 2);
    EXPECT_FALSE(oStore.StorePoint(WriteResults));
    EXPECT_EQ(ulBefore, m_oJob.GetPointCount());

    // A process killed anywhere in the store leaves no point, or one with all its records.
    const struct
    {
        const char* pszOperation;
        // Counts the calls of that operation within one store. The 13th SetField can only be
        // reached across several records, since WriteResults sets just five fields, so the kill
        // lands among the field writes.
        unsigned nOccurrence;
    } aKills[] = {{"CreateRecord", 1}, {"CreateRecord", 2}, {"SetField", 13}, {"Commit", 1}};
    for (const auto& oKill : aKills)
    {
        SCOPED_TRACE(std::string(oKill.pszOperation) + " " + std::to_string(oKill.nOccurrence));
        // The job is closed before the fork so that parent and child do not share one open
        // database. Each opens it again for itself.
        m_oJob.Close();
        const pid_t nChild = fork();
        if (nChild == 0)
        {
            m_oJob.OpenJob(StringC(L"Meas"));
            // Set in the child only, after the job is open, so that opening it cannot use up the
            // occurrence and the parent is never killed.
            ODM::DbFaultC::KillAt(oKill.pszOperation, oKill.nOccurrence);
            oStore.StorePoint(WriteResults);
            // Reached only if the kill did not strike. _exit leaves without running the test
            // framework's clean-up in the copied process, and the parent then sees a normal exit,
            // which fails the SIGKILL check.
            _exit(0);
        }
        int nStatus = 0;
        // The parent waits for the child's end before it opens the job again, so it reads what the
        // killed process left behind and not a store still running.
        waitpid(nChild, &nStatus, 0);
        EXPECT_TRUE(WIFSIGNALED(nStatus) && WTERMSIG(nStatus) == SIGKILL) << nStatus;
        m_oJob.OpenJob(StringC(L"Meas"));
        EXPECT_EQ(ulBefore, m_oJob.GetPointCount());
    }
    // The children worked on copies of the memory, so the parent's measurement is still there and
    // can be stored without measuring again.
    ASSERT_TRUE(oStore.StorePoint(WriteResults));
    // Exactly one point is added, although two refused stores and four killed ones came before it.
    ASSERT_EQ(ulBefore + 1, m_oJob.GetPointCount());
    EXPECT_FALSE(m_oJob.FindRecord(oStore.GetStoredPoint(), ABL::PointStoreC::MEAS_TABLE).IsNull());
    EXPECT_EQ(5u, m_oJob.FindRecord(oStore.GetStoredPoint(), "Results").GetFieldKeys().size());
}

TEST_F(PointStoreTest, TheNextIdIsNeverOneTheJobHoldsButTheIdShownIsTheIdStored)
{
    ABL::IdGeneratorC& oIds = *m_oMeasurement.GetIdGenerator();
    oIds.Reset();
    // The job holds the station only: the count goes on from its id.
    EXPECT_EQ(StringC(L"ST2"), m_oSurveyModel.GetPointId());
    AddPoint(L"P008");
    AddPoint(L"P010");
    oIds.Reset();
    // The count goes on from P010, the later id, and does not go back to fill the gap at P009.
    EXPECT_EQ(StringC(L"P011"), m_oSurveyModel.GetPointId());
    // An id the job holds, typed by the surveyor, is measured again under that id.
    m_oSurveyModel.SetPointId(StringC(L"P008"));
    ASSERT_TRUE(oIds.GenerateNextPointIdBeforeStore());
    EXPECT_EQ(StringC(L"P008"), m_oSurveyModel.GetPointId());
    // The running ids step past the job's: P009 is free, then P010 is taken.
    oIds.AfterStore();
    EXPECT_EQ(StringC(L"P009"), m_oSurveyModel.GetPointId());
    AddPoint(L"P009");
    oIds.AfterStore();
    EXPECT_EQ(StringC(L"P011"), m_oSurveyModel.GetPointId());
    // The id proposed here, taken meanwhile (a station set up on it), steps on.
    AddPoint(L"P011");
    // P011 was proposed by the generator and not typed, so finding it in the job moves the id on.
    // P008 above was set by hand and was therefore kept.
    ASSERT_TRUE(oIds.GenerateNextPointIdBeforeStore());
    EXPECT_EQ(StringC(L"P012"), m_oSurveyModel.GetPointId());
    // An empty id becomes the first free one.
    m_oSurveyModel.SetPointId(StringC());
    ASSERT_TRUE(oIds.GenerateNextPointIdBeforeStore());
    EXPECT_EQ(StringC(L"1"), m_oSurveyModel.GetPointId());
    // Averaging measures one id again.
    m_oMeasurement.GetPointStore()->SetAveragingMode(ABL::PointStoreC::AVG_Automatic);
    m_oSurveyModel.SetPointId(StringC(L"P010"));
    ASSERT_TRUE(oIds.GenerateNextPointIdBeforeStore());
    // With averaging on, AfterStore leaves the id alone, so the next measurement joins the same
    // point. Without it the id would have moved on from P010.
    oIds.AfterStore();
    EXPECT_EQ(StringC(L"P010"), m_oSurveyModel.GetPointId());
}

TEST_F(PointStoreTest, AMeasurementIsStoredOnceUnderTheIdShown)
{
    AddPoint(L"A7");
    m_oSurveyModel.SetPointId(StringC(L"A7"));
    Measure();
    // Taken after AddPoint, so the A7 already in the job is included. The store adds a second
    // point with the same id and does not replace the first.
    const unsigned long ulBefore = m_oJob.GetPointCount();
    ASSERT_TRUE(m_oMeasurement.Store());
    EXPECT_EQ(StringC(L"A7"), m_oMeasurement.GetPointStore()->GetStoredPointId());
    EXPECT_EQ(ulBefore + 1, m_oJob.GetPointCount());
    // The same measurement again: nothing stored, and the surveyor is told why.
    GUI::ClearInfoMessage();
    EXPECT_FALSE(m_oMeasurement.Store());
    EXPECT_EQ(ulBefore + 1, m_oJob.GetPointCount());
    EXPECT_EQ(StringC(0, TBL::MeasurementC::TXT_NoDistance), GUI::GetInfoMessage());
    // A new distance can be stored again; the framework's store with the application's
    // steps names the point it stored.
    Measure();
    ABL::MeasuredStoreC::StepsS oSteps;
    bool bWritten = false;
    // The assignment also yields the return value true, so the callback both records that it ran
    // and lets the store go on. fnCheck is left empty, which does not hold the store back.
    oSteps.fnRecords = [&bWritten](const ODM::DbObjectC&) { return bWritten = true; };
    ASSERT_TRUE(m_oMeasurement.StoreMeasured(oSteps));
    EXPECT_TRUE(bWritten);
    EXPECT_EQ(ulBefore + 2, m_oJob.GetPointCount());
    // The expected text is built from the same text entry with the stored id put in, so the check
    // does not depend on the wording.
    EXPECT_EQ(StringC::InsertArguments(StringC(0, 7109), {m_oMeasurement.GetPointStore()->GetStoredPointId()}),
              GUI::GetInfoMessage());
}

TEST_F(PointStoreTest, AStoreHeldBackOrRefusedLeavesTheMeasurementToBeStored)
{
    Measure();
    const unsigned long ulBefore = m_oJob.GetPointCount();
    ABL::MeasuredStoreC::StepsS oHeld;
    // fnCheck can stop the store before it begins, while fnRecords below refuses when the point is
    // already being stored. Both must leave the job and the measurement as they were.
    oHeld.fnCheck = [] { return false; };
    EXPECT_FALSE(m_oMeasurement.StoreMeasured(oHeld));
    ABL::MeasuredStoreC::StepsS oRefused;
    oRefused.fnRecords = [](const ODM::DbObjectC&) { return false; };
    EXPECT_FALSE(m_oMeasurement.StoreMeasured(oRefused));
    EXPECT_EQ(ulBefore, m_oJob.GetPointCount());
    // Succeeds without a new Measure call. Had one of the two attempts used up the measurement,
    // Store would refuse it as it does a second store of the same distance.
    EXPECT_TRUE(m_oMeasurement.Store());
    EXPECT_EQ(ulBefore + 1, m_oJob.GetPointCount());
}

TEST_F(PointStoreTest, AveragingCountsAPointIdsMeasurementsAndStoresTheirMean)
{
    ABL::PointStoreC& oStore = *m_oMeasurement.GetPointStore();
    EXPECT_FALSE(oStore.IsAveragingInUse());
    oStore.SetAveragingMode(ABL::PointStoreC::AVG_Confirm);
    EXPECT_TRUE(oStore.IsAveragingChanged());
    // FinishStore clears the changed mark but leaves the averaging mode on, as the counts below
    // show.
    oStore.FinishStore();
    EXPECT_FALSE(oStore.IsAveragingChanged());
    m_oSurveyModel.SetPointId(StringC(L"M1"));
    Measure();
    ASSERT_TRUE(oStore.StorePoint());
    EXPECT_EQ(1u, oStore.GetAveragingCount());
    EXPECT_FALSE(oStore.CanStartAveraging());
    // The prism moves 2 cm east and 1 cm up. The mean is then E 110.01 and H 49.005, and each
    // measurement lies 0.01 in plan and 0.005 in height from it, which are the spreads expected
    // below.
    SimulatedInstrumentC::Instance().SetPrism({110.02, 205, 49.01}, 1.8F);
    Measure();
    ASSERT_TRUE(oStore.StorePoint());
    EXPECT_EQ(2u, oStore.GetAveragingCount());
    EXPECT_TRUE(oStore.CanStartAveraging());

    ABL::PntAverageControllerC* poAverage =
        static_cast<ABL::PntAverageControllerC*>(m_oMeasurement.CreatePntAverageController(&m_oJob));
    // Setup gathers the measurements of the current id, so it comes before the count, the mean and
    // the spreads are read.
    poAverage->Setup();
    EXPECT_EQ(2u, poAverage->GetCount());
    EXPECT_NEAR(110.01, poAverage->GetMean().GetEast(), 1e-4);
    EXPECT_NEAR(49.005, poAverage->GetMean().GetHeight(), 1e-4);
    EXPECT_NEAR(0.01, poAverage->GetPlanSpread(), 1e-4);
    EXPECT_NEAR(0.005, poAverage->GetHeightSpread(), 1e-4);
    poAverage->OnF1Pressed();
    // The mean is stored under the same id and so counts as well: two measurements and their mean
    // make three.
    EXPECT_EQ(3u, oStore.GetAveragingCount());
    // The controller is handed over to the caller, who has to delete it.
    delete poAverage;
}
// A station id used again: the job's point of that id is the station only where it stands,
// so that the raw records of the points measured from it hang on the instrument's place.
TEST_F(PointStoreTest, AStationOnAJobPointElsewhereIsRefusedAndTheRawDataKeepTheirStation)
{
    // The refusal is compared word for word below, so the real texts must be loaded.
    ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
    const struct
    {
        double dEast;
        bool bTaken;
    } aCases[] = {{120.0, false}, {100.0015, false}, {100.0009, true}};
    // The offsets from the job's ST1 are 20 m, 1.5 mm and 0.9 mm, so the limit lies between the
    // last two. The accepted case comes last because the cases share one job, and an accepted
    // set-up changes the station for those that follow.
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.dEast);
        GUI::ClearInfoMessage();
        EXPECT_EQ(oCase.bTaken, TBL::StationSetupC::Apply(StringC(L"ST1"),
                                                          SensorData::PositionC(oCase.dEast, 200, 50, 3,
                                                                                SensorData::PositionC::CK_Grid),
                                                          1.6F, 0.0));
        EXPECT_EQ(oCase.bTaken ? "" : "Station not set up: the job holds ST1 at E 100.000 N 200.000 H 50.000.",
                  GUI::GetInfoMessage().ToUtf8());
        ODM::DbPointFilterS oFilter;
        oFilter.m_strId = StringC(L"ST1");
        // Taken or refused, a set-up under a known id never adds a second ST1 point.
        EXPECT_EQ(1u, m_oJob.FindPoints(oFilter).size());
        const ODM::DbObjectC oStation = m_oJob.FindPoint(StringC(L"ST1"));
        // Every set-up taken is a record on the one station point.
        EXPECT_EQ(oCase.bTaken ? 2u : 1u,
                  m_oJob.ListRecords(oStation, TBL::StationSetupC::STATION_TABLE, nullptr).size());
        // After a refusal the instrument keeps the station from SetUp, at E 100.
        EXPECT_EQ(oCase.bTaken ? oCase.dEast : 100.0, TPI::InstrumentSetupC().GetStationPosition().GetEast());

        // Gives each case a point id of its own, for example P1200000 for 120.0.
        m_oSurveyModel.SetPointId(StringC(L"P") + StringC::Format(L"%d", static_cast<int>(oCase.dEast * 10000)));
        Measure();
        ABL::PointStoreC& oStore = *m_oMeasurement.GetPointStore();
        ASSERT_TRUE(oStore.StorePoint());
        const ODM::DbGenericResultC oRecord = m_oJob.FindRecord(oStore.GetStoredPoint(), ABL::PointStoreC::MEAS_TABLE);
        ODM::DbVariantC oValue;
        ASSERT_TRUE(oRecord.GetField("Station", oValue));
        EXPECT_EQ(oStation.GetId(), oValue.GetULong());
        // The slope distance runs from the station point's coordinates to the stored point.
        ODM::DbPointS oStationPoint, oPoint;
        ASSERT_TRUE(m_oJob.LoadPoint(oStation, oStationPoint));
        ASSERT_TRUE(m_oJob.LoadPoint(oStore.GetStoredPoint(), oPoint));
        ASSERT_TRUE(oRecord.GetField("SlopeDist", oValue));
        // The 1 mm tolerance leaves room for the accepted case, whose set-up lies 0.9 mm from the
        // position first stored for ST1.
        EXPECT_NEAR(std::hypot(oPoint.m_dEast - oStationPoint.m_dEast, oPoint.m_dNorth - oStationPoint.m_dNorth,
                               oPoint.m_dHeight + 1.8 - (oStationPoint.m_dHeight + 1.6)),
                    oValue.GetDouble(), 1e-3);
    }
}

} // namespace

// A point stored with its coding: the code, its type and the attribute values on the
// point, the free code as a record of the job at the code time; a plain store leaves the
// coding out.
TEST_F(PointStoreTest, APointTakesItsCodingOnlyWhenTheStoreFlagAsksForIt)
{
    ABL::PointStoreC& oStore = *m_oMeasurement.GetPointStore();
    m_oSurveyModel.SetThematicCode(StringC(L"EP"), 3);
    // Attribute numbers become two-digit keys, so 0 is read back as Attr00 and 19 as Attr19. The
    // model keeps codes and attributes after a store, so setting them once serves all the cases.
    m_oSurveyModel.SetAttributeValue(ODM::DbVariantC(ODM::VT_WText, L"asphalt", -1), 0);
    m_oSurveyModel.SetAttributeValue(ODM::DbVariantC(ODM::VT_WText, L"kerb", -1), 19);
    m_oSurveyModel.SetFreeCode(StringC(L"TOP"));
    const struct
    {
        short nFlag;
        double dCodeTimeOffset;
        const wchar_t* pszCode;
        bool bCoding;
        // The time stamp plus the offset: 1000.0 - 0.1 = 999.9. The plain case writes no free
        // code, so its 0.0 is never compared.
        double dFreeCodeTime;
    } aCases[] = {{ABL::PointStoreC::STORE_Plain, 0.0, L"", false, 0.0},
                  {ABL::PointStoreC::STORE_Coding, -0.1, L"EP", true, 999.9},
                  {ABL::PointStoreC::STORE_Coding, 0.0, L"EP", true, 1000.0}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.dCodeTimeOffset);
        Measure();
        oStore.SetStoreFlag(oCase.nFlag);
        oStore.SetTimeStamp(1000.0);
        oStore.SetCodeTimeOffset(oCase.dCodeTimeOffset);
        // Free codes are listed with an empty object because they hang on the job and not on a
        // point. They pile up over the cases, so each case compares the sizes before and after its
        // own store.
        const std::vector<ODM::DbGenericResultC> vBefore =
            m_oJob.ListRecords(ODM::DbObjectC(), ABL::PointStoreC::FREE_CODE_TABLE, nullptr);
        ASSERT_TRUE(oStore.StorePoint());
        ODM::DbPointS oPoint;
        ASSERT_TRUE(m_oJob.LoadPoint(oStore.GetStoredPoint(), oPoint));
        EXPECT_EQ(StringC(oCase.pszCode), oPoint.m_strCode);
        const ODM::DbGenericResultC oCoding = m_oJob.FindRecord(oStore.GetStoredPoint(), ABL::PointStoreC::CODING_TABLE);
        const std::vector<ODM::DbGenericResultC> vAfter =
            m_oJob.ListRecords(ODM::DbObjectC(), ABL::PointStoreC::FREE_CODE_TABLE, nullptr);
        ASSERT_EQ(oCase.bCoding, !oCoding.IsNull());
        ASSERT_EQ(vBefore.size() + (oCase.bCoding ? 1 : 0), vAfter.size());
        if (!oCase.bCoding)
        {
            continue;
        }
        ODM::DbVariantC oValue;
        ASSERT_TRUE(oCoding.GetField("CodeType", oValue));
        EXPECT_EQ(3, oValue.GetLong());
        ASSERT_TRUE(oCoding.GetField("Attr00", oValue));
        EXPECT_EQ(StringC(L"asphalt"), StringC(oValue.GetWText()));
        ASSERT_TRUE(oCoding.GetField("Attr19", oValue));
        // An attribute that was never set leaves no field at all, not an empty one.
        EXPECT_FALSE(oCoding.GetField("Attr01", oValue));
        const ODM::DbGenericResultC& oFreeCode = vAfter.back();
        EXPECT_EQ("TOP", oFreeCode.GetCode());
        EXPECT_DOUBLE_EQ(oCase.dFreeCodeTime, oFreeCode.GetTimeStamp());
        ASSERT_TRUE(oFreeCode.GetField("Code", oValue));
        EXPECT_EQ(StringC(L"TOP"), StringC(oValue.GetWText()));
        ASSERT_TRUE(oFreeCode.GetField("Point", oValue));
        // As the free code does not hang on the point, this field is what links the two.
        EXPECT_EQ(oStore.GetStoredPoint().GetId(), oValue.GetULong());
    }
    // The coding goes with its point or not at all.
    const unsigned long ulBefore = m_oJob.GetPointCount();
    // The last case left the flag asking for coding, so a store has three records to create: the
    // raw record, the coding and the free code. The fault is set on the third.
    ODM::DbFaultC::FailAt("CreateRecord", 3);
    EXPECT_FALSE(oStore.StorePoint());
    EXPECT_EQ(ulBefore, m_oJob.GetPointCount());
}

// The averaged-point set of the id stored last: its counts, its target and the limits.
TEST_F(PointStoreTest, TheAveragedPointSetFollowsTheIdsMeasurements)
{
    ABL::PointStoreC& oStore = *m_oMeasurement.GetPointStore();
    m_oSurveyModel.SetPointId(StringC(L"M1"));
    Measure();
    ASSERT_TRUE(oStore.StorePoint());
    EXPECT_FALSE(oStore.HasAveragedPoint()) << "averaging is off";
    // M1 was stored while averaging was off, yet it counts once the mode is set: the second
    // measurement brings the count to two.
    oStore.SetAveragingMode(ABL::PointStoreC::AVG_Automatic);
    EXPECT_TRUE(oStore.IsAveraging());
    EXPECT_FALSE(oStore.HasAveragedPoint()) << "one measurement";
    EXPECT_TRUE(oStore.GetAveragePointSet().GetAveragePoint().IsNull());
    SimulatedInstrumentC::Instance().SetPrism({110.02, 205, 49}, 1.8F);
    Measure();
    ASSERT_TRUE(oStore.StorePoint());
    const ABL::AveragePointSetC oSet = oStore.GetAveragePointSet();
    EXPECT_TRUE(oStore.HasAveragedPoint());
    EXPECT_EQ(2u, oSet.GetCount(ABL::PointAveragingC::CK_Averaged));
    EXPECT_EQ(2u, oSet.GetCount(ABL::PointAveragingC::CK_Listed));
    // The set's target is the point stored last, not the first one of that id.
    EXPECT_EQ(oStore.GetStoredPoint(), oSet.GetAveragePoint());
    EXPECT_FALSE(oStore.IsAverageOutOfLimit()) << "2 cm apart, 5 cm allowed";
    // The limits apply at once to measurements already stored. The heights are equal here, so it
    // is the 2 cm in plan that breaks the 5 mm limit.
    oStore.SetAveragingLimits(0.005, 0.005);
    EXPECT_TRUE(oStore.IsAverageOutOfLimit());
}
