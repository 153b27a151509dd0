#pragma once

#include "core/clock.h"
#include "core/menu.h"
#include "core/prompts.h"
#include "core/session.h"
#include "store/data_store.h"

#include <functional>

namespace tf {

class SetupController;
class SetupListsController;
class TeamsController;
class RosterController;
class LogController;
class ScoringController;
class ShotsController;
class PenaltyController;
class PowerPlayController;
class PrintController;
class PrintoutController;
class PrinterDialog;
class AnnouncerController;

// What every window's operations reach: the shared state, the data folder,
// the clock, message boxes and the printer dialog, and each part of the
// program's windows, so that pressing another window's button is a visible
// call of its operation.
struct Context {
    Session& session;
    const DataStore& store;
    const Clock& clock;
    Prompts& prompts;
    std::function<void()> quit;

    Menu* menu = nullptr;
    SetupController* setup = nullptr; // game setup, period lengths
    SetupListsController* setupLists = nullptr; // officials, coaches, titles, records
    TeamsController* teams = nullptr;
    RosterController* rosters = nullptr; // team rosters, game rosters
    LogController* log = nullptr;
    ScoringController* scoring = nullptr;
    ShotsController* shots = nullptr; // shots and saves, goaltending, quality chances
    PenaltyController* penalties = nullptr;
    PowerPlayController* powerplay = nullptr;
    PrintController* print = nullptr;
    PrintoutController* printouts = nullptr;
    PrinterDialog* printerDialog = nullptr; // "Select a Printer"; a test answers it
    AnnouncerController* announcer = nullptr; // lineups screen, script, player statistics
};

} // namespace tf
