#include "print/print_run.h"
#include "print/scoresheet.h"

#include "print/scoresheet_fixture.h"
#include "support/pdf_text.h"
#include "support/print_run_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tf {
namespace {

class LongEntriesPdf : public test::PrintRunFixture {};

// The scoresheet with the sample game's entries, the ordinary long ones and
// a hundred characters in each box: every text on the page, none across a
// rule of its box or table, no text of a line over another, and the page
// drawn at its full size (a fixed text as wide as with the sample's entries).
TEST_F(LongEntriesPdf, TheScoresheetKeepsEveryEntryInItsRoomAndThePageAtItsSize)
{
    double fullWidth = 0;
    for (const test::SheetEntries& entries : test::EntryCases()) {
        SCOPED_TRACE(entries.what);
        std::filesystem::remove(pdf);
        const ScoresheetData data = test::EntriesGameData(entries);
        PrintedDocument drawn;
        ASSERT_EQ(run([&](Printer& p) {
            LayoutFailure failure = PrintScoresheet(p, data);
            drawn = p.document();
            return failure;
        }),
            PrintOutcome::Printed);
        test::keepPictures(pdf, std::string("scoresheet-entries-") + entries.what);
        EXPECT_EQ(test::offTheLetterPage(pdf), "");
        const std::vector<test::PdfWord> words = test::pdfWords(pdf);
        EXPECT_EQ(test::wordsOverEachOther(words), "");
        EXPECT_EQ(test::wordsAcrossRules(words, test::rulesOf(drawn)), "");
        if (!entries.others.empty()) {
            const bool shortened = std::any_of(words.begin(), words.end(),
                [](const test::PdfWord& w) { return w.text.find("\u2026") != std::string::npos; });
            EXPECT_TRUE(shortened) << "entries shortened with \"\u2026\"";
        }

        const test::PdfWord* fixed = test::findWords(words, "Scoring by Periods");
        ASSERT_NE(fixed, nullptr);
        const double width = fixed->xMax - fixed->xMin;
        if (fullWidth == 0)
            fullWidth = width;
        EXPECT_NEAR(width, fullWidth, 0.05) << "the page at its full size";
    }
}

} // namespace
} // namespace tf
