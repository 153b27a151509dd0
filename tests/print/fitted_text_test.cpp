#include "print/fitted_text.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// With FixedFontMetrics every character is 10 twips a point wide: 80 at 8
// points, 120 at 12.
struct Case {
    const char* what;
    double points;
    NamedText line;
    double room;
    std::string text;
    double size;
};

TEST(FitText, OwnSizeThenSmallerThenNamesShortenedThenTheEndCut)
{
    const std::string ellipsis = "\u2026";
    const NamedText shots = {{"Shots on "}, {"Lake of the Woods", true}, {" Goaltender"}}; // 9 + 17 + 11
    const Case cases[] = {
        {"fits in its own size", 12, shots, 37 * 120, "Shots on Lake of the Woods Goaltender", 12},
        {"smaller to fit", 12, shots, 37 * 100, "Shots on Lake of the Woods Goaltender", 10},
        {"in tenths of a point", 12, shots, 37 * 105, "Shots on Lake of the Woods Goaltender", 10.5},
        {"the name shortened past 8 points, its last blank dropped", 12, shots, 29 * 80,
            "Shots on Lake of" + ellipsis + " Goaltender", 8},
        {"a name down to its first letter", 12, shots, 22 * 80, "Shots on L" + ellipsis + " Goaltender", 8},
        {"the end cut when not even that fits", 12, shots, 10 * 80, "Shots on" + ellipsis, 8},
        {"a text of 8 points or less is not made smaller", 8, shots, 22 * 80,
            "Shots on L" + ellipsis + " Goaltender", 8},
        {"the longest name gives way, the short one stays", 9,
            {{"A very long name here", true}, {" at "}, {"Short", true}}, 25 * 80,
            "A very long nam" + ellipsis + " at Short", 8},
        {"both names cut to one width", 9,
            {{"A very long name here", true}, {" at "}, {"Another long name", true}}, 20 * 80,
            "A very" + ellipsis + " at Another" + ellipsis, 8},
        {"cut by characters, not bytes", 8, {{"Rivi\u00e8re Blanche", true}, {" H.Coach"}}, 15 * 80,
            "Rivi\u00e8r" + ellipsis + " H.Coach", 8},
    };
    const FixedFontMetrics metrics;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrintFont font;
        font.size = c.points;
        const FittedText fitted = FitText(metrics, font, c.line, c.room);
        EXPECT_EQ(fitted.text, c.text);
        EXPECT_DOUBLE_EQ(fitted.size, c.size);
        font.size = fitted.size;
        EXPECT_LE(metrics.textWidth(font, fitted.text), c.room);
    }
}

TEST(FittingSize, StepsDownToEightPointsAndNoFurther)
{
    const FixedFontMetrics metrics;
    PrintFont font;
    font.size = 16;
    const std::string title(100, 'x'); // 1000 twips a point
    EXPECT_EQ(FittingSize(metrics, font, title, 16000), 16);
    EXPECT_DOUBLE_EQ(FittingSize(metrics, font, title, 13450), 13.4);
    EXPECT_EQ(FittingSize(metrics, font, title, 8000), 8);
    EXPECT_EQ(FittingSize(metrics, font, title, 5000), 8) << "printed whole in the smallest type";
}

// What is printed under a fitted text stands where it would under the text
// in its own type.
TEST(PrintFitted, KeepsThePlaceOfTheNextLineAndThePrintersType)
{
    const FixedFontMetrics metrics;
    Printer printer(metrics);
    printer.setFontSize(12);
    printFitted(printer, 600, 1910, {{"Shots on "}, {"Lake of the Woods", true}, {" Goaltender"}}, 37 * 100);
    const PrintedText printed = printer.document().pages[0].texts().at(0);
    EXPECT_EQ(printed.x, 600);
    EXPECT_EQ(printed.y, 1910);
    EXPECT_EQ(printed.font.size, 10);
    EXPECT_EQ(printer.font().size, 12);
    EXPECT_EQ(printer.currentX(), 0);
    EXPECT_EQ(printer.currentY(), 1910 + 12 * 23);
}

// A fitted text within a line leaves the position at its end, for the next
// text of the line.
TEST(PrintFitted, OnTheLineLeavesThePositionAtItsEnd)
{
    const FixedFontMetrics metrics;
    Printer printer(metrics);
    printer.setFontSize(12);
    printer.moveTo(600, 1910);
    printFittedOn(printer, {{"Shots on "}, {"Lake of the Woods", true}, {" Goaltender"}}, 37 * 100);
    EXPECT_EQ(printer.document().pages[0].texts().at(0).font.size, 10);
    EXPECT_EQ(printer.font().size, 12);
    EXPECT_EQ(printer.currentX(), 600 + 37 * 100);
    EXPECT_EQ(printer.currentY(), 1910);
}

// A list printed at (2500, 1900) in 12 points above a text whose letters
// begin 855 twips lower. With FixedFontMetrics a line is 23 twips a point
// high (276 at 12 points) and a character 10 twips a point wide; the columns
// of a room r stand (r + 100) / n apart.
TEST(PrintFittedList, OwnPlacesWhileTheyFitThenTheLayoutOfTheLargestType)
{
    struct Placed {
        double x, y, size;
    };
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        double room, height;
        std::vector<Placed> placed; // in the order of the lines
    };
    std::vector<std::string> ten;
    for (int i = 1; i <= 10; ++i)
        ten.push_back("Coach " + std::to_string(i));
    const std::string tooLong(60, 'x');
    const double small = 9.2 * 23; // four rows of 9.2 points end within 855 twips
    const Case cases[] = {
        {"three fit in their own places", {"Coach 1", "Coach 2", "Coach 3"}, 3650, 855,
            {{2500, 1900, 12}, {2500, 2176, 12}, {2500, 2452, 12}}},
        // Two columns of two would hold 12 points, but "Coach Anne" in a
        // column of 700 only 8.
        {"four in smaller type", {"Coach Anne", "Coach Bert", "Coach Carl", "Coach Dirk"}, 1500, 855,
            {{2500, 1900, 9.2}, {2500, 1900 + small, 9.2}, {2500, 1900 + 2 * small, 9.2},
                {2500, 1900 + 3 * small, 9.2}}},
        // Four columns of three hold 12 points ("Coach 10" 11.2 in its 900),
        // three columns of four only 9.2, two of five none.
        {"ten in columns", ten, 3900, 855,
            {{2500, 1900, 12}, {2500, 2176, 12}, {2500, 2452, 12}, {3500, 1900, 12}, {3500, 2176, 12},
                {3500, 2452, 12}, {4500, 1900, 12}, {4500, 2176, 12}, {4500, 2452, 12}, {5500, 1900, 11.2}}},
        {"names too long for any layout: the fewest columns", {tooLong, tooLong, tooLong, tooLong}, 1500, 855,
            {{2500, 1900, 8}, {2500, 1900 + small, 8}, {2500, 1900 + 2 * small, 8}, {2500, 1900 + 3 * small, 8}}},
        {"no room for a line: the list as it stands", {"Coach 1", "Coach 2"}, 3650, 100,
            {{2500, 1900, 12}, {2500, 2176, 12}}},
    };
    const FixedFontMetrics metrics;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Printer printer(metrics);
        printer.setFontSize(12);
        printFittedList(printer, 2500, 1900, typedTexts(c.lines), c.room, 1900 + c.height);
        EXPECT_EQ(printer.font().size, 12);
        const std::vector<PrintedText> texts = printer.document().pages[0].texts();
        ASSERT_EQ(texts.size(), c.placed.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(c.lines[i]);
            EXPECT_DOUBLE_EQ(texts[i].x, c.placed[i].x);
            EXPECT_NEAR(texts[i].y, c.placed[i].y, 1e-6);
            EXPECT_DOUBLE_EQ(texts[i].font.size, c.placed[i].size);
        }
    }
}

TEST(FixedFontMetrics, MeasuresCharactersNotBytes)
{
    const FixedFontMetrics metrics;
    PrintFont font;
    font.size = 10;
    EXPECT_EQ(metrics.textWidth(font, "Rivi\u00e8re\u2026"), 8 * 100);
}

} // namespace
} // namespace tf
