#pragma once

#include "app/application.h"
#include "app/main_window.h"
#include "print/checklist_window.h"
#include "print/print_controller.h"

#include "support/fake_printer_dialog.h"
#include "support/fakes.h"
#include "support/pdf_text.h"

#include <QPushButton>

#include <filesystem>
#include <string>
#include <vector>

namespace tf::test {

enum class Sheet { Scoresheet, Lineups, Rosters };

// A sheet printed to a PDF file: its words, or none with the message of a
// print that was refused (the file it could not read).
struct PrintedSheet {
    std::vector<PdfWord> words;
    std::string refused;
};

// Prints a sheet through the menu's command as the scorekeeper does, to the
// dialog's PDF file (the program's printer dialog must be `dialog`): the
// scoresheet through its checklist's Print, the other two at once. A refusal
// is the last notice told while printing; the menu is brought forward
// afterwards, as Alt+Tab does.
inline PrintedSheet printSheet(Application& app, FakePrompts& prompts, FakePrinterDialog& dialog, Sheet sheet)
{
    std::filesystem::remove(dialog.pdfFile);
    const std::size_t toldBefore = prompts.notices.size();
    frmMain* menu = app.mainMenu();
    switch (sheet) {
    case Sheet::Scoresheet:
        menu->cmdCallRemember->click();
        if (app.context().print->checklist()->isVisible())
            app.context().print->checklist()->Command1->click();
        break;
    case Sheet::Lineups:
        menu->cmdPPR->click();
        break;
    case Sheet::Rosters:
        menu->cmdPrintRosters->click();
        break;
    }
    PrintedSheet printed;
    if (std::filesystem::exists(dialog.pdfFile))
        printed.words = pdfWords(dialog.pdfFile);
    else if (prompts.notices.size() > toldBefore)
        printed.refused = prompts.notices.back();
    menu->show();
    menu->raise();
    menu->activateWindow();
    return printed;
}

} // namespace tf::test
