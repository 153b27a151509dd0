/*
 * Checks the plain functions that turn what is on file into the Game Setup options. The
 * minor-penalty and attendance texts select an option, and the period lengths with their game
 * length select a period option.
 */
#include "setup/game_setup.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(GameSetup, TheRecordSelectsItsOptions)
{
    EXPECT_EQ(minorOptionOfRecord("1.5"), MinorOption::Minutes15);
    EXPECT_EQ(minorOptionOfRecord("2"), MinorOption::Minutes2);
    // An empty record counts as a first start and falls back to 2 minutes, but any other text must
    // match exactly: "3" and "2 " with a trailing space both select nothing.
    EXPECT_EQ(minorOptionOfRecord(""), MinorOption::Minutes2) << "a first start plays 2-minute minors";
    EXPECT_EQ(minorOptionOfRecord("3"), MinorOption::None);
    EXPECT_EQ(minorOptionOfRecord("2 "), MinorOption::None);
    EXPECT_EQ(attendanceOptionOfRecord("Attendance"), AttendanceOption::Attendance);
    EXPECT_EQ(attendanceOptionOfRecord("Game Number"), AttendanceOption::GameNumber);
    EXPECT_EQ(attendanceOptionOfRecord(""), AttendanceOption::None);
}

// Fills period slots from the front in the order given; slots past the list keep whatever a fresh
// PeriodLengths holds.
PeriodLengths lengthsOf(std::initializer_list<int> minutes, std::int32_t gameLength)
{
    PeriodLengths lengths;
    int i = 0;
    for (int m : minutes)
        lengths.minutes[static_cast<std::size_t>(i++)] = static_cast<std::int16_t>(m);
    lengths.GameLengthSeconds = gameLength;
    return lengths;
}

TEST(GameSetup, TheLengthsOnFileChooseThePeriodOption)
{
    struct Case {
        const char* name;
        PeriodLengths lengths;
        PeriodOption byGameLength;
        bool other;
    } cases[] = {
        {"15s", lengthsOf({15, 15, 15}, 2700), PeriodOption::Minutes15, false},
        {"17s", lengthsOf({17, 17, 17}, 3060), PeriodOption::Minutes17, false},
        {"20s", lengthsOf({20, 20, 20}, 3600), PeriodOption::Minutes20, false},
        {"17s with an overtime", lengthsOf({17, 17, 17, 5}, 3360), PeriodOption::Other, false},
        {"15, 20, 15", lengthsOf({15, 20, 15}, 3000), PeriodOption::Other, true},
        {"a fixed game length over other periods", lengthsOf({13, 13, 13, 6}, 2700), PeriodOption::None, false},
        {"nothing on file", lengthsOf({}, 0), PeriodOption::Other, false},
    };
    for (const auto& c : cases) {
        PeriodOptionChoice choice = periodOptionOf(c.lengths);
        EXPECT_EQ(choice.byGameLength, c.byGameLength) << c.name;
        EXPECT_EQ(choice.otherForUnequalPeriods, c.other) << c.name;
    }
}

} // namespace
} // namespace tf
