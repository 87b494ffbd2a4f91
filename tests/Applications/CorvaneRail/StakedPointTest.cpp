// A staked point recorded without a measurement, and the time of day the gauge readings
// are stamped with.
#include "RailFixture.h"

#include "CVL_GeneralRoutines.h"
#include "CVL_RailValueItems.h"
#include "GUI/ClockC.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbTransactionC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/MessageC.h"
#include "ABL/ReportDbError.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace
{
// Stores staked points into a measurement job held in local memory and checks that each store is
// complete or leaves no trace, by comparing point and record counts, broadcasts and info messages
// before and after. The job is registered with AppSystemInfoC, which is where the storing routines
// find it, as they are given no database. Database faults are armed just before a call and cleared
// right after it, so they cannot hit the checks that follow. A virtual clock makes stored times
// and the change of day exact.
class StakedPointTest : public RailTest::RailFixture
{
protected:
    void SetUp() override
    {
        RailFixture::SetUp();
        // With the virtual clock, time moves only through Advance, so a stored time can be
        // compared for equality with the clock read afterwards.
        GUI::ClockC::Instance().SetVirtual(true);
        m_oMeasConnection.Open(ODM::DEV_LocalMemory);
        m_oMeasConnection.CreateJob(ODM::JobInfoC(StringC(L"Meas"), ODM::DEV_LocalMemory));
        m_oMeas.Attach(&m_oMeasConnection);
        m_oMeas.OpenJob(StringC(L"Meas"));
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &m_oMeas, m_oMeas.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        m_oTask = m_oMeas.CreateApplication(ODM::DbApplicationC(StringC(L"Check track"), 1, 12050));
        // The listener captures this, so TearDown has to remove it before the fixture object is
        // destroyed.
        m_lListener = GUI::AppManagerC::Instance().AddBroadcastListener(
            [this](const std::string& strEvent, short nClass, const std::wstring& strParameter) {
                // One string for each broadcast, as event/class/parameter; an empty parameter
                // leaves a trailing slash, as in POINT_STORED/6/.
                m_vecHeard.push_back(strEvent + "/" + std::to_string(nClass) + "/" + StringC(strParameter).ToUtf8());
            });
        GUI::ClearInfoMessage();
    }

    void TearDown() override
    {
        ODM::DbFaultC::Clear();
        GUI::AppManagerC::Instance().RemoveBroadcastListener(m_lListener);
        // Taken down in reverse order: the job is unregistered before its database closes, and the
        // database closes before its connection.
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
        m_oMeas.Close();
        m_oMeasConnection.Close();
        RailFixture::TearDown();
    }

    void StorePoint(const wchar_t* pszId, short nClass)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_nPointClass = nClass;
        oPoint.m_dEast = 10.0;
        m_oMeas.StorePoint(oPoint);
    }

    size_t RecordCount() const { return m_oMeas.ListRecords(ODM::DbObjectC(), nullptr).size(); }

    // Only ever moves the clock forward. Adding a day before the fmod keeps the argument positive:
    // from 50000 s to 47107.25 s the difference is -2892.75, which becomes 83507.25 s, or 83507250
    // ms into the next day.
    static void SetTimeOfDay(double dSeconds)
    {
        const double dNow = GUI::ClockC::Instance().GetTimeOfDay();
        const double dAhead = std::fmod(dSeconds - dNow + 86400.0, 86400.0);
        GUI::ClockC::Instance().Advance(static_cast<int64_t>(std::llround(dAhead * 1000.0)));
    }

    ODM::DbConnectionC m_oMeasConnection;
    ODM::DbDatabaseC m_oMeas;
    ODM::DbObjectC m_oTask;
    long m_lListener = 0;
    std::vector<std::string> m_vecHeard;
};

TEST_F(StakedPointTest, AStakedPointIsStoredWithItsMeasurementAndResultOrNotAtAll)
{
    StorePoint(L"KNOWN", 35);
    StorePoint(L"TAKEN", 2);
    // The cases share one job and depend on their order. It starts with KNOWN and TAKEN, hence 2
    // points. NEW first fails on a database error and must leave its id free, is then stored as
    // the third point, and is refused in the last case because it now exists.
    struct CaseS
    {
        const char* pszName;
        const wchar_t* pszId;
        const char* pszFailAt;  // a job-database error there
        bool bStored;
        long lBox;              // the message box shown, 0 for none
        size_t nPointsAfter;
    } const aCases[] = {
        {"an empty id", L"", nullptr, false, 66, 2},
        {"a taken id", L"TAKEN", nullptr, false, ABL::MessageC::MSG_Exists, 2},
        {"a database error", L"NEW", "SetField", false, 0, 2},
        {"an id outside the surveyed classes", L"KNOWN", nullptr, true, 0, 2},
        {"a new id", L"NEW", nullptr, true, 0, 3},
        {"the new point's id is taken now", L"NEW", nullptr, false, ABL::MessageC::MSG_Exists, 3},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        m_vecBoxes.clear();
        m_vecHeard.clear();
        GUI::ClearInfoMessage();
        const size_t nRecordsBefore = RecordCount();
        if (oCase.pszFailAt)
        {
            ODM::DbFaultC::FailAt(oCase.pszFailAt);
        }
        ODM::DbObjectC oResult;
        EXPECT_EQ(oCase.bStored, CVL::StoreStakedPoint(StringC(oCase.pszId), m_oTask, oResult));
        ODM::DbFaultC::Clear();
        EXPECT_EQ(oCase.nPointsAfter, m_oMeas.GetPointCount());
        if (oCase.lBox != 0)
        {
            ASSERT_EQ(1u, m_vecBoxes.size());
            EXPECT_EQ(oCase.lBox, m_vecBoxes[0].lNumber);
        }
        if (!oCase.bStored)
        {
            EXPECT_EQ(nRecordsBefore, RecordCount()) << "nothing stored";
            EXPECT_TRUE(m_vecHeard.empty());
            // An info message is tolerated only in the database error case; the other refusals
            // must leave the line empty.
            EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty() || oCase.pszFailAt) << GUI::GetInfoMessage().ToUtf8();
            continue;
        }
        EXPECT_EQ((std::vector<std::string>{"POINT_STORED/6/"}), m_vecHeard);
        EXPECT_EQ("Point " + StringC(oCase.pszId).ToUtf8() + " stored.", GUI::GetInfoMessage().ToUtf8());
        const ODM::DbGenericResultC oRecord = m_oMeas.GetRecord(oResult.GetId());
        ASSERT_FALSE(oRecord.IsNull());
        EXPECT_EQ("staked", oRecord.GetResultType());
        short nKind = 0;
        short nValue = 0;
        oRecord.GetStatus(nKind, nValue);
        EXPECT_EQ(2, nKind);
        EXPECT_EQ(m_oTask.GetId(), oRecord.GetApplicationRef().GetId());
        ODM::DbMeasurementS oMeasurement;
        ASSERT_TRUE(m_oMeas.LoadMeasurement(oRecord.GetMeasurementRef(), oMeasurement));
        // For KNOWN the point count stays at 2, so no second point was made: the measurement
        // belongs to the existing point, and the record leads back to it through the measurement's
        // owner.
        const ODM::DbObjectC oPoint = m_oMeas.FindPoint(StringC(oCase.pszId));
        EXPECT_EQ(oPoint.GetId(), oRecord.GetMeasurementRef().GetOwner().GetId()) << "the point of that id";
        // Nothing was measured, so east and north stay undefined. KNOWN itself has an east of
        // 10.0, which must not be carried over into the measurement.
        EXPECT_EQ(ODM::DB_UNDEFINED_DOUBLE, oMeasurement.m_dEast);
        EXPECT_EQ(ODM::DB_UNDEFINED_DOUBLE, oMeasurement.m_dNorth);
        EXPECT_EQ(0.0, oMeasurement.m_dHeight);
        EXPECT_EQ((std::vector<short>{15, 8, 110}),
                  std::vector<short>(oMeasurement.m_anSensorValues, oMeasurement.m_anSensorValues + 3));
        EXPECT_EQ((std::vector<short>{1, 0, 2}),
                  std::vector<short>(oMeasurement.m_anCoordDescription, oMeasurement.m_anCoordDescription + 3));
        EXPECT_EQ(GUI::ClockC::Instance().GetUtcSeconds(), oMeasurement.m_dTime);
        EXPECT_EQ(m_oTask.GetId(), oMeasurement.m_oApplication.GetId());
    }
    EXPECT_TRUE(Assertions().empty());
}

TEST_F(StakedPointTest, InTheCallersTransactionItIsAnnouncedOnlyOnceThatCommits)
{
    // The rollback round has to come first. It leaves S1 unused for the second round, whereas a
    // committed S1 would make the next store fail on a taken id.
    for (const bool bCommit : {false, true})
    {
        SCOPED_TRACE(bCommit ? "the caller commits" : "the caller rolls back");
        m_vecHeard.clear();
        GUI::ClearInfoMessage();
        {
            // The inner block ends the guard's life before the counts are read. Without Commit its
            // destructor rolls back, which takes the point stored inside with it.
            ABL::DbTransactionGuardC oCaller(1, 0);
            ODM::DbObjectC oResult;
            ASSERT_TRUE(CVL::StoreStakedPoint(StringC(L"S1"), m_oTask, oResult));
            EXPECT_TRUE(m_vecHeard.empty()) << "not before the caller's own records are in";
            EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty());
            if (bCommit)
            {
                oCaller.Commit();
            }
        }
        EXPECT_EQ(bCommit ? 1u : 0u, m_oMeas.GetPointCount());
        EXPECT_EQ(bCommit ? 1u : 0u, m_vecHeard.size());
        EXPECT_EQ(bCommit, !GUI::GetInfoMessage().IsEmpty());
    }
}

TEST_F(StakedPointTest, WithoutAMeasurementJobNothingIsStored)
{
    // Only the registration is dropped. m_oMeas stays open, so its point count can still be read
    // to show that nothing reached it.
    ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
    ODM::DbObjectC oResult;
    EXPECT_FALSE(CVL::StoreStakedPoint(StringC(L"S1"), m_oTask, oResult));
    EXPECT_EQ(1u, Assertions().size());
    EXPECT_EQ(0u, m_oMeas.GetPointCount());
}

TEST_F(StakedPointTest, TheTimeOfDayIsTakenToTheHundredthAndRestartsAtMidnight)
{
    // 13:05:07.25 is 46800 + 300 + 7.25 = 47107.25 seconds.
    SetTimeOfDay(13 * 3600 + 5 * 60 + 7.25);
    EXPECT_DOUBLE_EQ(47107.25, CVL::GetTimeOfDaySeconds());
    SetTimeOfDay(86400.0 - 0.01);
    EXPECT_DOUBLE_EQ(86399.99, CVL::GetTimeOfDaySeconds());
    // 20 ms after 86399.99 would be 86400.01, which has to come back as 0.01 of the new day.
    GUI::ClockC::Instance().Advance(20);
    EXPECT_DOUBLE_EQ(0.01, CVL::GetTimeOfDaySeconds());
}

// The cut without its field-by-field sum gives every time of day the same bits as the sum
// of the clock's fields: each hundredth of the day, the doubles on either side of it and
// times between them.
TEST(TimeOfDayTest, TheCutToTheHundredthGivesWhatTheClocksFieldsGave)
{
    // The reference result, built from hour, minute, second and hundredths. For 47107.25 there are
    // 4710725 hundredths, giving 13, 5, 7 and 25. The added 1e-6 keeps a product just below a
    // whole number from losing a hundredth: 0.29 * 100.0 comes out slightly under 29 and would
    // otherwise be cut to 28.
    const auto FromFields = [](double dSeconds)
    {
        const long lHundredths = static_cast<long>(std::floor(dSeconds * 100.0 + 1e-6));
        const long lHour = lHundredths / 360000;
        const long lMinute = lHundredths / 6000 % 60;
        const long lSecond = lHundredths / 100 % 60;
        return lHour * 3600 + lMinute * 60.0 + lSecond + (lHundredths % 100) / 100.0;
    };
    // The fixed seed makes the random times the same on each run, so a difference can be
    // reproduced.
    std::mt19937_64 oRandom(69);
    std::uniform_real_distribution<double> oDay(0.0, 86400.0);
    int nDiffering = 0;
    for (long lHundredth = 0; lHundredth < 86400L * 100; ++lHundredth)
    {
        const double dExact = static_cast<double>(lHundredth) / 100.0;
        // Four times for each of the 8640000 hundredths. At 0.0 the lower neighbour is 0.0 itself,
        // so no negative time is tried.
        for (const double dSeconds : {dExact, std::nextafter(dExact, 0.0), std::nextafter(dExact, 1e6), oDay(oRandom)})
        {
            // Compares bits rather than values, which is stricter: 0.0 and -0.0 are equal as
            // doubles but would count as different here. Differences are summed so that a mismatch
            // gives one failure instead of millions.
            nDiffering += std::bit_cast<std::uint64_t>(CVL::CutToHundredth(dSeconds)) !=
                          std::bit_cast<std::uint64_t>(FromFields(dSeconds));
        }
    }
    EXPECT_EQ(0, nDiffering);
}
} // namespace

namespace
{
// The rails-position check stores a point without a distance as a staked point with its
// rail record: a failure at any step of the writing keeps nothing of the point.
TEST_F(StakedPointTest, AStakedPointGoesWithItsRailRecordOrNotAtAll)
{
    ASSERT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(603));
    CV::SetoutModelC& oModel = *Container()->GetActiveSetoutModel();
    // StoreStakedPointWithResults gets no task argument, so the model has to carry the job record.
    oModel.SetJobRecord(m_oTask);
    oModel.SetDouble(CVL::MVI_ActMeasGauge, KRT::ValueC(1.437));
    // The steps of the staked point alone, counted by failing each in turn.
    unsigned nPointSteps = 0;
    // Fails step 1, then step 2 and so on, until the armed step lies beyond the last one and the
    // store succeeds. If the store took 12 steps, the loop would end with nPointSteps at 13. The
    // limit of 200 stops a store that never succeeds.
    for (bool bStored = false; !bStored && nPointSteps < 200;)
    {
        // Never committed, so even the successful try is undone and the job has no points when the
        // second count starts. It is opened before the fault is armed, which keeps its own start
        // out of the count.
        ABL::DbTransactionGuardC oDropped(1, 0);
        ODM::DbFaultC::FailAt(nullptr, ++nPointSteps);
        ODM::DbObjectC oResult;
        bStored = CVL::StoreStakedPoint(StringC(L"S0"), m_oTask, oResult);
        ODM::DbFaultC::Clear();
    }
    m_vecHeard.clear();
    unsigned nShown = 0;
    // The handler holds a reference to the local nShown, so it is taken off again before the test
    // ends.
    ABL::SetDbErrorMessageHandler([&nShown](long, const StringC&) { ++nShown; });
    const size_t nRecordsBefore = RecordCount();
    unsigned nSteps = 0;
    // The same count for the point together with its rail record, this time without a surrounding
    // transaction. Each failed try has to undo itself, or S1 would already be taken when the next
    // one starts.
    for (bool bStored = false; !bStored && nSteps < 200;)
    {
        ODM::DbFaultC::FailAt(nullptr, ++nSteps);
        bStored = CVL::StoreStakedPointWithResults(StringC(L"S1"), oModel);
        ODM::DbFaultC::Clear();
        if (!bStored)
        {
            EXPECT_EQ(0u, m_oMeas.GetPointCount()) << "step " << nSteps;
            EXPECT_EQ(nRecordsBefore, RecordCount()) << "step " << nSteps;
            EXPECT_TRUE(m_vecHeard.empty()) << "step " << nSteps;
        }
    }
    ABL::SetDbErrorMessageHandler(nullptr);
    // The rail record's steps came after the point's, and the last try kept all of it: the
    // point and its "staked" result, which holds the rail record.
    EXPECT_GT(nSteps, nPointSteps);
    EXPECT_EQ(1u, m_oMeas.GetPointCount());
    // One record more, not two: the rail record is held inside the staked result and adds no entry
    // of its own to the list.
    EXPECT_EQ(nRecordsBefore + 1, RecordCount());
    EXPECT_EQ(1u, m_vecHeard.size());
    EXPECT_GT(nShown, 0u) << "the job's errors shown";
}
} // namespace
