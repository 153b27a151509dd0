/*
 * Runs checks on a game log grid: time cells holding only a colon, the form of penalty lines, a
 * free line between used ones, and times that cannot be read. Each scan goes from the top line;
 * all but the colon scan stop at the first hit.
 */
#include "log/log_checks.h"

#include "log/game_time.h"

namespace tf {

namespace {

// Times below this line are not looked at by the repair.
constexpr int kRepairedLines = 33;
// A penalty text's "(" is looked for only this far.
constexpr std::size_t kParenthesisSearch = 500;

} // namespace

std::vector<int> ColonOnlyTimes(const GameLogGrid& grid)
{
    std::vector<int> lines;
    for (int line = 0; line < kRepairedLines; ++line)
        if (grid.cell(line, logcol::ExpiredTime) == ":")
            lines.push_back(line);
    return lines;
}

bool PenaltyTextFormatOk(std::string_view penaltyText)
{
    // substr clamps a shorter text, and a text with no "(" in reach fails.
    std::size_t open = penaltyText.substr(0, kParenthesisSearch).find('(');
    if (open == std::string_view::npos)
        return false;
    std::string_view length = penaltyText.substr(open + 1);
    // Tested before the single-digit rule, which "1.5" would fail on its '1': "(1.5)" passes,
    // "(10)" does not.
    if (length.substr(0, 3) == "1.5")
        return true;
    return !length.empty() && (length[0] == '2' || length[0] == '5' || length[0] == '0');
}

PenaltyCheck CheckPenaltyLines(const GameLogGrid& grid, bool reportCodeAlone)
{
    for (int line = 0; line < GameLogGrid::kLines; ++line) {
        const std::string& code = grid.cell(line, logcol::PenaltyTeam);
        const std::string& player = grid.cell(line, logcol::PenaltyPlayer);
        const std::string& text = grid.cell(line, logcol::PenaltyTypeLength);
        // With neither text nor player, a code alone fails only when asked to, and a fully empty
        // line passes.
        if (text.empty() && player.empty()) {
            if (reportCodeAlone && !code.empty())
                return {PenaltyFault::CodeAlone, line};
            continue;
        }
        if (text.empty() || !PenaltyTextFormatOk(text))
            return {PenaltyFault::Format, line};
    }
    return {};
}

bool HasEmptyTimeGap(const GameLogGrid& grid)
{
    // line + 2 keeps the third line inside the grid, so free lines that close the grid are no gap.
    for (int line = 0; line + 2 < GameLogGrid::kLines; ++line)
        if (!IsFreeLine(grid, line) && IsFreeLine(grid, line + 1) && !IsFreeLine(grid, line + 2))
            return true;
    return false;
}

std::optional<int> FirstUnreadableTime(const GameLogGrid& grid)
{
    for (int line = 0; line < GameLogGrid::kLines; ++line)
        if (!IsReadableTime(grid.cell(line, logcol::ExpiredTime)))
            return line;
    return std::nullopt;
}

} // namespace tf
