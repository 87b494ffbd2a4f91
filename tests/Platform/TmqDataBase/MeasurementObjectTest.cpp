// Measurement objects of job points, the point lookup within point classes, and work
// that waits for the outermost commit.
#include "JobFixture.h"

#include "TmqDataBase/DbTransactionGuardC.h"
#include "ODM/DbTransactionC.h"

#include <vector>

namespace
{
class MeasurementObjectTest : public JobFixture
{
protected:
    // Sets only the id and the class; the same id may be stored again under another class, which
    // the mask test relies on.
    ODM::DbObjectC StoreClassed(const wchar_t* pszId, short nClass)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_nPointClass = nClass;
        return m_poDb->StorePoint(oPoint);
    }
};

TEST_F(MeasurementObjectTest, AMeasurementKeepsWhatItWasGivenAndARecordReferencesIt)
{
    const ODM::DbObjectC oPoint = StorePoint(L"P1");
    ODM::DbApplicationC oApplication(StringC(L"Task"), 1, 12050);
    const ODM::DbObjectC oTask = m_poDb->CreateApplication(oApplication);
    ODM::DbMeasurementS oGiven;
    // East is set to undefined and north is left at its default; both must read back as undefined,
    // while the height of 0.0 must stay a real value.
    oGiven.m_dEast = ODM::DB_UNDEFINED_DOUBLE;
    oGiven.m_dHeight = 0.0;
    oGiven.m_nDimension = 1;
    oGiven.m_nHeightKind = 4;
    // The top bit of 32 is set, so the value (2147483649) does not fit a signed 32-bit integer and
    // must still come back unchanged.
    oGiven.m_ulFlags = 0x80000001UL;
    oGiven.m_dTime = 1782047107.25;
    oGiven.m_oApplication = oTask;
    // Index 1 is skipped on purpose: the three values read back as 15, 0, -110, which shows that
    // each keeps its place and its sign.
    oGiven.m_anSensorValues[0] = 15;
    oGiven.m_anSensorValues[2] = -110;
    oGiven.m_anCoordDescription[1] = 7;
    const ODM::DbGenericResultC oStored = m_poDb->CreateMeasurement(oPoint, oGiven);
    ODM::DbGenericResultC oRecord = m_poDb->CreateRecord(ODM::DbObjectC(), "Result");
    oRecord.SetMeasurementRef(oStored);

    // Reopening the job makes the checks below read what was stored; the point is looked up again
    // by name, and the task and the measurement are compared by id.
    m_poDb->Close();
    m_poDb->OpenJob(StringC(L"Test"));
    const ODM::DbObjectC oReadPoint = m_poDb->FindPoint(StringC(L"P1"));
    const std::vector<ODM::DbGenericResultC> vecMeasurements = m_poDb->ListMeasurements(oReadPoint);
    ASSERT_EQ(1u, vecMeasurements.size());
    ODM::DbMeasurementS oRead;
    ASSERT_TRUE(m_poDb->LoadMeasurement(vecMeasurements[0], oRead));
    EXPECT_EQ(ODM::DB_UNDEFINED_DOUBLE, oRead.m_dEast);
    EXPECT_EQ(ODM::DB_UNDEFINED_DOUBLE, oRead.m_dNorth);
    EXPECT_EQ(0.0, oRead.m_dHeight);
    EXPECT_EQ(1, oRead.m_nDimension);
    EXPECT_EQ(4, oRead.m_nHeightKind);
    EXPECT_EQ(0x80000001UL, oRead.m_ulFlags);
    EXPECT_EQ(1782047107.25, oRead.m_dTime);
    EXPECT_EQ(oTask.GetId(), oRead.m_oApplication.GetId());
    EXPECT_EQ((std::vector<short>{15, 0, -110}), std::vector<short>(oRead.m_anSensorValues, oRead.m_anSensorValues + 3));
    EXPECT_EQ((std::vector<short>{0, 7, 0}),
              std::vector<short>(oRead.m_anCoordDescription, oRead.m_anCoordDescription + 3));
    const ODM::DbGenericResultC oReadRecord = m_poDb->ListRecords(ODM::DbObjectC(), "Result", nullptr).at(0);
    EXPECT_EQ(vecMeasurements[0].GetId(), oReadRecord.GetMeasurementRef().GetId());

    // Records and measurements share one result type, so the compiler cannot tell them apart; the
    // load itself has to refuse the record by returning false.
    ODM::DbMeasurementS oNone;
    EXPECT_FALSE(m_poDb->LoadMeasurement(oReadRecord, oNone)) << "a record of another table is no measurement";
    EXPECT_EQ(ODM::DBE_InvalidArgument, ErrorCode([&] { m_poDb->CreateMeasurement(oTask, oGiven); }))
        << "only a point has measurements";
}

TEST_F(MeasurementObjectTest, APointIsFoundOnlyAmongTheClassesOfTheMask)
{
    // Bit n of the mask admits class n, so 15 admits classes 0 to 3. Class 35 has no bit in a
    // 32-bit mask, and even 0xFFFFFFFF must miss it; a shift that wrapped at 32 would take it for
    // class 3 and find it with 15.
    StoreClassed(L"A", 35);
    StoreClassed(L"B", 2);
    // With two points named B, mask 15 can match only the one of class 2 and 1 << 20 only the one
    // of class 20, while 1 << 3 matches neither.
    StoreClassed(L"B", 20);
    struct CaseS
    {
        const wchar_t* pszId;
        unsigned long ulMask;
        bool bFound;
    } const aCases[] = {{L"A", 15, false}, {L"A", 0xFFFFFFFFUL, false}, {L"B", 15, true},
                        {L"B", 1UL << 20, true}, {L"B", 1UL << 3, false}, {L"C", 15, false}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << StringC(oCase.pszId).ToUtf8() << " mask " << oCase.ulMask);
        EXPECT_EQ(oCase.bFound, !m_poDb->FindPoint(StringC(oCase.pszId), oCase.ulMask).IsNull());
    }
}

TEST_F(MeasurementObjectTest, WorkAfterCommitRunsOnlyWhenTheOutermostTransactionCommits)
{
    struct CaseS
    {
        const char* pszName;
        bool bInnerCommits;
        bool bOuterCommits;
        int nRunsExpected;
    } const aCases[] = {{"both commit", true, true, 1},
                        {"inner rolls back", false, true, 0},
                        {"outer rolls back", true, false, 0}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // Declared outside the scope of both guards, because the work holds a reference to it and
        // the final count is read after the outer guard is gone.
        int nRuns = 0;
        {
            ABL::DbTransactionGuardC oOuter(1, 0);
            {
                ABL::DbTransactionGuardC oInner(1, 0);
                // The work is registered within the inner transaction, so it shares that one's
                // fate: if the inner rolls back, the work is dropped even when the outer commits.
                ODM::DbTransactionC::AfterCommit([&nRuns] { ++nRuns; });
                if (oCase.bInnerCommits)
                {
                    oInner.Commit();
                }
            }
            // The inner guard has ended by now, and its commit alone must not have run the work.
            EXPECT_EQ(0, nRuns) << "not before the outermost commit";
            if (oCase.bOuterCommits)
            {
                oOuter.Commit();
            }
        }
        // A guard that leaves its scope without Commit rolls back, so the result is settled only
        // here, after the outer scope has closed.
        EXPECT_EQ(oCase.nRunsExpected, nRuns);
    }
    int nRuns = 0;
    // With no transaction open there is no commit to wait for, so the work has run by the time the
    // call returns.
    ODM::DbTransactionC::AfterCommit([&nRuns] { ++nRuns; });
    EXPECT_EQ(1, nRuns) << "at once outside a transaction";
}
} // namespace
