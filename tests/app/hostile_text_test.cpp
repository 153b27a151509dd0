/*
 * Runs every pair of a box and a hostile text as one parameterised case. The first index picks a
 * Box from boxes() and the second picks a HostileText. Each Box couples a member function that
 * drives the windows to type the text, one that reads it back after a restart, and a function that
 * gives the refusal message expected, if any. The typing methods call snapshot() just before the
 * storing button, so a refusal can be checked against unchanged files. An accepted text is instead
 * compared after a Restarted run over the same store, clock and prompts. Each case ends by
 * checking the files and folders the run created.
 */
#include "app/new_game.h"
#include "core/characters.h"
#include "log/game_log_window.h"
#include "log/log_controller.h"
#include "powerplay/power_play_controller.h"
#include "powerplay/power_play_window.h"
#include "setup/coaches_window.h"
#include "setup/officials_window.h"
#include "setup/records_window.h"
#include "setup/setup_lists_controller.h"
#include "setup/titles_window.h"
#include "teams/announcements_window.h"
#include "teams/announcer_controller.h"
#include "teams/first_run_fixture.h"
#include "teams/roster_controller.h"
#include "teams/roster_window.h"
#include "teams/team_selection.h"
#include "teams/teams_controller.h"
#include "teams/teams_window.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>

// Hostile texts typed into every box whose text reaches a file: each is
// stored and comes back whole after the program is started again, or is
// refused with a message where it is typed and leaves every file as it was.
// Nothing is ever written outside the data folder.

namespace tf {
namespace {

namespace fs = std::filesystem;
using test::Restarted;

// name labels the test case and is the key that the refusal functions look up.
struct HostileText {
    const char* name;
    std::string text;
};

// "Ann Lee" has 7 characters and each " Zed" adds 4, so 7 + 4×2498 = 9999. The next append reaches
// 10003, and the cut to 10000 keeps only its leading blank, which is then turned into 'x'.
std::string longText()
{
    std::string text = "Ann Lee";
    while (text.size() < 10000)
        text += " Zed";
    text.resize(10000);
    if (text.back() == ' ')
        text.back() = 'x';
    return text;
}

// None starts or ends with a blank, which the boxes trim.
const std::vector<HostileText>& hostileTexts()
{
    // Built once, on first use. The order of the entries fixes the second parameter index and the
    // order of the test cases.
    static const std::vector<HostileText> texts = {
        {"Quotes", "Ann \"Ace\" O\"\"Lee\""},
        {"LineBreaks", "Ann\r\nLee\nRow\rEnd"},
        {"Slashes", "Ann\\Lee/Row"},
        {"DotDot", "..Ann Lee.."},
        {"ControlCharacters", "Ann\x01\x1b\x7f\tLee"},
        {"TenThousandCharacters", longText()},
        {"NonAscii", "\xc3\x85sa \xc3\x96" "berg-\xc3\x91\xc3\xba\xc3\xb1" "ez \xe6\x9d\x8e \xf0\x9f\x8f\x92"},
        {"TwoCharactersQuote", "\"7"},
        {"TwoCharactersNonAscii", "\xc3\x96" "7"},
    };
    return texts;
}

// fromStdString reads the bytes as UTF-8 and toStdString writes UTF-8, so valid UTF-8 passes
// through both unchanged.
QString qs(const std::string& text) { return QString::fromStdString(text); }
std::string str(const QString& text) { return text.toStdString(); }

// Returns the matching entry itself, so a comparison with the typed text succeeds. Otherwise it
// returns a message with every entry in brackets, which then shows in the failing comparison; an
// empty list gives the bare prefix.
std::string entryOrAll(const QListWidget* list, const std::string& text)
{
    std::string all;
    for (int i = 0; i < list->count(); ++i) {
        std::string entry = str(list->item(i)->text());
        if (entry == text)
            return entry;
        all += "[" + entry + "]";
    }
    return "not listed; the list holds " + all;
}

// Fixed values for the other half of a roster line, while the hostile text goes into one field.
const std::string kNumberTyped = "07";
const std::string kNameTyped = "Ann Lee";

// Declared ahead because Box holds pointers to its member functions.
class HostileTextTest;

// A box that reaches a file: how the scorekeeper fills it (returning the text
// the box holds afterwards, before anything is saved), how its text is read
// back after a restart, and the message it answers a text with, if any.
struct Box {
    const char* name;
    // Called on the fixture through ->*; returns what the box holds right after the storing
    // button.
    std::string (HostileTextTest::*type)(const std::string& text);
    std::string (HostileTextTest::*readBack)(Restarted& again);
    // Returns the exact message expected for a text, or nullopt when the text must be stored.
    std::function<std::optional<std::string>(const HostileText&)> refusal;
};

// Used for every box that accepts all the hostile texts.
std::optional<std::string> storesEverything(const HostileText&) { return std::nullopt; }

// The parameter is a pair of a box index and a text index.
class HostileTextTest : public test::FirstRunFixture,
                        public ::testing::WithParamInterface<std::tuple<std::size_t, std::size_t>> {
public:
    // The file contents taken by snapshot(); after a refusal they must equal the contents at the
    // end.
    std::map<std::string, std::string> beforeTyping;
    // Taken after the first start, so entries made by that start are not blamed on the typed text.
    std::set<std::string> outsideBefore;

    void SetUp() override
    {
        firstStart();
        // Messages from the first start are dropped, so any later notice belongs to the text
        // typed.
        prompts.notices.clear();
        outsideBefore = entriesOutside();
    }

    // What lies beside the working folder and in the folder the tests run in.
    std::set<std::string> entriesOutside() const
    {
        std::set<std::string> out;
        // The parent of the working folder and the current folder, listed one level deep as full
        // path strings.
        for (const fs::path& folder : {work.path().parent_path(), fs::current_path()})
            for (const auto& entry : fs::directory_iterator(folder))
                out.insert(entry.path().string());
        return out;
    }

    // Taken right before the button that stores the text is pressed.
    void snapshot() { beforeTyping = work.contents(); }

    // An empty game log is announced over a disabled window until its OK.
    void closeEmptyLogNotice()
    {
        // Clicks the notice's first push button. A missing or hidden notice is left alone.
        if (QWidget* notice = ctx().powerplay->notice(); notice && notice->isVisible())
            notice->findChild<QPushButton*>()->click();
    }

    static void setLine(QLineEdit* box, const std::string& text)
    {
        box->setText(qs(text));
        // setText does not emit textEdited, so it is emitted by hand for the window to react as it
        // does to typing.
        emit box->textEdited(box->text());
    }

    // Team name: added to the team list, then applied as the visitors, which
    // names their roster and coach files.
    std::string typeTeamName(const std::string& text)
    {
        menu()->cmdTeams->click();
        frmTeams* w = ctx().teams->window();
        w->cmdWishAddTeam->click();
        w->txtAddTeam->setText(qs(text));
        snapshot();
        w->cmdAddTeam->click();
        // Read from the box after Add. If the team is not in the list, this is what the case
        // compares against.
        std::string held = str(w->txtAddTeam->text());
        const auto& list = session.teamList;
        auto added = std::find(list.begin(), list.end(), text);
        if (added != list.end()) {
            w->optVisitingTeam->click();
            // The team's position in session.teamList is used as the row to select.
            ctx().teams->lstSelectTeamsClick(static_cast<int>(added - list.begin()));
            w->cmdReturnMain->click();
            EXPECT_NE(app.menu().newGameQuestions().newGameWindow(), nullptr) << "asked: clear the game?";
            // Declines clearing the game, so the team is applied and the other game data stays.
            app.menu().newGameQuestions().cmdNotClearClick();
            held = text;
        }
        return held;
    }
    std::string readTeamName(Restarted& again)
    {
        // The roster file name is built from the visitors' identity, and TeamName(identity,
        // "Boys") is what must equal the typed name.
        const std::string identity = again.session.gameTeams.VisitingTeam;
        EXPECT_TRUE(work.exists(test::kTeamsHS + "TF" + identity + " Roster.dat")) << "the visitors' roster file";
        const auto& list = again.session.teamList;
        EXPECT_NE(std::find(list.begin(), list.end(), TeamName(identity, "Boys")), list.end()) << "listed";
        return TeamName(identity, "Boys");
    }

    frmRosters* typeRosterEntry(const std::string& number, const std::string& name)
    {
        menu()->cmdRosters->click();
        frmRosters* w = ctx().rosters->rosterWindow();
        w->txtNewNo->setText(qs(number));
        w->txtNewPlayer->setText(qs(name));
        // Grade and position are fixed so that editRosterEntry can check that they come back too.
        w->lstGrade->setCurrentItem(w->lstGrade->findItems("Fr", Qt::MatchExactly).front());
        w->lstPosition->setCurrentItem(w->lstPosition->findItems("Defense", Qt::MatchExactly).front());
        snapshot();
        w->cmdAddToRoster->click();
        return w;
    }
    // The player's line taken out for editing fills the boxes again.
    frmRosters* editRosterEntry(Restarted& again, const std::string& lineStart)
    {
        again.app.menu().cmdRostersClick();
        frmRosters* w = again.ctx().rosters->rosterWindow();
        for (int i = 0; i < w->lstRoster->count(); ++i) {
            // A roster line starts with the number, a blank and the name. For example, number "07"
            // with name "Ann Lee" gives "07 Ann Lee".
            if (str(w->lstRoster->item(i)->text()).starts_with(lineStart)) {
                w->lstRoster->setCurrentRow(i);
                w->cmdEdit->click();
                EXPECT_EQ(str(w->lstGrade->currentItem()->text()), "Fr");
                EXPECT_EQ(str(w->lstPosition->currentItem()->text()), "Defense");
                return w;
            }
        }
        // Returning nullptr makes the readers return an empty string, so the comparison fails as
        // well.
        ADD_FAILURE() << "no roster line starts with " << lineStart;
        return nullptr;
    }

    std::string typeRosterName(const std::string& text)
    {
        typeRosterEntry(kNumberTyped, text);
        return text;
    }
    std::string readRosterName(Restarted& again)
    {
        // The hostile name follows the fixed number "07" and a blank.
        frmRosters* w = editRosterEntry(again, kNumberTyped + " " + typedText());
        if (!w)
            return {};
        EXPECT_EQ(str(w->txtNewNo->text()), kNumberTyped);
        return str(w->txtNewPlayer->text());
    }

    std::string typeRosterNumber(const std::string& text)
    {
        typeRosterEntry(text, kNameTyped);
        return text;
    }
    std::string readRosterNumber(Restarted& again)
    {
        // The hostile number comes first, followed by a blank and "Ann Lee".
        frmRosters* w = editRosterEntry(again, typedText() + " " + kNameTyped);
        if (!w)
            return {};
        EXPECT_EQ(str(w->txtNewPlayer->text()), kNameTyped);
        return str(w->txtNewNo->text());
    }

    std::string typeOfficial(const std::string& text)
    {
        app.menu().cmdOfficialsClick();
        frmOfficials* w = ctx().setupLists->officialsWindow();
        w->cmdWishAdd->click();
        w->txtNewOfficial->setText(qs(text));
        snapshot();
        w->cmdAddOfficial->click();
        w->cmdReturn->click();
        return text;
    }
    std::string readOfficial(Restarted& again)
    {
        again.app.menu().cmdOfficialsClick();
        return entryOrAll(again.ctx().setupLists->officialsWindow()->lstOfficials, typedText());
    }

    std::string typeCoach(const std::string& text)
    {
        app.menu().cmdCoachesClick();
        frmCoaches* w = ctx().setupLists->coachesWindow();
        w->cmdAddCoach->click();
        w->txtAddCoach->setText(qs(text));
        snapshot();
        w->cmdAdd->click();
        w->cmdReturn->click();
        return text;
    }
    std::string readCoach(Restarted& again)
    {
        again.app.menu().cmdCoachesClick();
        return entryOrAll(again.ctx().setupLists->coachesWindow()->lstCoaches, typedText());
    }

    std::string typeTitle(const std::string& text)
    {
        app.menu().cmdConferencesClick();
        frmConferences* w = ctx().setupLists->titlesWindow();
        w->cmdAddConf->click();
        w->txtNewConf->setText(qs(text));
        snapshot();
        w->cmdAdd->click();
        w->cmdReturn->click();
        return text;
    }
    std::string readTitle(Restarted& again)
    {
        again.app.menu().cmdConferencesClick();
        return entryOrAll(again.ctx().setupLists->titlesWindow()->lstConferences, typedText());
    }

    // The next opponent's box of the records window.
    std::string typeRecord(const std::string& text)
    {
        app.menu().cmdNextClick();
        frmRecord* w = ctx().setupLists->recordsWindow();
        // setLine emits textEdited, so the window sees the text as typed before Return stores it.
        setLine(w->txtHTOW[17], text);
        snapshot();
        w->cmdReturn->click();
        return text;
    }
    std::string readRecord(Restarted& again)
    {
        again.app.menu().cmdNextClick();
        return str(again.ctx().setupLists->recordsWindow()->txtHTOW[17]->text());
    }

    // The script box keeps line breaks its own way ("\r\n" becomes one
    // break): what it holds is what must come back.
    std::string typeScript(const std::string& text)
    {
        app.menu().cmdAnnouncementsClick();
        frmAnnouncements* w = ctx().announcer->scriptWindow();
        w->Text1->setPlainText(qs(text));
        snapshot();
        // Read before leaving. The box's own form of the line breaks is what the restart must give
        // back.
        std::string held = str(w->Text1->toPlainText());
        w->cmdReturn->click();
        return held;
    }
    std::string readScript(Restarted& again)
    {
        again.app.menu().cmdAnnouncementsClick();
        return str(again.ctx().announcer->scriptWindow()->Text1->toPlainText());
    }

    // One line of the game log typed cell by cell, then the log left.
    void typeLogLine(const std::vector<std::string>& cells)
    {
        app.menu().cmdDisplayClick();
        closeEmptyLogNotice();
        frmDisplay* w = ctx().log->display();
        // A cell's position in the vector is its column. Empty cells are left untouched.
        for (std::size_t c = 0; c < cells.size(); ++c)
            if (!cells[c].empty())
                setLine(w->Text1[static_cast<int>(c)], cells[c]);
        snapshot();
        // cmdReturnClick returns true only when the log was actually left.
        EXPECT_TRUE(ctx().log->cmdReturnClick()) << "the log was left";
    }
    std::string readLogCell(Restarted& again, int cell)
    {
        again.app.menu().cmdDisplayClick();
        return str(again.ctx().log->display()->Text1[cell]->text());
    }

    std::string typeScorer(const std::string& text)
    {
        // The hostile text is the eighth cell, and readScorer reads it back through
        // logcol::GoalScorer.
        typeLogLine({"", "", "", "1", "2:00", "WLF", "ES", text});
        return text;
    }
    std::string readScorer(Restarted& again) { return readLogCell(again, logcol::GoalScorer); }

    std::string typePenalized(const std::string& text)
    {
        // The hostile text is the second cell, and readPenalized reads it back through
        // logcol::PenaltyPlayer.
        typeLogLine({"MR", text, "Tripping (2)", "1", "3:00"});
        return text;
    }
    std::string readPenalized(Restarted& again) { return readLogCell(again, logcol::PenaltyPlayer); }

    // The home time on power play, typed with the calculator off.
    std::string typePowerPlay(const std::string& text)
    {
        app.menu().cmdPowerPlaysClick();
        closeEmptyLogNotice();
        frmPowerPlays* w = ctx().powerplay->window();
        w->optmppno->click();
        setLine(w->txthomePPTime, text);
        snapshot();
        w->cmdReturn->click();
        return text;
    }
    // Continuing at the restart left the game log, whose calculator replaced
    // the summary's figures; the window's first load brings the typed text
    // back from its temporary copy.
    std::string readPowerPlay(Restarted& again)
    {
        // No menu click here: the window after the restart already holds the text.
        return str(again.ctx().powerplay->window()->txthomePPTime->text());
    }

    // The second parameter index picks the text.
    const HostileText& hostile() const { return hostileTexts()[std::get<1>(GetParam())]; }
    const std::string& typedText() const { return hostile().text; }
};

std::optional<std::string> teamNameRefusal(const HostileText& t)
{
    // Keyed by HostileText::name. Texts whose name is missing here, such as NonAscii, must be
    // stored as typed.
    const std::map<std::string, std::string> refused = {
        {"Quotes", " \"  cannot be used as part of the team name"},
        {"LineBreaks", "Team names cannot hold control characters"},
        {"Slashes", " /  cannot be used as part of the team name"},
        {"DotDot", " ..  cannot be used as part of the team name"},
        {"ControlCharacters", "Team names cannot hold control characters"},
        {"TenThousandCharacters", "Team names are limited to 221 characters, so that their files can be saved"},
        {"TwoCharactersQuote", " \"  cannot be used as part of the team name"},
    };
    auto found = refused.find(t.name);
    return found == refused.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> rosterNameRefusal(const HostileText& t)
{
    // Both names that start with "TwoCharacters" get this message. Every other text is accepted.
    if (std::string_view(t.name).starts_with("TwoCharacters"))
        return "Please Enter Names with Upper and Lower Case Letters";
    return std::nullopt;
}

std::optional<std::string> rosterNumberRefusal(const HostileText& t)
{
    // Counts with characters() rather than bytes. Any count other than 2 is refused, with the
    // count appended straight after "digits", so a 10000-character text gives "...exactly 2
    // digits10000".
    std::size_t count = characters(t.text).size();
    if (count == 2)
        return std::nullopt;
    return "The Player's number must have exactly 2 digits" + std::to_string(count);
}

const std::vector<Box>& boxes()
{
    using T = HostileTextTest;
    // The order here fixes the first parameter index. Each new Box adds one case per hostile text.
    static const std::vector<Box> all = {
        {"TeamName", &T::typeTeamName, &T::readTeamName, teamNameRefusal},
        {"RosterName", &T::typeRosterName, &T::readRosterName, rosterNameRefusal},
        {"RosterNumber", &T::typeRosterNumber, &T::readRosterNumber, rosterNumberRefusal},
        {"Official", &T::typeOfficial, &T::readOfficial, storesEverything},
        {"Coach", &T::typeCoach, &T::readCoach, storesEverything},
        {"Title", &T::typeTitle, &T::readTitle, storesEverything},
        {"Record", &T::typeRecord, &T::readRecord, storesEverything},
        {"AnnouncerScript", &T::typeScript, &T::readScript, storesEverything},
        {"LogScorer", &T::typeScorer, &T::readScorer, storesEverything},
        {"LogPenalizedPlayer", &T::typePenalized, &T::readPenalized, storesEverything},
        {"PowerPlayTime", &T::typePowerPlay, &T::readPowerPlay, storesEverything},
    };
    return all;
}

TEST_P(HostileTextTest, StoredWholeOrRefusedWhereTyped)
{
    const Box& box = boxes()[std::get<0>(GetParam())];
    const HostileText& hostile = this->hostile();
    const std::optional<std::string> refusal = box.refusal(hostile);

    // Calls the box's typing method on this fixture through the member pointer.
    std::string held = (this->*box.type)(hostile.text);

    if (refusal) {
        // ASSERT stops the case here, so back() below is never called on an empty list.
        ASSERT_FALSE(prompts.notices.empty()) << "refused without a message";
        EXPECT_EQ(prompts.notices.back(), *refusal);
        // Compares the whole data folder against the snapshot, not just the box's own file.
        EXPECT_TRUE(work.contents() == beforeTyping) << "a refused text changes no file";
    } else {
        // The streamed message runs only on failure, when notices is non-empty, so front() has an
        // element. The output is cut to 200 characters.
        EXPECT_TRUE(prompts.notices.empty()) << prompts.notices.front().substr(0, 200);
        // The script box changes line breaks, so the script is checked through held alone.
        if (box.type != &HostileTextTest::typeScript)
            EXPECT_TRUE(held == hostile.text) << "the box holds the text as typed";
        // A second program run over the same store, clock and prompts, so it sees only what was
        // saved.
        Restarted again(store, clock, prompts);
        std::string back = (this->*box.readBack)(again);
        EXPECT_TRUE(back == held) << "read back after a restart:\n[" << back.substr(0, 300) << "]\ntyped:\n["
                                  << held.substr(0, 300) << "]";
    }

    // Every file the store holds must lie under the data folder's prefix.
    for (const std::string& file : work.files())
        EXPECT_TRUE(file.starts_with("app.path TF02/")) << file;
    // Other programs may write beside the working folder meanwhile: only a
    // name the program could have made counts.
    for (const std::string& entry : entriesOutside()) {
        const std::string name = fs::path(entry).filename().string();
        // A name counts when it looks like a data file or contains the first three bytes of any
        // hostile text. For example, a new entry holding "Ann" counts.
        bool ours = name.starts_with("TF") || name.ends_with(".dat") || name.ends_with(".dat.tmp")
            || name.ends_with(".dat.bad");
        for (const HostileText& t : hostileTexts())
            ours = ours || name.find(t.text.substr(0, 3)) != std::string::npos;
        // Only entries that are new since SetUp and look like the program's own are reported.
        if (!outsideBefore.contains(entry) && ours)
            ADD_FAILURE() << "written outside the data folder: " << entry;
    }
}

// Joins the box and text names, for example "TeamName_Quotes".
std::string caseName(const ::testing::TestParamInfo<std::tuple<std::size_t, std::size_t>>& info)
{
    return std::string(boxes()[std::get<0>(info.param)].name) + "_" + hostileTexts()[std::get<1>(info.param)].name;
}

// Combine yields every pair of the 11 boxes and 9 texts, which makes 99 cases.
INSTANTIATE_TEST_SUITE_P(EveryBox, HostileTextTest,
    ::testing::Combine(::testing::Range<std::size_t>(0, boxes().size()),
        ::testing::Range<std::size_t>(0, hostileTexts().size())),
    caseName);

} // namespace
} // namespace tf
