#include "setup/titles.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"

namespace tf {

void LoadCurrentConference(const DataStore& store, std::string& ScoresheetTitle)
{
    loadOrCreate(store, paths::ScoresheetTitleFile, {textField(ScoresheetTitle)});
}

bool SaveCurrentConference(const DataStore& store, const std::string& ScoresheetTitle)
{
    return saveText(store, paths::ScoresheetTitleFile, ScoresheetTitle);
}

void EnsureConferencesFile(const DataStore& store, const std::string& ScoresheetTitle)
{
    loadListOrCreate(store, paths::TitleListFile, 500, nullptr, {ScoresheetTitle});
}

} // namespace tf
