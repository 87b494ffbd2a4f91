// What the LandXML writers write alike: the units by their codes, the numbers in the C form,
// the texts escaped as UTF-8, all as the readers read them back.
#include "LandXml/LinearUnit.h"
#include "LandXml/NumberListC.h"
#include "LandXml/Writing.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace
{
TEST(WritingTest, EveryCodeNamesTheUnitItsNameIsReadAs)
{
    struct CaseS
    {
        int nCode;
        const char* pszName;
        const char* pszSystem;
        double dMetres;
    };
    const CaseS aCases[] = {
        {1, "millimeter", "Metric", 0.001},   {2, "centimeter", "Metric", 0.01},
        {3, "meter", "Metric", 1.0},          {4, "kilometer", "Metric", 1000.0},
        {5, "foot", "Imperial", 0.3048},      {6, "USSurveyFoot", "Imperial", 1200.0 / 3937.0},
        {7, "inch", "Imperial", 0.0254},      {8, "mile", "Imperial", 1609.347219},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nCode);
        const LandXml::LinearUnitS* poUnit = LandXml::LinearUnitOfCode(oCase.nCode);
        ASSERT_NE(nullptr, poUnit);
        EXPECT_STREQ(oCase.pszName, poUnit->pszName);
        EXPECT_STREQ(oCase.pszSystem, LandXml::UnitSystemOf(*poUnit));
        EXPECT_EQ(oCase.dMetres, poUnit->dMetres);
        EXPECT_EQ(poUnit, LandXml::FindLinearUnit(poUnit->pszName));
    }
    for (const int nCode : {0, -1, 9})
        EXPECT_EQ(nullptr, LandXml::LinearUnitOfCode(nCode)) << nCode;
}

TEST(WritingTest, TheHeadNamesTheVersionsNamespaceAndSchema)
{
    EXPECT_EQ("1.2", LandXml::VersionOf(2));
    EXPECT_EQ("http://www.landxml.org/schema/LandXML-1.0", LandXml::NamespaceOf(0));
    EXPECT_EQ("http://www.landxml.org/schema/LandXML-1.2 http://www.landxml.org/schema/LandXML-1.2/LandXML-1.2.xsd",
              LandXml::SchemaLocationOf(2));
}

// A process that writes a decimal comma still writes points: the file is read back alike.
TEST(WritingTest, NumbersReadBackAsWrittenWhateverTheLocale)
{
    const std::string strOld = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    std::string strList;
    for (const double dValue : {5000123.4567891, -712.05, 0.0000004, 1.0e300})
    {
        strList += LandXml::FormatShortest(dValue) + " ";
        LandXml::AppendFixed(strList, dValue, 6);
        strList += " " + LandXml::FormatExact(dValue, 6).value_or("x") + " ";
    }
    std::setlocale(LC_NUMERIC, strOld.c_str());
    const std::optional<std::vector<double>> oRead = LandXml::ReadNumbers(strList);
    ASSERT_TRUE(oRead) << strList;
    ASSERT_EQ(12u, oRead->size());
    const double aExpected[] = {5000123.4567891, 5000123.456789, 5000123.4567891, -712.05, -712.05, -712.05,
                                0.0000004,       0.0,            0.0000004,       1.0e300, 1.0e300, 1.0e300};
    for (size_t n = 0; n < oRead->size(); ++n)
        EXPECT_EQ(aExpected[n], (*oRead)[n]) << n << " of " << strList;
}

// The shortest form is std::to_chars's to the character, whichever way it is found: values
// of few decimals as surveys keep them, of many, whole numbers where the exponent form is as
// short or shorter, ties of the fixed and the exponent form, powers of two, the limits of
// the ranges and random bit patterns.
TEST(WritingTest, TheShortestFormIsThatOfToChars)
{
    std::vector<double> vecValues = {1e-3, 0.00099999, 0.0015, 0.01, 0.1, 0.5, 1.0, 1024.0, 0.3, 2.675, 1e4, 99999.0,
                                     1e5, 123000.0, 100001.0, 1e15, 9e14 + 0.125, 899999999999999.9, 4503599627370497.5,
                                     9007199254740991.0, 1000.731, 100.013, 5000123.4567891, 1.0 / 3.0, 0.1 + 0.2,
                                     4294967295.999999, 4294967296.0, 4294967296.5, 2147483647.000001, 999999.999999,
                                     0.000999, 0.001000001, 0.0010000000000000002, 12345.0000005};
    std::mt19937_64 oRandom(20270102);
    for (int n = 0; n < 200000; ++n)
    {
        const int nDecimals = static_cast<int>(oRandom() % 9);
        const double dWhole = static_cast<double>(oRandom() % (std::uint64_t{1} << (oRandom() % 54)));
        vecValues.push_back(dWhole / std::pow(10.0, nDecimals));
        vecValues.push_back(1000.0 + static_cast<double>(n % 1000) * 0.731);
        double dBits = 0.0;
        const std::uint64_t ullBits = oRandom();
        std::memcpy(&dBits, &ullBits, sizeof(dBits));
        vecValues.push_back(dBits);
    }
    for (const double dValue : vecValues)
    {
        for (const double dSigned : {dValue, -dValue})
        {
            if (!std::isfinite(dSigned) || dSigned == 0.0)
            {
                continue;
            }
            char szExpected[32];
            const std::to_chars_result oResult = std::to_chars(szExpected, szExpected + sizeof(szExpected), dSigned);
            const std::string strExpected(szExpected, oResult.ptr);
            std::string strWritten = "x";
            LandXml::AppendShortest(strWritten, dSigned);
            ASSERT_EQ("x" + strExpected, strWritten);
        }
    }
}

// The fixed form is std::to_chars's to the character for every count of decimals, whether
// the quick scaling or the full conversion writes it: ties and near-ties of the last
// decimal, values whose scaling reaches the largest the quick way takes, and random ones.
TEST(WritingTest, TheFixedFormIsThatOfToChars)
{
    std::vector<double> vecValues = {0.5, 1.5, 2.5, 0.125, 0.0005, 2.675, 1.005, 1000.7315, 3999999.9999995,
                                     4e15, 3.9999999999999995e15, 0.3, 1.0 / 3.0, 5000123.4567891, 1e-7};
    std::mt19937_64 oRandom(20270102);
    for (int n = 0; n < 100000; ++n)
    {
        const double dWhole = static_cast<double>(oRandom() % (std::uint64_t{1} << (oRandom() % 54)));
        vecValues.push_back(dWhole / std::pow(10.0, static_cast<int>(oRandom() % 11)));
    }
    for (const double dValue : vecValues)
    {
        for (int nDecimals = 0; nDecimals <= 10; ++nDecimals)
        {
            for (const double dSigned : {dValue, -dValue})
            {
                char szExpected[400];
                const std::to_chars_result oResult = std::to_chars(szExpected, szExpected + sizeof(szExpected), dSigned,
                                                                   std::chars_format::fixed, nDecimals);
                std::string strWritten = "x";
                LandXml::AppendFixed(strWritten, dSigned, nDecimals);
                ASSERT_EQ("x" + std::string(szExpected, oResult.ptr), strWritten) << nDecimals;
            }
        }
    }
}

TEST(WritingTest, ZerosAndValuesThatAreNoNumbers)
{
    const double dInfinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ("0", LandXml::FormatShortest(-0.0));
    EXPECT_EQ("0", LandXml::FormatShortest(std::nan("")));
    EXPECT_EQ("0.000000", LandXml::FormatFixed(-0.0000001, 6));
    EXPECT_EQ(std::nullopt, LandXml::FormatFixed(dInfinity, 6));
    EXPECT_EQ(std::nullopt, LandXml::FormatExact(std::nan(""), 6));
    std::string strText;
    LandXml::AppendFixed(strText, -0.0000001, 6);
    EXPECT_EQ("-0.000000", strText);
    // A station in feet needs more than six decimals to come back to its metre value.
    const double dFeet = 1234.5 / 0.3048;
    const std::string strExact = LandXml::FormatExact(dFeet, 6).value_or("");
    EXPECT_EQ(dFeet, LandXml::ReadNumber(strExact)) << strExact;
    EXPECT_GT(strExact.size(), LandXml::FormatFixed(dFeet, 6)->size());
    EXPECT_EQ("12.500000", LandXml::FormatExact(12.5, 6));
}

TEST(WritingTest, TextsAreEscapedAsUtf8)
{
    using LandXml::ForbiddenE;
    struct CaseS
    {
        std::wstring strText;
        bool bAttribute;
        ForbiddenE eForbidden;
        const char* pszWritten;
    };
    const CaseS aCases[] = {
        {L"a&b<c>\"d'", true, ForbiddenE::Dropped, "a&amp;b&lt;c&gt;&quot;d&apos;"},
        {L"line\tone\nline\r", true, ForbiddenE::Dropped, "line&#9;one&#10;line&#13;"},
        {L"line\tone\nline\r", false, ForbiddenE::Dropped, "line\tone\nline&#13;"},
        {L"K\u00e4se \u20ac", false, ForbiddenE::Dropped, "K\xC3\xA4se \xE2\x82\xAC"},
        {L"\U0001F600", true, ForbiddenE::Dropped, "\xF0\x9F\x98\x80"},
        {std::wstring{0xD83D, 0xDE00, L'a'}, false, ForbiddenE::Dropped, "\xF0\x9F\x98\x80" "a"},
        {std::wstring{L'a', 0x01, 0xDC00, 0xFFFE, L'b'}, false, ForbiddenE::Dropped, "ab"},
        {std::wstring{L'a', 0x01, 0xDC00, L'b'}, true, ForbiddenE::Replaced, "a\xEF\xBF\xBD\xEF\xBF\xBD" "b"},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszWritten);
        EXPECT_EQ(oCase.pszWritten, LandXml::Escaped(oCase.strText, oCase.bAttribute, oCase.eForbidden));
    }
    EXPECT_EQ("K\xC3\xA4se &amp; \xE2\x82\xAC&#9;",
              LandXml::Escaped(std::string_view("K\xC3\xA4se & \xE2\x82\xAC\t"), true, ForbiddenE::Dropped));
}
} // namespace
