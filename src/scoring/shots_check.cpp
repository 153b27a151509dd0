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

double sideSum(const GoalieShotsCells& cells, TeamSide side, int (GoalieCells::*cellOf)(int) const, int period)
{
    double sum = 0;
    for (int g = 1; g <= kGoaliesPerSide; ++g)
        sum += cellValue(cells, (goalieCells(side, g).*cellOf)(period));
    return sum;
}

double sideTotal(const GoalieShotsCells& cells, TeamSide side, int (GoalieCells::*cellOf)() const)
{
    double sum = 0;
    for (int g = 1; g <= kGoaliesPerSide; ++g)
        sum += cellValue(cells, (goalieCells(side, g).*cellOf)());
    return sum;
}

void checkSide(const GoalieShotsCells& cells, TeamSide side, const LogState& score, const std::string& teamName,
    ShotsCheck& check)
{
    bool home = side == TeamSide::Home;
    const auto& goalsAgainst = home ? score.VisitingPeriodGoals : score.HomePeriodGoals;
    double emptyNet = cellValue(cells, home ? shotcell::HomeEmptyNetShots : shotcell::VisitingEmptyNetShots);
    if (emptyNet != 0)
        return;
    for (int period = 1; period <= kGridPeriods; ++period) {
        double shots = sideSum(cells, side, &GoalieCells::shots, period);
        double saves = sideSum(cells, side, &GoalieCells::saves, period);
        if (shots - saves != goalsAgainst[period - 1]) {
            check.message = kPeriodMessages[period - 1] + teamName + " goaltender.";
            check.mismatch = true;
        }
    }
}

void checkEmptyNet(const GoalieShotsCells& cells, TeamSide side, const LogState& score,
    const std::string& teamName, ShotsCheck& check)
{
    bool home = side == TeamSide::Home;
    double emptyNet = cellValue(cells, home ? shotcell::HomeEmptyNetShots : shotcell::VisitingEmptyNetShots);
    if (emptyNet <= 0)
        return;
    double emptyNetSaves = cellValue(cells, home ? shotcell::HomeEmptyNetSaves : shotcell::VisitingEmptyNetSaves);
    double shots = sideTotal(cells, side, &GoalieCells::totalShots);
    double saves = roundHalfEven(sideTotal(cells, side, &GoalieCells::totalSaves) + emptyNetSaves);
    if (shots + emptyNet - saves != (home ? score.VisitingGoals : score.HomeGoals)) {
        check.mismatch = true;
        check.message = "A shot on an empty net should not be attributed to a goaltender.  Do not include the "
                        "shot on the empty net as one of the "
            + teamName + " goaltender's 'SHOTS ON GOAL'";
    }
}

} // namespace

ShotsCheck VerifyShotsAndSaves(const GoalieShotsCells& cells, const LogState& score, const TeamNames& names)
{
    ShotsCheck check;
    checkSide(cells, TeamSide::Home, score, names.HomeTeamName, check);
    checkSide(cells, TeamSide::Visiting, score, names.VisitingTeamName, check);
    checkEmptyNet(cells, TeamSide::Home, score, names.HomeTeamName, check);
    checkEmptyNet(cells, TeamSide::Visiting, score, names.VisitingTeamName, check);
    return check;
}

bool HasShootoutLine(const GameLogGrid& main, const GameLogGrid& overflow)
{
    for (const GameLogGrid* grid : {&main, &overflow})
        for (int line = 0; line < GameLogGrid::kLines; ++line)
            if (grid->cell(line, logcol::GoalType) == "SO")
                return true;
    return false;
}

} // namespace tf
