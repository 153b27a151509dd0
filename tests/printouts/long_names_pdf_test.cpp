#include "print/print_run.h"
#include "print/scoresheet.h"
#include "print/scoresheet_title.h"
#include "printouts/lineups_sheet.h"
#include "printouts/rosters_sheet.h"
#include "printouts/worksheet.h"
#include "teams/sample_data.h"

#include "print/scoresheet_fixture.h"
#include "support/fitted_names.h"
#include "support/pdf_text.h"
#include "support/print_run_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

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

LineupsSheetData lineupsData()
{
    LineupsSheetData d;
    d.teams.GameGender = ""; // the names held in memory are printed
    d.rinkSetup.RinkTimeAtt = {"7:00 PM", "Pine Hollow Ice Center", "412", "Pat Keller",
        "Saturday, December 12, 2026", "2", "Attendance"};
    d.records.boxes = {"12", "3", "1", "8", "2", "0", "9", "6", "2", "5", "4", "1", "A", "12/15/2026", "Elk Bay", "H",
        "12/16/2026", "Granite Falls"};
    const SampleLineup home = SampleLineupOf(SampleTeam::WolfLakeFalls);
    const SampleLineup visiting = SampleLineupOf(SampleTeam::MooseRiver);
    d.homeStarters = home.starters;
    d.homeAlternates = home.alternates;
    d.visitingStarters = visiting.starters;
    d.visitingAlternates = visiting.alternates;
    d.homeHeadCoach = "Halvorsen, Greta";
    d.visitingHeadCoach = "Brekke, Martin";
    d.homeAssistants = {"Lund, Erik", "Moe, Dana"};
    d.visitingAssistants = {"Sorensen, Kari"};
    d.officials = {"(Lin) Delgado, Rosa", "(Ref) Fairbanks, Neil", "(Ref) Ostrowski, Paul"};
    return d;
}

void fillHeader(PregameSheetHeader& h, const NamePair& names)
{
    h.ScoresheetTitle = "Lakes Conference";
    h.GameGender = "Boys";
    h.GameAge = "High School";
    h.GameLevel = "Regular Season/Playoffs";
    h.rinkName = "Pine Hollow Ice Center";
    h.HomeTeamName = names.home;
    h.VisitingTeamName = names.visiting;
}

RostersSheetData rostersData(const NamePair& names)
{
    RostersSheetData d;
    fillHeader(d, names);
    d.HomeHeadCoach = "Halvorsen, Greta";
    d.VisitingHeadCoach = "Brekke, Martin";
    d.homeAssistants = {"Dahl, Sven"};
    d.visitingAssistants = {"Ames, Kurt", "Berg, Lena"};
    d.records.boxes = {"10", "2", "1", "7", "1", "0", "8", "4", "1", "5", "3", "1", "A", "1/20", "Elk Bay", "H",
        "1/21", "Fox Point"};
    d.visitingRoster = SampleRosterLines(SampleTeam::MooseRiver);
    d.homeRoster = SampleRosterLines(SampleTeam::WolfLakeFalls);
    d.schoolGame = true;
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
            layoutLineupsSheet(p, lineupsData(), Classification{}, TeamNames{n.home, n.visiting});
            return LayoutFailure();
        }},
    {"rosters", "Tallyforge Pregame Rosters",
        [](Printer& p, const NamePair& n) {
            PrintRostersSheet(p, rostersData(n));
            return LayoutFailure();
        }},
    {"worksheet", "Tallyforge Worksheet -",
        [](Printer& p, const NamePair& n) {
            WorksheetData d;
            fillHeader(d, n);
            PrintWorksheet(p, d);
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

} // namespace
} // namespace tf
