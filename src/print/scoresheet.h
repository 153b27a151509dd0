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

// Used lines of both log grids together.
int TotalLogLines(const ScoresheetData& data);

// The blocks of the sheet laid out in their own files. Each sets the
// positions and fonts it needs and leaves the printer as the next one
// expects it.
// Goalie lines, figures, headings and rules; three rows a team when either
// team has a third goaltender, else two.
void PrintGoaltending(Printer& printer, const ScoresheetData& data);
void PrintGoalieDecisions(Printer& printer, const ScoresheetData& data);
// The game log rows on page 1 and page 2, the overflow rows and their
// footers; the y of the last cell printed from the main grid.
double PrintGameLogRows(Printer& printer, const ScoresheetData& data);

// A game roster line as the lineups print it: without a grade, the name
// stands four blanks before the position.
std::string LineupLine(const std::string& rosterLine);

} // namespace tf
