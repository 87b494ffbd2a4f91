#include "GUI/DateTime.h"

#include "GUI/ClockC.h"

#include <ctime>

namespace GUI
{
int64_t CurrentDateTime()
{
    return static_cast<int64_t>(ClockC::Instance().GetTimeOfDay() * 1000.0);
}

double CurrentDate()
{
    constexpr double SECONDS_PER_DAY = 86400.0;
    return ClockC::Instance().GetUtcSeconds() / SECONDS_PER_DAY;
}

StringC FormatTime(int64_t llDateTime, int nFlags)
{
    const int64_t llSeconds = (llDateTime / 1000) % 86400;
    const int nHours = static_cast<int>(llSeconds / 3600);
    const int nMinutes = static_cast<int>(llSeconds / 60 % 60);
    if (nFlags == 1)
    {
        return StringC::Format(L"%02d:%02d:%02d", nHours, nMinutes, static_cast<int>(llSeconds % 60));
    }
    return StringC::Format(L"%02d:%02d", nHours, nMinutes);
}

StringC DateText(int64_t llFileTime, int)
{
    const std::time_t tTime = static_cast<std::time_t>(llFileTime);
    std::tm oTime{};
    gmtime_r(&tTime, &oTime);
    return StringC::Format(L"%02d.%02d.%04d", oTime.tm_mday, oTime.tm_mon + 1, oTime.tm_year + 1900);
}

StringC TimeText(int64_t llFileTime, int)
{
    return FormatTime(llFileTime * 1000, 0);
}
} // namespace GUI
