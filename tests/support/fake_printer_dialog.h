#pragma once

#include "print/print_backend.h"

#include <QPageSize>
#include <QPrinter>

#include <filesystem>
#include <functional>
#include <optional>

namespace tf::test {

// Answers the printer dialog as the scorekeeper would: "Print to File (PDF)"
// with a file name and a number of copies, and another paper than the one the
// dialog starts on when `paper` says so; or Cancel.
class FakePrinterDialog : public PrinterDialog {
public:
    std::filesystem::path pdfFile;
    int copies = 1;
    std::optional<QPageSize::PageSizeId> paper;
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
        if (paper)
            printer.setPageSize(QPageSize(*paper));
        return true;
    }
};

} // namespace tf::test
