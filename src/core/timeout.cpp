/*
 * Runs the timeout countdown on the shared Timeout. StartTimeout sets sixty seconds and shows
 * every entry label. Each TimeoutTick takes one second off and reports whether the count is
 * running, ending or stopped. StopTimer hides the counter, the stop button and the labels.
 */
#include "core/timeout.h"

namespace tf {

constexpr int kTimeoutSeconds = 60;
constexpr int kEndShownSeconds = 5; // "End Time Out" stays for ticks 0 .. -4

void StartTimeout(Timeout& t)
{
    t.counterVisible = true;
    t.counterText.clear();
    t.running = true;
    t.TimeoutCountdown = kTimeoutSeconds;
    t.stopButtonShown = true;
    // Shown again after a Stop Timer hid them.
    for (TimeoutLabel& label : t.entryLabels) {
        label.text = "Timer is Running";
        label.visible = true;
    }
}

TimeoutTickOutcome TimeoutTick(Timeout& t)
{
    --t.TimeoutCountdown;
    if (t.TimeoutCountdown > 0) {
        std::string count = std::to_string(t.TimeoutCountdown);
        t.counterText = count;
        for (TimeoutLabel& label : t.entryLabels) {
            // Labels are green on even seconds and not on odd ones, so they blink once a second
            // while counting.
            label.green = t.TimeoutCountdown % 2 == 0;
            label.text = "Timer is Running: " + count;
        }
        return TimeoutTickOutcome::Counting;
    }
    // Counts 0 to -4 give five ticks of "End Time Out"; the tick that reaches -5 stops the
    // timeout.
    if (t.TimeoutCountdown > -kEndShownSeconds) {
        t.stopButtonShown = false;
        t.counterText = "End Time Out";
        // The penalty confirmation keeps the text it showed at 1.
        for (TimeoutWindow w : {kGoalWindow, kPenaltyWindow, kVerifyGoalWindow})
            t.entryLabels[w].text = "End Time Out";
        return TimeoutTickOutcome::Ending;
    }
    t.counterText.clear();
    t.running = false;
    // Only the goal and penalty labels are cleared here; the verify-goal label keeps "End Time
    // Out".
    for (TimeoutWindow w : {kGoalWindow, kPenaltyWindow}) {
        t.entryLabels[w].green = false;
        t.entryLabels[w].text.clear();
    }
    return TimeoutTickOutcome::Stopped;
}

void StopTimer(Timeout& t)
{
    t.counterVisible = false;
    t.stopButtonShown = false;
    for (TimeoutLabel& label : t.entryLabels)
        label.visible = false;
}

} // namespace tf
