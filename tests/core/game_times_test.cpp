/*
 * Tests the game times: the clock text cut down to hours, minutes and AM or PM, and each time kept
 * in a file of its own.
 */
#include "core/game_times.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(GameTimes, TheClockTextLosesItsSeconds)
{
    // The seconds and their colon go and the last two characters stay: 7:05:32 PM gives 7:05 and
    // PM. A 24-hour text keeps its seconds' digits that way, and a text too short gives no value.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"7:05:32 PM", "7:05PM"},
        {"10:05:32 PM", "10:05PM"},
        {"12:00:09 AM", "12:00AM"},
        {"19:05:32", "19:0532"}, // a 24-hour clock keeps its last two characters
        {"7", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [clock, cut] : cases)
        EXPECT_EQ(ClockTimeText(clock), cut) << clock;
}

TEST(GameTimes, EachTimeIsOneFileReadBackOrWrittenFromMemory)
{
    test::TempFolder work;
    DataStore store = work.store();
    store.folder().makeTree();
    GameTimes times;
    times.GameStartTime = "7:05PM";
    // A read with no file on disk reports false and writes the time held in memory, so the file
    // then holds the quoted start time.
    EXPECT_FALSE(ReadGameStartTime(store, times)) << "no file yet";
    EXPECT_EQ(work.read("app.path TF02/Game/TFGameStartTime.dat"), "\"7:05PM\"\r\n");

    times.GameEndTime = "9:40PM";
    ASSERT_TRUE(SaveGameEndTime(store, times));
    GameTimes later;
    EXPECT_TRUE(ReadGameEndTime(store, later));
    EXPECT_EQ(later.GameEndTime, "9:40PM");
}

} // namespace
} // namespace tf
