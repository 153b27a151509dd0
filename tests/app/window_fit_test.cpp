// Every window the program shows lies wholly on the scorekeeper's laptop
// screen, 1366 x 768, its frame included, and asks for no more room than
// the screen has: the start windows, every window a main-menu command
// opens, with the sample teams, with long team names and with players of
// long names, and the dialogs.
// Run offscreen with frames of a fixed width, and on the virtual desktop
// with the window manager's own. A picture of the screen with each case's
// windows is kept in the pictures folder beside the test program
// (screen_<case>.png).
#include "print/print_backend.h"
#include "setup/officials_window.h"
#include "setup/setup_lists_controller.h"
#include "support/fake_printer_dialog.h"
#include "support/long_entries.h"
#include "support/pictures.h"
#include "support/window_checks.h"
#include "support/window_manager.h"
#include "teams/announcements_window.h"
#include "teams/announcer_controller.h"
#include "teams/first_run_fixture.h"
#include "teams/teams_controller.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tf {
namespace {

// The game's teams: the sample teams, or a pair of long names.
struct Teams {
    std::string home;
    std::string visiting;
};

struct Case {
    std::string name;
    std::function<void(class WindowsFit&)> open;
    std::optional<Teams> teams; // long names, in place of the sample teams
    // A long name given to a player of each team's roster and game roster,
    // to its goaltenders, its coaches and two of the game's officials.
    std::optional<std::string> player;
};

class WindowsFit : public test::FirstRunFixture, public ::testing::WithParamInterface<Case> {
public:
    // The first start, then the game's teams and players named as the case
    // has them.
    void startTheGame()
    {
        firstStart();
        if (const std::optional<Teams>& teams = GetParam().teams) {
            pickNewTeams(teams->home, teams->visiting);
            prompts.notices.clear();
        }
        writePlayers();
    }

    // The case's player among each team's players, his goaltenders, coaches
    // and officials.
    void writePlayers()
    {
        const std::optional<std::string>& player = GetParam().player;
        if (!player)
            return;
        const std::string goaltender = "31 " + *player;
        for (const auto& [team, roster] : {std::pair(session.gameTeams.HomeTeam, test::kWolfLakeFalls),
                 std::pair(session.gameTeams.VisitingTeam, test::kMooseRiver)}) {
            std::vector<std::string> lines = roster;
            lines.push_back(goaltender + "    Sr  G");
            work.write(test::kTeamsHS + "TF" + team + " Roster.dat", test::lines(lines));
        }
        const std::string starters = test::quotedLines({goaltender + "  Sr  G", "12 Ann Lee  Jr  LD",
            "04 Eve Moss  So  RD", "05 Al Berg  Sr  LW", "06 Cy Dahl  Fr  RW", "17 Lou Park  Jr  C"});
        const std::string alternates = test::quotedLines({"21 Kit Roe  So  C", "32 " + *player + "  Jr  D"});
        for (const char* side : {"Home", "Visitor"}) {
            work.write(test::kGame + "TF" + side + "Starters.dat", starters);
            work.write(test::kGame + "TF" + side + "Alternates.dat", alternates);
        }
        work.write(test::kGame + "TFGoalies.dat", test::repeatLine("\"" + goaltender + "\"", 6) + "0\r\n");
        work.write(test::kGame + "TFGameCoaches.dat", test::quotedLines({*player, *player}));
        for (const char* file : {"TFHAssistC.dat", "TFVAssistC.dat"})
            work.write(test::kGame + file, test::quotedLines({"Aune, Peter", *player}));
        work.write(test::kGame + "TFGameOfficials.dat",
            test::quotedLines({"(Lin) " + *player, "(Lin) Fairbanks, Neil", "(Ref) " + *player}));
    }

    // Presses a main-menu command after the first start.
    void press(const char* button)
    {
        startTheGame();
        auto* command = menu()->findChild<QPushButton*>(button);
        ASSERT_NE(command, nullptr) << button;
        ASSERT_TRUE(command->isEnabled()) << button;
        command->click();
    }

    void start() { app.start(); }
    void firstStartOnly() { startTheGame(); }
    // With more than two teams on file the start asks to continue or not.
    void startWithThreeTeams() { startProgramWithTeams({"Elk Bay", "Moose River", "Wolf Lake Falls"}); }
    // Another pair of teams asks whether to clear the previous game.
    void changeTheTeams()
    {
        firstStart();
        work.write(test::kGame + "TFTeams.dat", test::quotedLines({"Elk Bay", "Moose River", "Wolf Lake Falls"}));
        menu()->cmdTeams->click();
        ctx().teams->lstSelectTeamsClick(0);
        ctx().teams->cmdReturnMainClick();
    }
    void addAnOfficial()
    {
        press("cmdOfficials");
        ctx().setupLists->officialsWindow()->cmdWishAdd->click();
    }
    void showFullLineups()
    {
        startTheGame();
        writeFullLineups();
        writePlayers();
        menu()->cmdStarters->click();
    }
    void chooseAFont()
    {
        press("cmdAnnouncements");
        ctx().announcer->scriptWindow()->cmdfonts->click();
    }
    void selectAPrinter()
    {
        startTheGame();
        QPrinter printer;
        QtPrinterDialog().choose(printer, menu());
    }

protected:
    void SetUp() override { ctx().printerDialog = &dialog; }

    static std::vector<QWidget*> shownWindows()
    {
        std::vector<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup)
                shown.push_back(w);
        return shown;
    }

    // The shown windows with their frames: those past the screen's available
    // area, and all of them.
    void look()
    {
        // On a window manager a window is framed, and centred again, once
        // it is up; the window shown last holds the keyboard, and is drawn
        // in front, once the manager's activation is in. (A window that
        // keeps off the screen fails below, named.)
        EXPECT_TRUE(test::upAndStill(shownWindows, "the windows up"));
        for (QWidget* w : shownWindows()) {
            seen.push_back(test::described(w, w->frameGeometry()));
            if (const std::string past = test::pastTheScreen(w); !past.empty())
                outside.push_back(past);
        }
        saveScreen();
    }

    // The screen as the scorekeeper sees it. On a window manager that is
    // the screen itself. Offscreen it is drawn: the windows in the order the
    // program brought them forward, those that stay on top last, each window
    // in front of its owner; each window's frame a dark band with its title.
    void saveScreen() const
    {
        const QString path = test::picturePath(QString("screen_%1.png").arg(QString::fromStdString(GetParam().name)));
        if (QGuiApplication::platformName() == "xcb") {
            QApplication::primaryScreen()->grabWindow(0).save(path);
            return;
        }
        std::vector<QWidget*> shown = shownWindows();
        auto layer = [this](QWidget* w) {
            const auto at = std::find(stacking.order.begin(), stacking.order.end(), w);
            const int raised = static_cast<int>(at - stacking.order.begin());
            return (w->windowFlags() & Qt::WindowStaysOnTopHint) ? 1000 + raised : raised;
        };
        std::stable_sort(shown.begin(), shown.end(), [&](QWidget* a, QWidget* b) { return layer(a) < layer(b); });
        // A window drawn before its owner moves to just after it.
        for (bool moved = true; moved;) {
            moved = false;
            for (auto it = shown.begin(); it != shown.end() && !moved; ++it) {
                const auto owner = std::find(it + 1, shown.end(), test::ownerOf(*it));
                if (owner != shown.end()) {
                    std::rotate(it, it + 1, owner + 1);
                    moved = true;
                }
            }
        }
        QImage screen(QApplication::primaryScreen()->size(), QImage::Format_RGB32);
        screen.fill(QColor(96, 96, 96));
        QPainter painter(&screen);
        for (QWidget* w : shown) {
            const QRect frame = w->frameGeometry();
            painter.fillRect(frame, QColor(48, 48, 48));
            painter.setPen(Qt::white);
            painter.drawText(QRect(frame.x() + 4, frame.y(), frame.width() - 8, w->y() - frame.y()),
                Qt::AlignVCenter | Qt::AlignLeft, w->windowTitle());
            painter.drawPixmap(w->geometry().topLeft(), w->grab());
        }
        painter.end();
        screen.save(path);
    }

    // The program's windows in the order it brought them forward, the
    // latest last.
    struct Stacking : QObject {
        Stacking() { qApp->installEventFilter(this); }
        std::vector<QPointer<QWidget>> order;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->isWindow() && (event->type() == QEvent::Show || event->type() == QEvent::ZOrderChange)) {
                order.erase(std::remove(order.begin(), order.end(), w), order.end());
                order.emplace_back(w);
            }
            return false;
        }
    };

    Stacking stacking;
    test::FakePrinterDialog dialog;
    std::vector<std::string> seen;
    std::vector<std::string> outside;
};

TEST_P(WindowsFit, OnALaptopScreen)
{
    // A dialog that the case opens is looked at while it waits, then closed.
    bool modal = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            watch.stop();
            modal = true;
            look();
            dialog->reject();
        }
    });
    watch.start();
    GetParam().open(*this);
    watch.stop();
    if (!modal)
        look();
    ASSERT_FALSE(seen.empty());
    std::string all;
    for (const std::string& s : seen)
        all += s + "; ";
    EXPECT_TRUE(outside.empty()) << "past the screen: " << outside.front() << "\nshown: " << all;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

Case command(const char* name, const char* button)
{
    return {name, [button](WindowsFit& fit) { fit.press(button); }};
}

// The windows of every command, and the menu they start from.
std::vector<Case> commands()
{
    return {Case{"menu", [](WindowsFit& fit) { fit.firstStartOnly(); }}, command("teams", "cmdTeams"),
        command("rosters", "cmdRosters"), command("game_rosters", "cmdStartingLineups"),
        command("coaches", "cmdCoaches"), command("officials", "cmdOfficials"),
        Case{"officials_adding", [](WindowsFit& fit) { fit.addAnOfficial(); }},
        command("rink_setup", "cmdRinkTimeAtt"), command("titles", "cmdConferences"), command("records", "cmdNext"),
        command("player_stats", "cmdStats"), command("penalty", "cmdPenalty"), command("goal", "cmdGoalScored"),
        command("coincidental", "cmdCoincidental"), command("three_or_more", "cmd3Penalties"),
        command("penalty_shot", "cmdPenaltyShot"), command("shootout", "cmdSOtype"),
        command("shots", "cmdShotsOnGoal"), command("quality_chances", "cmdScoringChances"),
        command("overtime", "cmdOvertime"), command("game_log", "cmdDisplay"),
        command("power_plays", "cmdPowerPlays"), command("checklist", "cmdCallRemember"),
        Case{"lineups", [](WindowsFit& fit) { fit.showFullLineups(); }}, command("script", "cmdAnnouncements"),
        Case{"font_chooser", [](WindowsFit& fit) { fit.chooseAFont(); }},
        command("back_colour", "cmdBackColors"), command("text_colour", "cmdForeColors"),
        Case{"printer_dialog", [](WindowsFit& fit) { fit.selectAPrinter(); }}};
}

std::vector<Case> program()
{
    std::vector<Case> cases = {Case{"start", [](WindowsFit& fit) { fit.start(); }},
        Case{"question", [](WindowsFit& fit) { fit.startWithThreeTeams(); }},
        Case{"new_game", [](WindowsFit& fit) { fit.changeTheTeams(); }}};
    const std::vector<Case> all = commands();
    cases.insert(cases.end(), all.begin(), all.end());
    return cases;
}

// Every command's windows with a long pair of names, with the pair that
// crowds the penalty windows' boxes, and with the longest names a team may
// have.
std::vector<Case> withLongNames()
{
    std::vector<Case> cases;
    const struct {
        const char* suffix;
        Teams teams;
    } pairs[] = {{"_long_names", {test::kLongHome, test::kLongVisiting}},
        {"_crowding_box_names", {test::kCrowdingBoxHome, test::kCrowdingBoxVisiting}},
        {"_hundred_character_names", {test::kHundredHome, test::kHundredVisiting}}};
    for (const auto& pair : pairs)
        for (Case c : commands()) {
            c.name += pair.suffix;
            c.teams = pair.teams;
            cases.push_back(c);
        }
    return cases;
}

// The windows that show players, with a player of ordinary long name and
// with one of a hundred characters.
std::vector<Case> withLongPlayers()
{
    const std::vector<std::string> showingPlayers = {"rosters", "game_rosters", "player_stats", "penalty", "goal",
        "coincidental", "three_or_more", "penalty_shot", "shootout", "shots", "lineups"};
    std::vector<Case> cases;
    const struct {
        const char* suffix;
        std::string player;
    } players[] = {{"_25_character_players", test::kLongPlayers[2]},
        {"_hundred_character_players", test::kHundredCharacterEntry}};
    for (const auto& player : players)
        for (Case c : commands())
            if (std::find(showingPlayers.begin(), showingPlayers.end(), c.name) != showingPlayers.end()) {
                c.name += player.suffix;
                c.player = player.player;
                cases.push_back(c);
            }
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Program, WindowsFit, ::testing::ValuesIn(program()), caseName);
INSTANTIATE_TEST_SUITE_P(LongNames, WindowsFit, ::testing::ValuesIn(withLongNames()), caseName);
INSTANTIATE_TEST_SUITE_P(LongPlayers, WindowsFit, ::testing::ValuesIn(withLongPlayers()), caseName);

} // namespace
} // namespace tf
