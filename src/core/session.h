#pragma once

#include "core/current_period.h"
#include "core/menu_colors.h"
#include "core/menu_state.h"
#include "log/game_log.h"
#include "log/log_state.h"
#include "penalties/penalty_state.h"
#include "powerplay/power_play_state.h"
#include "print/print_state.h"
#include "scoring/goaltending_files.h"
#include "scoring/scoring_state.h"
#include "setup/coaches.h"
#include "setup/period_lengths.h"
#include "setup/records.h"
#include "setup/rink_setup.h"
#include "setup/setup_state.h"
#include "teams/game_teams.h"
#include "teams/team_defaults.h"
#include "teams/teams_state.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tf {

// The program's shared state: the values that several windows and
// operations read, owned by main and handed to whoever needs them.
struct Session {
    // Flags of the start-up and the guided sequence.
    std::int16_t TeamsChanged = 0;
    std::int16_t NewGameStarted = 0;
    std::int16_t ShotsVisited = 0;
    std::int16_t GameLogVisited = 0;
    std::int16_t LogOrderState = 0;
    std::int16_t UseAutoPPCalculator = 0;
    std::int16_t ShowCalculator = 0;
    std::int16_t PenaltyShotMode = 0;

    std::string CurrentPeriod;
    PeriodLengths lengths;
    PeriodLights lights;
    OvertimeButton overtimeButton;

    MenuColors colors;
    RinkSetup rinkSetup;
    HeadCoaches headCoaches;
    std::string ScoresheetTitle;
    TeamRecords RecordsBuffer;
    TeamRecords records;

    TeamDefaults teamDefaults;
    GameTeams gameTeams;
    TeamNames teamNames;
    TeamCodes teamCodes;
    std::vector<std::string> teamList; // the Teams window's list of teams
    std::string AnnouncerScript;

    GameLogGrid gameLog;
    GameLogGrid overflowLog;
    std::string GameWinningGoalLine;

    Goalies goalies;
    GoalieDecisions goalieDecisions;

    // Further shared values, one group for each part of the program.
    MenuState menu;
    SetupState setup;
    TeamsState teams;
    LogState log;
    ScoringState scoring;
    PenaltyState penalties;
    PowerPlayState powerplay;
    PrintState print;
};

} // namespace tf
