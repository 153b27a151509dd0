#include "print/print_run.h"
#include "print/scoresheet.h"
#include "print/scoresheet_title.h"
#include "printouts/lineups_sheet.h"
#include "printouts/rosters_sheet.h"
#include "printouts/worksheet.h"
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
        EXPECT_NE(test::findWords(test::pdfWords(pdf), TitleLine(data)), nullptr);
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

// A box the sheet draws, in twips: a text that starts in it ends in it.
struct Box {
    double left, top, right, bottom;
};

// The words that start inside one of the boxes and reach out of it.
std::string wordsOutOfTheirBox(const std::vector<test::PdfWord>& words, const std::vector<Box>& boxes)
{
    std::string out;
    for (const Box& twips : boxes) {
        const Box b{test::pdfPoints(twips.left), test::pdfPoints(twips.top), test::pdfPoints(twips.right),
            test::pdfPoints(twips.bottom)};
        for (const test::PdfWord& w : words)
            if (w.xMin > b.left && w.xMin < b.right && w.yMin > b.top && w.yMin < b.bottom
                && (w.xMax > b.right || w.yMax > b.bottom))
                out += "\"" + w.text + "\"; ";
    }
    return out;
}

struct PregameSheet {
    const char* name;
    std::string fixedText; // printed the same whatever the entries
    std::vector<Box> boxes;
    std::function<void(Printer&, const Entries&)> layout;
};
const PregameSheet kPregameSheets[] = {
    {"lineups", "Pregame Lineups", {},
        [](Printer& p, const Entries& e) {
            layoutLineupsSheet(p, lineupsData(e), Classification{}, TeamNames{e.home, e.visiting});
        }},
    {"rosters", "Tallyforge Pregame Rosters", {},
        [](Printer& p, const Entries& e) { PrintRostersSheet(p, rostersData(e)); }},
    {"worksheet", "Tallyforge Worksheet -", {{450, 1550, 11400, 6550}, {6800, 7000, 11500, 15000}},
        [](Printer& p, const Entries& e) { PrintWorksheet(p, worksheetData(e)); }},
};

// The pregame sheets and the worksheet with the sample game's entries, with
// ordinary long ones and with every entry at a hundred characters: every
// text on the page and in its box, no text of a line over another, and the
// page at its full size on Letter.
TEST_F(LongNamesPdf, ThePregameSheetsKeepLongEntriesApartAndTheirSize)
{
    const Entries table[] = {Entries{}, longEntries(), hundredEntries()};
    for (const PregameSheet& sheet : kPregameSheets) {
        double fullWidth = 0;
        for (std::size_t i = 0; i < std::size(table); ++i) {
            const Entries& entries = table[i];
            SCOPED_TRACE(std::string(sheet.name) + ", " + entries.what);
            std::filesystem::remove(pdf);
            ASSERT_EQ(run([&](Printer& p) {
                sheet.layout(p, entries);
                return LayoutFailure();
            }),
                PrintOutcome::Printed);
            test::keepPictures(pdf, std::string(sheet.name) + "-entries-" + std::to_string(i));
            EXPECT_EQ(test::offTheLetterPage(pdf), "");
            const std::vector<test::PdfWord> words = test::pdfWords(pdf);
            EXPECT_EQ(test::wordsOverEachOther(words), "");
            EXPECT_EQ(wordsOutOfTheirBox(words, sheet.boxes), "");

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
