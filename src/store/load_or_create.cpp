#include "store/load_or_create.h"

namespace tf {

// Fields are read in order: a text when field.text is set, else a number. A failure stops partway,
// leaving earlier targets already overwritten and later ones unchanged.
bool readFields(const DataStore& store, std::string_view pathText, const std::vector<Field>& fields)
{
    auto reader = store.open(pathText);
    if (!reader)
        return false;
    for (const Field& field : fields) {
        if (field.text) {
            auto value = reader->readText();
            if (!value)
                return false;
            *field.text = *value;
        } else {
            auto value = reader->readNumber();
            if (!value)
                return false;
            *field.number = *value;
        }
    }
    return true;
}

bool saveText(const DataStore& store, std::string_view pathText, std::string_view text)
{
    DataWriter out;
    out.text(text);
    return store.save(pathText, out);
}

bool saveNumber(const DataStore& store, std::string_view pathText, std::int16_t number)
{
    DataWriter out;
    out.number(number);
    return store.save(pathText, out);
}

DataWriter writeFields(const std::vector<Field>& fields)
{
    DataWriter out;
    for (const Field& field : fields) {
        if (field.text && field.blankWhenEmpty)
            out.textOrBlank(*field.text);
        else if (field.text)
            out.text(*field.text);
        else
            out.number(*field.number);
    }
    return out;
}

// A missing file is never kept aside; the save creates it and the outcome is Created. When
// keepAside fails, nothing is saved, and later saves of these same values bring nothing new.
// save's own result is ignored because the store reports its failures.
LoadOutcome rewrite(const DataStore& store, std::string_view pathText, const DataWriter& values)
{
    bool existed = store.exists(pathText);
    if (existed && !store.keepAside(pathText)) {
        store.standIn(pathText, values);
        return LoadOutcome::Unreadable;
    }
    store.save(pathText, values);
    return existed ? LoadOutcome::Rewritten : LoadOutcome::Created;
}

LoadOutcome loadOrCreate(const DataStore& store, std::string_view pathText, const std::vector<Field>& fields)
{
    if (readFields(store, pathText, fields))
        return LoadOutcome::Read;
    return rewrite(store, pathText, writeFields(fields));
}

// A file that was read is saved again in the form writeFields gives it; the other outcomes were
// already written by rewrite.
LoadOutcome loadAndWriteBack(const DataStore& store, std::string_view pathText, const std::vector<Field>& fields)
{
    LoadOutcome outcome = loadOrCreate(store, pathText, fields);
    if (outcome == LoadOutcome::Read)
        store.save(pathText, writeFields(fields));
    return outcome;
}

namespace {

// Stops at the end of the data or when out reaches bound, leaving any further lines unread. One
// bad text fails the whole read, with the lines before it kept.
bool readLines(DataReader& reader, std::size_t bound, std::vector<std::string>& out)
{
    while (!reader.atEnd() && out.size() < bound) {
        auto value = reader.readText();
        if (!value)
            return false;
        out.push_back(*value);
    }
    return true;
}

} // namespace

bool readList(const DataStore& store, std::string_view pathText, std::size_t bound,
    std::vector<std::string>& out)
{
    // Cleared first, so a file that cannot be opened leaves out empty.
    out.clear();
    auto reader = store.open(pathText);
    return reader && readLines(*reader, bound, out);
}

std::optional<std::vector<std::string>> readListAsLastKnown(
    const DataStore& store, std::string_view pathText, std::size_t bound)
{
    std::vector<std::string> lines;
    // A file that does not refuse saves gives whatever lines were read, even none or a partial
    // list. Only a file left as it is falls back to its last known bytes.
    if (readList(store, pathText, bound, lines) || !store.refusesSaves(pathText))
        return lines;
    auto known = store.asLastKnown(pathText);
    if (!known)
        return std::nullopt;
    lines.clear();
    readLines(*known, bound, lines);
    return lines;
}

bool readWholeList(const DataStore& store, std::string_view pathText, std::size_t bound,
    std::vector<std::string>& out)
{
    // One line past the bound tells a longer file.
    return readList(store, pathText, bound + 1, out) && out.size() <= bound;
}

// Failures are ignored, so the caller gets the lines read before any failure, or none.
std::vector<std::string> readListUpTo(const DataStore& store, std::string_view pathText, std::size_t bound)
{
    std::vector<std::string> lines;
    readList(store, pathText, bound, lines);
    return lines;
}

DataWriter listWriter(const std::vector<std::string>& lines)
{
    DataWriter out;
    for (const std::string& line : lines)
        out.text(line);
    return out;
}

// out may be null. On any failed read, out receives linesWhenCreated, even when the outcome is
// Unreadable.
LoadOutcome loadListOrCreate(const DataStore& store, std::string_view pathText, std::size_t bound,
    std::vector<std::string>* out, const std::vector<std::string>& linesWhenCreated)
{
    std::vector<std::string> lines;
    if (readList(store, pathText, bound, lines)) {
        if (out)
            *out = std::move(lines);
        return LoadOutcome::Read;
    }
    if (out)
        *out = linesWhenCreated;
    return rewrite(store, pathText, listWriter(linesWhenCreated));
}

} // namespace tf
