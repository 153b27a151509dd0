#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tf {

class DataStore;

// The game's start and end times, as the main menu and the printing
// checklist show them: a time is either not set (its stamp buttons shown)
// or set (its boxes shown, holding the text).
struct GameTimes {
    std::string GameStartTime;
    std::string GameEndTime;
    bool startSet = false;
    bool endSet = false;
    // The program has the time: read whole from its file, written there by
    // its loader, or stamped, typed or cleared in this run. A file left as it
    // is since the start gives it none.
    bool startHeld = false;
    bool endHeld = false;
};

// The clock text without its seconds and the blank before AM or PM
// ("7:05:32 PM" gives "7:05PM"); nullopt when the hour is not followed by a
// colon at the second or third character.
std::optional<std::string> ClockTimeText(std::string_view clockText);

bool SaveGameStartTime(const DataStore& store, const GameTimes& times);
bool SaveGameEndTime(const DataStore& store, const GameTimes& times);
// Reads the one time; when the file cannot be read it is written anew from
// memory and false is returned. Either way the time is held, unless the file
// is left as it is.
bool ReadGameStartTime(const DataStore& store, GameTimes& times);
bool ReadGameEndTime(const DataStore& store, GameTimes& times);

} // namespace tf
