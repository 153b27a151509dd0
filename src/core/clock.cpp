/*
 * Formats a LocalDateTime as fixed English time and date texts, and reads the machine's local time
 * into one through the C library.
 */
#include "core/clock.h"

#include <ctime>

namespace tf {

std::string longTimeText(const LocalDateTime& t)
{
    // Hours 0 and 12 both show as 12: hour 0 gives "12" with AM, and hour 13 gives "1" with PM.
    int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    auto twoDigits = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return std::to_string(hour12) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second)
        + (t.hour < 12 ? " AM" : " PM");
}

std::string longDateText(const LocalDateTime& t)
{
    static const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday",
        "Friday", "Saturday"};
    static const char* const kMonths[] = {"January", "February", "March", "April", "May", "June",
        "July", "August", "September", "October", "November", "December"};
    // The indexes need weekday 0..6 counted from Sunday and month 1..12, as now() supplies.
    return std::string(kDays[t.weekday]) + ", " + kMonths[t.month - 1] + " " + std::to_string(t.day)
        + ", " + std::to_string(t.year);
}

LocalDateTime SystemClock::now() const
{
    std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the adjustments.
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
        local.tm_min, local.tm_sec, local.tm_wday};
}

} // namespace tf
