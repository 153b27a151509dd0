#pragma once

#include <array>
#include <string>

namespace tf {

// The timeout label of an entry window (goal, penalty and their two
// confirmations), kept here because the countdown writes it whether or not
// that window is open; each window shows its label as it stands here.
struct TimeoutLabel {
    std::string text;
    bool green = false; // else white
    bool visible = true;
};

enum TimeoutWindow { kGoalWindow, kPenaltyWindow, kVerifyGoalWindow, kVerifyPenaltyWindow };

// The one-minute timeout: the countdown and everything it shows.
struct Timeout {
    int TimeoutCountdown = 0;
    bool running = false;         // the one-second timer
    bool stopButtonShown = false; // "Stop Timer" shown in place of "Timeout Timer"
    bool counterVisible = false;  // the main menu's countdown label
    std::string counterText;
    std::array<TimeoutLabel, 4> entryLabels;
};

enum class TimeoutTickOutcome { Counting, Ending, Stopped };

void StartTimeout(Timeout& timeout);
// One second passes; Stopped on the tick that ends the timer.
TimeoutTickOutcome TimeoutTick(Timeout& timeout);
// Hides the display; the count goes on unseen.
void StopTimer(Timeout& timeout);

} // namespace tf
