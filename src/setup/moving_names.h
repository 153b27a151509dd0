#pragma once

#include "setup/sorted_list.h"
#include "store/data_store.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tf {

// Lists between which the scorekeeper moves names (a master list and the
// game's lists), each written to a file of its own or sharing one. A move is
// written as one: a list's file keeps a name that left the list until the
// file of the list it went to holds it, so a save that fails or is refused
// never leaves a name in no file.
struct NamesFile {
    std::string pathText;
    std::vector<std::size_t> lists; // the lists the file holds, by index
    // The file's values from the lists to be written; trims each of its lists
    // to what the file holds (a head coach's line holds one name), given the
    // lists as their files hold them now.
    std::function<DataWriter(std::vector<SortedList>& lists, const std::vector<SortedList>& onFiles)> values;
};

// A file that holds one list, a name a line.
NamesFile ListFile(std::string pathText, std::size_t list);

// A list as its file is to hold it: the list, and the names that left it for
// a list whose file does not hold them yet.
SortedList KeptNames(std::size_t list, const std::vector<SortedList>& now, const std::vector<SortedList>& onFiles);

// Writes `files` from the lists as they are `now`, each keeping its names as
// KeptNames says; a file is written again once the name it kept has reached
// its new file. A file that would gain nothing is not written, so that one
// left as it is since the start is not told again at every move. `onFiles`
// holds each list as its file was last read or written, and follows every
// write. False when a file could not be written.
bool SaveMovingNames(const DataStore& store, const std::vector<SortedList>& now, std::vector<SortedList>& onFiles,
    const std::vector<NamesFile>& files);

} // namespace tf
