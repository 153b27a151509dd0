#pragma once

#include "core/named_text.h"
#include "print/fitted_text.h"
#include "print/page.h"
#include "support/long_names.h"
#include "teams/sample_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf::test {

// The pairs of team names (home, visiting) a sheet is laid out with, from
// the sample game's to the longest a name may be.
struct NamePair {
    const char* what;
    std::string home, visiting;
};
inline std::vector<NamePair> NamePairs()
{
    return {{"short", kSampleHomeName, kSampleVisitingName}, {"crowding", kCrowdingHome, kCrowdingVisiting},
        {"long", kLongHome, kLongVisiting}, {"longest", kLongestHome, kLongestVisiting},
        {"a hundred characters", kHundredHome, kHundredVisiting}};
}

// The line with every piece that has a shorter form in that form: what it
// reads once the fitting has taken them all.
inline std::string inShorterForms(const NamedText& line)
{
    std::string text;
    for (const TextPiece& piece : line)
        text += piece.shorter.empty() ? piece.text : piece.shorter;
    return text;
}

// A player's text written out as the sheets and windows take it apart: his
// number, his first name with `initial` as its shorter form (none when
// empty), the blanks, his surname as the name, and what follows it whole (a
// roster line's grade and position).
inline NamedText playerLine(const std::string& number, const std::string& first, const std::string& initial,
    const std::string& gap, const std::string& surname, const std::string& rest = {})
{
    NamedText line = {{number}, {first, false, initial}, {gap}, {surname, true}};
    if (!rest.empty())
        line.push_back({rest});
    return line;
}

// The line's names, the part the fitting cuts last.
inline std::string namesOf(const NamedText& line)
{
    std::string names;
    for (const TextPiece& piece : line)
        if (piece.name)
            names += piece.text;
    return names;
}

// True when the printed text is the line with its words whole, each piece
// that has a shorter form whole or in that form, and each name whole or its
// head followed by "…", but only once every shorter form is taken.
inline bool keepsWordsAndShortensNames(const std::string& printed, const NamedText& line)
{
    const std::string ellipsis = "\u2026";
    std::size_t at = 0;
    bool cut = false;
    bool shorterLeft = false;
    for (const TextPiece& piece : line) {
        if (printed.compare(at, piece.text.size(), piece.text) == 0) {
            at += piece.text.size();
            shorterLeft = shorterLeft || !piece.shorter.empty();
            continue;
        }
        if (!piece.shorter.empty() && printed.compare(at, piece.shorter.size(), piece.shorter) == 0) {
            at += piece.shorter.size();
            continue;
        }
        const std::size_t mark = printed.find(ellipsis, at);
        if (!piece.name || mark == std::string::npos || mark == at
            || !piece.text.starts_with(printed.substr(at, mark - at)))
            return false;
        at = mark + ellipsis.size();
        cut = true;
    }
    return at == printed.size() && !(cut && shorterLeft);
}

// A printed text that holds team names, as the layout places it.
struct NameText {
    const char* what;
    std::size_t page;
    double x, y;
    double points; // its own type
    double room;   // up to the next text or rule of its line, or the printable edge
    NamedText line;
    std::string printed = {}; // the text as printed, where the test writes it out
};

// The text stands in its place within its room: whole in its own type when
// that fits, else in smaller type down to 8 points and, only at 8 points,
// with its names shortened.
inline void expectFitted(const FontMetrics& metrics, const PrintedDocument& document, const NameText& expected)
{
    SCOPED_TRACE(expected.what);
    ASSERT_LT(expected.page, document.pages.size());
    const PrintedText* printed = nullptr;
    for (const PageItem& item : document.pages[expected.page].items)
        if (const auto* t = std::get_if<PrintedText>(&item); t && t->x == expected.x && t->y == expected.y)
            printed = t;
    ASSERT_NE(printed, nullptr) << "nothing printed at (" << expected.x << ", " << expected.y << ")";

    PrintFont own = printed->font;
    own.size = expected.points;
    const std::string whole = Joined(expected.line);
    if (!expected.printed.empty())
        EXPECT_EQ(printed->text, expected.printed);
    EXPECT_LE(metrics.textWidth(printed->font, printed->text), expected.room) << printed->text;
    if (metrics.textWidth(own, whole) <= expected.room) {
        EXPECT_EQ(printed->text, whole);
        EXPECT_EQ(printed->font.size, expected.points);
        return;
    }
    if (expected.points > kSmallestFitPoints) {
        EXPECT_LT(printed->font.size, expected.points);
        EXPECT_GE(printed->font.size, kSmallestFitPoints);
    } else {
        EXPECT_EQ(printed->font.size, expected.points);
    }
    if (printed->font.size > kSmallestFitPoints)
        EXPECT_EQ(printed->text, whole);
    else
        EXPECT_TRUE(keepsWordsAndShortensNames(printed->text, expected.line)) << printed->text;
}

} // namespace tf::test
