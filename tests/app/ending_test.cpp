// Every way the program ends first saves what was typed into the windows that
// keep it until their Returns, and the program can always be ended.
#include "app/application.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "core/notice_windows.h"
#include "log/game_log_window.h"
#include "log/log_controller.h"
#include "powerplay/power_play_controller.h"
#include "powerplay/power_play_window.h"
#include "print/checklist_window.h"
#include "print/print_controller.h"
#include "scoring/quality_chances_window.h"
#include "scoring/shots_controller.h"
#include "scoring/shots_window.h"
#include "scoring/verify_saves_window.h"
#include "setup/coaches_window.h"
#include "setup/game_setup_window.h"
#include "setup/officials_window.h"
#include "setup/period_lengths_window.h"
#include "setup/records_window.h"
#include "setup/setup_controller.h"
#include "setup/setup_lists_controller.h"
#include "setup/titles_window.h"
#include "log/log_lines.h"
#include "teams/announcements_window.h"
#include "teams/announcer_controller.h"
#include "teams/roster_controller.h"
#include "teams/starters_window.h"
#include "teams/stats_window.h"

#include "support/keyboard.h"
#include "support/unreadable_file.h"
#include "support/window_checks.h"
#include "teams/first_run_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <cctype>
#include <functional>
#include <string>
#include <tuple>

namespace tf::test {
namespace {

// The value a line of a data file holds, quotes taken off; empty past its end.
std::string lineOfFile(const std::string& bytes, int number)
{
    std::size_t start = 0;
    for (int n = 1; n < number; ++n) {
        start = bytes.find("\r\n", start);
        if (start == std::string::npos)
            return {};
        start += 2;
    }
    std::size_t end = bytes.find("\r\n", start);
    std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
        line = line.substr(1, line.size() - 2);
    return line;
}

bool listHolds(const QListWidget* list, const std::string& text)
{
    return !list->findItems(QString::fromStdString(text), Qt::MatchExactly).isEmpty();
}

// The sample game of a first start, kept by the scorekeeper.
class Ending : public FirstRunFixture {
public:
    // What the table of windows below reaches.
    using AppFixture::app;
    using AppFixture::prompts;

protected:
    void SetUp() override
    {
        firstStart();
        prompts.notices.clear();
    }

    // As Alt+Tab does; the game rosters hide the menu, which their Add/Edit
    // Player and the roster window's Return bring back.
    void bringTheMenuForward()
    {
        menu()->show();
        menu()->raise();
        menu()->activateWindow();
    }

    frmMessageBox2* question() { return app.menu().noticeWindows().confirmation; }
    bool questionShown() { return question() && question()->isVisible(); }
};

// A window that keeps typed values until its Return: how the scorekeeper
// opens it and types, where the value is then saved, and how the window
// shows it after a restart.
struct KeptCase {
    const char* name;
    std::function<void(Ending&)> type;
    const char* file;
    std::function<bool(const std::string& fileBytes)> saved;
    std::function<bool(Restarted&)> shownAgain;
};

// A sample entry chosen while typing (the official removed, the title chosen).
std::string chosen;

const KeptCase kKept[] = {
    {"shots_and_saves",
        [](Ending& f) {
            f.app.mainMenu()->cmdShotsOnGoal->click();
            frmShots* w = f.app.context().shots->shotsWindow();
            type(w->GoalieShots[0], "7");
            type(w->GoalieShots[1], "7");
        },
        "TFGoalieSOG.dat", [](const std::string& b) { return lineOfFile(b, 1) == "7" && lineOfFile(b, 2) == "7"; },
        [](Restarted& r) {
            r.app.mainMenu()->cmdShotsOnGoal->click();
            return r.ctx().shots->shotsWindow()->GoalieShots[0]->text() == "7";
        }},
    {"quality_chances",
        [](Ending& f) {
            f.app.mainMenu()->cmdScoringChances->click();
            type(f.app.context().shots->qualityChancesWindow()->QualityChancesBoxes[5], "4");
        },
        "TFQualityChances.dat", [](const std::string& b) { return lineOfFile(b, 6) == "4"; },
        [](Restarted& r) {
            r.app.mainMenu()->cmdScoringChances->click();
            return r.ctx().shots->qualityChancesWindow()->QualityChancesBoxes[5]->text() == "4";
        }},
    {"records",
        [](Ending& f) {
            f.app.mainMenu()->cmdNext->click();
            type(f.app.context().setupLists->recordsWindow()->txtHTOW[0], "9");
        },
        "TFRecords.dat", [](const std::string& b) { return lineOfFile(b, 1) == "9"; },
        [](Restarted& r) {
            r.app.mainMenu()->cmdNext->click();
            return r.ctx().setupLists->recordsWindow()->txtHTOW[0]->text() == "9";
        }},
    {"coaches",
        [](Ending& f) {
            f.app.mainMenu()->cmdCoaches->click();
            frmCoaches* w = f.app.context().setupLists->coachesWindow();
            w->cmdAddCoach->click();
            type(w->txtAddCoach, "Lund, Eric");
            w->cmdAdd->click();
        },
        "TFCoaches.dat", [](const std::string& b) { return b.find("\"Lund, Eric\"") != std::string::npos; },
        [](Restarted& r) {
            r.app.mainMenu()->cmdCoaches->click();
            return listHolds(r.ctx().setupLists->coachesWindow()->lstCoaches, "Lund, Eric");
        }},
    {"officials",
        [](Ending& f) {
            f.app.mainMenu()->cmdOfficials->click();
            frmOfficials* w = f.app.context().setupLists->officialsWindow();
            ASSERT_GT(w->lstOfficials->count(), 0);
            chosen = w->lstOfficials->item(0)->text().toStdString();
            w->lstOfficials->setCurrentRow(0);
            f.prompts.answers = {true};
            w->cmdDelete->click();
            f.prompts.questions.clear(); // "... permanently delete ...?", answered
        },
        "TFOfficials.dat", [](const std::string& b) { return b.find(chosen) == std::string::npos; },
        [](Restarted& r) {
            r.app.mainMenu()->cmdOfficials->click();
            return !listHolds(r.ctx().setupLists->officialsWindow()->lstOfficials, chosen);
        }},
    {"scoresheet_title",
        [](Ending& f) {
            f.app.mainMenu()->cmdConferences->click();
            frmConferences* w = f.app.context().setupLists->titlesWindow();
            ASSERT_GT(w->lstConferences->count(), 1);
            const int last = w->lstConferences->count() - 1;
            chosen = w->lstConferences->item(last)->text().toStdString();
            w->lstConferences->setCurrentRow(last);
        },
        "TFCurConference.dat", [](const std::string& b) { return lineOfFile(b, 1) == chosen; },
        [](Restarted& r) {
            r.app.mainMenu()->cmdConferences->click();
            return r.ctx().setupLists->titlesWindow()->lblConference->text().toStdString() == chosen;
        }},
    {"period_lengths",
        [](Ending& f) {
            f.app.mainMenu()->cmdRinkTimeAtt->click();
            f.app.context().setup->gameSetup()->cmdshow->click();
            QLineEdit* firstOvertime = f.app.context().setup->periodLengthsWindow()->boxes[3];
            firstOvertime->selectAll();
            type(firstOvertime, "5");
        },
        "TFPerLen.dat", [](const std::string& b) { return lineOfFile(b, 4) == "5"; },
        [](Restarted& r) { return r.session.lengths.overtime(1) == 5; }},
    {"game_rosters",
        [](Ending& f) {
            f.app.mainMenu()->cmdStartingLineups->click();
            f.app.context().rosters->startersWindow()->cmdHReset->click();
            f.app.menu().noticeWindows().confirmation->cmdOK->click();
        },
        "TFHomeStarters.dat", [](const std::string& b) { return b.find("01 ") == std::string::npos; },
        [](Restarted& r) {
            r.app.mainMenu()->cmdStartingLineups->click();
            return r.ctx().rosters->startersWindow()->lstHomeStarters->count() == 0
                && r.session.goalies.HomeGoalie1.empty();
        }},
    {"player_stats",
        [](Ending& f) {
            f.app.mainMenu()->cmdStats->click();
            type(f.app.context().announcer->statsWindow()->Text1[22], "3");
        },
        "TFPlayerStats.dat", [](const std::string& b) { return lineOfFile(b, 23) == "3"; },
        [](Restarted& r) {
            r.app.mainMenu()->cmdStats->click();
            return r.ctx().announcer->statsWindow()->Text1[22]->text() == "3";
        }},
    {"announcers_script",
        [](Ending& f) {
            f.app.mainMenu()->cmdAnnouncements->click();
            f.app.context().announcer->scriptWindow()->Text1->setPlainText("Welcome to the rink.");
        },
        "TFAnnouncements.txt", [](const std::string& b) { return lineOfFile(b, 1) == "Welcome to the rink."; },
        [](Restarted& r) {
            r.app.mainMenu()->cmdAnnouncements->click();
            return r.ctx().announcer->scriptWindow()->Text1->toPlainText() == "Welcome to the rink.";
        }},
    {"power_plays",
        [](Ending& f) {
            f.app.mainMenu()->cmdPowerPlays->click();
            // The sample game's log is empty: its notice's OK lets the boxes be typed into.
            if (QWidget* notice = f.app.context().powerplay->notice(); notice && notice->isVisible())
                notice->findChild<QPushButton*>("Command1")->click();
            QLineEdit* attempts = f.app.context().powerplay->window()->txtHAttptPP;
            attempts->selectAll();
            type(attempts, "3");
        },
        "TFTempPowerPlays.dat", [](const std::string& b) { return lineOfFile(b, 3) == "3"; },
        [](Restarted& r) { return r.ctx().powerplay->window()->txtHAttptPP->text() == "3"; }},
};

void PrintTo(const KeptCase& kept, std::ostream* os) { *os << kept.name; }

enum class Way { End, EndHint, ChecklistEnd, MenuClose };
const Way kWays[] = {Way::End, Way::EndHint, Way::ChecklistEnd, Way::MenuClose};

class EveryEnding : public Ending, public ::testing::WithParamInterface<std::tuple<KeptCase, Way>> {
protected:
    void end(Way way)
    {
        switch (way) {
        case Way::End:
            menu()->cmdEnd->click();
            break;
        case Way::EndHint:
            app.menu().endHintClick();
            break;
        case Way::ChecklistEnd:
            ctx().print->checklist()->cmdEnd->click();
            break;
        case Way::MenuClose:
            menu()->close();
            break;
        }
        // End and a close of the menu ask first.
        if (way == Way::End || way == Way::MenuClose) {
            ASSERT_TRUE(questionShown()) << "End asks its question";
            EXPECT_EQ(question()->Label1->text(), "Everything has been saved.  Are you sure you wish to Quit?");
            question()->cmdOK->click();
        }
    }
};

// A value typed into an open window, the menu brought forward and the
// program ended: the value is in its file, and the window shows it after a
// restart.
TEST_P(EveryEnding, SavesWhatWasTypedAndEnds)
{
    const auto& [kept, way] = GetParam();
    ASSERT_NO_FATAL_FAILURE(kept.type(*this));
    bringTheMenuForward();
    ASSERT_NO_FATAL_FAILURE(end(way));
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(kept.saved(file(kept.file))) << kept.file << " holds:\n" << file(kept.file);
    EXPECT_TRUE(prompts.questions.empty()) << prompts.questions.front();
    EXPECT_TRUE(prompts.notices.empty()) << prompts.notices.front();

    Restarted again(store, clock, prompts);
    EXPECT_TRUE(kept.shownAgain(again)) << "shown again after a restart";
}

std::string wayName(Way way)
{
    switch (way) {
    case Way::End:
        return "End";
    case Way::EndHint:
        return "EndHint";
    case Way::ChecklistEnd:
        return "ChecklistEnd";
    default:
        return "MenuClose";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryEnding, ::testing::Combine(::testing::ValuesIn(kKept), ::testing::ValuesIn(kWays)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + wayName(std::get<1>(info.param)); });

// The question does not hold the other windows: what is typed while it
// stands is saved before the program ends.
TEST_F(Ending, WhatIsTypedWhileTheQuestionStandsIsSavedToo)
{
    menu()->cmdEnd->click();
    ASSERT_TRUE(questionShown());
    menu()->cmdNext->click();
    type(ctx().setupLists->recordsWindow()->txtHTOW[2], "6");
    question()->cmdOK->click();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(lineOfFile(file("TFRecords.dat"), 3), "6");
}

// Windows opened and filled, by the scorekeeper or from code, with nothing
// typed: End leaves none of them and asks its question at once. The shots
// window that Print Scoresheet fills holds an empty-net shot its file does
// not, and a grid that does not add up with the score.
TEST_F(Ending, WindowsFilledWithNothingTypedAreNotLeftAgain)
{
    setGoal(session.gameLog, 0, "1", "4:00", session.teamCodes.HomeTeamCode, "ES", "07 Hunter Voss");
    setGoal(session.gameLog, 1, "3", "16:30", session.teamCodes.HomeTeamCode, "EN", "07 Hunter Voss");
    ASSERT_TRUE(ctx().log->cmdReturnClick());
    menu()->cmdCallRemember->click();
    ctx().print->checklist()->cmdCancel->click();
    for (QPushButton* command : {menu()->cmdNext, menu()->cmdCoaches, menu()->cmdOfficials, menu()->cmdConferences,
             menu()->cmdScoringChances, menu()->cmdStats, menu()->cmdAnnouncements, menu()->cmdPowerPlays})
        command->click();
    bringTheMenuForward();
    files.saves.clear();
    ASSERT_EQ(ctx().shots->shotsWindow()->GoalieShots[50]->text(), "1") << "the empty-net shot, not on file";

    menu()->cmdEnd->click();
    ASSERT_TRUE(questionShown());
    EXPECT_FALSE(ctx().shots->verifySavesWindow()->isVisible());
    EXPECT_TRUE(files.saves.empty()) << "no window was left: " << files.saves.begin()->first;
    question()->cmdOK->click();
    EXPECT_EQ(quits, 1);
}

// The shots and saves typed do not add up with the score: End leaves the
// window in front with its warning and ends nothing; "Ignore", which says
// the numbers are not saved, lets the next End ask its question.
TEST_F(Ending, AWindowWhoseChecksStopItStaysInFrontAndNothingEnds)
{
    menu()->cmdShotsOnGoal->click();
    frmShots* shots = ctx().shots->shotsWindow();
    type(shots->GoalieShots[0], "7");
    type(shots->GoalieShots[1], "5"); // two goals against, where none was scored
    bringTheMenuForward();
    const std::string before = file("TFGoalieSOG.dat");

    for (Way way : kWays) {
        if (way == Way::MenuClose)
            menu()->close();
        else if (way == Way::End)
            menu()->cmdEnd->click();
        else if (way == Way::EndHint)
            app.menu().endHintClick();
        else
            ctx().print->checklist()->cmdEnd->click();
        EXPECT_EQ(quits, 0) << wayName(way);
        EXPECT_FALSE(questionShown()) << wayName(way);
        frmverifySaves* warning = ctx().shots->verifySavesWindow();
        EXPECT_TRUE(warning->isVisible()) << wayName(way);
        EXPECT_TRUE(shots->isVisible()) << wayName(way);
        warning->cmdReturn->click(); // OK: back to the numbers
    }
    EXPECT_EQ(file("TFGoalieSOG.dat"), before);

    menu()->cmdEnd->click();
    ctx().shots->verifySavesWindow()->Command1->click(); // Ignore
    menu()->cmdEnd->click();
    ASSERT_TRUE(questionShown()) << "what was ignored is not asked for again";
    question()->cmdOK->click();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(file("TFGoalieSOG.dat"), before) << "the ignored numbers are not saved";
}

// A file that cannot be written: the scorekeeper is told which and what is
// not saved, may stay (the window keeps what was typed) or quit all the same.
TEST_F(Ending, AFileThatCannotBeWrittenIsNamedAndTheProgramCanStillEnd)
{
    menu()->cmdNext->click();
    frmRecord* records = ctx().setupLists->recordsWindow();
    type(records->txtHTOW[0], "9");
    bringTheMenuForward();
    const std::string before = file("TFRecords.dat");
    files.failingWrites = {"TFRecords.dat"};

    menu()->cmdEnd->click();
    ASSERT_EQ(prompts.questions.size(), 1u);
    const std::string& asked = prompts.questions.front();
    EXPECT_NE(asked.find("Not saved: the records and next opponents (the file \"app.path TF02\\Game\\TFRecords.dat\" "
                         "could not be written)."),
        std::string::npos)
        << asked;
    EXPECT_NE(asked.find("Quit anyway?"), std::string::npos) << asked;
    EXPECT_TRUE(prompts.notices.empty()) << "one word says it: " << prompts.notices.front();
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(questionShown()) << "nothing says everything has been saved";
    EXPECT_TRUE(records->isVisible()) << "the window that holds it is shown";
    EXPECT_EQ(records->txtHTOW[0]->text(), "9");
    EXPECT_EQ(file("TFRecords.dat"), before);

    // The disk writes again: the next End saves it and asks its question.
    files.failingWrites.clear();
    menu()->cmdEnd->click();
    ASSERT_TRUE(questionShown());
    question()->cmdCancel->click();
    EXPECT_EQ(lineOfFile(file("TFRecords.dat"), 1), "9");

    // Once more unwritable, answered yes: the program ends.
    const std::string saved = file("TFRecords.dat");
    type(records->txtHTOW[1], "4");
    files.failingWrites = {"TFRecords.dat"};
    prompts.answers = {true};
    app.menu().endHintClick();
    EXPECT_EQ(prompts.questions.size(), 2u);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(file("TFRecords.dat"), saved) << "the file left as it was";
}

// A game log whose file a write fails: End names it and, answered, ends with
// the file as it was.
TEST_F(Ending, AGameLogThatCannotBeWrittenDoesNotKeepTheProgramOpen)
{
    setGoal(session.gameLog, 0, "1", "2:30", session.teamCodes.HomeTeamCode, "ES", "07 Hunter Voss");
    const std::string before = file("TFDisplay.dat");
    files.failingWrites = {"TFDisplay.dat"};
    prompts.answers = {true};
    ctx().print->checklist()->cmdEnd->click();
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_NE(prompts.questions.front().find("Not saved: the entries of the game log (the file "
                                             "\"app.path TF02\\Game\\TFDisplay.dat\" could not be written)."),
        std::string::npos)
        << prompts.questions.front();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(file("TFDisplay.dat"), before);
}

// A window that saves at each change and whose last save failed: the ending
// names its file, since what was entered for it is not on the disk.
TEST_F(Ending, AChangeSavedAtOnceThatCouldNotBeWrittenIsNamed)
{
    menu()->cmdRinkTimeAtt->click();
    files.failingWrites = {"TFAttendance.dat"};
    type(ctx().setup->gameSetup()->RinkTimeAtt[1], "X");
    EXPECT_FALSE(prompts.notices.empty()) << "the failed save is told at once";
    bringTheMenuForward();

    menu()->cmdEnd->click();
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_NE(prompts.questions.front().find("Not saved: the last change meant for the file "
                                             "\"app.path TF02\\Game\\TFAttendance.dat\", which could not be written."),
        std::string::npos)
        << prompts.questions.front();
    EXPECT_FALSE(questionShown());

    // Written at the next change: all is saved again.
    files.failingWrites.clear();
    type(ctx().setup->gameSetup()->RinkTimeAtt[1], "Y");
    menu()->cmdEnd->click();
    EXPECT_EQ(prompts.questions.size(), 1u);
    ASSERT_TRUE(questionShown());
    question()->cmdOK->click();
    EXPECT_EQ(quits, 1);
}

// A Return whose file cannot be written says so and keeps its window with
// what was typed, to be tried again.
TEST_F(Ending, AReturnWhoseFileCannotBeWrittenKeepsItsWindow)
{
    struct ReturnCase {
        const char* file;
        std::function<QWidget*()> open;
        std::function<void()> press;
    };
    const ReturnCase cases[] = {
        {"TFQualityChances.dat",
            [this] {
                menu()->cmdScoringChances->click();
                QWidget* w = ctx().shots->qualityChancesWindow();
                type(ctx().shots->qualityChancesWindow()->QualityChancesBoxes[0], "2");
                return w;
            },
            [this] { ctx().shots->qualityChancesWindow()->cmdReturn->click(); }},
        {"TFAnnouncements.txt",
            [this] {
                menu()->cmdAnnouncements->click();
                ctx().announcer->scriptWindow()->Text1->setPlainText("Good evening.");
                return ctx().announcer->scriptWindow();
            },
            [this] { ctx().announcer->scriptWindow()->cmdReturn->click(); }},
        {"TFPlayerStats.dat",
            [this] {
                menu()->cmdStats->click();
                type(ctx().announcer->statsWindow()->Text1[0], "5");
                return ctx().announcer->statsWindow();
            },
            [this] { ctx().announcer->statsWindow()->cmdReturn->click(); }},
    };
    for (const ReturnCase& c : cases) {
        SCOPED_TRACE(c.file);
        QPointer<QWidget> window = c.open();
        files.failingWrites = {c.file};
        prompts.notices.clear();
        c.press();
        flushDeletes();
        ASSERT_EQ(prompts.notices.size(), 1u);
        EXPECT_NE(prompts.notices.front().find("could not be saved"), std::string::npos) << prompts.notices.front();
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->isVisible()) << "the window stays with what was typed";

        files.failingWrites.clear();
        c.press();
        flushDeletes();
        EXPECT_TRUE(!window || !window->isVisible()) << "left once written";
        EXPECT_EQ(prompts.notices.size(), 1u);
    }
    EXPECT_EQ(lineOfFile(file("TFQualityChances.dat"), 1), "2");
    EXPECT_EQ(lineOfFile(file("TFAnnouncements.txt"), 1), "Good evening.");
    EXPECT_EQ(lineOfFile(file("TFPlayerStats.dat"), 1), "5");
}

// A start over a game log that cannot be read: the file is left as it is for
// the whole run, and every ending says so; answered, the program ends.
class RefusedLog : public AppFixture {};

TEST_F(RefusedLog, EveryEndingSaysSoAndEndsWhenAnswered)
{
    const std::string kLog = "app.path TF02/Game/TFDisplay.dat";
    store.folder().makeTree();
    std::string bytes;
    for (int cell = 0; cell < GameLogGrid::kCells; ++cell)
        bytes += cell == 4 ? "\"4:00\"\r\n" : "\"\"\r\n";
    work.write(kLog, bytes);
    UnreadableFile locked(work.path() / kLog);
    if (!locked.stillReadable().empty())
        GTEST_SKIP() << locked.stillReadable() << "; the refused-file seam is tested in the store";
    startProgramWithTeams();
    prompts.notices.clear();

    const std::function<void()> ways[] = {
        [this] { menu()->cmdEnd->click(); },
        [this] { app.menu().endHintClick(); },
        [this] { ctx().print->checklist()->cmdEnd->click(); },
        [this] { menu()->close(); },
    };
    for (const auto& end : ways) {
        prompts.questions.clear();
        prompts.answers = {false};
        end();
        ASSERT_EQ(prompts.questions.size(), 1u);
        EXPECT_NE(prompts.questions.front().find("Not saved: the entries of the game log (the file "
                                                 "\"app.path TF02\\Game\\TFDisplay.dat\" could not be read at the "
                                                 "start, so it is left as it is)."),
            std::string::npos)
            << prompts.questions.front();
        EXPECT_EQ(quits, 0);
        EXPECT_TRUE(ctx().log->display()->isVisible()) << "the log it would hold is shown";
        auto* confirmation = app.menu().noticeWindows().confirmation.data();
        EXPECT_FALSE(confirmation && confirmation->isVisible());
    }
    prompts.answers = {true};
    menu()->cmdEnd->click();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(prompts.notices.empty()) << prompts.notices.front();

    locked.release();
    EXPECT_EQ(work.read(kLog), bytes) << "the file is left as it was";
}

} // namespace
} // namespace tf::test
