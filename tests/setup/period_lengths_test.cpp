/*
 * Tests how text boxes of period lengths become minutes, a game length in seconds and the last
 * overtime set up, and how those values are saved. lengthOfBox turns one box into minutes, and
 * EnterPeriodLengths applies it to every box. SavePeriodLengths writes the result to a file in a
 * temporary folder, which the test reads back.
 */
#include "setup/period_lengths.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using Boxes = std::array<std::string, PeriodLengths::kCount>;

// Each box not given a text holds "0". For example, three texts fill boxes 0 to 2 and leave the
// rest at zero.
Boxes boxesOf(std::initializer_list<const char*> texts)
{
    Boxes boxes;
    boxes.fill("0");
    int i = 0;
    for (const char* t : texts)
        boxes[static_cast<std::size_t>(i++)] = t;
    return boxes;
}

// Spaces anywhere are skipped (" 1 7 " gives 17), and reading stops at the first character that is
// not a digit. A negative fraction rounds down (-2.5 gives -3), and results are held to the range
// -32768 to 32767.
TEST(PeriodLengths, ABoxGivesTheWholeNumberAtItsStart)
{
    struct Case {
        const char* text;
        int minutes;
    } cases[] = {
        {"17", 17}, {"2.9", 2}, {"abc", 0}, {"", 0}, {" 1 7 ", 17}, {"12abc", 12}, {".5", 0},
        {"-3", -3}, {"-2.5", -3}, {"+4", 4}, {"-", 0}, {"40000", 32767}, {"-40000", -32768},
        {"99999999999999999999", 32767},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lengthOfBox(c.text), c.minutes) << '"' << c.text << '"';
}

// The game length is the sum of minutes times 60: 17+17+17+5 = 56 minutes gives 3360. The current
// period names the last overtime with a positive length, so a skipped overtime 2 still gives
// "OT3". A negative overtime counts in the sum, 40 minutes giving 2400, but is not an overtime set
// up.
TEST(PeriodLengths, EnterStoresTheLengthsTheirGameLengthAndTheLastOvertime)
{
    struct Case {
        const char* name;
        Boxes boxes;
        std::array<int, 14> minutes;
        std::int32_t gameLength;
        std::optional<std::string> current;
    } cases[] = {
        {"no overtime", boxesOf({"17", "17", "17"}), {17, 17, 17}, 3060, std::nullopt},
        {"overtime 1", boxesOf({"17", "17", "17", "5"}), {17, 17, 17, 5}, 3360, "OT"},
        {"overtimes 1 and 2", boxesOf({"20", "20", "20", "10", "10"}), {20, 20, 20, 10, 10}, 4800, "OT2"},
        {"overtime 2 skipped", boxesOf({"17", "17", "17", "5", "0", "5"}), {17, 17, 17, 5, 0, 5}, 3660, "OT3"},
        {"only overtime 11", boxesOf({"17", "17", "17", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "5"}),
            {17, 17, 17, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, 3360, "OT11"},
        {"letters, nothing and a fraction", boxesOf({"abc", "", "2.9"}), {0, 0, 2}, 120, std::nullopt},
        {"a negative overtime is no overtime set up", boxesOf({"15", "15", "15", "-5"}), {15, 15, 15, -5}, 2400,
            std::nullopt},
    };
    for (const auto& c : cases) {
        PeriodLengthsEntry entry = EnterPeriodLengths(c.boxes);
        for (int i = 0; i < PeriodLengths::kCount; ++i)
            EXPECT_EQ(entry.lengths.minutes[static_cast<std::size_t>(i)], c.minutes[static_cast<std::size_t>(i)])
                << c.name << ", box " << i;
        EXPECT_EQ(entry.lengths.GameLengthSeconds, c.gameLength) << c.name;
        EXPECT_EQ(entry.currentPeriod, c.current) << c.name;
    }
}

// 14 × 32767 × 60 = 27,524,280 seconds, far beyond 16 bits, is kept whole in the int32 field.
TEST(PeriodLengths, AGameBeyondTheFilesRangeIsKeptWholeInMemoryAndAtItsLargestOnFile)
{
    Boxes boxes;
    boxes.fill("32767");
    PeriodLengthsEntry entry = EnterPeriodLengths(boxes);
    EXPECT_EQ(entry.lengths.GameLengthSeconds, 14 * 32767 * 60) << "no overflow";

    test::TempFolder work;
    DataStore store = work.store();
    store.folder().makeTree();
    ASSERT_TRUE(SavePeriodLengths(store, entry.lengths));
    // 15 lines: the 14 lengths, then the game length written as 32767, its largest value on file.
    EXPECT_EQ(work.read("app.path TF02/Game/TFPerLen.dat"), test::repeatLine("32767", 15));

    boxes.fill("-32768");
    entry = EnterPeriodLengths(boxes);
    ASSERT_TRUE(SavePeriodLengths(store, entry.lengths));
    EXPECT_EQ(work.read("app.path TF02/Game/TFPerLen.dat"), test::repeatLine("-32768", 15))
        << "a negative sum does not wrap round";
}

// Three periods of m minutes give 3 × 60 × m seconds; for example, 17 gives 3060.
TEST(PeriodLengths, FixedLengthsAreThreePeriodsWithoutOvertime)
{
    for (int minutes : {15, 17, 20}) {
        PeriodLengths lengths = fixedPeriodLengths(minutes);
        EXPECT_EQ(lengths.period(1), minutes);
        EXPECT_EQ(lengths.period(3), minutes);
        EXPECT_EQ(lengths.overtime(1), 0);
        EXPECT_EQ(lengths.GameLengthSeconds, 180 * minutes);
    }
}

} // namespace
} // namespace tf
