/*
 * Maps period labels to length indexes and back, reads and writes the fourteen lengths and the
 * game length, and turns the period-lengths window's texts into lengths. Both reading and writing
 * take the minutes first in index order, then the game length. EnterPeriodLengths parses each box
 * with lengthOfBox, sums the game length with gameLengthOf and picks the current period with
 * lastOvertimeSetUp.
 */
#include "setup/period_lengths.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace tf {

int periodIndexOfLabel(const std::string& label)
{
    // "1" to "3" give 0 to 2, "OT" gives 3 and "OT2" to "OT11" give 4 to 13, e.g. "OT5" gives 7;
    // "OT1" matches nothing here and gives -1.
    if (label == "1" || label == "2" || label == "3")
        return label[0] - '1';
    if (label == "OT")
        return 3;
    for (int n = 2; n <= 11; ++n)
        if (label == "OT" + std::to_string(n))
            return n + 2;
    return -1;
}

int overtimeNumber(const std::string& label)
{
    // Checked first because periodIndexOfLabel gives -1 for "OT1". The others take their index
    // minus 2, so "OT" gives 1 and "OT5" gives 5, while a period or an unknown label is floored to
    // 0.
    if (label == "OT1")
        return 1;
    return std::max(periodIndexOfLabel(label) - 2, 0);
}

std::string periodLabelOf(int index)
{
    // The inverse of periodIndexOfLabel: index 3 gives "OT", never "OT1", and 13 gives "OT11".
    if (index < 3)
        return std::to_string(index + 1);
    if (index == 3)
        return "OT";
    return "OT" + std::to_string(index - 2);
}

bool ReadPeriodLengths(const DataStore& store, PeriodLengths& lengths)
{
    std::int16_t gameLength = 0;
    std::vector<Field> fields;
    for (auto& m : lengths.minutes)
        fields.push_back(numberField(m));
    fields.push_back(numberField(gameLength));
    bool ok = readFields(store, paths::PeriodLengthsFile, fields);
    // The game length and held change only when every field was read.
    if (ok) {
        lengths.GameLengthSeconds = gameLength;
        lengths.held = true;
    }
    return ok;
}

static std::int16_t clampTo16Bits(double value)
{
    constexpr double low = std::numeric_limits<std::int16_t>::min();
    constexpr double high = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(value, low, high));
}

DataWriter PeriodLengthsWriter(const PeriodLengths& lengths)
{
    DataWriter out;
    // Written in the order ReadPeriodLengths reads: the fourteen minutes, then the game length.
    for (auto m : lengths.minutes)
        out.number(m);
    // The file holds a 16-bit number; a longer game is kept at its largest.
    out.number(clampTo16Bits(lengths.GameLengthSeconds));
    return out;
}

bool SavePeriodLengths(const DataStore& store, const PeriodLengths& lengths)
{
    return store.save(paths::PeriodLengthsFile, PeriodLengthsWriter(lengths));
}

std::int32_t gameLengthOf(const PeriodLengths& lengths)
{
    std::int32_t minutes = 0;
    for (auto m : lengths.minutes)
        minutes += m;
    // E.g. three 20-minute periods and no overtime give 60 x 60 = 3600 seconds.
    return 60 * minutes;
}

PeriodLengths fixedPeriodLengths(int minutes)
{
    PeriodLengths lengths;
    for (int i = 0; i < 3; ++i)
        lengths.minutes[i] = static_cast<std::int16_t>(minutes);
    lengths.GameLengthSeconds = gameLengthOf(lengths);
    lengths.held = true;
    return lengths;
}

std::int16_t lengthOfBox(const std::string& text)
{
    std::string compact;
    // Blanks are dropped anywhere in the text, not only at its start, so "1 5" reads as 15.
    for (char c : text)
        if (c != ' ' && c != '\t')
            compact += c;
    std::size_t i = 0;
    bool negative = false;
    if (i < compact.size() && (compact[i] == '-' || compact[i] == '+'))
        negative = compact[i++] == '-';
    double value = 0;
    bool digits = false;
    for (; i < compact.size() && std::isdigit(static_cast<unsigned char>(compact[i])); ++i, digits = true)
        value = value * 10 + (compact[i] - '0');
    if (i < compact.size() && compact[i] == '.') {
        double scale = 0.1;
        for (++i; i < compact.size() && std::isdigit(static_cast<unsigned char>(compact[i])); ++i, digits = true) {
            value += (compact[i] - '0') * scale;
            scale /= 10;
        }
    }
    // A sign with no digit, or no number at all, gives 0. ".5" counts as a number and floors to 0,
    // and "-2.5" floors to -3.
    if (!digits)
        return 0;
    return clampTo16Bits(std::floor(negative ? -value : value));
}

std::optional<std::string> lastOvertimeSetUp(const PeriodLengths& lengths)
{
    std::optional<std::string> label;
    for (int n = 1; n <= 11; ++n)
        if (lengths.overtime(n) >= 1 && (n == 11 || lengths.overtime(n + 1) == 0))
            label = periodLabelOf(n + 2);
    return label;
}

PeriodLengthsEntry EnterPeriodLengths(const std::array<std::string, PeriodLengths::kCount>& boxes)
{
    PeriodLengthsEntry entry;
    for (int i = 0; i < PeriodLengths::kCount; ++i)
        entry.lengths.minutes[i] = lengthOfBox(boxes[i]);
    entry.lengths.GameLengthSeconds = gameLengthOf(entry.lengths);
    entry.lengths.held = true;
    entry.currentPeriod = lastOvertimeSetUp(entry.lengths);
    return entry;
}

} // namespace tf
