#pragma once

#include "core/named_text.h"
#include "log/game_log.h"
#include "log/log_state.h"
#include "teams/game_teams.h"

#include <string>

namespace tf {

// Counts the goals of each side by period over both grids: a line counts
// when its scoring-team cell holds the side's code and its goal type is not
// empty; every label beginning "OT" counts in the overtime slot.
void CountScoreByPeriod(const GameLogGrid& main, const GameLogGrid& overflow, const TeamCodes& codes,
    LogState& score);

// The winner's goal whose number, in grid order, is one more than the
// loser's total, from the main grid only; empty for a tie and when the
// grid's last line is used.
std::string GameWinningGoal(const GameLogGrid& main, const TeamCodes& codes);
// The same line with the scorer's name as the part a sheet may shorten.
NamedText GameWinningGoalText(const GameLogGrid& main, const TeamCodes& codes);

// The main menu's score line: visitors first.
NamedText ScoreLineText(const TeamNames& names, int homeGoals, int visitingGoals);

} // namespace tf
