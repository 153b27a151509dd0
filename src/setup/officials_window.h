#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tf {

// The officials window: the master list and the game's referees and
// linesmen. Its handlers live in SetupListsController.
class frmOfficials : public QWidget {
    Q_OBJECT
public:
    explicit frmOfficials(QWidget* parent = nullptr);

    QLabel* Label73; // "Officials"
    QListWidget* lstOfficials;
    QLabel* Label2;
    QPushButton* cmdDelete;
    QLabel* Label3; // "Game Officials"
    QLabel* Label6; // "Referee(s)"
    QListWidget* lstGameReferees;
    QPushButton* cmdToGameReferees;
    QPushButton* cmdFromGameReferees;
    QLabel* Label4; // "Linesmen"
    QListWidget* lstGameLinesmen;
    QPushButton* cmdToGameLinesmen;
    QPushButton* cmdFromGameLinesmen;
    QPushButton* cmdReset;
    QPushButton* cmdWishAdd;
    QPushButton* cmdAddOfficial; // in cmdWishAdd's place
    QLabel* Label1;              // "Type official's name here."
    QLineEdit* txtNewOfficial;
    QLabel* Label5;
    QPushButton* cmdReturn;
    QLabel* Label11; // "Automatically Saved"
    QListWidget* List1; // the game officials with their prefixes, never shown
};

} // namespace tf
