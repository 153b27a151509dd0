// Team names have no length limit. On the scorekeeper's laptop screen, with
// short names and with the longest a scorekeeper may type, the windows that
// show both teams' names keep to the screen: the main menu with the whole
// score line, the shots grid with its cells where they stand, the
// announcer's lineups screen. Pictures of the three windows are kept with
// the tests' other pictures (team_names_<case>_<window>.png).
#include "core/window_style.h"
#include "scoring/shots_controller.h"
#include "scoring/shots_window.h"
#include "support/pictures.h"
#include "support/wait.h"
#include "support/window_checks.h"
#include "teams/announcer_controller.h"
#include "teams/first_run_fixture.h"
#include "teams/pa_starters_window.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf {
namespace {

struct Names {
    const char* name;
    std::string home;
    std::string visiting;
    bool shortNames; // the score line fits at its own size
};

void PrintTo(const Names& n, std::ostream* os) { *os << n.name; }

class TeamNamesFit : public test::FirstRunFixture, public ::testing::WithParamInterface<Names> {
protected:
    void SetUp() override
    {
        firstStart();
        prompts.notices.clear();
    }

    void pickTheNames() { pickNewTeams(GetParam().home, GetParam().visiting); }

    // Once the window system has put the window up, framed it and laid it
    // out again for what it shows.
    static void waitUntilUp(QWidget* w)
    {
        test::waitFor([w] {
            return w->windowHandle() && w->windowHandle()->isExposed()
                && w->screen()->availableGeometry().contains(w->frameGeometry());
        });
        test::waitAMoment(200);
    }

    // The window's frame lies on the screen, and nothing it shows asks for
    // more room than the screen has.
    static void expectOnTheScreen(const QWidget* w)
    {
        const QRect frame = w->frameGeometry();
        const QRect screen = w->screen()->availableGeometry();
        EXPECT_LE(w->minimumSizeHint().width(), screen.width()) << w->objectName().toStdString();
        EXPECT_TRUE(screen.contains(frame)) << w->objectName().toStdString() << " " << frame.width() << " x "
                                            << frame.height() << " at " << frame.x() << ", " << frame.y();
    }

    // The label lies inside its window and shows its whole text, in type no
    // larger than its own.
    static void expectWhole(const ui::FittingLabel* label)
    {
        SCOPED_TRACE(label->objectName().toStdString());
        const QWidget* window = label->window();
        EXPECT_TRUE(window->rect().contains(QRect(label->mapTo(window, QPoint(0, 0)), label->size())));
        EXPECT_EQ(label->shownText(), label->text());
        EXPECT_LE(QFontMetricsF(label->shownFont()).horizontalAdvance(label->text()), label->contentsRect().width());
        EXPECT_LE(label->shownFont().pointSizeF(), label->font().pointSizeF());
    }

    void save(QWidget* w, const char* window)
    {
        w->grab().save(test::picturePath(QString("team_names_%1_%2.png").arg(GetParam().name, window)));
    }

    // Where each cell of the shots grid stands in its window.
    static std::vector<QRect> cellPlaces(frmShots* w)
    {
        std::vector<QRect> places;
        for (QLineEdit* cell : w->GoalieShots)
            places.emplace_back(cell->mapTo(w, QPoint(0, 0)), cell->size());
        return places;
    }

    frmShots* openShots()
    {
        menu()->cmdShotsOnGoal->click();
        frmShots* w = ctx().shots->shotsWindow();
        waitUntilUp(w);
        return w;
    }
};

TEST_P(TeamNamesFit, TheMenuKeepsToTheScreenAndShowsTheWholeScoreLine)
{
    pickTheNames();
    frmMain* m = menu();
    waitUntilUp(m);
    save(m, "menu");
    expectOnTheScreen(m);
    ui::FittingLabel* score = m->Label1;
    EXPECT_TRUE(score->text().contains(QString::fromStdString(GetParam().home)));
    EXPECT_TRUE(score->text().contains(QString::fromStdString(GetParam().visiting)));
    expectWhole(score);
    if (GetParam().shortNames)
        EXPECT_DOUBLE_EQ(score->shownFont().pointSizeF(), 25.8);
    else
        EXPECT_LT(score->shownFont().pointSizeF(), 25.8);
    EXPECT_TRUE(score->shownFont().bold());
}

TEST_P(TeamNamesFit, TheShotsCellsStandWhereTheyStandForTheSampleTeams)
{
    frmShots* w = openShots();
    const std::vector<QRect> sample = cellPlaces(w);
    const QSize sampleSize = w->size();
    w->cmdReturn->click();

    pickTheNames();
    w = openShots();
    save(w, "shots");
    expectOnTheScreen(w);
    EXPECT_EQ(w->width(), sampleSize.width());
    EXPECT_EQ(w->height(), sampleSize.height());
    const std::vector<QRect> now = cellPlaces(w);
    std::string moved;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i] != sample[i])
            moved += "GoalieShots(" + std::to_string(i) + ") at " + std::to_string(now[i].x()) + ", "
                + std::to_string(now[i].y()) + " rather than " + std::to_string(sample[i].x()) + ", "
                + std::to_string(sample[i].y()) + "; ";
    EXPECT_EQ(moved, "");
    EXPECT_TRUE(w->Label1->text().startsWith(QString::fromStdString(GetParam().home)));
    EXPECT_TRUE(w->Label100->text().contains(QString::fromStdString(GetParam().home)));
    for (ui::FittingLabel* name :
        {w->lblHome, w->lblVisitors, w->Label101, w->Label100, w->Label1, w->Label72, w->Label76, w->Label77})
        expectWhole(name);
}

TEST_P(TeamNamesFit, TheLineupsScreenKeepsToTheScreen)
{
    pickTheNames();
    writeFullLineups();
    menu()->cmdStarters->click();
    frmPAStarters* w = ctx().announcer->lineupsWindow();
    waitUntilUp(w);
    save(w, "lineups");
    expectOnTheScreen(w);
    EXPECT_EQ(w->lblHTeam->text().toStdString(), GetParam().home);
    EXPECT_EQ(w->lblVTeam->text().toStdString(), GetParam().visiting);
    for (ui::FittingLabel* team : {w->lblHTeam, w->lblVTeam}) {
        expectWhole(team);
        if (GetParam().shortNames)
            EXPECT_DOUBLE_EQ(team->shownFont().pointSizeF(), 26);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, TeamNamesFit,
    ::testing::Values(Names{"short", "Elk Bay", "Iron Falls", true},
        Names{"long", "Saint Bartholomew Academy of the Northshore", "Lake of the Woods Consolidated Bears", false}),
    [](const ::testing::TestParamInfo<Names>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tf
