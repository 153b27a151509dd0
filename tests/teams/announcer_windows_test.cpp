/*
 * Drives the announcer's three windows through their buttons on the sample game of a first start:
 * player statistics, the public-address lineups screen and the announcements script. Each test
 * opens a window from the main menu, changes its widgets, then reads back widget text, geometry or
 * the files saved in the game folder. Several tests show that saves made elsewhere reach an
 * announcer screen that is loaded but hidden, and that a screen never shown is not built by them.
 * The script's text and chosen font are followed through loading, unloading and a restart on the
 * same store.
 */
#include "teams/announcements_window.h"
#include "teams/announcer_controller.h"
#include "teams/pa_starters_window.h"
#include "teams/roster_controller.h"
#include "teams/roster_window.h"
#include "teams/starters_window.h"
#include "teams/stats_window.h"
#include "teams/teams_controller.h"

#include "app/application.h"
#include "core/facility.h"
#include "core/window_style.h"
#include "setup/game_setup_window.h"
#include "setup/setup_controller.h"
#include "setup/setup_lists_controller.h"
#include "support/drawn_text.h"
#include "teams/first_run_fixture.h"

#include <QApplication>
#include <QFontDialog>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace tf {
namespace {

using test::entries;
using test::kMooseRiver;
using test::kWolfLakeFalls;
using test::lineupLines;
using test::lines;
using test::quotedLines;
using test::repeatLine;

// The sample game of a first start: Moose River at Wolf Lake Falls, with
// their game rosters.
class AnnouncerWindows : public test::FirstRunFixture {
protected:
    // Each test begins from a completed first start; the notices that start raised are dropped, so
    // prompts hold only what the test's own steps cause.
    void SetUp() override
    {
        firstStart();
        prompts.notices.clear();
    }

    // Dereferences the context's announcer pointer without a check, so it is called only after
    // SetUp's first start.
    AnnouncerController& announcer() { return *ctx().announcer; }
    static QString text(const QLabel* label) { return label->text(); }

    // The game's officials, as the officials window leaves them.
    void setOfficials(const std::vector<std::string>& referees, const std::vector<std::string>& linesmen)
    {
        // Stores the referees and linesmen as sorted lists, then RebuildGameOfficials builds from
        // them the officials the lineups screen lists; two referees and one linesman give the
        // three entries checked later.
        OfficialsLists& officials = session.setup.officials;
        officials.lstGameReferees = SortedList(referees);
        officials.lstGameLinesmen = SortedList(linesmen);
        RebuildGameOfficials(officials);
    }
};

TEST_F(AnnouncerWindows, PlayerStatsShowTheGameRostersAndSaveTheCountsOnReturn)
{
    // Three quoted values seed the first three count boxes: slot 0 shows 4, slot 1 stays empty and
    // slot 2 shows 1.
    work.write(test::kGame + "TFPlayerStats.dat", quotedLines({"4", "", "1"}));
    menu()->cmdStats->click();
    frmStats* w = announcer().statsWindow();
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(text(w->lblHomeTeam), "Wolf Lake Falls");
    EXPECT_EQ(text(w->lblVisitingTeam), "Moose River");
    // Six visiting starters followed by 04, the first visiting alternate, which lands in slot 6
    // right after the starters.
    const auto visitors = lineupLines(kMooseRiver, {"01", "02", "03", "10", "12", "14", "04"});
    const auto home = lineupLines(kWolfLakeFalls, {"01", "03"});
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_EQ(text(w->Label2[k]).toStdString(), visitors[k]) << k;
    EXPECT_EQ(text(w->Label2[6]).toStdString(), visitors[6]) << "the first visiting alternate";
    // The home side starts at slot 22: its six starters fill 22 to 27, and its first alternate,
    // 03, sits in 28.
    EXPECT_EQ(text(w->Label2[22]).toStdString(), home[0]);
    EXPECT_EQ(text(w->Label2[28]).toStdString(), home[1]);
    EXPECT_EQ(text(w->Label2[42]), "") << "fourteen alternates fill 28 to 41";
    EXPECT_EQ(w->Text1[0]->text(), "4");
    EXPECT_EQ(w->Text1[2]->text(), "1");

    // One count is typed into the first home slot and one is cleared, so the saved file has to
    // show both a new value and an emptied one.
    w->Text1[22]->setText("123");
    w->Text1[0]->clear();
    w->cmdReturn->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_EQ(ui::buttonColor(menu()->cmdStats), ui::kLightBlue);
    // The file holds one quoted line per slot, 44 in all: slots 0 and 1 empty, 1 in slot 2, 19
    // empty lines up to slot 21, 123 in slot 22, then 21 empty lines for slots 23 to 43.
    EXPECT_EQ(file("TFPlayerStats.dat"), repeatLine("\"\"", 2) + "\"1\"\r\n" + repeatLine("\"\"", 19) + "\"123\"\r\n"
            + repeatLine("\"\"", 21));
    // Only the opening of each side's player file is compared: its first quoted line, up to the
    // carriage return.
    EXPECT_EQ(file("TFHPlayerStats.dat").substr(0, 19), "\"01 Micah T    23\"\r");
    EXPECT_EQ(file("TFVPlayerStats.dat").substr(0, 17), "\"01 Evan Li    \"\r");
}

TEST_F(AnnouncerWindows, GameRosterSavesCopyTheirPlayersIntoTheStatisticsWindow)
{
    // The statistics window is left by its return but still read below, so the game rosters'
    // change has to reach it while it is hidden.
    menu()->cmdStats->click();
    frmStats* stats = announcer().statsWindow();
    stats->cmdReturn->click();
    // Slots 29 and 41 are the home side's second and last alternates; their old text shows which
    // way the list moves.
    const QString oldSlot29 = stats->Label2[29]->text();
    const QString oldSlot41 = stats->Label2[41]->text();

    // The home team's first alternate moves back to the roster list.
    menu()->cmdStartingLineups->click();
    frmStarters* rosters = ctx().rosters->startersWindow();
    rosters->lstHomeAlternates->setCurrentRow(0);
    // Sending the first home alternate back to the roster must shift every later alternate up one
    // slot.
    rosters->cmdFromHAlternates->click();
    EXPECT_EQ(stats->Label2[28]->text(), oldSlot29) << "the alternates moved up a slot";
    EXPECT_EQ(stats->Label2[40]->text(), oldSlot41);
    // The shift does not empty slot 41, so slots 40 and 41 both show the old last alternate.
    EXPECT_EQ(stats->Label2[41]->text(), oldSlot41) << "the slot after the last alternate keeps its player";
}

TEST_F(AnnouncerWindows, LineupsScreenShowsBothTeamsInLargeType)
{
    // The records file is written before the screen opens; the record labels checked below are
    // filled from it.
    work.write(test::kGame + "TFRecords.dat",
        quotedLines({"7", "2", "1", "3", "1", "0", "5", "5", "0", "10", "4", "1", "H", "", "", "A", "", ""}));
    // The game's officials and coaches, as their windows leave them.
    setOfficials({"Cole, Al", "Dahl, Cy"}, {"Ames, Bo"});
    session.setup.coaches.lstHomeCoach = SortedList({"Halvorsen, Greta"});
    session.setup.coaches.lstVisitingCoach = SortedList({"Brekke, Martin"});
    menu()->cmdStarters->click();
    frmPAStarters* w = announcer().lineupsWindow();
    ASSERT_TRUE(w->isVisible());
    // The screen opens with its return focused, so Enter leaves it.
    EXPECT_EQ(w->focusWidget(), w->cmdReturn);

    EXPECT_EQ(entries(w->lstVPAStarters), lineupLines(kMooseRiver, {"01", "02", "03", "10", "12", "14"}))
        << "starting order, goaltender first";
    EXPECT_EQ(entries(w->lstHPAStarters), lineupLines(kWolfLakeFalls, {"01", "05", "11", "12", "14", "15"}));
    // The starters are drawn at 24 points.
    EXPECT_EQ(w->lstHPAStarters->font().pointSizeF(), 24);
    EXPECT_EQ(entries(w->Label3), (std::vector<std::string>{"G", "LD", "RD", "LW", "RW", "C"}));
    EXPECT_EQ(text(w->lblVTeam), "Moose River");
    EXPECT_EQ(text(w->lblHTeam), "Wolf Lake Falls");
    EXPECT_EQ(text(w->lblVCoach), "Brekke, Martin");
    EXPECT_EQ(text(w->lblHCoach), "Halvorsen, Greta");
    // The records are read from the labels in a fixed order: the visiting conference record from
    // labels 8, 7, 6 and the home overall record from 3, 4, 5, joined with dashes.
    QString visitingConference = text(w->lblRecords[8]) + "-" + text(w->lblRecords[7]) + "-" + text(w->lblRecords[6]);
    QString homeOverall = text(w->lblRecords[3]) + "-" + text(w->lblRecords[4]) + "-" + text(w->lblRecords[5]);
    EXPECT_EQ(visitingConference, "10-4-1");
    EXPECT_EQ(homeOverall, "7-2-1");
    EXPECT_EQ(entries(w->lstOfficials).size(), 3u);
    // Kept so the list drawn after a fourth official is added can be compared against it.
    const int shortOfficials = w->lstOfficials->height();

    // Laid out whole: every starter's line shows whole in its list (smaller
    // where the screen is narrower than the screen is built for), left to
    // right in the order visitors, positions, home team.
    QImage shot = w->grab().toImage();
    // The grab renders the whole window, so the rows below are checked as drawn rather than as
    // stored.
    EXPECT_EQ(shot.size(), w->size());
    for (QListWidget* list : {w->lstVPAStarters, w->lstHPAStarters}) {
        // Nothing of a row may be cut.
        const std::vector<test::DrawnRow> rows =
            test::drawnRows(list, [](const std::string& entry) { return NamedText{{entry}}; });
        EXPECT_EQ(rows.size(), 6u);
        for (const test::DrawnRow& row : rows)
            EXPECT_EQ(row.text.toStdString(), row.entry.toStdString());
    }
    // The visitors' list ends left of the position column, which ends left of the home list; the
    // column's top is level with the visitors' list.
    EXPECT_LT(w->lstVPAStarters->geometry().right(), w->Label3->geometry().left());
    EXPECT_LT(w->Label3->geometry().right(), w->lstHPAStarters->geometry().left());
    EXPECT_EQ(w->Label3->y(), w->lstVPAStarters->y());

    // A fourth official makes the list taller at the next showing; a game
    // roster save while the screen is loaded keeps its starters in step.
    w->cmdReturn->click();
    EXPECT_FALSE(w->isVisible());
    // There are four officials now; the list height has to be worked out again when the screen
    // next shows.
    setOfficials({"Cole, Al", "Dahl, Cy"}, {"Ames, Bo", "Bo, Di"});
    menu()->cmdStarters->click();
    w = announcer().lineupsWindow();
    EXPECT_GT(w->lstOfficials->height(), shortOfficials);
    // Taking out the sixth home starter in the game rosters while the lineups screen is open drops
    // its home list to five.
    ctx().rosters->startersWindow()->lstHomeStarters->setCurrentRow(5);
    ctx().rosters->startersWindow()->cmdFromHStarters->click();
    EXPECT_EQ(entries(w->lstHPAStarters).size(), 5u);
}

TEST_F(AnnouncerWindows, TeamsAndCoachesKeepTheLoadedScreenInStep)
{
    // Head coaches, then home assistants with an empty middle line, then one visiting assistant,
    // as the coaches files hold them.
    work.write(test::kGame + "TFGameCoaches.dat", quotedLines({"Halvorsen, Greta", "Brekke, Martin"}));
    work.write(test::kGame + "TFHAssistC.dat", quotedLines({"Olsen, Ty", "", "Berg, Al"}));
    work.write(test::kGame + "TFVAssistC.dat", quotedLines({"Nygaard, Ed"}));
    // Home and visitors are swapped, so a later apply visibly changes the team labels.
    std::swap(session.gameTeams.HomeTeam, session.gameTeams.VisitingTeam);

    // A screen never shown is not built to be written into.
    ctx().teams->ApplyTeamSelection();
    ctx().setupLists->reloadCoaches();
    ctx().setupLists->SaveCoaches();
    // Applying the teams, then reloading and saving the coaches, must not build the lineups
    // screen, which was never shown.
    EXPECT_FALSE(announcer().isLineupsLoaded());

    // Loaded behind the script, out of sight.
    menu()->cmdStarters->click();
    frmPAStarters* w = announcer().lineupsWindow();
    w->cmdAnnouncements->click();
    announcer().scriptWindow()->cmdReturn->click();
    ASSERT_TRUE(announcer().isLineupsLoaded());
    // The lists and labels are emptied, so what the coach steps write into them can be seen.
    for (QListWidget* list : {w->lstHAssistants, w->lstVAssistants})
        list->clear();
    w->lblHCoach->clear();
    w->lblVCoach->clear();

    // Loading the coaches refills the assistants, their empty lines left out;
    // saving them also sets the head coaches.
    ctx().setupLists->LoadCoaches();
    EXPECT_EQ(entries(w->lstHAssistants), (std::vector<std::string>{"Berg, Al", "Olsen, Ty"}));
    EXPECT_EQ(entries(w->lstVAssistants), (std::vector<std::string>{"Nygaard, Ed"}));
    EXPECT_EQ(text(w->lblHCoach), "");
    w->lstHAssistants->clear();
    // Saving refills the cleared home assistants and also writes both head coach labels.
    ctx().setupLists->SaveCoaches();
    EXPECT_EQ(entries(w->lstHAssistants), (std::vector<std::string>{"Berg, Al", "Olsen, Ty"}));
    EXPECT_EQ(text(w->lblHCoach), "Halvorsen, Greta");
    EXPECT_EQ(text(w->lblVCoach), "Brekke, Martin");

    // Applying the teams again, home and visitors swapped back.
    ASSERT_EQ(text(w->lblHTeam), "Moose River");
    // The earlier swap left Moose River as home; swapping back and applying again updates the
    // hidden screen's team labels without showing it.
    std::swap(session.gameTeams.HomeTeam, session.gameTeams.VisitingTeam);
    ctx().teams->ApplyTeamSelection();
    EXPECT_EQ(text(w->lblHTeam), "Wolf Lake Falls");
    EXPECT_EQ(text(w->lblVTeam), "Moose River");
    EXPECT_FALSE(w->isVisible()) << "kept in step, not shown";
}

TEST_F(AnnouncerWindows, ShowingTheScriptUnloadsTheGameRostersAndKeepsThem)
{
    // A starter taken out, then the roster window reached from the game
    // rosters: their window stays hidden without its return.
    menu()->cmdStartingLineups->click();
    frmStarters* rosters = ctx().rosters->startersWindow();
    // The sixth home starter is taken out, then the roster window is reached from the game
    // rosters, which stay loaded but hidden because they were left without their own return.
    rosters->lstHomeStarters->setCurrentRow(5);
    rosters->cmdFromHStarters->click();
    rosters->cmdAddHomePlayer->click();
    ctx().rosters->rosterWindow()->cmdReturn->click();
    ASSERT_TRUE(ctx().rosters->isStartersWindowLoaded());

    menu()->cmdStarters->click();
    // Showing the script from the lineups screen unloads the game rosters.
    announcer().lineupsWindow()->cmdAnnouncements->click();
    EXPECT_FALSE(ctx().rosters->isStartersWindowLoaded());
    EXPECT_TRUE(announcer().scriptWindow()->isVisible());

    announcer().scriptWindow()->cmdReturn->click();
    // Reopened, the game rosters still lack the starter taken out: five home starters, six
    // visiting, fourteen home alternates, and the home starters file matches the list.
    menu()->cmdStartingLineups->click();
    rosters = ctx().rosters->startersWindow();
    const auto starters = lineupLines(kWolfLakeFalls, {"01", "05", "11", "12", "14"});
    EXPECT_EQ(entries(rosters->lstHomeStarters), starters);
    EXPECT_EQ(rosters->lstVisitorStarters->count(), 6);
    EXPECT_EQ(rosters->lstHomeAlternates->count(), 14);
    EXPECT_EQ(file("TFHomeStarters.dat"), lines(starters));
}

// The script a first run stores; later tests compare the saved file against it to show that
// nothing new was saved.
const char* const kStartingText =
    "Type and save any pre-game or game-time announcements for the public address announcer in this window.  You "
    "may also copy and paste a script from another source.";

TEST_F(AnnouncerWindows, ScriptOpensWithTheTextOfTheFirstRun)
{
    // The first start's return from the script unloaded it, so the window is built afresh when the
    // menu opens it.
    EXPECT_FALSE(announcer().isScriptLoaded()) << "the first run's return unloaded it";
    menu()->cmdAnnouncements->click();
    frmAnnouncements* w = announcer().scriptWindow();
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->Text1->toPlainText(), kStartingText);
    // The label is drawn in pure green: full green channel, no red or blue.
    EXPECT_EQ(w->Label3->palette().color(QPalette::WindowText), QColor(0, 255, 0));
}

TEST_F(AnnouncerWindows, BothReadyMadeScriptsForTheSampleGame)
{
    // The conference named in the script is read from this file.
    work.write(test::kGame + "TFCurConference.dat", quotedLines({"Non-Conference"}));
    // The rink name the script uses is taken from the game setup's RinkTimeAtt box at index 1.
    ctx().setup->gameSetup()->RinkTimeAtt[1]->setText("Lakeside Arena");
    // The clock's hour chooses the greeting: hour 19 gives Evening, and hour 13 below gives
    // Afternoon.
    clock.time.hour = 19; // 7:05:32 PM
    menu()->cmdAnnouncements->click();
    frmAnnouncements* w = announcer().scriptWindow();

    // The league word comes from the facility's city line, which the main
    // menu carries; the program's facility is in no state with a league word.
    EXPECT_EQ(menu()->Label15->text().toStdString(), kFacility.cityLine);
    // The high school script fills the box from the game's teams, rink, conference and time of
    // day; its text is compared whole, spacing and spelling included.
    w->cmdhsscript->click();
    EXPECT_EQ(w->Text1->toPlainText().toStdString(),
        " Good Evening Hockey Fans.... and Welcome to the Lakeside Arena ...where this Evening, the Wolf Lake "
        "Falls____________ are hosting the ____________ from Moose River in Non-Conference Boys High School hockey.   "
        "Before this game begins, we offer a few reminders.  First... .   All school policies and regulations must "
        "be followed by all persons in attendance.  In conjuction with City Ordinaces and  High School League Rules "
        "and Regulations... Alcoholic beverages may NOT be consumed in the arena or on its outer premisis, and there "
        "is to be NO SMOKING or use of any tobacco products in the arena. Please watch out for flying pucks..... and "
        "for the saftey of the players...please...do not throw any objects  onto the ice at any time.... "
        "And.....of course...as always....GOOD SPORTSMANSHIP is expected from all fans and participants!!!  We "
        "'Thank You' for your cooperation!!!    Please enjoy the game...as...we will soon be getting ready to drop "
        "the puck!!!  Starting lineups & National Anthem (?)........  LET'S PLAY HOCKEY!!!!!  ");

    clock.time.hour = 13; // 1:05:32 PM
    w->cmdTournamentScript->click();
    EXPECT_EQ(w->Text1->toPlainText().toStdString(),
        "Good Afternoon Hockey Fans.... and Welcome to the Lakeside Arena ...where this Afternoon, Wolf Lake Falls "
        "is hosting Moose River in the Non-Conference.   Before this game begins, we offer a few reminders.  "
        "First....    Alcoholic beverages may NOT be consumed in the arena or on its outer premisis, and there is to "
        "be NO SMOKING or use of any tobacco products in the arena.  Please watch out for flying pucks..... and for "
        "the saftey of the players...please...do not throw any objects  onto the ice at any time....  "
        "And.....of course...as always....GOOD SPORTSMANSHIP is expected from all fans and participants!!!   We "
        "'Thank You' for your cooperation!!!    Please enjoy the game...as...we will soon be getting ready to drop "
        "the puck!!!  Starting lineups & National Anthem (?)........  LET'S PLAY HOCKEY!!!!! ");
    // Neither script button saves; the file still holds the first run's text.
    EXPECT_EQ(file("TFAnnouncements.txt"), quotedLines({kStartingText})) << "nothing saved yet";
}

TEST_F(AnnouncerWindows, AScriptWithQuotesAndLinesIsReadBackWholeAfterARestart)
{
    // A leading quote, doubled quotes inside, a blank line and a final line holding one quote
    // exercise the file's quoting.
    const QString typed = "\"Welcome\" to the \"\"rink\"\"!\n\nLine three, \"quoted\"\n\"";
    menu()->cmdAnnouncements->click();
    announcer().scriptWindow()->Text1->setPlainText(typed);
    announcer().scriptWindow()->cmdReturn->click();
    EXPECT_FALSE(announcer().isScriptLoaded());
    EXPECT_TRUE(menu()->isVisible());
    // Written as one quoted field: every quote doubled, the text wrapped in quotes, each newline
    // turned into CR LF; the last line's single quote becomes two, plus the closing one, before
    // the final CR LF.
    EXPECT_EQ(file("TFAnnouncements.txt"),
        "\"\"\"Welcome\"\" to the \"\"\"\"rink\"\"\"\"!\r\n\r\nLine three, \"\"quoted\"\"\r\n\"\"\"\r\n");

    // The program started again on the same folder.
    Session again;
    // A fresh Session over the same store, clock and prompts stands for a new start; reading the
    // file back must give the typed text unchanged.
    Application restarted{again, store, clock, prompts, [] {}};
    restarted.start();
    restarted.proceed();
    restarted.menu().cmdAnnouncementsClick();
    EXPECT_EQ(restarted.context().announcer->scriptWindow()->Text1->toPlainText(), typed);
}

TEST_F(AnnouncerWindows, ClearThenReturnStoresAnEmptyScript)
{
    menu()->cmdAnnouncements->click();
    // Clear only empties the box; the file keeps its text until the return saves, after which it
    // holds one quoted empty line.
    announcer().scriptWindow()->cmdClear->click();
    EXPECT_EQ(file("TFAnnouncements.txt"), quotedLines({kStartingText})) << "the clear saves nothing";
    announcer().scriptWindow()->cmdReturn->click();
    EXPECT_EQ(file("TFAnnouncements.txt"), quotedLines({""}));
}

TEST_F(AnnouncerWindows, AChosenFontLastsWhileTheWindowStaysLoaded)
{
    QFont presetSeen;
    // The chooser is injected, so no dialog opens: it records the preset it is offered and answers
    // with a 30-point italic, non-bold font.
    announcer().setFontChooser([&presetSeen](QWidget*, const QFont& preset) -> std::optional<QFont> {
        presetSeen = preset;
        QFont chosen("Liberation Sans");
        chosen.setPointSizeF(30);
        chosen.setItalic(true);
        chosen.setBold(false);
        return chosen;
    });
    menu()->cmdAnnouncements->click();
    frmAnnouncements* w = announcer().scriptWindow();
    const QFont original = w->Text1->font();
    // The script's starting size; it is compared exactly again after the window is reopened.
    EXPECT_EQ(original.pointSizeF(), 16.8);
    w->cmdfonts->click();
    // The preset is the box's current font: its face, its size, bold and not italic.
    EXPECT_EQ(presetSeen.family().toStdString(), "Liberation Serif") << "the face the script is drawn in";
    EXPECT_EQ(presetSeen.pointSizeF(), original.pointSizeF());
    EXPECT_TRUE(presetSeen.bold());
    EXPECT_FALSE(presetSeen.italic());
    EXPECT_EQ(w->Text1->font().pointSizeF(), 30);
    EXPECT_TRUE(w->Text1->font().italic());
    EXPECT_FALSE(w->Text1->font().bold());

    // Kept under the lineups screen, and shown again from it with its font.
    w->Command1->click();
    // Command1 leaves the script for the lineups screen without unloading it, so the same window
    // comes back still in the chosen font.
    EXPECT_TRUE(announcer().lineupsWindow()->isVisible());
    announcer().lineupsWindow()->cmdAnnouncements->click();
    EXPECT_EQ(announcer().scriptWindow(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Text1->font().pointSizeF(), 30);

    // Gone once the window is left.
    announcer().setFontChooser([](QWidget*, const QFont&) { return std::optional<QFont>(); });
    // The chooser now returns no font, which the window takes as a cancel.
    w->cmdfonts->click();
    EXPECT_EQ(w->Text1->font().pointSizeF(), 30) << "cancelling keeps the font";
    // Returning unloads the window, so the next one starts at 16.8 points again.
    w->cmdReturn->click();
    menu()->cmdAnnouncements->click();
    EXPECT_EQ(announcer().scriptWindow()->Text1->font().pointSizeF(), 16.8);
}

// The platform's own font chooser, opened over the script and accepted as
// it opened: the script is drawn as before, in its face, boldness and slant,
// and at its size within half a point; after a font was chosen on purpose,
// the chooser opens on that font.
TEST_F(AnnouncerWindows, TheFontChooserOpensOnTheScriptsFont)
{
    menu()->cmdAnnouncements->click();
    frmAnnouncements* w = announcer().scriptWindow();
    QFont opened;
    QFont pick; // what to choose in the chooser; its preset when empty
    // A zero-interval timer fires inside the chooser's modal loop, finds the dialog as the active
    // modal widget and answers it; firings before the dialog is up do nothing.
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* chooser = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        if (!chooser)
            return;
        // Stopped first, so only one chooser is answered, and a timer still active afterwards
        // means no chooser was shown.
        answer.stop();
        EXPECT_EQ(chooser->parentWidget(), w);
        opened = chooser->currentFont();
        // A default-constructed font marks no pick, so the chooser is accepted on the font it
        // opened with.
        if (pick != QFont())
            chooser->setCurrentFont(pick);
        chooser->accept();
    });
    auto acceptTheChooser = [&] {
        // QFontInfo reports the font the system actually resolved, so face, boldness and slant are
        // compared as drawn rather than as requested.
        const QFontInfo before(w->Text1->font());
        const double size = w->Text1->font().pointSizeF();
        answer.start();
        w->cmdfonts->click();
        // Inside the lambda, an ASSERT returns from the lambda only; the caller's later checks
        // still run.
        ASSERT_FALSE(answer.isActive()) << "the chooser was not shown";
        const QFontInfo after(w->Text1->font());
        EXPECT_EQ(QFontInfo(opened).family().toStdString(), before.family().toStdString());
        EXPECT_EQ(after.family().toStdString(), before.family().toStdString());
        EXPECT_EQ(after.bold(), before.bold());
        EXPECT_EQ(after.italic(), before.italic());
        EXPECT_NEAR(w->Text1->font().pointSizeF(), size, 0.5);
    };

    {
        SCOPED_TRACE("the script's first font");
        acceptTheChooser();
        EXPECT_EQ(QFontInfo(w->Text1->font()).family().toStdString(), "Liberation Serif");
        EXPECT_TRUE(QFontInfo(w->Text1->font()).bold());
    }
    // A 20-point italic Liberation Sans is chosen in the real chooser; clearing the pick
    // afterwards makes the next opening be accepted unchanged, which shows it opens on that font.
    pick = QFont("Liberation Sans", 20);
    pick.setItalic(true);
    answer.start();
    w->cmdfonts->click();
    pick = QFont();
    {
        SCOPED_TRACE("a font chosen on purpose");
        acceptTheChooser();
        EXPECT_EQ(QFontInfo(w->Text1->font()).family().toStdString(), "Liberation Sans");
        EXPECT_FALSE(QFontInfo(w->Text1->font()).bold());
        EXPECT_TRUE(QFontInfo(w->Text1->font()).italic());
        EXPECT_EQ(w->Text1->font().pointSizeF(), 20);
    }
}

TEST_F(AnnouncerWindows, ShowingTheLineupsFromTheScriptSavesItFirst)
{
    menu()->cmdAnnouncements->click();
    frmAnnouncements* w = announcer().scriptWindow();
    // Command1 must save the text to the file and to the session before hiding the script and
    // showing the lineups.
    w->Text1->setPlainText("Anthem at 7");
    w->Command1->click();
    EXPECT_EQ(file("TFAnnouncements.txt"), quotedLines({"Anthem at 7"}));
    EXPECT_EQ(session.AnnouncerScript, "Anthem at 7");
    frmPAStarters* lineups = announcer().lineupsWindow();
    EXPECT_TRUE(lineups->isVisible());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(entries(lineups->lstHPAStarters).size(), 6u);
}

TEST_F(AnnouncerWindows, AMissingScriptFileIsWrittenAnewBeforeAnythingOpens)
{
    // The session holds a script while its file is missing, so the first use has to write the file
    // from memory.
    session.AnnouncerScript = "In memory";
    std::filesystem::remove(work.path() / "app.path TF02/Game/TFAnnouncements.txt");
    // The first click only rewrites the file and leaves the window unbuilt; the second click opens
    // it with that text.
    menu()->cmdAnnouncements->click();
    EXPECT_FALSE(announcer().isScriptLoaded()) << "the first use writes the file only";
    EXPECT_EQ(file("TFAnnouncements.txt"), quotedLines({"In memory"}));
    menu()->cmdAnnouncements->click();
    ASSERT_TRUE(announcer().isScriptLoaded());
    EXPECT_EQ(announcer().scriptWindow()->Text1->toPlainText(), "In memory");
    announcer().scriptWindow()->cmdReturn->click();

    // The same from the lineups screen, which stays as it was.
    std::filesystem::remove(work.path() / "app.path TF02/Game/TFAnnouncements.txt");
    // From the lineups screen the missing file is written first in the same way: the lineups stay
    // shown, and only a second click shows the script.
    menu()->cmdStarters->click();
    announcer().lineupsWindow()->cmdAnnouncements->click();
    EXPECT_TRUE(announcer().lineupsWindow()->isVisible());
    EXPECT_FALSE(announcer().isScriptLoaded());
    announcer().lineupsWindow()->cmdAnnouncements->click();
    EXPECT_TRUE(announcer().scriptWindow()->isVisible());
}

} // namespace
} // namespace tf
