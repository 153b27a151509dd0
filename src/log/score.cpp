/*
 * Counts goals in the log grids and builds the game-winning-goal and score texts. Lines are read
 * through GameLogGrid::cell with logcol column names. CountScoreByPeriod fills LogState by period
 * and in total from both grids. The game-winning goal reads only the main grid and uses a
 * different goal test: the scoring team's code plus a non-empty expired time.
 */
#include "log/score.h"

#include "teams/roster_line.h"

namespace tf {

namespace {

// An empty code names no side: it would match every line without a team.
bool isCode(const std::string& cell, const std::string& code) { return !code.empty() && cell == code; }

int periodSlot(const std::string& label)
{
    // "1", "2" and "3" map to slots 0 to 2, and any label starting "OT", such as "OT2", maps to
    // slot 3. Anything else, including an empty cell, gives -1 and the line is skipped.
    if (label == "1" || label == "2" || label == "3")
        return label[0] - '1';
    if (label.compare(0, 2, "OT") == 0)
        return 3;
    return -1;
}

void countGrid(const GameLogGrid& grid, int line, const TeamCodes& codes, LogState& score)
{
    int slot = periodSlot(grid.cell(line, logcol::LogPeriod));
    if (slot < 0 || grid.cell(line, logcol::GoalType).empty())
        return;
    const std::string& team = grid.cell(line, logcol::GoalTeam);
    // Both tests run, so one line counts for both sides only when the two codes are equal.
    if (isCode(team, codes.HomeTeamCode))
        ++score.HomePeriodGoals[slot];
    if (isCode(team, codes.VisitingTeamCode))
        ++score.VisitingPeriodGoals[slot];
}

bool isGoalOf(const GameLogGrid& grid, int line, const std::string& code)
{
    return isCode(grid.cell(line, logcol::GoalTeam), code) && !grid.cell(line, logcol::ExpiredTime).empty();
}

int goalsOf(const GameLogGrid& grid, const std::string& code)
{
    int count = 0;
    for (int line = 0; line < GameLogGrid::kLines; ++line)
        count += isGoalOf(grid, line, code) ? 1 : 0;
    return count;
}

NamedText deciding(const GameLogGrid& grid, const std::string& code, int number, const char* gap)
{
    for (int line = 0, n = 0; line < GameLogGrid::kLines; ++line) {
        // The && means n counts only this side's goals, so number 3 picks the side's third goal in
        // grid order.
        if (isGoalOf(grid, line, code) && ++n == number) {
            NamedText text = PlayerLine(grid.cell(line, logcol::GoalScorer));
            text.insert(text.begin(), TextPiece{"GWG:  " + code + " "});
            text.push_back(
                TextPiece{gap + grid.cell(line, logcol::ExpiredTime) + "  Per " + grid.cell(line, logcol::LogPeriod)});
            return text;
        }
    }
    return {};
}

} // namespace

void CountScoreByPeriod(const GameLogGrid& main, const GameLogGrid& overflow, const TeamCodes& codes,
    LogState& score)
{
    score.HomePeriodGoals.fill(0);
    score.VisitingPeriodGoals.fill(0);
    for (int line = 0; line < GameLogGrid::kLines; ++line) {
        countGrid(main, line, codes, score);
        countGrid(overflow, line, codes, score);
    }
    score.HomeGoals = 0;
    score.VisitingGoals = 0;
    // The totals are summed from the four slots, so a line without a valid period counts toward
    // neither total.
    for (int slot = 0; slot < 4; ++slot) {
        score.HomeGoals += score.HomePeriodGoals[slot];
        score.VisitingGoals += score.VisitingPeriodGoals[slot];
    }
}

std::string GameWinningGoal(const GameLogGrid& main, const TeamCodes& codes)
{
    return Joined(GameWinningGoalText(main, codes));
}

NamedText GameWinningGoalText(const GameLogGrid& main, const TeamCodes& codes)
{
    if (!IsFreeLine(main, GameLogGrid::kLines - 1))
        return {};
    int home = goalsOf(main, codes.HomeTeamCode);
    int visiting = goalsOf(main, codes.VisitingTeamCode);
    // With home 4 and visiting 2, the result is the home side's third goal, the first goal past
    // the visitors' final total.
    if (home > visiting)
        return deciding(main, codes.HomeTeamCode, visiting + 1, "   ");
    if (visiting > home)
        return deciding(main, codes.VisitingTeamCode, home + 1, "  ");
    return {};
}

NamedText ScoreLineText(const TeamNames& names, int homeGoals, int visitingGoals)
{
    // The two team names are passed with true, unlike the fixed text pieces around them.
    return {{"  "}, {names.VisitingTeamName, true}, {" " + std::to_string(visitingGoals) + " at "},
        {names.HomeTeamName, true}, {" " + std::to_string(homeGoals) + "  "}};
}

} // namespace tf
