/*
 * Declares the start screen widget, whose Proceed and Quit buttons and version label are public
 * fields, and its version text.
 */
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace tf {

// The start screen.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    QPushButton* cmdProceed;
    QPushButton* cmdQuit;
    QLabel* lblVersion;
};

inline constexpr const char* kVersionText = "Version 1.0";

} // namespace tf
