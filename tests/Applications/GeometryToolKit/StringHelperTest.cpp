/*
 * Checks how StringHelperC keeps its narrow and wide text in step when it is built, appended to,
 * joined, cut, copied and cleared. GetString shows the narrow form with substitutes in it, while
 * Find with a wide text shows which characters are still held, so several tests ask both. The
 * assertion reports outlive a single test; SetUp clears them, so a count of zero speaks for the
 * test at hand.
 */
#include <gtest/gtest.h>
#include <string>
#include "StringHelper.h"
#include "UTL/Report.h"

namespace
{
class StringHelperTest : public ::testing::Test
{
protected:
    void SetUp() override { UTL::ClearAssertionReports(); }
};

TEST_F(StringHelperTest, WideCharactersBeyondLatin1BecomeTheSubstituteOneByteEach)
{
    StringHelperC oText(L"Pile \u20ac1 \u00e9\U0001F600", ' ');
    const std::string strNarrow = oText.GetString();
    // U+00E9 fits into one byte and stays E9; the euro sign and the emoji give one blank each. The
    // single blank for the emoji needs a 32-bit wchar_t, where it is one character.
    EXPECT_EQ(std::string("Pile  1 \xe9 "), strNarrow);
    StringHelperC oStars(L"\u0416x", '*');
    EXPECT_STREQ("*x", oStars.GetString());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(StringHelperTest, AppendingKeepsCharactersTheNarrowFormCannotHold)
{
    StringHelperC oText(L"\u20ac", ' ');
    oText.Append("ab\xe9");
    EXPECT_EQ(1, oText.Find(L"ab\u00e9"));
    EXPECT_EQ(0, oText.Find(L"\u20ac"));
    EXPECT_EQ(0u, UTL::GetAssertionCount());

    StringHelperC oNarrow("Job", ' ');
    oNarrow.Append(" 7").Append(L" \u20ac");
    EXPECT_STREQ("Job 7  ", oNarrow.GetString());
    StringHelperC oEmpty(' ');
    oEmpty.Append("").Append(static_cast<const char*>(nullptr));
    EXPECT_STREQ("", oEmpty.GetString());
}

TEST_F(StringHelperTest, JoiningTakesTheWideFormWhenEitherSideHasOne)
{
    const StringHelperC oLeft("ab", '#');
    StringHelperC oNarrowRight("cd", ' ');
    StringHelperC oWideRight(L"\u20ac", ' ');
    StringHelperC oJoined = oLeft + oNarrowRight;
    EXPECT_STREQ("abcd", oJoined.GetString());
    StringHelperC oMixed = oLeft + oWideRight;
    // The '#' is the left operand's substitute; the right one's would have given a blank.
    EXPECT_STREQ("ab#", oMixed.GetString());
    EXPECT_EQ(2, oMixed.Find(L"\u20ac"));
}

TEST_F(StringHelperTest, FindMidAndLeftCountCharacters)
{
    struct CaseS
    {
        uint32_t nStart;
        uint32_t nCount;
        const char* pszExpected;
    };
    // A count past the end is cut to what is left, so 5,100 gives 567; a start at the length (8)
    // or beyond it (9) gives an empty text.
    const CaseS aCases[] = {{5, 100, "567"}, {8, 1, ""}, {0, 0, ""}, {2, 3, "234"}, {9, 2, ""}};
    StringHelperC oText("01234567", ' ');
    for (const CaseS& oCase : aCases)
    {
        StringHelperC oPart = oText.Mid(oCase.nStart, oCase.nCount);
        EXPECT_STREQ(oCase.pszExpected, oPart.GetString()) << oCase.nStart << "," << oCase.nCount;
    }
    EXPECT_STREQ("012", oText.Left(3).GetString());
    EXPECT_EQ(-1, oText.Find(L"89"));
    EXPECT_EQ(0, oText.Find(L""));
    EXPECT_EQ(3, oText.Find(L"345"));
}

TEST_F(StringHelperTest, APartOfAWideTextKeepsTheSourcesSubstitute)
{
    const StringHelperC oText(L"a\u20acb", '?');
    StringHelperC oPart = oText.Mid(1, 2);
    EXPECT_STREQ("?b", oPart.GetString());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(StringHelperTest, SelfAssignmentCopiesAndClearingLeaveConsistentForms)
{
    StringHelperC oText(L"Pile \u20ac", ' ');
    const char* pszOwn = oText.GetString();
    // pszOwn is the object's own narrow text, with a blank for the euro sign. Assigning it must
    // not cost the wide form its sign at index 5.
    oText = pszOwn;
    EXPECT_EQ(5, oText.Find(L"\u20ac"));
    const StringHelperC& oSame = oText;
    oText = oSame;
    StringHelperC oCopy(oText);
    oCopy.Append(L"2");
    EXPECT_STREQ("Pile  ", oText.GetString());
    EXPECT_STREQ("Pile  2", oCopy.GetString());
    oCopy.Clear();
    EXPECT_STREQ("", oCopy.GetString());
    EXPECT_EQ(-1, oCopy.Find(L"P"));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace
