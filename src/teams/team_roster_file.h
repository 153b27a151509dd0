#pragma once

#include <string>

namespace tf {

struct Session;
class DataStore;

// Makes sure a team's roster file exists and can be read; a missing or
// unreadable one is written anew as one empty line (a damaged one kept
// aside first). False when the identity cannot name a roster file.
bool EnsureRosterFile(const DataStore& store, const std::string& ageFolder, const std::string& identity);
void EnsureVisitorRosterFile(const Session& s, const DataStore& store);
void EnsureHomeRosterFile(const Session& s, const DataStore& store);

} // namespace tf
