#pragma once

#include "core/named_text.h"
#include "log/game_log.h"
#include "penalties/penalty_state.h"
#include "teams/game_teams.h"

#include <optional>
#include <string>
#include <vector>

namespace tf {

// The penalty window's type options, in their order.
enum class PenaltyType { Minor, Major, DoubleMinor, CoincidentalMinors, CoincidentalMajors };
// A length option: the minor length or five minutes.
enum class LengthChoice { None, Minor, Five };
// The minutes of a length option: five for Five, else the minor length.
double LengthMinutes(LengthChoice length, double MinorPenaltyMinutes);

// What the penalty window holds when its Enter is pressed (empty texts for
// lists without a choice).
struct PenaltyChoices {
    Side side = Side::Visiting;
    std::string player;
    std::string infraction;
    std::string period;
    std::string minutes;
    std::string seconds;
    PenaltyType type = PenaltyType::Minor;
    LengthChoice length = LengthChoice::Minor;
};

const std::string& TeamNameOf(Side side, const TeamNames& names);
// Empty for no side.
const std::string& TeamCodeOf(Side side, const TeamCodes& codes);

// A fresh entry from the main menu: no edit under way, the confirmation's
// eight value labels emptied.
void BeginPenaltyEntry(PenaltyState& state);
void EmptyConfirmationLabels(PenaltyConfirmation& confirmation);

// The penalty window's Enter fills the confirmation: a single penalty, the
// first penalty entered again, or a step of a pair. The first step of a pair
// asks for the second penalty with the prompt's text, the home team's name
// in it marked.
struct PenaltyEnterResult {
    std::optional<NamedText> prompt;
    bool refreshLights = true; // not after the first penalty entered again
};
PenaltyEnterResult EnterPenalty(PenaltyState& state, const PenaltyChoices& choices, const TeamNames& names,
    double MinorPenaltyMinutes);

// The prompt's OK: the side the penalty window chooses for the second penalty.
Side SecondPenaltySide(PenaltyState& state, PenaltyType type, Side chosen);

// The confirmation's "Edit Player 1": keeps both lines and gives back what
// the penalty window chooses again for the first penalty (no infraction
// when its text does not give one back).
struct FirstPenaltyChoices {
    Side side = Side::None;
    std::string player;
    std::string infraction;
};
FirstPenaltyChoices EditFirstPenalty(PenaltyState& state);
void EditSecondPenalty(PenaltyState& state);

// Either cancel: the labels emptied and any pair dropped.
void CancelPenaltyEntry(PenaltyState& state);

// The confirmation's Enter: one log line per present penalty, all placed
// before any is written; nullopt, with nothing written, when they do not
// all fit. The confirmation is emptied once written.
std::optional<std::vector<LogLine>> WriteConfirmedPenalties(PenaltyState& state, GameLogGrid& main,
    GameLogGrid& overflow, const TeamCodes& codes);

// The edit buttons' caption: "Edit ", the player's name without its number,
// "'s Penalty".
NamedText EditPenaltyCaption(const std::string& player);

} // namespace tf
