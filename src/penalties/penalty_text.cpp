/*
 * Builds the penalty texts of the penalty windows and lists their infractions. Each builder writes
 * the general form: infraction, separator, then length and extras in brackets. It sizes the label
 * from that form, then lets a table of fixed forms replace the text for certain infractions. The
 * single table also gives a type. InfractionOfPenaltyText goes the other way when a penalty is
 * edited.
 */
#include "penalties/penalty_text.h"

#include "setup/sorted_list.h"

#include <algorithm>
#include <charconv>

namespace tf {

namespace {

// One infraction whose text is fixed, whatever length and extras were chosen.
struct FixedForm {
    const char* infraction;
    const char* text;
    const char* type; // the single penalty's type
};

// The misconduct-only infractions: their own texts replace the built one.
constexpr FixedForm kSingleForms[] = {
    {"Misconduct (10 Min only)", "10 MinMiscnd (0+10)", "Misconduct Penalty"},
    {"Game Disqualification (Only)", "Game DQ (0+GDQ)", "Game Disqualification"},
    {"Game Misconduct (Only)", "Game MC (0+GMC)", "Game Misconduct"},
    {"Misconduct (2 Minutes)", "Misconduct (2)", "Minor Penalty"},
};

constexpr FixedForm kPairForms[] = {
    {"Misconduct (10 Min only)", "10 Min Miscond (0+10)", ""},
    {"Game Disqualification (Only)", "Game DQ (0+GDQ)", ""},
    {"Game Misconduct (Only)", "Game MC (0+GMC)", ""},
    {"Misconduct (2 Minutes)", "Misconduct (2)", ""},
};

// The typed keys first, then the list items whose general form the log's
// format check would refuse.
constexpr FixedForm kOutbreakForms[] = {
    {"Misconduct (10 Min only)", "Misconduct (0+10)", ""},
    {"Game EJ", "Game EJ (0+GEJ)", ""},
    {"Game MC", "Game MC (0+GMC)", ""},
    {"Game DQ", "Game DQ (0+GDQ)", ""},
    {"Game Misconduct (Only)", "Game MC (0+GMC)", ""},
    {"Game Disqualification (Only)", "Game DQ (0+GDQ)", ""},
};

// Exact, case-sensitive match on the whole infraction text; nullptr when the table lacks it.
template <std::size_t N>
const FixedForm* fixedFormOf(const FixedForm (&forms)[N], std::string_view infraction)
{
    for (const FixedForm& form : forms)
        if (infraction == form.infraction)
            return &form;
    return nullptr;
}

std::string generalForm(std::string_view infraction, std::string_view separator, std::string_view length,
    std::string_view extrasCode)
{
    std::string text(infraction);
    text += separator;
    text += '(';
    text += length;
    text += extrasCode;
    text += ')';
    return text;
}

template <std::size_t N>
BuiltPenalty build(const FixedForm (&forms)[N], std::string_view separator, std::string_view infraction,
    std::string_view length, std::string_view extrasCode)
{
    BuiltPenalty built;
    built.text = generalForm(infraction, separator, length, extrasCode);
    // The size comes from the general form even when a fixed form replaces it. "Unsprts Condct
    // (2+10)" is 21 characters, over 20, so it is shown at 18 points.
    if (built.text.size() > kLongPenaltyText)
        built.points = kLongPenaltyTextPoints;
    if (const FixedForm* form = fixedFormOf(forms, infraction)) {
        built.text = form->text;
        built.fixedType = form->type;
    }
    return built;
}

} // namespace

const std::vector<std::string>& PenaltyInfractions()
{
    static const std::vector<std::string> list = {"Bench Penalty", "Boarding", "Body Checking", "Butt-Ending",
        "Charging", "Chckng Behnd", "Chckng Goaltndr", "Checking", "Clipping", "Cross Checking", "Delay of Game",
        "Elbowing", "Face Masking", "Fighting", "Five Penalties", "Game Disqualification (Only)",
        "Game Misconduct (Only)", "Head Butting", "Head Contact", "High Sticking", "Holding", "Holding Stick",
        "Hooking", "Illegal Equipment", "Instigation", "Interference", "Kneeing", "Leg Checking",
        "Misconduct (10 Min only)", "Misconduct (2 Minutes)", "Roughing", "Roughing Goalie", "Slashing",
        "Spearing", "Thrown Stick", "Too Mny Playrs", "Tripping", "Unsprts Condct"};
    return list;
}

const std::vector<std::string>& OutbreakInfractions()
{
    static const std::vector<std::string> list = [] {
        std::vector<std::string> all = PenaltyInfractions();
        // The three obstruction items go right after "Misconduct (2 Minutes)", where they sort, so
        // the list stays in order.
        auto after = std::find(all.begin(), all.end(), "Misconduct (2 Minutes)") + 1;
        all.insert(after, {"Obstr Holding", "Obstr Hooking", "Obstr Interfere"});
        return all;
    }();
    return list;
}

std::string PenaltyLengthText(double minutes)
{
    char buffer[32];
    // to_chars uses no locale and writes the shortest form that reads back as the same value; an
    // error gives an empty string.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, minutes);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

BuiltPenalty SinglePenaltyText(std::string_view infraction, std::string_view length, std::string_view extrasCode)
{
    return build(kSingleForms, " ", infraction, length, extrasCode);
}

BuiltPenalty PairPenaltyText(std::string_view infraction, std::string_view length, std::string_view extrasCode)
{
    // The single form differs only in its two blanks and in using the pair table, whose texts
    // carry no type.
    return build(kPairForms, "  ", infraction, length, extrasCode);
}

std::string OutbreakExtras(bool tenMinutes, bool gameMisconduct, bool gameDisqualification)
{
    std::string code;
    // Codes follow this fixed order, whatever order the boxes were ticked in: all three give
    // "+10+GMC+GDQ".
    if (tenMinutes)
        code += extras::TenMinutes;
    if (gameMisconduct)
        code += extras::GameMisconduct;
    if (gameDisqualification)
        code += extras::GameDisqualification;
    return code;
}

std::string OutbreakPenaltyText(std::string_view infraction, std::string_view length, std::string_view extrasCode)
{
    // The outbreak table gives no type, so only the text is kept.
    return build(kOutbreakForms, " ", infraction, length, extrasCode).text;
}

std::string InfractionOfPenaltyText(std::string_view text)
{
    // Example: "Boarding (2)" loses " (2)" to give "Boarding". The pair text "Boarding  (2)"
    // leaves a trailing blank that the trim removes. "Boarding (2+10)" gives "Boarding (2".
    constexpr std::size_t kLengthPart = 4; // " (2)" and the like
    if (text.size() < kLengthPart)
        return std::string();
    return trimBlanks(text.substr(0, text.size() - kLengthPart));
}

} // namespace tf
