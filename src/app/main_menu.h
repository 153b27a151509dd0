#pragma once

#include "app/context.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QPushButton;
class QWidget;

namespace tf {

class frmMain;

// The main menu's behaviour: its command handlers and the services other
// windows use (showing the menu and the backdrop, the period lights, the
// hint window, repainting a step's button).
class MainMenu : public QObject {
    Q_OBJECT
public:
    explicit MainMenu(Context& ctx);
    ~MainMenu() override;

    frmMain* window(); // created on first use
    bool isLoaded() const { return window_ != nullptr; }

    // Services.
    void showMenu();
    void showBackdrop();
    void hideBackdrop();
    QWidget* backdrop();
    void showHint(const QString& text);
    void hideHint();
    void ShowCurrentPeriod();
    void LoadPeriodLengths();
    void setScoreLine(const QString& text);
    void paintButton(QPushButton* button, const QColor& color);

    // The shared confirmation window (frmMessageBox2) and the notice windows
    // (notice_windows.cpp). The caller sets the mode's question and caption;
    // the callbacks carry out the caller's effect.
    void showConfirmation(int mode, const QString& question, const QString& okCaption,
        std::function<void()> onOk, std::function<void()> onCancel);
    void showMessageBox3(const QString& text, std::function<void()> onOk);
    void showMessageBox4(std::function<void()> onOk);
    void showMessageBoxSelectTeams(std::function<void()> onOk, std::function<void()> onReturn);
    void showMustCreateGameRosters(QWidget* over);

    // Start-up (load, and the window's part of it).
    void load();

    // Clock, colours, timeout, end, period lights (main_menu.cpp).
    void clockTick();
    void cmdBackColorsClick();
    void cmdForeColorsClick();
    void cmdSaveColorsClick();
    void cmdTimeOutClick();
    void timeoutTick();
    void cmdStopTimerClick();
    void cmdEndClick();
    void endHintClick();
    void periodLightClick(int period); // 1..3
    void optOTlightClick();
    void cmdminClick();

    // Game start and end times (game_times_commands.cpp).
    void cmdStartTimeClick();
    void cmdEndTimeClick();

    // Displays and printouts (display_commands.cpp, power_play_command.cpp,
    // print_commands.cpp).
    void cmdDisplayClick();
    void cmdPowerPlaysClick();
    void cmdCallRememberClick();
    void cmdPrintClick();
    void cmdPrintRostersClick();
    void cmdPPRClick();
    void cmdPressReportClick();
    void cmdPrintTallyClick();

    // Goals, penalty shots and shootouts (goal_commands.cpp).
    void cmdGoalScoredClick();
    void cmdPenaltyShotClick();
    void cmdSOtypeClick();
    void cmdShootoutClick();

    // Penalties (penalty_commands.cpp).
    void cmdPenaltyClick();
    void cmdCoincidentalClick();
    void cmd3PenaltiesClick();

    // Between periods (between_periods_commands.cpp; overtime in
    // rink_commands.cpp).
    void cmdShotsOnGoalClick();
    void cmdScoringChancesClick();
    void cmdOvertimeClick();

    // Setup (rink_commands.cpp; setup_commands.cpp).
    void cmdRinkTimeAttClick();
    void cmdCoachesClick();
    void cmdOfficialsClick();
    void cmdConferencesClick();
    void cmdNextClick();

    // Teams, new game, rosters, announcer (teams_command.cpp, new_game.cpp,
    // roster_commands.cpp, announcer_commands.cpp).
    void cmdTeamsClick();
    void cmdRostersClick();
    void cmdStartingLineupsClick();
    void cmdStatsClick();
    void cmdStartersClick();
    void cmdAnnouncementsClick();

private:
    void connectButtons();

    Context& ctx_;
    std::unique_ptr<frmMain> window_;
    std::unique_ptr<QWidget> backdrop_;
    std::unique_ptr<QWidget> hint_;
};

} // namespace tf
