#include "print/fitted_text.h"

#include "print/sheet_text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace tf {

namespace {

constexpr int kTenthsPerPoint = 10;
constexpr const char* kEllipsis = "\u2026";

// The largest n in [low, high] for which `holds` is true, `holds` being true
// at low and, once false, false for every larger n.
int largestThat(int low, int high, const std::function<bool(int)>& holds)
{
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (holds(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

// The first n characters, without the blanks they end in, and "…".
std::string headAndEllipsis(const std::vector<std::string>& chars, int n)
{
    std::string head = joinCharacters(chars, 0, static_cast<std::size_t>(n));
    head.erase(head.find_last_not_of(' ') + 1);
    return head + kEllipsis;
}

// The longest head of the text (at least `fewest` characters) that fits
// `width` with "…" after it.
std::string cutToWidth(const FontMetrics& metrics, const PrintFont& font, const std::string& text, double width,
    int fewest)
{
    const std::vector<std::string> chars = characters(text);
    const int n = largestThat(fewest, static_cast<int>(chars.size()),
        [&](int k) { return metrics.textWidth(font, headAndEllipsis(chars, k)) <= width; });
    return headAndEllipsis(chars, n);
}

// The line with every name wider than some width cut to it, that width the
// widest that lets the line fit; empty when not even every name cut to its
// first letter lets it fit.
std::string withNamesShortened(const FontMetrics& metrics, const PrintFont& font, const NamedText& line, double room)
{
    auto withNamesCutTo = [&](int width) {
        std::string text;
        for (const TextPiece& piece : line)
            text += !piece.name || metrics.textWidth(font, piece.text) <= width
                ? piece.text
                : cutToWidth(metrics, font, piece.text, width, 1);
        return text;
    };
    auto fits = [&](int width) { return metrics.textWidth(font, withNamesCutTo(width)) <= room; };
    if (!fits(0))
        return {};
    double widest = 0;
    for (const TextPiece& piece : line)
        if (piece.name)
            widest = std::max(widest, metrics.textWidth(font, piece.text));
    return withNamesCutTo(largestThat(0, static_cast<int>(std::ceil(widest)), fits));
}

} // namespace

double FittingSize(const FontMetrics& metrics, const PrintFont& font, const std::string& text, double room)
{
    const double width = metrics.textWidth(font, text);
    if (width <= room || font.size <= kSmallestPrintPoints)
        return font.size;
    // Widths do not follow the size exactly: start just above the
    // proportional size, below the font's own, and step down until the text
    // fits.
    const int below = static_cast<int>(std::ceil(font.size * kTenthsPerPoint)) - 1;
    const int proportional = static_cast<int>(std::floor(font.size * room / width * kTenthsPerPoint));
    const int smallest = static_cast<int>(kSmallestPrintPoints * kTenthsPerPoint);
    PrintFont smaller = font;
    for (int tenths = std::min(below, proportional + 1); tenths > smallest; --tenths) {
        smaller.size = static_cast<double>(tenths) / kTenthsPerPoint;
        if (metrics.textWidth(smaller, text) <= room)
            return smaller.size;
    }
    return kSmallestPrintPoints;
}

FittedText FitText(const FontMetrics& metrics, const PrintFont& font, const NamedText& line, double room)
{
    const std::string whole = Joined(line);
    PrintFont shown = font;
    shown.size = FittingSize(metrics, font, whole, room);
    if (metrics.textWidth(shown, whole) <= room)
        return {whole, shown.size};
    std::string shortened = withNamesShortened(metrics, shown, line, room);
    if (shortened.empty())
        shortened = cutToWidth(metrics, shown, whole, room, 0);
    return {shortened, shown.size};
}

void printFitted(Printer& printer, double x, double y, const NamedText& line, double room)
{
    const double own = printer.font().size;
    const FittedText fitted = FitText(printer.metrics(), printer.font(), line, room);
    printer.moveTo(x, y);
    printer.setFontSize(fitted.size);
    printer.printOn(fitted.text);
    printer.setFontSize(own);
    printer.endLine();
}

} // namespace tf
