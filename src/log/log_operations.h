#pragma once

#include "core/named_text.h"
#include "log/game_log.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tf {

struct Session;

// The game log's operations on the session, as the other parts call them.

// Each save writes its grid's 430 cells and then recounts the score; false
// when the file could not be written (the store has told the user).
bool SaveGameLog(Session& session, const DataStore& store);
bool SaveOverflowLog(Session& session, const DataStore& store);
// Whether both grids hold just what their files hold, so that no entry
// waits only in memory for the log to be left.
bool LogIsSaved(const Session& session, const DataStore& store);
void ClearGameLog(Session& session);
void ClearOverflowLog(Session& session);

// Recounts the goals by period and in total into session.log.
void TallyScoreByPeriod(Session& session);

// Finds the game-winning goal and always writes its file (an empty value
// when there is none).
bool ComputeGameWinningGoal(Session& session, const DataStore& store);

// With LogOrderState 1, sets it to 2 when the main grid's times are out of order.
void CheckLogTimeOrder(Session& session);

// Game seconds of the line whose time cell is given (10 * line + 4);
// nullopt for a time that cannot be read.
std::optional<std::int32_t> GameSecondsAtLogRow(const Session& session, int timeCell);
std::optional<std::int32_t> GameSecondsAtOverflowRow(const Session& session, int timeCell);

// The line a writer takes in the session's grids.
std::optional<LogLine> FirstFreeLine(const Session& session, LogWriter writer);

// The main menu's score line from the last count.
NamedText ScoreLine(const Session& session);

} // namespace tf
