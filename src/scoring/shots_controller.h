#pragma once

#include "core/context.h"
#include "core/kept_window.h"
#include "scoring/goalie_shots.h"
#include "scoring/quality_chances.h"

#include <QObject>

#include <memory>
#include <optional>

namespace tf {

class frmShots;
class frmverifySaves;
class frmQualityChances;
enum class ShotsHint;

// The between-periods windows (shots and saves with the decisions and the
// goaltender times, its warning, quality chances and face-offs) and the
// operations other windows call on them. Their figures live in the
// session; these windows show them and hand typed changes to the model.
class ShotsController : public QObject {
    Q_OBJECT
public:
    explicit ShotsController(Context& ctx);
    ~ShotsController() override;

    // The SOG/Saves window: created on first use (its load handler runs)
    // and never unloaded.
    frmShots* shotsWindow();
    bool isShotsLoaded() const { return shots_ != nullptr; }
    // The SOG/Saves command, after the backdrop: the window shown, then,
    // once the menu has read the period lengths, filled and prepared.
    void showShotsWindow();
    void prepareShotsWindow();

    frmverifySaves* verifySavesWindow();

    // SOG/Saves window.
    void cellChanged(int index, const QString& text);
    void cmdClearClick();
    // False when the window stays: the warning shown, or the grid's file
    // could not be written.
    bool cmdReturnClick();
    void cmdStartingLineupsClick();
    void decisionClick(TeamSide side, int option);
    void optgtyesClick();
    void optgtnoClick();
    void hintAreaEntered(ShotsHint area);
    void backgroundMouseMove();
    // The game was cleared: an open window shows the emptied grid.
    void goaltendingCleared();
    // The goaltenders of the game were named anew: a loaded window shows them.
    void refreshNames();
    // The empty-net goals entered since the window was opened count as its
    // shots on the empty nets; counted for the program, not typed.
    void countEmptyNets();

    // The warning's buttons.
    void verifyOkClick();
    void verifyIgnoreClick();

    // The quality chances window: created on first use (its load handler
    // fills it from its file), unloaded by its return.
    frmQualityChances* qualityChancesWindow();
    bool isQualityChancesLoaded() const { return quality_ != nullptr; }
    void qualityCellChanged(int index, const QString& text);
    void qualityClearClick();
    // False when the window stays: its file could not be written.
    bool qualityReturnClick();
    void qualityChancesCleared();

    // The shots and the quality chances windows, which keep typed cells
    // until their Returns.
    KeptWindows keptWindows();

private:
    void loadShotsWindow();
    void refreshCells();
    void refreshScores();
    void showDecision(TeamSide side, std::optional<int> option);
    void paintAutoTimes();
    void highlightPeriod(int period);
    void loadQualityChances();
    void refreshQualityCells();

    Context& ctx_;
    std::unique_ptr<frmShots> shots_;
    std::unique_ptr<frmverifySaves> verify_;
    std::unique_ptr<frmQualityChances> quality_;
    bool refreshing_ = false; // the view is being written from the model
    // The cells as each window was last filled or left: what differs was
    // typed since and is not in the files yet.
    GoalieShotsCells shotsAsLeft_;
    QualityChances qualityAsLeft_;
};

} // namespace tf
