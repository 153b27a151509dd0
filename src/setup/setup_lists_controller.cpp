/*
 * Runs the officials, coaches, scoresheet title and records windows, each built on first use,
 * showing lists kept with the session and writing them to the store. Each window has an "as left"
 * copy of what was last read or written, so keptWindows can tell which window holds changes and
 * commit them through its Return. Each Return watches its writes with a SaveWatch and answers
 * false, keeping the window in front, when that watch keeps the window. A move between a master
 * list and a game list saves every file it touches at once.
 */
#include "setup/setup_lists_controller.h"

#include "core/window_parts.h"
#include "core/window_style.h"
#include "setup/coaches_window.h"
#include "setup/list_window_style.h"
#include "setup/officials_window.h"
#include "setup/records.h"
#include "setup/records_window.h"
#include "setup/titles.h"
#include "setup/titles_window.h"
#include "store/data_paths.h"
#include "teams/announcer_controller.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tf {

namespace {

// The chosen entry of a list, -1 for none; a list that only has the focus
// has no chosen entry.
int selectedRow(const QListWidget* box)
{
    const QList<QListWidgetItem*> items = box->selectedItems();
    return items.isEmpty() ? -1 : box->row(items.first());
}

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The game's lists before the master list: a name moved to the game is
// written there first.
const std::vector<OfficialsFile> kAllOfficialsFiles = {
    OfficialsFile::Referees, OfficialsFile::Linesmen, OfficialsFile::Master};

} // namespace

bool SetupListsController::addFromBox(QLineEdit* box, const std::function<std::string(const std::string&)>& add)
{
    // A non-empty message means the entry was refused and is shown. Either way the box is emptied
    // and refocused, and only an empty message gives true.
    std::string message = add(box->text().toStdString());
    if (!message.empty())
        ctx_.prompts.notice(message);
    box->clear();
    box->setFocus();
    return message.empty();
}

bool SetupListsController::removeChosen(QListWidget* box, SortedList& list, const char* noneMessage)
{
    int selected = selectedRow(box);
    // -1 from selectedRow: nothing chosen, so nothing is asked or removed.
    if (selected < 0) {
        ctx_.prompts.notice(noneMessage);
        return false;
    }
    if (!ctx_.prompts.ask("Are you sure you want to permanently delete " + list[selected] + " ?"))
        return false;
    // Only the list in memory changes; callers redraw it, and the file is written by the window's
    // Return.
    list.removeAt(selected);
    return true;
}

SetupListsController::SetupListsController(Context& ctx)
    : ctx_(ctx), officialsLists_(ctx.session.setup.officials), coachLists_(ctx.session.setup.coaches),
      titleList_(ctx.session.setup.titles),
      officialsAsLeft_(ctx.session.setup.officialsOnFiles), coachesAsLeft_(ctx.session.setup.coachesOnFiles)
{
}
SetupListsController::~SetupListsController() = default;

// ---- Officials -------------------------------------------------------------

void SetupListsController::openOfficials()
{
    // Built once; each opening refreshes the lists and hides Label1, the add prompt that
    // cmdWishAdd shows.
    if (!officials_) {
        officials_ = std::make_unique<frmOfficials>();
        connectOfficials();
    }
    showFittedCentred(officials_.get());
    LoadOfficials();
    officials_->Label1->hide();
}

void SetupListsController::connectOfficials()
{
    frmOfficials* w = officials_.get();
    auto on = [this](QPushButton* button, auto handler) { connect(button, &QPushButton::clicked, this, handler); };
    // A move to the game takes the master list's selection; a move back takes the selection in the
    // game list that button belongs to.
    auto toGame = [this](OfficialRole role) {
        officialsMoved(MoveOfficialToGame(officialsLists_, selectedRow(officials_->lstOfficials), role));
    };
    auto fromGame = [this](OfficialRole role, QListWidget* box) {
        officialsMoved(MoveOfficialFromGame(officialsLists_, selectedRow(box), role));
    };
    on(w->cmdToGameReferees, [toGame] { toGame(OfficialRole::Referee); });
    on(w->cmdToGameLinesmen, [toGame] { toGame(OfficialRole::Linesman); });
    on(w->cmdFromGameReferees, [fromGame, w] { fromGame(OfficialRole::Referee, w->lstGameReferees); });
    on(w->cmdFromGameLinesmen, [fromGame, w] { fromGame(OfficialRole::Linesman, w->lstGameLinesmen); });
    on(w->cmdWishAdd, [this] { cmdWishAddClick(); });
    on(w->cmdAddOfficial, [this] { cmdAddOfficialClick(); });
    on(w->cmdDelete, [this] { cmdDeleteClick(); });
    on(w->cmdReset, [this] { cmdResetOfficialsClick(); });
    on(w->cmdReturn, [this] { cmdReturnOfficialsClick(); });
    closeActsAs(w, w->cmdReturn);
}

void SetupListsController::showOfficials()
{
    // Does nothing before the window is built, so other windows may call it at any time.
    if (!officials_)
        return;
    setupui::show(officials_->lstOfficials, officialsLists_.lstOfficials);
    setupui::show(officials_->lstGameReferees, officialsLists_.lstGameReferees);
    setupui::show(officials_->lstGameLinesmen, officialsLists_.lstGameLinesmen);
    setupui::show(officials_->List1, officialsLists_.List1);
}

// Each opening shows what the program last meant the files to hold, which
// the sheets print: a file that could not take a change, or one that kept a
// name until another could take it, would show the change undone, or a
// name twice.
void SetupListsController::LoadOfficials()
{
    // Works on the lists in memory, not the files.
    RebuildGameOfficials(officialsLists_);
    showOfficials();
}

void SetupListsController::reloadOfficials()
{
    // The as-left copy is reset to what was read, so the reloaded lists count as unchanged.
    ReadGameOfficials(ctx_.store, officialsLists_);
    officialsAsLeft_ = officialsLists_;
    showOfficials();
}

void SetupListsController::ResetGameOfficials()
{
    tf::ResetGameOfficials(officialsLists_);
    showOfficials();
}

void SetupListsController::saveOfficialsFiles(const std::vector<OfficialsFile>& files)
{
    // The files named are written from the current lists, with the as-left copy passed alongside
    // them.
    SaveOfficialsFiles(ctx_.store, officialsLists_, officialsAsLeft_, files);
}

// The master file only, as an added name changes nothing else.
void SetupListsController::SaveOfficials() { saveOfficialsFiles({OfficialsFile::Master}); }

void SetupListsController::SaveGameOfficials() { tf::SaveGameOfficials(ctx_.store, officialsAsLeft_); }

void SetupListsController::SaveAllOfficials()
{
    // The game lists are written before the master, then the game officials from officialsAsLeft_.
    saveOfficialsFiles(kAllOfficialsFiles);
    SaveGameOfficials();
}

void SetupListsController::officialsMoved(const std::string& message)
{
    // A refused move is only reported: nothing is redrawn or saved.
    if (!message.empty()) {
        ctx_.prompts.notice(message);
        return;
    }
    showOfficials();
    // Both ends of the move at once, so that no file it fails in loses the name.
    SaveAllOfficials();
    officials_->cmdReturn->setFocus();
}

void SetupListsController::cmdWishAddClick()
{
    frmOfficials* w = officials_.get();
    w->Label1->show();
    w->txtNewOfficial->show();
    w->Label5->show();
    w->cmdWishAdd->hide();
    w->cmdAddOfficial->show();
    w->txtNewOfficial->setFocus();
}

void SetupListsController::cmdAddOfficialClick()
{
    auto add = [this](const std::string& typed) { return AddOfficial(officialsLists_, typed); };
    if (addFromBox(officials_->txtNewOfficial, add)) {
        showOfficials();
        // Saved only when the name was accepted.
        SaveOfficials();
    }
}

void SetupListsController::cmdDeleteClick()
{
    // Not saved here; the deletion is written by Return, or through keptWindows.
    if (removeChosen(officials_->lstOfficials, officialsLists_.lstOfficials, "No Official Selected"))
        showOfficials();
}

void SetupListsController::cmdResetOfficialsClick() { ResetGameOfficials(); }

bool SetupListsController::cmdReturnOfficialsClick()
{
    // Every list file and the game officials are written before the window may go.
    SaveWatch written(ctx_.store);
    SaveAllOfficials();
    // What could not be written stays in front, to be tried again.
    if (written.keepsWindow())
        return false;
    ctx_.menu->showMenu();
    ctx_.menu->paintStepDone(MenuStep::Officials);
    // Destroyed, so the next opening builds it again.
    unloadWindow(officials_);
    ctx_.menu->ShowCurrentPeriod();
    return true;
}

// ---- Coaches ---------------------------------------------------------------

frmCoaches* SetupListsController::coachesWindow()
{
    if (!coaches_) {
        coaches_ = std::make_unique<frmCoaches>();
        // Team names first, then the buttons, then the lists, all on first use only.
        showCoachTeamNames();
        connectCoaches();
        showCoaches();
    }
    return coaches_.get();
}

void SetupListsController::connectCoaches()
{
    frmCoaches* w = coaches_.get();
    auto on = [this](QPushButton* button, auto handler) { connect(button, &QPushButton::clicked, this, handler); };
    // coachToGame reads the master list's selection itself; the From buttons pass the selection of
    // their own game list.
    on(w->cmdToVCoach, [this] { coachToGame(CoachList::VisitingHead); });
    on(w->cmdToHCoach, [this] { coachToGame(CoachList::HomeHead); });
    on(w->cmdToVAssistants, [this] { coachToGame(CoachList::VisitingAssistants); });
    on(w->cmdToHAssistants, [this] { coachToGame(CoachList::HomeAssistants); });
    on(w->cmdFromVCoach, [this] { coachFromGame(CoachList::VisitingHead, selectedRow(coaches_->lstVisitingCoach)); });
    on(w->cmdFromHCoach, [this] { coachFromGame(CoachList::HomeHead, selectedRow(coaches_->lstHomeCoach)); });
    on(w->cmdFromVAssistants,
        [this] { coachFromGame(CoachList::VisitingAssistants, selectedRow(coaches_->lstVisitingAssistants)); });
    on(w->cmdFromHAssistants,
        [this] { coachFromGame(CoachList::HomeAssistants, selectedRow(coaches_->lstHomeAssistants)); });
    on(w->cmdAddCoach, [this] { cmdAddCoachClick(); });
    on(w->cmdAdd, [this] { cmdAddClick(); });
    on(w->cmdRemoveCoach, [this] { cmdRemoveCoachClick(); });
    on(w->cmdReset, [this] { cmdResetCoachesClick(); });
    on(w->cmdReturn, [this] { cmdReturnCoachesClick(); });
    on(w->cmdImportCoaches, [this] { cmdImportCoachesClick(); });
    on(w->cmdUploadCoaches, [this] { cmdUploadCoachesClick(); });
    closeActsAs(w, w->cmdReturn);
}

void SetupListsController::showCoaches()
{
    // A no-op before the window is built.
    if (!coaches_)
        return;
    setupui::show(coaches_->lstCoaches, coachLists_.lstCoaches);
    setupui::show(coaches_->lstVisitingCoach, coachLists_.lstVisitingCoach);
    setupui::show(coaches_->lstHomeCoach, coachLists_.lstHomeCoach);
    setupui::show(coaches_->lstVisitingAssistants, coachLists_.lstVisitingAssistants);
    setupui::show(coaches_->lstHomeAssistants, coachLists_.lstHomeAssistants);
}

void SetupListsController::openCoaches()
{
    frmCoaches* w = coachesWindow();
    showFittedCentred(w);
    // Unlike the officials, the lists are not reloaded at opening; the add prompt is hidden and
    // the box emptied.
    w->Label5->hide();
    ui::paint(w, ui::kBlack, ui::kWhite);
    w->txtAddCoach->clear();
}

// As the officials: each opening shows the game's coaches of the run, and
// the teams' own files are brought in over them by Import.
void SetupListsController::LoadCoaches()
{
    showCoaches();
    ctx_.announcer->setPAAssistants(coachLists_.lstHomeAssistants.items(), coachLists_.lstVisitingAssistants.items());
}

void SetupListsController::reloadCoaches()
{
    // Read from the store, the as-left copy reset to it, then shown and passed on to the
    // announcer.
    tf::LoadCoaches(ctx_.store, coachLists_, ctx_.session.headCoaches);
    coachesAsLeft_ = coachLists_;
    LoadCoaches();
}

// No teams are passed, where Return and moves pass the home and visiting teams.
bool SetupListsController::SaveCoaches() { return saveCoaches(std::nullopt); }

CoachTeams SetupListsController::coachTeams() const
{
    const GameTeams& teams = ctx_.session.gameTeams;
    return {teams.HomeTeam, teams.VisitingTeam};
}

bool SetupListsController::saveCoaches(const std::optional<CoachTeams>& teams)
{
    SaveWatch written(ctx_.store);
    tf::SaveCoaches(ctx_.store, coachLists_, coachesAsLeft_, ctx_.session.headCoaches, teams);
    // Read before the announcer is updated, which happens whether the write succeeded or not.
    const bool saved = !written.keepsWindow();
    const HeadCoaches& heads = ctx_.session.headCoaches;
    ctx_.announcer->setPAAssistants(coachLists_.lstHomeAssistants.items(), coachLists_.lstVisitingAssistants.items());
    ctx_.announcer->setPAHeadCoaches(heads.HomeHeadCoach, heads.VisitingHeadCoach);
    return saved;
}

void SetupListsController::ResetGameCoaches()
{
    tf::ResetGameCoaches(coachLists_);
    showCoaches();
}

void SetupListsController::cmdImportCoachesClick()
{
    // Works on the lists in memory and redraws them.
    ImportCoaches(ctx_.store, coachLists_, coachesAsLeft_, ctx_.session.headCoaches, coachTeams());
    showCoaches();
}

void SetupListsController::cmdUploadCoachesClick()
{
    UploadCoaches(ctx_.store, coachLists_, coachesAsLeft_, ctx_.session.headCoaches, coachTeams());
}

void SetupListsController::coachToGame(CoachList target)
{
    CoachMove move = MoveCoachToGame(coachLists_, selectedRow(coaches_->lstCoaches), target);
    // A message is shown even when the move goes ahead.
    if (!move.message.empty())
        ctx_.prompts.notice(move.message);
    // A move that asks for no upload ends here, without a redraw or save.
    if (!move.upload)
        return;
    // With a message and an upload asked for, coachesMoved gets false and uploads without saving.
    coachesMoved(move.message.empty());
}

void SetupListsController::coachFromGame(CoachList source, int selected)
{
    std::string message = MoveCoachFromGame(coachLists_, selected, source);
    if (!message.empty())
        ctx_.prompts.notice(message);
    // Runs whether or not the move was refused, so the lists are redrawn either way.
    coachesMoved(message.empty());
}

void SetupListsController::coachesMoved(bool moved)
{
    showCoaches();
    coaches_->cmdReturn->setFocus();
    // Every end of a move at once, the teams' own files with the game's, so
    // that no file it fails in loses the coach or keeps him twice.
    if (moved)
        saveCoaches(coachTeams());
    else
        cmdUploadCoachesClick();
}

void SetupListsController::cmdAddCoachClick()
{
    frmCoaches* w = coaches_.get();
    w->Label4->show();
    w->Label5->show();
    w->txtAddCoach->show();
    w->cmdAdd->setEnabled(true);
    w->cmdAdd->show();
    w->cmdAddCoach->hide();
    w->txtAddCoach->clear();
    w->txtAddCoach->setFocus();
}

void SetupListsController::cmdAddClick()
{
    // Added to the master list in memory only; Return writes it.
    if (addFromBox(coaches_->txtAddCoach, [this](const std::string& typed) { return AddCoach(coachLists_, typed); }))
        showCoaches();
}

void SetupListsController::cmdRemoveCoachClick()
{
    if (removeChosen(coaches_->lstCoaches, coachLists_.lstCoaches, "No Item Selected"))
        showCoaches();
}

void SetupListsController::cmdResetCoachesClick() { ResetGameCoaches(); }

bool SetupListsController::cmdReturnCoachesClick()
{
    // The game files and, as Upload writes them, the teams' own.
    if (!saveCoaches(coachTeams()))
        return false; // what could not be written stays in front, to be tried again
    // Hidden, not destroyed, unlike the officials and titles windows.
    coachesWindow()->hide(); // stays loaded with its lists
    ctx_.menu->showBackdrop();
    ctx_.menu->showMenu();
    ctx_.menu->paintStepDone(MenuStep::Coaches);
    ctx_.menu->ShowCurrentPeriod();
    return true;
}

// ---- Scoresheet title ------------------------------------------------------

void SetupListsController::openTitles()
{
    if (!titles_) {
        titles_ = std::make_unique<frmConferences>();
        connectTitles();
    }
    showFittedCentred(titles_.get());
    // Read afresh at each opening, and both as-left values are reset to what was read.
    ReadCurrentConference(ctx_.store, ctx_.session.ScoresheetTitle);
    titles_->lblConference->setNamedText({{ctx_.session.ScoresheetTitle, true}});
    LoadTitleList(ctx_.store, titleList_);
    setupui::show(titles_->lstConferences, titleList_);
    titlesAsLeft_ = titleList_;
    titleAsLeft_ = ctx_.session.ScoresheetTitle;
}

void SetupListsController::connectTitles()
{
    frmConferences* w = titles_.get();
    auto on = [this](QPushButton* button, auto handler) { connect(button, &QPushButton::clicked, this, handler); };
    // A title is chosen when an entry is selected, not when the list only takes the focus.
    connect(w->lstConferences, &QListWidget::itemSelectionChanged, this,
        [this] { lstConferencesClick(selectedRow(titles_->lstConferences)); });
    on(w->cmdAddConf, [this] { cmdAddConfClick(); });
    on(w->cmdAdd, [this] { cmdAddTitleClick(); });
    on(w->cmdDelConf, [this] { cmdDelConfClick(); });
    on(w->cmdReturn, [this] { cmdReturnTitlesClick(); });
    closeActsAs(w, w->cmdReturn);
}

void SetupListsController::lstConferencesClick(int row)
{
    // Rejects -1 and any row past the end of the list.
    if (row < 0 || row >= titleList_.size())
        return;
    // Only the label changes; the session's title is taken from it at Return.
    titles_->lblConference->setNamedText({{titleList_[row], true}});
    titles_->cmdReturn->setFocus();
}

void SetupListsController::cmdAddConfClick()
{
    frmConferences* w = titles_.get();
    w->Label5->show();
    w->txtNewConf->show();
    w->cmdAdd->setEnabled(true);
    w->cmdAdd->show();
    w->cmdAddConf->hide();
    w->txtNewConf->clear();
    w->txtNewConf->setFocus();
}

void SetupListsController::cmdAddTitleClick()
{
    if (addFromBox(titles_->txtNewConf, [this](const std::string& typed) { return AddTitle(titleList_, typed); })) {
        // The as-left copy advances only when the write succeeds, so a failed write still counts
        // as unsaved.
        if (SaveTitleList(ctx_.store, titleList_))
            titlesAsLeft_ = titleList_;
        setupui::show(titles_->lstConferences, titleList_);
    }
}

void SetupListsController::cmdDelConfClick()
{
    // Removed in memory only; Return writes the list.
    if (removeChosen(titles_->lstConferences, titleList_, "No Item Selected"))
        setupui::show(titles_->lstConferences, titleList_);
}

bool SetupListsController::cmdReturnTitlesClick()
{
    SaveWatch written(ctx_.store);
    SaveTitleList(ctx_.store, titleList_);
    // The chosen title is the label's text, which a list selection set.
    ctx_.session.ScoresheetTitle = titles_->lblConference->text().toStdString();
    SaveCurrentConference(ctx_.store, ctx_.session.ScoresheetTitle);
    if (written.keepsWindow())
        return false; // what could not be written stays in front, to be tried again
    ctx_.menu->showMenu();
    ctx_.menu->paintStepDone(MenuStep::Conferences);
    unloadWindow(titles_);
    ctx_.menu->ShowCurrentPeriod();
    return true;
}

// ---- Records ---------------------------------------------------------------

frmRecord* SetupListsController::recordsWindow()
{
    if (!records_) {
        records_ = std::make_unique<frmRecord>();
        for (std::size_t i = 0; i < records_->txtHTOW.size(); ++i) {
            // textEdited fires for typing only, not setText, so showRecords filling the boxes does
            // not write back into the session.
            connect(records_->txtHTOW[i], &QLineEdit::textEdited, this,
                [this, i](const QString& text) { ctx_.session.records.boxes[i] = text.toStdString(); });
        }
        connect(records_->cmdClear, &QPushButton::clicked, this, [this] { cmdClearRecordsClick(); });
        connect(records_->cmdReturn, &QPushButton::clicked, this, [this] { cmdReturnRecordsClick(); });
        closeActsAs(records_.get(), records_->cmdReturn);
        showRecordTeamNames();
        // A new window first shows the session's boxes; openRecords then loads them from the
        // store.
        showRecords();
    }
    return records_.get();
}

void SetupListsController::showRecords()
{
    if (!records_)
        return;
    for (std::size_t i = 0; i < records_->txtHTOW.size(); ++i)
        records_->txtHTOW[i]->setText(qs(ctx_.session.records.boxes[i]));
}

void SetupListsController::openRecords()
{
    showFittedCentred(recordsWindow());
    LoadRecords();
}

void SetupListsController::LoadRecords()
{
    // RecordsBuffer is passed along with the boxes; the as-left copy is reset to what was loaded.
    tf::LoadRecords(ctx_.store, ctx_.session.RecordsBuffer, ctx_.session.records);
    recordsAsLeft_ = ctx_.session.records;
    showRecords();
}

void SetupListsController::ClearRecords()
{
    tf::ClearRecords(ctx_.session.records);
    showRecords();
}

bool SetupListsController::SaveRecords()
{
    // Marked before the write, whatever its result.
    ctx_.menu->paintStepDone(MenuStep::Next);
    SaveWatch written(ctx_.store);
    tf::SaveRecords(ctx_.store, ctx_.session.records);
    if (written.keepsWindow())
        return false;
    // Advanced only after a good write, so keptWindows still sees a failed one.
    recordsAsLeft_ = ctx_.session.records;
    return true;
}

void SetupListsController::cmdClearRecordsClick() { ClearRecords(); }

bool SetupListsController::cmdReturnRecordsClick()
{
    if (!SaveRecords())
        return false; // what could not be written stays in front, to be tried again
    // Hidden, not destroyed, so its boxes stay for the next opening.
    records_->hide();
    ctx_.menu->showBackdrop();
    ctx_.menu->showMenu();
    ctx_.menu->ShowCurrentPeriod();
    return true;
}

// ---- What the windows keep until their Returns -------------------------------

KeptWindows SetupListsController::keptWindows()
{
    // Each kept window is shown over the menu's backdrop.
    auto showOver = [this](QWidget* window) {
        ctx_.menu->showBackdrop();
        showFittedCentred(window);
    };
    // Four entries, each a check for changes, a way to bring the window back, and its Return as
    // the commit.
    return {
        {[this] { return records_ && ctx_.session.records.boxes != recordsAsLeft_.boxes; },
            [this, showOver] { showOver(records_.get()); }, [this] { return cmdReturnRecordsClick(); }},
        {[this] { return coaches_ && coachLists_ != coachesAsLeft_; }, [this, showOver] { showOver(coaches_.get()); },
            [this] { return cmdReturnCoachesClick(); }},
        {[this] { return officials_ && officialsLists_ != officialsAsLeft_; },
            [this, showOver] { showOver(officials_.get()); }, [this] { return cmdReturnOfficialsClick(); }},
        {[this] {
                // A new title chosen in the label counts as a change even when the list is
                // unchanged.
                return titles_
                    && (titleList_ != titlesAsLeft_ || titles_->lblConference->text().toStdString() != titleAsLeft_);
            },
            [this, showOver] { showOver(titles_.get()); }, [this] { return cmdReturnTitlesClick(); }},
    };
}

// ---- Team names ------------------------------------------------------------

// The windows not built yet take the names when they are.
void SetupListsController::ShowTeamNames()
{
    // Set before redrawing, so windows built later also use the final captions.
    teamNamesShown_ = true;
    if (coaches_)
        showCoachTeamNames();
    if (records_)
        showRecordTeamNames();
}

void SetupListsController::showCoachTeamNames()
{
    const TeamNames& names = ctx_.session.teamNames;
    // Until the teams are applied the captions leave the number open.
    const std::string head = teamNamesShown_ ? " Head Coach" : " Head Coach(es)";
    coaches_->Label1->setNamedText({{names.HomeTeamName, true}, {head}});
    coaches_->Label2->setNamedText({{names.VisitingTeamName, true}, {head}});
}

void SetupListsController::showRecordTeamNames()
{
    const TeamNames& names = ctx_.session.teamNames;
    // Both pairs of labels show the two team names.
    records_->lblHomeTeamRecord->setNamedText({{names.HomeTeamName, true}});
    records_->lblVisitingTeamRecord->setNamedText({{names.VisitingTeamName, true}});
    records_->lblHomeTeam->setNamedText({{names.HomeTeamName, true}});
    records_->lblVisitingTeam->setNamedText({{names.VisitingTeamName, true}});
}

} // namespace tf
