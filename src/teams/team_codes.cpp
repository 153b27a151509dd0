/*
 * Derives short codes for the home and visiting teams from their names, working on characters,
 * each a string that may hold more than one byte. TeamInitials gathers the initials.
 * FallbackTeamCodes compares the first three initials of each team and, on a clash, tries other
 * initials or name characters before lastResort. DistinctTeamCodes then fills empty codes and
 * numbers the visiting code until the two differ.
 */
#include "teams/team_codes.h"

#include "core/characters.h"

namespace tf {

namespace {

using Chars = std::vector<std::string>;

// X[n], counted from 1; empty beyond the end.
std::string at(const Chars& x, std::size_t n) { return n >= 1 && n <= x.size() ? x[n - 1] : std::string(); }

// The first `count` characters, or all there are.
std::string join(const Chars& x, std::size_t count) { return joinCharacters(x, 0, count); }

std::string firstThree(const Chars& x) { return join(x, 3); }

bool isSkippedSign(const std::string& c) { return c == " " || c == "." || c == "'" || c == "-"; }

// The last resort reads a name with blank, period and minus marked "#";
// every position from the name's length on holds the empty text.
struct MarkedName {
    Chars chars;
    explicit MarkedName(std::string_view name) : chars(characters(name))
    {
        // The apostrophe stays unmarked here, unlike in isSkippedSign.
        for (auto& c : chars)
            if (c == " " || c == "." || c == "-")
                c = "#";
    }
    std::string operator[](std::size_t k) const { return k < chars.size() ? chars[k] : std::string(); }
    std::size_t length() const { return chars.size(); }
};

// Each code takes its name's first character. Home then takes two more, stepping over at most two
// marked positions before each. Visiting takes the first later character that is neither marked
// nor c2, then one more, searching from position 2 and stepping two ahead past marked or c3
// characters. Home "Lake City" gives "Lak"; visiting "Lakeview" skips "a" for "k", skips that "k"
// as c3 and gives "Lkv".
TeamCodePair lastResort(std::string_view homeName, std::string_view visitingName)
{
    const MarkedName home(homeName);
    std::string c1 = home[0], c2, c3;
    std::size_t k = 1;
    for (int i = 0; i < 2; ++i)
        if (home[k] == "#")
            ++k;
    if (home[k] != "#")
        c2 = home[k++];
    for (int i = 0; i < 2; ++i)
        if (home[k] == "#")
            ++k;
    if (home[k] != "#")
        c3 = home[k];

    const MarkedName visiting(visitingName);
    const std::size_t last = visiting.length();
    std::string d1 = visiting[0], d2, d3;
    std::size_t start = 1;
    for (std::size_t p = 1; p <= last; ++p) {
        if (visiting[p] != "#" && visiting[p] != c2) {
            d2 = visiting[p];
            start = 2;
            break;
        }
    }
    for (std::size_t p = start; p <= last;) {
        if (visiting[p] == "#" || visiting[p] == c3) {
            p += 2;
            continue;
        }
        d3 = visiting[p];
        break;
    }
    return {c1 + c2 + c3, d1 + d2 + d3};
}

} // namespace

bool isOwnUpperCase(const std::string& c)
{
    if (c.size() == 1)
        return !(c[0] >= 'a' && c[0] <= 'z');
    // Latin-1 small letters: U+00DF to U+00FF but the division sign.
    if (c.size() == 2 && static_cast<unsigned char>(c[0]) == 0xC3) {
        unsigned char low = static_cast<unsigned char>(c[1]);
        return !(low >= 0x9F && low != 0xB7);
    }
    // Any other multi-byte character passes, so small letters outside Latin-1 count as upper case.
    return true;
}

std::string TeamInitials(std::string_view name)
{
    std::string out;
    for (const std::string& c : characters(name))
        if (isOwnUpperCase(c) && !isSkippedSign(c))
            out += c;
    return out;
}

TeamCodePair FallbackTeamCodes(std::string_view homeName, std::string_view visitingName)
{
    Chars a = characters(TeamInitials(homeName));
    Chars b = characters(TeamInitials(visitingName));
    // Copies of the initials, because a and b may be replaced below.
    const Chars initialsA = a, initialsB = b;
    auto a_ = [&](std::size_t n) { return at(initialsA, n); };
    auto b_ = [&](std::size_t n) { return at(initialsB, n); };

    if (firstThree(a) == firstThree(b)) {
        // With no second initials the names' first three characters decide; when those match too,
        // "Eagan" and "Eagles" give "Eg" and "Ea".
        if (a_(3).empty() && b_(3).empty() && a_(2).empty() && b_(2).empty()) {
            a = characters(firstThree(characters(homeName)));
            b = characters(firstThree(characters(visitingName)));
            if (a == b)
                return {at(a, 1) + at(a, 3), at(b, 1) + at(b, 2)};
        } else if (a_(3).empty() && b_(3).empty()) {
            // Two equal initials each: "North Branch" and "New Brighton" give "No" and "Ne".
            return {join(characters(homeName), 2), join(characters(visitingName), 2)};
        } else if (!a_(3).empty() && !b_(3).empty()) {
            // "Wolf Lake Falls East" and "Wolf Lake Falls West" give "WLE" and "WLW"; equal
            // non-empty fourth initials turn a and b into the first, second and fifth initials.
            if (a_(4) != b_(4))
                return {a_(1) + a_(2) + a_(4), b_(1) + b_(2) + b_(4)};
            if (!a_(4).empty()) {
                a = characters(a_(1) + a_(2) + a_(5));
                b = characters(b_(1) + b_(2) + b_(5));
            }
        }
    }
    if (firstThree(a) != firstThree(b))
        return {firstThree(a), firstThree(b)};
    return lastResort(homeName, visitingName);
}

TeamCodePair DistinctTeamCodes(TeamCodePair codes, std::string_view homeName, std::string_view visitingName)
{
    auto fillEmpty = [](std::string& code, std::string_view name, const char* fallback) {
        if (!code.empty())
            return;
        Chars kept;
        for (const std::string& c : characters(name))
            if (!isSkippedSign(c) && kept.size() < 3)
                kept.push_back(c);
        code = kept.empty() ? fallback : join(kept, 3);
    };
    fillEmpty(codes.HomeTeamCode, homeName, "H");
    fillEmpty(codes.VisitingTeamCode, visitingName, "V");
    const std::string stem = join(characters(codes.VisitingTeamCode), 2);
    // Home "WL2" and visiting "WL2" keep the stem "WL"; digit 2 still matches, so visiting becomes
    // "WL3".
    for (char digit = '2'; codes.VisitingTeamCode == codes.HomeTeamCode && digit <= '9'; ++digit)
        codes.VisitingTeamCode = stem + digit;
    return codes;
}

TeamCodePair DeriveTeamCodes(std::string_view homeName, std::string_view visitingName)
{
    return DistinctTeamCodes(FallbackTeamCodes(homeName, visitingName), homeName, visitingName);
}

} // namespace tf
