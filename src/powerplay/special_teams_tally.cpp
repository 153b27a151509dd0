/*
 * Turns the game log's penalty and goal cells into the special-teams counts. TallyPenaltyText
 * reads one penalty text: a length digit after the first "(", plus the misconduct codes added
 * after each "+" in the last parentheses. CountSpecialTeams walks every line of the main grid,
 * then the overflow grid. It assigns each penalty and goal to home or visiting by team code and
 * sums penalty time in half minutes. PenaltyMinutesText converts those sums at the end.
 * SetPowerPlayTexts fills only the four power-play texts from the calculator's figures, so
 * counting and calculating write separate parts of the summary.
 */
#include "powerplay/special_teams_tally.h"

#include "setup/sorted_list.h"

namespace tf {

namespace {

// Each added misconduct, game misconduct or game ejection is ten minutes.
constexpr int kHalfMinutesOfMisconduct = 20;

// Blanks around the code count for nothing: "(2 + 10)" is "(2+10)".
bool isMisconductCode(std::string_view code)
{
    // Only exact codes count after trimming, so "+5" or "+MIN" adds nothing.
    std::string bare = trimBlanks(code);
    return bare == "10" || bare == "GMC" || bare == "GEJ";
}

} // namespace

PenaltyTally TallyPenaltyText(std::string_view text)
{
    // Every text counts as one penalty of zero length to start with. A text without "(" returns
    // that as it is.
    PenaltyTally tally{1, 0};
    std::size_t first = text.find('(');
    if (first == std::string_view::npos)
        return tally;
    int minutes = 0;
    // Only the single character after the first "(" is read as the length, so "(5" gives 5
    // minutes. A non-digit there leaves 0.
    if (first + 1 < text.size() && text[first + 1] >= '0' && text[first + 1] <= '9')
        minutes = text[first + 1] - '0';
    // For example, "(2" gives 4 half minutes, "(1" gives 3 and "(5" gives 10.
    tally.halfMinutes = 2 * minutes + (minutes == 1 ? 1 : 0); // "1" stands for 1.5

    // The added penalties follow the length, each after a "+", in the last parentheses.
    std::string_view group = text.substr(text.rfind('(') + 1);
    // The group runs from the last "(" up to the first ")" after it. Without a ")", it runs to the
    // end of the text.
    group = group.substr(0, group.find(')'));
    int added = 0;
    // Each "+" opens a segment that ends at the next "+" or at the group's end. For "(2+10+GMC)"
    // the segments are "10" and "GMC", so added is 2.
    for (std::size_t plus = group.find('+'); plus != std::string_view::npos;) {
        std::size_t nextPlus = group.find('+', plus + 1);
        if (isMisconductCode(group.substr(plus + 1, nextPlus == std::string_view::npos ? group.npos : nextPlus - plus - 1)))
            ++added;
        plus = nextPlus;
    }
    // For "(2+10+GMC)" this gives 4 + 2 × 20 = 44 half minutes.
    tally.halfMinutes += added * kHalfMinutesOfMisconduct;
    // A misconduct alone ("0+10") is the line's own penalty, not a second one.
    tally.penalties += (minutes == 0 && added > 0) ? added - 1 : added;
    return tally;
}

std::string PenaltyMinutesText(int halfMinutes)
{
    // Odd counts carry the half minute, so 45 gives "22:30" and 44 gives "22:00".
    return std::to_string(halfMinutes / 2) + (halfMinutes % 2 ? ":30" : ":00");
}

void CountSpecialTeams(
    const GameLogGrid& main, const GameLogGrid& overflow, const TeamCodes& codes, SpecialTeamsSummary& counts)
{
    // The counters are reset first, so calling this again recounts instead of adding. The four
    // power-play texts are not touched.
    counts.HomePenaltyCount = counts.VisitingPenaltyCount = 0;
    counts.HomePPGoals = counts.VisitingPPGoals = 0;
    counts.HomeSHGoals = counts.VisitingSHGoals = 0;
    counts.HomeENGoals = counts.VisitingENGoals = 0;
    int homeHalfMinutes = 0;
    int visitingHalfMinutes = 0;
    // An empty cell never matches, even when a team code is empty.
    auto isHome = [&](const std::string& cell) { return !cell.empty() && cell == codes.HomeTeamCode; };
    auto isVisiting = [&](const std::string& cell) { return !cell.empty() && cell == codes.VisitingTeamCode; };

    for (const GameLogGrid* grid : {&main, &overflow}) {
        for (int line = 0; line < GameLogGrid::kLines; ++line) {
            const std::string& penalized = grid->cell(line, logcol::PenaltyTeam);
            // A line may carry both a penalty and a goal. The penalty part is read first, and a
            // goal cell naming neither team then skips only the goal part.
            if (isHome(penalized) || isVisiting(penalized)) {
                PenaltyTally tally = TallyPenaltyText(grid->cell(line, logcol::PenaltyTypeLength));
                bool home = isHome(penalized);
                (home ? counts.HomePenaltyCount : counts.VisitingPenaltyCount) += tally.penalties;
                (home ? homeHalfMinutes : visitingHalfMinutes) += tally.halfMinutes;
            }

            const std::string& scorer = grid->cell(line, logcol::GoalTeam);
            if (!isHome(scorer) && !isVisiting(scorer))
                continue;
            bool home = isHome(scorer);
            const std::string& type = grid->cell(line, logcol::GoalType);
            // One goal type can count twice: "PPEN" or "ENPP" adds both a power-play and an
            // empty-net goal. Types not listed here count in none of the three.
            bool powerPlay = type == "PP" || type == "PPEN" || type == "ENPP";
            bool shorthanded = type == "SH" || type == "SHEN" || type == "ENSH";
            bool emptyNet = type == "EN" || type == "PPEN" || type == "ENPP" || type == "SHEN" || type == "ENSH";
            if (powerPlay)
                ++(home ? counts.HomePPGoals : counts.VisitingPPGoals);
            if (shorthanded)
                ++(home ? counts.HomeSHGoals : counts.VisitingSHGoals);
            if (emptyNet)
                ++(home ? counts.HomeENGoals : counts.VisitingENGoals);
        }
    }
    // Half minutes are converted only after both grids are summed, so two 1.5-minute penalties
    // give 6 half minutes, shown as "3:00".
    counts.HomePenaltyMinutesText = PenaltyMinutesText(homeHalfMinutes);
    counts.VisitingPenaltyMinutesText = PenaltyMinutesText(visitingHalfMinutes);
}

void SetPowerPlayTexts(const PowerPlayFigures& figures, SpecialTeamsSummary& summary)
{
    summary.HomePPTimeText = PowerPlayTimeText(figures.HomePPSeconds);
    summary.VisitingPPTimeText = PowerPlayTimeText(figures.VisitingPPSeconds);
    summary.HomePPAttemptsText = std::to_string(figures.HomePPAttempts);
    summary.VisitingPPAttemptsText = std::to_string(figures.VisitingPPAttempts);
}

} // namespace tf
