/*
 * Shortens a clock text to its hour, minutes and AM/PM mark. It also saves and reads the game's
 * start and end times, marking each time held unless its file was left unreadable.
 */
#include "core/game_times.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"

namespace tf {

std::optional<std::string> ClockTimeText(std::string_view clockText)
{
    // Keeps the first hourAndMinutes characters and appends the last two: "10:05:32 PM" with 5
    // gives "10:05" + "PM".
    auto cut = [&](std::size_t hourAndMinutes) {
        std::string_view mark = clockText.size() >= 2 ? clockText.substr(clockText.size() - 2) : clockText;
        return std::string(clockText.substr(0, hourAndMinutes)) + std::string(mark);
    };
    std::optional<std::string> text;
    if (clockText.size() > 2 && clockText[2] == ':')
        text = cut(5);
    // A one-digit hour: "7:05:32 PM" gives "7:05PM". When neither colon position holds, the result
    // is nullopt.
    if (clockText.size() > 1 && clockText[1] == ':')
        text = cut(4);
    return text;
}

bool SaveGameStartTime(const DataStore& store, const GameTimes& times)
{
    return saveText(store, paths::GameStartTimeFile, times.GameStartTime);
}

bool SaveGameEndTime(const DataStore& store, const GameTimes& times)
{
    return saveText(store, paths::GameEndTimeFile, times.GameEndTime);
}

static bool readTime(const DataStore& store, const char* pathText, std::string& time, bool& held)
{
    const LoadOutcome outcome = loadOrCreate(store, pathText, {textField(time)});
    // Read and Created both leave the file and memory holding the same time, so the time is held;
    // Unreadable leaves held as it was rather than clearing it.
    if (outcome != LoadOutcome::Unreadable)
        held = true;
    return outcome == LoadOutcome::Read;
}

bool ReadGameStartTime(const DataStore& store, GameTimes& times)
{
    return readTime(store, paths::GameStartTimeFile, times.GameStartTime, times.startHeld);
}

bool ReadGameEndTime(const DataStore& store, GameTimes& times)
{
    return readTime(store, paths::GameEndTimeFile, times.GameEndTime, times.endHeld);
}

} // namespace tf
