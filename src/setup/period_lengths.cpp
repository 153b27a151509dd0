#include "setup/period_lengths.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"

#include <algorithm>

namespace tf {

int periodIndexOfLabel(const std::string& label)
{
    if (label == "1" || label == "2" || label == "3")
        return label[0] - '1';
    if (label == "OT")
        return 3;
    for (int n = 2; n <= 11; ++n)
        if (label == "OT" + std::to_string(n))
            return n + 2;
    return -1;
}

bool ReadPeriodLengths(const DataStore& store, PeriodLengths& lengths)
{
    std::int16_t gameLength = 0;
    std::vector<Field> fields;
    for (auto& m : lengths.minutes)
        fields.push_back(numberField(m));
    fields.push_back(numberField(gameLength));
    bool ok = readFields(store, paths::PeriodLengthsFile, fields);
    if (ok)
        lengths.GameLengthSeconds = gameLength;
    return ok;
}

DataWriter PeriodLengthsWriter(const PeriodLengths& lengths)
{
    DataWriter out;
    for (auto m : lengths.minutes)
        out.number(m);
    // The file holds a 16-bit number; a longer game is kept at its largest.
    out.number(static_cast<std::int16_t>(std::min<std::int32_t>(lengths.GameLengthSeconds, 32767)));
    return out;
}

bool SavePeriodLengths(const DataStore& store, const PeriodLengths& lengths)
{
    return store.save(paths::PeriodLengthsFile, PeriodLengthsWriter(lengths));
}

} // namespace tf
