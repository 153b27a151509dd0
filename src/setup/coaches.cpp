#include "setup/coaches.h"

#include "setup/moving_names.h"
#include "store/data_folder.h"
#include "store/data_paths.h"
#include "store/load_or_create.h"
#include "teams/classification.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace tf {

namespace {

constexpr std::size_t kGameAssistantsReadBound = 501;
constexpr std::size_t kTeamAssistantsReadBound = 101;
constexpr const char* kCoachesFolder = "app.path TF02\\Game\\Coaches\\";

std::vector<Field> coachFields(HeadCoaches& c)
{
    return {textField(c.HomeHeadCoach), textField(c.VisitingHeadCoach)};
}

std::optional<std::string> teamCoachFile(std::string_view identity, std::string_view suffix)
{
    auto folder = AgeFolderOfIdentity(identity);
    if (!folder || !isSafeFileNamePart(identity))
        return std::nullopt;
    return kCoachesFolder + *folder + "\\" + std::string(identity) + std::string(suffix);
}

// A team's own file that is there but gives no list: one that cannot be read
// is left as it is, and a damaged one is kept aside before a save replaces
// it. Either way the list keeps what it holds.
bool keptAsItIs(const DataStore& store, const std::string& path)
{
    if (!store.exists(path))
        return false;
    if (!store.refusesSaves(path))
        store.keepAside(path);
    return true;
}

// What a team's own file gives a list, when it gives one: nullopt where the
// list keeps what it holds.
std::optional<SortedList> importHead(const DataStore& store, std::string_view identity)
{
    auto path = TeamHeadCoachFile(identity);
    std::string head;
    if (path && !readFields(store, *path, {textField(head)})) {
        if (keptAsItIs(store, *path))
            return std::nullopt;
        head.clear();
    }
    return head.empty() ? SortedList() : SortedList({head});
}

// A per-team assistants file longer than its bound adds none of its entries.
std::optional<SortedList> importAssistants(const DataStore& store, std::string_view identity)
{
    auto path = TeamAssistantCoachesFile(identity);
    std::vector<std::string> lines;
    SortedList list;
    if (path && !readList(store, *path, kTeamAssistantsReadBound + 1, lines) && keptAsItIs(store, *path))
        return std::nullopt;
    if (lines.size() <= kTeamAssistantsReadBound)
        list.addNonEmpty(lines);
    else
        store.keepAside(*path); // the next save replaces it with none of its names
    return list;
}

SortedList& listOf(CoachLists& lists, CoachList which)
{
    switch (which) {
    case CoachList::VisitingHead: return lists.lstVisitingCoach;
    case CoachList::HomeHead: return lists.lstHomeCoach;
    case CoachList::VisitingAssistants: return lists.lstVisitingAssistants;
    case CoachList::HomeAssistants: break;
    }
    return lists.lstHomeAssistants;
}

// The lists between which coaches move, in this order.
enum : std::size_t { Master, VisitingHead, HomeHead, VisitingAssistants, HomeAssistants };

std::vector<SortedList> moving(const CoachLists& l)
{
    return {l.lstCoaches, l.lstVisitingCoach, l.lstHomeCoach, l.lstVisitingAssistants, l.lstHomeAssistants};
}

// A head coach's line holds one name: one it holds already, kept there while
// the file he went to cannot take him, before a newcomer, who stays where he
// came from until then.
SortedList oneHead(const SortedList& kept, const SortedList& onFile)
{
    if (!onFile.empty() && kept.contains(onFile[0]))
        return SortedList({onFile[0]});
    return kept.empty() ? SortedList() : SortedList({kept[0]});
}

bool isHeadList(CoachList which) { return which == CoachList::VisitingHead || which == CoachList::HomeHead; }

} // namespace

LoadOutcome LoadGameCoaches(const DataStore& store, HeadCoaches& coaches)
{
    return loadOrCreate(store, paths::HeadCoachesFile, coachFields(coaches));
}

bool SaveGameCoaches(const DataStore& store, const HeadCoaches& coaches)
{
    return saveRecord(store, paths::HeadCoachesFile, coaches, coachFields);
}

void EnsureCoachesFile(const DataStore& store) { loadListOrCreate(store, paths::CoachListFile, kMaxCoaches); }
LoadOutcome EnsureHomeAssistantCoachesFile(const DataStore& store)
{
    return loadListOrCreate(store, paths::HomeAssistantCoachesFile, kMaxAssistantCoaches);
}
LoadOutcome EnsureVisitorAssistantCoachesFile(const DataStore& store)
{
    return loadListOrCreate(store, paths::VisitorAssistantCoachesFile, kMaxAssistantCoaches);
}

std::optional<std::string> AgeFolderOfIdentity(std::string_view identity)
{
    // The identity ends in a blank, the four-character age code, a blank and
    // the two-character level code.
    const std::size_t n = identity.size();
    if (n < 8 || identity[n - 8] != ' ' || identity[n - 3] != ' ')
        return std::nullopt;
    std::string_view ageCode = identity.substr(n - 7, 4);
    for (const AgeOption& age : ageOptions())
        if (ageCode == age.GameAgeCode)
            return std::string(age.AgeFolder);
    return std::nullopt;
}

std::optional<std::string> TeamHeadCoachFile(std::string_view identity)
{
    return teamCoachFile(identity, paths::TeamHeadCoachFileEnd);
}

std::optional<std::string> TeamAssistantCoachesFile(std::string_view identity)
{
    return teamCoachFile(identity, paths::TeamAssistantCoachesFileEnd);
}

void LoadCoaches(const DataStore& store, CoachLists& lists, HeadCoaches& coaches)
{
    refillSortedList(store, paths::HomeAssistantCoachesFile, kGameAssistantsReadBound, lists.lstHomeAssistants);
    refillSortedList(store, paths::VisitorAssistantCoachesFile, kGameAssistantsReadBound, lists.lstVisitingAssistants);
    refillSortedList(store, paths::CoachListFile, kWholeList, lists.lstCoaches);
    HeadCoaches read = coaches;
    readFields(store, paths::HeadCoachesFile, coachFields(read));
    if (!store.refusesSaves(paths::HeadCoachesFile))
        coaches = read;
    lists.lstHomeCoach.clear();
    lists.lstVisitingCoach.clear();
    if (!coaches.HomeHeadCoach.empty())
        lists.lstHomeCoach.add(coaches.HomeHeadCoach);
    if (!coaches.VisitingHeadCoach.empty())
        lists.lstVisitingCoach.add(coaches.VisitingHeadCoach);
}

bool SaveCoaches(const DataStore& store, const CoachLists& lists, CoachLists& onFiles, HeadCoaches& coaches,
    const std::optional<CoachTeams>& teams)
{
    // A head coach's line holds one name a team.
    auto heads = [](std::vector<SortedList>& l, const std::vector<SortedList>& onDisk, std::size_t head) {
        l[head] = oneHead(l[head], onDisk[head]);
        return firstOf(l[head]);
    };
    std::vector<NamesFile> files = {ListFile(paths::HomeAssistantCoachesFile, HomeAssistants),
        ListFile(paths::VisitorAssistantCoachesFile, VisitingAssistants),
        {paths::HeadCoachesFile, {HomeHead, VisitingHead},
            [heads](std::vector<SortedList>& l, const std::vector<SortedList>& onDisk) {
                HeadCoaches both{heads(l, onDisk, HomeHead), heads(l, onDisk, VisitingHead)};
                return writeFields(coachFields(both));
            }}};
    // The teams' own files are where a coach goes too: the master list
    // keeps him until they hold him as well.
    if (teams) {
        for (auto [identity, head, assistants] : {std::tuple{teams->home, HomeHead, HomeAssistants},
                 std::tuple{teams->visiting, VisitingHead, VisitingAssistants}}) {
            if (auto path = TeamHeadCoachFile(identity))
                files.push_back({*path, {head},
                    [heads, head = head](std::vector<SortedList>& l, const std::vector<SortedList>& onDisk) {
                        DataWriter out;
                        out.text(heads(l, onDisk, head));
                        return out;
                    }});
            if (auto path = TeamAssistantCoachesFile(identity))
                files.push_back(ListFile(*path, assistants));
        }
    }
    files.push_back(ListFile(paths::CoachListFile, Master));
    std::vector<SortedList> onDisk = moving(onFiles);
    const bool saved = SaveMovingNames(store, moving(lists), onDisk, files);
    onFiles.lstCoaches = onDisk[Master];
    onFiles.lstVisitingCoach = onDisk[VisitingHead];
    onFiles.lstHomeCoach = onDisk[HomeHead];
    onFiles.lstVisitingAssistants = onDisk[VisitingAssistants];
    onFiles.lstHomeAssistants = onDisk[HomeAssistants];
    coaches.HomeHeadCoach = firstOf(lists.lstHomeCoach);
    coaches.VisitingHeadCoach = firstOf(lists.lstVisitingCoach);
    return saved;
}

void ResetGameCoaches(CoachLists& lists)
{
    for (const SortedList* head : {&lists.lstHomeCoach, &lists.lstVisitingCoach}) {
        for (const std::string& name : head->items()) {
            if (lists.lstCoaches.contains(name))
                break;
            if (!name.empty())
                lists.lstCoaches.add(name);
        }
    }
    for (const SortedList* assistants : {&lists.lstHomeAssistants, &lists.lstVisitingAssistants}) {
        for (const std::string& name : assistants->items())
            if (!name.empty() && !lists.lstCoaches.contains(name))
                lists.lstCoaches.add(name);
    }
    lists.lstHomeCoach.clear();
    lists.lstVisitingCoach.clear();
    lists.lstHomeAssistants.clear();
    lists.lstVisitingAssistants.clear();
}

void ImportCoaches(const DataStore& store, CoachLists& lists, CoachLists& onFiles, HeadCoaches& coaches,
    const CoachTeams& teams, const std::vector<GameCoachFile>& only)
{
    auto asked = [&only](GameCoachFile file) { return std::find(only.begin(), only.end(), file) != only.end(); };
    // The team's file read, and the list kept as the program holds it where
    // the file gives none: what it would be saved with brings it nothing new.
    auto import = [&](SortedList CoachLists::*list, std::optional<std::string> path,
                      const std::optional<SortedList>& fromTeam, bool head) {
        if (!fromTeam) {
            if (path && store.refusesSaves(*path)) {
                DataWriter held;
                if (head)
                    held.text(firstOf(onFiles.*list));
                else
                    held = listWriter((onFiles.*list).items());
                store.standIn(*path, held);
            }
            return false;
        }
        // A move into or out of the list that its files do not hold yet is
        // what the program means: the team's file, which lacks it, does not win.
        if (lists.*list != onFiles.*list)
            return false;
        lists.*list = *fromTeam;
        // Nothing was typed in bringing them in.
        onFiles.*list = *fromTeam;
        return true;
    };
    bool homeHead = false, visitingHead = false, homeAssistants = false, visitingAssistants = false;
    if (asked(GameCoachFile::HeadCoaches)) {
        homeHead = import(&CoachLists::lstHomeCoach, TeamHeadCoachFile(teams.home), importHead(store, teams.home), true);
        visitingHead = import(&CoachLists::lstVisitingCoach, TeamHeadCoachFile(teams.visiting),
            importHead(store, teams.visiting), true);
    }
    if (asked(GameCoachFile::HomeAssistants))
        homeAssistants = import(&CoachLists::lstHomeAssistants, TeamAssistantCoachesFile(teams.home),
            importAssistants(store, teams.home), false);
    if (asked(GameCoachFile::VisitingAssistants))
        visitingAssistants = import(&CoachLists::lstVisitingAssistants, TeamAssistantCoachesFile(teams.visiting),
            importAssistants(store, teams.visiting), false);
    coaches.HomeHeadCoach = firstOf(lists.lstHomeCoach);
    coaches.VisitingHeadCoach = firstOf(lists.lstVisitingCoach);
    // A game file left as it is loses nothing that the teams' own files hold.
    if (homeHead && visitingHead)
        store.heldElsewhere(paths::HeadCoachesFile, writeFields(coachFields(coaches)));
    if (homeAssistants)
        store.heldElsewhere(paths::HomeAssistantCoachesFile, listWriter(lists.lstHomeAssistants.items()));
    if (visitingAssistants)
        store.heldElsewhere(paths::VisitorAssistantCoachesFile, listWriter(lists.lstVisitingAssistants.items()));
}

void UploadCoaches(const DataStore& store, const CoachLists& lists, const CoachLists& onFiles, HeadCoaches& coaches,
    const CoachTeams& teams)
{
    coaches.HomeHeadCoach = firstOf(lists.lstHomeCoach);
    coaches.VisitingHeadCoach = firstOf(lists.lstVisitingCoach);
    for (auto [identity, head, assistants] :
        {std::tuple{teams.home, &onFiles.lstHomeCoach, &onFiles.lstHomeAssistants},
            std::tuple{teams.visiting, &onFiles.lstVisitingCoach, &onFiles.lstVisitingAssistants}}) {
        if (auto path = TeamHeadCoachFile(identity))
            saveText(store, *path, firstOf(*head));
        if (auto path = TeamAssistantCoachesFile(identity))
            store.save(*path, listWriter(assistants->items()));
    }
}

CoachMove MoveCoachToGame(CoachLists& lists, int selected, CoachList target)
{
    if (selected < 0 || selected >= lists.lstCoaches.size())
        return {"No Coach Selected", true};
    SortedList& list = listOf(lists, target);
    if (isHeadList(target) && !list.empty())
        return {"You Are Limited to 1 Head Coach.  However, You May Enter 2 Coaches on the Same Line as Co-coaches.",
            false};
    if (!isHeadList(target) && list.size() >= kMaxAssistantCoaches)
        return {"You Are Limited to 10 Assistant Coaches", false};
    lists.lstCoaches.moveTo(selected, list);
    return {};
}

std::string MoveCoachFromGame(CoachLists& lists, int selected, CoachList source)
{
    SortedList& list = listOf(lists, source);
    if (selected < 0 || selected >= list.size())
        return "No Coach Selected";
    list.moveTo(selected, lists.lstCoaches);
    return {};
}

std::string AddCoach(CoachLists& lists, std::string_view typed)
{
    return addTyped(lists.lstCoaches, typed, kMaxCoaches, "Please Enter Coach", "You Are Limited to 1000 Coaches");
}

} // namespace tf
