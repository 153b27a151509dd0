#include "print/scoresheet.h"

#include "core/facility.h"
#include "print/checklist.h"
#include "print/fitted_text.h"
#include "print/scoresheet_log.h"
#include "print/scoresheet_title.h"
#include "print/sheet_text.h"
#include "setup/officials.h"
#include "setup/period_lengths.h"
#include "teams/roster_line.h"
#include "teams/teams_state.h"

#include <array>

namespace tf {

namespace {

constexpr const char* kSheetFont = "Times New Roman";
constexpr int kPenWidth = 5;

// The lineups box in the upper right of page 1: the header lines on its left
// end before it, and the texts in it before its right line.
constexpr double kLineupsLeft = 6200;
constexpr double kLineupsTop = 800;
constexpr double kLineupsRight = 11400;
constexpr double kLineupsBottom = 5900;

// "Signature" in the officials box stands on the line of the game-winning
// goal, unless the fair-play points take the signature line's place.
constexpr double kSignatureX = 9950;
bool hasSignatureLine(const ScoresheetData& data) { return data.FairPlayEntered != 1; }

// Row labels of the left-hand tables: a long code starts further left.
double codeX(const std::string& code) { return CharCount(code) > 3 ? 1050 : 1250; }

int usedLines(const GameLogGrid& grid)
{
    int used = 0;
    for (int line = 0; line < GameLogGrid::kLines; ++line)
        if (!IsFreeLine(grid, line))
            ++used;
    return used;
}

const std::string& rink(const ScoresheetData& d, int item)
{
    return d.rinkSetup.RinkTimeAtt[static_cast<std::size_t>(item)];
}
const std::string& record(const ScoresheetData& d, int slot) { return d.records.boxes[static_cast<std::size_t>(slot)]; }
const std::string& shots(const ScoresheetData& d, int cell) { return d.goalieShots[static_cast<std::size_t>(cell)]; }

// A whole number as the sheet prints it: a blank (or the minus sign), then the digits.
std::string SheetNumber(int value)
{
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

} // namespace

int TotalLogLines(const ScoresheetData& data) { return usedLines(data.gameLog) + usedLines(data.overflowLog); }

LayoutFailure ScoresheetDataProblem(const ScoresheetData& data)
{
    struct List {
        const std::vector<std::string>& lines;
        std::size_t table;
        const char* name;
    };
    for (const List& list : {List{data.homeStarters, kStartersTable, "home starters"},
             List{data.visitingStarters, kStartersTable, "visiting starters"},
             List{data.homeAlternates, kAlternatesTable, "home alternates"},
             List{data.visitingAlternates, kAlternatesTable, "visiting alternates"}})
        if (list.lines.size() > list.table)
            return "The game roster of the " + std::string(list.name) + " holds more than "
                + std::to_string(list.table) + " lines.";
    return std::nullopt;
}

std::string LineupLine(const std::string& rosterLine)
{
    const std::vector<std::string> chars = characters(rosterLine);
    const std::size_t n = chars.size();
    std::size_t k = rosterLine.ends_with("RW") || rosterLine.ends_with("LW") ? 4 : 3;
    // The last character of the grade column; a blank there means no grade.
    if (n < k + 1 || n < 6 || chars[n - k - 1] != " ")
        return rosterLine;
    return joinCharacters(chars, 0, n - 6) + chars[n - 2] + chars[n - 1];
}

namespace {

// The blocks of the sheet, in the order the run lays them out. Each sets the
// positions and fonts it needs and leaves the printer as the next one expects it.

// A partial summary of a long log is marked in the corner of page 1.
void PrintCornerNote(Printer& p, const ScoresheetData& data)
{
    constexpr int kLongLog = 35;
    if (TotalLogLines(data) <= kLongLog)
        return;
    const SheetMoment moment = data.checklist.moment;
    if (moment != SheetMoment::FirstPeriod && moment != SheetMoment::SecondPeriod)
        return;
    p.setFontSize(11);
    p.printAt(9000, 40, "(" + endWords(moment) + ")");
}

// The title line: the classification words, the teams and the score.
void PrintTitleBlock(Printer& p, const ScoresheetData& data)
{
    p.setFontUnderline(false);
    p.setFontBold(true);
    p.setFontSize(TitleFontSize(data));
    constexpr double kTitleX = 750;
    const std::string title = TitleLine(data);
    // Longer names take smaller type, down to the smallest, so that the line
    // fits the paper; it is never cut.
    p.setFontSize(FittingSize(p.metrics(), p.font(), title, roomToEdge(kTitleX)));
    p.printAt(kTitleX, 250, title);
}

// The scoresheet title, the game date, the letterhead, rink and times, scorer.
void PrintHeaderLines(Printer& p, const ScoresheetData& data)
{
    constexpr double kHeaderX = 750;
    const double room = roomBefore(kHeaderX, kLineupsLeft);
    p.setFontSize(10);
    printFitted(p, kHeaderX, 610, {{data.ScoresheetTitle, true}, {",  "}, {rink(data, 4), true}}, room);

    const Facility& f = kFacility;
    if (f.kind == "Arena" || f.kind == "Team") {
        p.printAt(750, 1450, std::string(f.street));
        p.printAt(750, 1660, std::string(f.cityLine) + " " + std::string(f.telephone));
    } else if (f.kind == "League") {
        p.printAt(750, 1240, std::string(f.street));
        p.printAt(750, 1660, std::string(f.name));
    }

    printFitted(p, kHeaderX, 820,
        {{"Arena: "}, {rink(data, 1), true}, {"  Time: "}, {data.GameStartTime, true}, {" - "},
            {data.GameEndTime, true}},
        room);
    printFitted(p, kHeaderX, 1030,
        {{"Official Scorer:  "}, {rink(data, 3), true}, {"  " + rink(data, 6) + ": "}, {rink(data, 2), true}}, room);
}

// Both teams' names, head coaches, starters and alternates in a box.
void PrintLineups(Printer& p, const ScoresheetData& data)
{
    // The columns of the two teams: names and headings, then players.
    constexpr double kHomeColumnX = 6400;
    constexpr double kVisitingColumnX = 9000;
    constexpr double kHomePlayersX = 6500;
    constexpr double kVisitingPlayersX = 9100;
    constexpr double kCoachesX = 8200;
    constexpr double kStartersY = 1620;
    constexpr double kStarterPitch = 175;
    constexpr double kAlternatesY = 3000;
    const double alternatePitch = data.gameTeams.RosterRowSpacing;
    const std::string& homeCoach = data.headCoaches.HomeHeadCoach;
    // A home player ends before the visiting player of his line, a visiting
    // one before the box's line. The font is set with each line, so that an
    // empty list leaves it as it is.
    auto column = [&p](const std::vector<std::string>& lines, double x, double top, double pitch, double end) {
        for (std::size_t n = 0; n < lines.size(); ++n) {
            p.setFontSize(9);
            printFitted(p, x, top + pitch * static_cast<double>(n), RosterLineText(LineupLine(lines[n])),
                roomBefore(x, end));
        }
    };

    p.setFontSize(12);
    printFitted(
        p, kHomeColumnX, 850, {{data.teamNames.HomeTeamName, true}}, roomBefore(kHomeColumnX, kVisitingColumnX));
    p.setFontUnderline(false);
    // A long home coach's name starts further left, as far as the box's line
    // leaves room, to end before "Coaches".
    constexpr double kLongHomeCoachX = 6250;
    const double coachX = CharCount(homeCoach) <= 21 ? kHomeColumnX : kLongHomeCoachX;
    p.setCurrentX(coachX);
    p.setFontSize(9);
    printFittedOn(p, {{homeCoach, true}}, roomBefore(coachX, kCoachesX));
    p.setFontUnderline(true);
    p.setCurrentX(kCoachesX);
    p.print("Coaches");
    p.setFontSize(12);
    p.setCurrentX(kHomeColumnX);
    p.print("Starters");
    p.setFontUnderline(false);
    column(data.homeStarters, kHomePlayersX, kStartersY, kStarterPitch, kVisitingPlayersX);

    p.setFontSize(12);
    printFitted(p, kVisitingColumnX, 850, {{data.teamNames.VisitingTeamName, true}},
        roomBefore(kVisitingColumnX, kLineupsRight));
    p.setFontSize(9);
    printFitted(p, kVisitingColumnX, p.currentY(), {{data.headCoaches.VisitingHeadCoach, true}},
        roomBefore(kVisitingColumnX, kLineupsRight));
    p.setFontSize(12);
    p.setCurrentX(kVisitingColumnX);
    p.setFontUnderline(true);
    p.print("Starters");
    p.setFontUnderline(false);
    column(data.visitingStarters, kVisitingPlayersX, kStartersY, kStarterPitch, kLineupsRight);

    p.setFontSize(12);
    p.setFontUnderline(true);
    p.printAt(kHomeColumnX, 2700, "Alternates");
    p.printAt(kVisitingColumnX, 2700, "Alternates");
    p.setFontUnderline(false);
    column(data.homeAlternates, kHomePlayersX, kAlternatesY, alternatePitch, kVisitingPlayersX);
    column(data.visitingAlternates, kVisitingPlayersX, kAlternatesY, alternatePitch, kLineupsRight);

    p.setDrawWidth(kPenWidth);
    p.line(kLineupsLeft, kLineupsTop, kLineupsRight, kLineupsTop);
    p.line(kLineupsRight, kLineupsTop, kLineupsRight, kLineupsBottom);
    p.line(kLineupsRight, kLineupsBottom, kLineupsLeft, kLineupsBottom);
    p.line(kLineupsLeft, kLineupsBottom, kLineupsLeft, kLineupsTop);
}

// Titles, headings, row labels and rules of the scoring and shots tables,
// with the column headings of the chances, face-offs and penalties tables.
void PrintScoringHeadings(Printer& p, const ScoresheetData& data)
{
    struct Heading {
        const char* text;
        double x, y, size;
        bool underline;
    };
    static const Heading kHeadings[] = {
        {"Scoring by Periods", 750, 1925, 10, true},
        {"Per 1", 1930, 2150, 8, false},
        {"Per 2", 2730, 2150, 8, false},
        {"Per 3", 3530, 2150, 8, false},
        {"OT(s)", 4330, 2150, 8, false},
        {"Final", 5130, 2150, 8, false},
        {"Per 1", 1930, 3300, 8, false},
        {"Per 2", 2730, 3300, 8, false},
        {"Per 3", 3530, 3300, 8, false},
        {"OT(s)", 4330, 3300, 8, false},
        {"Total", 5130, 3300, 8, false},
        {"Shots on Goal", 750, 3075, 10, true},
        // The quality chances and face-offs tables.
        {"Per 1", 1750, 4450, 8, false},
        {"Per 2", 2150, 4450, 8, false},
        {"Per 3", 2550, 4450, 8, false},
        {"OT", 3050, 4450, 8, false},
        {"Total", 3350, 4450, 8, false},
        {"Per 1", 3750, 4450, 8, false},
        {"Per 2", 4150, 4450, 8, false},
        {"Per 3", 4550, 4450, 8, false},
        {"OT", 5050, 4450, 8, false},
        {"Total", 5350, 4450, 8, false},
        // The penalties and power plays table.
        {"Pen", 1885, 5600, 8, false},
        {"Min:Sec", 2320, 5600, 8, false},
        {"PP", 3160, 5600, 8, false},
        {"Min:Sec", 3600, 5600, 8, false},
        {"PPG", 4440, 5600, 8, false},
        {"SHG", 4880, 5600, 8, false},
        {"ENG", 5360, 5600, 8, false},
    };
    for (const Heading& h : kHeadings) {
        p.setFontSize(h.size);
        p.setFontUnderline(h.underline);
        p.printAt(h.x, h.y, h.text);
    }
    p.setFontUnderline(false);

    p.setFontSize(10);
    const std::string& home = data.teamCodes.HomeTeamCode;
    const std::string& visiting = data.teamCodes.VisitingTeamCode;
    p.printAt(codeX(home), 2400, home);
    p.printAt(codeX(home), 3550, home);
    p.printAt(codeX(visiting), 2700, visiting);
    p.printAt(codeX(visiting), 3850, visiting);

    constexpr std::array<double, 6> kColumnRules = {1750, 2550, 3350, 4150, 4950, 5750};
    for (double top : {2350.0, 3500.0}) {
        for (double y : {top, top + 300, top + 600})
            p.line(1750, y, 5750, y);
        for (double x : kColumnRules)
            p.line(x, top, x, top + 600);
    }
}

void PrintQualityChances(Printer& p, const ScoresheetData& data)
{
    auto value = [&](int slot) -> const std::string& { return data.qualityChances.cells[static_cast<std::size_t>(slot)]; };
    auto isOneDigit = [](const std::string& t) { return t.size() == 1 && t[0] >= '0' && t[0] <= '9'; };

    p.setFontSize(10);
    struct Group {
        int firstSlot;
        double firstX, y;
    };
    for (const Group& g : {Group{0, 1935, 4680}, Group{5, 1935, 4980}, Group{10, 3935, 4680}, Group{15, 3935, 4980}})
        for (int k = 0; k < 4; ++k) {
            const std::string& text = value(g.firstSlot + k);
            double x = g.firstX + 400 * k;
            p.printAt(isOneDigit(text) ? x : x - 100, g.y, text);
        }
    struct Total {
        int slot;
        double y, x, wideX;
    };
    for (const Total& t : {Total{4, 4680, 3500, 3400}, Total{9, 4980, 3500, 3400}, Total{14, 4680, 5535, 5435},
             Total{19, 4980, 5535, 5435}})
        p.printAt(lengthOfBox(value(t.slot)) > 9 ? t.wideX : t.x, t.y, value(t.slot));

    p.setFontUnderline(true);
    p.printAt(750, 4225, "Quality Scoring Chances");
    p.printAt(3750, 4225, "Face-offs Won");
    p.setFontUnderline(false);

    const std::string& home = data.teamCodes.HomeTeamCode;
    const std::string& visiting = data.teamCodes.VisitingTeamCode;
    p.printAt(codeX(home), 4700, home);
    p.printAt(codeX(visiting), 5000, visiting);

    for (double y : {4650.0, 4950.0, 5250.0})
        p.line(1750, y, 5750, y);
    // A double rule parts the two tables.
    for (double x : {1750.0, 2150.0, 2550.0, 2950.0, 3350.0, 3730.0, 3770.0, 4150.0, 4550.0, 4950.0, 5350.0, 5750.0})
        p.line(x, 4650, x, 5250);
}

// Goals and shots by period, the final score and the shot totals.
void PrintScoringFigures(Printer& p, const ScoresheetData& data)
{
    // A period's figures print once any goaltender has shots or saves entered in it.
    auto hasEntries = [&](int period) {
        for (TeamSide side : {TeamSide::Home, TeamSide::Visiting})
            for (int goalie = 1; goalie <= kGoaliesPerSide; ++goalie) {
                GoalieCells cells = goalieCells(side, goalie);
                if (!shots(data, cells.shots(period)).empty() || !shots(data, cells.saves(period)).empty())
                    return true;
            }
        return false;
    };
    struct Column {
        double oneDigitX, twoDigitX;
    };
    constexpr std::array<Column, 5> kColumns = {{{2135, 2040}, {2935, 2840}, {3735, 3640}, {4535, 4440}, {5335, 5240}}};
    auto figure = [&](const Column& c, double y, int value, bool oneDigit) {
        p.printAt(oneDigit ? c.oneDigitX : c.twoDigitX, y, SheetNumber(value));
    };
    auto digit = [](int v) { return v >= 0 && v <= 9; };

    p.setFontSize(10);
    // The file holds the edit's kind or the save's; the sheet counts both as saved.
    const TeamShots ts = TeamShotsAsSaved(data.teamShots);
    for (int period = 1; period <= 4; ++period) {
        if (!hasEntries(period))
            continue;
        const Column& c = kColumns[static_cast<std::size_t>(period - 1)];
        int homeGoals = data.score.HomePeriodGoals[static_cast<std::size_t>(period - 1)];
        int visitingGoals = data.score.VisitingPeriodGoals[static_cast<std::size_t>(period - 1)];
        int homeShots = ts.home(period);
        int visitingShots = ts.visiting(period);
        figure(c, 2380, homeGoals, digit(homeGoals));
        figure(c, 2680, visitingGoals, digit(visitingGoals));
        figure(c, 3530, homeShots, digit(homeShots));
        figure(c, 3830, visitingShots, digit(visitingShots));
    }

    const Column& total = kColumns[4];
    // The sum of the printed periods, not the stored total, which can differ.
    int homeShots = ts.home(1) + ts.home(2) + ts.home(3) + ts.home(4);
    int visitingShots = ts.visiting(1) + ts.visiting(2) + ts.visiting(3) + ts.visiting(4);
    figure(total, 3530, homeShots, homeShots <= 9);
    figure(total, 3830, visitingShots, visitingShots <= 9);
    figure(total, 2380, data.score.HomeGoals, data.score.HomeGoals <= 9);
    figure(total, 2680, data.score.VisitingGoals, data.score.VisitingGoals <= 9);
}

void PrintPenaltiesAndPowerPlays(Printer& p, const ScoresheetData& data)
{
    p.setFontSize(10);
    p.setFontUnderline(true);
    p.printAt(750, 5375, "Penalties");
    p.printAt(3060, 5375, "Power Plays");
    p.setFontUnderline(false);
    p.setFontBold(true);
    p.setFontSize(10);
    const std::string& home = data.teamCodes.HomeTeamCode;
    const std::string& visiting = data.teamCodes.VisitingTeamCode;
    p.printAt(codeX(home), 5850, home);
    p.printAt(codeX(visiting), 6150, visiting);

    for (double y : {5800.0, 6100.0, 6400.0})
        p.line(1750, y, 5750, y);
    // A double rule parts penalties from power plays.
    for (double x : {1750.0, 2230.0, 3050.0, 3010.0, 3510.0, 4310.0, 4790.0, 5270.0, 5750.0})
        p.line(x, 5800, x, 6400);

    const SpecialTeamsSummary& st = data.specialTeams;
    struct Row {
        double y;
        int penalties;
        const std::string& minutes;
        const std::string& attempts;
        const std::string& time;
        int ppGoals, shGoals, enGoals;
    };
    for (const Row& r : {Row{5830, st.HomePenaltyCount, st.HomePenaltyMinutesText, st.HomePPAttemptsText,
                             st.HomePPTimeText, st.HomePPGoals, st.HomeSHGoals, st.HomeENGoals},
             Row{6130, st.VisitingPenaltyCount, st.VisitingPenaltyMinutesText, st.VisitingPPAttemptsText,
                 st.VisitingPPTimeText, st.VisitingPPGoals, st.VisitingSHGoals, st.VisitingENGoals}}) {
        p.printAt(r.penalties < 10 ? 1950 : 1850, r.y, SheetNumber(r.penalties));
        p.printAt(2405, r.y, r.minutes);
        p.printAt(3205, r.y, r.attempts);
        p.printAt(3685, r.y, r.time);
        p.printAt(4485, r.y, SheetNumber(r.ppGoals));
        p.printAt(4965, r.y, SheetNumber(r.shGoals));
        p.printAt(5445, r.y, SheetNumber(r.enGoals));
    }
}

// The officials and either the signature line or the fair-play points.
void PrintOfficialsBox(Printer& p, const ScoresheetData& data)
{
    p.setFontUnderline(true);
    p.setFontSize(10);
    p.setFontBold(true);
    p.printAt(9550, 6600, "Officials");
    p.setFontUnderline(false);
    p.setFontBold(true);
    if (hasSignatureLine(data)) {
        p.printAt(kSignatureX, 8000, "Signature");
        p.setFontSize(9);
        p.line(9250, 8000, 11399, 8000);
    } else {
        p.printAt(9550, 7650, "Fair Play Points");
        p.setFontBold(false);
        p.printAt(9500, 7900,
            fairPlayLine(data.teamCodes.VisitingTeamCode, data.VisitingFairPlay, data.teamCodes.HomeTeamCode,
                data.HomeFairPlay));
        p.setFontSize(9);
        p.line(9250, 7900, 11399, 7900);
    }
    p.setFontBold(true);
    // Four lines always, empty ones included, each up to the paper's edge.
    constexpr double kOfficialsX = 9270;
    p.moveTo(kOfficialsX, 6850);
    for (std::size_t slot = 0; slot < 4; ++slot)
        printFitted(p, kOfficialsX, p.currentY(),
            OfficialLine(slot < data.officials.size() ? data.officials[slot] : std::string()),
            roomToEdge(kOfficialsX));
}

// "Penalties" and "Goals", the game-winning goal, the log's column headings and rules.
void PrintLogHeadings(Printer& p, const ScoresheetData& data)
{
    p.setFontSize(10);
    p.setFontUnderline(true);
    p.setFontBold(true);
    p.moveTo(300, 8075);
    p.printOn("Penalties");
    p.tab(62);
    p.print("Goals");
    p.setFontUnderline(false);
    p.setFontSize(9);
    constexpr double kWinningGoalX = 6000;
    printFitted(p, kWinningGoalX, 8100, data.GameWinningGoalLine,
        hasSignatureLine(data) ? roomBefore(kWinningGoalX, kSignatureX) : roomToEdge(kWinningGoalX));

    // The first column lies left of the start, so the headings stand one line lower.
    p.moveTo(1800, 8150);
    p.setFontUnderline(true);
    struct Heading {
        int column;
        const char* text;
    };
    static const Heading kHeadings[] = {{4, "Tm"}, {11, "No  Player"}, {34, "Penalty (Length)"}, {58, "Per"},
        {63, "Time"}, {70, "Tm"}, {kGoalTypeHeadingColumn, "Type"}, {83, "Goal Scorer"}, {105, "Assist #1"},
        {128, "Assist #2"}};
    for (const Heading& h : kHeadings) {
        p.tab(h.column);
        p.printOn(h.text);
    }
    p.endLine();
    p.setFontUnderline(false);
    p.line(4300, 8700, 4300, 14000);
    p.line(5230, 8700, 5230, 14000);
}

// Each team's records and next game. The next game and its date, as typed,
// end before the labels between the teams, the visitors' at the paper's
// edge; the records are figures.
void PrintRecords(Printer& p, const ScoresheetData& data)
{
    constexpr double kHomeX = 6200;
    constexpr double kHomeConferenceX = 7430;
    constexpr double kRecordsX = 8450;
    constexpr double kLabelsX = 8500;
    constexpr double kVisitingX = 9150;
    constexpr double kVisitingConferenceX = 10300;
    constexpr double kRecordY = 5925;
    constexpr double kNextY = 6100;
    constexpr double kDateY = 6265;
    auto wlt = [&](const char* label, int first) {
        return label + record(data, first) + " - " + record(data, first + 1) + " - " + record(data, first + 2);
    };
    auto typed = [&](int slot) { return TextPiece{record(data, slot), true}; };
    auto next = [&](int mark, int opponent) { return NamedText{{"("}, typed(mark), {") "}, typed(opponent)}; };

    p.setFontSize(9);
    p.printAt(kRecordsX, kRecordY, "Records");
    p.printAt(kLabelsX, kNextY, " Next");
    p.printAt(kLabelsX, kDateY, " Date");
    p.printAt(kHomeX, kRecordY, wlt("OA: ", 0));
    printFitted(p, kHomeX, kNextY, next(12, 14), roomBefore(kHomeX, kLabelsX));
    printFitted(p, kHomeX, kDateY, {typed(13)}, roomBefore(kHomeX, kLabelsX));
    p.printAt(kHomeConferenceX, kRecordY, wlt("C: ", 3));
    p.printAt(kVisitingX, kRecordY, wlt("OA: ", 6));
    printFitted(p, kVisitingX, kNextY, next(15, 17), roomToEdge(kVisitingX));
    printFitted(p, kVisitingX, kDateY, {typed(16)}, roomToEdge(kVisitingX));
    p.printAt(kVisitingConferenceX, kRecordY, wlt("C: ", 9));
}

// The end marker under a full main grid whose overflow is empty.
void PrintEndMarker(Printer& p, const ScoresheetData& data, double logEndY)
{
    bool mainFull = !IsFreeLine(data.gameLog, GameLogGrid::kLines - 1);
    if (!mainFull || !IsFreeLine(data.overflowLog, 0))
        return;
    p.setFontSize(12);
    p.setFontUnderline(true);
    p.moveTo(4200, logEndY + 175);
    if (std::string words = endWords(data.checklist.moment); !words.empty())
        p.print(words);
    p.setFontUnderline(false);
    p.setFontSize(10);
}

void PrintSignatureBlanks(Printer& p, const ScoresheetData& data)
{
    if (!data.checklist.signatures)
        return;
    constexpr double kBase = 14550;
    constexpr double kNameY = kBase + 75;
    constexpr double kLabelY = kBase + 250;
    constexpr std::array<double, 5> kBlankX = {500, 2800, 5100, 7400, 9700};
    constexpr double kBlankLength = 2000;
    for (double x : kBlankX)
        p.line(x, kBase, x + kBlankLength, kBase);
    p.setFontSize(8);
    p.setFontUnderline(false);

    // The first referee and, right after him, a second one.
    std::string first, second;
    for (std::size_t i = 0; i < data.officials.size() && i < 4; ++i) {
        if (data.officials[i].starts_with("(R")) {
            first = data.officials[i];
            if (i + 1 < data.officials.size() && i + 1 < 4 && data.officials[i + 1].starts_with("(R"))
                second = data.officials[i + 1];
            break;
        }
    }
    // Each name and label ends before the next blank, the last at the paper's edge.
    auto room = [&](std::size_t i) {
        return i + 1 < kBlankX.size() ? roomBefore(kBlankX[i], kBlankX[i + 1]) : roomToEdge(kBlankX[i]);
    };
    const std::array<NamedText, 5> names = {NamedText{{data.headCoaches.HomeHeadCoach, true}},
        NamedText{{data.headCoaches.VisitingHeadCoach, true}}, NamedText{{rink(data, 3), true}},
        OfficialLine(first), OfficialLine(second)};
    for (std::size_t i = 0; i < names.size(); ++i)
        printFitted(p, kBlankX[i], kNameY, names[i], room(i));
    const std::array<NamedText, 4> labels = {NamedText{{data.teamNames.HomeTeamName, true}, {" H.Coach"}},
        NamedText{{data.teamNames.VisitingTeamName, true}, {" H.Coach"}}, NamedText{{"Scorekeeper"}},
        NamedText{{"Game Official"}}};
    for (std::size_t i = 0; i < labels.size(); ++i)
        printFitted(p, kBlankX[i], kLabelY, labels[i], room(i));
    if (!second.empty())
        p.printAt(kBlankX[4], kLabelY, "Game Offical");
}

} // namespace

LayoutFailure PrintScoresheet(Printer& printer, const ScoresheetData& data)
{
    if (auto problem = ScoresheetDataProblem(data))
        return problem;
    printer.setFontName(kSheetFont);
    PrintCornerNote(printer, data);
    PrintTitleBlock(printer, data);
    PrintHeaderLines(printer, data);
    PrintLineups(printer, data);
    PrintScoringHeadings(printer, data);
    PrintQualityChances(printer, data);
    PrintScoringFigures(printer, data);
    PrintPenaltiesAndPowerPlays(printer, data);
    PrintGoaltending(printer, data);
    PrintGoalieDecisions(printer, data);
    PrintOfficialsBox(printer, data);
    PrintLogHeadings(printer, data);
    PrintRecords(printer, data);
    double logEndY = PrintGameLogRows(printer, data);
    PrintEndMarker(printer, data, logEndY);
    PrintSignatureBlanks(printer, data);
    return std::nullopt;
}

} // namespace tf
