/*
 * Tests the penalty entry flow on one PenaltyState. BeginPenaltyEntry starts an entry from the
 * menu. EnterPenalty builds the confirmation the scorekeeper sees: at once for a single penalty,
 * or in two steps with a prompt between for a pair. EditFirstPenalty and EditSecondPenalty reopen
 * one side of a confirmed pair. WriteConfirmedPenalties puts the confirmed lines into the main or
 * overflow GameLogGrid under each side's team code. The fixture shares one state and two grids
 * within a test, while the table tests build a fresh PenaltyState per case so that no pair step or
 * edit mode carries over.
 */
#include "penalties/penalty_entry.h"
#include "penalties/penalty_lines.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// Home first and visiting second, as the assertions show: a Side::Visiting penalty is shown as
// Moose River and written as MR.
const TeamNames kNames{"Wolf Lake Falls", "Moose River"};
const TeamCodes kCodes{"WLF", "MR"};

using test::lineOf;
using test::useLines;
using test::penaltyLine;

// Every case gets period 2 at minutes "4" and seconds "07", so the expected confirmation time is
// "4:07" unless a test overrides a part; the length defaults to LengthChoice::Minor.
PenaltyChoices choices(Side side, const char* player, const char* infraction, PenaltyType type,
    LengthChoice length = LengthChoice::Minor)
{
    PenaltyChoices c;
    c.side = side;
    c.player = player;
    c.infraction = infraction;
    c.period = "2";
    c.minutes = "4";
    c.seconds = "07";
    c.type = type;
    c.length = length;
    return c;
}

class PenaltyEntry : public ::testing::Test {
protected:
    PenaltyState state;
    GameLogGrid main;
    GameLogGrid overflow;
    // A reference into the state, so it always reflects the confirmation left by the latest call.
    const PenaltyConfirmation& shown() const { return state.confirmation; }
};

TEST_F(PenaltyEntry, ASinglePenaltyIsShownThenWrittenWithItsSidesCode)
{
    BeginPenaltyEntry(state);
    // Set after BeginPenaltyEntry and appended after the length inside the parentheses, giving
    // "(5+GMC)".
    state.PenaltyExtras = "+GMC";
    // The last argument is the minor length; here it goes unused because LengthChoice::Five gives
    // 5.
    PenaltyEnterResult r = EnterPenalty(state,
        choices(Side::Visiting, "15 Lou Finn (C) ", "Cross Checking", PenaltyType::Major, LengthChoice::Five),
        kNames, 2.0);
    EXPECT_FALSE(r.prompt);
    EXPECT_TRUE(r.refreshLights);
    EXPECT_EQ(shown().period, "2");
    EXPECT_EQ(shown().time, "4:07");
    EXPECT_EQ(shown().typeLabel, "Major Penalty");
    EXPECT_EQ(shown().first.team, "Moose River");
    EXPECT_EQ(shown().first.player, "15 Lou Finn (C) ");
    EXPECT_EQ(shown().first.text, "Cross Checking (5+GMC)");
    // "Cross Checking (5+GMC)" has 22 characters, more than the 20 that keep the large label size,
    // so it takes 18.
    EXPECT_EQ(shown().first.points, 18);
    EXPECT_FALSE(shown().second.present());
    EXPECT_TRUE(shown().editPlayer1Shown);
    EXPECT_FALSE(shown().editPlayer2Shown);
    // The caption drops the number before the first blank and the trailing blank: "15 Lou Finn (C)
    // " becomes "Lou Finn (C)".
    EXPECT_EQ(Joined(shown().editPlayer1Caption), "Edit Lou Finn (C)'s Penalty");

    auto places = WriteConfirmedPenalties(state, main, overflow, kCodes);
    ASSERT_TRUE(places);
    ASSERT_EQ(places->size(), 1u);
    // The team cell holds the code, not the name, and the written player loses the " (C) " that
    // the confirmation still shows.
    EXPECT_EQ(lineOf(main, 0), penaltyLine("MR", "15 Lou Finn", "Cross Checking (5+GMC)", "2", "4:07"));

    // The confirmation closed with the write: a second Enter writes nothing.
    auto again = WriteConfirmedPenalties(state, main, overflow, kCodes);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->empty());
    EXPECT_TRUE(IsFreeLine(main, 1));
}

TEST_F(PenaltyEntry, WhatTheSingleRoadShows)
{
    struct Case {
        PenaltyChoices c;
        double minor;
        const char* text;
        const char* type;
        const char* time;
        const char* caption;
    };
    // Nothing chosen and no time typed: the text keeps its leading blank " (2)", and the time is
    // the bare ":" between the empty minutes and seconds.
    PenaltyChoices nothing = choices(Side::Home, "", "", PenaltyType::Minor);
    nothing.minutes = nothing.seconds = "";
    // The length follows LengthChoice and not the type, so a Major with a Minor length shows
    // "(2)". The misconduct infractions take fixed forms and labels whatever the type, length and
    // minor length. A player with no blank, like "07", leaves an empty name in the caption.
    const Case cases[] = {
        {choices(Side::Home, "07 Bo Park  ", "Holding", PenaltyType::Minor), 1.5, "Holding (1.5)", "Minor Penalty",
            "4:07", "Edit Bo Park's Penalty"},
        {choices(Side::Home, "07 Bo Park", "Holding", PenaltyType::Major, LengthChoice::Minor), 2, "Holding (2)",
            "Major Penalty", "4:07", "Edit Bo Park's Penalty"},
        {choices(Side::Home, "00 Bench Penalty", "Too Mny Playrs", PenaltyType::Minor), 2, "Too Mny Playrs (2)",
            "Minor Penalty", "4:07", "Edit Bench Penalty's Penalty"},
        {choices(Side::Home, "07 Bo Park", "Misconduct (2 Minutes)", PenaltyType::Major, LengthChoice::Five), 1.5,
            "Misconduct (2)", "Minor Penalty", "4:07", "Edit Bo Park's Penalty"},
        {choices(Side::Home, "07 Bo Park", "Misconduct (10 Min only)", PenaltyType::Minor), 2,
            "10 MinMiscnd (0+10)", "Misconduct Penalty", "4:07", "Edit Bo Park's Penalty"},
        {nothing, 2, " (2)", "Minor Penalty", ":", "Edit 's Penalty"},
        {choices(Side::Home, "07", "Holding", PenaltyType::Minor), 2, "Holding (2)", "Minor Penalty", "4:07",
            "Edit 's Penalty"},
    };
    for (const Case& c : cases) {
        // A fresh state per case, so a pair step or edit mode from an earlier case can't change
        // the result.
        PenaltyState fresh;
        EnterPenalty(fresh, c.c, kNames, c.minor);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fresh.confirmation.first.text, c.text);
        EXPECT_EQ(fresh.confirmation.typeLabel, c.type);
        EXPECT_EQ(fresh.confirmation.time, c.time);
        // Every case is entered for Side::Home, which maps to the first name.
        EXPECT_EQ(fresh.confirmation.first.team, "Wolf Lake Falls");
        EXPECT_EQ(Joined(fresh.confirmation.editPlayer1Caption), c.caption);
    }
}

TEST_F(PenaltyEntry, CoincidentalMinorsTakeTwoStepsAndTheSecondsTime)
{
    BeginPenaltyEntry(state);
    PenaltyChoices first = choices(Side::Visiting, "15 Lou Finn", "Roughing", PenaltyType::CoincidentalMinors);
    // The first step of a pair returns a prompt naming the other team, sets PenaltyPairStep to 2
    // and uses the pair form with two blanks before "(".
    PenaltyEnterResult r = EnterPenalty(state, first, kNames, 2.0);
    ASSERT_TRUE(r.prompt);
    EXPECT_EQ(Joined(*r.prompt), "Next, select Wolf Lake Falls and Enter the Penalty Assessed to Wolf Lake Falls");
    EXPECT_EQ(state.PenaltyPairStep, 2);
    EXPECT_EQ(shown().first.text, "Roughing  (2)");
    EXPECT_EQ(shown().typeLabel, "Coincidental Minors");

    // Coincidental minors go to the opposing side; the next test shows a double minor staying on
    // the same side.
    EXPECT_EQ(SecondPenaltySide(state, PenaltyType::CoincidentalMinors, Side::Visiting), Side::Home);
    PenaltyChoices second = choices(Side::Home, "12 Ann Lee (C)", "Roughing", PenaltyType::CoincidentalMinors);
    // The second step's time replaces the shared time, so both lines end up at 5:07 rather than
    // 4:07.
    second.minutes = "5";
    r = EnterPenalty(state, second, kNames, 2.0);
    EXPECT_FALSE(r.prompt);
    // The step stays at 2 after the pair is complete and only drops to 0 once the pair is written.
    EXPECT_EQ(state.PenaltyPairStep, 2);
    EXPECT_EQ(shown().second.team, "Wolf Lake Falls");
    EXPECT_EQ(shown().second.text, "Roughing  (2)");
    EXPECT_EQ(shown().time, "5:07");
    EXPECT_TRUE(shown().editPlayer2Shown);
    EXPECT_EQ(Joined(shown().editPlayer1Caption), "Edit Lou Finn's Penalty");
    EXPECT_EQ(Joined(shown().editPlayer2Caption), "Edit Ann Lee (C)'s Penalty");

    ASSERT_TRUE(WriteConfirmedPenalties(state, main, overflow, kCodes));
    // Both lines go to consecutive free lines with the second step's time, and each line keeps its
    // own team code.
    EXPECT_EQ(lineOf(main, 0), penaltyLine("MR", "15 Lou Finn", "Roughing  (2)", "2", "5:07"));
    EXPECT_EQ(lineOf(main, 1), penaltyLine("WLF", "12 Ann Lee", "Roughing  (2)", "2", "5:07"));
    EXPECT_EQ(state.PenaltyPairStep, 0);

    // The next pair starts with its first step.
    EXPECT_TRUE(EnterPenalty(state, first, kNames, 2.0).prompt);
}

TEST_F(PenaltyEntry, EachPairKindPromptsAndLabelsItsOwnWay)
{
    struct Case {
        PenaltyType type;
        const char* prompt;
        const char* label;
        Side secondSide;
    } cases[] = {
        {PenaltyType::DoubleMinor, "Please Enter the Second Penalty", "Double Minor or Multiple Penalties",
            Side::Visiting},
        {PenaltyType::CoincidentalMajors, "Enter Offsetting Penalty or Second Penalty", "Coincidental Majors",
            Side::Home},
    };
    for (const Case& c : cases) {
        PenaltyState fresh;
        // The fixed misconduct form ignores these extras and the chosen length, though the length
        // is still recorded in ChosenPenaltyMinutes.
        fresh.PenaltyExtras = "+10";
        PenaltyEnterResult r = EnterPenalty(fresh,
            choices(Side::Visiting, "15 Lou Finn", "Misconduct (10 Min only)", c.type, LengthChoice::Five), kNames,
            1.5);
        ASSERT_TRUE(r.prompt);
        EXPECT_EQ(Joined(*r.prompt), c.prompt);
        EXPECT_EQ(fresh.confirmation.typeLabel, c.label);
        EXPECT_EQ(fresh.confirmation.first.text, "10 Min Miscond (0+10)");
        EXPECT_EQ(fresh.ChosenPenaltyMinutes, 5);
        // A double minor stays on the entered side; coincidental majors switch to the other side.
        EXPECT_EQ(SecondPenaltySide(fresh, c.type, Side::Visiting), c.secondSide);
    }
}

TEST_F(PenaltyEntry, EditingThePlayersOfAConfirmedPair)
{
    EnterPenalty(state, choices(Side::Visiting, "15 Lou Finn", "Slashing", PenaltyType::CoincidentalMajors,
                            LengthChoice::Five), kNames, 2.0);
    // Called between the two steps as in the entry flow; its result isn't checked here.
    SecondPenaltySide(state, PenaltyType::CoincidentalMajors, Side::Visiting);
    EnterPenalty(state, choices(Side::Home, "12 Ann Lee", "Slashing", PenaltyType::CoincidentalMajors,
                            LengthChoice::Five), kNames, 2.0);

    // The first penalty again: its side, player and infraction come back.
    FirstPenaltyChoices again = EditFirstPenalty(state);
    // Editing the first penalty sets PenaltyEditMode to 1 and returns the side, player and
    // infraction of the first line.
    EXPECT_EQ(state.PenaltyEditMode, 1);
    EXPECT_EQ(again.side, Side::Visiting);
    EXPECT_EQ(again.player, "15 Lou Finn");
    EXPECT_EQ(again.infraction, "Slashing");
    PenaltyEnterResult r = EnterPenalty(state, choices(Side::Visiting, "31 Max Gray", "Slashing",
                                                   PenaltyType::CoincidentalMajors, LengthChoice::Five), kNames, 2.0);
    // A re-entry in edit mode rebuilds only the edited line and asks for no light refresh. The
    // rebuilt first line uses the single form with one blank and an empty type label, while the
    // kept second line keeps its pair form.
    EXPECT_FALSE(r.refreshLights);
    EXPECT_EQ(shown().first.text, "Slashing (5)") << "rebuilt as a single penalty";
    EXPECT_EQ(shown().first.player, "31 Max Gray");
    EXPECT_EQ(shown().second.text, "Slashing  (5)") << "the kept second line is back";
    EXPECT_EQ(shown().second.player, "12 Ann Lee");
    EXPECT_EQ(shown().typeLabel, "");
    EXPECT_TRUE(shown().editPlayer2Shown);

    // The second penalty again: only it and the shared time change.
    EditSecondPenalty(state);
    PenaltyChoices second = choices(Side::Home, "04 Eve Moss", "Slashing", PenaltyType::CoincidentalMajors,
        LengthChoice::Five);
    // Only the seconds change, so the shared time becomes "4:30" for both lines.
    second.seconds = "30";
    EnterPenalty(state, second, kNames, 2.0);
    EXPECT_EQ(shown().first.player, "31 Max Gray");
    EXPECT_EQ(shown().second.player, "04 Eve Moss");
    EXPECT_EQ(shown().time, "4:30");

    // Entering the first again as a single minor drops the second line.
    EditFirstPenalty(state);
    // A single minor entered in edit mode leaves no second line, so the write places only one
    // line.
    EnterPenalty(state, choices(Side::Visiting, "31 Max Gray", "Slashing", PenaltyType::Minor), kNames, 2.0);
    EXPECT_FALSE(shown().second.present());
    EXPECT_EQ(shown().second.text, "");
    EXPECT_EQ(shown().typeLabel, "Minor Penalty");
    auto places = WriteConfirmedPenalties(state, main, overflow, kCodes);
    ASSERT_TRUE(places);
    EXPECT_EQ(places->size(), 1u);

    // A fresh entry from the menu starts without the edit.
    BeginPenaltyEntry(state);
    // Starting from the menu clears the edit mode that the edit steps left at 1.
    EXPECT_EQ(state.PenaltyEditMode, 0);
}

TEST_F(PenaltyEntry, CancelDropsTheEntryAndTheHalfEnteredPair)
{
    // The first step of a double minor leaves the pair half entered, with PenaltyPairStep at 2.
    EnterPenalty(state, choices(Side::Visiting, "15 Lou Finn", "Holding", PenaltyType::DoubleMinor), kNames, 2.0);
    EditFirstPenalty(state);
    // Cancel resets the pair step and empties the confirmation, but the edit mode stays as it was.
    CancelPenaltyEntry(state);
    EXPECT_EQ(state.PenaltyPairStep, 0);
    EXPECT_EQ(state.PenaltyEditMode, 1) << "left as it was";
    EXPECT_EQ(shown().first.text, "");
    EXPECT_EQ(shown().period, "");
    EXPECT_FALSE(shown().first.present());
    // With nothing confirmed, the write returns an empty list instead of a refusal.
    auto places = WriteConfirmedPenalties(state, main, overflow, kCodes);
    EXPECT_TRUE(places && places->empty());
}

TEST_F(PenaltyEntry, EqualTeamNamesStillGiveEachSideItsCode)
{
    const TeamNames twins{"Lakers", "Lakers"};
    // Both steps carry a Side, so equal team names don't merge the two sides.
    EnterPenalty(state, choices(Side::Visiting, "15 Lou Finn", "Holding", PenaltyType::CoincidentalMinors), twins, 2.0);
    SecondPenaltySide(state, PenaltyType::CoincidentalMinors, Side::Visiting);
    EnterPenalty(state, choices(Side::Home, "12 Ann Lee", "Holding", PenaltyType::CoincidentalMinors), twins, 2.0);
    EXPECT_EQ(EditFirstPenalty(state).side, Side::Visiting);
    // EditFirstPenalty left the edit mode at 1; resetting it makes the write a plain write of the
    // confirmed pair.
    state.PenaltyEditMode = 0;
    ASSERT_TRUE(WriteConfirmedPenalties(state, main, overflow, {"LAK", "LKS"}));
    // The visiting line, entered first, is written first with the visiting code LKS; the home line
    // follows with LAK.
    EXPECT_EQ(main.cell(0, 0), "LKS");
    EXPECT_EQ(main.cell(1, 0), "LAK");
}

TEST_F(PenaltyEntry, AFullLogRefusesTheEntryAndKeepsIt)
{
    useLines(main, 1, GameLogGrid::kLines);
    useLines(overflow, 1, 42);
    EnterPenalty(state, choices(Side::Home, "12 Ann Lee", "Holding", PenaltyType::Minor), kNames, 2.0);
    const GameLogGrid mainBefore = main, overflowBefore = overflow;
    // A refusal returns no value and changes neither grid.
    EXPECT_FALSE(WriteConfirmedPenalties(state, main, overflow, kCodes));
    EXPECT_EQ(main.cells, mainBefore.cells);
    EXPECT_EQ(overflow.cells, overflowBefore.cells);
    // The confirmation stays, so the entry can be written again once lines are freed.
    EXPECT_EQ(shown().first.text, "Holding (2)") << "still on the confirmation";
}

} // namespace
} // namespace tf
