#pragma once

#include "setup/sorted_list.h"
#include "store/data_store.h"

#include <string>
#include <string_view>

namespace tf {

void LoadCurrentConference(const DataStore& store, std::string& ScoresheetTitle);
// True when the title was read; otherwise the title stands as it was.
bool ReadCurrentConference(const DataStore& store, std::string& ScoresheetTitle);
bool SaveCurrentConference(const DataStore& store, const std::string& ScoresheetTitle);
// A title list that cannot be read is written anew holding the current title.
// `titles` takes the list the program goes on with.
void EnsureConferencesFile(const DataStore& store, const std::string& ScoresheetTitle, SortedList& titles);

// The most titles the start-up check takes in; adding stops there.
inline constexpr int kMaxTitles = 500;

// The title list of the window: every line of the file that is not empty;
// a file left as it is leaves the list as it was.
void LoadTitleList(const DataStore& store, SortedList& titles);
bool SaveTitleList(const DataStore& store, const SortedList& titles);
// Returns the message to show, empty when the title was added.
std::string AddTitle(SortedList& titles, std::string_view typed);

} // namespace tf
