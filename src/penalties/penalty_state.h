#pragma once

#include "core/named_text.h"

#include <cstdint>
#include <string>

namespace tf {

// The penalized side a penalty window's option names.
enum class Side { None, Home, Visiting };

// One penalty line of the confirmation window: the side and its team name,
// the player, the penalty text and the size its label shows it at.
struct ConfirmedPenalty {
    Side side = Side::None;
    std::string team;
    std::string player;
    std::string text;
    double points = 24;

    // A line without a side is not written.
    bool present() const { return side != Side::None; }
};

// What the confirmation window shows: the shared period and time, the type,
// the two penalty lines and its two edit buttons.
struct PenaltyConfirmation {
    std::string period;
    std::string time;
    std::string typeLabel;
    ConfirmedPenalty first;
    ConfirmedPenalty second;
    bool editPlayer1Shown = true;
    bool editPlayer2Shown = true;
    NamedText editPlayer1Caption = {{"Edit Player 1"}};
    NamedText editPlayer2Caption = {{"Edit Player 2"}};
};

// Shared values of this part of the program that other parts read or set.
struct PenaltyState {
    // 2 while a pair waits for or holds its second penalty, else 0.
    std::int16_t PenaltyPairStep = 0;
    // 1 while the first penalty of a confirmed entry is entered again, 2 after
    // the second penalty's edit button, 0 for a fresh entry.
    std::int16_t PenaltyEditMode = 0;
    // The length of the penalty being entered: the minor length or 5.
    double ChosenPenaltyMinutes = 2.0;
    // The extras code chosen in the penalty window's "Additional Penalties".
    std::string PenaltyExtras;
    // The confirmation's lines kept while the first penalty is entered again.
    ConfirmedPenalty KeptPenalty1;
    ConfirmedPenalty KeptPenalty2;
    PenaltyConfirmation confirmation;
    // Tick counter of the three-or-more window's blink timer.
    std::int32_t OutbreakFlashCount = 0;
};

} // namespace tf
