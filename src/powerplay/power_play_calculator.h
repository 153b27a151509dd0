#pragma once

#include "log/game_log.h"
#include "setup/period_lengths.h"
#include "teams/game_teams.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tf {

// The length in seconds that a penalty text gives the penalized side to play
// short: the digit after its first "(" within the first 500 characters, times
// 60, with "1" (of "1.5") standing for 90. 0 when there is no such digit.
int PenaltyLength(std::string_view text);

// True when the text has no "(" within its first 500 characters, so that no
// length can be read from it at all.
bool LacksLengthParenthesis(std::string_view text);

// The game end: the game seconds of the last goal scored in an overtime, in
// log order over the main grid and then the overflow grid; without one, the
// game length.
std::int32_t GameEndAfterOvertimeGoals(
    const GameLogGrid& main, const GameLogGrid& overflow, const PeriodLengths& lengths);

// Time on power play and attempts of each side over the whole game log.
struct PowerPlayFigures {
    std::int32_t HomePPSeconds = 0;
    std::int32_t VisitingPPSeconds = 0;
    std::int32_t HomePPAttempts = 0;
    std::int32_t VisitingPPAttempts = 0;
    std::int32_t gameEnd = 0; // what the times were cut at
};

// Follows the strength on the ice through the main grid and the overflow
// grid taken as one sequence of lines in time order:
// - equal numbers of equal-length penalties given to both sides at one time
//   cancel and change nothing on the ice;
// - a side has at most two players serving; a later penalty waits for a seat;
// - a goal by the side with more skaters ends the serving minor of the other
//   side that would expire first, and nothing else (majors serve whole);
// - a side is on the power play while it has more skaters than the other,
//   never past the game end;
// - a side's attempts are the other side's penalties that gave it at least
//   one second of power play.
PowerPlayFigures CalculatePowerPlays(const GameLogGrid& main, const GameLogGrid& overflow,
    const TeamCodes& codes, const PeriodLengths& lengths);

// Minutes, ":" and two-digit seconds (65 gives "1:05").
std::string PowerPlayTimeText(std::int32_t seconds);

} // namespace tf
