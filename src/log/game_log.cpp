/*
 * Reads and writes the main and overflow game log grids and the game-winning goal line through a
 * DataStore, and finds the first free line for a new entry. Every grid write path, whether
 * rewrite, save or the unchanged check, serialises through gridWriter, so all of them produce the
 * same file layout of 430 text values in cell order. Loading reads into the grid in place and,
 * when the read fails, rewrites the file from whatever the grid then holds.
 */
#include "log/game_log.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"

namespace tf {

// Cells go out in index order, line by line with ten cells per line, which is the order
// ReadGridFile fills them back.
static DataWriter gridWriter(const GameLogGrid& grid)
{
    DataWriter out;
    for (const auto& cell : grid.cells)
        out.text(cell);
    return out;
}

bool IsFreeLine(const GameLogGrid& grid, int line) { return grid.cell(line, logcol::ExpiredTime).empty(); }

std::optional<int> FirstFreeLineOf(const GameLogGrid& grid, int lastLine)
{
    // The scan includes lastLine itself and returns the lowest free index.
    for (int line = 0; line <= lastLine; ++line)
        if (IsFreeLine(grid, line))
            return line;
    return std::nullopt;
}

std::optional<LogLine> FirstFreeLine(const GameLogGrid& main, const GameLogGrid& overflow, LogWriter writer)
{
    if (auto line = FirstFreeLineOf(main, GameLogGrid::kLines - 1))
        return LogLine{false, *line};
    int lastOverflowLine = writer == LogWriter::Goal ? GameLogGrid::kLines - 1 : GameLogGrid::kLines - 2;
    if (auto line = FirstFreeLineOf(overflow, lastOverflowLine))
        return LogLine{true, *line};
    return std::nullopt;
}

bool ReadGridFile(const DataStore& store, std::string_view pathText, GameLogGrid& grid)
{
    auto reader = store.open(pathText);
    if (!reader)
        return false;
    int k = 0;
    while (!reader->atEnd()) {
        auto value = reader->readText();
        // The cell count is checked before storing, so a 431st value makes the read fail instead
        // of writing past the array.
        if (!value || k == GameLogGrid::kCells)
            return false;
        grid.cells[k++] = *value;
    }
    return true;
}

void RewriteGridFile(const DataStore& store, std::string_view pathText, const GameLogGrid& grid)
{
    rewrite(store, pathText, gridWriter(grid));
}

void LoadGridFile(const DataStore& store, std::string_view pathText, GameLogGrid& grid)
{
    if (!ReadGridFile(store, pathText, grid))
        RewriteGridFile(store, pathText, grid);
}

bool SaveGridFile(const DataStore& store, std::string_view pathText, const GameLogGrid& grid)
{
    return store.save(pathText, gridWriter(grid));
}

bool GridFileHolds(const DataStore& store, std::string_view pathText, const GameLogGrid& grid)
{
    return store.holdsAlready(pathText, gridWriter(grid));
}

// This empties the grid in memory only; the file keeps its text until the grid is saved.
void ClearGrid(GameLogGrid& grid) { grid.cells.fill(std::string()); }

void LoadGameLog(const DataStore& store, GameLogGrid& grid) { LoadGridFile(store, paths::GameLogFile, grid); }

void LoadOverflowLog(const DataStore& store, GameLogGrid& grid)
{
    LoadGridFile(store, paths::OverflowLogFile, grid);
}

void LoadGameWinner(const DataStore& store, std::string& GameWinningGoalLine)
{
    loadOrCreate(store, paths::GameWinnerFile, {textField(GameWinningGoalLine)});
}

bool SaveGameWinner(const DataStore& store, const std::string& GameWinningGoalLine)
{
    return saveText(store, paths::GameWinnerFile, GameWinningGoalLine);
}

} // namespace tf
