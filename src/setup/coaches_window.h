#pragma once

#include "core/window_style.h"

#include <QWidget>

class QVBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tf {

// The coaches window: the master list and the head and assistant coaches of
// both teams. Its handlers live in SetupListsController.
class frmCoaches : public QWidget {
    Q_OBJECT
public:
    explicit frmCoaches(QWidget* parent = nullptr);

    QListWidget* lstCoaches;
    QLabel* Label3; // "Select a Coach to be Removed and Click Below"
    QPushButton* cmdRemoveCoach;

    ui::FittingLabel* Label2; // visiting head coach caption
    QListWidget* lstVisitingCoach;
    QPushButton* cmdToVCoach;
    QPushButton* cmdFromVCoach;
    QListWidget* lstVisitingAssistants;
    QPushButton* cmdToVAssistants;
    QPushButton* cmdFromVAssistants;
    ui::FittingLabel* Label1; // home head coach caption
    QListWidget* lstHomeCoach;
    QPushButton* cmdToHCoach;
    QPushButton* cmdFromHCoach;
    QListWidget* lstHomeAssistants;
    QPushButton* cmdToHAssistants;
    QPushButton* cmdFromHAssistants;

    QPushButton* cmdAddCoach;
    QPushButton* cmdAdd; // in cmdAddCoach's place
    QLabel* Label4;      // "Enter Coach's Name Below"
    QLineEdit* txtAddCoach;
    QLabel* Label5; // hint on writing names
    QPushButton* cmdReset;
    QPushButton* cmdReturn;
    QLabel* Label6; // "Automatically Saved"
    QPushButton* cmdImportCoaches; // hidden, pressed from code
    QPushButton* cmdUploadCoaches; // hidden, pressed from code

private:
    void addGameList(QVBoxLayout* column, QLabel* caption, QListWidget*& box, const char* boxName,
        QPushButton*& to, const char* toName, QPushButton*& from, const char* fromName, int height);
};

} // namespace tf
