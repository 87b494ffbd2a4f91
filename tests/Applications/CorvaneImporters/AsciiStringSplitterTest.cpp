/*
 * Checks a splitter that cuts a text in place, overwriting its separators with zeros, and hands
 * out the fields by index or by walking. With true passed to Split, runs of separators yield no
 * empty fields, and a limit leaves the rest of the text uncut in the last field. Walking with Next
 * needs no Split before it, and Current is empty before the first field and after the last.
 */
#include "UTL_AsciiStringSplitter.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// The text is taken by value because Split writes into it, and the fields are copied out while
// that buffer still lives.
std::vector<std::string> Fields(std::string strText, const char* pszSeparators, int nLimit)
{
    UTL::AsciiStringSplitterC oSplitter;
    oSplitter.SetSeparators(pszSeparators);
    oSplitter.SetText(strText.data());
    oSplitter.Split(true, nLimit);
    std::vector<std::string> vecFields;
    for (int i = 0; i < oSplitter.GetCount(); ++i)
    {
        vecFields.emplace_back(oSplitter.GetField(i));
    }
    return vecFields;
}
} // namespace

TEST(AsciiStringSplitterTest, FieldsOfLines)
{
    using V = std::vector<std::string>;
    struct CaseS
    {
        const char* szText;
        const char* szSeparators;
        int nLimit;
        V vecFields;
    };
    const CaseS aCases[] = {
        {"  ,MX01 ,, 12.5 , ", " ,", 9999, V{"MX01", "12.5"}},
        {"a,b,c", ",", 2, V{"a", "b,c"}},
        {"a,b,c", ",", 9999, V{"a", "b", "c"}},
        {"a,b,c", ",", 1, V{"a", "b,c"}}, // the limit counts from the second field
        {"", ",", 9999, V{}},
        {",,, ,", ", ", 9999, V{}},
        {"a, b", "", 9999, V{"a, b"}},
        {"a\tb\r", "\t\r", 9999, V{"a", "b"}},
    };
    for (const CaseS& oCase : aCases)
    {
        EXPECT_EQ(oCase.vecFields, Fields(oCase.szText, oCase.szSeparators, oCase.nLimit)) << oCase.szText;
    }
}

TEST(AsciiStringSplitterTest, SeparatorsAreOverwrittenAndIndexesOutsideAnswerEmpty)
{
    std::string strText = " ab  cd ";
    UTL::AsciiStringSplitterC oSplitter(strText.data(), " ");
    oSplitter.Split(true, 9999);
    // The length 8 is given because the text holds zeros, at which a plain literal would end.
    EXPECT_EQ(std::string("\0ab\0\0cd\0", 8), strText);
    EXPECT_STREQ("", oSplitter.GetField(-1));
    EXPECT_STREQ("", oSplitter.GetField(2));
}

TEST(AsciiStringSplitterTest, WalkingSplitsOnFirstUseAndRewinds)
{
    std::string strText = "A=1 B=2";
    UTL::AsciiStringSplitterC oSplitter(strText.data(), " ");
    EXPECT_STREQ("", oSplitter.Current());
    ASSERT_TRUE(oSplitter.Next());
    EXPECT_STREQ("A=1", oSplitter.Current());
    ASSERT_TRUE(oSplitter.Next());
    EXPECT_STREQ("B=2", oSplitter.Current());
    EXPECT_FALSE(oSplitter.Next());
    EXPECT_STREQ("", oSplitter.Current());
    // Rewind(true) goes to the end, where Next finds nothing; Rewind(false) goes before the first
    // field.
    oSplitter.Rewind(true);
    EXPECT_FALSE(oSplitter.Next());
    oSplitter.Rewind(false);
    ASSERT_TRUE(oSplitter.Next());
    EXPECT_STREQ("A=1", oSplitter.Current());

    std::string strEmpty = "   ";
    UTL::AsciiStringSplitterC oNone(strEmpty.data(), " ");
    EXPECT_FALSE(oNone.Next());
}
