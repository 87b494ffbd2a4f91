// The date and time texts of a cut sheet from the job database's time stamps.
#include "CSWR_CutSheetDate.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(CutSheetDate, TimeStampsGiveTheCalendarDateAndTimeOfDay)
{
    struct RowS { double dMjd; const char* pszDate; const char* pszTime; };
    // The whole part of a stamp is the day and the fraction the time of day: 7 * 3600 + 5 * 60 + 9
    // = 25509 seconds gives 07:05:09. Years up to 2000 are written in full, later ones with two
    // digits.
    const RowS aRows[] = {
        {56809.0 + (7 * 3600 + 5 * 60 + 9) / 86400.0, "01.06.14", "07:05:09"},
        {51696.0, "01.06.2000", "00:00:00"},      // the year 2000 is written in full
        {51909.0 + 86399.0 / 86400.0, "31.12.2000", "23:59:59"},
        {51910.0, "01.01.01", "00:00:00"},
        {51543.5, "31.12.1999", "12:00:00"},
        {60369.0, "29.02.24", "00:00:00"},
        {0.0, "17.11.1858", "00:00:00"},
    };
    for (const RowS& oRow : aRows)
    {
        const CSWR::DateTimeS oDateTime = CSWR::MjdToDateTime(oRow.dMjd);
        EXPECT_STREQ(oRow.pszDate, CSWR::FormatCutSheetDate(oDateTime).GetString()) << oRow.dMjd;
        EXPECT_STREQ(oRow.pszTime, CSWR::FormatCutSheetTime(oDateTime).GetString()) << oRow.dMjd;
    }
}

TEST(CutSheetDate, EverySecondOfADayComesBackWhole)
{
    for (int nSecond = 0; nSecond < 86400; nSecond += 7)
    {
        // Most fractions of 86400 are not exact in a double, so cutting off instead of rounding
        // could lose a second. The day is checked too, because rounding must not carry into the
        // next one.
        const CSWR::DateTimeS oDateTime = CSWR::MjdToDateTime(56809.0 + nSecond / 86400.0);
        ASSERT_EQ(nSecond, oDateTime.nHour * 3600 + oDateTime.nMinute * 60 + oDateTime.nSecond);
        ASSERT_EQ(1, oDateTime.nDay);
    }
}
} // namespace
