/*
 * Tests the builders of game log lines for goals, penalty shots and shootouts, and WriteLogLine,
 * which puts a built line into the first free line of the main grid or, once that is full, of the
 * overflow. cellsOf spells out an expected ten-cell line. useLines marks grid lines as taken with
 * a time in column 4 and OLD in column 0, so a test can see that a write left them alone.
 */
#include "scoring/goal_lines.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

GameLogLine cellsOf(std::initializer_list<const char*> texts)
{
    GameLogLine line;
    int i = 0;
    for (const char* t : texts)
        line[i++] = t;
    return line;
}

void useLines(GameLogGrid& grid, int count)
{
    for (int line = 0; line < count; ++line) {
        grid.cell(line, 0) = "OLD";
        grid.cell(line, 4) = "1:00";
    }
}

TEST(GoalLine, EachGoalTypeWritesItsCodeAndCleanedPlayers)
{
    // Player cells come out trimmed, with (C) and (A) removed, and the goal type name becomes its
    // short code in column 6.
    const GoalLineEntry entry{"2", "4:07", "WLF", " 12 Ann Lee (C) ", "07 Bo Park(A)", "03 Cy Dunn   "};
    struct Case {
        const char* name;
        const char* code;
    } cases[] = {
        {"Even Strength", "ES"}, {"Power Play", "PP"}, {"Short Handed", "SH"}, {"Empty Net", "EN"},
        {"Short Handed Empty Net", "ENSH"}, {"Penalty Shot", "PS"}, {"Shoot Out", "SO"},
        {"Odd Man", "Odd Man"}, // a name the table does not know is written as it stands
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RegularGoalLine(entry, c.name),
            cellsOf({"", "", "", "2", "4:07", "WLF", c.code, "12 Ann Lee", "07 Bo Park", "03 Cy Dunn"}))
            << c.name;
    }
}

TEST(GoalLine, CaptainMarksAreRemovedOnlyAsWritten)
{
    // Only an uppercase (C) or (A) at the end is removed, with or without a space before it, and
    // the result is trimmed; a lowercase mark or one inside the name stays.
    struct Case {
        const char* text;
        const char* clean;
    } cases[] = {
        {"12 Ann Lee (C)", "12 Ann Lee"}, {"  12 Ann Lee   (A)  ", "12 Ann Lee"}, {"12 Ann Lee(C)", "12 Ann Lee"},
        {"12 Ann Lee (c)", "12 Ann Lee (c)"}, {"  12 Ann Lee  ", "12 Ann Lee"}, {"(C)", ""}, {"", ""},
        {"12 Ann (C) Lee", "12 Ann (C) Lee"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanPlayerText(c.text), c.clean) << c.text;
}

TEST(GoalLine, PenaltyShotsAndShootouts)
{
    // A penalty-shot goal keeps only the scorer: the x and y assists are dropped, and the type is
    // PS.
    EXPECT_EQ(PenaltyShotGoalLine({"3", "12:00", "MR", "09 Dee Fox (A)", "x", "y"}),
        cellsOf({"", "", "", "3", "12:00", "MR", "PS", "09 Dee Fox", "", ""}));
    // A missed shot leaves the team cell empty and puts the team code into the player text; an
    // empty minute and second still give ":".
    EXPECT_EQ(MissedPenaltyShotLine("2", ElapsedTimeText("4", "07"), "WLF"),
        cellsOf({"", "", "", "2", "4:07", "", "PS", "WLF--Penalty Shot", "No Goal", ""}));
    EXPECT_EQ(MissedPenaltyShotLine("1", ElapsedTimeText("", ""), "WLF")[4], ":");

    // The result is the winner's code, " Wins SO  ", then the two scores joined by " - "; the
    // separator stays even when a score is empty.
    const std::string result = ShootoutResultText("MR", "2", "1");
    EXPECT_EQ(result, "MR Wins SO  2 - 1");
    EXPECT_EQ(ShootoutResultText("MR", "2", ""), "MR Wins SO  2 - ");
    EXPECT_EQ(ShootersText("6"), "6 Shooters");

    ShootoutEntry shootout{"OT", "5:00", "MR", true, " 09 Dee Fox (C)", false, result, "6 Shooters"};
    EXPECT_EQ(ShootoutLine(shootout),
        cellsOf({"", "", "", "OT", "5:00", "MR", "SO", "09 Dee Fox", "MR Wins SO  2 - 1", "6 Shooters"}));
    // A shootout that does not decide the winner leaves the team cell empty, and a team goal
    // replaces the scorer with 00 Team Goal.
    shootout.decidesWinner = false;
    EXPECT_EQ(ShootoutLine(shootout)[5], "");
    shootout.teamGoal = true;
    EXPECT_EQ(ShootoutLine(shootout)[7], "00 Team Goal");
}

TEST(LogWriter, TakesTheFirstFreeLineOfTheMainGridThenTheOverflow)
{
    const GameLogLine goal = cellsOf({"", "", "", "1", "2:00", "MR", "ES", "09 Dee Fox", "", ""});
    struct Case {
        int mainUsed;
        int overflowUsed;
        LogWriter writer;
        std::optional<LogLine> place;
    } cases[] = {
        {0, 0, LogWriter::Goal, LogLine{false, 0}},
        {42, 0, LogWriter::Goal, LogLine{false, 42}},
        {43, 0, LogWriter::Goal, LogLine{true, 0}},
        {43, 0, LogWriter::MissedPenaltyShot, LogLine{true, 0}},
        {43, 41, LogWriter::MissedPenaltyShot, LogLine{true, 41}},
        {43, 42, LogWriter::Goal, LogLine{true, 42}},
        {43, 42, LogWriter::MissedPenaltyShot, std::nullopt},
        {43, 43, LogWriter::Goal, std::nullopt},
    };
    for (const auto& c : cases) {
        GameLogGrid main, overflow;
        useLines(main, c.mainUsed);
        useLines(overflow, c.overflowUsed);
        const GameLogGrid mainBefore = main, overflowBefore = overflow;
        auto place = WriteLogLine(main, overflow, goal, c.writer);
        ASSERT_EQ(place.has_value(), c.place.has_value()) << c.mainUsed << " " << c.overflowUsed;
        if (!place) {
            EXPECT_EQ(main.cells, mainBefore.cells) << "a full log is left as it was";
            EXPECT_EQ(overflow.cells, overflowBefore.cells);
            continue;
        }
        EXPECT_EQ(place->overflow, c.place->overflow);
        EXPECT_EQ(place->line, c.place->line);
        EXPECT_EQ(TimeCellOf(*place), c.place->line * 10 + 4);
        const GameLogGrid& grid = place->overflow ? overflow : main;
        for (int column = 0; column < 10; ++column)
            EXPECT_EQ(grid.cell(place->line, column), goal[column]);
        GameLogGrid& untouched = place->overflow ? main : overflow;
        EXPECT_EQ(untouched.cells, (place->overflow ? mainBefore : overflowBefore).cells);
    }
}

// A line with an empty time cell is free even when its other cells hold text, and writing to it
// clears every column instead of keeping leftovers.
TEST(LogWriter, ALineFreedByHandIsReplacedWhole)
{
    GameLogGrid main, overflow;
    useLines(main, 3);
    for (int column = 0; column < 10; ++column)
        main.cell(1, column) = "stale";
    main.cell(1, 4) = "";
    const GameLogLine shot = PenaltyShotGoalLine({"2", "3:00", "MR", "09 Dee Fox", "", ""});
    auto place = WriteLogLine(main, overflow, shot, LogWriter::Goal);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->line, 1);
    EXPECT_EQ(main.cell(1, 0), "");
    EXPECT_EQ(main.cell(1, 8), "") << "no stale assist survives";
    EXPECT_EQ(main.cell(1, 9), "");
    EXPECT_EQ(main.cell(2, 0), "OLD");
}

} // namespace
} // namespace tf
