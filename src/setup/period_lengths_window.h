#pragma once

#include "setup/period_lengths.h"

#include <QWidget>

#include <array>

class QLineEdit;
class QPushButton;
class QTimer;

namespace tf {

// "Enter Lengths of Periods": a box for each period and overtime. Its
// handlers live in SetupController; this class only lays the controls out.
class frmLenPer : public QWidget {
    Q_OBJECT
public:
    explicit frmLenPer(QWidget* parent = nullptr);

    // txtLofPer1-3, then txtLofOT1-11.
    std::array<QLineEdit*, PeriodLengths::kCount> boxes{};
    QPushButton* cmdEnter;
    QTimer* Timer1; // hides the hint window every 3.5 seconds

    void showLengths(const PeriodLengths& lengths);
    std::array<std::string, PeriodLengths::kCount> boxTexts() const;
};

} // namespace tf
