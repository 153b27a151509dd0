#pragma once

#include "store/data_store.h"

#include <array>
#include <cstdint>
#include <string>

namespace tf {

// Lengths in whole minutes of periods 1-3 and overtimes 1-11 (0 = overtime
// not set up), and the scheduled game length in seconds.
struct PeriodLengths {
    static constexpr int kCount = 14;
    std::array<std::int16_t, kCount> minutes{};
    std::int32_t GameLengthSeconds = 0;

    std::int16_t period(int n) const { return minutes[n - 1]; }   // n = 1..3
    std::int16_t overtime(int n) const { return minutes[n + 2]; } // n = 1..11
};

// The period label's length in minutes ("1".."3", "OT", "OT2".."OT11"),
// or -1 for a label that is none of the fourteen.
int periodIndexOfLabel(const std::string& label);

// Reads the fifteen numbers; false (lengths as far as read) on a failure.
bool ReadPeriodLengths(const DataStore& store, PeriodLengths& lengths);
DataWriter PeriodLengthsWriter(const PeriodLengths& lengths);
bool SavePeriodLengths(const DataStore& store, const PeriodLengths& lengths);

} // namespace tf
