#pragma once

#include "print/page.h"
#include "print/scoresheet_data.h"

#include <string>

namespace tf {

// The official scoresheet, laid out whole on the printer's pages: one page,
// or two when the game log runs past its 37th row. Nothing is laid out when
// the data cannot fill the sheet (a game roster list longer than its table);
// the result then names what failed. nullopt when the sheet was laid out.
LayoutFailure PrintScoresheet(Printer& printer, const ScoresheetData& data);

// What the sheet refuses before it lays out anything; nullopt when nothing.
LayoutFailure ScoresheetDataProblem(const ScoresheetData& data);

// The blocks of the sheet, in the order the run lays them out. Each sets
// the positions and fonts it needs and leaves the printer as the next one
// expects it.

// Used lines of both log grids together.
int TotalLogLines(const ScoresheetData& data);
// A partial summary of a long log is marked in the corner of page 1.
void PrintCornerNote(Printer& printer, const ScoresheetData& data);
// The title line: the classification words, the teams and the score.
void PrintTitleBlock(Printer& printer, const ScoresheetData& data);
// The scoresheet title, the game date, the letterhead, rink and times, scorer.
void PrintHeaderLines(Printer& printer, const ScoresheetData& data);
// Both teams' names, head coaches, starters and alternates in a box.
void PrintLineups(Printer& printer, const ScoresheetData& data);
// Titles, headings, row labels and rules of the scoring and shots tables,
// with the column headings of the chances, face-offs and penalties tables.
void PrintScoringHeadings(Printer& printer, const ScoresheetData& data);
void PrintQualityChances(Printer& printer, const ScoresheetData& data);
// Goals and shots by period, the final score and the shot totals.
void PrintScoringFigures(Printer& printer, const ScoresheetData& data);
void PrintPenaltiesAndPowerPlays(Printer& printer, const ScoresheetData& data);
// Goalie lines, figures, headings and rules; three rows a team when either
// team has a third goaltender, else two.
void PrintGoaltending(Printer& printer, const ScoresheetData& data);
void PrintGoalieDecisions(Printer& printer, const ScoresheetData& data);
// The officials and either the signature line or the fair-play points.
void PrintOfficialsBox(Printer& printer, const ScoresheetData& data);
// "Penalties" and "Goals", the game-winning goal, the log's column headings and rules.
void PrintLogHeadings(Printer& printer, const ScoresheetData& data);
void PrintRecords(Printer& printer, const ScoresheetData& data);

// The game log rows on page 1 and page 2, the overflow rows and their
// footers; the y of the last cell printed from the main grid.
double PrintGameLogRows(Printer& printer, const ScoresheetData& data);
// The end marker under a full main grid whose overflow is empty.
void PrintEndMarker(Printer& printer, const ScoresheetData& data, double logEndY);
void PrintSignatureBlanks(Printer& printer, const ScoresheetData& data);

// A game roster line as the lineups print it: without a grade, the name
// stands four blanks before the position.
std::string LineupLine(const std::string& rosterLine);

// A whole number as the sheet prints it: a blank (or the minus sign), then the digits.
std::string SheetNumber(int value);

} // namespace tf
