#pragma once

#include "setup/sorted_list.h"
#include "store/data_store.h"
#include "store/load_or_create.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

struct HeadCoaches {
    std::string HomeHeadCoach;
    std::string VisitingHeadCoach;
};

LoadOutcome LoadGameCoaches(const DataStore& store, HeadCoaches& coaches);
bool SaveGameCoaches(const DataStore& store, const HeadCoaches& coaches);
void EnsureCoachesFile(const DataStore& store);
LoadOutcome EnsureHomeAssistantCoachesFile(const DataStore& store);
LoadOutcome EnsureVisitorAssistantCoachesFile(const DataStore& store);

// The most names the start-up checks take in; moves and additions stop there.
inline constexpr int kMaxCoaches = 1000;
inline constexpr int kMaxAssistantCoaches = 10;

// The lists of the coaches window. A head coach list holds one entry at most,
// so its order never shows.
struct CoachLists {
    SortedList lstCoaches; // the master list
    SortedList lstVisitingCoach;
    SortedList lstHomeCoach;
    SortedList lstVisitingAssistants;
    SortedList lstHomeAssistants;

    bool operator==(const CoachLists&) const = default;
};

enum class CoachList { VisitingHead, HomeHead, VisitingAssistants, HomeAssistants };

// The per-team coach files of a team identity, in the folder of the age code
// the identity carries; nullopt when the identity names no age group or
// cannot stand in a file name.
std::optional<std::string> AgeFolderOfIdentity(std::string_view identity);
std::optional<std::string> TeamHeadCoachFile(std::string_view identity);
std::optional<std::string> TeamAssistantCoachesFile(std::string_view identity);

// The window's lists from the game files; a file that cannot be read leaves
// its lists as they were.
void LoadCoaches(const DataStore& store, CoachLists& lists, HeadCoaches& coaches);
// The two teams of the game, whose own files keep their coaches.
struct CoachTeams {
    std::string_view home;
    std::string_view visiting;
};

// The game files from the window's lists, and with `teams` the teams' own
// files too; false when a file could not be written. A coach moved is
// written whole or not at all: the files he left keep him until every file
// he went to holds him. `onFiles` holds the lists as those files were last
// read or written, and follows.
bool SaveCoaches(const DataStore& store, const CoachLists& lists, CoachLists& onFiles, HeadCoaches& coaches,
    const std::optional<CoachTeams>& teams = std::nullopt);
// The game's coaches go back into the master list; writes nothing.
void ResetGameCoaches(CoachLists& lists);
// The game's coach files, each of which gives the window some of its lists.
enum class GameCoachFile { HeadCoaches, HomeAssistants, VisitingAssistants };

// The four game lists from the per-team files of the two teams, which win:
// a missing file gives an empty list. A list keeps what it holds where its
// team's file cannot be read, or is damaged (which is kept aside first, as
// the start keeps a damaged file, since the next save replaces it), or where
// a move into or out of it is not on its files yet (`lists` differs from
// `onFiles` there). A list brought in counts as on file, as nothing was
// typed. With `only`, just the lists of those game files.
void ImportCoaches(const DataStore& store, CoachLists& lists, CoachLists& onFiles, HeadCoaches& coaches,
    const CoachTeams& teams, const std::vector<GameCoachFile>& only = {GameCoachFile::HeadCoaches,
                                 GameCoachFile::HomeAssistants, GameCoachFile::VisitingAssistants});
// The per-team files of the two teams as the game files hold their coaches
// (`onFiles`, as SaveCoaches leaves it): a team keeps no coach its game
// file could not take.
void UploadCoaches(const DataStore& store, const CoachLists& lists, const CoachLists& onFiles, HeadCoaches& coaches,
    const CoachTeams& teams);

// The window's rules. `selected` is the index chosen in the list moved from,
// -1 for none; `message` is what to show, empty when done.
struct CoachMove {
    std::string message;
    bool upload = true; // the per-team files are written afterwards
};
CoachMove MoveCoachToGame(CoachLists& lists, int selected, CoachList target);
std::string MoveCoachFromGame(CoachLists& lists, int selected, CoachList source);
std::string AddCoach(CoachLists& lists, std::string_view typed);

} // namespace tf
