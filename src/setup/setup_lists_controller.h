#pragma once

#include "core/context.h"
#include "setup/coaches.h"
#include "setup/officials.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>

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
    void LoadOfficials();
    void ResetGameOfficials();
    void SaveOfficials();
    void SaveGameReferees();
    void SaveGameLinesmen();
    void SaveGameOfficials();

    // Coaches: the window stays loaded once created.
    frmCoaches* coachesWindow();
    const CoachLists& coaches() const { return coachLists_; }
    void openCoaches();
    void LoadCoaches();
    void SaveCoaches();
    void ResetGameCoaches();
    void cmdImportCoachesClick();
    void cmdUploadCoachesClick();
    void cmdReturnCoachesClick();

    // Scoresheet title: the window lives from its command to its return.
    frmConferences* titlesWindow() const { return titles_.get(); } // nullptr while closed
    void openTitles();

    // Records: the window stays loaded once created; its boxes show
    // session.records.
    frmRecord* recordsWindow();
    void openRecords();
    void LoadRecords();
    void ClearRecords();
    void SaveRecords();

    // Applying the teams: the team names into the coaches and records windows.
    void ShowTeamNames();

private:
    void connectOfficials();
    void showOfficials();
    void officialsMoved(const std::string& message);
    void cmdWishAddClick();
    void cmdAddOfficialClick();
    void cmdDeleteClick();
    void cmdResetOfficialsClick();
    void cmdReturnOfficialsClick();

    void connectCoaches();
    void showCoaches();
    void coachToGame(CoachList target);
    void coachFromGame(CoachList source, int selected);
    void cmdAddCoachClick();
    void cmdAddClick();
    void cmdRemoveCoachClick();
    void cmdResetCoachesClick();

    void connectTitles();
    void lstConferencesClick(int row);
    void cmdAddConfClick();
    void cmdAddTitleClick();
    void cmdDelConfClick();
    void cmdReturnTitlesClick();

    void showRecords();
    void showRecordTeamNames();
    void showCoachTeamNames();
    void cmdClearRecordsClick();
    void cmdReturnRecordsClick();

    // The add and remove buttons of the three master lists.
    bool addFromBox(QLineEdit* box, const std::function<std::string(const std::string&)>& add);
    bool removeChosen(QListWidget* box, SortedList& list, const char* noneMessage);

    Context& ctx_;
    OfficialsLists officialsLists_;
    CoachLists coachLists_;
    SortedList titleList_;
    std::unique_ptr<frmOfficials> officials_;
    std::unique_ptr<frmCoaches> coaches_;
    std::unique_ptr<frmConferences> titles_;
    std::unique_ptr<frmRecord> records_;
    bool teamNamesShown_ = false; // the teams were applied since the start
};

} // namespace tf
