#pragma once

#include "app/clock.h"
#include "app/prompts.h"
#include "app/session.h"
#include "store/data_store.h"

#include <functional>

namespace tf {

class MainMenu;
class SetupWindows;
class SetupListWindows;
class TeamsWindows;
class RosterWindows;
class LogWindows;
class ScoringWindows;
class PenaltyWindows;
class PowerPlayWindows;
class PrintWindows;
class PrintoutWindows;

// What every window's operations reach: the shared state, the data folder,
// the clock and message boxes, and each part of the program's windows, so
// that pressing another window's button is a visible call of its operation.
struct Context {
    Session& session;
    const DataStore& store;
    const Clock& clock;
    Prompts& prompts;
    std::function<void()> quit;

    MainMenu* menu = nullptr;
    SetupWindows* setup = nullptr; // game setup, period lengths
    SetupListWindows* setupLists = nullptr; // officials, coaches, titles, records
    TeamsWindows* teams = nullptr;
    RosterWindows* rosters = nullptr; // team rosters, game rosters
    LogWindows* log = nullptr;
    ScoringWindows* scoring = nullptr;
    PenaltyWindows* penalties = nullptr;
    PowerPlayWindows* powerplay = nullptr;
    PrintWindows* print = nullptr;
    PrintoutWindows* printouts = nullptr;
};

} // namespace tf
