#pragma once

#include "print/page.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <map>

class QPrinter;
class QWidget;

namespace tf {

// The real printer behind the page model.
//
// A printout lays out its whole document on a Printer over the metrics of
// the chosen printer (PrinterFontMetrics); renderDocument then draws it onto
// that printer. Positions are twips from the top left of the printable area;
// the printer is set to 1440 dots per inch, so one device unit is one twip,
// and fonts are drawn at their true point size. "Times New Roman" resolves to
// the metric-compatible Liberation Serif, which a PDF embeds.

// Pen widths of lines and circles count in dots of this size: the printers
// the sheets were designed for printed 600 dots to the inch.
inline constexpr int kPenDotsPerInch = 600;
// The Qt font of a printer font, at its true point size.
QFont printerFont(const PrintFont& font);

// The paper a printer starts on in the printer dialog: a real printer's own
// paper; US Letter, for which the sheets are laid out, for a PDF file and
// for a printer that names no paper.
void startOnItsPaper(QPrinter& printer);

// Sets the printer to 1440 dots per inch and the fixed margins. Call it
// after the printer dialog and before measuring or rendering.
void preparePrinter(QPrinter& printer);

// What the printer measures of its fonts, in twips: text widths, the line
// height (leading included) and the print column, the weighted average
// character width of the lowercase letters and the blank (about 72 twips for
// "Times New Roman" 9 points). The printer must outlive the metrics.
class PrinterFontMetrics : public FontMetrics {
public:
    explicit PrinterFontMetrics(QPrinter& printer);
    double textWidth(const PrintFont& font, const std::string& text) const override;
    double lineHeight(const PrintFont& font) const override;
    double columnWidth(const PrintFont& font) const override;

private:
    const QFontMetricsF& metricsOf(const PrintFont& font) const;

    QPrinter& printer_;
    double devicePerTwip_;
    mutable std::map<PrintFont, QFontMetricsF> cache_;
};

// Draws every page of the document, copies included, onto the prepared
// printer and ends the document. A page that reaches past what its paper can
// print is drawn smaller, whole, keeping its proportions. False when the
// printer could not be started or reported an error: a failed print, never a
// silent success.
bool renderDocument(const PrintedDocument& document, QPrinter& printer);

// The printer dialog titled "Select a Printer": chooses the printer (or a
// PDF file, "Print to File (PDF)") and the number of copies, and sets them
// on the printer. False when the scorekeeper cancels. Reached through this
// seam so that a test answers it with a PDF file or a cancel.
class PrinterDialog {
public:
    virtual ~PrinterDialog() = default;
    virtual bool choose(QPrinter& printer, QWidget* parent) = 0;
};

inline constexpr const char* kPrinterDialogTitle = "Select a Printer";

// Qt's QPrintDialog. It offers the printer or PDF file chosen last in this
// run, so that PDF files keep going to the same folder.
class QtPrinterDialog : public PrinterDialog {
public:
    bool choose(QPrinter& printer, QWidget* parent) override;

private:
    QString lastPrinter_;
    QString lastFile_;
};

} // namespace tf
