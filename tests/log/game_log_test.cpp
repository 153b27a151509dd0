/*
 * Checks loading, saving and line placement for the game log. LoadGameLog and LoadOverflowLog read
 * quoted values from files in a temporary folder into a 430-cell GameLogGrid, creating missing
 * files and cutting back long ones. SaveGameLog writes a session's grid and recounts goals from
 * both grids. FirstFreeLine picks where each writer's next entry goes. The 430 cells make 43 lines
 * of 10 columns, as the save test's byte count shows.
 */
#include "core/session.h"
#include "log/game_log.h"
#include "log/log_lines.h"
#include "log/log_operations.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::repeatLine;
using test::setGoal;
using test::TempFolder;

// Both files sit under the store's folder and are read back raw through the TempFolder.
constexpr const char* kDisk = "app.path TF02/Game/TFDisplay.dat";
constexpr const char* kOverflowDisk = "app.path TF02/Game/TFOverflow.dat";

class GameLogStore : public ::testing::Test {
protected:
    // Creates the store's folder tree before each test, so the loads can write missing files.
    void SetUp() override { store.folder().makeTree(); }
    TempFolder work;
    DataStore store = work.store();
    GameLogGrid grid;
};

TEST_F(GameLogStore, MissingFilesAreCreatedWith430EmptyValues)
{
    LoadGameLog(store, grid);
    LoadOverflowLog(store, grid);
    // Each missing file is written as 430 empty quoted values, one per line.
    EXPECT_EQ(work.read(kDisk), repeatLine("\"\"", 430));
    EXPECT_EQ(work.read(kOverflowDisk), repeatLine("\"\"", 430));
    EXPECT_EQ(grid.cells[0], "");
}

TEST_F(GameLogStore, ShortFileFillsItsCellsAndStaysAsItIs)
{
    // 100 values fill cells 0 to 99; cell 100 is set first to show that later cells are left as
    // they were.
    std::string file = repeatLine("\"x\"", 100);
    work.write(kDisk, file);
    grid.cells[100] = "kept";
    LoadGameLog(store, grid);
    EXPECT_EQ(grid.cells[0], "x");
    EXPECT_EQ(grid.cells[99], "x");
    EXPECT_EQ(grid.cells[100], "kept");
    // A file shorter than 430 values is not padded on disk.
    EXPECT_EQ(work.read(kDisk), file);

    work.write(kDisk, "");
    LoadGameLog(store, grid);
    EXPECT_EQ(grid.cells[0], "x") << "an empty file changes nothing";
    EXPECT_EQ(work.read(kDisk), "");
}

TEST_F(GameLogStore, OverlongFileIsCutBackTo430Values)
{
    // Of 500 values, the first 430 are read, and the file is rewritten with them alone, dropping
    // the 70 "b" values.
    work.write(kDisk, repeatLine("\"a\"", 430) + repeatLine("\"b\"", 70));
    LoadGameLog(store, grid);
    EXPECT_EQ(grid.cells[429], "a");
    EXPECT_EQ(work.read(kDisk), repeatLine("\"a\"", 430));
}

TEST_F(GameLogStore, SaveWritesEveryCellAndRecounts)
{
    Session session;
    session.teamCodes = {"WLF", "MR"};
    setGoal(session.gameLog, 0, "1", "3:00", "WLF", "ES");
    setGoal(session.overflowLog, 0, "2", "4:00", "MR", "PP");
    ASSERT_TRUE(SaveGameLog(session, store));
    // The goal in the main grid and the one in the overflow grid count one each, so both grids are
    // read for the count.
    EXPECT_EQ(session.log.HomeGoals, 1);
    EXPECT_EQ(session.log.VisitingGoals, 1) << "the recount reads both grids";
    std::string file = work.read(kDisk);
    std::string line0 = test::quotedLines({"", "", "", "1", "3:00", "WLF", "ES", "", "", ""});
    EXPECT_EQ(file.substr(0, line0.size()), line0);
    // One log line is 10 columns. Each of the other 420 cells is written as an empty quoted value
    // and a line end, 4 bytes each.
    EXPECT_EQ(file.size(), line0.size() + 420 * 4);

    ClearGameLog(session);
    ASSERT_TRUE(SaveGameLog(session, store));
    // Once cleared, the file is back to 430 empty values and the goal count to 0.
    EXPECT_EQ(work.read(kDisk), repeatLine("\"\"", 430));
    EXPECT_EQ(session.log.HomeGoals, 0);
}

TEST(GameLogFreeLine, EachWriterHasItsRange)
{
    GameLogGrid main, overflow;
    auto fill = [](GameLogGrid& grid, int lines) {
        for (int line = 0; line < lines; ++line)
            grid.cell(line, logcol::ExpiredTime) = "1:00";
    };
    fill(main, 5);
    main.cell(2, logcol::ExpiredTime) = "";
    auto place = FirstFreeLine(main, overflow, LogWriter::Penalty);
    ASSERT_TRUE(place);
    EXPECT_FALSE(place->overflow);
    EXPECT_EQ(place->line, 2) << "an emptied time is taken again";

    fill(main, 43);
    place = FirstFreeLine(main, overflow, LogWriter::Goal);
    ASSERT_TRUE(place);
    EXPECT_TRUE(place->overflow);
    EXPECT_EQ(place->line, 0);

    fill(overflow, 42);
    place = FirstFreeLine(main, overflow, LogWriter::Goal);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->line, 42) << "a goal may take the overflow's last line";
    EXPECT_FALSE(FirstFreeLine(main, overflow, LogWriter::Penalty));
    EXPECT_FALSE(FirstFreeLine(main, overflow, LogWriter::MissedPenaltyShot));
}

TEST_F(GameLogStore, GameWinnerFileIsCreatedEmpty)
{
    std::string line;
    // A missing winner file is created holding one empty quoted value.
    LoadGameWinner(store, line);
    EXPECT_EQ(work.read("app.path TF02/Game/TFGameWinner.dat"), "\"\"\r\n");
}

} // namespace
} // namespace tf
