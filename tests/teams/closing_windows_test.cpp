/*
 * Checks the teams part's windows against close requests from the window system and against the
 * keyboard. A parameterised test opens each window named in a Leaving entry from the first-start
 * sample game and checks its frame, centring and hold on the keyboard. It then makes the entry's
 * changes and closes the window. It expects the window it leads to to be shown with the keyboard,
 * and the same saves its own way back makes. A second fixture reuses the setup to follow focus and
 * Enter through the Teams window, its questions, notices and hint, the roster edit question and
 * the game rosters' reset confirmation.
 */
#include "teams/announcements_window.h"
#include "teams/announcer_controller.h"
#include "teams/pa_starters_window.h"
#include "teams/roster_controller.h"
#include "teams/roster_window.h"
#include "teams/starters_window.h"
#include "teams/stats_window.h"
#include "teams/team_dialogs.h"
#include "teams/teams_controller.h"
#include "teams/teams_window.h"

#include "core/notice_windows.h"
#include "core/window_style.h"
#include "support/window_checks.h"
#include "teams/classification.h"
#include "teams/first_run_fixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

#include <functional>
#include <ostream>

namespace tf {
namespace {

using test::Frame;
using test::quotedLines;
using test::shownWindow;
using test::takesTheKeyboard;

// Declared ahead, so the std::function members of Leaving can take the fixture by reference.
class ClosingTeamsWindows;

// A window of this part, how the program opens it, and what its way back
// saves, which a close request from the window system must save too.
struct Leaving {
    const char* window;
    // The frame kind expectNoControlBox checks the window against.
    Frame frame;
    // Checked with centredOnScreen only when true.
    bool centred;
    const char* backTo;      // the window the way back leads to
    bool staysUnderneath;    // left shown, covered by the window it leads to
    bool activatedHere;      // false where the main menu's command shows it
    std::function<QWidget*(ClosingTeamsWindows&)> open;
    // Null where the window is closed without changes.
    std::function<void(ClosingTeamsWindows&)> fillIn;
    std::function<void(ClosingTeamsWindows&)> expectSaved;
};

// Lets googletest print a parameter as its window name.
void PrintTo(const Leaving& leaving, std::ostream* out) { *out << leaving.window; }

// The sample game of a first start.
class ClosingTeamsWindows : public test::FirstRunFixture, public ::testing::WithParamInterface<Leaving> {
public:
    using FirstRunFixture::ctx;
    using FirstRunFixture::file;
    using FirstRunFixture::work;
    using FirstRunFixture::flushDeletes;
    using FirstRunFixture::menu;
    using FirstRunFixture::session;

    void SetUp() override
    {
        // Each case starts from the first-start sample game with its notices cleared.
        firstStart();
        prompts.notices.clear();
    }

    // A game file the way back must write again.
    void stale(const std::string& name) { work.write(test::kGame + name, "\"stale\"\r\n"); }

    frmTeams* openTeams()
    {
        // Each opener clicks a main menu button and returns the controller's window, which that
        // click has just shown.
        menu()->cmdTeams->click();
        return ctx().teams->window();
    }

    frmRosters* openRosters()
    {
        menu()->cmdRosters->click();
        return ctx().rosters->rosterWindow();
    }

    frmStarters* openStarters()
    {
        menu()->cmdStartingLineups->click();
        return ctx().rosters->startersWindow();
    }

    // A player taken out of the roster for editing: the question shows.
    QWidget* takeOutForEditing()
    {
        frmRosters* w = openRosters();
        // Taking the first roster row out for editing raises the frmEditRoster question, which is
        // looked up by object name.
        w->lstRoster->setCurrentRow(0);
        w->cmdEdit->click();
        return shownWindow("frmEditRoster");
    }
};

TEST_P(ClosingTeamsWindows, ACloseRequestActsAsTheWayBack)
{
    const Leaving& leaving = GetParam();
    // The window's object name must match the entry's, because the later lookups go by that name.
    QWidget* w = leaving.open(*this);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->objectName(), leaving.window);
    ASSERT_TRUE(w->isVisible());
    // Windows shown by a main menu command are left out of the keyboard check.
    if (leaving.activatedHere)
        EXPECT_TRUE(takesTheKeyboard(w)) << "the window shown holds the keyboard";
    test::expectNoControlBox(w, leaving.frame);
    if (leaving.centred)
        EXPECT_TRUE(test::centredOnScreen(w));
    if (leaving.fillIn)
        leaving.fillIn(*this);

    // QWidget::close returns false when the close event is ignored, meaning the window handled the
    // request itself.
    EXPECT_FALSE(w->close()) << "the window itself hides, or stays";
    // flushDeletes runs before the lookups, so windows unloaded by the close are not found.
    flushDeletes();
    QWidget* back = shownWindow(leaving.backTo);
    ASSERT_NE(back, nullptr) << leaving.backTo;
    EXPECT_TRUE(takesTheKeyboard(back));
    // A window that stays underneath must still be shown; any other must be gone.
    EXPECT_EQ(shownWindow(leaving.window) != nullptr, leaving.staysUnderneath);
    if (leaving.expectSaved)
        leaving.expectSaved(*this);
}

// Each instance is named after its window's object name.
INSTANTIATE_TEST_SUITE_P(TeamsWindows, ClosingTeamsWindows,
    ::testing::Values(
        Leaving{"frmTeams", Frame::Titled, true, "frmMain", true, false,
            [](ClosingTeamsWindows& t) { return static_cast<QWidget*>(t.openTeams()); },
            [](ClosingTeamsWindows& t) {
                frmTeams* w = t.ctx().teams->window();
                // Emitting itemClicked picks the first listed team as a mouse click would.
                emit w->lstSelectTeams->itemClicked(w->lstSelectTeams->item(0));
                // The file is made stale, so the check below shows that the close wrote it again.
                t.stale("TFGameTeams.dat");
            },
            [](ClosingTeamsWindows& t) {
                EXPECT_TRUE(t.file("TFGameTeams.dat").starts_with("\"Wolf Lake Falls Boys H.S. RS\"\r\n"))
                    << "the teams are applied";
                // Applying the teams resets the change count to zero.
                EXPECT_EQ(t.session.TeamsChanged, 0);
            }},
        Leaving{"frmRemoveTeam", Frame::Titled, false, "frmTeams", false, true,
            [](ClosingTeamsWindows& t) {
                frmTeams* w = t.openTeams();
                // Row 1 is offered for removal; after the close, two teams remain and no frmBlue
                // follows.
                w->lstSelectTeams->setCurrentRow(1);
                w->cmdRemoveTeam->click();
                return shownWindow("frmRemoveTeam");
            },
            nullptr,
            [](ClosingTeamsWindows& t) {
                EXPECT_EQ(t.ctx().teams->window()->lstSelectTeams->count(), 2) << "nothing removed";
                EXPECT_EQ(shownWindow("frmBlue"), nullptr);
            }},
        Leaving{"frmNameHelp", Frame::Titled, false, "frmTeams", false, true,
            [](ClosingTeamsWindows& t) {
                t.openTeams()->cmdNameHelp->click();
                return shownWindow("frmNameHelp");
            },
            nullptr, [](ClosingTeamsWindows& t) { EXPECT_TRUE(t.ctx().teams->window()->isEnabled()); }},
        Leaving{"frmRosters", Frame::Titled, true, "frmMain", false, true,
            [](ClosingTeamsWindows& t) { return static_cast<QWidget*>(t.openRosters()); },
            [](ClosingTeamsWindows& t) { ui::setButtonColor(t.menu()->cmdRosters, ui::kYellow); },
            [](ClosingTeamsWindows& t) { EXPECT_EQ(ui::buttonColor(t.menu()->cmdRosters), ui::kLightBlue); }},
        Leaving{"frmEditRoster", Frame::Frameless, false, "frmRosters", false, true,
            [](ClosingTeamsWindows& t) { return t.takeOutForEditing(); }, nullptr,
            [](ClosingTeamsWindows& t) {
                QPushButton* add = t.ctx().rosters->rosterWindow()->cmdAddToRoster;
                // The player taken out is not lost: the add button turns yellow and is relabelled
                // to return the player.
                EXPECT_EQ(ui::buttonColor(add), ui::kYellow) << "the player waits to be added back";
                EXPECT_EQ(add->text(), "Return Player to Roster");
            }},
        Leaving{"frmStarters", Frame::Frameless, false, "frmMain", false, true,
            [](ClosingTeamsWindows& t) {
                QWidget* w = t.openStarters();
                EXPECT_FALSE(t.menu()->isVisible()) << "the game rosters hide the main menu";
                return w;
            },
            [](ClosingTeamsWindows& t) {
                // Both files are made stale, so the close must rewrite them from the game rosters.
                t.stale("TFGoalies.dat");
                t.stale("TFHomeStarters.dat");
            },
            [](ClosingTeamsWindows& t) {
                EXPECT_TRUE(t.file("TFGoalies.dat").starts_with("\"01 Micah Torvik\"\r\n"));
                EXPECT_TRUE(t.file("TFHomeStarters.dat").starts_with("\"01 Micah Torvik  So  G\"\r\n"));
            }},
        Leaving{"frmPAStarters", Frame::Frameless, true, "frmMain", false, true,
            [](ClosingTeamsWindows& t) {
                // The lineups screen, opened from the main menu, must be unloaded once the close
                // leads back.
                t.menu()->cmdStarters->click();
                return static_cast<QWidget*>(t.ctx().announcer->lineupsWindow());
            },
            nullptr, [](ClosingTeamsWindows& t) { EXPECT_FALSE(t.ctx().announcer->isLineupsLoaded()); }},
        Leaving{"frmAnnouncements", Frame::Frameless, false, "frmMain", false, true,
            [](ClosingTeamsWindows& t) {
                t.menu()->cmdAnnouncements->click();
                return static_cast<QWidget*>(t.ctx().announcer->scriptWindow());
            },
            [](ClosingTeamsWindows& t) {
                // The typed script must reach the file through the close alone.
                t.ctx().announcer->scriptWindow()->Text1->setPlainText("Closed from the frame");
            },
            [](ClosingTeamsWindows& t) {
                EXPECT_EQ(t.file("TFAnnouncements.txt"), quotedLines({"Closed from the frame"}));
            }},
        Leaving{"frmStats", Frame::Frameless, false, "frmMain", false, true,
            [](ClosingTeamsWindows& t) {
                // The count typed into the first box must come back as the file's first line.
                t.menu()->cmdStats->click();
                return static_cast<QWidget*>(t.ctx().announcer->statsWindow());
            },
            [](ClosingTeamsWindows& t) { t.ctx().announcer->statsWindow()->Text1[0]->setText("7"); },
            [](ClosingTeamsWindows& t) { EXPECT_TRUE(t.file("TFPlayerStats.dat").starts_with("\"7\"\r\n")); }}),
    [](const ::testing::TestParamInfo<Leaving>& info) { return std::string(info.param.window); });

// The same first-start setup, used with TEST_F.
class TeamsWindowsOnTheKeyboard : public ClosingTeamsWindows {};

TEST_F(TeamsWindowsOnTheKeyboard, ARefusedPairKeepsTheTeamsWindow)
{
    frmTeams* w = openTeams();
    // Tier 1 and a home pick set up a pair the Teams window refuses on its way back.
    w->levelOptions[int(Level::Tier1)]->click();
    w->optHomeTeam->click();
    emit w->lstSelectTeams->itemClicked(w->lstSelectTeams->item(0));
    // A snapshot of every file, compared after the close to show that nothing was applied.
    const auto before = work.contents();

    // The refused close raises the notice and keeps the Teams window shown.
    EXPECT_FALSE(w->close());
    QWidget* notice = shownWindow("frmMessageBox4");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(work.contents(), before) << "nothing applied";

    // With the notice up the window is disabled, and so is its way back.
    notice->hide();
    // With the notice hidden and the window disabled as the notice leaves it, a close does nothing
    // and raises no second notice.
    w->setEnabled(false);
    EXPECT_FALSE(w->close());
    EXPECT_EQ(shownWindow("frmMessageBox4"), nullptr);
}

TEST_F(TeamsWindowsOnTheKeyboard, WindowsShownAgainWhileOpenTakeTheKeyboardBack)
{
    frmTeams* teams = openTeams();
    teams->cmdNameHelp->click();
    ASSERT_TRUE(takesTheKeyboard(shownWindow("frmNameHelp")));
    qobject_cast<frmNameHelp*>(shownWindow("frmNameHelp"))->cmdExit->click();
    EXPECT_TRUE(takesTheKeyboard(teams));

    teams->lstSelectTeams->setCurrentRow(1);
    teams->cmdRemoveTeam->click();
    ASSERT_TRUE(takesTheKeyboard(shownWindow("frmRemoveTeam")));
    // Keypad Enter, sent with its keypad modifier, reaches the question's focused Cancel.
    test::pressEnter(Qt::Key_Enter, Qt::KeypadModifier); // its Cancel has the focus
    EXPECT_EQ(shownWindow("frmRemoveTeam"), nullptr);
    EXPECT_TRUE(takesTheKeyboard(teams)) << "the question's Cancel uncovers the Teams window";
    EXPECT_EQ(teams->lstSelectTeams->count(), 2);

    QWidget* question = takeOutForEditing();
    ASSERT_TRUE(takesTheKeyboard(question));
    // Return answers the edit question, and the roster window takes the keyboard back.
    test::pressEnter(Qt::Key_Return);
    EXPECT_TRUE(takesTheKeyboard(ctx().rosters->rosterWindow()));
    ctx().rosters->rosterWindow()->cmdReturn->click();

    frmStarters* starters = openStarters();
    // Cancelling the reset confirmation gives the keyboard back to the game rosters.
    starters->cmdHReset->click();
    auto* confirmation = qobject_cast<frmMessageBox2*>(shownWindow("frmMessageBox2"));
    ASSERT_NE(confirmation, nullptr);
    confirmation->cmdCancel->click();
    EXPECT_TRUE(takesTheKeyboard(starters));
}

TEST_F(TeamsWindowsOnTheKeyboard, EnterPressesTheFocusedButton)
{
    frmTeams* teams = openTeams();
    // A team pick moves the focus to the return, so Return goes back to the main menu.
    emit teams->lstSelectTeams->itemClicked(teams->lstSelectTeams->item(0));
    ASSERT_TRUE(takesTheKeyboard(teams));
    EXPECT_EQ(QApplication::focusWidget(), teams->cmdReturnMain) << "a pick moves the focus to the return";
    test::pressEnter(Qt::Key_Return);
    EXPECT_TRUE(takesTheKeyboard(menu()));

    menu()->cmdStarters->click();
    frmPAStarters* lineups = ctx().announcer->lineupsWindow();
    ASSERT_TRUE(takesTheKeyboard(lineups));
    EXPECT_EQ(QApplication::focusWidget(), lineups->cmdReturn);
    // Keypad Enter presses the lineups screen's focused return; once deferred deletes run, the
    // screen is unloaded.
    test::pressEnter(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(takesTheKeyboard(menu()));
    flushDeletes();
    EXPECT_FALSE(ctx().announcer->isLineupsLoaded());
}

TEST_F(TeamsWindowsOnTheKeyboard, TheChosenClassificationHintBelongsToTheTeamsWindow)
{
    frmTeams* teams = openTeams();
    teams->cmdNameHelp->click();
    qobject_cast<frmNameHelp*>(shownWindow("frmNameHelp"))->cmdExit->click();
    ASSERT_TRUE(takesTheKeyboard(teams));

    // Emitting returnAreaEntered shows the hint without a pointer.
    emit teams->returnAreaEntered();
    QWidget* hint = shownWindow("frmVerifyTeams");
    ASSERT_NE(hint, nullptr);
    test::expectNoControlBox(hint, Frame::Frameless);
    // The hint's native window is transient for the Teams window's, and it never takes focus.
    EXPECT_EQ(hint->windowHandle()->transientParent(), teams->windowHandle());
    EXPECT_TRUE(hint->windowFlags() & Qt::WindowDoesNotAcceptFocus) << "the keyboard stays with the Teams window";

    // Returning to the main menu takes the hint away along with the Teams window.
    teams->cmdReturnMain->click();
    EXPECT_EQ(shownWindow("frmVerifyTeams"), nullptr) << "it goes with the return to the main menu";
}

} // namespace
} // namespace tf
