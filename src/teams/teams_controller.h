#pragma once

#include "core/context.h"

#include <QObject>

#include <memory>

namespace tf {

class frmTeams;
class frmRemoveTeam;
class frmNameHelp;
class frmVerifyTeams;
enum class Gender;
enum class Age;
enum class Level;
enum class TeamSide;

// The windows of this part of the program, each created on first use, and
// the operations other windows call on them.
class TeamsController : public QObject {
    Q_OBJECT
public:
    explicit TeamsController(Context& ctx);
    ~TeamsController() override;

    // The Teams window's loading steps: the last classification restored and
    // the list sorted, once, without building the window.
    void ensureLoaded();
    // The Teams window, built on first use after its loading steps.
    frmTeams* window();
    // In the middle of the screen, in front, with the keyboard.
    void showTeamsWindow();
    bool isLoaded() const { return window_ != nullptr; }
    // Unloads the window: the next use builds it afresh after its loading
    // steps (the classification restored from its file, the first pick to
    // the visitors), with the add-team controls hidden.
    void unloadWindow();
    // Shows the session's teams state in the window, when it is built.
    void refreshTeamsWindow();

    // Fills the list of teams from its file (an unreadable file keeps it);
    // false when the file was not read.
    bool LoadTeamsList();
    // Selecting a list entry from code: a pick, as a click on it.
    void lstSelectTeamsClick(int row);

    // Applying the picked pair of teams, and the Teams window's return.
    void ApplyTeamSelection();
    void cmdReturnMainClick();

private:
    void genderClick(Gender g);
    void ageClick(Age a);
    void levelClick(Level l);
    void sideClick(TeamSide side);
    void cmdWishAddTeamClick();
    void cmdAddTeamClick();
    void cmdRemoveTeamClick();
    void removeTeamConfirmed();
    void removeTeamCancelled();
    void cmdNameHelpClick();
    void nameHelpExit();
    void showChosenHint();
    void hideChosenHint();
    void refreshList();

    Context& ctx_;
    std::unique_ptr<frmTeams> window_;
    bool loaded_ = false;
    std::unique_ptr<frmRemoveTeam> removeTeam_;
    std::unique_ptr<frmNameHelp> nameHelp_;
    std::unique_ptr<frmVerifyTeams> chosenHint_;
};

} // namespace tf
