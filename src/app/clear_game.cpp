#include "app/clear_game.h"

#include "core/current_period.h"
#include "core/session.h"
#include "log/log_operations.h"
#include "powerplay/power_play_files.h"
#include "store/data_paths.h"
#include "store/load_or_create.h"
#include "teams/game_roster.h"

namespace tf {

namespace {

constexpr int kGoalieShotsCells = 76;
constexpr int kTeamShotsCounts = 10;
constexpr int kQualityChancesCells = 20;

void run(const std::function<void()>& step)
{
    if (step)
        step();
}

} // namespace

void ClearGoaltendingFiles(Session& session, const DataStore& store)
{
    store.save(paths::GoalieShotsFile, listWriter(std::vector<std::string>(kGoalieShotsCells)));
    DataWriter shots;
    for (int i = 0; i < kTeamShotsCounts; ++i)
        shots.number(0);
    store.save(paths::TeamShotsFile, shots);
    session.goalieDecisions = GoalieDecisions{};
    SaveGoalieDecisions(store, session.goalieDecisions);
    // Clearing both decisions leaves neither team with a shutout.
    saveText(store, paths::HomeShutoutFlagFile, "0");
    saveText(store, paths::VisitorShutoutFlagFile, "0");
}

void ClearQualityChancesFile(const DataStore& store)
{
    store.save(paths::QualityChancesFile, listWriter(std::vector<std::string>(kQualityChancesCells)));
}

bool SaveAutoGoalieTimes(const DataStore& store, std::int16_t AutoGoalieTimes)
{
    DataWriter out;
    out.number(AutoGoalieTimes);
    return store.save(paths::AutoGoalieTimesFile, out);
}

void ClearPreviousGame(Session& session, const DataStore& store, GameRosterState& rosters,
    const ClearGameWindows& windows)
{
    run(windows.coaches);
    run(windows.officials);

    ClearGoaltendingFiles(session, store);
    run(windows.goaltending);

    run(windows.records);

    run(windows.clearStartTime);
    run(windows.resetOvertimes);
    run(windows.clearEndTime);

    ClearGameLog(session);
    SaveGameLog(session, store);
    ClearOverflowLog(session);
    SaveOverflowLog(session, store);
    ComputeGameWinningGoal(session, store); // an empty log has none
    run(windows.gameLog);

    ClearQualityChancesFile(store);
    run(windows.qualityChances);

    run(windows.playerStats);

    run(windows.powerPlays);

    ReturnFromGameRosters(store, rosters, session.goalies);
    run(windows.gameRostersReturned);
    rosters.home.starters.clear();
    rosters.home.alternates.clear();
    rosters.visitor.starters.clear();
    rosters.visitor.alternates.clear();
    SaveHomeLineup(store, rosters.home);
    SaveVisitorLineup(store, rosters.visitor);
    run(windows.gameRostersEmptied);

    run(windows.applyTeams);
    run(windows.gameTimes);

    session.CurrentPeriod = std::string(1, '1');
    SaveCurrentPeriod(store, session.CurrentPeriod);
    run(windows.periodLights);

    SaveAutoGoalieTimes(store, 1);

    session.UseAutoPPCalculator = 1;
    SavePowerPlayRunner(store, session.UseAutoPPCalculator);
    run(windows.autoCalculator);

    saveText(store, paths::ShutoutFlagFile, "0");
}

} // namespace tf
