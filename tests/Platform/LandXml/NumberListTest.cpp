// The numbers and units of LandXML texts as design programs write them, and malformed ones.
#include "LandXml/LinearUnit.h"
#include "LandXml/NumberListC.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace
{
// Each text is read as char and as wchar_t, and both must give the same list. Values are compared
// with ==, so not even the last bit may differ, while -0 matches a zero of either sign.
TEST(NumberListTest, TextsAsProgramsWriteThemAreReadWhole)
{
    struct CaseS
    {
        const char* pszText;
        std::vector<double> vecNumbers;
    };
    // A leading plus, a bare point on either side of the digits and the separators \v and \f are
    // accepted. An empty or blank text is a list of no numbers, not a failure.
    const CaseS aCases[] = {
        {"1234.5 678.9 12.3", {1234.5, 678.9, 12.3}},
        {"\r\n\t 5000123.4567\t\t-712.05\r\n", {5000123.4567, -712.05}},
        {"+1.0e2 -0 .5 7.", {100.0, -0.0, 0.5, 7.0}},
        {"1E-3\v2\f3", {0.001, 2.0, 3.0}},
        {"", {}},
        {"   ", {}},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszText);
        const auto oNumbers = LandXml::ReadNumbers(std::string_view(oCase.pszText));
        ASSERT_TRUE(oNumbers.has_value());
        EXPECT_EQ(oCase.vecNumbers, *oNumbers);
        // The widening copies char by char, which is right only while the texts in the table stay
        // ASCII.
        const std::wstring strWide(oCase.pszText, oCase.pszText + std::string_view(oCase.pszText).size());
        const auto oWide = LandXml::ReadNumbers(std::wstring_view(strWide));
        ASSERT_TRUE(oWide.has_value());
        EXPECT_EQ(oCase.vecNumbers, *oWide);
    }
}

// A decimal comma stays a fault where the process runs in a locale that writes one.
TEST(NumberListTest, MalformedWordsRefuseTheText)
{
    // setlocale returns storage that a later call may overwrite, so the old name is copied before
    // the switch.
    const std::string strOld = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // One bad word refuses the whole text, as 3a does after a good 12. strtod would take inf, nan
    // and 0x10; 1e400 overflows a double, and 1.5-2.3 lacks a separator.
    for (const char* pszText : {"1,5 2", "12 3a", "1.5-2.3", "inf 1", "1 nan", "0x10", "1..2", "-", "1e400"})
    {
        // An EXPECT lets the loop run on after a mismatch, so the old locale is still restored
        // below; an ASSERT would leave the test before that.
        EXPECT_FALSE(LandXml::ReadNumbers(std::string_view(pszText)).has_value()) << pszText;
    }
    std::setlocale(LC_NUMERIC, strOld.c_str());
}

TEST(NumberListTest, TheListStopsAtTheFirstWordThatIsNoNumber)
{
    LandXml::NumberListC<char> oList("1 2 x 4");
    double dValue = 0.0;
    ASSERT_TRUE(oList.Next(dValue));
    ASSERT_TRUE(oList.Next(dValue));
    EXPECT_EQ(2.0, dValue);
    EXPECT_FALSE(oList.Next(dValue));
    EXPECT_TRUE(oList.Failed());
    EXPECT_EQ("x", oList.FailedWord());
    // The list stays stopped at the failed word: a further call does not skip x to reach the 4.
    EXPECT_FALSE(oList.Next(dValue));
}

TEST(NumberListTest, OneNumberAndPoints)
{
    EXPECT_EQ(12.5, LandXml::ReadNumber(std::string_view(" 12.5\n")).value_or(0.0));
    // ReadNumber wants exactly one number, so two or none leave the result empty.
    EXPECT_FALSE(LandXml::ReadNumber(std::string_view("12.5 3")).has_value());
    EXPECT_FALSE(LandXml::ReadNumber(std::wstring_view(L"")).has_value());
    EXPECT_FALSE(LandXml::ReadNumber(LandXml::TextOf(nullptr)).has_value());

    const auto oPlan = LandXml::ReadPoint(L"5000100.5 700200.25");
    // North comes first, then east; a third number is the height and may be absent.
    ASSERT_TRUE(oPlan.has_value());
    EXPECT_EQ(5000100.5, oPlan->dNorth);
    EXPECT_EQ(700200.25, oPlan->dEast);
    EXPECT_FALSE(oPlan->oHeight.has_value());
    const auto oSpatial = LandXml::ReadPoint(L"1 2 3");
    ASSERT_TRUE(oSpatial.has_value());
    EXPECT_EQ(3.0, oSpatial->oHeight.value_or(0.0));
    for (const wchar_t* pszText : {L"1", L"1 2 3 4", L"1 2 x"})
        EXPECT_FALSE(LandXml::ReadPoint(pszText).has_value());
}

TEST(LinearUnitTest, EveryUnitProgramsWriteHasItsFactorAndCode)
{
    struct CaseS
    {
        const char* pszName;
        bool bImperial;
        double dMetres;
        int nCode;
    };
    // Two names share code 5, so the code alone does not tell which of them was read.
    const CaseS aCases[] = {{"millimeter", false, 0.001, 1},
                            {"centimeter", false, 0.01, 2},
                            {"meter", false, 1.0, 3},
                            {"kilometer", false, 1000.0, 4},
                            {"foot", true, 0.3048, 5},
                            {"IntnlFoot", true, 0.3048, 5},
                            {"USSurveyFoot", true, 1200.0 / 3937.0, 6},
                            {"inch", true, 0.0254, 7},
                            {"mile", true, 1609.347219, 8}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        const LandXml::LinearUnitS* poUnit = LandXml::FindLinearUnit(oCase.pszName);
        ASSERT_NE(nullptr, poUnit);
        EXPECT_EQ(oCase.bImperial, poUnit->bImperial);
        EXPECT_DOUBLE_EQ(oCase.dMetres, poUnit->dMetres);
        EXPECT_EQ(oCase.nCode, poUnit->nCode);
    }
    // Names must match in full and in case, so Foot and meters find nothing.
    for (const char* pszName : {"Foot", "meters", "", "furlong"})
        EXPECT_EQ(nullptr, LandXml::FindLinearUnit(pszName)) << pszName;
}
} // namespace
