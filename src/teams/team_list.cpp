/*
 * Makes sure the teams list file exists, and reads its team names.
 */
#include "teams/team_list.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"

namespace tf {

void EnsureTeamsFile(const DataStore& store) { loadListOrCreate(store, paths::TeamsListFile, 1001); }

std::optional<std::vector<std::string>> LoadTeamsList(const DataStore& store)
{
    constexpr std::size_t kMaxTeams = 10000;
    std::vector<std::string> values;
    // Reading one value past the limit is how an oversized file is noticed: 10,001 values give
    // nullopt.
    if (!readList(store, paths::TeamsListFile, kMaxTeams + 1, values) || values.size() > kMaxTeams)
        return std::nullopt;
    std::vector<std::string> names;
    for (auto& v : values)
        if (!v.empty())
            names.push_back(std::move(v));
    return names;
}

} // namespace tf
