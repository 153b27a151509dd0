#pragma once

#include "log/game_log.h"

#include <array>
#include <optional>
#include <string>

namespace tf {

// The ten cells of one game log line, column 0 to 9.
using GameLogLine = std::array<std::string, GameLogGrid::kColumns>;

// The code the log carries for a goal type's long name; a name it does not
// know is written as it stands.
std::string GoalTypeCode(const std::string& GoalTypeName);

// A player text as the log holds it: outer blanks and a trailing captain
// mark "(A)" or "(C)" removed.
std::string CleanPlayerText(const std::string& text);

// Minutes, ":" and seconds as the lists show them (":" when neither is chosen).
std::string ElapsedTimeText(const std::string& minutes, const std::string& seconds);

struct GoalLineEntry {
    std::string period;
    std::string time;
    std::string teamCode;
    std::string scorer;  // the list text, cleaned when the line is built
    std::string assist1;
    std::string assist2;
};

GameLogLine RegularGoalLine(const GoalLineEntry& entry, const std::string& GoalTypeName);
GameLogLine PenaltyShotGoalLine(const GoalLineEntry& entry);
GameLogLine MissedPenaltyShotLine(const std::string& period, const std::string& time,
    const std::string& shootingTeamCode);

// The shootout line: the winner's code only when the shootout decides the
// game, the scorer or "00 Team Goal", the result text and the shooter count.
struct ShootoutEntry {
    std::string period;
    std::string time;
    std::string winnerCode;
    bool decidesWinner = false;
    std::string scorer;
    bool teamGoal = false;
    std::string resultText;
    std::string shootersText;
};
GameLogLine ShootoutLine(const ShootoutEntry& entry);

std::string ShootoutResultText(const std::string& winnerCode, const std::string& winnerGoals,
    const std::string& otherGoals);
std::string ShootersText(const std::string& shooters);

// Writes all ten cells into the writer's first free line (the goal
// confirmation may use every overflow line, the missed penalty shot all but
// the last); nothing when no line is free, so no line is ever overwritten.
std::optional<LogLine> WriteLogLine(GameLogGrid& main, GameLogGrid& overflow, const GameLogLine& line,
    LogWriter writer);

// Writes the ten cells of a line at its place.
void WriteLineAt(GameLogGrid& main, GameLogGrid& overflow, const LogLine& place, const GameLogLine& line);

// The number of a line's time cell, as LogEntryCell holds it.
inline int TimeCellOf(const LogLine& place) { return place.line * GameLogGrid::kColumns + logcol::ExpiredTime; }

// The refusal shown when neither grid has a free line.
inline constexpr const char* kGameLogFullText =
    "The Game Log is full.  Nothing was written; please make room in the Game Log or its Overflow.";

} // namespace tf
