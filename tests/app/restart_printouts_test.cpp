// A restart in the middle of a game changes nothing that is printed or
// announced: every printout after it reads word for word as before it.
#include "app/main_menu.h"
#include "app/main_window.h"
#include "core/notice_windows.h"
#include "log/log_controller.h"
#include "scoring/quality_chances_window.h"
#include "scoring/shots_controller.h"
#include "scoring/shots_window.h"
#include "setup/coaches_window.h"
#include "setup/officials_window.h"
#include "setup/setup_lists_controller.h"
#include "teams/announcer_controller.h"
#include "teams/pa_starters_window.h"

#include "log/log_lines.h"
#include "support/fake_printer_dialog.h"
#include "support/pdf_text.h"
#include "support/printed_sheet.h"
#include "teams/first_run_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <map>

namespace tf::test {
namespace {

// Each printout by name, as lines: every word of a sheet with its page and
// place, every entry of a list and text of a label of the announcer's screen.
using Printouts = std::map<std::string, std::vector<std::string>>;

std::vector<std::string> placedWords(const PrintedSheet& sheet)
{
    std::vector<std::string> lines;
    for (const PdfWord& w : sheet.words) {
        char place[64];
        std::snprintf(place, sizeof place, "page %d (%.1f, %.1f) ", w.page + 1, w.xMin, w.yMin);
        lines.push_back(place + w.text);
    }
    return lines;
}

// The lines of `from` that `other` lacks, each as many times as it lacks it.
std::string missing(std::vector<std::string> from, std::vector<std::string> other)
{
    std::sort(from.begin(), from.end());
    std::sort(other.begin(), other.end());
    std::vector<std::string> lacking;
    std::set_difference(from.begin(), from.end(), other.begin(), other.end(), std::back_inserter(lacking));
    std::string text;
    for (const std::string& line : lacking)
        text += "\n  " + line;
    return text;
}

// The sample game (Wolf Lake Falls at home, Moose River visiting) in its
// third period: officials and coaches chosen, goals (one into an empty net)
// and penalties in the log, shots, saves, decisions and quality chances
// entered and saved.
class RestartPrintouts : public FirstRunFixture {
protected:
    void SetUp() override
    {
        firstStart();
        prompts.notices.clear();
        dialog.pdfFile = work.path() / "sheet.pdf";
        ctx().printerDialog = &dialog;
    }

    void playTheGame()
    {
        menu()->cmdStartTime->click();
        menu()->show();

        menu()->cmdOfficials->click();
        frmOfficials* o = ctx().setupLists->officialsWindow();
        for (QPushButton* to : {o->cmdToGameReferees, o->cmdToGameLinesmen}) {
            o->lstOfficials->setCurrentRow(0);
            to->click();
        }
        o->cmdReturn->click();
        menu()->cmdCoaches->click();
        frmCoaches* c = ctx().setupLists->coachesWindow();
        for (const char* name : {"Lund, Eric", "Young, Cy"}) {
            c->cmdAddCoach->click();
            c->txtAddCoach->setText(name);
            c->cmdAdd->click();
        }
        for (QPushButton* to : {c->cmdToHCoach, c->cmdToHAssistants, c->cmdToVCoach, c->cmdToVAssistants}) {
            c->lstCoaches->setCurrentRow(0);
            to->click();
        }
        c->cmdReturn->click();

        const std::string home = session.teamCodes.HomeTeamCode;
        const std::string visiting = session.teamCodes.VisitingTeamCode;
        GameLogGrid& log = session.gameLog;
        setGoal(log, 0, "1", "4:00", visiting, "ES", "04 Tyler Aune");
        log.cell(0, logcol::GoalAssist1) = "05 Mason Quist";
        setPenalty(log, 1, visiting, "08 Jacob Strand", "Hooking (2)", "1", "6:10");
        setGoal(log, 2, "1", "7:00", home, "PP", "07 Hunter Voss");
        log.cell(2, logcol::GoalAssist1) = "10 Liam Tofte";
        log.cell(2, logcol::GoalAssist2) = "03 Brady Lundeen";
        setPenalty(log, 3, home, "12 Noah Fenske", "Tripping (2)", "2", "3:00");
        setGoal(log, 4, "2", "10:00", visiting, "ES", "11 Gavin Roberge");
        setGoal(log, 5, "3", "16:10", visiting, "EN", "04 Tyler Aune");
        menu()->cmdDisplay->click();
        ASSERT_TRUE(ctx().log->cmdReturnClick());
        menu()->opt3light->click();

        menu()->cmdShotsOnGoal->click();
        frmShots* s = ctx().shots->shotsWindow();
        // Home starter 7/6, 5/4, 6/6 and the shot on the empty net; visiting starter 8/7, 9/9, 7/7.
        const std::pair<int, const char*> shots[] = {{0, "7"}, {1, "6"}, {2, "5"}, {3, "4"}, {4, "6"}, {5, "6"},
            {20, "8"}, {21, "7"}, {22, "9"}, {23, "9"}, {24, "7"}, {25, "7"}};
        for (const auto& [index, text] : shots)
            s->GoalieShots[index]->setText(text);
        s->Option1[1]->click(); // L, home starter
        s->Option2[0]->click(); // W, visiting starter
        s->cmdReturn->click();
        ASSERT_FALSE(s->isVisible()) << "saved";

        menu()->cmdScoringChances->click();
        frmQualityChances* q = ctx().shots->qualityChancesWindow();
        const std::pair<int, const char*> chances[] = {{0, "3"}, {1, "2"}, {2, "1"}, {5, "4"}, {6, "3"}, {7, "2"},
            {10, "6"}, {11, "5"}, {12, "4"}, {15, "5"}, {16, "7"}, {17, "3"}};
        for (const auto& [index, text] : chances)
            q->QualityChancesBoxes[index]->setText(text);
        q->cmdReturn->click();
        ASSERT_EQ(ctx().shots->isQualityChancesLoaded(), false) << "saved";
    }

    // Every printout, the scoresheet first, as right after a start.
    Printouts printAll(Application& program)
    {
        Printouts all;
        const std::pair<const char*, Sheet> sheets[] = {
            {"the scoresheet", Sheet::Scoresheet}, {"the lineups sheet", Sheet::Lineups},
            {"the rosters sheet", Sheet::Rosters}};
        for (const auto& [name, sheet] : sheets) {
            const PrintedSheet printed = printSheet(program, prompts, dialog, sheet);
            EXPECT_FALSE(printed.words.empty()) << name << ": " << printed.refused;
            all[name] = placedWords(printed);
        }

        program.mainMenu()->cmdStarters->click();
        frmPAStarters* screen = program.context().announcer->lineupsWindow();
        std::vector<std::string>& announced = all["the announcer's lineups"];
        for (QListWidget* list : {screen->lstVPAStarters, screen->lstHPAStarters, screen->Label3,
                 screen->lstVAssistants, screen->lstHAssistants, screen->lstOfficials})
            for (const std::string& entry : entries(list))
                announced.push_back(list->objectName().toStdString() + ": " + entry);
        std::vector<QLabel*> labels = {screen->lblVTeam, screen->lblHTeam, screen->lblVCoach, screen->lblHCoach};
        labels.insert(labels.end(), screen->lblRecords.begin(), screen->lblRecords.end());
        for (QLabel* label : labels)
            announced.push_back(label->objectName().toStdString() + ": " + label->text().toStdString());
        screen->cmdReturn->click();
        return all;
    }

    FakePrinterDialog dialog;
};

TEST_F(RestartPrintouts, ReadWordForWordAsBefore)
{
    playTheGame();
    if (HasFatalFailure())
        return;
    const Printouts before = printAll(app);

    ASSERT_TRUE(endAnsweringYes()) << "End asks";

    Restarted again(store, clock, prompts);
    again.ctx().printerDialog = &dialog;
    const Printouts after = printAll(again.app);
    for (const auto& [name, lines] : before) {
        const std::vector<std::string>& now = after.at(name);
        EXPECT_TRUE(now == lines) << name << "\nonly before the restart:" << missing(lines, now)
                              << "\nonly after it:" << missing(now, lines);
    }
}

} // namespace
} // namespace tf::test
