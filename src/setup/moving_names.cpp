#include "setup/moving_names.h"

#include "store/load_or_create.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace tf {

namespace {

int countOf(const SortedList& list, const std::string& name)
{
    return static_cast<int>(std::count(list.items().begin(), list.items().end(), name));
}

std::set<std::string> namesOf(const SortedList& list) { return {list.items().begin(), list.items().end()}; }

void removeOne(SortedList& list, const std::string& name)
{
    const auto at = std::find(list.items().begin(), list.items().end(), name);
    if (at != list.items().end())
        list.removeAt(static_cast<int>(at - list.items().begin()));
}

// A list as its files are to hold it: the list, and the names that left it
// for a list whose files do not hold them yet.
SortedList KeptNames(std::size_t list, const std::vector<SortedList>& now, const std::vector<SortedList>& onFiles)
{
    SortedList kept = now[list];
    for (const std::string& name : namesOf(onFiles[list])) {
        const int leaving = countOf(onFiles[list], name) - countOf(now[list], name);
        int unwritten = 0; // arrived in another list, not yet in its files
        for (std::size_t other = 0; other < now.size(); ++other)
            if (other != list)
                unwritten += std::max(0, countOf(now[other], name) - countOf(onFiles[other], name));
        for (int i = 0; i < std::min(leaving, unwritten); ++i)
            kept.add(name);
    }
    return kept;
}

// One save of the files between whose lists names moved. A name moves whole
// or not at all: it stays in the files of the list it left until every file
// of the list it went to holds it, and it stays out of the files of the list
// it went to while a file of the list it left cannot give it up. A list one
// of whose files could not be written keeps all its files as that one is.
class MovingSave {
public:
    MovingSave(const DataStore& store, const std::vector<SortedList>& now, std::vector<SortedList>& onFiles,
        const std::vector<NamesFile>& files)
        : store_(store), now_(now), onFiles_(onFiles), files_(files), before_(onFiles), onDisk_(files.size(), onFiles),
          written_(files.size(), false), failed_(files.size(), false), stuck_(now.size())
    {
    }

    bool run()
    {
        refuseFirst();
        // Each pass writes the files whose lists changed since: a list that
        // kept a name until its new files held it, or one that must give back
        // a name its old file could not let go. Each pass settles more lists.
        for (std::size_t pass = 0; pass <= 2 * files_.size(); ++pass) {
            bool again = false;
            for (std::size_t f = 0; f < files_.size(); ++f) {
                if (failed_[f])
                    continue;
                auto [lists, values] = prepare(f);
                if (written_[f] && asOnDisk(f, lists))
                    continue;
                write(f, lists, values);
                again = true;
            }
            if (!again)
                break;
        }
        return std::none_of(failed_.begin(), failed_.end(), [](bool f) { return f; });
    }

private:
    // A file left as it is that a move would change cannot take it: the
    // move is refused there before any other file is written, so that no
    // file takes a name, even for a moment, that one it left keeps.
    void refuseFirst()
    {
        for (std::size_t f = 0; f < files_.size(); ++f) {
            const std::string& path = files_[f].pathText;
            if (!store_.refusesSaves(path))
                continue;
            std::vector<SortedList> lists = now_;
            const DataWriter values = files_[f].values(lists, onFiles_);
            if (store_.holdsAlready(path, values))
                continue;
            store_.save(path, values); // refused, and told
            written_[f] = true;
            failed_[f] = true;
            for (std::size_t list : files_[f].lists)
                if (!stuck_[list])
                    stuck_[list] = onDisk_[f][list];
        }
    }

    // What the list's files are to hold.
    SortedList target(std::size_t list) const
    {
        if (stuck_[list])
            return *stuck_[list];
        SortedList kept = KeptNames(list, now_, onFiles_);
        for (const std::string& name : namesOf(now_[list])) {
            // Arrived since the save began, whatever files took it meanwhile.
            const int arriving = countOf(now_[list], name) - countOf(before_[list], name);
            int holdingOn = 0; // left a list whose files cannot let it go
            for (std::size_t other = 0; other < now_.size(); ++other)
                if (other != list && stuck_[other])
                    holdingOn += std::max(0, countOf(*stuck_[other], name) - countOf(now_[other], name));
            for (int i = 0; i < std::min(arriving, holdingOn); ++i)
                removeOne(kept, name);
        }
        return kept;
    }

    std::pair<std::vector<SortedList>, DataWriter> prepare(std::size_t f) const
    {
        std::vector<SortedList> lists = now_;
        for (std::size_t list : files_[f].lists)
            lists[list] = target(list);
        DataWriter values = files_[f].values(lists, onFiles_);
        return {std::move(lists), std::move(values)};
    }

    bool asOnDisk(std::size_t f, const std::vector<SortedList>& lists) const
    {
        return std::all_of(files_[f].lists.begin(), files_[f].lists.end(),
            [&](std::size_t list) { return lists[list] == onDisk_[f][list]; });
    }

    void write(std::size_t f, const std::vector<SortedList>& lists, const DataWriter& values)
    {
        written_[f] = true;
        if (!store_.saveIfNew(files_[f].pathText, values)) {
            failed_[f] = true;
            // Its lists stay as this file holds them, in all their files.
            for (std::size_t list : files_[f].lists)
                if (!stuck_[list])
                    stuck_[list] = onDisk_[f][list];
            return;
        }
        for (std::size_t list : files_[f].lists) {
            onDisk_[f][list] = lists[list];
            followFiles(list);
        }
    }

    // A list is on file as its files hold it once they all agree.
    void followFiles(std::size_t list)
    {
        std::optional<SortedList> common;
        for (std::size_t f = 0; f < files_.size(); ++f) {
            const auto& held = files_[f].lists;
            if (std::find(held.begin(), held.end(), list) == held.end())
                continue;
            if (common && !(*common == onDisk_[f][list]))
                return;
            common = onDisk_[f][list];
        }
        if (common)
            onFiles_[list] = *common;
    }

    const DataStore& store_;
    const std::vector<SortedList>& now_;
    std::vector<SortedList>& onFiles_;
    const std::vector<NamesFile>& files_;
    const std::vector<SortedList> before_;        // the lists on file when the save began
    std::vector<std::vector<SortedList>> onDisk_; // by file: its lists as it holds them
    std::vector<bool> written_;                   // by file: written (or found holding its lists) in this save
    std::vector<bool> failed_;                    // by file
    std::vector<std::optional<SortedList>> stuck_; // by list: held where a file of it could not be written
};

} // namespace

NamesFile ListFile(std::string pathText, std::size_t list)
{
    return {std::move(pathText), {list},
        [list](std::vector<SortedList>& lists, const std::vector<SortedList>&) {
            return listWriter(lists[list].items());
        }};
}

bool SaveMovingNames(const DataStore& store, const std::vector<SortedList>& now, std::vector<SortedList>& onFiles,
    const std::vector<NamesFile>& files)
{
    return MovingSave(store, now, onFiles, files).run();
}

} // namespace tf
