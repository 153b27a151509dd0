#include "print/print_backend.h"
#include "print/print_run.h"
#include "print/scoresheet.h"

#include "print/scoresheet_fixture.h"
#include "support/pdf_text.h"
#include "support/print_run_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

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

} // namespace
} // namespace tf
