#include "penalties/penalty_entry.h"

#include "penalties/penalty_placement.h"
#include "penalties/penalty_text.h"
#include "scoring/goal_lines.h"
#include "setup/sorted_list.h"

namespace tf {

namespace {

constexpr double kMajorMinutes = 5;
constexpr std::size_t kPlayerNumber = 3; // two digits and a blank

// These three types need two penalties and go through multPenalties.
bool isPair(PenaltyType type)
{
    return type == PenaltyType::DoubleMinor || type == PenaltyType::CoincidentalMinors
        || type == PenaltyType::CoincidentalMajors;
}

const char* pairTypeLabel(PenaltyType type)
{
    switch (type) {
    case PenaltyType::CoincidentalMinors: return "Coincidental Minors";
    case PenaltyType::CoincidentalMajors: return "Coincidental Majors";
    default: return "Double Minor or Multiple Penalties";
    }
}

// Coincidental minors ask for the home side, matching SecondPenaltySide, which puts the second
// penalty on Home.
NamedText secondPenaltyPrompt(PenaltyType type, const TeamNames& names)
{
    switch (type) {
    case PenaltyType::DoubleMinor: return {{"Please Enter the Second Penalty"}};
    case PenaltyType::CoincidentalMinors:
        return {{"Next, select "}, {names.HomeTeamName, true}, {" and Enter the Penalty Assessed to "},
            {names.HomeTeamName, true}};
    default: return {{"Enter Offsetting Penalty or Second Penalty"}};
    }
}

// The period and time shared by both lines.
void fillTime(PenaltyConfirmation& v, const PenaltyChoices& c)
{
    v.period = c.period;
    v.time = ElapsedTimeText(c.minutes, c.seconds);
}

// A line's labels emptied; its points stay, and with them the empty label's font.
void clearLine(ConfirmedPenalty& line)
{
    line.side = Side::None;
    line.team.clear();
    line.player.clear();
    line.text.clear();
}

void fillSide(ConfirmedPenalty& line, const PenaltyChoices& c, const TeamNames& names)
{
    line.side = c.side;
    line.team = TeamNameOf(c.side, names);
}

// A single minor or major, or the first penalty entered again, into line 1.
void singlePenalty(PenaltyState& state, const PenaltyChoices& c, const TeamNames& names, double minor)
{
    PenaltyConfirmation& v = state.confirmation;
    fillTime(v, c);
    v.first.player = c.player;
    // The length comes from this call's choice: Five gives 5 minutes, and anything else gives the
    // setup's minor length.
    std::string length = PenaltyLengthText(LengthMinutes(c.length, minor));
    BuiltPenalty built = SinglePenaltyText(c.infraction, length, state.PenaltyExtras);
    v.first.text = built.text;
    v.first.points = built.points;
    // Only Major and Minor set a label here; other types keep the label EnterPenalty left, and a
    // fixed type from the text builder overrides either.
    if (c.type == PenaltyType::Major)
        v.typeLabel = "Major Penalty";
    else if (c.type == PenaltyType::Minor)
        v.typeLabel = "Minor Penalty";
    fillSide(v.first, c, names);
    if (!built.fixedType.empty())
        v.typeLabel = built.fixedType;
    v.editPlayer2Shown = false;
    v.editPlayer1Shown = true;
    v.editPlayer1Caption = EditPenaltyCaption(c.player);
}

// One step of a pair: the first penalty into line 1, or, once the prompt
// was answered, the second into line 2; each step takes the time anew.
std::optional<NamedText> multPenalties(PenaltyState& state, const PenaltyChoices& c, const TeamNames& names)
{
    PenaltyConfirmation& v = state.confirmation;
    fillTime(v, c);
    // Pair lengths use ChosenPenaltyMinutes, the last length chosen in any call, not necessarily
    // this call's choice.
    BuiltPenalty built = PairPenaltyText(c.infraction, PenaltyLengthText(state.ChosenPenaltyMinutes),
        state.PenaltyExtras);
    ConfirmedPenalty& line = state.PenaltyPairStep == 2 ? v.second : v.first;
    line.player = c.player;
    line.text = built.text;
    line.points = built.points;
    fillSide(line, c, names);
    if (state.PenaltyPairStep != 2) {
        state.PenaltyPairStep = 2;
        return secondPenaltyPrompt(c.type, names);
    }
    // Both penalties are in, so both edit buttons show; the step stays 2 until the entry is
    // written or cancelled.
    v.editPlayer1Shown = true;
    v.editPlayer2Shown = true;
    v.editPlayer1Caption = EditPenaltyCaption(v.first.player);
    v.editPlayer2Caption = EditPenaltyCaption(v.second.player);
    return std::nullopt;
}

} // namespace

double LengthMinutes(LengthChoice length, double MinorPenaltyMinutes)
{
    // None also maps to the minor length, which is why EnterPenalty checks for None before
    // calling.
    return length == LengthChoice::Five ? kMajorMinutes : MinorPenaltyMinutes;
}

const std::string& TeamNameOf(Side side, const TeamNames& names)
{
    // A static empty string lets Side::None return a reference that outlives the call.
    static const std::string none;
    return side == Side::Home ? names.HomeTeamName : side == Side::Visiting ? names.VisitingTeamName : none;
}

const std::string& TeamCodeOf(Side side, const TeamCodes& codes)
{
    static const std::string none;
    return side == Side::Home ? codes.HomeTeamCode : side == Side::Visiting ? codes.VisitingTeamCode : none;
}

void EmptyConfirmationLabels(PenaltyConfirmation& v)
{
    v.period.clear();
    v.time.clear();
    clearLine(v.first);
    clearLine(v.second);
}

void BeginPenaltyEntry(PenaltyState& state)
{
    state.PenaltyEditMode = 0;
    EmptyConfirmationLabels(state.confirmation);
}

PenaltyEnterResult EnterPenalty(PenaltyState& state, const PenaltyChoices& c, const TeamNames& names,
    double MinorPenaltyMinutes)
{
    // An unchosen length keeps the previous minutes; for example, a second pair penalty entered
    // without a length reuses the first one's.
    if (c.length != LengthChoice::None)
        state.ChosenPenaltyMinutes = LengthMinutes(c.length, MinorPenaltyMinutes);
    PenaltyConfirmation& v = state.confirmation;
    v.typeLabel.clear();

    if (state.PenaltyEditMode == 1) {
        singlePenalty(state, c, names, MinorPenaltyMinutes);
        v.second = state.KeptPenalty2;
        if (c.type == PenaltyType::CoincidentalMinors || c.type == PenaltyType::CoincidentalMajors)
            v.editPlayer2Shown = true;
        if (!isPair(c.type))
            clearLine(v.second);
        return {std::nullopt, false};
    }

    // Modes 0 and 2 take the normal path, and the result defaults to no prompt.
    PenaltyEnterResult result;
    if (isPair(c.type)) {
        result.prompt = multPenalties(state, c, names);
        v.typeLabel = pairTypeLabel(c.type);
    } else {
        singlePenalty(state, c, names, MinorPenaltyMinutes);
    }
    return result;
}

Side SecondPenaltySide(PenaltyState& state, PenaltyType type, Side chosen)
{
    state.PenaltyPairStep = 2;
    // A double minor stays with the chosen side; coincidental penalties start the second on Home,
    // as the prompt asks.
    return type == PenaltyType::DoubleMinor ? chosen : Side::Home;
}

FirstPenaltyChoices EditFirstPenalty(PenaltyState& state)
{
    state.PenaltyEditMode = 1;
    state.KeptPenalty1 = state.confirmation.first;
    state.KeptPenalty2 = state.confirmation.second;
    const ConfirmedPenalty& kept = state.KeptPenalty1;
    return {kept.side, kept.player, InfractionOfPenaltyText(kept.text)};
}

void EditSecondPenalty(PenaltyState& state) { state.PenaltyEditMode = 2; }

void CancelPenaltyEntry(PenaltyState& state)
{
    EmptyConfirmationLabels(state.confirmation);
    state.PenaltyPairStep = 0;
}

std::optional<std::vector<LogLine>> WriteConfirmedPenalties(PenaltyState& state, GameLogGrid& main,
    GameLogGrid& overflow, const TeamCodes& codes)
{
    PenaltyConfirmation& v = state.confirmation;
    // Places are asked for only the lines that hold a penalty; if placing fails, nothing is
    // written and the state is left as it was.
    auto places = PlaceConfirmedPenalties(main, overflow, v.first.present(), v.second.present());
    if (!places)
        return std::nullopt;
    auto place = places->begin();
    for (const ConfirmedPenalty* line : {&v.first, &v.second}) {
        if (!line->present())
            continue;
        WriteLineAt(main, overflow, *place++,
            PenaltyLogLine(TeamCodeOf(line->side, codes), CleanPlayerText(line->player), line->text, v.period,
                v.time));
    }
    state.PenaltyPairStep = 0;
    v = PenaltyConfirmation{}; // the window is closed
    return places;
}

NamedText EditPenaltyCaption(const std::string& player)
{
    // The first three characters hold the number, so "12 Smith" gives Smith, and a text of three
    // characters or fewer gives an empty name.
    std::string name = player.size() <= kPlayerNumber ? std::string() : trimBlanks(player.substr(kPlayerNumber));
    return {{"Edit "}, {name, true}, {"'s Penalty"}};
}

} // namespace tf
