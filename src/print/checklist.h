#pragma once

#include "log/game_log.h"
#include "setup/period_lengths.h"

#include <optional>
#include <string>

namespace tf {

struct Session;
class DataStore;

// The clock at a game-log entry: its period label and the minutes and
// two-digit seconds left in that period ("4:26").
struct ClockAtEntry {
    std::string period;
    std::string timeLeft;
};

// The last entry of the main grid is the line before its first free line;
// none when the grid's first line is free or no line of it is (the overflow
// is then in use).
std::optional<int> lastEntryLine(const GameLogGrid& grid);

// The time left in the period of an entry; none when the label is none of
// the fourteen, the elapsed time is shorter than three characters ("m:ss"),
// or the time lies past the period's end (or the overtime has no length).
std::optional<ClockAtEntry> clockLeftAt(
    const std::string& period, const std::string& elapsed, const PeriodLengths& lengths);

// Puts the period and the time left at the last entry into the checklist,
// after reading the period lengths again from their file (which replace
// those in memory). Anything that fails leaves the checklist as it was.
void ShowClockAtLastEntry(Session& session, const DataStore& store);

// The captions of the fair-play window's options for a team:
// "Wolf Lake Fall  ...Yes" and "Wolf Lake Falls  ...No".
std::string fairPlayYesCaption(const std::string& teamName);
std::string fairPlayNoCaption(const std::string& teamName);

// The fair-play line of the scoresheet: each team's code, a colon and its
// Yes or No, visitors first ("MR:  Yes    WLF:  No ").
std::string fairPlayLine(const std::string& visitingCode, const std::string& VisitingFairPlay,
    const std::string& homeCode, const std::string& HomeFairPlay);

// One tick of the checklist's flash timer; true when the frame's caption is
// then yellow (and the label below it grey), false for the reverse.
bool ChecklistFlashTick(int& count);

} // namespace tf
