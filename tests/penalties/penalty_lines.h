#pragma once

#include "log/game_log.h"

#include <string>
#include <vector>

namespace tf::test {

// The ten cells of a log line.
inline std::vector<std::string> lineOf(const GameLogGrid& grid, int line)
{
    std::vector<std::string> cells;
    for (int column = 0; column < GameLogGrid::kColumns; ++column)
        cells.push_back(grid.cell(line, column));
    return cells;
}

// Marks lines from..to (given from 1, as the scorekeeper counts them) used,
// their time cells holding this time.
inline void useLines(GameLogGrid& grid, int from, int to, const char* time = "1:00")
{
    for (int line = from; line <= to; ++line)
        grid.cell(line - 1, logcol::ExpiredTime) = time;
}

// A penalty line's ten cells: team, player, text, period, time, the rest empty.
inline std::vector<std::string> penaltyLine(const std::string& code, const std::string& player,
    const std::string& text, const std::string& period, const std::string& time)
{
    return {code, player, text, period, time, "", "", "", "", ""};
}

} // namespace tf::test
