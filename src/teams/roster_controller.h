#pragma once

#include "core/context.h"
#include "core/kept_window.h"
#include "teams/game_roster.h"
#include "teams/roster_editor.h"

#include <QObject>
#include <QString>

#include <memory>

class QLabel;
class QListWidget;

namespace tf {

class frmRosters;
class frmEditRoster;
class frmStarters;
enum class TeamSide;

// The team roster and game roster windows, each created on first use and
// kept loaded, the new-game questions, and the operations other windows
// call on them.
class RosterController : public QObject {
    Q_OBJECT
public:
    explicit RosterController(Context& ctx);
    ~RosterController() override;

    // The team roster window (frmRosters) and its list's model.
    frmRosters* rosterWindow();
    bool isRosterWindowLoaded() const { return rosters_ != nullptr; }
    RosterEditor& rosterEditor() { return editor_; }
    // Chooses the home or visiting roster from code; the roster is loaded
    // when the option was not chosen yet (or now names another file).
    void selectRosterSide(TeamSide side);
    // Shows or hides the grade list by the game's age group.
    void RemoveGrade();
    void showRosterWindow();
    void showRosterList();
    void cmdAddToRosterClick();
    void cmdEditClick();
    void cmdRemovePlayerClick();
    void Command1Click();
    void cmdPrintRostersClick();
    void cmdReturnClick();
    void cmdStartersClick();
    // The roster of a team identity in the game's age folder; empty when the
    // identity cannot name a file.
    std::string rosterPath(const std::string& identity) const;

    // The game rosters window (frmStarters) and its lists.
    frmStarters* startersWindow();
    bool isStartersWindowLoaded() const { return starters_ != nullptr; }
    GameRosterState& gameRosters() { return ctx_.session.teams.gameRosters; }
    // The window shown over the backdrop with both roster lists refilled
    // (the main menu's Create "Game Rosters").
    void openStarters();
    void refreshStarters();
    void SaveHomeLineup();
    void SaveVisitorLineup();
    // The copies each save makes of a team's players into the announcer's
    // windows (both teams: the return's and the clear's saves).
    void copyLineups();
    // False when the window stays: a file could not be written.
    bool startersReturnClick();
    // The return's window part, after the goaltenders and lineups are saved.
    void startersReturned();
    // The goaltenders and lineups were saved from code as the return saves them.
    void lineupsSaved() { lineupsAsLeft_ = ctx_.session.teams.gameRosters; }
    // The window is destroyed; the game rosters stay in the session and the
    // next opening builds it anew from them.
    void unloadStartersWindow();
    void moveClick(bool home, int move);
    void resetClick(bool home);
    void addPlayerClick(bool home);

    // First run: the sample rosters (left in the roster list) and the
    // sample game rosters, saved through the window's return.
    void WriteSampleRosters();
    void FillSampleLineups();

    // The game rosters window writes each move at once, but the goaltenders
    // of the game only at its Return: lineups changed since wait for it. The
    // team roster window writes every change at once and keeps nothing.
    KeptWindows keptWindows();

private:
    void connectRosters();
    void connectStarters();
    void rosterSideSelected(TeamSide side);
    void clearEntry();
    void showEditQuestion(const QString& line);
    void rosterHint(QLabel* area);
    void startersHint(QLabel* area);
    void showStartersWindow();
    void copyLineup(TeamSide side);
    QListWidget* listOf(bool home, int which) const;

    Context& ctx_;
    RosterEditor editor_;
    bool gradeShown_ = false;
    std::unique_ptr<frmRosters> rosters_;
    std::unique_ptr<frmEditRoster> editQuestion_;
    std::unique_ptr<frmStarters> starters_;
    // The game rosters as the window was last loaded or left.
    GameRosterState lineupsAsLeft_;
};

} // namespace tf
