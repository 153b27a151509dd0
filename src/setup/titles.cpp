/*
 * Reads and writes the scoresheet title and the title list through the store, and adds typed
 * titles; adding stops at 500 titles.
 */
#include "setup/titles.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"

namespace tf {

void LoadCurrentConference(const DataStore& store, std::string& ScoresheetTitle)
{
    loadOrCreate(store, paths::ScoresheetTitleFile, {textField(ScoresheetTitle)});
}

bool ReadCurrentConference(const DataStore& store, std::string& ScoresheetTitle)
{
    return readFields(store, paths::ScoresheetTitleFile, {textField(ScoresheetTitle)});
}

bool SaveCurrentConference(const DataStore& store, const std::string& ScoresheetTitle)
{
    return saveText(store, paths::ScoresheetTitleFile, ScoresheetTitle);
}

void EnsureConferencesFile(const DataStore& store, const std::string& ScoresheetTitle, SortedList& titles)
{
    std::vector<std::string> lines;
    // The file is read up to kMaxTitles lines, with the current title as what a new file holds;
    // the list then takes only the lines that are not empty.
    loadListOrCreate(store, paths::TitleListFile, kMaxTitles, &lines, {ScoresheetTitle});
    titles.clear();
    titles.addNonEmpty(lines);
}

void LoadTitleList(const DataStore& store, SortedList& titles)
{
    // The window's list is read whole rather than capped at 500, so saving it back drops no title.
    refillSortedList(store, paths::TitleListFile, kWholeList, titles);
}

bool SaveTitleList(const DataStore& store, const SortedList& titles)
{
    return store.save(paths::TitleListFile, listWriter(titles.items()));
}

std::string AddTitle(SortedList& titles, std::string_view typed)
{
    return addTyped(
        titles, typed, kMaxTitles, "Please Enter Conference, League or Tournament", "You Are Limited to 500 Titles");
}

} // namespace tf
