#pragma once

#include "store/data_store.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tf {

// Lengths in whole minutes of periods 1-3 and overtimes 1-11 (0 = overtime
// not set up), and the scheduled game length in seconds.
struct PeriodLengths {
    static constexpr int kCount = 14;
    std::array<std::int16_t, kCount> minutes{};
    std::int32_t GameLengthSeconds = 0;
    // The program has these lengths: read whole from their file, written
    // there by a loader, or entered in this run. Until then they are the
    // zeros of the start, which nothing may be counted from.
    bool held = false;

    std::int16_t period(int n) const { return minutes[n - 1]; }   // n = 1..3
    std::int16_t overtime(int n) const { return minutes[n + 2]; } // n = 1..11
};

// The period label's length in minutes ("1".."3", "OT", "OT2".."OT11"),
// or -1 for a label that is none of the fourteen.
int periodIndexOfLabel(const std::string& label);
// The overtime number of "OT" or "OT1" (1) and "OT2".."OT11"; 0 for any other text.
int overtimeNumber(const std::string& label);
// The label of length index 0..13.
std::string periodLabelOf(int index);

// Reads the fifteen numbers, which are then held; false (lengths as far as
// read) on a failure.
bool ReadPeriodLengths(const DataStore& store, PeriodLengths& lengths);
DataWriter PeriodLengthsWriter(const PeriodLengths& lengths);
bool SavePeriodLengths(const DataStore& store, const PeriodLengths& lengths);

// 60 x the sum of all fourteen lengths, in 32 bits so that no sum overflows.
std::int32_t gameLengthOf(const PeriodLengths& lengths);

// Three periods of the given length, no overtime, and their game length:
// the lengths a choice of the game setup enters.
PeriodLengths fixedPeriodLengths(int minutes);

// The whole number a length box holds: the number at the start of its text
// (blanks ignored), rounded down; 0 when it does not begin with a number.
// A number beyond the file's 16-bit range is held at the nearest end of it.
std::int16_t lengthOfBox(const std::string& text);

// What the period-lengths window's Enter stores: the fourteen lengths from
// their boxes with their game length, and the label of the last overtime
// set up, which becomes the current period (none when no overtime is).
struct PeriodLengthsEntry {
    PeriodLengths lengths;
    std::optional<std::string> currentPeriod;
};
PeriodLengthsEntry EnterPeriodLengths(const std::array<std::string, PeriodLengths::kCount>& boxes);
std::optional<std::string> lastOvertimeSetUp(const PeriodLengths& lengths);

} // namespace tf
