/*
 * Tests the announcer's opening script: the greeting chosen from the clock text, the league named
 * from the end of the city line, the two scripts built from one set of game facts, and the line
 * endings converted between the file and the window. Each script test starts from eveningGame and
 * changes only the fact it is about.
 */
#include "teams/announcer_script.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// The greeting depends only on the hour and the AM or PM in the text. From 5:00:00 PM it is
// Evening, from 12 noon up to 4:59:59 PM it is Afternoon, and any AM time is Morning, 12:30 AM
// included.
TEST(AnnouncerScript, GreetingFollowsTheClockText)
{
    struct Case {
        const char* clock;
        const char* word;
    } cases[] = {
        {"7:05:23 PM", "Evening"},
        {"10:30:00 PM", "Evening"},
        {"5:00:00 PM", "Evening"},
        {"12:15:00 PM", "Afternoon"},
        {"1:00:00 PM", "Afternoon"},
        {"4:59:59 PM", "Afternoon"},
        {"9:00:00 AM", "Morning"},
        {"12:30:00 AM", "Morning"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GreetingWord(c.clock), c.word) << c.clock;
}

TEST(AnnouncerScript, LeagueWordByTheEndOfTheCityLine)
{
    // The state must end the city line: "Pine Hollow, MN 55999" ends in a postal code and gets no
    // league word, and an empty line gets none either.
    EXPECT_EQ(LeagueWord("Fargo, North Dakota"), "NDHSAA");
    EXPECT_EQ(LeagueWord("Bemidji, Minnesota"), "MSHSL");
    EXPECT_EQ(LeagueWord("Pine Hollow, MN 55999"), "");
    EXPECT_EQ(LeagueWord(""), "");
}

// A Minnesota evening game whose city line does produce a league word, so the league text shows up
// in the high-school script.
ScriptFacts eveningGame()
{
    ScriptFacts f;
    f.clockText = "7:05:23 PM";
    f.rinkName = "Lakeside Arena";
    f.HomeTeamName = "Moose River";
    f.VisitingTeamName = "Wolf Lake Falls";
    f.ScoresheetTitle = "Non-Conference";
    f.GameGender = "Boys";
    f.GameAge = "High School";
    f.cityLine = "Bemidji, Minnesota";
    return f;
}

TEST(AnnouncerScript, HighSchoolScriptJoinsItsPiecesWithNothingBetween)
{
    std::string script = HighSchoolScript(eveningGame());
    // The script opens with a space and puts each fact into fixed text with nothing added between
    // the pieces.
    EXPECT_TRUE(script.starts_with(" Good Evening Hockey Fans.... and Welcome to the Lakeside Arena ...where"));
    EXPECT_NE(script.find("Lakeside Arena ...where this Evening, the Moose River____________ are hosting the "
                          "____________ from Wolf Lake Falls in Non-Conference Boys High School hockey.   Before "
                          "this game begins, we offer a few reminders.  First... .   All school policies"),
        std::string::npos);
    EXPECT_NE(script.find(" In conjuction with City Ordinaces and MSHSL High School League Rules"), std::string::npos);
    EXPECT_TRUE(script.ends_with("drop the puck!!!  Starting lineups & National Anthem (?)........  LET'S PLAY "
                                 "HOCKEY!!!!!  "));
    EXPECT_EQ(script.find('\n'), std::string::npos) << "one paragraph";

    ScriptFacts plain = eveningGame();
    plain.GameGender.clear();
    plain.cityLine = "Pine Hollow, MN 55999";
    script = HighSchoolScript(plain);
    // An empty gender or league word leaves its place empty, so the spaces around it come out as
    // two blanks together.
    EXPECT_NE(script.find("in Non-Conference  High School hockey."), std::string::npos) << "no gender, two blanks";
    EXPECT_NE(script.find("City Ordinaces and  High School League"), std::string::npos) << "no league, two blanks";
}

TEST(AnnouncerScript, OtherScriptJoinsTheTeamsAndTitle)
{
    ScriptFacts f = eveningGame();
    f.clockText = "9:00:00 AM";
    // At 9:00:00 AM the greeting becomes Morning. This script has no league sentence even though
    // the city line names Minnesota, and it ends with a single space.
    std::string script = OtherScript(f);
    EXPECT_TRUE(script.starts_with("Good Morning Hockey Fans.... and Welcome to the Lakeside Arena ...where"));
    EXPECT_NE(script.find("...where this Morning, Moose River is hosting Wolf Lake Falls in the Non-Conference.   "
                          "Before this game begins, we offer a few reminders.  First....    Alcoholic"),
        std::string::npos);
    EXPECT_EQ(script.find("MSHSL"), std::string::npos) << "no league word";
    EXPECT_TRUE(script.ends_with("LET'S PLAY HOCKEY!!!!! "));
}

TEST(AnnouncerScript, LineBreaksAreStoredAsTheFileEndsItsLines)
{
    // A lone newline becomes CRLF, and an existing CRLF is kept as it is rather than doubled.
    // Quotes and blank lines pass through unchanged.
    EXPECT_EQ(ScriptForFile("one\ntwo \"x\"\n\nthree\n"), "one\r\ntwo \"x\"\r\n\r\nthree\r\n");
    EXPECT_EQ(ScriptForFile("kept\r\nas is"), "kept\r\nas is");
    // Converting for the window turns CRLF and a lone carriage return each into one newline. As
    // the last check shows, text typed with plain newlines survives the trip to the file and back.
    EXPECT_EQ(ScriptForWindow("one\r\ntwo\r\n\r\nthree\r\n"), "one\ntwo\n\nthree\n");
    EXPECT_EQ(ScriptForWindow("lone\rcarriage"), "lone\ncarriage");
    const std::string typed = "\"Quote\" first\n\nlast line \"\"\n";
    EXPECT_EQ(ScriptForWindow(ScriptForFile(typed)), typed);
}

} // namespace
} // namespace tf
