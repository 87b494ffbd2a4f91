/*
 * Checks the reading of numbers from text by UTL::ReadNumber and UTL::ReadInteger, and the
 * trimming of blanks. Tables list texts that must give a value and texts that must give none.
 * Plain decimals are also compared bit for bit with std::from_chars, on chosen and on random
 * values, and one test repeats a reading under a locale with a decimal comma.
 */
#include "UTL/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <random>
#include <string>

namespace
{
// Sets a comma-decimal locale while it lives, where the machine has one.
class CommaLocaleC
{
public:
    // With a null pointer setlocale only reports the current name. It is copied because a later
    // setlocale call may overwrite the returned text.
    CommaLocaleC() : m_strOld(std::setlocale(LC_NUMERIC, nullptr))
    {
        // A locale the machine lacks gives null and changes nothing.
        m_bSet = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    ~CommaLocaleC() { std::setlocale(LC_NUMERIC, m_strOld.c_str()); }
    bool IsSet() const { return m_bSet; }

private:
    std::string m_strOld;
    bool m_bSet = false;
};
} // namespace

TEST(NumberTextTest, NumbersInFullAreReadAndAnythingElseIsNone)
{
    const std::pair<const char*, double> aNumbers[] = {
        {"0", 0.0}, {"1.5", 1.5}, {"-2", -2.0}, {"+3", 3.0}, {"1e3", 1000.0}, {"2E-2", 0.02}, {".5", 0.5},
        {"5.", 5.0}, {"-0.001", -0.001}, {"123456.789", 123456.789}};
    for (const auto& [pszText, dValue] : aNumbers)
    {
        const std::optional<double> oValue = UTL::ReadNumber(pszText);
        ASSERT_TRUE(oValue.has_value()) << pszText;
        EXPECT_DOUBLE_EQ(dValue, *oValue) << pszText;
    }
    // Several of these, such as " 1", "0x10" and "inf", would be accepted by strtod. "1e999" is
    // well formed but too large for a double.
    for (const char* pszText : {"", " ", "+", "-", "+-1", "--1", "1,5", " 1", "1 ", "0x10", "inf", "nan", "1e",
                                "1e999", "1.2.3", "12a", "e5", "-inf", "+Infinity", "NaN(1)", "-nan", "0x1p3", "1e+", "1_000"})
    {
        EXPECT_FALSE(UTL::ReadNumber(pszText).has_value()) << "'" << pszText << "'";
    }
}

// The short way for plain decimals gives the full conversion's bits, sign of zero, the
// longest digit strings and the most decimals included.
TEST(NumberTextTest, PlainDecimalsAreReadAsTheFullConversionReadsThem)
{
    const auto ExpectAlike = [](const std::string& strText) {
        double dFull = 0.0;
        // std::from_chars does not accept a leading plus, so it is skipped for the reference only.
        const char* pBegin = strText.data() + (strText.starts_with('+') ? 1 : 0);
        const auto oResult = std::from_chars(pBegin, strText.data() + strText.size(), dFull);
        ASSERT_EQ(oResult.ec, std::errc()) << strText;
        const std::optional<double> oValue = UTL::ReadNumber(strText);
        ASSERT_TRUE(oValue.has_value()) << strText;
        // -0.0 and 0.0 compare equal, so the sign needs its own check.
        EXPECT_EQ(std::signbit(dFull), std::signbit(*oValue)) << strText;
        EXPECT_EQ(dFull, *oValue) << strText;
    };
    // 9007199254740993 is 2^53 + 1, which no double holds; it must be rounded to 9007199254740992
    // just as the reference does.
    for (const char* pszText : {"-0", "-0.000", "+0.5", "00012.500", "9007199254740991", "9007199254740993",
                                "90071992547409930", "123456789012345678901234", "0.1234567890123456789012",
                                "0.12345678901234567890123", "6000000.123456789", "-.5", "7."})
    {
        ExpectAlike(pszText);
    }
    std::mt19937_64 oRandom(11);
    std::uniform_real_distribution<double> oMantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> oExponent(-6, 9);
    // The longest text has 29 characters: a sign, 10 digits, the point and 17 decimals.
    char aText[64];
    // An ASSERT inside the lambda leaves only the lambda, so HasFailure ends the loop at the first
    // difference.
    for (int i = 0; i < 100000 && !HasFailure(); ++i)
    {
        const double dValue = oMantissa(oRandom) * std::pow(10.0, oExponent(oRandom));
        for (const int nDecimals : {3, 4, 9, 17})
        {
            const char* pEnd = std::to_chars(aText, aText + sizeof(aText), dValue, std::chars_format::fixed, nDecimals).ptr;
            ExpectAlike(std::string(static_cast<const char*>(aText), pEnd));
        }
    }
}

TEST(NumberTextTest, TheProcessLocaleDoesNotChangeWhatIsRead)
{
    const CommaLocaleC oLocale;
    if (!oLocale.IsSet())
    {
        GTEST_SKIP() << "no comma-decimal locale on this machine";
    }
    ASSERT_TRUE(UTL::ReadNumber("1.5").has_value());
    EXPECT_DOUBLE_EQ(1.5, *UTL::ReadNumber("1.5"));
    EXPECT_FALSE(UTL::ReadNumber("1,5").has_value());
}

TEST(NumberTextTest, WholeNumbersAndBlanksAroundFields)
{
    // The last value is the largest a signed 64-bit number holds. One more, in the list below,
    // gives no value instead of a clamped one.
    const std::pair<const char*, long> aNumbers[] = {{"0", 0}, {"-12", -12}, {"+7", 7}, {"9223372036854775807", 9223372036854775807L}};
    for (const auto& [pszText, nValue] : aNumbers)
    {
        EXPECT_EQ(nValue, UTL::ReadInteger(pszText).value_or(-99)) << pszText;
    }
    for (const char* pszText : {"", "+", "-", "+-1", "1.0", "1e3", " 1", "12a", "9223372036854775808"})
    {
        EXPECT_FALSE(UTL::ReadInteger(pszText).has_value()) << "'" << pszText << "'";
    }
    EXPECT_EQ("a b", UTL::TrimmedBlanks(" \t a b\r\n"));
    EXPECT_EQ("", UTL::TrimmedBlanks(" \r\n\t"));
    // Vertical tab and form feed do not count as blanks and stay.
    EXPECT_EQ("\va\f", UTL::TrimmedBlanks("\va\f"));
}
