#pragma once

#include "core/named_text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace tf {

enum class TeamSide; // teams/teams_state.h

// The goaltender shots grid: 76 text cells, each holding what was typed (or
// what the grid computed). Six goaltenders (three a side) have ten cells
// each: shots on goal (SOG) and saves (SV) of period 1, 2, 3 and all
// overtimes together, alternating, then the SOG and SV totals. Twelve more
// cells hold each goaltender's periods played and playing time ("m:ss"),
// and four the empty nets.
inline constexpr int kGoalieShotsCellCount = 76;
using GoalieShotsCells = std::array<std::string, kGoalieShotsCellCount>;

// Where one goaltender's cells stand in the grid.
struct GoalieCells {
    int first = 0;         // SOG of period 1; the row's ten cells follow
    int periodsPlayed = 0; // "# of Per Played"
    int time = 0;          // "Min : Sec"

    // period 1, 2, 3, or 4 for all overtimes together
    int shots(int period) const { return first + 2 * (period - 1); }
    int saves(int period) const { return first + 2 * (period - 1) + 1; }
    int totalShots() const { return first + 8; }
    int totalSaves() const { return first + 9; }
};

inline constexpr int kGoaliesPerSide = 3;
inline constexpr int kGridPeriods = 4; // periods 1, 2, 3 and the overtimes

// Goaltender 1 (the starter), 2 or 3 of a side.
GoalieCells goalieCells(TeamSide side, int goalie);

namespace shotcell {
inline constexpr int HomeEmptyNetShots = 48;     // taken by the visitors on the home team's empty net
inline constexpr int HomeEmptyNetSaves = 49;     // never shown
inline constexpr int VisitingEmptyNetShots = 50; // taken by the home team on the visitors' empty net
inline constexpr int VisitingEmptyNetSaves = 51; // never shown
} // namespace shotcell

// The number a cell holds: the number at the start of its text, 0 when none.
double cellValue(const GoalieShotsCells& cells, int index);

// One cell summed over a side's three goaltenders; `cellOf` picks it from
// each goaltender's cells.
double SumOverGoalies(
    const GoalieShotsCells& cells, TeamSide side, const std::function<int(const GoalieCells&)>& cellOf);

// A computed figure as the grid writes it: "0", "12", "1.5", "-3".
std::string DecimalText(double value);

// Rounds to the nearest whole number, a half to the even neighbour.
double roundHalfEven(double value);

// Writes the twelve SOG and SV totals from the period cells.
void ComputeGoalieTotals(GoalieShotsCells& cells);

// The ten team shots: home shots in periods 1, 2, 3, the overtimes and the
// home total, then the same for the visitors. A team's shots of a period
// are the SOG of the three goaltenders it shot at.
struct TeamShots {
    static constexpr int kCount = 10;
    std::array<std::int16_t, kCount> values{};

    std::int16_t home(int period) const { return values[period - 1]; } // 1..4
    std::int16_t homeTotal() const { return values[4]; }
    std::int16_t visiting(int period) const { return values[period + 4]; }
    std::int16_t visitingTotal() const { return values[9]; }
};

// While the grid is edited the shots on an empty net count in the totals
// only; the save adds them to period 3 too, so that the saved periods add up
// to the saved totals. Each figure is rounded and held within 16 bits.
TeamShots TeamShotsAfterChange(const GoalieShotsCells& cells);
TeamShots TeamShotsOnSave(const GoalieShotsCells& cells);

// Stored team shots of either kind as the save counts them: what a side's
// stored total holds beyond its four periods is the shots on an empty net
// that the edit kept in the total only, and they belong to period 3. Saved
// shots come back as they are.
TeamShots TeamShotsAsSaved(const TeamShots& stored);

// The last regular period (0-3) in which goaltender 1 or 2 of either side
// has a positive SOG or SV figure.
std::int16_t FindLastPeriodWithShots(const GoalieShotsCells& cells);

// The grid's period column of a period label: 0-2 for "1" to "3", 3 (the
// overtimes) for any other text.
int GridPeriodOfLabel(const std::string& periodLabel);

// The cell that takes the cursor when the window opens: the home starter's
// SOG of the current period (overtimes for any label but "1", "2", "3").
int ShotsFocusCell(const std::string& currentPeriod);

// The grid column (0-3, the overtimes 3) marked for the current period; -1
// for a label that is no period.
int HighlightedShotsPeriod(const std::string& currentPeriod);

// "Shots on Moose River's Empty Net", "Shots on Wolf Lake Falls' Empty Net".
NamedText EmptyNetCaption(const std::string& teamName);

} // namespace tf
