/*
 * Converts between a roster line and its fields. makeRosterLine writes the number, a space, the
 * name, four spaces, the grade or two spaces, two spaces and a one- or two-letter position code;
 * splitRosterLine takes that apart from the end backwards. checkPlayerEntry refuses badly typed
 * fields before a line is made, and PlayerLine and RosterLineText cut a line into flagged pieces
 * for display. Lengths of numbers and names are counted in UTF-8 characters, not bytes.
 */
#include "teams/roster_line.h"

#include "setup/sorted_list.h"
#include "teams/player_name.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace tf {

namespace {

// Each position word beside the code written at the end of a line; no two share a word or a code.
const std::array<std::pair<const char*, const char*>, 7> kPositions = {{{"Center", "C"},
    {"Defense", "D"}, {"Forward", "F"}, {"Goaltender", "G"}, {"Wing", "W"}, {"Left Wing", "LW"},
    {"Right Wing", "RW"}}};

constexpr std::string_view kNameToGrade = "    ";
constexpr std::string_view kGradeToPosition = "  ";

// UTF-8 continuation bytes have the form 10xxxxxx; every other byte starts a character.
bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// Characters, not bytes, so that a typed accent counts once.
std::size_t characterCount(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), startsCharacter));
}

// The bytes the first `count` characters take.
std::size_t bytesOfCharacters(std::string_view text, std::size_t count)
{
    std::size_t i = 0;
    // Stops at the start of character count+1, or at the end: for "É7 x" (É two bytes) and count
    // 2, it stops at byte 3.
    for (std::size_t seen = 0; i < text.size(); ++i)
        if (startsCharacter(text[i]) && seen++ == count)
            break;
    return i;
}

// ASCII and Latin-1 letters change case, as the team-name rules read them;
// other characters stay as they are.
enum class Case { Upper, Lower };
std::string mapCase(std::string_view text, Case to)
{
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        unsigned char u = static_cast<unsigned char>(out[i]);
        if (u < 128) {
            out[i] = static_cast<char>(to == Case::Upper ? std::toupper(u) : std::tolower(u));
        } else if (u == 0xC3 && i + 1 < out.size() && !startsCharacter(out[i + 1])) {
            // U+00C0 to U+00DE and U+00E0 to U+00FE, less the multiplication
            // and division signs, pair up 0x20 apart.
            unsigned char low = static_cast<unsigned char>(out[++i]);
            // For example é (C3 A9) becomes É (C3 89) going up, and back going down.
            if (to == Case::Upper && low >= 0xA0 && low <= 0xBE && low != 0xB7)
                out[i] = static_cast<char>(low - 0x20);
            else if (to == Case::Lower && low >= 0x80 && low <= 0x9E && low != 0x97)
                out[i] = static_cast<char>(low + 0x20);
        }
    }
    return out;
}

bool endsWith(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

} // namespace

const std::vector<std::string>& gradeChoices()
{
    static const std::vector<std::string> grades = {"NA", "7th", "8th", "FY", "Fr", "So", "Jr", "Sr"};
    return grades;
}

const std::vector<std::string>& positionChoices()
{
    static const std::vector<std::string> positions = {
        "NA", "Center", "Defense", "Forward", "Goaltender", "Wing", "Left Wing", "Right Wing"};
    return positions;
}

std::string positionCode(std::string_view word)
{
    for (const auto& [name, code] : kPositions)
        if (word == name)
            return code;
    return " ";
}

std::string positionWord(std::string_view code)
{
    for (const auto& [name, c] : kPositions)
        if (code == c)
            return name;
    return {};
}

std::string makeRosterLine(std::string_view number, std::string_view name, std::string_view gradeWord,
    std::string_view positionWord)
{
    const auto& grades = gradeChoices();
    // "NA" or a word not in the list leaves the grade slot as two spaces.
    bool graded = gradeWord != "NA" && std::find(grades.begin(), grades.end(), gradeWord) != grades.end();
    std::string line(number);
    line += ' ';
    line += name;
    line += kNameToGrade;
    line += graded ? std::string(gradeWord) : std::string("  ");
    line += kGradeToPosition;
    // An unknown position word, "NA" included, writes a single space as the code.
    line += positionCode(positionWord);
    return line;
}

std::string PlayerText(std::string_view line)
{
    // Drops the last seven bytes: "12 Ann Lee    Fr  G" gives "12 Ann Lee  ". Lines shorter than
    // that are returned whole.
    constexpr std::size_t kTail = 7;
    if (line.size() < kTail)
        return std::string(line);
    return std::string(line.substr(0, line.size() - kTail));
}

NamedText PlayerLine(std::string_view text)
{
    // When splitPlayerName refuses, the first two characters and the space after them form one
    // piece and the rest a flagged piece; without that space the whole text is one flagged piece.
    if (const std::optional<PlayerName> name = splitPlayerName(text))
        return name->line();
    const std::size_t nameStart = bytesOfCharacters(text, 2) + 1;
    if (text.size() < nameStart || text[nameStart - 1] != ' ')
        return {{std::string(text), true}};
    return {{std::string(text.substr(0, nameStart))}, {std::string(text.substr(nameStart)), true}};
}

NamedText RosterLineText(std::string_view line)
{
    // The search starts after three characters so the space after the number cannot match; "12 Ann
    // Lee    Fr  G" splits at byte 10, with "    Fr  G" as the unflagged tail. With no double
    // space the whole line is the player part.
    const std::size_t nameEnd = line.find("  ", bytesOfCharacters(line, 3));
    NamedText text = PlayerLine(line.substr(0, nameEnd));
    if (nameEnd != std::string_view::npos)
        text.push_back({std::string(line.substr(nameEnd))});
    return text;
}

// The position code is the last byte, so only "G" matches; "LW" and "RW" end in W.
bool isGoaltender(std::string_view line) { return !line.empty() && line.back() == 'G'; }

RosterFields splitRosterLine(std::string_view line)
{
    RosterFields fields;
    // The number is two characters, whatever bytes they take.
    const std::size_t numberBytes = bytesOfCharacters(line, 2);
    fields.number = std::string(line.substr(0, numberBytes));
    // A line with nothing past the number and its space leaves every other field empty.
    std::string_view rest = line.size() > numberBytes + 1 ? line.substr(numberBytes + 1) : std::string_view();

    // "12 Ann Lee    Fr  LW" gives Left Wing, then "  " and Fr come off, then the trailing spaces,
    // leaving "Ann Lee".
    std::size_t positionWidth = (endsWith(rest, "LW") || endsWith(rest, "RW")) ? 2 : 1;
    positionWidth = std::min(positionWidth, rest.size());
    fields.position = positionWord(rest.substr(rest.size() - positionWidth));
    rest.remove_suffix(positionWidth);
    if (endsWith(rest, kGradeToPosition))
        rest.remove_suffix(kGradeToPosition.size());

    // Only one grade is removed; with none, the two-space empty slot goes instead, then the rest
    // of the gap.
    for (const std::string& grade : gradeChoices()) {
        if (grade != "NA" && endsWith(rest, grade)) {
            fields.grade = grade;
            rest.remove_suffix(grade.size());
            break;
        }
    }
    if (fields.grade.empty() && endsWith(rest, "  "))
        rest.remove_suffix(2);
    while (!rest.empty() && rest.back() == ' ')
        rest.remove_suffix(1);
    fields.name = std::string(rest);
    return fields;
}

PlayerEntry checkPlayerEntry(std::string_view numberTyped, std::string_view nameTyped,
    std::string_view gradeWord, std::string_view positionWord)
{
    PlayerEntry entry;
    std::string name = trimBlanks(nameTyped);
    // An empty name returns only a message, not refused; an empty number returns nothing at all,
    // so add puts the held player back.
    if (name.empty()) {
        entry.message = "Please Enter Player";
        return entry;
    }
    if (numberTyped.empty())
        return entry;
    // Characters are counted, not checked as digits: "7a" passes, "123" reports 3.
    std::size_t digits = characterCount(numberTyped);
    if (digits != 2) {
        entry.message = "The Player's number must have exactly 2 digits" + std::to_string(digits);
        entry.refused = true;
    } else if (name == mapCase(name, Case::Upper) || name == mapCase(name, Case::Lower)) {
        entry.message = "Please Enter Names with Upper and Lower Case Letters";
        entry.refused = true;
    } else if (name.find(',') != std::string::npos) {
        entry.message = "You Must Enter First Name followed by Last Name";
        entry.refused = true;
    } else {
        entry.line = makeRosterLine(numberTyped, name, gradeWord, positionWord);
    }
    return entry;
}

} // namespace tf
