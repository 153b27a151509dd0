/*
 * Connects the game log's grid, file and score functions to the session, choosing which of its two
 * grids, which file and which team data each call uses. Each save writes one grid and then
 * recounts the score into session.log. The score is recounted even when the write fails, so the
 * count always follows the grids in memory.
 */
#include "log/log_operations.h"

#include "core/session.h"
#include "log/game_time.h"
#include "log/score.h"
#include "store/data_paths.h"

namespace tf {

bool SaveGameLog(Session& session, const DataStore& store)
{
    bool saved = SaveGridFile(store, paths::GameLogFile, session.gameLog);
    TallyScoreByPeriod(session);
    return saved;
}

bool SaveOverflowLog(Session& session, const DataStore& store)
{
    bool saved = SaveGridFile(store, paths::OverflowLogFile, session.overflowLog);
    TallyScoreByPeriod(session);
    return saved;
}

bool LogIsSaved(const Session& session, const DataStore& store)
{
    // For a path the store refuses to save, GridFileHolds decides; otherwise the file must read
    // back with cells equal to the grid's, and a failed read counts as not saved.
    auto holds = [&store](const char* pathText, const GameLogGrid& grid) {
        // A file left as it is holds what the program went on with in its place.
        if (store.refusesSaves(pathText))
            return GridFileHolds(store, pathText, grid);
        GameLogGrid onDisk;
        return ReadGridFile(store, pathText, onDisk) && onDisk.cells == grid.cells;
    };
    // The overflow file is checked only when the main grid's check passes.
    return holds(paths::GameLogFile, session.gameLog) && holds(paths::OverflowLogFile, session.overflowLog);
}

void ClearGameLog(Session& session) { ClearGrid(session.gameLog); }
void ClearOverflowLog(Session& session) { ClearGrid(session.overflowLog); }

void TallyScoreByPeriod(Session& session)
{
    CountScoreByPeriod(session.gameLog, session.overflowLog, session.teamCodes, session.log);
}

bool ComputeGameWinningGoal(Session& session, const DataStore& store)
{
    session.GameWinningGoalLine = GameWinningGoal(session.gameLog, session.teamCodes);
    return SaveGameWinner(store, session.GameWinningGoalLine);
}

void CheckLogTimeOrder(Session& session)
{
    // Only state 1 is checked, and it can only move to 2; any other state is left unchanged here.
    if (session.LogOrderState != 1)
        return;
    if (FirstLineOutOfOrder(session.gameLog, session.lengths))
        session.LogOrderState = 2;
}

std::optional<std::int32_t> GameSecondsAtLogRow(const Session& session, int timeCell)
{
    return GameSecondsAtRow(session.gameLog, timeCell / GameLogGrid::kColumns, session.lengths);
}

std::optional<std::int32_t> GameSecondsAtOverflowRow(const Session& session, int timeCell)
{
    return GameSecondsAtRow(session.overflowLog, timeCell / GameLogGrid::kColumns, session.lengths);
}

std::optional<LogLine> FirstFreeLine(const Session& session, LogWriter writer)
{
    return FirstFreeLine(session.gameLog, session.overflowLog, writer);
}

NamedText ScoreLine(const Session& session)
{
    return ScoreLineText(session.teamNames, session.log.HomeGoals, session.log.VisitingGoals);
}

} // namespace tf
