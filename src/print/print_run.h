#pragma once

#include "core/context.h"
#include "print/page.h"

#include <functional>
#include <string>

class QWidget;

namespace tf {

// Lays out one whole printout on the page model; see LayoutFailure.
using PrintoutLayout = std::function<LayoutFailure(Printer&)>;

enum class PrintOutcome {
    Printed,
    Cancelled,     // the printer dialog was cancelled: nothing drawn, nothing said
    NotLaidOut,    // the layout failed: nothing printed, the notice names what failed
    PrinterFailed, // the printer could not print: the notice says so
};

// Runs one printout to its end: the printer dialog "Select a Printer" over
// `dialogParent` (ctx.printerDialog), then the chosen printer's metrics, the
// whole document laid out by `layout` with the copies chosen, and only then
// the pages drawn on the printer. The scorekeeper hears of every failure
// through ctx.prompts, never of a Cancel. `dialogClosed`, when given, runs
// as soon as the dialog is closed, chosen or cancelled.
PrintOutcome runPrintout(Context& ctx, QWidget* dialogParent, const PrintoutLayout& layout,
    const std::function<void()>& dialogClosed = {});

// The notices of a failed printout.
std::string notLaidOutText(const std::string& what);
std::string printerFailedText();

} // namespace tf
