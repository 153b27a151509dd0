#pragma once

#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tf {

// The page is measured in twips from the top left of the printable area.
inline constexpr int kTwipsPerInch = 1440;
// The origin of every page is the printable area, which the printer's
// margins fix: a quarter inch all round (or the printer's own minimum where
// it is wider), the same on paper and in a PDF file.
inline constexpr double kPageMarginInches = 0.25;
// The sheets are laid out for US Letter paper and reach into its right and
// bottom margins; on any paper they keep at least this much from its edges.
inline constexpr double kEdgeClearanceInches = 0.1;
inline constexpr double kLetterWidthInches = 8.5;
// How far right of the origin a text may reach on Letter paper, in twips.
inline constexpr double kLetterPrintableWidth =
    (kLetterWidthInches - kPageMarginInches - kEdgeClearanceInches) * kTwipsPerInch;

// A printer font: name, size in points and style.
struct PrintFont {
    std::string name = "Times New Roman";
    double size = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const PrintFont&) const = default;
    auto operator<=>(const PrintFont&) const = default;
};

// What the printer measures of a font, in twips. The program asks the real
// printer; tests use fixed metrics.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual double textWidth(const PrintFont& font, const std::string& text) const = 0;
    // The height of one printed line, leading included.
    virtual double lineHeight(const PrintFont& font) const = 0;
    // The width of one print column: the font's average character width.
    virtual double columnWidth(const PrintFont& font) const = 0;
};

// The average character width as the designed-for printers measured it:
// the widths of the lowercase letters and the blank, weighted by how often
// they occur in English text.
double weightedAverageCharWidth(const std::function<double(char)>& widthOf);

// Metrics proportional to the font size, for tests: every character (not
// byte) half an em wide (10 twips per point) or as wide as given, a line
// 1.15 em high (23 twips per point) and a print column 8 twips per point (72
// twips at 9 points). Bold, italic and the font name change nothing.
class FixedFontMetrics : public FontMetrics {
public:
    explicit FixedFontMetrics(double characterTwipsPerPoint = 10) : characterWidth_(characterTwipsPerPoint) {}
    double textWidth(const PrintFont& font, const std::string& text) const override;
    double lineHeight(const PrintFont& font) const override;
    double columnWidth(const PrintFont& font) const override;

private:
    double characterWidth_;
};

// What a page holds, in the order it was drawn. Positions are in twips from
// the top left of the printable area; a text's position is the top left of
// its line; pen widths are in printer dots.
struct PrintedText {
    double x = 0, y = 0;
    std::string text;
    PrintFont font;
};
struct PrintedLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int width = 1;
};
struct PrintedCircle {
    double x = 0, y = 0, radius = 0;
    int width = 1;
};
using PageItem = std::variant<PrintedText, PrintedLine, PrintedCircle>;

struct PrintedPage {
    std::vector<PageItem> items;
    std::vector<PrintedText> texts() const;
    std::vector<PrintedLine> lines() const;
    std::vector<PrintedCircle> circles() const;
    // The first text that equals the given one; nullptr when none does.
    const PrintedText* findText(const std::string& text) const;
};

struct PrintedDocument {
    std::vector<PrintedPage> pages;
    int copies = 1;
};

// The system printer as a printout drives it: a font, a current position
// that printing moves on, a pen width, pages. It records what is drawn; the
// printer backend renders the finished document. A printout lays out its
// whole document here before anything reaches the real printer.
class Printer {
public:
    explicit Printer(const FontMetrics& metrics);

    // Font. A new document starts in "Times New Roman" 12 points, not bold,
    // italic or underlined.
    const PrintFont& font() const { return font_; }
    void setFontName(const std::string& name) { font_.name = name; }
    void setFontSize(double points) { font_.size = points; }
    void setFontBold(bool on) { font_.bold = on; }
    void setFontItalic(bool on) { font_.italic = on; }
    void setFontUnderline(bool on) { font_.underline = on; }

    // Current position, in twips.
    double currentX() const { return x_; }
    double currentY() const { return y_; }
    void setCurrentX(double x) { x_ = x; }
    void setCurrentY(double y) { y_ = y; }
    void moveTo(double x, double y)
    {
        x_ = x;
        y_ = y;
    }

    // Prints a text with the top left of its line at the current position
    // and ends the line: x back to 0, y one line of the current font lower.
    void print(const std::string& text);
    // Prints a text with the top left of its line at (x, y).
    void printAt(double x, double y, const std::string& text)
    {
        moveTo(x, y);
        print(text);
    }
    // Prints each text at x, one line of the current font below the last,
    // the first at y.
    void printLines(double x, double y, const std::vector<std::string>& texts);
    // Prints a text and leaves the position at its right end.
    void printOn(const std::string& text);
    // Ends the line without printing.
    void endLine();
    // Moves to print column n (from 1): n - 1 column widths from the left
    // edge; when the position already stands past that, on the next line.
    void tab(int column);
    // Moves to the start of the next print zone of 14 columns, as a comma
    // between printed items does.
    void nextZone();

    // Measures of the current font.
    const FontMetrics& metrics() const { return metrics_; }
    double textWidth(const std::string& text) const;
    double textHeight() const;
    double columnWidth() const;

    // Drawing. A line or circle leaves the current position at its end or
    // centre, as the printer's own drawing does.
    void setDrawWidth(int dots) { penWidth_ = dots; }
    void line(double x1, double y1, double x2, double y2);
    void circle(double x, double y, double radius);

    // Starts a new page; the position goes back to the top left.
    void newPage();

    void setCopies(int copies) { document_.copies = copies < 1 ? 1 : copies; }
    const PrintedDocument& document() const { return document_; }
    PrintedDocument takeDocument() { return std::move(document_); }

private:
    PrintedPage& page() { return document_.pages.back(); }

    const FontMetrics& metrics_;
    PrintFont font_;
    double x_ = 0;
    double y_ = 0;
    int penWidth_ = 1;
    PrintedDocument document_;
};

// A printout is laid out whole before anything reaches the printer. Its
// layout gives back nothing when the document is complete, and otherwise what
// failed, in the words of the scorekeeper's notice ("The file ... could not
// be read."); then nothing is printed.
using LayoutFailure = std::optional<std::string>;

// The failure of a data file that a printout could not read whole.
std::string unreadableFileText(const std::string& pathText);

} // namespace tf
