#pragma once

#include "setup/coaches.h"
#include "setup/game_setup.h"
#include "setup/officials.h"
#include "store/load_or_create.h"

#include <string>
#include <vector>

namespace tf {

// Shared values of the game setup that other parts read or set.
struct SetupState {
    double MinorPenaltyMinutes = 2.0; // the minor-penalty length chosen in the game setup
    std::string PeriodSetupCaller;    // who opened the period-lengths window
    GameSetupOptions options;         // the Game Setup window's option buttons
    // How the start-up found the game's referees' file, for the linesmen's
    // step, which makes the game's officials agree with both.
    LoadOutcome gameRefereesAtStart = LoadOutcome::Read;
    // The game's coach files the start found missing or could not read: their
    // coaches come from the teams' own files, as the Coaches window's opening
    // brings them.
    std::vector<GameCoachFile> gameCoachFilesUnread;

    // The game's officials and coaches for the run: what their windows show,
    // and so what the sheets and the announcer print, whatever file could
    // not take a change; read from their files at the start. With each, its
    // lists as their files hold them.
    OfficialsLists officials;
    OfficialsLists officialsOnFiles;
    CoachLists coaches;
    CoachLists coachesOnFiles;
    // The scoresheet titles, as read at the start and kept since.
    SortedList titles;
};

// The game's officials and coaches as every sheet prints them.
struct PrintedOfficialsAndCoaches {
    std::vector<std::string> officials; // "(Lin) " or "(Ref) " and the name, linesmen first
    std::string homeHeadCoach;
    std::string visitingHeadCoach;
    std::vector<std::string> homeAssistants;
    std::vector<std::string> visitingAssistants;
};

PrintedOfficialsAndCoaches OfficialsAndCoachesOf(const SetupState& setup);

} // namespace tf
