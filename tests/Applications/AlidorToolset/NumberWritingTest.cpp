// The numbers a save writes: the short way of formatting them gives what the full
// conversion of the exact binary value gives, ties and the largest values included.
#include "CVE_NumberWriting.h"
#include <gtest/gtest.h>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace
{
std::string Expected(double dValue, int nDecimals)
{
    char szBuffer[400];
    const auto oResult = std::to_chars(szBuffer, szBuffer + sizeof(szBuffer), dValue, std::chars_format::fixed, nDecimals);
    return std::string(szBuffer, oResult.ptr);
}

std::string Written(double dValue, int nDecimals)
{
    std::wstring strText = L"x";
    CVE::AppendNumber(strText, dValue, nDecimals);
    return StringC(strText.substr(1)).ToUtf8();
}

TEST(NumberWritingTest, FixedNumbersAreThoseOfTheExactValue)
{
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
    std::mt19937_64 oRandom(43);
    std::uniform_real_distribution<double> oMantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> oExponent(-8, 13);
    int nDiffering = 0;
    for (int i = 0; i < 200000 && nDiffering < 5; ++i)
    {
        const double dValue = oMantissa(oRandom) * std::pow(10.0, oExponent(oRandom));
        // Values on a grid of ties too: halves of the last written decimal.
        const double dOnGrid = std::round(dValue * 2e6) / 2e6;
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
} // namespace
