/*
 * Builds the scoresheet title window. The left column holds the title list and its remove button.
 * The right column holds the chosen title in a framed green patch, the controls for adding a
 * title, a fixed sample of the sheet's head and the Return panel. The add button, the prompt label
 * and the entry box start hidden, and the add button shares the grid cell of "Add a New Title" so
 * that one can take the other's place. No signals are connected here.
 */
#include "setup/titles_window.h"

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

namespace {

// A sample of the scoresheet's head, its second line being the title.
QWidget* sampleTitle(QWidget* parent)
{
    // The sample's text is fixed and does not follow the chosen title.
    auto* sheet = new QWidget(parent);
    sheet->setObjectName("imgSampleTitle");
    ui::paint(sheet, ui::kWhite, ui::kBlack);
    auto* lines = new QVBoxLayout(sheet);
    lines->setContentsMargins(12, 8, 12, 8);
    lines->setSpacing(2);
    auto* head = ui::label(sheet, "Official Game Scoresheet", 13.8, ui::kBlack);
    auto* title = ui::label(sheet, "Section 6A Semifinal", 12, ui::kBlack, true, true);
    for (QLabel* l : {head, title}) {
        l->setAlignment(Qt::AlignCenter);
        lines->addWidget(l);
    }
    return sheet;
}

} // namespace

frmConferences::frmConferences(QWidget* parent) : QWidget(parent)
{
    setupui::styleWindow(this, "frmConferences", "Scoresheet Title");

    // The row becomes this widget's layout; the column layouts are created without a parent and
    // are owned by the row once they are added to it.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(24, 14, 24, 18);
    row->setSpacing(30);

    // Left: the list of titles.
    auto* left = new QVBoxLayout();
    auto* title = ui::label(this, "Scoresheet Title", 30, ui::kGreen, true, true);
    auto* select = ui::label(this, "Select a Title", 13.8, ui::kWhite);
    lstConferences = setupui::list(this, "lstConferences");
    lstConferences->setMinimumSize(340, 380);
    ui::fitRows(lstConferences);
    cmdDelConf = ui::button(this, "cmdDelConf", "Remove Title from List", ui::kLightBlue);
    left->addWidget(title);
    left->addWidget(select);
    // The stretch factor of 1 gives the list all the spare height of the left column.
    left->addWidget(lstConferences, 1);
    left->addWidget(cmdDelConf);
    row->addLayout(left);

    // Right: the chosen title, adding a title, the sample and Return.
    auto* right = new QVBoxLayout();
    right->setSpacing(8);
    right->addSpacing(50);
    right->addWidget(ui::label(this, "The 'Title' you have selected:", 13.8, ui::kWhite));
    // The green patch surrounds the yellow label with an 8-pixel border.
    auto* patch = new QWidget(this);
    ui::paint(patch, ui::kGreen, ui::kBlack);
    auto* patchLayout = new QVBoxLayout(patch);
    patchLayout->setContentsMargins(8, 8, 8, 8);
    // A long title is drawn smaller, then shortened, in the patch's room.
    lblConference = ui::nameLabel(patch, "lblConference", 13.8, ui::kBlack);
    lblConference->setToolTip("Conference or Tournament Currently Selected");
    lblConference->setAlignment(Qt::AlignCenter);
    lblConference->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblConference->setMinimumSize(360, 40);
    ui::paint(lblConference, ui::kYellow, ui::kBlack);
    patchLayout->addWidget(lblConference);
    right->addWidget(patch);
    right->addSpacing(12);

    auto* addPlace = new QGridLayout();
    cmdAddConf = ui::button(this, "cmdAddConf", "Add a New Title", ui::kLightBlue);
    cmdAdd = ui::button(this, "cmdAdd", "Add Your New Title to the List", ui::kLightBlue);
    cmdAdd->hide();
    addPlace->addWidget(cmdAddConf, 0, 0);
    // Both buttons sit in cell (0, 0); because cmdAdd is hidden, only cmdAddConf shows until the
    // two are swapped.
    addPlace->addWidget(cmdAdd, 0, 0);
    Label5 = ui::label(this, "Create a New Title Below", 12, ui::kWhite);
    Label5->setObjectName("Label5");
    Label5->hide();
    txtNewConf = setupui::textBox(this, "txtNewConf", "Enter New Conference or Tournament Here");
    txtNewConf->hide();
    // The hidden prompt and text box keep their places in the column, between the add buttons and
    // the sample.
    right->addLayout(addPlace);
    right->addWidget(Label5);
    right->addWidget(txtNewConf);
    right->addSpacing(12);

    right->addWidget(ui::label(this, "Sample Title", 12, ui::kGreen));
    right->addWidget(sampleTitle(this));
    auto* note = ui::label(this, "Titles appear on line 2 of your scoresheet.", 12, ui::kWhite, false);
    right->addWidget(note);
    right->addStretch();
    // The panel call sets cmdReturn and Label6, so the tooltip can only be set after it.
    QWidget* back = setupui::returnPanel(this, cmdReturn, Label6, "Label6");
    cmdReturn->setToolTip("Save Item Selected and Return to Main Menu");
    // The Return panel is centred in the right column and takes no stretch, so the stretch above
    // pushes it to the bottom.
    right->addWidget(back, 0, Qt::AlignHCenter);
    row->addLayout(right);
}

} // namespace tf
