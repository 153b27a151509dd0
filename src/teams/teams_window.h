#pragma once

#include "core/window_style.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tf {

// The look of an option button: its caption's colours, with an indicator
// drawn in the caption's colour so that it shows on black.
QString optionStyle(const QColor& text, const QColor& background);

// The Teams window: the game classification on the left, the list of teams
// and the two picks on the right. It only lays the controls out; the
// session's teams state is its record and TeamsController its behaviour.
class frmTeams : public QWidget {
    Q_OBJECT
public:
    explicit frmTeams(QWidget* parent = nullptr);

    // Classification: the options of each frame in the order of their tables.
    QFrame* fraGender;
    QFrame* Frame2; // age
    QFrame* Frame3; // level
    std::vector<QRadioButton*> genderOptions;
    std::vector<QRadioButton*> ageOptions;
    std::vector<QRadioButton*> levelOptions;
    QLabel* Label10; // the classification comes first

    // Teams.
    QLabel* Label12; // "Select Teams"
    QLabel* Label5;  // "Available Teams"
    QListWidget* lstSelectTeams;
    QFrame* fraTeams;
    QRadioButton* optVisitingTeam;
    ui::FittingLabel* lblVisitingTeam; // the identity, its name shortened where it must be
    ui::FittingLabel* lblshortvname;
    QRadioButton* optHomeTeam;
    ui::FittingLabel* lblHomeTeam;
    ui::FittingLabel* lblshorthname;
    QPushButton* cmdWishAddTeam;
    QPushButton* cmdAddTeam;
    QLabel* Label4; // "Enter Team Below"
    QLineEdit* txtAddTeam;
    QLabel* Label7; // the rule for team names
    QPushButton* cmdNameHelp;
    QPushButton* cmdRemoveTeam;
    QPushButton* cmdReturnMain;
    QLabel* lblSaved; // "Automatically Saved"
    QLabel* Label2;   // pointer area around the return button
    QLabel* Label6;   // pointer area around the add-team controls

    // Puts the level options where an arrangement of the frame shows them.
    void placeLevels(bool seasonColumn);

signals:
    void returnAreaEntered();
    void hintAreaLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace tf
