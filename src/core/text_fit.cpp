#include "core/text_fit.h"

#include "core/characters.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace tf {

namespace {

// Sizes are tried in whole steps, so that no rounding drifts them.
const int kStepsPerPoint = static_cast<int>(std::lround(1 / kFitPointStep));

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

// The first n characters, without the blanks they end in, and the mark.
std::string headAndMark(const std::vector<std::string>& chars, int n)
{
    std::string head = joinCharacters(chars, 0, static_cast<std::size_t>(n));
    head.erase(head.find_last_not_of(' ') + 1);
    return head + kCutMark;
}

// A name cut to at most `width`, but never to less than its first letter
// and the mark: a name must not vanish. A name that cutting would make no
// narrower stays whole.
std::string cutName(const std::string& name, double width, double points, const TextRoom& room)
{
    const double whole = room.width(name, points);
    if (whole <= width)
        return name;
    const std::vector<std::string> chars = characters(name);
    if (chars.size() < 2 || room.width(headAndMark(chars, 1), points) >= whole)
        return name;
    return headAndMark(chars, largestThat(1, static_cast<int>(chars.size()) - 1,
        [&](int n) { return room.width(headAndMark(chars, n), points) <= width; }));
}

// The line with every name wider than some width cut to it, that width the
// widest that lets the line fit; none when not even every name cut to its
// first letter lets it fit.
std::optional<std::string> withNamesShortened(const NamedText& line, double points, const TextRoom& room)
{
    auto withNamesCutTo = [&](int width) {
        std::string text;
        for (const TextPiece& piece : line)
            text += piece.name ? cutName(piece.text, width, points, room) : piece.text;
        return text;
    };
    auto fits = [&](int width) { return room.fits(withNamesCutTo(width), points); };
    if (!fits(0))
        return std::nullopt;
    double widest = 0;
    for (const TextPiece& piece : line)
        if (piece.name)
            widest = std::max(widest, room.width(piece.text, points));
    return withNamesCutTo(largestThat(0, static_cast<int>(std::ceil(widest)), fits));
}

// The line with each piece that has a shorter form in that form.
NamedText inShorterForms(NamedText line)
{
    for (TextPiece& piece : line)
        if (!piece.shorter.empty())
            piece.text = std::exchange(piece.shorter, std::string());
    return line;
}

// The longest head of the text that fits with the mark after it.
std::string withEndCut(const std::string& text, double points, const TextRoom& room)
{
    const std::vector<std::string> chars = characters(text);
    return headAndMark(chars, largestThat(0, static_cast<int>(chars.size()),
        [&](int n) { return room.fits(headAndMark(chars, n), points); }));
}

} // namespace

TextRoom lineRoom(std::function<double(const std::string& text, double points)> width, double room)
{
    auto fits = [width, room](const std::string& text, double points) { return width(text, points) <= room; };
    return {std::move(width), std::move(fits), room};
}

double fittingPoints(const std::string& text, double ownPoints, const TextRoom& room, double smallest)
{
    if (ownPoints <= smallest || room.fits(text, ownPoints))
        return ownPoints;
    // Widths do not follow the size exactly: start just above the
    // proportional size, below the text's own, and step down until it fits.
    double first = std::ceil(ownPoints * kStepsPerPoint) - 1;
    if (room.lineWidth) {
        const double width = room.width(text, ownPoints);
        if (width > 0)
            first = std::min(first, std::floor(ownPoints * *room.lineWidth / width * kStepsPerPoint) + 1);
    }
    const int smallestSteps = static_cast<int>(std::lround(smallest * kStepsPerPoint));
    for (int steps = static_cast<int>(std::max(first, static_cast<double>(smallestSteps))); steps > smallestSteps;
         --steps) {
        const double points = static_cast<double>(steps) / kStepsPerPoint;
        if (room.fits(text, points))
            return points;
    }
    return smallest;
}

FittedText fittedText(const NamedText& line, double ownPoints, const TextRoom& room, double smallest)
{
    const std::string whole = Joined(line);
    const double points = fittingPoints(whole, ownPoints, room, smallest);
    if (room.fits(whole, points))
        return {whole, points};
    const NamedText shorter = inShorterForms(line);
    const std::string shorterText = Joined(shorter);
    if (room.fits(shorterText, points))
        return {shorterText, points};
    if (std::optional<std::string> shortened = withNamesShortened(shorter, points, room))
        return {std::move(*shortened), points};
    return {withEndCut(shorterText, points, room), points};
}

} // namespace tf
