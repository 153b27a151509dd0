#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tf {

// One value per line, each line ending in CR LF: texts between double quotes
// (a text may span lines), whole numbers as bare signed 16-bit decimals.
// A double quote inside a text is written doubled and read back as one. A
// value whose line end is missing was cut short and does not read.
class DataReader {
public:
    explicit DataReader(std::string bytes);

    bool atEnd() const;
    // True when the next line is bare and empty, which one stored file
    // tells apart from an empty text between quotes.
    bool atBareLine() const;
    // Both fail (nullopt) at the end of the file or when the next line does
    // not hold a value of that kind; the position is then left unchanged.
    std::optional<std::string> readText();
    std::optional<std::int16_t> readNumber();

private:
    std::string bytes_;
    std::size_t pos_ = 0;
    void skipLineEnd();
};

class DataWriter {
public:
    void text(std::string_view value);
    // An empty value as a bare empty line, the form one stored file uses
    // for "no value"; it reads back as an empty text.
    void textOrBlank(std::string_view value);
    void number(std::int16_t value);
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

std::string quoteText(std::string_view value);

} // namespace tf
