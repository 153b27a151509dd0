/*
 * Builds two frameless dialog widgets: the penalty shot window, which also takes a shootout's
 * counts, and the question asked before a shootout. The constructors only create the controls and
 * lay them out; they connect no signals, and the controls are public members for other code to
 * fill and read. The penalty shot window has a title and side choice on top, three columns in the
 * middle (expired time, the success question with the scorer list, the shootout counts), and Enter
 * and Cancel at the bottom. Its only behaviour of its own is reporting background clicks through
 * backgroundClicked.
 */
#include "scoring/penalty_shot_window.h"

#include "core/window_parts.h"
#include "core/window_style.h"
#include "scoring/entry_lists.h"
#include "teams/roster_line.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tf {

namespace {

// One second; the constructor sets this interval but neither starts Timer1 nor connects it.
constexpr int kTimer1IntervalMs = 1000;

} // namespace

frmPenaltyShot::frmPenaltyShot(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmPenaltyShot");
    setWindowFlags(frameless(Qt::Dialog));
    ui::paint(this, ui::kBlack, ui::kWhite);

    Label6 = ui::named(ui::label(this, "Penalty Shot", 40, ui::kYellow, true, true), "Label6");
    Frame1 = new QGroupBox("Team Shooting Penalty Shot", this);
    Frame1->setObjectName("Frame1");
    Frame1->setFont(ui::timesFont(14, true));
    // The title is drawn in the top margin (subcontrol-origin: margin) 8 px in, and margin-top:
    // 14px leaves room for it above the white border.
    Frame1->setStyleSheet("QGroupBox { color: white; border: 2px solid white; margin-top: 14px; }"
                          "QGroupBox::title { subcontrol-origin: margin; left: 8px; }");
    auto* sides = new QVBoxLayout(Frame1);
    // The 20 px top content margin keeps the two side options clear of the title.
    sides->setContentsMargins(12, 20, 12, 8);
    optHomeTeam = ui::sideOption(Frame1, "optHomeTeam", "(H) ", 18);
    optVisitingTeam = ui::sideOption(Frame1, "optVisitingTeam", "(V) ", 18);
    sides->addWidget(optHomeTeam);
    sides->addWidget(optVisitingTeam);

    Label4 = ui::named(ui::label(this, "Expired Time", 15, ui::kGreen), "Label4");
    Label1 = ui::named(ui::label(this, "Period", 12, ui::kWhite), "Label1");
    Label2 = ui::named(ui::label(this, "Minutes", 12, ui::kWhite), "Label2");
    Label3 = ui::named(ui::label(this, "Seconds", 12, ui::kWhite), "Label3");
    lstPer = ui::entryList(this, "lstPer", ui::periodLabels());
    lstGoalMin = ui::entryList(this, "lstGoalMin", ui::minuteEntries(25));
    lstGoalSec = ui::entryList(this, "lstGoalSec", ui::secondEntries());
    for (QListWidget* list : {lstPer, lstGoalMin, lstGoalSec})
        list->setFixedSize(72, 260);
    // The & marks the next letter as the button's Alt shortcut, here Alt+S; Yes, No, Enter and
    // Cancel carry theirs the same way.
    cmdAutoCalcTime = ui::button(this, "cmdAutoCalcTime", "&Show Time Calculator", ui::kYellow, 12);

    Label5 = ui::named(ui::label(this, "Was The Penalty Shot Successful?", 16, ui::kWhite), "Label5");
    Label5->setWordWrap(true);
    cmdYesPenaltyShot = ui::button(this, "cmdYesPenaltyShot", "&Yes", ui::kLightBlue, 14);
    cmdNoPenaltyShot = ui::button(this, "cmdNoPenaltyShot", "&No", ui::kLightBlue, 14);
    Label7 = ui::named(ui::label(this, "Goal Scored by:", 13, ui::kWhite), "Label7");
    lblTeamRoster = ui::nameLabel(this, "lblTeamRoster", 13, ui::kYellow);
    lblTeamRoster->setText("Team Roster");
    lstGoal = ui::entryList(this, "lstGoal", {});
    lstGoal->setFixedSize(250, 260);
    ui::fitRows(lstGoal, PlayerLine);

    Label9 = ui::named(ui::label(this, "Shootout Goals Scored by:", 12, ui::kWhite), "Label9");
    lblhgoals = ui::nameLabel(this, "lblhgoals", 12, ui::kYellow);
    txthgoals = new QLineEdit(this);
    txthgoals->setObjectName("txthgoals");
    Label10 = ui::named(ui::label(this, "Shootout Goals Scored by:", 12, ui::kWhite), "Label10");
    lblvgoals = ui::nameLabel(this, "lblvgoals", 12, ui::kYellow);
    txtvgoals = new QLineEdit(this);
    txtvgoals->setObjectName("txtvgoals");
    lblTotalShooters = ui::named(ui::label(this, "Total number of shooters", 12, ui::kWhite), "lblTotalShooters");
    Label12 = ui::named(ui::label(this, "..including both teams:", 12, ui::kWhite), "Label12");
    txtTotalShooters = new QLineEdit(this);
    txtTotalShooters->setObjectName("txtTotalShooters");
    // The three shootout boxes share one font, a 70 px width and black text on white, set apart
    // from the black window.
    for (QLineEdit* box : {txthgoals, txtvgoals, txtTotalShooters}) {
        box->setFont(ui::timesFont(14, true));
        box->setFixedWidth(70);
        box->setStyleSheet("QLineEdit { background: white; color: black; }");
    }
    Label11 = ui::named(ui::label(this, "Click Here", 12, ui::kYellow), "Label11");
    cmdOTsetup = ui::button(this, "cmdOTsetup", "Overtime Setup", ui::kLightBlue, 12);

    cmdEnter = ui::button(this, "cmdEnter", "&Enter", ui::kYellow, 18);
    cmdReturn = ui::button(this, "cmdReturn", "&Cancel", ui::kLightRed, 14);

    // Time on the left, the question and scorer in the middle, the shootout
    // counts on the right.
    auto* time = new QGridLayout();
    time->addWidget(Label4, 0, 0, 1, 3, Qt::AlignHCenter);
    time->addWidget(Label1, 1, 0);
    time->addWidget(Label2, 1, 1);
    time->addWidget(Label3, 1, 2);
    time->addWidget(lstPer, 2, 0);
    time->addWidget(lstGoalMin, 2, 1);
    time->addWidget(lstGoalSec, 2, 2);
    // The calculator frame sits under the three lists across all columns; the stretch on row 4
    // below it takes spare height so the lists stay at the top.
    time->addWidget(ui::calculatorFrame(this, cmdAutoCalcTime), 3, 0, 1, 3);
    time->setRowStretch(4, 1);

    auto* middle = new QVBoxLayout();
    middle->addWidget(Label5);
    auto* answers = new QHBoxLayout();
    answers->addWidget(cmdYesPenaltyShot);
    answers->addWidget(cmdNoPenaltyShot);
    answers->addStretch(1);
    middle->addLayout(answers);
    middle->addWidget(Label7);
    middle->addWidget(lblTeamRoster);
    middle->addWidget(lstGoal);
    middle->addStretch(1);

    auto* shootout = new QGridLayout();
    shootout->setVerticalSpacing(4);
    shootout->addWidget(Label9, 0, 0, 1, 2);
    shootout->addWidget(lblhgoals, 1, 0);
    shootout->addWidget(txthgoals, 1, 1);
    shootout->addWidget(Label10, 2, 0, 1, 2);
    shootout->addWidget(lblvgoals, 3, 0);
    shootout->addWidget(txtvgoals, 3, 1);
    shootout->addWidget(lblTotalShooters, 4, 0, 1, 2);
    shootout->addWidget(Label12, 5, 0);
    shootout->addWidget(txtTotalShooters, 5, 1);
    shootout->addWidget(Label11, 6, 0, 1, 2);
    shootout->addWidget(cmdOTsetup, 7, 0, 1, 2);
    shootout->setRowStretch(8, 1);
    // Row 6, the "Click Here" prompt, gets at least 30 px of height.
    shootout->setRowMinimumHeight(6, 30);

    auto* body = new QHBoxLayout();
    body->setSpacing(24);
    body->addLayout(time);
    // Only the middle column stretches, so spare width goes to the question and scorer list while
    // the time and shootout columns keep their natural widths.
    body->addLayout(middle, 1);
    body->addLayout(shootout);

    auto* buttons = new QHBoxLayout();
    // The leading stretch pushes Enter and Cancel to the right edge.
    buttons->addStretch(1);
    buttons->addWidget(ui::redPanel(this, cmdEnter));
    buttons->addWidget(cmdReturn);

    auto* top = new QHBoxLayout();
    top->addWidget(Label6);
    top->addStretch(1);
    top->addWidget(Frame1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(12);
    layout->addLayout(top);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    setMinimumSize(1060, 640);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(kTimer1IntervalMs);
}

QList<QWidget*> frmPenaltyShot::shootoutControls() const
{
    // Nine widgets: both goal labels and boxes, their headings, and the shooter count with its
    // labels; Label11 and cmdOTsetup are not in it, so hiding this list leaves them visible.
    return {lblhgoals, lblvgoals, lblTotalShooters, Label10, Label9, Label12, txthgoals, txtvgoals,
        txtTotalShooters};
}

void frmPenaltyShot::mousePressEvent(QMouseEvent* event)
{
    // Emitted before the base handling; presses on child controls that accept the event themselves
    // do not come here.
    emit backgroundClicked();
    QWidget::mousePressEvent(event);
}

frmShootoutresult::frmShootoutresult(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmShootoutresult");
    setWindowFlags(frameless(Qt::Dialog));
    ui::paint(this, ui::kBlack, ui::kWhite);

    Label1 = ui::named(ui::label(this, "Choose One", 28, ui::kYellow, true, true), "Label1");
    // cmdNo carries the answer that the shootout decides the winner and cmdYes the answer that it
    // leaves the score unchanged; the texts, not the names, say which is which.
    cmdNo = ui::button(this, "cmdNo", "The \"Shootout\" will determine a winning team.", ui::kLightBlue, 16);
    cmdYes = ui::button(this, "cmdYes", "The \"Shootout\" will NOT change the current score.", ui::kLightBlue, 16);
    Command1 = ui::button(this, "Command1", "Cancel", ui::kLightRed, 14);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 24, 40, 24);
    layout->setSpacing(18);
    layout->addWidget(Label1, 0, Qt::AlignHCenter);
    layout->addWidget(cmdNo);
    layout->addWidget(cmdYes);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    // The size hint is only complete once all four widgets are in the layout, so fixing the size
    // must stay last.
    setFixedSize(sizeHint());
}

} // namespace tf
