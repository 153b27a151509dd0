/*
 * Computes and clears the quality chances sheet, picks the period that follows from which periods
 * are filled in, saves the sheet and that period when the window is left, and names the cell the
 * cursor starts on.
 */
#include "scoring/quality_chances.h"

#include "core/current_period.h"
#include "log/game_time.h"
#include "scoring/goalie_shots.h"
#include "scoring/goaltending_files.h"
#include "store/data_paths.h"

namespace tf {

std::string QualityTotalText(double sum)
{
    std::string text = DecimalText(sum);
    // Sums of 7, 0 and -3 give " 7", " 0" and "-3".
    return sum >= 0 ? " " + text : text;
}

void ComputeQualityTotals(QualityChances& chances)
{
    for (int group = 0; group < QualityChances::kGroups; ++group) {
        int first = group * QualityChances::kGroupSize;
        double sum = 0;
        // The group's four period cells; group 2 sums cells 10-13 into its total, cell 14.
        for (int cell = first; cell < first + QualityChances::kGroupSize - 1; ++cell)
            sum += NumericValue(chances.cells[cell]);
        chances.cells[first + QualityChances::kGroupSize - 1] = QualityTotalText(sum);
    }
}

void ClearQualityChances(QualityChances& chances)
{
    for (std::string& cell : chances.cells)
        cell.clear();
    ComputeQualityTotals(chances);
}

std::optional<std::string> PeriodAfterQualityChances(const QualityChances& chances)
{
    auto filled = [&](std::initializer_list<int> cells) {
        for (int cell : cells)
            if (chances.cells[cell].empty())
                return false;
        return true;
    };
    auto empty = [&](std::initializer_list<int> cells) {
        for (int cell : cells)
            if (!chances.cells[cell].empty())
                return false;
        return true;
    };
    // Period 1 filled for both sides (cells 0 and 5) with periods 2, 3 and the overtimes empty;
    // face-off cells are never checked.
    if (filled({0, 5}) && empty({1, 2, 3, 6, 7, 8}))
        return "2";
    if (filled({0, 1, 5, 6}) && empty({2, 3, 7, 8}))
        return "3";
    return std::nullopt;
}

void LeaveQualityChances(const DataStore& store, const QualityChances& chances, std::string& CurrentPeriod)
{
    {
        // The watch covers the sheet's save alone; a failed write returns before the period moves
        // on.
        SaveWatch cells(store);
        SaveQualityChances(store, chances);
        if (cells.writeFailed())
            return;
    }
    if (auto next = PeriodAfterQualityChances(chances)) {
        CurrentPeriod = *next;
        SaveCurrentPeriod(store, CurrentPeriod);
    }
}

int QualityChancesFocusCell(const std::string& currentPeriod)
{
    // "2" gives 5 + 1 = 6, the visitors' period 2 chances; "OT" gives 5 + 3 = 8.
    return QualityChances::kGroupSize + GridPeriodOfLabel(currentPeriod);
}

} // namespace tf
