#pragma once

#include "print/page.h"
#include "printouts/sheet_files.h"

#include <string>

namespace tf {

struct Session;
class DataStore;

// What the game worksheet prints of the game: its header and team names.
struct WorksheetData : PregameSheetHeader {};

// Reads the title file into the session and takes the rest from it.
// Gives back what failed, naming the file, or nothing.
LayoutFailure LoadWorksheet(Session& s, const DataStore& store, WorksheetData& data);

// The whole one-page worksheet: header, tally grids, shot charts and the
// notes box.
void PrintWorksheet(Printer& printer, const WorksheetData& data);

// Reads and lays out the worksheet; nothing is drawn when the read fails.
LayoutFailure LayOutWorksheet(Printer& printer, Session& s, const DataStore& store);

} // namespace tf
