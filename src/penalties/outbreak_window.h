#pragma once

#include "penalties/penalty_outbreak.h"

#include <QFont>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

namespace tf {

class PointerAreas;

// The controls of one line of the three-or-more window.
struct OutbreakLineControls {
    QCheckBox* select;          // "Select"
    QFrame* sides;
    QRadioButton* home;         // captioned with the home code
    QRadioButton* visiting;     // captioned with the visiting code
    QComboBox* players;         // cboPlayers(i)
    QFrame* lengths;            // fraLength(i)
    QRadioButton* minor;        // opt2Min(i)
    QRadioButton* five;         // opt5Min(i)
    QComboBox* penalties;       // cboPenalties(i)
    QCheckBox* tenMinutes;
    QCheckBox* gameMisconduct;
    QCheckBox* gameDisqualification;
};

// Three or more penalties at one stoppage: twelve lines sharing one period
// and time. Its handlers live in PenaltyController; this class only lays
// the controls out.
class frmPenaltyOutbreak : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLines = kOutbreakLines;

    explicit frmPenaltyOutbreak(QWidget* parent = nullptr);

    // The looks the handlers give a line's controls. Each column is sized for
    // the biggest of them, so that restyling one control moves no other.
    static QFont selectedFont();   // a ticked Select box
    static QFont unselectedFont(); // a Select box unticked again
    static QFont chosenFont();     // the chosen option of a side or length pair
    static QFont otherFont();      // the other option of that pair

    // Captions every line's side options with the two teams' codes, in the
    // look of options not chosen.
    void showTeamCodes(const QString& home, const QString& visiting);

    std::array<OutbreakLineControls, kLines> lines; // line n at index n - 1

    QLabel* Label6;  // "Multiple Penalties"
    QLabel* Label1;  // "Period"
    QLabel* Label4;  // "Expired Time"
    QLabel* Label2;  // "Minutes"
    QLabel* Label3;  // "Seconds"
    QLabel* Label13; // "Must 'Select' one for each penalty "
    QLabel* Label15; // "Announce the penalties from this window."
    QLabel* Label14; // the advice to make notes on paper
    QListWidget* lstPer;
    QListWidget* lstGoalMin;
    QListWidget* lstGoalSec;
    QPushButton* cmdEnter;   // "&Enter Penalties"
    QPushButton* Command1;   // "&Cancel"
    QPushButton* cmdClear;   // "Clear &All"
    QPushButton* cmdTimeCalculator;
    QTimer* TimerOutBreak;
    QWidget* Label12; // the hover area behind the top right corner
    QWidget* Label17; // the hover area around the Enter button

    PointerAreas* pointer;
};

} // namespace tf
