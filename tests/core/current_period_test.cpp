#include "core/current_period.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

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

} // namespace
} // namespace tf
