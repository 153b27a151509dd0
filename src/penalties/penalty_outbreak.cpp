/*
 * Checks and writes the selected lines of the three-or-more window. WriteOutbreak refuses on the
 * first selected line missing a side or a length. It then asks PlaceOutbreakPenalties for one
 * place per selected line before writing any, so a refusal leaves both grids untouched. Each
 * selected line then gets its text built and is written at the next place, in window order.
 */
#include "penalties/penalty_outbreak.h"

#include "penalties/penalty_placement.h"
#include "penalties/penalty_text.h"
#include "scoring/goal_lines.h"

namespace tf {

namespace {

// The hints that name a selected line without a side or a length (n from 1).
std::string MissingTeamText(int n) { return "You Must Select a Team on Line " + std::to_string(n); }

std::string MissingLengthText(int n) { return "You Must Select the Length of Penalty on Line " + std::to_string(n); }

// The first selected line that lacks a side or a length.
std::optional<std::string> firstGap(const OutbreakEntry& entry)
{
    for (int n = 1; n <= kOutbreakLines; ++n) {
        const OutbreakLine& line = entry.lines[static_cast<std::size_t>(n - 1)];
        if (!line.selected)
            continue;
        // The side is tested first, so a line missing both a side and a length reports the missing
        // team.
        if (line.side == Side::None)
            return MissingTeamText(n);
        if (line.length == LengthChoice::None)
            return MissingLengthText(n);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> OutbreakLineCheck(const OutbreakEntry& entry)
{
    std::optional<std::string> hint;
    for (int n = 1; n <= kOutbreakLines; ++n) {
        const OutbreakLine& line = entry.lines[static_cast<std::size_t>(n - 1)];
        if (!line.selected)
            continue;
        if (line.side == Side::None)
            hint = MissingTeamText(n);
        if (line.length == LengthChoice::None)
            hint = MissingLengthText(n);
    }
    return hint;
}

OutbreakWrite WriteOutbreak(const OutbreakEntry& entry, GameLogGrid& main, GameLogGrid& overflow,
    const TeamCodes& codes, double MinorPenaltyMinutes)
{
    // A gap is reported before any place is sought, so nothing is written.
    if (auto gap = firstGap(entry))
        return {gap, {}};
    int selected = 0;
    for (const OutbreakLine& line : entry.lines)
        selected += line.selected ? 1 : 0;
    auto places = PlaceOutbreakPenalties(main, overflow, selected);
    if (!places)
        return {kGameLogFullText, {}};

    const std::string time = ElapsedTimeText(entry.minutes, entry.seconds);
    // Places come back one per selected line and in the same order, so the iterator advances only
    // on selected lines.
    auto place = places->begin();
    for (const OutbreakLine& line : entry.lines) {
        if (!line.selected)
            continue;
        std::string length = PenaltyLengthText(LengthMinutes(line.length, MinorPenaltyMinutes));
        std::string text = OutbreakPenaltyText(line.infraction, length,
            OutbreakExtras(line.tenMinutes, line.gameMisconduct, line.gameDisqualification));
        WriteLineAt(main, overflow, *place++,
            PenaltyLogLine(TeamCodeOf(line.side, codes), line.player, text, entry.period, time));
    }
    return {std::nullopt, *places};
}

} // namespace tf
