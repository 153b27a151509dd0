#pragma once

#include <functional>

namespace tf {

struct Session;
class DataStore;
struct GameRosterState;

// The steps of clearing the previous game that other parts carry out with
// their windows, each run at its place in the order; an empty one is
// skipped. The steps whose data lives in the model run first, then their
// window's step shows the result.
struct ClearGameWindows {
    std::function<void()> coaches;
    std::function<void()> officials;
    std::function<void()> goaltending;
    std::function<void()> records;
    std::function<void()> clearStartTime;
    std::function<void()> resetOvertimes;
    std::function<void()> clearEndTime;
    std::function<void()> gameLog;
    std::function<void()> qualityChances;
    std::function<void()> playerStats;
    std::function<void()> powerPlays;
    std::function<void()> gameRostersReturned;
    std::function<void()> gameRostersEmptied;
    std::function<void()> applyTeams;
    std::function<void()> gameTimes;      // overtime button, time boxes and buttons, time files
    std::function<void()> periodLights;
    std::function<void()> autoCalculator; // the power plays window's "Yes"
};

// Empties the previous game in its fixed order: coaches, officials,
// goaltending, records, start time, overtimes, end time, game log (and the
// game-winning goal with it, so no later printout shows the old one),
// quality chances, player statistics, power plays, game rosters (saved
// once as they stand, then empty), the teams applied, the game times, the
// current period "1" and the automatic goaltender times, calculator and
// shutout flags.
void ClearPreviousGame(Session& session, const DataStore& store, GameRosterState& rosters,
    const ClearGameWindows& windows);

} // namespace tf
