#pragma once

#include "core/context.h"
#include "core/menu.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QPushButton;
class QWidget;

namespace tf {

class frmMain;
class frmBlue;
class frmRememberLevelandAge;
class NewGameQuestions;
class NoticeWindows;
class Ending;

// The main menu's behaviour: its command handlers and the services other
// windows use (showing the menu and the backdrop, the period lights, the
// hint window, repainting a step's button).
class MainMenu : public QObject, public Menu {
    Q_OBJECT
public:
    explicit MainMenu(Context& ctx);
    ~MainMenu() override;

    frmMain* window(); // created on first use
    bool isLoaded() const { return window_ != nullptr; }

    // What the other parts ask of the menu.
    void showMenu() override;
    void hideMenu() override;
    void setMenuEnabled(bool enabled) override;
    void showBackdrop() override;
    void hideBackdrop() override;
    QWidget* backdrop() override;
    QWidget* menuWindow() override;
    bool isBackdropShown() const;
    void showHint(const QString& text, QWidget* owner) override;
    void hideHint() override;
    void placeHint(int leftTwips, int topTwips) override;
    void hideStepHint() override;
    void ShowCurrentPeriod() override;
    void LoadPeriodLengths() override;
    void setScoreLine(const NamedText& line) override;
    void paintStepDone(MenuStep step) override;
    void enableGameCommands() override;
    void enableHighSchoolCommands() override;
    void showPrintChecklistCommand() override;
    void showScoresheetPrinterButton() override;
    void showNewGameQuestion() override;
    void paintButton(QPushButton* button, const QColor& color);

    // The shared confirmation window (frmMessageBox2) and the notice windows
    // (menu_notices.cpp).
    void showConfirmation(int mode, const NamedText& question, const QString& okCaption,
        std::function<void()> onOk, std::function<void()> onCancel) override;
    void showMessageBox3(const QString& text, std::function<void()> onOk) override;
    void showMessageBox4(std::function<void()> onOk) override;
    void showMessageBoxSelectTeams(std::function<void()> onOk, std::function<void()> onReturn) override;
    void bringWaitingNoticesForward() override;
    void showMustCreateGameRosters(QWidget* over) override;
    NewGameQuestions& newGameQuestions(); // created on first use

    // Start-up (load, and the window's part of it).
    void load();

    // Clock, colours, timeout, end, period lights (main_menu.cpp).
    void clockTick();
    void cmdBackColorsClick();
    void cmdForeColorsClick();
    void cmdSaveColorsClick();
    void cmdTimeOutClick() override;
    void timeoutTick();
    void cmdStopTimerClick();
    void cmdEndClick();
    void endHintClick();
    void endAtOnce() override;
    void periodLightClick(int period); // 1..3
    void optOTlightClick();
    void cmdminClick();

    // Game start and end times (game_times_commands.cpp): stamping, clearing
    // and loading a time keep its boxes, buttons and file in step.
    void cmdStartTimeClick();
    void cmdEndTimeClick();
    void StampGameStartTime() override;
    void StampGameEndTime() override;
    void setStartTimeBox(const QString& text) override;
    void setEndTimeBox(const QString& text) override;
    void ClearGameStartTime();
    void ClearGameEndTime();
    void LoadGameStartTime();
    void LoadGameEndTime();

    // Displays and printouts (display_commands.cpp, power_play_command.cpp,
    // print_commands.cpp).
    void cmdDisplayClick();
    void cmdPowerPlaysClick();
    void cmdCallRememberClick();
    void cmdPrintClick() override;
    void cmdPrintRostersClick();
    void cmdPPRClick();
    void cmdPressReportClick() override;
    void cmdPrintTallyClick();

    // Goals, penalty shots and shootouts (goal_commands.cpp).
    void cmdGoalScoredClick();
    void cmdPenaltyShotClick() override;
    void cmdSOtypeClick();
    void cmdShootoutClick() override;

    // Penalties (penalty_commands.cpp).
    void cmdPenaltyClick();
    void cmdCoincidentalClick();
    void cmd3PenaltiesClick();

    // Between periods (between_periods_commands.cpp; overtime in
    // rink_commands.cpp).
    void cmdShotsOnGoalClick();
    void cmdScoringChancesClick();
    void cmdOvertimeClick() override;

    // Setup (rink_commands.cpp; setup_commands.cpp).
    void cmdRinkTimeAttClick() override;
    void cmdCoachesClick();
    void cmdOfficialsClick();
    void cmdConferencesClick();
    void cmdNextClick() override;

    // Teams, new game, rosters, announcer (teams_command.cpp, new_game.cpp,
    // roster_commands.cpp, announcer_commands.cpp).
    void cmdTeamsClick();
    void teamsCommand(bool showWindow);
    void cmdRostersClick();
    void cmdStartingLineupsClick() override;
    void cmdStatsClick();
    void cmdStartersClick();
    void cmdAnnouncementsClick();

    NoticeWindows& noticeWindows(); // created on first use

private:
    void connectButtons();

    Context& ctx_;
    std::unique_ptr<frmMain> window_;
    std::unique_ptr<frmBlue> backdrop_;
    bool backdropGoing_ = false; // hidden once the command in hand is done
    std::unique_ptr<frmRememberLevelandAge> hint_;
    std::unique_ptr<NoticeWindows> notices_;
    std::unique_ptr<NewGameQuestions> newGame_;
    std::unique_ptr<Ending> ending_;
};

} // namespace tf
