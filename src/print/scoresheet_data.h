#pragma once

#include "core/named_text.h"
#include "log/game_log.h"
#include "log/log_state.h"
#include "powerplay/power_play_files.h"
#include "print/print_state.h"
#include "scoring/goalie_shots.h"
#include "scoring/goaltending_files.h"
#include "scoring/quality_chances.h"
#include "setup/coaches.h"
#include "setup/records.h"
#include "setup/rink_setup.h"
#include "teams/classification.h"
#include "teams/game_teams.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tf {

// The most starters and alternates a team's column of the lineups holds.
inline constexpr std::size_t kStartersTable = 20;
inline constexpr std::size_t kAlternatesTable = 40;

// Everything the official scoresheet prints. The loader fills the game's
// record from the data files and the session.
struct ScoresheetData {
    // The goaltender shots grid (shots on goal and saves by goaltender and
    // period, periods played, minutes, empty-net shots)...
    GoalieShotsCells goalieShots;
    // ...team shots (home periods 1, 2, 3, overtime, stored total, then the
    // visitors'), the decisions, and the quality chances and face-offs won
    // (home chances by period and total, visitors' chances, home face-offs,
    // visitors' face-offs).
    TeamShots teamShots;
    GoalieDecisions decisions;
    QualityChances qualityChances;

    // ...the checklist and the fair-play answers...
    Checklist checklist;
    std::int16_t FairPlayEntered = 0; // 1: the fair-play line takes the signature line's place
    std::string HomeFairPlay;         // "  Yes ", "  No " or empty
    std::string VisitingFairPlay;
    // ...and the game's record.
    Classification classification; // the Teams window's selected options
    GameTeams gameTeams;
    TeamNames teamNames; // as printed: cut from the identities when the game has a gender
    TeamCodes teamCodes;
    std::string CurrentPeriod;
    std::string ScoresheetTitle;
    RinkSetup rinkSetup;
    std::string GameStartTime;
    std::string GameEndTime;
    HeadCoaches headCoaches;
    // The game rosters in file order, empty lines left out.
    std::vector<std::string> homeStarters;
    std::vector<std::string> visitingStarters;
    std::vector<std::string> homeAlternates;
    std::vector<std::string> visitingAlternates;
    GameLogGrid gameLog;
    GameLogGrid overflowLog;
    LogState score; // goals by period and in all, counted from both grids
    SpecialTeamsSummary specialTeams;
    NamedText GameWinningGoalLine; // the scorer's name may be shortened
    std::vector<std::string> officials; // the game's officials file, at most four lines
    TeamRecords records;
    // The goaltenders of the game; a third one on either side gives the
    // goaltending table three rows a team.
    Goalies goalies;
};

} // namespace tf
