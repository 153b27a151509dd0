#include "print/print_backend.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QSizeF>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <map>
#include <string>
#include <variant>

namespace tf {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

double devicePerTwip(const QPrinter& printer) { return printer.resolution() / double(kTwipsPerInch); }

// A text font as drawn on the device, with its measures there.
struct DeviceFont {
    QFont font;
    QFontMetricsF metrics;
};
// The fonts of one document, each built and measured once.
using DeviceFonts = std::map<PrintFont, DeviceFont>;

const DeviceFont& deviceFont(DeviceFonts& fonts, const PrintFont& f, const QPaintDevice* device)
{
    auto found = fonts.find(f);
    if (found == fonts.end()) {
        QFont font = printerFont(f);
        found = fonts.emplace(f, DeviceFont{font, QFontMetricsF(font, device)}).first;
    }
    return found->second;
}

// How far right and down from the origin the items of a page reach, in
// device units.
QSizeF drawnExtent(const PrintedPage& page, double k, double devicePerDot, DeviceFonts& fonts, const QPaintDevice* device)
{
    double right = 0, bottom = 0;
    auto reach = [&](double x, double y) {
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    };
    for (const PageItem& item : page.items) {
        if (const auto* text = std::get_if<PrintedText>(&item)) {
            const QFontMetricsF& metrics = deviceFont(fonts, text->font, device).metrics;
            reach(text->x * k + metrics.horizontalAdvance(qs(text->text)), text->y * k + metrics.height());
        } else if (const auto* line = std::get_if<PrintedLine>(&item)) {
            const double half = std::max(1, line->width) * devicePerDot / 2;
            reach(std::max(line->x1, line->x2) * k + half, std::max(line->y1, line->y2) * k + half);
        } else if (const auto* circle = std::get_if<PrintedCircle>(&item)) {
            const double half = std::max(1, circle->width) * devicePerDot / 2;
            reach((circle->x + circle->radius) * k + half, (circle->y + circle->radius) * k + half);
        }
    }
    return {right, bottom};
}

// How far right and down from the origin the paper can be printed on, in
// device units: to its edges less the printer's own least margins, and never
// nearer the edge than kEdgeClearanceInches.
QSizeF reachableArea(const QPrinter& printer)
{
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QRectF paper = layout.fullRect();
    const QRectF origin = layout.paintRect();
    const QMarginsF least = layout.minimumMargins();
    const double clearance = kEdgeClearanceInches * 72;
    const double perPoint = printer.resolution() / 72.0;
    return QSizeF(paper.width() - origin.left() - std::max(least.right(), clearance),
               paper.height() - origin.top() - std::max(least.bottom(), clearance))
        * perPoint;
}

// The scale that brings a page drawing `drawn` within `printable`: 1 when it
// fits, else the largest that fits both ways.
double pageFitScale(const QSizeF& drawn, const QSizeF& printable)
{
    double scale = 1;
    if (drawn.width() > printable.width())
        scale = std::min(scale, printable.width() / drawn.width());
    if (drawn.height() > printable.height())
        scale = std::min(scale, printable.height() / drawn.height());
    return scale;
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
            painter.drawText(QPointF(text->x * k, text->y * k + font.metrics.ascent()), qs(text->text));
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

void startOnItsPaper(QPrinter& printer)
{
    const QPageSize named =
        printer.outputFormat() == QPrinter::PdfFormat ? QPageSize() : QPrinterInfo(printer).defaultPageSize();
    printer.setPageSize(named.isValid() ? named : QPageSize(QPageSize::Letter));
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
    const QSizeF printable = reachableArea(printer);
    DeviceFonts fonts;
    bool first = true;
    for (int round = 0; round < rounds; ++round) {
        for (const PrintedPage& page : document.pages) {
            if (!first && !printer.newPage()) {
                painter.end();
                return false;
            }
            first = false;
            // A page that reaches past the paper's printable area (the
            // sheets are laid out for Letter) is drawn smaller, whole.
            const QSizeF reach = drawnExtent(page, k, devicePerDot, fonts, &printer);
            const double scale = pageFitScale(reach, printable);
            painter.save();
            if (scale < 1)
                painter.scale(scale, scale);
            drawPage(painter, page, k, devicePerDot, fonts);
            painter.restore();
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
    startOnItsPaper(printer);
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
