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
};

// The clock text without its seconds and the blank before AM or PM
// ("7:05:32 PM" gives "7:05PM"); nullopt when the hour is not followed by a
// colon at the second or third character.
std::optional<std::string> ClockTimeText(std::string_view clockText);

bool SaveGameStartTime(const DataStore& store, const GameTimes& times);
bool SaveGameEndTime(const DataStore& store, const GameTimes& times);
// Reads the one time; when the file cannot be read it is written anew from
// memory and false is returned.
bool ReadGameStartTime(const DataStore& store, GameTimes& times);
bool ReadGameEndTime(const DataStore& store, GameTimes& times);

} // namespace tf
