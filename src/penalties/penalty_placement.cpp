/*
 * Finds free log lines for penalties on copies of the two grids, marking each place found so that
 * later searches for the same entry skip it; the grids passed in are only read. PenaltyLogLine
 * builds the line that a caller then writes at each place.
 */
#include "penalties/penalty_placement.h"

namespace tf {

namespace {

constexpr int kLastLine = GameLogGrid::kLines - 1;
constexpr const char* kTaken = "taken"; // marks a place found for this entry

// The two grids as they will be once the places found so far are written.
struct Grids {
    GameLogGrid main;
    GameLogGrid overflow;

    GameLogGrid& of(const LogLine& place) { return place.overflow ? overflow : main; }
    bool isFree(const LogLine& place) { return place.line <= kLastLine && IsFreeLine(of(place), place.line); }
    // Filling the time cell makes the copy's line count as used by IsFreeLine and FirstFreeLine,
    // like a line that holds a time.
    void take(const LogLine& place) { of(place).cell(place.line, logcol::ExpiredTime) = kTaken; }
};

} // namespace

std::optional<std::vector<LogLine>> PlaceConfirmedPenalties(const GameLogGrid& main, const GameLogGrid& overflow,
    bool first, bool second)
{
    Grids grids{main, overflow};
    std::vector<LogLine> places;
    // With no present penalty the result is an empty list, not nullopt.
    if (!first && !second)
        return places;
    std::optional<LogLine> start = FirstFreeLine(grids.main, grids.overflow, LogWriter::Penalty);
    if (!start)
        return std::nullopt;
    if (first) {
        places.push_back(*start);
        grids.take(*start);
    }
    if (second) {
        LogLine target = *start;
        if (first) {
            if (!start->overflow && !IsFreeLine(grids.main, kLastLine))
                target = LogLine{true, 0};
            else
                target = LogLine{start->overflow, start->line + 1};
        }
        // A line below the first that is out of range or used falls back to the first free line
        // left after the first's mark.
        if (!grids.isFree(target)) {
            std::optional<LogLine> fallback = FirstFreeLine(grids.main, grids.overflow, LogWriter::Penalty);
            if (!fallback)
                return std::nullopt;
            target = *fallback;
        }
        places.push_back(target);
    }
    return places;
}

std::optional<std::vector<LogLine>> PlaceOutbreakPenalties(const GameLogGrid& main, const GameLogGrid& overflow,
    int count)
{
    Grids grids{main, overflow};
    std::vector<LogLine> places;
    for (int n = 0; n < count; ++n) {
        std::optional<LogLine> place;
        if (IsFreeLine(grids.main, kLastLine)) {
            place = LogLine{false, *FirstFreeLineOf(grids.main, kLastLine)};
        } else if (auto line = FirstFreeLineOf(grids.overflow, kLastLine - 1)) {
            place = LogLine{true, *line};
        }
        if (!place)
            return std::nullopt;
        places.push_back(*place);
        grids.take(*place);
    }
    return places;
}

GameLogLine PenaltyLogLine(const std::string& teamCode, const std::string& player, const std::string& text,
    const std::string& period, const std::string& time)
{
    GameLogLine line;
    line[logcol::PenaltyTeam] = teamCode;
    line[logcol::PenaltyPlayer] = player;
    line[logcol::PenaltyTypeLength] = text;
    line[logcol::LogPeriod] = period;
    line[logcol::ExpiredTime] = time;
    return line;
}

} // namespace tf
