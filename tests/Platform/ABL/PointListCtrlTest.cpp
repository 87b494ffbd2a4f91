// The framework's points list over a job and its iterator.
#include "ABL/PointListCtrlC.h"
#include "Common/TextDatabaseC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

namespace
{
// The fixture opens one empty job per test; the lists are built by the tests once their points are
// stored.
class PointListCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // If the texts cannot be loaded, the fatal check leaves SetUp and the test body is not
        // run.
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        m_oDir = std::filesystem::temp_directory_path() / ("abl-pointlist-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Points"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Points"));
    }
    void TearDown() override
    {
        // The job is closed before its connection, and the files are deleted after both.
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }
    // Only id, height and flags vary. The fixed code and class let the row test expect the same
    // text in those columns for its rows.
    ODM::DbObjectC Store(const wchar_t* pszId, double dHeight, unsigned long ulFlags)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = 100.0;
        oPoint.m_dNorth = 200.5;
        oPoint.m_dHeight = dHeight;
        oPoint.m_ulFlags = ulFlags;
        oPoint.m_nPointClass = 2;
        oPoint.m_strCode = L"TREE";
        return m_oJob.StorePoint(oPoint);
    }

    // The list with every column defined, as an application defines those it shows.
    static std::unique_ptr<ABL::PointListCtrlC> MakeList(ODM::DbDatabaseC* poJob)
    {
        auto upList = std::make_unique<ABL::PointListCtrlC>(poJob, nullptr);
        // The column numbers are not continuous: 9 is left out between 8 and 10.
        for (const short nColumn : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10})
        {
            EXPECT_TRUE(upList->AddCol(StringC(L"col"), nColumn));
        }
        return upList;
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
};

TEST_F(PointListCtrlTest, RowsFollowTheJobsPointsAndTheUseColumnShowsTheMark)
{
    // The ids are stored out of alphabetical order, so the rows B, C show the order of storing.
    // Flag 0x40 is what the use column shows as Yes, and 0x01 keeps A off the list.
    Store(L"B", 5.0, 0x40);
    Store(L"A", ODM::DB_UNDEFINED_DOUBLE, 0x01);  // removed: not listed
    Store(L"C", ODM::DB_UNDEFINED_DOUBLE, 0x00);
    auto upList = MakeList(&m_oJob);
    ABL::PointListCtrlC& oList = *upList;
    EXPECT_EQ(0u, oList.GetRowCount()) << "nothing read before a reload";
    oList.Reload();
    ASSERT_EQ(2u, oList.GetRowCount());
    const struct
    {
        // Rows are counted from 1, so the last row has the number of the row count.
        short nRow;
        const wchar_t* pszName;
        const wchar_t* pszUse;
        bool bHeight;
    } aRows[] = {{1, L"B", L"Yes", true}, {2, L"C", L"No", false}};
    for (const auto& o : aRows)
    {
        EXPECT_EQ(StringC(o.pszName), oList.GetCellText(ABL::PointListCtrlC::colName, o.nRow));
        EXPECT_EQ(StringC(o.pszUse), oList.GetCellText(ABL::PointListCtrlC::colCustomYesNo, o.nRow));
        EXPECT_EQ(StringC(L"TREE"), oList.GetCellText(ABL::PointListCtrlC::colCode, o.nRow));
        EXPECT_EQ(StringC(L"2"), oList.GetCellText(ABL::PointListCtrlC::colClass, o.nRow));
        EXPECT_FALSE(oList.GetCellText(ABL::PointListCtrlC::colEasting, o.nRow).IsEmpty());
        // An undefined height must give an empty cell, not the marker value as a number.
        EXPECT_EQ(!o.bHeight, oList.GetCellText(ABL::PointListCtrlC::colElevation, o.nRow).IsEmpty());
    }

    // C gets the mark after the list was read; following the reload its cell in row 2 turns from
    // No to Yes.
    m_oJob.ModifyPointFlags(m_oJob.FindPoint(L"C"), 0x40, 0);
    oList.Reload();
    EXPECT_EQ(StringC(L"Yes"), oList.GetCellText(ABL::PointListCtrlC::colCustomYesNo, 2));
    oList.SetJob(nullptr);
    EXPECT_EQ(0u, oList.GetRowCount());
    // Without a job the list still has an iterator, which is empty, so callers can ask it without
    // a null check here.
    EXPECT_TRUE(oList.GetIterator()->IsEmpty());
}

TEST_F(PointListCtrlTest, TheIteratorWalksInJobOrderAndACopyMovesOnItsOwn)
{
    const ODM::DbObjectC oFirst = Store(L"P1", 1.0, 0);
    const ODM::DbObjectC oSecond = Store(L"P2", 2.0, 0);
    auto upList = MakeList(&m_oJob);
    ABL::PointListCtrlC& oList = *upList;
    oList.Reload();
    ABL::PointListIteratorC* poIterator = oList.GetIterator();
    ASSERT_NE(nullptr, poIterator);
    // After a reload the iterator already stands on the first point, with no call of First.
    EXPECT_EQ(oFirst, poIterator->GetCurrentPointRef());
    // Clone hands out a raw pointer that the caller must delete, so it goes straight into a
    // unique_ptr.
    std::unique_ptr<GUI::ListIteratorC> upCopy(poIterator->Clone());
    auto* poCopy = dynamic_cast<ABL::PointListIteratorC*>(upCopy.get());
    ASSERT_NE(nullptr, poCopy);
    EXPECT_TRUE(poCopy->Next());
    EXPECT_EQ(oSecond, poCopy->GetCurrentPointRef());
    // At the last point Next returns false, which is how a walk ends.
    EXPECT_FALSE(poCopy->Next());
    EXPECT_EQ(oFirst, poIterator->GetCurrentPointRef()) << "the list's iterator stays";
    poCopy->First();
    EXPECT_EQ(oFirst, poCopy->GetCurrentPointRef());
    // Whoever follows the list (the COGO model) keeps its iterator across reloads.
    poIterator->Advance();
    oList.Reload();
    // The object itself must be the same, not just an equal one: a follower holding the pointer
    // would otherwise be left with a deleted iterator.
    EXPECT_EQ(poIterator, oList.GetIterator());
    EXPECT_EQ(oFirst, poIterator->GetCurrentPointRef()) << "a reload starts again at the first point";

    // The cast selects the constructor that takes a job. A null job gives an empty iterator whose
    // current reference is null.
    ABL::PointListIteratorC oNone(static_cast<const ODM::DbDatabaseC*>(nullptr));
    EXPECT_TRUE(oNone.IsEmpty());
    EXPECT_TRUE(oNone.GetCurrentPointRef().IsNull());
}

// The list controls count rows in 16 bits: a longer list of points has the largest count,
// not one wrapped round to a few rows or to none, and is walked to its last point.
TEST_F(PointListCtrlTest, ALongerListThanSixteenBitsCountIsWalkedWhole)
{
    // Cut to 16 bits, 65536 would become 0 and 70000 would become 4464, so these sizes cover both
    // the list that seems empty and the one that seems short.
    for (const size_t nPoints : {size_t{65536}, size_t{70000}})
    {
        std::vector<ODM::DbObjectC> vecPoints;
        for (size_t n = 1; n <= nPoints; ++n)
        {
            // The references are only made up and no such points are stored, so counting and
            // walking must work without loading a point.
            vecPoints.emplace_back(&m_oJob, ODM::OK_Point, static_cast<unsigned long>(n));
        }
        ABL::PointListIteratorC oWalk(vecPoints);
        EXPECT_EQ(65535, oWalk.GetItemCount()) << nPoints;
        EXPECT_TRUE(oWalk.HasItems()) << nPoints;
        // Starts at 1, because the iterator stands on the first point before any Advance: 65536
        // points take 65535 successful moves.
        size_t nWalked = 1;
        while (oWalk.Advance())
        {
            ++nWalked;
        }
        EXPECT_EQ(nPoints, nWalked);
        EXPECT_EQ(vecPoints.back(), oWalk.GetCurrentPointRef()) << nPoints;
    }
}

// Rows are numbered by a short: a job of more points shows as many as can be numbered.
TEST_F(PointListCtrlTest, AJobOfMorePointsThanRowNumbersShowsAsManyAsCanBeNumbered)
{
    {
        ODM::DbTransactionC oTransaction;
        // The points are stored in one transaction, which is committed before the list is made and
        // reads the job.
        oTransaction.Begin(1);
        // 32800 is 33 more than 32767, the largest value of a 16-bit short.
        for (int n = 1; n <= 32800; ++n)
        {
            Store(std::to_wstring(n).c_str(), 1.0, 0);
        }
        oTransaction.Commit();
    }
    auto upList = MakeList(&m_oJob);
    upList->Reload();
    ASSERT_EQ(32767u, upList->GetRowCount());
    // The ids equal the order of storing, so row 32767 showing 32767 proves that the first points
    // are kept and the last 33 left out.
    EXPECT_EQ(StringC(L"32767"), upList->GetCellText(ABL::PointListCtrlC::colName, 32767));
}
} // namespace
