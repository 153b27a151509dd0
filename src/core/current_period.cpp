/*
 * Loads, saves and reads the current period's label. It turns that label and the period lengths
 * into the main menu's lit lamp and minutes caption. It also gives the overtime button its caption
 * and colour, both at start-up and after later loads of the lengths.
 */
#include "core/current_period.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"

namespace tf {

void LoadCurrentPeriod(const DataStore& store, std::string& CurrentPeriod)
{
    loadOrCreate(store, paths::CurrentPeriodFile, {textField(CurrentPeriod)});
}

bool SaveCurrentPeriod(const DataStore& store, const std::string& CurrentPeriod)
{
    return saveText(store, paths::CurrentPeriodFile, CurrentPeriod);
}

bool ReadCurrentPeriod(const DataStore& store, std::string& CurrentPeriod)
{
    return readFields(store, paths::CurrentPeriodFile, {textField(CurrentPeriod)});
}

PeriodLights ShowCurrentPeriod(const std::string& CurrentPeriod, const PeriodLengths& lengths)
{
    PeriodLights lights;
    // A label periodIndexOfLabel does not know gives a negative index, and lights keeps its
    // defaults: nothing lit, caption unchanged.
    int index = periodIndexOfLabel(CurrentPeriod);
    if (index < 0)
        return lights;
    // Index 3 and above all light the "OT" lamp, while the caption still shows that index's own
    // length: index 5 lights 3 and shows minutes[5].
    lights.lit = index < 3 ? index : 3;
    lights.minutesCaption = std::to_string(lengths.minutes[index]);
    return lights;
}

// Overtimes 2 to 11: the caption names the highest one with a length.
static void nameHighestOvertime(const PeriodLengths& lengths, OvertimeButton& button)
{
    // Every overtime with a length overwrites the caption, so the highest one wins: lengths for 2
    // and 4 give "Overtime 4 is Set Up". The yellow flag is left as it came in.
    for (int n = 2; n <= 11; ++n)
        if (lengths.overtime(n) > 0)
            button.caption = "Overtime " + std::to_string(n) + " is Set Up";
}

OvertimeButton LoadPeriodLengthsAtStart(const DataStore& store, PeriodLengths& lengths)
{
    OvertimeButton button;
    // Reads into a copy, so a failed read changes only the minutes in memory and not held or the
    // other fields.
    PeriodLengths read = lengths;
    if (!ReadPeriodLengths(store, read)) {
        // Values read before the failure replace those in memory.
        for (int i = 0; i < PeriodLengths::kCount; ++i)
            lengths.minutes[i] = read.minutes[i];
        // A file left as it is gives the program no lengths; one written
        // anew holds those in memory.
        if (rewrite(store, paths::PeriodLengthsFile, PeriodLengthsWriter(lengths)) != LoadOutcome::Unreadable)
            lengths.held = true;
        return button;
    }
    lengths = read;
    // Only overtime 1 turns the button yellow; the higher overtimes change just the caption.
    if (lengths.overtime(1) > 0) {
        button.caption = "Overtime 1 is Set Up";
        button.yellow = true;
    }
    nameHighestOvertime(lengths, button);
    return button;
}

OvertimeButton OvertimeButtonAfterLoad(const PeriodLengths& lengths, OvertimeButton button)
{
    // A zero length resets the button to its designed look, while a negative one returns the
    // button passed in unchanged through the early return below.
    if (lengths.overtime(1) == 0) {
        button.caption = "Overtime Setup";
        button.yellow = false;
    }
    if (lengths.overtime(1) <= 0)
        return button;
    button.caption = "Overtime 1 is Setup";
    button.yellow = true;
    nameHighestOvertime(lengths, button);
    return button;
}

} // namespace tf
