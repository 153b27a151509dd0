#pragma once

#include "log/log_state.h"
#include "scoring/goalie_shots.h"

#include <optional>
#include <string>
#include <string_view>

namespace tf {

// The ten options of a side's decision group: "W", "L", "T" for goaltender
// 1, then 2, then 3, and "Clear" (no decision).
inline constexpr int kDecisionOptions = 10;
inline constexpr int kClearDecision = 9;

// The six-character code an option stores: "H1Win ", "H1Loss", "H1tie ",
// ... "V3Tie " (home ties with a small "t", visiting ties with a capital
// "T", as stored); "" for "Clear".
std::string GoalieDecisionCode(TeamSide side, int option);

// The option a stored code selects; a decision that holds no value selects
// "Clear", as the empty code does; nullopt for a code of no option.
std::optional<int> DecisionOptionOfCode(TeamSide side, const std::optional<std::string>& code);

// What a stored code credits: goaltender 1-3 of its side and the word the
// scoresheet prints ("Win", "Loss", "Tie"). Only the codes the side's
// options store are recognised, letter for letter.
struct DecisionMark {
    int goalie = 0;
    std::string word;
};
std::optional<DecisionMark> DecisionMarkOf(TeamSide side, std::string_view code);

// A winning side is credited with a shutout when the other side scored no
// goal and its goaltenders 2 and 3 have no shots on goal recorded.
bool IsShutout(TeamSide side, const GoalieShotsCells& cells, const LogState& score);

} // namespace tf
