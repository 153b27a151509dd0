#pragma once

#include "print/print_backend.h"

#include <QPrinter>

#include <filesystem>
#include <functional>

namespace tf::test {

// Answers the printer dialog as the scorekeeper would: "Print to File (PDF)"
// with a file name and a number of copies, or Cancel.
class FakePrinterDialog : public PrinterDialog {
public:
    std::filesystem::path pdfFile;
    int copies = 1;
    bool cancel = false;
    int shown = 0;
    QWidget* shownOver = nullptr;
    std::function<void()> whileShown; // looks at the windows behind the dialog

    bool choose(QPrinter& printer, QWidget* parent) override
    {
        ++shown;
        shownOver = parent;
        if (whileShown)
            whileShown();
        if (cancel)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdfFile.string()));
        printer.setCopyCount(copies);
        return true;
    }
};

} // namespace tf::test
