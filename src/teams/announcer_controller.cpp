#include "teams/announcer_controller.h"

#include "core/window_parts.h"
#include "core/window_style.h"
#include "teams/announcer_lineups.h"
#include "teams/pa_starters_window.h"
#include "teams/stats_window.h"
#include "teams/teams_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace tf {

namespace {

// Twips of the design at 15 to the pixel.
constexpr int kTwipsPerPixel = 15;
constexpr double kPAStartersPoints = 24;
constexpr double kOfficialsPoints = 18;
constexpr int kListPadding = 24;

QString qs(const std::string& text) { return QString::fromStdString(text); }

void fill(QListWidget* list, const std::vector<std::string>& lines, std::size_t most,
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    list->clear();
    for (std::size_t i = 0; i < lines.size() && i < most; ++i) {
        list->addItem(qs(lines[i]));
        list->item(static_cast<int>(i))->setTextAlignment(alignment);
    }
}

// Rows of a list in its own font.
int rowsHigh(const QListWidget* list, int rows)
{
    return rows * (list->fontMetrics().height() + 2) + 2 * list->frameWidth() + 4;
}

// Wide enough for its longest entry, and never narrower than `least` pixels.
void fitWidth(QListWidget* list, int least)
{
    int widest = least;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(i)->text()) + kListPadding);
    list->setMinimumWidth(widest);
}

const char* const kStatsHint = "This information is used only to assist the public address announcer";

} // namespace

AnnouncerController::AnnouncerController(Context& ctx) : ctx_(ctx) {}
AnnouncerController::~AnnouncerController() = default;

// ---- The lineups screen ----------------------------------------------------

frmPAStarters* AnnouncerController::lineupsWindow()
{
    if (lineups_)
        return lineups_.get();
    lineups_ = std::make_unique<frmPAStarters>();
    connect(lineups_->cmdReturn, &QPushButton::clicked, this, &AnnouncerController::lineupsReturnClick);
    return lineups_.get();
}

void AnnouncerController::ShowAnnouncerLineups(int startersTwips)
{
    const AnnouncerLineups shown = ReadAnnouncerLineups(ctx_.store);
    frmPAStarters* w = lineupsWindow();
    for (std::size_t i = 0; i < shown.lblRecords.size(); ++i)
        w->lblRecords[i]->setText(qs(shown.lblRecords[i]));
    w->lblHTeam->setText(qs(shown.HomeTeamName));
    w->lblVTeam->setText(qs(shown.VisitingTeamName));

    w->lstOfficials->setFont(ui::timesFont(kOfficialsPoints, true));
    fill(w->lstOfficials, shown.officials, kOfficialsShown, Qt::AlignCenter);
    w->lstOfficials->setFixedHeight(std::max(OfficialsListTwips(shown.officials.size()) / kTwipsPerPixel,
        rowsHigh(w->lstOfficials, static_cast<int>(std::min(shown.officials.size(), kOfficialsShown)))));
    fitWidth(w->lstOfficials, 300);

    w->lblHCoach->setText(qs(shown.HomeHeadCoach));
    w->lblVCoach->setText(qs(shown.VisitingHeadCoach));

    const int startersHeight =
        std::max(startersTwips / kTwipsPerPixel, rowsHigh(w->lstHPAStarters, static_cast<int>(kPAStartersShown)));
    for (QListWidget* list : {w->lstHPAStarters, w->lstVPAStarters, w->Label3}) {
        list->setFont(ui::timesFont(kPAStartersPoints, true));
        list->setFixedHeight(startersHeight);
    }
    fill(w->lstHPAStarters, shown.homeStarters, kPAStartersShown);
    fill(w->lstVPAStarters, shown.visitorStarters, kPAStartersShown);

    fill(w->lstHAssistants, shown.homeAssistants, kAssistantsShown, Qt::AlignCenter);
    fill(w->lstVAssistants, shown.visitorAssistants, kAssistantsShown, Qt::AlignCenter);
    for (QListWidget* list : {w->lstHAssistants, w->lstVAssistants})
        list->setFixedHeight(rowsHigh(list, static_cast<int>(kAssistantsShown)));

    ctx_.menu->showBackdrop();
    fitLineups();
}

// The screen is of fixed size: as large as what it shows needs.
void AnnouncerController::fitLineups()
{
    frmPAStarters* w = lineups_.get();
    for (QListWidget* list : {w->lstHPAStarters, w->lstVPAStarters, w->lstHAssistants, w->lstVAssistants})
        fitWidth(list, 320);
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showFittedCentred(w);
    w->setFixedSize(w->size());
}

void AnnouncerController::setPAStarters(TeamSide side, const std::vector<std::string>& starters)
{
    if (!lineups_)
        return;
    fill(side == TeamSide::Home ? lineups_->lstHPAStarters : lineups_->lstVPAStarters, starters, kPAStartersShown);
}

void AnnouncerController::lineupsReturnClick()
{
    ctx_.menu->showMenu();
    unloadWindow(lineups_);
}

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
