/*
 * Tests the penalty text builders. SinglePenaltyText and PairPenaltyText return a BuiltPenalty
 * holding the text, a label size and, from the single builder, a fixed type label;
 * OutbreakPenaltyText returns only the text. The general form is the infraction, one blank (two in
 * a pair), then the length and extras in parentheses. Some misconduct infractions take fixed forms
 * instead. Further tests check that every text passes the game log's format check and gives back
 * its length in the power-play calculator, that extras keep their order, that lengths are written
 * the same in any locale, the infraction lists, and reading the infraction back out of a text.
 */
#include "log/log_checks.h"
#include "penalties/penalty_text.h"
#include "powerplay/power_play_calculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <locale>

namespace tf {
namespace {

enum class Builder { Single, Pair, Outbreak };

struct TextCase {
    Builder builder;
    const char* infraction;
    const char* length;
    const char* extras;
    const char* text;
    // 24 for a text of up to 20 characters and 18 above that: "Interference (2+GMC)" has 20 and
    // keeps 24, "Cross Checking (2+GMC)" has 22 and takes 18.
    double points;     // the single and pair builders' label size
    const char* type;  // the single builder's fixed type
};

TEST(PenaltyText, EachBuilderWritesItsFormsAndLabelSizes)
{
    // In the fixed-form cases the size comes from the general text built first. "Game Misconduct
    // (Only) (2)" has 26 characters, so the 15-character "Game MC (0+GMC)" still gets 18. The
    // typed keys "Game MC" and friends only match for the three-or-more builder and only in this
    // case, so "game mc" and a single "Game MC" take the general form.
    const TextCase cases[] = {
        // The general forms: one blank before "(", two in a pair.
        {Builder::Single, "Holding", "2", "", "Holding (2)", 24, ""},
        {Builder::Pair, "Holding", "2", "", "Holding  (2)", 24, ""},
        {Builder::Outbreak, "Holding", "2", "", "Holding (2)", 0, ""},
        {Builder::Single, "Tripping", "1.5", "", "Tripping (1.5)", 24, ""},
        {Builder::Pair, "Tripping", "1.5", "", "Tripping  (1.5)", 24, ""},
        {Builder::Single, "Fighting", "5", "+GMC", "Fighting (5+GMC)", 24, ""},
        {Builder::Pair, "Fighting", "5", "+GMC", "Fighting  (5+GMC)", 24, ""},
        {Builder::Single, "Slashing", "2", "+10", "Slashing (2+10)", 24, ""},
        {Builder::Single, "Roughing", "2", "+GEJ", "Roughing (2+GEJ)", 24, ""},
        {Builder::Outbreak, "Spearing", "5", "+10+GMC+GDQ", "Spearing (5+10+GMC+GDQ)", 0, ""},
        // No infraction chosen.
        {Builder::Single, "", "2", "", " (2)", 24, ""},
        {Builder::Pair, "", "2", "", "  (2)", 24, ""},
        {Builder::Outbreak, "Select Penalty Here", "2", "", "Select Penalty Here (2)", 0, ""},
        // Twenty characters keep the large size, twenty-one take the small one.
        {Builder::Single, "Interference", "2", "+GMC", "Interference (2+GMC)", 24, ""},
        {Builder::Single, "Cross Checking", "2", "+GMC", "Cross Checking (2+GMC)", 18, ""},
        {Builder::Single, "Roughing Goalie", "2", "", "Roughing Goalie (2)", 24, ""},
        {Builder::Single, "Illegal Equipment", "2", "", "Illegal Equipment (2)", 18, ""},
        {Builder::Pair, "High Sticking", "1.5", "+10", "High Sticking  (1.5+10)", 18, ""},
        {Builder::Pair, "Holding Stick", "2", "+10", "Holding Stick  (2+10)", 18, ""},
        {Builder::Pair, "Body Checking", "2", "+10", "Body Checking  (2+10)", 18, ""},
        {Builder::Pair, "Head Butting", "2", "+10", "Head Butting  (2+10)", 24, ""},
        // Fixed forms, whatever the length and extras; the size comes from
        // the text built first.
        {Builder::Single, "Misconduct (10 Min only)", "2", "", "10 MinMiscnd (0+10)", 18, "Misconduct Penalty"},
        {Builder::Pair, "Misconduct (10 Min only)", "5", "+GMC", "10 Min Miscond (0+10)", 18, ""},
        {Builder::Outbreak, "Misconduct (10 Min only)", "5", "+GDQ", "Misconduct (0+10)", 0, ""},
        {Builder::Single, "Game Misconduct (Only)", "2", "", "Game MC (0+GMC)", 18, "Game Misconduct"},
        {Builder::Pair, "Game Misconduct (Only)", "2", "", "Game MC (0+GMC)", 18, ""},
        {Builder::Outbreak, "Game Misconduct (Only)", "2", "+10", "Game MC (0+GMC)", 0, ""},
        {Builder::Single, "Game Disqualification (Only)", "5", "", "Game DQ (0+GDQ)", 18, "Game Disqualification"},
        {Builder::Pair, "Game Disqualification (Only)", "2", "", "Game DQ (0+GDQ)", 18, ""},
        {Builder::Outbreak, "Game Disqualification (Only)", "2", "", "Game DQ (0+GDQ)", 0, ""},
        {Builder::Single, "Misconduct (2 Minutes)", "5", "", "Misconduct (2)", 18, "Minor Penalty"},
        {Builder::Pair, "Misconduct (2 Minutes)", "1.5", "+10", "Misconduct (2)", 18, ""},
        // The three-or-more window's typed keys, and the general form for
        // the other misconduct (its own "(" comes first).
        {Builder::Outbreak, "Game EJ", "2", "+10", "Game EJ (0+GEJ)", 0, ""},
        {Builder::Outbreak, "Game MC", "5", "", "Game MC (0+GMC)", 0, ""},
        {Builder::Outbreak, "Game DQ", "2", "+GMC", "Game DQ (0+GDQ)", 0, ""},
        {Builder::Outbreak, "Misconduct (2 Minutes)", "5", "", "Misconduct (2 Minutes) (5)", 0, ""},
        {Builder::Outbreak, "game mc", "2", "", "game mc (2)", 0, ""},
        {Builder::Single, "Game MC", "2", "", "Game MC (2)", 24, ""},
        {Builder::Outbreak, "Hooked \"twice\"", "2", "", "Hooked \"twice\" (2)", 0, ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string(c.infraction) + " " + c.length + c.extras);
        if (c.builder == Builder::Outbreak) {
            EXPECT_EQ(OutbreakPenaltyText(c.infraction, c.length, c.extras), c.text);
            continue;
        }
        // Three-or-more texts skip this step through the continue, as they carry no size or type.
        BuiltPenalty built = c.builder == Builder::Single ? SinglePenaltyText(c.infraction, c.length, c.extras)
                                                          : PairPenaltyText(c.infraction, c.length, c.extras);
        EXPECT_EQ(built, (BuiltPenalty{c.text, c.points, c.type}));
    }
}

// Every text a builder makes from a list item passes the game log's format
// check, and the power-play calculator reads its length back.
TEST(PenaltyText, EveryListedInfractionReadsBackItsLength)
{
    const std::string misconducts[] = {"Misconduct (10 Min only)", "Game Misconduct (Only)",
        "Game Disqualification (Only)"};
    // The three minor lengths a game can use, written as the builders receive them.
    for (double minutes : {1.5, 2.0, 5.0}) {
        const std::string length = PenaltyLengthText(minutes);
        for (const std::string& infraction : OutbreakInfractions()) {
            bool misconduct = std::find(std::begin(misconducts), std::end(misconducts), infraction)
                != std::end(misconducts);
            // The expected length in seconds: 1.5 minutes gives 90. The fixed misconducts read
            // back as 0, and "Misconduct (2 Minutes)" reads back as 120 whatever length was
            // chosen.
            int seconds = static_cast<int>(minutes * 60);
            if (misconduct)
                seconds = 0;
            else if (infraction == "Misconduct (2 Minutes)")
                seconds = 120;
            // All three builders are fed the three-or-more list, the longest list, with different
            // extras, so the check covers both blank forms and the fixed forms.
            for (const std::string& text : {SinglePenaltyText(infraction, length, "+10").text,
                     PairPenaltyText(infraction, length, "").text,
                     OutbreakPenaltyText(infraction, length, "+GMC")}) {
                EXPECT_TRUE(PenaltyTextFormatOk(text)) << text;
                EXPECT_EQ(PenaltyLength(text), seconds) << text;
            }
        }
    }
}

TEST(PenaltyText, OutbreakExtrasKeepTheirOrder)
{
    struct Case {
        bool ten, gmc, gdq;
        const char* code;
    } cases[] = {
        {false, false, false, ""}, {true, false, false, "+10"}, {false, true, false, "+GMC"},
        {false, false, true, "+GDQ"}, {true, true, false, "+10+GMC"}, {true, false, true, "+10+GDQ"},
        {false, true, true, "+GMC+GDQ"}, {true, true, true, "+10+GMC+GDQ"},
    };
    // The order is always 10, GMC, GDQ, whichever flags are set.
    for (const Case& c : cases)
        EXPECT_EQ(OutbreakExtras(c.ten, c.gmc, c.gdq), c.code);
}

// A locale whose numbers use a decimal comma.
struct CommaDecimal : std::numpunct<char> {
    // Makes formatted numbers use a decimal comma, which a locale-following formatter would put
    // into "1,5".
    char do_decimal_point() const override { return ','; }
};

TEST(PenaltyText, LengthsAreWrittenWithAPointWhateverTheLocale)
{
    // The global locale is replaced for the checks and restored afterwards, as EXPECT failures
    // don't end the test early.
    std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    EXPECT_EQ(PenaltyLengthText(1.5), "1.5");
    // Whole lengths are written without a fraction: 2.0 gives "2".
    EXPECT_EQ(PenaltyLengthText(2.0), "2");
    EXPECT_EQ(PenaltyLengthText(5), "5");
    EXPECT_EQ(SinglePenaltyText("Tripping", PenaltyLengthText(1.5), "").text, "Tripping (1.5)");
    std::locale::global(before);
}

TEST(PenaltyText, InfractionListsAndTheInfractionGotBack)
{
    // The entry window's list and the three-or-more list differ in length and content; fixed
    // positions in the three-or-more list are checked.
    ASSERT_EQ(PenaltyInfractions().size(), 38u);
    EXPECT_EQ(PenaltyInfractions().front(), "Bench Penalty");
    EXPECT_EQ(PenaltyInfractions().back(), "Unsprts Condct");
    const std::vector<std::string>& outbreak = OutbreakInfractions();
    ASSERT_EQ(outbreak.size(), 41u);
    EXPECT_EQ(outbreak[29], "Misconduct (2 Minutes)");
    EXPECT_EQ(outbreak[30], "Obstr Holding");
    EXPECT_EQ(outbreak[32], "Obstr Interfere");
    EXPECT_EQ(outbreak[33], "Roughing");

    // Exact for a one-character length without extras, in either form.
    EXPECT_EQ(InfractionOfPenaltyText("Holding (2)"), "Holding");
    EXPECT_EQ(InfractionOfPenaltyText("Fighting  (5)"), "Fighting");
    // The expectations match cutting the last four characters and then trailing blanks: "Fighting
    // (5)" gives "Fighting", while "Tripping (1.5)" loses only "1.5)" and keeps "Tripping (".
    EXPECT_EQ(InfractionOfPenaltyText("Tripping (1.5)"), "Tripping (");
    EXPECT_EQ(InfractionOfPenaltyText("Misconduct (2)"), "Misconduct");
    EXPECT_EQ(InfractionOfPenaltyText("(2)"), "");
}

} // namespace
} // namespace tf
