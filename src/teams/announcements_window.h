#pragma once

#include "teams/roster_window.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tf {

// The announcer's script: one free text to read over the public address,
// typed, pasted or written from a ready-made pregame script. Its handlers
// live in AnnouncerController.
class frmAnnouncements : public HintAreaWindow {
    Q_OBJECT
public:
    explicit frmAnnouncements(QWidget* parent = nullptr);

    QLabel* Label3; // "PA Announcer's Script"
    QFrame* Shape2; // the green frame of the two ready-made scripts
    QLabel* Label2; // "Choose Default Script for:"
    QPushButton* cmdhsscript;
    QPushButton* cmdTournamentScript;
    QLabel* Label4;
    QPlainTextEdit* Text1;
    QPushButton* cmdClear;
    QPushButton* cmdfonts;
    QPushButton* Command1;
    QPushButton* cmdReturn;
    QLabel* lblSaved; // "Automatically Saved"

signals:
    void textPointed(); // the pointer moved over the script

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tf
