#pragma once

#include "setup/period_lengths.h"

#include <string>

namespace tf {

// The Game Setup window's option buttons, the record of the game's
// settings that other parts read (the penalty entry and the power-play
// calculator read the minor length).
enum class MinorOption { None, Minutes15, Minutes2 }; // 1.5 or 2 minutes
enum class AttendanceOption { None, Attendance, GameNumber };
enum class PeriodOption { None, Minutes15, Minutes17, Minutes20, Other };

struct GameSetupOptions {
    MinorOption minor = MinorOption::None;
    AttendanceOption attendance = AttendanceOption::None;
    PeriodOption period = PeriodOption::None;
    bool autoDate = false;
};

// The options that the record's minor-length and attendance-kind lines
// select; None selects nothing (and leaves a selected option as it is).
MinorOption minorOptionOfRecord(const std::string& line);
AttendanceOption attendanceOptionOfRecord(const std::string& line);

// The record's texts for a chosen option.
const char* minorLengthText(MinorOption option);     // "1.5" or "2"
const char* attendanceKindText(AttendanceOption option); // "Attendance" or "Game Number"

// The period-length option that opening the Game Setup window selects from
// the lengths on file: first by the game length (None when it is a fixed
// length whose periods differ from it), then "Other" when the middle period
// differs from either neighbour.
struct PeriodOptionChoice {
    PeriodOption byGameLength = PeriodOption::None;
    bool otherForUnequalPeriods = false;
};
PeriodOptionChoice periodOptionOf(const PeriodLengths& lengths);

// Minutes of a fixed-length option (15, 17, 20), 0 for the others.
int minutesOfOption(PeriodOption option);
PeriodOption optionOfMinutes(int minutes); // None for any other length

} // namespace tf
