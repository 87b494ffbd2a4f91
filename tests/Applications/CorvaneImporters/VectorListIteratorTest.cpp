/*
 * Drives a cursor over a bound vector of names through searching, walking, empty input and its
 * size limit. NameS supplies the text of an element, and each test binds its vector before it
 * moves the cursor by Reset, Advance, Retreat or SearchName. The position is then read back as an
 * index, an element or a text.
 */
#include "GUIEx_VectorListIterator.h"
#include <gtest/gtest.h>
#include <string>

namespace
{
struct NameS
{
    StringC operator()(const std::wstring& str) const { return StringC(str); }
};
using NamesC = GUIEx::VectorListIteratorC<std::wstring, NameS>;

TEST(VectorListIteratorTest, SearchExactAndByTheSmallestNameBeginningWithTheText)
{
    const std::vector<std::wstring> vecNames = {L"Bb", L"Ba", L"Ca", L"ba", L"Ca", L"Ba"};
    struct CaseS
    {
        const wchar_t* pszText;
        bool bPartial;
        bool bResult;
        int nIndex;
    };
    const CaseS aCases[] = {
        {L"Ca", false, true, 2},  {L"ba", false, true, 3}, {L"B", false, false, 1}, {L"b", true, true, 1},
        {L"bA", true, true, 1},   {L"c", true, true, 2},   {L"x", true, true, 0},   {L"Bba", true, true, 0},
        {L"", true, true, 1},
    };
    for (const CaseS& oCase : aCases)
    {
        NamesC oList;
        oList.Bind(vecNames);
        // Starts each case at index 1, so that a failed exact search, which leaves the cursor
        // there, differs from a partial search without a match, which returns true and goes to 0.
        // Partial search ignores case: for "b" the smallest name is "Ba" at 1, ahead of the equal
        // "ba" at 3.
        oList.SearchName(L"Ba", false);
        EXPECT_EQ(oList.SearchName(oCase.pszText, oCase.bPartial), oCase.bResult) << oCase.pszText;
        EXPECT_EQ(oList.GetIndex(), oCase.nIndex) << oCase.pszText << " " << oCase.bPartial;
    }
}

TEST(VectorListIteratorTest, AnEmptyVectorHasNothingToFindOrShow)
{
    const std::vector<std::wstring> vecNone;
    NamesC oList;
    oList.Bind(vecNone);
    EXPECT_TRUE(oList.IsEmpty());
    EXPECT_TRUE(oList.IsAtBegin());
    EXPECT_TRUE(oList.IsAtEnd());
    EXPECT_FALSE(oList.Advance());
    EXPECT_FALSE(oList.Retreat());
    oList.Reset(true);
    EXPECT_EQ(oList.GetIndex(), 0);
    EXPECT_FALSE(oList.SearchName(L"a", false));
    EXPECT_FALSE(oList.SearchName(L"a", true));
    const unsigned long ulAssertions = UTL::GetAssertionCount();
    // Reading from an empty list yields an empty value, and the two reads together raise two
    // assertions.
    EXPECT_EQ(oList.GetElementStr(), StringC());
    EXPECT_EQ(oList.GetElement(), std::wstring());
    EXPECT_EQ(UTL::GetAssertionCount(), ulAssertions + 2);
}

TEST(VectorListIteratorTest, WalksBothWaysAndShowsTheNames)
{
    const std::vector<std::wstring> vecNames = {L"CL", L"L1", L"R1"};
    NamesC oList;
    oList.Bind(vecNames);
    std::wstring strSeen;
    oList.Reset(false);
    // Reset(false) already stands on the first name, so it is read before the first Advance.
    do
    {
        strSeen += oList.GetElementStr().Std() + L" ";
    } while (oList.Advance());
    EXPECT_EQ(strSeen, L"CL L1 R1 ");
    EXPECT_TRUE(oList.IsAtEnd());
    EXPECT_EQ(oList.GetElement(), L"R1");
    oList.Reset(true);
    EXPECT_TRUE(oList.Retreat());
    EXPECT_TRUE(oList.Retreat());
    EXPECT_FALSE(oList.Retreat());
    EXPECT_EQ(oList.GetElementStr(), StringC(L"CL"));
}

TEST(VectorListIteratorTest, BindingTakesAtMost65534Elements)
{
    std::vector<std::wstring> vecNames(65534, L"x");
    NamesC oList;
    EXPECT_NO_THROW(oList.Bind(vecNames));
    EXPECT_EQ(oList.GetItemCount(), 65534);
    oList.Reset(true);
    EXPECT_EQ(oList.GetIndex(), 65533);
    // One element more, 65535 in all, makes Bind throw the int 1 and leaves the list empty.
    vecNames.emplace_back(L"y");
    NamesC oTooLong;
    try
    {
        oTooLong.Bind(vecNames);
        FAIL() << "bound";
    }
    catch (int nError)
    {
        EXPECT_EQ(nError, 1);
    }
    EXPECT_TRUE(oTooLong.IsEmpty());
}
} // namespace
