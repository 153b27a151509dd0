/*
 * Clears the previous game in a fixed order. Model and file steps run first, then the matching
 * optional window callback runs. Data is saved as soon as it is emptied, so the files already hold
 * the cleared game when the next step begins.
 */
#include "app/clear_game.h"

#include "core/current_period.h"
#include "core/session.h"
#include "log/log_operations.h"
#include "powerplay/power_play_files.h"
#include "scoring/goaltending_files.h"
#include "scoring/quality_chances.h"
#include "scoring/shots_operations.h"
#include "store/data_paths.h"
#include "teams/game_roster.h"

namespace tf {

namespace {

// Callers may leave any window step unset; an empty std::function is skipped rather than called.
void run(const std::function<void()>& step)
{
    if (step)
        step();
}

} // namespace

void ClearPreviousGame(Session& session, const DataStore& store, GameRosterState& rosters,
    const ClearGameWindows& windows)
{
    run(windows.coaches);
    run(windows.officials);

    // Goaltender shots and decisions are cleared together, and then the shots are written to file.
    ClearGoalieShots(session, store);
    ClearGoalieDecisions(session, store);
    SaveGoalieShots(session, store);
    run(windows.goaltending);

    run(windows.records);

    run(windows.clearStartTime);
    run(windows.resetOvertimes);
    run(windows.clearEndTime);

    // Each log is emptied and saved before the game-winning goal is computed, so the computation
    // reads the emptied logs.
    ClearGameLog(session);
    SaveGameLog(session, store);
    ClearOverflowLog(session);
    SaveOverflowLog(session, store);
    ComputeGameWinningGoal(session, store); // an empty log has none
    run(windows.gameLog);

    ClearQualityChances(session.scoring.qualityChances);
    session.scoring.qualityChancesHeld = true;
    SaveQualityChances(store, session.scoring.qualityChances);
    run(windows.qualityChances);

    run(windows.playerStats);

    run(windows.powerPlays);

    // This first return saves the rosters as they stand, before they are emptied below.
    ReturnFromGameRosters(store, rosters, session.goalies);
    run(windows.gameRostersReturned);
    rosters.home.starters.clear();
    rosters.home.alternates.clear();
    rosters.visitor.starters.clear();
    rosters.visitor.alternates.clear();
    // Returning again from the emptied rosters saves them and names no
    // goaltender: the previous game's would otherwise stand in the shots
    // window and on the scoresheet of a game they are not in.
    ReturnFromGameRosters(store, rosters, session.goalies);
    run(windows.gameRostersEmptied);

    run(windows.applyTeams);
    run(windows.gameTimes);

    // The current period starts again at "1" and is saved, so a reload reads the same value.
    session.CurrentPeriod = std::string(1, '1');
    SaveCurrentPeriod(store, session.CurrentPeriod);
    run(windows.periodLights);

    // The goaltender-times, calculator and shutout values are reset (1, 1 and "0") and each is
    // saved in turn.
    session.scoring.AutoGoalieTimes = 1;
    SaveAutoGoalieTimes(store, session.scoring.AutoGoalieTimes);

    session.UseAutoPPCalculator = 1;
    SavePowerPlayRunner(store, session.UseAutoPPCalculator);
    run(windows.autoCalculator);

    session.scoring.ShutoutFlag = std::string(1, '0');
    SaveShutoutFlag(store, paths::ShutoutFlagFile, session.scoring.ShutoutFlag);
}

} // namespace tf
