// The officials the sheets and the announcer print are those the officials
// window shows, at every moment of a run, whatever file of theirs the program
// could not read since the start.
#include "app/main_window.h"
#include "print/checklist_window.h"
#include "print/print_controller.h"
#include "setup/officials_window.h"
#include "setup/setup_lists_controller.h"
#include "teams/announcer_controller.h"
#include "teams/pa_starters_window.h"

#include "support/fake_printer_dialog.h"
#include "support/pdf_text.h"
#include "support/printed_sheet.h"
#include "teams/first_run_fixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <set>

namespace tf::test {
namespace {

// Five officials, each with a distinct name, so a printed name can be traced to exactly one list.
const std::vector<std::string> kNames = {"Adams, Al", "Baker, Bo", "Carter, Cy", "Delgado, Di", "Eddy, Ed"};

enum class Move { None, ToTheGame, Back };
// Where the window stands when the sheets are printed.
enum class Moment { Standing, Returned, OpenedAgain };

// One test case: the game file that cannot be read from the start, what is moved in the window,
// and where the window stands when the sheets are printed.
struct Row {
    const char* refused;
    Move move;
    Moment moment;
};

std::string nameOf(const Row& row)
{
    std::string name = row.refused;
    // For example, "TFOfficials.dat" has 15 characters, so substr(2, 9) leaves "Officials".
    name = name.substr(2, name.size() - 6); // "TFGameReferees.dat" -> "GameReferees"
    name += row.move == Move::None ? "_NoMove" : row.move == Move::ToTheGame ? "_ToTheGame" : "_Back";
    name += row.moment == Moment::Standing ? "_Standing" : row.moment == Moment::Returned ? "_Returned" : "_OpenedAgain";
    return name;
}

// Every combination of three refused files, three moves and three moments: 27 rows.
std::vector<Row> rows()
{
    std::vector<Row> all;
    for (const char* refused : {"TFGameReferees.dat", "TFGameLinesmen.dat", "TFOfficials.dat"})
        for (Move move : {Move::None, Move::ToTheGame, Move::Back})
            for (Moment moment : {Moment::Standing, Moment::Returned, Moment::OpenedAgain})
                all.push_back({refused, move, moment});
    return all;
}

// The sample game, with officials of its own: Adams, Baker and Carter on the
// list, Delgado the referee and Eddy the linesman.
class OfficialsPrinted : public FirstRunFixture, public ::testing::WithParamInterface<Row> {
protected:
    void SetUp() override
    {
        firstStart();
        // Adams, Baker and Carter are the officials list, Delgado the one referee, and Eddy the
        // one linesman. The game's officials file lists the same two with their marks.
        work.write(kGame + "TFOfficials.dat", quotedLines({"Adams, Al", "Baker, Bo", "Carter, Cy"}));
        work.write(kGame + "TFGameReferees.dat", quotedLines({"Delgado, Di"}));
        work.write(kGame + "TFGameLinesmen.dat", quotedLines({"Eddy, Ed"}));
        work.write(kGame + "TFGameOfficials.dat", quotedLines({"(Lin) Eddy, Ed", "(Ref) Delgado, Di"}));
        dialog.pdfFile = work.path() / "sheet.pdf";
    }

    // The officials a printout shows: each of the names, with the mark it is
    // printed with.
    std::set<std::string> printed(Restarted& run, bool scoresheet)
    {
        const PrintedSheet sheet
            = printSheet(run.app, prompts, dialog, scoresheet ? Sheet::Scoresheet : Sheet::Lineups);
        EXPECT_FALSE(sheet.words.empty()) << (scoresheet ? "the scoresheet: " : "the lineups: ") << sheet.refused;
        std::set<std::string> found;
        // Tries each name with each mark, so the set records how an official was printed as well
        // as whether he was printed.
        for (const std::string& name : kNames)
            for (const char* mark : {kRefereeMark, kLinesmanMark})
                if (findWords(sheet.words, mark + name))
                    found.insert(mark + name);
        return found;
    }

    // As the announcer's lineups screen shows them.
    static std::set<std::string> announced(Restarted& run)
    {
        run.app.mainMenu()->cmdStarters->click();
        frmPAStarters* screen = run.ctx().announcer->lineupsWindow();
        std::set<std::string> found;
        for (const std::string& official : entries(screen->lstOfficials))
            found.insert(official);
        screen->cmdReturn->click();
        return found;
    }

    // The game's officials as the window shows them, each with his mark; and
    // every name it lists stands once.
    static std::set<std::string> shown(frmOfficials* w)
    {
        std::set<std::string> game;
        // Starts with the unmarked officials list and adds each game name. After sorting,
        // adjacent_find finds any name that stands twice across the three lists.
        std::vector<std::string> every = entries(w->lstOfficials);
        for (auto [list, mark] : {std::pair{w->lstGameReferees, kRefereeMark}, {w->lstGameLinesmen, kLinesmanMark}})
            for (const std::string& name : entries(list)) {
                game.insert(mark + name);
                every.push_back(name);
            }
        std::sort(every.begin(), every.end());
        EXPECT_EQ(std::adjacent_find(every.begin(), every.end()), every.end()) << "a name stands once";
        return game;
    }

    FakePrinterDialog dialog;
};

TEST_P(OfficialsPrinted, AreThoseTheWindowShows)
{
    const Row& row = GetParam();
    // The refused file stays unreadable for the whole first run, and its bytes are recorded before
    // anything is written.
    files.unreadable = {row.refused};
    std::map<std::string, std::string> before;
    for (const char* name : {"TFOfficials.dat", "TFGameReferees.dat", "TFGameLinesmen.dat", "TFGameOfficials.dat"})
        before[name] = file(name);
    {
    Restarted run(store, clock, prompts);
    run.ctx().printerDialog = &dialog;
    SetupListsController& lists = *run.ctx().setupLists;
    frmMain* menu = run.app.mainMenu();

    // Before the window's first opening.
    const std::set<std::string> atFirst = printed(run, false);
    menu->cmdOfficials->click();
    EXPECT_EQ(shown(lists.officialsWindow()), atFirst) << "before the first opening";
    // Whichever file is refused, the first run shows Delgado and Eddy, as TFGameOfficials.dat
    // records them.
    EXPECT_EQ(atFirst, (std::set<std::string>{"(Lin) Eddy, Ed", "(Ref) Delgado, Di"}))
        << "a file refused since the start takes its officials from the game's officials";

    frmOfficials* w = lists.officialsWindow();
    // A refused TFOfficials.dat moves through the referees list, the same as a refused referees
    // file.
    const bool referees = std::string(row.refused) != "TFGameLinesmen.dat";
    QListWidget* game = referees ? w->lstGameReferees : w->lstGameLinesmen;
    if (row.move == Move::ToTheGame) {
        // Baker is missing from the list only when TFOfficials.dat could not be read; he is added
        // through the window so he can be moved.
        if (w->lstOfficials->findItems("Baker, Bo", Qt::MatchExactly).isEmpty()) {
            // A list that could not be read shows none: he is added first.
            w->cmdWishAdd->click();
            w->txtNewOfficial->setText("Baker, Bo");
            w->cmdAddOfficial->click();
        }
        w->lstOfficials->setCurrentItem(w->lstOfficials->findItems("Baker, Bo", Qt::MatchExactly).value(0));
        (referees ? w->cmdToGameReferees : w->cmdToGameLinesmen)->click();
        ASSERT_TRUE(!game->findItems("Baker, Bo", Qt::MatchExactly).isEmpty());
    } else if (row.move == Move::Back) {
        // Each game list holds a single name, so moving row 0 back leaves it empty.
        game->setCurrentRow(0);
        (referees ? w->cmdFromGameReferees : w->cmdFromGameLinesmen)->click();
        ASSERT_EQ(game->count(), 0);
    }
    if (row.moment != Moment::Standing) {
        // Clears notices and saves so that only what Return does is checked.
        prompts.notices.clear();
        files.saves.clear();
        w->cmdReturn->click();
        ASSERT_EQ(lists.officialsWindow(), nullptr);
        if (row.move == Move::None) {
            EXPECT_TRUE(prompts.notices.empty()) << "nothing moved, nothing told: " << prompts.notices.front();
            EXPECT_TRUE(files.saves.empty()) << "nothing moved, nothing saved: " << files.saves.begin()->first;
            for (const auto& [name, bytes] : before)
                if (name != row.refused)
                    EXPECT_EQ(file(name), bytes) << name << ": nothing moved, nothing written";
        }
        if (row.moment == Moment::OpenedAgain)
            menu->cmdOfficials->click();
    }

    const std::set<std::string> scoresheet = printed(run, true);
    const std::set<std::string> lineups = printed(run, false);
    const std::set<std::string> announcer = announced(run);
    // Reopens the window if Return closed it, so its lists can be read.
    if (!lists.officialsWindow())
        menu->cmdOfficials->click();
    const std::set<std::string> inTheWindow = shown(lists.officialsWindow());
    EXPECT_EQ(scoresheet, inTheWindow) << "the scoresheet";
    EXPECT_EQ(lineups, inTheWindow) << "the lineups sheet";
    EXPECT_EQ(announcer, inTheWindow) << "the announcer";

    // Queues one yes answer for any prompt the closing asks.
    prompts.answers = {true};
    lists.officialsWindow()->cmdReturn->click();
    menu->cmdEnd->click();
    // Makes the refused file readable again so it can be compared with its bytes from before the
    // run.
    files.unreadable.clear();
    EXPECT_EQ(file(row.refused), before[row.refused]) << "the file that could not be read is as it was";
    }

    // At the next start with every file readable, the game's officials
    // agree with the referees' and linesmen's files, and no name is lost.
    Restarted next(store, clock, prompts);
    next.app.mainMenu()->cmdOfficials->click();
    frmOfficials* again = next.ctx().setupLists->officialsWindow();
    std::set<std::string> listed;
    for (QListWidget* list : {again->lstOfficials, again->lstGameReferees, again->lstGameLinesmen})
        for (const std::string& name : entries(list))
            listed.insert(name);
    // Every one of the five names must turn up in exactly one of the three lists, whatever was
    // moved or refused in the first run.
    EXPECT_EQ(listed, std::set<std::string>(kNames.begin(), kNames.end())) << "every name, each once";
    std::string agreeing;
    for (const std::string& official : entries(again->List1))
        agreeing += "\"" + official + "\"\r\n";
    // The game's officials file must match, line for line, the marked list the window shows.
    EXPECT_EQ(file("TFGameOfficials.dat"), agreeing);
}

INSTANTIATE_TEST_SUITE_P(
    Officials, OfficialsPrinted, ::testing::ValuesIn(rows()), [](const auto& info) { return nameOf(info.param); });

} // namespace
} // namespace tf::test
