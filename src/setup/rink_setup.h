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
    // Each text the program has: read whole from the file, or entered in
    // this run. A file left as it is since the start gives it none.
    std::array<bool, kCount> held{};
};

// Start-up check: a missing or short file is written anew with the values
// read so far followed by empty texts. `setup` keeps what was read, for a
// file that cannot be read when the game setup first fills its window.
void EnsureAttendanceFile(const DataStore& store, RinkSetup& setup);
// Reads the seven texts, which are then held.
bool ReadRinkSetup(const DataStore& store, RinkSetup& setup);
bool SaveRinkSetup(const DataStore& store, const RinkSetup& setup);
void ClearRinkSetup(RinkSetup& setup);

} // namespace tf
