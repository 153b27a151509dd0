/*
 * Fills the checklist's period and time left from the last game-log entry, and supplies the
 * fair-play captions, the fair-play line and a flash counter. ShowClockAtLastEntry first refreshes
 * the period lengths from their file. It then finds the last entry line and lets clockLeftAt turn
 * that line's elapsed time into time remaining in its period. Any step that fails returns early,
 * leaving the checklist's period and time left as they were.
 */
#include "print/checklist.h"

#include "core/session.h"
#include "log/game_time.h"
#include "print/sheet_text.h"

#include <cmath>

namespace tf {

namespace {

constexpr int kFlashCountLimit = 2000;

// Counts characters as split by characters(), not bytes.
std::string firstCharacters(const std::string& text, std::size_t count)
{
    return joinCharacters(characters(text), 0, count);
}

} // namespace

std::optional<int> lastEntryLine(const GameLogGrid& grid)
{
    std::optional<int> free = FirstFreeLineOf(grid, GameLogGrid::kLines - 1);
    if (!free || *free == 0)
        return std::nullopt;
    return *free - 1;
}

std::optional<ClockAtEntry> clockLeftAt(
    const std::string& period, const std::string& elapsed, const PeriodLengths& lengths)
{
    std::optional<int> minutes = PeriodMinutesOfLabel(period, lengths);
    if (!minutes || elapsed.size() < 3)
        return std::nullopt;
    // Everything before the last three characters is read as minutes and the last two as seconds.
    // For example, "12:34" is 754 seconds, and in a 20-minute period 1200 − 754 leaves 446, shown
    // as "7:26".
    double seconds = 60 * NumericValue(std::string_view(elapsed).substr(0, elapsed.size() - 3))
        + NumericValue(std::string_view(elapsed).substr(elapsed.size() - 2));
    double remainder = 60.0 * *minutes - seconds;
    // Past the period's end there is no time left to show; a time beyond any
    // period's length is no time at all.
    if (!(remainder >= 0 && remainder < 1e9))
        return std::nullopt;
    // Fractional seconds are rounded to the nearest whole second before splitting into minutes and
    // seconds.
    long left = std::lround(remainder);
    long s = left % 60;
    std::string secondsText = (s < 10 ? "0" : "") + std::to_string(s);
    return ClockAtEntry{period, std::to_string(left / 60) + ":" + secondsText};
}

void ShowClockAtLastEntry(Session& session, const DataStore& store)
{
    const GameLogGrid& grid = session.gameLog;
    // An empty log shows no clock, and the period lengths are not read at all.
    if (IsFreeLine(grid, 0))
        return;
    // A spoilt file leaves the lengths in memory as they were, which count
    // when the program holds them.
    PeriodLengths read = session.lengths;
    if (ReadPeriodLengths(store, read))
        session.lengths = read;
    else if (!session.lengths.held)
        return;
    std::optional<int> line = lastEntryLine(grid);
    if (!line)
        return;
    std::optional<ClockAtEntry> clock = clockLeftAt(
        grid.cell(*line, logcol::LogPeriod), grid.cell(*line, logcol::ExpiredTime), session.lengths);
    if (!clock)
        return;
    // Both values are set together, and only when every step succeeded.
    session.print.checklist.timeLeft = clock->timeLeft;
    session.print.checklist.period = clock->period;
}

// The Yes caption keeps 14 characters of the name, the No caption 15.
std::string fairPlayYesCaption(const std::string& teamName) { return firstCharacters(teamName, 14) + "  ...Yes"; }
std::string fairPlayNoCaption(const std::string& teamName) { return firstCharacters(teamName, 15) + "  ...No"; }

std::string fairPlayLine(const std::string& visitingCode, const std::string& VisitingFairPlay,
    const std::string& homeCode, const std::string& HomeFairPlay)
{
    // For example, codes "VIS" and "HOM" with "Y" and "N" give "VIS:Y   HOM:N": visiting first,
    // three blanks between.
    return visitingCode + ":" + VisitingFairPlay + "   " + homeCode + ":" + HomeFairPlay;
}

bool ChecklistFlashTick(int& count)
{
    // The count runs up to 2000 and falls back to 0 on the tick after. The result is true on even
    // counts.
    ++count;
    if (count > kFlashCountLimit)
        count = 0;
    return count % 2 == 0;
}

} // namespace tf
