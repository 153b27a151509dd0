#pragma once

#include "core/named_text.h"
#include "print/page.h"

#include <string>
#include <vector>

namespace tf {

// The texts of the pregame sheets with the parts the scorekeeper typed
// marked as names, so that printFitted shortens those parts and only those.

// A roster row as a sheet prints it ("07 Liam Kowalczyk-Brandt    Jr  D", or
// its number and name alone): the two-character number and its blank, and
// whatever follows the name from the first two blanks in a row (the grade
// and position, or trailing blanks), are the sheet's own; a row without a
// number is all name.
NamedText rosterRowText(const std::string& row);

// A game official as listed: a leading role in parentheses with its blank
// ("(Ref) ") is the sheet's own, the rest typed.
NamedText officialText(const std::string& line);

// Each text typed whole.
std::vector<NamedText> typedTexts(const std::vector<std::string>& texts);

// Prints each line fitted into `room` at x, one line of the printer's font
// below the last, the first at y, as Printer::printLines places its texts.
void printFittedLines(Printer& printer, double x, double y, const std::vector<NamedText>& lines, double room);

} // namespace tf
