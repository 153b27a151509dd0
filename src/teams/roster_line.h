#pragma once

#include "core/named_text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// The roster window's grade and position lists, "NA" first.
const std::vector<std::string>& gradeChoices();
const std::vector<std::string>& positionChoices();

// "Center" gives "C" ... "Right Wing" gives "RW"; "NA" (or no choice) one blank.
std::string positionCode(std::string_view word);
// The list word of a position code; empty for a blank or unknown code.
std::string positionWord(std::string_view code);

// Number, a blank, the name, four blanks, the grade (two blanks when none),
// two blanks and the position code (one blank when none).
std::string makeRosterLine(std::string_view number, std::string_view name, std::string_view gradeWord,
    std::string_view positionWord);

// The line less its last seven characters (a shorter line whole).
std::string PlayerText(std::string_view line);
bool isGoaltender(std::string_view line);

// A player's text ("17 Jean-Philippe Castellanos-Vega") as the sheets and
// windows show it: taken apart as splitPlayerName does, so that a line too
// long for its room first shows the first name as its initial
// ("17 J. Castellanos-Vega") and only then cuts the surname; the number and
// the blanks stay whole. A text that does not come apart so (no first name,
// or one that does not begin with a letter) keeps its number and its blank
// whole, when it begins with two characters and a blank, and may have all
// the rest shortened.
NamedText PlayerLine(std::string_view text);
// A roster line ("12 Noah Fenske    Jr  F") as the sheets print it: its
// player as PlayerLine has him, and the grade and position, which follow
// the name after two blanks or more, whole.
NamedText RosterLineText(std::string_view line);

// A roster line taken apart for editing; grade and position are list words,
// empty when the line holds blanks there.
struct RosterFields {
    std::string number;
    std::string name;
    std::string grade;
    std::string position;
    bool operator==(const RosterFields&) const = default;
};
RosterFields splitRosterLine(std::string_view line);

// What the add button makes of the typed entry.
struct PlayerEntry {
    std::optional<std::string> line;    // the roster line to add
    std::optional<std::string> message; // message box text
    bool refused = false;               // boxes stay as typed, nothing is written
};
PlayerEntry checkPlayerEntry(std::string_view numberTyped, std::string_view nameTyped,
    std::string_view gradeWord, std::string_view positionWord);

} // namespace tf
