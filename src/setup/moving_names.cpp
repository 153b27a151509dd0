#include "setup/moving_names.h"

#include "store/load_or_create.h"

#include <algorithm>
#include <set>
#include <utility>

namespace tf {

namespace {

int countOf(const SortedList& list, const std::string& name)
{
    return static_cast<int>(std::count(list.items().begin(), list.items().end(), name));
}

} // namespace

NamesFile ListFile(std::string pathText, std::size_t list)
{
    return {std::move(pathText), {list},
        [list](std::vector<SortedList>& lists, const std::vector<SortedList>&) {
            return listWriter(lists[list].items());
        }};
}

SortedList KeptNames(std::size_t list, const std::vector<SortedList>& now, const std::vector<SortedList>& onFiles)
{
    SortedList kept = now[list];
    const std::set<std::string> names(onFiles[list].items().begin(), onFiles[list].items().end());
    for (const std::string& name : names) {
        const int leaving = countOf(onFiles[list], name) - countOf(now[list], name);
        int unwritten = 0; // arrived in another list, not yet in its file
        for (std::size_t other = 0; other < now.size(); ++other)
            if (other != list)
                unwritten += std::max(0, countOf(now[other], name) - countOf(onFiles[other], name));
        for (int i = 0; i < std::min(leaving, unwritten); ++i)
            kept.add(name);
    }
    return kept;
}

bool SaveMovingNames(const DataStore& store, const std::vector<SortedList>& now, std::vector<SortedList>& onFiles,
    const std::vector<NamesFile>& files)
{
    // The lists as a file is to hold them, and its values.
    auto prepare = [&](const NamesFile& file) {
        std::vector<SortedList> lists = now;
        for (std::size_t list : file.lists)
            lists[list] = KeptNames(list, now, onFiles);
        DataWriter values = file.values(lists, onFiles);
        return std::make_pair(std::move(lists), std::move(values));
    };
    auto asOnFile = [&](const NamesFile& file, const std::vector<SortedList>& lists) {
        return std::all_of(file.lists.begin(), file.lists.end(),
            [&](std::size_t list) { return lists[list] == onFiles[list]; });
    };
    std::vector<bool> failed(files.size(), false);
    auto write = [&](std::size_t f, const std::vector<SortedList>& lists, const DataWriter& values) {
        if (!store.saveIfNew(files[f].pathText, values)) {
            failed[f] = true;
            return;
        }
        for (std::size_t list : files[f].lists)
            onFiles[list] = lists[list];
    };
    for (std::size_t f = 0; f < files.size(); ++f) {
        auto [lists, values] = prepare(files[f]);
        write(f, lists, values);
    }
    // A file written before the one its names went to still keeps them: it
    // is written again once they are there. Each pass keeps fewer names.
    for (std::size_t pass = 0; pass < files.size(); ++pass) {
        bool again = false;
        for (std::size_t f = 0; f < files.size(); ++f) {
            if (failed[f])
                continue;
            auto [lists, values] = prepare(files[f]);
            if (asOnFile(files[f], lists))
                continue;
            write(f, lists, values);
            again = true;
        }
        if (!again)
            break;
    }
    return std::none_of(failed.begin(), failed.end(), [](bool f) { return f; });
}

} // namespace tf
