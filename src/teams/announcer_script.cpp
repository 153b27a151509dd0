/*
 * Builds the announcer's pregame text and converts its line breaks between the window and the
 * file. GreetingWord reads the clock text's AM or PM suffix and its hour, LeagueWord reads the
 * city line's ending, and both scripts splice those words and the ScriptFacts fields into one
 * paragraph through joined. ScriptForFile and ScriptForWindow undo each other's line-break change:
 * text typed with bare line feeds is stored with CR LF, and stored text is turned back into single
 * line feeds before it is shown.
 */
#include "teams/announcer_script.h"

#include <charconv>
#include <initializer_list>

namespace tf {

namespace {

// Concatenates the pieces in order; string_view lets literals and std::string fields share one
// braced list.
std::string joined(std::initializer_list<std::string_view> pieces)
{
    std::string text;
    for (std::string_view piece : pieces)
        text += piece;
    return text;
}

} // namespace

std::string GreetingWord(std::string_view clockText)
{
    // Any AM time gives "Morning", whatever the hour.
    if (clockText.ends_with("AM"))
        return "Morning";
    // Text with neither suffix gives an empty greeting, so the scripts show nothing between "Good"
    // and "Hockey Fans".
    if (!clockText.ends_with("PM"))
        return {};
    int hour = 0;
    // from_chars stops at the first non-digit, so "7:05:23 PM" yields 7 and "Evening", while
    // "12:30:00 PM" yields 12 and "3:15:00 PM" yields 3, both "Afternoon". Text that does not
    // start with a digit leaves hour at 0, which gives "Evening".
    std::from_chars(clockText.data(), clockText.data() + clockText.size(), hour);
    return hour == 12 || (hour >= 1 && hour <= 4) ? "Afternoon" : "Evening";
}

std::string LeagueWord(std::string_view cityLine)
{
    // Only the ending is checked, so any city line ending in "akota" picks this word; lines
    // matching neither ending give empty text, and the league slot of the script stays blank.
    if (cityLine.ends_with("akota"))
        return "NDHSAA";
    if (cityLine.ends_with("esota"))
        return "MSHSL";
    return {};
}

std::string HighSchoolScript(const ScriptFacts& f)
{
    // Computed once and placed at both greeting spots in the paragraph.
    const std::string greeting = GreetingWord(f.clockText);
    return joined({" Good ", greeting, " Hockey Fans.... and Welcome to the ", f.rinkName, " ...where this ",
        greeting, ", the ", f.HomeTeamName, "____________ are hosting the ____________ from ", f.VisitingTeamName,
        " in ", f.ScoresheetTitle, " ", f.GameGender, " ", f.GameAge, " hockey.   Before this game",
        " begins, we offer a few reminders.  First... ",
        ".   All school policies and regulations must be followed by all persons in attendance. ",
        " In conjuction with City Ordinaces and ", LeagueWord(f.cityLine),
        " High School League Rules and Regulations... Alcoholic beverages may NOT be consumed in the arena",
        " or on its outer premisis, and there is to be NO SMOKING or use of any tobacco products in the arena.",
        " Please watch out for flying pucks..... and for the saftey of the players...please...do not throw any "
        "objects ",
        " onto the ice at any time.... And.....of course...as always....GOOD SPORTSMANSHIP is expected from all "
        "fans and participants!!! ",
        " We 'Thank You' for your cooperation!!!    Please enjoy the game...as...we will soon be getting ready to "
        "drop the puck!!!",
        "  Starting lineups & National Anthem (?)........  LET'S PLAY HOCKEY!!!!!  "});
}

std::string OtherScript(const ScriptFacts& f)
{
    const std::string greeting = GreetingWord(f.clockText);
    return joined({"Good ", greeting, " Hockey Fans.... and Welcome to the ", f.rinkName, " ...where this ",
        greeting, ", ", f.HomeTeamName, " is hosting ", f.VisitingTeamName, " in the ", f.ScoresheetTitle,
        ".   Before this game", " begins, we offer a few reminders.  First...",
        ".    Alcoholic beverages may NOT be consumed in the arena",
        " or on its outer premisis, and there is to be NO SMOKING or use of any tobacco products in the arena.",
        "  Please watch out for flying pucks..... and for the saftey of the players...please...do not throw any "
        "objects ",
        " onto the ice at any time....  And.....of course...as always....GOOD SPORTSMANSHIP is expected from all "
        "fans and participants!!! ",
        "  We 'Thank You' for your cooperation!!!    Please enjoy the game...as...we will soon be getting ready to "
        "drop the puck!!!",
        "  Starting lineups & National Anthem (?)........  LET'S PLAY HOCKEY!!!!! "});
}

std::string ScriptForFile(std::string_view typed)
{
    std::string stored;
    // A CR goes before every LF not already preceded by one: "a\nb" becomes "a\r\nb", while
    // "a\r\nb" is kept, so converting stored text again adds nothing.
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (typed[i] == '\n' && (i == 0 || typed[i - 1] != '\r'))
            stored += '\r';
        stored += typed[i];
    }
    return stored;
}

std::string ScriptForWindow(std::string_view stored)
{
    std::string shown;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // Each CR becomes one LF, and a CR LF pair is consumed as a unit: "a\r\nb" gives "a\nb", a
        // lone "\r" gives "\n", and a lone "\n" is copied unchanged.
        if (stored[i] == '\r') {
            shown += '\n';
            if (i + 1 < stored.size() && stored[i + 1] == '\n')
                ++i;
            continue;
        }
        shown += stored[i];
    }
    return shown;
}

} // namespace tf
