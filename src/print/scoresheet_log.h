#pragma once

#include "log/game_log.h"
#include "print/print_state.h"

#include <string>

namespace tf {

// A name of more than 20 characters shortened to its number and initial, a
// full stop, and the surname whole, the word that holds the last capital:
// "17 Bartholomew Quillfeather" gives "17 B.  Quillfeather", "05 Rafael
// Castellanos-Vega" gives "05 R.  Castellanos-Vega". A trailing suffix (Jr,
// Sr, II to VI, 2nd to 4th) keeps the word before it and particles (van, de,
// dos, ten, St, ...) the word after them: "14 C.  Smith Jr.",
// "31 M.  van der Sar". A first name given as initials stays as it is, before
// the two blanks: "17 J.P.  Castellanos-Vega". Shorter texts, texts without a
// small letter, texts whose last capital is in their first word, and texts
// whose surname with its suffix or particles would reach back into the
// initial's word come back unchanged.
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
