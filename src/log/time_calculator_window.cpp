/*
 * Builds the time calculator panel: a red face inside a yellow border, with a large title, a
 * minutes list from 0 to 30 and a seconds list from 00 to 59. Below them come the prompts, a
 * calculate button in a blue frame and a column of option buttons. The constructor only creates
 * and lays out widgets; list selection and the text of Label9, lblLenPeriod and lblPeriod are left
 * to other code through the public members. Mouse tracking on the window and its face, together
 * with the mouseMoveEvent override, sends pointerMoved for moves the panel receives.
 */
#include "log/time_calculator_window.h"

#include "core/window_parts.h"
#include "core/window_style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf {

namespace {

const QColor kListYellow(255, 255, 192);
const QColor kButtonGreen(0, 192, 0);

// twoDigits pads with a leading zero, so the seconds read 00 to 59 while the minutes read 0 to 30.
// Each list is fixed at 64 pixels wide, and its caller sets the height.
QListWidget* timeList(QWidget* parent, const char* name, int first, int last, bool twoDigits)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setFont(ui::timesFont(12, true));
    list->setStyleSheet(QString("QListWidget { background: %1; color: black; }").arg(kListYellow.name()));
    for (int n = first; n <= last; ++n)
        list->addItem(twoDigits ? QString("%1").arg(n, 2, 10, QChar('0')) : QString::number(n));
    list->setFixedWidth(64);
    return list;
}

QLabel* underlined(QWidget* parent, const char* name, const char* text)
{
    QLabel* l = ui::label(parent, text, 12, ui::kYellow);
    l->setObjectName(name);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    return l;
}

} // namespace

frmCalculateTime::frmCalculateTime(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmCalculateTime");
    setWindowFlags(frameless(Qt::Tool));
    setMouseTracking(true);
    ui::paint(this, ui::kYellow, ui::kYellow);

    // A wide yellow border around the red face.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* face = new QWidget(this);
    face->setMouseTracking(true);
    ui::paint(face, ui::kRed, ui::kYellow);
    outer->addWidget(face);
    auto* column = new QVBoxLayout(face);
    column->setContentsMargins(12, 10, 12, 12);
    column->setSpacing(8);

    Label4 = ui::label(face, "Scoreboard Time", 36, ui::kYellow);
    Label4->setObjectName("Label4");
    // The font is replaced after ui::label, so the title uses the "New Boston" face, in bold at
    // 36.
    Label4->setFont(ui::font("New Boston", 36, true));
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setAutoFillBackground(true);
    ui::paint(Label4, ui::kBlack, ui::kYellow);
    column->addWidget(Label4);

    Label2 = underlined(face, "Label2", "Minutes");
    Label3 = underlined(face, "Label3", "Seconds");
    lstGoalMin = timeList(face, "lstGoalMin", 0, 30, false);
    lstGoalMin->setFixedHeight(190);
    lstGoalSec = timeList(face, "lstGoalSec", 0, 59, true);
    lstGoalSec->setFixedHeight(260);
    Label6 = ui::label(face, "First, Enter the Arena Scoreboard Time", 22.2, ui::kGreen);
    Label6->setObjectName("Label6");
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignCenter);
    cmdAdvanceSeconds = ui::button(face, "cmdAdvanceSeconds", "Show 30-59 Seconds", ui::kYellow, 10);

    auto* lists = new QGridLayout;
    lists->setHorizontalSpacing(8);
    lists->addWidget(Label2, 0, 0, Qt::AlignHCenter);
    lists->addWidget(Label3, 0, 1, Qt::AlignHCenter);
    lists->addWidget(lstGoalMin, 1, 0, Qt::AlignTop);
    lists->addWidget(lstGoalSec, 1, 1, Qt::AlignTop);
    lists->addWidget(cmdAdvanceSeconds, 2, 0, 1, 2);
    // Label6 spans all three rows in column 2, the only column that stretches, so the prompt wraps
    // beside the lists.
    lists->addWidget(Label6, 0, 2, 3, 1);
    lists->setColumnStretch(2, 1);
    column->addLayout(lists);

    Label8 = ui::label(face, "Next,", 22.2, ui::kGreen);
    Label8->setObjectName("Label8");
    column->addWidget(Label8);
    fraCalculate = new QFrame(face);
    fraCalculate->setObjectName("fraCalculate");
    fraCalculate->setStyleSheet("QFrame#fraCalculate { background: rgb(0,0,255); }");
    auto* frameLayout = new QVBoxLayout(fraCalculate);
    frameLayout->setContentsMargins(8, 8, 8, 8);
    cmdCalculate = ui::button(fraCalculate, "cmdCalculate", "Calculate the  'Expired Time'", kButtonGreen, 16.8);
    frameLayout->addWidget(cmdCalculate);
    column->addWidget(fraCalculate);

    Label10 = ui::label(face, "Based on a ", 12, ui::kWhite);
    Label10->setObjectName("Label10");
    Label9 = ui::label(face, "", 12, ui::kWhite);
    Label9->setObjectName("Label9");
    // Zero spacing makes Label10 and Label9 read as one sentence, "Based on a " followed by
    // whatever text Label9 is given; the stretches centre the pair.
    auto* basis = new QHBoxLayout;
    basis->setSpacing(0);
    basis->addStretch(1);
    basis->addWidget(Label10);
    basis->addWidget(Label9);
    basis->addStretch(1);
    column->addLayout(basis);

    cmdShowLenPer = ui::button(face, "cmdShowLenPer", "Change Period Length", ui::kLightBlue, 12, false);
    Command2 = ui::button(face, "Command2", "&Overtime Setup", ui::kLightBlue, 13.8);
    cmdCancel = ui::button(face, "cmdCancel", "Hide Calculator", ui::kLightBlue, 13.8);
    Command1 = ui::button(face, "Command1", "&Hide for Remainder of the Game", ui::kLightBlue, 12);
    for (QPushButton* b : {cmdShowLenPer, Command2, cmdCancel, Command1})
        column->addWidget(b);

    // lblLenPeriod and lblPeriod are created hidden and outside any layout, so they take no space
    // on the panel.
    lblLenPeriod = new QLabel(face);
    lblLenPeriod->setObjectName("lblLenPeriod");
    lblLenPeriod->hide();
    lblPeriod = new QLabel(face);
    lblPeriod->setObjectName("lblPeriod");
    lblPeriod->hide();
    // 6336 x 11088 twips.
    setFixedSize(422, 739);
}

void frmCalculateTime::mouseMoveEvent(QMouseEvent* event)
{
    // The signal is sent before the base handler runs, once for each move event the window
    // receives.
    emit pointerMoved();
    QWidget::mouseMoveEvent(event);
}

} // namespace tf
