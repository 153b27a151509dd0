/*
 * Builds the splash window shown at start: a blue panel centred on black, holding the product name
 * in a white box, two lines about scoresheets, a drawn logo, the operating-system line, the
 * version and the Proceed and Quit buttons. Only lblVersion, cmdProceed and cmdQuit are kept as
 * members; every other widget is held by its parent and its layout.
 */
#include "app/splash_window.h"

#include "core/window_parts.h"
#include "core/window_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf {

namespace {

// Two yellow pucks joined by a stick, drawn rather than typed: no font of
// the program's holds the round glyph, and a fallback font costs the start.
QPixmap logoMark()
{
    // On the 96 by 30 canvas the pucks, radius 10, span x 2 to 22 and x 74 to 94, and the stick
    // joins them from 24 to 72 along the middle line, y 15.
    QPixmap mark(96, 30);
    mark.fill(Qt::transparent);
    QPainter p(&mark);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ui::kYellow, 3));
    p.drawLine(24, 15, 72, 15);
    p.setBrush(ui::kYellow);
    p.drawEllipse(QPointF(12, 15), 10, 10);
    p.drawEllipse(QPointF(84, 15), 10, 10);
    return mark;
}

} // namespace

frmSplash::frmSplash(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmSplash");
    setWindowTitle("Tally Forge");
    setWindowFlags(titledWithoutButtons(Qt::Tool)); // and no task-bar entry
    ui::paint(this, ui::kBlack, ui::kWhite);

    auto* outer = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName("fraPanel");
    ui::paint(panel, ui::kBlue, ui::kWhite);
    // Equal stretches above and below keep the panel vertically centred.
    outer->addStretch();
    outer->addWidget(panel, 0, Qt::AlignHCenter);
    outer->addStretch();

    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(60, 40, 60, 40);
    column->setSpacing(18);

    auto* nameBox = new QWidget(panel);
    ui::paint(nameBox, ui::kWhite, ui::kBlack);
    auto* nameRow = new QHBoxLayout(nameBox);
    nameRow->setContentsMargins(30, 10, 30, 10);
    auto* first = ui::label(nameBox, "Tally", 48, ui::kRed, true, true);
    first->setObjectName("lblProductFirst");
    auto* second = ui::label(nameBox, "Forge", 48, ui::kBlue, true, true);
    second->setObjectName("lblProductSecond");
    nameRow->addWidget(first);
    nameRow->addWidget(second);
    column->addWidget(nameBox, 0, Qt::AlignHCenter);

    auto* creating = ui::label(panel, "Software developed for creating", 16.8, ui::kWhite);
    auto* sheets = ui::label(panel, "Official Hockey Game Scoresheets", 24, ui::kWhite);
    auto* logo = new QLabel(panel);
    logo->setObjectName("imgLogo");
    logo->setPixmap(logoMark());
    auto* designed = ui::label(panel, "Designed for Windows operating systems", 12, ui::kWhite, false);
    lblVersion = ui::label(panel, kVersionText, 12, ui::kWhite);
    lblVersion->setObjectName("lblVersion");
    // Stacked in this order, each one centred.
    for (QLabel* l : {creating, sheets, logo, designed, lblVersion}) {
        l->setAlignment(Qt::AlignCenter);
        column->addWidget(l);
    }

    auto* buttons = new QHBoxLayout();
    cmdProceed = ui::button(panel, "cmdProceed", "&Proceed", ui::kYellow, 13.8);
    cmdQuit = ui::button(panel, "cmdQuit", "&Quit", ui::kYellow, 13.8);
    buttons->addWidget(cmdProceed);
    // The stretch pushes Proceed to the left edge and Quit to the right.
    buttons->addStretch();
    buttons->addWidget(cmdQuit);
    // Added to the column's 18-pixel spacing, this sets the buttons apart from the text above
    // them.
    column->addSpacing(20);
    column->addLayout(buttons);
}

} // namespace tf
