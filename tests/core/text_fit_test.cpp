/*
 * Tests how a line is fitted to its room. It is tried at its own size, then at smaller sizes, then
 * with its pieces in their shorter forms, then with its names cut, and last with its end cut. The
 * width function gives one point per character per point, so each case's room reads as characters
 * times size.
 */
#include "core/text_fit.h"

#include "core/characters.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// Every character a point wide per point of type: 8 at 8 points, 12 at 12.
double width(const std::string& text, double points)
{
    // Counts characters, not bytes, so an accented letter counts once.
    return static_cast<double>(characters(text).size()) * points;
}

TEST(FittedText, OwnSizeThenSmallerThenShorterFormsThenNamesShortenedThenTheEndCut)
{
    const std::string cut = kCutMark;
    // Pieces marked true are names and may be cut on their own. Other pieces stay whole unless the
    // line's end is cut.
    const NamedText game = {{"Elk Bay", true}, {" at "}, {"Lake of the Woods", true}}; // 7 + 4 + 17
    // 3 + 4 + 2 + 16, or 2 for the first name in its shorter form
    const NamedText player = {{"17 "}, {"J.P.", false, "J."}, {"  "}, {"Castellanos-Vega", true}};
    // The game line's 28 characters take 336 at 12 points and 294 at 10.5, the second case's room.
    // With room for 20 characters at 8 points, the size every cut case ends at, only the longer
    // name is cut.
    const struct {
        const char* what;
        double points;
        NamedText line;
        double room;
        std::string text;
        double size;
    } cases[] = {
        {"fits whole in its own size", 12, game, 28 * 12, "Elk Bay at Lake of the Woods", 12},
        {"smaller, in steps of a tenth", 12, game, 28 * 10.5, "Elk Bay at Lake of the Woods", 10.5},
        {"the longest name gives way first, its last blank dropped", 12, game, 20 * 8,
            "Elk Bay at Lake of" + cut, 8},
        {"both names cut to one width", 12, game, 14 * 8, "Elk" + cut + " at Lake" + cut, 8},
        {"a name kept to its first letter and the mark", 12, game, 8 * 8, "E" + cut + " at L" + cut, 8},
        {"a name that cutting would not narrow stays whole", 12, {{"Elk", true}, {" at "}, {"A", true}}, 7 * 8,
            "E" + cut + " at A", 8},
        {"the end cut where not even that fits", 12, game, 5 * 8, "Elk" + cut, 8},
        {"the end cut of a line without names", 12, {{"Lake of the Woods"}}, 9 * 8, "Lake of" + cut, 8},
        {"cut by characters, not bytes", 12, {{"Rivi\u00e8re Blanche", true}}, 6 * 8, "Rivi\u00e8" + cut, 8},
        {"a text of the smallest size or less is not made smaller", 7, game, 8 * 8, "E" + cut + " at L" + cut, 7},
        {"smaller before a piece takes its shorter form", 12, player, 25 * 8, "17 J.P.  Castellanos-Vega", 8},
        {"the shorter form before a name is cut", 12, player, 23 * 8, "17 J.  Castellanos-Vega", 8},
        {"names cut only after the shorter forms", 12, player, 20 * 8, "17 J.  Castellanos-" + cut, 8},
        {"the end cut of the line in its shorter forms", 12, player, 6 * 8, "17 J." + cut, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Besides the text and size, each case checks that the fitted text at its chosen size lies
        // within the room.
        const FittedText fitted = fittedText(c.line, c.points, lineRoom(width, c.room));
        EXPECT_EQ(fitted.text, c.text);
        EXPECT_DOUBLE_EQ(fitted.size, c.size);
        EXPECT_LE(width(fitted.text, fitted.size), c.room);
    }
}

// Where the words wrap, the room says only whether a text fits: the sizes
// are tried from a step below the text's own.
TEST(FittingPoints, StepsDownFromItsOwnSizeWhereTheWordsWrap)
{
    // The room is two lines of 50, so 100 points in all. Elk Bay's 7 characters take 84 at 12 and
    // fit. Elk Bay Lake's 12 need 100 / 12, about 8.33, so stepping down by tenths stops at 8.3,
    // since 8.4 would take 100.8.
    TextRoom twoLines;
    twoLines.width = width;
    twoLines.fits = [](const std::string& text, double points) { return width(text, points) <= 2 * 50; };
    EXPECT_DOUBLE_EQ(fittingPoints("Elk Bay", 12, twoLines), 12);
    EXPECT_DOUBLE_EQ(fittingPoints("Elk Bay Lake", 12, twoLines), 8.3);
}

} // namespace
} // namespace tf
