/*
 * Works out each side's power-play seconds and attempts from the game log. Goal and penalty lines
 * from the main and overflow grids become events, stably sorted by time, and equal-length
 * penalties given to both sides at one time are paired off and cancelled. An Ice then walks the
 * game from event to event and from expiry to expiry until the game end, adding each stretch to
 * the side with more skaters and crediting it to the shorthanded side's serving penalties.
 * Attempts are counted afterwards from those credits.
 */
#include "powerplay/power_play_calculator.h"

#include "log/game_time.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <vector>

namespace tf {

namespace {

// Only the first 500 characters of a penalty text are searched for its "(".
constexpr std::size_t kLengthSearchLimit = 500;
// A minor is the only penalty that a power-play goal ends: 1.5 or 2 minutes.
constexpr int kLongestMinor = 120;
constexpr int kSkatersAtFullStrength = 5;
// At most two seats per side, so a side never drops below 5 - 2 = 3 skaters.
constexpr std::size_t kMostServing = 2;
// Period labels from "OT" on are overtimes.
constexpr int kFirstOvertimeIndex = 3;

// Home and Visiting index the per-side arrays; events whose side is Nobody are dropped before any
// array is indexed.
enum Side { Home = 0, Visiting = 1, Nobody = -1 };

Side sideOf(const std::string& cell, const TeamCodes& codes)
{
    // Tested first, so an empty cell never matches a team code that is empty too.
    if (cell.empty())
        return Nobody;
    if (cell == codes.HomeTeamCode)
        return Home;
    if (cell == codes.VisitingTeamCode)
        return Visiting;
    return Nobody;
}

struct Penalty {
    Side side = Nobody;
    int length = 0;
    std::int32_t end = 0;
    std::int32_t advantageGiven = 0; // seconds the other side was on the power play while it served
};

struct Event {
    std::int32_t time = 0;
    bool goal = false;
    Side side = Nobody;
    int penalty = -1; // index into the penalties, for a penalty line
};

// Marks, among penalties given at one time, equal numbers of equal length to
// both sides, which cancel.
std::vector<bool> cancelledPenalties(const std::vector<Event>& events, const std::vector<Penalty>& penalties)
{
    // Relies on events being sorted by time, so that each run of equal times is one group. For
    // example, at 300 s the home side gets two 120 s penalties and the visiting side gets one 120
    // s and one 300 s penalty. One 120 s pair cancels, and the other home 120 s and the visiting
    // 300 s still serve.
    std::vector<bool> cancelled(penalties.size(), false);
    std::size_t i = 0;
    while (i < events.size()) {
        std::size_t j = i;
        std::map<int, std::array<std::vector<int>, 2>> byLength;
        for (; j < events.size() && events[j].time == events[i].time; ++j)
            if (!events[j].goal)
                byLength[penalties[events[j].penalty].length][events[j].side].push_back(events[j].penalty);
        for (auto& [length, sides] : byLength) {
            std::size_t pairs = std::min(sides[Home].size(), sides[Visiting].size());
            for (std::size_t k = 0; k < pairs; ++k) {
                cancelled[sides[Home][k]] = true;
                cancelled[sides[Visiting][k]] = true;
            }
        }
        i = j;
    }
    return cancelled;
}

// The strength on the ice, moved forward from one moment of the game to the next.
class Ice {
public:
    Ice(std::vector<Penalty>& penalties, PowerPlayFigures& figures)
        : penalties_(penalties), figures_(figures) {}

    bool quiet() const
    {
        return serving_[Home].empty() && serving_[Visiting].empty() && waiting_[Home].empty()
            && waiting_[Visiting].empty();
    }

    // The earliest end among serving penalties, or limit when none ends sooner; waiting penalties
    // have no end yet.
    std::int32_t nextExpiry(std::int32_t limit) const
    {
        for (const auto& seats : serving_)
            for (int p : seats)
                limit = std::min(limit, penalties_[p].end);
        return limit;
    }

    void play(std::int32_t from, std::int32_t to)
    {
        std::int32_t seconds = to - from;
        if (seconds <= 0)
            return;
        int home = skaters(Home);
        int visiting = skaters(Visiting);
        if (home == visiting)
            return;
        // Equal strength, 4 on 4 included, returns above. For example, 5 against 4 for 30 s adds
        // 30 to the home seconds and 30 to advantageGiven of each visiting penalty serving.
        Side ahead = home > visiting ? Home : Visiting;
        (ahead == Home ? figures_.HomePPSeconds : figures_.VisitingPPSeconds) += seconds;
        for (int p : serving_[other(ahead)])
            penalties_[p].advantageGiven += seconds;
    }

    void expireAt(std::int32_t now)
    {
        for (Side side : {Home, Visiting}) {
            auto& seats = serving_[side];
            // A penalty ending exactly at now is over, and its seat is filled from the queue at
            // once, starting now.
            seats.erase(std::remove_if(seats.begin(), seats.end(),
                            [&](int p) { return penalties_[p].end <= now; }),
                seats.end());
            seat(side, now);
        }
    }

    void penalize(int p, std::int32_t now)
    {
        waiting_[penalties_[p].side].push_back(p);
        seat(penalties_[p].side, now);
    }

    void goal(Side scorer, std::int32_t now)
    {
        Side shorthanded = other(scorer);
        // Only a goal scored with more skaters on the ice frees a seat; an even-strength or
        // shorthanded goal changes nothing.
        if (skaters(scorer) <= skaters(shorthanded))
            return;
        auto& seats = serving_[shorthanded];
        auto first = seats.end();
        // Picks the serving minor that ends first; on equal ends the earlier seat keeps it, since
        // the test is strict.
        for (auto it = seats.begin(); it != seats.end(); ++it)
            if (penalties_[*it].length <= kLongestMinor
                && (first == seats.end() || penalties_[*it].end < penalties_[*first].end))
                first = it;
        if (first == seats.end())
            return;
        seats.erase(first);
        seat(shorthanded, now);
    }

private:
    static Side other(Side side) { return side == Home ? Visiting : Home; }
    int skaters(Side side) const { return kSkatersAtFullStrength - static_cast<int>(serving_[side].size()); }

    // A waiting penalty begins to serve as soon as a seat is free.
    void seat(Side side, std::int32_t now)
    {
        // First in, first seated: a queued penalty's clock starts only when it takes a seat, and
        // waiting penalties leave the skater count as it is.
        while (serving_[side].size() < kMostServing && !waiting_[side].empty()) {
            int p = waiting_[side].front();
            waiting_[side].pop_front();
            penalties_[p].end = now + penalties_[p].length;
            serving_[side].push_back(p);
        }
    }

    std::vector<Penalty>& penalties_;
    PowerPlayFigures& figures_;
    std::array<std::vector<int>, 2> serving_;
    std::array<std::deque<int>, 2> waiting_;
};

} // namespace

int PenaltyLength(std::string_view text)
{
    // For example, "(2 min)" gives 2 * 60 = 120, "(1.5)" gives 60, which is read as 90, and "(5"
    // gives 300; "(0" or "(x" gives 0.
    std::size_t open = text.substr(0, kLengthSearchLimit).find('(');
    // Guards against a "(" as the last character, which has no digit after it.
    if (open == std::string_view::npos || open + 1 >= text.size())
        return 0;
    char digit = text[open + 1];
    if (digit < '0' || digit > '9')
        return 0;
    int seconds = (digit - '0') * 60;
    return seconds == 60 ? 90 : seconds;
}

bool LacksLengthParenthesis(std::string_view text)
{
    return text.substr(0, kLengthSearchLimit).find('(') == std::string_view::npos;
}

std::int32_t GameEndAfterOvertimeGoals(
    const GameLogGrid& main, const GameLogGrid& overflow, const PeriodLengths& lengths)
{
    std::int32_t end = lengths.GameLengthSeconds;
    for (const GameLogGrid* grid : {&main, &overflow})
        for (int line = 0; line < GameLogGrid::kLines; ++line)
            if (!grid->cell(line, logcol::GoalTeam).empty() && periodIndexOfLabel(grid->cell(line, logcol::LogPeriod)) >= kFirstOvertimeIndex)
                end = GameSecondsAtRow(*grid, line, lengths).value_or(end);
    return end;
}

PowerPlayFigures CalculatePowerPlays(const GameLogGrid& main, const GameLogGrid& overflow,
    const TeamCodes& codes, const PeriodLengths& lengths)
{
    PowerPlayFigures figures;
    figures.gameEnd = GameEndAfterOvertimeGoals(main, overflow, lengths);

    std::vector<Penalty> penalties;
    std::vector<Event> events;
    for (const GameLogGrid* grid : {&main, &overflow}) {
        for (int line = 0; line < GameLogGrid::kLines; ++line) {
            auto time = GameSecondsAtRow(*grid, line, lengths);
            if (grid->cell(line, logcol::ExpiredTime).empty() || !time)
                continue; // a free line, or a time that cannot be placed
            Event event;
            event.time = *time;
            if (!grid->cell(line, logcol::GoalTeam).empty()) {
                event.side = sideOf(grid->cell(line, logcol::GoalTeam), codes);
                event.goal = true;
                if (event.side == Nobody || grid->cell(line, logcol::GoalType).empty())
                    continue; // no goal of either side (a shootout line without a winner, say)
            } else {
                event.side = sideOf(grid->cell(line, logcol::PenaltyTeam), codes);
                int length = PenaltyLength(grid->cell(line, logcol::PenaltyTypeLength));
                if (event.side == Nobody || length == 0)
                    continue;
                event.penalty = static_cast<int>(penalties.size());
                penalties.push_back(Penalty{event.side, length});
            }
            events.push_back(event);
        }
    }
    // Stable, so lines at the same second keep log order, which decides the pairing in
    // cancelledPenalties and whether a goal comes before or after a penalty at that second.
    std::stable_sort(events.begin(), events.end(),
        [](const Event& a, const Event& b) { return a.time < b.time; });
    std::vector<bool> cancelled = cancelledPenalties(events, penalties);

    Ice ice(penalties, figures);
    std::size_t next = 0;
    // Without events, now starts at the game end and the loop never runs, leaving every figure 0.
    std::int32_t now = events.empty() ? figures.gameEnd : std::min(events.front().time, figures.gameEnd);
    while (now < figures.gameEnd) {
        // Expiries come before the events at now, so a seat freed at now can take a penalty given
        // at now.
        ice.expireAt(now);
        for (; next < events.size() && events[next].time == now; ++next) {
            const Event& event = events[next];
            if (event.goal)
                ice.goal(event.side, now);
            else if (!cancelled[event.penalty])
                ice.penalize(event.penalty, now);
        }
        // Once every event is read and nobody serves or waits, nothing more can change.
        if (next == events.size() && ice.quiet())
            break;
        // The next step ends at the next event, the next expiry or the game end, whichever comes
        // first. For example, with now 100, the next event at 400 and an end at 220, play runs
        // from 100 to 220. Each of these lies past now, so the loop always advances.
        std::int32_t later = next < events.size() ? std::min(events[next].time, figures.gameEnd) : figures.gameEnd;
        later = ice.nextExpiry(later);
        ice.play(now, later);
        now = later;
    }

    for (const Penalty& p : penalties) {
        // Cancelled penalties never serve, so they give no seconds and no attempt; a home penalty
        // is a visiting attempt and the reverse.
        if (p.advantageGiven < 1)
            continue;
        ++(p.side == Home ? figures.VisitingPPAttempts : figures.HomePPAttempts);
    }
    return figures;
}

std::string PowerPlayTimeText(std::int32_t seconds)
{
    // For example, 125 gives 2 and 5, so "2:05".
    std::int32_t rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

} // namespace tf
