#pragma once

#include "core/named_text.h"
#include "scoring/goalie_shots.h"
#include "store/data_store.h"

#include <optional>
#include <string>

namespace tf {

struct Session;

// The operations on the goaltender shots grid, the decisions and the
// goaltender times, as the shots window and the other parts call them. The
// grid lives in the session (session.scoring.GoalieShots); the window is
// its view.

// What follows every change of a cell: the goaltender times (with the
// period lengths read again from their file), the twelve totals, and the
// team shots, written to their file.
void RecomputeGoalieShots(Session& session, const DataStore& store);

// A cell typed into or written by code; a text the cell already holds
// changes nothing.
void SetGoalieShotsCell(Session& session, const DataStore& store, int index, const std::string& text);

// Empties every cell (the totals then read "0"); the grid's file keeps its
// content until the next save.
void ClearGoalieShots(Session& session, const DataStore& store);

// Writes the grid's file, and the team shots with the empty-net shots
// counted in period 3; recounts the score.
bool SaveGoalieShots(Session& session, const DataStore& store);

// The "Yes"/"No" of the automatic goaltender times, stored at once.
void ChooseAutoGoalieTimes(Session& session, const DataStore& store, bool automatic);

// A decision option chosen for one side: its code, the shutout flag (a win
// only, by the shutout rule), the decisions file and the side's flag file.
void ChooseGoalieDecision(Session& session, const DataStore& store, TeamSide side, int option);

// The option each side's group shows (none when its code is no option's).
struct DecisionSelection {
    std::optional<int> home;
    std::optional<int> visiting;
};

// Reads the stored decisions and chooses each side's option again (a file
// gone during the run counts as no decisions).
DecisionSelection ShowGoalieDecisions(Session& session, const DataStore& store);

// Both sides to "Clear": no decisions and no shutouts, stored.
void ClearGoalieDecisions(Session& session, const DataStore& store);

// The window's first loading: the goaltender names from their file, the
// stored decisions and the score.
DecisionSelection LoadShotsWindow(Session& session, const DataStore& store);

// What the SOG/Saves command does to the model each time it opens the
// window: the current period, the automatic-times choice from its file, the
// grid and the names from their files, the empty-net shots (one for each
// empty-net goal, counted again from both game log grids), the score and
// the stored decisions. The team shots file is written, as after a change,
// only when the grid counts the shots otherwise than the file does (or the
// file is missing), never over a file left as it is.
struct ShotsOpening {
    int focusCell = 0;
    int highlightedPeriod = -1; // 0-3, -1 none
    DecisionSelection decisions;
};
ShotsOpening OpenGoalieShots(Session& session, const DataStore& store);

// The empty-net shots brought up to the game log's empty-net goals, as the
// opening writes them, in a run where the window was opened before: a
// change, when they differ, as after any change of a cell.
void CountEmptyNetShots(Session& session, const DataStore& store);

// Leaving the window: the last period with shots and the names are
// stored, then the grid is compared with the score. A mismatch (never in a
// game with a shootout) saves nothing else and gives the warning.
struct ShotsLeaving {
    bool saved = false;
    NamedText warning;
};
ShotsLeaving LeaveGoalieShots(Session& session, const DataStore& store);

} // namespace tf
