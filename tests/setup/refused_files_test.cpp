// What the scorekeeper is told of a coach's, an official's or a title's file
// that cannot be read, or is damaged: each refusal once, of what is not on
// the disk only, and never after a file took a name that another keeps.
#include "app/main_window.h"
#include "core/notice_windows.h"
#include "setup/coaches_window.h"
#include "setup/officials_window.h"
#include "setup/setup_lists_controller.h"
#include "setup/titles_window.h"

#include "support/fake_printer_dialog.h"
#include "support/pdf_text.h"
#include "support/printed_sheet.h"
#include "teams/first_run_fixture.h"

#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace tf::test {
namespace {

const std::string kCoaches = "app.path TF02/Game/Coaches/HS/";
const std::string kHomeIdentity = "Wolf Lake Falls Boys H.S. RS";
const std::string kHomeHeadFile = kCoaches + kHomeIdentity + " headcoach.dat";
const std::string kHomeAssistantsFile = kCoaches + kHomeIdentity + " assistcoach.dat";

// The sample game, with a home head coach on every file and two coaches on
// the master list.
class RefusedFiles : public FirstRunFixture {
protected:
    void SetUp() override
    {
        firstStart();
        work.write(kGame + "TFCoaches.dat", quotedLines({"Aune, Peter", "Berg, Lars"}));
        work.write(kGame + "TFGameCoaches.dat", quotedLines({"Halvorsen, Greta", ""}));
        work.write(kGame + "TFHAssistC.dat", "");
        work.write(kHomeHeadFile, quotedLines({"Halvorsen, Greta"}));
        work.write(kHomeAssistantsFile, "");
        dialog.pdfFile = work.path() / "sheet.pdf";
    }

    // The notices told since the last look that say this.
    std::vector<std::string> told(const std::string& words)
    {
        std::vector<std::string> found;
        for (const std::string& notice : prompts.notices)
            if (notice.find(words) != std::string::npos)
                found.push_back(notice);
        prompts.notices.clear();
        return found;
    }

    // Ends the program as the scorekeeper does, answering Yes; the question
    // it asked.
    std::string end(Restarted& run)
    {
        prompts.questions.clear();
        prompts.answers = {true};
        run.app.mainMenu()->cmdEnd->click();
        std::string asked = prompts.questions.empty() ? std::string() : prompts.questions.back();
        frmMessageBox2* confirmation = run.app.menu().noticeWindows().confirmation;
        if (confirmation && confirmation->isVisible()) {
            asked = confirmation->Label1->text().toStdString();
            confirmation->cmdOK->click();
        }
        return asked;
    }

    static void choose(QListWidget* list, const std::string& name)
    {
        list->setCurrentItem(list->findItems(QString::fromStdString(name), Qt::MatchExactly).value(0));
    }

    FakePrinterDialog dialog;
};

// The home team's own head-coach file cannot be read; an assistant moved
// changes nothing of the head coach, so nothing says he is not saved.
TEST_F(RefusedFiles, AMoveThatLeavesTheHeadCoachAsHeWasDoesNotCallHimNotSaved)
{
    files.unreadable = {kHomeIdentity + " headcoach.dat"};
    const std::string headBefore = work.read(kHomeHeadFile);
    {
        Restarted run(store, clock, prompts);
        run.ctx().printerDialog = &dialog;
        run.app.mainMenu()->cmdCoaches->click();
        frmCoaches* w = run.ctx().setupLists->coachesWindow();
        EXPECT_EQ(entries(w->lstHomeCoach), std::vector<std::string>{"Halvorsen, Greta"});
        EXPECT_EQ(told("headcoach.dat").size(), 1u) << "told once that it cannot be read";
        choose(w->lstCoaches, "Aune, Peter");
        w->cmdToHAssistants->click();
        w->cmdReturn->click();
        const PrintedSheet sheet = printSheet(run.app, prompts, dialog, Sheet::Lineups);
        EXPECT_TRUE(findWords(sheet.words, "Halvorsen, Greta"));
        printSheet(run.app, prompts, dialog, Sheet::Scoresheet);
        EXPECT_EQ(told("Not saved"), std::vector<std::string>{}) << "at the move, the Return or the printouts";
        const std::string asked = end(run);
        EXPECT_EQ(asked.find("Not saved"), std::string::npos) << asked;
    }
    files.unreadable.clear();
    EXPECT_EQ(work.read(kHomeHeadFile), headBefore);
    EXPECT_EQ(work.read(kHomeAssistantsFile), quotedLines({"Aune, Peter"}));
    EXPECT_EQ(work.read(kGame + "TFHAssistC.dat"), quotedLines({"Aune, Peter"}));
    EXPECT_EQ(work.read(kGame + "TFCoaches.dat"), quotedLines({"Berg, Lars"}));
}

// The referees' file cannot be read: a referee moved back to the master list
// is refused before any file is written, and the refusal is told once.
TEST_F(RefusedFiles, AMoveAFileCannotTakeIsRefusedBeforeAnyFileIsWritten)
{
    work.write(kGame + "TFOfficials.dat", quotedLines({"Adams, Al"}));
    work.write(kGame + "TFGameReferees.dat", quotedLines({"Delgado, Di"}));
    work.write(kGame + "TFGameLinesmen.dat", "");
    work.write(kGame + "TFGameOfficials.dat", quotedLines({"(Ref) Delgado, Di"}));
    files.unreadable = {"TFGameReferees.dat"};
    {
        Restarted run(store, clock, prompts);
        run.ctx().printerDialog = &dialog;
        prompts.notices.clear();
        files.saves.clear();
        run.app.mainMenu()->cmdOfficials->click();
        frmOfficials* w = run.ctx().setupLists->officialsWindow();
        choose(w->lstGameReferees, "Delgado, Di");
        w->cmdFromGameReferees->click();
        EXPECT_TRUE(files.saves.empty()) << files.saves.begin()->first << " was written";
        EXPECT_EQ(told("Not saved: the referees of the game").size(), 1u);
        w->cmdReturn->click();
        printSheet(run.app, prompts, dialog, Sheet::Scoresheet);
        printSheet(run.app, prompts, dialog, Sheet::Lineups);
        EXPECT_EQ(told("Not saved"), std::vector<std::string>{}) << "told at the move, not again";
        EXPECT_TRUE(files.savesOf("TFOfficials.dat").empty()) << "the master list never took her";
        const std::string asked = end(run);
        EXPECT_NE(asked.find("Not saved: the referees of the game"), std::string::npos) << "the ending names it";
    }
    files.unreadable.clear();
    EXPECT_EQ(work.read(kGame + "TFOfficials.dat"), quotedLines({"Adams, Al"}));
    EXPECT_EQ(work.read(kGame + "TFGameReferees.dat"), quotedLines({"Delgado, Di"}));
}

// The title list becomes unreadable after the start read it: the window
// shows the titles the start read, and its Return says nothing is lost.
TEST_F(RefusedFiles, TitlesWhoseFileBecomesUnreadableKeepWhatTheStartRead)
{
    work.write(kGame + "TFConferences.dat", quotedLines({"Lake Conference", "River League"}));
    Restarted run(store, clock, prompts);
    files.unreadable = {"TFConferences.dat"};
    prompts.notices.clear();
    run.app.mainMenu()->cmdConferences->click();
    frmConferences* w = run.ctx().setupLists->titlesWindow();
    EXPECT_EQ(entries(w->lstConferences), (std::vector<std::string>{"Lake Conference", "River League"}));
    w->cmdReturn->click();
    EXPECT_EQ(told("Not saved"), std::vector<std::string>{});
    files.unreadable.clear();
    EXPECT_EQ(work.read(kGame + "TFConferences.dat"), quotedLines({"Lake Conference", "River League"}));
}

// A team's own coach files that are readable but damaged, first read by the
// Coaches window: kept aside before anything replaces them, and the game's
// coaches stay on every file and on the sheet.
TEST_F(RefusedFiles, ADamagedTeamCoachFileIsKeptAsideAndLosesNoCoach)
{
    work.write(kGame + "TFHAssistC.dat", quotedLines({"Aune, Peter", "Berg, Lars"}));
    work.write(kGame + "TFCoaches.dat", "");
    const std::string damagedHead = "Halvorsen, Greta\r\n"; // a line not in quotes
    const std::string damagedAssistants = "\"Aune, Peter\"\r\nBerg, Lars\r\n";
    work.write(kHomeHeadFile, damagedHead);
    work.write(kHomeAssistantsFile, damagedAssistants);
    {
        Restarted run(store, clock, prompts);
        run.ctx().printerDialog = &dialog;
        const PrintedSheet sheet = printSheet(run.app, prompts, dialog, Sheet::Scoresheet);
        ASSERT_FALSE(sheet.words.empty()) << sheet.refused;
        EXPECT_TRUE(findWords(sheet.words, "Halvorsen, Greta")) << "the head coach on the sheet";
        const PrintedSheet lineups = printSheet(run.app, prompts, dialog, Sheet::Lineups);
        for (const char* coach : {"Halvorsen, Greta", "Aune, Peter", "Berg, Lars"})
            EXPECT_TRUE(findWords(lineups.words, coach)) << coach << " on the lineups sheet";
        const std::string asked = end(run);
        EXPECT_EQ(asked.find("Not saved"), std::string::npos) << asked;
    }
    EXPECT_EQ(work.read(kHomeHeadFile + ".bad"), damagedHead) << "kept aside";
    EXPECT_EQ(work.read(kHomeAssistantsFile + ".bad"), damagedAssistants);
    EXPECT_EQ(work.read(kHomeHeadFile), quotedLines({"Halvorsen, Greta"}));
    EXPECT_EQ(work.read(kHomeAssistantsFile), quotedLines({"Aune, Peter", "Berg, Lars"}));
    EXPECT_EQ(work.read(kGame + "TFGameCoaches.dat"), quotedLines({"Halvorsen, Greta", ""}));
    EXPECT_EQ(work.read(kGame + "TFHAssistC.dat"), quotedLines({"Aune, Peter", "Berg, Lars"}));
}

} // namespace
} // namespace tf::test
