/*
 * Reads and writes the one-value-per-line data format. The reader walks a byte string with a
 * single position: each read either takes a whole value with its line end or fails and leaves the
 * position where it was. The writer appends quoted texts, bare empty lines and decimal numbers,
 * each ending in CR LF.
 */
#include "store/data_file.h"

#include <charconv>

namespace tf {

namespace {
constexpr std::string_view kLineEnd = "\r\n";

// Every value the program writes ends with CR LF (a bare LF is taken too);
// a last value without its line end was cut short.
bool isLineEndAt(const std::string& s, std::size_t i)
{
    // At i, a lone LF or a CR followed by LF counts as a line end; a CR without an LF after it
    // does not, and an index at or past the end gives false.
    return i < s.size() && (s[i] == '\n' || (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n'));
}
} // namespace

DataReader::DataReader(std::string bytes) : bytes_(std::move(bytes)) {}

bool DataReader::atEnd() const { return pos_ >= bytes_.size(); }

bool DataReader::atBareLine() const { return !atEnd() && isLineEndAt(bytes_, pos_); }

void DataReader::skipLineEnd()
{
    // Steps over a CR, then an LF, whichever are present.
    if (pos_ < bytes_.size() && bytes_[pos_] == '\r')
        ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n')
        ++pos_;
}

std::optional<std::string> DataReader::readText()
{
    if (atEnd())
        return std::nullopt;
    if (isLineEndAt(bytes_, pos_)) { // a bare empty line holds an empty text
        skipLineEnd();
        return std::string();
    }
    if (bytes_[pos_] != '"')
        return std::nullopt;
    std::string value;
    std::size_t i = pos_ + 1;
    while (i < bytes_.size()) {
        char c = bytes_[i];
        if (c == '"') {
            // A doubled quote stands for one literal quote, so "a""b" reads as a"b; line breaks
            // between the quotes are kept in the value.
            if (i + 1 < bytes_.size() && bytes_[i + 1] == '"') {
                value += '"';
                i += 2;
                continue;
            }
            // The closing quote must be followed directly by a line end: "ab"x fails, and so does
            // a closing quote at the very end of the file.
            if (!isLineEndAt(bytes_, i + 1))
                return std::nullopt;
            pos_ = i + 1;
            skipLineEnd();
            return value;
        }
        value += c;
        ++i;
    }
    return std::nullopt; // no closing quote: the file was cut short
}

std::optional<std::int16_t> DataReader::readNumber()
{
    if (atEnd())
        return std::nullopt;
    std::size_t end = pos_;
    // The number is the whole line up to a CR or LF; a last line with no line end fails.
    while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n')
        ++end;
    if (!isLineEndAt(bytes_, end))
        return std::nullopt;
    const char* first = bytes_.data() + pos_;
    const char* last = bytes_.data() + end;
    if (first == last)
        return std::nullopt;
    std::int16_t value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // from_chars has to take the whole line and the value has to fit in 16 bits: "40000", "12a", "
    // 5" and "+5" all fail.
    if (ec != std::errc() || ptr != last)
        return std::nullopt;
    pos_ = end;
    skipLineEnd();
    return value;
}

std::string quoteText(std::string_view value)
{
    std::string out = "\"";
    for (char c : value) {
        if (c == '"')
            out += "\"\"";
        else
            out += c;
    }
    out += '"';
    return out;
}

void DataWriter::text(std::string_view value)
{
    bytes_ += quoteText(value);
    bytes_ += kLineEnd;
}

void DataWriter::textOrBlank(std::string_view value)
{
    if (value.empty())
        bytes_ += kLineEnd;
    else
        text(value);
}

void DataWriter::number(std::int16_t value)
{
    // to_string writes plain decimal with a leading minus when negative, which readNumber reads
    // back.
    bytes_ += std::to_string(value);
    bytes_ += kLineEnd;
}

} // namespace tf
