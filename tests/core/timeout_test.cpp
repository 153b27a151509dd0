/*
 * Checks the timeout countdown run by StartTimeout, TimeoutTick and StopTimer on one shared
 * Timeout value. Starting sets the count to 60 and shows the counter, the stop button and the
 * entry windows' labels. Each tick lowers the count and reports Counting, Ending or Stopped.
 * StopTimer only hides the display. Every test calls StartTimeout before it ticks.
 */
#include "core/timeout.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// Ticks until the count reaches `count` (the timer running all along).
void tickTo(Timeout& t, int count)
{
    // Ticks while the count is above the target, so it stops exactly at `count`. A failed
    // ASSERT_TRUE returns from this helper only: the loop ends instead of ticking a stopped timer,
    // and the calling test goes on.
    while (t.TimeoutCountdown > count) {
        ASSERT_TRUE(t.running) << t.TimeoutCountdown;
        TimeoutTick(t);
    }
}

TEST(Timeout, CountsDownShowsTheEndForFiveSecondsThenStops)
{
    Timeout t;
    StartTimeout(t);
    EXPECT_TRUE(t.running);
    EXPECT_TRUE(t.stopButtonShown);
    EXPECT_TRUE(t.counterVisible);
    EXPECT_EQ(t.counterText, "") << "nothing for the first second";
    for (const TimeoutLabel& label : t.entryLabels)
        EXPECT_EQ(label.text, "Timer is Running");

    // The count starts at 60, so the first tick gives 59. The counter shows it bare, and each
    // entry label shows it after "Timer is Running: ".
    EXPECT_EQ(TimeoutTick(t), TimeoutTickOutcome::Counting);
    EXPECT_EQ(t.counterText, "59");
    EXPECT_EQ(t.entryLabels[kGoalWindow].text, "Timer is Running: 59");
    EXPECT_FALSE(t.entryLabels[kGoalWindow].green) << "odd counts are white";
    TimeoutTick(t);
    // On the second tick the count is 58, which is even, so the label turns green.
    EXPECT_TRUE(t.entryLabels[kVerifyPenaltyWindow].green) << "even counts are green";
    EXPECT_EQ(t.entryLabels[kVerifyPenaltyWindow].text, "Timer is Running: 58");

    tickTo(t, 1);
    EXPECT_EQ(t.counterText, "1");
    EXPECT_TRUE(t.stopButtonShown);

    // 0 .. -4: the end shows for five ticks.
    for (int count = 0; count >= -4; --count) {
        // tickTo left the count at 1, so these five ticks take it to 0, -1, -2, -3 and -4,
        // matching `count`, and each one reports Ending.
        EXPECT_EQ(TimeoutTick(t), TimeoutTickOutcome::Ending) << count;
        EXPECT_FALSE(t.stopButtonShown);
        EXPECT_EQ(t.counterText, "End Time Out");
        EXPECT_EQ(t.entryLabels[kGoalWindow].text, "End Time Out");
        EXPECT_EQ(t.entryLabels[kPenaltyWindow].text, "End Time Out");
        EXPECT_EQ(t.entryLabels[kVerifyGoalWindow].text, "End Time Out");
        // The penalty confirmation window never gets the end text and keeps the running text from
        // count 1.
        EXPECT_EQ(t.entryLabels[kVerifyPenaltyWindow].text, "Timer is Running: 1");
    }
    EXPECT_TRUE(t.running);

    // The sixth tick past 1, to count -5, stops the timer and clears the counter and the goal and
    // penalty windows' labels.
    EXPECT_EQ(TimeoutTick(t), TimeoutTickOutcome::Stopped);
    EXPECT_FALSE(t.running);
    EXPECT_EQ(t.counterText, "");
    EXPECT_EQ(t.entryLabels[kGoalWindow].text, "");
    EXPECT_EQ(t.entryLabels[kPenaltyWindow].text, "");
    EXPECT_EQ(t.entryLabels[kVerifyGoalWindow].text, "End Time Out") << "the confirmations keep their text";
}

TEST(Timeout, StopHidesTheDisplayButTheCountGoesOnUnseen)
{
    Timeout t;
    StartTimeout(t);
    tickTo(t, 30);
    // Stopped at count 30; `running` stays true below, so only the display goes.
    StopTimer(t);
    EXPECT_FALSE(t.stopButtonShown) << "Timeout Timer is back at once";
    EXPECT_FALSE(t.counterVisible);
    for (const TimeoutLabel& label : t.entryLabels)
        EXPECT_FALSE(label.visible);
    EXPECT_TRUE(t.running);

    tickTo(t, 0);
    // The count keeps falling while hidden, and at 0 the counter's text still changes although its
    // label stays hidden.
    EXPECT_EQ(t.counterText, "End Time Out") << "the hidden label still receives the end";
    EXPECT_FALSE(t.counterVisible);
    tickTo(t, -4);
    // From -4 the next tick stops the timer, just as when the display is shown.
    EXPECT_EQ(TimeoutTick(t), TimeoutTickOutcome::Stopped);

    // Starting again makes the counter and every entry label visible after StopTimer hid them.
    StartTimeout(t);
    EXPECT_TRUE(t.counterVisible);
    for (const TimeoutLabel& label : t.entryLabels)
        EXPECT_TRUE(label.visible) << "a new timeout shows the entry windows' labels again";
}

TEST(Timeout, StartingAgainRestartsTheCountAtSixty)
{
    Timeout t;
    StartTimeout(t);
    tickTo(t, 12);
    // Restarting at count 12 sets the count back to 60 rather than adding to it, so the next tick
    // shows 59.
    StartTimeout(t);
    EXPECT_EQ(t.TimeoutCountdown, 60);
    TimeoutTick(t);
    EXPECT_EQ(t.counterText, "59");
}

} // namespace
} // namespace tf
