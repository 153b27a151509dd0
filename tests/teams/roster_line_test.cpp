/*
 * Pins down the text rules of a roster line: which entries of number, name, grade and position
 * become a line or a message, how long a made line is, what splitRosterLine and RosterLineText
 * give back from it, and which part of a player's text a sheet may shorten. Each test drives a
 * table of cases through one or two of these functions, with SCOPED_TRACE naming the row so a
 * failing case can be found. A made line is the number, a blank, the name, four blanks, the
 * grade's room, two blanks and the position's letters, and the later tests read lines of that form
 * back.
 */
#include "support/fitted_names.h"
#include "teams/roster_line.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// One row of the entry table: the four boxes as typed, and the line, message and refusal that
// checkPlayerEntry must answer with.
struct EntryCase {
    const char* number;
    const char* name;
    const char* grade;
    const char* position;
    const char* line;    // nullptr: no line added
    const char* message; // nullptr: none shown
    bool refused;
};

TEST(RosterLine, EntriesMakeLinesOrTheirMessages)
{
    // In "07 First Last    Fr  D" there are 3 characters for the number and its blank, the
    // 10-letter name, 4 blanks, grade Fr, 2 blanks and D. The name is trimmed, NA or an empty
    // grade leaves 2 blanks, NA or an empty position leaves 1, and a leading blank in the number
    // is kept.
    const EntryCase cases[] = {
        {"07", "First Last", "Fr", "Defense", "07 First Last    Fr  D", nullptr, false},
        {"12", "  Ann Lee  ", "7th", "Right Wing", "12 Ann Lee    7th  RW", nullptr, false},
        {"30", "Bo Ek", "NA", "Goaltender", "30 Bo Ek        G", nullptr, false},
        {"05", "Al Ma", "", "", "05 Al Ma         ", nullptr, false},
        {" 5", "Al Ma", "Sr", "Left Wing", " 5 Al Ma    Sr  LW", nullptr, false},
        {"7", "First Last", "Fr", "Defense", nullptr, "The Player's number must have exactly 2 digits1", true},
        {"123", "First Last", "NA", "NA", nullptr, "The Player's number must have exactly 2 digits3", true},
        {"07", "FIRST LAST", "NA", "NA", nullptr, "Please Enter Names with Upper and Lower Case Letters", true},
        {"07", "first last", "NA", "NA", nullptr, "Please Enter Names with Upper and Lower Case Letters", true},
        {"07", "12 34", "NA", "NA", nullptr, "Please Enter Names with Upper and Lower Case Letters", true},
        {"07", "Last, First", "NA", "NA", nullptr, "You Must Enter First Name followed by Last Name", true},
        {"07", "\xc3\x85sa \xc3\x96" "berg", "NA", "NA", "07 \xc3\x85sa \xc3\x96" "berg         ", nullptr, false},
        {"07", "\xc3\x85SA \xc3\x96" "BERG", "NA", "NA", nullptr, "Please Enter Names with Upper and Lower Case Letters", true},
        {"07", "\xc3\xa5sa \xc3\xb6" "berg", "NA", "NA", nullptr, "Please Enter Names with Upper and Lower Case Letters", true},
        {"07", "   ", "NA", "NA", nullptr, "Please Enter Player", false},
        {"", "", "NA", "NA", nullptr, "Please Enter Player", false},
        {"", "First Last", "NA", "NA", nullptr, nullptr, false},
    };
    // A blank name is answered with a message but not refused, and an empty number with a name
    // yields neither a line nor a message.
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(std::string(c.number) + "|" + c.name);
        PlayerEntry entry = checkPlayerEntry(c.number, c.name, c.grade, c.position);
        EXPECT_EQ(entry.line.value_or("<none>"), c.line ? c.line : "<none>");
        EXPECT_EQ(entry.message.value_or("<none>"), c.message ? c.message : "<none>");
        EXPECT_EQ(entry.refused, c.refused);
    }
}

TEST(RosterLine, LengthsFollowGradeAndPositionWidths)
{
    std::string name = "First Last";
    // Each length is the name plus 3 for the number, 4 blanks, the grade's room, 2 blanks and the
    // position: Fr and D give 3+4+2+2+1 = 12, 7th and RW give 3+4+3+2+2 = 14, and NA for both
    // keeps room of 2 and 1, again 12.
    EXPECT_EQ(makeRosterLine("07", name, "Fr", "Defense").size(), name.size() + 12);
    EXPECT_EQ(makeRosterLine("07", name, "7th", "Right Wing").size(), name.size() + 14);
    EXPECT_EQ(makeRosterLine("07", name, "NA", "NA").size(), name.size() + 12);
}

TEST(RosterLine, PlayerTextAndGoaltender)
{
    // Each expected text is its line without the last seven characters, so 22 characters give 15
    // and 21 give 14, while "short" comes back whole.
    EXPECT_EQ(PlayerText("07 First Last    Fr  D"), "07 First Last  ");
    EXPECT_EQ(PlayerText("12 Ann Lee    7th  RW"), "12 Ann Lee    ");
    EXPECT_EQ(PlayerText("01 Bo Ek  Jr  G"), "01 Bo Ek") << "a game roster line of the first run";
    EXPECT_EQ(PlayerText("short"), "short");
    // Of these lines only the one ending in G counts as a goaltender, and the empty line does not.
    EXPECT_TRUE(isGoaltender("30 Bo Ek        G"));
    EXPECT_FALSE(isGoaltender("07 First Last    Fr  D"));
    EXPECT_FALSE(isGoaltender(""));
}

TEST(RosterLine, SplitGivesBackWhatTheLineWasMadeOf)
{
    // A made line must split back into exactly what it was made of, including a three-word name, a
    // suffix, and number and name fields given as escaped bytes with quotes and a line break.
    struct Case {
        const char* number;
        const char* name;
        const char* grade;
        const char* position;
    };
    const Case cases[] = {
        {"07", "First Last", "Fr", "Defense"},
        {"12", "Ann Lee", "7th", "Right Wing"},
        {"44", "Mary Jo Ek", "8th", "Left Wing"},
        {"30", "Bo Ek Jr", "", "Goaltender"},
        {"05", "Al Ma", "Sr", ""},
        {"05", "Al Ma", "", ""},
        {"09", "Cy Wu", "So", "Wing"},
        {"\xc3\x96" "7", "Ann Lee", "Fr", "Defense"},
        {"\xe2\x84\x96" "\xc3\xa9", "\xc3\x85sa \"Ace\"\r\nLee", "", "Goaltender"},
    };
    for (const Case& c : cases) {
        // An empty grade or position goes in as NA, which makeRosterLine writes as blanks, and the
        // split must return it empty, not as NA.
        std::string line = makeRosterLine(c.number, c.name, *c.grade ? c.grade : "NA", *c.position ? c.position : "NA");
        SCOPED_TRACE(line);
        RosterFields fields = splitRosterLine(line);
        EXPECT_EQ(fields.number, c.number);
        EXPECT_EQ(fields.name, c.name);
        EXPECT_EQ(fields.grade, c.grade);
        EXPECT_EQ(fields.position, c.position);
        // RosterLineText cuts the same line into pieces that join back to it; the first is the
        // number and its blank, the last is not marked as name, and those between join to the
        // name.
        const NamedText named = RosterLineText(line);
        EXPECT_EQ(Joined(named), line);
        // ASSERT, not EXPECT, because front, back and the range from begin()+1 to end()-1 need at
        // least three pieces.
        ASSERT_GE(named.size(), 3u);
        EXPECT_EQ(named.front().text, std::string(c.number) + " ");
        EXPECT_EQ(Joined(NamedText(named.begin() + 1, named.end() - 1)), c.name);
        EXPECT_FALSE(named.front().name || named.back().name);
    }
}

TEST(RosterLine, ALineWithoutANameIsShownWhole)
{
    // Lines with no name, the empty one too, must still join back whole.
    for (const char* line : {"", "07", "07      Fr  D"})
        EXPECT_EQ(Joined(RosterLineText(line)), line);
}

// A sheet or window may shorten a player's first name to its initial, and
// only then cut his surname; never his number, the blanks, grade or
// position. A text that does not come apart so (a single word after the
// number) keeps its number whole, and the rest may be cut.
TEST(RosterLine, ThePlayersNameIsWhatASheetMayShorten)
{
    struct Case {
        // PlayerLine or RosterLineText, so one table covers bare player texts and full roster
        // lines.
        NamedText (*split)(std::string_view);
        const char* text;
        const char* shorter; // with the first name in its shorter form
        const char* name;    // what may be cut
    };
    const Case cases[] = {
        {PlayerLine, "12 Noah Fenske", "12 N. Fenske", "Fenske"},
        {PlayerLine, "17 Jean-Philippe Castellanos-Vega", "17 J. Castellanos-Vega", "Castellanos-Vega"},
        {PlayerLine, "44 Mary Jo Ek", "44 M. Ek", "Ek"},
        {PlayerLine, "21 Ludwig van Beethoven Jr.", "21 L. van Beethoven Jr.", "van Beethoven Jr."},
        {PlayerLine, "12 Ann Lee (C) ", "12 A. Lee (C) ", "Lee (C) "}, // a captain, as the goal's lists have him
        {PlayerLine, "12 Noah  Fenske", "12 N.  Fenske", "Fenske"},
        {PlayerLine, "07 \u00c9mile Lund", "07 \u00c9. Lund", "Lund"},
        {PlayerLine, "Noah Fenske", "N. Fenske", "Fenske"},
        {PlayerLine, "5 Noah Fenske", "5 N. Fenske", "Fenske"},
        {PlayerLine, " 5 Noah Fenske", " 5 N. Fenske", "Fenske"},
        // A first name of one letter is its own initial.
        {PlayerLine, "17 B.  Quillfeather", "17 B.  Quillfeather", "Quillfeather"},
        {PlayerLine, "30 J Castellanos-Vega", "30 J Castellanos-Vega", "Castellanos-Vega"},
        // A surname in small letters: where no capital after the first name
        // marks one, the word with the last letter, its particles and suffixes.
        {PlayerLine, "47 Bartholomew quillfeatherson", "47 B. quillfeatherson", "quillfeatherson"},
        {PlayerLine, "17 bartholomew quillfeather", "17 b. quillfeather", "quillfeather"},
        {PlayerLine, "47 Anna van der berg", "47 A. van der berg", "van der berg"},
        {PlayerLine, "47 anna van der berg", "47 a. van der berg", "van der berg"},
        {PlayerLine, "47 Bartholomew quillfeatherson jr.", "47 B. quillfeatherson jr.", "quillfeatherson jr."},
        {PlayerLine, "47 Bartholomew quillfeatherson III", "47 B. quillfeatherson III", "quillfeatherson III"},
        {PlayerLine, "12 Ann lee (C) ", "12 A. lee (C) ", "lee (C) "},
        {PlayerLine, "12 ann lee (c) ", "12 a. lee (c) ", "lee (c) "},
        {PlayerLine, "24 J.P. quillfeatherson", "24 J. quillfeatherson", "quillfeatherson"},
        {PlayerLine, "bartholomew quillfeather", "b. quillfeather", "quillfeather"},
        // A capital after the first name still marks the surname.
        {PlayerLine, "44 Mary Ann smith", "44 M. Ann smith", "Ann smith"},
        // No first name, or one that does not begin with a letter.
        {PlayerLine, "47 quillfeatherson", "47 quillfeatherson", "quillfeatherson"},
        {PlayerLine, "quillfeatherson", "quillfeatherson", "quillfeatherson"},
        {PlayerLine, "47 quillfeatherson jr.", "47 quillfeatherson jr.", "quillfeatherson jr."},
        {PlayerLine, "47 van der berg", "47 van der berg", "van der berg"},
        {PlayerLine, "47 'bart' quillfeatherson", "47 'bart' quillfeatherson", "'bart' quillfeatherson"},
        {PlayerLine, "14 Christopherson Jr.", "14 Christopherson Jr.", "Christopherson Jr."},
        {PlayerLine, "17 'Bart' Quillfeatherson", "17 'Bart' Quillfeatherson", "'Bart' Quillfeatherson"},
        {PlayerLine, "Home 3", "Home 3", "Home 3"}, // no number
        {PlayerLine, "", "", ""},
        {RosterLineText, "12 Noah Fenske    Jr  F", "12 N. Fenske    Jr  F", "Fenske"},
        {RosterLineText, "05 Drew Kallas  So  D", "05 D. Kallas  So  D", "Kallas"},
        {RosterLineText, "07 Hunter Voss    RW", "07 H. Voss    RW", "Voss"},
        {RosterLineText, "07 Hunter Voss", "07 H. Voss", "Voss"},
        {RosterLineText, "07 Ada Berg   ", "07 A. Berg   ", "Berg"}, // a number and name as cut, blanks and all
        // A number of two characters, not digits.
        {PlayerLine, "\u00d67 Ann Lee", "\u00d67 A. Lee", "Lee"},
        {RosterLineText, "\u00c9\u00e9 Zo\u00eb Lund    Fr  C", "\u00c9\u00e9 Z. Lund    Fr  C", "Lund"},
        {RosterLineText, "07 hunter voss    RW", "07 h. voss    RW", "voss"},
        {RosterLineText, "07 Hunter von voss    Jr  RW", "07 H. von voss    Jr  RW", "von voss"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const NamedText line = c.split(c.text);
        // The split must first give the text back unchanged, so the shorter form and the name are
        // judged on pieces that lose nothing.
        EXPECT_EQ(Joined(line), c.text);
        EXPECT_EQ(test::inShorterForms(line), c.shorter);
        EXPECT_EQ(test::namesOf(line), c.name);
    }
}

} // namespace
} // namespace tf
