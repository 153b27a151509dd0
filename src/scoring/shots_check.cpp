/*
 * Compares the goaltender shots grid with the score held in the log state and reports the last
 * disagreement found. VerifyShotsAndSaves runs the per-period check for each side and then the
 * empty-net totals check for each side. All four calls write into one ShotsCheck, so a later
 * failure overwrites an earlier message while the mismatch flag stays set. A side with a nonzero
 * empty-net shot count skips the period check and is judged only on its totals. HasShootoutLine
 * scans both log grids for a shootout goal type.
 */
#include "scoring/shots_check.h"

#include "teams/teams_state.h"

namespace tf {

namespace {

const char* const kPeriodMessages[kGridPeriods] = {
    "Please correct the... 'FIRST PERIOD' ...Shots on Goal and Saves for the ",
    "Please correct the... 'SECOND PERIOD' ...Shots on Goal and Saves for the ",
    "Please correct the... 'THIRD PERIOD' ...Shots on Goal and Saves for the ",
    "Please correct the... 'OVERTIME' ...Shots on Goal and Saves for the ",
};

// Goals against a side are the other side's goals. For example, home period 2 with 12 shots and 10
// saves must match the visitors' 2 second-period goals.
void checkSide(const GoalieShotsCells& cells, TeamSide side, const LogState& score, const std::string& teamName,
    ShotsCheck& check)
{
    bool home = side == TeamSide::Home;
    const auto& goalsAgainst = home ? score.VisitingPeriodGoals : score.HomePeriodGoals;
    double emptyNet = cellValue(cells, home ? shotcell::HomeEmptyNetShots : shotcell::VisitingEmptyNetShots);
    // A side with any empty-net shots is left to checkEmptyNet. A negative count is skipped here
    // and there alike.
    if (emptyNet != 0)
        return;
    for (int period = 1; period <= kGridPeriods; ++period) {
        double shots = SumOverGoalies(cells, side, [period](const GoalieCells& g) { return g.shots(period); });
        double saves = SumOverGoalies(cells, side, [period](const GoalieCells& g) { return g.saves(period); });
        // Every period is checked without stopping, so the message names the last failing period.
        if (shots - saves != goalsAgainst[period - 1]) {
            check.message = {{kPeriodMessages[period - 1]}, {teamName, true}, {" goaltender."}};
            check.mismatch = true;
        }
    }
}

void checkEmptyNet(const GoalieShotsCells& cells, TeamSide side, const LogState& score,
    const std::string& teamName, ShotsCheck& check)
{
    bool home = side == TeamSide::Home;
    double emptyNet = cellValue(cells, home ? shotcell::HomeEmptyNetShots : shotcell::VisitingEmptyNetShots);
    // Only a positive empty-net count is compared here.
    if (emptyNet <= 0)
        return;
    double emptyNetSaves = cellValue(cells, home ? shotcell::HomeEmptyNetSaves : shotcell::VisitingEmptyNetSaves);
    double shots = SumOverGoalies(cells, side, [](const GoalieCells& g) { return g.totalShots(); });
    // The saves sum, with the empty-net saves added, is rounded half to even. The shot sum is not
    // rounded.
    double saves = roundHalfEven(
        SumOverGoalies(cells, side, [](const GoalieCells& g) { return g.totalSaves(); }) + emptyNetSaves);
    // Example: 25 goaltender shots, 2 empty-net shots and 24 saves give 3, which must equal the
    // other side's game goals.
    if (shots + emptyNet - saves != (home ? score.VisitingGoals : score.HomeGoals)) {
        check.mismatch = true;
        check.message = {{"A shot on an empty net should not be attributed to a goaltender.  Do not include the "
                          "shot on the empty net as one of the "},
            {teamName, true}, {" goaltender's 'SHOTS ON GOAL'"}};
    }
}

} // namespace

// Empty-net checks run last, so their message replaces any period message.
ShotsCheck VerifyShotsAndSaves(const GoalieShotsCells& cells, const LogState& score, const TeamNames& names)
{
    ShotsCheck check;
    checkSide(cells, TeamSide::Home, score, names.HomeTeamName, check);
    checkSide(cells, TeamSide::Visiting, score, names.VisitingTeamName, check);
    checkEmptyNet(cells, TeamSide::Home, score, names.HomeTeamName, check);
    checkEmptyNet(cells, TeamSide::Visiting, score, names.VisitingTeamName, check);
    return check;
}

// Stops at the first line of either grid whose goal-type cell is exactly "SO".
bool HasShootoutLine(const GameLogGrid& main, const GameLogGrid& overflow)
{
    for (const GameLogGrid* grid : {&main, &overflow})
        for (int line = 0; line < GameLogGrid::kLines; ++line)
            if (grid->cell(line, logcol::GoalType) == "SO")
                return true;
    return false;
}

} // namespace tf
