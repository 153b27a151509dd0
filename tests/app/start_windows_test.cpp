/*
 * Tests the start-up sequence: the splash screen, the main menu, the Continue or New Game
 * question, End's confirmation and the function that ends the program. Each test builds an
 * Application over a temporary folder, a fake clock and fake prompts, with a quit callback that
 * counts into quits. File effects are checked by reading the folder's files back. writeTeams seeds
 * a team list so that pressing Proceed asks the question instead of setting up the sample game.
 */
#include "app/application.h"
#include "app/clear_window.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "app/splash_window.h"
#include "core/window_parts.h"
#include "support/fakes.h"
#include "support/temp_folder.h"
#include "support/window_checks.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::quotedLines;

class StartWindows : public ::testing::Test {
protected:
    test::TempFolder work;
    DataStore store = work.store();
    Session session;
    test::FakeClock clock;
    test::FakePrompts prompts;
    int quits = 0;
    // Declared after every member it uses: members are built in declaration order, so session,
    // store, clock and prompts already exist when app is constructed.
    Application app{session, store, clock, prompts, [this] { ++quits; }};

    // Writes one quoted name per line, each ending in CRLF; for example, a count of 3 writes "Team
    // 0", "Team 1" and "Team 2".
    void writeTeams(int count)
    {
        std::string list;
        for (int i = 0; i < count; ++i)
            list += "\"Team " + std::to_string(i) + "\"\r\n";
        work.write("app.path TF02/Game/TFTeams.dat", list);
    }

    template <class T>
    T* find(QWidget* window, const char* name)
    {
        // Uses EXPECT rather than ASSERT so the helper can still return a value; a missing child
        // is reported with its name and returned as null.
        T* child = window->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
};

TEST_F(StartWindows, FirstStartContinuesAtOnceWithTheSampleGame)
{
    // No team file is written here, so this is the first-run path.
    app.start();
    ASSERT_TRUE(app.splash()->isVisible());
    find<QPushButton>(app.splash(), "cmdProceed")->click();

    frmMain* menu = app.mainMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(menu->isEnabled()) << "Continue was pressed at once";
    EXPECT_TRUE(app.question() == nullptr || !app.question()->isVisible()) << "no question is shown";
    EXPECT_FALSE(app.splash()->isVisible());
    EXPECT_EQ(find<QLabel>(menu, "lblTime")->text(), "7:05:32 PM");
    EXPECT_EQ(find<QLabel>(menu, "lblDate")->text(), "Saturday, December 12, 2026");
    // Fewer than two teams on file: the first run sets up the sample game,
    // says so once, and continuing applies it.
    EXPECT_EQ(prompts.notices.size(), 1u);
    EXPECT_EQ(find<QLabel>(menu, "Label1")->text(), "  Moose River 0 at Wolf Lake Falls 0  ");
    EXPECT_EQ(find<QPushButton>(menu, "cmdmin")->text(), "17");
    EXPECT_TRUE(find<QPushButton>(menu, "cmdGoalScored")->isEnabled());
    EXPECT_EQ(work.read("app.path TF02/Game/TFPowerPlayRunner.dat"), "0\r\n");
    // Nothing stands behind the menu at the start; the first command brings
    // the backdrop up behind its window.
    EXPECT_TRUE(test::waitFor([&] { return !app.menu().backdrop()->isVisible(); }));
    find<QPushButton>(menu, "cmdConferences")->click();
    EXPECT_TRUE(app.menu().backdrop()->isVisible());
}

TEST_F(StartWindows, ProceedWithThreeTeamsAsksAndNewGameSetsTheRunnerFlag)
{
    store.folder().makeTree();
    // Three teams on file make Proceed ask before the menu can be used.
    writeTeams(3);
    app.start();
    find<QPushButton>(app.splash(), "cmdProceed")->click();

    frmClear* question = app.question();
    ASSERT_TRUE(question->isVisible());
    EXPECT_FALSE(app.mainMenu()->isEnabled()) << "the menu waits for the answer";
    test::expectInFrontOfItsOwnerOnly(question, app.mainMenu()); // the menu, not every window
    auto* cont = find<QPushButton>(question, "cmdNo");
    auto* fresh = find<QPushButton>(question, "cmdYes");
    EXPECT_EQ(cont->text(), "&Continue  Game...");
    EXPECT_EQ(fresh->text(), "Begin a &New Game");

    // New Game marks the teams as changed and writes "1" to the runner file.
    fresh->click();
    EXPECT_FALSE(question->isVisible());
    EXPECT_TRUE(app.mainMenu()->isEnabled());
    EXPECT_EQ(session.TeamsChanged, 1);
    EXPECT_EQ(work.read("app.path TF02/Game/TFPowerPlayRunner.dat"), "1\r\n");
}

TEST_F(StartWindows, ContinueLeavesTheGameAsItWas)
{
    store.folder().makeTree();
    writeTeams(4);
    app.start();
    find<QPushButton>(app.splash(), "cmdProceed")->click();
    // Continue leaves NewGameStarted at 0 and the runner file at "0", as the start found them.
    find<QPushButton>(app.question(), "cmdNo")->click();
    EXPECT_TRUE(app.mainMenu()->isEnabled());
    EXPECT_EQ(session.NewGameStarted, 0);
    EXPECT_EQ(work.read("app.path TF02/Game/TFPowerPlayRunner.dat"), "0\r\n");
}

TEST_F(StartWindows, QuitOnTheStartScreenTouchesNoFile)
{
    app.start();
    // Quitting from the splash creates neither files nor folders in the work folder.
    find<QPushButton>(app.splash(), "cmdQuit")->click();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(work.files().empty());
    EXPECT_TRUE(work.folders().empty());
}

TEST_F(StartWindows, EndAsksBeforeQuitting)
{
    app.start();
    find<QPushButton>(app.splash(), "cmdProceed")->click();
    auto* end = find<QPushButton>(app.mainMenu(), "cmdEnd");
    // Looked up anew on each call, because Cancel removes the box and End opens a new one.
    auto confirmation = [] { return test::shownNow("frmMessageBox2"); };
    end->click();
    ASSERT_NE(confirmation(), nullptr);
    EXPECT_EQ(find<QLabel>(confirmation(), "Label1")->text(),
        "Everything has been saved.  Are you sure you wish to Quit?");
    find<QPushButton>(confirmation(), "cmdCancel")->click();
    EXPECT_EQ(quits, 0) << "cancelled";
    EXPECT_EQ(confirmation(), nullptr);
    end->click();
    find<QPushButton>(confirmation(), "cmdOK")->click();
    EXPECT_EQ(quits, 1);
    // The confirmation is a window of its own, so the fake prompts record no question.
    EXPECT_TRUE(prompts.questions.empty()) << "no message box asks";
}

// Every window turns a close request into its way back, so the end must not
// ask the windows to close: it would press their returns and stay.
TEST(EndOfTheProgram, EndsTheRunWithoutPressingAnyWindowsWayBack)
{
    QWidget window;
    int wayBacks = 0;
    // closeActsAs turns a close request into the callback, so any close of the window shows up in
    // wayBacks.
    closeActsAs(&window, [&] { ++wayBacks; });
    window.show();
    // endProgram runs from inside the event loop, which exec started; a normal end makes exec
    // return 0.
    QTimer::singleShot(0, &window, &endProgram);
    // Never reached when it ends; tied to the window, so that it cannot end a
    // later test's event loop either.
    QTimer::singleShot(3000, &window, [] { QApplication::exit(1); });
    // A return of 1 means the fallback timer ended the loop, not endProgram.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(wayBacks, 0);
}

} // namespace
} // namespace tf
