#pragma once

#include "log/game_log.h"

#include <QScrollArea>
#include <QWidget>

#include <array>
#include <initializer_list>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tf {

// The 43 rows of 10 editable cells under their headers that both game log
// windows show. The grid in the session is the record: the view shows it and
// hands every typed change back at once.
class LogGridView : public QScrollArea {
    Q_OBJECT
public:
    explicit LogGridView(QWidget* parent = nullptr);

    std::array<QLineEdit*, GameLogGrid::kCells> Text1{};
    std::array<QLabel*, 11> Label1{}; // column headers; Label1[1] is not a header
    QLabel* Label2 = nullptr;         // "Penalties"
    QLabel* Label5 = nullptr;         // "Goals Scored"

    void showGrid(const GameLogGrid& grid);

signals:
    void cellEdited(int cell, const QString& text);
};

// What both game log windows share: the title over the grid and, under it,
// the buttons, "Automatically Saved" and the return button in its hint area.
class LogGridWindow : public QWidget {
    Q_OBJECT
public:
    LogGridWindow(const char* name, const QString& title, const QString& clearCaption,
        const QString& retrieveCaption, QWidget* parent = nullptr);

    LogGridView* grid;
    std::array<QLineEdit*, GameLogGrid::kCells>& Text1;
    QLabel* Label1_1; // "Automatically Saved"
    QLabel* Label3;   // title
    QLabel* Label4;   // under the return button, black on black
    QLabel* Label7;   // hint area around cmdReturn
    QPushButton* cmdClear;
    QPushButton* cmdRetrieve;
    QPushButton* cmdReturn;

protected:
    // Lays out the button row: these at the left, then the rest.
    void placeButtons(std::initializer_list<QWidget*> left);
};

// Lays a transparent hint area around a button.
QLabel* hintAreaAround(QWidget* parent, const char* name, QWidget* inside, int margin);

} // namespace tf
