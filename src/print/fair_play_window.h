#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tf {

// Fair-play points: a Yes or a No for each team, printed on the scoresheet
// in place of the officials' signature line.
class frmComments : public QWidget {
    Q_OBJECT
public:
    explicit frmComments(QWidget* parent = nullptr);

    QLabel* Label1;
    QFrame* Shape2; // red outline around the label
    QRadioButton* optFairPlayPts;
    QRadioButton* optHomeYes;
    QRadioButton* optHomeNo;
    QRadioButton* optVisitorYes;
    QRadioButton* optVisitorNo;
    QPushButton* cmdClear;  // "&Clear All"
    QPushButton* cmdCancel; // "Ca&ncel"
    QFrame* Shape1;         // red border around Continue
    QPushButton* cmdReturn; // "&Continue"
};

// The print dispatcher's window, never shown: its Print button is pressed
// from code.
class frmSignaturePad : public QWidget {
    Q_OBJECT
public:
    explicit frmSignaturePad(QWidget* parent = nullptr);

    QPushButton* cmdReturn; // "&Print"
};

} // namespace tf
