/*
 * Tests the game log and overflow windows as the running program shows them: each test fills the
 * session's grids, opens the log through the menu, then leaves, reloads or clears and checks the
 * files written under the work folder, the notices collected in prompts, the score on the menu and
 * which window holds the keyboard. LogWindowsTest starts the program over a lengths file with no
 * overtime; UnreadableGameLogTest starts it itself over a locked log file. The close cases run one
 * parameterised test over six of the windows the log opens.
 */
#include "core/prompts.h"
#include "support/focused_key.h"
#include "log/game_log_window.h"
#include "log/log_controller.h"
#include "log/log_grid_view.h"
#include "log/log_lines.h"
#include "log/log_message_windows.h"
#include "log/overflow_window.h"
#include "powerplay/power_play_controller.h"
#include "powerplay/power_play_window.h"
#include "setup/game_setup_window.h"
#include "setup/period_lengths_window.h"
#include "setup/setup_controller.h"
#include "store/data_paths.h"
#include "support/app_fixture.h"
#include "support/keyboard.h"
#include "support/unreadable_file.h"
#include "support/wait.h"
#include "support/window_checks.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

#include <ostream>

namespace tf {
namespace {

using test::centredOnScreen;
using test::expectNoControlBox;
using test::Frame;
using test::pressFocused;
using test::repeatLine;
using test::setGoal;
using test::setLine;
using test::setPenalty;
using test::takesTheKeyboard;
using test::type;
using test::waitFor;

// Paths within the work folder of the saved game log, overflow log and game-winning-goal line.
constexpr const char* kDisplayFile = "app.path TF02/Game/TFDisplay.dat";
constexpr const char* kOverflowFile = "app.path TF02/Game/TFOverflow.dat";
constexpr const char* kWinnerFile = "app.path TF02/Game/TFGameWinner.dat";

// Three 17-minute periods; the first overtime as given.
std::string periodLengthsFile(int overtime)
{
    // Fifteen CRLF lines: three periods, the first overtime, ten zeros, then the game length in
    // seconds, 3060 for no overtime or 3360 for five minutes.
    std::string text = "17\r\n17\r\n17\r\n" + std::to_string(overtime) + "\r\n";
    for (int i = 0; i < 10; ++i)
        text += "0\r\n";
    return text + std::to_string(60 * (51 + overtime)) + "\r\n";
}

// A known game: the home side wins 3-2, its third goal decides.
void writeKnownGame(GameLogGrid& grid)
{
    setPenalty(grid, 0, "WLF", "04 Dee Stone", "Tripping (2)", "1", "3:15");
    setLine(grid, 1, {"", "", "", "1", "4:02", "MR", "PP", "09 Lou Marsh", "11 Kit Fern", ""});
    setGoal(grid, 2, "2", "1:40", "WLF", "ES", "12 Ann Birch");
    setPenalty(grid, 3, "MR", "07 Pat Quill", "ChkngBehind (2 + 10)", "2", "8:00");
    setGoal(grid, 4, "2", "9:10", "WLF", "PP", "15 Rae Holt");
    setGoal(grid, 5, "3", "2:30", "MR", "ES", "09 Lou Marsh");
    setGoal(grid, 6, "3", "14:55", "WLF", "ES", "12 Ann Birch");
}

// log(), display() and overflow() reach the windows the log controller holds, and openLog() opens
// the log the way the menu button does.
class LogWindowsTest : public test::AppFixture {
public:
    using AppFixture::menu;
    using AppFixture::session;
    using AppFixture::work;

    void SetUp() override
    {
        // Written before startProgram so the program starts over three 17-minute periods and no
        // overtime.
        store.folder().makeTree();
        work.write("app.path TF02/Game/TFPerLen.dat", periodLengthsFile(0));
        startProgram();
        // The first code is the home side, named last on the menu's score line.
        session.teamCodes = {"WLF", "MR"};
        session.teamNames = {"Wolf Lake Falls", "Moose River"};
        // Notices from the start are dropped so each test sees only its own.
        prompts.notices.clear();
    }

    LogController& log() { return *ctx().log; }
    frmDisplay* display() { return log().display(); }
    frmOverFlow* overflow() { return log().overflow(); }

    void openLog() { app.menu().cmdDisplayClick(); }
};

TEST_F(LogWindowsTest, GameLogOnAnEmptyLogShowsTheNotice)
{
    openLog();
    // Opening the log marks it visited and sets the order check pending.
    EXPECT_EQ(session.GameLogVisited, 1);
    EXPECT_EQ(session.LogOrderState, 1);
    EXPECT_TRUE(display()->isVisible());
    // The log stays disabled until the power-play window's notice about an empty log is dismissed.
    EXPECT_FALSE(display()->isEnabled());
    EXPECT_FALSE(display()->cmdOverFlow->isVisible());
    QWidget* notice = ctx().powerplay->notice();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(find<QLabel>(notice, "Label1")->text(), "No Goals or Penalties have been entered");

    notice->findChild<QPushButton*>()->click();
    EXPECT_TRUE(display()->isEnabled());
    EXPECT_FALSE(notice->isVisible());
    EXPECT_TRUE(menu()->isVisible());
}

TEST_F(LogWindowsTest, TypeLeaveReloadAndClear)
{
    // A home goal in the main grid and a visiting goal in the overflow, so the overflow button and
    // window show.
    setGoal(session.gameLog, 0, "1", "2:00", "WLF", "ES", "12 Ann Birch");
    setGoal(session.overflowLog, 0, "3", "5:00", "MR", "ES", "09 Lou Marsh");
    openLog();
    ASSERT_TRUE(display()->isEnabled());
    EXPECT_TRUE(display()->cmdOverFlow->isVisible());
    EXPECT_TRUE(overflow()->isVisible());
    EXPECT_EQ(display()->Text1[7]->text(), "12 Ann Birch");

    // A second home goal typed into line 2.
    const char* cells[] = {"2", "3:30", "WLF", "ES", "15 Rae Holt"};
    for (int i = 0; i < 5; ++i)
        type(display()->Text1[13 + i], cells[i]);
    EXPECT_EQ(session.gameLog.cell(1, 4), "3:30");

    ASSERT_TRUE(log().cmdReturnClick());
    EXPECT_TRUE(menu()->isVisible());
    // The overflow's MR goal counts in the score along with the two home goals.
    EXPECT_EQ(menu()->Label1->text(), "  Moose River 1 at Wolf Lake Falls 2  ");
    EXPECT_EQ(work.read(kWinnerFile), "\"GWG:  WLF 12 Ann Birch   2:00  Per 1\"\r\n");
    std::string saved = work.read(kDisplayFile);
    EXPECT_NE(saved.find("\"15 Rae Holt\""), std::string::npos);
    EXPECT_NE(work.read(kOverflowFile).find("\"09 Lou Marsh\""), std::string::npos);

    // An unsaved line is dropped by the reload.
    type(display()->Text1[24], "9:00");
    display()->cmdRetrieve->click();
    EXPECT_EQ(session.gameLog.cell(2, 4), "");
    EXPECT_EQ(display()->Text1[24]->text(), "");
    EXPECT_TRUE(prompts.notices.empty());

    // Clearing: cancel keeps the lines, confirm empties the grid but not its file.
    display()->cmdClear->click();
    frmMessageClearDisplay* confirm = log().clearConfirmation();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->Label1->text(), "Are you sure you wish to clear the Game Log?");
    confirm->cmdCancel->click();
    EXPECT_EQ(session.gameLog.cell(0, 4), "2:00");

    display()->cmdClear->click();
    log().clearConfirmation()->cmdClear->click();
    EXPECT_EQ(session.gameLog.cell(0, 4), "");
    EXPECT_EQ(display()->Text1[4]->text(), "");
    EXPECT_EQ(work.read(kDisplayFile), saved);
    display()->cmdRetrieve->click();
    EXPECT_EQ(session.gameLog.cell(0, 4), "2:00") << "the saved lines come back";
}

TEST_F(LogWindowsTest, ReloadWithoutItsFileRewritesItFromTheCells)
{
    setGoal(session.gameLog, 0, "1", "2:00", "WLF", "ES");
    // With the file gone, the reload keeps the cells and writes them out as the new file.
    std::filesystem::remove(work.path() / kDisplayFile);
    display()->cmdRetrieve->click();
    EXPECT_EQ(prompts.notices, std::vector<std::string>{"A new file will be created"});
    EXPECT_EQ(session.gameLog.cell(0, 4), "2:00");
    EXPECT_NE(work.read(kDisplayFile).find("\"2:00\""), std::string::npos);
}

// A file left as it is since the start is not written anew: the cells keep
// the unsaved lines, and the message says why nothing came back.
TEST_F(LogWindowsTest, ReloadOfAFileThatCannotBeReadKeepsTheCellsAndTheFile)
{
    setGoal(session.gameLog, 0, "1", "2:00", "WLF", "ES");
    const std::string before = work.read(kDisplayFile);
    // Reads of TFDisplay.dat fail for the reload alone.
    files.unreadable = {"TFDisplay.dat"};
    display()->cmdRetrieve->click();
    files.unreadable.clear();
    ASSERT_FALSE(prompts.notices.empty());
    // The notice must start with the path, written with backslashes.
    EXPECT_EQ(prompts.notices.back().find("The file \"app.path TF02\\Game\\TFDisplay.dat\", which holds the entries of the game log,"),
        0u)
        << prompts.notices.back();
    EXPECT_NE(prompts.notices.back().find("cannot be read, so it is left as it is."), std::string::npos);
    EXPECT_EQ(session.gameLog.cell(0, 4), "2:00");
    EXPECT_EQ(work.read(kDisplayFile), before);
}

TEST_F(LogWindowsTest, LeavingAKnownGameWritesItsFiles)
{
    writeKnownGame(session.gameLog);
    // A stale winner line shows that leaving rewrites the file.
    work.write(kWinnerFile, "\"GWG:  XX stale\"\r\n");
    openLog();
    // Leaving writes the display, overflow, winner and power-play files and sets the per-period
    // goal counts.
    ASSERT_TRUE(log().cmdReturnClick());

    std::string expected;
    // The saved file holds each cell of the grid in order, quoted, one per CRLF line; an empty
    // overflow gives 430 quoted empty lines.
    for (const auto& cell : session.gameLog.cells)
        expected += "\"" + cell + "\"\r\n";
    EXPECT_EQ(work.read(kDisplayFile), expected);
    EXPECT_EQ(work.read(kOverflowFile), repeatLine("\"\"", 430));
    EXPECT_EQ(work.read(kWinnerFile), "\"GWG:  WLF 12 Ann Birch   14:55  Per 3\"\r\n");
    EXPECT_EQ(session.log.HomePeriodGoals, (std::array<std::int16_t, 4>{0, 2, 1, 0}));
    EXPECT_EQ(session.log.VisitingPeriodGoals, (std::array<std::int16_t, 4>{1, 0, 1, 0}));
    EXPECT_EQ(menu()->Label1->text(), "  Moose River 2 at Wolf Lake Falls 3  ");
    EXPECT_TRUE(work.exists("app.path TF02/Game/TFPowerPlays.dat"));
    EXPECT_TRUE(prompts.notices.empty());

    // A tie leaves no stale line behind.
    setGoal(session.gameLog, 7, "3", "16:00", "MR", "ES", "11 Kit Fern");
    openLog();
    ASSERT_TRUE(log().cmdReturnClick());
    EXPECT_EQ(work.read(kWinnerFile), "\"\"\r\n");
}

TEST_F(LogWindowsTest, EmptyTimesAreRepairedInTheFirst33Lines)
{
    setGoal(session.gameLog, 0, "1", "1:00", "WLF", "ES");
    setGoal(session.gameLog, 4, "1", ":", "WLF", "ES");
    openLog();
    // Set after opening, which made the check pending, so the order check is skipped and only the
    // repair is seen.
    session.LogOrderState = 0;
    ASSERT_TRUE(log().cmdReturnClick());
    EXPECT_EQ(prompts.notices, std::vector<std::string>{"Please Enter the Expired 'Time' in line 5"});
    EXPECT_EQ(session.gameLog.cell(4, 4), "0:00");
    EXPECT_EQ(display()->Text1[44]->text(), "0:00");
}

TEST_F(LogWindowsTest, PenaltyFaultsKeepTheLogUnsaved)
{
    setGoal(session.gameLog, 0, "1", "1:00", "WLF", "ES");
    openLog();
    ASSERT_TRUE(log().cmdReturnClick());
    // Kept to show that the refused returns below leave the file as it was.
    const std::string saved = work.read(kDisplayFile);

    // A penalty text of the wrong form: the help, nothing saved.
    setPenalty(session.gameLog, 1, "MR", "07 Pat Quill", "Holding (4)", "1", "2:00");
    openLog();
    // A refused return yields false and leaves the log open with the help over it.
    EXPECT_FALSE(log().cmdReturnClick());
    EXPECT_TRUE(log().penaltyHelp()->isVisible());
    EXPECT_TRUE(display()->isVisible());
    EXPECT_EQ(work.read(kDisplayFile), saved);

    // "Clear Last Entry to Reset" reloads the saved grid.
    log().penaltyHelp()->cmdreset->click();
    // Reset reloads the saved grid, which lacks the new penalty line.
    EXPECT_EQ(session.gameLog.cell(1, 2), "");
    log().penaltyHelp()->cmdOK->click();
    EXPECT_FALSE(log().penaltyHelp()->isVisible());

    // A side's code alone: the verification window names time and period.
    setPenalty(session.gameLog, 1, "MR", "", "", "2", "4:00");
    EXPECT_FALSE(log().cmdReturnClick());
    frmverifyTimes* verify = log().verifyTimes();
    EXPECT_TRUE(verify->isVisible());
    // The message takes its time and period from the faulty line.
    EXPECT_EQ(verify->Label2->text(), "Please enter the name of the penalized player and/or the penalty at 4:00 of Period 2");
    EXPECT_EQ(verify->label1->text(), "");
    EXPECT_EQ(work.read(kDisplayFile), saved);
    verify->cmdReturn->click();
    EXPECT_FALSE(verify->isVisible());
    EXPECT_TRUE(menu()->isVisible());
}

TEST_F(LogWindowsTest, UnreadableTimeIsReportedAndNothingSaved)
{
    setGoal(session.gameLog, 0, "1", "1:00", "WLF", "ES");
    setGoal(session.gameLog, 36, "2", ":", "WLF", "ES"); // below the repaired lines
    openLog();
    EXPECT_FALSE(log().cmdReturnClick());
    ASSERT_EQ(prompts.notices.size(), 1u);
    EXPECT_EQ(prompts.notices[0], "The Expired 'Time' \":\" in line 37 (Period 2) cannot be read.  "
                                  "Please enter it as minutes, a colon and two-digit seconds.");
    // Still 430 empty quoted cells, none of this log's lines.
    EXPECT_EQ(work.read(kDisplayFile), repeatLine("\"\"", 430));

    session.gameLog.cell(36, 4) = "";
    // A one-character time in the overflow is named by its overflow line, again counted from 1.
    setGoal(session.overflowLog, 2, "OT", "5", "MR", "ES");
    prompts.notices.clear();
    EXPECT_FALSE(log().cmdReturnClick());
    ASSERT_EQ(prompts.notices.size(), 1u);
    EXPECT_EQ(prompts.notices[0], "The Expired 'Time' \"5\" in line 3 of the Overflow (Period OT) cannot be read.  "
                                  "Please enter it as minutes, a colon and two-digit seconds.");
    EXPECT_FALSE(log().overflowReturnClick()) << "either window's return";
}

TEST_F(LogWindowsTest, TimesOutOfOrderStopAfterTheSaves)
{
    setGoal(session.gameLog, 0, "2", "1:00", "WLF", "ES", "12 Ann Birch");
    setGoal(session.gameLog, 1, "1", "5:00", "WLF", "ES", "15 Rae Holt");
    // An old winner line that the refused return must leave in place.
    work.write(kWinnerFile, "\"GWG:  old\"\r\n");
    openLog();
    menu()->Label1->setText("before");
    EXPECT_FALSE(log().cmdReturnClick());
    EXPECT_EQ(session.LogOrderState, 2);
    frmverifyTimes* verify = log().verifyTimes();
    EXPECT_TRUE(verify->isVisible());
    EXPECT_EQ(verify->Label2->text(), "... your  'EXPIRED TIMES'  must be in order.  Please make the appropriate "
                                      "corrections...there is an error.");
    EXPECT_EQ(verify->label1->text(), "Check for the correct   'PERIOD'   and  the correct EXPIRED TIME(S)...?");
    EXPECT_EQ(verify->Label3->text(), "Are you in Overtime?  Have you set it up?");
    // Both grids are saved before the order check stops the return, so the display file holds the
    // new lines and the menu shows their score, while the winner file is not rewritten.
    EXPECT_NE(work.read(kDisplayFile).find("\"15 Rae Holt\""), std::string::npos) << "both grids saved";
    EXPECT_EQ(work.read(kWinnerFile), "\"GWG:  old\"\r\n");
    EXPECT_EQ(menu()->Label1->text(), "  Moose River 0 at Wolf Lake Falls 2  ") << "the score the saved log holds";

    // Repaired or not, every further return reports it until the log is opened again.
    verify->Command1->click();
    // Swapping the periods puts the lines in order, yet the state stays 2 and the return is still
    // refused; opening the log sets it back to 1.
    std::swap(session.gameLog.cell(0, 3), session.gameLog.cell(1, 3));
    EXPECT_FALSE(log().cmdReturnClick());
    openLog();
    EXPECT_TRUE(log().cmdReturnClick());

    // Continuing a game leaves the order unchecked.
    std::swap(session.gameLog.cell(0, 3), session.gameLog.cell(1, 3));
    session.LogOrderState = 0;
    EXPECT_TRUE(log().cmdReturnClick());
}

TEST_F(LogWindowsTest, OvertimeWithoutLengthAsksForItAndGoesOn)
{
    setGoal(session.gameLog, 0, "3", "16:00", "WLF", "ES");
    // An OT goal while the lengths file gives no overtime.
    setGoal(session.gameLog, 1, "OT", "2:00", "MR", "ES");
    openLog();
    session.LogOrderState = 0;
    // Leaving is not refused; the hint asks for the lengths and the game setup opens for them.
    ASSERT_TRUE(log().cmdReturnClick());
    EXPECT_EQ(hintText(), "Please Update Length of Periods to Include Overtime(s).");
    EXPECT_TRUE(menu()->isVisible());
    frmAttendance* setup = ctx().setup->gameSetup();
    EXPECT_FALSE(setup->isEnabled()) << "until the lengths are entered";
    EXPECT_TRUE(setup->optother->isChecked()) << "chosen by the power-play window's overtime Yes";
    ctx().setup->periodLengthsWindow()->cmdEnter->click();
    EXPECT_TRUE(setup->isVisible()) << "the lengths return to the game setup";
    EXPECT_TRUE(setup->isEnabled());

    // The hint is hidden and the lengths file given a 5-minute overtime, so the next return must
    // read the file again and show no hint.
    app.menu().hideHint();
    work.write("app.path TF02/Game/TFPerLen.dat", periodLengthsFile(5));
    ASSERT_TRUE(log().cmdReturnClick());
    EXPECT_EQ(hintText(), "");
    EXPECT_EQ(session.lengths.overtime(1), 5);
}

TEST_F(LogWindowsTest, OverflowReturnChecksItsOwnGridOnly)
{
    // Out of order in the main grid, and a code alone in the overflow: both pass here.
    setGoal(session.gameLog, 0, "2", "1:00", "WLF", "ES", "12 Ann Birch");
    setGoal(session.gameLog, 1, "1", "5:00", "MR", "ES", "09 Lou Marsh");
    setGoal(session.gameLog, 2, "1", "6:00", "MR", "ES", "11 Kit Fern");
    setPenalty(session.overflowLog, 0, "WLF", "", "", "3", "1:00");
    openLog();
    // Neither the main grid's order nor the overflow's lone code stops this return; it still saves
    // and rewrites the winner line and the score.
    ASSERT_TRUE(log().overflowReturnClick());
    EXPECT_FALSE(log().verifyTimes()->isVisible());
    // MR leads 2-1, and its second goal, at 6:00 of period 1, is the one written.
    EXPECT_EQ(work.read(kWinnerFile), "\"GWG:  MR 11 Kit Fern  6:00  Per 1\"\r\n");
    EXPECT_EQ(menu()->Label1->text(), "  Moose River 2 at Wolf Lake Falls 1  ");

    setPenalty(session.overflowLog, 1, "WLF", "04 Dee Stone", "Holding (4)", "3", "2:00");
    EXPECT_FALSE(log().overflowReturnClick());
    EXPECT_TRUE(log().penaltyHelp()->isVisible());
    EXPECT_TRUE(overflow()->isVisible());
    EXPECT_TRUE(display()->isVisible());
    EXPECT_EQ(log().penaltyHelp()->windowHandle()->transientParent(), display()->windowHandle())
        << "it stays with the log whose grid its reset reloads";
}

TEST_F(LogWindowsTest, OverflowHideSavesAndClearAsksItsOwnQuestion)
{
    setGoal(session.gameLog, 0, "1", "1:00", "WLF", "ES");
    setGoal(session.overflowLog, 0, "3", "5:00", "MR", "ES");
    openLog();
    overflow()->cmdShowDisplay->click();
    // Hiding the overflow through cmdShowDisplay saves its file.
    EXPECT_NE(work.read(kOverflowFile).find("\"5:00\""), std::string::npos);

    type(overflow()->Text1[14], "6:00");
    overflow()->cmdRetrieve->click();
    EXPECT_EQ(session.overflowLog.cell(1, 4), "") << "the line typed after the hide is dropped";

    overflow()->cmdClear->click();
    frmMessageClearDisplay* confirm = log().clearConfirmation();
    // The overflow's question has its own texts and clears only the overflow grid.
    EXPECT_EQ(confirm->Label1->text(), "Do You Wish to Clear the Overflow Log?");
    EXPECT_EQ(confirm->cmdClear->text(), "Clear Overflow");
    EXPECT_EQ(confirm->cmdCancel->text(), "Cancel");
    confirm->cmdClear->click();
    EXPECT_EQ(session.overflowLog.cell(0, 4), "");
    EXPECT_EQ(session.gameLog.cell(0, 4), "1:00");
    EXPECT_TRUE(overflow()->isVisible());

    display()->cmdOverFlow->click();
    EXPECT_FALSE(overflow()->isVisible()) << "an empty overflow is hidden";
}

// A start over a game log that cannot be read: the program itself, not started yet.
class UnreadableGameLogTest : public test::AppFixture {};

// The file stays as it is for the whole run, whatever continuing the game or
// the log window would save.
TEST_F(UnreadableGameLogTest, IsNeverSavedOverAndEachRefusalNamesIt)
{
    GameLogGrid previous;
    // The file holds a log entered before this run; its bytes are kept to compare at the end.
    setGoal(previous, 0, "1", "4:00", "HT", "ES", "12 Ann Birch");
    std::string bytes;
    for (const auto& cell : previous.cells)
        bytes += "\"" + cell + "\"\r\n";
    store.folder().makeTree();
    work.write("app.path TF02/Game/TFPerLen.dat", periodLengthsFile(0));
    work.write(kDisplayFile, bytes);
    // Holds the file unreadable until release; where the platform still lets it be read, the test
    // is skipped.
    test::UnreadableFile locked(work.path() / kDisplayFile);
    if (!locked.stillReadable().empty())
        GTEST_SKIP() << locked.stillReadable() << "; the store's seam tests cover the refusal";

    const std::string refusal = "Not saved: the entries of the game log.  The file \"app.path TF02\\Game\\TFDisplay.dat\" "
                                "cannot be read, so it is left as it is.  Check that the file can be read, then start "
                                "the program again.";
    // With two teams on file the game is continued at once, which saves the
    // log: nothing was entered, so nothing more is told.
    startProgramWithTeams();
    // The start's own save of the log is refused with the left-as-it-is notice for the log file.
    EXPECT_EQ(prompts.notices, std::vector<std::string>{leftAsItIsText(paths::GameLogFile)});
    ASSERT_TRUE(menu()->isVisible());

    // A power-play goal typed into the log, which is then left.
    session.teamCodes = {"HT", "VT"};
    prompts.notices.clear();
    app.menu().cmdDisplayClick();
    // The power-play window's empty-log notice is dismissed first, as the log is disabled until
    // then.
    ctx().powerplay->notice()->findChild<QPushButton*>()->click();
    frmDisplay* display = ctx().log->display();
    const char* cells[] = {"1", "6:00", "HT", "PP", "15 Rae Holt"};
    for (int i = 0; i < 5; ++i)
        type(display->Text1[3 + i], cells[i]);
    EXPECT_TRUE(ctx().log->cmdReturnClick()) << "the log can still be left";
    // Leaving succeeds, but the save is refused with a notice naming the file and what to do.
    EXPECT_EQ(prompts.notices, std::vector<std::string>{refusal});
    // Counted from a log that is not on file, the game-winning goal and the
    // special-teams figures would lose the goal the file holds.
    EXPECT_FALSE(work.exists("app.path TF02/Game/TFPowerPlays.dat")) << "the summary is not written from it";
    EXPECT_EQ(work.read("app.path TF02/Game/TFGameWinner.dat"), "\"\"\r\n") << "nor the game-winning goal";

    locked.release();
    EXPECT_EQ(work.read(kDisplayFile), bytes);
    // No renamed or temporary copy is left beside the file.
    EXPECT_FALSE(work.exists(std::string(kDisplayFile) + ".bad"));
    EXPECT_FALSE(work.exists(std::string(kDisplayFile) + ".tmp"));
}

// Closing each window from the window system, frames and keyboard.

struct CloseCase {
    const char* name;
    // Puts the lines the case needs into the session before the window opens.
    void (*fill)(Session&);
    // Opens the window as the program does and returns it.
    QWidget* (*open)(LogWindowsTest&);
    // The frame the window is expected to have, checked by expectNoControlBox.
    Frame frame;
    bool centred; // opens in the middle of the screen
    // What the close request did.
    void (*check)(LogWindowsTest&, QWidget* closed);
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

void goal(Session& s) { setGoal(s.gameLog, 0, "1", "2:00", "WLF", "ES", "12 Ann Birch"); }
// "Holding (4)" fails the penalty format, so the log refuses to be left.
void faultyPenalty(Session& s) { setPenalty(s.gameLog, 0, "MR", "07 Pat Quill", "Holding (4)", "1", "2:00"); }

const CloseCase kCloseCases[] = {
    {"GameLogLeavesForTheMenu", goal,
        [](LogWindowsTest& t) -> QWidget* {
            t.openLog();
            return t.display();
        },
        Frame::Frameless, false,
        [](LogWindowsTest& t, QWidget*) {
            // Closing the log acts like its return: the menu takes the keys, the line is saved and
            // the menu shows the score.
            EXPECT_TRUE(takesTheKeyboard(t.menu()));
            EXPECT_NE(t.work.read(kDisplayFile).find("\"12 Ann Birch\""), std::string::npos) << "saved";
            EXPECT_EQ(t.menu()->Label1->text(), "  Moose River 0 at Wolf Lake Falls 1  ");
        }},
    {"GameLogWithAFaultStays", faultyPenalty,
        [](LogWindowsTest& t) -> QWidget* {
            t.openLog();
            return t.display();
        },
        Frame::Frameless, false,
        [](LogWindowsTest& t, QWidget* log) {
            EXPECT_TRUE(log->isVisible());
            EXPECT_TRUE(t.log().penaltyHelp()->isVisible());
            // Refused: the help is shown and the file holds none of the line.
            EXPECT_EQ(t.work.read(kDisplayFile).find("Holding"), std::string::npos) << "nothing saved";
        }},
    {"OverflowLeavesForTheMenu",
        [](Session& s) {
            goal(s);
            setGoal(s.overflowLog, 0, "3", "5:00", "MR", "ES", "09 Lou Marsh");
        },
        [](LogWindowsTest& t) -> QWidget* {
            t.openLog();
            return t.overflow();
        },
        Frame::Titled, false,
        [](LogWindowsTest& t, QWidget*) {
            EXPECT_TRUE(takesTheKeyboard(t.menu()));
            EXPECT_NE(t.work.read(kOverflowFile).find("\"09 Lou Marsh\""), std::string::npos) << "saved";
        }},
    {"ClearConfirmationKeepsTheLog", goal,
        [](LogWindowsTest& t) -> QWidget* {
            t.openLog();
            t.display()->cmdClear->click();
            return t.log().clearConfirmation();
        },
        Frame::Frameless, true,
        [](LogWindowsTest& t, QWidget*) {
            // Closing the question acts as Cancel: it is gone and the line remains.
            EXPECT_EQ(t.log().clearConfirmation(), nullptr);
            EXPECT_EQ(t.session.gameLog.cell(0, 4), "2:00");
            EXPECT_TRUE(takesTheKeyboard(t.display()));
        }},
    {"PenaltyHelpIsHidden", faultyPenalty,
        [](LogWindowsTest& t) -> QWidget* {
            t.openLog();
            t.display()->cmdReturn->click();
            return t.log().penaltyHelp();
        },
        Frame::Frameless, false,
        [](LogWindowsTest& t, QWidget* help) {
            // Closing the help only hides it; unlike its reset, it keeps the lines as typed.
            EXPECT_FALSE(help->isVisible());
            EXPECT_TRUE(t.display()->isVisible());
            EXPECT_EQ(t.session.gameLog.cell(0, 2), "Holding (4)") << "the lines as typed";
        }},
    {"TimeOrderMessageHidesOverTheLog",
        [](Session& s) {
            setGoal(s.gameLog, 0, "2", "1:00", "WLF", "ES");
            setGoal(s.gameLog, 1, "1", "5:00", "WLF", "ES");
        },
        [](LogWindowsTest& t) -> QWidget* {
            t.openLog();
            t.display()->cmdReturn->click();
            return t.log().verifyTimes();
        },
        Frame::Frameless, true,
        [](LogWindowsTest& t, QWidget* verify) {
            EXPECT_FALSE(verify->isVisible());
            EXPECT_TRUE(t.display()->isVisible());
            // The message is hidden over the log, which keeps the front instead of the menu.
            EXPECT_NE(QApplication::activeWindow(), t.menu());
        }},
};

class LogWindowClose : public LogWindowsTest, public ::testing::WithParamInterface<CloseCase> {};

// For each case the shown window must hold the keys, have no frame buttons beyond its frame kind,
// not stay on top and, where required, be centred; then the case checks what a window-system close
// request did.
TEST_P(LogWindowClose, ActsAsItsWayBackAndHasNoFrameButtons)
{
    const CloseCase& c = GetParam();
    c.fill(session);
    QWidget* w = c.open(*this);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(takesTheKeyboard(w)) << "the window shown has the keys";

    expectNoControlBox(w, c.frame);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    if (c.centred)
        EXPECT_TRUE(centredOnScreen(w));

    w->close();
    c.check(*this, w);
}

INSTANTIATE_TEST_SUITE_P(Windows, LogWindowClose, ::testing::ValuesIn(kCloseCases),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(LogWindowsTest, GameLogShownAgainHoldsTheKeysAndItsOwnMnemonics)
{
    goal(session);
    openLog();
    ASSERT_TRUE(takesTheKeyboard(display()));
    display()->cmdReturn->click();
    ASSERT_TRUE(takesTheKeyboard(menu()));

    // Shown again while still open behind the menu.
    openLog();
    ASSERT_TRUE(takesTheKeyboard(display()));
    // The focus must lie inside the log, so Alt+C below reaches its button.
    EXPECT_TRUE(display()->isAncestorOf(QApplication::focusWidget()));
    pressFocused(Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(waitFor([&] { return log().clearConfirmation() != nullptr; }))
        << "Alt+C is the log's Clear, not the menu's Coaches";
    frmMessageClearDisplay* confirm = log().clearConfirmation();
    ASSERT_TRUE(takesTheKeyboard(confirm));
    // Cancel holds the focus, so Return, below, keeps the log.
    EXPECT_EQ(QApplication::focusWidget(), confirm->cmdCancel);
    pressFocused(Qt::Key_Return);
    EXPECT_EQ(log().clearConfirmation(), nullptr);
    EXPECT_EQ(session.gameLog.cell(0, 4), "2:00") << "Enter keeps the log";
    EXPECT_TRUE(takesTheKeyboard(display()));

    // From the overflow window, the question is the overflow's, centred too.
    setGoal(session.overflowLog, 0, "3", "5:00", "MR", "ES");
    display()->cmdOverFlow->click();
    ASSERT_TRUE(takesTheKeyboard(overflow()));
    pressFocused(Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(waitFor([&] { return log().clearConfirmation() != nullptr; }));
    EXPECT_EQ(log().clearConfirmation()->Label1->text(), "Do You Wish to Clear the Overflow Log?");
    EXPECT_TRUE(centredOnScreen(log().clearConfirmation()));
    ASSERT_TRUE(takesTheKeyboard(log().clearConfirmation()));
    // The keypad's Enter arrives with the keypad modifier, tested apart from Return.
    pressFocused(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(log().clearConfirmation(), nullptr);
    EXPECT_EQ(session.overflowLog.cell(0, 4), "5:00") << "the keypad's Enter keeps it too";
}

TEST_F(LogWindowsTest, ClearingTheLogLeavesItInFront)
{
    goal(session);
    openLog();
    display()->cmdClear->click();
    log().clearConfirmation()->cmdClear->click();
    EXPECT_EQ(session.gameLog.cell(0, 4), "");
    // After the question closes, the log takes the keys again.
    EXPECT_TRUE(takesTheKeyboard(display())) << "not the bare backdrop";
}

} // namespace
} // namespace tf
