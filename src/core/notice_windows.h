#pragma once

#include "core/window_style.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;

namespace tf {

// The shared confirmation window: its question, the confirming button's
// caption and what each button does are the caller's.
class frmMessageBox2 : public QWidget {
    Q_OBJECT
public:
    frmMessageBox2();
    ui::FittingLabel* Label1; // a team's name in it marked
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    std::function<void()> onOk;
    std::function<void()> onCancel;
};

// A notice with the caller's text and an OK button.
class frmMessageBox3 : public QWidget {
    Q_OBJECT
public:
    frmMessageBox3();
    QLabel* Label1;
    QPushButton* cmdOK;
    std::function<void()> onOk;
};

// Two teams of different types.
class frmMessageBox4 : public QWidget {
    Q_OBJECT
public:
    frmMessageBox4();
    QLabel* Label1;
    QPushButton* cmdOK;
    std::function<void()> onOk;
};

// A home or visiting team not chosen.
class frmMessageBoxSelectTeams : public QWidget {
    Q_OBJECT
public:
    frmMessageBoxSelectTeams();
    QLabel* Label1;
    QPushButton* cmdReturn;
    QPushButton* cmdOK;
    std::function<void()> onOk;
    std::function<void()> onReturn;
};

// The game rosters are needed first; stays loaded once created.
class frmmustcreategamerosters : public QWidget {
    Q_OBJECT
public:
    frmmustcreategamerosters();
    QPushButton* cmdOK;
    QPushButton* cmdCreateGameRosters;
};

// Fits a notice to its contents and shows it in the middle of the screen,
// waiting over the window `over`.
void showNotice(QWidget* w, QWidget* over);

// The notice windows of one main menu, each a single instance while it
// exists.
class NoticeWindows {
public:
    ~NoticeWindows();

    // The notices shown now, waiting for an answer.
    std::vector<QWidget*> waiting() const;

    QPointer<frmMessageBox2> confirmation;
    QPointer<frmMessageBox3> box3;
    QPointer<frmMessageBox4> box4;
    QPointer<frmMessageBoxSelectTeams> selectTeams;
    std::unique_ptr<frmmustcreategamerosters> mustCreateGameRosters;
};

} // namespace tf
