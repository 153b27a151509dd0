#pragma once

#include "core/context.h"
#include "core/session.h"
#include "print/print_run.h"
#include "support/fake_printer_dialog.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tf::test {

// A print run of its own, answered by the fake printer dialog with a PDF
// file in a temporary working folder.
class PrintRunFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ctx.printerDialog = &dialog;
        dialog.pdfFile = pdf;
    }

    PrintOutcome run(const PrintoutLayout& layout) { return runPrintout(ctx, nullptr, layout); }

    TempFolder work;
    DataStore store = work.store();
    Session session;
    FakeClock clock;
    FakePrompts prompts;
    Context ctx{session, store, clock, prompts, [] {}};
    FakePrinterDialog dialog;
    std::filesystem::path pdf = work.path() / "sheet.pdf";
};

} // namespace tf::test
