#pragma once

#include "core/named_text.h"
#include "core/text_fit.h"
#include "print/page.h"

#include <string>
#include <vector>

namespace tf {

// A printed text that holds team names is printed by the rule of
// core/text_fit.h in its room: up to the next text of its line, or the
// printable edge of Letter paper.

// What a text keeps clear before the next text or rule of its line, in twips.
inline constexpr double kGapBeforeNextText = 100;

// The room of a text at x: up to the next text (or rule) of its line at
// nextX, or up to the printable edge of Letter paper.
constexpr double roomBefore(double x, double nextX) { return nextX - kGapBeforeNextText - x; }
constexpr double roomToEdge(double x) { return kLetterPrintableWidth - x; }

// The size at which a text fits `room` twips (fittingPoints): the font's
// own while it fits, else the largest smaller size in tenths of a point that
// fits, and kSmallestFitPoints when none does (or the font is no larger).
double FittingSize(const FontMetrics& metrics, const PrintFont& font, const std::string& text, double room);

// The line in the largest size that fits (FittingSize, or down to
// `smallest`), as fittedText fits it: when even the smallest is too wide,
// the pieces that have a shorter form take it, and when that is not enough,
// the names longer than some width are shortened to that width with "…"
// (the longest give way first, each keeping at least its first letter), the
// other words kept whole; when not even that fits, the whole line is cut at
// its end with "…".
FittedText FitText(const FontMetrics& metrics, const PrintFont& font, const NamedText& line, double room,
    double smallest = kSmallestFitPoints);

// Prints the line fitted into `room` with the top left of its line at
// (x, y), and ends the line as the printer's own font would, so that what
// is printed below keeps its place; the font size stays the printer's.
void printFitted(Printer& printer, double x, double y, const NamedText& line, double room);
// Prints the line fitted into `room` at the current position and leaves the
// position at its right end, as Printer::printOn does; the font size stays
// the printer's.
void printFittedOn(Printer& printer, const NamedText& line, double room);

// A line holds some room above its letters: in the sheets' face the
// capitals begin about a fifth of a line below its top.
inline constexpr double kRoomAboveLetters = 0.19;
// Where the letters of a text whose line's top is at y, in the printer's
// font at `points`, begin: a list above it may end there.
double lettersTop(const Printer& printer, double y, double points);

// Each text typed whole.
std::vector<NamedText> typedTexts(const std::vector<std::string>& texts);
// Prints each line fitted into `room` at x, one line of the printer's font
// below the last, the first at y, as Printer::printLines places its texts.
void printFittedLines(Printer& printer, double x, double y, const std::vector<NamedText>& lines, double room);
// Prints the lines as printFittedLines does while they all end above
// `bottom` in the printer's own size. A longer list takes the layout in
// which its lines are printed largest: in smaller type, down to
// kSmallestFitPoints, or in columns side by side within `room`, the first
// at x, each filled from the top; of equal ones, that of the fewest columns.
// The font size stays the printer's.
void printFittedList(
    Printer& printer, double x, double y, const std::vector<NamedText>& lines, double room, double bottom);

} // namespace tf
