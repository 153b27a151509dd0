#include "print/print_run.h"
#include "print/scoresheet.h"
#include "printouts/lineups_sheet.h"
#include "printouts/rosters_sheet.h"
#include "printouts/worksheet.h"
#include "setup/coaches.h"
#include "teams/roster_line.h"
#include "teams/sample_data.h"

#include "print/scoresheet_fixture.h"
#include "support/fitted_names.h"
#include "support/long_entries.h"
#include "support/pdf_text.h"
#include "support/print_run_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <sstream>

namespace tf {
namespace {

using test::NamePair;
const NamePair kPairs[] = {
    {"short", kSampleHomeName, kSampleVisitingName},
    {"crowding", test::kCrowdingHome, test::kCrowdingVisiting},
    {"long", test::kLongHome, test::kLongVisiting},
    {"hundred", test::kHundredHome, test::kHundredVisiting},
};

ScoresheetData scoresheetData(const NamePair& names)
{
    ScoresheetData data = test::TwoPageGameData();
    data.teamNames = TeamNames{names.home, names.visiting};
    return data;
}

// What the scorekeeper typed into the boxes that the pregame sheets and the
// worksheet print: the sample game's entries unless a row says otherwise.
struct Entries {
    const char* what = "the sample game";
    std::string home = kSampleHomeName, visiting = kSampleVisitingName;
    std::string homeCoach = "Halvorsen, Greta", visitingCoach = "Brekke, Martin";
    std::vector<std::string> homeAssistants = {"Lund, Erik", "Moe, Dana"};
    std::vector<std::string> visitingAssistants = {"Sorensen, Kari"};
    std::string gameTime = "7:00 PM", rink = "Pine Hollow Ice Center", scorekeeper = "Pat Keller",
                date = "Saturday, December 12, 2026";
    std::string title = "Lakes Conference";
    std::array<std::string, 18> records = {"12", "3", "1", "8", "2", "0", "9", "6", "2", "5", "4", "1", "A",
        "12/15/2026", "Elk Bay", "H", "12/16/2026", "Granite Falls"};
    std::vector<std::string> players; // typed over the names of each team's first rows
    std::vector<std::string> officials = {"(Lin) Delgado, Rosa", "(Ref) Fairbanks, Neil", "(Ref) Ostrowski, Paul"};
};

Entries withNames(const NamePair& names)
{
    Entries e;
    e.home = names.home;
    e.visiting = names.visiting;
    return e;
}

// The roster lines with the players' names typed over those of the first.
std::vector<std::string> withPlayers(std::vector<std::string> lines, const std::vector<std::string>& players)
{
    for (std::size_t i = 0; i < players.size() && i < lines.size(); ++i) {
        const RosterFields f = splitRosterLine(lines[i]);
        lines[i] = makeRosterLine(f.number, players[i], f.grade.empty() ? "NA" : f.grade,
            f.position.empty() ? "NA" : f.position);
    }
    return lines;
}

LineupsSheetData lineupsData(const Entries& e)
{
    LineupsSheetData d;
    d.teams.GameGender = ""; // the names held in memory are printed
    d.rinkSetup.RinkTimeAtt = {e.gameTime, e.rink, "412", e.scorekeeper, e.date, "2", "Attendance"};
    d.records.boxes = e.records;
    const SampleLineup home = SampleLineupOf(SampleTeam::WolfLakeFalls);
    const SampleLineup visiting = SampleLineupOf(SampleTeam::MooseRiver);
    d.homeStarters = withPlayers(home.starters, e.players);
    d.homeAlternates = withPlayers(home.alternates, e.players);
    d.visitingStarters = withPlayers(visiting.starters, e.players);
    d.visitingAlternates = withPlayers(visiting.alternates, e.players);
    d.homeHeadCoach = e.homeCoach;
    d.visitingHeadCoach = e.visitingCoach;
    d.homeAssistants = e.homeAssistants;
    d.visitingAssistants = e.visitingAssistants;
    d.officials = e.officials;
    return d;
}

void fillHeader(PregameSheetHeader& h, const Entries& e)
{
    h.ScoresheetTitle = e.title;
    h.GameGender = "Boys";
    h.GameAge = "High School";
    h.GameLevel = "Regular Season/Playoffs";
    h.rinkName = e.rink;
    h.HomeTeamName = e.home;
    h.VisitingTeamName = e.visiting;
}

RostersSheetData rostersData(const Entries& e)
{
    RostersSheetData d;
    fillHeader(d, e);
    d.HomeHeadCoach = e.homeCoach;
    d.VisitingHeadCoach = e.visitingCoach;
    d.homeAssistants = e.homeAssistants;
    d.visitingAssistants = e.visitingAssistants;
    d.records.boxes = e.records;
    d.visitingRoster = withPlayers(SampleRosterLines(SampleTeam::MooseRiver), e.players);
    d.homeRoster = withPlayers(SampleRosterLines(SampleTeam::WolfLakeFalls), e.players);
    d.schoolGame = true;
    return d;
}

WorksheetData worksheetData(const Entries& e)
{
    WorksheetData d;
    fillHeader(d, e);
    return d;
}

struct Printout {
    const char* name;
    std::string fixedText; // printed the same whatever the names
    std::function<LayoutFailure(Printer&, const NamePair&)> layout;
};
const Printout kPrintouts[] = {
    {"scoresheet", "Scoring by Periods",
        [](Printer& p, const NamePair& n) { return PrintScoresheet(p, scoresheetData(n)); }},
    {"lineups", "Pregame Lineups",
        [](Printer& p, const NamePair& n) {
            layoutLineupsSheet(p, lineupsData(withNames(n)), Classification{}, TeamNames{n.home, n.visiting});
            return LayoutFailure();
        }},
    {"rosters", "Tallyforge Pregame Rosters",
        [](Printer& p, const NamePair& n) {
            PrintRostersSheet(p, rostersData(withNames(n)));
            return LayoutFailure();
        }},
    {"worksheet", "Tallyforge Worksheet -",
        [](Printer& p, const NamePair& n) {
            PrintWorksheet(p, worksheetData(withNames(n)));
            return LayoutFailure();
        }},
};

class LongNamesPdf : public test::PrintRunFixture {};

// Every printout with names from short to the longest: every text on the
// page, no text of a line over another, and the page drawn at its full size
// on Letter (a fixed text as wide as with short names), but for the
// scoresheet whose title line cannot fit the names of a hundred characters.
TEST_F(LongNamesPdf, EveryPrintoutKeepsItsTextsApartAndItsSize)
{
    for (const Printout& printout : kPrintouts) {
        double fullWidth = 0;
        for (const NamePair& names : kPairs) {
            SCOPED_TRACE(std::string(printout.name) + ", " + names.what + " names");
            std::filesystem::remove(pdf);
            ASSERT_EQ(run([&](Printer& p) { return printout.layout(p, names); }), PrintOutcome::Printed);
            test::keepPictures(pdf, std::string(printout.name) + "-" + names.what);
            EXPECT_EQ(test::offTheLetterPage(pdf), "");
            const std::vector<test::PdfWord> words = test::pdfWords(pdf);
            EXPECT_EQ(test::wordsOverEachOther(words), "");
            // A shortened name's "…" is drawn in the sheet's own face, not a stand-in.
            for (const std::string& font : test::embeddedFonts(pdf))
                EXPECT_TRUE(font.starts_with("LiberationSerif")) << font;
            if (&names == &kPairs[3]) {
                const bool shortened = std::any_of(words.begin(), words.end(),
                    [](const test::PdfWord& w) { return w.text.find("\u2026") != std::string::npos; });
                EXPECT_TRUE(shortened) << "names shortened with \"\u2026\"";
            }

            const test::PdfWord* fixed = test::findWords(words, printout.fixedText);
            ASSERT_NE(fixed, nullptr);
            const double width = fixed->xMax - fixed->xMin;
            if (fullWidth == 0)
                fullWidth = width;
            const bool titleTooLong = std::string(printout.name) == "scoresheet" && &names == &kPairs[3];
            if (titleTooLong)
                EXPECT_LT(width, fullWidth - 0.5) << "the whole title on the page";
            else
                EXPECT_NEAR(width, fullWidth, 0.05) << "the page at its full size";
        }
    }
}

// The title line is never cut, however long the names: the page is drawn
// smaller for it when even its smallest type passes the paper.
TEST_F(LongNamesPdf, TheScoresheetTitleIsPrintedWhole)
{
    for (const NamePair& names : kPairs) {
        SCOPED_TRACE(names.what);
        std::filesystem::remove(pdf);
        ScoresheetData data = scoresheetData(names);
        data.checklist.moment = SheetMoment::Final; // no corner note among the title's words
        ASSERT_EQ(run([&](Printer& p) { return PrintScoresheet(p, data); }), PrintOutcome::Printed);
        // The sample game's score, ended in a shootout.
        const std::string title =
            "(Boys H.S. Varsity Hockey)    " + names.visiting + " (14) at " + names.home + " (3) (OT) (SO)";
        EXPECT_NE(test::findWords(test::pdfWords(pdf), title), nullptr) << title;
    }
}

// The ordinary long entries of a game kept with the crowding pair of names.
Entries longEntries()
{
    Entries e;
    e.what = "ordinary long entries";
    e.home = test::kCrowdingHome;
    e.visiting = test::kCrowdingVisiting;
    e.homeCoach = test::kLongHomeHeadCoach;
    e.visitingCoach = test::kLongVisitingHeadCoach;
    e.rink = test::kLongRink;
    e.records[14] = test::kLongHomeNextOpponent;
    e.records[17] = test::kLongVisitingNextOpponent;
    e.players.assign(std::begin(test::kLongPlayers), std::end(test::kLongPlayers));
    e.officials[1] = test::kLongOfficial;
    return e;
}

// A game whose teams each have the first `count` of the assistant coaches
// given, in the order of the window's sorted lists.
Entries withAssistants(Entries e, const char* what, std::size_t count, const std::string (&names)[10])
{
    e.what = what;
    e.homeAssistants = e.visitingAssistants = std::vector<std::string>(names, names + count);
    return e;
}

// Every box the sheets print at a hundred characters.
Entries hundredEntries()
{
    const std::string& h = test::kHundredCharacterEntry;
    Entries e;
    e.what = "every entry at a hundred characters";
    e.home = test::kHundredHome;
    e.visiting = test::kHundredVisiting;
    e.homeCoach = e.visitingCoach = h;
    e.homeAssistants = e.visitingAssistants = {h, h};
    e.gameTime = e.rink = e.scorekeeper = e.date = e.title = h;
    e.records.fill(h);
    e.players = {h, h, h};
    e.officials = {"(Ref) " + h, "(Ref) " + h, "(Lin) " + h, "(Lin) " + h};
    return e;
}

// A box the sheet draws, or the room its layout gives a block of texts, in
// twips: a text that starts in it ends in it. It may reach below it into
// the line of the next text as far as the room above that text's capitals,
// where no letter stands (`below`: that text's size in points).
struct Box {
    double left, top, right, bottom;
    double below = 0;
};

// In Liberation Serif the capitals begin some 0.23 em below the top of their
// line: a fifth of an em (in twips a point) keeps clear of them.
constexpr double kAboveCapitals = 0.2 * 20;
// How far down a sheet's texts may reach on Letter paper.
constexpr double kLetterPrintableHeight = (11 - kPageMarginInches - kEdgeClearanceInches) * kTwipsPerInch;

// The words that start inside one of the boxes and reach out of it. A word
// that starts within half a point of a box's left or top edge starts in it;
// one as near its right or bottom edge starts in the next.
std::string wordsOutOfTheirBox(const std::vector<test::PdfWord>& words, const std::vector<Box>& boxes)
{
    constexpr double kOnTheEdge = 0.5; // points
    std::string out;
    for (const Box& twips : boxes) {
        const Box b{test::pdfPoints(twips.left) - kOnTheEdge, test::pdfPoints(twips.top) - kOnTheEdge,
            test::pdfPoints(twips.right), test::pdfPoints(twips.bottom), twips.below * kAboveCapitals / 20};
        for (const test::PdfWord& w : words)
            if (w.xMin > b.left && w.xMin < b.right - kOnTheEdge && w.yMin > b.top && w.yMin < b.bottom - kOnTheEdge
                && (w.xMax > b.right || w.yMax > b.bottom + b.below)) {
                std::ostringstream word;
                word << "\"" << w.text << "\" of the box at (" << twips.left << ", " << twips.top << "); ";
                out += word.str();
            }
    }
    return out;
}

// The rooms of the lineups sheet: the officials down to the home team's
// heading; each team's heading, coaches and assistant coaches down to
// "Next Opponent:", its next game down to the starters' heading, its
// starters down to the alternates' heading, its alternates down to the foot
// of the page. The visitors' texts end where the home team's begin.
constexpr double kEdge = kLetterPrintableWidth;
const std::vector<Box> kLineupsRooms = {
    {6550, 2860, kEdge, 3900, 16},
    {350, 3900, 6150, 7250, 12},
    {6150, 3900, kEdge, 7250, 12},
    {350, 5600, 6150, 7250, 12},
    {6150, 5600, kEdge, 7250, 12},
    {750, 7250, 6550, 8100, 16},
    {6550, 7250, kEdge, 8100, 16},
    {550, 8620, 5800, 10250, 16},
    {6300, 8620, kEdge, 10250, 16},
    {550, 10750, 5800, kLetterPrintableHeight},
    {6300, 10750, kEdge, kLetterPrintableHeight},
};
// The rooms of the rosters sheet: each side's coaches, records and next
// game down to the rule, its assistant coaches down to the records line,
// its roster rows down to the foot of the page; the visitors' texts end
// where the home side's begin.
const std::vector<Box> kRostersRooms = {
    {750, 1600, 6250, 3600},
    {6250, 1600, kEdge, 3600},
    {2500, 1900, 6250, 2700, 12},
    {8000, 1900, kEdge, 2700, 12},
    {750, 4200, 6250, kLetterPrintableHeight},
    {6250, 4200, kEdge, kLetterPrintableHeight},
};

struct PregameSheet {
    const char* name;
    std::string fixedText; // printed the same whatever the entries
    std::vector<Box> boxes;
    // No word across a rule; the worksheet's charts print their period number
    // on the centre line.
    bool apartFromRules;
    std::function<void(Printer&, const Entries&)> layout;
};
const PregameSheet kPregameSheets[] = {
    {"lineups", "Pregame Lineups", kLineupsRooms, true,
        [](Printer& p, const Entries& e) {
            layoutLineupsSheet(p, lineupsData(e), Classification{}, TeamNames{e.home, e.visiting});
        }},
    {"rosters", "Tallyforge Pregame Rosters", kRostersRooms, true,
        [](Printer& p, const Entries& e) { PrintRostersSheet(p, rostersData(e)); }},
    {"worksheet", "Tallyforge Worksheet -", {{450, 1550, 11400, 6550}, {6800, 7000, 11500, 15000}}, false,
        [](Printer& p, const Entries& e) { PrintWorksheet(p, worksheetData(e)); }},
};

// The pregame sheets and the worksheet with the sample game's entries, with
// ordinary long ones, with every entry at a hundred characters, and with no
// assistant coaches, four or as many as the coaches window allows a team,
// with ordinary and long names: every text on the page and in its room, none
// across a rule, no text of a line over another, and the page at its full
// size on Letter.
TEST_F(LongNamesPdf, ThePregameSheetsKeepLongEntriesApartAndTheirSize)
{
    static_assert(std::size(test::kAssistantCoaches) == kMaxAssistantCoaches);
    const Entries table[] = {Entries{}, longEntries(), hundredEntries(),
        withAssistants(Entries{}, "no assistant coaches", 0, test::kAssistantCoaches),
        withAssistants(Entries{}, "four assistant coaches a team", 4, test::kAssistantCoaches),
        withAssistants(Entries{}, "ten assistant coaches a team", 10, test::kAssistantCoaches),
        withAssistants(longEntries(), "four long-named assistant coaches a team", 4, test::kLongAssistantCoaches),
        withAssistants(longEntries(), "ten long-named assistant coaches a team", 10, test::kLongAssistantCoaches)};
    for (const PregameSheet& sheet : kPregameSheets) {
        double fullWidth = 0;
        for (std::size_t i = 0; i < std::size(table); ++i) {
            const Entries& entries = table[i];
            SCOPED_TRACE(std::string(sheet.name) + ", " + entries.what);
            std::filesystem::remove(pdf);
            PrintedDocument drawn;
            ASSERT_EQ(run([&](Printer& p) {
                sheet.layout(p, entries);
                drawn = p.document();
                return LayoutFailure();
            }),
                PrintOutcome::Printed);
            test::keepPictures(pdf, std::string(sheet.name) + "-entries-" + std::to_string(i));
            EXPECT_EQ(test::offTheLetterPage(pdf), "");
            const std::vector<test::PdfWord> words = test::pdfWords(pdf);
            EXPECT_EQ(test::wordsOverEachOther(words), "");
            EXPECT_EQ(wordsOutOfTheirBox(words, sheet.boxes), "");
            if (sheet.apartFromRules)
                EXPECT_EQ(test::wordsAcrossRules(words, test::rulesOf(drawn)), "");

            const test::PdfWord* fixed = test::findWords(words, sheet.fixedText);
            ASSERT_NE(fixed, nullptr);
            if (fullWidth == 0)
                fullWidth = fixed->xMax - fixed->xMin;
            EXPECT_NEAR(fixed->xMax - fixed->xMin, fullWidth, 0.05) << "the page at its full size";
        }
    }
}

} // namespace
} // namespace tf
