#pragma once

#include "log/game_log.h"
#include "setup/period_lengths.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tf {

// The number written at the start of a text: blanks skipped, an optional
// sign, digits and one decimal point; 0 when no number stands there
// ("17:00" reads as 17, "" as 0).
double NumericValue(std::string_view text);

// An elapsed time can be split into minutes and seconds when it is empty (a
// free line) or at least three characters long ("m:ss").
bool IsReadableTime(std::string_view time);

// Seconds from the start of the game to the start of the labelled period;
// 0 for a text that is no period label.
std::int32_t PeriodOffsetSeconds(const std::string& periodLabel, const PeriodLengths& lengths);

// The length in whole minutes of a labelled period; nullopt for a text
// that is no period label.
std::optional<int> PeriodMinutesOfLabel(const std::string& periodLabel, const PeriodLengths& lengths);

// The game seconds of a line: its period's offset plus its elapsed time; a
// free line counts as the game length; nullopt for a time that cannot be read.
std::optional<std::int32_t> GameSecondsAtRow(const GameLogGrid& grid, int line, const PeriodLengths& lengths);

// The first line (0-42) whose game seconds are smaller than those of the
// line before it (or whose time cannot be read); nullopt when all are in order.
std::optional<int> FirstLineOutOfOrder(const GameLogGrid& grid, const PeriodLengths& lengths);

// The elapsed time of the period from a countdown scoreboard reading.
struct ElapsedTime {
    int minutes = 0;
    int seconds = 0;
    std::string minutesText() const;
    std::string secondsText() const; // two digits
};
ElapsedTime ElapsedFromScoreboard(int periodMinutes, int scoreboardMinutes, int scoreboardSeconds);

} // namespace tf
