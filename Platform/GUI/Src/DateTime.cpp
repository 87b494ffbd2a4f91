/*
 * Turns clock readings and stored times into calendar parts and text. Three scales meet here:
 * FormatTime takes milliseconds, DateText and TimeText take seconds since 1970, SplitDate and
 * FormatDateTime take days since 1970 with the time as the fraction. No time zone is applied to
 * the texts.
 */
#include "GUI/DateTime.h"

#include "GMP/UndefinedValue.h"
#include "GUI/ClockC.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <string>

namespace GUI
{
namespace
{
constexpr double SECONDS_PER_DAY = 86400.0;

// The number with leading zeros to the width, then the separator (none for 0): lists of many
// files write two of these per row, and the wide printf is slow at it.
void AppendPadded(std::wstring& strText, int nValue, int nWidth, wchar_t cSeparator)
{
    const std::wstring strDigits = std::to_wstring(nValue);
    // A number as wide as the field or wider is written whole, not cut.
    if (static_cast<int>(strDigits.size()) < nWidth)
    {
        strText.append(static_cast<size_t>(nWidth) - strDigits.size(), L'0');
    }
    strText += strDigits;
    if (cSeparator != L'\0')
    {
        strText += cSeparator;
    }
}
} // namespace

int64_t CurrentDateTime()
{
    return static_cast<int64_t>(ClockC::Instance().GetTimeOfDay() * 1000.0);
}

double CurrentDate()
{
    return ClockC::Instance().GetUtcSeconds() / SECONDS_PER_DAY;
}

CalendarS SplitDate(double dDate)
{
    constexpr double SECONDS_PER_DAY = 86400.0;
    // Rounded to the second, since a fraction of a day is seldom exact: 1.5 gives 129600 seconds,
    // 2 January 1970 at 12:00:00.
    const auto llSeconds = static_cast<long long>(std::llround(dDate * SECONDS_PER_DAY));
    const std::chrono::sys_seconds oTime{std::chrono::seconds(llSeconds)};
    // Floor, not truncation, keeps times before 1970 on their day: -0.25 is 31 December 1969 at
    // 18:00.
    const std::chrono::sys_days oDay = std::chrono::floor<std::chrono::days>(oTime);
    const std::chrono::year_month_day oDate(oDay);
    const std::chrono::hh_mm_ss oClock(oTime - oDay);
    return {static_cast<int>(oDate.year()),
            static_cast<int>(static_cast<unsigned>(oDate.month())),
            static_cast<int>(static_cast<unsigned>(oDate.day())),
            static_cast<int>(oClock.hours().count()),
            static_cast<int>(oClock.minutes().count()),
            static_cast<int>(oClock.seconds().count())};
}

// Whole days drop out, and seconds show only for flag 1: 90061000 reads 01:01, or 01:01:01 with
// it.
StringC FormatTime(int64_t llDateTime, int nFlags)
{
    const int64_t llSeconds = (llDateTime / 1000) % 86400;
    const int nHours = static_cast<int>(llSeconds / 3600);
    const int nMinutes = static_cast<int>(llSeconds / 60 % 60);
    std::wstring strText;
    AppendPadded(strText, nHours, 2, L':');
    AppendPadded(strText, nMinutes, 2, nFlags == 1 ? L':' : L'\0');
    if (nFlags == 1)
    {
        AppendPadded(strText, static_cast<int>(llSeconds % 60), 2, L'\0');
    }
    return StringC(strText);
}

StringC DateText(int64_t llFileTime, int)
{
    const std::time_t tTime = static_cast<std::time_t>(llFileTime);
    std::tm oTime{};
    gmtime_r(&tTime, &oTime);
    std::wstring strText;
    AppendPadded(strText, oTime.tm_mday, 2, L'.');
    // The tm structure counts months from 0 and years from 1900.
    AppendPadded(strText, oTime.tm_mon + 1, 2, L'.');
    AppendPadded(strText, oTime.tm_year + 1900, 4, L'\0');
    return StringC(strText);
}

StringC TimeText(int64_t llFileTime, int)
{
    return FormatTime(llFileTime * 1000, 0);
}

StringC FormatDateTime(double dDate, int nFlags)
{
    if (GMP::IsUndefined(dDate) || !std::isfinite(dDate))
    {
        return StringC();
    }
    // Rounded once for both parts, so that date and time agree at midnight: 0.999999 reads
    // 02.01.1970 00:00.
    const int64_t llSeconds = static_cast<int64_t>(std::llround(dDate * SECONDS_PER_DAY));
    return DateText(llSeconds, nFlags) + StringC(L" ") + TimeText(llSeconds, nFlags);
}
} // namespace GUI
