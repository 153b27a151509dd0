#pragma once

#include "store/data_store.h"

#include <array>
#include <optional>
#include <string>

namespace tf {

// Quality scoring chances and face-offs won: twenty text cells, in groups
// of five (period 1, 2, 3, the overtimes, the group's total): home chances
// 0-4, visiting chances 5-9, home face-offs 10-14, visiting face-offs 15-19.
// The period cells hold what was typed; each total holds the sum of its
// four period cells.
struct QualityChances {
    static constexpr int kCells = 20;
    static constexpr int kGroups = 4;
    static constexpr int kGroupSize = 5;
    std::array<std::string, kCells> cells;

    static constexpr bool isTotal(int cell) { return cell % kGroupSize == kGroupSize - 1; }
};

// A total as the window writes it: a blank before a sum of 0 or more
// (" 7", " 2.5"), the minus sign before a negative one.
std::string QualityTotalText(double sum);

// Writes the four totals from their period cells.
void ComputeQualityTotals(QualityChances& chances);

// Empties every cell; the totals then read " 0".
void ClearQualityChances(QualityChances& chances);

// The period the entry windows default to once the window is left: "2"
// when only period 1's chances are filled in for both sides, "3" when only
// periods 1 and 2 are; nullopt leaves the current period as it is. A cell
// counts as filled when it holds any text, a 0 or a blank included.
std::optional<std::string> PeriodAfterQualityChances(const QualityChances& chances);

// Leaving the window: the cells saved, and the current period moved on (and
// saved) when the filled periods say so; the period is left as it is when
// the cells could not be written. Whoever leaves watches the saves.
void LeaveQualityChances(const DataStore& store, const QualityChances& chances, std::string& CurrentPeriod);

// The visiting side's chances cell of the current period, which takes the
// cursor when the window opens (the overtimes for any label but "1"-"3").
int QualityChancesFocusCell(const std::string& currentPeriod);

} // namespace tf
