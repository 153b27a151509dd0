/*
 * Builds the one-page pregame rosters sheet in two steps: LoadRostersSheet gathers everything into
 * a RostersSheetData, and PrintRostersSheet draws from that data alone. The load first fills the
 * shared header through LoadPregameSheetHeader, then copies the coaches, the records and the
 * visiting and home rosters, stopping at the first failure. Printing draws the header, coaches,
 * records and instructions first, and then each team's rows through printRows. printRows splits
 * every roster line into name, grade and position with cutRosterLine. LayOutRostersSheet runs the
 * two in order, so the printer is only touched once every read has succeeded.
 */
#include "printouts/rosters_sheet.h"

#include "core/session.h"
#include "print/fitted_text.h"
#include "printouts/sheet_files.h"
#include "setup/sorted_list.h"
#include "store/data_paths.h"
#include "teams/roster_file.h"
#include "teams/roster_line.h"

#include <algorithm>

namespace tf {

namespace {

// The two halves of the page: where a team's texts and rows stand.
struct Half {
    // X where each row's number-and-name text starts; that text is fitted so it ends before the
    // grade column (school games) or the position column (other games).
    double nameX;
    // Grade column, used only in school games; it also bounds the name's room there.
    double gradeX;
    // Position column in school games, placed after the grade.
    double schoolPositionX;
    // Position column in other games.
    double positionX;
    // Row spacing used when a roster has more than kLongestMiddlePitch (40) lines.
    double longRosterPitch; // 41 players or more
};
// Visiting rows start at x 750, and their position column stays at 5000 whether or not a grade is
// printed. Home rows keep a slightly tighter long-roster pitch.
constexpr Half kVisitingHalf{750, 4250, 5000, 5000, 250};
// In other games the home position takes the grade's column (10000), so the two halves lay out
// their right-hand columns differently.
constexpr Half kHomeHalf{6250, 10000, 10750, 10000, 230};
// Where the texts of the header's right side start: a text of the left side
// ends before it.
constexpr double kRightSideX = 6250;

// Y of the first roster row; each later row sits one pitch lower.
constexpr double kFirstRowY = 4200;
constexpr std::size_t kLongestFullPitch = 34;
constexpr std::size_t kLongestMiddlePitch = 40;
// Rosters longer than this print at 12 points instead of 14, so a 41-line roster is already
// tighter but still at 14 points.
constexpr std::size_t kLongestLargeType = 41;

// Reads one team's roster into players, with side used only in the failure text. The whole file is
// read with no line limit, empty lines are dropped, and only then is the list cut to
// kSheetRosterRows. This means the 101 rows kept are all players.
LayoutFailure readRoster(const Session& s, const DataStore& store, const std::string& identity, const char* side,
    std::vector<std::string>& players)
{
    // The file name comes from the session's age folder and the team's identity; an identity that
    // yields no name fails before any read.
    auto path = TeamRosterFile(s.teams.AgeFolder, identity);
    if (!path)
        return std::string("The ") + side + " team's roster file cannot be named from \"" + identity + "\".";
    std::vector<std::string> lines;
    if (LayoutFailure failed = ReadSheetList(store, *path, kWholeList, lines))
        return failed;
    players = withoutEmptyLines(std::move(lines));
    if (players.size() > kSheetRosterRows)
        players.resize(kSheetRosterRows);
    return {};
}

// One team's six record boxes: three overall, then three conference, each marked typed so fitting
// shortens only them. Box n maps to index first + n − 2, so first 1 takes boxes[0..5] and first 7
// takes boxes[6..11].
NamedText recordLine(const TeamRecords& r, int first)
{
    auto box = [&](int line) { return TextPiece{r.boxes[static_cast<std::size_t>(first + line - 2)], true}; };
    return {{"OA Record: "}, box(1), {" - "}, box(2), {" - "}, box(3), {"   Conf Record: "}, box(4), {" - "}, box(5),
        {" - "}, box(6)};
}

// Prints one team's rows. Spacing and type size depend on this roster's length alone, so the two
// halves can differ.
void printRows(Printer& printer, const std::vector<std::string>& roster, const Half& half, bool schoolGame)
{
    const std::size_t n = roster.size();
    // Worked case: a 38-line roster is above 34 and at most 40, so its rows are 275 apart.
    const double pitch = n <= kLongestFullPitch ? 300 : n <= kLongestMiddlePitch ? 275 : half.longRosterPitch;
    printer.setFontSize(n > kLongestLargeType ? 12 : 14);
    double y = kFirstRowY;
    for (const std::string& line : roster) {
        RosterRow row = cutRosterLine(line, schoolGame);
        const double nextColumnX = schoolGame ? half.gradeX : half.positionX;
        // The name runs from nameX up to the next column that has text in it: the grade in school
        // games, the position otherwise.
        printFitted(printer, half.nameX, y, RosterLineText(row.numberAndName), roomBefore(half.nameX, nextColumnX));
        if (schoolGame)
            printer.printAt(half.gradeX, y, row.grade);
        printer.printAt(schoolGame ? half.schoolPositionX : half.positionX, y, row.position);
        y += pitch;
    }
}

} // namespace

// Resetting data first means that after a failure it holds only what this call read, never
// leftovers from an earlier load.
LayoutFailure LoadRostersSheet(Session& s, const DataStore& store, RostersSheetData& data)
{
    data = RostersSheetData{};
    if (LayoutFailure failed = LoadPregameSheetHeader(s, store, data))
        return failed;
    // Only High School and Collegiate games print a grade column.
    data.schoolGame = s.teams.classification.is(Age::HighSchool) || s.teams.classification.is(Age::Collegiate);

    const PrintedOfficialsAndCoaches coaches = OfficialsAndCoachesOf(s.setup);
    data.HomeHeadCoach = coaches.homeHeadCoach;
    data.VisitingHeadCoach = coaches.visitingHeadCoach;
    data.homeAssistants = coaches.homeAssistants;
    data.visitingAssistants = coaches.visitingAssistants;

    // Records go into the session buffer first and are then copied out. ReadSheetRecords replaces
    // the buffer only after a whole read.
    if (LayoutFailure failed = ReadSheetRecords(store, s.RecordsBuffer))
        return failed;
    data.records = s.RecordsBuffer;

    // The visiting roster is read before the home one; if it fails, the home file is never read.
    if (LayoutFailure failed = readRoster(s, store, s.gameTeams.VisitingTeam, "visiting", data.visitingRoster))
        return failed;
    return readRoster(s, store, s.gameTeams.HomeTeam, "home", data.homeRoster);
}

// Cuts the line from its end by a fixed width, because the grade and position sit in fixed columns
// there. The last two characters are the position. Other games cut 5 characters; school games cut
// 7 for LW or RW and 6 otherwise, so the 3-character grade starts at the same place either way.
RosterRow cutRosterLine(const std::string& line, bool schoolGame)
{
    const std::size_t size = line.size();
    // min keeps substr in range: a line shorter than two characters becomes its own position.
    std::string position = line.substr(size - std::min<std::size_t>(size, 2));
    std::size_t cut = !schoolGame ? 5 : (position == "LW" || position == "RW") ? 7 : 6;
    // Too short to hold the cut (an empty line included), so the whole line is returned as number
    // and name, with no grade or position.
    if (size <= cut)
        return RosterRow{line, {}, {}};
    RosterRow row;
    // Worked case: a 17-character school line ending in LW has cut 7. The name is characters 0–9,
    // the grade is characters 10–12, and the position is the last two.
    row.numberAndName = line.substr(0, size - cut);
    if (schoolGame)
        row.grade = line.substr(size - cut, 3);
    row.position = position;
    return row;
}

// The font settings are set at the start because the printer keeps whatever state an earlier page
// left.
void PrintRostersSheet(Printer& printer, const RostersSheetData& d)
{
    printer.setFontName("Times New Roman");
    printer.setFontItalic(false);
    printer.setFontUnderline(false);
    printer.setDrawWidth(1);

    printer.setFontSize(22);
    printer.setFontBold(true);
    printer.printAt(500, 150, "Tallyforge Pregame Rosters");
    printer.setFontSize(16);
    printer.setFontBold(false);
    // Nothing stands beside the header's typed texts: they run to the paper's edge.
    printFitted(printer, 500, 625, classificationAndRink(d), roomToEdge(500));
    // The title goes at the right side's x on a line above the classification line.
    printFitted(printer, kRightSideX, 250, {{d.ScoresheetTitle, true}}, roomToEdge(kRightSideX));
    printer.printAt(2100, 950, "Game #:_________________ Date:__________  Time:________AM/PM");
    constexpr double kVisitingNameX = 500, kHomeNameX = 6000;
    // The visitor's name must end before the home name's x at 6000; the home name may run to the
    // paper's edge.
    printFitted(printer, kVisitingNameX, 1300, {{d.VisitingTeamName, true}, {"  (VISITOR)"}},
        roomBefore(kVisitingNameX, kHomeNameX));
    printFitted(printer, kHomeNameX, 1300, {{d.HomeTeamName, true}, {"  (HOME)"}}, roomToEdge(kHomeNameX));

    // Each side's texts: the left side's end before the right side's.
    constexpr double kLeftX = 750, kLeftAssistantsX = 2500, kRightAssistantsX = 8000;
    // kLeftRoom keeps every left-side text clear of the right side's start at 6250.
    constexpr double kLeftRoom = roomBefore(kLeftX, kRightSideX), kRightRoom = roomToEdge(kRightSideX);
    printer.setFontSize(12);
    printFitted(printer, kLeftX, 1600, {{"Head Coach: "}, {d.VisitingHeadCoach, true}}, kLeftRoom);
    printFitted(printer, kRightSideX, 1600, {{"Head Coach: "}, {d.HomeHeadCoach, true}}, kRightRoom);
    printer.printAt(kRightSideX, 1900, "Assist Coaches:");
    printer.printAt(kLeftX, 1900, "Assist Coaches:");
    // The assistant coaches end above the records' letters.
    constexpr double kRecordsY = 2700;
    // The assistant lists are bounded by the top of the 12-point letters on the records line, so a
    // long list is fitted above them instead of running into them.
    const double assistantsBottom = lettersTop(printer, kRecordsY, 12);
    printFittedList(printer, kLeftAssistantsX, 1900, typedTexts(d.visitingAssistants),
        roomBefore(kLeftAssistantsX, kRightSideX), assistantsBottom);
    printFittedList(printer, kRightAssistantsX, 1900, typedTexts(d.homeAssistants), roomToEdge(kRightAssistantsX),
        assistantsBottom);

    // Records lines 1 to 6 are the home team's, 7 to 12 the visitors'; then
    // each team's next game, home first.
    const auto& r = d.records.boxes;
    auto nextOpponent = [](const std::string& opponent) { return NamedText{{"Next Opp: "}, {opponent, true}}; };
    auto nextGame = [](const std::string& homeOrAway, const std::string& date) {
        return NamedText{{"H/A ("}, {homeOrAway, true}, {")      Date: "}, {date, true}};
    };
    // Visitors print on the left from boxes 7–12 and next-game boxes 15–17; the home team prints
    // on the right from boxes 1–6 and 12–14. In each team's group of three boxes, the first two
    // are H/A and date and the last is the next opponent.
    printFitted(printer, kLeftX, kRecordsY, recordLine(d.records, 7), kLeftRoom);
    printFitted(printer, kLeftX, 3000, nextOpponent(r[17]), kLeftRoom);
    printFitted(printer, kLeftX, 3300, nextGame(r[15], r[16]), kLeftRoom);
    printFitted(printer, kRightSideX, kRecordsY, recordLine(d.records, 1), kRightRoom);
    printFitted(printer, kRightSideX, 3000, nextOpponent(r[14]), kRightRoom);
    printFitted(printer, kRightSideX, 3300, nextGame(r[12], r[13]), kRightRoom);

    // A rule across the page separates the header from the instructions and rows.
    printer.line(500, 3600, 11486, 3600);
    printer.printAt(500, 3620,
        "Please add, verify, or update the information for each player.  Draw a line through each 'SCRATCH' "
        "for this game.");
    // The second instruction is printed from the printer's current position, and resetting x to
    // 500 puts it at the same left margin as the first.
    printer.setCurrentX(500);
    printer.print("CIRCLE the 'NUMBER' of each STARTER...indicate and CIRCLE one 'G', two 'D', two 'F', and one "
                  "'C'. Thank you.");

    // Rows are drawn last, because printRows sets its own font size from each roster's length.
    printRows(printer, d.visitingRoster, kVisitingHalf, d.schoolGame);
    printRows(printer, d.homeRoster, kHomeHalf, d.schoolGame);
}

// Loads everything before printing, so nothing is drawn when a read fails.
LayoutFailure LayOutRostersSheet(Printer& printer, Session& s, const DataStore& store)
{
    RostersSheetData data;
    if (LayoutFailure failed = LoadRostersSheet(s, store, data))
        return failed;
    PrintRostersSheet(printer, data);
    return {};
}

} // namespace tf
