#pragma once

#include <string>
#include <vector>

namespace tf {

struct Session;
class DataStore;

// The choices of the game classification, in the order of their tables.
enum class Gender { Boys, Girls, Men, Women, Youth, NoGender };
enum class Age {
    Adult, Collegiate, Juniors, HighSchool, JuniorGold, Bantams, PeeWees, Squirts, Atoms,
    U19, U18, U17, U16, U15, U14, U12, U10, Other
};
enum class Level {
    AAA, AA, A, A1, A2, B, B1, B2, C, C1, C2, Elites, Selects, NoLevel, Tier1, Tier2,
    RegularSeason, USASelects, MJHL
};

// Which arrangement of the level frame shows an option.
enum class LevelSet { Class, Season, Always, Never };
enum class LevelArrangement { AsCreated, Class, Season };
// The font of a level option's caption.
enum class CaptionFont { Large, Small, Window };

struct GenderOption {
    const char* name;
    const char* caption;
    const char* word;  // GameGender
    const char* saved; // DefaultGender
};

struct AgeOption {
    const char* name;
    const char* caption;
    const char* GameAge;
    const char* GameAgeCode;
    const char* AgeFolder;
    const char* saved; // DefaultAge
    LevelArrangement levels;
};

struct LevelOption {
    const char* name;
    const char* caption;
    const char* GameLevel;
    const char* GameLevelCode;
    const char* saved; // DefaultLevel
    LevelSet shown;
    CaptionFont font;
};

const std::vector<GenderOption>& genderOptions();
// A gender a game can be played as ("Boys" .. "Youth"); no gender is none.
bool isGenderWord(const std::string& text);
const std::vector<AgeOption>& ageOptions();
const std::vector<LevelOption>& levelOptions();
const GenderOption& option(Gender g);
const AgeOption& option(Age a);
const LevelOption& option(Level l);

// The selected options of the Teams window: the record of the game's
// classification that other windows ask. "(None)" is selected from the
// start, without its highlight.
struct Classification {
    Gender gender = Gender::NoGender;
    bool genderHighlighted = false;
    int age = -1;   // an Age, or -1 while none is chosen
    int level = -1; // a Level, or -1 while none is chosen
    LevelArrangement arrangement = LevelArrangement::AsCreated;

    bool is(Gender g) const { return gender == g; }
    bool is(Age a) const { return age == static_cast<int>(a); }
    bool is(Level l) const { return level == static_cast<int>(l); }
    bool levelShown(Level l) const;
};

// Choosing an option, by a click or from code: the values of its row, the
// next pick pointed at the visitor, and the saved words written.
void chooseGender(Session& s, const DataStore& store, Gender g);
void chooseAge(Session& s, const DataStore& store, Age a);
void chooseLevel(Session& s, const DataStore& store, Level l);

// The Teams window's load: a fresh classification, the teams of the game
// read back, then the last choice restored from the saved words.
void restoreClassification(Session& s, const DataStore& store);

// Line pitch of printed roster lines for the selected options.
int rosterRowSpacing(const Classification& c);

} // namespace tf
