// The sheets print the power-play figures counted with the period lengths,
// the game times and the rink only from values the program holds: read from
// their files, or entered in this run while the files are left as they are.
// Without them they refuse to print and name the file, and nothing counted
// from them is stored.
#include "app/application.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "core/notice_windows.h"
#include "log/log_controller.h"
#include "powerplay/power_play_controller.h"
#include "setup/game_setup_window.h"
#include "setup/period_lengths_window.h"
#include "setup/setup_controller.h"

#include "log/log_lines.h"
#include "support/fake_printer_dialog.h"
#include "support/pdf_text.h"
#include "support/printed_sheet.h"
#include "teams/first_run_fixture.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace tf::test {
namespace {

const char* const kLengthsFile = "TFPerLen.dat";
const char* const kStartFile = "TFGameStartTime.dat";
const char* const kEndFile = "TFGameEndTime.dat";
const char* const kSummaryFile = "TFPowerPlays.dat";

// What the run does before printing: nothing, or enters the file's value
// anew (the lengths in Overtime Setup, a time stamped from the menu).
enum class Entered { Nothing, Anew };

struct Case {
    const char* name;
    const char* file;
    bool unreadable; // since the start
    Entered entered;
};

const Case kCases[] = {
    {"lengths_unreadable", kLengthsFile, true, Entered::Nothing},
    {"lengths_unreadable_then_entered", kLengthsFile, true, Entered::Anew},
    {"lengths_readable", kLengthsFile, false, Entered::Nothing},
    {"start_time_unreadable", kStartFile, true, Entered::Nothing},
    {"start_time_unreadable_then_stamped", kStartFile, true, Entered::Anew},
    {"start_time_readable", kStartFile, false, Entered::Nothing},
    {"end_time_unreadable", kEndFile, true, Entered::Nothing},
    {"end_time_unreadable_then_stamped", kEndFile, true, Entered::Anew},
    {"end_time_readable", kEndFile, false, Entered::Nothing},
};

// The first four lines of a summary file: the power-play times and attempts.
std::string powerPlayLines(const std::string& summary)
{
    std::size_t end = 0;
    for (int line = 0; line < 4 && end != std::string::npos; ++line) {
        end = summary.find('\n', end);
        if (end != std::string::npos)
            ++end;
    }
    return summary.substr(0, end);
}

// The power-play attempts and times printed under "Power Plays", home row
// first: the word at each place, as far from the heading as the sheet
// prints them (10-point rows at 5830 and 6130 twips, attempts at 3205 and
// time at 3685, the heading at 3060, 5375).
std::vector<std::string> printedPowerPlays(const std::vector<PdfWord>& words)
{
    const PdfWord* heading = findWords(words, "Power Plays");
    if (!heading)
        return {};
    auto at = [&](double dx, double dy) {
        for (const PdfWord& w : words)
            if (w.page == 0 && std::abs(w.xMin - heading->xMin - dx) < 2 && std::abs(w.yMin - heading->yMin - dy) < 2)
                return w.text;
        return std::string("(none)");
    };
    std::vector<std::string> figures;
    for (double row : {5830.0, 6130.0})
        for (double column : {3205.0, 3685.0})
            figures.push_back(at((column - 3060) / 20, (row - 5375) / 20));
    return figures;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class UnreadablePrintedValues : public FirstRunFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        firstStart();
        // A home goal and a visiting minor: one home power play of 2:00,
        // stored on leaving the log; both times stamped at 7:05PM.
        setGoal(session.gameLog, 0, "1", "4:00", session.teamCodes.HomeTeamCode, "ES", "07 Hunter Voss");
        setPenalty(session.gameLog, 1, session.teamCodes.VisitingTeamCode, "04 Tyler Aune", "Tripping (2)", "1",
            "6:10");
        menu()->cmdDisplay->click();
        ctx().log->cmdReturnClick();
        menu()->cmdStartTime->click();
        menu()->cmdEndTime->click();
        work.write(kGame + "TFPowerPlayRunner.dat", "1\r\n"); // the automatic calculator on
        prompts.notices.clear();
    }

    // What the window says when it counts nothing without the lengths.
    static long toldNoLengths(const std::vector<std::string>& notices)
    {
        return std::count_if(notices.begin(), notices.end(), [](const std::string& n) {
            return n.find(kLengthsFile) != std::string::npos && n.find("Overtime Setup") != std::string::npos;
        });
    }
};

TEST_P(UnreadablePrintedValues, PrintOnlyWhatTheProgramHolds)
{
    const Case& c = GetParam();
    const std::string name = c.file;
    const bool lengthsRow = name == kLengthsFile;
    const bool entered = c.entered == Entered::Anew;
    const std::string file = kGame + name;
    ASSERT_TRUE(work.exists(file));
    const std::string before = work.read(file);
    const std::string summaryBefore = work.read(kGame + kSummaryFile);
    ASSERT_EQ(powerPlayLines(summaryBefore), quotedLines({"2:00", "0:00", "1", "0"}));

    if (c.unreadable)
        files.unreadable = {c.file};
    int ended = 0;
    Restarted again(store, clock, prompts, [&ended] { ++ended; });
    frmMain* m = again.app.mainMenu();
    FakePrinterDialog dialog;
    dialog.pdfFile = work.path() / "sheet.pdf";
    again.ctx().printerDialog = &dialog;
    const std::size_t summarySaves = files.savesOf(kSummaryFile).size();

    if (entered && lengthsRow) {
        m->cmdOvertime->click();
        frmLenPer* lengths = again.ctx().setup->periodLengthsWindow();
        ASSERT_NE(lengths, nullptr);
        for (int period = 0; period < 3; ++period)
            lengths->boxes[static_cast<std::size_t>(period)]->setText("17");
        lengths->cmdEnter->click();
    } else if (entered) {
        clock.time = {2026, 12, 12, 20, 15, 0, 6};
        (name == kStartFile ? m->cmdStartTime : m->cmdEndTime)->click();
    }
    // Two new minors: the visitors' second and one of the home side.
    GameLogGrid& log = again.session.gameLog;
    setPenalty(log, 2, again.session.teamCodes.VisitingTeamCode, "02 Caleb Marsh", "Hooking (2)", "2", "3:00");
    setPenalty(log, 3, again.session.teamCodes.HomeTeamCode, "03 Brady Lundeen", "Holding (2)", "2", "10:00");
    m->cmdDisplay->click();
    again.ctx().log->cmdReturnClick();
    for (int opened = 0; opened < 2; ++opened) {
        m->cmdPowerPlays->click();
        again.ctx().powerplay->cmdReturnClick();
    }
    std::vector<std::string> told = prompts.notices;
    prompts.notices.clear();
    const PrintedSheet sheet = printSheet(again.app, prompts, dialog, Sheet::Scoresheet);
    told.insert(told.end(), prompts.notices.begin(), prompts.notices.end());

    const bool lengthsHeld = !lengthsRow || !c.unreadable || entered;
    const bool timeHeld = lengthsRow || !c.unreadable || entered;
    if (!lengthsHeld || !timeHeld) {
        EXPECT_TRUE(sheet.words.empty()) << "nothing is printed";
        EXPECT_NE(sheet.refused.find(c.file), std::string::npos) << "the refusal names the file: " << sheet.refused;
    } else {
        EXPECT_EQ(printedPowerPlays(sheet.words), (std::vector<std::string>{"2", "4:00", "1", "2:00"}));
        const std::string stamped = entered ? "8:15PM" : "7:05PM";
        const std::string times = name == kStartFile ? stamped + " - 7:05PM"
            : name == kEndFile                       ? "7:05PM - " + stamped
                                                     : "7:05PM - 7:05PM";
        EXPECT_TRUE(findWords(sheet.words, "Time: " + times)) << times << sheet.refused;
    }
    EXPECT_EQ(toldNoLengths(told), lengthsHeld ? 0 : 1) << "told once why the power plays are not counted";

    // Nothing counted from lengths the program does not have is stored.
    const std::vector<std::string>& summaries = files.savesOf(kSummaryFile);
    for (std::size_t save = summarySaves; save < summaries.size(); ++save)
        EXPECT_EQ(powerPlayLines(summaries[save]),
            powerPlayLines(lengthsHeld ? quotedLines({"4:00", "2:00", "2", "1"}) : summaryBefore))
            << "save " << save;

    prompts.answers.assign(10, true);
    m->cmdEnd->click();
    frmMessageBox2* asked = again.app.menu().noticeWindows().confirmation;
    if (asked && asked->isVisible())
        asked->cmdOK->click();
    prompts.answers.clear();
    EXPECT_EQ(ended, 1) << "the program ends";
    if (c.unreadable && entered)
        EXPECT_TRUE(std::any_of(prompts.questions.begin(), prompts.questions.end(),
            [&](const std::string& q) { return q.find(c.file) != std::string::npos; }))
            << "the end says what was entered is not saved";
    files.unreadable.clear();
    EXPECT_EQ(work.read(file), before) << "the file is left as it is";
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadablePrintedValues, ::testing::ValuesIn(kCases),
    [](const auto& info) { return std::string(info.param.name); });

// The pregame rosters sheet prints the rink from the game setup, not from
// its file: while the file is left as it is, only a rink entered in the run.
class UnreadableRinkOnTheRostersSheet : public FirstRunFixture {};

TEST_F(UnreadableRinkOnTheRostersSheet, IsPrintedOnlyWhenEnteredInTheRun)
{
    firstStart();
    menu()->cmdRinkTimeAtt->click();
    ctx().setup->gameSetup()->RinkTimeAtt[1]->setText("Pine Hollow Arena");
    ctx().setup->cmdReturnClick();
    const std::string file = kGame + "TFAttendance.dat";
    const std::string before = work.read(file);

    struct Row {
        bool unreadable;
        const char* entered; // in the restarted run, or none
        const char* printed; // after "@", or none when refused
    };
    for (const Row& r : {Row{true, nullptr, nullptr}, Row{true, "Lakeside Arena", "Lakeside Arena"},
             Row{false, nullptr, "Pine Hollow Arena"}}) {
        SCOPED_TRACE(std::string(r.unreadable ? "unreadable" : "readable") + (r.entered ? ", entered" : ""));
        files.unreadable.clear();
        if (r.unreadable)
            files.unreadable = {"TFAttendance.dat"};
        {
            Restarted again(store, clock, prompts);
            FakePrinterDialog dialog;
            dialog.pdfFile = work.path() / "sheet.pdf";
            again.ctx().printerDialog = &dialog;
            if (r.entered) {
                again.app.mainMenu()->cmdRinkTimeAtt->click();
                again.ctx().setup->gameSetup()->RinkTimeAtt[1]->setText(r.entered);
                again.ctx().setup->cmdReturnClick();
            }
            const PrintedSheet sheet = printSheet(again.app, prompts, dialog, Sheet::Rosters);
            if (r.printed) {
                EXPECT_TRUE(findWords(sheet.words, std::string("@ ") + r.printed)) << sheet.refused;
            } else {
                EXPECT_TRUE(sheet.words.empty()) << "nothing is printed";
                EXPECT_NE(sheet.refused.find("TFAttendance.dat"), std::string::npos) << sheet.refused;
            }
        }
        files.unreadable.clear();
        EXPECT_EQ(work.read(file), before) << "the file is left as it is";
    }
}

} // namespace
} // namespace tf::test
