/*
 * Splits UTF-8 text into one string per character, sizing each sequence by its lead byte.
 */
#include "core/characters.h"

#include <algorithm>

namespace tf {

namespace {

std::size_t sequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

} // namespace

std::vector<std::string> characters(std::string_view text)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        // The min keeps a sequence cut short at the end inside the text: a lead 0xE2 with one byte
        // left gives length 1.
        std::size_t n = std::min(sequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

} // namespace tf
