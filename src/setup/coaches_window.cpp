/*
 * Lays out the coaches window: the master list with its removal button on the left, and on the
 * right the visiting then the home head and assistant lists, each with >>> and <<< buttons, built
 * by addGameList. Below sit the add-a-coach area, Clear and the return panel. Several controls
 * start hidden: cmdAdd shares cmdAddCoach's grid cell, the name entry and hint wait under them,
 * and the import and upload buttons join no layout. No signals are connected here.
 */
#include "setup/coaches_window.h"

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

frmCoaches::frmCoaches(QWidget* parent) : QWidget(parent)
{
    setupui::styleWindow(this, "frmCoaches", "Coaches");

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 12, 24, 18);
    auto* title = ui::label(this, "Coaches", 36, ui::kGreen, true, true);
    title->setAlignment(Qt::AlignCenter);
    outer->addWidget(title);

    auto* row = new QHBoxLayout();
    row->setSpacing(16);
    outer->addLayout(row);

    // Left: the master list and its removal.
    auto* left = new QVBoxLayout();
    lstCoaches = setupui::list(this, "lstCoaches");
    lstCoaches->setMinimumHeight(380);
    ui::fitRows(lstCoaches);
    Label3 = ui::label(this, "Select a Coach to be Removed and Click Below", 12, ui::kWhite);
    Label3->setObjectName("Label3");
    Label3->setAlignment(Qt::AlignCenter);
    cmdRemoveCoach = ui::button(this, "cmdRemoveCoach", "Remo&ve Coach", ui::kLightBlue);
    cmdRemoveCoach->setToolTip("Select a Coach From the List and Click Here to Remove the Coach From the List");
    // Stretch 1 lets the master list take the column's spare height while the caption and Remove
    // button stay below it at their own size.
    left->addWidget(lstCoaches, 1);
    left->addWidget(Label3);
    left->addWidget(cmdRemoveCoach);
    row->addLayout(left);

    // Right: the game's coaches, visitors first, each list with its moves.
    auto* right = new QVBoxLayout();
    right->setSpacing(4);
    auto* heading = ui::label(this, " Select Coaches", 19.8, ui::kGreen, true, true);
    heading->setAlignment(Qt::AlignCenter);
    right->addWidget(heading);
    Label2 = ui::nameLabel(this, "Label2", 13.8, ui::kGreen);
    Label2->setText("Visiting Coach");
    Label1 = ui::nameLabel(this, "Label1", 13.8, ui::kGreen);
    Label1->setText("Home Coach");
    // Heights are fixed: 34 for a head list, which holds one entry at most, and 96 for an
    // assistant list, so the right column does not shift as the lists fill.
    addGameList(right, Label2, lstVisitingCoach, "lstVisitingCoach", cmdToVCoach, "cmdToVCoach", cmdFromVCoach,
        "cmdFromVCoach", 34);
    // Unlike Label1 and Label2, the Assistant Coaches captions are kept in no field, so nothing
    // can reach them once built.
    addGameList(right, ui::label(this, "Assistant Coaches", 13.8, ui::kGreen), lstVisitingAssistants,
        "lstVisitingAssistants", cmdToVAssistants, "cmdToVAssistants", cmdFromVAssistants, "cmdFromVAssistants", 96);
    right->addSpacing(10);
    addGameList(right, Label1, lstHomeCoach, "lstHomeCoach", cmdToHCoach, "cmdToHCoach", cmdFromHCoach,
        "cmdFromHCoach", 34);
    addGameList(right, ui::label(this, "Assistant Coaches", 13.8, ui::kGreen), lstHomeAssistants,
        "lstHomeAssistants", cmdToHAssistants, "cmdToHAssistants", cmdFromHAssistants, "cmdFromHAssistants", 96);
    right->addStretch();
    row->addLayout(right);

    // Below: adding a name, Clear and Return side by side.
    auto* bottom = new QHBoxLayout();
    bottom->setSpacing(16);
    auto* add = new QVBoxLayout();
    auto* addPlace = new QGridLayout();
    cmdAddCoach = ui::button(this, "cmdAddCoach", "Add Coach to List", ui::kLightBlue);
    cmdAdd = ui::button(this, "cmdAdd", "&Add Coach", ui::kLightBlue);
    cmdAdd->hide();
    addPlace->addWidget(cmdAddCoach, 0, 0);
    // Both buttons sit in cell 0,0 with cmdAdd hidden, so showing one and hiding the other swaps
    // them without moving anything else.
    addPlace->addWidget(cmdAdd, 0, 0);
    Label4 = ui::label(this, "Enter Coach's Name Below", 12, ui::kGreen);
    Label4->setObjectName("Label4");
    txtAddCoach = setupui::textBox(this, "txtAddCoach", "Enter Last Name, First Name.... Upper & Lower Case Letters");
    add->addLayout(addPlace);
    add->addWidget(Label4);
    add->addWidget(txtAddCoach);
    add->addStretch();
    cmdReset = ui::button(this, "cmdReset", "&Clear", setupui::kLightRed);
    bottom->addLayout(add, 1);
    // Top alignment keeps Clear and the return panel level with the add buttons while the add
    // column grows.
    bottom->addWidget(cmdReset, 0, Qt::AlignTop);
    bottom->addWidget(setupui::returnPanel(this, cmdReturn, Label6, "Label6"), 0, Qt::AlignTop);
    outer->addSpacing(10);
    outer->addLayout(bottom);
    Label5 = ui::label(this,
        "Use upper and lower case letters.  For co-head coaches, you may have to use first intials and last names.",
        10.8, ui::kWhite);
    Label5->setObjectName("Label5");
    outer->addWidget(Label5);
    // The name entry, its caption and the hint start hidden, leaving only Add Coach to List
    // showing in that area.
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, txtAddCoach, Label5})
        w->hide();

    // These two have this window as parent but join no layout, so they take no space.
    cmdImportCoaches = ui::button(this, "cmdImportCoaches", "Import Coaches", ui::kLightBlue);
    cmdImportCoaches->hide();
    cmdUploadCoaches = ui::button(this, "cmdUploadCoaches", "Upload Save Coaches", ui::kLightBlue);
    cmdUploadCoaches->hide();
}

// Creates the two move buttons and the list and hands them back through the reference parameters,
// which sets the caller's fields; then puts the caption over the list in column 1 and stacks the
// buttons beside it in column 0.
void frmCoaches::addGameList(QVBoxLayout* column, QLabel* caption, QListWidget*& box, const char* boxName,
    QPushButton*& to, const char* toName, QPushButton*& from, const char* fromName, int height)
{
    to = ui::button(this, toName, ">>>", ui::kLightBlue, 10);
    from = ui::button(this, fromName, "<<<", ui::kLightBlue, 10);
    box = setupui::list(this, boxName);
    // A shared minimum width keeps the four game lists equally wide so they line up in the column.
    box->setMinimumWidth(340);
    box->setFixedHeight(height);
    ui::fitRows(box);
    auto* block = new QGridLayout();
    block->setHorizontalSpacing(12);
    block->setVerticalSpacing(2);
    auto* buttons = new QVBoxLayout();
    buttons->setSpacing(2);
    buttons->addWidget(to);
    buttons->addWidget(from);
    block->addWidget(caption, 0, 1);
    block->addLayout(buttons, 1, 0, Qt::AlignTop);
    block->addWidget(box, 1, 1, Qt::AlignTop);
    column->addLayout(block);
}

} // namespace tf
