#include "teams/announcer_controller.h"

#include "teams/stats_window.h"
#include "teams/teams_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tf {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

const char* const kStatsHint = "This information is used only to assist the public address announcer";

} // namespace

AnnouncerController::AnnouncerController(Context& ctx) : ctx_(ctx) {}
AnnouncerController::~AnnouncerController() = default;

// ---- Player statistics -----------------------------------------------------

frmStats* AnnouncerController::statsWindow()
{
    if (stats_)
        return stats_.get();
    stats_ = std::make_unique<frmStats>();
    connectStats();
    showStatsSlots();
    return stats_.get();
}

void AnnouncerController::connectStats()
{
    frmStats* w = stats_.get();
    for (std::size_t slot = 0; slot < kStatsSlots; ++slot)
        connect(w->Text1[slot], &QLineEdit::textChanged, this,
            [this, slot](const QString& text) { playerStats_.counts[slot] = text.toStdString(); });
    connect(w->cmdClear, &QPushButton::clicked, this, &AnnouncerController::statsClearClick);
    connect(w->cmdReturn, &QPushButton::clicked, this, &AnnouncerController::statsReturnClick);
    connect(w, &frmStats::hintAreaEntered, this, [this] { ctx_.menu->showHint(kStatsHint); });
    connect(w, &frmStats::backgroundMoved, this, [this] { ctx_.menu->hideHint(); });
}

void AnnouncerController::showStatsSlots()
{
    if (!stats_)
        return;
    for (std::size_t slot = 0; slot < kStatsSlots; ++slot) {
        stats_->Label2[slot]->setText(qs(playerStats_.labels[slot]));
        stats_->Text1[slot]->setText(qs(playerStats_.counts[slot]));
    }
}

void AnnouncerController::openStats()
{
    ctx_.menu->showBackdrop();
    frmStats* w = statsWindow();
    w->showMaximized();
    w->raise();
    w->activateWindow();
    w->lblHomeTeam->setText(qs(ctx_.session.teamNames.HomeTeamName));
    w->lblVisitingTeam->setText(qs(ctx_.session.teamNames.VisitingTeamName));
    FillPlayerStats(ctx_.store, playerStats_);
    showStatsSlots();
}

void AnnouncerController::copyLineupToStats(TeamSide side, const std::vector<std::string>& starters,
    const std::vector<std::string>& alternates)
{
    CopyLineupToStats(playerStats_, side == TeamSide::Home, starters, alternates);
    showStatsSlots();
}

void AnnouncerController::statsClearClick()
{
    playerStats_.counts = {};
    showStatsSlots();
}

void AnnouncerController::statsReturnClick()
{
    SavePlayerStats(ctx_.store, playerStats_);
    ctx_.menu->hideHint();
    if (stats_)
        stats_->hide();
    ctx_.menu->showBackdrop();
    ctx_.menu->showMenu();
    ctx_.menu->paintStepDone(MenuStep::Stats);
    ctx_.menu->ShowCurrentPeriod();
}

} // namespace tf
