/*
 * Works out how much overtime was played and, from it and the period lengths, each goaltender's
 * minutes and periods played. ComputeOvertimePlayed reads the lengths, the last used line of the
 * main game log and the final score. Its result is passed to ComputeGoalieMinutes, which writes
 * the time and periods-played cells of one side's goaltenders in the shots grid. Second counts
 * that do not fit in 16 bits are treated as 0.
 */
#include "scoring/goalie_minutes.h"

#include "log/game_time.h"
#include "teams/teams_state.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tf {

namespace {

constexpr int kOvertimes = 11;

bool fitsInt16(std::int64_t value)
{
    return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
}

// A period counts when its SOG cell holds a positive number or exactly "0";
// a negative number counts against the others, as it stands.
double periodFlag(const std::string& cell)
{
    // The text "0" is tested before conversion so that a recorded zero counts as a period played.
    if (cell == "0")
        return 1;
    double value = NumericValue(cell);
    return value > 0 ? 1 : value;
}

} // namespace

OvertimePlayed ComputeOvertimePlayed(const std::optional<PeriodLengths>& lengths, const GameLogGrid& mainLog,
    int homeGoals, int visitingGoals)
{
    if (!lengths)
        return {};
    const PeriodLengths& l = *lengths;
    std::int64_t regularMinutes = std::int64_t(l.period(1)) + l.period(2) + l.period(3);
    // Seconds beyond regulation: GameLengthSeconds 3900 with three 20-minute periods gives 3900 -
    // 3600 = 300.
    std::int64_t scheduled = std::int64_t(l.GameLengthSeconds) - 60 * regularMinutes;

    bool anyOvertime = false;
    for (int k = 1; k <= kOvertimes; ++k)
        anyOvertime = anyOvertime || l.overtime(k) > 0;

    std::int64_t seconds = 0;
    bool determined = false;
    bool tookGoal = false;
    std::string goalPeriod;
    std::int64_t goalSeconds = 0;
    if (l.overtime(1) > 0) {
        // The last goal is read from the line just above the first free line.
        std::optional<int> firstFree = FirstFreeLineOf(mainLog, GameLogGrid::kLines - 1);
        if (firstFree == 0)
            return {}; // an empty log tells nothing
        // When no free line is found, or the last line has no team, no goal is taken and the
        // overtimes set up are counted in full.
        if (firstFree && !mainLog.cell(*firstFree - 1, logcol::GoalTeam).empty()) {
            const std::string& time = mainLog.cell(*firstFree - 1, logcol::ExpiredTime);
            if (time.size() < 3)
                return {};
            goalPeriod = mainLog.cell(*firstFree - 1, logcol::LogPeriod);
            // The time is minutes, a separator and two digits of seconds: "2:35" gives 60 * 2 + 35
            // = 155.
            goalSeconds = 60 * static_cast<std::int64_t>(NumericValue(time.substr(0, time.size() - 3)))
                + static_cast<std::int64_t>(NumericValue(time.substr(time.size() - 2)));
            tookGoal = true;
        }
    }
    if (tookGoal) {
        // A last goal outside an overtime leaves the result undetermined, so it counts 0 rather
        // than the scheduled overtime.
        if (int k = overtimeNumber(goalPeriod); k > 0) {
            seconds = goalSeconds;
            // Earlier overtimes count in full: a goal at 2:35 of OT2 after a 5-minute OT1 gives
            // 155 + 300 = 455 seconds.
            for (int earlier = 1; earlier < k; ++earlier)
                seconds += 60 * std::int64_t(l.overtime(earlier));
            determined = true;
        }
    } else if (anyOvertime) {
        seconds = scheduled;
        determined = true;
    }
    if (!determined || !fitsInt16(seconds))
        seconds = 0;

    OvertimePlayed played;
    // Minutes round down even for negative seconds, which keeps the seconds in 0 to 59: -61 gives
    // -2 minutes and 59 seconds.
    std::int64_t minutes = seconds >= 0 ? seconds / 60 : -((-seconds + 59) / 60);
    played.minutes = static_cast<int>(minutes);
    played.seconds = static_cast<int>(seconds - 60 * minutes);
    if (homeGoals == visitingGoals) {
        // A tie replaces the minutes with every overtime minute set up (3900 / 60 - 60 = 5); the
        // seconds worked out above are kept.
        std::int64_t overtimeMinutes = std::int64_t(l.GameLengthSeconds) / 60 - regularMinutes;
        played.minutes = fitsInt16(overtimeMinutes) ? static_cast<int>(overtimeMinutes) : 0;
    }
    return played;
}

void ComputeGoalieMinutes(TeamSide side, GoalieShotsCells& cells, const std::array<bool, kGoaliesPerSide>& named,
    bool automatic, const PeriodLengths& lengths, OvertimePlayed overtime)
{
    for (int g = 1; g <= kGoaliesPerSide; ++g) {
        GoalieCells goalie = goalieCells(side, g);
        // A goaltender without a name has its shots, time and periods played cleared, even when
        // automatic is off.
        if (!named[g - 1]) {
            for (int period = 1; period <= kGridPeriods; ++period)
                cells[goalie.shots(period)].clear();
            cells[goalie.time].clear();
            cells[goalie.periodsPlayed].clear();
            continue;
        }
        if (!automatic)
            continue;
        double flags[kGridPeriods];
        for (int period = 1; period <= kGridPeriods; ++period)
            flags[period - 1] = periodFlag(cells[goalie.shots(period)]);
        double count = flags[0] + flags[1] + flags[2] + flags[3];
        // A goaltender with no counted period keeps whatever time and periods played it already
        // had.
        if (count <= 0)
            continue;
        // Flags 1, 1, 0, 1 with 20-minute periods and 3:07 of overtime give 43 minutes and the
        // time "43:07".
        double minutes = lengths.period(1) * flags[0] + lengths.period(2) * flags[1]
            + lengths.period(3) * flags[2] + overtime.minutes * flags[3];
        double overtimeFlag = flags[3];
        std::string secondsPart;
        // The seconds come only from the overtime. A negative overtime flag leaves secondsPart
        // empty, so the time cell is not rewritten.
        if (overtimeFlag == 1 && overtime.seconds > 9)
            secondsPart = ":" + std::to_string(overtime.seconds);
        else if (overtimeFlag == 1 && overtime.seconds >= 1)
            secondsPart = ":0" + std::to_string(overtime.seconds);
        else if (overtimeFlag == 1 && overtime.seconds == 0)
            secondsPart = ":00";
        else if (overtimeFlag == 0)
            secondsPart = ":00";
        if (!secondsPart.empty())
            cells[goalie.time] = DecimalText(roundHalfEven(minutes)) + secondsPart;
        // The count is capped at 3, so a goaltender credited with all three periods and the
        // overtime shows 3.
        cells[goalie.periodsPlayed] = DecimalText(roundHalfEven(std::min(count, 3.0)));
    }
}

} // namespace tf
