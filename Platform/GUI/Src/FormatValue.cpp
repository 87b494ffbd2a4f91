#include "GUI/FormatValue.h"

#include "GMP/UndefinedValue.h"
#include "GUI/DistanceUnit.h"
#include "UTL/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <cwchar>
#include <cwctype>
#include <numbers>
#include <optional>
#include <string>

namespace GUI
{
namespace
{
// Metres to the millimetre.
constexpr int DISTANCE_DECIMALS = 3;
constexpr double MILLIMETRES_PER_METRE = 1000.0;
// Millimetres to the tenth.
constexpr int MILLIMETRE_DECIMALS = 1;
// The decimals of the seconds of an angle in degrees, minutes and seconds are those beyond
// these (a tenth of a milligon is a third of a second).
constexpr int DMS_WHOLE_SECONDS_DECIMALS = 4;
// Beyond this a grade or a ratio is no number a surveyor writes.
constexpr double GRADIENT_LIMIT = 1.0e9;

// Up to these decimals a power of ten is a double exactly.
constexpr int EXACT_DECIMALS = 15;
// Below this a value scaled to its decimals, its whole numbers and their halves are all
// doubles exactly: 2^51.
constexpr double EXACT_SCALED_LIMIT = 2251799813685248.0;

constexpr std::array<double, EXACT_DECIMALS + 1> POWERS_OF_TEN = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The size to that many decimals as a whole number of its last decimal, rounded as printf
// rounds: to the nearest, a half to even. The exact product of the size and the power of
// ten decides, which a fused multiply-add compares with a whole number or a half without
// rounding its sign away. None where the scaled size is too large for that.
std::optional<std::uint64_t> ScaledToDecimals(double dSize, int nDecimals)
{
    if (nDecimals < 0 || nDecimals > EXACT_DECIMALS)
    {
        return std::nullopt;
    }
    const double dScale = POWERS_OF_TEN[static_cast<size_t>(nDecimals)];
    const double dScaled = dSize * dScale;
    if (!(dScaled < EXACT_SCALED_LIMIT))
    {
        return std::nullopt;
    }
    // The rounded product may lie across a whole number from the exact one. Cut to a whole
    // number, which for a size is its floor.
    double dWhole = static_cast<double>(static_cast<std::uint64_t>(dScaled));
    if (std::fma(dSize, dScale, -dWhole) < 0.0)
    {
        dWhole -= 1.0;
    }
    else if (std::fma(dSize, dScale, -(dWhole + 1.0)) >= 0.0)
    {
        dWhole += 1.0;
    }
    const double dBeyondHalf = std::fma(dSize, dScale, -(dWhole + 0.5));
    const auto ullWhole = static_cast<std::uint64_t>(dWhole);
    return ullWhole + (dBeyondHalf > 0.0 || (dBeyondHalf == 0.0 && ullWhole % 2 == 1) ? 1 : 0);
}

// The digits of the scaled number with the point before its last decimals, written
// backwards to the end given; where they begin.
wchar_t* WriteScaledBackwards(std::uint64_t ullScaled, int nDecimals, wchar_t* pEnd)
{
    wchar_t* pText = pEnd;
    for (int n = 0; n < nDecimals; ++n, ullScaled /= 10)
    {
        *--pText = static_cast<wchar_t>(L'0' + ullScaled % 10);
    }
    if (nDecimals > 0)
    {
        *--pText = L'.';
    }
    do
    {
        *--pText = static_cast<wchar_t>(L'0' + ullScaled % 10);
        ullScaled /= 10;
    } while (ullScaled != 0);
    return pText;
}

// The text FormatFixed writes, through the library's formatting.
StringC PrintedFixed(double dValue, int nDecimals)
{
    constexpr int MOST_DECIMALS = 100;
    char aText[512];
    char* pBegin = std::begin(aText);
    const std::to_chars_result oResult =
        nDecimals >= 0 && nDecimals <= MOST_DECIMALS
            ? std::to_chars(std::begin(aText), std::end(aText), dValue, std::chars_format::fixed, nDecimals)
            : std::to_chars_result{pBegin, std::errc::value_too_large};
    if (oResult.ec != std::errc())
    {
        const std::wstring strText = StringC::Format(L"%.*f", nDecimals, dValue).Std();
        return StringC(!strText.empty() && strText[0] == L'-' && strText.find_first_of(L"123456789") == std::wstring::npos
                           ? strText.substr(1)
                           : strText);
    }
    // A value that rounds to nothing has no sign.
    if (*pBegin == '-' && std::find_if(pBegin, oResult.ptr, [](char c) { return c >= '1' && c <= '9'; }) == oResult.ptr)
    {
        ++pBegin;
    }
    return StringC(std::wstring(pBegin, oResult.ptr));
}

// The text FormatFixed writes behind a character (none for L'\0'), written over the text
// given at its full length at once. The text printf's %.*f writes in the C locale, rounded alike, without going
// through the formatting of the C library: values are shown for every position of a
// survey. The numbers a screen shows are read off their scaled whole number; the others
// are written digit by digit.
void WriteFixedText(wchar_t cPrefix, double dValue, int nDecimals, StringC& strText)
{
    const std::optional<std::uint64_t> oScaled = ScaledToDecimals(std::fabs(dValue), nDecimals);
    if (!oScaled)
    {
        const StringC strPrinted = PrintedFixed(dValue, nDecimals);
        strText = cPrefix == L'\0' ? strPrinted : StringC(cPrefix + strPrinted.Std());
        return;
    }
    // Room for the digits of 2^51 and the point, the sign and the character before them.
    std::array<wchar_t, 25> aText;
    wchar_t* pBegin = WriteScaledBackwards(*oScaled, nDecimals, aText.end());
    // A value that rounds to nothing has no sign.
    if (std::signbit(dValue) && *oScaled != 0)
    {
        *--pBegin = L'-';
    }
    if (cPrefix != L'\0')
    {
        *--pBegin = cPrefix;
    }
    strText.Assign(std::wstring_view(pBegin, static_cast<size_t>(aText.end() - pBegin)));
}

StringC FixedText(wchar_t cPrefix, double dValue, int nDecimals)
{
    StringC strText;
    WriteFixedText(cPrefix, dValue, nDecimals, strText);
    return strText;
}

bool IsShowable(double dValue)
{
    return !GMP::IsUndefined(dValue) && std::isfinite(dValue);
}

// The whole text as one number, as every number input reads it.
bool ParseNumber(const std::wstring& strText, double& dValue)
{
    const std::optional<double> oValue = UTL::ReadNumber(StringC(strText).ToUtf8());
    dValue = oValue.value_or(0.0);
    return oValue.has_value();
}

// Digits only, at least one.
bool IsDigits(const std::wstring& strText)
{
    return !strText.empty() && strText.find_first_not_of(L"0123456789") == std::wstring::npos;
}

double UnitsPerRadian(ConfigC::AngleUnitE eUnit)
{
    switch (eUnit)
    {
    case ConfigC::AU_Gon: return 200.0 / std::numbers::pi;
    case ConfigC::AU_Mil: return 3200.0 / std::numbers::pi;
    case ConfigC::AU_DegreesMinutesSeconds:
    case ConfigC::AU_DecimalDegrees: break;
    }
    return 180.0 / std::numbers::pi;
}

StringC FormatDms(double dDegrees, int nDecimals)
{
    const int nSecondDecimals = nDecimals > DMS_WHOLE_SECONDS_DECIMALS ? nDecimals - DMS_WHOLE_SECONDS_DECIMALS : 0;
    const long long llScale = static_cast<long long>(std::llround(std::pow(10.0, nSecondDecimals)));
    // Rounded once, so that 359°59'59.6" reads 360°00'00".
    const long long llUnits = std::llround(std::fabs(dDegrees) * 3600.0 * static_cast<double>(llScale));
    const long long llDegrees = llUnits / (3600 * llScale);
    const long long llMinutes = llUnits % (3600 * llScale) / (60 * llScale);
    const double dSeconds = static_cast<double>(llUnits % (60 * llScale)) / static_cast<double>(llScale);
    const int nWidth = nSecondDecimals > 0 ? nSecondDecimals + 3 : 2;
    return StringC::Format(L"%s%lld\u00b0%02lld'%0*.*f\"", llUnits != 0 && dDegrees < 0.0 ? L"-" : L"", llDegrees,
                           llMinutes, nWidth, nSecondDecimals, dSeconds);
}

// 12°34'56.7", 12°34', 12° or the packed 12.345670; minutes and seconds below 60.
bool ParseDms(std::wstring strText, double& dDegrees)
{
    bool bNegative = false;
    if (!strText.empty() && (strText[0] == L'-' || strText[0] == L'+'))
    {
        bNegative = strText[0] == L'-';
        strText.erase(0, 1);
    }
    std::wstring strDegrees;
    std::wstring strMinutes;
    std::wstring strSeconds;
    if (const size_t nDegreeSign = strText.find(L'\u00b0'); nDegreeSign != std::wstring::npos)
    {
        strDegrees = strText.substr(0, nDegreeSign);
        std::wstring strRest = strText.substr(nDegreeSign + 1);
        if (const size_t nMinuteSign = strRest.find(L'\''); nMinuteSign != std::wstring::npos)
        {
            strMinutes = strRest.substr(0, nMinuteSign);
            strSeconds = strRest.substr(nMinuteSign + 1);
            if (!strSeconds.empty() && strSeconds.back() == L'"')
            {
                strSeconds.pop_back();
            }
            else if (!strSeconds.empty())
            {
                return false;
            }
        }
        else if (!strRest.empty())
        {
            return false;
        }
    }
    else
    {
        const size_t nPoint = strText.find(L'.');
        strDegrees = strText.substr(0, nPoint);
        if (nPoint != std::wstring::npos)
        {
            const std::wstring strFraction = strText.substr(nPoint + 1);
            strMinutes = strFraction.substr(0, 2);
            if (strFraction.size() > 2)
            {
                strSeconds = strFraction.substr(2, 2) + (strFraction.size() > 4 ? L"." + strFraction.substr(4) : L"");
            }
            // A packed minute or second has its two digits: 12.3 is 12°30'.
            strMinutes.resize(2, L'0');
            if (!strSeconds.empty() && strSeconds.size() < 2)
            {
                strSeconds.resize(2, L'0');
            }
        }
    }
    double dMinutes = 0.0;
    double dSeconds = 0.0;
    double dWhole = 0.0;
    if (!IsDigits(strDegrees) || !ParseNumber(strDegrees, dWhole) || (!strMinutes.empty() && !IsDigits(strMinutes)) ||
        (!strMinutes.empty() && !ParseNumber(strMinutes, dMinutes)) || (!strSeconds.empty() && !ParseNumber(strSeconds, dSeconds)) ||
        (!strSeconds.empty() && !std::iswdigit(strSeconds[0])) || dMinutes >= 60.0 || dSeconds >= 60.0)
    {
        return false;
    }
    const double dValue = dWhole + dMinutes / 60.0 + dSeconds / 3600.0;
    dDegrees = bNegative ? -dValue : dValue;
    return true;
}
} // namespace

StringC FormatFixed(double dValue, int nDecimals)
{
    return FixedText(L'\0', dValue, nDecimals);
}

StringC FormatValue(double dValue, ValueKindE)
{
    return IsShowable(dValue) ? FormatFixed(dValue, DISTANCE_DECIMALS) : StringC();
}

StringC FormatAngle(double dRadians, int nDecimals)
{
    if (!IsShowable(dRadians))
    {
        return StringC();
    }
    const ConfigC::AngleUnitE eUnit = ConfigC::Instance()->GetAngleUnit();
    const double dShown = dRadians * UnitsPerRadian(eUnit);
    return eUnit == ConfigC::AU_DegreesMinutesSeconds ? FormatDms(dShown, nDecimals) : FormatFixed(dShown, nDecimals);
}

bool ParseAngle(const StringC& strText, double& dRadians)
{
    const ConfigC::AngleUnitE eUnit = ConfigC::Instance()->GetAngleUnit();
    double dShown = 0.0;
    if (!(eUnit == ConfigC::AU_DegreesMinutesSeconds ? ParseDms(strText.Std(), dShown) : ParseNumber(strText.Std(), dShown)))
    {
        return false;
    }
    dRadians = dShown / UnitsPerRadian(eUnit);
    return true;
}

StringC FormatGradient(double dAngle, ConfigC::GradientFormE eForm, int nDecimals)
{
    if (!IsShowable(dAngle))
    {
        return StringC();
    }
    if (eForm == ConfigC::GF_Percent || eForm == ConfigC::GF_PerMille)
    {
        const double dPercent = (eForm == ConfigC::GF_Percent ? 100.0 : 1000.0) * std::cos(dAngle) / std::sin(dAngle);
        return std::isfinite(dPercent) && std::fabs(dPercent) < GRADIENT_LIMIT ? FormatFixed(dPercent, nDecimals) : StringC();
    }
    const double dRun = std::tan(dAngle);
    if (!std::isfinite(dRun) || std::fabs(dRun) >= GRADIENT_LIMIT)
    {
        return StringC();
    }
    const StringC strRun = FormatFixed(std::fabs(dRun), nDecimals);
    const bool bSigned = dRun < 0.0 && strRun.Std().find_first_of(L"123456789") != std::wstring::npos;
    return StringC((bSigned ? L"-1:" : L"1:") + strRun.Std());
}

bool ParseGradient(const StringC& strText, ConfigC::GradientFormE eForm, double& dAngle)
{
    std::wstring strValue = strText.Std();
    double dNumber = 0.0;
    if (eForm == ConfigC::GF_Percent || eForm == ConfigC::GF_PerMille)
    {
        if (!ParseNumber(strValue, dNumber))
        {
            return false;
        }
        dAngle = std::atan2(eForm == ConfigC::GF_Percent ? 100.0 : 1000.0, dNumber);
        return true;
    }
    bool bNegative = false;
    if (strValue.rfind(L"-1:", 0) == 0 || strValue.rfind(L"1:", 0) == 0)
    {
        bNegative = strValue[0] == L'-';
        strValue.erase(0, bNegative ? 3 : 2);
        if (strValue.empty() || strValue[0] == L'-' || strValue[0] == L'+')
        {
            return false;
        }
    }
    if (!ParseNumber(strValue, dNumber))
    {
        return false;
    }
    const double dRun = bNegative ? -dNumber : dNumber;
    // A falling ratio lies beyond the level, between pi/2 and pi.
    dAngle = dRun < 0.0 ? std::numbers::pi + std::atan(dRun) : std::atan(dRun);
    return true;
}

StringC FormatChainage(double dChainage, short)
{
    if (!std::isfinite(dChainage) || dChainage <= -1.0e299)
    {
        return StringC();
    }
    // Rounded to the millimetre first, so that 999.9996 reads 1+000.000.
    const long long llMillimetres = std::llround(std::fabs(dChainage) * 1000.0);
    const long long llKilometres = llMillimetres / 1000000;
    const wchar_t* pszSign = llMillimetres != 0 && dChainage < 0.0 ? L"-" : L"";
    if (llMillimetres < 0)
    {
        // Beyond what the millimetres can count.
        const double dMetres = static_cast<double>(llMillimetres % 1000000) / 1000.0;
        return StringC::Format(L"%s%lld+%07.3f", pszSign, llKilometres, dMetres);
    }
    // Written digit by digit into one buffer, the millimetres within the kilometre as
    // "%07.3f" writes them: long lists show a chainage on every row, and to_wstring goes
    // through the wide printf.
    const long long llWithin = llMillimetres % 1000000;
    char aKilometres[24];
    const char* pKilometresEnd = std::to_chars(std::begin(aKilometres), std::end(aKilometres), llKilometres).ptr;
    wchar_t aText[48];
    wchar_t* p = aText;
    for (const wchar_t* q = pszSign; *q != L'\0'; ++q)
    {
        *p++ = *q;
    }
    for (const char* q = aKilometres; q != pKilometresEnd; ++q)
    {
        *p++ = static_cast<wchar_t>(*q);
    }
    *p++ = L'+';
    // From the last digit back, dividing by constants: a division by a place taken from a
    // loop costs the list's rows more than the rest of the text.
    auto uWithin = static_cast<unsigned>(llWithin);
    wchar_t* pMetres = p;
    p += 7;
    for (wchar_t* q = p; q != pMetres;)
    {
        *--q = static_cast<wchar_t>(L'0' + uWithin % 10U);
        uWithin /= 10U;
        if (q == pMetres + 4)
        {
            *--q = L'.';
        }
    }
    return StringC(std::wstring(aText, p));
}

StringC DistanceToString(double dMetres)
{
    return FormatDistance(dMetres, 0);
}

StringC FormatDistance(double dMetres, int)
{
    if (GMP::IsUndefined(dMetres) || !std::isfinite(dMetres))
    {
        return StringC();
    }
    return FormatValue(ConvertDistance(dMetres), VK_Distance);
}

StringC FormatDistanceAfter(wchar_t cPrefix, double dMetres)
{
    StringC strText;
    FormatDistanceAfter(cPrefix, dMetres, strText);
    return strText;
}

void FormatDistanceAfter(wchar_t cPrefix, double dMetres, StringC& strText)
{
    const double dShown = GMP::IsUndefined(dMetres) || !std::isfinite(dMetres) ? dMetres : ConvertDistance(dMetres);
    if (IsShowable(dShown))
    {
        WriteFixedText(cPrefix, dShown, DISTANCE_DECIMALS, strText);
        return;
    }
    strText.Assign(std::wstring_view(&cPrefix, 1));
}

StringC FormatMillimetres(double dMetres)
{
    if (!IsShowable(dMetres))
    {
        return StringC();
    }
    return FormatFixed(dMetres * MILLIMETRES_PER_METRE, MILLIMETRE_DECIMALS) + StringC(L"mm");
}

StringC FormatLength(double dMetres, int nFlags)
{
    const StringC strNumber = FormatDistance(dMetres, nFlags);
    if (strNumber.IsEmpty())
    {
        return strNumber;
    }
    return StringC::Format(L"%ls %ls", strNumber.GetWStr(), GetDistanceUnitName());
}
} // namespace GUI
