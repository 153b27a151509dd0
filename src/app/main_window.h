#pragma once

#include "app/clock.h"
#include "app/session.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

namespace tf {

// The main menu.
class frmMain : public QWidget {
    Q_OBJECT
public:
    frmMain(const Clock& clock, QWidget* parent = nullptr);

    // Shows what the start-up loaders left: period lights, minutes, overtime.
    void showPeriod(const Session& session);
    void showClock();

    QLabel* Label1;  // score line
    QLabel* Label4;  // end hint
    QLabel* Label5;  // step hint
    QLabel* lblDate;
    QLabel* lblTime;
    QPushButton* opt1light;
    QPushButton* opt2light;
    QPushButton* opt3light;
    QPushButton* optOTlight;
    QPushButton* cmdmin;
    QPushButton* cmdOvertime;
    QPushButton* cmdTeams;
    QPushButton* cmdEnd;
    QTimer* Timer1;

signals:
    void endHintClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Clock& clock_;
};

} // namespace tf
