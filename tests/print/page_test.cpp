/*
 * Checks the Printer's cursor rules against fixed font metrics. Printing and tabbing move the
 * position, and drawing leaves it at a shape's end. Each page of the document the Printer builds
 * keeps its own texts, lines and circles.
 */
#include "print/page.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// metrics is declared before printer, so it is built first and already exists when printer is made
// from it.
class PrinterTest : public ::testing::Test {
protected:
    FixedFontMetrics metrics;
    Printer printer{metrics};
};

TEST_F(PrinterTest, PrintingMovesThePositionAsThePrinterDoes)
{
    printer.setFontSize(10);
    printer.moveTo(750, 250);
    printer.printOn("Tm");  // 2 characters of 100 twips
    EXPECT_DOUBLE_EQ(printer.currentX(), 950);
    // print starts where printOn stopped (x 950), then moves to the next line: x back to 0 and y
    // down one line of 230 twips at size 10.
    printer.print("Goal");
    EXPECT_DOUBLE_EQ(printer.currentX(), 0);
    EXPECT_DOUBLE_EQ(printer.currentY(), 250 + 230);
    // An empty print still moves down a line, to 460 below the start, but records no text.
    printer.print("");
    EXPECT_DOUBLE_EQ(printer.currentY(), 250 + 460);

    const std::vector<PrintedText> texts = printer.document().pages[0].texts();
    ASSERT_EQ(texts.size(), 2u); // an empty text draws nothing
    EXPECT_EQ(texts[1].text, "Goal");
    EXPECT_DOUBLE_EQ(texts[1].x, 950);
    EXPECT_DOUBLE_EQ(texts[1].y, 250);
    EXPECT_EQ(texts[1].font.size, 10);
}

TEST_F(PrinterTest, ColumnsAndZones)
{
    printer.setFontSize(9); // columns of 72 twips
    struct Case {
        double x;
        int column;
        double newX;
        double newY;
    };
    // Columns count from 1, so column 4 starts at 3 × 72 = 216. A tab to a column behind the
    // position goes to the next line, 207 twips lower at size 9.
    const Case cases[] = {
        {0, 4, 216, 0},       // to the right: same line
        {216, 4, 216, 0},     // standing at its start: same line
        {217, 4, 216, 207},   // past its start: next line
        {5000, 1, 0, 207},
    };
    for (const Case& c : cases) {
        printer.moveTo(c.x, 0);
        printer.tab(c.column);
        EXPECT_DOUBLE_EQ(printer.currentX(), c.newX) << c.x << " to " << c.column;
        EXPECT_DOUBLE_EQ(printer.currentY(), c.newY) << c.x << " to " << c.column;
    }
    printer.moveTo(0, 0);
    printer.nextZone();
    // A zone is 14 columns: 14 × 72 = 1008 twips, then 2016.
    EXPECT_DOUBLE_EQ(printer.currentX(), 14 * 72);
    printer.nextZone();
    EXPECT_DOUBLE_EQ(printer.currentX(), 28 * 72);
}

TEST_F(PrinterTest, DrawingLeavesThePositionAtItsEndAndPagesRestart)
{
    printer.setDrawWidth(5);
    printer.line(100, 200, 300, 400);
    EXPECT_DOUBLE_EQ(printer.currentX(), 300);
    EXPECT_DOUBLE_EQ(printer.currentY(), 400);
    printer.circle(1000, 1100, 50);
    EXPECT_DOUBLE_EQ(printer.currentX(), 1000);
    printer.newPage();
    EXPECT_DOUBLE_EQ(printer.currentY(), 0);
    printer.print("page two");
    // Zero copies is kept as one, as doc.copies shows below.
    printer.setCopies(0);

    const PrintedDocument& doc = printer.document();
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(doc.copies, 1);
    EXPECT_EQ(doc.pages[0].lines()[0].width, 5);
    EXPECT_DOUBLE_EQ(doc.pages[0].circles()[0].radius, 50);
    EXPECT_NE(doc.pages[1].findText("page two"), nullptr);
    EXPECT_EQ(doc.pages[0].findText("page two"), nullptr);
}

TEST(ColumnWidth, WeightsTheLowercaseLettersAndTheBlank)
{
    EXPECT_DOUBLE_EQ(weightedAverageCharWidth([](char) { return 80.0; }), 80);
    // The blank weighs most: a wide blank widens the column more than a wide z.
    double wideBlank = weightedAverageCharWidth([](char c) { return c == ' ' ? 180.0 : 80.0; });
    double wideZ = weightedAverageCharWidth([](char c) { return c == 'z' ? 180.0 : 80.0; });
    EXPECT_GT(wideBlank, wideZ);
    // Each width counts by its character's weight: raising only the blank by 100 adds about 16.6,
    // so the blank weighs about 166 in 1000.
    EXPECT_NEAR(wideBlank, 80 + 100 * 166.0 / 1000, 0.5);
}

} // namespace
} // namespace tf
