#include "printouts/lineups_sheet.h"

#include "core/facility.h"
#include "print/fitted_text.h"
#include "print/sheet_text.h"
#include "printouts/sheet_files.h"
#include "store/data_paths.h"
#include "store/load_or_create.h"
#include "teams/classification.h"
#include "teams/roster_file.h"
#include "teams/team_selection.h"

namespace tf {

namespace {

// A list file is small; this only guards against a runaway file.
constexpr std::size_t kListBound = 10000;
// A heading of a longer team name is printed smaller.
constexpr std::size_t kLongTeamName = 18;
// The left edges of the two team columns.
constexpr double kVisitingColumnX = 350;
constexpr double kHomeColumnX = 6150;

// The list's entries as the sheet shows them: no empty lines, at most `limit`.
LayoutFailure readShownList(const DataStore& store, const char* path, std::size_t limit, std::vector<std::string>& out)
{
    std::vector<std::string> lines;
    if (!readList(store, path, kListBound, lines))
        return unreadableFileText(path);
    out = withoutEmptyLines(std::move(lines));
    if (out.size() > limit)
        out.resize(limit);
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

std::string recordText(const std::string& opening, const std::array<std::string, 18>& r, int first)
{
    return opening + r[first] + " - " + r[first + 1] + " - " + r[first + 2] + ")";
}

// A team column's heading from `left`: the name with its overall record,
// fitted into `room`, the conference record below it, and the head coach
// when there is one; 12 points after it.
void printTeamHeading(Printer& p, double left, double room, int headingPoints, const NamedText& heading,
    const std::string& conferenceRecord, const std::string& headCoach)
{
    p.setFontSize(headingPoints);
    printFitted(p, left, 3900, heading, room);
    p.setCurrentX(left + 200);
    p.setFontSize(12);
    p.print(conferenceRecord);
    if (!headCoach.empty()) {
        p.setFontSize(14);
        p.moveTo(left, 4660);
        p.print("Head Coach: " + headCoach);
    }
    p.setFontSize(12);
}

std::vector<std::string> lineupLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    for (const std::string& line : lines)
        out.push_back(lineupLine(line));
    return out;
}

} // namespace

LayoutFailure readLineupsSheet(const DataStore& store, LineupsSheetData& d)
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
    for (const Lineup& l : {Lineup{paths::HomeStartersFile, kLineupsStarters, d.homeStarters},
             Lineup{paths::VisitorStartersFile, kLineupsStarters, d.visitingStarters},
             Lineup{paths::HomeAlternatesFile, kLineupsAlternates, d.homeAlternates},
             Lineup{paths::VisitorAlternatesFile, kLineupsAlternates, d.visitingAlternates}}) {
        if (LayoutFailure failure = readShownList(store, l.path, l.limit, l.lines))
            return failure;
    }
    if (LayoutFailure failure = ReadSheetHeadCoaches(store, d.homeHeadCoach, d.visitingHeadCoach))
        return failure;
    if (LayoutFailure failure =
            readShownList(store, paths::HomeAssistantCoachesFile, kLineupsAssistants, d.homeAssistants))
        return failure;
    if (LayoutFailure failure =
            readShownList(store, paths::VisitorAssistantCoachesFile, kLineupsAssistants, d.visitingAssistants))
        return failure;
    return readShownList(store, paths::GameOfficialsFile, kLineupsOfficials, d.officials);
}

std::string lineupLine(const std::string& line)
{
    std::size_t k = line.ends_with("RW") || line.ends_with("LW") ? 4 : 3;
    if (line.size() <= k || line.size() < 6)
        return line;
    if (line[line.size() - k - 1] != ' ')
        return line;
    return line.substr(0, line.size() - 6) + line.substr(line.size() - 2);
}

std::string classificationLine(const Classification& c)
{
    return std::string(genderWord(c)) + " " + ageWord(c) + " " + levelWord(c) + " Hockey";
}

std::string lineupsTeamName(const std::string& identity, const std::string& gender, const std::string& nameInMemory)
{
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
    auto headingSize = [](const std::string& name) { return CharCount(name) > kLongTeamName ? 16 : 18; };

    p.setFontName("Times New Roman");
    // Title block; bold from here to the end of the sheet.
    p.setFontUnderline(false);
    p.setFontBold(true);
    p.setFontSize(24);
    p.moveTo(550, 250);
    p.print("Pregame Lineups");
    p.setFontSize(18);
    printFitted(p, 550, p.currentY(), {{visiting, true}, {" at "}, {home, true}}, roomToEdge(550));

    // Game details.
    p.setFontSize(12);
    p.moveTo(550, 1400);
    p.print(rink[4]);
    for (const std::string& line : {classificationLine(classification), std::string(kFacility.name),
             std::string(kFacility.street), "Arena: " + rink[1], "Game Time: " + rink[0],
             "Official Scorer:  " + rink[3]}) {
        p.setCurrentX(550);
        p.print(line);
    }

    // Home column, top.
    printTeamHeading(p, kHomeColumnX, roomToEdge(kHomeColumnX), headingSize(home),
        {{"(H) "}, {home, true}, {recordText("  (", r, 0)}}, recordText("Conference Record: ( ", r, 3),
        d.homeHeadCoach);
    p.moveTo(kVisitingColumnX, 5300);
    p.print("Assistant Coaches:");
    p.moveTo(kHomeColumnX, 5300);
    p.print("Assistant Coaches:");
    p.printLines(6300, 8620, lineupLines(d.homeStarters));

    // Visiting column, top.
    printTeamHeading(p, kVisitingColumnX, roomBefore(kVisitingColumnX, kHomeColumnX), headingSize(visiting),
        {{"(V) "}, {visiting, true}, {recordText("  (", r, 6)}}, recordText("Conference Record: (", r, 9),
        d.visitingHeadCoach);
    p.printLines(550, 8620, lineupLines(d.visitingStarters));

    // Section headings.
    p.setFontSize(16);
    p.setFontUnderline(true);
    const std::tuple<double, double, const char*> headings[] = {{150, 10250, "Alternates"}, {150, 8100, "Starters"},
        {5800, 10250, "Alternates"}, {5800, 8100, "Starters"}};
    for (auto [x, y, text] : headings) {
        p.moveTo(x, y);
        p.print(text);
    }
    p.setFontUnderline(false);

    // Next games.
    p.setFontSize(12);
    p.moveTo(750, 7250);
    p.print("Next Opponent:  " + r[17]);
    p.moveTo(6550, 7250);
    p.print("Next Opponent:  " + r[14]);
    p.moveTo(750, 7520);
    p.print("H/A:(" + r[15] + ")" + "  Date:  " + r[16]);
    p.moveTo(6550, 7520);
    p.print("H/A:(" + r[12] + ")" + "  Date:  " + r[13]);

    p.printLines(6300, 10750, lineupLines(d.homeAlternates));
    p.printLines(550, 10750, lineupLines(d.visitingAlternates));

    p.setFontSize(10);
    p.printLines(kVisitingColumnX, 5600, d.visitingAssistants);
    p.printLines(kHomeColumnX, 5600, d.homeAssistants);

    p.setFontSize(16);
    p.setFontUnderline(true);
    p.moveTo(6300, 2360);
    p.print("Officials");
    p.setFontUnderline(false);

    p.setFontSize(12);
    p.printLines(6550, 2860, d.officials);
}

LayoutFailure printLineupsSheet(
    Printer& printer, const DataStore& store, const Classification& classification, const TeamNames& namesInMemory)
{
    LineupsSheetData data;
    if (LayoutFailure failure = readLineupsSheet(store, data))
        return failure;
    layoutLineupsSheet(printer, data, classification, namesInMemory);
    return std::nullopt;
}

} // namespace tf
