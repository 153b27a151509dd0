/*
 * Builds the officials window's widgets and layout and nothing more. A title sits over two
 * columns: the master list with its removal and name-entry controls on the left, and on the right
 * the game's referee and linesman lists with their move buttons, the clear button and the return
 * panel. Widgets made here take the window as parent, and the public pointers set here are what
 * the window's handlers use. The hidden List1 is kept out of every layout.
 */
#include "setup/officials_window.h"

#include "core/window_style.h"
#include "setup/list_window_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf {

frmOfficials::frmOfficials(QWidget* parent) : QWidget(parent)
{
    setupui::styleWindow(this, "frmOfficials", "Officials");

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 12, 24, 18);
    Label73 = ui::label(this, "Officials", 48, ui::kGreen, true, true);
    Label73->setObjectName("Label73");
    Label73->setAlignment(Qt::AlignCenter);
    outer->addWidget(Label73);

    auto* row = new QHBoxLayout();
    row->setSpacing(18);
    outer->addLayout(row);

    // Left: the master list, its removal and the entry of new names. The
    // list gives up the room the entry takes when it shows, so the window
    // keeps its size.
    auto* left = new QVBoxLayout();
    left->setSpacing(6);
    lstOfficials = setupui::list(this, "lstOfficials");
    lstOfficials->setMinimumHeight(200);
    ui::fitRows(lstOfficials);
    Label2 = ui::label(this, "Select an Official to be Removed and Click Below", 12, ui::kWhite);
    Label2->setObjectName("Label2");
    Label2->setAlignment(Qt::AlignCenter);
    cmdDelete = ui::button(this, "cmdDelete", "Remove Official", ui::kLightBlue);
    // cmdWishAdd and cmdAddOfficial share cell (0, 0) with one of them hidden, so showing one and
    // hiding the other swaps them in place without moving the controls below.
    auto* addPlace = new QGridLayout();
    cmdWishAdd = ui::button(this, "cmdWishAdd", "Add an Official", ui::kLightBlue);
    cmdAddOfficial = ui::button(this, "cmdAddOfficial", "&Add Official to List", ui::kLightBlue);
    cmdAddOfficial->hide();
    addPlace->addWidget(cmdWishAdd, 0, 0);
    addPlace->addWidget(cmdAddOfficial, 0, 0);
    Label1 = ui::label(this, "Type official's name here.", 12, ui::kWhite);
    Label1->setObjectName("Label1");
    txtNewOfficial = setupui::textBox(this, "txtNewOfficial", QString());
    Label5 = ui::label(this, "Use first and last names...upper and lower case letters.", 12, ui::kWhite);
    Label5->setObjectName("Label5");
    // The entry caption, box and hint start hidden, as cmdAddOfficial does, so the window opens
    // with only the master list's own controls.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, txtNewOfficial, Label5})
        w->hide();
    // Taking the hint's width as the list's least width keeps the column at least as wide as the
    // hint, so showing the hint later does not widen the column.
    lstOfficials->setMinimumWidth(Label5->sizeHint().width());
    left->addWidget(lstOfficials, 1);
    left->addWidget(Label2);
    left->addWidget(cmdDelete);
    left->addSpacing(10);
    left->addLayout(addPlace);
    left->addWidget(Label1);
    left->addWidget(txtNewOfficial);
    left->addWidget(Label5);
    row->addLayout(left);

    // Right: the game's officials, each list with its two move buttons.
    auto* right = new QVBoxLayout();
    right->setSpacing(8);
    Label3 = ui::label(this, "Game Officials", 24, ui::kGreen, true, true);
    Label3->setObjectName("Label3");
    Label3->setAlignment(Qt::AlignCenter);
    right->addWidget(Label3);

    // Builds one game list: its caption above the list, and the >>> and <<< buttons stacked to its
    // left, centred on it. The pointers come by reference so that the window's own fields receive
    // the new widgets. Each block is appended to the right column in call order, referees first.
    auto gameList = [this, right](QLabel*& caption, const char* captionName, const QString& text,
                        QListWidget*& box, const char* boxName, QPushButton*& to, const char* toName,
                        QPushButton*& from, const char* fromName) {
        caption = ui::label(this, text, 13.8, ui::kGreen);
        caption->setObjectName(captionName);
        to = ui::button(this, toName, ">>>", ui::kLightBlue);
        from = ui::button(this, fromName, "<<<", ui::kLightBlue);
        box = setupui::list(this, boxName);
        box->setMinimumWidth(300);
        box->setFixedHeight(90);
        ui::fitRows(box);
        auto* block = new QGridLayout();
        block->setHorizontalSpacing(14);
        block->addWidget(caption, 0, 1);
        auto* buttons = new QVBoxLayout();
        buttons->addWidget(to);
        buttons->addWidget(from);
        block->addLayout(buttons, 1, 0, Qt::AlignVCenter);
        block->addWidget(box, 1, 1);
        right->addLayout(block);
        right->addSpacing(10);
    };
    gameList(Label6, "Label6", "Referee(s)", lstGameReferees, "lstGameReferees", cmdToGameReferees,
        "cmdToGameReferees", cmdFromGameReferees, "cmdFromGameReferees");
    gameList(Label4, "Label4", "Linesmen", lstGameLinesmen, "lstGameLinesmen", cmdToGameLinesmen,
        "cmdToGameLinesmen", cmdFromGameLinesmen, "cmdFromGameLinesmen");

    cmdReset = ui::button(this, "cmdReset", "&Clear", setupui::kLightRed);
    right->addWidget(cmdReset, 0, Qt::AlignRight);
    // The stretch pushes the return panel to the bottom of the column, whatever height the left
    // column takes.
    right->addStretch();
    right->addWidget(setupui::returnPanel(this, cmdReturn, Label11, "Label11"), 0, Qt::AlignRight);
    row->addLayout(right);

    // List1 is hidden and placed in no layout, so it never takes room; the window, as its parent,
    // still deletes it.
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->hide();
}

} // namespace tf
