#pragma once

#include "store/data_store.h"

#include <optional>
#include <string>
#include <vector>

namespace tf {

void EnsureTeamsFile(const DataStore& store);

// Every non-empty team name of the team list file (up to 10,000 values);
// nullopt when the file cannot be read or holds more, so that the caller
// keeps the list it has.
std::optional<std::vector<std::string>> LoadTeamsList(const DataStore& store);

} // namespace tf
