#include "print/fitted_text.h"

#include <algorithm>
#include <cstddef>
#include <optional>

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

// A list laid out in columns: their number, the type size its lines step
// down by, and the size its lines are printed in at the least.
struct ListLayout {
    std::size_t columns = 1;
    double points = 0;
    double smallestPrinted = 0;
};

// The width of each of `columns` columns side by side in `room`.
double columnRoom(double room, std::size_t columns)
{
    return (room + kGapBeforeNextText) / static_cast<double>(columns) - kGapBeforeNextText;
}

// The list in `columns` columns: the largest size, down to the smallest, at
// which its rows end within `height`; none when not even that does.
std::optional<ListLayout> listInColumns(
    const Printer& printer, const std::vector<NamedText>& lines, double room, double height, std::size_t columns)
{
    const std::size_t rows = (lines.size() + columns - 1) / columns;
    PrintFont font = printer.font();
    auto rowsFit = [&](const std::string&, double points) {
        font.size = points;
        return static_cast<double>(rows) * printer.metrics().lineHeight(font) <= height;
    };
    const TextRoom tall{nullptr, rowsFit, std::nullopt};
    ListLayout layout{columns, fittingPoints("", printer.font().size, tall), 0};
    if (!rowsFit("", layout.points))
        return std::nullopt;
    font.size = layout.points;
    layout.smallestPrinted = layout.points;
    for (const NamedText& line : lines)
        layout.smallestPrinted = std::min(layout.smallestPrinted,
            FittingSize(printer.metrics(), font, Joined(line), columnRoom(room, columns)));
    return layout;
}

} // namespace

double lettersTop(const Printer& printer, double y, double points)
{
    PrintFont font = printer.font();
    font.size = points;
    return y + kRoomAboveLetters * printer.metrics().lineHeight(font);
}

double FittingSize(const FontMetrics& metrics, const PrintFont& font, const std::string& text, double room)
{
    return fittingPoints(text, font.size, printRoom(metrics, font, room));
}

FittedText FitText(
    const FontMetrics& metrics, const PrintFont& font, const NamedText& line, double room, double smallest)
{
    return fittedText(line, font.size, printRoom(metrics, font, room), smallest);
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

void printFittedList(
    Printer& printer, double x, double y, const std::vector<NamedText>& lines, double room, double bottom)
{
    const double own = printer.font().size;
    std::optional<ListLayout> best;
    // More columns than those that hold the list in its own size only narrow them.
    for (std::size_t columns = 1; columns <= lines.size(); ++columns) {
        const std::optional<ListLayout> layout = listInColumns(printer, lines, room, bottom - y, columns);
        if (layout && (!best || layout->smallestPrinted > best->smallestPrinted + kFitPointStep / 2))
            best = layout;
        if (layout && layout->points >= own)
            break;
    }
    // A list that fits in its own size, or that no room holds, stands as printFittedLines puts it.
    if (!best || (best->columns == 1 && best->points >= own)) {
        printFittedLines(printer, x, y, lines, room);
        return;
    }
    const std::size_t rows = (lines.size() + best->columns - 1) / best->columns;
    const double width = columnRoom(room, best->columns);
    printer.setFontSize(best->points);
    for (std::size_t first = 0, column = 0; first < lines.size(); first += rows, ++column) {
        const std::vector<NamedText> inColumn(lines.begin() + static_cast<std::ptrdiff_t>(first),
            lines.begin() + static_cast<std::ptrdiff_t>(std::min(first + rows, lines.size())));
        printFittedLines(printer, x + static_cast<double>(column) * (width + kGapBeforeNextText), y, inColumn, width);
    }
    printer.setFontSize(own);
}

} // namespace tf
