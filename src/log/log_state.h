#pragma once

#include <array>
#include <cstdint>

namespace tf {

// Shared values of this part of the program that other parts read or set.
struct LogState {
    // Goals counted from both grids, slots periods 1, 2, 3 and all overtimes.
    std::array<std::int16_t, 4> HomePeriodGoals{};
    std::array<std::int16_t, 4> VisitingPeriodGoals{};
    std::int16_t HomeGoals = 0;
    std::int16_t VisitingGoals = 0;

    std::int16_t ClearLogMode = 0;     // 1 the clear confirmation empties the main grid, 2 the overflow
    std::int16_t CalculatorTarget = 0; // 0 penalties, 1 goal, 2 three or more penalties, 3 penalty shot
};

} // namespace tf
