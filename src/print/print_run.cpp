/*
 * Runs one printout from the printer dialog to the drawn pages, and words its failure notices.
 * Layout uses the chosen printer's metrics and finishes before any page is drawn, so a layout
 * failure prints nothing.
 */
#include "print/print_run.h"

#include "print/print_backend.h"

#include <QPrinter>

namespace tf {

std::string notLaidOutText(const std::string& what) { return "Nothing was printed.  " + what; }

std::string printerFailedText()
{
    return "The printer could not print the document.  Check the printer, then print again.";
}

PrintOutcome runPrintout(Context& ctx, QWidget* dialogParent, const PrintoutLayout& layout,
    const std::function<void()>& dialogClosed)
{
    QPrinter printer(QPrinter::HighResolution);
    startOnItsPaper(printer);
    // Without a printerDialog this counts as a Cancel, so no notice is given.
    const bool chosen = ctx.printerDialog && ctx.printerDialog->choose(printer, dialogParent);
    // Runs on a Cancel too, before the outcome returns.
    if (dialogClosed)
        dialogClosed();
    if (!chosen)
        return PrintOutcome::Cancelled;
    preparePrinter(printer);

    PrinterFontMetrics metrics(printer);
    Printer page(metrics);
    page.setCopies(printer.copyCount());
    if (LayoutFailure failure = layout(page)) {
        ctx.prompts.notice(notLaidOutText(*failure));
        return PrintOutcome::NotLaidOut;
    }
    if (!renderDocument(page.document(), printer)) {
        ctx.prompts.notice(printerFailedText());
        return PrintOutcome::PrinterFailed;
    }
    return PrintOutcome::Printed;
}

} // namespace tf
