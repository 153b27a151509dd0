/*
 * Implements the page model that printouts lay out on. A Printer holds a font, a current position
 * and a pen width. Each text, line or circle call appends an item to the last page of its document
 * and moves the position the way the printer itself would. Widths and heights come from the
 * FontMetrics given at construction, so the same layout runs on a real printer's measures or on
 * fixed test ones. PrintedPage hands back its items filtered by kind, in drawing order.
 */
#include "print/page.h"

#include "print/sheet_text.h"

#include <array>
#include <cmath>

namespace tf {

namespace {

// How often each lowercase letter occurs in a thousand characters of English
// text, and the blank; the classic weights of font tables.
constexpr std::array<int, 26> kLetterWeights = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56, 56, 17,
    4, 49, 56, 71, 31, 10, 18, 3, 18, 2};
// The letter weights add up to 834, so with the blank's 166 the weights total 1000, one per
// character of the sample.
constexpr int kBlankWeight = 166;

// With the fixed test metrics at 9 points, a column is 72 twips, so one zone is 14 × 72 = 1008
// twips.
constexpr int kColumnsPerZone = 14;
// Positions closer than this are the same position.
constexpr double kSamePlace = 1e-6;

// Copies out each item that holds a T, keeping drawing order; gives an empty vector when the page
// has none.
template <class T>
std::vector<T> itemsOf(const std::vector<PageItem>& items)
{
    std::vector<T> found;
    for (const PageItem& item : items)
        if (const T* t = std::get_if<T>(&item))
            found.push_back(*t);
    return found;
}

} // namespace

std::string unreadableFileText(const std::string& pathText)
{
    return "The file \"" + pathText + "\" is missing or could not be read whole.";
}

double weightedAverageCharWidth(const std::function<double(char)>& widthOf)
{
    // Example: if every character measured 10, the sum would be 1000 × 10 and the result 10.
    double sum = kBlankWeight * widthOf(' ');
    int weights = kBlankWeight;
    for (int i = 0; i < 26; ++i) {
        sum += kLetterWeights[static_cast<std::size_t>(i)] * widthOf(static_cast<char>('a' + i));
        weights += kLetterWeights[static_cast<std::size_t>(i)];
    }
    return sum / weights;
}

double FixedFontMetrics::textWidth(const PrintFont& font, const std::string& text) const
{
    // Example: "abc" at 12 points with the default 10 twips per point is 3 × 12 × 10 = 360 twips.
    return static_cast<double>(CharCount(text)) * font.size * characterWidth_;
}

// Example: 12 points gives a line of 276 twips.
double FixedFontMetrics::lineHeight(const PrintFont& font) const { return font.size * 23; }

double FixedFontMetrics::columnWidth(const PrintFont& font) const { return font.size * 8; }

std::vector<PrintedText> PrintedPage::texts() const { return itemsOf<PrintedText>(items); }
std::vector<PrintedLine> PrintedPage::lines() const { return itemsOf<PrintedLine>(items); }
std::vector<PrintedCircle> PrintedPage::circles() const { return itemsOf<PrintedCircle>(items); }

const PrintedText* PrintedPage::findText(const std::string& text) const
{
    for (const PageItem& item : items)
        if (const auto* t = std::get_if<PrintedText>(&item); t && t->text == text)
            return t;
    return nullptr;
}

Printer::Printer(const FontMetrics& metrics) : metrics_(metrics) { document_.pages.emplace_back(); }

void Printer::printOn(const std::string& text)
{
    // Nothing is recorded for an empty text, but x still moves by its measured width.
    if (!text.empty())
        page().items.push_back(PrintedText{x_, y_, text, font_});
    x_ += textWidth(text);
}

void Printer::print(const std::string& text)
{
    printOn(text);
    endLine();
}

void Printer::printLines(double x, double y, const std::vector<std::string>& texts)
{
    // y is set only once: each print's endLine steps it down a line, and x is put back before
    // every text.
    y_ = y;
    for (const std::string& text : texts) {
        x_ = x;
        print(text);
    }
}

void Printer::endLine()
{
    x_ = 0;
    y_ += textHeight();
}

void Printer::tab(int column)
{
    // Example: column 3 at 72 twips a column starts at 144. A position past 144 (beyond the
    // tolerance) ends the line first; one at 144 stays on it.
    double start = (column - 1) * columnWidth();
    if (x_ > start + kSamePlace)
        endLine();
    x_ = start;
}

void Printer::nextZone()
{
    double width = columnWidth() * kColumnsPerZone;
    // The tolerance makes a position on a zone start count as inside that zone. x = 1008 with
    // 1008-twip zones moves to 2016, and x = 0 moves to 1008.
    double zone = std::floor(x_ / width + kSamePlace);
    x_ = (zone + 1) * width;
}

double Printer::textWidth(const std::string& text) const { return metrics_.textWidth(font_, text); }
double Printer::textHeight() const { return metrics_.lineHeight(font_); }
double Printer::columnWidth() const { return metrics_.columnWidth(font_); }

void Printer::line(double x1, double y1, double x2, double y2)
{
    // The pen width is taken when the line is drawn, so a later setDrawWidth leaves this line
    // unchanged.
    page().items.push_back(PrintedLine{x1, y1, x2, y2, penWidth_});
    moveTo(x2, y2);
}

void Printer::circle(double x, double y, double radius)
{
    page().items.push_back(PrintedCircle{x, y, radius, penWidth_});
    moveTo(x, y);
}

void Printer::newPage()
{
    // page() returns the last page, so every later item goes onto this one. The constructor's
    // first page means page() never meets an empty list.
    document_.pages.emplace_back();
    moveTo(0, 0);
}

} // namespace tf
