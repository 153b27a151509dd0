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

// A penalty line's ten cells: team, player, text, period, time, the rest empty.
inline std::vector<std::string> penaltyLine(const std::string& code, const std::string& player,
    const std::string& text, const std::string& period, const std::string& time)
{
    return {code, player, text, period, time, "", "", "", "", ""};
}

} // namespace tf::test
