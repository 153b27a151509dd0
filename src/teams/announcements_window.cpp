/*
 * Builds the announcer's script window: a title row with a green-framed pair of ready-made script
 * buttons, an instruction line, a large editable text area, and a bottom row of action buttons
 * ending in the return panel. The window only lays out and styles its widgets; AnnouncerController
 * connects their clicks. Pointer movement over the text area is caught by this window's event
 * filter and passed on as the textPointed signal.
 */
#include "teams/announcements_window.h"

#include "core/window_style.h"
#include "setup/list_window_style.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf {

namespace {

const QColor kTitleGreen(0, 192, 0);
const QColor kLightGreen(192, 255, 192);

} // namespace

frmAnnouncements::frmAnnouncements(QWidget* parent) : HintAreaWindow(parent)
{
    ui::styleBlackWindow(this, "frmAnnouncements");

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 12, 24, 14);
    outer->setSpacing(8);

    auto* top = new QHBoxLayout();
    Label3 = ui::named(ui::label(this, "PA Announcer's Script", 30, kTitleGreen, true, true), "Label3");
    top->addWidget(Label3, 0, Qt::AlignVCenter);
    top->addStretch(1);
    Shape2 = new QFrame(this);
    Shape2->setObjectName("Shape2");
    Shape2->setStyleSheet("QFrame#Shape2 { border: 2px solid rgb(0,192,0); }");
    auto* choices = new QHBoxLayout(Shape2);
    choices->setContentsMargins(12, 8, 12, 8);
    choices->setSpacing(12);
    Label2 = ui::named(ui::label(Shape2, "Choose Default Script for:", 13.8, kTitleGreen), "Label2");
    cmdhsscript = ui::button(Shape2, "cmdhsscript", "High School", ui::kYellow, 13.8);
    cmdTournamentScript = ui::button(Shape2, "cmdTournamentScript", "Other", ui::kYellow, 13.8);
    choices->addWidget(Label2);
    choices->addWidget(cmdhsscript);
    choices->addWidget(cmdTournamentScript);
    top->addWidget(Shape2);
    outer->addLayout(top);

    Label4 = ui::named(
        ui::label(this, "You may edit this script or copy and paste your own script from another source.", 12,
            kTitleGreen),
        "Label4");
    outer->addWidget(Label4);

    // The script text fills all spare height: it is added with stretch 1, while the rows above and
    // below keep their natural height.
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    Text1->setFont(ui::timesFont(16.8, true));
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ui::paint(Text1, ui::kBlack, ui::kYellow);
    // Without mouse tracking, Qt sends move events only while a button is held, so a plain hover
    // over the script would never emit textPointed.
    Text1->viewport()->setMouseTracking(true);
    // A plain text edit takes its mouse events on its viewport, not on itself, so the filter has
    // to watch the viewport.
    Text1->viewport()->installEventFilter(this);
    outer->addWidget(Text1, 1);

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(18);
    cmdClear = ui::button(this, "cmdClear", "Clear", ui::kLightRed, 13.8);
    cmdfonts = ui::button(this, "cmdfonts", "&Change Font", ui::kLightBlue, 13.8);
    cmdfonts->setToolTip("You May Change the Font & Style of the Text Above");
    Command1 = ui::button(this, "Command1", "&Show Starting Line-Ups", kLightGreen, 13.8);
    Command1->setToolTip("View Starting Lineups as Entered ... Enlarged for Pulbic Address Announcer");
    for (QPushButton* b : {cmdClear, cmdfonts, Command1})
        buttons->addWidget(b, 0, Qt::AlignTop);
    buttons->addStretch(1);
    // returnPanel is handed cmdReturn and lblSaved to fill in, and cmdReturn is used just below,
    // so this call has to come before the tooltip.
    buttons->addWidget(setupui::returnPanel(this, cmdReturn, lblSaved, "lblSaved"));
    cmdReturn->setToolTip("Return to Main Menu");
    outer->addLayout(buttons);
}

bool frmAnnouncements::eventFilter(QObject* watched, QEvent* event)
{
    // Every move over the script emits the signal, and the event still goes on to the base filter,
    // so the text area keeps its usual mouse handling.
    if (watched == Text1->viewport() && event->type() == QEvent::MouseMove)
        emit textPointed();
    return HintAreaWindow::eventFilter(watched, event);
}

} // namespace tf
