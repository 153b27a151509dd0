#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tf {

// The infractions of the penalty window's list, in their order.
const std::vector<std::string>& PenaltyInfractions();
// The three-or-more window's infraction boxes: the same and three
// obstruction infractions, in one sorted order.
const std::vector<std::string>& OutbreakInfractions();

// The codes the extras options and boxes add to a penalty text.
namespace extras {
inline constexpr const char* TenMinutes = "+10";
inline constexpr const char* GameMisconduct = "+GMC";
inline constexpr const char* GameDisqualification = "+GDQ";
inline constexpr const char* GameEjection = "+GEJ";
} // namespace extras

// A length in minutes as the penalty texts write it: 2 gives "2", 1.5 gives
// "1.5", 5 gives "5", with a point whatever the locale.
std::string PenaltyLengthText(double minutes);

// Penalty text label sizes: a text longer than this is shown smaller.
inline constexpr std::size_t kLongPenaltyText = 20;
inline constexpr double kPenaltyTextPoints = 24;
inline constexpr double kLongPenaltyTextPoints = 18;

// What a builder of the penalty window makes: the text, the size of its
// label (chosen from the text before a fixed form replaced it), and the type
// a fixed form gives the penalty (empty when none replaced the text).
struct BuiltPenalty {
    std::string text;
    double points = kPenaltyTextPoints;
    std::string fixedType;
    bool operator==(const BuiltPenalty&) const = default;
};

// The single penalty: the infraction, " (", the length, the extras, ")".
BuiltPenalty SinglePenaltyText(std::string_view infraction, std::string_view length, std::string_view extrasCode);
// Each penalty of a pair: the same with two blanks before "(".
BuiltPenalty PairPenaltyText(std::string_view infraction, std::string_view length, std::string_view extrasCode);

// The three-or-more window's extras, in their fixed order "+10", "+GMC", "+GDQ".
std::string OutbreakExtras(bool tenMinutes, bool gameMisconduct, bool gameDisqualification);
// A line of the three-or-more window: the infraction as picked or typed,
// " (", the length, the extras, ")", or a fixed form.
std::string OutbreakPenaltyText(std::string_view infraction, std::string_view length, std::string_view extrasCode);

// The infraction got back from a penalty text: its last four characters cut
// and the rest trimmed (exact only for a one-character length without extras).
std::string InfractionOfPenaltyText(std::string_view text);

} // namespace tf
