/*
 * Holds the cell layout of the goaltender shots grid and the arithmetic done on it: per-goaltender
 * totals, team shots by period, the last period with shots, and the cell and period the grid
 * focuses. kGoalies maps each side and goaltender number to its cells, and the other functions
 * reach the grid through goalieCells and cellValue. Team shots are packed per side, with the home
 * team's shots at offset 0, the visitors' at offset 5, and each side's total at offset + 4.
 */
#include "scoring/goalie_shots.h"

#include "log/game_time.h"
#include "teams/teams_state.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tf {

namespace {

// First cells of home goaltenders 1-3 and visiting goaltenders 1-3, with
// their periods-played and time cells.
constexpr std::array<GoalieCells, 6> kGoalies = {{
    {0, 40, 41},
    {10, 42, 43},
    {54, 52, 53},
    {20, 44, 45},
    {30, 46, 47},
    {66, 64, 65},
}};

std::int16_t toInt16(double value)
{
    constexpr double low = std::numeric_limits<std::int16_t>::min();
    constexpr double high = std::numeric_limits<std::int16_t>::max();
    // Values outside the 16-bit range are clamped to its ends, so 40000 becomes 32767.
    return static_cast<std::int16_t>(std::clamp(value, low, high));
}

TeamShots teamShots(const GoalieShotsCells& cells, bool onSave)
{
    TeamShots shots;
    // The home team shoots at the visiting goaltenders and the visitors' empty net.
    const struct {
        TeamSide goalies;
        int emptyNet;
        int offset;
    } sides[] = {
        {TeamSide::Visiting, shotcell::VisitingEmptyNetShots, 0},
        {TeamSide::Home, shotcell::HomeEmptyNetShots, 5},
    };
    for (const auto& side : sides) {
        double emptyNet = cellValue(cells, side.emptyNet);
        for (int period = 1; period <= kGridPeriods; ++period) {
            double sum = SumOverGoalies(cells, side.goalies, [period](const GoalieCells& g) { return g.shots(period); });
            // On save, the empty-net shots go into the third period and the total is the sum of
            // the stored periods, so the two agree. After a change, the total is the goaltender
            // totals plus the empty-net shots.
            if (onSave && period == 3)
                sum += emptyNet;
            shots.values[side.offset + period - 1] = toInt16(roundHalfEven(sum));
        }
        double total = 0;
        if (onSave) {
            for (int period = 0; period < kGridPeriods; ++period)
                total += shots.values[side.offset + period];
        } else {
            total = roundHalfEven(
                SumOverGoalies(cells, side.goalies, [](const GoalieCells& g) { return g.totalShots(); }) + emptyNet);
        }
        shots.values[side.offset + 4] = toInt16(total);
    }
    return shots;
}

bool positiveAny(const GoalieShotsCells& cells, std::initializer_list<int> indexes)
{
    return std::any_of(indexes.begin(), indexes.end(), [&](int i) { return cellValue(cells, i) > 0; });
}

} // namespace

GoalieCells goalieCells(TeamSide side, int goalie)
{
    // goalie is 1-based, and the visiting goaltenders start at index 3 of kGoalies.
    return kGoalies[(side == TeamSide::Home ? 0 : 3) + goalie - 1];
}

double cellValue(const GoalieShotsCells& cells, int index) { return NumericValue(cells[index]); }

double SumOverGoalies(
    const GoalieShotsCells& cells, TeamSide side, const std::function<int(const GoalieCells&)>& cellOf)
{
    double sum = 0;
    for (int g = 1; g <= kGoaliesPerSide; ++g)
        sum += cellValue(cells, cellOf(goalieCells(side, g)));
    return sum;
}

// std::nearbyint rounds in the current rounding mode; in the default mode, halves go to the even
// neighbour, 2.5 to 2 and 3.5 to 4.
double roundHalfEven(double value) { return std::nearbyint(value); }

std::string DecimalText(double value)
{
    if (value == 0)
        return "0"; // also for -0
    char text[32];
    // %.15g drops trailing zeros and the point for whole numbers: 43 gives "43" and 2.5 gives
    // "2.5".
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

void ComputeGoalieTotals(GoalieShotsCells& cells)
{
    // All six goaltenders are totalled, named or not.
    for (const GoalieCells& goalie : kGoalies) {
        double shots = 0;
        double saves = 0;
        for (int period = 1; period <= kGridPeriods; ++period) {
            shots += cellValue(cells, goalie.shots(period));
            saves += cellValue(cells, goalie.saves(period));
        }
        cells[goalie.totalShots()] = DecimalText(shots);
        cells[goalie.totalSaves()] = DecimalText(saves);
    }
}

TeamShots TeamShotsAfterChange(const GoalieShotsCells& cells) { return teamShots(cells, false); }
TeamShots TeamShotsOnSave(const GoalieShotsCells& cells) { return teamShots(cells, true); }

TeamShots TeamShotsAsSaved(const TeamShots& stored)
{
    TeamShots shots = stored;
    for (int offset : {0, 5}) {
        int periods = 0;
        for (int period = 0; period < kGridPeriods; ++period)
            periods += stored.values[offset + period];
        // A total short of its periods was held within 16 bits, or rounded
        // apart from them: nothing of it is missing from the periods.
        int beyond = stored.values[offset + 4] - periods;
        if (beyond > 0)
            shots.values[offset + 2] = toInt16(shots.values[offset + 2] + beyond);
    }
    return shots;
}

std::int16_t FindLastPeriodWithShots(const GoalieShotsCells& cells)
{
    std::int16_t last = 0;
    // Each later period overrides the earlier one, so the result is the last of periods 1-3 with a
    // positive value in the listed cells, or 0.
    if (positiveAny(cells, {0, 1, 10, 11, 20, 21, 30, 31}))
        last = 1;
    if (positiveAny(cells, {2, 3, 12, 13, 22, 23, 32, 33}))
        last = 2;
    if (positiveAny(cells, {4, 5, 14, 15, 24, 25, 34, 35}))
        last = 3;
    return last;
}

int GridPeriodOfLabel(const std::string& periodLabel)
{
    for (int period = 0; period < 3; ++period)
        if (periodLabel == std::to_string(period + 1))
            return period;
    // Every label other than "1", "2" and "3" maps to grid period 3, overtimes and shootout alike.
    return 3;
}

// There are two cells per grid period, so "2" focuses cell 2 and an overtime focuses cell 6.
int ShotsFocusCell(const std::string& currentPeriod) { return 2 * GridPeriodOfLabel(currentPeriod); }

int HighlightedShotsPeriod(const std::string& currentPeriod)
{
    int period = GridPeriodOfLabel(currentPeriod);
    // An overtime label highlights grid period 3; any other label outside 1-3, such as "SO", gives
    // -1.
    return period < 3 || currentPeriod.rfind("OT", 0) == 0 ? period : -1;
}

NamedText EmptyNetCaption(const std::string& teamName)
{
    // Possessive ending: "Hawks" gives "Shots on Hawks' Empty Net", a name already ending in "'s"
    // gets nothing added, and any other name gets "'s".
    std::string ending = "'s";
    if (teamName.ends_with("'s"))
        ending.clear();
    else if (teamName.ends_with('s'))
        ending = "'";
    return {{"Shots on "}, {teamName, true}, {ending + " Empty Net"}};
}

} // namespace tf
