// Team names have no length limit. On the scorekeeper's laptop screen, with
// short names, long names and names too long for any line to show whole,
// the windows that show both teams' names keep to the screen and keep their
// controls where they stand for short names: the main menu with its score
// line, the shots grid, the announcer's lineups screen, the game rosters and
// the player statistics. Each line shows its whole text while it fits, and
// past that its names shortened, the goals and other words kept whole.
// Pictures of the windows are kept with the tests' other pictures
// (team_names_<case>_<window>.png).
#include "core/window_style.h"
#include "scoring/shots_controller.h"
#include "scoring/shots_window.h"
#include "support/drawn_text.h"
#include "support/pictures.h"
#include "support/wait.h"
#include "support/window_checks.h"
#include "teams/announcer_controller.h"
#include "teams/first_run_fixture.h"
#include "teams/pa_starters_window.h"
#include "teams/roster_controller.h"
#include "teams/starters_window.h"
#include "teams/stats_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tf {
namespace {

// How a line with both teams' names is shown.
enum class Fit {
    Own,       // whole, in its own type
    Smaller,   // whole, in smaller type
    Shortened, // at the smallest type, the names shortened
};

struct Names {
    const char* name;
    std::string home;
    std::string visiting;
    Fit scoreLine;
};

void PrintTo(const Names& n, std::ostream* os) { *os << n.name; }

const QString kCut(QChar(0x2026));

class TeamNamesFit : public test::FirstRunFixture, public ::testing::WithParamInterface<Names> {
protected:
    void SetUp() override
    {
        firstStart();
        prompts.notices.clear();
    }

    void pickTheNames() { pickNewTeams(GetParam().home, GetParam().visiting); }
    QString home() const { return QString::fromStdString(GetParam().home); }
    QString visiting() const { return QString::fromStdString(GetParam().visiting); }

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

    // Whether `shown` is the label's text with each team name in it whole
    // or cut short with "...", every other word whole.
    bool namesShortenedOnly(const QString& shown, const QString& text) const
    {
        QString pattern;
        for (qsizetype at = 0; at < text.size();) {
            bool name = false;
            for (const QString& team : {home(), visiting()}) {
                if (text.mid(at, team.size()) == team) {
                    pattern += "(?:" + QRegularExpression::escape(team) + "|" + QRegularExpression::escape(team.left(1))
                        + "[^" + kCut + "]*" + kCut + ")";
                    at += team.size();
                    name = true;
                    break;
                }
            }
            if (!name)
                pattern += QRegularExpression::escape(text.mid(at++, 1));
        }
        return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(shown).hasMatch();
    }

    // Checks what the label draws, and returns it: its whole text, or with
    // `fit` Shortened its names shortened where they must be, every run of
    // it within the label, and the label within its window.
    test::DrawnLine expectShown(ui::FittingLabel* label, Fit fit) const
    {
        SCOPED_TRACE(label->objectName().toStdString());
        const QWidget* window = label->window();
        EXPECT_TRUE(window->rect().contains(QRect(label->mapTo(window, QPoint(0, 0)), label->size())));
        const test::DrawnLine shown = test::drawnLine(label);
        if (fit == Fit::Shortened)
            EXPECT_TRUE(namesShortenedOnly(shown.text, label->text())) << shown.text.toStdString();
        else
            EXPECT_EQ(shown.text.toStdString(), label->text().toStdString());
        return shown;
    }

    // A line that is shown whole, however small, wherever the line of the
    // score is; past that its names are shortened.
    Fit lineFit() const { return GetParam().scoreLine == Fit::Shortened ? Fit::Shortened : Fit::Own; }

    void save(QWidget* w, const char* window)
    {
        w->grab().save(test::picturePath(QString("team_names_%1_%2.png").arg(GetParam().name, window)));
    }

    // Where each control stands in its window.
    static std::vector<QRect> places(QWidget* window, const std::vector<QWidget*>& controls)
    {
        std::vector<QRect> out;
        for (QWidget* c : controls)
            out.emplace_back(c->mapTo(window, QPoint(0, 0)), c->size());
        return out;
    }

    // The controls that stand elsewhere now than with the sample teams.
    static std::string moved(const std::vector<QWidget*>& controls, const std::vector<QRect>& sample,
        const std::vector<QRect>& now)
    {
        std::string out;
        for (std::size_t i = 0; i < now.size(); ++i)
            if (now[i] != sample[i])
                out += controls[i]->objectName().toStdString() + " at " + std::to_string(now[i].x()) + ", "
                    + std::to_string(now[i].y()) + ", " + std::to_string(now[i].width()) + " wide, rather than "
                    + std::to_string(sample[i].x()) + ", " + std::to_string(sample[i].y()) + ", "
                    + std::to_string(sample[i].width()) + "; ";
        return out;
    }

    // Opens a window with the sample teams and again with the case's names:
    // it keeps to the screen and its controls stand where they stood.
    template <class Window>
    Window* expectPlacesKept(const char* picture, std::function<Window*()> open,
        std::function<std::vector<QWidget*>(Window*)> controlsOf)
    {
        Window* w = open();
        waitUntilUp(w);
        const std::vector<QRect> sample = places(w, controlsOf(w));
        const QSize sampleSize = w->size();
        w->cmdReturn->click();

        pickTheNames();
        w = open();
        waitUntilUp(w);
        save(w, picture);
        EXPECT_EQ(test::pastTheScreen(w), "");
        EXPECT_EQ(w->size(), sampleSize);
        const std::vector<QWidget*> controls = controlsOf(w);
        EXPECT_EQ(moved(controls, sample, places(w, controls)), "");
        return w;
    }
};

TEST_P(TeamNamesFit, TheMenuKeepsToTheScreenAndShowsTheWholeScore)
{
    pickTheNames();
    frmMain* m = menu();
    waitUntilUp(m);
    save(m, "menu");
    EXPECT_EQ(test::pastTheScreen(m), "");
    ui::FittingLabel* score = m->Label1;
    EXPECT_EQ(score->text().toStdString(), "  " + GetParam().visiting + " 0 at " + GetParam().home + " 0  ");
    const test::DrawnLine drawn = expectShown(score, GetParam().scoreLine);
    switch (GetParam().scoreLine) {
    case Fit::Own:
        EXPECT_DOUBLE_EQ(drawn.font.pointSizeF(), 25.8);
        break;
    case Fit::Smaller:
        EXPECT_LT(drawn.font.pointSizeF(), 25.8);
        break;
    case Fit::Shortened:
        EXPECT_TRUE(drawn.text.endsWith(kCut + " 0  ")) << "the home name shortened, its goals whole";
        EXPECT_TRUE(drawn.text.contains(kCut + " 0 at ")) << "so the visitors' name";
        break;
    }
}

TEST_P(TeamNamesFit, TheShotsCellsStandWhereTheyStandForTheSampleTeams)
{
    auto open = [this] {
        menu()->cmdShotsOnGoal->click();
        return ctx().shots->shotsWindow();
    };
    auto cells = [](frmShots* w) { return std::vector<QWidget*>(w->GoalieShots.begin(), w->GoalieShots.end()); };
    frmShots* w = expectPlacesKept<frmShots>("shots", open, cells);
    EXPECT_TRUE(w->Label1->text().startsWith(home()));
    EXPECT_EQ(w->Label100->text().toStdString(), "Goals scored by " + GetParam().home + " ---->");
    for (ui::FittingLabel* name :
        {w->lblHome, w->lblVisitors, w->Label101, w->Label100, w->Label1, w->Label72, w->Label76, w->Label77})
        expectShown(name, lineFit());
}

TEST_P(TeamNamesFit, TheLineupsScreenKeepsToTheScreen)
{
    pickTheNames();
    writeFullLineups();
    menu()->cmdStarters->click();
    frmPAStarters* w = ctx().announcer->lineupsWindow();
    waitUntilUp(w);
    save(w, "lineups");
    EXPECT_EQ(test::pastTheScreen(w), "");
    EXPECT_EQ(w->lblHTeam->text().toStdString(), GetParam().home);
    EXPECT_EQ(w->lblVTeam->text().toStdString(), GetParam().visiting);
    for (ui::FittingLabel* team : {w->lblHTeam, w->lblVTeam}) {
        const QFont drawn = expectShown(team, lineFit()).font;
        if (GetParam().scoreLine == Fit::Own)
            EXPECT_DOUBLE_EQ(drawn.pointSizeF(), 26);
    }
}

TEST_P(TeamNamesFit, TheGameRostersKeepTheirListsAndButtonsInPlace)
{
    auto open = [this] {
        menu()->cmdStartingLineups->click();
        return ctx().rosters->startersWindow();
    };
    auto controls = [](frmStarters* w) {
        std::vector<QWidget*> all;
        for (QListWidget* list : w->findChildren<QListWidget*>(Qt::FindDirectChildrenOnly))
            if (list->objectName().startsWith("lst"))
                all.push_back(list);
        for (QPushButton* button : w->findChildren<QPushButton*>())
            if (button->isVisible())
                all.push_back(button);
        return all;
    };
    frmStarters* w = expectPlacesKept<frmStarters>("game_rosters", open, controls);
    EXPECT_EQ(w->lblHomeStarters->text().toStdString(), GetParam().home + " -> Game Roster");
    EXPECT_EQ(w->lblVisitingStarters->text().toStdString(), GetParam().visiting + " -> Game Roster");
    for (ui::FittingLabel* team : {w->lblHomeStarters, w->lblVisitingStarters})
        expectShown(team, lineFit());
}

TEST_P(TeamNamesFit, ThePlayerStatsKeepTheirRowsAndButtonsInPlace)
{
    auto open = [this] {
        menu()->cmdStats->click();
        return ctx().announcer->statsWindow();
    };
    auto controls = [](frmStats* w) {
        std::vector<QWidget*> all(w->Label2.begin(), w->Label2.end());
        all.insert(all.end(), w->Text1.begin(), w->Text1.end());
        all.push_back(w->cmdClear);
        all.push_back(w->cmdReturn);
        return all;
    };
    frmStats* w = expectPlacesKept<frmStats>("player_stats", open, controls);
    EXPECT_EQ(w->lblHomeTeam->text().toStdString(), GetParam().home);
    EXPECT_EQ(w->lblVisitingTeam->text().toStdString(), GetParam().visiting);
    for (ui::FittingLabel* team : {w->lblHomeTeam, w->lblVisitingTeam})
        expectShown(team, lineFit());
}

INSTANTIATE_TEST_SUITE_P(Names, TeamNamesFit,
    ::testing::Values(Names{"short", "Elk Bay", "Iron Falls", Fit::Own},
        Names{"long", test::kLongHome, test::kLongVisiting, Fit::Smaller},
        Names{"longest", test::kLongestHome, test::kLongestVisiting, Fit::Shortened}),
    [](const ::testing::TestParamInfo<Names>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tf
