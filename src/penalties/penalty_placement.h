#pragma once

#include "log/game_log.h"
#include "scoring/goal_lines.h"

#include <optional>
#include <vector>

namespace tf {

// Where the penalty confirmation writes its one or two lines: the first
// free line of the main grid, else of overflow lines 1 to 42. A pair's
// second penalty goes on the line below the first (overflow line 1 once main
// line 43 holds a time; overflow line 43 only below a first on line 42), or,
// when that line holds a time, on the first free line. All places are found
// before anything is written: nullopt when any of them has none.
std::optional<std::vector<LogLine>> PlaceConfirmedPenalties(const GameLogGrid& main, const GameLogGrid& overflow,
    bool first, bool second);

// Where the three-or-more window writes its lines, one after another: the
// first free main line while main line 43 is free, else the first free of
// overflow lines 1 to 42, free main lines before it notwithstanding.
// nullopt when any of the lines has no place.
std::optional<std::vector<LogLine>> PlaceOutbreakPenalties(const GameLogGrid& main, const GameLogGrid& overflow,
    int count);

// A penalty line: team code, player, penalty text, period and time, the
// goal's cells empty.
GameLogLine PenaltyLogLine(const std::string& teamCode, const std::string& player, const std::string& text,
    const std::string& period, const std::string& time);

} // namespace tf
