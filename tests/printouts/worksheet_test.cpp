/*
 * Tests the one-page game worksheet by printing a fixed sample through a Printer built on
 * FixedFontMetrics and checking the items recorded on its page. sampleData fills every field the
 * worksheet reads, and printed runs PrintWorksheet on a fresh printer and takes its document, so
 * no test inherits another's font or page state. Most checks rely on the order in which items are
 * recorded. The first 46 lines are the tally grids and frame, each of the three shot charts adds
 * 43 lines and ten circles, and the notes box's four lines close the list. The loader test runs
 * LoadWorksheet on a Session against a temporary data folder.
 */
#include "printouts/worksheet.h"

#include "core/session.h"

#include "support/fitted_names.h"
#include "support/long_entries.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace tf {
namespace {

// Every header word and both team names are set, so each joined text shows its separators between
// non-empty parts; the texts test expects exactly these values.
WorksheetData sampleData()
{
    WorksheetData d;
    d.ScoresheetTitle = "Lakes Conference";
    d.GameGender = "Girls";
    d.GameAge = "Bantams";
    d.GameLevel = "A";
    d.rinkName = "Pine Hollow";
    d.VisitingTeamName = "Moose River";
    d.HomeTeamName = "Wolf Lake Falls";
    return d;
}

// A new Printer per call keeps bold, underline and italic settings from carrying over between
// tests.
PrintedDocument printed(const WorksheetData& d)
{
    FixedFontMetrics metrics;
    Printer printer(metrics);
    PrintWorksheet(printer, d);
    return printer.takeDocument();
}

// PageItem is a variant, so the item kind is tested with holds_alternative; the ordering check
// below counts lines and texts with these.
bool isLine(const PageItem& item) { return std::holds_alternative<PrintedLine>(item); }
bool isText(const PageItem& item) { return std::holds_alternative<PrintedText>(item); }

TEST(Worksheet, IsOnePageOfItsLinesCirclesAndTexts)
{
    PrintedDocument doc = printed(sampleData());
    ASSERT_EQ(doc.pages.size(), 1u);
    const PrintedPage& page = doc.pages[0];
    // 179 lines are the 46 of the grids and frame, three charts of 43 (129) and the notes box's 4;
    // the 30 circles are ten per chart.
    EXPECT_EQ(page.lines().size(), 46u + 133u);
    EXPECT_EQ(page.circles().size(), 30u);
    EXPECT_EQ(page.texts().size(), 19u + 19u);
}

TEST(Worksheet, EveryTextStandsInItsPlaceFontAndOrder)
{
    struct Expected {
        std::string text;
        double x, y;
        double size;
        bool bold;
        bool underline;
    };
    // One heading string, spaces included, is printed under each of the six tally boxes, at two x
    // positions and three heights.
    const std::string periods = " Period 1            Period 2            Period 3           Overtime(s)";
    std::vector<Expected> expected = {
        {"Girls / Bantams / A @ Pine Hollow", 450, 650, 16, false, false},
        {"Lakes Conference", 4750, 300, 16, false, false},
        {"Game #:_________________ Date:__________  Time:________AM/PM", 2000, 1100, 16, false, false},
        {"Tallyforge Worksheet -", 450, 250, 20, true, false},
        {"Moose River  (Visitor)", 600, 1595, 14, true, false},
        {"Wolf Lake Falls  (Home)", 6220, 1595, 14, true, false},
        {"Shots on Wolf Lake Falls Goaltender  #____", 600, 1910, 12, false, false},
        {"Shots on Moose River Goaltender  #____", 6220, 1910, 12, false, false},
        {"Quality Scoring Chances by Moose River", 600, 3350, 12, false, false},
        {"Quality Scoring Chances by Wolf Lake Falls", 6220, 3350, 12, false, false},
        {"Face-offs Won by Moose River", 600, 4790, 12, false, false},
        {"Face-offs Won by Wolf Lake Falls", 6220, 4790, 12, false, false},
        {periods, 1320, 2250, 8, false, false},
        {periods, 6940, 2250, 8, false, false},
        {periods, 1320, 3690, 8, false, false},
        {periods, 6940, 3690, 8, false, false},
        {periods, 1320, 5130, 8, false, false},
        {periods, 6940, 5130, 8, false, false},
        {"Tabulate data and enter into computer immediately after each period... be aware of goaltender changes.",
            700, 6175, 12, false, false},
        {"Optional shot charts", 2650, 6600, 10, false, false},
        {"Names of coaches, officials, next opponents, team", 6950, 7550, 10, false, false},
        // one 10-point line (230 twips with the test metrics) lower
        {"records, time outs, times for goalie leaving ice, etc.", 6950, 7780, 10, false, false},
        {"Game Notes", 8100, 7000, 20, false, true},
    };
    // Each chart's labels sit at fixed offsets from its top, which moves down 2900 per chart:
    // chart 2's number is at 9800 + 975 = 10775.
    for (int k = 1; k <= 3; ++k) {
        double top = 6900 + 2900 * (k - 1);
        expected.push_back({std::to_string(k), 3350, top + 975, 20, false, false});
        expected.push_back({"TEAM", 250, top + 950, 10, false, false});
        expected.push_back({"TEAM", 6050, top + 950, 10, false, false});
        expected.push_back({"Goalie", 250, top + 1650, 10, false, false});
        expected.push_back({"Goalie", 6050, top + 1650, 10, false, false});
    }

    // Texts are compared index by index, so this also fixes the order in which the worksheet
    // prints them, not just where.
    std::vector<PrintedText> texts = printed(sampleData()).pages[0].texts();
    ASSERT_EQ(texts.size(), expected.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Expected& e = expected[i];
        const PrintedText& t = texts[i];
        EXPECT_EQ(t.text, e.text) << i;
        EXPECT_DOUBLE_EQ(t.x, e.x) << e.text;
        EXPECT_DOUBLE_EQ(t.y, e.y) << e.text;
        // Every text uses Times New Roman and none is italic, whatever its size or weight.
        EXPECT_EQ(t.font.name, "Times New Roman") << e.text;
        EXPECT_EQ(t.font.size, e.size) << e.text;
        EXPECT_EQ(t.font.bold, e.bold) << e.text;
        EXPECT_EQ(t.font.underline, e.underline) << e.text;
        EXPECT_FALSE(t.font.italic) << e.text;
    }
}

TEST(Worksheet, HeaderTextsAreNotBoldWhateverThePrinterHeld)
{
    FixedFontMetrics metrics;
    Printer printer(metrics);
    // The printer starts bold, underlined and italic, so the header only comes out plain if the
    // worksheet clears each attribute itself.
    printer.setFontBold(true);
    printer.setFontUnderline(true);
    printer.setFontItalic(true);
    PrintWorksheet(printer, sampleData());
    const PrintedText* header = printer.document().pages[0].findText("Lakes Conference");
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(header->font.bold);
    EXPECT_FALSE(header->font.underline);
    EXPECT_FALSE(header->font.italic);
}

TEST(Worksheet, TallyGridsAndFrame)
{
    const PrintedPage page = printed(sampleData()).pages[0];
    std::vector<PrintedLine> lines = page.lines();
    // The grid part is 12 horizontal lines, then 30 vertical segments, then the 4 frame sides.
    std::vector<PrintedLine> grid(lines.begin(), lines.begin() + 46);

    // Twelve horizontal lines, visiting then home at each box edge.
    const double edges[] = {2450, 3170, 3890, 4610, 5330, 6050};
    // Halves alternate: index 2*i is the visiting half from 1150 to 5540, 2*i + 1 the home half
    // from 6780 to 11170, both at edges[i].
    for (int i = 0; i < 6; ++i) {
        for (int half = 0; half < 2; ++half) {
            const PrintedLine& l = grid[static_cast<std::size_t>(2 * i + half)];
            EXPECT_DOUBLE_EQ(l.x1, half == 0 ? 1150 : 6780);
            EXPECT_DOUBLE_EQ(l.x2, half == 0 ? 5540 : 11170);
            EXPECT_DOUBLE_EQ(l.y1, edges[i]);
            EXPECT_DOUBLE_EQ(l.y2, edges[i]);
            EXPECT_EQ(l.width, 8);
        }
    }
    // Thirty vertical segments: each column line within each box only.
    const double columns[] = {1150, 2250, 3350, 4450, 5540, 6780, 7870, 8970, 10070, 11170};
    // Segments are grouped by column, then box: column 3, box 2 is grid[12 + 9 + 2] = grid[23],
    // running from edges[4] = 5330 down to edges[5] = 6050.
    for (int c = 0; c < 10; ++c)
        for (int box = 0; box < 3; ++box) {
            const PrintedLine& l = grid[static_cast<std::size_t>(12 + 3 * c + box)];
            EXPECT_DOUBLE_EQ(l.x1, columns[c]);
            EXPECT_DOUBLE_EQ(l.x2, columns[c]);
            EXPECT_DOUBLE_EQ(l.y1, edges[2 * box]);
            EXPECT_DOUBLE_EQ(l.y2, edges[2 * box + 1]);
            EXPECT_EQ(l.width, 8);
        }
    // The period columns are 1100 wide but for the two in the middle of the page.
    std::vector<double> widths;
    // Column 5 is skipped because 6780 - 5540 is the gap between the two grids; the narrower
    // columns are 5540 - 4450 = 1090 and 7870 - 6780 = 1090.
    for (int c = 1; c < 10; ++c)
        if (c != 5)
            widths.push_back(columns[c] - columns[c - 1]);
    EXPECT_EQ(widths, (std::vector<double>{1100, 1100, 1100, 1090, 1090, 1100, 1100, 1100}));

    const std::tuple<double, double, double, double> frame[] = {
        {450, 1550, 11400, 1550}, {450, 1550, 450, 6550}, {11400, 1550, 11400, 6550}, {450, 6550, 11400, 6550}};
    // The frame is drawn 15 wide against the grid's 8, in the order top, left, right, bottom.
    for (int i = 0; i < 4; ++i) {
        const PrintedLine& l = grid[static_cast<std::size_t>(42 + i)];
        EXPECT_EQ(std::tie(l.x1, l.y1, l.x2, l.y2), frame[i]);
        EXPECT_EQ(l.width, 15);
    }

    // The upper page draws all its lines before its first text but the header.
    std::size_t lastGridLine = 0, firstLaterText = 0;
    int linesSeen = 0, textsSeen = 0;
    // The first three texts may come before the grid, but the fourth must follow the 46th line.
    for (std::size_t i = 0; i < page.items.size(); ++i) {
        if (isLine(page.items[i]) && ++linesSeen == 46)
            lastGridLine = i;
        if (isText(page.items[i]) && ++textsSeen == 4)
            firstLaterText = i;
    }
    EXPECT_LT(lastGridLine, firstLaterText);
    // Counting texts across all items must give the same 38 that texts() returned.
    EXPECT_EQ(textsSeen, 38);
}

TEST(Worksheet, ThreeShotChartsAlikeButForTheirTopAndPeriod)
{
    const PrintedPage page = printed(sampleData()).pages[0];
    std::vector<PrintedLine> lines = page.lines();
    std::vector<PrintedCircle> circles = page.circles();
    const double tops[] = {6900, 9800, 12700};

    auto chartLines = [&](int k) {
        return std::vector<PrintedLine>(lines.begin() + 46 + 43 * k, lines.begin() + 46 + 43 * (k + 1));
    };
    std::vector<PrintedLine> first = chartLines(0);
    // Charts 2 and 3 must be chart 1 moved down by 2900 per chart with x and width unchanged, so
    // the detailed checks below cover chart 1 only.
    for (int k = 1; k < 3; ++k) {
        std::vector<PrintedLine> chart = chartLines(k);
        for (std::size_t i = 0; i < chart.size(); ++i) {
            EXPECT_DOUBLE_EQ(chart[i].x1, first[i].x1);
            EXPECT_DOUBLE_EQ(chart[i].y1, first[i].y1 + 2900 * k);
            EXPECT_DOUBLE_EQ(chart[i].x2, first[i].x2);
            EXPECT_DOUBLE_EQ(chart[i].y2, first[i].y2 + 2900 * k);
            EXPECT_EQ(chart[i].width, first[i].width);
        }
    }

    // Chart 1, relative to its top: boards, centre and goal lines, blue lines.
    const double T = tops[0];
    // Offsets from the chart top: top and bottom boards, the two short ends, the centre line at
    // 3450, goal lines at 1100 and 5800, and the blue lines at 2700 and 4200, drawn 20 wide.
    const std::tuple<double, double, double, double, int> straight[] = {
        {1100, 0, 5800, 0, 8}, {1100, 2600, 5800, 2600, 8}, {900, 200, 900, 2400, 8},
        {6000, 200, 6000, 2400, 8}, {3450, 0, 3450, 2600, 8}, {1100, 0, 1100, 2600, 8},
        {5800, 0, 5800, 2600, 8}, {2700, 0, 2700, 2600, 20}, {4200, 0, 4200, 2600, 20}};
    for (std::size_t i = 0; i < 9; ++i) {
        const PrintedLine& l = first[i];
        EXPECT_EQ(std::make_tuple(l.x1, l.y1 - T, l.x2, l.y2 - T, l.width), straight[i]) << i;
    }
    // Four corners of seven pieces, each chained, each joining two board ends.
    const std::pair<double, double> cornerEnds[4][2] = {{{900, 200}, {1100, 0}}, {{5800, 0}, {6000, 200}},
        {{900, 2400}, {1100, 2600}}, {{5800, 2600}, {6000, 2400}}};
    // Each corner is 7 segments starting at index 9 + 7c; its first and last pieces meet the two
    // board ends listed for it, and each piece starts where the one before it ended.
    for (int c = 0; c < 4; ++c) {
        const PrintedLine* piece = &first[static_cast<std::size_t>(9 + 7 * c)];
        EXPECT_EQ(std::make_pair(piece[0].x1, piece[0].y1 - T), cornerEnds[c][0]) << c;
        EXPECT_EQ(std::make_pair(piece[6].x2, piece[6].y2 - T), cornerEnds[c][1]) << c;
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(piece[i].width, 8);
            if (i > 0) {
                EXPECT_DOUBLE_EQ(piece[i].x1, piece[i - 1].x2);
                EXPECT_DOUBLE_EQ(piece[i].y1, piece[i - 1].y2);
            }
        }
    }
    // Index 14 is the sixth piece of the upper-left corner; index 24 is the second piece of the
    // lower-left one.
    EXPECT_DOUBLE_EQ(first[9 + 5].x1, 1000); // upper left (1000, T + 20): not a mirror of the lower corners
    EXPECT_DOUBLE_EQ(first[9 + 5].y1, T + 20);
    EXPECT_DOUBLE_EQ(first[9 + 14 + 1].y1, T + 2450); // lower left (905, T + 2450)
    // Goals on the axis, then the four name blanks.
    const std::tuple<double, double, double, double, int> rest[] = {{1100, 1050, 1100, 1350, 50},
        {5800, 1050, 5800, 1350, 50}, {250, 900, 850, 900, 8}, {6650, 900, 6050, 900, 8},
        {250, 1600, 850, 1600, 8}, {6650, 1600, 6050, 1600, 8}};
    // After the 37 rink lines (9 straight, 28 in corners) come two goals 50 wide centred on y
    // 1200, then the TEAM and Goalie blanks; the home blanks run right to left, from 6650 to 6050.
    for (std::size_t i = 0; i < 6; ++i) {
        const PrintedLine& l = first[37 + i];
        EXPECT_EQ(std::make_tuple(l.x1, l.y1 - T, l.x2, l.y2 - T, l.width), rest[i]) << i;
    }

    // Face-off circles, then their spots, at the same centres.
    const std::pair<double, double> centres[] = {{1887.5, 600}, {5012.5, 600}, {1887.5, 1900}, {5012.5, 1900},
        {3450, 1200}};
    ASSERT_EQ(circles.size(), 30u);
    // Each chart adds five face-off circles of radius 350, then five spots of radius 20 at the
    // same centres, so circle i uses centre i % 5.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 10; ++i) {
            const PrintedCircle& c = circles[static_cast<std::size_t>(10 * k + i)];
            EXPECT_DOUBLE_EQ(c.x, centres[i % 5].first);
            EXPECT_DOUBLE_EQ(c.y, tops[k] + centres[i % 5].second);
            EXPECT_DOUBLE_EQ(c.radius, i < 5 ? 350 : 20);
            EXPECT_EQ(c.width, 8);
        }
}

TEST(Worksheet, NotesBoxClosesThePage)
{
    std::vector<PrintedLine> lines = printed(sampleData()).pages[0].lines();
    const std::tuple<double, double, double, double> box[] = {
        {6800, 7000, 11500, 7000}, {6800, 15000, 11500, 15000}, {6800, 7000, 6800, 15000}, {11500, 7000, 11500, 15000}};
    for (int i = 0; i < 4; ++i) {
        // The last four lines of the page are the notes box, from 6800 to 11500 across and 7000 to
        // 15000 down, so anything drawn after it would move these indices.
        const PrintedLine& l = lines[lines.size() - 4 + static_cast<std::size_t>(i)];
        EXPECT_EQ(std::tie(l.x1, l.y1, l.x2, l.y2), box[i]);
        EXPECT_EQ(l.width, 8);
    }
}

TEST(Worksheet, EmptyWordsKeepTheirSeparatorsAndAnEmptyTitlePrintsNothing)
{
    // With every field empty, the joined texts keep their fixed words and separators, but the
    // title is not printed at all, leaving 37 of the 38 texts.
    PrintedPage page = printed(WorksheetData{}).pages[0];
    EXPECT_NE(page.findText(" /  /  @ "), nullptr);
    EXPECT_NE(page.findText("Shots on  Goaltender  #____"), nullptr);
    EXPECT_NE(page.findText("  (Visitor)"), nullptr);
    for (const PrintedText& t : page.texts())
        EXPECT_FALSE(t.x == 4750 && t.y == 300) << t.text;
    EXPECT_EQ(page.texts().size(), 37u);
}

TEST(Worksheet, LoaderReadsTheTitleFileAndNamesItWhenItCannot)
{
    test::TempFolder work;
    DataStore store = work.store();
    store.folder().makeTree();
    Session s;
    s.ScoresheetTitle = "Kept";
    s.gameTeams.GameGender = "Boys";
    s.gameTeams.GameAge = "High School";
    s.teams.GameLevel = "Regular Season/Playoffs";
    s.rinkSetup.RinkTimeAtt[1] = "Pine Hollow";
    s.teamNames = {"Wolf Lake Falls", "Moose River"};
    WorksheetData d;

    // The expected message spells the file with backslashes, while the test writes it with forward
    // slashes.
    const std::string path = "app.path TF02\\Game\\TFCurConference.dat";
    // A missing title file and an empty one both return the unreadable-file text and leave the
    // session's title unchanged.
    EXPECT_EQ(LoadWorksheet(s, store, d), unreadableFileText(path)); // missing
    work.write("app.path TF02/Game/TFCurConference.dat", "");
    EXPECT_EQ(LoadWorksheet(s, store, d), unreadableFileText(path)); // empty
    EXPECT_EQ(s.ScoresheetTitle, "Kept");

    work.write("app.path TF02/Game/TFCurConference.dat", test::quotedLines({"Lakes Conference"}));
    // On success the title goes to both the session and the worksheet data; the rink comes from
    // RinkTimeAtt[1], home from teamNames[0] and visitors from teamNames[1].
    EXPECT_EQ(LoadWorksheet(s, store, d), std::nullopt);
    EXPECT_EQ(s.ScoresheetTitle, "Lakes Conference");
    EXPECT_EQ(d.ScoresheetTitle, "Lakes Conference");
    EXPECT_EQ(d.rinkName, "Pine Hollow");
    EXPECT_EQ(d.GameLevel, "Regular Season/Playoffs");
    EXPECT_EQ(d.HomeTeamName, "Wolf Lake Falls");
    EXPECT_EQ(d.VisitingTeamName, "Moose River");
}

// The team headings and the box labels keep their places and their room, up
// to the other half or the frame, whatever the names' length.
TEST(Worksheet, TextsWithTeamNamesKeepToTheirRoom)
{
    const FixedFontMetrics metrics;
    // Each name pair is printed into a fresh copy of the sample, and every text holding a team
    // name must fit the room from its x to 6220 on the left half, or to 11400 on the right.
    for (const test::NamePair& names : test::NamePairs()) {
        SCOPED_TRACE(names.what);
        WorksheetData d = sampleData();
        d.HomeTeamName = names.home;
        d.VisitingTeamName = names.visiting;
        const PrintedDocument doc = printed(d);
        // Team names are marked true as typed text, and the fixed words around them are unmarked
        // pieces.
        const TextPiece home{names.home, true};
        const TextPiece visiting{names.visiting, true};
        const double left = roomBefore(600, 6220);
        const double right = roomBefore(6220, 11400);
        const test::NameText texts[] = {
            {"the visiting heading", 0, 600, 1595, 14, left, {visiting, {"  (Visitor)"}}},
            {"the home heading", 0, 6220, 1595, 14, right, {home, {"  (Home)"}}},
            {"shots on the home goaltender", 0, 600, 1910, 12, left, {{"Shots on "}, home, {" Goaltender  #____"}}},
            {"shots on the visiting goaltender", 0, 6220, 1910, 12, right,
                {{"Shots on "}, visiting, {" Goaltender  #____"}}},
            {"the visitors' chances", 0, 600, 3350, 12, left, {{"Quality Scoring Chances by "}, visiting}},
            {"the home chances", 0, 6220, 3350, 12, right, {{"Quality Scoring Chances by "}, home}},
            {"the visitors' face-offs", 0, 600, 4790, 12, left, {{"Face-offs Won by "}, visiting}},
            {"the home face-offs", 0, 6220, 4790, 12, right, {{"Face-offs Won by "}, home}},
        };
        for (const test::NameText& t : texts)
            test::expectFitted(metrics, doc, t);
    }
}


// The header's rink and the title keep their places and run to the paper's
// printable edge, whatever their length.
TEST(Worksheet, TheRinkAndTheTitleKeepToTheirRoom)
{
    const FixedFontMetrics metrics;
    // The rink and the title get each long entry at the same time, and each must fit from its x to
    // the printable edge.
    for (const std::string& entry : {test::kLongRink, test::kHundredCharacterEntry}) {
        SCOPED_TRACE(entry);
        WorksheetData d = sampleData();
        d.rinkName = d.ScoresheetTitle = entry;
        const PrintedDocument doc = printed(d);
        const test::NameText texts[] = {
            {"the rink", 0, 450, 650, 16, roomToEdge(450), {{"Girls / Bantams / A @ "}, {entry, true}}},
            {"the title", 0, 4750, 300, 16, roomToEdge(4750), {{entry, true}}},
        };
        for (const test::NameText& t : texts)
            test::expectFitted(metrics, doc, t);
    }
}

} // namespace
} // namespace tf
