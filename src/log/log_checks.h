#pragma once

#include "log/game_log.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// The lines (0-32) whose time cell holds only ":", which leaving the log
// repairs to "0:00" after asking for the time.
std::vector<int> ColonOnlyTimes(const GameLogGrid& grid);

// A penalty text names its length right after its first "(": "2", "5", "0"
// or "1.5".
bool PenaltyTextFormatOk(std::string_view penaltyText);

// What the check of a grid's penalty lines found at its first faulty line.
enum class PenaltyFault {
    None,
    CodeAlone, // a side's code without player and penalty text
    Format,    // a player without penalty text, or a penalty text of the wrong form
};
struct PenaltyCheck {
    PenaltyFault fault = PenaltyFault::None;
    int line = 0;
};
// The main grid reports a code alone; the overflow grid lets it pass.
PenaltyCheck CheckPenaltyLines(const GameLogGrid& grid, bool reportCodeAlone);

// A used line, then a free one, then a used one again: printing stops above
// such a gap.
bool HasEmptyTimeGap(const GameLogGrid& grid);

// The first line (0-42) whose time cell cannot be split into minutes and seconds.
std::optional<int> FirstUnreadableTime(const GameLogGrid& grid);

} // namespace tf
