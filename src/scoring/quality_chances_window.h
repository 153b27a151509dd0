#pragma once

#include "core/window_style.h"
#include "scoring/quality_chances.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tf {

// The quality chances and face-offs tally sheet. Its handlers live in
// ShotsController; this class only lays the controls out.
class frmQualityChances : public QWidget {
    Q_OBJECT
public:
    explicit frmQualityChances(QWidget* parent = nullptr);

    // Cell i carries the object name "QualityChances(i)".
    std::array<QLineEdit*, QualityChances::kCells> QualityChancesBoxes{};

    QLabel* lblTitle;  // "Quality Scoring Chances"
    QLabel* lblNote;
    ui::FittingLabel* Label1; // home name over the home chances
    ui::FittingLabel* Label2; // visiting name over the visiting chances
    QLabel* lblFaceOffs; // "Face-Offs Won"
    ui::FittingLabel* Label12; // home name over the home face-offs
    ui::FittingLabel* Label13; // visiting name over the visiting face-offs
    QLabel* lblSaved;  // "Automatically Saved"
    QPushButton* cmdClear;
    QPushButton* cmdReturn;

signals:
    void backgroundMouseMove();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace tf
