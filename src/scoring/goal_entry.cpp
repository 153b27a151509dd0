/*
 * Gathers what goal entry needs from stored files and the game log. ReadSideRoster and
 * ReadSeasonGoals read a side's list files into string vectors, and SortedPlayerTexts turns a
 * roster into the single case-insensitive list shown. The in-game counters scan every line of the
 * main grid for the cleaned player text, and SeasonGoalTotal adds the in-game count to a
 * season-goals line. ShootoutTimeOf picks the period and minutes that a shootout line is timed at.
 * None of the functions keeps state; each works only on the values passed in.
 */
#include "scoring/goal_entry.h"

#include "log/game_time.h"
#include "scoring/goal_lines.h"
#include "setup/sorted_list.h"
#include "store/data_paths.h"
#include "store/load_or_create.h"
#include "teams/roster_line.h"

#include <algorithm>

namespace tf {

namespace {

// Upper bound passed to readList for each roster file, starters and alternates alike.
constexpr std::size_t kRosterFileBound = 100;
constexpr std::size_t kSeasonGoalsBound = 100;

} // namespace

SideRoster ReadSideRoster(const DataStore& store, bool home)
{
    // A missing or unreadable file lists no players; the start-up checks
    // normally create all four.
    SideRoster roster;
    // On a failed read the list is cleared, so nothing readList put into it is shown.
    if (!readList(store, home ? paths::HomeStartersFile : paths::VisitorStartersFile, kRosterFileBound,
            roster.starters))
        roster.starters.clear();
    if (!readList(store, home ? paths::HomeAlternatesFile : paths::VisitorAlternatesFile, kRosterFileBound,
            roster.alternates))
        roster.alternates.clear();
    return roster;
}

std::vector<std::string> SortedPlayerTexts(const SideRoster& roster)
{
    std::vector<std::string> texts;
    for (const auto& line : roster.starters)
        texts.push_back(PlayerText(line));
    for (const auto& line : roster.alternates)
        texts.push_back(PlayerText(line));
    // stable_sort keeps texts that differ only in case in their starter-then-alternate order.
    std::stable_sort(texts.begin(), texts.end(),
        [](const std::string& a, const std::string& b) { return lessIgnoringCase(a, b); });
    return texts;
}

// The log holds players without their captain marks, so a captain's earlier
// goals are found by the cleaned text.
int GoalsInGameOf(const GameLogGrid& main, const std::string& teamCode, const std::string& playerText)
{
    const std::string player = CleanPlayerText(playerText);
    // Starts at 1 for the goal being entered, so a player with two earlier goals for this team
    // gets 3.
    int count = 1;
    for (int line = 0; line < GameLogGrid::kLines; ++line)
        if (main.cell(line, logcol::GoalTeam) == teamCode && main.cell(line, logcol::GoalScorer) == player)
            ++count;
    return count;
}

int AssistsInGameOf(const GameLogGrid& main, const std::string& teamCode, const std::string& playerText)
{
    const std::string player = CleanPlayerText(playerText);
    int count = 1;
    for (int line = 0; line < GameLogGrid::kLines; ++line) {
        // Lines for another team's goals are skipped; a player named in both assist cells of one
        // line counts twice.
        if (main.cell(line, logcol::GoalTeam) != teamCode)
            continue;
        if (main.cell(line, logcol::GoalAssist1) == player)
            ++count;
        if (main.cell(line, logcol::GoalAssist2) == player)
            ++count;
    }
    return count;
}

int SeasonGoalTotal(const std::vector<std::string>& seasonLines, const std::string& scorerText,
    int goalsInGame)
{
    // No scorer chosen: the empty text would match every empty slot.
    if (scorerText.empty())
        return 0;
    // Season lines are matched on their first ten characters only, so scorer text beyond that is
    // ignored.
    const std::string key = scorerText.substr(0, 10);
    int total = 0;
    for (const auto& line : seasonLines) {
        if (line.substr(0, 10) != key)
            continue;
        // The last two characters hold the season count: a matching line ending in "07" with
        // goalsInGame 2 adds 9. Each matching line adds goalsInGame again.
        std::string count = line.size() < 2 ? line : line.substr(line.size() - 2);
        total += static_cast<int>(NumericValue(count)) + goalsInGame;
    }
    return total;
}

std::vector<std::string> ReadSeasonGoals(const DataStore& store, bool home)
{
    std::vector<std::string> lines;
    readList(store, home ? paths::HomeSeasonGoalsFile : paths::VisitorSeasonGoalsFile, kSeasonGoalsBound,
        lines);
    return lines;
}

ShootoutTime ShootoutTimeOf(const PeriodLengths& lengths, const std::string& CurrentPeriod)
{
    static const char* const keys[PeriodLengths::kCount] = {"1", "2", "3", "OT1", "OT2", "OT3", "OT4",
        "OT5", "OT6", "OT7", "OT8", "OT9", "OT10", "OT11"};
    ShootoutTime time{CurrentPeriod, std::nullopt, std::nullopt};
    // The last period with a positive length wins: lengths 20, 20, 20, 5 and the rest 0 give
    // "OT1".
    for (int i = 0; i < PeriodLengths::kCount; ++i)
        if (lengths.minutes[i] > 0)
            time.CurrentPeriod = keys[i];
    for (int i = 0; i < PeriodLengths::kCount; ++i) {
        if (time.CurrentPeriod == keys[i]) {
            // Index 3, the first overtime, is labelled "OT"; later overtimes keep their keys, e.g.
            // "OT2".
            time.periodLabel = i == 3 ? std::string("OT") : std::string(keys[i]);
            time.minutes = lengths.minutes[i];
        }
    }
    return time;
}

} // namespace tf
