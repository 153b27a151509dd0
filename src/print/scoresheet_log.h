#pragma once

#include "core/named_text.h"
#include "log/game_log.h"
#include "print/print_state.h"

#include <string>

namespace tf {

// A player's cell ("17 Bartholomew Quillfeather") as the log prints it:
// PlayerLine's, but in a text of more than 20 characters the first name
// becomes its first letter and a full stop, or, where it holds no small
// letter (initials, capitals), stays as typed, and two blanks stand before
// the surname: "17 B.  Quillfeather", "21 A.J.  van der Merwe Jr.". A text
// that does not come apart into number, first name and surname is printed
// as PlayerLine has it.
NamedText LogPlayerLine(const std::string& text);

// The text of LogPlayerLine for a text of more than 20 characters; a shorter
// one as it is.
std::string AbbreviateLongName(const std::string& text);

// A penalty text over the limit of its grid (21 characters in the main log,
// 20 in the overflow) with a tail longer than "(1.5)": a known infraction
// takes its short form, and two blanks stand before the tail. Other texts,
// and a text without "(", come back unchanged.
std::string ShortenPenaltyText(const std::string& text, bool overflow);

// The grid's texts as the sheet prints them, each shortened to fit its column.
GameLogGrid PreparedLogTexts(const GameLogGrid& grid, bool overflow);

// The print column of a log cell, chosen by the length of its prepared text.
int LogPrintColumn(int column, const std::string& text);
// The print column of the goal type's heading, left of the cells' own.
inline constexpr int kGoalTypeHeadingColumn = 76;

// How many twips closer the rows of the main log stand when the log is long.
int RowTightening(int totalLogLines);

// The words that mark the end of the printed record: "End of 1st Period",
// "End of 2nd Period" or "End of Game"; empty for Other and None.
std::string endWords(SheetMoment moment);

} // namespace tf
