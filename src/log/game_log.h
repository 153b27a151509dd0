#pragma once

#include "store/data_store.h"

#include <array>
#include <string>
#include <string_view>

namespace tf {

// 43 lines of 10 cells; cell index = 10 * line + column.
struct GameLogGrid {
    static constexpr int kLines = 43;
    static constexpr int kColumns = 10;
    static constexpr int kCells = kLines * kColumns;
    std::array<std::string, kCells> cells;

    std::string& cell(int line, int column) { return cells[line * kColumns + column]; }
    const std::string& cell(int line, int column) const { return cells[line * kColumns + column]; }
};

// Fills the grid from its file cell by cell (a shorter file leaves the other
// cells as they are); a missing, unreadable or over-long file is written anew
// from the grid's 430 cells.
void LoadGridFile(const DataStore& store, std::string_view pathText, GameLogGrid& grid);
bool SaveGridFile(const DataStore& store, std::string_view pathText, const GameLogGrid& grid);
void ClearGrid(GameLogGrid& grid);

void LoadGameLog(const DataStore& store, GameLogGrid& grid);
void LoadOverflowLog(const DataStore& store, GameLogGrid& grid);

void LoadGameWinner(const DataStore& store, std::string& GameWinningGoalLine);

} // namespace tf
