#pragma once

#include "setup/game_setup.h"

#include <string>

namespace tf {

// Shared values of the game setup that other parts read or set.
struct SetupState {
    double MinorPenaltyMinutes = 2.0; // the minor-penalty length chosen in the game setup
    std::string PeriodSetupCaller;    // who opened the period-lengths window
    GameSetupOptions options;         // the Game Setup window's option buttons
};

} // namespace tf
