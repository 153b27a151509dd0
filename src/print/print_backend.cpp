#include "print/print_backend.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>

#include <map>
#include <string>
#include <variant>

namespace tf {

namespace {

constexpr int kTwipsPerInch = 1440;

QString qs(const std::string& text) { return QString::fromStdString(text); }

double devicePerTwip(const QPrinter& printer) { return printer.resolution() / double(kTwipsPerInch); }

// A text font as drawn on the device, with its ascent there.
struct DeviceFont {
    QFont font;
    double ascent;
};
// The fonts of one document, each built and measured once.
using DeviceFonts = std::map<PrintFont, DeviceFont>;

const DeviceFont& deviceFont(DeviceFonts& fonts, const PrintFont& f, const QPaintDevice* device)
{
    auto found = fonts.find(f);
    if (found == fonts.end()) {
        QFont font = printerFont(f);
        found = fonts.emplace(f, DeviceFont{font, QFontMetricsF(font, device).ascent()}).first;
    }
    return found->second;
}

// Draws the items of one page; k converts twips to device units.
void drawPage(QPainter& painter, const PrintedPage& page, double k, double devicePerDot, DeviceFonts& fonts)
{
    auto penOf = [&](int dots) {
        QPen pen(Qt::black, std::max(1, dots) * devicePerDot);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    };
    for (const PageItem& item : page.items) {
        if (const auto* text = std::get_if<PrintedText>(&item)) {
            const DeviceFont& font = deviceFont(fonts, text->font, painter.device());
            painter.setFont(font.font);
            painter.setPen(Qt::black);
            // The position is the top left of the line; Qt draws on the baseline.
            painter.drawText(QPointF(text->x * k, text->y * k + font.ascent), qs(text->text));
        } else if (const auto* line = std::get_if<PrintedLine>(&item)) {
            painter.setPen(penOf(line->width));
            painter.drawLine(QPointF(line->x1 * k, line->y1 * k), QPointF(line->x2 * k, line->y2 * k));
        } else if (const auto* circle = std::get_if<PrintedCircle>(&item)) {
            painter.setPen(penOf(circle->width));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(QPointF(circle->x * k, circle->y * k), circle->radius * k, circle->radius * k);
        }
    }
}

} // namespace

QFont printerFont(const PrintFont& f)
{
    QFont font(qs(f.name));
    font.setPointSizeF(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    // Measured and drawn alike at the printer's resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void preparePrinter(QPrinter& printer)
{
    printer.setResolution(kTwipsPerInch);
    printer.setFullPage(false);
    printer.setPageMargins(
        QMarginsF(kPageMarginInches, kPageMarginInches, kPageMarginInches, kPageMarginInches), QPageLayout::Inch);
}

PrinterFontMetrics::PrinterFontMetrics(QPrinter& printer) : printer_(printer), devicePerTwip_(devicePerTwip(printer))
{
}

const QFontMetricsF& PrinterFontMetrics::metricsOf(const PrintFont& font) const
{
    auto found = cache_.find(font);
    if (found == cache_.end())
        found = cache_.emplace(font, QFontMetricsF(printerFont(font), &printer_)).first;
    return found->second;
}

double PrinterFontMetrics::textWidth(const PrintFont& font, const std::string& text) const
{
    return metricsOf(font).horizontalAdvance(qs(text)) / devicePerTwip_;
}

double PrinterFontMetrics::lineHeight(const PrintFont& font) const
{
    return metricsOf(font).lineSpacing() / devicePerTwip_;
}

double PrinterFontMetrics::columnWidth(const PrintFont& font) const
{
    const QFontMetricsF& metrics = metricsOf(font);
    return weightedAverageCharWidth([&](char c) { return metrics.horizontalAdvance(QChar(c)); }) / devicePerTwip_;
}

bool renderDocument(const PrintedDocument& document, QPrinter& printer)
{
    // A printer that makes its own copies gets the count; for one that does
    // not (a PDF file) the pages are drawn once per copy.
    int rounds = 1;
    if (printer.supportsMultipleCopies()) {
        printer.setCopyCount(document.copies);
    } else {
        printer.setCopyCount(1);
        rounds = document.copies;
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double k = devicePerTwip(printer);
    const double devicePerDot = printer.resolution() / double(kPenDotsPerInch);
    DeviceFonts fonts;
    bool first = true;
    for (int round = 0; round < rounds; ++round) {
        for (const PrintedPage& page : document.pages) {
            if (!first && !printer.newPage()) {
                painter.end();
                return false;
            }
            first = false;
            drawPage(painter, page, k, devicePerDot, fonts);
        }
    }
    painter.end();
    return printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

bool QtPrinterDialog::choose(QPrinter& printer, QWidget* parent)
{
    if (!lastFile_.isEmpty())
        printer.setOutputFileName(lastFile_);
    else if (!lastPrinter_.isEmpty())
        printer.setPrinterName(lastPrinter_);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("cdbDialog1");
    dialog.setWindowTitle(kPrinterDialogTitle);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    lastFile_ = printer.outputFileName();
    lastPrinter_ = printer.printerName();
    return true;
}

} // namespace tf
