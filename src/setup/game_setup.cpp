/*
 * Reads and writes the Game Setup record's options as text and picks the period-length option from
 * stored lengths. The record's minor and attendance lines map to their options and back. Game and
 * period lengths map to a fixed 15, 17 or 20 minute option or to Other.
 */
#include "setup/game_setup.h"

namespace tf {

MinorOption minorOptionOfRecord(const std::string& line)
{
    if (line == "1.5")
        return MinorOption::Minutes15;
    // An empty minor line counts as 2 minutes, so a record without one still selects a length.
    if (line == "2" || line.empty())
        return MinorOption::Minutes2;
    return MinorOption::None;
}

AttendanceOption attendanceOptionOfRecord(const std::string& line)
{
    if (line == "Attendance")
        return AttendanceOption::Attendance;
    if (line == "Game Number")
        return AttendanceOption::GameNumber;
    return AttendanceOption::None;
}

const char* minorLengthText(MinorOption option) { return option == MinorOption::Minutes15 ? "1.5" : "2"; }

const char* attendanceKindText(AttendanceOption option)
{
    return option == AttendanceOption::GameNumber ? "Game Number" : "Attendance";
}

PeriodOptionChoice periodOptionOf(const PeriodLengths& lengths)
{
    PeriodOptionChoice choice;
    auto allPeriods = [&](int minutes) {
        return lengths.period(1) == minutes && lengths.period(2) == minutes && lengths.period(3) == minutes;
    };
    bool fixedLength = false;
    // A game length of exactly three periods of 15, 17 or 20 minutes is fixed. For example, 3600 s
    // matches 20, and periods of 20, 20, 20 give Minutes20. Periods of 20, 20, 15 leave None. A
    // length such as 3000 s matches none of them and gives Other.
    for (int minutes : {15, 17, 20}) {
        if (lengths.GameLengthSeconds != 3 * 60 * minutes)
            continue;
        fixedLength = true;
        if (allPeriods(minutes))
            choice.byGameLength = optionOfMinutes(minutes);
    }
    if (!fixedLength)
        choice.byGameLength = PeriodOption::Other;
    // The middle period is compared with both neighbours, so 15, 15, 17 sets this flag even when
    // byGameLength is None.
    choice.otherForUnequalPeriods
        = lengths.period(2) != lengths.period(1) || lengths.period(2) != lengths.period(3);
    return choice;
}

int minutesOfOption(PeriodOption option)
{
    switch (option) {
    case PeriodOption::Minutes15: return 15;
    case PeriodOption::Minutes17: return 17;
    case PeriodOption::Minutes20: return 20;
    default: return 0;
    }
}

PeriodOption optionOfMinutes(int minutes)
{
    switch (minutes) {
    case 15: return PeriodOption::Minutes15;
    case 17: return PeriodOption::Minutes17;
    case 20: return PeriodOption::Minutes20;
    default: return PeriodOption::None;
    }
}

} // namespace tf
