#pragma once

#include "print/page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace tf::test {

// The output of a command run by the shell.
inline std::string commandOutput(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// One word of a PDF page as pdftotext -bbox reads it, in points from the
// top left of the page.
struct PdfWord {
    int page = 0; // from 0
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::string text;
};

inline std::string unescapeHtml(std::string text)
{
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities)
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), plain);
    return text;
}

inline std::vector<PdfWord> pdfWords(const std::filesystem::path& pdf)
{
    std::string html = commandOutput("pdftotext -bbox '" + pdf.string() + "' - 2>/dev/null");
    std::vector<PdfWord> words;
    static const std::regex item(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    int page = -1;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), item); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (!m[1].matched) {
            ++page;
            continue;
        }
        words.push_back({page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), unescapeHtml(m[5])});
    }
    return words;
}

// A text's words, split at its blanks.
inline std::vector<std::string> wordsOfText(const std::string& text)
{
    std::vector<std::string> parts;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Whether the words from `at` on are the given ones, on the page.
inline bool wordsAt(const std::vector<PdfWord>& words, std::size_t at, const std::vector<std::string>& parts, int page)
{
    if (at + parts.size() > words.size())
        return false;
    for (std::size_t j = 0; j < parts.size(); ++j)
        if (words[at + j].page != page || words[at + j].text != parts[j])
            return false;
    return true;
}

// The words of a text as printed one after another on a page, its first
// word within `tolerance` points of (x, y) when x is given; the first word of
// the first match, or nullptr.
inline const PdfWord* findWords(const std::vector<PdfWord>& words, const std::string& text, int page = 0,
    double x = -1, double y = -1, double tolerance = 1)
{
    const std::vector<std::string> parts = wordsOfText(text);
    for (std::size_t i = 0; i + parts.size() <= words.size(); ++i) {
        bool all = wordsAt(words, i, parts, page);
        if (all && x >= 0)
            all = std::abs(words[i].xMin - x) <= tolerance && std::abs(words[i].yMin - y) <= tolerance;
        if (all)
            return &words[i];
    }
    return nullptr;
}

// The first word of every place where a text is printed on a page.
inline std::vector<const PdfWord*> findAllWords(const std::vector<PdfWord>& words, const std::string& text, int page)
{
    const std::vector<std::string> parts = wordsOfText(text);
    std::vector<const PdfWord*> found;
    for (std::size_t i = 0; i < words.size(); ++i)
        if (wordsAt(words, i, parts, page))
            found.push_back(&words[i]);
    return found;
}

// The fonts of a PDF as pdffonts lists them, each with whether it is embedded.
struct PdfFont {
    std::string name;
    bool embedded = false;
};

inline std::vector<PdfFont> pdfFonts(const std::filesystem::path& pdf)
{
    std::vector<PdfFont> fonts;
    std::string listing = commandOutput("pdffonts '" + pdf.string() + "' 2>/dev/null");
    std::size_t rule = listing.find("\n---");
    if (rule == std::string::npos)
        return fonts;
    std::size_t start = listing.find('\n', rule + 1);
    while (start != std::string::npos && start + 1 < listing.size()) {
        std::size_t end = listing.find('\n', start + 1);
        std::string line = listing.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
        start = end;
        std::vector<std::string> tokens;
        std::istringstream in(line);
        for (std::string token; in >> token;)
            tokens.push_back(token);
        // name, type, encoding, then emb sub uni object ID.
        if (tokens.size() >= 6)
            fonts.push_back({tokens[0], tokens[tokens.size() - 5] == "yes"});
    }
    return fonts;
}

// The names of the fonts a PDF embeds, in the order pdffonts lists them.
inline std::vector<std::string> embeddedFonts(const std::filesystem::path& pdf)
{
    std::vector<std::string> names;
    for (const PdfFont& font : pdfFonts(pdf))
        if (font.embedded)
            names.push_back(font.name);
    return names;
}

// Twips on the page as points in the PDF: the printable area begins a
// quarter inch (18 points) in from the corner.
inline double pdfPoints(double twips) { return 18 + twips / 20; }

inline int pdfPageCount(const std::filesystem::path& pdf)
{
    std::string info = commandOutput("pdfinfo '" + pdf.string() + "' 2>/dev/null");
    std::smatch m;
    if (std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))")))
        return std::stoi(m[1]);
    return 0;
}

// The size of a PDF's first page in points, width and height.
struct PdfPageSize {
    double width = 0, height = 0;
};

inline PdfPageSize pdfPageSize(const std::filesystem::path& pdf)
{
    std::string info = commandOutput("pdfinfo '" + pdf.string() + "' 2>/dev/null");
    std::smatch m;
    if (std::regex_search(info, m, std::regex(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)")))
        return {std::stod(m[1]), std::stod(m[2])};
    return {};
}

inline constexpr PdfPageSize kLetterPoints{612, 792};

// The words that reach past an edge of their page.
inline std::vector<PdfWord> wordsOffThePage(const std::vector<PdfWord>& words, PdfPageSize page)
{
    std::vector<PdfWord> off;
    for (const PdfWord& w : words)
        if (w.xMin < 0 || w.yMin < 0 || w.xMax > page.width || w.yMax > page.height)
            off.push_back(w);
    return off;
}

// What of a PDF is not on Letter paper: its page size when that is another,
// else the words that reach past the page's edges; empty when all is there.
inline std::string offTheLetterPage(const std::filesystem::path& pdf)
{
    const PdfPageSize page = pdfPageSize(pdf);
    if (std::abs(page.width - kLetterPoints.width) > 0.5 || std::abs(page.height - kLetterPoints.height) > 0.5)
        return "a page of " + std::to_string(page.width) + " x " + std::to_string(page.height) + " points";
    std::string off;
    for (const PdfWord& w : wordsOffThePage(pdfWords(pdf), page))
        off += "\"" + w.text + "\" on page " + std::to_string(w.page + 1) + "; ";
    return off;
}

// The words of one line of a page that are printed over each other, as
// "\"a\" over \"b\" on page n; "; empty when none. Two words stand on one
// line when their boxes share more than half the height of the lower one;
// they are over each other when their boxes also share some width.
inline std::string wordsOverEachOther(const std::vector<PdfWord>& words)
{
    constexpr double kTouching = 0.1; // points: glyph boxes that merely touch
    std::string found;
    for (std::size_t i = 0; i < words.size(); ++i)
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            const PdfWord& a = words[i];
            const PdfWord& b = words[j];
            if (a.page != b.page)
                continue;
            const double shared = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
            const double lower = std::min(a.yMax - a.yMin, b.yMax - b.yMin);
            const double across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
            if (shared > lower / 2 && across > kTouching)
                found += "\"" + a.text + "\" over \"" + b.text + "\" on page " + std::to_string(a.page + 1) + "; ";
        }
    return found;
}

// A rule drawn on a page, in points from the top left of the page: upright
// or level.
struct PdfRule {
    int page = 0; // from 0
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The rules of a drawn document, where the PDF has them.
inline std::vector<PdfRule> rulesOf(const PrintedDocument& document)
{
    std::vector<PdfRule> rules;
    for (std::size_t page = 0; page < document.pages.size(); ++page)
        for (const PrintedLine& l : document.pages[page].lines())
            rules.push_back({static_cast<int>(page), pdfPoints(l.x1), pdfPoints(l.y1), pdfPoints(l.x2),
                pdfPoints(l.y2)});
    return rules;
}

// The words a rule of their page runs through, as "\"a\" across the rule at
// (x1, y1) on page n; "; empty when none. A rule that only touches a word's
// box (the box holds the font's whole height, a rule just above or below the
// letters runs along its edge) does not count: the box is taken a point
// lower at the top and higher at the bottom, a tenth narrower at each end.
inline std::string wordsAcrossRules(const std::vector<PdfWord>& words, const std::vector<PdfRule>& rules)
{
    constexpr double kAlongTheEdge = 1; // points
    constexpr double kTouching = 0.1;   // points
    std::string found;
    for (const PdfRule& r : rules)
        for (const PdfWord& w : words) {
            if (w.page != r.page)
                continue;
            const double left = std::max(std::min(r.x1, r.x2), w.xMin + kTouching);
            const double right = std::min(std::max(r.x1, r.x2), w.xMax - kTouching);
            const double top = std::max(std::min(r.y1, r.y2), w.yMin + kAlongTheEdge);
            const double bottom = std::min(std::max(r.y1, r.y2), w.yMax - kAlongTheEdge);
            if (left <= right && top <= bottom) {
                std::ostringstream at;
                at << "\"" << w.text << "\" across the rule at (" << r.x1 << ", " << r.y1 << ") on page "
                   << w.page + 1 << "; ";
                found += at.str();
            }
        }
    return found;
}

// Keeps pictures of a printout's pages when asked (TF_KEEP_PRINTOUTS names a
// folder), to look at the sheet as a scorekeeper would.
inline void keepPictures(const std::filesystem::path& pdf, const std::string& name)
{
    if (const char* folder = std::getenv("TF_KEEP_PRINTOUTS"))
        commandOutput("pdftoppm -png -r 100 '" + pdf.string() + "' '" + (std::filesystem::path(folder) / name).string()
            + "'");
}

} // namespace tf::test
