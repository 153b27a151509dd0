#pragma once

#include "setup/sorted_list.h"
#include "store/data_store.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tf {

// Lists between which the scorekeeper moves names (a master list and the
// game's lists), each written to files of its own or sharing one. A move is
// written whole or not at all: a name that left a list stays in its files
// until every file of the list it went to holds it, and stays out of those
// while a file of the list it left cannot give it up; so a save that fails
// or is refused never leaves a name in no file, nor in two.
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

// Writes `files` from the lists as they are `now`, each move whole or not at
// all (above); a file is written again once the names it kept have reached
// their new files, or once it must give back a name whose old file could not
// let it go. A list held in several files counts as on file once all of them
// hold it; where one of them cannot be written, the others are kept as it is.
// A file left as it is that the lists would change refuses them before any
// file is written, and its lists stay as it holds them in all their files.
// A file that would gain nothing is not written. `onFiles` holds each list
// as its files were last read or written, and follows every write. False
// when a file could not be written.
bool SaveMovingNames(const DataStore& store, const std::vector<SortedList>& now, std::vector<SortedList>& onFiles,
    const std::vector<NamesFile>& files);

} // namespace tf
