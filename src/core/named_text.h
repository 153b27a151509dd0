#pragma once

#include <string>
#include <vector>

namespace tf {

// A line of words and team names. Where the line is too long to be shown
// whole, its names may be shortened; the words around them, goals and
// all, are kept whole.
struct TextPiece {
    std::string text;
    bool name = false;
};
using NamedText = std::vector<TextPiece>;

inline std::string Joined(const NamedText& line)
{
    std::string joined;
    for (const TextPiece& piece : line)
        joined += piece.text;
    return joined;
}

} // namespace tf
