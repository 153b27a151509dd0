#pragma once

#include "core/window_style.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tf {

// The scoresheet title window: the list of titles and the title chosen for
// the game. Its handlers live in SetupListsController.
class frmConferences : public QWidget {
    Q_OBJECT
public:
    explicit frmConferences(QWidget* parent = nullptr);

    QListWidget* lstConferences;
    QPushButton* cmdDelConf;
    ui::FittingLabel* lblConference; // the title chosen for the game
    QPushButton* cmdAddConf;
    QPushButton* cmdAdd; // in cmdAddConf's place
    QLabel* Label5;      // "Create a New Title Below"
    QLineEdit* txtNewConf;
    QPushButton* cmdReturn;
    QLabel* Label6; // "Automatically Saved"
};

} // namespace tf
