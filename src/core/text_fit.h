#pragma once

#include "core/named_text.h"

#include <functional>
#include <optional>
#include <string>

namespace tf {

// A text that may hold team names is shown in its own type while it fits
// its room; else smaller, in steps of kFitPointStep down to
// kSmallestFitPoints; past that, its pieces take their shorter forms and
// then its names are shortened with kCutMark.
inline constexpr double kSmallestFitPoints = 8;
inline constexpr double kFitPointStep = 0.1;
inline constexpr const char* kCutMark = "\u2026";

// The room a text is fitted into, as whoever shows it measures it: on the
// page or in a window.
struct TextRoom {
    // The width of a UTF-8 text at a type size: the names are cut by it.
    std::function<double(const std::string& text, double points)> width;
    // Whether a text at a type size fits the room.
    std::function<bool(const std::string& text, double points)> fits;
    // The width of a room of one line, in the units of `width`: the first
    // smaller size tried is about the proportional one. None where the words
    // wrap: the first tried is then one step below the text's own.
    std::optional<double> lineWidth;
};

// A room of one line `room` wide, that a text fits while it is no wider.
TextRoom lineRoom(std::function<double(const std::string& text, double points)> width, double room);

// A text as it fits its room: its text and type size.
struct FittedText {
    std::string text;
    double size = 0;
};

// The size at which a text fits: its own while it fits, else the largest
// smaller size in steps of kFitPointStep that fits, and `smallest` when none
// does (or its own is no larger).
double fittingPoints(
    const std::string& text, double ownPoints, const TextRoom& room, double smallest = kSmallestFitPoints);

// The line in the size fittingPoints gives, down to `smallest`. When it
// does not fit even in that, the pieces that have a shorter form take it;
// when that is not enough, every name wider than some width is cut to that
// width with kCutMark, that width the widest that lets the line fit (the
// longest names give way first), each name keeping at least its first
// letter, the other words whole; when not even that fits, the line is cut at
// its end.
FittedText fittedText(
    const NamedText& line, double ownPoints, const TextRoom& room, double smallest = kSmallestFitPoints);

} // namespace tf
