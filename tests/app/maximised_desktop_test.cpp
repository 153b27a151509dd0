// Every window drawn full-screen covers the screen's free area at every
// opening, whatever order the window manager's answers come in: when the
// manager says, after the window is up, that it is no longer maximised, and
// at every first opening and reopening of the game rosters and the player
// statistics, whose texts are set just after they are shown.
#include "support/desktop_input.h"
#include "support/virtual_desktop.h"
#include "support/window_checks.h"
#include "support/window_manager.h"
#include "teams/first_run_fixture.h"

#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace tf::test {
namespace {

class MaximisedOnTheDesktop : public FirstRunFixture {
protected:
    void SetUp() override
    {
        if (!VirtualDesktop::unavailable().isEmpty())
            GTEST_SKIP() << VirtualDesktop::unavailable().toStdString();
    }

    static QRect freeArea() { return QApplication::primaryScreen()->availableGeometry(); }

    // The window shown, framed and covering the free area, also once the
    // window manager's last word is in.
    static ::testing::AssertionResult coversTheScreen(const QWidget* w)
    {
        const auto covers = [w] {
            return w->isVisible() && w->windowHandle()->isExposed() && w->frameGeometry() == freeArea();
        };
        if (::testing::AssertionResult settled = holdsOnceSettled(covers, nameOf(w) + " covering the screen"); !settled)
            return settled << "; it stands " << described(w, w->frameGeometry()) << ", maximised " << w->isMaximized();
        return ::testing::AssertionSuccess();
    }

    // The window manager's word, as a pager would ask for it, that the window
    // is no longer maximised; the manager puts it back to its normal size.
    static void sayItIsNotMaximised(QWidget* w)
    {
        struct StateSeen : QObject {
            bool notMaximised = false;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::WindowStateChange)
                    notMaximised = notMaximised || !static_cast<QWidget*>(watched)->isMaximized();
                return false;
            }
        } seen;
        w->installEventFilter(&seen);
        EXPECT_TRUE(askToChangeState(w, "remove,maximized_vert,maximized_horz"));
        EXPECT_TRUE(waitUntil([&] { return seen.notMaximised; }, "the manager's word"));
        w->removeEventFilter(&seen);
    }
};

struct Opening {
    const char* name;
    const char* window;
    std::function<void(FirstRunFixture&, frmMain*)> open;
};

void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.name; }

Opening command(const char* name, const char* window, QPushButton* frmMain::*button)
{
    return {name, window, [button](FirstRunFixture&, frmMain* menu) { (menu->*button)->click(); }};
}

class EveryMaximisedWindow : public MaximisedOnTheDesktop, public ::testing::WithParamInterface<Opening> {
public:
    void start() { app.start(); }
    void startTheGame() { firstStart(); }
};

TEST_P(EveryMaximisedWindow, CoversTheScreenWhenTheManagerSaysLateItIsNotMaximised)
{
    const Opening& opening = GetParam();
    if (std::string(opening.name) == "start_screen")
        start();
    else
        startTheGame();
    if (opening.open)
        opening.open(*this, menu());
    QWidget* w = shownWindow(opening.window);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(coversTheScreen(w)) << "once up";
    sayItIsNotMaximised(w);
    EXPECT_TRUE(coversTheScreen(w)) << "after the manager's word";
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryMaximisedWindow,
    ::testing::Values(Opening{"start_screen", "frmSplash", nullptr}, Opening{"menu", "frmMain", nullptr},
        command("backdrop", "frmBlue", &frmMain::cmdOfficials),
        command("game_rosters", "frmStarters", &frmMain::cmdStartingLineups),
        command("player_stats", "frmStats", &frmMain::cmdStats),
        command("script", "frmAnnouncements", &frmMain::cmdAnnouncements),
        command("game_log", "frmDisplay", &frmMain::cmdDisplay), command("goal", "frmGoal", &frmMain::cmdGoalScored),
        command("penalty", "frmPenalties", &frmMain::cmdPenalty),
        command("three_or_more", "frmPenaltyOutbreak", &frmMain::cmd3Penalties)),
    [](const ::testing::TestParamInfo<Opening>& info) { return std::string(info.param.name); });

// The game rosters and the player statistics, opened many times: the first
// opening in a freshly started program, and a reopening at once after
// Return, which the window manager may still be hiding when it is shown.
struct Round {
    Opening opening;
    int round;
};

void PrintTo(const Round& r, std::ostream* out) { *out << r.opening.name << " round " << r.round; }

class EveryOpening : public MaximisedOnTheDesktop, public ::testing::WithParamInterface<Round> {};

TEST_P(EveryOpening, CoversTheScreenFirstAndAtOnceAgainAfterReturn)
{
    const Opening& opening = GetParam().opening;
    firstStart();
    opening.open(*this, menu());
    QWidget* w = shownWindow(opening.window);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(coversTheScreen(w)) << "first opening";
    w->findChild<QPushButton*>("cmdReturn")->click();
    opening.open(*this, menu());
    EXPECT_TRUE(coversTheScreen(w)) << "reopened";
}

std::vector<Round> rounds()
{
    std::vector<Round> all;
    for (const Opening& opening : {command("game_rosters", "frmStarters", &frmMain::cmdStartingLineups),
             command("player_stats", "frmStats", &frmMain::cmdStats)})
        for (int round = 1; round <= 20; ++round)
            all.push_back({opening, round});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Rounds, EveryOpening, ::testing::ValuesIn(rounds()),
    [](const ::testing::TestParamInfo<Round>& info) {
        return std::string(info.param.opening.name) + "_" + std::to_string(info.param.round);
    });

} // namespace
} // namespace tf::test
