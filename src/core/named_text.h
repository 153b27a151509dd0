#pragma once

#include <string>
#include <vector>

namespace tf {

// A line of words and team names. Where the line is too long to be shown
// whole, its names may be shortened; the words around them, goals and
// all, are kept whole. A piece may have a shorter form of its own (a
// player's first name, its initial), which it takes before any name is cut.
struct TextPiece {
    std::string text;
    bool name = false;
    std::string shorter = {}; // empty: none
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
