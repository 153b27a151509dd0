/*
 * Tests the log's time arithmetic: reading a leading number from text, turning a line's period
 * label and expired time into seconds of game, finding the first line whose time goes back, and
 * converting a scoreboard clock into elapsed time. The TimeOrder fixture's LogOrderState is 1
 * while a check is due and 2 after a line is found out of order.
 */
#include "core/session.h"
#include "log/game_time.h"
#include "log/log_lines.h"
#include "log/log_operations.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::setGoal;

// Game length is the minutes' sum in seconds, so {17, 17, 17} gives 3060.
PeriodLengths lengthsOf(std::initializer_list<int> minutes)
{
    PeriodLengths lengths;
    int i = 0;
    std::int32_t total = 0;
    for (int m : minutes) {
        lengths.minutes[i++] = static_cast<std::int16_t>(m);
        total += m;
    }
    lengths.GameLengthSeconds = 60 * total;
    return lengths;
}

TEST(NumericValue, ReadsTheNumberAtTheStart)
{
    // Blanks are skipped, so "0 7" reads as 7; reading stops at the first character that cannot
    // extend the number.
    const std::pair<const char*, double> cases[] = {
        {"17:00", 17}, {"", 0}, {"  12", 12}, {"-3x", -3}, {"1.5", 1.5}, {"1.5.2", 1.5}, {":3", 0}, {"abc", 0},
        {"0 7", 7}};
    for (auto [text, value] : cases)
        EXPECT_DOUBLE_EQ(NumericValue(text), value) << text;
}

TEST(GameSeconds, ConvertsEachLineOverAllPeriods)
{
    // Three 17-minute periods, overtimes 1 to 6 of 5 minutes.
    PeriodLengths lengths = lengthsOf({17, 17, 17, 5, 5, 5, 5, 5, 5});
    // A free line counts as this figure; the overtime offsets still come from the minutes, so
    // "OT7" below still adds all six overtimes.
    lengths.GameLengthSeconds = 3060;
    struct Case {
        const char* period;
        const char* time;
        std::int32_t seconds;
    };
    // Offsets add the earlier periods: "2" at 12:34 is 1020 + 754 = 1774 and "OT2" at 1:00 is 3060
    // + 300 + 60 = 3420. Minutes come from before a time's last three characters, seconds from its
    // last two.
    const Case cases[] = {
        {"1", "0:07", 7},
        {"2", "12:34", 1774},
        {"OT", "5:07", 3367},
        {"OT2", "1:00", 3420},
        {"OT7", "0:30", 60 * (51 + 30) + 30},
        {"OT1", "2:00", 120}, // no such label: no offset
        {"ot", "2:00", 120},
        {"", "2:00", 120},
        {"3", "5:3", 2040}, // minutes read from "", seconds from ":3": both 0
        {"3", "", 3060},    // a free line counts as the game length
    };
    for (const auto& c : cases) {
        GameLogGrid grid;
        setGoal(grid, 7, c.period, c.time, "", "");
        EXPECT_EQ(GameSecondsAtRow(grid, 7, lengths), c.seconds) << c.period << " " << c.time;
    }
}

TEST(GameSeconds, TimesTooShortToSplitCannotBeRead)
{
    GameLogGrid grid;
    // A three-character time such as "5:3" is still read, and an empty one counts as the game
    // length.
    for (const char* time : {":", "5", "12"}) {
        setGoal(grid, 0, "1", time, "", "");
        EXPECT_FALSE(GameSecondsAtRow(grid, 0, lengthsOf({17, 17, 17}))) << time;
    }
}

TEST(GameSeconds, LongGamesDoNotOverflow)
{
    // 600 minutes before the overtime: beyond a 16-bit count of seconds.
    PeriodLengths lengths = lengthsOf({200, 200, 200, 20});
    Session session;
    session.lengths = lengths;
    setGoal(session.gameLog, 3, "OT", "19:59", "", "");
    setGoal(session.overflowLog, 3, "OT", "19:59", "", "");
    // 36000 + 1199 = 37199 exceeds 32767, the largest signed 16-bit value.
    EXPECT_EQ(GameSecondsAtLogRow(session, 34), 36000 + 1199);
    EXPECT_EQ(GameSecondsAtOverflowRow(session, 34), 36000 + 1199);
}

class TimeOrder : public ::testing::Test {
protected:
    Session session;
    void SetUp() override
    {
        session.lengths = lengthsOf({17, 17, 17});
        session.LogOrderState = 1;
    }
    GameLogGrid& grid() { return session.gameLog; }
};

TEST_F(TimeOrder, EqualTimesAndPeriodsInOrderPass)
{
    setGoal(grid(), 0, "1", "4:00", "", "");
    setGoal(grid(), 1, "1", "4:00", "", "");
    setGoal(grid(), 2, "2", "0:30", "", "");
    setGoal(grid(), 3, "3", "16:59", "", "");
    // Equal times pass; only a decrease counts.
    EXPECT_FALSE(FirstLineOutOfOrder(grid(), session.lengths));
    CheckLogTimeOrder(session);
    EXPECT_EQ(session.LogOrderState, 1);
}

TEST_F(TimeOrder, ADecreaseIsFoundAtItsLine)
{
    for (int line = 0; line <= 40; ++line)
        setGoal(grid(), line, "1", std::to_string(line / 4) + ":00", "", "");
    setGoal(grid(), 41, "1", "0:59", "", "");
    EXPECT_EQ(FirstLineOutOfOrder(grid(), session.lengths), 41);
    CheckLogTimeOrder(session);
    EXPECT_EQ(session.LogOrderState, 2);
}

TEST_F(TimeOrder, TheLastLineIsCompared)
{
    for (int line = 0; line <= 41; ++line)
        setGoal(grid(), line, "2", "10:00", "", "");
    setGoal(grid(), 42, "1", "10:00", "", "");
    EXPECT_EQ(FirstLineOutOfOrder(grid(), session.lengths), 42);
}

TEST_F(TimeOrder, OvertimeWithoutLengthIsOutOfOrderBeforeAFreeLine)
{
    setGoal(grid(), 0, "3", "16:00", "", "");
    setGoal(grid(), 1, "OT", "2:00", "", "");
    // 3000, then OT at 3060 + 120 = 3180 because an overtime with no length adds nothing, then the
    // free line at 3060.
    EXPECT_EQ(FirstLineOutOfOrder(grid(), session.lengths), 2) << "3180 is followed by the game length 3060";

    session.lengths = lengthsOf({17, 17, 17, 5});
    EXPECT_FALSE(FirstLineOutOfOrder(grid(), session.lengths)) << "once the overtime is part of the game";
}

TEST_F(TimeOrder, OnlyAPendingCheckRuns)
{
    setGoal(grid(), 0, "2", "1:00", "", "");
    setGoal(grid(), 1, "1", "1:00", "", "");
    // Neither 0 nor 2 is a pending check, so a decreasing pair leaves them unchanged.
    for (std::int16_t state : {0, 2}) {
        session.LogOrderState = state;
        CheckLogTimeOrder(session);
        EXPECT_EQ(session.LogOrderState, state);
    }
}

TEST(TimeCalculator, ConvertsTheScoreboardIntoElapsedTime)
{
    struct Case {
        int length, minutes, seconds;
        const char* elapsed;
    };
    const Case cases[] = {
        {17, 12, 45, "4:15"}, {17, 0, 1, "16:59"}, {17, 16, 55, "0:05"}, {17, 5, 0, "12:00"},
        {17, 17, 0, "0:00"}, {17, 0, 0, "17:00"}, {17, 10, 51, "6:09"}, {17, 10, 50, "6:10"},
        {17, 10, 59, "6:01"}, {0, 5, 0, "-5:00"}, {17, 17, 30, "-1:30"},
    };
    for (const auto& c : cases) {
        // 17:00 less 12:45 is 1020 − 765 = 255 seconds, shown "4:15"; seconds are padded to two
        // digits.
        ElapsedTime t = ElapsedFromScoreboard(c.length, c.minutes, c.seconds);
        EXPECT_EQ(t.minutesText() + ":" + t.secondsText(), c.elapsed) << c.minutes << ":" << c.seconds;
    }
}

} // namespace
} // namespace tf
