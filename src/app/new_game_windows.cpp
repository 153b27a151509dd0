/*
 * Builds the two frameless question windows of a new game. Each is black with white text and has a
 * wide centred question above two answer buttons in a row. The helpers give both windows the same
 * window setup, question label and answer buttons, and the widgets carry the names the question
 * logic connects to.
 */
#include "app/new_game_windows.h"

#include "core/window_parts.h"
#include "core/window_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf {

namespace {

const QColor kPaleYellow(255, 255, 128);

void questionWindow(QWidget* window, const char* objectName)
{
    window->setObjectName(objectName);
    window->setWindowFlags(frameless(Qt::Tool));
    ui::paint(window, ui::kBlack, ui::kWhite);
}

QLabel* question(QWidget* parent, const QString& text, double points, const QColor& color)
{
    QLabel* label = ui::label(parent, text, points, color);
    label->setObjectName("Label1");
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

QPushButton* answer(QWidget* parent, const char* objectName, const QString& caption, const QColor& color)
{
    QPushButton* b = ui::button(parent, objectName, caption, color, 16.8);
    // Every answer button gets this same tooltip, whichever choice it offers.
    b->setToolTip("Teams are correctly entered");
    // With the 40 pixels between them, a row of answers is at least 720 pixels wide.
    b->setMinimumWidth(340);
    return b;
}

QHBoxLayout* answers(QPushButton* left, QPushButton* right)
{
    auto* row = new QHBoxLayout();
    row->addWidget(left);
    row->addSpacing(40);
    row->addWidget(right);
    return row;
}

} // namespace

frmNewGame::frmNewGame(QWidget* parent) : QWidget(parent)
{
    questionWindow(this, "frmNewGame");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 30, 40, 30);
    Label1 = question(this, "Do you wish to clear the previous game and begin a new game?", 36, ui::kGreen);
    // With the 40-pixel side margins added, the first question is at least 980 pixels wide.
    Label1->setMinimumWidth(900);
    cmdClear = answer(this, "cmdClear", "&Clear Previous Game", ui::kLightBlue);
    cmdNotClear = answer(this, "cmdNotClear", "Do &Not Clear Previous Game", ui::kLightBlue);
    layout->addWidget(Label1);
    layout->addSpacing(30);
    layout->addLayout(answers(cmdClear, cmdNotClear));
}

frmVerifyClearGame::frmVerifyClearGame(QWidget* parent) : QWidget(parent)
{
    questionWindow(this, "frmVerifyClearGame");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 30, 40, 30);
    Shape1 = new QWidget(this);
    Shape1->setObjectName("Shape1");
    // A plain QWidget paints its style-sheet background and border only with this attribute; the
    // #Shape1 selector keeps the rule from reaching the label inside.
    Shape1->setAttribute(Qt::WA_StyledBackground);
    Shape1->setStyleSheet("#Shape1 { background-color: rgb(255, 255, 0); border: 6px solid rgb(255, 0, 0); }");
    auto* box = new QVBoxLayout(Shape1);
    box->setContentsMargins(30, 30, 30, 30);
    Label1 = question(Shape1, "Are You Sure You Wish to Clear the Previous Game?", 28.8, ui::kRed);
    // Lets the box's yellow show behind the red question.
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->setMinimumWidth(800);
    box->addWidget(Label1);
    // The answers belong to the window, not to the yellow box, so they sit below the box on the
    // black.
    cmdYes = answer(this, "cmdYes", "&Clear Previous Game", kPaleYellow);
    cmdNotClear = answer(this, "cmdNotClear", "Do &NOT Clear Previous Game", kPaleYellow);
    layout->addWidget(Shape1);
    layout->addSpacing(30);
    layout->addLayout(answers(cmdYes, cmdNotClear));
}

} // namespace tf
