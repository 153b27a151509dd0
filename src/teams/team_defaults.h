#pragma once

#include "store/data_store.h"

#include <string>

namespace tf {

// The last chosen age group, level and gender, restored at every start.
struct TeamDefaults {
    std::string DefaultAge;
    std::string DefaultLevel;
    std::string DefaultGender;
};

// Any failure to read gives "High School", "Varsity", "Boys", written anew;
// a file left as it is keeps the defaults the program holds, if any.
void LoadTeamDefaults(const DataStore& store, TeamDefaults& defaults);
bool SaveTeamDefaults(const DataStore& store, const TeamDefaults& defaults);

} // namespace tf
