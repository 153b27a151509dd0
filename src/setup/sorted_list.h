#pragma once

#include "store/data_store.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// Alphabetical order without regard to case.
bool lessIgnoringCase(std::string_view a, std::string_view b);

// The text without the blanks at either end.
std::string trimBlanks(std::string_view text);

// A list that keeps its entries in alphabetical order without regard to case,
// as the windows' sorted lists do; a new entry goes after those equal to it.
class SortedList {
public:
    SortedList() = default;
    explicit SortedList(const std::vector<std::string>& entries);

    int add(const std::string& entry); // the index it went to
    void removeAt(int index);
    void clear() { items_.clear(); }

    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    const std::string& operator[](int index) const { return items_[static_cast<std::size_t>(index)]; }
    const std::vector<std::string>& items() const { return items_; }
    bool contains(std::string_view entry) const; // an exactly equal entry

    // Moves entry `index` (which must exist) into `to`, at its sorted place.
    void moveTo(int index, SortedList& to);

    // Adds every entry that is not empty.
    void addNonEmpty(const std::vector<std::string>& entries);

    bool operator==(const SortedList&) const = default;

private:
    std::vector<std::string> items_;
};

// The first entry, empty when there is none (a head coach's list).
std::string firstOf(const SortedList& list);

// Adds a typed name without the blanks at either end; returns the message to
// show instead when it is empty or the list holds `bound` entries already.
std::string addTyped(SortedList& list, std::string_view typed, int bound, const char* emptyMessage,
    const char* fullMessage);

// Fills `list` with a list file's lines that are not empty, read up to
// `bound` lines; a missing file gives none and a spoilt one the lines before
// the failure, while a file that cannot be read at all, which the store
// leaves as it is, leaves the list as it was, which stands in for it.
void refillSortedList(const DataStore& store, std::string_view pathText, std::size_t bound, SortedList& list);

// A list file's lines up to `bound` as readListUpTo gives them (none for a
// missing file, those before a spoilt value); nullopt for a file the store
// leaves as it is, whose lines the program does not know: what they would
// fill keeps what it holds, and nothing is written from it as if it were empty.
std::optional<std::vector<std::string>> readListUnlessLeft(
    const DataStore& store, std::string_view pathText, std::size_t bound);

// A master list is read whole: cutting it and saving it back would drop names.
inline constexpr std::size_t kWholeList = std::numeric_limits<std::size_t>::max();

} // namespace tf
