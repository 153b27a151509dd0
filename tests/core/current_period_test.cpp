/*
 * Tests the period lights, the overtime button, and how the start-up reads the period-lengths
 * file. ShowCurrentPeriod maps a period's name to the light it lights and the minutes it shows.
 * LoadPeriodLengthsAtStart fills the lengths from the file and gives the button at start.
 * OvertimeButtonAfterLoad then takes those lengths and that button and gives the button shown
 * later.
 */
#include "core/current_period.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// Fills the minutes from the front, in list order; slots past the list keep what a fresh
// PeriodLengths holds.
PeriodLengths lengthsOf(std::initializer_list<int> minutes)
{
    PeriodLengths lengths;
    int i = 0;
    for (int m : minutes)
        lengths.minutes[i++] = static_cast<std::int16_t>(m);
    return lengths;
}

TEST(ShowCurrentPeriod, LightsThePeriodAndShowsItsLength)
{
    // Periods 1 to 3 light their own light. Every OT name up to OT11 lights the fourth, with OT2
    // showing the sixth slot's 6. OT12, an empty name and lower-case ot light none (-1) and show
    // no minutes.
    PeriodLengths lengths = lengthsOf({15, 16, 17, 5, 6, 0});
    struct Case {
        const char* period;
        int lit;
        std::optional<std::string> minutes;
    } cases[] = {
        {"1", 0, "15"}, {"2", 1, "16"}, {"3", 2, "17"}, {"OT", 3, "5"}, {"OT2", 3, "6"},
        {"OT3", 3, "0"}, {"OT11", 3, "0"}, {"OT12", -1, std::nullopt}, {"", -1, std::nullopt},
        {"ot", -1, std::nullopt},
    };
    for (const auto& c : cases) {
        PeriodLights lights = ShowCurrentPeriod(c.period, lengths);
        EXPECT_EQ(lights.lit, c.lit) << c.period;
        EXPECT_EQ(lights.minutesCaption, c.minutes) << c.period;
    }
}

TEST(OvertimeButton, NamesTheHighestOvertimeSetUp)
{
    struct Case {
        PeriodLengths lengths;
        const char* atStart;
        bool yellowAtStart;
        const char* later;
        bool yellowLater;
    } cases[] = {
        {lengthsOf({17, 17, 17}), "Overtime Setup", false, "Overtime Setup", false},
        {lengthsOf({17, 17, 17, 10}), "Overtime 1 is Set Up", true, "Overtime 1 is Setup", true},
        {lengthsOf({17, 17, 17, 10, 10}), "Overtime 2 is Set Up", true, "Overtime 2 is Set Up", true},
        {lengthsOf({17, 17, 17, 0, 5}), "Overtime 2 is Set Up", false, "Overtime Setup", false},
    };
    // Each case saves its lengths into a fresh folder, loads them as the start-up does, then
    // derives the later button from the start one. With OT1 at 0 and OT2 at 5, the start names OT2
    // without yellow, and later falls back to Overtime Setup.
    for (const auto& c : cases) {
        test::TempFolder work;
        DataStore store = work.store();
        store.folder().makeTree();
        ASSERT_TRUE(SavePeriodLengths(store, c.lengths));
        PeriodLengths read;
        OvertimeButton start = LoadPeriodLengthsAtStart(store, read);
        EXPECT_EQ(start.caption, c.atStart);
        EXPECT_EQ(start.yellow, c.yellowAtStart);
        OvertimeButton later = OvertimeButtonAfterLoad(read, start);
        EXPECT_EQ(later.caption, c.later);
        EXPECT_EQ(later.yellow, c.yellowLater);
    }
}

// The lengths the start-up gives the program: those on file, or those it
// writes there; none while the file is left as it is.
TEST(LoadPeriodLengthsAtStart, HoldsTheLengthsUnlessTheirFileIsLeftAsItIs)
{
    // The read case holds fourteen lengths and a last number. With no file, the first period reads
    // 0. A single line gives 15 for the first period. An unreadable file leaves the lengths not
    // held.
    const std::string file = "app.path TF02/Game/TFPerLen.dat";
    struct Case {
        const char* name;
        const char* bytes; // none: no file
        bool unreadable;
        bool held;
        int firstPeriod;
    } cases[] = {
        {"read", "17\r\n17\r\n17\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n3060\r\n",
            false, true, 17},
        {"created", nullptr, false, true, 0},
        {"cut short and written anew", "15\r\n", false, true, 15},
        {"left as it is", "17\r\n", true, false, 0},
    };
    for (const Case& c : cases) {
        test::TempFolder work;
        test::RecordingFiles files;
        DataStore store(DataFolder(work.path()), files);
        store.folder().makeTree();
        if (c.bytes)
            work.write(file, c.bytes);
        // The recording files refuse reads of the named file, so the start-up finds it and cannot
        // read it.
        if (c.unreadable)
            files.unreadable = {"TFPerLen.dat"};
        PeriodLengths lengths;
        LoadPeriodLengthsAtStart(store, lengths);
        EXPECT_EQ(lengths.held, c.held) << c.name;
        EXPECT_EQ(lengths.period(1), c.firstPeriod) << c.name;
        // Reads are allowed again before the bytes are read back, so the check can see that the
        // file kept exactly the bytes written.
        files.unreadable.clear();
        if (c.unreadable)
            EXPECT_EQ(work.read(file), c.bytes) << c.name;
    }
}

} // namespace
} // namespace tf
