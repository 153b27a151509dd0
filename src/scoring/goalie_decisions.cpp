/*
 * Maps each side's ten decision options to the six-character codes stored for them and back, and
 * decides whether a side earned a shutout. The two code tables are indexed by option.
 * GoalieDecisionCode, DecisionOptionOfCode and DecisionMarkOf therefore all depend on their order:
 * three options per goaltender (win, loss, tie), then the empty Clear code.
 */
#include "scoring/goalie_decisions.h"

#include "teams/teams_state.h"

#include <algorithm>

namespace tf {

namespace {

const char* const kHomeCodes[kDecisionOptions] = {
    "H1Win ", "H1Loss", "H1tie ", "H2Win ", "H2Loss", "H2tie ", "H3Win ", "H3Loss", "H3tie ", ""};
const char* const kVisitingCodes[kDecisionOptions] = {
    "V1Win ", "V1Loss", "V1Tie ", "V2Win ", "V2Loss", "V2Tie ", "V3Win ", "V3Loss", "V3Tie ", ""};
const char* const kWords[] = {"Win", "Loss", "Tie"};

const char* const* codesOf(TeamSide side) { return side == TeamSide::Home ? kHomeCodes : kVisitingCodes; }

} // namespace

// option indexes the table directly, so it must lie in 0 to kDecisionOptions - 1.
std::string GoalieDecisionCode(TeamSide side, int option) { return codesOf(side)[option]; }

std::optional<int> DecisionOptionOfCode(TeamSide side, const std::optional<std::string>& code)
{
    // A code with no value becomes empty text, so it matches the Clear entry at index 9.
    const std::string stored = code.value_or(std::string());
    for (int option = 0; option < kDecisionOptions; ++option)
        if (stored == codesOf(side)[option])
            return option;
    return std::nullopt;
}

std::optional<DecisionMark> DecisionMarkOf(TeamSide side, std::string_view code)
{
    for (int option = 0; option < kClearDecision; ++option)
        if (code == codesOf(side)[option])
            return DecisionMark{option / 3 + 1, kWords[option % 3]};
    return std::nullopt;
}

bool IsShutout(TeamSide side, const GoalieShotsCells& cells, const LogState& score)
{
    bool home = side == TeamSide::Home;
    // The goals against are the other side's: for home, the visiting total and period goals.
    const auto& against = home ? score.VisitingPeriodGoals : score.HomePeriodGoals;
    std::int16_t totalAgainst = home ? score.VisitingGoals : score.HomeGoals;
    if (totalAgainst > 0 || std::any_of(against.begin(), against.end(), [](std::int16_t g) { return g > 0; }))
        return false;
    // Goaltender 1 is not checked; any shot recorded for goaltender 2 or later, in a period or in
    // the total, rules the shutout out.
    for (int g = 2; g <= kGoaliesPerSide; ++g) {
        GoalieCells goalie = goalieCells(side, g);
        for (int period = 1; period <= kGridPeriods; ++period)
            if (cellValue(cells, goalie.shots(period)) > 0)
                return false;
        if (cellValue(cells, goalie.totalShots()) > 0)
            return false;
    }
    return true;
}

} // namespace tf
