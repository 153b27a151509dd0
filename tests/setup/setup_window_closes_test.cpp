/*
 * Checks that closing a setup window works like pressing its way back. For each main-menu window,
 * the parameterized test opens it twice and checks its keyboard, centring and missing control box.
 * On the first showing it makes one edit, closes the window, and then looks for the edit's text in
 * the window's file. Further tests cover the period lengths window, which returns to whichever
 * window opened it, and leaving a list window by pressing Enter on its focused return button.
 */
#include "core/window_style.h"
#include "setup/coaches_window.h"
#include "setup/game_setup_window.h"
#include "setup/officials_window.h"
#include "setup/period_lengths_window.h"
#include "setup/records_window.h"
#include "setup/setup_controller.h"
#include "setup/setup_lists_controller.h"
#include "setup/titles_window.h"
#include "support/app_fixture.h"
#include "support/keyboard.h"
#include "support/window_checks.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <ostream>

namespace tf::test {
namespace {

const std::string kGame = "app.path TF02/Game/";

// A setup window opened by its main-menu command: what the scorekeeper
// types in it, and what its way back then finds in its file (or, when
// removed, no longer there).
struct SetupWindow {
    // Object name of the button that opens the window.
    const char* command; // on the main menu
    const char* window;
    // Makes one edit in the shown window and returns the exact text that the file should then
    // contain.
    std::function<std::string(QWidget*)> type; // gives the text to look for
    std::string file;                          // below the game folder
    // When set, the returned text must be absent from the file instead.
    bool removed = false;
};

// gtest prints a parameter with this, so a failure names only the window.
void PrintTo(const SetupWindow& c, std::ostream* out) { *out << c.window; }

template <class T>
T* child(QWidget* w, const char* name)
{
    return w->findChild<T*>(name);
}

class SetupWindowCloses : public AppFixture, public ::testing::WithParamInterface<SetupWindow> {};

TEST_P(SetupWindowCloses, ACloseActsAsItsWayBackWhichSavesAndShowsTheMenu)
{
    startProgram(); // the sample game: its officials, coaches and titles
    // The single queued answer confirms the officials window's delete question.
    prompts.answers = {true};
    const SetupWindow& c = GetParam();
    auto* command = menu()->findChild<QPushButton*>(c.command);
    std::string typed;
    // The second showing makes no edit; it checks that a reopened window closes the same way and
    // that the file still reflects the first edit.
    for (int showing = 1; showing <= 2; ++showing) {
        command->click();
        QWidget* w = shownNow(c.window);
        ASSERT_NE(w, nullptr) << showing;
        EXPECT_TRUE(takesTheKeyboard(w)) << "the keyboard is the window's, showing " << showing;
        EXPECT_TRUE(centredOnScreen(w)) << showing;
        EXPECT_FALSE(hasControlBoxButtons(w));
        if (showing == 1)
            typed = c.type(w);
        // close() returns false, meaning the close itself is refused, yet the window leaves by its
        // way back, as the next checks show.
        EXPECT_FALSE(w->close());
        EXPECT_EQ(shownNow(c.window), nullptr) << "gone by its way back";
        EXPECT_TRUE(takesTheKeyboard(menu())) << "the menu is in front, with the keyboard";
        EXPECT_TRUE(menu()->isEnabled());
        const std::string file = work.read(kGame + c.file);
        // The text's absence has to match removed: found for an added value, missing for a deleted
        // one.
        EXPECT_EQ(file.find(typed) == std::string::npos, c.removed) << typed << " in " << file;
    }
}

// Quoted the way the file stores a text, with no line end after it.
std::string firstEntry(QListWidget* list) { return "\"" + list->item(0)->text().toStdString() + "\""; }

INSTANTIATE_TEST_SUITE_P(MainMenu, SetupWindowCloses,
    ::testing::Values(
        SetupWindow{"cmdRinkTimeAtt", "frmAttendance",
            [](QWidget* w) {
                test::type(child<QLineEdit>(w, "RinkTimeAtt(2)"), "1234");
                return std::string("\"1234\"\r\n");
            },
            "TFAttendance.dat"},
        SetupWindow{"cmdOfficials", "frmOfficials",
            [](QWidget* w) {
                // Removed from the master list, which the return writes.
                auto* list = child<QListWidget>(w, "lstOfficials");
                // The name is taken before the delete, because the delete takes row 0 out of the
                // list.
                std::string name = firstEntry(list);
                list->setCurrentRow(0);
                child<QPushButton>(w, "cmdDelete")->click();
                return name;
            },
            "TFOfficials.dat", true},
        SetupWindow{"cmdCoaches", "frmCoaches",
            [](QWidget* w) {
                child<QPushButton>(w, "cmdAddCoach")->click();
                child<QLineEdit>(w, "txtAddCoach")->setText("Zeller, Ann");
                child<QPushButton>(w, "cmdAdd")->click();
                return std::string("\"Zeller, Ann\"");
            },
            "TFCoaches.dat"},
        SetupWindow{"cmdConferences", "frmConferences",
            [](QWidget* w) {
                // Choosing a row makes it the current title, which the file holds as a whole
                // quoted line.
                auto* list = child<QListWidget>(w, "lstConferences");
                list->setCurrentRow(0);
                return firstEntry(list) + "\r\n";
            },
            "TFCurConference.dat"},
        SetupWindow{"cmdNext", "frmRecord",
            [](QWidget* w) {
                test::type(child<QLineEdit>(w, "txtHTOW(0)"), "12");
                return std::string("\"12\"\r\n");
            },
            "TFRecords.dat"},
        SetupWindow{"cmdOvertime", "frmLenPer",
            [](QWidget* w) {
                // The line end in front makes the match a whole line "5" that is not the first
                // line, so it cannot be matched inside something like "15".
                child<QLineEdit>(w, "txtLofOT1")->setText("5");
                return std::string("\r\n5\r\n");
            },
            "TFPerLen.dat"}),
    [](const ::testing::TestParamInfo<SetupWindow>& info) { return std::string(info.param.window); });

class SetupWindows : public AppFixture {
protected:
    SetupController& setup() { return *ctx().setup; }
};

TEST_F(SetupWindows, ThePeriodLengthsCloseReturnsToItsCallerAndADisabledGameSetupStays)
{
    startProgram();
    // Opened from the Game Setup window, it returns there.
    menu()->cmdRinkTimeAtt->click();
    frmAttendance* gameSetup = setup().gameSetup();
    gameSetup->cmdshow->click();
    frmLenPer* lengths = setup().periodLengthsWindow();
    ASSERT_TRUE(takesTheKeyboard(lengths));
    EXPECT_TRUE(centredOnScreen(lengths));
    lengths->findChild<QLineEdit*>("txtLofPer1")->setText("15");
    // Here the keyboard goes back to the Game Setup window that opened the lengths, not to the
    // menu.
    EXPECT_FALSE(lengths->close());
    EXPECT_EQ(shownNow("frmLenPer"), nullptr);
    EXPECT_TRUE(takesTheKeyboard(gameSetup));
    EXPECT_EQ(work.read(kGame + "TFPerLen.dat").substr(0, 4), "15\r\n");
    gameSetup->close();
    EXPECT_TRUE(takesTheKeyboard(menu()));

    // The game log's overtime check: the Game Setup window waits, disabled,
    // behind the lengths; closed meanwhile, it stays.
    menu()->cmdRinkTimeAtt->click();
    setup().showPeriodLengthsForOvertime();
    EXPECT_FALSE(gameSetup->close());
    EXPECT_TRUE(gameSetup->isVisible());
    EXPECT_TRUE(setup().periodLengthsWindow()->isVisible());
}

TEST_F(SetupWindows, TheGameSetupCommandLeavesTheKeyboardWithThePeriodLengthsItOpened)
{
    startProgram();
    // Saved lengths 15, 20, 15 choose "Other", which opens the lengths.
    std::string file = "15\r\n20\r\n15\r\n";
    for (int i = 0; i < 11; ++i)
        file += "0\r\n";
    work.write(kGame + "TFPerLen.dat", file + "3000\r\n");
    menu()->cmdRinkTimeAtt->click();
    ASSERT_NE(setup().periodLengthsWindow(), nullptr);
    EXPECT_TRUE(setup().gameSetup()->isVisible());
    EXPECT_TRUE(takesTheKeyboard(setup().periodLengthsWindow()));
}

TEST_F(SetupWindows, EnterOnTheFocusedReturnLeavesAListWindow)
{
    startProgram();
    menu()->cmdOfficials->click();
    auto* officials = ctx().setupLists->officialsWindow();
    ASSERT_TRUE(takesTheKeyboard(officials));
    officials->lstOfficials->setCurrentRow(0);
    officials->cmdToGameLinesmen->click();
    // Moving an official puts the focus on the return button, so the keypad Enter below presses
    // it.
    ASSERT_EQ(QApplication::focusWidget(), officials->cmdReturn) << "a move puts the focus on the return";
    pressEnter(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(shownNow("frmOfficials"), nullptr);
    EXPECT_TRUE(takesTheKeyboard(menu()));
}

} // namespace
} // namespace tf::test
