// Team names have no length limit. On the scorekeeper's laptop screen, with
// short names, long names, names too long for any line to show whole and
// the longest a name may be, the windows that show the teams' names keep to
// the screen and keep their controls where they stand for short names: the
// main menu with its score line, the shots grid, the announcer's lineups
// screen, the game rosters, the player statistics, the Teams window's
// identity boxes, the team rosters, the coaches, the records, the goal,
// penalty and penalty-shot windows with their side options, and the
// confirmations of a goal and of penalties. Each line or
// caption shows its whole text in its own type while it fits, smaller when
// not, and past that its names shortened, the goals and other words kept
// whole.
// Pictures of the windows are kept with the tests' other pictures
// (team_names_<case>_<window>.png).
#include "core/window_parts.h"
#include "core/window_style.h"
#include "penalties/penalty_controller.h"
#include "penalties/penalty_window.h"
#include "penalties/verify_penalty_window.h"
#include "scoring/goal_window.h"
#include "scoring/penalty_shot_window.h"
#include "scoring/scoring_controller.h"
#include "scoring/shots_controller.h"
#include "scoring/shots_window.h"
#include "scoring/verify_goal_window.h"
#include "support/drawn_text.h"
#include "support/pictures.h"
#include "support/wait.h"
#include "support/window_checks.h"
#include "teams/announcer_controller.h"
#include "teams/first_run_fixture.h"
#include "teams/pa_starters_window.h"
#include "setup/coaches_window.h"
#include "setup/records_window.h"
#include "setup/setup_lists_controller.h"
#include "teams/roster_controller.h"
#include "teams/roster_window.h"
#include "teams/starters_window.h"
#include "teams/stats_window.h"
#include "teams/teams_controller.h"
#include "teams/teams_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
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
    Fit lines; // how the other lines with names are shown, at the least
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

    // Whether `shown` is the control's text with each team name in it whole
    // or cut to a start of it (a letter at the least) and "...", every other
    // word whole.
    bool namesShortenedOnly(const QString& shown, const QString& text) const
    {
        QString pattern;
        for (qsizetype at = 0; at < text.size();) {
            bool name = false;
            for (const QString& team : {home(), visiting()}) {
                if (text.mid(at, team.size()) == team) {
                    QStringList starts;
                    for (qsizetype letters = 1; letters < team.size(); ++letters)
                        starts << QRegularExpression::escape(team.left(letters));
                    pattern += "(?:" + QRegularExpression::escape(team) + "|(?:" + starts.join('|') + ")" + kCut + ")";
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

    // Checks what a fitting label or option draws, and returns it: with
    // `fit` Own its whole text in its own type, Smaller its whole text in
    // any type no larger, Shortened its names shortened where they must be;
    // every run within the control, where the control shows on the screen.
    template <class Control>
    test::DrawnLine expectShown(Control* control, Fit fit) const
    {
        SCOPED_TRACE(control->objectName().toStdString());
        const test::DrawnLine shown = test::drawnLine(control);
        switch (fit) {
        case Fit::Own:
            EXPECT_EQ(shown.text.toStdString(), control->text().toStdString());
            EXPECT_DOUBLE_EQ(shown.font.pointSizeF(), control->font().pointSizeF()) << "its own type";
            break;
        case Fit::Smaller:
            EXPECT_EQ(shown.text.toStdString(), control->text().toStdString());
            EXPECT_LE(shown.font.pointSizeF(), control->font().pointSizeF());
            break;
        case Fit::Shortened:
            EXPECT_TRUE(namesShortenedOnly(shown.text, control->text())) << shown.text.toStdString();
            break;
        }
        EXPECT_EQ(test::textOffTheScreen(control), "");
        return shown;
    }

    void save(QWidget* w, const char* window)
    {
        w->grab().save(test::picturePath(QString("team_names_%1_%2.png").arg(GetParam().name, window)));
    }

    // The penalty window as the command opens it: its controls in place,
    // its sides and the roster's heading (`roster`) shown.
    void expectPenaltyWindowInPlace(const char* picture, std::function<void()> command, const std::string& roster)
    {
        auto open = [this, command] {
            command();
            return ctx().penalties->penaltyWindow();
        };
        auto controls = [](frmPenalties* w) { return listsBoxesAndButtons(w); };
        auto cancel = [](frmPenalties* w) { w->cmdCancel->click(); };
        frmPenalties* w = expectPlacesKept<frmPenalties>(picture, open, controls, cancel);
        EXPECT_EQ(w->optVisitingTeam->text().toStdString(), "(V) " + GetParam().visiting);
        EXPECT_EQ(w->Label5->text().toStdString(), roster);
        expectShown(w->optHomeTeam, GetParam().lines);
        expectShown(w->optVisitingTeam, GetParam().lines);
        expectShown(w->Label5, GetParam().lines);
    }

    // A window's shown lists, boxes and buttons.
    static std::vector<QWidget*> listsBoxesAndButtons(QWidget* w)
    {
        std::vector<QWidget*> all;
        for (QWidget* control : w->findChildren<QWidget*>())
            if ((qobject_cast<QListWidget*>(control) || qobject_cast<QLineEdit*>(control)
                    || qobject_cast<QPushButton*>(control))
                && control->isVisible())
                all.push_back(control);
        return all;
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
    // it keeps to the screen and its controls stand where they stood. The
    // window is closed by its return button, or as `close` closes it.
    template <class Window>
    Window* expectPlacesKept(const char* picture, std::function<Window*()> open,
        std::function<std::vector<QWidget*>(Window*)> controlsOf, std::function<void(Window*)> close = {})
    {
        Window* w = open();
        waitUntilUp(w);
        const std::vector<QRect> sample = places(w, controlsOf(w));
        const QSize sampleSize = w->size();
        if (close)
            close(w);
        else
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
        expectShown(name, GetParam().lines);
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
        const QFont drawn = expectShown(team, GetParam().lines).font;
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
    for (ui::FittingLabel* team : {w->lblHomeStarters, w->lblVisitingStarters}) {
        expectShown(team, GetParam().lines);
    }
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
        expectShown(team, GetParam().lines);
}

TEST_P(TeamNamesFit, TheTeamsWindowShowsEachIdentityWithItsCodesWhole)
{
    pickTheNames();
    menu()->cmdTeams->click();
    frmTeams* w = ctx().teams->window();
    waitUntilUp(w);
    save(w, "teams");
    EXPECT_EQ(test::pastTheScreen(w), "");
    EXPECT_EQ(w->lblHomeTeam->text().toStdString(), GetParam().home + " Boys H.S. RS");
    EXPECT_EQ(w->lblshortvname->text().toStdString(), GetParam().visiting + " ");
    // The boxes are narrow: a long name is shortened in them too.
    const Fit fit = GetParam().lines == Fit::Own ? Fit::Own : Fit::Shortened;
    for (QLabel* box : {w->lblVisitingTeam, w->lblHomeTeam, w->lblshortvname, w->lblshorthname})
        expectShown(box, fit);
}

TEST_P(TeamNamesFit, TheTeamRostersKeepTheirListAndButtonsInPlace)
{
    auto open = [this] {
        menu()->cmdRosters->click();
        return ctx().rosters->rosterWindow();
    };
    auto controls = [](frmRosters* w) { return listsBoxesAndButtons(w); };
    frmRosters* w = expectPlacesKept<frmRosters>("rosters", open, controls);
    EXPECT_EQ(w->optVisitingRoster->text().toStdString(), "(V) " + GetParam().visiting);
    EXPECT_EQ(w->Label5->text().toStdString(), GetParam().visiting + " Roster");
    expectShown(w->optVisitingRoster, GetParam().lines);
    expectShown(w->optHomeRoster, GetParam().lines);
    expectShown(w->Label5, GetParam().lines);
    expectShown(w->lblAddPlayer, GetParam().lines);
}

TEST_P(TeamNamesFit, TheCoachesKeepTheirListsAndButtonsInPlace)
{
    auto open = [this] {
        menu()->cmdCoaches->click();
        return ctx().setupLists->coachesWindow();
    };
    auto controls = [](frmCoaches* w) { return listsBoxesAndButtons(w); };
    frmCoaches* w = expectPlacesKept<frmCoaches>("coaches", open, controls);
    EXPECT_TRUE(w->Label1->text().startsWith(home() + " Head Coach"));
    for (QLabel* caption : {w->Label1, w->Label2})
        expectShown(caption, GetParam().lines);
}

TEST_P(TeamNamesFit, TheRecordsKeepTheirBoxesInPlace)
{
    auto open = [this] {
        menu()->cmdNext->click();
        return ctx().setupLists->recordsWindow();
    };
    auto controls = [](frmRecord* w) { return listsBoxesAndButtons(w); };
    frmRecord* w = expectPlacesKept<frmRecord>("records", open, controls);
    EXPECT_EQ(w->lblVisitingTeam->text(), visiting());
    for (QLabel* team : {w->lblHomeTeamRecord, w->lblVisitingTeamRecord, w->lblHomeTeam, w->lblVisitingTeam})
        expectShown(team, GetParam().lines);
}

TEST_P(TeamNamesFit, TheGoalWindowKeepsItsListsAndButtonsInPlace)
{
    auto open = [this] {
        menu()->cmdGoalScored->click();
        return ctx().scoring->goalWindow();
    };
    auto controls = [](frmGoal* w) { return listsBoxesAndButtons(w); };
    auto cancel = [](frmGoal* w) { w->cmdCancel->click(); };
    frmGoal* w = expectPlacesKept<frmGoal>("goal", open, controls, cancel);
    EXPECT_EQ(w->optHomeTeam->text().toStdString(), "(H) " + GetParam().home);
    for (QRadioButton* side : {w->optHomeTeam, w->optVisitingTeam})
        expectShown(side, GetParam().lines);
}

TEST_P(TeamNamesFit, ThePenaltyShotWindowKeepsItsListsAndButtonsInPlace)
{
    auto open = [this] {
        menu()->cmdPenaltyShot->click();
        return ctx().scoring->penaltyShotWindow();
    };
    auto controls = [](frmPenaltyShot* w) { return listsBoxesAndButtons(w); };
    frmPenaltyShot* w = expectPlacesKept<frmPenaltyShot>("penalty_shot", open, controls);
    EXPECT_EQ(w->optVisitingTeam->text().toStdString(), "(V) " + GetParam().visiting);
    for (QRadioButton* side : {w->optHomeTeam, w->optVisitingTeam})
        expectShown(side, GetParam().lines);
}

TEST_P(TeamNamesFit, ThePenaltyWindowKeepsItsListsAndButtonsInPlace)
{
    expectPenaltyWindowInPlace("penalty", [this] { menu()->cmdPenalty->click(); }, GetParam().visiting);
}

TEST_P(TeamNamesFit, TheCoincidentalPenaltiesKeepTheirListsAndButtonsInPlace)
{
    expectPenaltyWindowInPlace(
        "coincidental", [this] { menu()->cmdCoincidental->click(); }, GetParam().visiting + " Players");
}

// The confirmations of a goal and of a pair of penalties, filled as their
// entry windows fill them.
TEST_P(TeamNamesFit, TheConfirmationsShowTheTeamsAsTheyFit)
{
    frmVerifyGoal goal;
    goal.lblTeam->setNamedText({{GetParam().home, true}});
    frmVerifyPenalty penalties;
    penalties.lblTeam1->setNamedText({{GetParam().visiting, true}});
    penalties.lblTeam2->setNamedText({{GetParam().home, true}});
    for (QWidget* w : std::initializer_list<QWidget*>{&goal, &penalties}) {
        showFittedCentred(w);
        waitUntilUp(w);
        save(w, w->objectName().toStdString().c_str());
        EXPECT_EQ(test::pastTheScreen(w), "");
    }
    for (QLabel* team : {goal.lblTeam, penalties.lblTeam1, penalties.lblTeam2})
        expectShown(team, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Names, TeamNamesFit,
    ::testing::Values(Names{"short", "Elk Bay", "Iron Falls", Fit::Own, Fit::Own},
        Names{"long", test::kLongHome, test::kLongVisiting, Fit::Smaller, Fit::Smaller},
        Names{"longest", test::kLongestHome, test::kLongestVisiting, Fit::Shortened, Fit::Shortened},
        Names{"hundred", test::kHundredHome, test::kHundredVisiting, Fit::Shortened, Fit::Shortened}),
    [](const ::testing::TestParamInfo<Names>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tf
