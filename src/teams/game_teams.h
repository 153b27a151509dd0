#pragma once

#include "store/data_store.h"

#include <cstdint>
#include <string>

namespace tf {

// The teams of the game as the teams-of-the-game file holds them.
struct GameTeams {
    std::string HomeTeam;
    std::string VisitingTeam;
    std::string GameGender;
    std::string GameLevelCode;
    std::string GameAge;
    std::string GameAgeCode;
    std::int16_t RosterRowSpacing = 0;
};

struct TeamNames {
    std::string HomeTeamName;
    std::string VisitingTeamName;
};

struct TeamCodes {
    std::string HomeTeamCode;
    std::string VisitingTeamCode;
};

// Reads the file as far as it can and always writes it back from memory,
// so a short file is completed and a whole one stays as it was.
void LoadGameTeams(const DataStore& store, GameTeams& teams);
bool SaveGameTeams(const DataStore& store, const GameTeams& teams);

void LoadNoGenderTeams(const DataStore& store, TeamNames& names);
bool SaveNoGenderTeams(const DataStore& store, const TeamNames& names);
void LoadTeamCodes(const DataStore& store, TeamCodes& codes);
bool SaveTeamCodes(const DataStore& store, const TeamCodes& codes);

// The same files read for a printout: false when a file is missing or
// short, and nothing is written.
bool ReadGameTeams(const DataStore& store, GameTeams& teams);
bool ReadNoGenderTeams(const DataStore& store, TeamNames& names);
bool ReadTeamCodes(const DataStore& store, TeamCodes& codes);

} // namespace tf
