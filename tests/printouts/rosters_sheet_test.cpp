/*
 * Tests the pregame rosters sheet without any window. LoadRostersSheet reads the conference title,
 * the 18 record boxes and both roster files into RostersSheetData and the session;
 * PrintRostersSheet then lays them out on a Printer that uses fixed font metrics. The tests
 * inspect the one resulting page by the exact position, size and font of each text, line and
 * circle. The fixture writes the sample rosters and game files into a temporary folder and fills
 * in the session's teams, coaches and rink. Further tests cover cutRosterLine, the row pitch and
 * type size chosen by roster length, load failures that name the file, and how long entries are
 * fitted into their room.
 */
#include "printouts/rosters_sheet.h"

#include "core/session.h"
#include "teams/sample_data.h"

#include "support/fitted_names.h"
#include "support/long_entries.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace tf {
namespace {

// Paths are relative to the temporary folder and "/" separated; the folder names are used exactly
// as written.
const std::string kGame = "app.path TF02/Game/";
const std::string kTeamsHS = "app.path TF02/Teams/HS/";
// A roster file is named "TF", then the team identity, then " Roster.dat", under the HS teams
// folder.
const std::string kVisitingRosterFile = kTeamsHS + "TF" + kSampleVisitingIdentity + " Roster.dat";
const std::string kHomeRosterFile = kTeamsHS + "TF" + kSampleHomeIdentity + " Roster.dat";

// The sample game of the first run, with coaches and records of its own.
class RostersSheetTest : public ::testing::Test {
protected:
    test::TempFolder work;
    // Declared after work so the store is built over a folder that already exists.
    DataStore store = work.store();
    Session s;
    // A line is 23 twips a point; a character 8 twips a point, about as wide
    // as the sheet's type prints, so that the sample's texts fit their room
    // in their own type.
    const FixedFontMetrics metrics{8};

    void SetUp() override
    {
        // The folder tree must exist before the sample rosters and game files are written into it.
        store.folder().makeTree();
        WriteSampleRosters(store, "HS");
        work.write(kGame + "TFCurConference.dat", test::quotedLines({"Lakes Conference"}));
        coaches("Brekke, Martin", "Halvorsen, Greta", {"Dahl, Sven"}, {"Ames, Kurt", "Berg, Lena", "Cole, Ray"});
        // The first six boxes are the home team's overall and conference records, the next six the
        // visitors'; boxes 12 to 14 ("A", "1/20", "Elk Bay") are the home team's next game and
        // boxes 15 to 17 the visitors'.
        work.write(kGame + "TFRecords.dat",
            test::quotedLines({"10", "2", "1", "7", "1", "0", "8", "4", "1", "5", "3", "1", "A", "1/20", "Elk Bay",
                "H", "1/21", "Fox Point"}));
        s.gameTeams.HomeTeam = kSampleHomeIdentity;
        s.gameTeams.VisitingTeam = kSampleVisitingIdentity;
        s.gameTeams.GameGender = "Boys";
        s.gameTeams.GameAge = "High School";
        s.teams.GameLevel = "Regular Season/Playoffs";
        s.teams.AgeFolder = "HS";
        s.teams.classification.age = static_cast<int>(Age::HighSchool);
        // The home name comes first, then the visitors'.
        s.teamNames = {kSampleHomeName, kSampleVisitingName};
        // Entry 1 is the rink named after "@" in the subtitle.
        s.rinkSetup.RinkTimeAtt[1] = "Pine Hollow Ice Center";
    }

    // The game's coaches, as the coaches window holds them.
    void coaches(const std::string& homeHead, const std::string& visitingHead,
        const std::vector<std::string>& homeAssistants, const std::vector<std::string>& visitingAssistants)
    {
        // Each list holds one head coach or the assistants; the sheet prints them in the list's
        // order.
        CoachLists& lists = s.setup.coaches;
        lists.lstHomeCoach = SortedList(std::vector<std::string>{homeHead});
        lists.lstVisitingCoach = SortedList(std::vector<std::string>{visitingHead});
        lists.lstHomeAssistants = SortedList(homeAssistants);
        lists.lstVisitingAssistants = SortedList(visitingAssistants);
    }

    PrintedPage sheet()
    {
        // The load must report no failure and the print must give exactly one page; the page is
        // copied out for inspection.
        RostersSheetData data;
        EXPECT_EQ(LoadRostersSheet(s, store, data), std::nullopt);
        Printer printer(metrics);
        PrintRostersSheet(printer, data);
        EXPECT_EQ(printer.document().pages.size(), 1u);
        return printer.document().pages[0];
    }

    // Matches x exactly; keeping only y from 4200 down leaves out the header texts, the lowest of
    // which stands at 3896.
    static std::vector<PrintedText> textsAt(const PrintedPage& page, double x)
    {
        std::vector<PrintedText> found;
        for (const PrintedText& t : page.texts())
            if (t.x == x && t.y >= 4200)
                found.push_back(t);
        return found;
    }
};

TEST_F(RostersSheetTest, HeaderCoachesRecordsAndInstructions)
{
    struct Expected {
        std::string text;
        double x, y, size;
        bool bold;
    };
    // Listed in the order the page holds them: home before visitors for "Assist Coaches:", and the
    // visitors' assistants at 2500 before the home one at 8000.
    const std::vector<Expected> expected = {
        {"Tallyforge Pregame Rosters", 500, 150, 22, true},
        {"Boys / High School / Regular Season/Playoffs @ Pine Hollow Ice Center", 500, 625, 16, false},
        {"Lakes Conference", 6250, 250, 16, false},
        {"Game #:_________________ Date:__________  Time:________AM/PM", 2100, 950, 16, false},
        {"Moose River  (VISITOR)", 500, 1300, 16, false},
        {"Wolf Lake Falls  (HOME)", 6000, 1300, 16, false},
        {"Head Coach: Halvorsen, Greta", 750, 1600, 12, false},
        {"Head Coach: Brekke, Martin", 6250, 1600, 12, false},
        {"Assist Coaches:", 6250, 1900, 12, false},
        {"Assist Coaches:", 750, 1900, 12, false},
        // each assistant one 12-point line (276 twips with the test metrics) below the last
        {"Ames, Kurt", 2500, 1900, 12, false},
        {"Berg, Lena", 2500, 2176, 12, false},
        {"Cole, Ray", 2500, 2452, 12, false},
        {"Dahl, Sven", 8000, 1900, 12, false},
        {"OA Record: 8 - 4 - 1   Conf Record: 5 - 3 - 1", 750, 2700, 12, false},
        {"Next Opp: Fox Point", 750, 3000, 12, false},
        {"H/A (H)      Date: 1/21", 750, 3300, 12, false},
        {"OA Record: 10 - 2 - 1   Conf Record: 7 - 1 - 0", 6250, 2700, 12, false},
        {"Next Opp: Elk Bay", 6250, 3000, 12, false},
        {"H/A (A)      Date: 1/20", 6250, 3300, 12, false},
        {"Please add, verify, or update the information for each player.  Draw a line through each 'SCRATCH' "
         "for this game.",
            500, 3620, 12, false},
        {"CIRCLE the 'NUMBER' of each STARTER...indicate and CIRCLE one 'G', two 'D', two 'F', and one 'C'. "
         "Thank you.",
            500, 3896, 12, false},
    };
    PrintedPage page = sheet();
    std::vector<PrintedText> texts = page.texts();
    ASSERT_GE(texts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(texts[i].text, e.text) << i;
        EXPECT_DOUBLE_EQ(texts[i].x, e.x) << e.text;
        EXPECT_DOUBLE_EQ(texts[i].y, e.y) << e.text;
        EXPECT_EQ(texts[i].font.size, e.size) << e.text;
        EXPECT_EQ(texts[i].font.bold, e.bold) << e.text;
        EXPECT_EQ(texts[i].font.name, "Times New Roman");
        EXPECT_FALSE(texts[i].font.italic || texts[i].font.underline) << e.text;
    }

    // One line across the page, between the records and the instructions,
    // drawn with a thin pen.
    ASSERT_EQ(page.lines().size(), 1u);
    const PrintedLine line = page.lines()[0];
    // The rule runs from 500 to 11486 at y 3600, just above the first instruction line at 3620.
    EXPECT_EQ(std::tie(line.x1, line.y1, line.x2, line.y2), std::make_tuple(500.0, 3600.0, 11486.0, 3600.0));
    EXPECT_EQ(line.width, 1);
    EXPECT_TRUE(page.circles().empty());

    // The loader keeps what it read in the session.
    EXPECT_EQ(s.ScoresheetTitle, "Lakes Conference");
    EXPECT_EQ(s.RecordsBuffer.boxes[17], "Fox Point");
}

TEST_F(RostersSheetTest, SampleTeamsPrintBothRostersInTheSchoolLayout)
{
    PrintedPage page = sheet();
    // 22 header texts plus, for each of the two teams, 20 players printed in three columns each:
    // 22 + 120 = 142.
    EXPECT_EQ(page.texts().size(), 22u + 2 * 20 * 3);

    struct Half {
        double nameX, gradeX, positionX;
        std::vector<std::string> roster;
    };
    for (const Half& half : {Half{750, 4250, 5000, SampleRosterLines(SampleTeam::MooseRiver)},
             Half{6250, 10000, 10750, SampleRosterLines(SampleTeam::WolfLakeFalls)}}) {
        std::vector<PrintedText> names = textsAt(page, half.nameX);
        std::vector<PrintedText> grades = textsAt(page, half.gradeX);
        std::vector<PrintedText> positions = textsAt(page, half.positionX);
        ASSERT_EQ(names.size(), 20u);
        ASSERT_EQ(grades.size(), 20u);
        ASSERT_EQ(positions.size(), 20u);
        for (std::size_t i = 0; i < 20; ++i) {
            const std::string& line = half.roster[i];
            // "01 Evan Lindgren    Jr  G": name with three trailing blanks, " Jr", " G"
            EXPECT_EQ(names[i].text, line.substr(0, line.size() - 6));
            EXPECT_EQ(grades[i].text, line.substr(line.size() - 6, 3));
            EXPECT_EQ(positions[i].text, line.substr(line.size() - 2));
            for (const PrintedText* t : {&names[i], &grades[i], &positions[i]}) {
                EXPECT_DOUBLE_EQ(t->y, 4200 + 300 * static_cast<double>(i));
                EXPECT_EQ(t->font.size, 14);
                EXPECT_FALSE(t->font.bold);
            }
        }
    }
    EXPECT_EQ(textsAt(page, 750)[0].text, "01 Evan Lindgren   ");
    EXPECT_EQ(textsAt(page, 4250)[0].text, " Jr");
    EXPECT_EQ(textsAt(page, 5000)[0].text, " G");
}

TEST_F(RostersSheetTest, EmptyLinesAreSkippedAndShortLinesPrintWhole)
{
    // Another age group: no grade column, the position cut five from the end.
    s.teams.classification.age = static_cast<int>(Age::Bantams);
    work.write(kVisitingRosterFile,
        test::quotedLines({"", "07 Ada Berg        D", "", "G", "12345", "123456", "Moose River Boys H.S. RS", ""}));
    // A home file holding only an empty line gives no player rows at all.
    work.write(kHomeRosterFile, test::quotedLines({""}));

    PrintedPage page = sheet();
    struct Row {
        std::string name;
        std::string position; // "" when nothing prints there
    };
    const Row rows[] = {
        {"07 Ada Berg    ", " D"},
        {"G", ""},      // too short for the cut: whole, as number and name
        {"12345", ""},  // nothing would be left of the number and name
        {"1", "56"},
        {"Moose River Boys H.", "RS"}, // an identity line is cut like any other
    };
    std::vector<PrintedText> names = textsAt(page, 750);
    std::vector<PrintedText> positions = textsAt(page, 5000);
    ASSERT_EQ(names.size(), 5u);
    ASSERT_EQ(positions.size(), 3u);
    std::size_t p = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(names[i].text, rows[i].name);
        EXPECT_DOUBLE_EQ(names[i].y, 4200 + 300 * static_cast<double>(i));
        if (!rows[i].position.empty()) {
            EXPECT_EQ(positions[p].text, rows[i].position);
            EXPECT_DOUBLE_EQ(positions[p].y, names[i].y);
            ++p;
        }
    }
    EXPECT_TRUE(textsAt(page, 4250).empty());
    EXPECT_TRUE(textsAt(page, 6250).empty()); // a home roster of one empty line has no player
    EXPECT_TRUE(textsAt(page, 10000).empty());
}

// Both roster files get the same players, so any difference between the halves comes from the
// layout of each side.
TEST_F(RostersSheetTest, RowPitchAndSizeFollowTheLengthOfEachRoster)
{
    struct Case {
        int players;
        double visitingPitch, homePitch, size;
    };
    // So 34 players end at 14100, 40 at 14925, 41 at 14200 on the left and 13400 on the right.
    const Case cases[] = {
        {34, 300, 300, 14}, {35, 275, 275, 14}, {40, 275, 275, 14}, {41, 250, 230, 14}, {42, 250, 230, 12},
        {120, 250, 230, 12},
    };
    for (const Case& c : cases) {
        std::string lines;
        for (int i = 0; i < c.players; ++i) {
            char number[3];
            // i % 100 keeps the number to two digits, which with the terminating null fits the
            // three-byte buffer.
            std::snprintf(number, sizeof number, "%02d", i % 100);
            lines += test::quotedLines({std::string(number) + " Al Ek    Jr  D"});
        }
        work.write(kVisitingRosterFile, lines);
        work.write(kHomeRosterFile, lines);
        PrintedPage page = sheet();
        // At most 101 rows print, so the 120-player case checks the cap: 101 names on each side.
        const std::size_t rows = std::min<std::size_t>(static_cast<std::size_t>(c.players), 101);
        for (auto [x, pitch] : {std::pair{750.0, c.visitingPitch}, std::pair{6250.0, c.homePitch}}) {
            std::vector<PrintedText> names = textsAt(page, x);
            ASSERT_EQ(names.size(), rows) << c.players;
            EXPECT_DOUBLE_EQ(names.front().y, 4200);
            EXPECT_DOUBLE_EQ(names.back().y, 4200 + pitch * static_cast<double>(rows - 1)) << c.players;
            EXPECT_EQ(names.back().font.size, c.size) << c.players;
            EXPECT_EQ(names.front().font.size, c.size) << c.players;
        }
    }
}

// Lets gtest show a failing RosterRow as its three quoted parts.
void PrintTo(const RosterRow& row, std::ostream* os)
{
    *os << '"' << row.numberAndName << "\" \"" << row.grade << "\" \"" << row.position << '"';
}

// The last two characters are the position; in a school line, three characters just before them
// (one of which is a gap) are the grade; what comes before is the number and name.
TEST(RosterRowCut, CountsFromTheEndOfTheLine)
{
    struct Case {
        std::string line;
        bool school;
        RosterRow row;
    };
    // "07 First Last    Fr  D" has 22 characters: the name keeps 16 of them, the grade is " Fr"
    // and the position " D". Lines too short to leave a name, such as "123456" and "12LW", stay
    // whole.
    const Case cases[] = {
        {"07 First Last    Fr  D", true, {"07 First Last   ", " Fr", " D"}},
        {"07 First Last    7th  RW", true, {"07 First Last    ", "7th", "RW"}},
        {"07 First Last    Sr  LW", true, {"07 First Last   ", " Sr", "LW"}},
        {"07 First Last    Jr  G", true, {"07 First Last   ", " Jr", " G"}},
        {"07 First Last        C", false, {"07 First Last    ", "", " C"}},
        {"07 First Last        RW", false, {"07 First Last     ", "", "RW"}},
        {"123456", true, {"123456", "", ""}},
        {"1234567", true, {"1", "234", "67"}},
        {"12LW", true, {"12LW", "", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cutRosterLine(c.line, c.school), c.row) << c.line;
}

TEST_F(RostersSheetTest, AFileThatCannotBeReadStopsTheSheetAndIsNamed)
{
    struct Case {
        std::string file;     // relative, "/" separated
        std::string contents; // written in place of the file; "-" removes it
        std::string named;    // what the failure names
    };
    const Case cases[] = {
        {kGame + "TFCurConference.dat", "-", "TFCurConference.dat\" is missing"},
        {kGame + "TFCurConference.dat", "", "TFCurConference.dat\" is missing"},
        {kGame + "TFRecords.dat", test::repeatLine("\"1\"", 17), "TFRecords.dat"},
        {kVisitingRosterFile, "-", "TFMoose River Boys H.S. RS Roster.dat"},
        {kHomeRosterFile, "-", "TFWolf Lake Falls Boys H.S. RS Roster.dat"},
    };
    // Each case changes one file, expects the load to fail naming it, then writes back the kept
    // contents so the next case starts from the full setup.
    for (const Case& c : cases) {
        const std::string kept = work.read(c.file);
        if (c.contents == "-")
            std::filesystem::remove(work.path() / c.file);
        else
            work.write(c.file, c.contents);
        RostersSheetData data;
        LayoutFailure failed = LoadRostersSheet(s, store, data);
        ASSERT_TRUE(failed) << c.file;
        EXPECT_NE(failed->find(c.named), std::string::npos) << c.file << ": " << *failed;
        work.write(c.file, kept);
    }
    RostersSheetData data;
    // With every file restored, the load succeeds again and reads the visitors' three assistants.
    EXPECT_EQ(LoadRostersSheet(s, store, data), std::nullopt);
    EXPECT_EQ(data.visitingAssistants.size(), 3u);

    // A team that names no roster file fails.
    s.gameTeams.HomeTeam = "..\\Wolf";
    // value_or("") turns a load that wrongly succeeds into a failed find rather than a
    // dereferenced empty optional.
    EXPECT_NE(LoadRostersSheet(s, store, data).value_or("").find("home team"), std::string::npos);
}

// Each team's heading keeps its place and its room, up to the home heading
// or the paper's printable edge, whatever the names' length.
TEST_F(RostersSheetTest, TeamHeadingsKeepToTheirRoom)
{
    // Each pair of names is printed on a fresh sheet; the visitors' heading may use the room from
    // 500 up to the home heading at 6000, the home heading the room from 6000 to the printable
    // edge.
    for (const test::NamePair& names : test::NamePairs()) {
        SCOPED_TRACE(names.what);
        s.teamNames = {names.home, names.visiting};
        PrintedDocument doc;
        doc.pages.push_back(sheet());
        test::expectFitted(metrics, doc,
            {"the visitors", 0, 500, 1300, 16, roomBefore(500, 6000), {{names.visiting, true}, {"  (VISITOR)"}}});
        test::expectFitted(
            metrics, doc, {"the home team", 0, 6000, 1300, 16, roomToEdge(6000), {{names.home, true}, {"  (HOME)"}}});
        EXPECT_NE(doc.pages[0].findText("Head Coach: Brekke, Martin"), nullptr);
    }
}


// Every text with a typed entry keeps its place and its room, up to the
// right side's texts, the next column of its row, or the paper's printable
// edge: whole in its own type while it fits, else smaller, then the entries
// shortened, the number, grade and position whole.
TEST_F(RostersSheetTest, TypedEntriesKeepToTheirRoom)
{
    struct Case {
        const char* what;
        bool school;
        std::string homeCoach, visitingCoach, rink, homeOpponent, visitingOpponent, player;
        std::string record, other; // every record box; every other entry
        // The player taken apart, and his number and name as either team's row prints them.
        std::string first, initial, surname;
        std::string printed;
    };
    // Hundred-character entries cannot fit in any type, so the player's first name is expected to
    // shrink to "W.".
    const std::string& h = test::kHundredCharacterEntry;
    const std::string& first = test::kHundredCharacterFirstName;
    const Case cases[] = {
        {"ordinary long entries", true, test::kLongHomeHeadCoach, test::kLongVisitingHeadCoach, test::kLongRink,
            test::kLongHomeNextOpponent, test::kLongVisitingNextOpponent, test::kLongPlayers[2], "12",
            "Lakes Conference", "Alessandro", "A.", "Fitzgerald-Rao", "07 Alessandro Fitzgerald-Rao   "},
        // Whole in no type: the first name gives way to its initial.
        {"a hundred characters", true, h, h, h, h, h, h, h, h, first, "W.", "Arenas", "07 W. Arenas   "},
        {"a hundred characters, no grade column", false, h, h, h, h, h, h, h, h, first, "W.", "Arenas",
            "07 W. Arenas    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string& o = c.other;
        const std::string& r = c.record;
        s.teams.classification.age = static_cast<int>(c.school ? Age::HighSchool : Age::Bantams);
        s.rinkSetup.RinkTimeAtt[1] = c.rink;
        work.write(kGame + "TFCurConference.dat", test::quotedLines({o}));
        coaches(c.homeCoach, c.visitingCoach, {o}, {o});
        // Eighteen boxes as in SetUp, with the home team's next opponent in box 14 and the
        // visitors' in box 17; every other box holds the same record text.
        work.write(kGame + "TFRecords.dat", test::quotedLines({r, r, r, r, r, r, r, r, r, r, r, r, r, r,
                                                c.homeOpponent, r, r, c.visitingOpponent}));
        // A school row ends "    Jr  D", so its name keeps three blanks; a Bantams row ends in
        // eight blanks and "D", so its name keeps four, as in "07 W. Arenas    ".
        const std::string row = "07 " + c.player + (c.school ? "    Jr  D" : "        D");
        work.write(kVisitingRosterFile, test::quotedLines({row}));
        work.write(kHomeRosterFile, test::quotedLines({row}));
        PrintedDocument doc;
        doc.pages.push_back(sheet());

        // The true flag marks a piece that comes from a typed entry, unlike the fixed labels
        // around it.
        const TextPiece typed{o, true};
        const TextPiece box{r, true};
        const NamedText record = {{"OA Record: "}, box, {" - "}, box, {" - "}, box, {"   Conf Record: "}, box,
            {" - "}, box, {" - "}, box};
        const NamedText nextGame = {{"H/A ("}, box, {")      Date: "}, box};
        // A school row's number and name end in the grade's blanks, another's in the empty grade column's.
        const NamedText player =
            test::playerLine("07 ", c.first, c.initial, " ", c.surname, c.school ? "   " : "    ");
        // The left side's texts may run up to the right side's column at 6250; the right side's
        // may run to the printable edge.
        const double left = roomBefore(750, 6250), right = roomToEdge(6250);
        const test::NameText texts[] = {
            {"the rink", 0, 500, 625, 16, roomToEdge(500),
                {{"Boys / High School / Regular Season/Playoffs @ "}, {c.rink, true}}},
            {"the title", 0, 6250, 250, 16, right, {typed}},
            {"the visiting head coach", 0, 750, 1600, 12, left, {{"Head Coach: "}, {c.visitingCoach, true}}},
            {"the home head coach", 0, 6250, 1600, 12, right, {{"Head Coach: "}, {c.homeCoach, true}}},
            {"a visiting assistant", 0, 2500, 1900, 12, roomBefore(2500, 6250), {typed}},
            {"a home assistant", 0, 8000, 1900, 12, roomToEdge(8000), {typed}},
            {"the visitors' records", 0, 750, 2700, 12, left, record},
            {"the visitors' next opponent", 0, 750, 3000, 12, left, {{"Next Opp: "}, {c.visitingOpponent, true}}},
            {"the visitors' next game", 0, 750, 3300, 12, left, nextGame},
            {"the home records", 0, 6250, 2700, 12, right, record},
            {"the home next opponent", 0, 6250, 3000, 12, right, {{"Next Opp: "}, {c.homeOpponent, true}}},
            {"the home next game", 0, 6250, 3300, 12, right, nextGame},
            {"a visiting player", 0, 750, 4200, 14, roomBefore(750, c.school ? 4250 : 5000), player,
                c.printed},
            {"a home player", 0, 6250, 4200, 14, roomBefore(6250, 10000), player, c.printed},
        };
        // Each named text must stand at its place and fit its room in the given type, with smaller
        // type or shortening taken as the test's rules allow.
        for (const test::NameText& t : texts)
            test::expectFitted(metrics, doc, t);
    }
}

} // namespace
} // namespace tf
