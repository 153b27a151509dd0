#include "printouts/typed_text.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tf {
namespace {

using Pieces = std::vector<std::pair<std::string, bool>>;
Pieces pieces(const NamedText& text)
{
    Pieces out;
    for (const TextPiece& piece : text)
        out.emplace_back(piece.text, piece.name);
    return out;
}

// Only what the scorekeeper typed is marked: the player's name and the
// official's, never a number, grade, position or role.
TEST(TypedText, RowsAndOfficialsMarkOnlyTheTypedName)
{
    struct Case {
        std::string text;
        NamedText expected;
    };
    const Case rows[] = {
        {"07 Liam Kowalczyk-Brandt    Jr  D", {{"07 "}, {"Liam Kowalczyk-Brandt", true}, {"    Jr  D"}}},
        {"10 Henry Vold  Sr  F", {{"10 "}, {"Henry Vold", true}, {"  Sr  F"}}},
        {"09 Ada Berg    RW", {{"09 "}, {"Ada Berg", true}, {"    RW"}}},
        {"07 Ada Berg   ", {{"07 "}, {"Ada Berg", true}, {"   "}}}, // a number and name as cut, blanks and all
        {"\u00c9\u00e9 Zo\u00eb Lund    Fr  C", {{"\u00c9\u00e9 "}, {"Zo\u00eb Lund", true}, {"    Fr  C"}}},
        {"Moose River Boys H.", {{"Moose River Boys H.", true}}}, // no number: all typed
        {"", {}},
    };
    for (const Case& c : rows)
        EXPECT_EQ(pieces(rosterRowText(c.text)), pieces(c.expected)) << c.text;

    const Case officials[] = {
        {"(Ref) Delgado-Fitzpatrick, Rosalind", {{"(Ref) "}, {"Delgado-Fitzpatrick, Rosalind", true}}},
        {"(Lin) Delgado, Rosa", {{"(Lin) "}, {"Delgado, Rosa", true}}},
        {"Delgado (Rosa) Ann", {{"Delgado (Rosa) Ann", true}}},
    };
    for (const Case& c : officials)
        EXPECT_EQ(pieces(officialText(c.text)), pieces(c.expected)) << c.text;
}

} // namespace
} // namespace tf
