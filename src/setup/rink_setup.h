#pragma once

#include "store/data_store.h"

#include <array>
#include <string>

namespace tf {

// Scheduled game time, rink, attendance or game number, scorekeeper, game
// date, minor-penalty length ("1.5" or "2"), "Attendance" or "Game Number".
struct RinkSetup {
    static constexpr int kCount = 7;
    std::array<std::string, kCount> RinkTimeAtt;
};

// Start-up check: a missing or short file is written anew with the values
// read so far followed by empty texts.
void EnsureAttendanceFile(const DataStore& store);
bool ReadRinkSetup(const DataStore& store, RinkSetup& setup);
bool SaveRinkSetup(const DataStore& store, const RinkSetup& setup);
void ClearRinkSetup(RinkSetup& setup);

} // namespace tf
