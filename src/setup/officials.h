#pragma once

#include "core/named_text.h"
#include "setup/sorted_list.h"
#include "store/data_store.h"
#include "store/load_or_create.h"

#include <string>
#include <string_view>
#include <vector>

namespace tf {

// Start-up checks of the officials' master list and the game's officials.
void EnsureOfficialsFile(const DataStore& store);
void EnsureGameOfficialsFile(const DataStore& store);
LoadOutcome EnsureGameRefereesFile(const DataStore& store);
LoadOutcome EnsureGameLinesmenFile(const DataStore& store);

// The game's officials that the sheets and the announcer read, made to
// agree with the referees' and linesmen's files that the window shows,
// where a move while a file was left as it is or failed made them differ;
// a file that agrees is left as it is.
void MatchGameOfficialsFile(const DataStore& store);

inline constexpr int kMaxGameReferees = 2;
inline constexpr int kMaxGameLinesmen = 2;
// The most names the start-up check takes in; adding stops there.
inline constexpr int kMaxOfficials = 1001;

// The lists of the officials window.
struct OfficialsLists {
    SortedList lstOfficials;    // the master list
    SortedList lstGameReferees;
    SortedList lstGameLinesmen;
    SortedList List1;           // the game's officials, each with its role prefix

    bool operator==(const OfficialsLists&) const = default;
};

enum class OfficialRole { Referee, Linesman };

// The marks of the game's officials, before each name.
inline constexpr const char* kRefereeMark = "(Ref) ";
inline constexpr const char* kLinesmanMark = "(Lin) ";

// An official of the game as the sheets print him: his mark stays whole,
// his name is the part a line too long for its room may shorten.
NamedText OfficialLine(const std::string& official);

// The game's officials for the run, from their files, skipping empty lines:
// a list whose file cannot be read keeps what it held, except that the
// referees or linesmen whose own file cannot be read are those the game's
// officials' file names, and the store is told that file holds them for it
// (and the game's officials' file, when it cannot be read, the referees and
// linesmen).
void ReadGameOfficials(const DataStore& store, OfficialsLists& lists);
// The game's officials go back into the master list; writes nothing.
void ResetGameOfficials(OfficialsLists& lists);
// The files of the master list and of the game's referees and linesmen,
// between which names move.
enum class OfficialsFile { Master, Referees, Linesmen };
// Writes the files asked from the lists. A name moved is written as one: the
// file it left keeps it until the file it went to holds it. `onFiles` holds
// the lists as their files were last read or written, and follows.
bool SaveOfficialsFiles(const DataStore& store, const OfficialsLists& lists, OfficialsLists& onFiles,
    const std::vector<OfficialsFile>& files);
// Writes the game's officials from the referees and linesmen of `onFiles`,
// the lists as their files hold them, so that the three files agree on the
// disk whatever one of them could not take; `onFiles.List1` follows.
bool SaveGameOfficials(const DataStore& store, OfficialsLists& onFiles);
void RebuildGameOfficials(OfficialsLists& lists);

// The window's rules; each returns the message to show, empty when done.
// `selected` is the index chosen in the list moved from, -1 for none.
std::string MoveOfficialToGame(OfficialsLists& lists, int selected, OfficialRole role);
std::string MoveOfficialFromGame(OfficialsLists& lists, int selected, OfficialRole role);
std::string AddOfficial(OfficialsLists& lists, std::string_view typed);

} // namespace tf
