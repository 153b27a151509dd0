#include "teams/roster_line.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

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
    EXPECT_EQ(makeRosterLine("07", name, "Fr", "Defense").size(), name.size() + 12);
    EXPECT_EQ(makeRosterLine("07", name, "7th", "Right Wing").size(), name.size() + 14);
    EXPECT_EQ(makeRosterLine("07", name, "NA", "NA").size(), name.size() + 12);
}

TEST(RosterLine, PlayerTextAndGoaltender)
{
    EXPECT_EQ(PlayerText("07 First Last    Fr  D"), "07 First Last  ");
    EXPECT_EQ(PlayerText("12 Ann Lee    7th  RW"), "12 Ann Lee    ");
    EXPECT_EQ(PlayerText("01 Bo Ek  Jr  G"), "01 Bo Ek") << "a game roster line of the first run";
    EXPECT_EQ(PlayerText("short"), "short");
    EXPECT_TRUE(isGoaltender("30 Bo Ek        G"));
    EXPECT_FALSE(isGoaltender("07 First Last    Fr  D"));
    EXPECT_FALSE(isGoaltender(""));
}

TEST(RosterLine, SplitGivesBackWhatTheLineWasMadeOf)
{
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
        std::string line = makeRosterLine(c.number, c.name, *c.grade ? c.grade : "NA", *c.position ? c.position : "NA");
        SCOPED_TRACE(line);
        RosterFields fields = splitRosterLine(line);
        EXPECT_EQ(fields.number, c.number);
        EXPECT_EQ(fields.name, c.name);
        EXPECT_EQ(fields.grade, c.grade);
        EXPECT_EQ(fields.position, c.position);
        const NamedText named = RosterLineText(line);
        EXPECT_EQ(Joined(named), line);
        ASSERT_EQ(named.size(), 3u);
        EXPECT_EQ(named[1].text, c.name);
        EXPECT_TRUE(named[1].name && !named[0].name && !named[2].name);
    }
}

TEST(RosterLine, ALineWithoutANameIsShownWhole)
{
    for (const char* line : {"", "07", "07      Fr  D"})
        EXPECT_EQ(Joined(RosterLineText(line)), line);
}

// A sheet may shorten a player's name, never his number, grade or position;
// the log's shortened names keep their two blanks within the name.
TEST(RosterLine, ThePlayersNameIsWhatASheetMayShorten)
{
    struct Case {
        NamedText (*split)(std::string_view);
        const char* text;
        const char* name;
    };
    const Case cases[] = {
        {PlayerLine, "12 Noah Fenske", "Noah Fenske"},
        {PlayerLine, "17 B.  Quillfeather", "B.  Quillfeather"},
        {PlayerLine, "Home 3", "Home 3"}, // no number
        {RosterLineText, "12 Noah Fenske    Jr  F", "Noah Fenske"},
        {RosterLineText, "05 Drew Kallas  So  D", "Drew Kallas"},
        {RosterLineText, "07 Hunter Voss    RW", "Hunter Voss"},
        {RosterLineText, "07 Hunter Voss", "Hunter Voss"},
        {RosterLineText, "07 Ada Berg   ", "Ada Berg"}, // a number and name as cut, blanks and all
        {RosterLineText, "\u00c9\u00e9 Zo\u00eb Lund    Fr  C", "Zo\u00eb Lund"}, // a number of two characters
    };
    for (const Case& c : cases) {
        const NamedText line = c.split(c.text);
        EXPECT_EQ(Joined(line), c.text);
        for (const TextPiece& piece : line)
            EXPECT_EQ(piece.name, piece.text == c.name) << c.text << ": " << piece.text;
    }
}

} // namespace
} // namespace tf
