// Times, in-process and offscreen, what the scorekeeper waits for: the start
// to the main menu (beside a bare maximised window), the start-up loaders,
// leaving a full game log, the power-play calculator, a goal and a penalty
// written through their confirmations, and the full two-page scoresheet.
#include "app/application.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "log/game_log.h"
#include "log/log_controller.h"
#include "penalties/penalty_controller.h"
#include "penalties/penalty_window.h"
#include "penalties/verify_penalty_window.h"
#include "powerplay/power_play_calculator.h"
#include "print/page.h"
#include "print/print_backend.h"
#include "print/scoresheet_load.h"
#include "scoring/entry_lists.h"
#include "scoring/goal_window.h"
#include "scoring/scoring_controller.h"
#include "scoring/verify_goal_window.h"
#include "setup/period_lengths.h"
#include "store/data_paths.h"
#include "store/load_or_create.h"
#include "support/fakes.h"
#include "teams/roster_file.h"

#include <QApplication>
#include <QPrinter>
#include <QListWidget>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace tf {
namespace {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "tallyforge-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        path = pattern;
    }
    ~TempDir()
    {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

const std::string kHome = "Wolf Lake Falls Boys H.S. RS";
const std::string kVisitors = "Moose River Boys H.S. RS";

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// 86 lines over three 17-minute periods: penalties and goals by turns.
void fillLog(GameLogGrid& main, GameLogGrid& overflow)
{
    for (int i = 0; i < 86; ++i) {
        GameLogGrid& grid = i < 43 ? main : overflow;
        int line = i % 43;
        int period = 1 + i / 29;
        int seconds = (i % 29) * 35;
        bool home = i % 2 == 0;
        grid.cell(line, 3) = std::to_string(period);
        grid.cell(line, 4) = std::to_string(seconds / 60) + ":" + twoDigits(seconds % 60);
        if (i % 3 == 2) {
            grid.cell(line, 5) = home ? "WLF" : "MR";
            grid.cell(line, 6) = "ES";
            grid.cell(line, 7) = twoDigits(i % 30 + 1) + " Skater Number";
            grid.cell(line, 8) = "12 Helper One";
        } else {
            grid.cell(line, 0) = home ? "WLF" : "MR";
            grid.cell(line, 1) = twoDigits(i % 30 + 1) + " Skater Number";
            grid.cell(line, 2) = "Tripping (2)";
        }
    }
}

std::vector<std::string> numberedLines(const std::string& what, int count)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(what + " " + std::to_string(1000 + i));
    return lines;
}

// A folder as after a long game: the first run's teams, 86 log lines, 100
// players a roster and full master lists.
void makeFullFolder(const fs::path& root)
{
    DataStore store{DataFolder(root)};
    Session session;
    test::FakeClock clock;
    test::FakePrompts prompts;
    {
        Application app(session, store, clock, prompts, [] {});
        app.start();
        app.proceed();
    }
    GameLogGrid main, overflow;
    fillLog(main, overflow);
    SaveGridFile(store, paths::GameLogFile, main);
    SaveGridFile(store, paths::OverflowLogFile, overflow);
    for (const std::string& team : {kHome, kVisitors}) {
        std::vector<std::string> roster;
        for (int i = 0; i < 100; ++i)
            roster.push_back(twoDigits(i) + " Player Number" + std::to_string(i) + "    Sr  F");
        WriteRosterFile(store, *TeamRosterFile("HS", team), roster);
    }
    store.save(paths::OfficialsListFile, listWriter(numberedLines("Official", 1001)));
    store.save(paths::CoachListFile, listWriter(numberedLines("Coach", 1000)));
    store.save(paths::TitleListFile, listWriter(numberedLines("League Title", 500)));
}

const fs::path& fullFolder()
{
    static TempDir dir;
    static bool made = (makeFullFolder(dir.path), true);
    (void)made;
    return dir.path;
}

// The whole program over a folder, started to its main menu.
struct Program {
    explicit Program(const fs::path& root) : store(DataFolder(root)), app(session, store, clock, prompts, [] {})
    {
        app.start();
        app.proceed();
        QApplication::processEvents();
    }
    Session session;
    DataStore store;
    test::FakeClock clock;
    test::FakePrompts prompts;
    Application app;
};

// Side by side, as whole processes: this program started again to show a
// bare maximised Qt window, or to run Tally Forge from its start screen to
// its main menu over a continued game; each child ends as soon as its window
// is shown. Reported per run, with their ratio.
double runChild(const std::string& mode)
{
    auto started = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        std::string self = fs::read_symlink("/proc/self/exe").string();
        std::string folder = fullFolder().string();
        execl(self.c_str(), self.c_str(), "--start-child", mode.c_str(), folder.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_ProcessStartSideBySide(benchmark::State& state)
{
    fullFolder();
    std::vector<double> bare, program;
    for (auto _ : state) {
        double b = runChild("bare");
        double p = runChild("program");
        bare.push_back(b);
        program.push_back(p);
        state.SetIterationTime((b + p) / 1000);
    }
    state.counters["bare_ms"] = median(bare);
    state.counters["program_ms"] = median(program);
    state.counters["ratio"] = median(program) / median(bare);
}
BENCHMARK(BM_ProcessStartSideBySide)->UseManualTime()->Iterations(41)->Unit(benchmark::kMillisecond);

// The child's side of the comparison.
int startChild(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    if (std::strcmp(argv[2], "bare") == 0) {
        QWidget w;
        w.showMaximized();
        QApplication::processEvents();
        _exit(w.isVisible() ? 0 : 1);
    }
    Program program(argv[3]);
    _exit(program.app.mainMenu() && program.app.mainMenu()->isVisible() ? 0 : 1);
}

void BM_BareMaximisedWindow(benchmark::State& state)
{
    for (auto _ : state) {
        auto w = std::make_unique<QWidget>();
        w->showMaximized();
        QApplication::processEvents();
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareMaximisedWindow)->Unit(benchmark::kMillisecond);

// From the start screen through its proceed button to the main menu.
void BM_StartToMainMenu(benchmark::State& state, bool full)
{
    for (auto _ : state) {
        state.PauseTiming();
        TempDir dir;
        if (full)
            fs::copy(fullFolder(), dir.path, fs::copy_options::recursive);
        state.ResumeTiming();
        auto program = std::make_unique<Program>(dir.path);
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_StartToMainMenu, first_run, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToMainMenu, full_folder, true)->Unit(benchmark::kMillisecond);

// The 36 loaders of the start alone.
void BM_StartupLoaders(benchmark::State& state, bool full)
{
    for (auto _ : state) {
        state.PauseTiming();
        TempDir dir;
        if (full)
            fs::copy(fullFolder(), dir.path, fs::copy_options::recursive);
        DataStore store{DataFolder(dir.path)};
        Session session;
        state.ResumeTiming();
        MainMenuLoad(session, store);
    }
}
BENCHMARK_CAPTURE(BM_StartupLoaders, first_run, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupLoaders, full_folder, true)->Unit(benchmark::kMillisecond);

void BM_PowerPlayCalculator(benchmark::State& state)
{
    GameLogGrid main, overflow;
    fillLog(main, overflow);
    PeriodLengths lengths;
    lengths.minutes = {17, 17, 17};
    lengths.GameLengthSeconds = 3 * 17 * 60;
    TeamCodes codes{"WLF", "MR"};
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculatePowerPlays(main, overflow, codes, lengths));
}
BENCHMARK(BM_PowerPlayCalculator)->Unit(benchmark::kMicrosecond);

// Between two entries the running program goes back to its event loop,
// which deletes the windows unloaded and runs the timers due; without it
// each iteration would pile its windows onto the next.
void letTheEventLoopRun()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Leaving a full game log: its save, checks, the calculator and the tally.
void BM_LeaveFullGameLog(benchmark::State& state)
{
    TempDir dir;
    fs::copy(fullFolder(), dir.path, fs::copy_options::recursive);
    Program program(dir.path);
    int entry = 0;
    for (auto _ : state) {
        state.PauseTiming();
        letTheEventLoopRun();
        program.app.menu().cmdDisplayClick();
        QApplication::processEvents();
        // A changed cell, as after an entry, so that the log is saved anew.
        program.session.gameLog.cell(0, 1) = "0" + std::to_string(entry++ % 10) + " Skater Number";
        program.app.context().log->refreshGrids();
        state.ResumeTiming();
        program.app.context().log->cmdReturnClick();
    }
}
BENCHMARK(BM_LeaveFullGameLog)->Unit(benchmark::kMillisecond);

// The confirmation's Enter of a goal, on a log with room for it.
void BM_GoalEnter(benchmark::State& state)
{
    TempDir dir;
    Program program(dir.path);
    ScoringController& scoring = *program.app.context().scoring;
    for (auto _ : state) {
        state.PauseTiming();
        letTheEventLoopRun();
        ClearGrid(program.session.gameLog);
        program.app.menu().cmdGoalScoredClick();
        frmGoal* goal = scoring.goalWindow();
        ui::chooseText(goal->lstGoalMin, "4");
        ui::chooseText(goal->lstGoalSec, "07");
        goal->lstGoal->setCurrentRow(1);
        goal->cmdReturn->click();
        state.ResumeTiming();
        scoring.verifyGoalWindow()->cmdEnter->click();
    }
}
BENCHMARK(BM_GoalEnter)->Unit(benchmark::kMillisecond);

// The confirmation's Enter of a penalty.
void BM_PenaltyEnter(benchmark::State& state)
{
    TempDir dir;
    Program program(dir.path);
    PenaltyController& penalties = *program.app.context().penalties;
    for (auto _ : state) {
        state.PauseTiming();
        letTheEventLoopRun();
        ClearGrid(program.session.gameLog);
        program.app.menu().cmdPenaltyClick();
        frmPenalties* w = penalties.penaltyWindow();
        ui::chooseText(w->lstGoalMin, "4");
        ui::chooseText(w->lstGoalSec, "07");
        w->lstPenPlayer->setCurrentRow(1);
        w->lstPenalty->setCurrentRow(3);
        w->cmdReturn->click();
        state.ResumeTiming();
        penalties.verifyWindow()->cmdEnter->click();
    }
}
BENCHMARK(BM_PenaltyEnter)->Unit(benchmark::kMillisecond);

// The full two-page scoresheet of the long game: laid out on the printer's
// metrics, then rendered to a PDF file.
void BM_ScoresheetToPdf(benchmark::State& state)
{
    TempDir dir;
    fs::copy(fullFolder(), dir.path, fs::copy_options::recursive);
    Program program(dir.path);
    program.app.menu().cmdShotsOnGoalClick();
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString((dir.path / "sheet.pdf").string()));
        preparePrinter(printer);
        PrinterFontMetrics metrics(printer);
        Printer page(metrics);
        if (LayOutScoresheet(page, program.session, program.store))
            state.SkipWithError("the scoresheet was not laid out");
        if (page.document().pages.size() != 2)
            state.SkipWithError("the long game should take two pages");
        renderDocument(page.document(), printer);
    }
}
BENCHMARK(BM_ScoresheetToPdf)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tf

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 4 && std::strcmp(argv[1], "--start-child") == 0)
        return tf::startChild(argc, argv);
    QApplication qtApp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
