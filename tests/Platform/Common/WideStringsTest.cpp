#include "Common/StringC.h"
#include "HAL/WideStrings.h"
#include <clocale>
#include <cwctype>
#include <gtest/gtest.h>

namespace
{
TEST(WideStringsTest, ComparesExactlyAndIgnoringCase)
{
    EXPECT_EQ(HAL::CompareW(L"Line", L"Line"), 0);
    EXPECT_LT(HAL::CompareW(L"Line", L"line"), 0);
    EXPECT_EQ(HAL::CompareW(nullptr, L""), 0);
    EXPECT_EQ(HAL::CompareWNoCase(L"CrossSect", L"crosssect"), 0);
    EXPECT_GT(HAL::CompareWNoCase(L"b", L"A"), 0);
    EXPECT_LT(HAL::CompareWNoCase(L"ab", L"ABC"), 0);
    EXPECT_EQ(StringC(L"Ab").CompareNoCase(StringC(L"aB")), 0);
    // Folded forms are equal exactly where the comparison finds the texts equal.
    EXPECT_EQ(HAL::FoldWNoCase(L"CrossSect"), HAL::FoldWNoCase(L"crosssect"));
    EXPECT_NE(HAL::FoldWNoCase(L"ab"), HAL::FoldWNoCase(L"ABC"));
    EXPECT_EQ(HAL::FoldWNoCase(nullptr), L"");
}

// Letters folded without the C library's call must compare as towlower folds them, in the
// C locale and in the one the readers are tested under.
TEST(WideStringsTest, FoldingIsTowlowersInTheLocalesUsed)
{
    const std::string strOld = std::setlocale(LC_CTYPE, nullptr);
    for (const char* pszLocale : {"C", "de_DE.UTF-8"})
    {
        if (std::setlocale(LC_CTYPE, pszLocale) == nullptr)
        {
            continue;
        }
        for (wchar_t c = 1; c < 0x600; ++c)
        {
            const wchar_t szText[] = {c, L'x', 0};
            const wchar_t szLower[] = {static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c))), L'x', 0};
            ASSERT_EQ(HAL::FoldWNoCase(szText), szLower) << pszLocale << " " << static_cast<int>(c);
            ASSERT_EQ(HAL::CompareWNoCase(szText, szLower), 0);
            ASSERT_EQ(HAL::HashWNoCase(szText), HAL::HashWNoCase(szLower));
        }
    }
    std::setlocale(LC_CTYPE, strOld.c_str());
    EXPECT_NE(HAL::HashWNoCase(L"EP"), HAL::HashWNoCase(L"EQ"));
}

TEST(WideStringsTest, Utf8IsWrittenAndReadCorrectly)
{
    EXPECT_EQ(HAL::WideToAnsi(L"\u00e9\u20ac\U0001F600"), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    // A surrogate pair from a 16-bit source is one code point; a lone surrogate is replaced.
    const wchar_t szPair[] = {0xD83D, 0xDE00, 0xD800, L'x', 0};
    EXPECT_EQ(HAL::WideToAnsi(szPair), "\xF0\x9F\x98\x80\xEF\xBF\xBDx");
    struct CaseS
    {
        std::string strBytes;
        std::wstring strExpected;
    };
    const CaseS aCases[] = {
        {"\xC3\xA9", L"\u00e9"},
        {"\xC0\xAF", L"\uFFFD\uFFFD"},             // overlong slash
        {"\xE0\x80\xAF", L"\uFFFD\uFFFD\uFFFD"},   // overlong again
        {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},   // an encoded surrogate
        {"\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond U+10FFFF
        {"a\xC3", L"a\uFFFD"},                      // cut short
    };
    for (const CaseS& oCase : aCases)
    {
        EXPECT_EQ(StringC::FromUtf8(oCase.strBytes).Std(), oCase.strExpected) << oCase.strBytes;
    }
}

TEST(WideStringsTest, TrimCutsTheCharactersOfASet)
{
    StringC str(L" \t,a b,\r\n");
    EXPECT_EQ(str.Trim(L" \t\r\n,").Std(), L"a b");
    StringC strAll(L",,,");
    EXPECT_TRUE(strAll.Trim(L",").IsEmpty());
}
} // namespace
