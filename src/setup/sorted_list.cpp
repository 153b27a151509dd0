#include "setup/sorted_list.h"

#include "store/load_or_create.h"

#include <algorithm>
#include <cctype>

namespace tf {

bool lessIgnoringCase(std::string_view a, std::string_view b)
{
    // Characters go through unsigned char so tolower never receives a negative value; a prefix
    // ranks first, so "Ann" comes before "anna".
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

std::string trimBlanks(std::string_view text)
{
    // Only spaces are trimmed, not tabs; a text made only of spaces gives an empty string.
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

SortedList::SortedList(const std::vector<std::string>& entries)
{
    for (const std::string& entry : entries)
        add(entry);
}

int SortedList::add(const std::string& entry)
{
    // upper_bound finds the place after every entry that is equal ignoring case: adding "bob" to
    // ["Bob"] gives ["Bob", "bob"] and returns 1.
    auto at = std::upper_bound(items_.begin(), items_.end(), entry,
        [](const std::string& a, const std::string& b) { return lessIgnoringCase(a, b); });
    auto inserted = items_.insert(at, entry);
    return static_cast<int>(inserted - items_.begin());
}

void SortedList::moveTo(int index, SortedList& to)
{
    // The entry is added to `to` before it is removed here, because the reference passed to add
    // points into this list.
    to.add((*this)[index]);
    removeAt(index);
}

void SortedList::removeAt(int index)
{
    // An index out of range is ignored.
    if (index >= 0 && index < size())
        items_.erase(items_.begin() + index);
}

bool SortedList::contains(std::string_view entry) const
{
    return std::find(items_.begin(), items_.end(), entry) != items_.end();
}

void SortedList::addNonEmpty(const std::vector<std::string>& entries)
{
    for (const std::string& entry : entries)
        if (!entry.empty())
            add(entry);
}

std::string addTyped(SortedList& list, std::string_view typed, int bound, const char* emptyMessage,
    const char* fullMessage)
{
    std::string name = trimBlanks(typed);
    if (name.empty())
        return emptyMessage;
    if (list.size() >= bound)
        return fullMessage;
    list.add(name);
    return {};
}

std::string firstOf(const SortedList& list) { return list.empty() ? std::string() : list[0]; }

void refillSortedList(const DataStore& store, std::string_view pathText, std::size_t bound, SortedList& list)
{
    if (auto lines = readListUnlessLeft(store, pathText, bound)) {
        list.clear();
        list.addNonEmpty(*lines);
    } else {
        // What the program goes on with in its place: saved unchanged, it
        // brings the file nothing new.
        store.standIn(pathText, listWriter(list.items()));
    }
}

std::optional<std::vector<std::string>> readListUnlessLeft(
    const DataStore& store, std::string_view pathText, std::size_t bound)
{
    std::vector<std::string> lines = readListUpTo(store, pathText, bound);
    // The lines are read first and then dropped when the store refuses saves to that path, so the
    // caller never fills from them.
    if (store.refusesSaves(pathText))
        return std::nullopt;
    return lines;
}

} // namespace tf
