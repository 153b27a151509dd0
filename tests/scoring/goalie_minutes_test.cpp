/*
 * Tests how much overtime was played and the goaltender minutes built on it. ComputeOvertimePlayed
 * reads the game log and the period lengths and returns the minutes and seconds of overtime.
 * ComputeGoalieMinutes then uses a side's shots-on-goal cells, the named-goaltender flags and the
 * Yes/No choice to write each goaltender's time and periods played back into the grid.
 * overtimeNumber parses overtime period labels.
 */
#include "scoring/goalie_minutes.h"

#include "log/log_lines.h"
#include "teams/teams_state.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::setGoal;
using test::setPenalty;

// Three 17-minute periods and one 8-minute overtime: 3540 seconds.
PeriodLengths withOvertime(int overtime = 8)
{
    PeriodLengths lengths;
    lengths.minutes = {17, 17, 17, static_cast<std::int16_t>(overtime)};
    // GameLengthSeconds is derived from minutes and has to be recomputed whenever minutes change,
    // as the two-overtime case further down does.
    lengths.GameLengthSeconds = gameLengthOf(lengths);
    return lengths;
}

// The home starter's time and periods played after the given SOG cells
// (periods 1, 2, 3, overtimes).
std::pair<std::string, std::string> starterTimes(std::array<const char*, 4> shots, const PeriodLengths& lengths,
    OvertimePlayed overtime)
{
    GoalieShotsCells cells;
    for (int p = 0; p < 4; ++p)
        cells[2 * p] = shots[p];
    // All three home goaltenders count as named, and the last flag is the "Yes" choice, so
    // computed times replace any typed ones. The time lands in cell 41 and the periods in cell 40.
    ComputeGoalieMinutes(TeamSide::Home, cells, {true, true, true}, true, lengths, overtime);
    return {cells[41], cells[40]};
}

TEST(GoalieMinutes, TheWorkedExamples)
{
    const PeriodLengths lengths = withOvertime();
    GameLogGrid overtimeGoal;
    setPenalty(overtimeGoal, 0, "MR", "07 Pat Quill", "Holding (2)", "1", "3:00");
    setGoal(overtimeGoal, 1, "OT", "3:27", "WLF", "ES");
    GameLogGrid tied;
    setGoal(tied, 0, "2", "5:00", "WLF", "ES");
    setPenalty(tied, 1, "MR", "07 Pat Quill", "Holding (2)", "OT", "1:00");
    GameLogGrid quickGoal;
    setGoal(quickGoal, 0, "OT", "0:45", "MR", "ES");

    // With the overtime goal at 3:27 and unequal last arguments the result is 3:27. The tied log,
    // passed equal ones, returns the whole 8-minute overtime.
    OvertimePlayed decided = ComputeOvertimePlayed(lengths, overtimeGoal, 1, 0);
    EXPECT_EQ(decided.minutes, 3);
    EXPECT_EQ(decided.seconds, 27);
    OvertimePlayed level = ComputeOvertimePlayed(lengths, tied, 1, 1);
    EXPECT_EQ(level.minutes, 8);
    EXPECT_EQ(level.seconds, 0);

    // Three 17-minute periods make 51:00; adding 3:27 gives 54:27, and adding 8:00 gives 59:00.
    // The filled overtime cell leaves periods at 3, and two periods alone give 34:00 and 2.
    EXPECT_EQ(starterTimes({"9", "8", "7", "2"}, lengths, decided), std::make_pair(std::string("54:27"), std::string("3")));
    EXPECT_EQ(starterTimes({"9", "8", "7", "2"}, lengths, level), std::make_pair(std::string("59:00"), std::string("3")));
    EXPECT_EQ(starterTimes({"9", "8", "", ""}, lengths, decided), std::make_pair(std::string("34:00"), std::string("2")));
    // With only the overtime cell filled, the starter gets just the 0:45 of overtime played and
    // one period.
    EXPECT_EQ(starterTimes({"", "", "", "0"}, lengths, ComputeOvertimePlayed(lengths, quickGoal, 0, 1)),
        std::make_pair(std::string("0:45"), std::string("1")));
}

TEST(GoalieMinutes, AShootoutEndsTheOvertimeAtTheEndOfTheLastPeriodSetUp)
{
    const PeriodLengths lengths = withOvertime();
    // The shootout line stands at the end of the overtime; it names a
    // scoring side only when it decides the game.
    GameLogGrid decides;
    setGoal(decides, 0, "1", "4:00", "WLF", "ES");
    setGoal(decides, 1, "2", "6:00", "MR", "ES");
    setGoal(decides, 2, "OT", "8:00", "WLF", "SO", "00 Team Goal");
    // The deciding shootout line stands at OT 8:00, so the whole overtime counts: 51:00 + 8:00 =
    // 59:00.
    OvertimePlayed played = ComputeOvertimePlayed(lengths, decides, 2, 1);
    EXPECT_EQ(starterTimes({"9", "8", "7", "2"}, lengths, played), std::make_pair(std::string("59:00"), std::string("3")));

    GameLogGrid decidesNothing = decides;
    // Clearing this cell of the shootout line makes it decide nothing. With equal last arguments
    // the overtime is again the full 8 minutes, and period 3 plus the overtime give 17:00 + 8:00 =
    // 25:00.
    decidesNothing.cell(2, 5).clear();
    played = ComputeOvertimePlayed(lengths, decidesNothing, 1, 1);
    EXPECT_EQ(played.minutes, 8);
    EXPECT_EQ(starterTimes({"", "", "5", "1"}, lengths, played), std::make_pair(std::string("25:00"), std::string("2")));
}

TEST(GoalieMinutes, WhatCannotBeDeterminedCountsNothing)
{
    GameLogGrid empty;
    GameLogGrid full;
    // Filling every line with a period-3 penalty makes the full log, which yields the set-up
    // overtime length of 8:00.
    for (int line = 0; line < GameLogGrid::kLines; ++line)
        setPenalty(full, line, "MR", "07", "Holding (2)", "3", "1:00");
    GameLogGrid regularGoal;
    setGoal(regularGoal, 0, "3", "9:10", "WLF", "ES");
    GameLogGrid shortTime;
    // A time of "45" has no colon and cannot be read, so it counts nothing.
    setGoal(shortTime, 0, "OT", "45", "WLF", "ES");
    GameLogGrid secondOvertime;
    setGoal(secondOvertime, 0, "OT2", "1:05", "WLF", "ES");
    PeriodLengths twoOvertimes = withOvertime(5);
    // The first overtime lasts 5 minutes and a second one is set up, so a goal at OT2 1:05 gives
    // 5:00 + 1:05 = 6:05.
    twoOvertimes.minutes[4] = 5;
    twoOvertimes.GameLengthSeconds = gameLengthOf(twoOvertimes);
    PeriodLengths noOvertime = withOvertime(0);

    struct Case {
        const char* name;
        std::optional<PeriodLengths> lengths;
        const GameLogGrid& log;
        int minutes, seconds;
    } cases[] = {
        {"lengths unreadable", std::nullopt, regularGoal, 0, 0},
        {"an empty log", withOvertime(), empty, 0, 0},
        {"a full log takes the lengths", withOvertime(), full, 8, 0},
        {"a goal in a regular period", withOvertime(), regularGoal, 0, 0},
        {"a time too short to read", withOvertime(), shortTime, 0, 0},
        {"a goal in the second overtime", twoOvertimes, secondOvertime, 6, 5},
        {"no overtime set up", noOvertime, regularGoal, 0, 0},
    };
    for (const auto& c : cases) {
        OvertimePlayed played = ComputeOvertimePlayed(c.lengths, c.log, 1, 0);
        EXPECT_EQ(played.minutes, c.minutes) << c.name;
        EXPECT_EQ(played.seconds, c.seconds) << c.name;
    }
    // Without an overtime set up an overtime shot adds no minutes.
    EXPECT_EQ(starterTimes({"3", "", "", "4"}, noOvertime, {}), std::make_pair(std::string("17:00"), std::string("2")));
}

TEST(GoalieMinutes, OvertimeLabelsAreNumberedOneToEleven)
{
    // A bare "OT" is the first overtime. Labels outside OT..OT11, with a leading zero, in lower
    // case or with spaces all give 0.
    EXPECT_EQ(overtimeNumber("OT"), 1);
    EXPECT_EQ(overtimeNumber("OT1"), 1);
    for (int k = 2; k <= 11; ++k)
        EXPECT_EQ(overtimeNumber("OT" + std::to_string(k)), k);
    for (const char* other : {"", "1", "2", "3", "0", "OT0", "OT01", "OT12", "ot", "OT ", " OT", "SO"})
        EXPECT_EQ(overtimeNumber(other), 0) << other;
}

TEST(GoalieMinutes, PeriodsCountByTheirShotsCells)
{
    const PeriodLengths lengths = withOvertime();
    // A "0" counts a period as played while a text such as "x" does not, so the second case plays
    // one period, 17:00.
    const OvertimePlayed overtime{3, 7};
    struct Case {
        std::array<const char*, 4> shots;
        const char* time;
        const char* periods;
    } cases[] = {
        {{"00", "", "", ""}, "", ""},          // "00" is not the text "0"
        {{"0", "x", "", ""}, "17:00", "1"},
        {{"4", "4", "4", "4"}, "54:07", "3"},   // the overtime's seconds, one digit padded
        {{"5", "-1", "", ""}, "", ""},         // a negative count leaves the cells
        {{"5", "5", "5", "-1"}, "", "2"},      // a negative overtime flag writes no time
    };
    for (const auto& c : cases) {
        auto [time, periods] = starterTimes(c.shots, lengths, overtime);
        EXPECT_EQ(time, c.time) << c.shots[0] << c.shots[3];
        EXPECT_EQ(periods, c.periods) << c.shots[0] << c.shots[3];
    }
}

TEST(GoalieMinutes, TheChoiceAndTheNamesDecideWhatIsWritten)
{
    const PeriodLengths lengths = withOvertime();
    GoalieShotsCells cells;
    // Among the visiting cells, 20 is the starter's period-1 shots, 45 its time and 44 its
    // periods. Cells 30 and 31 are goaltender 2's period-1 shots and saves, and 46 and 47 its
    // periods and time.
    cells[20] = "6";           // visiting starter, period 1
    cells[45] = "12:34";       // typed by the scorekeeper
    cells[30] = "3";           // visiting goaltender 2, who has no name
    cells[31] = "3";
    cells[46] = "1";
    cells[47] = "17:00";
    ComputeGoalieMinutes(TeamSide::Visiting, cells, {true, false, false}, false, lengths, {});
    EXPECT_EQ(cells[45], "12:34") << "typed times stay when \"No\" is chosen";
    EXPECT_EQ(cells[30], "") << "no name keeps no shots on goal";
    EXPECT_EQ(cells[31], "3") << "its saves stay";
    EXPECT_EQ(cells[46], "");
    EXPECT_EQ(cells[47], "");

    ComputeGoalieMinutes(TeamSide::Visiting, cells, {true, false, false}, true, lengths, {});
    EXPECT_EQ(cells[45], "17:00") << "\"Yes\" replaces a typed time";
    EXPECT_EQ(cells[44], "1");

    // Two goaltenders in one period are both credited with it.
    GoalieShotsCells shared;
    // Home goaltenders 1 (cell 0) and 2 (cell 10) both have period-1 shots, so each is written
    // 17:00, in cells 41 and 43.
    shared[0] = "4";
    shared[10] = "2";
    shared[52] = "2"; // left from a third home goaltender no longer named
    ComputeGoalieMinutes(TeamSide::Home, shared, {true, true, false}, true, lengths, {});
    EXPECT_EQ(shared[41], "17:00");
    EXPECT_EQ(shared[43], "17:00");
    EXPECT_EQ(shared[52], "") << "no periods played without a name, on either side";
}

} // namespace
} // namespace tf
