/*
 * Exercises the notice and confirmation windows that the main menu opens. Each test opens a window
 * through a menu command or a show call, then checks its text, which button has keyboard focus and
 * which window owns it. It then presses a button or key and checks what followed: the caller's
 * callbacks, the quit counter and whether the window is still on screen. Windows are looked up by
 * object name, and the fixture's SetUp gives every test a loaded, visible menu to start from.
 */
#include "core/notice_windows.h"
#include "teams/roster_controller.h"
#include "teams/roster_window.h"
#include "support/app_fixture.h"
#include "support/box_prompts.h"
#include "support/drawn_focus.h"
#include "support/window_checks.h"

#include <QLabel>
#include <QPushButton>

namespace tf {
namespace {

class NoticeWindowsTest : public test::AppFixture {
protected:
    // Every test relies on this: the End button and the backdrop are reached through the menu.
    void SetUp() override
    {
        app.menu().load();
        app.menu().showMenu();
    }

    // The window of that name on screen (closed windows are gone).
    template <class T>
    T* shown(const char* name)
    {
        // qobject_cast yields null both when no window of that name is shown and when it has
        // another type, so tests can compare the result with nullptr.
        return qobject_cast<T*>(test::shownNow(name));
    }

    // Tells the confirmation modes apart: only some of them put the backdrop up.
    bool backdropShown() { return app.menu().backdrop()->isVisible(); }
};

TEST_F(NoticeWindowsTest, EndAsksAndQuitsOnlyWhenConfirmed)
{
    // End opens the confirmation in mode 1 over the backdrop, with keyboard focus starting on
    // Cancel rather than End.
    menu()->cmdEnd->click();
    auto* box = shown<frmMessageBox2>("frmMessageBox2");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(session.menu.ConfirmBoxMode, 1);
    EXPECT_TRUE(backdropShown());
    EXPECT_EQ(box->Label1->text(), "Everything has been saved.  Are you sure you wish to Quit?");
    EXPECT_EQ(box->cmdOK->text(), "&End");
    EXPECT_EQ(box->cmdCancel->text(), "&Cancel");
    EXPECT_EQ(box->focusWidget(), box->cmdCancel);

    // Cancel closes the box without calling the quit callback, and the menu stays up.
    box->cmdCancel->click();
    EXPECT_EQ(shown<frmMessageBox2>("frmMessageBox2"), nullptr);
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(menu()->isVisible());

    // A second End opens a new box, and its OK calls the quit callback exactly once.
    menu()->cmdEnd->click();
    shown<frmMessageBox2>("frmMessageBox2")->cmdOK->click();
    EXPECT_EQ(quits, 1);
}

// The buttons of a window that its picture shows marked as holding the
// keyboard.
std::vector<std::string> seenWithTheKeyboard(QWidget* w)
{
    // The buttons are copied into a vector of const pointers because that is the form
    // drawnWithTheKeyboard takes.
    std::vector<const QPushButton*> buttons;
    for (const QPushButton* b : w->findChildren<QPushButton*>())
        buttons.push_back(b);
    // Renders the window to a picture and returns the names of the buttons drawn as focused. The
    // test compares these names with the focus widget, so what is drawn must match where focus
    // really is.
    return test::drawnWithTheKeyboard(test::pictureOf(w), buttons);
}

// End's question on a black window: the button drawn as holding the
// keyboard is the one that holds it, as shown and after a Tab, and Escape
// answers Cancel.
TEST_F(NoticeWindowsTest, EndsQuestionShowsWhereTheKeyboardIsAndEscapeCancels)
{
    menu()->cmdEnd->click();
    auto* box = shown<frmMessageBox2>("frmMessageBox2");
    ASSERT_NE(box, nullptr);
    // Checked first, because the focus checks below mean nothing unless the box has the keyboard.
    ASSERT_TRUE(test::takesTheKeyboard(box));
    EXPECT_EQ(QApplication::focusWidget(), box->cmdCancel);
    EXPECT_EQ(seenWithTheKeyboard(box), std::vector<std::string>{"cmdCancel"}) << "as shown";

    // With two buttons, Tab moves focus from Cancel to OK, and the picture must follow the move.
    test::pressInTheBox(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box->cmdOK);
    EXPECT_EQ(seenWithTheKeyboard(box), std::vector<std::string>{"cmdOK"}) << "after Tab";

    // Escape closes the box even with OK focused, and nothing quits, so Escape acts as Cancel.
    test::pressInTheBox(Qt::Key_Escape);
    EXPECT_EQ(shown<frmMessageBox2>("frmMessageBox2"), nullptr);
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(menu()->isVisible());
}

// Every notice marks the button that holds the keyboard, and Escape does
// what its close does.
TEST_F(NoticeWindowsTest, EveryNoticeShowsWhereTheKeyboardIsAndEscapeDoesWhatItsCloseDoes)
{
    std::vector<std::string> done;
    // record builds a callback that appends its label to done. It captures done by reference and
    // the label pointer by value, so it stays valid after the lambda returns.
    auto record = [&done](const char* what) { return [&done, what] { done.push_back(what); }; };
    struct Case {
        const char* window;
        std::function<void()> show;
        std::vector<std::string> escaped; // the effects Escape brings about
    };
    // In each row, Escape must fire the callback that the window's own close fires. The
    // confirmation fires "cancel", the one-button notices fire "ok", select-teams fires "return",
    // and the game-rosters notice fires nothing, because it is given no callback.
    const Case cases[] = {
        {"frmMessageBox2",
            [&] { app.menu().showConfirmation(2, {{"Clear?"}}, "Clear", record("ok"), record("cancel")); },
            {"cancel"}},
        {"frmMessageBox3", [&] { app.menu().showMessageBox3("Please Enter a Team", record("ok")); }, {"ok"}},
        {"frmMessageBox4", [&] { app.menu().showMessageBox4(record("ok")); }, {"ok"}},
        {"frmMessageBoxSelectTeams", [&] { app.menu().showMessageBoxSelectTeams(record("ok"), record("return")); },
            {"return"}},
        {"frmmustcreategamerosters", [&] { app.menu().showMustCreateGameRosters(menu()); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // Cleared so that each case sees only its own effects.
        done.clear();
        c.show();
        QWidget* w = test::shownNow(c.window);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(test::takesTheKeyboard(w));
        // Fails the case if focus is on something other than a push button, such as no widget at
        // all.
        auto* focus = qobject_cast<QPushButton*>(QApplication::focusWidget());
        ASSERT_NE(focus, nullptr) << "a button holds the keyboard";
        // Exactly one button may be drawn as focused, and it must be the one that has focus.
        EXPECT_EQ(seenWithTheKeyboard(w), std::vector<std::string>{focus->objectName().toStdString()});
        test::pressInTheBox(Qt::Key_Escape);
        EXPECT_EQ(test::shownNow(c.window), nullptr);
        EXPECT_EQ(done, c.escaped);
        // Pending deletions run before the next case opens its window.
        flushDeletes();
    }
}

// Modes 2 and 3 show the backdrop and focus Cancel. Mode 4 leaves the backdrop hidden, does not
// focus Cancel and belongs to the roster window.
TEST_F(NoticeWindowsTest, TheConfirmationCarriesOutTheCallersEffectByMode)
{
    struct Case {
        int mode;
        bool backdrop;
        bool cancelFocused;
    } cases[] = {{2, true, true}, {3, true, true}, {4, false, false}};
    for (const Case& c : cases) {
        // The backdrop is hidden and waited out first, so the backdrop check reflects only this
        // case's showConfirmation.
        app.menu().hideBackdrop();
        ASSERT_TRUE(test::waitFor([&] { return !backdropShown(); })) << "put away once the command is done";
        std::vector<std::string> done;
        app.menu().showConfirmation(c.mode,
            {{"Are You Sure You Wish to Clear the Moose River Starters and Alternates?"}},
            "Clear", [&] { done.push_back("ok"); }, [&] { done.push_back("cancel"); });
        auto* box = shown<frmMessageBox2>("frmMessageBox2");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(session.menu.ConfirmBoxMode, c.mode);
        EXPECT_EQ(backdropShown(), c.backdrop) << c.mode;
        EXPECT_EQ(box->focusWidget() == box->cmdCancel, c.cancelFocused) << c.mode;
        // It waits over the backdrop, or goes with the roster window it asks about.
        SCOPED_TRACE(c.mode);
        // The static_cast gives both branches of the conditional the type QWidget*.
        test::expectInFrontOfItsOwnerOnly(
            box, c.backdrop ? app.menu().backdrop() : static_cast<QWidget*>(ctx().rosters->rosterWindow()));
        EXPECT_EQ(box->cmdOK->text(), "Clear");
        // OK runs only the OK callback (done is exactly "ok"), and the box is already off screen
        // when the effect is checked.
        box->cmdOK->click();
        EXPECT_EQ(shown<frmMessageBox2>("frmMessageBox2"), nullptr) << "the window goes before the effect";
        EXPECT_EQ(done, std::vector<std::string>{"ok"}) << c.mode;
    }
}

// Unanswered when its roster window goes, the roster's question goes with
// it; the next question is a window of its own, over its own caller.
TEST_F(NoticeWindowsTest, TheRosterQuestionGoesWithItsRosterWindow)
{
    QWidget* rosters = ctx().rosters->rosterWindow();
    rosters->show();
    // Mode 4 makes the roster window the box's owner, so hiding that window hides the unanswered
    // box.
    app.menu().showConfirmation(4, {{"Clear?"}}, "Clear Roster", [] {}, [] {});
    auto* box = shown<frmMessageBox2>("frmMessageBox2");
    ASSERT_NE(box, nullptr);
    rosters->hide();
    EXPECT_FALSE(box->isVisible());

    // End does not reuse the hidden roster question. It gets a new box, owned by the backdrop and
    // showing End's own text.
    menu()->cmdEnd->click();
    auto* end = shown<frmMessageBox2>("frmMessageBox2");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(test::ownerOf(end), app.menu().backdrop());
    EXPECT_EQ(end->cmdOK->text(), "&End");
    // Cancelled so that the test ends without calling the quit callback.
    end->cmdCancel->click();
    EXPECT_EQ(quits, 0);
}

TEST_F(NoticeWindowsTest, NoticesLeadBackThroughTheirCallersEffect)
{
    int ok = 0;
    int back = 0;
    // Each notice runs the callback it was given when OK is pressed, then leaves the screen.
    app.menu().showMessageBox3("You Must Enter Teams First", [&] { ++ok; });
    auto* box3 = shown<frmMessageBox3>("frmMessageBox3");
    ASSERT_NE(box3, nullptr);
    EXPECT_EQ(box3->Label1->text(), "You Must Enter Teams First");
    box3->cmdOK->click();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(shown<frmMessageBox3>("frmMessageBox3"), nullptr);

    app.menu().showMessageBox4([&] { ++ok; });
    auto* box4 = shown<frmMessageBox4>("frmMessageBox4");
    ASSERT_NE(box4, nullptr);
    EXPECT_EQ(box4->Label1->text(), "Please Verify That the Team Names Are of the Same Type");
    box4->cmdOK->click();
    EXPECT_EQ(ok, 2);

    app.menu().showMessageBoxSelectTeams([&] { ++ok; }, [&] { ++back; });
    auto* select = shown<frmMessageBoxSelectTeams>("frmMessageBoxSelectTeams");
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->Label1->text(), "You must choose a home team and a visiting team");
    // Return runs only the second callback: back becomes 1 while ok stays at 2.
    select->cmdReturn->click();
    EXPECT_EQ(back, 1);
    EXPECT_EQ(ok, 2);
    EXPECT_EQ(shown<frmMessageBoxSelectTeams>("frmMessageBoxSelectTeams"), nullptr);
}

// Unlike the other notices, this one is hidden, not deleted. Showing it again returns the same
// object, and both of its buttons hide it.
TEST_F(NoticeWindowsTest, TheGameRostersNoticeIsHiddenAndKept)
{
    app.menu().showMustCreateGameRosters(menu());
    auto* notice = shown<frmmustcreategamerosters>("frmmustcreategamerosters");
    ASSERT_NE(notice, nullptr);
    auto lines = notice->findChildren<QLabel*>();
    // The notice has exactly two labels, checked in findChildren order.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0]->text(), "To show the team rosters, you must 'Create the Game Rosters'.");
    EXPECT_EQ(lines[1]->text(), "You must enter the Starters and Alternates for both teams.");
    notice->cmdOK->click();
    EXPECT_FALSE(notice->isVisible());
    app.menu().showMustCreateGameRosters(menu());
    EXPECT_EQ(shown<frmmustcreategamerosters>("frmmustcreategamerosters"), notice) << "the same window again";
    notice->cmdCreateGameRosters->click();
    EXPECT_FALSE(notice->isVisible());
}

} // namespace
} // namespace tf
