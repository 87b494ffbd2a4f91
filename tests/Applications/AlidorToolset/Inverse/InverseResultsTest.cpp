// The inverse's records in the job: its application record with the task, one result record
// per store with only the values that were computed, the list of them read back, its
// navigation and search, and the deletion of one.
#include "InverseJobFixture.h"

#include "ABL/ReportDbError.h"
#include "CVE_COG_InverseModel.h"
#include "CVE_COG_LastInverseModel.h"
#include "CVE_COG_PointResultAccessor.h"
#include "CVE_COG_PointResultIterator.h"
#include "ODM/DbTransactionC.h"
#include "ODM/DbVariantC.h"

#include <algorithm>
#include <numbers>

namespace AlidorTest
{
namespace
{
using CVE_COG::InverseModelC;
using CVE_COG::LastInverseModelC;
// Marks the height of a plan-only point as not given.
constexpr double UNDEF = ODM::DB_UNDEFINED_DOUBLE;

// Works on the database itself as well as through the list classes, so that what StoreResult
// writes is checked apart from how it is read back.
class InverseResultsTest : public InverseJobTest
{
protected:
    void SetUp() override
    {
        // The base SetUp comes first: it creates the job in which RegisterApplication puts its
        // record.
        InverseJobTest::SetUp();
        m_oModel.RegisterApplication();
    }
    // The inverse of two new points, stored.
    bool StoreInverse(const JobPointS& oFrom, const JobPointS& oTo)
    {
        long lLine = 0;
        // EXPECT_EQ and not ASSERT_EQ, since the ASSERT macros return without a value and can't be
        // used in a function that returns bool.
        EXPECT_EQ(0, m_oModel.Compute(Store(oFrom), Store(oTo), false, lLine));
        // StoreResult takes no points; it writes what the Compute just before left in the model,
        // so the two calls belong together in this order.
        return m_oModel.StoreResult();
    }
    // Follows the "PointTo" links of the first application record of the inverse's type. Without
    // such a record the answer is an empty list, not a failure.
    std::vector<ODM::DbGenericResultC> Results() const
    {
        const auto vecApplications = m_poDb->FindApplications(InverseModelC::APPL_TYPE);
        return vecApplications.empty() ? std::vector<ODM::DbGenericResultC>()
                                       : m_poDb->ListLinks(vecApplications.front(), "PointTo");
    }
    // Drops the key of the point reference, which the tests check through GetPointRef, and sorts
    // the rest so that the order in which fields were written doesn't matter.
    static std::vector<std::string> Keys(const ODM::DbGenericResultC& oRecord)
    {
        std::vector<std::string> vecKeys = oRecord.GetFieldKeys();
        vecKeys.erase(std::remove(vecKeys.begin(), vecKeys.end(), ODM::DbGenericResultC::POINT_REF_KEY),
                      vecKeys.end());
        std::sort(vecKeys.begin(), vecKeys.end());
        return vecKeys;
    }
    InverseModelC m_oModel;
};

// SetUp has registered the application once already. This second call must find that record and
// take it up again, so the count stays 1 and m_refAppl refers to it.
TEST_F(InverseResultsTest, TheApplicationRecordIsOneAndCarriesTheTask)
{
    m_oModel.RegisterApplication();
    const auto vecApplications = m_poDb->FindApplications(InverseModelC::APPL_TYPE);
    ASSERT_EQ(1u, vecApplications.size());
    EXPECT_EQ(vecApplications.front(), m_oModel.m_refAppl);
    ODM::DbApplicationC oApplication;
    ASSERT_TRUE(m_poDb->LoadApplication(m_oModel.m_refAppl, oApplication));
    EXPECT_EQ(StringC(L"Alidor"), oApplication.GetName());
    const ODM::DbGenericResultC oSettings = m_poDb->FindRecord(m_oModel.m_refAppl, "CogoInverseApplSettings");
    ODM::DbVariantC oValue;
    ASSERT_TRUE(oSettings.GetField("_Task", oValue));
    EXPECT_EQ(std::wstring(L"Inverse"), oValue.GetWText());
    EXPECT_TRUE(oSettings.GetField("_PlanificatMode", oValue));
    EXPECT_TRUE(oSettings.GetField("_HeightRed", oValue));
    // oValue was last filled from "_HeightRed", so this is the unit of that field; the calls must
    // stay in this order.
    EXPECT_EQ(1, oValue.GetUnit());
}

// What a stored result holds, by what was computed; each store adds a record.
TEST_F(InverseResultsTest, AResultHoldsOnlyTheValuesThatWereComputed)
{
    using KeyList = std::vector<std::string>;
    // The expected keys stand in sorted order because Keys sorts what it returns; a new field has
    // to be put in its sorted place. Two points at one plan position lose the bearing and the
    // quadrant but keep distance, slope and grade, as a vertical line has these. A height-only
    // inverse keeps just the difference besides the time and the From point.
    const struct
    {
        const char* pszCase;
        JobPointS oFrom;
        JobPointS oTo;
        KeyList vecKeys;
    } aCases[] = {
        {"plan and height", {L"A", 3, 0.0, 0.0, 1.0}, {L"B", 3, 3.0, 4.0, 2.0},
         {"_Bearing", "_CreationTime", "_DiffEasting", "_DiffHeight", "_DiffNorthing", "_Grade", "_HorizDist",
          "_Point1", "_Quadrant", "_SlopeDist"}},
        {"plan only", {L"C", 2, 0.0, 0.0, UNDEF}, {L"D", 3, 3.0, 4.0, 2.0},
         {"_Bearing", "_CreationTime", "_DiffEasting", "_DiffNorthing", "_HorizDist", "_Point1", "_Quadrant"}},
        {"one plan position", {L"E", 3, 1.0, 1.0, 1.0}, {L"F", 3, 1.0, 1.0, 4.0},
         {"_CreationTime", "_DiffEasting", "_DiffHeight", "_DiffNorthing", "_Grade", "_HorizDist", "_Point1",
          "_SlopeDist"}},
        {"height only", {L"G", 1, 0.0, 0.0, 1.0}, {L"H", 1, 0.0, 0.0, 4.0},
         {"_CreationTime", "_DiffHeight", "_Point1"}},
    };
    size_t nStored = 0;
    for (const auto& oCase : aCases)
    {
        ASSERT_TRUE(StoreInverse(oCase.oFrom, oCase.oTo)) << oCase.pszCase;
        const auto vecResults = Results();
        // The count grows by one for each case, so the last result is the one just stored.
        ASSERT_EQ(++nStored, vecResults.size());
        EXPECT_EQ(oCase.vecKeys, Keys(vecResults.back())) << oCase.pszCase;
        // The record is linked to the To point by reference; the From point is kept as the field
        // "_Point1".
        EXPECT_EQ(m_oModel.m_refTpTo, vecResults.back().GetPointRef());
    }
    ODM::DbVariantC oValue;
    ASSERT_TRUE(Results()[0].GetField("_Quadrant", oValue));
    EXPECT_EQ(std::wstring(L"NE"), oValue.GetWText());
    ASSERT_TRUE(Results()[2].GetField("_Grade", oValue));
    // The third case rises by 3 over a horizontal distance of 0, and atan2(3, 0) is PI / 2.
    EXPECT_DOUBLE_EQ(std::numbers::pi / 2.0, oValue.GetDouble());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// Five inverses are stored. The fourth loses its To point and drops out, and the fifth loses its
// From point and stays, so four rows are left.
TEST_F(InverseResultsTest, TheListReadsTheResultsBackWithoutThoseOfRemovedPoints)
{
    ASSERT_TRUE(StoreInverse({L"A", 3, 0.0, 0.0, 1.0}, {L"B", 3, 3.0, 4.0, 2.0}));
    ASSERT_TRUE(StoreInverse({L"C", 2, 0.0, 0.0, UNDEF}, {L"D", 2, 6.0, 8.0, UNDEF}));
    ASSERT_TRUE(StoreInverse({L"E", 3, 1.0, 1.0, 1.0}, {L"F", 3, 1.0, 1.0, 4.0}));
    ASSERT_TRUE(StoreInverse({L"G", 3, 0.0, 0.0, 1.0}, {L"H", 3, 1.0, 0.0, 1.0}));
    // m_refTpTo still refers to the To point of the latest Compute, here H; the removal has to
    // come before the next store.
    Remove(m_oModel.m_refTpTo);
    // A removed From point leaves its inverse listed, under its own id, and found by it.
    ASSERT_TRUE(StoreInverse({L"I", 3, 0.0, 0.0, 1.0}, {L"J", 3, 0.0, 2.0, 1.0}));
    Remove(m_oModel.m_refTpFrom);

    // The list is counted by references: the test takes one with AddRef and gives it back with
    // Release at the end, and doesn't delete the object itself.
    auto* poList = new LastInverseModelC();
    poList->AddRef();
    // Constructing the iterator reads the stored results into the list, so the test makes no call
    // of its own to fill it.
    CVE_COG::PointResultIteratorC oIterator(poList);
    ASSERT_EQ(4, oIterator.GetItemCount());
    const auto& vecRows = poList->GetRows();
    EXPECT_EQ(StringC(L"A"), vecRows[0].strPointFrom);
    EXPECT_EQ(StringC(L"B"), vecRows[0].strPointTo);
    EXPECT_TRUE(vecRows[0].bPositionValid && vecRows[0].bHeightValid && !vecRows[0].bNoDirection);
    EXPECT_DOUBLE_EQ(5.0, vecRows[0].dHorizDist);
    EXPECT_DOUBLE_EQ(1.0, vecRows[0].dDiffHeight);
    EXPECT_FALSE(vecRows[1].bHeightValid);
    // A value that the record doesn't hold reads back as 0.0 and not as an undefined number. A
    // true zero looks the same, so the validity flags have to tell them apart.
    EXPECT_EQ(0.0, vecRows[1].dSlopeDist);
    EXPECT_EQ(0.0, vecRows[1].dDiffHeight);
    EXPECT_EQ(0.0, vecRows[1].dGrade);
    // The record of E and F has no bearing, and the row made from it carries the flag again.
    EXPECT_TRUE(vecRows[2].bNoDirection);
    EXPECT_DOUBLE_EQ(std::numbers::pi / 2.0, vecRows[2].dGrade);
    EXPECT_GT(vecRows[2].dCreationTime, 0.0);
    EXPECT_EQ(StringC(L"I"), vecRows[3].strPointFrom);
    EXPECT_EQ(StringC(L"J"), vecRows[3].strPointTo);
    EXPECT_TRUE(oIterator.SearchName(StringC(L"I"), false));
    EXPECT_EQ(3u, poList->GetCurrentIndex());

    // A second reading starts afresh.
    CVE_COG::PointResultIteratorC oAgain(poList);
    // Rows are replaced and not appended; appending would give 8.
    EXPECT_EQ(4, oAgain.GetItemCount());
    poList->Release();
}

// The rows are B, D, B in the order of storing, at indices 0, 1 and 2. The name that is searched
// is that of the From point; the To point is T in each row.
TEST_F(InverseResultsTest, TheIteratorSearchesByFromPointAndStepsBackOnRemoval)
{
    for (const wchar_t* pszFrom : {L"B", L"D", L"B"})
    {
        ASSERT_TRUE(StoreInverse({pszFrom, 2, 0.0, 0.0, UNDEF}, {L"T", 2, 1.0, 1.0, UNDEF}));
    }
    auto* poList = new LastInverseModelC();
    poList->AddRef();
    CVE_COG::PointResultIteratorC oIterator(poList);
    EXPECT_TRUE(oIterator.IsAtFirst());
    EXPECT_FALSE(oIterator.Previous());
    EXPECT_TRUE(oIterator.SearchName(StringC(L"B"), false));
    EXPECT_EQ(0u, poList->GetCurrentIndex());
    // With false only an exact name counts, and a miss leaves the current row where it was.
    EXPECT_FALSE(oIterator.SearchName(StringC(L"C"), false));
    EXPECT_EQ(0u, poList->GetCurrentIndex());
    // With true a missing name goes on to the next one: C finds D at index 1. Z comes after each
    // stored name, and the search still answers true and ends at index 0.
    EXPECT_TRUE(oIterator.SearchName(StringC(L"C"), true));
    EXPECT_EQ(1u, poList->GetCurrentIndex());
    EXPECT_TRUE(oIterator.SearchName(StringC(L"Z"), true));
    EXPECT_EQ(0u, poList->GetCurrentIndex());

    oIterator.GoToEnd(true);
    EXPECT_TRUE(oIterator.IsAtLast());
    // The last row, index 2, goes and the current row steps back to 1, so the index never points
    // past the end.
    EXPECT_TRUE(oIterator.DeleteSelected());
    EXPECT_EQ(1u, poList->GetCurrentIndex());
    oIterator.GoToEnd(false);
    // Deleting at index 0 has no row before it to step to, so the index stays and D moves up into
    // it.
    EXPECT_TRUE(oIterator.DeleteSelected());
    EXPECT_EQ(StringC(L"D"), oIterator.GetElementStr());
    EXPECT_TRUE(oIterator.DeleteSelected());
    // An empty list counts as both its first and its last row, and a search in it fails even when
    // the next name would do.
    EXPECT_TRUE(oIterator.IsEmpty() && oIterator.IsAtFirst() && oIterator.IsAtLast());
    EXPECT_FALSE(oIterator.SearchName(StringC(L"A"), true));
    poList->Release();
}

// The list controls count rows in 16 bits; a job may hold more stored inverses than that.
// The count then answers the most it can, never a wrapped number or none, and the rows are
// walked to the last.
TEST_F(InverseResultsTest, MoreStoredInversesThanSixteenBitsCountAreAllWalked)
{
    ASSERT_TRUE(StoreInverse({L"A", 3, 0.0, 0.0, 1.0}, {L"B", 3, 3.0, 4.0, 2.0}));
    const ODM::DbGenericResultC oFirst = Results().front();
    ODM::DbGenericResultC oFields = ODM::DbGenericResultC::Create(nullptr);
    oFields.CopyFieldsFrom(oFirst);
    // Copies of the first result, as the job's own calls make them.
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        // Starts at 1 because the first result is already stored: 1 + 69999 copies make 70000. One
        // transaction around the loop commits them together.
        for (int n = 1; n < 70000; ++n)
        {
            m_poDb->CreateLink(m_oModel.m_refAppl, m_oModel.m_refTpTo, "PointTo", oFirst.GetTimeStamp())
                .CopyFieldsFrom(oFields);
        }
        oTransaction.Commit();
    }
    auto* poList = new LastInverseModelC();
    poList->AddRef();
    CVE_COG::PointResultIteratorC oIterator(poList);
    ASSERT_EQ(70000u, poList->GetRows().size());
    // Cut to 16 bits, 70000 would come out as 4464, and 65536 as 0, which would look like an empty
    // list. The count stops at 65535, so code that needs each row must step with Next and not
    // count up to GetItemCount.
    EXPECT_EQ(65535, oIterator.GetItemCount());
    EXPECT_FALSE(oIterator.IsEmpty());
    EXPECT_TRUE(oIterator.HasItems());
    // The iterator already stands on the first row, so that one is counted before Next is called.
    size_t nWalked = 1;
    while (oIterator.Next())
    {
        ++nWalked;
    }
    EXPECT_EQ(70000u, nWalked);
    EXPECT_TRUE(oIterator.IsAtLast());
    EXPECT_EQ(StringC(L"A"), oIterator.GetElementStr());
    EXPECT_EQ(StringC(L"B"), poList->GetRows().back().strPointTo);
    poList->Release();
}

TEST_F(InverseResultsTest, ARefusedStoreOrDeletionIsShownAndChangesNothing)
{
    long lLine = 0;
    ASSERT_EQ(0, m_oModel.Compute(Store({L"A", 3, 0.0, 0.0, 1.0}), Store({L"B", 3, 3.0, 4.0, 2.0}), false, lLine));
    // The fault strikes once, in the middle of writing the record. The result list must be empty
    // afterwards, so no record with only some of its fields may remain.
    ODM::DbFaultC::FailAt("SetField");
    EXPECT_FALSE(m_oModel.StoreResult());
    EXPECT_EQ(std::vector<long>{ABL::MSG_ErrorReport}, m_vecMessages);
    EXPECT_TRUE(Results().empty());

    // The computed values outlive the refused store: the second attempt succeeds without a new
    // Compute.
    ASSERT_TRUE(m_oModel.StoreResult());
    auto* poList = new LastInverseModelC();
    poList->AddRef();
    poList->ReadStoredResults();
    m_vecMessages.clear();
    ODM::DbFaultC::FailAt("DeleteRecord");
    EXPECT_FALSE(poList->DeleteCurrentResult());
    EXPECT_EQ(std::vector<long>{ABL::MSG_ErrorReport}, m_vecMessages);
    // The refused deletion is checked on both sides, in the job and in the rows of the list, since
    // the two must not drift apart.
    EXPECT_EQ(1u, Results().size());
    EXPECT_TRUE(poList->HasRows());
    // The current row hasn't moved, so the same call can simply be made again.
    EXPECT_TRUE(poList->DeleteCurrentResult());
    EXPECT_TRUE(Results().empty());
    poList->Release();
}
} // namespace
} // namespace AlidorTest
