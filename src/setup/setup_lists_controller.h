#pragma once

#include "core/context.h"
#include "core/kept_window.h"
#include "setup/coaches.h"
#include "setup/officials.h"
#include "setup/records.h"
#include "setup/sorted_list.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace tf {

class frmCoaches;
class frmConferences;
class frmOfficials;
class frmRecord;

// The officials, coaches, scoresheet title and records windows, each created
// on first use, and the operations other windows call on them.
class SetupListsController : public QObject {
    Q_OBJECT
public:
    explicit SetupListsController(Context& ctx);
    ~SetupListsController() override;

    // Officials: the window lives from its command to its return.
    frmOfficials* officialsWindow() const { return officials_.get(); } // nullptr while closed
    const OfficialsLists& officials() const { return officialsLists_; }
    void openOfficials();
    // Fills the window from the game's officials of the run.
    void LoadOfficials();
    // The game's officials read again from their files (the first run's).
    void reloadOfficials();
    void ResetGameOfficials();
    void SaveOfficials();
    void SaveGameOfficials();
    // The master list, the referees' and the linesmen's files at once, each
    // name moved whole or not at all, then the game's officials.
    void SaveAllOfficials();

    // Coaches: the window stays loaded once created.
    frmCoaches* coachesWindow();
    const CoachLists& coaches() const { return coachLists_; }
    void openCoaches();
    // Fills the window from the game's coaches of the run.
    void LoadCoaches();
    // The game's coaches read again from their files (the first run's).
    void reloadCoaches();
    // False when a file could not be written.
    bool SaveCoaches();
    void ResetGameCoaches();
    void cmdImportCoachesClick();
    void cmdUploadCoachesClick();
    // False when the window stays: a file could not be written.
    bool cmdReturnCoachesClick();

    // Scoresheet title: the window lives from its command to its return.
    frmConferences* titlesWindow() const { return titles_.get(); } // nullptr while closed
    void openTitles();

    // Records: the window stays loaded once created; its boxes show
    // session.records.
    frmRecord* recordsWindow();
    void openRecords();
    void LoadRecords();
    void ClearRecords();
    // False when the file could not be written.
    bool SaveRecords();

    // Applying the teams: the team names into the coaches and records windows.
    void ShowTeamNames();

    // The four windows keep what was typed or moved until their Returns.
    KeptWindows keptWindows();

private:
    void connectOfficials();
    void showOfficials();
    // The files asked, each keeping a moved name its new file lacks.
    void saveOfficialsFiles(const std::vector<OfficialsFile>& files);
    void officialsMoved(const std::string& message);
    void cmdWishAddClick();
    void cmdAddOfficialClick();
    void cmdDeleteClick();
    void cmdResetOfficialsClick();
    bool cmdReturnOfficialsClick();

    // The game's coach files, and with `teams` the teams' own; false when a
    // file could not be written.
    bool saveCoaches(const std::optional<CoachTeams>& teams);
    CoachTeams coachTeams() const;
    void connectCoaches();
    void showCoaches();
    void coachToGame(CoachList target);
    void coachFromGame(CoachList source, int selected);
    void coachesMoved(bool moved);
    void cmdAddCoachClick();
    void cmdAddClick();
    void cmdRemoveCoachClick();
    void cmdResetCoachesClick();

    void connectTitles();
    void lstConferencesClick(int row);
    void cmdAddConfClick();
    void cmdAddTitleClick();
    void cmdDelConfClick();
    bool cmdReturnTitlesClick();

    void showRecords();
    void showRecordTeamNames();
    void showCoachTeamNames();
    void cmdClearRecordsClick();
    bool cmdReturnRecordsClick();

    // The add and remove buttons of the three master lists.
    bool addFromBox(QLineEdit* box, const std::function<std::string(const std::string&)>& add);
    bool removeChosen(QListWidget* box, SortedList& list, const char* noneMessage);

    Context& ctx_;
    // The game's officials and coaches of the run, held in the session.
    OfficialsLists& officialsLists_;
    CoachLists& coachLists_;
    SortedList& titleList_; // held in the session
    std::unique_ptr<frmOfficials> officials_;
    std::unique_ptr<frmCoaches> coaches_;
    std::unique_ptr<frmConferences> titles_;
    std::unique_ptr<frmRecord> records_;
    bool teamNamesShown_ = false; // the teams were applied since the start

    // Each window's lists and boxes as they were last read from or written to
    // their files, each list with its file: what differs was typed or moved
    // since, or is kept in a file while its new file cannot take it.
    OfficialsLists& officialsAsLeft_;
    CoachLists& coachesAsLeft_;
    SortedList titlesAsLeft_;
    std::string titleAsLeft_;
    TeamRecords recordsAsLeft_;
};

} // namespace tf
