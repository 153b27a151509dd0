#pragma once

#include "log/game_log.h"
#include "penalties/penalty_entry.h"
#include "teams/game_teams.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tf {

inline constexpr int kOutbreakLines = 12;
// What a line's player and penalty boxes show until one is chosen.
inline constexpr const char* kSelectPlayerText = "Select Player Here";
inline constexpr const char* kSelectPenaltyText = "Select Penalty Here";

// One line of the three-or-more window as its controls stand.
struct OutbreakLine {
    bool selected = false;
    Side side = Side::None;
    std::string player = kSelectPlayerText;
    std::string infraction = kSelectPenaltyText;
    LengthChoice length = LengthChoice::Minor;
    bool tenMinutes = false;
    bool gameMisconduct = false;
    bool gameDisqualification = false;
};

// The twelve lines and the one period and time they share.
struct OutbreakEntry {
    std::array<OutbreakLine, kOutbreakLines> lines;
    std::string period;
    std::string minutes;
    std::string seconds;
};

// The hover check of the selected lines: the text of the last check that
// fails (for one line the length after the side), none when all pass.
std::optional<std::string> OutbreakLineCheck(const OutbreakEntry& entry);

// The selected lines written in window order, all placed first. A selected
// line without a side or a length, or a log without room for every line,
// refuses the whole entry with its message and writes nothing.
struct OutbreakWrite {
    std::optional<std::string> refusal;
    std::vector<LogLine> places;
};
OutbreakWrite WriteOutbreak(const OutbreakEntry& entry, GameLogGrid& main, GameLogGrid& overflow,
    const TeamCodes& codes, double MinorPenaltyMinutes);

} // namespace tf
