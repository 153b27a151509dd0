#include "print/fitted_text.h"

namespace tf {

namespace {

// The room `room` twips wide, measured in the printer's font at each size.
TextRoom printRoom(const FontMetrics& metrics, const PrintFont& font, double room)
{
    auto width = [&metrics, font](const std::string& text, double points) {
        PrintFont sized = font;
        sized.size = points;
        return metrics.textWidth(sized, text);
    };
    return lineRoom(width, room);
}

} // namespace

double FittingSize(const FontMetrics& metrics, const PrintFont& font, const std::string& text, double room)
{
    return fittingPoints(text, font.size, printRoom(metrics, font, room));
}

FittedText FitText(const FontMetrics& metrics, const PrintFont& font, const NamedText& line, double room)
{
    return fittedText(line, font.size, printRoom(metrics, font, room));
}

void printFitted(Printer& printer, double x, double y, const NamedText& line, double room)
{
    printer.moveTo(x, y);
    printFittedOn(printer, line, room);
    printer.endLine();
}

void printFittedOn(Printer& printer, const NamedText& line, double room)
{
    const double own = printer.font().size;
    const FittedText fitted = FitText(printer.metrics(), printer.font(), line, room);
    printer.setFontSize(fitted.size);
    printer.printOn(fitted.text);
    printer.setFontSize(own);
}

std::vector<NamedText> typedTexts(const std::vector<std::string>& texts)
{
    std::vector<NamedText> lines;
    for (const std::string& text : texts)
        lines.push_back({{text, true}});
    return lines;
}

void printFittedLines(Printer& printer, double x, double y, const std::vector<NamedText>& lines, double room)
{
    for (const NamedText& line : lines) {
        printFitted(printer, x, y, line, room);
        y = printer.currentY();
    }
}

} // namespace tf
