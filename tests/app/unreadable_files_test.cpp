// A file that cannot be read is never saved over, wherever the program reads
// it, and what it would have filled keeps what the program held: no name it
// holds is lost from the game's other files or from the printed sheets.
#include "app/application.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "core/notice_windows.h"
#include "log/log_controller.h"
#include "powerplay/power_play_controller.h"
#include "print/checklist_window.h"
#include "print/print_controller.h"
#include "scoring/goal_window.h"
#include "scoring/scoring_controller.h"
#include "scoring/shots_controller.h"
#include "setup/coaches_window.h"
#include "setup/officials_window.h"
#include "setup/records_window.h"
#include "setup/setup_controller.h"
#include "setup/setup_lists_controller.h"
#include "setup/titles_window.h"
#include "teams/announcements_window.h"
#include "teams/announcer_controller.h"
#include "teams/roster_controller.h"
#include "teams/teams_controller.h"
#include "teams/teams_window.h"

#include "log/log_lines.h"
#include "support/fake_printer_dialog.h"
#include "support/pdf_text.h"
#include "support/printed_sheet.h"
#include "teams/first_run_fixture.h"

#include <QListWidget>
#include <QPushButton>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace tf::test {
namespace {

namespace fs = std::filesystem;

const std::string kHomeIdentity = "Wolf Lake Falls Boys H.S. RS";
const std::string kVisitingIdentity = "Moose River Boys H.S. RS";
const std::string kCoaches = "app.path TF02/Game/Coaches/HS/";

// The program a row runs: the fixture's store over the same folder, started
// again.
struct Program {
    Application& app;
    FakePrompts& prompts;
    Context& ctx() { return app.context(); }
    frmMain* menu() { return app.mainMenu(); }
};

// A command that reads a file, then its Return.
void teamsWindow(Program p)
{
    p.menu()->cmdTeams->click();
    p.ctx().teams->cmdReturnMainClick();
}
void teamRosters(Program p)
{
    p.menu()->cmdRosters->click();
    p.ctx().rosters->cmdReturnClick();
}
void gameRosters(Program p)
{
    p.menu()->cmdStartingLineups->click();
    p.ctx().rosters->startersReturnClick();
}
void coaches(Program p)
{
    p.menu()->cmdCoaches->click();
    p.ctx().setupLists->cmdReturnCoachesClick();
}
void officials(Program p)
{
    p.menu()->cmdOfficials->click();
    p.ctx().setupLists->officialsWindow()->cmdReturn->click();
}
void titles(Program p)
{
    p.menu()->cmdConferences->click();
    p.ctx().setupLists->titlesWindow()->cmdReturn->click();
}
void records(Program p)
{
    p.menu()->cmdNext->click();
    p.ctx().setupLists->recordsWindow()->cmdReturn->click();
}
void rinkSetup(Program p)
{
    p.menu()->cmdRinkTimeAtt->click();
    p.ctx().setup->cmdReturnClick();
}
void playerStats(Program p)
{
    p.menu()->cmdStats->click();
    p.ctx().announcer->statsReturnClick();
}
// The game rosters and the statistics window, which both read the game roster files.
void gameRostersAndStats(Program p)
{
    gameRosters(p);
    playerStats(p);
}
void script(Program p)
{
    p.menu()->cmdAnnouncements->click();
    if (p.ctx().announcer->scriptWindow()->isVisible())
        p.ctx().announcer->scriptReturnClick();
}
// A goal of one side entered as far as its confirmation, which shows the
// scorer's season goals, and cancelled there.
void goalOf(Program p, bool home)
{
    p.menu()->cmdGoalScored->click();
    frmGoal* w = p.ctx().scoring->goalWindow();
    (home ? w->optHomeTeam : w->optVisitingTeam)->click();
    if (w->lstGoal->count() > 0)
        w->lstGoal->setCurrentRow(0);
    p.ctx().scoring->cmdReturnClick();
    p.ctx().scoring->verifyCancelClick();
}
void homeGoal(Program p) { goalOf(p, true); }
void visitingGoal(Program p) { goalOf(p, false); }
void shots(Program p)
{
    p.menu()->cmdShotsOnGoal->click();
    p.ctx().shots->cmdReturnClick();
}
void qualityChances(Program p)
{
    p.menu()->cmdScoringChances->click();
    p.ctx().shots->qualityReturnClick();
}
void powerPlays(Program p)
{
    p.menu()->cmdPowerPlays->click();
    p.ctx().powerplay->cmdReturnClick();
}
void gameLog(Program p)
{
    p.menu()->cmdDisplay->click();
    p.ctx().log->cmdReturnClick();
}
// Read by the printouts alone.
void printsOnly(Program) {}

// A file read after the start, and the command that reads it. The rosters
// sheet is printed where the file feeds it.
struct ReadCase {
    const char* name;
    std::string file; // below the working folder
    void (*command)(Program);
    bool rostersSheet = false;
    // Why the sheets cannot show what the file holds, where they cannot.
    const char* notOnTheSheets = nullptr;
    // What the program saves into it of its own when it could not read it
    // since the start, which is then not saved.
    const char* ownValues = nullptr;
};

std::string game(const char* name) { return kGame + name; }

const ReadCase kCases[] = {
    {"home_roster", kTeamsHS + "TF" + kHomeIdentity + " Roster.dat", gameRosters, true},
    {"visiting_roster", kTeamsHS + "TF" + kVisitingIdentity + " Roster.dat", teamRosters, true},
    {"home_head_coach", kCoaches + kHomeIdentity + " headcoach.dat", coaches},
    {"home_assistant_coaches", kCoaches + kHomeIdentity + " assistcoach.dat", coaches},
    // Without the game's teams nothing is printed until they are chosen again.
    {"game_teams", game("TFGameTeams.dat"), teamsWindow, false, "the print commands wait for the teams"},
    {"team_list", game("TFTeams.dat"), teamsWindow},
    {"team_defaults", game("TFTeamDefaults.dat"), teamsWindow},
    {"game_start_time", game("TFGameStartTime.dat"), teamsWindow},
    {"game_end_time", game("TFGameEndTime.dat"), teamsWindow},
    {"team_codes", game("TFTeamCaps.dat"), printsOnly, false, nullptr, "the codes made from the teams"},
    {"team_names", game("TFNoGenderTeams.dat"), printsOnly, false, nullptr, "the names cut from the teams"},
    {"home_starters", game("TFHomeStarters.dat"), gameRostersAndStats},
    {"visiting_starters", game("TFVisitorStarters.dat"), gameRostersAndStats},
    {"home_alternates", game("TFHomeAlternates.dat"), gameRostersAndStats},
    {"visiting_alternates", game("TFVisitorAlternates.dat"), gameRostersAndStats},
    {"player_stats", game("TFPlayerStats.dat"), playerStats},
    {"home_season_goals", game("TFHPlayerStats.dat"), homeGoal},
    {"visiting_season_goals", game("TFVPlayerStats.dat"), visitingGoal},
    {"announcer_script", game("TFAnnouncements.txt"), script},
    {"scoresheet_title", game("TFCurConference.dat"), titles},
    {"title_list", game("TFConferences.dat"), titles},
    {"records", game("TFRecords.dat"), records},
    {"rink_setup", game("TFAttendance.dat"), rinkSetup, false, nullptr, "today's date in the game setup"},
    {"period_lengths", game("TFPerLen.dat"), rinkSetup},
    {"current_period", game("TFPeriodsDefault.dat"), homeGoal},
    {"goalies", game("TFGoalies.dat"), shots},
    {"goalie_shots", game("TFGoalieSOG.dat"), shots},
    {"goalie_decisions", game("TFGoaliesDecisions.dat"), shots},
    {"automatic_goalie_times", game("TFAutoGoalieTimes.dat"), shots},
    {"team_shots", game("TFTeamShots.dat"), printsOnly},
    {"quality_chances", game("TFQualityChances.dat"), qualityChances, false, nullptr, "the totals of an empty sheet"},
    {"power_play_summary", game("TFPowerPlays.dat"), powerPlays},
    {"power_play_copy", game("TFTempPowerPlays.dat"), powerPlays},
    {"power_play_runner", game("TFPowerPlayRunner.dat"), powerPlays},
    {"game_log", game("TFDisplay.dat"), gameLog},
    {"overflow_log", game("TFOverflow.dat"), gameLog},
    {"officials", game("TFOfficials.dat"), officials},
    {"game_referees", game("TFGameReferees.dat"), officials},
    {"game_linesmen", game("TFGameLinesmen.dat"), officials},
    {"game_officials", game("TFGameOfficials.dat"), officials},
    {"coach_list", game("TFCoaches.dat"), coaches},
    {"head_coaches", game("TFGameCoaches.dat"), coaches},
    {"home_assistants", game("TFHAssistC.dat"), coaches},
    {"visiting_assistants", game("TFVAssistC.dat"), coaches},
};

// The words of a data file's values, quotes taken off: the names and
// counts it keeps, as the sheets print them word by word.
std::set<std::string> wordsIn(const std::string& bytes)
{
    std::set<std::string> words;
    std::string word;
    for (char c : bytes + "\n") {
        if (c == ' ' || c == '"' || c == '\r' || c == '\n') {
            if (word.size() >= 2)
                words.insert(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// When the file cannot be read: from before the start, or only from the
// command on, the program holding what it read of it at the start.
enum class Since { TheStart, TheCommand };

class UnreadableFiles : public FirstRunFixture, public ::testing::WithParamInterface<std::tuple<ReadCase, Since>> {
protected:
    void SetUp() override
    {
        firstStart();
        // A game under way: a goal and a penalty in the log, the end time
        // stamped, and the files no first run writes holding known values.
        setGoal(session.gameLog, 0, "1", "4:00", session.teamCodes.HomeTeamCode, "ES", "07 Hunter Voss");
        session.gameLog.cell(0, logcol::GoalAssist1) = "10 Liam Tofte";
        setPenalty(session.gameLog, 1, session.teamCodes.VisitingTeamCode, "04 Tyler Aune", "Trip (2 min)", "1",
            "6:10");
        menu()->cmdDisplay->click();
        ctx().log->cmdReturnClick();
        menu()->cmdStartTime->click();
        menu()->cmdEndTime->click();
        menu()->show();
        // Coaches and officials chosen for the game, into the teams' own files too.
        menu()->cmdCoaches->click();
        frmCoaches* c = ctx().setupLists->coachesWindow();
        for (QPushButton* to : {c->cmdToHCoach, c->cmdToHAssistants, c->cmdToVCoach, c->cmdToVAssistants}) {
            c->lstCoaches->setCurrentRow(0);
            to->click();
        }
        c->cmdReturn->click();
        menu()->cmdOfficials->click();
        frmOfficials* o = ctx().setupLists->officialsWindow();
        for (QPushButton* to : {o->cmdToGameReferees, o->cmdToGameLinesmen}) {
            o->lstOfficials->setCurrentRow(0);
            to->click();
        }
        o->cmdReturn->click();
        std::string counts;
        for (int slot = 0; slot < 44; ++slot)
            counts += "\"" + std::to_string(10 + slot) + "\"\r\n";
        work.write(kGame + "TFPlayerStats.dat", counts);
        work.write(kGame + "TFTempPowerPlays.dat", quotedLines({"2:00", "0:00", "1", "0"}));
        // What a first run would write differently: a script and a player of the game's own.
        work.write(kGame + "TFAnnouncements.txt", quotedLines({"Welcome to the Lakeside Arena"}));
        const std::string homeRoster = kTeamsHS + "TF" + kHomeIdentity + " Roster.dat";
        work.write(homeRoster, work.read(homeRoster) + quotedLines({"31 Ole Haugland    Sr  G"}));
        work.write(kGame + "TFTeamShots.dat", "9\r\n7\r\n8\r\n0\r\n0\r\n6\r\n5\r\n4\r\n0\r\n0\r\n");
        prompts.notices.clear();
        prompts.questions.clear();
    }

    // The program started again over the folder, the row's command run, the
    // sheets printed and the program ended, answering Yes. The files named
    // become unreadable once the program has started, when they are given.
    void run(const ReadCase& c, std::map<Sheet, PrintedSheet>& sheets, std::set<std::string> unreadableNow = {})
    {
        int ended = 0;
        Restarted again(store, clock, prompts, [&ended] { ++ended; });
        if (!unreadableNow.empty())
            files.unreadable = unreadableNow;
        Program p{again.app, prompts};
        FakePrinterDialog dialog;
        dialog.pdfFile = work.path() / "sheet.pdf";
        p.ctx().printerDialog = &dialog;
        c.command(p);
        p.menu()->show();
        sheets[Sheet::Scoresheet] = printSheet(p.app, p.prompts, dialog, Sheet::Scoresheet);
        sheets[Sheet::Lineups] = printSheet(p.app, p.prompts, dialog, Sheet::Lineups);
        if (c.rostersSheet)
            sheets[Sheet::Rosters] = printSheet(p.app, p.prompts, dialog, Sheet::Rosters);
        prompts.answers.assign(10, true);
        p.menu()->cmdEnd->click();
        frmMessageBox2* asked = again.app.menu().noticeWindows().confirmation;
        if (asked && asked->isVisible())
            asked->cmdOK->click();
        prompts.answers.clear();
        EXPECT_EQ(ended, 1) << "the program ends";
    }

    // Nothing was typed or moved in the run: nothing is called not saved but
    // what the program saves of its own, and no refusal is told twice.
    void expectNothingCalledNotSaved(bool ownValues)
    {
        std::set<std::string> told;
        for (const std::string& notice : prompts.notices) {
            if (!ownValues)
                EXPECT_EQ(notice.find("Not saved"), std::string::npos) << notice;
            if (notice.find("left as it is") != std::string::npos)
                EXPECT_TRUE(told.insert(notice).second) << "told twice: " << notice;
        }
        for (const std::string& question : prompts.questions)
            if (!ownValues)
                EXPECT_EQ(question.find("Not saved"), std::string::npos) << question;
    }

    // Every data file but the row's own, by its place below the working folder.
    std::map<std::string, std::string> otherFiles(const std::string& own)
    {
        std::map<std::string, std::string> bytes;
        for (const std::string& file : work.files())
            if (file != own && file.starts_with("app.path TF02/") && !file.ends_with(".bad") && !file.ends_with(".tmp"))
                bytes[file] = work.read(file);
        return bytes;
    }
};

TEST_P(UnreadableFiles, AreLeftAsTheyAreAndLoseNoName)
{
    const auto& [c, since] = GetParam();
    // Run once as it reads, so that what the steps write anyway stands.
    std::map<Sheet, PrintedSheet> readable;
    run(c, readable);
    ASSERT_TRUE(work.exists(c.file)) << c.file;
    const std::string before = work.read(c.file);
    const std::map<std::string, std::string> othersBefore = otherFiles(c.file);

    const std::string fileName = fs::path(c.file).filename().string();
    std::map<Sheet, PrintedSheet> unreadable;
    prompts.notices.clear();
    prompts.questions.clear();
    if (since == Since::TheStart) {
        files.unreadable = {fileName};
        run(c, unreadable);
    } else {
        run(c, unreadable, {fileName});
    }
    files.unreadable.clear();
    expectNothingCalledNotSaved(since == Since::TheStart && c.ownValues);

    EXPECT_EQ(work.read(c.file), before) << "the file is left as it is";
    // No other file loses a word: nothing was written from what the file
    // would have filled as if it were empty.
    const std::map<std::string, std::string> othersAfter = otherFiles(c.file);
    for (const auto& [file, bytes] : othersBefore) {
        auto after = othersAfter.find(file);
        const std::set<std::string> kept = wordsIn(after == othersAfter.end() ? std::string() : after->second);
        for (const std::string& word : wordsIn(bytes))
            EXPECT_TRUE(kept.count(word)) << word << " is lost from " << file;
    }
    if (c.notOnTheSheets)
        return;
    // Nor does a sheet lose a word of the file: it prints it, or refuses to
    // print and names the file.
    for (const auto& [kind, sheet] : readable) {
        const PrintedSheet& now = unreadable[kind];
        if (sheet.words.empty())
            continue;
        if (now.words.empty()) {
            EXPECT_NE(now.refused.find(fileName), std::string::npos)
                << "printed nothing, and names no file it could not read: " << now.refused;
            continue;
        }
        for (const std::string& word : wordsIn(before))
            if (findWords(sheet.words, word))
                EXPECT_TRUE(findWords(now.words, word)) << word << " is lost from sheet " << static_cast<int>(kind);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableFiles,
    ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(Since::TheStart, Since::TheCommand)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name)
            + (std::get<1>(info.param) == Since::TheStart ? "_since_the_start" : "_from_the_command");
    });

} // namespace
} // namespace tf::test
