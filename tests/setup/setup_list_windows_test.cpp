/*
 * Drives the officials, coaches, titles and records setup windows through their buttons and lists,
 * the way a scorekeeper would, and checks what each window shows and which game files it leaves
 * behind. Each test first writes its data files under kGame, then calls begin() to start the
 * program over them, and reaches the windows through the SetupListsController. A menu button is
 * painted yellow before its window opens, so the light blue it gets on the window's return can be
 * seen. Expected file contents are built with quotedLines, which gives one quoted text per line.
 */
#include "core/window_style.h"
#include "setup/coaches_window.h"
#include "setup/officials_window.h"
#include "setup/records_window.h"
#include "setup/setup_lists_controller.h"
#include "setup/titles_window.h"
#include "support/app_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tf {
namespace {

using test::quotedLines;
using test::repeatLine;

const std::string kGame = "app.path TF02/Game/";
const std::string kCoachFolder = "app.path TF02/Game/Coaches/Ban/";
// Both team names end in a blank. The coach file paths below add these names whole, so
// kCoachFolder + kHome + " headcoach.dat" has two blanks before headcoach.dat.
const std::string kHome = "Moose River Boys Bant A ";
const std::string kVisitors = "Wolf Lake Falls Boys Bant A ";

// Returns the row of the first item whose text matches exactly, or -1 when nothing matches, which
// includes an empty list.
int indexOf(QListWidget* box, const QString& text)
{
    for (int i = 0; i < box->count(); ++i)
        if (box->item(i)->text() == text)
            return i;
    return -1;
}

QStringList entries(QListWidget* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->item(i)->text();
    return out;
}

class SetupListWindowsTest : public test::AppFixture {
protected:
    // The empty override replaces AppFixture's SetUp, so the program starts only when a test calls
    // begin(), after the test has written its files.
    void SetUp() override {}

    // Starts the program over the files each test has written: the game's
    // officials and coaches are read at the start.
    void begin()
    {
        startProgramWithTeams();
        // The coach files are named after these full names, trailing blank included. teamNames
        // holds the shorter names that the labels show, as in "Moose River Head Coach(es)".
        session.gameTeams.HomeTeam = kHome;
        session.gameTeams.VisitingTeam = kVisitors;
        session.teamNames = {"Moose River", "Wolf Lake Falls"};
    }

    SetupListsController& lists() { return *ctx().setupLists; }
    std::string file(const std::string& name) { return work.read(kGame + name); }

    // Picks an entry as the user would before pressing a button.
    void pick(QListWidget* box, const QString& text)
    {
        int row = indexOf(box, text);
        ASSERT_GE(row, 0) << text.toStdString();
        box->setCurrentRow(row);
    }

    // The step waits in yellow until its window's return.
    void markToDo(QPushButton* menuButton) { app.menu().paintButton(menuButton, ui::kYellow); }
    // True when the button has the light blue that a window's return gives a step painted yellow
    // by markToDo.
    static bool isLightBlue(QPushButton* menuButton)
    {
        return ui::buttonColor(menuButton) == ui::kLightBlue;
    }
};

TEST_F(SetupListWindowsTest, OfficialsMovesAndReturn)
{
    // The master list holds an empty line and a lower-case name. The window drops the empty line
    // and sorts without regard to case, so "ames, Bo" comes before "Cole, Ty".
    work.write(kGame + "TFOfficials.dat", quotedLines({"Cole, Ty", "", "ames, Bo", "Dunn, Al", "Egan, Ed"}));
    begin();
    markToDo(menu()->cmdOfficials);
    app.menu().cmdOfficialsClick();
    frmOfficials* w = lists().officialsWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->Label1->isVisible());
    EXPECT_FALSE(w->txtNewOfficial->isVisible());
    EXPECT_EQ(entries(w->lstOfficials), (QStringList{"ames, Bo", "Cole, Ty", "Dunn, Al", "Egan, Ed"}));

    // Dunn is moved before ames, yet the referees' file lists ames first, because the game lists
    // are also written sorted.
    for (const char* name : {"Dunn, Al", "ames, Bo"}) {
        pick(w->lstOfficials, name);
        w->cmdToGameReferees->click();
    }
    pick(w->lstOfficials, "Cole, Ty");
    w->cmdToGameLinesmen->click();
    EXPECT_EQ(file("TFGameReferees.dat"), quotedLines({"ames, Bo", "Dunn, Al"}));
    EXPECT_EQ(file("TFGameLinesmen.dat"), quotedLines({"Cole, Ty"}));
    // The combined file puts each name's role in front of it and sorts the result, so the one
    // linesman comes before both referees.
    EXPECT_EQ(file("TFGameOfficials.dat"), quotedLines({"(Lin) Cole, Ty", "(Ref) ames, Bo", "(Ref) Dunn, Al"}));
    EXPECT_EQ(file("TFOfficials.dat"), quotedLines({"Egan, Ed"})) << "a move writes the list it left too";

    // A third referee is refused with a notice, and a move with nothing selected gets its own
    // notice; neither one changes the master list.
    pick(w->lstOfficials, "Egan, Ed");
    w->cmdToGameReferees->click();
    w->lstOfficials->clearSelection();
    w->cmdToGameLinesmen->click();
    EXPECT_EQ(prompts.notices, (std::vector<std::string>{"You Are Limited to 2 Referees", "No Official Selected"}));
    EXPECT_EQ(entries(w->lstOfficials), QStringList{"Egan, Ed"});

    // Removing answered with No keeps the name; adding writes the master list.
    pick(w->lstOfficials, "Egan, Ed");
    w->cmdDelete->click();
    EXPECT_EQ(prompts.questions, std::vector<std::string>{"Are you sure you want to permanently delete Egan, Ed ?"});
    EXPECT_EQ(entries(w->lstOfficials), QStringList{"Egan, Ed"});
    const QSize size = w->size();
    w->cmdWishAdd->click();
    // Lets pending layout changes take effect before the size is compared.
    QApplication::processEvents();
    EXPECT_EQ(w->size(), size) << "the list makes room for the entry; the window keeps its size";
    EXPECT_TRUE(w->txtNewOfficial->isVisible());
    EXPECT_TRUE(w->cmdAddOfficial->isVisible());
    EXPECT_FALSE(w->cmdWishAdd->isVisible());
    // The blanks around the typed name are trimmed before it is stored, which gives "Fay, Jo" in
    // the file.
    w->txtNewOfficial->setText("  Fay, Jo ");
    w->cmdAddOfficial->click();
    EXPECT_EQ(file("TFOfficials.dat"), quotedLines({"Egan, Ed", "Fay, Jo"}));
    EXPECT_TRUE(w->txtNewOfficial->text().isEmpty());

    w->cmdReturn->click();
    // After the return, officialsWindow() gives null, so w is fetched anew after the next menu
    // click.
    EXPECT_EQ(lists().officialsWindow(), nullptr) << "closed by its return";
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_TRUE(isLightBlue(menu()->cmdOfficials));
    EXPECT_EQ(file("TFOfficials.dat"), quotedLines({"Egan, Ed", "Fay, Jo"}));
    EXPECT_EQ(file("TFGameOfficials.dat"), quotedLines({"(Lin) Cole, Ty", "(Ref) ames, Bo", "(Ref) Dunn, Al"}));

    // The next opening shows them again: Clear, then Return.
    app.menu().cmdOfficialsClick();
    w = lists().officialsWindow();
    EXPECT_FALSE(w->txtNewOfficial->isVisible());
    EXPECT_EQ(entries(w->lstGameReferees), (QStringList{"ames, Bo", "Dunn, Al"}));
    // Clear puts every game official back on the master list, which the return saves with all five
    // names sorted. It leaves the three game files with no bytes at all.
    w->cmdReset->click();
    w->cmdReturn->click();
    EXPECT_EQ(file("TFOfficials.dat"), quotedLines({"ames, Bo", "Cole, Ty", "Dunn, Al", "Egan, Ed", "Fay, Jo"}));
    for (const char* name : {"TFGameReferees.dat", "TFGameLinesmen.dat", "TFGameOfficials.dat"})
        EXPECT_EQ(file(name), "") << name;
}

TEST_F(SetupListWindowsTest, CoachesComeFromTheTeamsOwnFiles)
{
    // The game files hold names from an earlier game. The window must show the teams' own coach
    // files instead of these.
    work.write(kGame + "TFCoaches.dat", quotedLines({"Hart, Bo", "Nash, Lu", "Ross, Di"}));
    work.write(kGame + "TFGameCoaches.dat", quotedLines({"Game, Only", "Gray, Kim"}));
    work.write(kGame + "TFHAssistC.dat", quotedLines({"Game, Assistant"}));
    work.write(kCoachFolder + kHome + " headcoach.dat", quotedLines({"Hart, Bo"}));
    work.write(kCoachFolder + kHome + " assistcoach.dat", quotedLines({"Able, Al"}));
    begin();
    markToDo(menu()->cmdCoaches);
    app.menu().cmdCoachesClick();
    frmCoaches* w = lists().coachesWindow();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Label1->text(), "Moose River Head Coach(es)");
    EXPECT_EQ(w->Label2->text(), "Wolf Lake Falls Head Coach(es)");
    EXPECT_EQ(entries(w->lstHomeCoach), QStringList{"Hart, Bo"});
    EXPECT_EQ(entries(w->lstHomeAssistants), QStringList{"Able, Al"});
    EXPECT_TRUE(entries(w->lstVisitingCoach).isEmpty()) << "the visitors' first game: no files yet";
    EXPECT_EQ(entries(w->lstCoaches), (QStringList{"Hart, Bo", "Nash, Lu", "Ross, Di"}));

    // A second head coach is refused and nothing is uploaded.
    const std::string visitingHead = kCoachFolder + kVisitors + " headcoach.dat";
    // The home team already has Hart as head coach, so a second one is refused, and the refusal
    // creates no visiting team file.
    pick(w->lstCoaches, "Nash, Lu");
    w->cmdToHCoach->click();
    EXPECT_EQ(prompts.notices.back(),
        "You Are Limited to 1 Head Coach.  However, You May Enter 2 Coaches on the Same Line as Co-coaches.");
    EXPECT_FALSE(work.exists(visitingHead));
    // No selection is answered and the teams' files are written all the same.
    w->lstCoaches->clearSelection();
    w->cmdToVAssistants->click();
    EXPECT_EQ(prompts.notices.back(), "No Coach Selected");
    // Nothing was moved, yet the visiting head coach file now exists with a single empty quoted
    // line.
    EXPECT_EQ(work.read(visitingHead), quotedLines({""}));

    pick(w->lstCoaches, "Ross, Di");
    w->cmdToVCoach->click();
    pick(w->lstCoaches, "Nash, Lu");
    w->cmdToVAssistants->click();
    EXPECT_EQ(work.read(visitingHead), quotedLines({"Ross, Di"}));
    EXPECT_EQ(work.read(kCoachFolder + kVisitors + " assistcoach.dat"), quotedLines({"Nash, Lu"}));

    w->cmdAddCoach->click();
    w->txtAddCoach->setText("Young, Cy");
    w->cmdAdd->click();
    w->cmdReturn->click();
    EXPECT_TRUE(isLightBlue(menu()->cmdCoaches));
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_EQ(file("TFCoaches.dat"), quotedLines({"Hart, Bo", "Young, Cy"}));
    // TFGameCoaches holds one line per team: the home head coach first, then the visiting one.
    EXPECT_EQ(file("TFGameCoaches.dat"), quotedLines({"Hart, Bo", "Ross, Di"}));
    EXPECT_EQ(file("TFHAssistC.dat"), quotedLines({"Able, Al"}));
    EXPECT_EQ(file("TFVAssistC.dat"), quotedLines({"Nash, Lu"}));
    EXPECT_EQ(session.headCoaches.VisitingHeadCoach, "Ross, Di");

    // Each opening hides the hint and empties the name box; Clear and Return
    // then empty the game files and both teams' files. Hart stays listed once.
    w->txtAddCoach->setText("typed");
    app.menu().cmdCoachesClick();
    EXPECT_FALSE(w->Label5->isVisible());
    EXPECT_TRUE(w->txtAddCoach->text().isEmpty());
    w->cmdReset->click();
    w->cmdReturn->click();
    // Clear brings every coach back to the master list. Hart was already on it and is not added a
    // second time.
    EXPECT_EQ(file("TFCoaches.dat"), quotedLines({"Able, Al", "Hart, Bo", "Nash, Lu", "Ross, Di", "Young, Cy"}));
    // After Clear, each team's head coach file keeps one empty quoted line, while the assistant
    // files are left with no bytes.
    EXPECT_EQ(file("TFGameCoaches.dat"), quotedLines({"", ""}));
    EXPECT_EQ(file("TFHAssistC.dat"), "");
    EXPECT_EQ(work.read(kCoachFolder + kHome + " headcoach.dat"), quotedLines({""}));
    EXPECT_EQ(work.read(kCoachFolder + kVisitors + " assistcoach.dat"), "");
}

TEST_F(SetupListWindowsTest, TitleChosenAddedRemovedAndSaved)
{
    // begin() runs before the title files are written, so the window reads them when it opens.
    begin();
    work.write(kGame + "TFConferences.dat", quotedLines({"West Conference", "", "east Conference"}));
    work.write(kGame + "TFCurConference.dat", quotedLines({"Old Cup"}));
    markToDo(menu()->cmdConferences);
    app.menu().cmdConferencesClick();
    frmConferences* w = lists().titlesWindow();
    ASSERT_NE(w, nullptr);
    // The label shows the current title from TFCurConference.dat even though that title is not in
    // the list.
    EXPECT_EQ(w->lblConference->text(), "Old Cup");
    EXPECT_EQ(entries(w->lstConferences), (QStringList{"east Conference", "West Conference"}));
    EXPECT_FALSE(w->txtNewConf->isVisible());

    pick(w->lstConferences, "West Conference");
    EXPECT_EQ(w->lblConference->text(), "West Conference");

    w->cmdAddConf->click();
    w->txtNewConf->setText("   ");
    w->cmdAdd->click();
    EXPECT_EQ(prompts.notices, std::vector<std::string>{"Please Enter Conference, League or Tournament"});
    w->txtNewConf->setText("Metro Cup");
    w->cmdAdd->click();
    EXPECT_EQ(file("TFConferences.dat"), quotedLines({"east Conference", "Metro Cup", "West Conference"}));
    EXPECT_EQ(w->lblConference->text(), "West Conference") << "adding does not choose";

    // Removing the chosen title keeps it as the game's title.
    prompts.answers = {true};
    pick(w->lstConferences, "West Conference");
    w->cmdDelConf->click();
    EXPECT_EQ(entries(w->lstConferences), (QStringList{"east Conference", "Metro Cup"}));
    w->cmdReturn->click();
    EXPECT_EQ(lists().titlesWindow(), nullptr);
    EXPECT_TRUE(isLightBlue(menu()->cmdConferences));
    EXPECT_EQ(file("TFConferences.dat"), quotedLines({"east Conference", "Metro Cup"}));
    // The deleted title stays the current one: the return writes it to TFCurConference.dat and to
    // the session's scoresheet title.
    EXPECT_EQ(file("TFCurConference.dat"), quotedLines({"West Conference"}));
    EXPECT_EQ(session.ScoresheetTitle, "West Conference");
}

TEST_F(SetupListWindowsTest, RecordsTypedClearedAndSaved)
{
    begin();
    // Eighteen text lines, all empty except the first and the last, one for each txtHTOW box in
    // order.
    std::vector<std::string> lines(18);
    lines[0] = "12";
    lines[17] = "Pike Lake";
    DataWriter out;
    for (const auto& line : lines)
        out.text(line);
    work.write(kGame + "TFRecords.dat", out.bytes());
    markToDo(menu()->cmdNext);
    app.menu().cmdNextClick();
    frmRecord* w = lists().recordsWindow();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->txtHTOW[0]->text(), "12");
    EXPECT_EQ(w->txtHTOW[17]->text(), "Pike Lake");
    EXPECT_EQ(w->lblHomeTeamRecord->text(), "Moose River");
    EXPECT_EQ(w->lblVisitingTeam->text(), "Wolf Lake Falls");

    auto* box = find<QLineEdit>(w, "txtHTOW(13)");
    box->setText("Tue, Jan 16, 2018");
    // setText does not emit textEdited, which Qt sends only for user edits, so the signal is
    // raised by hand the way typing would raise it.
    emit box->textEdited(box->text());
    w->cmdReturn->click();
    // The return only hides the records window, so w stays usable for the next opening.
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(isLightBlue(menu()->cmdNext));
    lines[13] = "Tue, Jan 16, 2018";
    out = DataWriter();
    for (const auto& line : lines)
        out.text(line);
    EXPECT_EQ(file("TFRecords.dat"), out.bytes());

    markToDo(menu()->cmdNext);
    app.menu().cmdNextClick();
    EXPECT_EQ(w->txtHTOW[13]->text(), "Tue, Jan 16, 2018");
    w->cmdClear->click();
    EXPECT_TRUE(w->txtHTOW[0]->text().isEmpty());
    // Clear empties the boxes but writes nothing until the return.
    EXPECT_EQ(file("TFRecords.dat"), out.bytes()) << "saved at the return";
    w->cmdReturn->click();
    EXPECT_EQ(file("TFRecords.dat"), repeatLine("\"\"", 18));
    EXPECT_TRUE(isLightBlue(menu()->cmdNext));
}

TEST_F(SetupListWindowsTest, AppliedTeamNamesReachTheCoachesAndRecordsWindows)
{
    begin();
    // Applies the team names to both windows without opening either one. Here the coaches labels
    // read "Head Coach", without the "(es)" that appears when the window opens.
    lists().ShowTeamNames();
    EXPECT_EQ(lists().coachesWindow()->Label1->text(), "Moose River Head Coach");
    EXPECT_EQ(lists().coachesWindow()->Label2->text(), "Wolf Lake Falls Head Coach");
    frmRecord* records = lists().recordsWindow();
    EXPECT_EQ(records->lblHomeTeamRecord->text(), "Moose River");
    EXPECT_EQ(records->lblVisitingTeamRecord->text(), "Wolf Lake Falls");
    EXPECT_EQ(records->lblHomeTeam->text(), "Moose River");
    EXPECT_EQ(records->lblVisitingTeam->text(), "Wolf Lake Falls");
    EXPECT_FALSE(records->isVisible());
}

} // namespace
} // namespace tf
