#pragma once

#include "core/window_style.h"
#include "scoring/goalie_shots.h"

#include <QColor>
#include <QWidget>

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tf {

// The places on the shots window over which the pointer shows a hint.
enum class ShotsHint { StartingShots, AutoTimes, EmptyNet, Names };

// The SOG/Saves window: the goaltender shots grid of both sides, their
// decisions and the automatic-times question. Its handlers live in
// ShotsController; this class only lays the controls out.
class frmShots : public QWidget {
    Q_OBJECT
public:
    explicit frmShots(QWidget* parent = nullptr);

    // A period band's colour while its period is not the current one.
    static inline const QColor kBandGrey{128, 128, 128};

    // Cell i carries the object name "GoalieShots(i)".
    std::array<QLineEdit*, kGoalieShotsCellCount> GoalieShots{};
    // The goaltenders' names, each shown from its number on.
    ui::FittingBox* txtHomeGoalie1;
    ui::FittingBox* txtHomeGoalie2;
    ui::FittingBox* txtHomeGoalie3;
    ui::FittingBox* txtVisitingGoalie1;
    ui::FittingBox* txtVisitingGoalie2;
    ui::FittingBox* txtVisitingGoalie3;
    ui::FittingBox* nameBox(TeamSide side, int goalie) const;

    // Goals: home periods 1, 2, 3, overtimes, total, then the visitors'.
    std::array<QLabel*, 10> lblScores{};

    QLabel* Label73;  // "Shots and Saves"
    QLabel* Label106; // "Automatically Saved"
    // The lines that carry a team's name, which fit into the room the grid
    // gives them.
    ui::FittingLabel* lblHome;  // " SOG by <visitors> Shooters"
    ui::FittingLabel* lblVisitors;
    ui::FittingLabel* Label101; // "Goals scored by <visitors> ---->", home section
    ui::FittingLabel* Label100; // "Goals scored by <home> ---->", visiting section
    ui::FittingLabel* Label1;   // "<home> Goaltenders"
    ui::FittingLabel* Label72;  // "<visitors> Goaltenders"
    ui::FittingLabel* Label76;  // "Shots on <home>'s Empty Net"
    ui::FittingLabel* Label77;
    QLabel* Label37;  // "  Automatically Enter Goalie Times?  "
    QLabel* Label103; // "Goaltender names are entered in the "
    QLabel* Label116; // "Window."
    QLabel* Label113; // the empty-net note a hint fills

    // First row's period headings (periods 1, 2, 3, overtimes): home
    // Label17-Label20, visiting Label58, Label57, Label56, Label55.
    std::array<QLabel*, kGridPeriods> homeHeadings{};
    std::array<QLabel*, kGridPeriods> visitingHeadings{};
    // Bands behind the period columns: home Shape2-Shape5, visiting Shape6-Shape9.
    std::array<QFrame*, kGridPeriods> homeBands{};
    std::array<QFrame*, kGridPeriods> visitingBands{};

    QPushButton* cmdClear;
    QPushButton* cmdReturn;
    QPushButton* cmdStartingLineups;

    QGroupBox* fraHWLT;
    QGroupBox* fraVWLT;
    std::array<QRadioButton*, 10> Option1{};
    std::array<QRadioButton*, 10> Option2{};
    std::array<QLabel*, 10> lblHWLT{};
    std::array<QLabel*, 10> lblVWLT{};

    QGroupBox* fraAutoGoalieTimes;
    QRadioButton* optgtyes;
    QRadioButton* optgtno;

signals:
    void backgroundMouseMove();
    void hintAreaEntered(ShotsHint area);
    void activated(); // shown or brought to the front

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QWidget* buildSection(TeamSide side);
    QWidget* decisionFrame(TeamSide side);
    void watchHint(QWidget* area, ShotsHint hint);
};

} // namespace tf
