/*
 * Builds the goal window's widgets and places them in a three-row grid. The title and team options
 * go on top. The period, minute and second lists, the three player lists and a column of command
 * buttons fill the middle row. The time calculator and the goal type group go along the bottom.
 * The controls are public members so that outside code can fill the lists and connect the buttons;
 * nothing here fills a player list, connects a button or starts the timer. Its only behaviour of
 * its own is passing background mouse moves on as a signal.
 */
#include "scoring/goal_window.h"

#include "core/window_parts.h"
#include "core/window_style.h"
#include "scoring/entry_lists.h"
#include "teams/roster_line.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tf {

namespace {

// Interval of the Flasher timer in milliseconds; here the timer is only created and timed, never
// started.
constexpr int kFlasherIntervalMs = 1250;

// A list under its heading, filling the height or, at its own height, at the top.
QWidget* headed(QWidget* parent, const QString& heading, QListWidget* list, const QColor& color, bool fill)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* title = ui::label(box, heading, 15, color);
    layout->addWidget(title);
    // setParent moves the list from the window into the box, which then owns it.
    list->setParent(box);
    // With fill, the list gets stretch factor 1 and grows with the box; without it, a stretch
    // below keeps the list at its own height at the top.
    if (fill) {
        layout->addWidget(list, 1);
    } else {
        layout->addWidget(list);
        layout->addStretch(1);
    }
    return box;
}

} // namespace

frmGoal::frmGoal(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmGoal");
    setWindowTitle("Goal");
    setWindowFlags(frameless(Qt::Window));
    ui::paint(this, ui::kBlack, ui::kWhite);
    // Mouse tracking makes mouseMoveEvent fire with no button held, so backgroundMouseMove goes
    // out on every move over the window itself.
    setMouseTracking(true);

    lblTitle = ui::label(this, "Goal", 48, ui::kGreen, true, true);
    lblTitle->setObjectName("lblTitle");

    auto* sides = new QFrame(this);
    sides->setObjectName("fraSides");
    sides->setStyleSheet("QFrame#fraSides { background: rgb(0,128,0); }");
    auto* sidesLayout = new QVBoxLayout(sides);
    sidesLayout->setContentsMargins(16, 8, 16, 8);
    optHomeTeam = ui::sideOption(sides, "optHomeTeam", "(H) ", 22);
    optVisitingTeam = ui::sideOption(sides, "optVisitingTeam", "(V) ", 22);
    sidesLayout->addWidget(optHomeTeam);
    sidesLayout->addWidget(optVisitingTeam);

    lstPer = ui::entryList(this, "lstPer", ui::periodLabels(), 13);
    lstGoalMin = ui::entryList(this, "lstGoalMin", ui::minuteEntries(30), 13);
    lstGoalSec = ui::entryList(this, "lstGoalSec", ui::secondEntries(), 13);
    // The time lists get one fixed width so the Period, Minutes and Seconds columns stay narrow.
    for (QListWidget* list : {lstPer, lstGoalMin, lstGoalSec})
        list->setFixedWidth(80);
    // The player lists start empty.
    lstGoal = ui::entryList(this, "lstGoal", {}, 13);
    lstAssist1 = ui::entryList(this, "lstAssist1", {}, 13);
    lstAssist2 = ui::entryList(this, "lstAssist2", {}, 13);
    for (QListWidget* list : {lstGoal, lstAssist1, lstAssist2}) {
        // The same minimum width and fitRows with PlayerLine give the three player lists the same
        // size.
        list->setMinimumWidth(190);
        ui::fitRows(list, PlayerLine);
    }

    fraGoalType = new QGroupBox("  Goal Type", this);
    fraGoalType->setObjectName("fraGoalType");
    fraGoalType->setFont(ui::timesFont(14, true));
    fraGoalType->setStyleSheet("QGroupBox { color: white; border: 2px solid white; margin-top: 14px; }"
                               "QGroupBox::title { subcontrol-origin: margin; left: 8px; }");
    // Two rows of three, so that the captions fit a narrow screen too.
    auto* typesLayout = new QGridLayout(fraGoalType);
    typesLayout->setContentsMargins(10, 18, 10, 8);
    // Pairs each member to set with its caption; names must stay in the same order, since both are
    // walked with the same index.
    const std::pair<QRadioButton**, const char*> types[] = {
        {&optES, "Even Strength"}, {&optPP, "Power Play"}, {&optSH, "Short Handed"},
        {&optEN, "Empty Net"}, {&optSHEN, "SH Empty Net"}, {&optPS, "Penalty Shot"},
    };
    const char* names[] = {"optES", "optPP", "optSH", "optEN", "optSHEN", "optPS"};
    int i = 0;
    for (const auto& [member, caption] : types) {
        *member = new QRadioButton(caption, fraGoalType);
        (*member)->setObjectName(names[i++]);
        (*member)->setFont(ui::timesFont(14, true));
        (*member)->setAutoFillBackground(true);
        // The setObjectName line has already advanced i, so i - 1 is this button's index: the
        // fourth, Empty Net, goes to row 1, column 0.
        typesLayout->addWidget(*member, (i - 1) / 3, (i - 1) % 3);
    }

    cmdAutoCalcTime = ui::button(this, "cmdAutoCalcTime", "Show Time &Calculator", ui::kYellow, 13);
    Command1 = ui::button(this, "Command1", "Reset &Scoring", ui::kLightRed, 13);
    cmdReturn = ui::button(this, "cmdReturn", "&Enter", ui::kYellow, 20);
    cmdCancel = ui::button(this, "cmdCancel", "Ca&ncel Entry", ui::kLightRed, 13);
    cmdEndTime = ui::button(this, "cmdEndTime", "Set End of &Game Time", ui::kLightBlue, 12);
    cmdTimeOut = ui::button(this, "cmdTimeOut", "Start &Timeout Timer", ui::kLightBlue, 12);
    lblTimeOut = ui::label(this, "", 14, ui::kWhite);
    lblTimeOut->setObjectName("lblTimeOut");
    lblTimeOut->setAlignment(Qt::AlignCenter);
    lblTimeOut->setMinimumWidth(240);

    auto* note = ui::label(this,
        "The players listed here were selected as \"Starters\" or \"Alternates\" on the Game Roster.", 13,
        ui::kGreen);
    note->setObjectName("Label8");
    note->setWordWrap(true);
    note->setMaximumWidth(230);

    // Layout: title and sides on top; time lists, player lists and buttons
    // in the middle; goal types along the bottom.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(20, 12, 20, 12);
    layout->setHorizontalSpacing(18);
    layout->setVerticalSpacing(10);
    layout->addWidget(lblTitle, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    // The team options span columns 1 and 2, right-aligned above the player lists and the button
    // column.
    layout->addWidget(sides, 0, 1, 1, 2, Qt::AlignRight);

    auto* timeBox = new QWidget(this);
    auto* timeLayout = new QGridLayout(timeBox);
    timeLayout->setContentsMargins(0, 0, 0, 0);
    auto* expired = ui::label(timeBox, "Expired Time", 16, ui::kGreen);
    expired->setObjectName("Label4");
    timeLayout->addWidget(expired, 0, 0, 1, 3, Qt::AlignHCenter);
    timeLayout->addWidget(headed(timeBox, "Period", lstPer, ui::kWhite, true), 1, 0);
    timeLayout->addWidget(headed(timeBox, "Minutes", lstGoalMin, ui::kWhite, true), 1, 1);
    timeLayout->addWidget(headed(timeBox, "Seconds", lstGoalSec, ui::kWhite, true), 1, 2);
    layout->addWidget(timeBox, 1, 0);

    auto* players = new QWidget(this);
    auto* playersLayout = new QHBoxLayout(players);
    playersLayout->setContentsMargins(0, 0, 0, 0);
    playersLayout->addWidget(headed(players, "Goal Scored by:", lstGoal, ui::kYellow, false));
    playersLayout->addWidget(headed(players, "Assist #1:", lstAssist1, ui::kWhite, false));
    playersLayout->addWidget(headed(players, "Assist #2:", lstAssist2, ui::kWhite, false));
    layout->addWidget(players, 1, 1);

    auto* right = new QVBoxLayout();
    right->setSpacing(10);
    right->addWidget(note);
    right->addSpacing(10);
    right->addWidget(Command1);
    // cmdReturn sits inside a red panel, and the fixed vertical policy stops the panel from taking
    // the column's spare height.
    QFrame* enterPanel = ui::redPanel(this, cmdReturn);
    enterPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    right->addWidget(enterPanel);
    right->addWidget(cmdCancel);
    right->addSpacing(16);
    right->addWidget(cmdEndTime);
    right->addWidget(cmdTimeOut);
    right->addWidget(lblTimeOut);
    // The stretch keeps the buttons packed at the top of the right column.
    right->addStretch(1);
    layout->addLayout(right, 1, 2);

    // The calculator frame around cmdAutoCalcTime shares the bottom row with the goal types, which
    // span the two other columns.
    layout->addWidget(ui::calculatorFrame(this, cmdAutoCalcTime), 2, 0, Qt::AlignBottom);
    layout->addWidget(fraGoalType, 2, 1, 1, 2);
    // Only the middle row and the player column grow when the window is resized.
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(1, 1);

    Flasher = new QTimer(this);
    Flasher->setObjectName("Flasher");
    Flasher->setInterval(kFlasherIntervalMs);
}

// Same order as the grid: even strength, power play and short handed in row 0; empty net, SH empty
// net and penalty shot in row 1.
QList<QRadioButton*> frmGoal::goalTypeOptions() const { return {optES, optPP, optSH, optEN, optSHEN, optPS}; }

void frmGoal::mouseMoveEvent(QMouseEvent* event)
{
    // The signal is emitted before the base handler runs.
    emit backgroundMouseMove();
    QWidget::mouseMoveEvent(event);
}

} // namespace tf
