/*
 * Builds the start-up question window: a red-bordered frame holding a yellow-bordered frame.
 * Inside the yellow frame is a centred column with the two answer buttons. The window's size is
 * then fixed to what its layout asks for.
 */
#include "app/clear_window.h"

#include "core/window_parts.h"
#include "core/window_style.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf {

frmClear::frmClear(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmClear");
    setWindowTitle("Tally Forge");
    setWindowFlags(titledWithoutButtons(Qt::Dialog));

    // A thick red frame around a yellow one, on black.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* red = new QFrame(this);
    // The object-name selector keeps this border on the red frame; a plain QFrame rule would
    // cascade to the yellow child frame too.
    red->setStyleSheet("QFrame#redFrame { background: black; border: 25px solid rgb(255,0,0); }");
    red->setObjectName("redFrame");
    outer->addWidget(red);
    auto* redLayout = new QVBoxLayout(red);
    // These 25-pixel margins equal the red frame's 25px border width.
    redLayout->setContentsMargins(25, 25, 25, 25);
    auto* yellow = new QFrame(red);
    yellow->setObjectName("yellowFrame");
    yellow->setStyleSheet("QFrame#yellowFrame { background: black; border: 8px solid rgb(255,255,0); }");
    redLayout->addWidget(yellow);

    auto* column = new QVBoxLayout(yellow);
    column->setContentsMargins(40, 24, 40, 30);
    column->setSpacing(12);
    auto* choose = ui::label(yellow, "Choose One:", 36, ui::kYellow);
    choose->setObjectName("Label1");
    auto* orLabel = ui::label(yellow, "or", 27.6, ui::kYellow);
    orLabel->setObjectName("Label2");
    // The ampersand gives the button an Alt shortcut letter: C here and N for the new-game button.
    cmdNo = ui::button(yellow, "cmdNo", "&Continue  Game...", ui::kYellow, 16.8);
    cmdNo->setToolTip("Continue a game that has already been set up.");
    cmdYes = ui::button(yellow, "cmdYes", "Begin a &New Game", ui::kYellow, 16.8);
    cmdYes->setToolTip("Clear the previous game and begin a new game.");
    // Added top to bottom, the column reads "Choose One:", continue, "or", new game, with each
    // item centred across.
    for (QWidget* w : std::initializer_list<QWidget*>{choose, cmdNo, orLabel, cmdYes})
        column->addWidget(w, 0, Qt::AlignHCenter);
    // The window is fixed at its laid-out preferred size, so it cannot be resized.
    setFixedSize(sizeHint());
}

} // namespace tf
