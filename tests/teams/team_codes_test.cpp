/*
 * Checks how two team names become short codes. TeamInitials keeps chosen characters of a name,
 * and FallbackTeamCodes walks from initials through longer cuts to a last resort. DeriveTeamCodes
 * passes a distinct fallback pair on unchanged, but fills empty codes and separates equal ones the
 * way DistinctTeamCodes does. Each case gives both names at once, because the code chosen for one
 * name depends on the other.
 */
#include "teams/team_codes.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(TeamCodes, InitialsKeepTheCharactersThatAreTheirOwnUpperCase)
{
    // Capitals, digits and the marks #, ( and ) are kept, while blanks, hyphens, periods,
    // apostrophes and small letters are dropped. A name with none of the kept characters gives an
    // empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"Moose River", "MR"},
        {"Wolf Lake Falls", "WLF"},
        {"Blue Lake-Valley View", "BLVV"},
        {"moose river", ""},
        {"St. Mary's 2nd", "SM2"},
        {"Moose #1 (Red)", "M#1(R)"},
        {"\xC3\x89vry \xC3\xA9lan", "\xC3\x89"}, // capital E acute kept, small e acute dropped
    };
    for (auto [name, initials] : cases)
        EXPECT_EQ(TeamInitials(name), initials) << name;
}

TEST(TeamCodes, TheStepsAndEveryFallback)
{
    struct Case {
        const char* home;
        const char* visiting;
        const char* homeCode;
        const char* visitingCode;
    };
    // Each row gives the home name, the visiting name, then the codes expected from both
    // FallbackTeamCodes and DeriveTeamCodes, with a trailing comment naming the deciding step. For
    // example, "Blue Lake-Valley View" has initials BLVV, cut to three characters as BLV beside
    // MR.
    const Case cases[] = {
        {"Moose River", "Wolf Lake Falls", "MR", "WLF"},                // initials differ
        {"Wolf Lake Falls", "Moose River", "WLF", "MR"},                // the sample teams
        {"Blue Lake-Valley View", "Moose River", "BLV", "MR"},          // cut to three
        {"Moose River Red", "Moose River Black", "MRR", "MRB"},         // third initial differs
        {"Moose River", "Mill Run", "Mo", "Mi"},                        // equal two-letter initials
        {"Maple", "Melrose", "Map", "Mel"},                             // one letter: first three of the names
        {"moose river", "wolf lake", "moo", "wol"},                     // no capitals on either side
        {"North Star Hawks United", "North Star Hornets", "NSU", "NS"}, // fourth initials differ
        {"North Star Hawks", "North Star Hornets", "Nor", "Nrh"},       // last resort
        {"New Ulm River Valley", "New Ulm Red Vikings", "New", "NwU"},  // fifth initials, then last resort
        {"Moose River Red", "Moose River Red", "Moo", "Mse"},           // last resort, same name
        {".North Star Hawks", "North Star Hornets", "#No", "Nor"},      // the mark leads the code
        {"\xC3\x84rger \xC3\x96" "de \xC3\x9C" "ber \xC3\x9C" "nter", "Moose River",
            "\xC3\x84\xC3\x96\xC3\x9C", "MR"}, // cut by characters, not bytes
    };
    for (const Case& c : cases) {
        TeamCodePair codes = FallbackTeamCodes(c.home, c.visiting);
        EXPECT_EQ(codes.HomeTeamCode, c.homeCode) << c.home << " / " << c.visiting;
        EXPECT_EQ(codes.VisitingTeamCode, c.visitingCode) << c.home << " / " << c.visiting;
        TeamCodePair final = DeriveTeamCodes(c.home, c.visiting);
        // A fallback pair that is already distinct and non-empty must come through DeriveTeamCodes
        // unchanged.
        EXPECT_EQ(final.HomeTeamCode, c.homeCode) << "distinct codes stay as they are";
        EXPECT_EQ(final.VisitingTeamCode, c.visitingCode);
    }
}

TEST(TeamCodes, CodesLeftEmptyOrEqualAreMadeDistinct)
{
    struct Case {
        const char* home;
        const char* visiting;
        const char* fallbackHome;
        const char* fallbackVisiting;
        const char* homeCode;
        const char* visitingCode;
    };
    // These rows add the fallback pair. Each shows a fallback code left empty (no capitals) or
    // equal to the other, and DeriveTeamCodes filling it from the name or adding a digit to the
    // visitor. For example, "Mooring" and "Moose" both fall back to Mo, and the visitor becomes
    // Mo2.
    const Case cases[] = {
        {"moose river", "Wolf Lake Falls", "", "WLF", "moo", "WLF"},
        {"Wolf Lake Falls", "st. paul", "WLF", "", "WLF", "stp"},
        {"Mooring", "Moose", "Mo", "Mo", "Mo", "Mo2"},
        {"Moose River", "Moose River", "Mo", "Mo", "Mo", "Mo2"},
    };
    for (const Case& c : cases) {
        TeamCodePair fallback = FallbackTeamCodes(c.home, c.visiting);
        EXPECT_EQ(fallback.HomeTeamCode, c.fallbackHome) << c.home << " / " << c.visiting;
        EXPECT_EQ(fallback.VisitingTeamCode, c.fallbackVisiting) << c.home << " / " << c.visiting;
        TeamCodePair codes = DeriveTeamCodes(c.home, c.visiting);
        EXPECT_EQ(codes.HomeTeamCode, c.homeCode) << c.home << " / " << c.visiting;
        EXPECT_EQ(codes.VisitingTeamCode, c.visitingCode) << c.home << " / " << c.visiting;
    }
    // A three-character visitor code keeps its length: MRR gives its last place to the digit and
    // becomes MR2.
    TeamCodePair three = DistinctTeamCodes({"MRR", "MRR"}, "", "");
    EXPECT_EQ(three.VisitingTeamCode, "MR2");
    TeamCodePair taken = DistinctTeamCodes({"AB2", "AB2"}, "", "");
    EXPECT_EQ(taken.VisitingTeamCode, "AB3") << "the digit the home code ends in is passed over";
    // With both codes empty and a visiting name made only of periods, the single letters H and V
    // are used.
    TeamCodePair none = DistinctTeamCodes({"", ""}, "", "...");
    EXPECT_EQ(none.HomeTeamCode, "H");
    EXPECT_EQ(none.VisitingTeamCode, "V");
}

} // namespace
} // namespace tf
