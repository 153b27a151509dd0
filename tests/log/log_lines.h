#pragma once

#include "log/game_log.h"

#include <initializer_list>
#include <string>

namespace tf::test {

// Writes the first cells of a log line, column 0 onward.
inline void setLine(GameLogGrid& grid, int line, std::initializer_list<std::string> cells)
{
    int column = 0;
    for (const auto& cell : cells)
        grid.cell(line, column++) = cell;
}

// A goal line: period, time, scoring team, goal type, scorer.
inline void setGoal(GameLogGrid& grid, int line, const std::string& period, const std::string& time,
    const std::string& team, const std::string& type, const std::string& scorer = "")
{
    setLine(grid, line, {"", "", "", period, time, team, type, scorer});
}

// A penalty line: team, player, penalty text, period, time.
inline void setPenalty(GameLogGrid& grid, int line, const std::string& team, const std::string& player,
    const std::string& text, const std::string& period, const std::string& time)
{
    setLine(grid, line, {team, player, text, period, time});
}

} // namespace tf::test
