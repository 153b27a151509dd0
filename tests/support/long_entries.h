#pragma once

#include <string>

namespace tf::test {

// Ordinary long entries a scorekeeper types (none of the entry boxes limits
// its length), kept with the crowding pair of team names, and a text of a
// hundred characters for any box's entry at its longest.
inline const std::string kLongHomeHeadCoach = "Montgomery-Van der Berg, Christopher";
inline const std::string kLongVisitingHeadCoach = "Fitzgerald-O'Sullivan, Mary Katherine";
inline const std::string kLongRink = "Lakeview Community Memorial Arena and Recreation Centre";
inline const std::string kLongHomeNextOpponent = "Saint Bartholomew Regional Catholic Academy";
inline const std::string kLongVisitingNextOpponent = "North Shore Consolidated Amateur Hockey Club";
inline const std::string kLongPlayers[] = {"Liam Kowalczyk-Brandt", "Maximilian Oyelaran-Diaz",
    "Alessandro Fitzgerald-Rao"};
inline const std::string kLongOfficial = "(Ref) Delgado-Fitzpatrick, Rosalind";

// As many assistant coaches as the coaches window lets a team have, with
// ordinary names and with long ones.
inline const std::string kAssistantCoaches[] = {"Amundsen, Erik", "Berg, Lena", "Cole, Ray", "Dahl, Sven",
    "Engstrom, Karin", "Fisk, Dana", "Gunderson, Tom", "Haugen, Per", "Iverson, Nils", "Jorgensen, Ada"};
inline const std::string kLongAssistantCoaches[] = {"Abernathy-Lindqvist, Christopher",
    "Bartholomew-Okafor, Maximiliana", "Castellanos-Vega, Rafael Antonio", "Delacroix-Fitzgerald, Genevieve",
    "Esterhuizen-MacGregor, Alasdair", "Fitzpatrick-O'Sullivan, Mary Katherine", "Gunnarsdottir-Haugen, Solveig",
    "Hernandez-Whitfield, Jonathan Paul", "Ivanovskaya-Brennan, Anastasia", "Jorgensen-Van der Berg, Frederik"};

// The pair of team names that crowds the instruction boxes of the penalty
// windows (visiting, home).
inline const std::string kCrowdingBoxVisiting = "North Shore Consolidated Amateur Hockey Club";
inline const std::string kCrowdingBoxHome = "Saint Bartholomew Regional Catholic Academy";

// A hundred characters, with blanks where a name has them.
inline const std::string kHundredCharacterEntry =
    "Wexford-Abernathy Kensington Hollow Memorial Regional Community Sports and Recreation Complex Arenas";
// The hundred characters as a player's name: all but its last word are his first name.
inline const std::string kHundredCharacterFirstName =
    "Wexford-Abernathy Kensington Hollow Memorial Regional Community Sports and Recreation Complex";

} // namespace tf::test
