#include "GMP/UndefinedValue.h"
#include "GUI/DistanceUnit.h"
#include "GUI/FormatValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Distances and lengths are shown in the surveyor's unit; what cannot be shown is empty.
TEST(FormatDistanceTest, DistancesAndLengthsFollowTheDistanceUnit)
{
    struct CaseS
    {
        GUI::DistanceUnitE eUnit;
        double dMetres;
        const char* pszDistance;
        const char* pszLength;
    };
    const CaseS aCases[] = {
        {GUI::DU_Metre, 12.3456, "12.346", "12.346 m"},
        {GUI::DU_Metre, -0.0004, "0.000", "0.000 m"},
        {GUI::DU_Metre, -0.0006, "-0.001", "-0.001 m"},
        {GUI::DU_Metre, 0.0, "0.000", "0.000 m"},
        {GUI::DU_InternationalFoot, 100.0, "328.084", "328.084 ft"},
        {GUI::DU_UsSurveyFoot, 1200.0, "3937.000", "3937.000 sft"},
        {GUI::DU_Metre, GMP::UNDEFINED_DOUBLE, "", ""},
        {GUI::DU_InternationalFoot, std::numeric_limits<double>::infinity(), "", ""},
        // Beyond what is read off a scaled whole number.
        {GUI::DU_Metre, 1e22, "10000000000000000000000.000", "10000000000000000000000.000 m"},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.eUnit << " " << oCase.dMetres);
        GUI::SetDistanceUnit(oCase.eUnit);
        EXPECT_EQ(GUI::FormatDistance(oCase.dMetres, 0).ToUtf8(), oCase.pszDistance);
        EXPECT_EQ(GUI::FormatLength(oCase.dMetres, 0).ToUtf8(), oCase.pszLength);
        EXPECT_EQ(GUI::FormatDistanceAfter(L'C', oCase.dMetres).ToUtf8(), std::string("C") + oCase.pszDistance);
        // Written over a longer text, nothing of that is left.
        StringC strOver(L"a text longer than any of these distances");
        GUI::FormatDistanceAfter(L'C', oCase.dMetres, strOver);
        EXPECT_EQ(strOver.ToUtf8(), std::string("C") + oCase.pszDistance);
    }
    GUI::SetDistanceUnit(GUI::DU_Metre);
}

// Every number the screen writes to the millimetre drops the sign of a value that rounds to
// nothing: a difference of -0.03 mm reads 0.000, as on the surveyor's tape.
TEST(FormatDistanceTest, AValueThatRoundsToNothingHasNoSign)
{
    const std::pair<double, const char*> aCases[] = {
        {-0.00003, "0.000"}, {-0.0004999, "0.000"}, {-0.0006, "-0.001"}, {0.00003, "0.000"},
        {-12.3456, "-12.346"}, {-0.0, "0.000"},     {GMP::UNDEFINED_DOUBLE, ""},
    };
    for (const auto& [dValue, pszText] : aCases)
    {
        EXPECT_EQ(GUI::FormatValue(dValue, GUI::VK_Distance).ToUtf8(), pszText) << dValue;
    }
}

// A fixed number reads as printf writes it, rounding included: halves that a double holds
// exactly, values just beside them, large and tiny ones, at every count of decimals shown.
TEST(FormatDistanceTest, FixedNumbersRoundAsPrintfDoes)
{
    std::mt19937_64 oRandom(7);
    std::uniform_real_distribution<double> oSpread(-2000.0, 2000.0);
    std::vector<double> vecValues = {0.0005, 0.0015, 2.5, 0.125, 1.0005, -0.0005, 1e22, 1e300, 5e-324, 123456.7895,
                                     std::nextafter(0.0005, 1.0), std::nextafter(2.5, 0.0), -999.9995};
    for (int n = 0; n < 2000; ++n)
    {
        vecValues.push_back(oSpread(oRandom));
    }
    // Of every size: the scaled values a screen shows and those too large to be read off
    // their whole number, about 2^51 at each count of decimals.
    std::uniform_real_distribution<double> oMantissa(1.0, 2.0);
    std::uniform_int_distribution<int> oExponent(-40, 60);
    for (int n = 0; n < 1000; ++n)
    {
        vecValues.push_back(std::ldexp(oMantissa(oRandom), oExponent(oRandom)) * (n % 2 == 0 ? 1.0 : -1.0));
    }
    // Halves a double holds exactly, at the last decimal of several counts, and beside them.
    for (const double dHalf : {0.5, 1.5, 0.25, 0.75, 0.125, 0.375, 0.0625, 1234.5625, 1e-8 + 0.5})
    {
        vecValues.insert(vecValues.end(), {dHalf, std::nextafter(dHalf, 0.0), std::nextafter(dHalf, 2e4), -dHalf});
    }
    for (const double dLimit : {2251799813685248.0, 225179981368524.8, 2251799.813685248, 2.251799813685248})
    {
        vecValues.insert(vecValues.end(), {dLimit, std::nextafter(dLimit, 0.0), std::nextafter(dLimit, 1e300)});
    }
    for (const double dValue : vecValues)
    {
        for (const int nDecimals : {0, 1, 2, 3, 4, 8, 9, 15, 16})
        {
            char aPrinted[512];
            std::snprintf(aPrinted, sizeof aPrinted, "%.*f", nDecimals, dValue);
            const std::string strPrinted = aPrinted;
            const bool bNothing = strPrinted[0] == '-' && strPrinted.find_first_of("123456789") == std::string::npos;
            EXPECT_EQ(GUI::FormatFixed(dValue, nDecimals).ToUtf8(), bNothing ? strPrinted.substr(1) : strPrinted)
                << nDecimals << " " << dValue;
        }
    }
}

// Millimetres to the tenth, whatever the distance unit; a difference that rounds to nothing
// has no sign.
TEST(FormatDistanceTest, MillimetresKeepTheirSignAndTenth)
{
    const std::pair<double, const char*> aCases[] = {
        {0.0023, "2.3mm"},  {-0.0015, "-1.5mm"}, {0.00004, "0.0mm"}, {-0.00004, "0.0mm"},
        {1.25, "1250.0mm"}, {0.0, "0.0mm"}, {GMP::UNDEFINED_DOUBLE, ""},
        {std::numeric_limits<double>::quiet_NaN(), ""},
    };
    for (const GUI::DistanceUnitE eUnit : {GUI::DU_Metre, GUI::DU_UsSurveyFoot})
    {
        GUI::SetDistanceUnit(eUnit);
        for (const auto& [dMetres, pszText] : aCases)
        {
            EXPECT_EQ(GUI::FormatMillimetres(dMetres).ToUtf8(), pszText) << eUnit << " " << dMetres;
        }
    }
    GUI::SetDistanceUnit(GUI::DU_Metre);
}
} // namespace

namespace
{
// What printf writes for a chainage rounded to the millimetre: kilometres, "+", the
// metres within the kilometre with three decimals.
std::string PrintedChainage(double dChainage)
{
    const long long llMillimetres = std::llround(std::fabs(dChainage) * 1000.0);
    char szText[64];
    std::snprintf(szText, sizeof(szText), "%s%lld+%07.3f", llMillimetres != 0 && dChainage < 0.0 ? "-" : "",
                  llMillimetres / 1000000, static_cast<double>(llMillimetres % 1000000) / 1000.0);
    return szText;
}

// Chainages read kilometres and metres to the millimetre, as printf writes them, over
// rounding edges, signs and magnitudes; what cannot be shown is empty.
TEST(FormatDistanceTest, ChainagesReadKilometresPlusMetres)
{
    const std::pair<double, const char*> aCases[] = {
        {0.0, "0+000.000"},          {50.0, "0+050.000"},          {999.9996, "1+000.000"},
        {1234.5675, "1+234.568"},    {-0.0004, "0+000.000"},       {-0.0006, "-0+000.001"},
        {-1500.25, "-1+500.250"},    {123456789.012, "123456+789.012"},
        {std::numeric_limits<double>::infinity(), ""}, {-1.0e300, ""},
    };
    for (const auto& [dChainage, pszText] : aCases)
    {
        EXPECT_EQ(pszText, GUI::FormatChainage(dChainage, 0).ToUtf8()) << dChainage;
    }
    std::mt19937_64 oRandom(57);
    std::uniform_real_distribution<double> oExponent(-4.0, 9.0);
    for (int i = 0; i < 20000; ++i)
    {
        const double dChainage = (i % 2 == 0 ? 1.0 : -1.0) * std::pow(10.0, oExponent(oRandom));
        ASSERT_EQ(PrintedChainage(dChainage), GUI::FormatChainage(dChainage, 0).ToUtf8()) << dChainage;
    }
}
} // namespace
