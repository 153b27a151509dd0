#include "app/clear_window.h"
#include "app/new_game.h"
#include "app/new_game_windows.h"
#include "teams/classification.h"
#include "teams/teams_controller.h"
#include "teams/teams_window.h"

#include "support/desktop_fixture.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace tf::test {
namespace {

class NewGameOnTheDesktop : public DesktopFixture {
protected:
    // Seen by the window manager on top at each of these points of it.
    static bool inFrontAt(QWidget* w, std::initializer_list<QWidget*> parts)
    {
        for (QWidget* part : parts)
            if (seenAt(part->mapToGlobal(part->rect().center())) != w)
                return false;
        return true;
    }

    static std::string seenName(const QPoint& point) { return nameOf(seenAt(point)); }

    frmNewGame* question() { return app.menu().newGameQuestions().newGameWindow(); }

    // The notice refusing the pair, in front of everything, and its button.
    QPushButton* refusalButton(const char* name)
    {
        QWidget* notice = nullptr;
        EXPECT_TRUE(waitUntil(
            [&] {
                notice = shownWindow("frmMessageBoxSelectTeams");
                return notice && QApplication::activeWindow() == notice && inFrontAt(notice, {notice});
            },
            "the refusal in front"))
            << "in the middle: " << seenName(QApplication::primaryScreen()->geometry().center());
        return notice ? notice->findChild<QPushButton*>(name) : nullptr;
    }
};

// A new game with three teams on file and only the visitors picked: not
// clearing is refused; the question that waits behind the refusal covers
// neither the Teams window after the notice's OK nor the menu after its
// Return, and the next return with both teams asks again and applies them.
TEST_F(NewGameOnTheDesktop, TheRefusedPairLeavesTheTeamsWindowAndTheMenuInFrontAndAsksAgain)
{
    startProgramWithTeams({"Elk Bay", "Moose River", "Wolf Lake Falls"});
    ASSERT_NE(app.question(), nullptr);
    app.question()->cmdYes->click(); // "Begin a &New Game"
    menu()->cmdTeams->click();
    frmTeams* teams = ctx().teams->window();
    ASSERT_TRUE(inFront(teams));
    teams->levelOptions[static_cast<std::size_t>(Level::RegularSeason)]->click();
    ctx().teams->lstSelectTeamsClick(0); // "Elk Bay", as the visitors
    teams->cmdReturnMain->click();
    ASSERT_TRUE(waitUntil([&] { return question() && QApplication::activeWindow() == question(); }, "the question"));
    question()->cmdNotClear->click();

    QPushButton* ok = refusalButton("cmdOK");
    ASSERT_NE(ok, nullptr);
    ok->click();
    // The team list's lower part, the home team and the Return button were
    // under the question.
    QListWidget* list = teams->lstSelectTeams;
    EXPECT_TRUE(waitUntil(
        [&] {
            return QApplication::activeWindow() == teams
                && inFrontAt(teams, {teams, list, teams->lblHomeTeam, teams->cmdReturnMain})
                && seenAt(list->mapToGlobal(QPoint(list->width() / 2, list->height() - 4))) == teams;
        },
        "the Teams window in front"))
        << "at the Return button: " << seenName(teams->cmdReturnMain->mapToGlobal(QPoint(4, 4)));

    // Return again without a pick: refused again, the notice in front of
    // the menu that the game log's return shows.
    teams->cmdReturnMain->click();
    QPushButton* back = refusalButton("cmdReturn");
    ASSERT_NE(back, nullptr);
    back->click();
    const QPoint middle = QApplication::primaryScreen()->geometry().center();
    EXPECT_TRUE(waitUntil([&] { return upAt(menu(), middle); }, "the menu in front"))
        << "in the middle: " << seenName(middle);

    menu()->cmdTeams->click();
    ASSERT_TRUE(inFront(teams));
    teams->optHomeTeam->click();
    ctx().teams->lstSelectTeamsClick(2); // "Wolf Lake Falls", at home
    teams->cmdReturnMain->click();
    ASSERT_TRUE(waitUntil([&] { return question() && upAt(question(), question()->geometry().center()); },
        "the question asked again"));
    question()->cmdNotClear->click();
    EXPECT_TRUE(waitUntil([&] { return upAt(menu(), middle); }, "the menu in front"))
        << "in the middle: " << seenName(middle);
    EXPECT_EQ(work.read("app.path TF02/Game/TFNoGenderTeams.dat"), "\"Wolf Lake Falls\"\r\n\"Elk Bay\"\r\n");
}

} // namespace
} // namespace tf::test
