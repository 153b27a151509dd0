#include "app/main_menu.h"

#include "app/current_period.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "app/window_style.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tf {

MainMenu::MainMenu(Context& ctx) : ctx_(ctx) {}
MainMenu::~MainMenu() = default;

frmMain* MainMenu::window()
{
    if (!window_) {
        window_ = std::make_unique<frmMain>();
        connectButtons();
    }
    return window_.get();
}

void MainMenu::connectButtons()
{
    frmMain* w = window_.get();
    auto on = [this](QPushButton* button, void (MainMenu::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    on(w->cmdBackColors, &MainMenu::cmdBackColorsClick);
    on(w->cmdForeColors, &MainMenu::cmdForeColorsClick);
    on(w->cmdSaveColors, &MainMenu::cmdSaveColorsClick);
    on(w->cmdTimeOut, &MainMenu::cmdTimeOutClick);
    on(w->cmdStopTimer, &MainMenu::cmdStopTimerClick);
    on(w->cmdEnd, &MainMenu::cmdEndClick);
    on(w->optOTlight, &MainMenu::optOTlightClick);
    on(w->cmdmin, &MainMenu::cmdminClick);
    on(w->cmdStartTime, &MainMenu::cmdStartTimeClick);
    on(w->cmdEndTime, &MainMenu::cmdEndTimeClick);
    on(w->cmdDisplay, &MainMenu::cmdDisplayClick);
    on(w->cmdPowerPlays, &MainMenu::cmdPowerPlaysClick);
    on(w->cmdCallRemember, &MainMenu::cmdCallRememberClick);
    on(w->cmdPrint, &MainMenu::cmdPrintClick);
    on(w->cmdPrintRosters, &MainMenu::cmdPrintRostersClick);
    on(w->cmdPPR, &MainMenu::cmdPPRClick);
    on(w->cmdPressReport, &MainMenu::cmdPressReportClick);
    on(w->cmdPrintTally, &MainMenu::cmdPrintTallyClick);
    on(w->cmdGoalScored, &MainMenu::cmdGoalScoredClick);
    on(w->cmdPenaltyShot, &MainMenu::cmdPenaltyShotClick);
    on(w->cmdSOtype, &MainMenu::cmdSOtypeClick);
    on(w->cmdShootout, &MainMenu::cmdShootoutClick);
    on(w->cmdPenalty, &MainMenu::cmdPenaltyClick);
    on(w->cmdCoincidental, &MainMenu::cmdCoincidentalClick);
    on(w->cmd3Penalties, &MainMenu::cmd3PenaltiesClick);
    on(w->cmdShotsOnGoal, &MainMenu::cmdShotsOnGoalClick);
    on(w->cmdScoringChances, &MainMenu::cmdScoringChancesClick);
    on(w->cmdOvertime, &MainMenu::cmdOvertimeClick);
    on(w->cmdRinkTimeAtt, &MainMenu::cmdRinkTimeAttClick);
    on(w->cmdCoaches, &MainMenu::cmdCoachesClick);
    on(w->cmdOfficials, &MainMenu::cmdOfficialsClick);
    on(w->cmdConferences, &MainMenu::cmdConferencesClick);
    on(w->cmdNext, &MainMenu::cmdNextClick);
    on(w->cmdTeams, &MainMenu::cmdTeamsClick);
    on(w->cmdRosters, &MainMenu::cmdRostersClick);
    on(w->cmdStartingLineups, &MainMenu::cmdStartingLineupsClick);
    on(w->cmdStats, &MainMenu::cmdStatsClick);
    on(w->cmdStarters, &MainMenu::cmdStartersClick);
    on(w->cmdAnnouncements, &MainMenu::cmdAnnouncementsClick);
    connect(w->opt1light, &QPushButton::clicked, this, [this] { periodLightClick(1); });
    connect(w->opt2light, &QPushButton::clicked, this, [this] { periodLightClick(2); });
    connect(w->opt3light, &QPushButton::clicked, this, [this] { periodLightClick(3); });
    connect(w->Timer1, &QTimer::timeout, this, &MainMenu::clockTick);
    connect(w->Timer2, &QTimer::timeout, this, &MainMenu::timeoutTick);
    connect(w, &frmMain::endHintClicked, this, &MainMenu::endHintClick);
}

void MainMenu::load()
{
    frmMain* w = window();
    MainMenuLoad(ctx_.session, ctx_.store);
    ShowCurrentPeriod();
    w->Timer1->start();
    clockTick();
}

void MainMenu::showMenu()
{
    frmMain* w = window();
    w->showMaximized();
    w->raise();
    w->activateWindow();
}

QWidget* MainMenu::backdrop()
{
    if (!backdrop_) {
        backdrop_ = std::make_unique<QWidget>();
        backdrop_->setObjectName("frmBlue");
        backdrop_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        ui::paint(backdrop_.get(), ui::kBlue, ui::kWhite);
        backdrop_->setEnabled(false);
    }
    return backdrop_.get();
}

void MainMenu::showBackdrop() { backdrop()->showMaximized(); }
void MainMenu::hideBackdrop() { backdrop()->hide(); }

void MainMenu::showHint(const QString& text)
{
    if (!hint_) {
        hint_ = std::make_unique<QWidget>();
        hint_->setObjectName("frmRememberLevelandAge");
        hint_->setWindowFlags(Qt::ToolTip | Qt::WindowStaysOnTopHint);
        ui::paint(hint_.get(), QColor(255, 255, 192), ui::kBlack);
        auto* layout = new QVBoxLayout(hint_.get());
        auto* label = ui::label(hint_.get(), "", 12, ui::kBlack);
        label->setObjectName("Label1");
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    hint_->findChild<QLabel*>("Label1")->setText(text);
    hint_->adjustSize();
    hint_->show();
}

void MainMenu::hideHint()
{
    if (hint_)
        hint_->hide();
}

void MainMenu::ShowCurrentPeriod()
{
    frmMain* w = window();
    PeriodLights lights = tf::ShowCurrentPeriod(ctx_.session.CurrentPeriod, ctx_.session.lengths);
    ctx_.session.lights = lights;
    QPushButton* buttons[] = {w->opt1light, w->opt2light, w->opt3light, w->optOTlight};
    for (int i = 0; i < 4; ++i)
        paintButton(buttons[i], lights.lit == i ? ui::kGreen : ui::kGrey);
    if (lights.minutesCaption)
        w->cmdmin->setText(QString::fromStdString(*lights.minutesCaption));
    w->cmdOvertime->setText(QString::fromStdString(ctx_.session.overtimeButton.caption));
    paintButton(w->cmdOvertime, ctx_.session.overtimeButton.yellow ? ui::kYellow : ui::kLightBlue);
}

void MainMenu::LoadPeriodLengths()
{
    ReadPeriodLengths(ctx_.store, ctx_.session.lengths);
    ctx_.session.overtimeButton = OvertimeButtonAfterLoad(ctx_.session.lengths, ctx_.session.overtimeButton);
    frmMain* w = window();
    w->cmdOvertime->setText(QString::fromStdString(ctx_.session.overtimeButton.caption));
    paintButton(w->cmdOvertime, ctx_.session.overtimeButton.yellow ? ui::kYellow : ui::kLightBlue);
}

void MainMenu::setScoreLine(const QString& text)
{
    window()->Label1->setText(text);
    window()->Label1->adjustSize();
}

void MainMenu::paintButton(QPushButton* button, const QColor& color) { ui::setButtonColor(button, color); }

void MainMenu::clockTick()
{
    LocalDateTime now = ctx_.clock.now();
    window()->lblTime->setText(QString::fromStdString(longTimeText(now)));
    window()->lblDate->setText(QString::fromStdString(longDateText(now)));
}

void MainMenu::cmdEndClick()
{
    if (ctx_.prompts.ask("Everything has been saved.  Are you sure you wish to Quit?"))
        ctx_.quit();
}

void MainMenu::endHintClick() { ctx_.quit(); }

void MainMenu::periodLightClick(int period)
{
    ctx_.session.CurrentPeriod = std::to_string(period);
    SaveCurrentPeriod(ctx_.store, ctx_.session.CurrentPeriod);
    ShowCurrentPeriod();
}

void MainMenu::optOTlightClick()
{
    cmdOvertimeClick();
    ShowCurrentPeriod();
}

void MainMenu::cmdminClick() { cmdRinkTimeAttClick(); }

void MainMenu::cmdBackColorsClick() {}
void MainMenu::cmdForeColorsClick() {}
void MainMenu::cmdSaveColorsClick() {}
void MainMenu::cmdTimeOutClick() {}
void MainMenu::timeoutTick() {}
void MainMenu::cmdStopTimerClick() {}

} // namespace tf
