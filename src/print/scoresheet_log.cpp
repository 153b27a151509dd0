#include "print/scoresheet_log.h"

#include "print/scoresheet.h"

#include "print/fitted_text.h"
#include "print/sheet_text.h"
#include "setup/sorted_list.h"
#include "teams/roster_line.h"
#include "teams/team_codes.h"

#include <algorithm>
#include <array>
#include <cctype>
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

constexpr std::array<std::string_view, 10> kSuffixes = {"jr", "sr", "ii", "iii", "iv", "v", "vi", "2nd", "3rd", "4th"};
constexpr std::array<std::string_view, 21> kParticles = {"van", "von", "der", "den", "de", "del", "della", "dela",
    "la", "le", "du", "da", "di", "do", "dos", "das", "des", "ten", "ter", "st.", "st"};

// The start of the word that holds the character at `at`.
std::size_t wordStart(const std::vector<std::string>& chars, std::size_t at)
{
    while (at > 0 && chars[at - 1] != " ")
        --at;
    return at;
}

// The start of the word before the one starting at `start`; `start` itself
// when none stands before it.
std::size_t previousWord(const std::vector<std::string>& chars, std::size_t start)
{
    std::size_t end = start;
    while (end > 0 && chars[end - 1] == " ")
        --end;
    return end == 0 ? start : wordStart(chars, end - 1);
}

// The word starting at `start`, in small letters.
std::string lowerWord(const std::vector<std::string>& chars, std::size_t start)
{
    std::string word;
    for (std::size_t i = start; i < chars.size() && chars[i] != " "; ++i)
        word += chars[i];
    std::transform(word.begin(), word.end(), word.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word;
}

bool isSuffix(const std::vector<std::string>& chars, std::size_t start)
{
    std::string word = lowerWord(chars, start);
    if (word.ends_with('.'))
        word.pop_back();
    return std::find(kSuffixes.begin(), kSuffixes.end(), word) != kSuffixes.end();
}

bool isParticle(const std::vector<std::string>& chars, std::size_t start)
{
    const std::string word = lowerWord(chars, start);
    return std::find(kParticles.begin(), kParticles.end(), word) != kParticles.end();
}

// A capital letter, "J" or "É"; beyond ASCII, any character that is its own upper case.
bool isCapital(const std::string& c)
{
    return c.size() == 1 ? std::isupper(static_cast<unsigned char>(c[0])) != 0 : isOwnUpperCase(c);
}

// A letter, "J" or "É": beyond ASCII, any character is taken for one.
bool isLetter(const std::string& c)
{
    return c.size() > 1 || std::isalpha(static_cast<unsigned char>(c[0])) != 0;
}

bool isDigit(const std::string& c)
{
    return c.size() == 1 && std::isdigit(static_cast<unsigned char>(c[0])) != 0;
}

// A player's text taken apart: the number and its blanks before `first`,
// the first name from `first` to `firstEnd`, the blanks, and the surname
// from `surname` to the end.
struct NameParts {
    std::size_t first = 0;
    std::size_t firstEnd = 0;
    std::size_t surname = 0;
};

// The parts of a player's text; none where no capital marks a surname, or no
// first name beginning with a letter stands between the number and it.
std::optional<NameParts> nameParts(const std::vector<std::string>& chars)
{
    NameParts parts;
    std::size_t digits = 0;
    while (digits < chars.size() && isDigit(chars[digits]))
        ++digits;
    if (digits < chars.size() && chars[digits] == " ")
        parts.first = digits;
    while (parts.first < chars.size() && chars[parts.first] == " ")
        ++parts.first;
    // The surname is the word that holds the last capital, whatever it holds
    // besides: "Castellanos-Vega", "McDonald", "O'Donnell".
    std::size_t last = chars.size();
    while (last > parts.first && !isCapital(chars[last - 1]))
        --last;
    if (last == parts.first)
        return std::nullopt;
    std::size_t word = wordStart(chars, last - 1);
    // "Smith Jr." and "van der Sar" are surnames of their own words together.
    for (std::size_t before = previousWord(chars, word); before != word && isSuffix(chars, word);
         before = previousWord(chars, word))
        word = before;
    for (std::size_t before = previousWord(chars, word); before != word && isParticle(chars, before);
         before = previousWord(chars, word))
        word = before;
    if (word <= parts.first || !isLetter(chars[parts.first]))
        return std::nullopt;
    parts.surname = word;
    parts.firstEnd = word;
    while (chars[parts.firstEnd - 1] == " ")
        --parts.firstEnd;
    return parts;
}

} // namespace

NamedText LogPlayerLine(const std::string& text)
{
    const std::vector<std::string> chars = characters(text);
    const std::optional<NameParts> parts = nameParts(chars);
    if (!parts)
        return PlayerLine(text);
    const std::string typed = joinCharacters(chars, parts->first, parts->firstEnd);
    const std::string initial = chars[parts->first] + ".";
    // A first name of one letter, with its full stop or without, is down to its initial.
    const bool oneLetter = typed == initial || parts->firstEnd - parts->first == 1;
    const std::string shorter = oneLetter ? std::string() : initial;
    NamedText line;
    if (parts->first > 0)
        line.push_back({joinCharacters(chars, 0, parts->first)});
    if (chars.size() <= kLongName) {
        line.push_back({typed, false, shorter});
        line.push_back({joinCharacters(chars, parts->firstEnd, parts->surname)});
    } else {
        // Initials, or a name in capitals, have no small letter and are
        // kept as typed while they fit.
        const bool smallLetter = std::any_of(chars.begin() + static_cast<std::ptrdiff_t>(parts->first),
            chars.begin() + static_cast<std::ptrdiff_t>(parts->firstEnd),
            [](const std::string& c) { return !isOwnUpperCase(c); });
        line.push_back(smallLetter ? TextPiece{initial} : TextPiece{typed, false, shorter});
        line.push_back({"  "});
    }
    line.push_back({joinCharacters(chars, parts->surname, chars.size()), true});
    return line;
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
