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

    // The Teams window; its creation reads the teams of the game back and
    // restores the last classification.
    frmTeams* window();
    bool isLoaded() const { return window_ != nullptr; }
    // Shows the session's teams state in the window.
    void refreshTeamsWindow();

    // Fills the list of teams from its file (an unreadable file keeps it).
    void LoadTeamsList();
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
    void showTeamsWindow();
    void refreshList();

    Context& ctx_;
    std::unique_ptr<frmTeams> window_;
    std::unique_ptr<frmRemoveTeam> removeTeam_;
    std::unique_ptr<frmNameHelp> nameHelp_;
    std::unique_ptr<frmVerifyTeams> chosenHint_;
};

} // namespace tf
