/*
 * Reads and writes the announcer script file and passes the statistics and game roster list files
 * through loadListOrCreate. Each Ensure function discards the lines it gets back, so it is called
 * for what loadListOrCreate does to the file; the bounds cap how many lines each read takes.
 */
#include "teams/game_roster_files.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"

namespace tf {

namespace {
constexpr std::size_t kGameRosterBound = 50;
constexpr std::size_t kPlayerStatsBound = 200;
constexpr std::size_t kSeasonGoalsBound = 100;
} // namespace

bool LoadAnnouncements(const DataStore& store, std::string& AnnouncerScript)
{
    // True only when the file was read; any other outcome returns false.
    return loadOrCreate(store, paths::AnnouncerScriptFile, {textField(AnnouncerScript)}) == LoadOutcome::Read;
}

bool SaveAnnouncements(const DataStore& store, const std::string& AnnouncerScript)
{
    return saveText(store, paths::AnnouncerScriptFile, AnnouncerScript);
}

void EnsurePlayerStatsFile(const DataStore& store)
{
    // The lines are discarded; the call is made for its effect on the file.
    loadListOrCreate(store, paths::PlayerStatsFile, kPlayerStatsBound);
}
void EnsureHomePlayerStatsFile(const DataStore& store)
{
    loadListOrCreate(store, paths::HomeSeasonGoalsFile, kSeasonGoalsBound);
}
void EnsureVisitorPlayerStatsFile(const DataStore& store)
{
    loadListOrCreate(store, paths::VisitorSeasonGoalsFile, kSeasonGoalsBound);
}
void EnsureHomeStartersFile(const DataStore& store)
{
    loadListOrCreate(store, paths::HomeStartersFile, kGameRosterBound);
}
void EnsureVisitorStartersFile(const DataStore& store)
{
    loadListOrCreate(store, paths::VisitorStartersFile, kGameRosterBound);
}
void EnsureHomeAlternatesFile(const DataStore& store)
{
    loadListOrCreate(store, paths::HomeAlternatesFile, kGameRosterBound);
}
void EnsureVisitorAlternatesFile(const DataStore& store)
{
    loadListOrCreate(store, paths::VisitorAlternatesFile, kGameRosterBound);
}

} // namespace tf
