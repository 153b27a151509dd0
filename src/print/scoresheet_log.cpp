#include "print/scoresheet_log.h"

#include "print/scoresheet.h"

#include "print/fitted_text.h"
#include "print/sheet_text.h"
#include "setup/sorted_list.h"
#include "teams/player_name.h"
#include "teams/roster_line.h"
#include "teams/team_codes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tf {

namespace {

constexpr std::size_t kLongName = 20;
constexpr std::size_t kMainPenaltyLimit = 21;
constexpr std::size_t kOverflowPenaltyLimit = 20;
// "(2)" and "(1.5)" are never worth shortening for.
constexpr std::size_t kShortTail = 5;

struct ShortForm {
    std::string_view name;
    std::string_view shortName;
};
// The last one only in the main log.
constexpr std::array<ShortForm, 13> kShortForms = {{
    {"Roughing Goalie", "Rghg Gltndr"},
    {"Body Checking", "Body Chckng"},
    {"Chckng Goaltndr", "Chckng Gltndr"},
    {"Cross Checking", "X-Checking"},
    {"Delay of Game", "Delay Game"},
    {"Face Masking", "Fc Masking"},
    {"High Sticking", "H Sticking"},
    {"Holding Stick", "Hldg Stick"},
    {"Interference", "Intfernce"},
    {"Obstr Holding", "Obstr Hldng"},
    {"Obstr Hooking", "Obstr Hookng"},
    {"Obstr Interfere", "Obstr Intfr"},
    {"Chckng Behind", "Ck Bhnd"},
}};

} // namespace

NamedText LogPlayerLine(const std::string& text)
{
    std::optional<PlayerName> name = CharCount(text) > kLongName ? splitPlayerName(text) : std::nullopt;
    if (!name)
        return PlayerLine(text);
    // Initials, or a name in capitals, have no small letter and are kept as
    // typed while they fit.
    const std::vector<std::string> first = characters(name->first);
    if (std::any_of(first.begin(), first.end(), [](const std::string& c) { return !isOwnUpperCase(c); }))
        name->first = name->initial();
    name->gap = "  ";
    return name->line();
}

std::string AbbreviateLongName(const std::string& text)
{
    return CharCount(text) <= kLongName ? text : Joined(LogPlayerLine(text));
}

std::string ShortenPenaltyText(const std::string& text, bool overflow)
{
    if (CharCount(text) <= (overflow ? kOverflowPenaltyLimit : kMainPenaltyLimit))
        return text;
    std::size_t open = text.rfind('(');
    if (open == std::string::npos)
        return text;
    std::string tail = text.substr(open);
    if (CharCount(tail) <= kShortTail)
        return text;
    std::string name = trimBlanks(std::string_view(text).substr(0, open));
    std::size_t forms = overflow ? kShortForms.size() - 1 : kShortForms.size();
    for (std::size_t i = 0; i < forms; ++i)
        if (kShortForms[i].name == name) {
            name = kShortForms[i].shortName;
            break;
        }
    return trimBlanks(name + "  " + tail);
}

GameLogGrid PreparedLogTexts(const GameLogGrid& grid, bool overflow)
{
    GameLogGrid prepared;
    for (int cell = 0; cell < GameLogGrid::kCells; ++cell) {
        const std::string& text = grid.cells[static_cast<std::size_t>(cell)];
        bool penaltyText = cell % GameLogGrid::kColumns == logcol::PenaltyTypeLength;
        prepared.cells[static_cast<std::size_t>(cell)] = penaltyText && CharCount(text) > kLongName
            ? ShortenPenaltyText(text, overflow)
            : AbbreviateLongName(text);
    }
    return prepared;
}

int LogPrintColumn(int column, const std::string& text)
{
    std::size_t length = CharCount(text);
    switch (column) {
    case logcol::PenaltyTeam:
        return length == 1 ? 6 : length == 2 ? 5 : 4;
    case logcol::PenaltyPlayer:
        return 11;
    case logcol::PenaltyTypeLength:
        return 34;
    case logcol::LogPeriod:
        return length <= 1 ? 59 : 58;
    case logcol::ExpiredTime:
        return length < 5 ? 64 : 63;
    case logcol::GoalTeam:
        return length == 1 ? 72 : length == 2 ? 71 : 70;
    case logcol::GoalType:
        return 77;
    case logcol::GoalScorer:
        return 81;
    case logcol::GoalAssist1:
        return 104;
    default:
        return 128;
    }
}

int RowTightening(int totalLogLines)
{
    constexpr int kFromLines = 31;
    constexpr int kStep = 6;
    constexpr int kMost = 36;
    return std::clamp((totalLogLines - kFromLines) * kStep, 0, kMost);
}

} // namespace tf

// The rows of the game log on the sheet.
namespace tf {

namespace {

constexpr double kLogTop = 8600;
constexpr int kPageOneCells = 370; // lines 1 to 37
// A goal type code is printed whole down to this size.
constexpr double kSmallestCodePoints = 4;

enum class LogPart { Main, Overflow };

// A cell that names a player ends before the next column, the last one at the
// paper's edge; the log's other cells are whole numbers, times, codes and
// the penalties' own words, which the log shortens by its own rules.
bool namesPlayer(int column)
{
    return column == logcol::PenaltyPlayer || column == logcol::GoalScorer || column == logcol::GoalAssist1
        || column == logcol::GoalAssist2;
}

// Where print column n begins on the line.
double columnStart(const Printer& p, int column) { return (column - 1) * p.columnWidth(); }

// A goal type ends a blank before the scorer's column. One too wide for its
// own column begins under its heading, a blank clear of the team code, and
// takes smaller type as far as it must: cut, "ENSH" would read as another code.
void printGoalType(Printer& p, const std::string& code)
{
    const double blank = p.textWidth(" ");
    const double afterTeam = p.currentX() + blank;
    p.tab(LogPrintColumn(logcol::GoalType, code));
    const double end = columnStart(p, LogPrintColumn(logcol::GoalScorer, std::string())) - blank;
    if (p.textWidth(code) > end - p.currentX())
        p.setCurrentX(std::min(p.currentX(), std::max(columnStart(p, kGoalTypeHeadingColumn), afterTeam)));
    const FittedText fitted = FitText(p.metrics(), p.font(), {{code}}, end - p.currentX(), kSmallestCodePoints);
    const double own = p.textHeight();
    const double y = p.currentY();
    const double size = p.font().size;
    p.setFontSize(fitted.size);
    // Smaller type stands in the middle of the row's line, not at its top.
    p.setCurrentY(y + (own - p.textHeight()) / 2);
    p.printOn(fitted.text);
    p.setCurrentY(y);
    p.setFontSize(size);
}

// `typed` is the cell as the log holds it, `text` as the sheet prepared it.
void printCell(Printer& p, int column, const std::string& text, const std::string& typed)
{
    if (column == logcol::GoalType) {
        printGoalType(p, text);
        return;
    }
    p.tab(LogPrintColumn(column, text));
    if (!namesPlayer(column)) {
        p.printOn(text);
        return;
    }
    // The column after a player's stands where it stands whatever its text.
    const double x = p.currentX();
    const double room = column == logcol::GoalAssist2
        ? roomToEdge(x)
        : roomBefore(x, columnStart(p, LogPrintColumn(column + 1, std::string())));
    printFittedOn(p, LogPlayerLine(typed), room);
}

// The footer under the last row: where the printed record ends. The note in
// the top right corner repeats it on the page it stands on.
void printFooter(Printer& p, const ScoresheetData& data, double lastY, LogPart part)
{
    const Checklist& c = data.checklist;
    p.setCurrentY(lastY);
    p.setCurrentX(p.currentX() - 1000);
    p.setCurrentY(p.currentY() + 7);
    p.setFontBold(true);
    p.setFontSize(12);
    p.setFontUnderline(true);
    std::string line, note;
    switch (c.moment) {
    case SheetMoment::FirstPeriod:
    case SheetMoment::SecondPeriod:
        line = endWords(c.moment);
        note = "(" + line + ")";
        break;
    case SheetMoment::Other:
        line = c.timeLeft + (part == LogPart::Main ? " Remaing in Period " : " Remaining in Period ") + c.period;
        note = "(" + c.timeLeft + " Remaining in Period " + c.period + ")";
        break;
    case SheetMoment::Final:
        p.moveTo(4200, lastY);
        p.print(endWords(c.moment));
        p.setFontUnderline(false);
        return;
    case SheetMoment::None: // nothing chosen: no footer
        p.setFontUnderline(false);
        return;
    }
    p.print(line);
    p.moveTo(9000, 100);
    p.setFontUnderline(false);
    p.setFontSize(10);
    p.print(note);
}

void printPageTwoHeader(Printer& p, const ScoresheetData& data)
{
    p.setCurrentX(4000);
    p.setFontSize(12);
    p.setCurrentY(p.currentY() + 200);
    p.print("End Page 1 of 2");
    p.newPage();
    constexpr double kPageNumberX = 10000;
    printFitted(p, 750, 500,
        {{data.teamNames.VisitingTeamName, true}, {" at "}, {data.teamNames.HomeTeamName, true}, {"      ("},
            {data.rinkSetup.RinkTimeAtt[4], true}, {")"}},
        roomBefore(750, kPageNumberX));
    p.moveTo(kPageNumberX, 500);
    p.print("Page 2 of 2");
    p.setFontSize(9);
}

// Prints the rows up to the first free line and the footer there; the y of
// the last cell printed.
double printRows(Printer& p, const ScoresheetData& data, LogPart part)
{
    double lastY = 0;
    const bool overflow = part == LogPart::Overflow;
    const GameLogGrid& typed = overflow ? data.overflowLog : data.gameLog;
    const GameLogGrid prepared = PreparedLogTexts(typed, overflow);
    const int tightening = overflow ? 0 : RowTightening(TotalLogLines(data));
    int printedCells = 0;
    for (int line = 0; line < GameLogGrid::kLines; ++line) {
        for (int column = 0; column < GameLogGrid::kColumns; ++column) {
            const std::string& text = prepared.cell(line, column);
            printCell(p, column, text, typed.cell(line, column));
            lastY = overflow ? std::round(p.currentY()) : p.currentY();
            if (column == logcol::ExpiredTime && text.empty()) {
                printFooter(p, data, lastY, part);
                return lastY;
            }
            if (!overflow && ++printedCells == kPageOneCells) {
                printPageTwoHeader(p, data);
                printedCells = 0;
            }
        }
        // Each row's first cell lies left of the last one, so the next row
        // goes to the next line: a long log's rows stand closer.
        p.setCurrentY(p.currentY() - tightening);
    }
    return lastY;
}

} // namespace

std::string endWords(SheetMoment moment)
{
    switch (moment) {
    case SheetMoment::FirstPeriod:
        return "End of 1st Period";
    case SheetMoment::SecondPeriod:
        return "End of 2nd Period";
    case SheetMoment::Final:
        return "End of Game";
    case SheetMoment::Other:
    case SheetMoment::None:
        break;
    }
    return "";
}

double PrintGameLogRows(Printer& p, const ScoresheetData& data)
{
    p.setFontBold(true);
    p.setFontSize(9);
    p.moveTo(0, kLogTop);
    const double logEndY = printRows(p, data, LogPart::Main);
    if (!IsFreeLine(data.overflowLog, 0)) {
        p.setFontBold(true);
        p.setFontSize(9);
        printRows(p, data, LogPart::Overflow);
    }
    return logEndY;
}

} // namespace tf
