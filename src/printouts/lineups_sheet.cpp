/*
 * Prints the pregame lineups sheet. readLineupsSheet fills a LineupsSheetData from the game's
 * files and from the officials and coaches passed in, and stops at the first file that fails.
 * layoutLineupsSheet then places every text on one page through the Printer. The font settings and
 * current position carry over from one call to the next, so each block sets its own size before it
 * prints. printLineupsSheet runs the two in that order and lays nothing out when reading fails.
 * Texts are fitted to the room before the next column or the paper's edge, so neighbouring columns
 * do not overlap.
 */
#include "printouts/lineups_sheet.h"

#include "core/facility.h"
#include "print/fitted_text.h"
#include "print/sheet_text.h"
#include "printouts/sheet_files.h"
#include "setup/officials.h"
#include "store/data_paths.h"
#include "store/load_or_create.h"
#include "teams/classification.h"
#include "teams/roster_file.h"
#include "teams/roster_line.h"
#include "teams/team_selection.h"

namespace tf {

namespace {

// A list file is small; this only guards against a runaway file.
constexpr std::size_t kListBound = 10000;
// A heading of a longer team name is printed smaller.
constexpr std::size_t kLongTeamName = 18;
// The title block and the game details.
constexpr double kDetailsX = 550;
constexpr double kOfficialsHeadingX = 6300, kOfficialsX = 6550;
// The left edges of the two team columns, and of their texts further in.
constexpr double kVisitingColumnX = 350, kHomeColumnX = 6150;
constexpr double kVisitingNextGameX = 750, kHomeNextGameX = 6550;
constexpr double kNextGameY = 7250;
constexpr double kVisitingRowsX = 550, kHomeRowsX = 6300;
// The home column's Starters and Alternates headings start at this x, left of the home rows, and
// the visitors' rows must end before it.
constexpr double kHomeSectionsX = 5800;

// The entries a table of the sheet has room for.
std::vector<std::string> upTo(std::vector<std::string> entries, std::size_t limit)
{
    if (entries.size() > limit)
        entries.resize(limit);
    return entries;
}

// The list's entries as the sheet shows them: no empty lines, at most `limit`.
LayoutFailure readShownList(const DataStore& store, const char* path, std::size_t limit, std::vector<std::string>& out)
{
    std::vector<std::string> lines;
    if (!readList(store, path, kListBound, lines))
        return unreadableFileText(path);
    // Empty lines are removed before the cut, so they never use up a place under the limit. A
    // failed read leaves `out` untouched and returns the failure naming the file.
    out = upTo(withoutEmptyLines(std::move(lines)), limit);
    return std::nullopt;
}

const char* genderWord(const Classification& c)
{
    switch (c.gender) {
    case Gender::Boys: return "Boys'";
    case Gender::Girls: return "Girls'";
    case Gender::Men: return "Men's";
    case Gender::Women: return "Women's";
    case Gender::Youth:
    case Gender::NoGender: return "";
    }
    return "";
}

const char* ageWord(const Classification& c)
{
    // A negative age means no choice and gives no word, as do Junior Gold and Other.
    if (c.age < 0)
        return "";
    switch (static_cast<Age>(c.age)) {
    case Age::Atoms: return "Atom";
    case Age::Collegiate: return "Collegiate";
    case Age::Juniors: return "Junior";
    case Age::HighSchool: return "High School";
    case Age::Bantams: return "Bantam";
    case Age::PeeWees: return "PeeWee";
    case Age::Squirts: return "Squirt";
    case Age::Adult: return "Adult";
    case Age::U19: return "U19";
    case Age::U18: return "U18";
    case Age::U17: return "U17";
    case Age::U16: return "U16";
    case Age::U15: return "U15";
    case Age::U14: return "U14";
    case Age::U12: return "U12";
    case Age::U10: return "U10";
    case Age::JuniorGold:
    case Age::Other: return "";
    }
    return "";
}

std::string levelWord(const Classification& c)
{
    // A negative level means no choice. Tier 1, Tier 2, MJHL, regular season and no level print
    // nothing.
    if (c.level < 0)
        return "";
    Level level = static_cast<Level>(c.level);
    switch (level) {
    case Level::USASelects: return "USA Select";
    case Level::Elites: return "Elite";
    case Level::Selects: return "Selects";
    case Level::NoLevel:
    case Level::RegularSeason:
    case Level::Tier1:
    case Level::Tier2:
    case Level::MJHL: return "";
    default: return option(level).caption; // AAA to C2
    }
}

// The opening followed by the three record boxes from `first`, typed, as
// "9 - 6 - 2)".
NamedText recordText(NamedText opening, const std::array<std::string, 18>& r, int first)
{
    // The box texts are marked typed and the separators are not. The callers pass boxes 0 and 3
    // for the home overall and conference records, and boxes 6 and 9 for the visitors'.
    for (TextPiece piece : {TextPiece{r[first], true}, TextPiece{" - "}, TextPiece{r[first + 1], true},
             TextPiece{" - "}, TextPiece{r[first + 2], true}, TextPiece{")"}})
        opening.push_back(std::move(piece));
    return opening;
}

// A team column's heading: the name with its overall record, the conference
// record below it, and the head coach when there is one; 12 points after it.
// A visiting text ends before the home text of its line, a home text at the
// paper's edge.
void printTeamHeading(Printer& p, bool home, int headingPoints, const NamedText& heading,
    const NamedText& conferenceRecord, const std::string& headCoach)
{
    // The home column runs to the paper's edge. The visiting column stops at the home column's
    // matching x, so the conference record, indented 200, is bounded by the home x plus 200.
    auto columnRoom = [home](double x, double homeX) { return home ? roomToEdge(x) : roomBefore(x, homeX); };
    const double left = home ? kHomeColumnX : kVisitingColumnX;
    p.setFontSize(headingPoints);
    printFitted(p, left, 3900, heading, columnRoom(left, kHomeColumnX));
    p.setFontSize(12);
    printFitted(p, left + 200, p.currentY(), conferenceRecord, columnRoom(left + 200, kHomeColumnX + 200));
    if (!headCoach.empty()) {
        p.setFontSize(14);
        printFitted(p, left, 4660, {{"Head Coach: "}, {headCoach, true}}, columnRoom(left, kHomeColumnX));
    }
    // Leaves 12 points set, and the lines printed after a heading rely on that size.
    p.setFontSize(12);
}

std::vector<NamedText> lineupLines(const std::vector<std::string>& lines)
{
    std::vector<NamedText> out;
    for (const std::string& line : lines)
        out.push_back(RosterLineText(lineupLine(line)));
    return out;
}

std::vector<NamedText> officialLines(const std::vector<std::string>& lines)
{
    std::vector<NamedText> out;
    for (const std::string& line : lines)
        out.push_back(OfficialLine(line));
    return out;
}

} // namespace

LayoutFailure readLineupsSheet(const DataStore& store, const PrintedOfficialsAndCoaches& names, LineupsSheetData& d)
{
    if (!ReadGameTeams(store, d.teams))
        return unreadableFileText(paths::GameTeamsFile);
    if (!ReadRinkSetup(store, d.rinkSetup))
        return unreadableFileText(paths::RinkSetupFile);
    if (LayoutFailure failure = ReadSheetRecords(store, d.records))
        return failure;
    struct Lineup {
        const char* path;
        std::size_t limit;
        std::vector<std::string>& lines;
    };
    // Each entry binds a reference to its member of d, so readShownList fills d directly. The
    // first failing file ends the read and leaves d partly filled.
    for (const Lineup& l : {Lineup{paths::HomeStartersFile, kLineupsStarters, d.homeStarters},
             Lineup{paths::VisitorStartersFile, kLineupsStarters, d.visitingStarters},
             Lineup{paths::HomeAlternatesFile, kLineupsAlternates, d.homeAlternates},
             Lineup{paths::VisitorAlternatesFile, kLineupsAlternates, d.visitingAlternates}}) {
        if (LayoutFailure failure = readShownList(store, l.path, l.limit, l.lines))
            return failure;
    }
    // Coaches and officials come from the names passed in rather than from files, and are cut to
    // the sheet's limits.
    d.homeHeadCoach = names.homeHeadCoach;
    d.visitingHeadCoach = names.visitingHeadCoach;
    d.homeAssistants = upTo(names.homeAssistants, kLineupsAssistants);
    d.visitingAssistants = upTo(names.visitingAssistants, kLineupsAssistants);
    d.officials = upTo(names.officials, kLineupsOfficials);
    return std::nullopt;
}

std::string lineupLine(const std::string& line)
{
    // "RW" and "LW" are one character longer than the other positions, so the blank that must come
    // before the grade column sits one place further from the end. For a 12-character line ending
    // in "RW", the check is at index 7 and the result keeps indices 0–5 and 10–11, dropping the
    // four characters before the position.
    std::size_t k = line.ends_with("RW") || line.ends_with("LW") ? 4 : 3;
    // A line this short is returned unchanged, which also keeps the index arithmetic below from
    // reaching before the start of the line.
    if (line.size() <= k || line.size() < 6)
        return line;
    if (line[line.size() - k - 1] != ' ')
        return line;
    return line.substr(0, line.size() - 6) + line.substr(line.size() - 2);
}

std::string classificationLine(const Classification& c)
{
    // The blanks are added whatever the words. Girls, U14 and Elites give "Girls' U14 Elite
    // Hockey", and an empty word leaves a double blank.
    return std::string(genderWord(c)) + " " + ageWord(c) + " " + levelWord(c) + " Hockey";
}

std::string lineupsTeamName(const std::string& identity, const std::string& gender, const std::string& nameInMemory)
{
    // Any gender text that isGenderWord rejects uses the name held in memory instead of cutting
    // the identity.
    if (!isGenderWord(gender))
        return nameInMemory;
    // An identity too short to cut prints whole.
    std::string name = TeamName(identity, gender);
    return name.empty() ? identity : name;
}

void layoutLineupsSheet(Printer& p, const LineupsSheetData& d, const Classification& classification,
    const TeamNames& namesInMemory)
{
    const std::string home = lineupsTeamName(d.teams.HomeTeam, d.teams.GameGender, namesInMemory.HomeTeamName);
    const std::string visiting =
        lineupsTeamName(d.teams.VisitingTeam, d.teams.GameGender, namesInMemory.VisitingTeamName);
    const auto& rink = d.rinkSetup.RinkTimeAtt;
    const auto& r = d.records.boxes;
    // The visitors' rows end before the home column's section headings.
    constexpr double kVisitingRowsRoom = roomBefore(kVisitingRowsX, kHomeSectionsX);
    constexpr double kHomeRowsRoom = roomToEdge(kHomeRowsX);
    // 18 points, or 16 for a name longer than 18 characters as CharCount counts them.
    auto headingSize = [](const std::string& name) { return CharCount(name) > kLongTeamName ? 16 : 18; };

    p.setFontName("Times New Roman");
    // Title block; bold from here to the end of the sheet.
    p.setFontUnderline(false);
    // Bold is set once here and never turned off; only the size and the underline change below.
    p.setFontBold(true);
    p.setFontSize(24);
    p.moveTo(kDetailsX, 250);
    p.print("Pregame Lineups");
    p.setFontSize(18);
    printFitted(p, kDetailsX, p.currentY(), {{visiting, true}, {" at "}, {home, true}}, roomToEdge(kDetailsX));

    // Game details; those from the rink down stand beside the officials.
    p.setFontSize(12);
    // rink[4] is printed alone at a fixed y. Each of the lines after it starts back at kDetailsX,
    // at the y the previous print left.
    printFitted(p, kDetailsX, 1400, {{rink[4], true}}, roomToEdge(kDetailsX));
    for (const std::string& line : {classificationLine(classification), std::string(kFacility.name),
             std::string(kFacility.street)}) {
        p.setCurrentX(kDetailsX);
        p.print(line);
    }
    // These lines end before the officials heading's x, because the officials list stands to their
    // right.
    for (const NamedText& line : {NamedText{{"Arena: "}, {rink[1], true}}, NamedText{{"Game Time: "}, {rink[0], true}},
             NamedText{{"Official Scorer:  "}, {rink[3], true}}})
        printFitted(p, kDetailsX, p.currentY(), line, roomBefore(kDetailsX, kOfficialsHeadingX));

    // Home column, top.
    printTeamHeading(p, true, headingSize(home), recordText({{"(H) "}, {home, true}, {"  ("}}, r, 0),
        recordText({{"Conference Record: ( "}}, r, 3), d.homeHeadCoach);
    // Both columns' headings print in the 12 points that printTeamHeading leaves set.
    p.moveTo(kVisitingColumnX, 5300);
    p.print("Assistant Coaches:");
    p.moveTo(kHomeColumnX, 5300);
    p.print("Assistant Coaches:");
    printFittedLines(p, kHomeRowsX, 8620, lineupLines(d.homeStarters), kHomeRowsRoom);

    // Visiting column, top.
    printTeamHeading(p, false, headingSize(visiting), recordText({{"(V) "}, {visiting, true}, {"  ("}}, r, 6),
        recordText({{"Conference Record: ("}}, r, 9), d.visitingHeadCoach);
    printFittedLines(p, kVisitingRowsX, 8620, lineupLines(d.visitingStarters), kVisitingRowsRoom);

    // Section headings.
    p.setFontSize(16);
    p.setFontUnderline(true);
    // The visitors' headings stand at x 150, left of their rows. Each heading's y is shared by
    // both sides and sits above the rows printed at 8620 and 10750.
    const std::tuple<double, double, const char*> headings[] = {{150, 10250, "Alternates"}, {150, 8100, "Starters"},
        {kHomeSectionsX, 10250, "Alternates"}, {kHomeSectionsX, 8100, "Starters"}};
    for (auto [x, y, text] : headings) {
        p.moveTo(x, y);
        p.print(text);
    }
    p.setFontUnderline(false);

    // Next games.
    p.setFontSize(12);
    auto nextOpponent = [](const std::string& opponent) { return NamedText{{"Next Opponent:  "}, {opponent, true}}; };
    auto nextGame = [](const std::string& homeOrAway, const std::string& date) {
        return NamedText{{"H/A:("}, {homeOrAway, true}, {")  Date:  "}, {date, true}};
    };
    constexpr double kVisitingNextGameRoom = roomBefore(kVisitingNextGameX, kHomeNextGameX);
    constexpr double kHomeNextGameRoom = roomToEdge(kHomeNextGameX);
    // Boxes 12–14 hold the home team's next game (home or away, date, opponent), and boxes 15–17
    // hold the visitors'.
    printFitted(p, kVisitingNextGameX, kNextGameY, nextOpponent(r[17]), kVisitingNextGameRoom);
    printFitted(p, kHomeNextGameX, kNextGameY, nextOpponent(r[14]), kHomeNextGameRoom);
    printFitted(p, kVisitingNextGameX, 7520, nextGame(r[15], r[16]), kVisitingNextGameRoom);
    printFitted(p, kHomeNextGameX, 7520, nextGame(r[12], r[13]), kHomeNextGameRoom);

    printFittedLines(p, kHomeRowsX, 10750, lineupLines(d.homeAlternates), kHomeRowsRoom);
    printFittedLines(p, kVisitingRowsX, 10750, lineupLines(d.visitingAlternates), kVisitingRowsRoom);

    // The assistant coaches end above the next game's letters.
    const double assistantsBottom = lettersTop(p, kNextGameY, 12);
    p.setFontSize(10);
    printFittedList(p, kVisitingColumnX, 5600, typedTexts(d.visitingAssistants),
        roomBefore(kVisitingColumnX, kHomeColumnX), assistantsBottom);
    printFittedList(
        p, kHomeColumnX, 5600, typedTexts(d.homeAssistants), roomToEdge(kHomeColumnX), assistantsBottom);

    p.setFontSize(16);
    p.setFontUnderline(true);
    p.moveTo(kOfficialsHeadingX, 2360);
    p.print("Officials");
    p.setFontUnderline(false);

    p.setFontSize(12);
    printFittedLines(p, kOfficialsX, 2860, officialLines(d.officials), roomToEdge(kOfficialsX));
}

LayoutFailure printLineupsSheet(Printer& printer, const DataStore& store, const PrintedOfficialsAndCoaches& names,
    const Classification& classification, const TeamNames& namesInMemory)
{
    LineupsSheetData data;
    // Nothing is printed when any file fails, and the failure is returned unchanged.
    if (LayoutFailure failure = readLineupsSheet(store, names, data))
        return failure;
    layoutLineupsSheet(printer, data, classification, namesInMemory);
    return std::nullopt;
}

} // namespace tf
