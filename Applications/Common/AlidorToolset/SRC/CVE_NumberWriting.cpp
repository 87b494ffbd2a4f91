#include "CVE_NumberWriting.h"
#include <charconv>
#include <cmath>
#include <cstring>

namespace CVE
{
namespace
{
constexpr double POWERS_OF_TEN[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr int MOST_SCALED_DECIMALS = 9;
// Scaled values below this are whole numbers a double and a 64-bit integer hold exactly.
constexpr double MOST_SCALED = 4.0e15;

// The digits of the fixed form from the whole number nearest |dValue| * 10^nDecimals, when
// that number is certainly the one to which the exact binary value rounds: the product is
// off by at most half a unit in its last place, so a fraction further than a whole unit
// from one half rounds alike. False when it may not (near a tie, too large, not finite).
bool AppendScaled(char*& pOut, double dValue, int nDecimals)
{
    if (nDecimals < 0 || nDecimals > MOST_SCALED_DECIMALS)
    {
        return false;
    }
    const double dScaled = std::fabs(dValue) * POWERS_OF_TEN[nDecimals];
    if (!(dScaled < MOST_SCALED))
    {
        return false;
    }
    auto llWhole = static_cast<long long>(dScaled);
    const double dFraction = dScaled - static_cast<double>(llWhole);
    const double dUnit = std::nextafter(dScaled, MOST_SCALED) - dScaled;
    if (std::fabs(dFraction - 0.5) <= dUnit)
    {
        return false;
    }
    if (dFraction > 0.5)
    {
        ++llWhole;
    }
    char szDigits[24];
    char* pDigits = szDigits + sizeof(szDigits);
    int nWritten = 0;
    do
    {
        if (nWritten == nDecimals && nDecimals > 0)
        {
            *--pDigits = '.';
        }
        *--pDigits = static_cast<char>('0' + llWhole % 10);
        llWhole /= 10;
        ++nWritten;
    } while (llWhole > 0 || nWritten <= nDecimals);
    if (std::signbit(dValue))
    {
        *--pDigits = '-';
    }
    const size_t nLength = static_cast<size_t>(szDigits + sizeof(szDigits) - pDigits);
    std::memcpy(pOut, pDigits, nLength);
    pOut += nLength;
    return true;
}
} // namespace

void AppendNumber(std::wstring& strText, double dValue, int nDecimals)
{
    // Room for the largest double in full with its decimals.
    char szBuffer[400];
    char* pEnd = szBuffer;
    if (!AppendScaled(pEnd, dValue, nDecimals))
    {
        const std::to_chars_result oResult =
            std::to_chars(szBuffer, szBuffer + sizeof(szBuffer), dValue, std::chars_format::fixed, nDecimals);
        pEnd = oResult.ec == std::errc() ? oResult.ptr : szBuffer;
    }
    strText.append(static_cast<const char*>(szBuffer), static_cast<const char*>(pEnd));
}

StringC FormatNumber(double dValue, int nDecimals)
{
    std::wstring strText;
    AppendNumber(strText, dValue, nDecimals);
    return StringC(strText);
}

StringC FormatNumberPair(double dFirst, double dSecond, int nDecimals)
{
    std::wstring strText;
    AppendNumber(strText, dFirst, nDecimals);
    strText += L' ';
    AppendNumber(strText, dSecond, nDecimals);
    return StringC(strText);
}
} // namespace CVE
