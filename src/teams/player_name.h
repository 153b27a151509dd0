#pragma once

#include "core/named_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace tf {

// A player's text ("17 Jean-Philippe Castellanos-Vega") taken apart, each
// part as typed, so that the parts joined give the text back.
struct PlayerName {
    // The number and the blanks after it: the two characters before a
    // blank, as a roster line has them, or else the digits before one;
    // empty when the text begins with the first name.
    std::string number;
    // What stands between the number and the surname.
    std::string first;
    // The blanks between the first name and the surname.
    std::string gap;
    // The word that holds the last capital, with the particles before it
    // (van, de, dos, ten, St, ...) and the suffixes after it (Jr, Sr, II to
    // VI, 2nd to 4th, a captain's "(C)" or "(A)"); where no capital after
    // the first name marks one, the word that holds the last letter, so:
    // "quillfeatherson" in "47 Bartholomew quillfeatherson".
    std::string surname;

    // The first name's first letter and a full stop: "J.".
    std::string initial() const;
    // The line of the parts: the number, the first name with its initial as
    // its shorter form (none when it is one letter already, with its full
    // stop or without), the blanks, and the surname as the name, which the
    // fitting cuts only once the first name is down to its initial.
    NamedText line() const;
};

// None where no first name beginning with a letter stands between the
// number and the surname ("47 quillfeatherson", "14 Christopherson Jr.").
std::optional<PlayerName> splitPlayerName(std::string_view text);

} // namespace tf
