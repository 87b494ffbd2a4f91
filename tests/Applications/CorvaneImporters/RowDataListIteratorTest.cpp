/*
 * Checks how a row list moves through its rows, selects by index and keeps its mark, using a small
 * list of numbered rows. Refresh frees the old rows and makes new ones, and Current reads the
 * number of the row the list stands on, or -1 when there is none.
 */
#include "GUIEx_RowDataListIterator.h"
#include <gtest/gtest.h>

namespace
{
struct NumberRowS : GUIEx::RowDataC
{
    explicit NumberRowS(int n) : nNumber(n) {}
    int nNumber;
};

// Rows 0 to count - 1.
class NumbersC : public GUIEx::RowDataListIteratorC
{
public:
    // A virtual call in a constructor runs this class's own Refresh, and m_nCount is already set
    // by then.
    explicit NumbersC(int nCount) : m_nCount(nCount) { Refresh(true); }
    // Freed here because the base destructor can no longer reach this class's override.
    ~NumbersC() override { DeleteAllRows(); }
    void Refresh(bool) override
    {
        DeleteAllRows();
        for (int i = 0; i < m_nCount; ++i)
        {
            m_vecRowData.push_back(new NumberRowS(i));
        }
    }
    void DeleteAllRows() override { FreeAllRows(); }
    int Current() const
    {
        const auto* poRow = static_cast<const NumberRowS*>(GetCurrentRowData());
        return poRow != nullptr ? poRow->nNumber : -1;
    }

private:
    int m_nCount;
};

TEST(RowDataListIteratorTest, AnEmptyListStandsAtBothEnds)
{
    NumbersC oList(0);
    EXPECT_TRUE(oList.IsEmpty());
    EXPECT_TRUE(oList.IsAtBegin());
    EXPECT_TRUE(oList.IsAtEnd());
    EXPECT_FALSE(oList.Advance());
    EXPECT_FALSE(oList.Retreat());
    oList.Reset(true);
    EXPECT_EQ(oList.GetSelectedId(), 0);
    EXPECT_EQ(oList.GetCurrentRowData(), nullptr);
    EXPECT_FALSE(oList.SetSelectedId(0));
}

TEST(RowDataListIteratorTest, WalksVisitEveryRowOnceInBothDirections)
{
    for (const int nCount : {1, 2, 5})
    {
        NumbersC oList(nCount);
        std::vector<int> vecForward;
        oList.Reset(false);
        // Reset already stands on a row, so that row is read before the first step; stepping first
        // would miss it.
        do
        {
            vecForward.push_back(oList.Current());
        } while (oList.Advance());
        EXPECT_TRUE(oList.IsAtEnd());
        std::vector<int> vecBack;
        oList.Reset(true);
        EXPECT_EQ(oList.IsAtBegin(), nCount == 1);
        do
        {
            vecBack.insert(vecBack.begin(), oList.Current());
        } while (oList.Retreat());
        EXPECT_EQ(vecForward.size(), static_cast<size_t>(nCount));
        EXPECT_EQ(vecForward, vecBack);
        EXPECT_EQ(vecForward.back(), nCount - 1);
    }
}

TEST(RowDataListIteratorTest, OnlyIndexesBelowTheCountAreSelected)
{
    NumbersC oList(3);
    EXPECT_TRUE(oList.SetSelectedId(2));
    EXPECT_EQ(oList.Current(), 2);
    // Cut to 16 bits, 65536 and 65538 would become the valid indexes 0 and 2, so the range must be
    // checked on the full number. A refused index leaves the selection at 2.
    for (const int nId : {3, -1, 65536, 65538})
    {
        EXPECT_FALSE(oList.SetSelectedId(nId)) << nId;
        EXPECT_EQ(oList.GetSelectedId(), 2);
    }
    EXPECT_EQ(oList.GetRowDataAt(3), nullptr);
    EXPECT_FALSE(oList.IsMarked());
    oList.SetMarked(true);
    EXPECT_TRUE(oList.IsMarked());
    oList.Refresh(true);
    EXPECT_TRUE(oList.IsMarked());
}
} // namespace
