/*
 * Runs the announcer's three windows: the lineups screen, the script and the player statistics.
 * Each window is created on first request, and its signals are connected once at that point. The
 * lineups and script windows are unloaded on their returns, while the statistics window is only
 * hidden. The script text and the counts are copied at each read or successful save into
 * scriptAsLeft_ and countsAsLeft_, and keptWindows compares against these to find typing that has
 * not been saved. A save checked by SaveWatch that reports the window must stay makes the return
 * handlers answer false and leave the window in front.
 */
#include "teams/announcer_controller.h"

#include "core/facility.h"
#include "core/window_parts.h"
#include "core/window_style.h"
#include "setup/setup_controller.h"
#include "setup/titles.h"
#include "teams/announcements_window.h"
#include "teams/announcer_lineups.h"
#include "teams/announcer_script.h"
#include "teams/game_roster_files.h"
#include "teams/pa_starters_window.h"
#include "teams/roster_controller.h"
#include "teams/roster_line.h"
#include "teams/stats_window.h"
#include "teams/teams_state.h"

#include <QFontDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <utility>
#include <vector>

namespace tf {

namespace {

// Extra pixels added to each entry's text width so that it is not clipped by the list's frame and
// margins.
constexpr int kListPadding = 24;

QString qs(const std::string& text) { return QString::fromStdString(text); }

void fill(QListWidget* list, const std::vector<std::string>& lines, std::size_t most,
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    // The list is cleared first, so item(i) below is the entry just added; lines past `most` are
    // dropped.
    list->clear();
    for (std::size_t i = 0; i < lines.size() && i < most; ++i) {
        list->addItem(qs(lines[i]));
        list->item(static_cast<int>(i))->setTextAlignment(alignment);
    }
}

// Wide enough for its longest entry, and never narrower than `least` pixels.
void fitWidth(QListWidget* list, int least)
{
    // Starting from `least` is what keeps the result at or above that floor even for an empty
    // list.
    int widest = least;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(i)->text()) + kListPadding);
    list->setMinimumWidth(widest);
}

// Lists as wide as their longest entries may ask for more room than the
// screen has: then, two side by side, each gives up half of what is too
// much, down to its least, and draws its entries as they fit.
void keepToScreen(QWidget* window, const std::vector<std::pair<QListWidget*, int>>& lists)
{
    const int screen = window->screen()->availableGeometry().width();
    // The loop stops once the window fits, or once no list can shrink any further (gave stays
    // false), so it cannot run forever.
    for (bool gave = true; gave;) {
        // The layout is activated again on each pass so that minimumSizeHint reflects the widths
        // just lowered.
        window->layout()->activate();
        const int excess = window->minimumSizeHint().width() - screen;
        if (excess <= 0)
            return;
        gave = false;
        for (const auto& [list, least] : lists) {
            if (list->minimumWidth() > least) {
                // Rounding up covers an odd excess: with 101 pixels too many, two lists give up 51
                // each, which clears the whole excess in one pass unless a list reaches its least
                // first.
                list->setMinimumWidth(std::max(least, list->minimumWidth() - (excess + 1) / 2));
                gave = true;
            }
        }
    }
}

const QColor kBrightGreen(0, 255, 0);

const char* const kStatsHint = "This information is used only to assist the public address announcer";

// The platform's font chooser.
std::optional<QFont> fontDialog(QWidget* parent, const QFont& preset)
{
    QFontDialog dialog(preset, parent);
    dialog.setObjectName("CommonDialog1");
    // A cancelled dialog gives nullopt, and the caller then leaves the font as it is.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFont();
}

} // namespace

// The real dialog is used by default; setFontChooser can replace it.
AnnouncerController::AnnouncerController(Context& ctx) : ctx_(ctx), chooseFont_(fontDialog) {}
AnnouncerController::~AnnouncerController() = default;

// ---- The lineups screen ----------------------------------------------------

frmPAStarters* AnnouncerController::lineupsWindow()
{
    // Created once; later calls return the same screen with its connections already made.
    if (lineups_)
        return lineups_.get();
    lineups_ = std::make_unique<frmPAStarters>();
    connect(lineups_->cmdAnnouncements, &QPushButton::clicked, this, &AnnouncerController::lineupsAnnouncementsClick);
    connect(lineups_->cmdReturn, &QPushButton::clicked, this, &AnnouncerController::lineupsReturnClick);
    closeActsAs(lineups_.get(), lineups_->cmdReturn);
    return lineups_.get();
}

void AnnouncerController::ShowAnnouncerLineups(int startersTwips)
{
    // Team records, names and starters come from the files, while officials and coaches come from
    // the setup in memory.
    const AnnouncerLineups shown = ReadAnnouncerLineups(ctx_.store, OfficialsAndCoachesOf(ctx_.session.setup));
    frmPAStarters* w = lineupsWindow();
    for (std::size_t i = 0; i < shown.lblRecords.size(); ++i)
        w->lblRecords[i]->setText(qs(shown.lblRecords[i]));
    w->lblHTeam->setNamedText({{shown.HomeTeamName, true}});
    w->lblVTeam->setNamedText({{shown.VisitingTeamName, true}});

    fill(w->lstOfficials, shown.officials, kOfficialsShown, Qt::AlignCenter);
    // Officials take the taller of two heights: the designed one (1820 twips for four or more
    // officials, otherwise 1365), converted to pixels, and the height of the rows actually shown.
    w->lstOfficials->setFixedHeight(std::max(OfficialsListTwips(shown.officials.size()) / ui::kTwipsPerPixel,
        rowsHeight(w->lstOfficials, static_cast<int>(std::min(shown.officials.size(), kOfficialsShown)))));

    w->lblHCoach->setNamedText({{shown.HomeHeadCoach, true}});
    w->lblVCoach->setNamedText({{shown.VisitingHeadCoach, true}});

    const int startersHeight =
        std::max(startersTwips / ui::kTwipsPerPixel, rowsHeight(w->lstHPAStarters, static_cast<int>(kPAStartersShown)));
    // Label3 is given the same height as both starters lists so that the three columns line up.
    for (QListWidget* list : {w->lstHPAStarters, w->lstVPAStarters, w->Label3})
        list->setFixedHeight(startersHeight);
    fill(w->lstHPAStarters, shown.homeStarters, kPAStartersShown);
    fill(w->lstVPAStarters, shown.visitorStarters, kPAStartersShown);

    fill(w->lstHAssistants, shown.homeAssistants, kAssistantsShown, Qt::AlignCenter);
    fill(w->lstVAssistants, shown.visitorAssistants, kAssistantsShown, Qt::AlignCenter);
    // Assistants are always sized for kAssistantsShown rows, however many there are, so the two
    // sides stay equal.
    for (QListWidget* list : {w->lstHAssistants, w->lstVAssistants})
        list->setFixedHeight(rowsHeight(list, static_cast<int>(kAssistantsShown)));

    ctx_.menu->showBackdrop();
    // fitLineups is also what shows and centres the window.
    fitLineups();
}

// The screen is of fixed size: as large as what it shows needs, up to the
// whole screen, past which long names are drawn as they fit.
void AnnouncerController::fitLineups()
{
    frmPAStarters* w = lineups_.get();
    // A previous showing left the window fixed at its old size, so the limits are lifted before
    // the new size is worked out.
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const std::vector<std::pair<QListWidget*, int>> lists = {{w->lstHPAStarters, 320}, {w->lstVPAStarters, 320},
        {w->lstHAssistants, 240}, {w->lstVAssistants, 240}, {w->lstOfficials, 300}};
    for (const auto& [list, least] : lists)
        fitWidth(list, least);
    keepToScreen(w, lists);
    // The size wanted is capped at the screen, but never below the minimum left after
    // keepToScreen; if the lists could not shrink enough, the minimum wins.
    w->resize(w->sizeHint().boundedTo(w->screen()->availableGeometry().size()).expandedTo(w->minimumSizeHint()));
    showCentred(w);
    // Fixing the size only after the window is shown keeps the user from resizing it.
    w->setFixedSize(w->size());
}

void AnnouncerController::setPAStarters(TeamSide side, const std::vector<std::string>& starters)
{
    if (!lineups_)
        return;
    fill(side == TeamSide::Home ? lineups_->lstHPAStarters : lineups_->lstVPAStarters, starters, kPAStartersShown);
}

void AnnouncerController::setPATeamNames(const std::string& home, const std::string& visiting)
{
    if (!lineups_)
        return;
    lineups_->lblHTeam->setNamedText({{home, true}});
    lineups_->lblVTeam->setNamedText({{visiting, true}});
}

void AnnouncerController::setPAHeadCoaches(const std::string& home, const std::string& visiting)
{
    if (!lineups_)
        return;
    lineups_->lblHCoach->setNamedText({{home, true}});
    lineups_->lblVCoach->setNamedText({{visiting, true}});
}

void AnnouncerController::setPAAssistants(const std::vector<std::string>& home, const std::vector<std::string>& visiting)
{
    if (!lineups_)
        return;
    // ShownAssistants keeps the same cap and sorting that ReadAnnouncerLineups applies.
    fill(lineups_->lstHAssistants, ShownAssistants(home), kAssistantsShown, Qt::AlignCenter);
    fill(lineups_->lstVAssistants, ShownAssistants(visiting), kAssistantsShown, Qt::AlignCenter);
}

void AnnouncerController::lineupsAnnouncementsClick()
{
    // When the script file had to be written anew, nothing changes and the lineups screen stays in
    // front.
    if (!readScriptIntoWindow())
        return;
    ctx_.menu->showBackdrop();
    ctx_.rosters->unloadStartersWindow();
    // The lineups screen is only hidden, so that Command1Click can show it again without
    // rebuilding it.
    if (lineups_)
        lineups_->hide();
    showScriptWindow();
}

void AnnouncerController::lineupsReturnClick()
{
    ctx_.menu->showMenu();
    // The menu is shown before the screen is destroyed.
    unloadWindow(lineups_);
}

// ---- The script ------------------------------------------------------------

frmAnnouncements* AnnouncerController::scriptWindow()
{
    if (script_)
        return script_.get();
    script_ = std::make_unique<frmAnnouncements>();
    connectScript();
    return script_.get();
}

void AnnouncerController::connectScript()
{
    frmAnnouncements* w = script_.get();
    auto on = [this](QPushButton* button, auto handler) { connect(button, &QPushButton::clicked, this, handler); };
    on(w->cmdhsscript, &AnnouncerController::cmdhsscriptClick);
    on(w->cmdTournamentScript, &AnnouncerController::cmdTournamentScriptClick);
    on(w->cmdClear, &AnnouncerController::scriptClearClick);
    on(w->cmdfonts, &AnnouncerController::cmdfontsClick);
    on(w->Command1, &AnnouncerController::Command1Click);
    on(w->cmdReturn, &AnnouncerController::scriptReturnClick);
    // Pointing at the script hides any hint and paints the title bright green.
    connect(w, &frmAnnouncements::textPointed, this, [this] {
        ctx_.menu->hideHint();
        ui::paintText(script_->Label3, kBrightGreen);
    });
    connect(w, &frmAnnouncements::backgroundMoved, this, [this] { ctx_.menu->hideHint(); });
    closeActsAs(w, w->cmdReturn);
}

// The script file into memory and the window; false when the file had to
// be written anew instead.
bool AnnouncerController::readScriptIntoWindow()
{
    // LoadAnnouncements refills session.AnnouncerScript; on false the window is not filled.
    if (!LoadAnnouncements(ctx_.store, ctx_.session.AnnouncerScript))
        return false;
    scriptWindow()->Text1->setPlainText(qs(ScriptForWindow(ctx_.session.AnnouncerScript)));
    // The baseline is taken back from the widget, not from the converted string, so a later
    // toPlainText comparison matches exactly when nothing has been typed.
    scriptAsLeft_ = script_->Text1->toPlainText();
    return true;
}

void AnnouncerController::showScriptWindow() { showMaximizedInFront(scriptWindow()); }

void AnnouncerController::openScript()
{
    if (!readScriptIntoWindow())
        return;
    ctx_.menu->showBackdrop();
    showScriptWindow();
    ui::paintText(script_->Label3, kBrightGreen);
}

std::string AnnouncerController::readyMadeScript(std::string (*script)(const ScriptFacts&))
{
    Session& s = ctx_.session;
    // The conference file is read first, so the ready-made script uses the current scoresheet
    // title.
    ReadCurrentConference(ctx_.store, s.ScoresheetTitle);
    ScriptFacts facts;
    facts.clockText = longTimeText(ctx_.clock.now());
    facts.rinkName = ctx_.setup->rinkSetup().RinkTimeAtt[1];
    facts.HomeTeamName = s.teamNames.HomeTeamName;
    facts.VisitingTeamName = s.teamNames.VisitingTeamName;
    facts.ScoresheetTitle = s.ScoresheetTitle;
    facts.GameGender = s.gameTeams.GameGender;
    facts.GameAge = s.gameTeams.GameAge;
    facts.cityLine = std::string(kFacility.cityLine);
    return script(facts);
}

void AnnouncerController::cmdhsscriptClick()
{
    // The whole text is replaced but not saved; keptWindows sees it as typed until the next save.
    scriptWindow()->Text1->setPlainText(qs(readyMadeScript(HighSchoolScript)));
}

void AnnouncerController::cmdTournamentScriptClick()
{
    scriptWindow()->Text1->setPlainText(qs(readyMadeScript(OtherScript)));
}

void AnnouncerController::scriptClearClick() { scriptWindow()->Text1->clear(); }

// Only the name, size, bold and italic are taken; the font lasts while the
// window stays loaded.
void AnnouncerController::cmdfontsClick()
{
    QPlainTextEdit* text = scriptWindow()->Text1;
    // The chooser lists this machine's faces, so it is preset with the one
    // the script is drawn in, not the name it was designed in.
    std::optional<QFont> chosen = chooseFont_(script_.get(), ui::asDrawn(text->font()));
    if (!chosen)
        return;
    // Starting from the current font keeps every other property; only family, size, bold and
    // italic are copied from the choice.
    QFont font = text->font();
    font.setFamily(chosen->family());
    font.setPointSizeF(chosen->pointSizeF());
    font.setBold(chosen->bold());
    font.setItalic(chosen->italic());
    text->setFont(font);
}

// False when the script could not be written: the window stays with it, to
// be tried again.
bool AnnouncerController::saveScript()
{
    const QString shown = scriptWindow()->Text1->toPlainText();
    // The session takes the new script before the write, so memory holds it even when the write
    // fails.
    ctx_.session.AnnouncerScript = ScriptForFile(shown.toStdString());
    // The watch is set up before the save so that it covers that save.
    SaveWatch written(ctx_.store);
    SaveAnnouncements(ctx_.store, ctx_.session.AnnouncerScript);
    if (written.keepsWindow())
        return false;
    // The baseline moves only after a successful write, so a failed save still counts as unsaved
    // typing.
    scriptAsLeft_ = shown;
    return true;
}

bool AnnouncerController::Command1Click()
{
    if (!saveScript())
        return false;
    ShowAnnouncerLineups(kScriptPAStartersTwips);
    // Hiding rather than unloading keeps the chosen font for when the script is opened again.
    script_->hide(); // loaded, with its font, under the lineups screen
    return true;
}

bool AnnouncerController::scriptReturnClick()
{
    if (!saveScript())
        return false;
    // Unloading drops the window and with it any font chosen in it.
    unloadWindow(script_);
    ctx_.menu->showMenu();
    return true;
}

// ---- Player statistics -----------------------------------------------------

frmStats* AnnouncerController::statsWindow()
{
    if (stats_)
        return stats_.get();
    stats_ = std::make_unique<frmStats>();
    connectStats();
    showStatsSlots();
    // The baseline is the counts just shown, so a fresh window starts with nothing unsaved.
    countsAsLeft_ = playerStats_.counts;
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
    connect(w, &frmStats::hintAreaEntered, this, [this, w] { ctx_.menu->showHint(kStatsHint, w); });
    connect(w, &frmStats::backgroundMoved, this, [this] { ctx_.menu->hideHint(); });
    closeActsAs(w, w->cmdReturn);
}

void AnnouncerController::showStatsSlots()
{
    // Refreshing does nothing until the window exists; playerStats_ still holds the values for
    // when it is created.
    if (!stats_)
        return;
    for (std::size_t slot = 0; slot < kStatsSlots; ++slot) {
        stats_->Label2[slot]->setNamedText(RosterLineText(playerStats_.labels[slot]));
        stats_->Text1[slot]->setText(qs(playerStats_.counts[slot]));
    }
}

void AnnouncerController::openStats()
{
    ctx_.menu->showBackdrop();
    frmStats* w = statsWindow();
    showMaximizedInFront(w);
    w->lblHomeTeam->setNamedText({{ctx_.session.teamNames.HomeTeamName, true}});
    w->lblVisitingTeam->setNamedText({{ctx_.session.teamNames.VisitingTeamName, true}});
    // The files are read only after statsWindow, so the refill below overwrites whatever the
    // creation showed.
    FillPlayerStats(ctx_.store, playerStats_);
    showStatsSlots();
    // Counts just reloaded from the files are not unsaved typing.
    countsAsLeft_ = playerStats_.counts;
}

void AnnouncerController::copyLineupToStats(TeamSide side, const std::vector<std::string>& starters,
    const std::vector<std::string>& alternates)
{
    // The copy always reaches playerStats_; the window is refreshed only if it exists.
    CopyLineupToStats(playerStats_, side == TeamSide::Home, starters, alternates);
    showStatsSlots();
}

void AnnouncerController::statsClearClick()
{
    playerStats_.counts = {};
    playerStats_.filled = true; // the program's own: no file's counts come back over them
    showStatsSlots();
}

bool AnnouncerController::statsReturnClick()
{
    SaveWatch written(ctx_.store);
    SavePlayerStats(ctx_.store, playerStats_);
    if (written.keepsWindow())
        return false; // what could not be written stays in front, to be tried again
    // On success the saved counts become the baseline; the window is hidden, not destroyed.
    countsAsLeft_ = playerStats_.counts;
    ctx_.menu->hideHint();
    if (stats_)
        stats_->hide();
    ctx_.menu->showBackdrop();
    ctx_.menu->showMenu();
    ctx_.menu->paintStepDone(MenuStep::Stats);
    ctx_.menu->ShowCurrentPeriod();
    return true;
}

KeptWindows AnnouncerController::keptWindows()
{
    // Each entry holds a test for unsaved typing, a way to bring the window forward, and its
    // save-and-return, which answers false when the window must stay.
    return {
        {[this] { return stats_ && playerStats_.counts != countsAsLeft_; },
            [this] {
                ctx_.menu->showBackdrop();
                showMaximizedInFront(stats_.get());
            },
            [this] { return statsReturnClick(); }},
        {[this] { return script_ && script_->Text1->toPlainText() != scriptAsLeft_; },
            [this] {
                ctx_.menu->showBackdrop();
                showScriptWindow();
            },
            [this] { return scriptReturnClick(); }},
    };
}

} // namespace tf
