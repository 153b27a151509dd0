#pragma once

#include "store/data_store.h"

#include <string>

namespace tf {

void LoadCurrentConference(const DataStore& store, std::string& ScoresheetTitle);
bool SaveCurrentConference(const DataStore& store, const std::string& ScoresheetTitle);
// A title list that cannot be read is written anew holding the current title.
void EnsureConferencesFile(const DataStore& store, const std::string& ScoresheetTitle);

} // namespace tf
