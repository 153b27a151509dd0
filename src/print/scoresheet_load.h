#pragma once

#include "print/page.h"
#include "print/scoresheet_data.h"
#include "store/data_store.h"

namespace tf {

struct Session;

// Fills the game's record of the scoresheet from the data files, then
// recounts the score and the special-teams figures from the game log, so the
// sheet prints fresh figures: the power-play calculator gives the power-play
// time and attempts when it runs automatically, the summary file keeps them
// otherwise. The classification options, the game times, the printing
// checklist's choices, the fair-play answers and the goaltender shots grid
// (which Print Scoresheet fills from its file) come from the session. Writes
// no file. Returns what could not be read (a missing or short file, or a file
// left as it is whose game time or period lengths the program does not hold);
// nullopt when everything was.
LayoutFailure LoadScoresheetData(const DataStore& store, const Session& session, ScoresheetData& data);

// Reads the game and lays the whole scoresheet out: what the print run
// prints when Print is pressed in the checklist.
LayoutFailure LayOutScoresheet(Printer& printer, const Session& session, const DataStore& store);

} // namespace tf
