/*
 * Turns log time cells into seconds since the game began and checks that log lines run in time
 * order. A cell's time is split into minutes and the last two characters as seconds. The lengths
 * of earlier periods are then added. ElapsedFromScoreboard turns a countdown clock reading into
 * time elapsed in the period.
 */
#include "log/game_time.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace tf {

// A lenient parse of the leading number. Spaces and tabs are skipped anywhere, a sign is taken
// only first, one point is allowed, and reading stops at any other character. For example, " 1
// 2.5x" gives 12.5, while "-" or "abc" gives 0.
double NumericValue(std::string_view text)
{
    std::string number;
    bool digitsStarted = false;
    bool point = false;
    for (char c : text) {
        if (c == ' ' || c == '\t')
            continue;
        if ((c == '+' || c == '-') && number.empty()) {
            number += c;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            number += c;
            digitsStarted = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digitsStarted)
        return 0;
    return std::strtod(number.c_str(), nullptr);
}

// A time of one or two characters cannot hold the ":ss" ending that GameSecondsAtRow cuts off.
bool IsReadableTime(std::string_view time) { return time.empty() || time.size() >= 3; }

std::int32_t PeriodOffsetSeconds(const std::string& periodLabel, const PeriodLengths& lengths)
{
    // An index of zero or less leaves the loop unrun, giving an offset of 0.
    int index = periodIndexOfLabel(periodLabel);
    std::int32_t offset = 0;
    for (int i = 0; i < index; ++i)
        offset += 60 * static_cast<std::int32_t>(lengths.minutes[i]);
    return offset;
}

std::optional<int> PeriodMinutesOfLabel(const std::string& periodLabel, const PeriodLengths& lengths)
{
    int index = periodIndexOfLabel(periodLabel);
    if (index < 0)
        return std::nullopt;
    return lengths.minutes[index];
}

static std::int32_t clampToInt32(double value)
{
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, lo, hi));
}

std::optional<std::int32_t> GameSecondsAtRow(const GameLogGrid& grid, int line, const PeriodLengths& lengths)
{
    const std::string& time = grid.cell(line, logcol::ExpiredTime);
    // An empty (free) line counts as the game's end, so free lines must follow every written line
    // to stay in order.
    if (time.empty())
        return lengths.GameLengthSeconds;
    if (!IsReadableTime(time))
        return std::nullopt;
    // For example, "12:34" in the period at index 1 with a 20-minute first period gives 1200 + 720
    // + 34 = 1954.
    auto minutes = static_cast<std::int64_t>(NumericValue(std::string_view(time).substr(0, time.size() - 3)));
    auto seconds = static_cast<std::int64_t>(NumericValue(std::string_view(time).substr(time.size() - 2)));
    double total = static_cast<double>(PeriodOffsetSeconds(grid.cell(line, logcol::LogPeriod), lengths))
        + 60.0 * static_cast<double>(minutes) + static_cast<double>(seconds);
    return clampToInt32(total);
}

std::optional<int> FirstLineOutOfOrder(const GameLogGrid& grid, const PeriodLengths& lengths)
{
    // Starting from 0 means equal times count as in order. The first unreadable line, or the first
    // line earlier than the one before it, is returned.
    std::int32_t previous = 0;
    for (int line = 0; line < GameLogGrid::kLines; ++line) {
        auto seconds = GameSecondsAtRow(grid, line, lengths);
        if (!seconds || *seconds < previous)
            return line;
        previous = *seconds;
    }
    return std::nullopt;
}

std::string ElapsedTime::minutesText() const { return std::to_string(minutes); }

std::string ElapsedTime::secondsText() const
{
    char text[16];
    // The seconds are padded to two digits, so 5 becomes "05".
    std::snprintf(text, sizeof text, "%02d", seconds);
    return text;
}

// The scoreboard counts down. In a 20-minute period, 12:15 shown gives 20 − 12 − 1 = 7 minutes and
// 60 − 15 = 45 seconds elapsed, while 12:00 gives 8:00.
ElapsedTime ElapsedFromScoreboard(int periodMinutes, int scoreboardMinutes, int scoreboardSeconds)
{
    if (scoreboardSeconds > 0)
        return {periodMinutes - scoreboardMinutes - 1, 60 - scoreboardSeconds};
    return {periodMinutes - scoreboardMinutes, 0};
}

} // namespace tf
