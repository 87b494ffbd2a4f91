// The numbers of a design file: the short ways of writing and reading them give what the
// full conversions give, ties, the longest digit strings and the largest values included.
#include "LandXml/NumberListC.h"
#include "CVE_NumberWriting.h"
#include <gtest/gtest.h>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace
{
// The reference for the writing tests: std::to_chars in fixed notation rounds from the exact
// binary value. The longest result asked for here is the largest negative magnitude's form, a
// sign, 309 digits, a point and 12 decimals, which fits the 400 characters. to_chars adds no
// terminator, so the string is cut at the returned pointer.
std::string Expected(double dValue, int nDecimals)
{
    char szBuffer[400];
    const auto oResult = std::to_chars(szBuffer, szBuffer + sizeof(szBuffer), dValue, std::chars_format::fixed, nDecimals);
    return std::string(szBuffer, oResult.ptr);
}

std::string Written(double dValue, int nDecimals)
{
    // The x in front proves that the number is appended: if the text were replaced, substr(1)
    // would drop a digit or a sign and the comparison would fail.
    std::wstring strText = L"x";
    CVE::AppendNumber(strText, dValue, nDecimals);
    return StringC(strText.substr(1)).ToUtf8();
}

TEST(NumberWritingTest, FixedNumbersAreThoseOfTheExactValue)
{
    // 0.5 and 2.5 are exact ties at no decimals, 0.125 at two. 0.0000005 has no exact binary form,
    // so its rounding depends on the side its double lies on. -0.0000004 keeps its sign at six
    // decimals and reads -0.000000.
    const double aValues[] = {0.0,
                              -0.0,
                              1.0,
                              -1.0,
                              0.5,
                              2.5,
                              0.125,
                              0.0000005,
                              0.0000015,
                              -0.0000004,
                              1.0000005,
                              123456.7890125,
                              6000000.1234565,
                              4.0e15 / 1e6,
                              9.0e15,
                              1.0e300,
                              -1.0e-300,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    for (const double dValue : aValues)
    {
        for (const int nDecimals : {0, 1, 2, 3, 6, 9, 12})
        {
            EXPECT_EQ(Expected(dValue, nDecimals), Written(dValue, nDecimals)) << dValue << " " << nDecimals;
        }
    }
}

TEST(NumberWritingTest, CoordinatesHeightsAndStationsOfEveryMagnitudeWriteAlike)
{
    // A fixed seed repeats the same values on each run with the same library.
    std::mt19937_64 oRandom(43);
    std::uniform_real_distribution<double> oMantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> oExponent(-8, 13);
    int nDiffering = 0;
    // Stops once five differences are counted, to keep the log short; one round can add up to
    // four, so at most eight are listed.
    for (int i = 0; i < 200000 && nDiffering < 5; ++i)
    {
        const double dValue = oMantissa(oRandom) * std::pow(10.0, oExponent(oRandom));
        // Values on a grid of ties too: halves of the last written decimal.
        const double dOnGrid = std::round(dValue * 2e6) / 2e6;
        // 1.2345674 times 2e6 rounds to 2469135, which gives 1.2345675, halfway between two values
        // of six decimals.
        for (const double d : {dValue, dOnGrid})
        {
            for (const int nDecimals : {6, 9})
            {
                if (Expected(d, nDecimals) != Written(d, nDecimals))
                {
                    ++nDiffering;
                    ADD_FAILURE() << Expected(d, nDecimals) << " written as " << Written(d, nDecimals);
                }
            }
        }
    }
}

// What the full conversion reads of a token: C-locale number, one leading plus allowed.
std::optional<double> FullyRead(const std::string& strToken)
{
    const char* pFirst = strToken.data();
    const char* pLast = pFirst + strToken.size();
    // from_chars takes no plus sign, so one is skipped here. "+-1" therefore reads as -1, while
    // "-+1" fails.
    if (pFirst != pLast && *pFirst == '+')
    {
        ++pFirst;
    }
    double dValue = 0.0;
    const auto oResult = std::from_chars(pFirst, pLast, dValue);
    // The whole token must be used up: "12a" stops at the letter. "1e400" is out of range, and
    // "inf" and "nan" are read but are not finite.
    if (oResult.ec != std::errc() || oResult.ptr != pLast || !std::isfinite(dValue))
    {
        return std::nullopt;
    }
    return dValue;
}

void ExpectReadAlike(const std::string& strToken)
{
    const std::optional<double> oExpected = FullyRead(strToken);
    // The view points into a temporary string that lives until the end of this statement, long
    // enough for the call.
    const std::optional<double> oRead = LandXml::ReadNumber(std::wstring_view(StringC::FromUtf8(strToken).GetWStr()));
    // An ASSERT, since the lines below dereference both values.
    ASSERT_EQ(oExpected.has_value(), oRead.has_value()) << strToken;
    if (oExpected)
    {
        // 0.0 and -0.0 compare equal, so the sign of "-0.000000" needs its own check.
        EXPECT_EQ(std::signbit(*oExpected), std::signbit(*oRead)) << strToken;
        EXPECT_EQ(*oExpected, *oRead) << strToken;
    }
}

TEST(NumberReadingTest, TokensReadAsTheFullConversionReadsThem)
{
    // 9007199254740991 is 2^53 - 1; 9007199254740993 lies between two doubles and must be rounded.
    // The longer strings hold more digits than a 64-bit integer can take.
    for (const char* pszToken :
         {"0", "-0", "-0.000000", "+1.5", "+-1", "--1", "-+1", "1.", ".5", "-.5", ".", "-", "+", "1e-3", "1E3",
          "1.5.2", "12a", "9007199254740991", "9007199254740993", "90071992547409930", "123456789012345678901234",
          "0.1234567890123456789012", "0.12345678901234567890123", "6000000.123456789", "1e400", "inf", "nan",
          "00012.500"})
    {
        ExpectReadAlike(pszToken);
    }
    std::mt19937_64 oRandom(47);
    std::uniform_real_distribution<double> oMantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> oExponent(-8, 13);
    for (int i = 0; i < 100000 && !HasFailure(); ++i)
    {
        const double dValue = oMantissa(oRandom) * std::pow(10.0, oExponent(oRandom));
        ExpectReadAlike(Expected(dValue, 6));
        ExpectReadAlike(Expected(dValue, 9));
        // With 17 decimals a value near 1e13 has about thirty digits.
        ExpectReadAlike(Expected(dValue, 17));
    }
}
} // namespace
