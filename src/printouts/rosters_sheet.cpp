#include "printouts/rosters_sheet.h"

#include "core/session.h"
#include "print/fitted_text.h"
#include "printouts/sheet_files.h"
#include "setup/sorted_list.h"
#include "store/data_paths.h"
#include "teams/roster_file.h"

#include <algorithm>

namespace tf {

namespace {

// The two halves of the page: where a team's texts and rows stand.
struct Half {
    double nameX;
    double gradeX;
    double schoolPositionX;
    double positionX;
    double longRosterPitch; // 41 players or more
};
constexpr Half kVisitingHalf{750, 4250, 5000, 5000, 250};
constexpr Half kHomeHalf{6250, 10000, 10750, 10000, 230};

constexpr double kFirstRowY = 4200;
constexpr std::size_t kLongestFullPitch = 34;
constexpr std::size_t kLongestMiddlePitch = 40;
constexpr std::size_t kLongestLargeType = 41;

LayoutFailure readRoster(const Session& s, const DataStore& store, const std::string& identity, const char* side,
    std::vector<std::string>& players)
{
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

std::string recordLine(const TeamRecords& r, int first)
{
    auto box = [&](int line) -> const std::string& { return r.boxes[static_cast<std::size_t>(first + line - 2)]; };
    return "OA Record: " + box(1) + " - " + box(2) + " - " + box(3) + "   Conf Record: " + box(4) + " - " + box(5)
        + " - " + box(6);
}

void printRows(Printer& printer, const std::vector<std::string>& roster, const Half& half, bool schoolGame)
{
    const std::size_t n = roster.size();
    const double pitch = n <= kLongestFullPitch ? 300 : n <= kLongestMiddlePitch ? 275 : half.longRosterPitch;
    printer.setFontSize(n > kLongestLargeType ? 12 : 14);
    double y = kFirstRowY;
    for (const std::string& line : roster) {
        RosterRow row = cutRosterLine(line, schoolGame);
        printer.printAt(half.nameX, y, row.numberAndName);
        if (schoolGame)
            printer.printAt(half.gradeX, y, row.grade);
        printer.printAt(schoolGame ? half.schoolPositionX : half.positionX, y, row.position);
        y += pitch;
    }
}

} // namespace

LayoutFailure LoadRostersSheet(Session& s, const DataStore& store, RostersSheetData& data)
{
    data = RostersSheetData{};
    if (LayoutFailure failed = LoadPregameSheetHeader(s, store, data))
        return failed;
    data.schoolGame = s.teams.classification.is(Age::HighSchool) || s.teams.classification.is(Age::Collegiate);

    HeadCoaches& heads = s.headCoaches;
    if (LayoutFailure failed = ReadSheetHeadCoaches(store, heads.HomeHeadCoach, heads.VisitingHeadCoach))
        return failed;
    data.HomeHeadCoach = heads.HomeHeadCoach;
    data.VisitingHeadCoach = heads.VisitingHeadCoach;
    for (auto [path, lines] : {std::pair{paths::HomeAssistantCoachesFile, &data.homeAssistants},
             std::pair{paths::VisitorAssistantCoachesFile, &data.visitingAssistants}})
        if (LayoutFailure failed = ReadSheetList(store, path, kSheetAssistantsBound, *lines))
            return failed;

    if (LayoutFailure failed = ReadSheetRecords(store, s.RecordsBuffer))
        return failed;
    data.records = s.RecordsBuffer;

    if (LayoutFailure failed = readRoster(s, store, s.gameTeams.VisitingTeam, "visiting", data.visitingRoster))
        return failed;
    return readRoster(s, store, s.gameTeams.HomeTeam, "home", data.homeRoster);
}

RosterRow cutRosterLine(const std::string& line, bool schoolGame)
{
    const std::size_t size = line.size();
    std::string position = line.substr(size - std::min<std::size_t>(size, 2));
    std::size_t cut = !schoolGame ? 5 : (position == "LW" || position == "RW") ? 7 : 6;
    if (size <= cut)
        return RosterRow{line, {}, {}};
    RosterRow row;
    row.numberAndName = line.substr(0, size - cut);
    if (schoolGame)
        row.grade = line.substr(size - cut, 3);
    row.position = position;
    return row;
}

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
    printer.printAt(500, 625, d.GameGender + " / " + d.GameAge + " / " + d.GameLevel + " @ " + d.rinkName);
    printer.printAt(6250, 250, d.ScoresheetTitle);
    printer.printAt(2100, 950, "Game #:_________________ Date:__________  Time:________AM/PM");
    constexpr double kVisitingNameX = 500, kHomeNameX = 6000;
    printFitted(printer, kVisitingNameX, 1300, {{d.VisitingTeamName, true}, {"  (VISITOR)"}},
        roomBefore(kVisitingNameX, kHomeNameX));
    printFitted(printer, kHomeNameX, 1300, {{d.HomeTeamName, true}, {"  (HOME)"}}, roomToEdge(kHomeNameX));

    printer.setFontSize(12);
    printer.printAt(750, 1600, "Head Coach: " + d.VisitingHeadCoach);
    printer.printAt(6250, 1600, "Head Coach: " + d.HomeHeadCoach);
    printer.printAt(6250, 1900, "Assist Coaches:");
    printer.printAt(750, 1900, "Assist Coaches:");
    printer.printLines(2500, 1900, d.visitingAssistants);
    printer.printLines(8000, 1900, d.homeAssistants);

    // Records lines 1 to 6 are the home team's, 7 to 12 the visitors'; then
    // each team's next game, home first.
    const auto& r = d.records.boxes;
    printer.printAt(750, 2700, recordLine(d.records, 7));
    printer.printAt(750, 3000, "Next Opp: " + r[17]);
    printer.printAt(750, 3300, "H/A (" + r[15] + ")      Date: " + r[16]);
    printer.printAt(6250, 2700, recordLine(d.records, 1));
    printer.printAt(6250, 3000, "Next Opp: " + r[14]);
    printer.printAt(6250, 3300, "H/A (" + r[12] + ")      Date: " + r[13]);

    printer.line(500, 3600, 11486, 3600);
    printer.printAt(500, 3620,
        "Please add, verify, or update the information for each player.  Draw a line through each 'SCRATCH' "
        "for this game.");
    printer.setCurrentX(500);
    printer.print("CIRCLE the 'NUMBER' of each STARTER...indicate and CIRCLE one 'G', two 'D', two 'F', and one "
                  "'C'. Thank you.");

    printRows(printer, d.visitingRoster, kVisitingHalf, d.schoolGame);
    printRows(printer, d.homeRoster, kHomeHalf, d.schoolGame);
}

LayoutFailure LayOutRostersSheet(Printer& printer, Session& s, const DataStore& store)
{
    RostersSheetData data;
    if (LayoutFailure failed = LoadRostersSheet(s, store, data))
        return failed;
    PrintRostersSheet(printer, data);
    return {};
}

} // namespace tf
