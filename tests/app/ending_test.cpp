// Every way the program ends first saves what was typed into the windows that
// keep it until their Returns, and the program can always be ended.
#include "app/application.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "core/notice_windows.h"
#include "log/game_log_window.h"
#include "log/log_controller.h"
#include "log/log_lines.h"
#include "penalties/outbreak_window.h"
#include "penalties/pair_windows.h"
#include "penalties/penalty_controller.h"
#include "penalties/penalty_window.h"
#include "penalties/verify_penalty_window.h"
#include "powerplay/power_play_controller.h"
#include "powerplay/power_play_window.h"
#include "print/checklist_window.h"
#include "print/print_controller.h"
#include "scoring/entry_lists.h"
#include "scoring/goal_window.h"
#include "scoring/penalty_shot_window.h"
#include "scoring/quality_chances_window.h"
#include "scoring/scoring_controller.h"
#include "scoring/shots_controller.h"
#include "scoring/shots_window.h"
#include "scoring/verify_saves_window.h"
#include "setup/coaches.h"
#include "setup/coaches_window.h"
#include "setup/game_setup_window.h"
#include "setup/officials.h"
#include "setup/officials_window.h"
#include "setup/period_lengths_window.h"
#include "setup/records_window.h"
#include "setup/setup_controller.h"
#include "setup/setup_lists_controller.h"
#include "setup/titles_window.h"
#include "teams/announcements_window.h"
#include "teams/announcer_controller.h"
#include "teams/roster_controller.h"
#include "teams/starters_window.h"
#include "teams/stats_window.h"

#include "support/box_prompts.h"
#include "support/fake_printer_dialog.h"
#include "support/printed_sheet.h"
#include "support/pdf_text.h"
#include "support/keyboard.h"
#include "support/window_checks.h"
#include "teams/first_run_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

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

// The program a case types into: the fixture's own, or one started again.
struct Program {
    Application& app;
    FakePrompts& prompts;
    Context& ctx() { return app.context(); }
    frmMain* menu() { return app.mainMenu(); }
    // As Alt+Tab does; the game rosters hide the menu, which their Add/Edit
    // Player and the roster window's Return bring back.
    void bringTheMenuForward()
    {
        menu()->show();
        menu()->raise();
        menu()->activateWindow();
    }
};

// The sample game of a first start, kept by the scorekeeper.
class Ending : public FirstRunFixture {
public:
    // What the tables of windows below reach.
    Program program() { return {app, prompts}; }

protected:
    void SetUp() override
    {
        firstStart();
        prompts.notices.clear();
    }

    void bringTheMenuForward() { program().bringTheMenuForward(); }

    frmMessageBox2* question() { return app.menu().noticeWindows().confirmation; }
    bool questionShown() { return question() && question()->isVisible(); }
};

// A window that keeps typed values until its Return: how the scorekeeper
// opens it and types, where the value is then saved, how the window shows it
// and how it is opened again after a restart; and a file its Return writes
// that the program may have to leave as it is from the start, with how the
// ending names what it would hold.
struct KeptCase {
    const char* name;
    std::function<void(Program)> type;
    const char* file;
    std::function<bool(const std::string& fileBytes)> saved;
    const char* window;
    std::function<bool(Program)> holds;
    std::function<void(Program)> reopen;
    const char* refused;
    const char* refusedWhat;
};

// A sample entry chosen while typing (the official moved, the title chosen).
std::string chosen;

const KeptCase kKept[] = {
    {"shots_and_saves",
        [](Program p) {
            p.menu()->cmdShotsOnGoal->click();
            frmShots* w = p.ctx().shots->shotsWindow();
            type(w->GoalieShots[0], "7");
            type(w->GoalieShots[1], "7");
        },
        "TFGoalieSOG.dat", [](const std::string& b) { return lineOfFile(b, 1) == "7" && lineOfFile(b, 2) == "7"; },
        "frmShots", [](Program p) { return p.ctx().shots->shotsWindow()->GoalieShots[0]->text() == "7"; },
        [](Program p) { p.menu()->cmdShotsOnGoal->click(); }, "TFGoalieSOG.dat", "the shots and saves of SOG/Saves"},
    {"quality_chances",
        [](Program p) {
            p.menu()->cmdScoringChances->click();
            // The first period's chances of both sides: leaving moves the period on.
            type(p.ctx().shots->qualityChancesWindow()->QualityChancesBoxes[0], "3");
            type(p.ctx().shots->qualityChancesWindow()->QualityChancesBoxes[5], "4");
        },
        "TFQualityChances.dat", [](const std::string& b) { return lineOfFile(b, 6) == "4"; }, "frmQualityChances",
        [](Program p) { return p.ctx().shots->qualityChancesWindow()->QualityChancesBoxes[5]->text() == "4"; },
        [](Program p) { p.menu()->cmdScoringChances->click(); }, "TFPeriodsDefault.dat", "the current period"},
    {"records",
        [](Program p) {
            p.menu()->cmdNext->click();
            type(p.ctx().setupLists->recordsWindow()->txtHTOW[0], "9");
        },
        "TFRecords.dat", [](const std::string& b) { return lineOfFile(b, 1) == "9"; }, "frmRecord",
        [](Program p) { return p.ctx().setupLists->recordsWindow()->txtHTOW[0]->text() == "9"; },
        [](Program p) { p.menu()->cmdNext->click(); }, "TFRecords.dat", "the records and next opponents"},
    {"coaches",
        [](Program p) {
            p.menu()->cmdCoaches->click();
            frmCoaches* w = p.ctx().setupLists->coachesWindow();
            w->cmdAddCoach->click();
            type(w->txtAddCoach, "Lund, Eric");
            w->cmdAdd->click();
        },
        "TFCoaches.dat", [](const std::string& b) { return b.find("\"Lund, Eric\"") != std::string::npos; },
        "frmCoaches",
        [](Program p) { return listHolds(p.ctx().setupLists->coachesWindow()->lstCoaches, "Lund, Eric"); },
        [](Program p) { p.menu()->cmdCoaches->click(); }, "TFCoaches.dat", "the list of coaches"},
    {"officials",
        [](Program p) {
            p.menu()->cmdOfficials->click();
            frmOfficials* w = p.ctx().setupLists->officialsWindow();
            ASSERT_GT(w->lstOfficials->count(), 0);
            chosen = w->lstOfficials->item(0)->text().toStdString();
            w->lstOfficials->setCurrentRow(0);
            // The game's referees are saved at once, the master list at the Return.
            w->cmdToGameReferees->click();
        },
        "TFOfficials.dat", [](const std::string& b) { return b.find(chosen) == std::string::npos; }, "frmOfficials",
        [](Program p) { return !listHolds(p.ctx().setupLists->officialsWindow()->lstOfficials, chosen); },
        [](Program p) { p.menu()->cmdOfficials->click(); }, "TFGameReferees.dat", "the referees of the game"},
    {"scoresheet_title",
        [](Program p) {
            p.menu()->cmdConferences->click();
            frmConferences* w = p.ctx().setupLists->titlesWindow();
            ASSERT_GT(w->lstConferences->count(), 1);
            const int last = w->lstConferences->count() - 1;
            chosen = w->lstConferences->item(last)->text().toStdString();
            w->lstConferences->setCurrentRow(last);
        },
        "TFCurConference.dat", [](const std::string& b) { return lineOfFile(b, 1) == chosen; }, "frmConferences",
        [](Program p) { return p.ctx().setupLists->titlesWindow()->lblConference->text().toStdString() == chosen; },
        [](Program p) { p.menu()->cmdConferences->click(); }, "TFCurConference.dat", "the scoresheet title"},
    {"period_lengths",
        [](Program p) {
            p.menu()->cmdRinkTimeAtt->click();
            p.ctx().setup->gameSetup()->cmdshow->click();
            QLineEdit* firstOvertime = p.ctx().setup->periodLengthsWindow()->boxes[3];
            firstOvertime->selectAll();
            type(firstOvertime, "5");
        },
        "TFPerLen.dat", [](const std::string& b) { return lineOfFile(b, 4) == "5"; }, "frmLenPer",
        [](Program p) { return p.ctx().setup->periodLengthsWindow()->boxes[3]->text() == "5"; },
        [](Program p) {
            p.menu()->cmdRinkTimeAtt->click();
            p.ctx().setup->gameSetup()->cmdshow->click();
        },
        "TFPerLen.dat", "the lengths of periods and overtimes"},
    {"game_rosters",
        [](Program p) {
            p.menu()->cmdStartingLineups->click();
            p.ctx().rosters->startersWindow()->cmdHReset->click();
            p.app.menu().noticeWindows().confirmation->cmdOK->click();
        },
        "TFHomeStarters.dat", [](const std::string& b) { return b.find("01 ") == std::string::npos; }, "frmStarters",
        [](Program p) { return p.ctx().rosters->startersWindow()->lstHomeStarters->count() == 0; },
        [](Program p) { p.menu()->cmdStartingLineups->click(); }, "TFGoalies.dat", "the goaltenders of the game"},
    {"player_stats",
        [](Program p) {
            p.menu()->cmdStats->click();
            type(p.ctx().announcer->statsWindow()->Text1[22], "3");
        },
        "TFPlayerStats.dat", [](const std::string& b) { return lineOfFile(b, 23) == "3"; }, "frmStats",
        [](Program p) { return p.ctx().announcer->statsWindow()->Text1[22]->text() == "3"; },
        [](Program p) { p.menu()->cmdStats->click(); }, "TFPlayerStats.dat", "the player statistics"},
    {"announcers_script",
        [](Program p) {
            p.menu()->cmdAnnouncements->click();
            p.ctx().announcer->scriptWindow()->Text1->setPlainText("Welcome to the rink.");
        },
        "TFAnnouncements.txt", [](const std::string& b) { return lineOfFile(b, 1) == "Welcome to the rink."; },
        "frmAnnouncements",
        [](Program p) { return p.ctx().announcer->scriptWindow()->Text1->toPlainText() == "Welcome to the rink."; },
        [](Program p) { p.menu()->cmdAnnouncements->click(); }, "TFAnnouncements.txt", "the announcer's script"},
    {"power_plays",
        [](Program p) {
            p.menu()->cmdPowerPlays->click();
            // The sample game's log is empty: its notice's OK lets the boxes be typed into.
            if (QWidget* notice = p.ctx().powerplay->notice(); notice && notice->isVisible())
                notice->findChild<QPushButton*>("Command1")->click();
            QLineEdit* attempts = p.ctx().powerplay->window()->txtHAttptPP;
            attempts->selectAll();
            type(attempts, "3");
        },
        "TFTempPowerPlays.dat", [](const std::string& b) { return lineOfFile(b, 3) == "3"; }, "frmPowerPlays",
        [](Program p) { return p.ctx().powerplay->window()->txtHAttptPP->text() == "3"; },
        [](Program) {}, // filled from its file when the program starts
        "TFTempPowerPlays.dat", "the power-play times and attempts"},
};

void PrintTo(const KeptCase& kept, std::ostream* os) { *os << kept.name; }

enum class Way { End, EndHint, ChecklistEnd, MenuClose };
const Way kWays[] = {Way::End, Way::EndHint, Way::ChecklistEnd, Way::MenuClose};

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

// Ends the program one way, as the scorekeeper does it.
void endOneWay(Program p, Way way)
{
    switch (way) {
    case Way::End:
        p.menu()->cmdEnd->click();
        break;
    case Way::EndHint:
        p.app.menu().endHintClick();
        break;
    case Way::ChecklistEnd:
        p.ctx().print->checklist()->cmdEnd->click();
        break;
    case Way::MenuClose:
        p.menu()->close();
        break;
    }
}

class EveryEnding : public Ending, public ::testing::WithParamInterface<std::tuple<KeptCase, Way>> {
protected:
    void end(Way way)
    {
        endOneWay(program(), way);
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
    ASSERT_NO_FATAL_FAILURE(kept.type(program()));
    bringTheMenuForward();
    ASSERT_NO_FATAL_FAILURE(end(way));
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(kept.saved(file(kept.file))) << kept.file << " holds:\n" << file(kept.file);
    EXPECT_TRUE(prompts.questions.empty()) << prompts.questions.front();
    EXPECT_TRUE(prompts.notices.empty()) << prompts.notices.front();

    Restarted again(store, clock, prompts);
    Program restarted{again.app, prompts};
    kept.reopen(restarted);
    EXPECT_TRUE(kept.holds(restarted)) << "shown again after a restart";
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryEnding, ::testing::Combine(::testing::ValuesIn(kKept), ::testing::ValuesIn(kWays)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + wayName(std::get<1>(info.param)); });

// A file the window's Return writes could not be read at the start, so the
// program leaves it as it is: the ending names it and what it would hold,
// and nothing else. No keeps the program, the window in front with what was
// typed; Yes ends it, the file as it was.
class RefusedAtTheStart : public Ending, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(RefusedAtTheStart, NoBringsTheWindowBackWithWhatWasTypedAndYesEnds)
{
    const KeptCase& kept = GetParam();
    // A file the program has not written yet is there all the same.
    if (!work.exists(kGame + kept.refused))
        work.write(kGame + kept.refused, "");
    const std::string before = file(kept.refused);
    files.unreadable = {kept.refused};
    Restarted again(store, clock, prompts, [this] { ++quits; });
    Program p{again.app, prompts};
    ASSERT_NO_FATAL_FAILURE(kept.type(p));
    p.bringTheMenuForward();
    prompts.notices.clear();

    p.menu()->cmdEnd->click();
    ASSERT_EQ(prompts.questions.size(), 1u);
    const std::string& asked = prompts.questions.front();
    EXPECT_EQ(asked.find("Not saved: " + std::string(kept.refusedWhat) + " (the file \""), 0u) << asked;
    EXPECT_NE(asked.find(std::string(kept.refused) + "\" cannot be read, so it is left as it is)."),
        std::string::npos)
        << asked;
    EXPECT_EQ(asked.find("Not saved:", 1), std::string::npos) << "only what is not saved is named: " << asked;
    EXPECT_NE(asked.find("Do you wish to Quit anyway?"), std::string::npos) << asked;
    EXPECT_TRUE(prompts.notices.empty()) << "one word says it: " << prompts.notices.front();
    EXPECT_EQ(quits, 0);
    QPointer<QWidget> window = shownNow(kept.window);
    ASSERT_TRUE(window) << kept.window << " is brought back";
    EXPECT_TRUE(takesTheKeyboard(window));
    EXPECT_TRUE(kept.holds(p)) << "with what was typed";

    prompts.answers = {true};
    p.menu()->cmdEnd->click();
    EXPECT_EQ(prompts.questions.size(), 2u);
    EXPECT_EQ(quits, 1);
    files.unreadable.clear();
    EXPECT_EQ(file(kept.refused), before) << "the file is left as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, RefusedAtTheStart, ::testing::ValuesIn(kKept), [](const auto& info) { return std::string(info.param.name); });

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

// Nor is an entry begun while the question stands written by its End: it is
// named, and No brings it forward.
TEST_F(Ending, AnEntryBegunWhileTheQuestionStandsIsNamedByItsEnd)
{
    menu()->cmdEnd->click();
    ASSERT_TRUE(questionShown());
    menu()->cmdGoalScored->click();
    QListWidget* scorers = ctx().scoring->goalWindow()->lstGoal;
    ASSERT_TRUE(ui::chooseText(scorers, scorers->item(0)->text()));
    question()->cmdOK->click();
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions.front().find("A goal being entered is not in the game log."), 0u);
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(takesTheKeyboard(ctx().scoring->goalWindow()));
}

// The program's windows on the screen, by name.
std::vector<std::string> windowsShown()
{
    std::vector<std::string> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown.push_back(w->objectName().toStdString());
    std::sort(shown.begin(), shown.end());
    return shown;
}

// Windows opened and filled, by the scorekeeper or from code, with nothing
// typed or chosen: End leaves none of them again, writes nothing, leaves
// every window as it stood and asks its question at once. The shots window
// that Print Scoresheet fills holds an empty-net shot its file does not, and
// a grid that does not add up with the score; the entry windows stand as
// their commands opened them.
TEST_F(Ending, WindowsFilledWithNothingTypedAreNotLeftAgain)
{
    setGoal(session.gameLog, 0, "1", "4:00", session.teamCodes.HomeTeamCode, "ES", "07 Hunter Voss");
    setGoal(session.gameLog, 1, "3", "16:30", session.teamCodes.HomeTeamCode, "EN", "07 Hunter Voss");
    ASSERT_TRUE(ctx().log->cmdReturnClick());
    menu()->cmdCallRemember->click();
    ctx().print->checklist()->cmdCancel->click();
    for (QPushButton* command : {menu()->cmdNext, menu()->cmdCoaches, menu()->cmdOfficials, menu()->cmdConferences,
             menu()->cmdScoringChances, menu()->cmdStats, menu()->cmdAnnouncements, menu()->cmdPowerPlays,
             menu()->cmdGoalScored, menu()->cmdPenaltyShot, menu()->cmdPenalty, menu()->cmd3Penalties})
        command->click();
    bringTheMenuForward();
    files.saves.clear();
    ASSERT_EQ(ctx().shots->shotsWindow()->GoalieShots[50]->text(), "1") << "the empty-net shot, not on file";
    const std::vector<std::string> before = windowsShown();
    ASSERT_TRUE(shownWindow("frmGoal") && shownWindow("frmPenaltyShot") && shownWindow("frmPenalties")
        && shownWindow("frmPenaltyOutbreak"));

    menu()->cmdEnd->click();
    ASSERT_TRUE(questionShown());
    EXPECT_TRUE(prompts.questions.empty()) << prompts.questions.front();
    EXPECT_TRUE(files.saves.empty()) << "no window was left: " << files.saves.begin()->first;
    std::vector<std::string> after = windowsShown();
    std::erase(after, question()->objectName().toStdString());
    EXPECT_EQ(after, before) << "every window stands as it stood";
    question()->cmdOK->click();
    EXPECT_EQ(quits, 1);
}

// The shots and saves typed do not add up with the score: End leaves the
// window in front with its warning and ends nothing; "Ignore", which says
// the numbers are not saved, lets the next End ask its question.
TEST_F(Ending, AWindowWhoseChecksStopItStaysInFrontAndNothingEnds)
{
    menu()->cmdShotsOnGoal->click();
    QPointer<frmShots> shots = ctx().shots->shotsWindow();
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
        QPointer<frmverifySaves> warning = ctx().shots->verifySavesWindow();
        ASSERT_TRUE(warning && shots) << wayName(way);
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
    QPointer<frmRecord> records = ctx().setupLists->recordsWindow();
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
    ASSERT_TRUE(records);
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
    // A kept window over it, which the ending leaves last.
    menu()->cmdNext->click();
    type(ctx().setupLists->recordsWindow()->txtHTOW[0], "9");
    bringTheMenuForward();

    menu()->cmdEnd->click();
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions.front(),
        "Not saved: the rink and game details (the file \"app.path TF02\\Game\\TFAttendance.dat\" could not be "
        "written).\n\nDo you wish to Quit anyway?  What is not saved will be lost.");
    EXPECT_FALSE(questionShown());
    EXPECT_TRUE(takesTheKeyboard(ctx().setup->gameSetup())) << "No brings the window that keeps it";
    EXPECT_EQ(lineOfFile(file("TFRecords.dat"), 1), "9");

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
// the whole run. With nothing typed into the log nothing is lost, and End
// asks its question; a line typed is named by every ending, which keeps the
// log in front with it, and the program ends when answered.
class RefusedLog : public AppFixture {};

TEST_F(RefusedLog, IsNamedOnlyOnceSomethingIsTypedAndTheProgramEndsWhenAnswered)
{
    const std::string kLog = "app.path TF02/Game/TFDisplay.dat";
    store.folder().makeTree();
    std::string bytes;
    for (int cell = 0; cell < GameLogGrid::kCells; ++cell)
        bytes += cell == 4 ? "\"4:00\"\r\n" : "\"\"\r\n";
    work.write(kLog, bytes);
    files.unreadable = {"TFDisplay.dat"};
    startProgramWithTeams();
    session.teamCodes = {"HT", "VT"};
    prompts.notices.clear();

    menu()->cmdEnd->click();
    EXPECT_TRUE(prompts.questions.empty()) << "nothing typed is not saved: " << prompts.questions.front();
    QPointer<frmMessageBox2> question = app.menu().noticeWindows().confirmation.data();
    ASSERT_TRUE(question && question->isVisible());
    EXPECT_EQ(question->Label1->text(), "Everything has been saved.  Are you sure you wish to Quit?");
    question->cmdCancel->click();

    // A goal typed into the log, the menu brought forward.
    menu()->cmdDisplay->click();
    if (QWidget* notice = ctx().powerplay->notice(); notice && notice->isVisible())
        notice->findChild<QPushButton*>("Command1")->click();
    QPointer<frmDisplay> log = ctx().log->display();
    const char* cells[] = {"1", "6:00", "HT", "ES", "15 Rae Holt"};
    for (int i = 0; i < 5; ++i)
        type(log->Text1[3 + i], cells[i]);
    menu()->show();
    menu()->raise();
    menu()->activateWindow();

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
                                                 "\"app.path TF02\\Game\\TFDisplay.dat\" cannot be read, so it is "
                                                 "left as it is)."),
            std::string::npos)
            << prompts.questions.front();
        EXPECT_EQ(quits, 0);
        ASSERT_TRUE(log);
        EXPECT_TRUE(log->isVisible()) << "the log it would hold is shown";
        EXPECT_EQ(log->Text1[4]->text(), "6:00");
        EXPECT_FALSE(question && question->isVisible());
    }
    EXPECT_TRUE(prompts.notices.empty()) << prompts.notices.front();
    prompts.answers = {true};
    menu()->cmdEnd->click();
    EXPECT_EQ(quits, 1);

    files.unreadable.clear();
    EXPECT_EQ(work.read(kLog), bytes) << "the file is left as it was";
}

// A game of 1-1 after two periods, an overtime goal typed into the log and
// End: the log is saved and the order of its times then stops the ending.
// The menu's score line shows what the saved log holds.
TEST_F(Ending, ALogSavedBeforeItsChecksStopTheEndingShowsItsScoreOnTheMenu)
{
    const std::string home = session.teamCodes.HomeTeamCode, visitors = session.teamCodes.VisitingTeamCode;
    setGoal(session.gameLog, 0, "1", "4:00", home, "ES", "07 Hunter Voss");
    setGoal(session.gameLog, 1, "2", "9:00", visitors, "ES", "04 Tyler Aune");
    ASSERT_TRUE(ctx().log->cmdReturnClick());
    const QString tied = menu()->Label1->text();
    ASSERT_TRUE(tied.contains(" 1 at ")) << tied.toStdString();

    menu()->cmdDisplay->click();
    QPointer<frmDisplay> log = ctx().log->display();
    const std::string cells[] = {"OT", "2:00", home, "ES", "07 Hunter Voss"};
    for (int i = 0; i < 5; ++i)
        type(log->Text1[23 + i], QString::fromStdString(cells[i]));
    bringTheMenuForward();

    menu()->cmdEnd->click();
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(questionShown()) << "the log's checks stop the ending";
    EXPECT_TRUE(shownWindow("frmverifyTimes")) << "with their message";
    EXPECT_NE(file("TFDisplay.dat").find("\"OT\""), std::string::npos) << "the log was saved first";
    QString won = tied;
    won.replace(QString(" 1  "), QString(" 2  "));
    EXPECT_EQ(menu()->Label1->text(), won) << "the home side's overtime goal counted";
}

// The game-winning goal is counted from the log, not typed: its file, left as
// it is from the start, is named at the end, and the log's leaving goes on to
// store the special-teams figures.
TEST_F(Ending, AGameWinnerFileLeftAsItIsDoesNotStopTheLogsLeaving)
{
    ASSERT_TRUE(work.exists(kGame + "TFGameWinner.dat"));
    files.unreadable = {"TFGameWinner.dat"};
    Restarted again(store, clock, prompts, [this] { ++quits; });
    Program p{again.app, prompts};
    Session& s = again.session;
    setGoal(s.gameLog, 0, "1", "4:00", s.teamCodes.HomeTeamCode, "PP", "07 Hunter Voss");
    const std::string summary = file("TFPowerPlays.dat");

    prompts.answers = {true};
    p.menu()->cmdEnd->click();
    ASSERT_EQ(prompts.questions.size(), 1u);
    const std::string& asked = prompts.questions.front();
    EXPECT_EQ(asked.find("Not saved: the game-winning goal (the file "), 0u) << asked;
    EXPECT_EQ(asked.find("Not saved:", 1), std::string::npos) << asked;
    EXPECT_EQ(quits, 1);
    EXPECT_NE(file("TFDisplay.dat").find("\"07 Hunter Voss\""), std::string::npos);
    EXPECT_NE(file("TFPowerPlays.dat"), summary) << "the power-play goal is counted";
}

// Two kept windows, the first one's file failing: No brings back that one,
// not the window the ending left last.
TEST_F(Ending, NoBringsBackTheWindowOfTheFirstThingNamed)
{
    menu()->cmdNext->click();
    QPointer<frmRecord> records = ctx().setupLists->recordsWindow();
    type(records->txtHTOW[0], "9");
    menu()->cmdConferences->click();
    frmConferences* titles = ctx().setupLists->titlesWindow();
    ASSERT_GT(titles->lstConferences->count(), 1);
    const std::string title = titles->lstConferences->item(1)->text().toStdString();
    titles->lstConferences->setCurrentRow(1);
    bringTheMenuForward();
    files.failingWrites = {"TFRecords.dat"};

    menu()->cmdEnd->click();
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions.front().find("Not saved: the records and next opponents (the file "), 0u)
        << prompts.questions.front();
    ASSERT_TRUE(records);
    EXPECT_TRUE(takesTheKeyboard(records)) << "the records come back, with what was typed";
    EXPECT_EQ(records->txtHTOW[0]->text(), "9");
    EXPECT_EQ(lineOfFile(file("TFCurConference.dat"), 1), title) << "the title was saved on the way";
    EXPECT_EQ(quits, 0);
}

// A game log left as it is since the start, a goal typed into it and a kept
// window typed into after it: No brings the log back, not that window.
TEST_F(Ending, ARefusedLogComesBackBeforeAWindowLeftAfterIt)
{
    files.unreadable = {"TFDisplay.dat"};
    Restarted again(store, clock, prompts, [this] { ++quits; });
    Program p{again.app, prompts};
    p.menu()->cmdDisplay->click();
    if (QWidget* notice = p.ctx().powerplay->notice(); notice && notice->isVisible())
        notice->findChild<QPushButton*>("Command1")->click();
    QPointer<frmDisplay> log = p.ctx().log->display();
    const std::string cells[] = {"1", "6:00", again.session.teamCodes.HomeTeamCode, "ES", "07 Hunter Voss"};
    for (int i = 0; i < 5; ++i)
        type(log->Text1[3 + i], QString::fromStdString(cells[i]));
    p.menu()->cmdNext->click();
    type(p.ctx().setupLists->recordsWindow()->txtHTOW[0], "9");
    p.bringTheMenuForward();
    prompts.notices.clear();

    p.menu()->cmdEnd->click();
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions.front().find("Not saved: the entries of the game log (the file "), 0u)
        << prompts.questions.front();
    ASSERT_TRUE(log);
    EXPECT_TRUE(takesTheKeyboard(log)) << "the log comes back with its goal";
    EXPECT_EQ(log->Text1[4]->text(), "6:00");
    EXPECT_EQ(lineOfFile(file("TFRecords.dat"), 1), "9");
    EXPECT_EQ(quits, 0);
}

// The head coaches' file could not be read at the start. A coach moved to a
// team: End names the file by what it holds, No brings the Coaches window
// forward, and Yes ends with the coach still in the list of coaches, and in
// no team's own file, which takes no coach its game file could not.
TEST_F(Ending, ACoachMovedToAFileLeftAsItIsIsNamedByWhatItHolds)
{
    files.unreadable = {"TFGameCoaches.dat"};
    Restarted again(store, clock, prompts, [this] { ++quits; });
    Program p{again.app, prompts};
    p.menu()->cmdCoaches->click();
    QPointer<frmCoaches> coaches = p.ctx().setupLists->coachesWindow();
    ASSERT_GT(coaches->lstCoaches->count(), 0);
    const std::string coach = coaches->lstCoaches->item(0)->text().toStdString();
    prompts.notices.clear();
    coaches->lstCoaches->setCurrentRow(0);
    coaches->cmdToHCoach->click();
    ASSERT_EQ(prompts.notices.size(), 1u);
    EXPECT_EQ(prompts.notices.front().find("Not saved: the head coaches of the game.  The file \""), 0u)
        << prompts.notices.front();
    p.bringTheMenuForward();
    prompts.notices.clear();

    p.menu()->cmdEnd->click();
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions.front(),
        "Not saved: the head coaches of the game (the file \"app.path TF02\\Game\\TFGameCoaches.dat\" cannot be "
        "read, so it is left as it is).\n\nDo you wish to Quit anyway?  What is not saved will be lost.");
    ASSERT_TRUE(coaches);
    EXPECT_TRUE(takesTheKeyboard(coaches));
    EXPECT_TRUE(listHolds(coaches->lstHomeCoach, coach)) << "with the choice";

    prompts.answers = {true};
    p.menu()->cmdEnd->click();
    EXPECT_EQ(quits, 1);
    EXPECT_NE(file("TFCoaches.dat").find("\"" + coach + "\""), std::string::npos);
    for (const std::string& teamFile : work.files())
        if (teamFile.ends_with(" headcoach.dat"))
            EXPECT_EQ(work.read(teamFile).find("\"" + coach + "\""), std::string::npos) << teamFile;
}

frmOfficials* officials(Program p) { return p.ctx().setupLists->officialsWindow(); }
frmCoaches* coaches(Program p) { return p.ctx().setupLists->coachesWindow(); }

// A move writes the files whose names it changes: a file left as it is
// since the start that the move does not touch is not told of again.
TEST_F(Ending, AMoveDoesNotTellOfAFileItLeavesAlone)
{
    for (const char* file : {"TFVAssistC.dat", "TFGameLinesmen.dat"})
        if (!work.exists(kGame + file))
            work.write(kGame + file, "");
    files.unreadable = {"TFVAssistC.dat", "TFGameLinesmen.dat"};
    Restarted again(store, clock, prompts, [this] { ++quits; });
    Program p{again.app, prompts};
    p.menu()->cmdCoaches->click();
    p.menu()->cmdOfficials->click();
    prompts.notices.clear();
    coaches(p)->lstCoaches->setCurrentRow(0);
    coaches(p)->cmdToHCoach->click();
    officials(p)->lstOfficials->setCurrentRow(0);
    officials(p)->cmdToGameReferees->click();
    EXPECT_TRUE(prompts.notices.empty()) << prompts.notices.front();
}

// A file left as it is since the start whose names other files hold: the
// game's officials, which the referees' and linesmen's files hold, and the
// game's head coaches, which the teams' own files hold. A move those files
// take is not called lost, neither when it is made nor at the end.
TEST_F(Ending, AMoveTheFilesHoldIsNotCalledLost)
{
    // A home head coach first, so that the teams' own files hold one.
    Program own = program();
    own.menu()->cmdCoaches->click();
    ASSERT_GT(coaches(own)->lstCoaches->count(), 1);
    const std::string head = coaches(own)->lstCoaches->item(0)->text().toStdString();
    coaches(own)->lstCoaches->setCurrentRow(0);
    coaches(own)->cmdToHCoach->click();
    coaches(own)->cmdReturn->click();
    ASSERT_NE(file("TFGameCoaches.dat").find(head), std::string::npos);

    struct Case {
        const char* refused;
        std::function<void(Program)> move;
    } cases[] = {
        {"TFGameOfficials.dat",
            [](Program p) {
                p.menu()->cmdOfficials->click();
                officials(p)->lstOfficials->setCurrentRow(0);
                officials(p)->cmdToGameReferees->click();
                officials(p)->cmdReturn->click();
            }},
        {"TFGameCoaches.dat",
            [](Program p) {
                p.menu()->cmdCoaches->click();
                coaches(p)->lstCoaches->setCurrentRow(0);
                coaches(p)->cmdToHAssistants->click();
                coaches(p)->cmdReturn->click();
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        const std::string before = file(c.refused);
        files.unreadable = {c.refused};
        Restarted again(store, clock, prompts);
        Program p{again.app, prompts};
        prompts.notices.clear();
        c.move(p);
        for (const std::string& notice : prompts.notices)
            EXPECT_EQ(notice.find("Not saved"), std::string::npos) << notice;
        EXPECT_EQ(again.store.unwrittenFiles().size(), 0u);
        p.bringTheMenuForward();
        p.menu()->cmdEnd->click();
        EXPECT_TRUE(prompts.questions.empty()) << prompts.questions.front();
        frmMessageBox2* asked = again.app.menu().noticeWindows().confirmation;
        EXPECT_TRUE(asked && asked->isVisible()) << "Everything has been saved";
        files.unreadable.clear();
        EXPECT_EQ(file(c.refused), before);
    }
    EXPECT_NE(file("TFGameCoaches.dat").find(head), std::string::npos) << "the head coach is still the game's";
}

// A move undone (moved and moved back) leaves the file as it was: the
// ending finds all saved, whether the file could not be written or was
// left as it is since the start.
TEST_F(Ending, AMoveUndoneIsNotNamed)
{
    for (bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "left as it is" : "failing");
        if (!work.exists(kGame + "TFGameReferees.dat"))
            work.write(kGame + "TFGameReferees.dat", "");
        files.unreadable.clear();
        files.failingWrites.clear();
        (refused ? files.unreadable : files.failingWrites) = {"TFGameReferees.dat"};
        int ended = 0;
        Restarted again(store, clock, prompts, [&ended] { ++ended; });
        Program p{again.app, prompts};
        p.menu()->cmdOfficials->click();
        const std::vector<std::string> referees = entries(officials(p)->lstGameReferees);
        ASSERT_GT(officials(p)->lstOfficials->count(), 0);
        const QString name = officials(p)->lstOfficials->item(0)->text();
        officials(p)->lstOfficials->setCurrentRow(0);
        officials(p)->cmdToGameReferees->click();
        const QList<QListWidgetItem*> moved = officials(p)->lstGameReferees->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(moved.size(), 1);
        officials(p)->lstGameReferees->setCurrentItem(moved.front());
        officials(p)->cmdFromGameReferees->click();
        ASSERT_EQ(entries(officials(p)->lstGameReferees), referees);
        officials(p)->cmdReturn->click();
        prompts.questions.clear();

        p.menu()->cmdEnd->click();
        EXPECT_TRUE(prompts.questions.empty()) << prompts.questions.front();
        frmMessageBox2* asked = again.app.menu().noticeWindows().confirmation;
        ASSERT_TRUE(asked && asked->isVisible()) << "Everything has been saved";
        asked->cmdOK->click();
        EXPECT_EQ(ended, 1);
    }
}

// A name moved between a master list and a game list whose file cannot take
// it: the move is not saved, but the name is always in one file or the
// other, never in neither nor in both, and the window lists it after a
// restart.
struct MoveCase {
    const char* name;
    const char* faulty;     // the file that cannot take the name
    const char* masterFile;
    const char* gameFile;
    bool back;              // from the game list back to the master list
    std::function<void(Program)> open;
    std::function<QListWidget*(Program)> master;
    std::function<QListWidget*(Program)> game;
    std::function<QPushButton*(Program)> toGame;
    std::function<QPushButton*(Program)> fromGame;
    std::function<QPushButton*(Program)> leave;
};

MoveCase officialsMove(const char* name, const char* faulty, const char* gameFile, bool back, bool referees)
{
    return {name, faulty, "TFOfficials.dat", gameFile, back, [](Program p) { p.menu()->cmdOfficials->click(); },
        [](Program p) { return officials(p)->lstOfficials; },
        [referees](Program p) { return referees ? officials(p)->lstGameReferees : officials(p)->lstGameLinesmen; },
        [referees](Program p) { return referees ? officials(p)->cmdToGameReferees : officials(p)->cmdToGameLinesmen; },
        [referees](
            Program p) { return referees ? officials(p)->cmdFromGameReferees : officials(p)->cmdFromGameLinesmen; },
        [](Program p) { return officials(p)->cmdReturn; }};
}

MoveCase coachesMove(const char* name, const char* faulty, const char* gameFile, bool back, CoachList list)
{
    auto game = [list](Program p) {
        frmCoaches* w = coaches(p);
        switch (list) {
        case CoachList::HomeHead: return w->lstHomeCoach;
        case CoachList::VisitingHead: return w->lstVisitingCoach;
        case CoachList::HomeAssistants: return w->lstHomeAssistants;
        default: return w->lstVisitingAssistants;
        }
    };
    auto button = [list](Program p, bool to) {
        frmCoaches* w = coaches(p);
        switch (list) {
        case CoachList::HomeHead: return to ? w->cmdToHCoach : w->cmdFromHCoach;
        case CoachList::VisitingHead: return to ? w->cmdToVCoach : w->cmdFromVCoach;
        case CoachList::HomeAssistants: return to ? w->cmdToHAssistants : w->cmdFromHAssistants;
        default: return to ? w->cmdToVAssistants : w->cmdFromVAssistants;
        }
    };
    return {name, faulty, "TFCoaches.dat", gameFile, back, [](Program p) { p.menu()->cmdCoaches->click(); },
        [](Program p) { return coaches(p)->lstCoaches; }, game, [button](Program p) { return button(p, true); },
        [button](Program p) { return button(p, false); }, [](Program p) { return coaches(p)->cmdReturn; }};
}

const MoveCase kMoves[] = {
    officialsMove("referee", "TFGameReferees.dat", "TFGameReferees.dat", false, true),
    officialsMove("linesman", "TFGameLinesmen.dat", "TFGameLinesmen.dat", false, false),
    officialsMove("referee_back", "TFOfficials.dat", "TFGameReferees.dat", true, true),
    coachesMove("home_head_coach", "TFGameCoaches.dat", "TFGameCoaches.dat", false, CoachList::HomeHead),
    coachesMove("visiting_head_coach", "TFGameCoaches.dat", "TFGameCoaches.dat", false, CoachList::VisitingHead),
    coachesMove("home_assistant", "TFHAssistC.dat", "TFHAssistC.dat", false, CoachList::HomeAssistants),
    coachesMove("visiting_assistant", "TFVAssistC.dat", "TFVAssistC.dat", false, CoachList::VisitingAssistants),
    coachesMove("head_coach_back", "TFCoaches.dat", "TFGameCoaches.dat", true, CoachList::HomeHead),
};

void PrintTo(const MoveCase& move, std::ostream* os) { *os << move.name; }

class MovedNames : public Ending, public ::testing::WithParamInterface<std::tuple<MoveCase, bool>> {
protected:
    bool holds(const char* fileName, const std::string& name)
    {
        return file(fileName).find("\"" + name + "\"") != std::string::npos;
    }
};

TEST_P(MovedNames, AreNeverLostWhenAFileCannotTakeThem)
{
    const auto& [move, refused] = GetParam();
    Program own = program();
    std::string name;
    if (move.back) {
        // On the game list first, written as it should be.
        move.open(own);
        ASSERT_GT(move.master(own)->count(), 0);
        name = move.master(own)->item(0)->text().toStdString();
        move.master(own)->setCurrentRow(0);
        move.toGame(own)->click();
        move.leave(own)->click();
        ASSERT_TRUE(holds(move.gameFile, name));
    }
    if (!work.exists(kGame + move.faulty))
        work.write(kGame + move.faulty, "");
    const std::string before = file(move.faulty);
    (refused ? files.unreadable : files.failingWrites) = {move.faulty};
    Restarted again(store, clock, prompts, [this] { ++quits; });
    Program p{again.app, prompts};
    move.open(p);
    QListWidget* from = move.back ? move.game(p) : move.master(p);
    ASSERT_GT(from->count(), 0);
    if (!move.back)
        name = from->item(0)->text().toStdString();
    const QList<QListWidgetItem*> moved = from->findItems(QString::fromStdString(name), Qt::MatchExactly);
    ASSERT_FALSE(moved.isEmpty()) << name;
    from->setCurrentItem(moved.front());
    prompts.notices.clear();
    (move.back ? move.fromGame(p) : move.toGame(p))->click();
    EXPECT_FALSE(prompts.notices.empty()) << "the move is not saved, and says so";
    EXPECT_TRUE(listHolds(move.back ? move.master(p) : move.game(p), name)) << "the window shows the move";
    // Right after the move, before any Return: a team's own file takes a
    // coach only once the game's file holds him.
    for (const std::string& teamFile : work.files())
        if (teamFile.ends_with(" headcoach.dat") || teamFile.ends_with(" assistcoach.dat"))
            EXPECT_TRUE(work.read(teamFile).find("\"" + name + "\"") == std::string::npos || holds(move.gameFile, name))
                << teamFile;
    move.leave(p)->click();
    p.bringTheMenuForward();

    prompts.answers = {true};
    p.menu()->cmdEnd->click();
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_NE(prompts.questions.front().find(move.faulty), std::string::npos) << prompts.questions.front();
    EXPECT_EQ(quits, 1);
    files.unreadable.clear();
    files.failingWrites.clear();
    EXPECT_EQ(file(move.faulty), before) << "the file that could not take it is as it was";
    EXPECT_TRUE(holds(move.masterFile, name) || holds(move.gameFile, name)) << name << " is in neither file";
    EXPECT_FALSE(holds(move.masterFile, name) && holds(move.gameFile, name)) << name << " is in both files";

    Restarted restarted(store, clock, prompts);
    Program after{restarted.app, prompts};
    move.open(after);
    EXPECT_TRUE(listHolds(move.master(after), name) || listHolds(move.game(after), name))
        << name << " is listed after a restart";
}

INSTANTIATE_TEST_SUITE_P(Windows, MovedNames, ::testing::Combine(::testing::ValuesIn(kMoves), ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_refused" : "_failing");
    });

// The game's officials and coaches as the windows show them; what the
// sheets are to print.
struct GameNames {
    std::vector<std::string> officials; // as printed: "(Ref) " or "(Lin) " and the name
    std::vector<std::string> heads, assistants;
    std::vector<std::string> everyOfficial, everyCoach; // the master lists with them
};

void add(std::vector<std::string>& to, const std::vector<std::string>& names, const std::string& mark = "")
{
    for (const std::string& name : names)
        to.push_back(mark + name);
}

// As the two windows stand, or as they show once opened again, as the
// scorekeeper opens them.
GameNames shownInTheWindows(Program p, bool openedAgain)
{
    if (openedAgain) {
        p.menu()->cmdOfficials->click();
        p.menu()->cmdCoaches->click();
    }
    GameNames shown;
    const OfficialsLists& o = p.ctx().setupLists->officials();
    add(shown.officials, o.lstGameReferees.items(), kRefereeMark);
    add(shown.officials, o.lstGameLinesmen.items(), kLinesmanMark);
    for (const SortedList* list : {&o.lstOfficials, &o.lstGameReferees, &o.lstGameLinesmen})
        add(shown.everyOfficial, list->items());
    const CoachLists& c = p.ctx().setupLists->coaches();
    add(shown.heads, c.lstHomeCoach.items());
    add(shown.heads, c.lstVisitingCoach.items());
    add(shown.assistants, c.lstHomeAssistants.items());
    add(shown.assistants, c.lstVisitingAssistants.items());
    for (const SortedList* list :
        {&c.lstCoaches, &c.lstHomeCoach, &c.lstVisitingCoach, &c.lstHomeAssistants, &c.lstVisitingAssistants})
        add(shown.everyCoach, list->items());
    if (openedAgain) {
        EXPECT_EQ(entries(officials(p)->lstGameReferees), o.lstGameReferees.items()) << "the window shows its lists";
        EXPECT_EQ(entries(coaches(p)->lstHomeCoach), c.lstHomeCoach.items());
        officials(p)->cmdReturn->click();
        coaches(p)->cmdReturn->click();
    }
    return shown;
}

// A sheet printed through the menu's command.
PrintedSheet printSheet(Program p, FakePrinterDialog& dialog, bool scoresheet)
{
    return tf::test::printSheet(p.app, p.prompts, dialog, scoresheet ? Sheet::Scoresheet : Sheet::Lineups);
}

// Every official and coach the windows show on the game's lists is on the
// sheet, and none they show elsewhere is: the sheet prints what they show.
void expectPrintedAsShown(const PrintedSheet& sheet, const GameNames& shown, bool assistants, const char* when)
{
    SCOPED_TRACE(when);
    auto printed = [&sheet](const std::string& text) { return findWords(sheet.words, text) != nullptr; };
    auto among = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    for (const std::string& name : shown.everyOfficial)
        for (const char* mark : {kRefereeMark, kLinesmanMark})
            EXPECT_EQ(printed(mark + name), among(shown.officials, mark + name)) << mark << name;
    for (const std::string& name : shown.everyCoach) {
        EXPECT_EQ(printed(name), among(shown.heads, name) || (assistants && among(shown.assistants, name))) << name;
    }
}

// Each file a move writes, left as it is since the start: a name moved, the
// sheets printed, the program ended and started again with the file
// readable, the sheets printed again. The officials and coaches the sheets
// print are those the windows show, and no name stands in two lists.
class PrintedNames : public MovedNames {};

TEST_P(PrintedNames, AreThoseTheWindowsShowAndStandOnce)
{
    const auto& [move, refused] = GetParam();
    FakePrinterDialog dialog;
    dialog.pdfFile = work.path() / "sheet.pdf";
    Program own = program();
    own.ctx().printerDialog = &dialog;
    std::string name;
    if (move.back) {
        move.open(own);
        name = move.master(own)->item(0)->text().toStdString();
        move.master(own)->setCurrentRow(0);
        move.toGame(own)->click();
        move.leave(own)->click();
    }
    if (!work.exists(kGame + move.faulty))
        work.write(kGame + move.faulty, "");
    files.unreadable = {move.faulty};
    {
        Restarted again(store, clock, prompts, [this] { ++quits; });
        Program p{again.app, prompts};
        p.ctx().printerDialog = &dialog;
        move.open(p);
        QListWidget* from = move.back ? move.game(p) : move.master(p);
        ASSERT_GT(from->count(), 0);
        if (!move.back)
            name = from->item(0)->text().toStdString();
        from->setCurrentItem(from->findItems(QString::fromStdString(name), Qt::MatchExactly).value(0));
        (move.back ? move.fromGame(p) : move.toGame(p))->click();
        move.leave(p)->click();
        p.bringTheMenuForward();
        for (bool scoresheet : {true, false}) {
            const PrintedSheet sheet = printSheet(p, dialog, scoresheet);
            if (sheet.words.empty()) {
                EXPECT_NE(sheet.refused.find(move.faulty), std::string::npos)
                    << "printed nothing, and names no file it could not read: " << sheet.refused;
                continue;
            }
            expectPrintedAsShown(sheet, shownInTheWindows(p, false), !scoresheet,
                scoresheet ? "the scoresheet, in the run" : "the lineups sheet, in the run");
        }
        // Opened again, the windows show what they showed and the sheets printed.
        const GameNames shown = shownInTheWindows(p, false);
        const GameNames reopened = shownInTheWindows(p, true);
        EXPECT_EQ(reopened.officials, shown.officials);
        EXPECT_EQ(reopened.heads, shown.heads);
        EXPECT_EQ(reopened.assistants, shown.assistants);
        EXPECT_EQ(reopened.everyOfficial, shown.everyOfficial);
        EXPECT_EQ(reopened.everyCoach, shown.everyCoach);
        prompts.answers = {true};
        p.menu()->cmdEnd->click();
    }

    files.unreadable.clear();
    Restarted restarted(store, clock, prompts);
    Program after{restarted.app, prompts};
    after.ctx().printerDialog = &dialog;
    // Printed before the windows are opened, then after.
    const PrintedSheet lineups = printSheet(after, dialog, false);
    const PrintedSheet scoresheet = printSheet(after, dialog, true);
    const GameNames shown = shownInTheWindows(after, true);
    ASSERT_FALSE(lineups.words.empty()) << lineups.refused;
    ASSERT_FALSE(scoresheet.words.empty()) << scoresheet.refused;
    expectPrintedAsShown(lineups, shown, true, "the lineups sheet, after a restart");
    expectPrintedAsShown(scoresheet, shown, false, "the scoresheet, after a restart");
    const std::vector<std::string>& every = std::string(move.masterFile) == "TFOfficials.dat" ? shown.everyOfficial
                                                                                              : shown.everyCoach;
    EXPECT_EQ(std::count(every.begin(), every.end(), name), 1) << name << " stands once";
}

INSTANTIATE_TEST_SUITE_P(Windows, PrintedNames, ::testing::Combine(::testing::ValuesIn(kMoves), ::testing::Values(true)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_refused"; });

// An entry that stands in an entry window or its confirmation: how the
// scorekeeper leaves it standing, the window that holds it, and how the
// ending names it.
struct EntryCase {
    const char* name;
    std::function<void(Ending&)> enter;
    const char* window;
    const char* told;
};

// A player a list offers (a penalty's first entry is the bench).
void chooseAPlayer(QListWidget* list)
{
    ASSERT_GT(list->count(), 1);
    ASSERT_TRUE(ui::chooseText(list, list->item(1)->text()));
}

// A player and Holding chosen in the penalty window a command opens.
void choosePenalty(Ending& f, QPushButton* command)
{
    command->click();
    frmPenalties* w = f.program().ctx().penalties->penaltyWindow();
    chooseAPlayer(w->lstPenPlayer);
    ASSERT_TRUE(ui::chooseText(w->lstPenalty, "Holding"));
}

void openPenalty(Ending& f) { choosePenalty(f, f.program().menu()->cmdPenalty); }

// The first penalty of a coincidental pair entered: the prompt asks for the second.
void enterFirstOfAPair(Ending& f)
{
    choosePenalty(f, f.program().menu()->cmdCoincidental);
    f.program().ctx().penalties->penaltyWindow()->cmdReturn->click();
}

void openGoal(Ending& f)
{
    f.program().menu()->cmdGoalScored->click();
    chooseAPlayer(f.program().ctx().scoring->goalWindow()->lstGoal);
}

const char* const kGoalTold = "A goal being entered is not in the game log.";
const char* const kPenaltyTold = "A penalty being entered is not in the game log.";
const char* const kPairTold = "A pair of penalties being entered is not in the game log.";

const EntryCase kEntries[] = {
    {"goal", openGoal, "frmGoal", kGoalTold},
    {"goal_confirmation",
        [](Ending& f) {
            openGoal(f);
            f.program().ctx().scoring->goalWindow()->cmdReturn->click();
        },
        "frmVerifyGoal", kGoalTold},
    {"penalty_shot_confirmation",
        [](Ending& f) {
            f.program().menu()->cmdPenaltyShot->click();
            frmPenaltyShot* w = f.program().ctx().scoring->penaltyShotWindow();
            w->cmdYesPenaltyShot->click();
            chooseAPlayer(w->lstGoal);
            w->cmdEnter->click();
        },
        "frmVerifyGoal", "A penalty shot being entered is not in the game log."},
    {"goal_type_penalty_shot", // the goal window hands the entry over
        [](Ending& f) {
            openGoal(f);
            f.program().ctx().scoring->goalWindow()->optPS->click();
            frmPenaltyShot* w = f.program().ctx().scoring->penaltyShotWindow();
            w->cmdYesPenaltyShot->click();
            chooseAPlayer(w->lstGoal);
        },
        "frmPenaltyShot", "A penalty shot being entered is not in the game log."},
    {"goal_handed_to_the_penalty_shot_window", // nothing chosen there yet
        [](Ending& f) {
            openGoal(f);
            f.program().ctx().scoring->goalWindow()->optPS->click();
            ASSERT_TRUE(shownWindow("frmPenaltyShot"));
        },
        "frmPenaltyShot", "A penalty shot being entered is not in the game log."},
    {"goal_after_the_penalty_shot_windows_return",
        [](Ending& f) {
            openGoal(f);
            f.program().ctx().scoring->goalWindow()->optPS->click();
            f.program().ctx().scoring->penaltyShotWindow()->cmdReturn->click();
            ASSERT_TRUE(shownWindow("frmGoal"));
        },
        "frmGoal", kGoalTold},
    // Nothing but a side, or a time, chosen is an entry begun all the same.
    {"penalty_shot_side_only",
        [](Ending& f) {
            f.program().menu()->cmdPenaltyShot->click();
            frmPenaltyShot* w = f.program().ctx().scoring->penaltyShotWindow();
            (w->optHomeTeam->isChecked() ? w->optVisitingTeam : w->optHomeTeam)->click();
        },
        "frmPenaltyShot", "A penalty shot being entered is not in the game log."},
    {"penalty_shot_time_only",
        [](Ending& f) {
            f.program().menu()->cmdPenaltyShot->click();
            frmPenaltyShot* w = f.program().ctx().scoring->penaltyShotWindow();
            ASSERT_TRUE(ui::chooseText(w->lstGoalMin, "5"));
        },
        "frmPenaltyShot", "A penalty shot being entered is not in the game log."},
    {"shootout",
        [](Ending& f) {
            f.program().menu()->cmdSOtype->click();
            f.program().ctx().scoring->shootoutQuestion()->cmdNo->click();
            type(f.program().ctx().scoring->penaltyShotWindow()->txthgoals, "2");
        },
        "frmPenaltyShot", "A shootout being entered is not in the game log."},
    {"penalty", openPenalty, "frmPenalties", kPenaltyTold},
    {"penalty_confirmation",
        [](Ending& f) {
            openPenalty(f);
            f.program().ctx().penalties->penaltyWindow()->cmdReturn->click();
        },
        "frmVerifyPenalty", kPenaltyTold},
    {"penalty_edited",
        [](Ending& f) {
            openPenalty(f);
            f.program().ctx().penalties->penaltyWindow()->cmdReturn->click();
            f.program().ctx().penalties->verifyWindow()->cmdEdittime->click();
        },
        "frmPenalties", kPenaltyTold},
    {"coincidental_prompt", enterFirstOfAPair, "frmMessageBox1", kPairTold},
    {"coincidental_second_penalty",
        [](Ending& f) {
            enterFirstOfAPair(f);
            ASSERT_TRUE(f.program().ctx().penalties->prompt());
            f.program().ctx().penalties->prompt()->cmdOK->click();
        },
        "frmPenalties", kPairTold},
    {"three_or_more",
        [](Ending& f) {
            f.program().menu()->cmd3Penalties->click();
            f.program().ctx().penalties->outbreakWindow()->lines[0].select->click();
        },
        "frmPenaltyOutbreak", "Three or more penalties being entered are not in the game log."},
};

void PrintTo(const EntryCase& entry, std::ostream* os) { *os << entry.name; }

class EveryEntry : public Ending, public ::testing::WithParamInterface<std::tuple<EntryCase, Way>> {};

// Never entered without the scorekeeper's own confirmation: every ending
// names the entry instead of saying all is saved; No brings its window
// forward as it stands, Yes ends with the log as it was.
TEST_P(EveryEntry, IsNamedAndNeverWrittenByTheEnding)
{
    const auto& [entry, way] = GetParam();
    const std::string log = file("TFDisplay.dat");
    ASSERT_NO_FATAL_FAILURE(entry.enter(*this));
    bringTheMenuForward();
    flushDeletes();

    endOneWay(program(), way);
    EXPECT_FALSE(questionShown()) << "nothing says everything has been saved";
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions.front(),
        std::string(entry.told) + "\n\nDo you wish to Quit anyway?  What is not saved will be lost.");
    EXPECT_EQ(quits, 0);
    QPointer<QWidget> window = shownNow(entry.window);
    ASSERT_TRUE(window) << entry.window << " is brought forward";
    EXPECT_TRUE(takesTheKeyboard(window));

    prompts.answers = {true};
    endOneWay(program(), way);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(file("TFDisplay.dat"), log);
    EXPECT_TRUE(IsFreeLine(session.gameLog, 0)) << "nor entered in memory";
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryEntry, ::testing::Combine(::testing::ValuesIn(kEntries), ::testing::ValuesIn(kWays)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + wayName(std::get<1>(info.param)); });

// No single key ends the program over what is not saved: Return at the
// question, in the program's own question box, keeps it as No does and
// brings forward the window of what is not saved, whether an entry stands
// or a file could not be written.
TEST_F(Ending, ReturnAtTheQuestionKeepsTheProgramAsNoDoes)
{
    struct Case {
        const char* name;
        const char* unreadable; // a file left as it is since the start
        std::function<void(Program)> leave;
        const char* window;
    };
    const Case cases[] = {
        {"a goal being entered", nullptr,
            [](Program p) {
                p.menu()->cmdGoalScored->click();
                chooseAPlayer(p.ctx().scoring->goalWindow()->lstGoal);
            },
            "frmGoal"},
        {"a coach moved to a file left as it is", "TFGameCoaches.dat",
            [](Program p) {
                p.menu()->cmdCoaches->click();
                coaches(p)->lstCoaches->setCurrentRow(0);
                coaches(p)->cmdToHCoach->click();
                coaches(p)->cmdReturn->click();
            },
            "frmCoaches"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files.unreadable.clear();
        if (c.unreadable)
            files.unreadable = {c.unreadable};
        BoxPrompts box;
        int ended = 0;
        Restarted again(store, clock, box, [&ended] { ++ended; });
        Program p{again.app, box};
        ASSERT_NO_FATAL_FAILURE(c.leave(p));
        p.bringTheMenuForward();

        box.atTheBox = {[](QMessageBox&) { pressInTheBox(Qt::Key_Return); }};
        p.menu()->cmdEnd->click();
        ASSERT_EQ(box.questions.size(), 1u);
        EXPECT_TRUE(box.atTheBox.empty()) << "asked in the question box";
        EXPECT_EQ(ended, 0) << "Return does not end the program";
        QPointer<QWidget> window = shownNow(c.window);
        ASSERT_TRUE(window) << c.window << " is brought forward";
        EXPECT_TRUE(takesTheKeyboard(window));
    }
}

} // namespace
} // namespace tf::test
