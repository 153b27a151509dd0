#pragma once

#include "store/data_store.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// One value of a fixed file layout, bound to where it lives in memory.
struct Field {
    std::string* text = nullptr;
    std::int16_t* number = nullptr;
    bool blankWhenEmpty = false; // an empty text is written as a bare line
};

inline Field textField(std::string& value) { return Field{&value, nullptr, false}; }
inline Field numberField(std::int16_t& value) { return Field{nullptr, &value, false}; }

template <std::size_t N>
std::vector<Field> textFields(std::array<std::string, N>& values)
{
    std::vector<Field> fields;
    for (auto& v : values)
        fields.push_back(textField(v));
    return fields;
}

// Saves a file of one text.
bool saveText(const DataStore& store, std::string_view pathText, std::string_view text);
// Saves a file of one number.
bool saveNumber(const DataStore& store, std::string_view pathText, std::int16_t number);

// Unreadable: the file exists but could not be read nor kept aside; it is
// left as it is and the values in memory stand.
enum class LoadOutcome { Read, Created, Rewritten, Unreadable };

// Reads the fields in order, each read value replacing its field; true when
// all were read.
bool readFields(const DataStore& store, std::string_view pathText, const std::vector<Field>& fields);

DataWriter writeFields(const std::vector<Field>& fields);

// Saves a record through the function that lists its fields.
template <class Record, class FieldsOf>
bool saveRecord(const DataStore& store, std::string_view pathText, const Record& record, FieldsOf fieldsOf)
{
    Record copy = record;
    return store.save(pathText, writeFields(fieldsOf(copy)));
}

// Writes a file anew after a failed read: an existing (damaged) file is kept
// aside first, and left alone when it cannot be.
LoadOutcome rewrite(const DataStore& store, std::string_view pathText, const DataWriter& values);

// The start-up rule for a fixed layout: read the file; when it is missing,
// cut short or holds a value of the wrong kind, write it anew from memory
// (values read before the failure included).
LoadOutcome loadOrCreate(const DataStore& store, std::string_view pathText, const std::vector<Field>& fields);

// As loadOrCreate, but a file read whole is written back as well, so that
// it always exists afterwards in its exact layout.
LoadOutcome loadAndWriteBack(const DataStore& store, std::string_view pathText, const std::vector<Field>& fields);

// The start-up rule for a list file: read up to `bound` texts (a longer file
// is read to the bound and left as it is); when it is missing or unreadable,
// write it anew with `linesWhenCreated` (one empty text unless said otherwise).
LoadOutcome loadListOrCreate(const DataStore& store, std::string_view pathText, std::size_t bound,
    std::vector<std::string>* out = nullptr,
    const std::vector<std::string>& linesWhenCreated = {std::string()});

// Reads every text of a list file up to `bound`; false when it is missing or
// unreadable.
bool readList(const DataStore& store, std::string_view pathText, std::size_t bound,
    std::vector<std::string>& out);
// The same, but false as well for a file longer than `bound`, which is taken
// as none.
bool readWholeList(const DataStore& store, std::string_view pathText, std::size_t bound,
    std::vector<std::string>& out);
// The same as readList, for a reader that takes whatever is there: a missing file gives
// none, and what stands before a spoilt value is kept.
std::vector<std::string> readListUpTo(const DataStore& store, std::string_view pathText, std::size_t bound);

// The lines as readListUpTo gives them, for a reader that has held none of
// them yet in the run: a file left as it is gives what it held when last read
// or written in the run; nullopt when it was never known.
std::optional<std::vector<std::string>> readListAsLastKnown(
    const DataStore& store, std::string_view pathText, std::size_t bound);

DataWriter listWriter(const std::vector<std::string>& lines);

} // namespace tf
