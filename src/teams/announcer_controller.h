#pragma once

#include "core/context.h"
#include "teams/player_stats.h"

#include <QObject>

#include <memory>
#include <string>
#include <vector>

namespace tf {

class frmStats;
enum class TeamSide;

// The announcer's windows: the player statistics window, each created on
// first use and kept loaded, and the operations other windows call on it.
class AnnouncerController : public QObject {
    Q_OBJECT
public:
    explicit AnnouncerController(Context& ctx);
    ~AnnouncerController() override;

    // The player statistics window shows stats(); it is created on first
    // use and only ever hidden.
    frmStats* statsWindow();
    bool isStatsLoaded() const { return stats_ != nullptr; }
    const PlayerStats& stats() const { return playerStats_; }
    // The main menu's "Player Stats (Optional)": shown over the backdrop with
    // the team names, every label and count refilled from the files.
    void openStats();
    // A game roster save copies the team's players into its slots.
    void copyLineupToStats(TeamSide side, const std::vector<std::string>& starters,
        const std::vector<std::string>& alternates);
    void statsClearClick();
    void statsReturnClick();

private:
    void connectStats();
    void showStatsSlots();

    Context& ctx_;
    PlayerStats playerStats_;
    std::unique_ptr<frmStats> stats_;
};

} // namespace tf
