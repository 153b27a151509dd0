/*
 * Tests the checklist's helpers and ShowClockAtLastEntry, which fills the checklist's period and
 * time left from the game log. clockLeftAt subtracts an entry's elapsed time from its period's
 * length. lastEntryLine finds the line that ShowClockAtLastEntry reads. ShowClockAtLastEntry takes
 * the lengths from the store's file when it can be read and otherwise falls back on the lengths
 * the session holds. The ShowClock fixture writes 17-minute lengths to the store and marks both
 * checklist fields "before", so a test can tell whether they were written. The fair play captions,
 * the fair play line and the flash counter are checked as plain functions.
 */
#include "print/checklist.h"

#include "core/session.h"
#include "log/log_lines.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(ClockAtEntry, TimeLeftInThePeriodOfTheEntry)
{
    // Every period is 17 minutes, except the first and third overtimes, which are set apart so
    // that each overtime's own length is shown to count.
    PeriodLengths lengths = fixedPeriodLengths(17);
    lengths.minutes[3] = 5;  // OT
    lengths.minutes[5] = 8;  // OT3
    struct Case {
        const char* period;
        const char* elapsed;
        const char* left; // nullptr: nothing shown
    };
    // The time left is the period's length less the elapsed time: for "2" at "12:34", 1020 - 754 =
    // 266 seconds, shown as "4:26". Rows with nullptr expect no clock at all.
    const Case cases[] = {
        {"2", "12:34", "4:26"},
        {"1", "12:55", "4:05"},  // 245 seconds left
        {"3", "13:00", "4:00"},  // 240
        {"1", "16:59", "0:01"},
        {"1", "17:00", "0:00"},
        {"1", "0:00", "17:00"},
        {"1", ":30", "16:30"},   // no minutes count as 0
        {"OT", "1:00", "4:00"},  // the first overtime's length
        {"OT3", "1:00", "7:00"}, // the third's
        {"OT2", "0:10", nullptr}, // an overtime of length 0: past its end
        {"1", "17:01", nullptr}, // past the period's end
        {"OT12", "1:00", nullptr},
        {"4", "1:00", nullptr},
        {"1", "59", nullptr},    // shorter than m:ss
    };
    // The period and elapsed time go into each failure message, so a failing row can be found.
    for (const Case& c : cases) {
        std::optional<ClockAtEntry> clock = clockLeftAt(c.period, c.elapsed, lengths);
        if (!c.left) {
            EXPECT_FALSE(clock) << c.period << " " << c.elapsed;
            continue;
        }
        ASSERT_TRUE(clock) << c.period << " " << c.elapsed;
        EXPECT_EQ(clock->timeLeft, c.left) << c.period << " " << c.elapsed;
        // The clock carries the period text exactly as it was given.
        EXPECT_EQ(clock->period, c.period);
    }
}

TEST(ClockAtEntry, TheLastEntryIsTheLineBeforeTheFirstFreeOne)
{
    // With no expired time on any line, there is no last entry.
    GameLogGrid grid;
    EXPECT_FALSE(lastEntryLine(grid)) << "an empty log";
    grid.cell(0, logcol::ExpiredTime) = "1:00";
    grid.cell(1, logcol::ExpiredTime) = "2:00";
    grid.cell(3, logcol::ExpiredTime) = "9:00"; // after a gap
    EXPECT_EQ(lastEntryLine(grid), 1);
    for (int line = 0; line < GameLogGrid::kLines; ++line)
        grid.cell(line, logcol::ExpiredTime) = "1:00";
    // With every line filled there is no free line, and the result is empty rather than the final
    // line.
    EXPECT_FALSE(lastEntryLine(grid)) << "all 43 lines used: the overflow is in use";
}

class ShowClock : public ::testing::Test {
protected:
    // The "before" markers let unchanged() tell whether ShowClockAtLastEntry wrote the checklist.
    void SetUp() override
    {
        store.folder().makeTree();
        SavePeriodLengths(store, fixedPeriodLengths(17));
        session.print.checklist.period = "before";
        session.print.checklist.timeLeft = "before";
    }

    bool unchanged() const
    {
        return session.print.checklist.period == "before" && session.print.checklist.timeLeft == "before";
    }

    test::TempFolder work;
    DataStore store = work.store();
    Session session;
};

TEST_F(ShowClock, WritesTheChecklistFromTheLastEntryWithTheLengthsOnFile)
{
    test::setPenalty(session.gameLog, 0, "WLF", "05", "Tripping (2)", "1", "3:10");
    test::setGoal(session.gameLog, 1, "2", "12:34", "MR", "ES");
    // The lengths file says 17 and the session holds 15. The 17 is read into the session, so the
    // time left is 17:00 - 12:34 = 4:26.
    session.lengths = fixedPeriodLengths(15); // the file's 17 minutes replace them
    ShowClockAtLastEntry(session, store);
    EXPECT_EQ(session.print.checklist.period, "2");
    EXPECT_EQ(session.print.checklist.timeLeft, "4:26");
    EXPECT_EQ(session.lengths.period(2), 17);
}

TEST_F(ShowClock, LeavesTheChecklistWhenThereIsNothingToShow)
{
    ShowClockAtLastEntry(session, store);
    EXPECT_TRUE(unchanged()) << "empty log";

    // 18:00 is past the 17-minute period, so clockLeftAt gives nothing and the checklist is left
    // alone.
    test::setGoal(session.gameLog, 0, "1", "18:00", "MR", "ES");
    ShowClockAtLastEntry(session, store);
    EXPECT_TRUE(unchanged()) << "a time past the period's end";

    session.gameLog.cell(0, logcol::ExpiredTime) = "1:00";
    // A single line of lengths cannot be read, so the lengths on file do not count.
    work.write("app.path TF02/game/TFPerLen.dat", "17\r\n");
    // With empty lengths held as well, there is nothing to count with.
    session.lengths = PeriodLengths{};
    ShowClockAtLastEntry(session, store);
    EXPECT_TRUE(unchanged()) << "a period lengths file cut short, and no lengths held";
}

// A spoilt file leaves the lengths in memory, which count when the program
// holds them (entered in this run).
TEST_F(ShowClock, CountsWithTheLengthsHeldWhenTheirFileIsSpoilt)
{
    test::setGoal(session.gameLog, 0, "1", "1:00", "MR", "ES");
    work.write("app.path TF02/game/TFPerLen.dat", "17\r\n");
    session.lengths = fixedPeriodLengths(15);
    // The file cannot be read, so the 15 minutes held count: 15:00 - 1:00 = 14:00. The session's
    // lengths stay at 15.
    ShowClockAtLastEntry(session, store);
    EXPECT_EQ(session.print.checklist.period, "1");
    EXPECT_EQ(session.print.checklist.timeLeft, "14:00");
    EXPECT_EQ(session.lengths.period(1), 15);
}

TEST(FairPlayCaptions, CutTheTeamNameToFourteenAndFifteenCharacters)
{
    // "Wolf Lake Falls" has 15 characters. The Yes caption keeps 14 of them ("Wolf Lake Fall") and
    // the No caption keeps all 15.
    EXPECT_EQ(fairPlayYesCaption("Wolf Lake Falls"), "Wolf Lake Fall  ...Yes");
    EXPECT_EQ(fairPlayNoCaption("Wolf Lake Falls"), "Wolf Lake Falls  ...No");
    EXPECT_EQ(fairPlayYesCaption("Moose River"), "Moose River  ...Yes");
    // É counts as one character, so 15 characters end at "Hock" even though É takes two bytes.
    EXPECT_EQ(fairPlayNoCaption("Saint-Éloi Hockeyeurs"), "Saint-Éloi Hock  ...No") << "cut by characters";
}

TEST(FairPlayLine, VisitorsFirstWithWhatWasEntered)
{
    // The line is the visiting code and ":" with its value, then three blanks, then the home code
    // and ":" with its value. The padding stored with each value is kept as it is.
    EXPECT_EQ(fairPlayLine("MR", "  Yes ", "WLF", "  No "), "MR:  Yes    WLF:  No ");
    // Nothing entered in this run: the codes with nothing after their colons.
    EXPECT_EQ(fairPlayLine("MR", "", "WLF", ""), "MR:   WLF:");
}

TEST(ChecklistFlash, AlternatesEachTickFromOddAndStartsOverAfter2000)
{
    // Each tick changes the count. The first tick from 0 gives false and the second gives true. A
    // count of 2000 ticks to true and resets to 0.
    int count = 0;
    EXPECT_FALSE(ChecklistFlashTick(count)); // 1: caption grey
    EXPECT_TRUE(ChecklistFlashTick(count));  // 2: caption yellow
    count = 2000;
    EXPECT_TRUE(ChecklistFlashTick(count));
    EXPECT_EQ(count, 0);
}

} // namespace
} // namespace tf
