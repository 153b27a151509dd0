// Officials and coaches of a data folder as a scorekeeper's disk may hold it:
// a game file missing, or one that cannot be read. From the first moment of
// the run the sheets print what the windows will show, and the next start
// keeps them.
#include "app/main_window.h"
#include "setup/coaches_window.h"
#include "setup/officials.h"
#include "setup/officials_window.h"
#include "setup/setup_lists_controller.h"

#include "support/fake_printer_dialog.h"
#include "support/pdf_text.h"
#include "support/printed_sheet.h"
#include "teams/first_run_fixture.h"

#include <QListWidget>
#include <QPushButton>

#include <optional>
#include <set>

namespace tf::test {
namespace {

const std::string kCoaches = "app.path TF02/Game/Coaches/HS/";
const std::string kHomeIdentity = "Wolf Lake Falls Boys H.S. RS";
const std::string kVisitingIdentity = "Moose River Boys H.S. RS";

const std::vector<std::string> kFourOfficials
    = {"(Lin) Cole, Cy", "(Lin) Dunn, Di", "(Ref) Adams, Bo", "(Ref) Baker, Al"};

struct Folder {
    const char* name;
    // Each file below the game folder: its lines, or nullopt for a missing one.
    std::optional<std::vector<std::string>> referees, linesmen;
    std::vector<std::string> gameOfficials;
    const char* unreadable = nullptr; // a game file refused since the start
    const char* missing = nullptr;    // a game coach file missing
    // The officials the window shows, each with his mark, and the first four
    // of them, which the sheets print.
    std::vector<std::string> officials;
    std::vector<std::string> printedOfficials;
};

const Folder kFolders[] = {
    {"both_role_files_missing", std::nullopt, std::nullopt, kFourOfficials, nullptr, nullptr, kFourOfficials,
        kFourOfficials},
    {"referees_file_missing", std::nullopt, std::vector<std::string>{"Cole, Cy", "Dunn, Di"}, kFourOfficials, nullptr,
        nullptr, kFourOfficials, kFourOfficials},
    {"linesmen_file_missing", std::vector<std::string>{"Adams, Bo", "Baker, Al"}, std::nullopt, kFourOfficials,
        nullptr, nullptr, kFourOfficials, kFourOfficials},
    {"five_officials_alone", std::nullopt, std::nullopt,
        {"(Lin) Cole, Cy", "(Lin) Dunn, Di", "(Ref) Adams, Bo", "(Ref) Baker, Al", "(Ref) Eddy, Ed"}, nullptr, nullptr,
        {"(Lin) Cole, Cy", "(Lin) Dunn, Di", "(Ref) Adams, Bo", "(Ref) Baker, Al", "(Ref) Eddy, Ed"}, kFourOfficials},
    {"head_coaches_refused", std::vector<std::string>{"Adams, Bo", "Baker, Al"},
        std::vector<std::string>{"Cole, Cy", "Dunn, Di"}, kFourOfficials, "TFGameCoaches.dat", nullptr, kFourOfficials,
        kFourOfficials},
    {"head_coaches_missing", std::vector<std::string>{"Adams, Bo", "Baker, Al"},
        std::vector<std::string>{"Cole, Cy", "Dunn, Di"}, kFourOfficials, nullptr, "TFGameCoaches.dat", kFourOfficials,
        kFourOfficials},
    {"home_assistants_refused", std::vector<std::string>{"Adams, Bo", "Baker, Al"},
        std::vector<std::string>{"Cole, Cy", "Dunn, Di"}, kFourOfficials, "TFHAssistC.dat", nullptr, kFourOfficials,
        kFourOfficials},
};

void PrintTo(const Folder& folder, std::ostream* out) { *out << folder.name; }

// The teams' own coach files, which the Coaches window's opening brings in.
const std::string kHomeHead = "Halvorsen, Greta";
const std::string kVisitingHead = "Brekke, Martin";
const std::string kHomeAssistant = "Aune, Peter";
const std::string kVisitingAssistant = "Dahl, Kari";

class GameFilesAtStart : public FirstRunFixture, public ::testing::WithParamInterface<Folder> {
protected:
    void SetUp() override
    {
        firstStart();
        const Folder& f = GetParam();
        auto lay = [this](const char* name, const std::optional<std::vector<std::string>>& lines) {
            if (lines)
                work.write(kGame + name, quotedLines(*lines));
            else
                work.remove(kGame + name);
        };
        lay("TFGameReferees.dat", f.referees);
        lay("TFGameLinesmen.dat", f.linesmen);
        lay("TFGameOfficials.dat", f.gameOfficials);
        // The game's coach files as the last Return left them, the same as the teams' own.
        work.write(kGame + "TFGameCoaches.dat", quotedLines({kHomeHead, kVisitingHead}));
        work.write(kGame + "TFHAssistC.dat", quotedLines({kHomeAssistant}));
        work.write(kGame + "TFVAssistC.dat", quotedLines({kVisitingAssistant}));
        work.write(kCoaches + kHomeIdentity + " headcoach.dat", quotedLines({kHomeHead}));
        work.write(kCoaches + kVisitingIdentity + " headcoach.dat", quotedLines({kVisitingHead}));
        work.write(kCoaches + kHomeIdentity + " assistcoach.dat", quotedLines({kHomeAssistant}));
        work.write(kCoaches + kVisitingIdentity + " assistcoach.dat", quotedLines({kVisitingAssistant}));
        if (f.missing)
            work.remove(kGame + f.missing);
        dialog.pdfFile = work.path() / "sheet.pdf";
    }

    // The officials and coaches a sheet prints, of those the folder names.
    static std::set<std::string> printed(const PrintedSheet& sheet)
    {
        std::set<std::string> found;
        for (const std::string& official : GetParam().officials)
            if (findWords(sheet.words, official))
                found.insert(official);
        for (const std::string& coach : {kHomeHead, kVisitingHead, kHomeAssistant, kVisitingAssistant})
            if (findWords(sheet.words, coach))
                found.insert(coach);
        return found;
    }

    // What the officials and coaches windows show, each official with his
    // mark; each window is opened from the menu and left again.
    static std::set<std::string> shown(Restarted& run)
    {
        SetupListsController& lists = *run.ctx().setupLists;
        frmMain* menu = run.app.mainMenu();
        std::set<std::string> names;
        menu->cmdOfficials->click();
        for (const std::string& official : entries(lists.officialsWindow()->List1))
            names.insert(official);
        lists.officialsWindow()->cmdReturn->click();
        menu->cmdCoaches->click();
        frmCoaches* c = lists.coachesWindow();
        for (QListWidget* list : {c->lstHomeCoach, c->lstVisitingCoach, c->lstHomeAssistants, c->lstVisitingAssistants})
            for (const std::string& coach : entries(list))
                names.insert(coach);
        c->cmdReturn->click();
        return names;
    }

    std::set<std::string> expectedOnSheets() const
    {
        const Folder& f = GetParam();
        std::set<std::string> names(f.printedOfficials.begin(), f.printedOfficials.end());
        names.insert({kHomeHead, kVisitingHead, kHomeAssistant, kVisitingAssistant});
        return names;
    }

    FakePrinterDialog dialog;
};

TEST_P(GameFilesAtStart, KeepTheirOfficialsAndCoachesFromTheFirstMoment)
{
    const Folder& f = GetParam();
    if (f.unreadable)
        files.unreadable = {f.unreadable};
    const std::string refusedBefore = f.unreadable ? file(f.unreadable) : std::string();
    std::set<std::string> everyone(f.officials.begin(), f.officials.end());
    everyone.insert({kHomeHead, kVisitingHead, kHomeAssistant, kVisitingAssistant});
    {
        Restarted run(store, clock, prompts);
        run.ctx().printerDialog = &dialog;
        // Before any window is opened: the lineups sheet names every
        // official and coach, as the scoresheet does.
        const PrintedSheet lineups = printSheet(run.app, prompts, dialog, Sheet::Lineups);
        ASSERT_FALSE(lineups.words.empty()) << lineups.refused;
        EXPECT_EQ(printed(lineups), expectedOnSheets()) << "the lineups sheet printed at once";
        const PrintedSheet scoresheet = printSheet(run.app, prompts, dialog, Sheet::Scoresheet);
        ASSERT_FALSE(scoresheet.words.empty()) << scoresheet.refused;
        EXPECT_EQ(printed(scoresheet).count(kHomeHead), 1u);
        for (const std::string& official : f.printedOfficials)
            EXPECT_TRUE(findWords(scoresheet.words, official)) << official << " on the scoresheet";
        EXPECT_EQ(shown(run), everyone) << "the windows show them";
        prompts.answers = {true};
        run.app.mainMenu()->cmdEnd->click();
    }
    files.unreadable.clear();
    if (f.unreadable)
        EXPECT_EQ(file(f.unreadable), refusedBefore) << "the file refused is left as it is";
    // The files agree on the disk: the game's officials are the referees and
    // linesmen, and every file holds its part.
    std::set<std::string> onFiles;
    for (const auto& [name, mark] : {std::pair{"TFGameReferees.dat", kRefereeMark}, {"TFGameLinesmen.dat", kLinesmanMark}})
        for (const std::string& official : linesOf(file(name)))
            if (!official.empty())
                onFiles.insert(mark + official);
    EXPECT_EQ(onFiles, std::set<std::string>(f.officials.begin(), f.officials.end()));
    EXPECT_EQ(file("TFGameOfficials.dat"), quotedLines(f.officials));

    // At the next start, with every file there and readable, the same.
    Restarted next(store, clock, prompts);
    next.ctx().printerDialog = &dialog;
    const PrintedSheet lineups = printSheet(next.app, prompts, dialog, Sheet::Lineups);
    EXPECT_EQ(printed(lineups), expectedOnSheets()) << "the lineups sheet after a restart";
    EXPECT_EQ(shown(next), everyone) << "the windows after a restart";
}

INSTANTIATE_TEST_SUITE_P(
    Folders, GameFilesAtStart, ::testing::ValuesIn(kFolders), [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tf::test
