#pragma once

#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QColor;

namespace tf {

// An option's look: its text colour on its background, at its size, with a
// ring that shows on either background.
void paintOption(QRadioButton* option, const QColor& text, const QColor& background, double points = 12);

// The Game Setup window: the rink setup record's boxes, the minor-penalty
// length, the period lengths and the automatic date. Its handlers live in
// SetupController; this class only lays the controls out.
class frmAttendance : public QWidget {
    Q_OBJECT
public:
    explicit frmAttendance(QWidget* parent = nullptr);

    // Scheduled game time, rink, attendance or game number, scorekeeper,
    // date, and the never-visible minor length and attendance kind.
    std::array<QLineEdit*, 7> RinkTimeAtt{};

    QLabel* Label11; // "Game Setup"
    QRadioButton* optAutodateOn;
    QRadioButton* optAutodateOff;
    QRadioButton* optminor15;
    QRadioButton* optminor2;
    QFrame* fraLengthPer;
    QRadioButton* opt15Min;
    QRadioButton* opt17Min;
    QRadioButton* opt20Min;
    QRadioButton* optother;
    QPushButton* cmdshow;
    QRadioButton* optAttend;
    QRadioButton* optgamenum;
    QPushButton* cmdReturn;
    QPushButton* cmdClear;
    QTimer* Timer1; // the automatic date, every second

signals:
    // The pointer moved over the window's background or the periods frame.
    void pointerOverBackground();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace tf
