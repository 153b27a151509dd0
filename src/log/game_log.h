#pragma once

#include "store/data_store.h"

#include <array>
#include <optional>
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

// The columns of a log line.
namespace logcol {
inline constexpr int PenaltyTeam = 0;
inline constexpr int PenaltyPlayer = 1;
inline constexpr int PenaltyTypeLength = 2;
inline constexpr int LogPeriod = 3;
inline constexpr int ExpiredTime = 4;
inline constexpr int GoalTeam = 5;
inline constexpr int GoalType = 6;
inline constexpr int GoalScorer = 7;
inline constexpr int GoalAssist1 = 8;
inline constexpr int GoalAssist2 = 9;
} // namespace logcol

// A line is free when its time cell is empty.
bool IsFreeLine(const GameLogGrid& grid, int line);

// Who writes a line: the goal confirmation may use every overflow line, the
// penalty writers and the missed penalty shot all but the last.
enum class LogWriter { Goal, Penalty, MissedPenaltyShot };

struct LogLine {
    bool overflow = false;
    int line = 0;
};

// The first free line of one grid up to lastLine.
std::optional<int> FirstFreeLineOf(const GameLogGrid& grid, int lastLine);
// The first free line of the main grid, else of the overflow grid within the
// writer's range; nullopt when the log is full for that writer.
std::optional<LogLine> FirstFreeLine(const GameLogGrid& main, const GameLogGrid& overflow, LogWriter writer);

// Fills the grid from its file cell by cell (a shorter file leaves the other
// cells as they are); false when the file is missing, unreadable or holds
// more values than the grid has cells (the cells read so far keep their new text).
bool ReadGridFile(const DataStore& store, std::string_view pathText, GameLogGrid& grid);
// As ReadGridFile, and a file that could not be read whole is written anew
// from the grid's 430 cells.
void LoadGridFile(const DataStore& store, std::string_view pathText, GameLogGrid& grid);
// Replaces the file with the grid's 430 cells (a damaged file kept aside first).
void RewriteGridFile(const DataStore& store, std::string_view pathText, const GameLogGrid& grid);
bool SaveGridFile(const DataStore& store, std::string_view pathText, const GameLogGrid& grid);
// The file holds the grid already: a save would bring nothing new.
bool GridFileHolds(const DataStore& store, std::string_view pathText, const GameLogGrid& grid);
void ClearGrid(GameLogGrid& grid);

void LoadGameLog(const DataStore& store, GameLogGrid& grid);
void LoadOverflowLog(const DataStore& store, GameLogGrid& grid);

void LoadGameWinner(const DataStore& store, std::string& GameWinningGoalLine);
bool SaveGameWinner(const DataStore& store, const std::string& GameWinningGoalLine);

} // namespace tf
