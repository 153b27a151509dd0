/*
 * Checks that the long time and date texts come out in fixed English forms: a 12-hour time with AM
 * or PM, and a date with its weekday, month name, day and year.
 */
#include "core/clock.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(Clock, LongTimeAndDateTextsAreFixedEnglishForms)
{
    // Hour 0 reads as 12 AM and hour 12 as 12 PM. The hour is not padded, but minutes and seconds
    // are: 19, 5, 32 gives 7:05:32 PM.
    struct Case {
        LocalDateTime t;
        const char* time;
        const char* date;
    } cases[] = {
        {{2026, 12, 12, 19, 5, 32, 6}, "7:05:32 PM", "Saturday, December 12, 2026"},
        {{2027, 1, 3, 0, 0, 0, 0}, "12:00:00 AM", "Sunday, January 3, 2027"},
        {{2027, 2, 1, 12, 59, 9, 1}, "12:59:09 PM", "Monday, February 1, 2027"},
        {{2027, 3, 10, 11, 10, 59, 3}, "11:10:59 AM", "Wednesday, March 10, 2027"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(longTimeText(c.t), c.time);
        EXPECT_EQ(longDateText(c.t), c.date);
    }
}

} // namespace
} // namespace tf
