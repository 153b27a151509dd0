/*
 * Keeps the officials in a master list and in the game's referee and linesman lists, plus List1, a
 * combined list of the game's officials with a role mark before each name. Start-up calls the
 * Ensure functions to create missing files. MatchGameOfficialsFile then brings the combined file
 * in line with the role files. ReadGameOfficials loads all lists. Every move between lists calls
 * RebuildGameOfficials, so List1 always follows the two role lists. Saving writes the three moving
 * lists through SaveMovingNames, and the combined file separately through SaveGameOfficials.
 */
#include "setup/officials.h"

#include "setup/moving_names.h"
#include "store/data_paths.h"
#include "store/load_or_create.h"

#include <tuple>
#include <vector>

namespace tf {

namespace {

// The line bound used when ReadGameOfficials reads the combined and role files.
constexpr std::size_t kGameListReadBound = 10;
// The lines the start-up takes in of each game file.
constexpr std::size_t kRefereesAtStart = 4;
constexpr std::size_t kLinesmenAtStart = 3;
constexpr std::size_t kGameOfficialsAtStart = 5;

SortedList& gameList(OfficialsLists& lists, OfficialRole role)
{
    // Any role other than Referee selects the linesmen's list.
    return role == OfficialRole::Referee ? lists.lstGameReferees : lists.lstGameLinesmen;
}

// The officials of one role the game's officials' file names, each after his mark.
SortedList officialsMarked(const SortedList& gameOfficials, std::string_view mark)
{
    SortedList named;
    for (const std::string& official : gameOfficials.items())
        if (official.starts_with(mark) && official.size() > mark.size())
            named.add(official.substr(mark.size()));
    return named;
}

// A folder whose file of one role is missing keeps the officials of that
// role that its game's officials' file names: the file is made with them.
LoadOutcome ensureRoleFile(const DataStore& store, const char* pathText, std::size_t bound, std::string_view mark)
{
    // A missing role file is seeded from the combined file's names that carry the role's mark.
    // With none, it starts with a single empty line. An existing file leaves the combined file
    // unread.
    std::vector<std::string> made = {std::string()};
    if (!store.exists(pathText)) {
        SortedList gameOfficials;
        refillSortedList(store, paths::GameOfficialsFile, kGameOfficialsAtStart, gameOfficials);
        const SortedList named = officialsMarked(gameOfficials, mark);
        if (!named.empty())
            made = named.items();
    }
    return loadListOrCreate(store, pathText, bound, nullptr, made);
}

} // namespace

void EnsureOfficialsFile(const DataStore& store) { loadListOrCreate(store, paths::OfficialsListFile, kMaxOfficials); }
void EnsureGameOfficialsFile(const DataStore& store)
{
    loadListOrCreate(store, paths::GameOfficialsFile, kGameOfficialsAtStart);
}
LoadOutcome EnsureGameRefereesFile(const DataStore& store)
{
    return ensureRoleFile(store, paths::GameRefereesFile, kRefereesAtStart, kRefereeMark);
}
LoadOutcome EnsureGameLinesmenFile(const DataStore& store)
{
    return ensureRoleFile(store, paths::GameLinesmenFile, kLinesmenAtStart, kLinesmanMark);
}

void MatchGameOfficialsFile(const DataStore& store)
{
    // Only files read whole: one longer than the start takes in is left as
    // it is, for the scorekeeper to see, not rebuilt over.
    auto whole = [&store](const char* pathText, std::size_t bound, SortedList& list) {
        std::vector<std::string> lines;
        if (!readWholeList(store, pathText, bound, lines))
            return false;
        list.addNonEmpty(lines);
        return true;
    };
    OfficialsLists lists;
    SortedList onFile;
    // The checks stop at the first file that cannot be read whole, and nothing is rebuilt or
    // written then.
    if (!whole(paths::GameRefereesFile, kRefereesAtStart, lists.lstGameReferees)
        || !whole(paths::GameLinesmenFile, kLinesmenAtStart, lists.lstGameLinesmen)
        || !whole(paths::GameOfficialsFile, kGameOfficialsAtStart, onFile))
        return;
    RebuildGameOfficials(lists);
    // The combined file is written only when its content differs from the one rebuilt from the
    // role files.
    if (onFile != lists.List1)
        SaveGameOfficials(store, lists);
}

void ReadGameOfficials(const DataStore& store, OfficialsLists& lists)
{
    refillSortedList(store, paths::OfficialsListFile, kWholeList, lists.lstOfficials);
    refillSortedList(store, paths::GameOfficialsFile, kGameListReadBound, lists.List1);
    for (auto [pathText, list, mark] :
        {std::tuple{paths::GameRefereesFile, &lists.lstGameReferees, std::string_view(kRefereeMark)},
            std::tuple{paths::GameLinesmenFile, &lists.lstGameLinesmen, std::string_view(kLinesmanMark)}}) {
        refillSortedList(store, pathText, kGameListReadBound, *list);
        // When a role file refuses saves but the combined file does not, the role list is taken
        // from List1's marked entries rather than the role file's own lines. Those values are then
        // handed to heldElsewhere for that path.
        if (store.refusesSaves(pathText) && !store.refusesSaves(paths::GameOfficialsFile)) {
            *list = officialsMarked(lists.List1, mark);
            store.heldElsewhere(pathText, listWriter(list->items()));
        }
    }
    // List1 is rebuilt after both role lists are settled, so its marks match them.
    RebuildGameOfficials(lists);
    store.heldElsewhere(paths::GameOfficialsFile, listWriter(lists.List1.items()));
}

void ResetGameOfficials(OfficialsLists& lists)
{
    for (const SortedList* game : {&lists.lstGameReferees, &lists.lstGameLinesmen}) {
        // Only the first two entries of each game list return to the master list, and empty ones
        // are skipped. A third referee would be dropped by the clear below.
        for (int i = 0; i < game->size() && i < 2; ++i)
            if (!(*game)[i].empty())
                lists.lstOfficials.add((*game)[i]);
    }
    lists.lstGameReferees.clear();
    lists.lstGameLinesmen.clear();
    lists.List1.clear();
}

bool SaveOfficialsFiles(const DataStore& store, const OfficialsLists& lists, OfficialsLists& onFiles,
    const std::vector<OfficialsFile>& files)
{
    // The moving lists in the order of the files.
    auto moving = [](const OfficialsLists& l) {
        // Index 0 is the officials, 1 the referees and 2 the linesmen. kPaths and the cast of an
        // OfficialsFile value to an index rely on this order.
        return std::vector<SortedList>{l.lstOfficials, l.lstGameReferees, l.lstGameLinesmen};
    };
    static constexpr const char* kPaths[] = {
        paths::OfficialsListFile, paths::GameRefereesFile, paths::GameLinesmenFile};
    std::vector<SortedList> onDisk = moving(onFiles);
    std::vector<NamesFile> written;
    for (OfficialsFile file : files) {
        const auto list = static_cast<std::size_t>(file);
        written.push_back(ListFile(kPaths[list], list));
    }
    const bool saved = SaveMovingNames(store, moving(lists), onDisk, written);
    // onFiles takes what SaveMovingNames left in onDisk, even when the save fails, so it follows
    // whatever was written.
    onFiles.lstOfficials = onDisk[0];
    onFiles.lstGameReferees = onDisk[1];
    onFiles.lstGameLinesmen = onDisk[2];
    return saved;
}

bool SaveGameOfficials(const DataStore& store, OfficialsLists& onFiles)
{
    // The combined file is built from the lists as their files hold them, not from the lists being
    // edited. onFiles.List1 changes only after a successful write.
    OfficialsLists held = onFiles;
    RebuildGameOfficials(held);
    const DataWriter values = listWriter(held.List1.items());
    // Left as it is, it loses nothing the referees' and linesmen's files hold.
    store.heldElsewhere(paths::GameOfficialsFile, values);
    if (!store.saveIfNew(paths::GameOfficialsFile, values))
        return false;
    onFiles.List1 = held.List1;
    return true;
}

NamedText OfficialLine(const std::string& official)
{
    for (std::string_view mark : {kRefereeMark, kLinesmanMark})
        if (official.starts_with(mark))
            return {{std::string(mark)}, {official.substr(mark.size()), true}};
    return {{official, true}};
}

void RebuildGameOfficials(OfficialsLists& lists)
{
    lists.List1.clear();
    // Referees come before linesmen, each name prefixed with its role's mark, and empty names are
    // left out.
    for (const std::string& name : lists.lstGameReferees.items())
        if (!name.empty())
            lists.List1.add(kRefereeMark + name);
    for (const std::string& name : lists.lstGameLinesmen.items())
        if (!name.empty())
            lists.List1.add(kLinesmanMark + name);
}

std::string MoveOfficialToGame(OfficialsLists& lists, int selected, OfficialRole role)
{
    // The selection is checked before the role limit, so an invalid index reports no selection
    // even when the game list is full.
    if (selected < 0 || selected >= lists.lstOfficials.size())
        return "No Official Selected";
    SortedList& target = gameList(lists, role);
    if (role == OfficialRole::Referee && target.size() >= kMaxGameReferees)
        return "You Are Limited to 2 Referees";
    if (role == OfficialRole::Linesman && target.size() >= kMaxGameLinesmen)
        return "You Are Limited to 2 Linesmen";
    // After the move, List1 is rebuilt. An empty string means success, and any other text is the
    // message to show.
    lists.lstOfficials.moveTo(selected, target);
    RebuildGameOfficials(lists);
    return {};
}

std::string MoveOfficialFromGame(OfficialsLists& lists, int selected, OfficialRole role)
{
    SortedList& source = gameList(lists, role);
    if (selected < 0 || selected >= source.size())
        return "No Official Selected";
    source.moveTo(selected, lists.lstOfficials);
    RebuildGameOfficials(lists);
    return {};
}

std::string AddOfficial(OfficialsLists& lists, std::string_view typed)
{
    // The typed name goes to addTyped with the master list's limit, along with its two messages
    // for an empty entry and a full list.
    return addTyped(
        lists.lstOfficials, typed, kMaxOfficials, "Please Enter Official", "You Are Limited to 1001 Officials");
}

} // namespace tf
