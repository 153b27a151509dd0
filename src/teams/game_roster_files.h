#pragma once

#include "store/data_store.h"

#include <string>

namespace tf {

// Start-up checks of the game roster, player statistics and announcer files.
void LoadAnnouncements(const DataStore& store, std::string& AnnouncerScript);
bool SaveAnnouncements(const DataStore& store, const std::string& AnnouncerScript);
void EnsurePlayerStatsFile(const DataStore& store);
void EnsureHomePlayerStatsFile(const DataStore& store);
void EnsureVisitorPlayerStatsFile(const DataStore& store);
void EnsureHomeStartersFile(const DataStore& store);
void EnsureVisitorStartersFile(const DataStore& store);
void EnsureHomeAlternatesFile(const DataStore& store);
void EnsureVisitorAlternatesFile(const DataStore& store);

} // namespace tf
