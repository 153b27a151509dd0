/*
 * Checks the sample data against fixed expectations. These cover each roster line's shape and its
 * number, grade and position, and each lineup's six starters and sorted alternates. They also
 * cover the bytes that WriteSampleRosters, WriteSampleCoaches, WriteSampleOfficials and
 * WriteSampleConferences put in a fresh temporary store. The lineup test builds its expectation
 * from SampleRosterLines, so rosters and lineups must agree line for line apart from two blanks.
 * The file test reads each list file back as quoted CRLF lines and compares it with SortedList's
 * order or a name pattern.
 */
#include "teams/sample_data.h"

#include "setup/sorted_list.h"
#include "teams/roster_line.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace tf {
namespace {

// The fixed numbers, grades and positions of the sample rosters.
const char* const kMooseRiverFixed[] = {"01 Jr G", "02 Jr D", "03 Fr D", "04 Jr F", "05 Jr F", "06 Fr D",
    "08 Sr F", "09 Sr D", "10 Sr F", "11 So C", "12 Jr F", "13 Sr F", "14 Fr C", "15 So F", "16 Jr F",
    "18 Sr D", "19 So D", "23 Fr D", "27 Jr C", "30 Sr G"};
const char* const kWolfLakeFallsFixed[] = {"01 So G", "03 Sr D", "04 Jr D", "05 So D", "06 Fr D", "07 Sr C",
    "08 Jr F", "09 Sr F", "10 So C", "11 Fr D", "12 Jr F", "14 Sr F", "15 Sr C", "16 Jr D", "18 Jr F",
    "19 Sr F", "20 So F", "21 Jr F", "23 Sr F", "30 Sr G"};

// Keeps only the parts of a roster line that the fixed tables fix: the number with its blank, the
// two-letter grade starting five characters from the end, and the last character, the position.
// For "01 Al Smith    Jr  G" the result is "01 JrG".
std::string fixedPart(const std::string& line)
{
    return line.substr(0, 3) + line.substr(line.size() - 5, 2) + line.substr(line.size() - 1);
}

TEST(SampleData, RostersHoldTheFixedNumbersGradesAndPositions)
{
    // Two digits, a capitalised first and last name, four blanks, the grade, two blanks and a
    // one-letter position; regex_match must cover the whole line.
    const std::regex shape(R"(\d\d [A-Z][a-z]+ [A-Z][a-z]+    (Fr|So|Jr|Sr)  [CDFG])");
    for (auto [team, fixed] : {std::pair{SampleTeam::MooseRiver, kMooseRiverFixed},
             std::pair{SampleTeam::WolfLakeFalls, kWolfLakeFallsFixed}}) {
        auto lines = SampleRosterLines(team);
        ASSERT_EQ(lines.size(), 20u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_TRUE(std::regex_match(lines[i], shape)) << lines[i];
            // The table entry "01 Jr G" is cut the same way, dropping the blank before the
            // position, so both sides read "01 JrG".
            EXPECT_EQ(fixedPart(lines[i]), std::string(fixed[i]).substr(0, 3) + std::string(fixed[i]).substr(3, 2)
                    + std::string(fixed[i]).substr(6))
                << lines[i];
        }
    }
}

TEST(SampleData, LineupsPlaceEveryPlayerWithTwoBlanksBeforeTheGrade)
{
    struct Case {
        SampleTeam team;
        std::vector<std::string> starters;
    };
    const Case cases[] = {
        {SampleTeam::MooseRiver, {"01", "02", "03", "10", "12", "14"}},
        {SampleTeam::WolfLakeFalls, {"01", "05", "11", "12", "14", "15"}},
    };
    for (const Case& c : cases) {
        SampleLineup lineup = SampleLineupOf(c.team);
        std::vector<std::string> numbers;
        for (const auto& line : lineup.starters)
            numbers.push_back(line.substr(0, 2));
        EXPECT_EQ(numbers, c.starters);
        EXPECT_EQ(lineup.alternates.size(), 14u);

        std::vector<std::string> all = lineup.starters;
        all.insert(all.end(), lineup.alternates.begin(), lineup.alternates.end());
        std::vector<std::string> expected;
        for (std::string line : SampleRosterLines(c.team))
            expected.push_back(line.erase(line.size() - 9, 2)); // four blanks become two
        // Roster lines run in number order and each starts with its two-digit number, so sorting
        // starters and alternates together must give the roster order back.
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, expected);
        EXPECT_TRUE(std::is_sorted(lineup.alternates.begin(), lineup.alternates.end()));
        EXPECT_TRUE(isGoaltender(lineup.starters.front()));
    }
}

TEST(SampleData, FilesAreWrittenInTheirListsSortedOrder)
{
    test::TempFolder work;
    DataStore store = work.store();
    store.folder().makeTree();
    WriteSampleRosters(store, "HS");
    WriteSampleCoaches(store);
    WriteSampleOfficials(store);
    WriteSampleConferences(store);

    std::string moose = work.read("app.path TF02/Teams/HS/TFMoose River Boys H.S. RS Roster.dat");
    std::string expected;
    for (const auto& line : SampleRosterLines(SampleTeam::MooseRiver))
        expected += "\"" + line + "\"\r\n";
    EXPECT_EQ(moose, expected);
    EXPECT_TRUE(work.exists("app.path TF02/Teams/HS/TFWolf Lake Falls Boys H.S. RS Roster.dat"));

    auto lines = [&](const char* file) {
        std::vector<std::string> out;
        std::string bytes = work.read(file);
        std::size_t at = 0;
        while (at < bytes.size()) {
            std::size_t end = bytes.find("\r\n", at);
            // Skips the opening quote and drops the closing quote with the CRLF: for
            // "\"Non-Conference\"\r\n" read from 0, end is 16 and the 14 characters from 1 are
            // taken.
            out.push_back(bytes.substr(at + 1, end - at - 2));
            at = end + 2;
        }
        return out;
    };
    auto titles = lines("app.path TF02/Game/TFConferences.dat");
    ASSERT_EQ(titles.size(), 13u);
    // The file must hold the titles in the order SortedList puts them.
    EXPECT_EQ(titles, SortedList(SampleTitles()).items());
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Non-Conference"), titles.end());
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Section 6A Semifinal"), titles.end());
    EXPECT_EQ(std::count_if(titles.begin(), titles.end(),
                  [](const std::string& t) { return t.ends_with(" Conference"); }),
        9);

    const std::regex person(R"([A-Z][a-z]+, [A-Z][a-z]+)");
    for (auto [file, count] : {std::pair{"app.path TF02/Game/TFCoaches.dat", 2u},
             std::pair{"app.path TF02/Game/TFOfficials.dat", 3u}}) {
        auto names = lines(file);
        EXPECT_EQ(names.size(), count) << file;
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << file;
        for (const auto& name : names)
            EXPECT_TRUE(std::regex_match(name, person)) << name;
    }
}

} // namespace
} // namespace tf
