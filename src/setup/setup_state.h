#pragma once

#include "setup/game_setup.h"
#include "store/load_or_create.h"

#include <string>

namespace tf {

// Shared values of the game setup that other parts read or set.
struct SetupState {
    double MinorPenaltyMinutes = 2.0; // the minor-penalty length chosen in the game setup
    std::string PeriodSetupCaller;    // who opened the period-lengths window
    GameSetupOptions options;         // the Game Setup window's option buttons
    // How the start-up found the game's referees' file, for the linesmen's
    // step, which makes the game's officials agree with both.
    LoadOutcome gameRefereesAtStart = LoadOutcome::Read;
};

} // namespace tf
