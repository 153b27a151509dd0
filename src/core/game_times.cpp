#include "core/game_times.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"

namespace tf {

std::optional<std::string> ClockTimeText(std::string_view clockText)
{
    auto cut = [&](std::size_t hourAndMinutes) {
        std::string_view mark = clockText.size() >= 2 ? clockText.substr(clockText.size() - 2) : clockText;
        return std::string(clockText.substr(0, hourAndMinutes)) + std::string(mark);
    };
    std::optional<std::string> text;
    if (clockText.size() > 2 && clockText[2] == ':')
        text = cut(5);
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

bool ReadGameStartTime(const DataStore& store, GameTimes& times)
{
    return loadOrCreate(store, paths::GameStartTimeFile, {textField(times.GameStartTime)}) == LoadOutcome::Read;
}

bool ReadGameEndTime(const DataStore& store, GameTimes& times)
{
    return loadOrCreate(store, paths::GameEndTimeFile, {textField(times.GameEndTime)}) == LoadOutcome::Read;
}

} // namespace tf
