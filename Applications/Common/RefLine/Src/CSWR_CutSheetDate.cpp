#include "CSWR_CutSheetDate.h"

#include <cstdio>
#include "Common/StringC.h"
#include <cmath>

namespace
{
const char SUBSTITUTE = ' ';
// Room for three whole numbers of any size and their separators.
constexpr size_t TEXT_SIZE = 48;

// A stored second is a fraction of a day that doubles hold only nearly: 07:05:09 must not
// come back as 07:05:08.999… and be cut to 07:05:08.
const double SECOND_TOLERANCE = 1e-4;
} // namespace

namespace CSWR
{
DateTimeS MjdToDateTime(double dMjd)
{
    // Meeus, Astronomical Algorithms, chapter 7, Gregorian calendar.
    const double dDays = std::floor(dMjd);
    const double dZ = dDays + 1.0 + 2400000.0;
    const double dAlpha = std::floor((dZ - 1867216.25) / 36524.25);
    const double dA = dZ + 1.0 + dAlpha - std::floor(dAlpha / 4.0);
    const double dB = dA + 1524.0;
    const double dC = std::floor((dB - 122.1) / 365.25);
    const double dD = std::floor(365.25 * dC);
    const double dE = std::floor((dB - dD) / 30.6001);

    DateTimeS oResult;
    oResult.nDay = static_cast<int>(dB - dD - std::floor(30.6001 * dE));
    oResult.nMonth = static_cast<int>(dE < 14.0 ? dE - 1.0 : dE - 13.0);
    oResult.nYear = static_cast<int>(oResult.nMonth > 2 ? dC - 4716.0 : dC - 4715.0);

    const int nSeconds = static_cast<int>(std::floor((dMjd - dDays) * 86400.0 + SECOND_TOLERANCE));
    oResult.nHour = nSeconds / 3600;
    oResult.nMinute = nSeconds % 3600 / 60;
    oResult.nSecond = nSeconds % 60;
    return oResult;
}

double JobTimeToMjd(double dSeconds)
{
    // 1970-01-01 is day 40587 of the modified Julian dates.
    return dSeconds / 86400.0 + 40587.0;
}

StringHelperC FormatCutSheetDate(const DateTimeS& oDateTime)
{
    const int nYear = oDateTime.nYear > 2000 ? oDateTime.nYear - 2000 : oDateTime.nYear;
    char szText[TEXT_SIZE];
    std::snprintf(szText, sizeof(szText), "%02d.%02d.%02d", oDateTime.nDay, oDateTime.nMonth, nYear);
    return StringHelperC(szText, SUBSTITUTE);
}

StringHelperC FormatCutSheetTime(const DateTimeS& oDateTime)
{
    char szText[TEXT_SIZE];
    std::snprintf(szText, sizeof(szText), "%02d:%02d:%02d", oDateTime.nHour, oDateTime.nMinute, oDateTime.nSecond);
    return StringHelperC(szText, SUBSTITUTE);
}
} // namespace CSWR
