/*
 * Builds the penalty entry window's controls and lays them out; no signals are connected here, and
 * the blink timer gets only its interval. The left column holds the title, the period, minute and
 * second lists and the calculator button. The infraction list stands alone in the middle. The
 * right part puts the side choice on top, the type, length and extras frames beside the game
 * roster, and the time buttons and Enter panel at the bottom. typeOptions and extrasOptions hand
 * the radio buttons back as lists in display order.
 */
#include "penalties/penalty_window.h"

#include "core/window_parts.h"
#include "core/window_style.h"
#include "penalties/penalty_text.h"
#include "penalties/pointer_areas.h"
#include "scoring/entry_lists.h"
#include "teams/roster_line.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tf {

namespace {

constexpr int kBlinkIntervalMs = 1250;
constexpr double kOptionPoints = 13.8;
constexpr double kFramePoints = 16.8;

// A frame of options with its green caption.
QGroupBox* optionFrame(QWidget* parent, const char* name, const QString& caption)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setFont(ui::timesFont(kFramePoints, true));
    frame->setStyleSheet("QGroupBox { color: rgb(0,255,0); border: 1px solid rgb(0,128,0); margin-top: 16px; }"
                         "QGroupBox::title { subcontrol-origin: margin; left: 6px; }");
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(8, 20, 8, 6);
    layout->setSpacing(0);
    return frame;
}

QRadioButton* option(QGroupBox* frame, const char* name, const QString& caption)
{
    auto* o = new QRadioButton(caption, frame);
    o->setObjectName(name);
    o->setFont(ui::timesFont(kOptionPoints, true));
    ui::paint(o, ui::kBlack, ui::kWhite);
    // With no spacing in the frame, the minimum height keeps each option at its natural height
    // when the window is short.
    o->setMinimumHeight(o->sizeHint().height());
    frame->layout()->addWidget(o);
    return o;
}

} // namespace

frmPenalties::frmPenalties(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmPenalties");
    setWindowTitle("Penalties");
    setWindowFlags(frameless(Qt::Window));
    ui::paint(this, ui::kBlack, ui::kWhite);

    Label6 = ui::named(ui::label(this, "Penalties", 48, ui::kGreen, true, true), "Label6");
    Label4 = ui::named(ui::label(this, "Expired Time", 18, ui::kGreen), "Label4");
    Label1 = ui::named(ui::label(this, "Period", 12, ui::kGreen), "Label1");
    Label2 = ui::named(ui::label(this, "Minutes", 12, ui::kGreen), "Label2");
    Label3 = ui::named(ui::label(this, "Seconds", 12, ui::kGreen), "Label3");
    // The period list is fixed at 72 by 96 pixels. The minute and second lists fix only their
    // width, so they take the height their grid row gives them.
    lstPer = ui::entryList(this, "lstPer", ui::periodLabels());
    lstGoalMin = ui::entryList(this, "lstGoalMin", ui::minuteEntries(30));
    lstGoalSec = ui::entryList(this, "lstGoalSec", ui::secondEntries());
    lstPer->setFixedSize(72, 96);
    lstGoalMin->setFixedWidth(57);
    lstGoalSec->setFixedWidth(57);
    for (QListWidget* list : {lstPer, lstGoalMin, lstGoalSec})
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cmdTimeCalculator = ui::button(this, "cmdTimeCalculator", "Show &Time Calculator", ui::kYellow, 12);

    // The infraction list shows PenaltyInfractions in its own order, not the three-or-more
    // window's longer list.
    QStringList infractions;
    for (const std::string& infraction : PenaltyInfractions())
        infractions << QString::fromStdString(infraction);
    lstPenalty = ui::entryList(this, "lstPenalty", infractions, 12);
    lstPenalty->setFixedWidth(235);

    // The green-backed panel with 8-pixel insets around the black team frame shows as a green
    // border round it.
    auto* teamPanel = new QFrame(this);
    teamPanel->setObjectName("Shape2");
    teamPanel->setStyleSheet("QFrame#Shape2 { background: rgb(0,255,0); }");
    auto* panelLayout = new QVBoxLayout(teamPanel);
    panelLayout->setContentsMargins(8, 8, 8, 8);
    fraTeam = new QGroupBox("   Penalized Team  ", teamPanel);
    fraTeam->setObjectName("fraTeam");
    fraTeam->setFont(ui::timesFont(19.8, true));
    fraTeam->setStyleSheet("QGroupBox { color: rgb(0,255,0); background: black; border: none; margin-top: 22px; }"
                           "QGroupBox::title { subcontrol-origin: margin; left: 4px; background: black; }");
    auto* sides = new QVBoxLayout(fraTeam);
    sides->setContentsMargins(8, 22, 8, 4);
    optVisitingTeam = ui::sideOption(fraTeam, "optVisitingTeam", "Visiting Team", 25.8);
    optHomeTeam = ui::sideOption(fraTeam, "optHomeTeam", "Home Team", 25.8);
    for (QRadioButton* side : {optVisitingTeam, optHomeTeam}) {
        ui::paint(side, ui::kBlack, ui::kWhite);
        sides->addWidget(side);
    }
    panelLayout->addWidget(fraTeam);

    // Label5 shows "Team Roster" until a side's name is set in it.
    Label5 = ui::nameLabel(this, "Label5", 24, ui::kYellow);
    Label5->setText("Team Roster");
    Label7 = ui::named(ui::label(this, "Game Roster", 18, ui::kYellow), "Label7");
    Label7->setAlignment(Qt::AlignCenter);
    lstPenPlayer = ui::entryList(this, "lstPenPlayer", {}, 13.8);
    lstPenPlayer->setFixedWidth(260);
    lstPenPlayer->setMinimumHeight(200);
    ui::fitRows(lstPenPlayer, PlayerLine);

    // Each option is added to its frame's layout as it is made, so the order of these calls is the
    // order on screen, the same order typeOptions and extrasOptions return.
    fraType = optionFrame(this, "fraType", "Type of Penalty(s)");
    optMinor = option(fraType, "optMinor", "Minor Penalty (Default)");
    optMajor = option(fraType, "optMajor", "Major Penalty");
    optDoubleMinor = option(fraType, "optDoubleMinor", "2 Penalties on Same Team");
    optCoincidMinors = option(fraType, "optCoincidMinors", "Coincidental Penalties");
    optCoincidMajors = option(fraType, "optCoincidMajors", "Coincidental Majors ");
    fraLength = optionFrame(this, "fraLength", "Length of Penalty");
    opt2Min = option(fraLength, "opt2Min", "2 Minutes (Default)");
    opt5Min = option(fraLength, "opt5Min", "5 Minutes");
    fraMisconduct = optionFrame(this, "fraMisconduct", "Additional Penalties");
    optNone = option(fraMisconduct, "optNone", "None  (Default)");
    optAdd10Minutes = option(fraMisconduct, "optAdd10Minutes", "Add a 10 Minute Misconduct");
    optAddGameMC = option(fraMisconduct, "optAddGameMC", "Add a Game Misconduct");
    optAddGameDQ = option(fraMisconduct, "optAddGameDQ", "Add a Game Disqualification");
    optAddGameEJ = option(fraMisconduct, "optAddGameEJ", "Add a Game Ejection");

    cmdCancel = ui::button(this, "cmdCancel", "&Cancel Entry", ui::kLightRed, 12);
    cmdTimeOut = ui::button(this, "cmdTimeOut", "&Start Timeout Timer", ui::kLightBlue, 12);
    cmdEndTime = ui::button(this, "cmdEndTime", "Set End of &Game Time", ui::kLightBlue, 12);
    lblTimeOut = ui::named(ui::label(this, "", 14, ui::kWhite), "lblTimeOut");
    lblTimeOut->setMinimumWidth(240);
    // Enter is the largest button and is kept at least 150 by 37 pixels inside its red panel.
    cmdReturn = ui::button(this, "cmdReturn", "&Enter", ui::kYellow, 16.8);
    cmdReturn->setMinimumSize(150, 37);

    // Left: title, the time lists and the calculator; then the infractions;
    // right: the side, the frames beside the game roster, the buttons.
    auto* timeLists = new QGridLayout();
    timeLists->setHorizontalSpacing(8);
    // Row 2 takes all the grid's spare height, so the lists run down toward the calculator. The
    // period list is aligned to the top so its fixed height does not float in the middle of the
    // row.
    timeLists->addWidget(Label4, 0, 0, 1, 3, Qt::AlignHCenter);
    timeLists->addWidget(Label1, 1, 0);
    timeLists->addWidget(Label2, 1, 1);
    timeLists->addWidget(Label3, 1, 2);
    timeLists->addWidget(lstPer, 2, 0, Qt::AlignTop);
    timeLists->addWidget(lstGoalMin, 2, 1);
    timeLists->addWidget(lstGoalSec, 2, 2);
    timeLists->setRowStretch(2, 1);
    auto* left = new QVBoxLayout();
    left->addWidget(Label6);
    left->addLayout(timeLists, 1);
    left->addSpacing(8);
    left->addWidget(ui::calculatorFrame(this, cmdTimeCalculator), 0, Qt::AlignHCenter);

    auto* frames = new QVBoxLayout();
    frames->setSpacing(6);
    frames->addWidget(fraType);
    frames->addWidget(fraLength);
    frames->addWidget(fraMisconduct);
    frames->addStretch(1);

    auto* timeButtons = new QGridLayout();
    timeButtons->setSpacing(6);
    timeButtons->addWidget(cmdCancel, 0, 0);
    timeButtons->addWidget(cmdTimeOut, 0, 1);
    timeButtons->addWidget(cmdEndTime, 1, 0);
    timeButtons->addWidget(lblTimeOut, 1, 1);
    timeButtons->setColumnStretch(2, 1);
    QFrame* enterPanel = ui::redPanel(this, cmdReturn, "Shape1");

    // The side on top; the frames beside the game roster; the buttons below.
    auto* right = new QGridLayout();
    right->setHorizontalSpacing(16);
    right->setVerticalSpacing(6);
    // The team panel and the roster title span both columns. Column 0 takes spare width and row 2
    // spare height, so the frames and roster grow while the buttons stay at the bottom.
    right->addWidget(teamPanel, 0, 0, 1, 2);
    right->addWidget(Label5, 1, 0, 1, 2);
    right->addLayout(frames, 2, 0);
    auto* roster = new QVBoxLayout();
    roster->addWidget(Label7);
    roster->addWidget(lstPenPlayer, 1);
    right->addLayout(roster, 2, 1);
    right->addLayout(timeButtons, 3, 0, Qt::AlignBottom);
    right->addWidget(enterPanel, 3, 1, Qt::AlignRight | Qt::AlignBottom);
    right->setRowStretch(2, 1);
    right->setColumnStretch(0, 1);

    // The infraction list sits between left and right at full height; the right part has stretch
    // 1, so the window's extra width goes to it.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 4, 14, 10);
    layout->setSpacing(14);
    layout->addLayout(left);
    layout->addWidget(lstPenalty);
    layout->addLayout(right, 1);

    // The timer is owned by the window and not started here; 1250 ms is the tick of whatever blink
    // its owner drives.
    timerKindPen = new QTimer(this);
    timerKindPen->setObjectName("timerKindPen");
    timerKindPen->setInterval(kBlinkIntervalMs);

    pointer = new PointerAreas(this, {});
}

// Listed in the order of PenaltyType's values, Minor through CoincidentalMajors.
QList<QRadioButton*> frmPenalties::typeOptions() const
{
    return {optMinor, optMajor, optDoubleMinor, optCoincidMinors, optCoincidMajors};
}

// None first, then the four extras in their frame order.
QList<QRadioButton*> frmPenalties::extrasOptions() const
{
    return {optNone, optAdd10Minutes, optAddGameMC, optAddGameDQ, optAddGameEJ};
}

} // namespace tf
