#pragma once

#include "core/clock.h"
#include "core/window_style.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace tf {

// The main menu: the full-screen window from which every command is given.
// Its handlers live in MainMenu; this class only lays the controls out.
class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);

    // Panels.
    QFrame* fraPregame;
    QFrame* fraDuringPeriods;
    QFrame* fraBetweenPeriods;
    QFrame* fraDisplays;
    QFrame* fraPrintouts;
    QFrame* fraAnnouncing;

    // Pregame.
    QPushButton* cmdTeams;
    QPushButton* cmdRosters;
    QPushButton* cmdStartingLineups;
    QPushButton* cmdCoaches;
    QPushButton* cmdOfficials;
    QPushButton* cmdRinkTimeAtt;
    QPushButton* cmdConferences;
    QPushButton* cmdNext;
    QPushButton* cmdStats;

    // During periods.
    QLabel* lblPeriod; // "Period:"
    QPushButton* opt1light;
    QPushButton* opt2light;
    QPushButton* opt3light;
    QPushButton* optOTlight;
    QLabel* lblMin; // "Min:"
    QPushButton* cmdmin;
    QPushButton* cmdPenalty;
    QPushButton* cmdGoalScored;
    QPushButton* cmdCoincidental;
    QPushButton* cmd3Penalties;
    QPushButton* cmdPenaltyShot;
    QPushButton* cmdSOtype;
    QPushButton* cmdShootout; // lies under cmdSOtype, never seen

    // Between periods.
    QPushButton* cmdShotsOnGoal;
    QPushButton* cmdScoringChances;
    QPushButton* cmdOvertime;

    // Displays.
    QPushButton* cmdDisplay;
    QPushButton* cmdPowerPlays;
    QLabel* lblMenuColors; // "Main Menu Colors"
    QPushButton* cmdForeColors;
    QPushButton* cmdBackColors;
    QPushButton* cmdSaveColors;

    // Printouts.
    QPushButton* cmdPrintRosters;
    QPushButton* cmdPrintTally;
    QPushButton* cmdPPR;
    QPushButton* cmdPressReport; // lies under cmdPPR, never seen
    QPushButton* cmdCallRemember;
    QPushButton* cmdPrint; // hidden
    QLabel* Label19;       // printer hint

    // Announcing tools.
    QPushButton* cmdStarters;
    QPushButton* cmdAnnouncements;

    // Game times, timeout, end.
    QPushButton* cmdStartTime;
    QPushButton* cmdEndTime;
    QLineEdit* txtStartTime;
    QLineEdit* txtEndTime;
    QLabel* Label6;  // "Start Time"
    QLabel* Label17; // "End Time"
    QPushButton* cmdTimeOut;
    QPushButton* cmdStopTimer;
    QLabel* lblTimeOutTimer;
    QPushButton* cmdEnd;

    ui::FittingLabel* Label1; // score line
    QLabel* Label4; // end hint
    QLabel* Label5; // step hint
    QLabel* Label15; // the facility's city line, never shown
    QLabel* lblDate;
    QLabel* lblTime;
    QWidget* Shape1; // product-name panel

    QTimer* Timer1; // clock, 100 ms
    QTimer* Timer2; // timeout, 1 s

signals:
    void endHintClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The empty, disabled blue backdrop shown behind every command window.
class frmBlue : public QWidget {
    Q_OBJECT
public:
    explicit frmBlue(QWidget* parent = nullptr);
};

// The small floating hint window beside the panels.
class frmRememberLevelandAge : public QWidget {
    Q_OBJECT
public:
    explicit frmRememberLevelandAge(QWidget* parent = nullptr);
    QLabel* Label1;
};

} // namespace tf
