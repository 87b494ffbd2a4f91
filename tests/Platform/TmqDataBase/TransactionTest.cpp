/*
 * Checks how transactions and their scoped guards treat the work done inside them: what stays
 * after a commit, what goes after a rollback, and what an injected fault leaves behind. The tests
 * store points, records or features through the job fixture, then read the job back and compare it
 * with an expected list or an earlier snapshot. Guards end with their C++ scope, so the braces in
 * each test set the order in which inner and outer transactions finish. DbFaultC holds state
 * shared by the whole process: a test arms it just before the step that should fail.
 */
#include "TmqDataBase/DbTransactionGuardC.h"
#include "JobFixture.h"
#include "ODM/DbGenericResultAccessorC.h"
#include "ODM/DbTransactionC.h"

namespace
{
// What a stored point leaves in a job: the points and their record fields.
struct JobContentS
{
    // Kept in the order FindPoints returns them. The comparison is by position, so a changed order
    // counts as a difference.
    std::vector<std::wstring> vecPoints;
    size_t nRecords = 0;
    size_t nFields = 0;
    bool operator==(const JobContentS&) const = default;
};

JobContentS ReadContent(const ODM::DbDatabaseC& oDb)
{
    JobContentS oContent;
    ODM::DbPointFilterS oAll;
    // Removed points count too, so a store that was undone by merely marking its point as removed
    // would still show up in the snapshot.
    oAll.m_bIncludeRemoved = true;
    for (const ODM::DbObjectC& oRef : oDb.FindPoints(oAll))
    {
        ODM::DbPointS oPoint;
        oDb.LoadPoint(oRef, oPoint);
        oContent.vecPoints.push_back(oPoint.m_strId.Std());
        for (const ODM::DbGenericResultC& oRecord : oDb.ListRecords(oRef))
        {
            ++oContent.nRecords;
            // Summed over all records: a record left with three of its five fields differs here
            // even when the numbers of points and records agree.
            oContent.nFields += oRecord.GetFieldKeys().size();
        }
    }
    return oContent;
}

class ResultAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    const char* GetTableName() const override { return "CVPoints"; }
};
} // namespace

class TransactionTest : public JobFixture
{
protected:
    // A point store as the measuring screen does it: point, then five result fields,
    // then the record of a second table, in one guard.
    void StoreMeasuredPoint(const wchar_t* pszId)
    {
        // Any exception below leaves the scope before Commit, and the guard's destructor then
        // takes back the point, its records and their fields together.
        ABL::DbTransactionGuardC oGuard(1, 0);
        const ODM::DbObjectC oPoint = StorePoint(pszId);
        ResultAccessorC oAccessor;
        oAccessor.Attach(oPoint.GetHandle());
        for (int n = 0; n < 5; ++n)
        {
            const std::string strKey = "_Field" + std::to_string(n);
            oAccessor.SetField(strKey.c_str(), ODM::DbVariantC(ODM::VT_Double, n * 1.5, ODM::UK_Length));
        }
        // This is the sixth SetField call of the store, after the five in the loop. The fault
        // cases further down count on that order, so adding or moving a call here shifts what they
        // hit.
        m_poDb->CreateRecord(oPoint, "CV2ndDTMPoints").SetField("_2nd_DTM_Height",
                                                               ODM::DbVariantC(ODM::VT_Double, 340.0, 1));
        oGuard.Commit();
    }
};

TEST_F(TransactionTest, NestedGuardsKeepOrDropTheirWork)
{
    struct CaseS
    {
        const char* pszName;
        bool bInnerCommits;
        bool bOuterCommits;
        std::vector<std::wstring> vecExpected;
    };
    const CaseS aCases[] = {
        {"both commit", true, true, {L"Outer", L"Inner"}},
        {"inner rolls back, outer keeps its own", false, true, {L"Outer"}},
        {"outer rolls back, both go", true, false, {}},
        {"both roll back", false, false, {}},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // The cases share one job, so the points the previous case committed have to go first;
        // otherwise the count of 2 and the expected lists would be wrong.
        for (const ODM::DbObjectC& oRef : m_poDb->FindPoints(ODM::DbPointFilterS()))
        {
            m_poDb->DeletePoint(oRef);
        }
        {
            ABL::DbTransactionGuardC oOuter(1, 0);
            StorePoint(L"Outer");
            {
                ABL::DbTransactionGuardC oInner(1, 0);
                StorePoint(L"Inner");
                EXPECT_EQ(2ul, m_poDb->GetPointCount()) << "the inner sees the outer's work";
                if (oCase.bInnerCommits)
                {
                    oInner.Commit();
                }
            }
            if (oCase.bOuterCommits)
            {
                oOuter.Commit();
            }
        }
        EXPECT_EQ(nullptr, ODM::DbTransactionC::CurrentActive());
        // Closing and opening the job again makes the check read what was really stored, not what
        // the open database still holds.
        m_poDb->Close();
        m_poDb->OpenJob(StringC(L"Test"));
        EXPECT_EQ(oCase.vecExpected, ReadContent(*m_poDb).vecPoints);
    }
}

TEST_F(TransactionTest, AnInjectedErrorInTheMiddleOfAStoreLeavesTheJobAsItWas)
{
    StoreMeasuredPoint(L"Before");
    // The snapshot is taken once: every failing store must bring the job back to exactly this
    // state, so the cases cannot build on each other.
    const JobContentS oBefore = ReadContent(*m_poDb);
    struct CaseS
    {
        const char* pszOperation;
        unsigned nOccurrence;
    };
    // Occurrences count from 1, and a null name matches any operation. SetField 3 stops in the
    // middle of the first record, SetField 6 at the second table's field, and Commit 1 after all
    // the work is done.
    const CaseS aCases[] = {{"StorePoint", 1}, {"CreateRecord", 1}, {"CreateRecord", 2}, {"SetField", 1},
                            {"SetField", 3},   {"SetField", 6},     {"Commit", 1},       {"Begin", 1},
                            {nullptr, 4}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(std::string(oCase.pszOperation ? oCase.pszOperation : "any") + " #"
                     + std::to_string(oCase.nOccurrence));
        ODM::DbFaultC::FailAt(oCase.pszOperation, oCase.nOccurrence);
        EXPECT_EQ(ODM::DBE_Injected, ErrorCode([&] { StoreMeasuredPoint(L"Failing"); }));
        // A fault still armed would mean that the store never reached the named occurrence, so the
        // case would have tested nothing.
        EXPECT_FALSE(ODM::DbFaultC::IsArmed());
        // Even when Begin itself fails, no transaction object may stay registered as the current
        // one, or the next store would nest inside it.
        EXPECT_EQ(nullptr, ODM::DbTransactionC::Current());
        EXPECT_TRUE(oBefore == ReadContent(*m_poDb));
    }
    StoreMeasuredPoint(L"After");
    EXPECT_EQ((std::vector<std::wstring>{L"Before", L"After"}), ReadContent(*m_poDb).vecPoints);
}

// A rollback the medium refuses (a full card) takes the whole transaction back: the work it
// dropped stays dropped, a transaction around it stores nothing and says so, and what is
// stored afterwards is in the job after it was closed.
TEST_F(TransactionTest, ARefusedRollbackTakesTheWholeTransactionBack)
{
    StoreMeasuredPoint(L"Before");
    for (const bool bNested : {false, true})
    {
        SCOPED_TRACE(bNested ? "nested" : "outermost");
        {
            ABL::DbTransactionGuardC oOuter(1, 0);
            StorePoint(L"Outer");
            if (bNested)
            {
                {
                    ABL::DbTransactionGuardC oInner(1, 0);
                    StorePoint(L"Inner");
                    // Armed as the last statement of the inner scope, so that the rollback it hits
                    // is the one in oInner's destructor.
                    ODM::DbFaultC::FailAt("Rollback");
                }
                // The commit must fail instead of storing "Outer" alone, because the inner work
                // could not be taken back separately.
                EXPECT_EQ(ODM::DBE_Transaction, ErrorCode([&] { oOuter.Commit(); }));
            }
            else
            {
                // Here the fault meets the rollback of oOuter, which ends its scope without a
                // commit.
                ODM::DbFaultC::FailAt("Rollback");
            }
        }
        EXPECT_FALSE(ODM::DbFaultC::IsArmed());
        StoreMeasuredPoint(bNested ? L"After2" : L"After1");
    }
    m_poDb->Close();
    m_poDb->OpenJob(StringC(L"Test"));
    EXPECT_EQ((std::vector<std::wstring>{L"Before", L"After1", L"After2"}), ReadContent(*m_poDb).vecPoints);
}

TEST_F(TransactionTest, AFailingOperationOutsideATransactionLeavesNothingOfItself)
{
    ODM::DbFeatureC oFeature;
    oFeature.SetName(L"Line 1");
    oFeature.SetGeometry(ODM::DbFeatureC::GK_Line, {{0, 0, 1}, {10, 0, 2}});
    oFeature.GetRecord()->SetField("_A", ODM::DbVariantC(ODM::VT_Short, static_cast<short>(1), 0));
    oFeature.GetRecord()->SetField("_B", ODM::DbVariantC(ODM::VT_Short, static_cast<short>(2), 0));
    // Armed only after the record was filled, so the count covers just the insertion: field one is
    // written, field two fails.
    ODM::DbFaultC::FailAt("SetField", 2);
    EXPECT_EQ(ODM::DBE_Injected, ErrorCode([&] { m_poDb->InsertFeature(oFeature); }));
    EXPECT_TRUE(m_poDb->FindFeatures().empty());
    // The record must be transient again, not bound to an owner that was rolled back; that is what
    // lets the same feature object be inserted a second time below.
    EXPECT_TRUE(oFeature.GetRecord()->IsTransient());
    const ODM::DbObjectC oRef = m_poDb->InsertFeature(oFeature);
    EXPECT_EQ(2u, oFeature.GetRecord()->GetFieldKeys().size());
    EXPECT_EQ(oRef, oFeature.GetRecord()->GetOwner());
}

TEST_F(TransactionTest, CurrentIsTheLastConstructedAndActiveOnlyAfterBegin)
{
    EXPECT_EQ(nullptr, ODM::DbTransactionC::Current());
    ODM::DbTransactionC oTransaction;
    EXPECT_EQ(&oTransaction, ODM::DbTransactionC::Current());
    EXPECT_FALSE(oTransaction.Is_active());
    // A constructed transaction is current but not begun, so there is nothing to commit yet.
    EXPECT_EQ(ODM::DBE_Transaction, ErrorCode([&] { oTransaction.Commit(); }));
    oTransaction.Begin(1, 0);
    EXPECT_TRUE(oTransaction.Is_active());
    EXPECT_EQ(ODM::DBE_Transaction, ErrorCode([&] { oTransaction.Begin(1, 0); }));
    {
        ODM::DbTransactionC oInner;
        oInner.Begin(1, 0);
        // The refused commit must leave the outer transaction usable: it commits normally once the
        // inner one has ended.
        EXPECT_EQ(ODM::DBE_Transaction, ErrorCode([&] { oTransaction.Commit(); }))
            << "the outer cannot end before the inner";
        oInner.Commit();
    }
    oTransaction.Commit();
    EXPECT_FALSE(oTransaction.Is_active());
}

TEST_F(TransactionTest, AReadTransactionRefusesWrites)
{
    StorePoint(L"P1");
    ODM::DbTransactionC oRead;
    // With these arguments the transaction can read but not write, unlike the Begin(1, 0) used for
    // writing elsewhere.
    oRead.Begin(0, 1);
    EXPECT_EQ(1ul, m_poDb->GetPointCount());
    EXPECT_EQ(ODM::DBE_ReadOnly, ErrorCode([&] { StorePoint(L"P2"); }));
    oRead.Commit();
    EXPECT_EQ(1ul, m_poDb->GetPointCount());
}

TEST_F(TransactionTest, ATransactionSpansEveryJobThatWorksInIt)
{
    m_oConnection.CreateJob(ODM::JobInfoC(L"Second", ODM::DEV_LocalMemory));
    ODM::DbDatabaseC oSecond(&m_oConnection);
    oSecond.OpenJob(StringC(L"Second"));
    {
        // Left without a commit, so the points of both jobs must vanish, although the guard names
        // neither job.
        ABL::DbTransactionGuardC oGuard(1, 0);
        StorePoint(L"A");
        ODM::DbPointS oPoint;
        oPoint.m_strId = L"B";
        oSecond.StorePoint(oPoint);
    }
    EXPECT_EQ(0ul, m_poDb->GetPointCount());
    EXPECT_EQ(0ul, oSecond.GetPointCount());
    {
        ABL::DbTransactionGuardC oGuard(1, 0);
        StorePoint(L"A");
        oSecond.StorePoint(ODM::DbPointS());
        oGuard.Commit();
    }
    EXPECT_EQ(1ul, m_poDb->GetPointCount());
    EXPECT_EQ(1ul, oSecond.GetPointCount());
}

TEST_F(TransactionTest, ClosingAJobInsideATransactionDropsItsUncommittedWork)
{
    ABL::DbTransactionGuardC oGuard(1, 0);
    StorePoint(L"A");
    m_poDb->Close();
    // The commit has to succeed without storing anything, since closing the job already dropped
    // point "A".
    oGuard.Commit();
    m_poDb->OpenJob(StringC(L"Test"));
    EXPECT_EQ(0ul, m_poDb->GetPointCount());
}
