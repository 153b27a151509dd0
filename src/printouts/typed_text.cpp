/*
 * Splits sheet texts into the sheet's own wording and the parts the scorekeeper typed, as
 * NamedText pieces that printFitted can shorten selectively. rosterRowText and officialText find
 * the typed span within a line, and ownTypedOwn cuts the line around that span. typedTexts marks
 * whole texts as typed, and printFittedLines stacks fitted lines one below another.
 */
#include "printouts/typed_text.h"

#include "core/characters.h"
#include "print/fitted_text.h"

namespace tf {

namespace {

// The line as its own words, typed part and own words again; empty parts left out.
NamedText ownTypedOwn(const std::string& line, std::size_t typedStart, std::size_t typedEnd)
{
    NamedText text;
    for (TextPiece piece : {TextPiece{line.substr(0, typedStart)},
             TextPiece{line.substr(typedStart, typedEnd - typedStart), true}, TextPiece{line.substr(typedEnd)}})
        if (!piece.text.empty())
            text.push_back(std::move(piece));
    return text;
}

} // namespace

NamedText rosterRowText(const std::string& row)
{
    const std::vector<std::string> chars = characters(row);
    // The typed part starts after the first three characters only when the third is a blank. Its
    // offset is the byte length of those three characters, because characters splits by character,
    // not by byte.
    const std::size_t start = chars.size() > 2 && chars[2] == " " ? joinCharacters(chars, 0, 3).size() : 0;
    // The name ends at the first run of two blanks, or at the row's end, with trailing blanks
    // trimmed. For example, "07 Ann  Jr  D" gives start 3 and end 6, so only "Ann" is typed.
    std::size_t end = std::min(row.find("  ", start), row.size());
    while (end > start && row[end - 1] == ' ')
        --end;
    return ownTypedOwn(row, start, end);
}

NamedText officialText(const std::string& line)
{
    const std::size_t role = line.starts_with('(') ? line.find(") ") : std::string::npos;
    // The offset role + 2 skips ") ". A line with no ") " after its "(" is typed whole.
    return ownTypedOwn(line, role == std::string::npos ? 0 : role + 2, line.size());
}

std::vector<NamedText> typedTexts(const std::vector<std::string>& texts)
{
    std::vector<NamedText> lines;
    for (const std::string& text : texts)
        lines.push_back({{text, true}});
    return lines;
}

void printFittedLines(Printer& printer, double x, double y, const std::vector<NamedText>& lines, double room)
{
    for (const NamedText& line : lines) {
        printFitted(printer, x, y, line, room);
        // Each line starts at the y that the previous fitted line left the printer at.
        y = printer.currentY();
    }
}

} // namespace tf
