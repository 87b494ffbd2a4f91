#pragma once
#include "StringHelper.h"

namespace CSWR
{
// A calendar date and time of day of the job database's time stamps.
struct DateTimeS
{
    int nYear = 0;
    int nMonth = 0;
    int nDay = 0;
    int nHour = 0;
    int nMinute = 0;
    int nSecond = 0;
};

// A time stamp of the job database is a modified Julian date: days since 17 November 1858,
// 0:00, with the time of day as fraction.
DateTimeS MjdToDateTime(double dMjd);
// The job's own time stamps (seconds since 1970-01-01 UTC) as a modified Julian date.
double JobTimeToMjd(double dSeconds);

// "dd.mm.yy" after 2000, "dd.mm.yyyy" up to it, as cut sheets have always shown it.
StringHelperC FormatCutSheetDate(const DateTimeS& oDateTime);
// "hh:mm:ss".
StringHelperC FormatCutSheetTime(const DateTimeS& oDateTime);
} // namespace CSWR
