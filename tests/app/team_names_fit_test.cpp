// Team names have no length limit, nor have the players', coaches' and
// titles' names a scorekeeper types. On the scorekeeper's laptop screen, with
// short names, long names, a pair that crowds the penalty windows' boxes,
// names too long for any line to show whole and the longest a name may be
// (with a typed entry of the same kind beside them), the windows that show
// those names keep to the screen and keep their controls where they stand
// for short names: the main menu with its score line, the shots grid, the
// announcer's lineups screen, the game rosters, the player statistics, the
// Teams window's identity boxes and its removal question, the team rosters
// and their questions, the coaches, the records, the scoresheet titles, the
// goal, penalty and penalty-shot windows with their side options, the
// penalty pairs' instruction box and prompt, the confirmations of a goal and
// of penalties, the shots and saves warning, the power plays and the quality
// chances. Each line or
// caption shows its whole text in its own type while it fits, smaller when
// not, and only in the smallest type its names shortened, the goals and
// other words kept whole; no line is cut through.
// Pictures of the windows are kept with the tests' other pictures
// (team_names_<case>_<window>.png).
#include "core/notice_windows.h"
#include "core/text_fit.h"
#include "core/window_parts.h"
#include "core/window_style.h"
#include "penalties/outbreak_window.h"
#include "penalties/pair_windows.h"
#include "penalties/penalty_controller.h"
#include "penalties/penalty_window.h"
#include "penalties/verify_penalty_window.h"
#include "powerplay/power_play_controller.h"
#include "powerplay/power_play_window.h"
#include "scoring/goal_window.h"
#include "scoring/penalty_shot_window.h"
#include "scoring/quality_chances_window.h"
#include "scoring/scoring_controller.h"
#include "scoring/shots_controller.h"
#include "scoring/shots_window.h"
#include "scoring/verify_saves_window.h"
#include "scoring/verify_goal_window.h"
#include "support/drawn_text.h"
#include "support/long_entries.h"
#include "support/pictures.h"
#include "support/window_checks.h"
#include "support/window_manager.h"
#include "teams/announcer_controller.h"
#include "teams/first_run_fixture.h"
#include "teams/pa_starters_window.h"
#include "setup/coaches_window.h"
#include "setup/officials.h"
#include "setup/records_window.h"
#include "setup/setup_lists_controller.h"
#include "setup/titles_window.h"
#include "teams/roster_controller.h"
#include "teams/roster_window.h"
#include "teams/starters_window.h"
#include "teams/stats_window.h"
#include "teams/team_dialogs.h"
#include "teams/teams_controller.h"
#include "teams/teams_window.h"

#include <QApplication>
#include <QComboBox>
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
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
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
    std::string entry; // a player's, a coach's or a title's name typed beside them
    // The entry as a player's name is taken apart: his first name, its
    // initial and his surname.
    std::string first, initial, surname;
    Fit scoreLine;
    Fit lines; // how the other lines with names are shown, at the least
    Fit alone; // the team of a penalty alone on its confirmation
};

void PrintTo(const Names& n, std::ostream* os) { *os << n.name; }

const QString kCut(QChar(0x2026));
const std::string kPlayerNumber = "30 ";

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
    // The case's player, as the game rosters' lists show him.
    QString player() const { return QString::fromStdString(kPlayerNumber + GetParam().entry); }

    // The case's player numbered `number` as a line written out: the number,
    // the first name with its initial, the surname as the name and `rest`
    // whole.
    NamedText playerLine(const std::string& number, const std::string& rest = {}) const
    {
        return test::playerLine(number, GetParam().first, GetParam().initial, " ", GetParam().surname, rest);
    }

    // How a list's rows may show: the case's player (numbered 30 or 31) with
    // his first name whole or its initial, his surname whole or cut, and
    // what follows it in a roster line (grade and position) whole; any other
    // entry, a short one of the sample's, whole.
    ui::Marking playerRows() const
    {
        return [this](const std::string& entry) {
            for (const std::string number : {kPlayerNumber, std::string("31 ")})
                if (entry.starts_with(number + GetParam().entry))
                    return playerLine(number, entry.substr(number.size() + GetParam().entry.size()));
            return NamedText{{entry}};
        };
    }

    // A list of names any of which may be cut.
    static NamedText anyName(const std::string& entry) { return {{entry, true}}; }

    // Game rosters of both teams, their goaltenders named as the case's entry.
    void writeGameRosters()
    {
        const std::string starters = test::quotedLines({kPlayerNumber + GetParam().entry + "  Sr  G",
            "12 Ann Lee  Jr  LD", "04 Eve Moss  So  RD", "05 Al Berg  Sr  LW", "06 Cy Dahl  Fr  RW",
            "17 Lou Park  Jr  C"});
        const std::string alternates = test::quotedLines(
            {"21 Kit Roe  So  C", "07 Bo Park  Jr  LW", "09 Ray Dunn  Sr  RW", "14 Cal Ives  Sr  RW"});
        for (const char* side : {"Home", "Visitor"}) {
            work.write(test::kGame + "TF" + side + "Starters.dat", starters);
            work.write(test::kGame + "TF" + side + "Alternates.dat", alternates);
        }
    }

    // The rosters of the game's teams, each with two players named as the
    // case's entry: a goaltender numbered 30 and a defenceman numbered 31.
    void writeTeamRosters()
    {
        const std::string roster = test::quotedLines({"02 Ann Lee    Jr  D", kPlayerNumber + GetParam().entry + "    Sr  G",
            "31 " + GetParam().entry + "    Jr  D"});
        for (const std::string& team : {session.gameTeams.HomeTeam, session.gameTeams.VisitingTeam})
            work.write(test::kTeamsHS + "TF" + team + " Roster.dat", roster);
    }

    // The goaltenders of the game, each named as the case's entry, as the
    // game rosters leave them: the player's text of his roster line, with
    // the blanks it ends in.
    void writeGoaltenders()
    {
        const std::string goaltender = kPlayerNumber + GetParam().entry + "  ";
        work.write(test::kGame + "TFGoalies.dat",
            test::quotedLines({goaltender, goaltender, goaltender, goaltender, goaltender, goaltender}) + "0\r\n");
    }

    // Once the window system has put the window up, framed it and laid it
    // out again for what it shows, and the window manager's last word is in.
    // (Where it then stands is checked after, the window named.)
    static void waitUntilUp(QWidget* w)
    {
        EXPECT_TRUE(test::upAndStill([w] { return std::vector<QWidget*>{w}; }, test::nameOf(w) + " up"));
    }

    // Whether `shown` is the control's text with each team name and typed
    // entry in it whole or cut to a start of it (a letter at the least) and
    // "...", or the case's player with his first name whole or its initial
    // and his surname whole or cut, every other word whole.
    bool namesShortenedOnly(const QString& shown, const QString& text) const
    {
        auto whole = [](const std::string& piece) { return QRegularExpression::escape(QString::fromStdString(piece)); };
        auto wholeOrCut = [](const QString& name) {
            QStringList starts;
            for (qsizetype letters = 1; letters < name.size(); ++letters)
                starts << QRegularExpression::escape(name.left(letters));
            return "(?:" + QRegularExpression::escape(name) + "|(?:" + starts.join('|') + ")" + kCut + ")";
        };
        const QString entry = QString::fromStdString(GetParam().entry);
        const QString asPlayer = whole(kPlayerNumber) + "(?:" + whole(GetParam().first) + "|"
            + whole(GetParam().initial) + ") " + wholeOrCut(QString::fromStdString(GetParam().surname));
        QString pattern;
        for (qsizetype at = 0; at < text.size();) {
            bool name = false;
            if (text.mid(at, player().size()) == player()) {
                pattern += "(?:" + asPlayer + "|" + whole(kPlayerNumber) + wholeOrCut(entry) + ")";
                at += player().size();
                continue;
            }
            for (const QString& team : {home(), visiting(), entry}) {
                if (text.mid(at, team.size()) == team) {
                    pattern += wholeOrCut(team);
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

    // Checks what a fitting label, option or button draws, and returns it:
    // with `fit` Own its whole text in its own type, Smaller its whole text
    // in any type no larger, Shortened its names shortened where they must
    // be, and only in the smallest type; every run within the control, where
    // the control shows on the screen, and no line cut through.
    template <class Control>
    test::DrawnLine expectShown(Control* control, Fit fit) const
    {
        SCOPED_TRACE(control->objectName().toStdString());
        const test::DrawnLine shown = test::drawnLine(control);
        // Where wrapped words break, the blanks between them are not drawn.
        auto words = [control](const QString& text) {
            if constexpr (std::is_base_of_v<QLabel, Control>)
                if (control->wordWrap())
                    return text.simplified();
            return text;
        };
        const QString text = words(control->text());
        const QString drawn = words(shown.text);
        switch (fit) {
        case Fit::Own:
            EXPECT_EQ(drawn.toStdString(), text.toStdString());
            EXPECT_DOUBLE_EQ(shown.font.pointSizeF(), control->font().pointSizeF()) << "its own type";
            break;
        case Fit::Smaller:
            EXPECT_EQ(drawn.toStdString(), text.toStdString());
            EXPECT_LE(shown.font.pointSizeF(), control->font().pointSizeF());
            break;
        case Fit::Shortened:
            EXPECT_TRUE(namesShortenedOnly(drawn, text)) << drawn.toStdString();
            break;
        }
        if (drawn != text)
            EXPECT_DOUBLE_EQ(shown.font.pointSizeF(), kSmallestFitPoints) << "shortened before its type is smallest";
        EXPECT_EQ(test::textOffTheScreen(control), "");
        return shown;
    }

    // Checks the type an entry is drawn in, `drawn` of its text `whole`:
    // its own where the case's lines are drawn in their own, else no larger;
    // the smallest where it is shortened.
    void expectTypeOf(const QString& drawn, const QString& whole, const QFont& font, double own) const
    {
        if (GetParam().lines == Fit::Own) {
            EXPECT_EQ(drawn.toStdString(), whole.toStdString());
            EXPECT_DOUBLE_EQ(font.pointSizeF(), own) << "its own type";
        }
        EXPECT_LE(font.pointSizeF(), own);
        if (drawn != whole)
            EXPECT_DOUBLE_EQ(font.pointSizeF(), kSmallestFitPoints) << "shortened before its type is smallest";
    }

    // Checks what a list draws of the entries it shows whole, and that it
    // shows at least `whole` of them so (all, when it holds fewer): each
    // entry whole, or only in the smallest type with its names, as
    // `marking` marks them, shortened; its other parts whole, its name
    // begun.
    void expectRowsShown(QAbstractItemView* list, const ui::Marking& marking, int whole = 0) const
    {
        SCOPED_TRACE(list->objectName().toStdString());
        const std::vector<test::DrawnRow> rows = test::drawnRows(list, marking);
        EXPECT_GE(static_cast<int>(rows.size()), std::min(whole, list->model()->rowCount())) << "rows shown whole";
        for (const test::DrawnRow& row : rows) {
            SCOPED_TRACE(row.entry.toStdString());
            if (!row.text.isEmpty())
                expectTypeOf(row.text, row.entry, row.font, list->font().pointSizeF());
        }
    }

    // Checks a box that shows the case's goaltender: drawn within the box,
    // his number whole, his first name whole or its initial, his surname
    // (with the blanks his text ends in) whole or cut.
    void expectPlayerShown(QLineEdit* box) const
    {
        SCOPED_TRACE(box->objectName().toStdString());
        const QString player = box->text();
        ASSERT_EQ(player.toStdString(), kPlayerNumber + GetParam().entry + "  ");
        const NamedText marked =
            test::playerLine(kPlayerNumber, GetParam().first, GetParam().initial, " ", GetParam().surname + "  ");
        const test::DrawnLine drawn = test::drawnLine(box);
        EXPECT_TRUE(test::keepsWordsAndShortensNames(drawn.text.toStdString(), marked)) << drawn.text.toStdString();
        expectTypeOf(drawn.text, player, drawn.font, box->font().pointSizeF());
        EXPECT_EQ(test::textOffTheScreen(box), "");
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

    // A box shown, named, with its label that holds names.
    using LookAt = std::function<void(const char* box, QWidget* window, QLabel* label)>;

    // Shows each box with the sample teams, then with the case's names
    // (brought in as `bringIn` brings them): each keeps its size and place,
    // and shows its label whole in its own type with the sample teams, as
    // the case has it with the case's names.
    void expectBoxesKept(const std::function<void(const LookAt&)>& showEach, const std::function<void()>& bringIn)
    {
        std::map<std::string, QRect> places;
        showEach([&](const char* box, QWidget* window, QLabel* label) {
            SCOPED_TRACE(std::string(box) + " with the sample teams");
            waitUntilUp(window);
            places[box] = window->geometry();
            expectShown(label, Fit::Own);
        });
        bringIn();
        showEach([&](const char* box, QWidget* window, QLabel* label) {
            SCOPED_TRACE(box);
            waitUntilUp(window);
            save(window, box);
            EXPECT_EQ(test::pastTheScreen(window), "");
            EXPECT_EQ(window->geometry(), places[box]);
            expectShown(label, GetParam().lines);
        });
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
        writeGoaltenders();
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
    EXPECT_EQ(w->txtVisitingGoalie3->text().toStdString(), kPlayerNumber + GetParam().entry + "  ");
    for (QLineEdit* goaltender : {w->txtHomeGoalie1, w->txtHomeGoalie2, w->txtHomeGoalie3, w->txtVisitingGoalie1,
             w->txtVisitingGoalie2, w->txtVisitingGoalie3})
        expectPlayerShown(goaltender);
}

// The warning of shots and saves that do not agree with the goals names
// the team whose goaltender's figures are wrong, and keeps its size: with a
// period's figures wrong, and with a shot on the empty net too many, its
// longest message.
TEST_P(TeamNamesFit, TheShotsWarningKeepsItsSize)
{
    auto showWarning = [this](const LookAt& look) {
        menu()->cmdShotsOnGoal->click();
        frmShots* w = ctx().shots->shotsWindow();
        w->GoalieShots[0]->setText("10"); // ten shots in the first period, no saves, no goal
        w->cmdReturn->click();
        frmverifySaves* warning = ctx().shots->verifySavesWindow();
        look("shots_warning", warning, warning->Label1);
        warning->cmdReturn->click();
        w->GoalieShots[0]->setText(QString());
        w->GoalieShots[shotcell::HomeEmptyNetShots]->setText("1"); // and no empty-net goal
        w->cmdReturn->click();
        look("shots_warning_empty_net", warning, warning->Label1);
        warning->cmdReturn->click();
        w->GoalieShots[shotcell::HomeEmptyNetShots]->setText(QString());
        w->cmdReturn->click();
    };
    expectBoxesKept(showWarning, [this] { pickTheNames(); });
}

// The lineups screen with the case's entry as each team's goaltender, head
// coach and one of its assistants, and as a referee and a linesman.
TEST_P(TeamNamesFit, TheLineupsScreenKeepsToTheScreen)
{
    pickTheNames();
    writeFullLineups();
    writeGameRosters();
    const std::string& entry = GetParam().entry;
    // The game's coaches and officials, as their windows leave them.
    CoachLists& coaches = session.setup.coaches;
    coaches.lstHomeCoach = coaches.lstVisitingCoach = SortedList(std::vector<std::string>{entry});
    coaches.lstHomeAssistants = coaches.lstVisitingAssistants = SortedList({"Aune, Peter", entry, "Dahl, Kari"});
    OfficialsLists& gameOfficials = session.setup.officials;
    gameOfficials.lstGameLinesmen = SortedList({entry, "Fairbanks, Neil"});
    gameOfficials.lstGameReferees = SortedList(std::vector<std::string>{entry});
    RebuildGameOfficials(gameOfficials);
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
    EXPECT_EQ(w->lblHCoach->text().toStdString(), GetParam().entry);
    for (QLabel* coach : std::initializer_list<QLabel*>{w->lblHCoach, w->lblVCoach})
        expectShown(coach, GetParam().lines);
    EXPECT_TRUE(w->lstHPAStarters->item(0)->text().startsWith(player()));
    for (QListWidget* starters : {w->lstHPAStarters, w->lstVPAStarters})
        expectRowsShown(starters, playerRows(), 6);
    for (QListWidget* assistants : {w->lstHAssistants, w->lstVAssistants})
        expectRowsShown(assistants, anyName, 3);
    // An official's mark stays whole.
    const std::map<std::string, NamedText> officials = {
        {std::string(kLinesmanMark) + entry, {{"(Lin) "}, {entry, true}}},
        {std::string(kRefereeMark) + entry, {{"(Ref) "}, {entry, true}}}};
    expectRowsShown(
        w->lstOfficials,
        [&](const std::string& row) {
            const auto official = officials.find(row);
            return official != officials.end() ? official->second : NamedText{{row}};
        },
        3);
}

// The game rosters, with the case's players made the last starter and an
// alternate of each team.
TEST_P(TeamNamesFit, TheGameRostersKeepTheirListsAndButtonsInPlace)
{
    auto open = [this] {
        writeTeamRosters();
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

    const std::vector<QRect> before = places(w, controls(w));
    const std::string goaltender = kPlayerNumber + GetParam().entry + "    Sr  G";
    const std::string defenceman = "31 " + GetParam().entry + "    Jr  D";
    for (const auto& [master, starters, alternates, home] :
        {std::tuple(w->lstHomeMaster, w->lstHomeStarters, w->lstHomeAlternates, true),
            std::tuple(w->lstVisitorMaster, w->lstVisitorStarters, w->lstVisitorAlternates, false)}) {
        // Room made first: the sample's lineups are full.
        starters->setCurrentRow(0);
        (home ? w->cmdFromHStarters : w->cmdFromVStarters)->click();
        alternates->setCurrentRow(0);
        (home ? w->cmdFromHAlternates : w->cmdFromVAlternates)->click();
        choose(master, goaltender.c_str());
        (home ? w->cmdToHStarters : w->cmdToVStarters)->click();
        choose(master, defenceman.c_str());
        (home ? w->cmdToHAlternates : w->cmdToVAlternates)->click();
        ASSERT_EQ(starters->count(), 6);
        EXPECT_EQ(starters->item(5)->text().toStdString(), goaltender);
        EXPECT_EQ(alternates->findItems(QString::fromStdString(defenceman), Qt::MatchExactly).size(), 1);
    }
    save(w, "game_rosters_players");
    EXPECT_EQ(moved(controls(w), before, places(w, controls(w))), "") << "moved by the case's players";
    for (QListWidget* starters : {w->lstHomeStarters, w->lstVisitorStarters})
        expectRowsShown(starters, playerRows(), 6);
    for (QListWidget* list : {w->lstHomeMaster, w->lstVisitorMaster, w->lstHomeAlternates, w->lstVisitorAlternates})
        expectRowsShown(list, playerRows(), 1);
}

TEST_P(TeamNamesFit, ThePlayerStatsKeepTheirRowsAndButtonsInPlace)
{
    auto open = [this] {
        writeGameRosters();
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
    EXPECT_TRUE(w->Label2[0]->text().startsWith(player()));
    for (QLabel* goaltender : std::initializer_list<QLabel*>{w->Label2[0], w->Label2[22]})
        expectShown(goaltender, GetParam().lines);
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
    choose(w->lstSelectTeams, GetParam().home.c_str());
    expectRowsShown(w->lstSelectTeams, anyName, 1);
}

// The questions that name a team or a player keep the size they have with
// the sample teams: the Teams window's removal question, and the team
// rosters' questions of clearing the roster and of editing a player.
TEST_P(TeamNamesFit, TheQuestionsKeepTheirSize)
{
    // Asks each question of the game's home team and its player numbered
    // 30, and looks at it before it is answered.
    auto askEach = [this](const LookAt& look) {
        menu()->cmdTeams->click();
        frmTeams* teams = ctx().teams->window();
        const auto home = teams->lstSelectTeams->findItems(QString::fromStdString(session.teamNames.HomeTeamName),
            Qt::MatchExactly);
        ASSERT_EQ(home.size(), 1);
        teams->lstSelectTeams->setCurrentItem(home.front());
        teams->cmdRemoveTeam->click();
        auto* remove = qobject_cast<frmRemoveTeam*>(test::shownWindow("frmRemoveTeam"));
        ASSERT_NE(remove, nullptr);
        look("remove_team", remove, remove->Label1);
        remove->cmdCancel->click();
        ctx().teams->cmdReturnMainClick();

        menu()->cmdRosters->click();
        frmRosters* rosters = ctx().rosters->rosterWindow();
        rosters->optHomeRoster->click();
        rosters->Command1->click();
        auto* clear = qobject_cast<frmMessageBox2*>(test::shownWindow("frmMessageBox2"));
        ASSERT_NE(clear, nullptr);
        look("clear_roster", clear, clear->Label1);
        clear->cmdCancel->click();
        const auto player = rosters->lstRoster->findItems(QString::fromStdString(kPlayerNumber), Qt::MatchStartsWith);
        ASSERT_EQ(player.size(), 1);
        rosters->lstRoster->setCurrentItem(player.front());
        rosters->cmdEdit->click();
        auto* edit = qobject_cast<frmEditRoster*>(test::shownWindow("frmEditRoster"));
        ASSERT_NE(edit, nullptr);
        look("edit_player", edit, edit->Label2);
        edit->cmdEdit->click();
        rosters->cmdReturn->click();
    };
    // The case's home team, with a player numbered 30 named as its entry.
    auto bringIn = [this] {
        pickTheNames();
        menu()->cmdRosters->click();
        frmRosters* rosters = ctx().rosters->rosterWindow();
        rosters->optHomeRoster->click();
        rosters->txtNewNo->setText(QString::fromStdString(kPlayerNumber).trimmed());
        rosters->txtNewPlayer->setText(QString::fromStdString(GetParam().entry));
        rosters->cmdAddToRoster->click();
        rosters->cmdReturn->click();
    };
    expectBoxesKept(askEach, bringIn);
}

TEST_P(TeamNamesFit, TheTeamRostersKeepTheirListAndButtonsInPlace)
{
    auto open = [this] {
        writeTeamRosters();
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
    expectRowsShown(w->lstRoster, playerRows(), 3);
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

    w->cmdAddCoach->click();
    w->txtAddCoach->setText(QString::fromStdString(GetParam().entry));
    w->cmdAdd->click();
    choose(w->lstCoaches, GetParam().entry.c_str());
    w->cmdToHCoach->click();
    expectRowsShown(w->lstCoaches, anyName, 1);
    expectRowsShown(w->lstHomeCoach, anyName, 1);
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

// A title as long as the case's entry, chosen for the game.
TEST_P(TeamNamesFit, TheTitleChosenShowsAsItFits)
{
    auto open = [this] {
        menu()->cmdConferences->click();
        return ctx().setupLists->titlesWindow();
    };
    auto controls = [](frmConferences* w) { return listsBoxesAndButtons(w); };
    frmConferences* w = expectPlacesKept<frmConferences>("titles", open, controls);
    w->cmdAddConf->click();
    w->txtNewConf->setText(QString::fromStdString(GetParam().entry));
    w->cmdAdd->click();
    const auto title = w->lstConferences->findItems(QString::fromStdString(GetParam().entry), Qt::MatchExactly);
    ASSERT_EQ(title.size(), 1);
    w->lstConferences->setCurrentItem(title.front());
    EXPECT_EQ(w->lblConference->text().toStdString(), GetParam().entry);
    EXPECT_EQ(test::pastTheScreen(w), "");
    expectShown(w->lblConference, GetParam().lines);
    expectRowsShown(w->lstConferences, anyName, 1);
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

    writeGameRosters();
    w->cmdYesPenaltyShot->click();
    w->optVisitingTeam->click(); // the side chosen anew reads its players
    w->optHomeTeam->click();
    choose(w->lstGoal, player().toStdString().c_str());
    save(w, "penalty_shot_scorer");
    expectRowsShown(w->lstGoal, playerRows(), 1);
}

// The three-or-more window's list of a side's players, dropped down.
TEST_P(TeamNamesFit, TheThreeOrMorePenaltiesListThePlayersAsTheyFit)
{
    pickTheNames();
    writeGameRosters();
    menu()->cmd3Penalties->click();
    frmPenaltyOutbreak* w = ctx().penalties->outbreakWindow();
    waitUntilUp(w);
    EXPECT_EQ(test::pastTheScreen(w), "");
    QComboBox* players = w->lines[0].players;
    w->lines[0].home->click();
    ASSERT_GT(players->count(), 0);
    players->showPopup();
    QAbstractItemView* list = players->view();
    list->scrollTo(list->model()->index(players->findText(player(), Qt::MatchStartsWith), 0));
    save(list->window(), "three_or_more_players");
    expectRowsShown(list, playerRows(), 1);
    players->hidePopup();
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

// The instruction box of the coincidental pairs, of minors and of majors,
// and the prompt between a pair's penalties keep the size and the place they
// have with the sample teams, and show their lines with the teams' names.
TEST_P(TeamNamesFit, ThePairsInstructionsAndPromptKeepTheirSize)
{
    // Opens the pair's boxes and looks at each; the entry is then dropped.
    auto openBoxes = [this](const LookAt& look) {
        menu()->cmdCoincidental->click();
        PenaltyController& penalties = *ctx().penalties;
        frmPenalties* w = penalties.penaltyWindow();
        frmCoincidentalPenalties* box = penalties.instructions();
        look("minors_upper", box, box->Label2);
        look("minors_lower", box, box->Label1);
        w->optCoincidMajors->click();
        look("majors_lower", box, box->Label1);
        w->optCoincidMinors->click();
        w->cmdReturn->click();
        look("prompt", penalties.prompt(), penalties.prompt()->Label1);
        penalties.prompt()->cmdOK->click();
        box->Command1->click();
        w->cmdCancel->click();
    };
    expectBoxesKept(openBoxes, [this] { pickTheNames(); });
}

// A penalty alone, a coincidental pair and a goal, each of the case's player,
// confirmed as their entry windows fill the confirmations: the team of a
// penalty alone takes the room of its row, the second line's too.
TEST_P(TeamNamesFit, TheConfirmationsShowThePlayersAndTheTeamsAsTheyFit)
{
    pickTheNames();
    writeGameRosters();
    PenaltyController& penalties = *ctx().penalties;
    // Each window pressed on once the window system has put up what was
    // shown before, as a scorekeeper's hand would.
    const auto windowsUp = [] { return test::waitUntil(test::shownWindowsUp, "the windows shown up"); };
    auto enterPenalty = [&] {
        choose(penalties.penaltyWindow()->lstPenPlayer, player().toStdString().c_str());
        expectRowsShown(penalties.penaltyWindow()->lstPenPlayer, playerRows(), 1);
        choose(penalties.penaltyWindow()->lstPenalty, "Holding");
        ASSERT_TRUE(windowsUp());
        penalties.penaltyWindow()->cmdReturn->click();
    };
    auto look = [this](QWidget* w, const char* picture) {
        waitUntilUp(w);
        save(w, picture);
        EXPECT_EQ(test::pastTheScreen(w), "");
    };

    menu()->cmdPenalty->click();
    enterPenalty();
    frmVerifyPenalty* v = penalties.verifyWindow();
    look(v, "penalty_alone");
    expectShown(v->lblTeam1, GetParam().alone);
    for (QLabel* label : std::initializer_list<QLabel*>{v->lblPlayer1, v->lblPenalty1})
        expectShown(label, GetParam().lines);
    expectShown(v->cmdeditplayer1, GetParam().lines);
    v->cmdCancel->click();

    menu()->cmdCoincidental->click();
    enterPenalty();
    ASSERT_TRUE(windowsUp());
    penalties.prompt()->cmdOK->click();
    enterPenalty();
    v = penalties.verifyWindow();
    look(v, "penalty_pair");
    EXPECT_EQ(v->lblTeam2->text(), home());
    for (QLabel* label : std::initializer_list<QLabel*>{v->lblTeam1, v->lblTeam2, v->lblPlayer1, v->lblPlayer2})
        expectShown(label, GetParam().lines);
    for (QPushButton* edit : std::initializer_list<QPushButton*>{v->cmdeditplayer1, v->cmdeditplayer2})
        expectShown(edit, GetParam().lines);
    v->cmdCancel->click();

    menu()->cmdGoalScored->click();
    frmGoal* goal = ctx().scoring->goalWindow();
    for (QListWidget* list : {goal->lstGoal, goal->lstAssist1, goal->lstAssist2}) {
        choose(list, player().toStdString().c_str());
        expectRowsShown(list, playerRows(), 1);
    }
    goal->cmdReturn->click();
    frmVerifyGoal* verifyGoal = ctx().scoring->verifyGoalWindow();
    look(verifyGoal, "goal_confirmed");
    EXPECT_EQ(verifyGoal->lblScorer->text(), player());
    for (QLabel* label : std::initializer_list<QLabel*>{
             verifyGoal->lblTeam, verifyGoal->lblScorer, verifyGoal->lblAssist1, verifyGoal->lblAssist2})
        expectShown(label, GetParam().lines);
}

TEST_P(TeamNamesFit, ThePowerPlaysKeepTheirBoxesAndButtonsInPlace)
{
    auto open = [this] {
        menu()->cmdPowerPlays->click();
        return ctx().powerplay->window();
    };
    auto controls = [](frmPowerPlays* w) { return listsBoxesAndButtons(w); };
    // An empty game log has its notice over the window.
    auto close = [this](frmPowerPlays*) { ctx().powerplay->notice()->Command1->click(); };
    frmPowerPlays* w = expectPlacesKept<frmPowerPlays>("power_plays", open, controls, close);
    EXPECT_EQ(w->Label1->text(), home());
    for (QLabel* team : std::initializer_list<QLabel*>{w->Label1, w->Label2})
        expectShown(team, GetParam().lines);
}

TEST_P(TeamNamesFit, TheQualityChancesKeepTheirBoxesInPlace)
{
    auto open = [this] {
        menu()->cmdScoringChances->click();
        return ctx().shots->qualityChancesWindow();
    };
    auto controls = [](frmQualityChances* w) { return listsBoxesAndButtons(w); };
    frmQualityChances* w = expectPlacesKept<frmQualityChances>("quality_chances", open, controls);
    EXPECT_EQ(w->Label13->text(), visiting());
    for (QLabel* team : std::initializer_list<QLabel*>{w->Label1, w->Label2, w->Label12, w->Label13})
        expectShown(team, GetParam().lines);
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
    ::testing::Values(
        Names{"short", "Elk Bay", "Iron Falls", "Gus Hart", "Gus", "G.", "Hart", Fit::Own, Fit::Own, Fit::Own},
        Names{"long", test::kLongHome, test::kLongVisiting, test::kLongPlayers[2], "Alessandro", "A.",
            "Fitzgerald-Rao", Fit::Smaller, Fit::Smaller, Fit::Own},
        Names{"crowding_box", test::kCrowdingBoxHome, test::kCrowdingBoxVisiting, test::kLongPlayers[1],
            "Maximilian", "M.", "Oyelaran-Diaz", Fit::Smaller, Fit::Smaller, Fit::Own},
        Names{"longest", test::kLongestHome, test::kLongestVisiting, test::kLongPlayers[0], "Liam", "L.",
            "Kowalczyk-Brandt", Fit::Shortened, Fit::Shortened, Fit::Smaller},
        Names{"hundred", test::kHundredHome, test::kHundredVisiting, test::kHundredCharacterEntry,
            test::kHundredCharacterFirstName, "W.", "Arenas", Fit::Shortened, Fit::Shortened, Fit::Smaller}),
    [](const ::testing::TestParamInfo<Names>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tf
