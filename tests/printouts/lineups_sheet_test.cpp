/*
 * Tests printLineupsSheet, which lays out the pregame lineups page. Each test writes the game's
 * data files into a temporary folder and lays the sheet out with a Printer over fixed-width
 * metrics. It then compares each printed text's words, place, font and order. The fixture writes
 * the sample game, with officials, coaches and classification held in memory as the windows hold
 * them. print() builds a new Printer on each call, so repeated prints in one test never share a
 * page. The other tests each change one input (empty entries, long tables, many assistants,
 * unreadable files, long names, long typed entries) and check that labels and places remain,
 * limits hold, a failure names the file, and texts fit their room. Plain tests cover lineupLine,
 * classificationLine and lineupsTeamName.
 */
#include "printouts/lineups_sheet.h"

#include "core/facility.h"
#include "store/data_paths.h"
#include "support/fitted_names.h"
#include "support/long_entries.h"
#include "support/temp_folder.h"
#include "teams/sample_data.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::quotedLines;

// Prefix of every data file in the store; the failure message shows the same path with
// backslashes.
const std::string kGame = "app.path TF02/Game/";

// The sample game of the first run, with its details, records, coaches and
// officials entered.
class LineupsSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Home and visiting identities, gender, level code, age words and age abbreviation, then a
        // trailing number line that the unreadable-file case leaves out.
        write("TFGameTeams.dat",
            quotedLines({kSampleHomeIdentity, kSampleVisitingIdentity, "Boys", "RS", "High School", "H.S."})
                + "200\r\n");
        write("TFAttendance.dat", quotedLines({"7:00 PM", "Pine Hollow Ice Center", "412", "Pat Keller",
                                      "Saturday, December 12, 2026", "2", "Attendance"}));
        // Eighteen values: home record 12-3-1, home conference 8-2-0, visitors 9-6-2 and 5-4-1,
        // then "A", date and opponent printed on the home side, and "H", date and opponent on the
        // visitors' side.
        write("TFRecords.dat", quotedLines({"12", "3", "1", "8", "2", "0", "9", "6", "2", "5", "4", "1", "A",
                                   "12/15/2026", "Elk Bay", "H", "12/16/2026", "Granite Falls"}));
        const SampleLineup home = SampleLineupOf(SampleTeam::WolfLakeFalls);
        const SampleLineup visiting = SampleLineupOf(SampleTeam::MooseRiver);
        write("TFHomeStarters.dat", lines(home.starters));
        write("TFVisitorStarters.dat", lines(visiting.starters));
        write("TFHomeAlternates.dat", lines(home.alternates));
        write("TFVisitorAlternates.dat", lines(visiting.alternates));
        // In order: officials, home head coach, visiting head coach, home assistants, visiting
        // assistants, as the expected places show.
        staff = {{"(Lin) Delgado, Rosa", "(Ref) Fairbanks, Neil", "(Ref) Ostrowski, Paul"}, "Halvorsen, Greta",
            "Brekke, Martin", {"Lund, Erik", "Moe, Dana"}, {"Sorensen, Kari"}};
        classification.gender = Gender::Boys;
        classification.age = static_cast<int>(Age::HighSchool);
        classification.level = static_cast<int>(Level::RegularSeason);
    }

    void write(const std::string& name, const std::string& bytes) { work.write(kGame + name, bytes); }

    // Quotes each entry and ends it with CRLF, one entry per line, for the starters and alternates
    // files.
    static std::string lines(const std::vector<std::string>& texts)
    {
        std::string out;
        for (const std::string& t : texts)
            out += quoteText(t) + "\r\n";
        return out;
    }

    LayoutFailure print()
    {
        // A fresh Printer discards any earlier document, so page() always shows only this print.
        printer = std::make_unique<Printer>(metrics);
        return printLineupsSheet(*printer, store, staff, classification, names);
    }

    // at(0) throws when nothing was laid out, so the tests check print()'s result first.
    const PrintedPage& page() { return printer->document().pages.at(0); }

    test::TempFolder work;
    DataStore store = work.store();
    Classification classification;
    // Names in memory; the sheet prints names cut from the identities, except when the gender is
    // empty.
    TeamNames names{"Home in memory", "Visitors in memory"};
    // The game's officials and coaches, as their windows hold them.
    PrintedOfficialsAndCoaches staff;
    // A line is 23 twips a point; a character 8 twips a point, about as wide
    // as the sheet's type prints, so that the sample's headings fit their
    // room in their own type.
    FixedFontMetrics metrics{8};
    std::unique_ptr<Printer> printer;
};

// One expected text; underline is set only for the section headings.
struct Expected {
    double x, y;
    std::string text;
    double size;
    bool underline = false;
};

// Stacks texts downward, each row size * 23 below the last: 276 apart at 12 points and 230 at 10.
std::vector<Expected> column(double x, double y, const std::vector<std::string>& texts, double size)
{
    std::vector<Expected> out;
    for (const std::string& t : texts) {
        out.push_back({x, y, t, size});
        y += size * 23;
    }
    return out;
}

TEST_F(LineupsSheet, TheSampleGamesPage)
{
    ASSERT_EQ(print(), std::nullopt);
    const SampleLineup home = SampleLineupOf(SampleTeam::WolfLakeFalls);
    const SampleLineup visiting = SampleLineupOf(SampleTeam::MooseRiver);

    // Texts are compared index by index, so this list follows the sheet's printing order, not the
    // page's top-to-bottom order; the teams line at 802 is 250 + 24 * 23.
    std::vector<Expected> expected = {
        {550, 250, "Pregame Lineups", 24},
        {550, 802, "Moose River at Wolf Lake Falls", 18},
        {550, 1400, "Saturday, December 12, 2026", 12},
        {550, 1676, "Boys' High School  Hockey", 12},
        {550, 1952, std::string(kFacility.name), 12},
        {550, 2228, std::string(kFacility.street), 12},
        {550, 2504, "Arena: Pine Hollow Ice Center", 12},
        {550, 2780, "Game Time: 7:00 PM", 12},
        {550, 3056, "Official Scorer:  Pat Keller", 12},
        {6150, 3900, "(H) Wolf Lake Falls  (12 - 3 - 1)", 18},
        {6350, 4314, "Conference Record: ( 8 - 2 - 0)", 12},
        {6150, 4660, "Head Coach: Halvorsen, Greta", 14},
        {350, 5300, "Assistant Coaches:", 12},
        {6150, 5300, "Assistant Coaches:", 12},
    };
    auto append = [&](std::vector<Expected> more) { expected.insert(expected.end(), more.begin(), more.end()); };
    append(column(6300, 8620, home.starters, 12));
    append({{350, 3900, "(V) Moose River  (9 - 6 - 2)", 18}, {550, 4314, "Conference Record: (5 - 4 - 1)", 12},
        {350, 4660, "Head Coach: Brekke, Martin", 14}});
    append(column(550, 8620, visiting.starters, 12));
    append({{150, 10250, "Alternates", 16, true}, {150, 8100, "Starters", 16, true},
        {5800, 10250, "Alternates", 16, true}, {5800, 8100, "Starters", 16, true},
        {750, 7250, "Next Opponent:  Granite Falls", 12}, {6550, 7250, "Next Opponent:  Elk Bay", 12},
        {750, 7520, "H/A:(H)  Date:  12/16/2026", 12}, {6550, 7520, "H/A:(A)  Date:  12/15/2026", 12}});
    append(column(6300, 10750, home.alternates, 12));
    append(column(550, 10750, visiting.alternates, 12));
    append(column(350, 5600, {"Sorensen, Kari"}, 10));
    append(column(6150, 5600, {"Lund, Erik", "Moe, Dana"}, 10));
    append({{6300, 2360, "Officials", 16, true}});
    append(column(6550, 2860, {"(Lin) Delgado, Rosa", "(Ref) Fairbanks, Neil", "(Ref) Ostrowski, Paul"}, 12));

    ASSERT_EQ(printer->document().pages.size(), 1u);
    const std::vector<PrintedText> texts = page().texts();
    // An equal count means there is no stray or missing text.
    ASSERT_EQ(texts.size(), expected.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Expected& e = expected[i];
        const PrintedText& t = texts[i];
        EXPECT_EQ(t.text, e.text) << i;
        EXPECT_DOUBLE_EQ(t.x, e.x) << e.text;
        EXPECT_DOUBLE_EQ(t.y, e.y) << e.text;
        // Every text shares the same family and flags and differs only in size and underline.
        EXPECT_EQ(t.font, (PrintFont{"Times New Roman", e.size, true, false, e.underline})) << e.text;
    }
    EXPECT_TRUE(page().lines().empty());
    EXPECT_TRUE(page().circles().empty());
}

TEST_F(LineupsSheet, EmptyEntriesLeaveTheirLabelsAndPlaces)
{
    // All seven attendance fields empty, and all eighteen record boxes empty.
    write("TFAttendance.dat", quotedLines({"", "", "", "", "", "", ""}));
    write("TFRecords.dat", test::repeatLine("\"\"", 18));
    staff = {};
    write("TFHomeStarters.dat", "");
    write("TFVisitorAlternates.dat", quotedLines({""}));
    ASSERT_EQ(print(), std::nullopt);

    for (const char* label : {"Arena: ", "Game Time: ", "Official Scorer:  "})
        EXPECT_NE(page().findText(label), nullptr) << label;
    // The date prints empty rather than closing up, so the rink stays on its sample line.
    EXPECT_DOUBLE_EQ(page().findText("Arena: ")->y, 2504) << "the empty date keeps its line";
    // Empty record boxes still print their separators, as "( -  - )".
    EXPECT_NE(page().findText("(H) Wolf Lake Falls  ( -  - )"), nullptr);
    EXPECT_NE(page().findText("Conference Record: ( -  - )"), nullptr);
    EXPECT_NE(page().findText("H/A:()  Date:  "), nullptr);
    for (const PrintedText& t : page().texts()) {
        EXPECT_EQ(t.text.find("Head Coach"), std::string::npos);
        // Between 8620 and the Alternates heading at 10250 there is no home starter; between 2860
        // and 4000 there is no official.
        EXPECT_FALSE(t.x == 6300 && t.y >= 8620 && t.y < 10250) << "no home starter: " << t.text;
        EXPECT_FALSE(t.x == 6550 && t.y >= 2860 && t.y < 4000) << "no official: " << t.text;
    }
    int starters = 0, alternates = 0, assistantHeadings = 0;
    for (const PrintedText& t : page().texts()) {
        starters += t.text == "Starters";
        alternates += t.text == "Alternates";
        assistantHeadings += t.text == "Assistant Coaches:";
    }
    // Each section heading is printed once for each team even with empty tables.
    EXPECT_EQ(starters, 2);
    EXPECT_EQ(alternates, 2);
    EXPECT_EQ(assistantHeadings, 2);
}

TEST_F(LineupsSheet, LongTablesPrintUpToTheirLimitsAndSkipEmptyLines)
{
    std::vector<std::string> starters;
    for (int i = 1; i <= 25; ++i)
        starters.push_back((i < 10 ? "0" : "") + std::to_string(i) + " Player " + std::to_string(i) + "  Jr  F");
    // An empty entry placed third among 25 starters.
    starters.insert(starters.begin() + 2, "");
    write("TFHomeStarters.dat", lines(starters));
    std::vector<std::string> coaches;
    for (int i = 1; i <= 12; ++i)
        coaches.push_back("Coach " + std::to_string(i));
    staff.visitingAssistants = coaches;
    staff.officials = {"(Lin) A", "(Lin) B", "(Ref) C", "(Ref) D", "(Ref) E"};
    ASSERT_EQ(print(), std::nullopt);

    auto count = [&](double x, double fromY, double toY) {
        int n = 0;
        for (const PrintedText& t : page().texts())
            n += t.x == x && t.y >= fromY && t.y < toY;
        return n;
    };
    int players = 0;
    for (const PrintedText& t : page().texts())
        players += t.text.find(" Player ") != std::string::npos;
    // Only the first 20 non-empty starters print, so 21 and later are dropped.
    EXPECT_EQ(players, 20);
    EXPECT_NE(page().findText("20 Player 20  Jr  F"), nullptr);
    EXPECT_EQ(page().findText("21 Player 21  Jr  F"), nullptr);
    // The empty entry takes no row, so player 3 sits two 276-twip rows below 8620.
    EXPECT_DOUBLE_EQ(page().findText("03 Player 3  Jr  F")->y, 8620 + 2 * 276) << "the empty line takes no room";
    int assistants = 0;
    for (const PrintedText& t : page().texts())
        assistants += t.text.starts_with("Coach ");
    // Of twelve visiting assistants only eleven print, and "Coach 12" is dropped.
    EXPECT_EQ(assistants, 11);
    EXPECT_EQ(page().findText("Coach 12"), nullptr);
    // Of five officials only four fill the officials' column, and "(Ref) E" is dropped.
    EXPECT_EQ(count(6550, 2860, 4000), 4);
    EXPECT_EQ(page().findText("(Ref) E"), nullptr);
}

// Seven assistant coaches of a team stand in their own places above "Next
// Opponent:" (10-point lines of 230 twips from 5600); ten, as many as the
// coaches window allows, in two columns of five, the second halfway across
// the visitors' room up to the home column.
TEST_F(LineupsSheet, AssistantCoachesEndAboveTheNextGame)
{
    for (const int count : {7, 10}) {
        SCOPED_TRACE(std::to_string(count) + " assistant coaches");
        std::vector<std::string> coaches;
        for (int i = 1; i <= count; ++i)
            coaches.push_back("Coach " + std::to_string(i));
        staff.visitingAssistants = coaches;
        ASSERT_EQ(print(), std::nullopt);
        // Seven coaches stand in one column of seven rows; ten stand in two columns of five.
        const int rows = count == 10 ? 5 : count;
        for (int i = 0; i < count; ++i) {
            const PrintedText* coach = page().findText(coaches[static_cast<std::size_t>(i)]);
            ASSERT_NE(coach, nullptr) << coaches[static_cast<std::size_t>(i)];
            // The second column starts at 350 + 5800 / 2 = 3250; for example coach 8 of ten (i =
            // 7) is at 3250, 5600 + 2 * 230 = 6060.
            EXPECT_DOUBLE_EQ(coach->x, i < rows ? 350 : 350 + (6150 - 350) / 2) << coach->text;
            EXPECT_DOUBLE_EQ(coach->y, 5600 + (i % rows) * 230) << coach->text;
            EXPECT_EQ(coach->font.size, 10) << coach->text;
        }
    }
}

TEST_F(LineupsSheet, AFileThatCannotBeReadPrintsNothingAndIsNamed)
{
    struct Case {
        const char* file;
        // An empty string means the file is removed rather than rewritten.
        std::string bytes; // empty: the file is removed
    };
    const Case cases[] = {
        {"TFGameTeams.dat", quotedLines({"Home", "Visitors", "Boys", "RS", "High School", "H.S."})},
        {"TFAttendance.dat", ""},
        {"TFRecords.dat", quotedLines({"1", "2"})},
        {"TFHomeAlternates.dat", ""},
    };
    for (const Case& c : cases) {
        // Restores every file before each case, so that only this case's file is wrong.
        SetUp();
        if (c.bytes.empty())
            std::filesystem::remove(work.path() / (kGame + c.file));
        else
            write(c.file, c.bytes);
        LayoutFailure failure = print();
        ASSERT_TRUE(failure) << c.file;
        // The failure names the file with the store's backslash path; for example the teams file
        // lacking its trailing line, or records with only two values.
        EXPECT_EQ(*failure, "The file \"app.path TF02\\Game\\" + std::string(c.file)
                + "\" is missing or could not be read whole.");
        // A failed layout leaves the page with no items.
        EXPECT_TRUE(page().items.empty()) << c.file;
    }
}

TEST(LineupsSheetText, LineupLinesLoseAnEmptyGradesBlanks)
{
    // With a blank grade the line loses four blanks before the position ("        F" becomes "
    // F"); lines too short for the rule, or with a grade, print as stored.
    const std::pair<const char*, const char*> cases[] = {
        {"12 Noah Fenske    Jr  F", "12 Noah Fenske    Jr  F"},   // with a grade: as stored
        {"12 Noah Fenske        F", "12 Noah Fenske    F"},       // no grade: four blanks to the position
        {"07 Hunter Voss        RW", "07 Hunter Voss    RW"},
        {"08 Jack Eberly    Sr  LW", "08 Jack Eberly    Sr  LW"},
        {"09 Kyle Brandvold         ", "09 Kyle Brandvold     "}, // no grade, no position
        {"01 Micah Torvik  So  G", "01 Micah Torvik  So  G"},     // the game roster's two blanks
        {"G", "G"},                                              // too short for the rule
        {"ab  G", "ab  G"},
    };
    for (auto [line, printed] : cases)
        EXPECT_EQ(lineupLine(line), printed) << line;
}

TEST(LineupsSheetText, ClassificationWords)
{
    struct Case {
        Gender gender;
        int age;
        int level;
        const char* line;
    };
    // Boys and Girls take "'", Men and Women "'s"; NoGender and Youth print nothing before the
    // blank; an age and level that give no words leave their blanks, as with JuniorGold Tier1 or
    // -1.
    const Case cases[] = {
        {Gender::Boys, int(Age::HighSchool), int(Level::RegularSeason), "Boys' High School  Hockey"},
        {Gender::NoGender, int(Age::HighSchool), int(Level::AAA), " High School AAA Hockey"},
        {Gender::Girls, int(Age::JuniorGold), int(Level::Tier1), "Girls'   Hockey"},
        {Gender::Men, int(Age::Juniors), int(Level::MJHL), "Men's Junior  Hockey"},
        {Gender::Women, int(Age::U19), int(Level::USASelects), "Women's U19 USA Select Hockey"},
        {Gender::Youth, int(Age::PeeWees), int(Level::Elites), " PeeWee Elite Hockey"},
        {Gender::Boys, int(Age::Bantams), int(Level::C2), "Boys' Bantam C2 Hockey"},
        {Gender::Boys, int(Age::Atoms), int(Level::Selects), "Boys' Atom Selects Hockey"},
        {Gender::Boys, -1, -1, "Boys'   Hockey"},
    };
    for (const Case& c : cases) {
        Classification classification;
        classification.gender = c.gender;
        classification.age = c.age;
        classification.level = c.level;
        EXPECT_EQ(classificationLine(classification), c.line);
    }
}

TEST(LineupsSheetText, TeamNamesFromTheIdentities)
{
    // The identity is cut before the gender word; with no gender the name in memory is used; an
    // identity too short to cut is kept whole.
    EXPECT_EQ(lineupsTeamName("Wolf Lake Falls Boys H.S. RS", "Boys", "x"), "Wolf Lake Falls");
    EXPECT_EQ(lineupsTeamName("Elk Bay Girls Bant AA", "Girls", "x"), "Elk Bay");
    EXPECT_EQ(lineupsTeamName("Elk Bay Men Adlt RS", "Men", "x"), "Elk Bay");
    EXPECT_EQ(lineupsTeamName("Elk Bay  Adlt RS", "", "Elk Bay"), "Elk Bay") << "no gender: the name in memory";
    EXPECT_EQ(lineupsTeamName("Short", "Boys", "x"), "Short") << "too short to cut";
}

TEST_F(LineupsSheet, ALongTeamNameHasASmallerHeading)
{
    write("TFGameTeams.dat",
        quotedLines({"Eighteen Char Name Boys H.S. RS", "Nineteen Chars Name Boys H.S. RS", "Boys", "RS",
            "High School", "H.S."})
            + "200\r\n");
    ASSERT_EQ(print(), std::nullopt);
    // "Eighteen Char Name" has 18 characters and keeps 18 points; the 19-character visiting name
    // drops to 16, while the teams line below the title keeps its size.
    EXPECT_EQ(page().findText("(H) Eighteen Char Name  (12 - 3 - 1)")->font.size, 18);
    EXPECT_EQ(page().findText("(V) Nineteen Chars Name  (9 - 6 - 2)")->font.size, 16);
    EXPECT_NE(page().findText("Nineteen Chars Name at Eighteen Char Name"), nullptr);
}

// The texts with team names keep their places and their room, up to the
// next text of their line or the paper's printable edge, whatever the names'
// length; the conference records below the headings keep their places.
TEST_F(LineupsSheet, TextsWithTeamNamesKeepToTheirRoom)
{
    for (const test::NamePair& names : test::NamePairs()) {
        SCOPED_TRACE(names.what);
        write("TFGameTeams.dat",
            quotedLines({names.home + " Boys H.S. RS", names.visiting + " Boys H.S. RS", "Boys", "RS", "High School",
                "H.S."})
                + "200\r\n");
        ASSERT_EQ(print(), std::nullopt);
        const PrintedDocument& doc = printer->document();
        const TextPiece home{names.home, true};
        const TextPiece visiting{names.visiting, true};
        // The same 18-character rule as the single long-name test, applied to each name pair.
        const double homePoints = names.home.size() > 18 ? 16 : 18;
        const double visitingPoints = names.visiting.size() > 18 ? 16 : 18;
        // The teams line stands 24 * 23 = 552 below the title's 250; the visiting heading's room
        // ends where the home heading starts, at 6150.
        const test::NameText texts[] = {
            {"the teams", 0, 550, 250 + 24 * 23, 18, roomToEdge(550), {visiting, {" at "}, home}},
            {"the home heading", 0, 6150, 3900, homePoints, roomToEdge(6150),
                {{"(H) "}, home, {"  (12 - 3 - 1)"}}},
            {"the visiting heading", 0, 350, 3900, visitingPoints, roomBefore(350, 6150),
                {{"(V) "}, visiting, {"  (9 - 6 - 2)"}}},
        };
        for (const test::NameText& t : texts)
            test::expectFitted(metrics, doc, t);
        // The record stands one heading line below 3900: 3900 + 18 * 23 = 4314, or 3900 + 16 * 23
        // = 4268 under a 16-point heading.
        EXPECT_EQ(page().findText("Conference Record: ( 8 - 2 - 0)")->y, 3900 + homePoints * 23);
        EXPECT_EQ(page().findText("Conference Record: (5 - 4 - 1)")->y, 3900 + visitingPoints * 23);
    }
}

// Every text with a typed entry keeps its place and its room, up to the
// next text or the officials beside it, or the paper's printable edge: whole
// in its own type while it fits, else smaller, then the entries shortened.
TEST_F(LineupsSheet, TypedEntriesKeepToTheirRoom)
{
    struct Case {
        const char* what;
        std::string homeCoach, visitingCoach, rink, homeOpponent, visitingOpponent, player, official;
        // Every record box is given the same text, and so is every other entry such as dates and
        // assistants.
        std::string record, other; // every record box; every other entry
        // The player taken apart, and his rows as printed, in either team's column.
        std::string first, initial, surname;
        std::string starterPrinted, alternatePrinted;
    };
    const std::string& h = test::kHundredCharacterEntry;
    const Case cases[] = {
        {"ordinary long entries", test::kLongHomeHeadCoach, test::kLongVisitingHeadCoach, test::kLongRink,
            test::kLongHomeNextOpponent, test::kLongVisitingNextOpponent, test::kLongPlayers[2],
            test::kLongOfficial.substr(6), "12", "Saturday, December 12, 2026", "Alessandro", "A.", "Fitzgerald-Rao",
            "07 Alessandro Fitzgerald-Rao    Jr  D", "09 Alessandro Fitzgerald-Rao    G"},
        // Whole in no type: the first name gives way to its initial.
        {"a hundred characters", h, h, h, h, h, h, h, h, h, test::kHundredCharacterFirstName, "W.", "Arenas",
            "07 W. Arenas    Jr  D", "09 W. Arenas    G"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string& o = c.other;
        const std::string& r = c.record;
        // Field order as in the sample: time, rink, attendance, scorer, date; the other entry
        // fills time, scorer and date.
        write("TFAttendance.dat", quotedLines({o, c.rink, "412", o, o, "2", "Attendance"}));
        // Fourteen record boxes, then the home side's next opponent, two boxes, and the visitors'
        // next opponent, matching the sample's Elk Bay and Granite Falls places.
        write("TFRecords.dat", quotedLines({r, r, r, r, r, r, r, r, r, r, r, r, r, r, c.homeOpponent, r, r,
                                   c.visitingOpponent}));
        staff = {{"(Ref) " + c.official}, c.homeCoach, c.visitingCoach, {o}, {o}};
        write("TFHomeStarters.dat", quotedLines({"07 " + c.player + "    Jr  D"}));
        write("TFVisitorStarters.dat", quotedLines({"07 " + c.player + "    Jr  D"}));
        write("TFHomeAlternates.dat", quotedLines({"09 " + c.player + "        G"}));
        write("TFVisitorAlternates.dat", quotedLines({"09 " + c.player + "        G"}));
        ASSERT_EQ(print(), std::nullopt);

        const TextPiece typed{o, true};
        const TextPiece box{r, true};
        // A team record as printed: three boxes joined by " - " and closed by ")".
        const NamedText record = {box, {" - "}, box, {" - "}, box, {")"}};
        auto line = [](NamedText first, const NamedText& rest) {
            first.insert(first.end(), rest.begin(), rest.end());
            return first;
        };
        const NamedText starter = test::playerLine("07 ", c.first, c.initial, " ", c.surname, "    Jr  D");
        const NamedText alternate = test::playerLine("09 ", c.first, c.initial, " ", c.surname, "    G");
        // The home texts may run to the paper's printable edge; the visiting texts stop where the
        // home column begins.
        const double homeRoom = roomToEdge(6150), visitingRoom = roomBefore(350, 6150);
        const test::NameText texts[] = {
            {"the date", 0, 550, 1400, 12, roomToEdge(550), {typed}},
            {"the rink", 0, 550, 2504, 12, roomBefore(550, 6300), {{"Arena: "}, {c.rink, true}}},
            {"the game time", 0, 550, 2780, 12, roomBefore(550, 6300), {{"Game Time: "}, typed}},
            {"the scorekeeper", 0, 550, 3056, 12, roomBefore(550, 6300), {{"Official Scorer:  "}, typed}},
            {"the official", 0, 6550, 2860, 12, roomToEdge(6550), {{"(Ref) "}, {c.official, true}}},
            {"the home heading", 0, 6150, 3900, 18, homeRoom,
                line({{"(H) "}, {kSampleHomeName, true}, {"  ("}}, record)},
            {"the visiting heading", 0, 350, 3900, 18, visitingRoom,
                line({{"(V) "}, {kSampleVisitingName, true}, {"  ("}}, record)},
            {"the home conference record", 0, 6350, 4314, 12, roomToEdge(6350),
                line({{"Conference Record: ( "}}, record)},
            {"the visiting conference record", 0, 550, 4314, 12, roomBefore(550, 6350),
                line({{"Conference Record: ("}}, record)},
            {"the home head coach", 0, 6150, 4660, 14, homeRoom, {{"Head Coach: "}, {c.homeCoach, true}}},
            {"the visiting head coach", 0, 350, 4660, 14, visitingRoom, {{"Head Coach: "}, {c.visitingCoach, true}}},
            {"a home assistant", 0, 6150, 5600, 10, homeRoom, {typed}},
            {"a visiting assistant", 0, 350, 5600, 10, visitingRoom, {typed}},
            {"the home next opponent", 0, 6550, 7250, 12, roomToEdge(6550),
                {{"Next Opponent:  "}, {c.homeOpponent, true}}},
            {"the visitors' next opponent", 0, 750, 7250, 12, roomBefore(750, 6550),
                {{"Next Opponent:  "}, {c.visitingOpponent, true}}},
            {"the home next game", 0, 6550, 7520, 12, roomToEdge(6550), {{"H/A:("}, box, {")  Date:  "}, box}},
            {"the visitors' next game", 0, 750, 7520, 12, roomBefore(750, 6550),
                {{"H/A:("}, box, {")  Date:  "}, box}},
            // The visitors' rows end before the home column's section headings.
            {"a home starter", 0, 6300, 8620, 12, roomToEdge(6300), starter, c.starterPrinted},
            {"a visiting starter", 0, 550, 8620, 12, roomBefore(550, 5800), starter, c.starterPrinted},
            {"a home alternate", 0, 6300, 10750, 12, roomToEdge(6300), alternate, c.alternatePrinted},
            {"a visiting alternate", 0, 550, 10750, 12, roomBefore(550, 5800), alternate, c.alternatePrinted},
        };
        const PrintedDocument& doc = printer->document();
        for (const test::NameText& t : texts)
            test::expectFitted(metrics, doc, t);
    }
}

} // namespace
} // namespace tf
