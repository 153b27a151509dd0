#include "print/print_backend.h"
#include "print/print_run.h"
#include "print/scoresheet.h"

#include "print/scoresheet_fixture.h"
#include "support/pdf_text.h"
#include "support/print_run_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace tf {
namespace {

using test::pdfPoints;

class ScoresheetPdf : public test::PrintRunFixture {};

TEST_F(ScoresheetPdf, ATwoPageSheetPrintedToAFile)
{
    const ScoresheetData data = test::TwoPageGameData();

    ASSERT_EQ(run([&](Printer& p) { return PrintScoresheet(p, data); }), PrintOutcome::Printed);
    EXPECT_TRUE(prompts.notices.empty());
    test::keepPictures(pdf, "scoresheet");
    ASSERT_EQ(test::pdfPageCount(pdf), 2);
    EXPECT_EQ(test::offTheLetterPage(pdf), "");
    const std::vector<test::PdfWord> words = test::pdfWords(pdf);

    const test::PdfWord* title = test::findWords(words, "(Boys H.S. Varsity Hockey)");
    ASSERT_NE(title, nullptr);
    EXPECT_NE(test::findWords(words, "(OT) (SO)"), nullptr) << "the title at its longest";
    EXPECT_NEAR(title->xMin, pdfPoints(750), 1);
    EXPECT_NEAR(title->yMin, pdfPoints(250), 2);
    const test::PdfWord* corner = test::findWords(words, "(End of 2nd Period)");
    ASSERT_NE(corner, nullptr);
    EXPECT_NEAR(corner->xMin, pdfPoints(9000), 1);
    EXPECT_NEAR(corner->yMin, pdfPoints(40), 2);
    ASSERT_NE(test::findWords(words, "End Page 1 of 2"), nullptr);
    EXPECT_EQ(test::findWords(words, "Page 2 of 2"), nullptr) << "not on page 1";

    // The real print columns put the period and time of each row between
    // the two rules of the log, and the goal's team code right of them.
    const test::PdfWord* row = test::findWords(words, "1 3:15 WLF ES 12 Noah Fenske");
    ASSERT_NE(row, nullptr);
    const test::PdfWord* time = row + 1;
    const test::PdfWord* team = row + 2;
    EXPECT_GT(row->xMin, pdfPoints(4300));
    EXPECT_LT(time->xMax, pdfPoints(5230));
    EXPECT_GT(team->xMin, pdfPoints(5230));
    EXPECT_NEAR(row->yMin, pdfPoints(8600), 2);

    // Page 2: its header, the last rows, the footer and its note, the signatures.
    const test::PdfWord* header = test::findWords(words, "Moose River at Wolf Lake Falls", 1);
    ASSERT_NE(header, nullptr);
    EXPECT_NEAR(header->xMin, pdfPoints(750), 1);
    EXPECT_NEAR(header->yMin, pdfPoints(500), 2);
    const test::PdfWord* pageTwo = test::findWords(words, "Page 2 of 2", 1);
    ASSERT_NE(pageTwo, nullptr);
    EXPECT_NEAR(pageTwo->xMin, pdfPoints(10000), 1);
    ASSERT_NE(test::findWords(words, "End of 2nd Period", 1), nullptr);
    const test::PdfWord* note = test::findWords(words, "(End of 2nd Period)", 1);
    ASSERT_NE(note, nullptr);
    EXPECT_NEAR(note->yMin, pdfPoints(100), 2);
    const test::PdfWord* scorekeeper = test::findWords(words, "Scorekeeper", 1);
    ASSERT_NE(scorekeeper, nullptr);
    EXPECT_NEAR(scorekeeper->xMin, pdfPoints(5100), 1);
    EXPECT_NEAR(scorekeeper->yMin, pdfPoints(14800), 2);

    // "Times New Roman" printed in Liberation Serif, bold and plain, embedded.
    std::vector<std::string> embedded = test::embeddedFonts(pdf);
    std::sort(embedded.begin(), embedded.end());
    EXPECT_EQ(embedded, (std::vector<std::string>{"LiberationSerif", "LiberationSerif-Bold"}));
}

// Long names in the log's player cells, on page 1, on page 2 and in the
// overflow rows: each prints its surname whole, or, in capitals, with its
// first name down to the initial, whole or shortened with "\u2026" by the
// fitting rule, and no cell runs into the next.
TEST_F(ScoresheetPdf, LongNamesInTheLogKeepTheirSurnamesWholeOnEveryPage)
{
    struct Name {
        std::string typed;
        std::string printed; // as pdftotext reads the words; empty: capitals, fitted
    };
    const Name names[] = {
        {"05 Rafael Castellanos-Vega", "05 R. Castellanos-Vega"},
        {"07 Christopher McDonald", "07 C. McDonald"},
        {"09 Alexander O'Donnell", "09 A. O'Donnell"},
        {"8 Anne-Marie Van Der Berg", "8 A. Van Der Berg"},
        {"14 Christopher Smith Jr.", "14 C. Smith Jr."},
        {"12 " + test::inCapitals(test::kLongPlayers[1]), ""},
        {"17 Bartholomew Quillfeather", "17 B. Quillfeather"},
        {"26 Martinique St. Louis", "26 M. St. Louis"},
        // Whole in no type: the initials go down to their first before the surname is cut.
        {"17 J.P. Castellanos-Vega", "17 J. Castellanos-Vega"},
        // A surname in small letters, after a first name that gives way to its initial.
        {"47 Bartholomew quillfeatherson", "47 B. quillfeatherson"},
    };
    // 43 main lines and 5 overflow lines; the names fill every player's cell
    // of two rows on page 1, one on page 2 and one in the overflow.
    std::vector<GameLogLine> log = test::LogOfLines(48);
    const struct {
        std::size_t line;
        int page;
    } rows[] = {{3, 0}, {10, 0}, {39, 1}, {45, 1}};
    for (std::size_t r = 0; r < std::size(rows); ++r) {
        auto name = [&](std::size_t k) { return names[(r * 4 + k) % std::size(names)].typed; };
        GameLogLine& line = log[rows[r].line];
        line = test::goalLogLine("MR", "ES", "3", "4:10", name(0), name(1), name(2));
        line[logcol::PenaltyTeam] = "WLF";
        line[logcol::PenaltyPlayer] = name(3);
        line[logcol::PenaltyTypeLength] = "Tripping (2)";
    }
    ScoresheetData data = test::SampleGameData();
    test::setLog(data, log);

    ASSERT_EQ(run([&](Printer& p) { return PrintScoresheet(p, data); }), PrintOutcome::Printed);
    test::keepPictures(pdf, "scoresheet-long-log-names");
    ASSERT_EQ(test::pdfPageCount(pdf), 2);
    EXPECT_EQ(test::offTheLetterPage(pdf), "");
    const std::vector<test::PdfWord> words = test::pdfWords(pdf);
    EXPECT_EQ(test::wordsOverEachOther(words), "");

    // Each name as often on its page as the rows put it there.
    std::map<std::pair<int, std::string>, int> expected;
    for (std::size_t r = 0; r < std::size(rows); ++r)
        for (std::size_t k = 0; k < 4; ++k) {
            const Name& n = names[(r * 4 + k) % std::size(names)];
            ++expected[{rows[r].page, n.printed.empty() ? "12 M." : n.printed}];
        }
    for (const auto& [where, count] : expected) {
        const auto& [page, printed] = where;
        SCOPED_TRACE(printed + " on page " + std::to_string(page + 1));
        const std::vector<const test::PdfWord*> found = test::findAllWords(words, printed, page);
        EXPECT_EQ(found.size(), static_cast<std::size_t>(count));
        // The capitals are fitted: their number whole, their first name down
        // to its initial, their surname whole or its head and the mark.
        if (printed == "12 M.")
            for (const test::PdfWord* w : found) {
                ASSERT_LT(w + 2, words.data() + words.size());
                const std::string& last = (w + 2)->text;
                const std::string mark = "\u2026";
                const bool cut = last.ends_with(mark) && last.size() > mark.size()
                    && std::string("OYELARAN-DIAZ").starts_with(last.substr(0, last.size() - mark.size()));
                EXPECT_TRUE(last == "OYELARAN-DIAZ" || cut) << last;
            }
    }
}

// A goaltender's line and the game-winning goal's scorer, too long for
// their room in any type: the first name gives way to its initial, and the
// surname stays whole.
TEST_F(ScoresheetPdf, LongPlayersOutOfTheLogShowTheirFirstNamesAsInitials)
{
    ScoresheetData data = test::SampleGameData();
    data.goalies.HomeGoalie1 = "01 Maximilian-Alexander Oyelaran";
    for (std::string& cell : data.gameLog.cells)
        if (cell == "08 Jacob Strand")
            cell = "08 Bartholomew-Christopher Quill";
    data.GameWinningGoalLine = GameWinningGoalText(data.gameLog, data.teamCodes);

    ASSERT_EQ(run([&](Printer& p) { return PrintScoresheet(p, data); }), PrintOutcome::Printed);
    test::keepPictures(pdf, "scoresheet-long-players");
    const std::vector<test::PdfWord> words = test::pdfWords(pdf);
    EXPECT_EQ(test::wordsOverEachOther(words), "");
    const test::PdfWord* goalie = test::findWords(words, "WLF- 01 M. Oyelaran");
    ASSERT_NE(goalie, nullptr);
    EXPECT_NEAR(goalie->xMin, pdfPoints(750), 1);
    EXPECT_NE(test::findWords(words, "GWG: MR 08 B. Quill 5:00 Per OT"), nullptr);
    for (const test::PdfWord& w : words)
        EXPECT_TRUE(w.text.find("Maximilian") == std::string::npos && w.text.find("Bartholomew") == std::string::npos
            && w.text.find("\u2026") == std::string::npos)
            << w.text;
}

// Goals of every type on page 1, and the longer types on page 2 and in the
// overflow rows: the type stands between the team code and the scorer, in
// the row's own type when it has two letters and whole when it has four,
// and the scorer and assists stand on the goal's line.
TEST_F(ScoresheetPdf, EveryGoalTypeKeepsItsScorerOnItsLine)
{
    struct Row {
        std::size_t line;
        int page;
        const char* type;
    };
    std::vector<Row> rows = {{38, 1, "ENSH"}, {40, 1, "PPEN"}, {44, 1, "SHEN"}, {46, 1, "ENPP"}};
    const char* pageOne[] = {"ES", "PP", "SH", "EN", "PS", "SO", "ENSH", "PPEN", "SHEN", "ENPP"};
    for (std::size_t i = 0; i < std::size(pageOne); ++i)
        rows.push_back({2 + 2 * i, 0, pageOne[i]});
    // 43 main lines and 5 overflow lines; the widest team code on half the goals.
    std::vector<GameLogLine> log = test::LogOfLines(48);
    auto team = [](const Row& row) { return std::string(row.line % 4 ? "WLF" : "MR"); };
    for (const Row& row : rows)
        log[row.line] = test::goalLogLine(
            team(row), row.type, "3", "15:40", "17 Bartholomew Quillfeather", "07 Hunter Voss", "03 Brady Lundeen");
    ScoresheetData data = test::SampleGameData();
    test::setLog(data, log);

    ASSERT_EQ(run([&](Printer& p) { return PrintScoresheet(p, data); }), PrintOutcome::Printed);
    test::keepPictures(pdf, "scoresheet-goal-types");
    const std::vector<test::PdfWord> words = test::pdfWords(pdf);
    EXPECT_EQ(test::wordsOverEachOther(words), "");
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.type) + " on line " + std::to_string(row.line + 1));
        const test::PdfWord* time = test::findWords(
            words, "15:40 " + team(row) + " " + row.type + " 17 B. Quillfeather", row.page);
        ASSERT_NE(time, nullptr);
        const test::PdfWord* teamCode = time + 1;
        const test::PdfWord* type = time + 2;
        const test::PdfWord* scorer = time + 3;
        EXPECT_NEAR(scorer->yMin, time->yMin, 0.5) << "the scorer on the time's line";
        EXPECT_GT(type->xMin, teamCode->xMax);
        EXPECT_LT(type->xMax, scorer->xMin);
        if (std::string(row.type).size() == 2)
            EXPECT_NEAR(type->yMax - type->yMin, time->yMax - time->yMin, 0.01) << "in the row's own type";
        const std::vector<const test::PdfWord*> assists = test::findAllWords(words, "07 Hunter Voss", row.page);
        EXPECT_TRUE(std::any_of(assists.begin(), assists.end(),
            [&](const test::PdfWord* a) { return std::abs(a->yMin - time->yMin) < 0.5; }))
            << "the first assist on the time's line";
    }
}

} // namespace
} // namespace tf
