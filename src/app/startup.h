#pragma once

#include "core/session.h"
#include "store/data_store.h"

#include <functional>
#include <string>
#include <vector>

namespace tf {

struct StartupStep {
    std::string name;
    std::function<void(Session&, const DataStore&)> run;
};

// The loaders of the main menu's load, in their fixed order.
const std::vector<StartupStep>& startupSteps();

// The model side of the main menu's load: flags, the folder tree, the
// current period and every start-up step; the window shows the result.
void MainMenuLoad(Session& session, const DataStore& store);

// The start-up question: continue the game on file, or begin a new one.
bool ContinueIsPressedAtOnce(const Session& session);
void ContinueGame(Session& session);
void NewGame(Session& session, const DataStore& store);

} // namespace tf
