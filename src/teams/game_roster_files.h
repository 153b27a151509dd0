#pragma once

#include "store/data_store.h"

#include <string>

namespace tf {

// Start-up checks of the game roster, player statistics and announcer files.
// The script file's one text; a file that cannot be read is written anew
// from the script in memory and false returned (its openers then open
// nothing this time).
bool LoadAnnouncements(const DataStore& store, std::string& AnnouncerScript);
bool SaveAnnouncements(const DataStore& store, const std::string& AnnouncerScript);
void EnsurePlayerStatsFile(const DataStore& store);
void EnsureHomePlayerStatsFile(const DataStore& store);
void EnsureVisitorPlayerStatsFile(const DataStore& store);
void EnsureHomeStartersFile(const DataStore& store);
void EnsureVisitorStartersFile(const DataStore& store);
void EnsureHomeAlternatesFile(const DataStore& store);
void EnsureVisitorAlternatesFile(const DataStore& store);

} // namespace tf
