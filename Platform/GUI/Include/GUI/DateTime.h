#pragma once
#include "Common/StringC.h"
#include <cstdint>

namespace GUI
{
// The framework's current date and time: milliseconds of the host clock (under a key
// script the virtual clock, so that logs repeat).
int64_t CurrentDateTime();
// The framework's date: days since 1970-01-01 UTC, the time of day as the fraction (under
// a key script the virtual clock's fixed day).
double CurrentDate();
// 1 January 2000, 00:00:00 as such a value.
constexpr double DATE_2000_01_01 = 10957.0;
// A date value split into its calendar parts (the seconds rounded to the nearest).
struct CalendarS
{
    int nYear;
    int nMonth;
    int nDay;
    int nHour;
    int nMinute;
    int nSecond;
};
CalendarS SplitDate(double dDate);
// The time of day of such a value: "hh:mm:ss" with flag 1, else "hh:mm".
StringC FormatTime(int64_t llDateTime, int nFlags);
// The date and the time of day of a file time (seconds since 1970, universal time):
// "dd.mm.yyyy" and "hh:mm" (flags are the framework's; 0 the short forms).
StringC DateText(int64_t llFileTime, int nFlags);
StringC TimeText(int64_t llFileTime, int nFlags);
// A framework date (days since 1970, the time of day as the fraction) as "dd.mm.yyyy hh:mm"
// (flag 0); empty for the undefined marker or a value that is not finite.
StringC FormatDateTime(double dDate, int nFlags);
} // namespace GUI
