#include "teams/player_name.h"

#include "core/characters.h"
#include "teams/team_codes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace tf {

namespace {

using Chars = std::vector<std::string>;

// With a captain's mark, which a game roster keeps after the name: "Lee (C)".
constexpr std::array<std::string_view, 12> kSuffixes = {
    "jr", "sr", "ii", "iii", "iv", "v", "vi", "2nd", "3rd", "4th", "(c)", "(a)"};
constexpr std::array<std::string_view, 21> kParticles = {"van", "von", "der", "den", "de", "del", "della", "dela",
    "la", "le", "du", "da", "di", "do", "dos", "das", "des", "ten", "ter", "st.", "st"};

// The start of the word that holds the character at `at`.
std::size_t wordStart(const Chars& chars, std::size_t at)
{
    while (at > 0 && chars[at - 1] != " ")
        --at;
    return at;
}

// The start of the word before the one starting at `start`; `start` itself
// when none stands before it.
std::size_t previousWord(const Chars& chars, std::size_t start)
{
    std::size_t end = start;
    while (end > 0 && chars[end - 1] == " ")
        --end;
    return end == 0 ? start : wordStart(chars, end - 1);
}

// The word starting at `start`, in small letters.
std::string lowerWord(const Chars& chars, std::size_t start)
{
    std::string word;
    for (std::size_t i = start; i < chars.size() && chars[i] != " "; ++i)
        word += chars[i];
    std::transform(word.begin(), word.end(), word.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word;
}

bool isSuffix(const Chars& chars, std::size_t start)
{
    std::string word = lowerWord(chars, start);
    if (word.ends_with('.'))
        word.pop_back();
    return std::find(kSuffixes.begin(), kSuffixes.end(), word) != kSuffixes.end();
}

bool isParticle(const Chars& chars, std::size_t start)
{
    const std::string word = lowerWord(chars, start);
    return std::find(kParticles.begin(), kParticles.end(), word) != kParticles.end();
}

// A capital letter, "J" or "É"; beyond ASCII, any character that is its own upper case.
bool isCapital(const std::string& c)
{
    return c.size() == 1 ? std::isupper(static_cast<unsigned char>(c[0])) != 0 : isOwnUpperCase(c);
}

// A letter, "J" or "É": beyond ASCII, any character is taken for one.
bool isLetter(const std::string& c)
{
    return c.size() > 1 || std::isalpha(static_cast<unsigned char>(c[0])) != 0;
}

bool isDigit(const std::string& c)
{
    return c.size() == 1 && std::isdigit(static_cast<unsigned char>(c[0])) != 0;
}

// The parts of the text when the surname is the word that holds the
// character before `last`, with the words after it, its suffixes and the
// particles before it; none when no first name beginning with a letter
// stands between `first` (where the text goes on after the number) and the
// surname.
std::optional<PlayerName> splitAt(const Chars& chars, std::size_t first, std::size_t last)
{
    std::size_t surname = wordStart(chars, last - 1);
    // "Smith Jr." and "van der Sar" are surnames of their own words together.
    for (std::size_t before = previousWord(chars, surname); before != surname && isSuffix(chars, surname);
         before = previousWord(chars, surname))
        surname = before;
    for (std::size_t before = previousWord(chars, surname); before != surname && isParticle(chars, before);
         before = previousWord(chars, surname))
        surname = before;
    if (surname <= first || !isLetter(chars[first]))
        return std::nullopt;
    std::size_t firstEnd = surname;
    while (chars[firstEnd - 1] == " ")
        --firstEnd;
    return PlayerName{joinCharacters(chars, 0, first), joinCharacters(chars, first, firstEnd),
        joinCharacters(chars, firstEnd, surname), joinCharacters(chars, surname, chars.size())};
}

} // namespace

std::string PlayerName::initial() const { return characters(first).front() + "."; }

NamedText PlayerName::line() const
{
    const std::string shortest = initial();
    const bool oneLetter = first == shortest || characters(first).size() == 1;
    NamedText text;
    if (!number.empty())
        text.push_back({number});
    text.push_back({first, false, oneLetter ? std::string() : shortest});
    text.push_back({gap});
    text.push_back({surname, true});
    return text;
}

std::optional<PlayerName> splitPlayerName(std::string_view text)
{
    const Chars chars = characters(text);
    // A roster's number is any two characters ("07", " 5", "Ö7"), which
    // must never be taken for the start of the first name.
    constexpr std::size_t kRosterNumber = 2;
    std::size_t first = 0;
    if (chars.size() > kRosterNumber && chars[kRosterNumber] == " ") {
        first = kRosterNumber;
    } else {
        while (first < chars.size() && isDigit(chars[first]))
            ++first;
        if (first == chars.size() || chars[first] != " ")
            first = 0;
    }
    while (first < chars.size() && chars[first] == " ")
        ++first;
    // The surname is the word that holds the last capital, whatever it holds
    // besides: "Castellanos-Vega", "McDonald", "O'Donnell". Where no capital
    // after the first name marks one ("Bartholomew quillfeatherson"), it is
    // the word that holds the last letter, whatever its case.
    for (bool (*marks)(const std::string&) : {isCapital, isLetter}) {
        std::size_t last = chars.size();
        while (last > first && !marks(chars[last - 1]))
            --last;
        if (last == first)
            continue;
        if (std::optional<PlayerName> name = splitAt(chars, first, last))
            return name;
    }
    return std::nullopt;
}

} // namespace tf
