/*
 * Tests the power-play calculator by building game logs from compact cases and checking the
 * seconds and attempts credited to each side. Log::add turns each Entry into the period, time,
 * team and text cells of a game-log grid, filling the 43-line main grid before the overflow grid.
 * logOf pads a case with missed penalty-shot lines before and after its own lines. The table test
 * runs every case once with side A at home and once visiting, so credit has to follow the team
 * code rather than the grid position. Further tests cover lines of neither team, overtime that
 * ends on a winning goal, reading penalty lengths from text, and time formatting.
 */
#include "powerplay/power_play_calculator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf {
namespace {

// A line of a case: the side it belongs to ('A' the side penalized first,
// 'B' the other, '-' no side), a penalty's parentheses or "goal", and its
// time in game seconds. A '-' line is a missed penalty shot.
struct Entry {
    char side;
    std::string what;
    int time;
};

struct Case {
    const char* name;
    std::vector<Entry> lines;
    int bSeconds, bAttempts; // what the side A played short against gets
    int aSeconds, aAttempts;
    int linesBefore = 0; // missed penalty shots at 0:00 ahead of the case's lines
    int linesAfter = 0;  // and after them, at 13:20 of the third period
};

// Periods of 15 minutes and, unless a test says otherwise, no overtime.
PeriodLengths fifteenMinutePeriods(int overtimeMinutes = 0)
{
    // GameLengthSeconds is three 15-minute periods (2700) plus the overtime. For example,
    // overtimeMinutes 5 gives 3000, which the overtime test expects as gameEnd when no goal is
    // scored.
    PeriodLengths lengths;
    lengths.minutes = {15, 15, 15, static_cast<std::int16_t>(overtimeMinutes)};
    lengths.GameLengthSeconds = 2700 + 60 * overtimeMinutes;
    return lengths;
}

class Log {
public:
    GameLogGrid main, overflow;
    TeamCodes codes{"HOM", "VIS"};

    // Game seconds written as a period label and "m:ss" of 15-minute periods.
    void add(const std::string& a, const std::string& b, const Entry& e)
    {
        GameLogGrid& grid = count_ < 43 ? main : overflow;
        int line = count_ % 43;
        ++count_;
        // The period is capped at 3, so any time of 2700 or more is labelled "OT" and its elapsed
        // time is counted from 2700. For example, 2760 gives period 3, elapsed 60, and the cells
        // "OT" and "1:00".
        int period = std::min(e.time / 900, 3);
        int elapsed = e.time - 900 * period;
        grid.cell(line, 3) = period == 3 ? "OT" : std::to_string(period + 1);
        // Seconds are padded to two digits, so time 605 writes period "1" and "10:05".
        std::string seconds = std::to_string(elapsed % 60);
        grid.cell(line, 4) = std::to_string(elapsed / 60) + ":" + (seconds.size() < 2 ? "0" : "") + seconds;
        // A '-' line names no team, so it counts for neither side.
        std::string team = e.side == 'A' ? a : e.side == 'B' ? b : "";
        // Goals fill columns 5 to 7 and penalty shots columns 6 to 8. Penalties fill columns 0 to
        // 2, where the calculator reads the length from the parentheses after "Hooking ".
        if (e.what == "goal") {
            grid.cell(line, 5) = team;
            grid.cell(line, 6) = "ES";
            grid.cell(line, 7) = "12 Pat Scorer";
        } else if (e.side == '-') {
            grid.cell(line, 6) = "PS";
            grid.cell(line, 7) = a + "--Penalty Shot";
            grid.cell(line, 8) = "No Goal";
        } else {
            grid.cell(line, 0) = team;
            grid.cell(line, 1) = "7 Lee Player";
            grid.cell(line, 2) = "Hooking " + e.what;
        }
    }

private:
    // count_ counts every line added to either grid, and it alone decides the grid and line of the
    // next one.
    int count_ = 0;
};

Log logOf(const Case& c, bool aIsHome)
{
    Log log;
    // a and b swap between the team codes, so the same case is credited to home or to visitors.
    std::string a = aIsHome ? "HOM" : "VIS";
    std::string b = aIsHome ? "VIS" : "HOM";
    for (int i = 0; i < c.linesBefore; ++i)
        log.add(a, b, {'-', "", 0});
    for (const Entry& e : c.lines)
        log.add(a, b, e);
    // Lines after the case give the overflow grid filled lines beyond it: 42 + 2 + 20 = 64 lines
    // in all for the first overflow case.
    for (int i = 0; i < c.linesAfter; ++i)
        log.add(a, b, {'-', "", 2600});
    return log;
}

const std::vector<Case>& cases()
{
    // The table is built once and returned by reference. Simple expected figures follow from the
    // times. "Minor ended by the power-play goal" gives 650 − 600 = 50 seconds. "Minor cut at the
    // game end" gives 2700 − 2650 = 50. In "a minor each, a minute apart", A serves 600–720 and B
    // serves 660–780, so each side is a player up for 60 seconds.
    static const std::vector<Case> table = {
        // One penalty, or two, with what follows.
        {"single minor", {{'A', "(2)", 600}}, 120, 1, 0, 0},
        {"a minor of one and a half minutes", {{'A', "(1.5)", 600}}, 90, 1, 0, 0},
        {"minor ended by the power-play goal", {{'A', "(2)", 600}, {'B', "goal", 650}, {'-', "", 900}}, 50, 1, 0, 0},
        {"a shorthanded goal ends nothing", {{'A', "(2)", 600}, {'A', "goal", 650}, {'-', "", 900}}, 120, 1, 0, 0},
        {"a shorthanded goal ends nothing, a line before the minor ends",
            {{'A', "(2)", 600}, {'A', "goal", 650}, {'-', "", 700}}, 120, 1, 0, 0},
        {"a goal as the minor expires ends nothing", {{'A', "(2)", 600}, {'B', "goal", 720}}, 120, 1, 0, 0},
        {"coincidental minors", {{'A', "(2)", 600}, {'B', "(2)", 600}}, 0, 0, 0, 0},
        {"two minors at once", {{'A', "(2)", 600}, {'A', "(2)", 600}, {'-', "", 900}}, 120, 2, 0, 0},
        {"a minor each, a minute apart", {{'A', "(2)", 600}, {'B', "(2)", 660}, {'-', "", 900}}, 60, 1, 60, 1},
        {"a goal at four on four ends nothing",
            {{'A', "(2)", 600}, {'B', "(2)", 610}, {'B', "goal", 650}}, 10, 1, 10, 1},
        {"minor cut at the game end", {{'A', "(2)", 2650}}, 50, 1, 0, 0},
        {"a major is not ended by a goal", {{'A', "(5)", 600}, {'B', "goal", 700}, {'-', "", 1000}}, 300, 1, 0, 0},
        {"the goal ends the minor beside a major",
            {{'A', "(5)", 600}, {'A', "(2)", 650}, {'B', "goal", 700}}, 300, 2, 0, 0},
        {"a goal in a five on three ends one minor",
            {{'A', "(2)", 600}, {'A', "(2)", 650}, {'B', "goal", 700}}, 170, 2, 0, 0},
        {"two minors at once, two goals",
            {{'A', "(2)", 600}, {'A', "(2)", 600}, {'B', "goal", 650}, {'B', "goal", 700}}, 100, 2, 0, 0},
        {"lines entered out of time order", {{'B', "goal", 750}, {'A', "(2)", 700}}, 50, 1, 0, 0},
        {"a penalty after a goal at the same second", {{'B', "goal", 600}, {'A', "(2)", 600}}, 120, 1, 0, 0},

        // Three or more minors to one side: at most two serve, the next waits.
        {"three minors, the third after the first ended",
            {{'A', "(2)", 600}, {'A', "(2)", 650}, {'A', "(2)", 760}, {'-', "", 1000}}, 280, 3, 0, 0},
        {"three minors at once", {{'A', "(2)", 600}, {'A', "(2)", 600}, {'A', "(2)", 600}}, 240, 3, 0, 0},
        {"four minors, the third waiting",
            {{'A', "(2)", 600}, {'A', "(2)", 700}, {'A', "(2)", 750}, {'A', "(2)", 830}}, 350, 4, 0, 0},
        {"a waiting minor that would start after the game end",
            {{'A', "(2)", 2600}, {'A', "(2)", 2600}, {'A', "(2)", 2600}}, 100, 2, 0, 0},

        // Penalties at one time: equal numbers of equal length cancel.
        {"four at once, two each", {{'A', "(2)", 600}, {'A', "(2)", 600}, {'B', "(2)", 600}, {'B', "(2)", 600}},
            0, 0, 0, 0},
        {"four at once, three to one",
            {{'A', "(2)", 600}, {'A', "(2)", 600}, {'A', "(2)", 600}, {'B', "(2)", 600}}, 120, 2, 0, 0},
        {"three at once, two to one", {{'A', "(2)", 600}, {'A', "(2)", 600}, {'B', "(2)", 600}}, 120, 1, 0, 0},
        {"three at once of one and a half minutes",
            {{'A', "(1.5)", 600}, {'A', "(1.5)", 600}, {'B', "(1.5)", 600}}, 90, 1, 0, 0},
        {"five at once, the extra one to the other side",
            {{'A', "(2)", 600}, {'A', "(2)", 600}, {'B', "(2)", 600}, {'B', "(2)", 600}, {'B', "(2)", 600}},
            0, 0, 120, 1},
        {"five at once, three to two",
            {{'A', "(2)", 600}, {'A', "(2)", 600}, {'A', "(2)", 600}, {'B', "(2)", 600}, {'B', "(2)", 600}},
            120, 1, 0, 0},
        {"six at once, three each",
            {{'A', "(2)", 600}, {'A', "(2)", 600}, {'A', "(2)", 600}, {'B', "(2)", 600}, {'B', "(2)", 600},
                {'B', "(2)", 600}},
            0, 0, 0, 0},
        {"a coincidental pair inside two minors",
            {{'A', "(2)", 600}, {'A', "(2)", 650}, {'B', "(2)", 650}, {'A', "(2)", 700}, {'B', "goal", 1000}},
            220, 2, 0, 0},

        // Penalties of both sides overlapping.
        {"minors of both sides in turn",
            {{'A', "(2)", 600}, {'B', "(2)", 660}, {'A', "(2)", 760}, {'B', "(2)", 770}, {'B', "goal", 1000}},
            60, 1, 60, 2},
        {"one minor against three",
            {{'A', "(2)", 600}, {'B', "(2)", 700}, {'B', "(2)", 750}, {'B', "(2)", 800}}, 100, 1, 220, 3},
        {"three minors against one",
            {{'A', "(2)", 600}, {'A', "(2)", 650}, {'A', "(2)", 700}, {'B', "(2)", 800}}, 200, 3, 80, 1},
        {"three minors against one, of one and a half minutes",
            {{'A', "(1.5)", 600}, {'A', "(1.5)", 620}, {'A', "(1.5)", 680}, {'B', "(1.5)", 720}}, 120, 3, 30, 1},
        {"two minors at once and a minor to the other before they end",
            {{'A', "(2)", 600}, {'A', "(2)", 600}, {'B', "(2)", 660}}, 120, 2, 60, 1},

        // Majors.
        {"a major and a minor to the other side inside it", {{'A', "(5)", 600}, {'B', "(2)", 700}}, 180, 1, 0, 0},
        {"a major and a minor to the other side beyond it", {{'A', "(5)", 600}, {'B', "(2)", 850}}, 250, 1, 70, 1},
        {"a major and a minor to the same side", {{'A', "(5)", 600}, {'A', "(2)", 700}}, 300, 2, 0, 0},
        {"a major and a later minor to the same side", {{'A', "(5)", 600}, {'A', "(2)", 850}}, 370, 2, 0, 0},
        {"a minor, a major and a minor to one side",
            {{'A', "(2)", 600}, {'A', "(5)", 700}, {'A', "(2)", 750}}, 400, 3, 0, 0},
        {"a major to each side", {{'A', "(5)", 600}, {'B', "(5)", 700}}, 100, 1, 100, 1},
        {"a major with a game misconduct", {{'A', "(5+GMC)", 600}}, 300, 1, 0, 0},
        {"a misconduct alone", {{'A', "(0+10)", 600}}, 0, 0, 0, 0},

        // The overflow grid continues the main grid.
        {"a power play ended by a goal in the overflow grid", {{'A', "(2)", 600}, {'B', "goal", 650}}, 50, 1, 0, 0,
            42, 20},
        {"a penalty on an overflow line past the 21st", {{'A', "(2)", 600}}, 120, 1, 0, 0, 67},
        {"penalties on both grids", {{'A', "(2)", 600}, {'B', "(2)", 660}}, 60, 1, 60, 1, 42},
    };
    return table;
}

TEST(PowerPlayCalculator, CreditsEachCaseWhicheverSideIsHome)
{
    // Each case runs twice, with the home and visiting roles swapped.
    for (const Case& c : cases()) {
        for (bool aIsHome : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (aIsHome ? ", A at home" : ", A visiting"));
            Log log = logOf(c, aIsHome);
            PowerPlayFigures f = CalculatePowerPlays(log.main, log.overflow, log.codes, fifteenMinutePeriods());
            // The home/visiting figures are mapped back to sides A and B, so each case's
            // expectations hold whichever side is home.
            int aSeconds = aIsHome ? f.HomePPSeconds : f.VisitingPPSeconds;
            int aAttempts = aIsHome ? f.HomePPAttempts : f.VisitingPPAttempts;
            int bSeconds = aIsHome ? f.VisitingPPSeconds : f.HomePPSeconds;
            int bAttempts = aIsHome ? f.VisitingPPAttempts : f.HomePPAttempts;
            EXPECT_EQ(bSeconds, c.bSeconds);
            EXPECT_EQ(bAttempts, c.bAttempts);
            EXPECT_EQ(aSeconds, c.aSeconds);
            EXPECT_EQ(aAttempts, c.aAttempts);
            // Without overtime minutes or an overtime goal, the game ends at 2700 in every case.
            EXPECT_EQ(f.gameEnd, 2700);
        }
    }
}

TEST(PowerPlayCalculator, CreditsNobodyForLinesOfNeitherSide)
{
    Log log;
    // "XYZ" matches neither team code, so neither the penalty nor the goal of side A credits
    // anyone.
    log.add("XYZ", "HOM", {'A', "(2)", 600});
    log.add("XYZ", "HOM", {'A', "goal", 650});
    PowerPlayFigures f = CalculatePowerPlays(log.main, log.overflow, log.codes, fifteenMinutePeriods());
    EXPECT_EQ(f.HomePPSeconds + f.VisitingPPSeconds + f.HomePPAttempts + f.VisitingPPAttempts, 0);

    // An empty log gives all four figures as zero.
    Log empty;
    f = CalculatePowerPlays(empty.main, empty.overflow, empty.codes, fifteenMinutePeriods());
    EXPECT_EQ(f.HomePPSeconds + f.VisitingPPSeconds + f.HomePPAttempts + f.VisitingPPAttempts, 0);
}

TEST(PowerPlayCalculator, AnOvertimeGoalEndsTheGameOnEitherGrid)
{
    // With 43 padding lines the main grid is full, so the whole case lands on the overflow grid.
    for (int linesBefore : {0, 43}) {
        SCOPED_TRACE(linesBefore ? "on the overflow grid" : "on the main grid");
        // The major at 2650 and A's goal at 2760 (OT 1:00) give gameEnd 2760, and 2760 − 2650 =
        // 110 seconds are credited to the visitors. The goal is shorthanded, yet it still ends the
        // game.
        Case c{"", {{'A', "(5)", 2650}, {'A', "goal", 2760}}, 0, 0, 0, 0, linesBefore};
        Log log = logOf(c, true);
        PowerPlayFigures f = CalculatePowerPlays(log.main, log.overflow, log.codes, fifteenMinutePeriods(5));
        EXPECT_EQ(f.gameEnd, 2760);
        EXPECT_EQ(f.VisitingPPSeconds, 110) << "the major runs until the winning goal, not to the end of overtime";
        EXPECT_EQ(f.VisitingPPAttempts, 1);
    }
    // Without a goal the game runs the full 5 overtime minutes to 3000, and the major's 300
    // seconds end at 2950, inside the game.
    Log noGoal = logOf({"", {{'A', "(5)", 2650}}, 0, 0, 0, 0}, true);
    PowerPlayFigures f = CalculatePowerPlays(noGoal.main, noGoal.overflow, noGoal.codes, fifteenMinutePeriods(5));
    EXPECT_EQ(f.gameEnd, 3000);
    EXPECT_EQ(f.VisitingPPSeconds, 300);
}

TEST(PowerPlayCalculator, ReadsTheLengthAfterTheFirstParenthesis)
{
    // Each row gives a text, its expected length in seconds, and whether it counts as lacking a
    // length parenthesis. "Misconduct (2 Minutes) (5)" gives 120 because only the first
    // parenthesis is read. "Ends with (" has a parenthesis but no length. A "(" at index 500
    // counts as missing, while one at index 499 is read.
    struct {
        std::string text;
        int seconds;
        bool lacksParenthesis;
    } rows[] = {
        {"Hooking (2)", 120, false},
        {"Tripping (1.5)", 90, false},
        {"Fighting (5+GMC)", 300, false},
        {"10 MinMiscnd (0+10)", 0, false},
        {"Slashing  (2+10)", 120, false},
        {"Typed (4)", 240, false},
        {"Typed (10)", 90, false},
        {"Misconduct (2 Minutes) (5)", 120, false},
        {"Ends with (", 0, false},
        {"Holding", 0, true},
        {"", 0, true},
        {std::string(500, 'x') + "(2)", 0, true},
        {std::string(499, 'x') + "(2)", 120, false},
    };
    for (const auto& row : rows) {
        // The trace is cut to 40 characters so the 500-character rows stay readable.
        SCOPED_TRACE(row.text.substr(0, 40));
        EXPECT_EQ(PenaltyLength(row.text), row.seconds);
        EXPECT_EQ(LacksLengthParenthesis(row.text), row.lacksParenthesis);
    }
}

TEST(PowerPlayCalculator, ShowsTimesAsMinutesAndTwoDigitSeconds)
{
    // Minutes do not wrap into hours: 3725 seconds is 62:05.
    std::pair<int, const char*> rows[] = {
        {0, "0:00"}, {9, "0:09"}, {59, "0:59"}, {60, "1:00"}, {65, "1:05"}, {90, "1:30"}, {600, "10:00"},
        {3725, "62:05"}};
    for (auto [seconds, text] : rows)
        EXPECT_EQ(PowerPlayTimeText(seconds), text);
}

} // namespace
} // namespace tf
