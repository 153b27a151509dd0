#include "teams/team_roster_file.h"

#include "core/session.h"
#include "store/load_or_create.h"
#include "teams/roster_file.h"

namespace tf {

bool EnsureRosterFile(const DataStore& store, const std::string& ageFolder, const std::string& identity)
{
    auto path = TeamRosterFile(ageFolder, identity);
    if (!path)
        return false;
    // A roster longer than the limit is read to it and left as it is:
    // rewriting it would lose players.
    loadListOrCreate(store, *path, kRosterLimit);
    return true;
}

void EnsureVisitorRosterFile(const Session& s, const DataStore& store)
{
    EnsureRosterFile(store, s.teams.AgeFolder, s.gameTeams.VisitingTeam);
}

void EnsureHomeRosterFile(const Session& s, const DataStore& store)
{
    EnsureRosterFile(store, s.teams.AgeFolder, s.gameTeams.HomeTeam);
}

} // namespace tf
