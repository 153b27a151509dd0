/*
 * Builds the ten-cell game log lines for goals, penalty shots and shootouts and writes them into
 * the main grid or its overflow. Each builder fills only the columns its kind of line uses and
 * leaves the rest empty. Player texts pass through CleanPlayerText so the log matches what the
 * in-game counters search for. WriteLogLine asks FirstFreeLine for a place and only then copies
 * the line with WriteLineAt.
 */
#include "scoring/goal_lines.h"

#include "setup/sorted_list.h"

#include <utility>

namespace tf {

using namespace logcol;

std::string GoalTypeCode(const std::string& GoalTypeName)
{
    static const std::pair<const char*, const char*> codes[] = {
        {"Even Strength", "ES"}, {"Power Play", "PP"}, {"Short Handed", "SH"}, {"Empty Net", "EN"},
        {"Penalty Shot", "PS"}, {"Short Handed Empty Net", "ENSH"}, {"Shoot Out", "SO"},
    };
    // Names are matched exactly, case included; "Short Handed Empty Net" gives "ENSH".
    for (const auto& [name, code] : codes)
        if (GoalTypeName == name)
            return code;
    return GoalTypeName;
}

std::string CleanPlayerText(const std::string& text)
{
    std::string clean = trimBlanks(text);
    // At most one trailing mark is removed, and only in capitals: "  12 Player (C) " becomes "12
    // Player", while "(c)" stays.
    if (clean.size() >= 3) {
        std::string mark = clean.substr(clean.size() - 3);
        if (mark == "(A)" || mark == "(C)")
            clean = trimBlanks(clean.substr(0, clean.size() - 3));
    }
    return clean;
}

std::string ElapsedTimeText(const std::string& minutes, const std::string& seconds)
{
    return minutes + ":" + seconds;
}

GameLogLine RegularGoalLine(const GoalLineEntry& entry, const std::string& GoalTypeName)
{
    GameLogLine line;
    line[LogPeriod] = entry.period;
    line[ExpiredTime] = entry.time;
    line[GoalTeam] = entry.teamCode;
    line[GoalType] = GoalTypeCode(GoalTypeName);
    line[GoalScorer] = CleanPlayerText(entry.scorer);
    line[GoalAssist1] = CleanPlayerText(entry.assist1);
    line[GoalAssist2] = CleanPlayerText(entry.assist2);
    return line;
}

GameLogLine PenaltyShotGoalLine(const GoalLineEntry& entry)
{
    GameLogLine line;
    line[LogPeriod] = entry.period;
    line[ExpiredTime] = entry.time;
    line[GoalTeam] = entry.teamCode;
    line[GoalType] = "PS";
    line[GoalScorer] = CleanPlayerText(entry.scorer);
    return line;
}

GameLogLine MissedPenaltyShotLine(const std::string& period, const std::string& time,
    const std::string& shootingTeamCode)
{
    GameLogLine line;
    line[LogPeriod] = period;
    line[ExpiredTime] = time;
    line[GoalType] = "PS";
    // No team cell is set, so the in-game goal counters never count this line; the shooting team
    // is kept in the scorer text instead, as "HOM--Penalty Shot".
    line[GoalScorer] = shootingTeamCode + "--Penalty Shot";
    line[GoalAssist1] = "No Goal";
    return line;
}

GameLogLine ShootoutLine(const ShootoutEntry& entry)
{
    GameLogLine line;
    line[LogPeriod] = entry.period;
    line[ExpiredTime] = entry.time;
    // When the shootout does not decide the game, the team cell stays empty.
    if (entry.decidesWinner)
        line[GoalTeam] = entry.winnerCode;
    line[GoalType] = "SO";
    line[GoalScorer] = entry.teamGoal ? std::string("00 Team Goal") : CleanPlayerText(entry.scorer);
    line[GoalAssist1] = entry.resultText;
    line[GoalAssist2] = entry.shootersText;
    return line;
}

std::string ShootoutResultText(const std::string& winnerCode, const std::string& winnerGoals,
    const std::string& otherGoals)
{
    // Two blanks follow "SO": "HOM", "3" and "2" give "HOM Wins SO  3 - 2".
    return winnerCode + " Wins SO  " + winnerGoals + " - " + otherGoals;
}

std::string ShootersText(const std::string& shooters) { return shooters + " Shooters"; }

std::optional<LogLine> WriteLogLine(GameLogGrid& main, GameLogGrid& overflow, const GameLogLine& line,
    LogWriter writer)
{
    std::optional<LogLine> place = FirstFreeLine(main, overflow, writer);
    // With no free place the empty result is returned unchanged, so the caller can tell that
    // nothing was written.
    if (place)
        WriteLineAt(main, overflow, *place, line);
    return place;
}

void WriteLineAt(GameLogGrid& main, GameLogGrid& overflow, const LogLine& place, const GameLogLine& line)
{
    // place.overflow picks the grid and place.line indexes a line within it.
    GameLogGrid& grid = place.overflow ? overflow : main;
    for (int column = 0; column < GameLogGrid::kColumns; ++column)
        grid.cell(place.line, column) = line[column];
}

} // namespace tf
