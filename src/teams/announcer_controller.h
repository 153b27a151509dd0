#pragma once

#include "core/context.h"
#include "core/kept_window.h"
#include "teams/player_stats.h"

#include <QFont>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tf {

class frmAnnouncements;
class frmPAStarters;
class frmStats;
struct ScriptFacts;
enum class TeamSide;

// The starters lists' height in twips: as the main menu shows the lineups
// screen, and as the script window does.
inline constexpr int kMenuPAStartersTwips = 3504;
inline constexpr int kScriptPAStartersTwips = 3390;

// The announcer's windows: the lineups screen, the script and the player
// statistics window, each created on first use, and the operations other
// windows call on them.
class AnnouncerController : public QObject {
    Q_OBJECT
public:
    explicit AnnouncerController(Context& ctx);
    ~AnnouncerController() override;

    // The lineups screen, loaded until its return.
    frmPAStarters* lineupsWindow();
    bool isLineupsLoaded() const { return lineups_ != nullptr; }
    // Fills every part of the screen from the game files, its starters lists
    // `startersTwips` high (never fewer than six rows), and shows it over
    // the backdrop.
    void ShowAnnouncerLineups(int startersTwips);
    // A game roster save keeps the loaded screen's starters in step, as
    // applying the teams keeps its team names and the coach procedures its
    // coaches; a screen not loaded is left alone.
    void setPAStarters(TeamSide side, const std::vector<std::string>& starters);
    void setPATeamNames(const std::string& home, const std::string& visiting);
    void setPAHeadCoaches(const std::string& home, const std::string& visiting);
    void setPAAssistants(const std::vector<std::string>& home, const std::vector<std::string>& visiting);
    // "&Show PA Announcements": the script window over the backdrop, this
    // screen kept loaded behind it.
    void lineupsAnnouncementsClick();
    void lineupsReturnClick();

    // The script window, loaded until its return; its font lasts as long.
    frmAnnouncements* scriptWindow();
    bool isScriptLoaded() const { return script_ != nullptr; }
    // The main menu's "&Announcer's Script". A script file that cannot be
    // read is written anew from the script in memory and nothing opens.
    void openScript();
    void cmdhsscriptClick();
    void cmdTournamentScriptClick();
    void scriptClearClick();
    void cmdfontsClick();
    // Both false when the window stays: the script could not be written.
    bool Command1Click();
    bool scriptReturnClick();
    // The font chooser, preset with the script's font; nullopt when
    // cancelled. A test answers it in place of the dialog.
    using FontChooser = std::function<std::optional<QFont>(QWidget* parent, const QFont& preset)>;
    void setFontChooser(FontChooser chooser) { chooseFont_ = std::move(chooser); }

    // The player statistics window; it is created on first use and only
    // ever hidden.
    frmStats* statsWindow();
    // The main menu's "Player Stats (Optional)": shown over the backdrop with
    // the team names, every label and count refilled from the files.
    void openStats();
    // A game roster save copies the team's players into its slots.
    void copyLineupToStats(TeamSide side, const std::vector<std::string>& starters,
        const std::vector<std::string>& alternates);
    void statsClearClick();
    // False when the window stays: a file could not be written.
    bool statsReturnClick();

    // The script and the statistics windows keep typed text until their
    // Returns.
    KeptWindows keptWindows();

private:
    void connectStats();
    void fitLineups();
    void connectScript();
    bool readScriptIntoWindow();
    void showScriptWindow();
    bool saveScript();
    std::string readyMadeScript(std::string (*script)(const ScriptFacts&));
    void showStatsSlots();

    Context& ctx_;
    PlayerStats playerStats_;
    std::unique_ptr<frmPAStarters> lineups_;
    std::unique_ptr<frmAnnouncements> script_;
    FontChooser chooseFont_;
    std::unique_ptr<frmStats> stats_;
    // The script and the counts as last read or saved: what differs was typed since.
    QString scriptAsLeft_;
    std::array<std::string, kStatsSlots> countsAsLeft_;
};

} // namespace tf
