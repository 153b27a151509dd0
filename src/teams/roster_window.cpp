/*
 * Builds the team roster window, its edit question, and the hint-area base that frmRosters shares
 * with the starters window. HintAreaWindow wraps groups of controls in black labels through
 * hintArea. It filters each label's events so that the pointer entering one emits hintAreaEntered,
 * and it emits backgroundMoved when the pointer moves over no child at all. frmRosters lays out a
 * player-entry column on the left and the roster list with its buttons on the right, keeping each
 * control it builds in a public member. frmEditRoster is a small panel holding a question, the
 * roster line being edited and one OK button.
 */
#include "teams/roster_window.h"

#include "core/window_parts.h"
#include "core/window_style.h"
#include "setup/list_window_style.h"
#include "teams/roster_line.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tf {

namespace {

// Colour of the cmdStarters button alone, which sets it apart from the light blue of the other
// action buttons.
const QColor kLightCyan(192, 255, 255);

// Both entry boxes come from here, so they share the tooltip-bearing text box, the entry colours
// and the Times font at 13.8.
QLineEdit* entryBox(QWidget* parent, const char* objectName, const QString& tip)
{
    QLineEdit* box = setupui::textBox(parent, objectName, tip);
    ui::paint(box, setupui::kLightYellow, ui::kRed);
    box->setFont(ui::timesFont(13.8, true));
    return box;
}

// Items are added in the order the words come, so "NA" stays first as the choice lists give it.
// The fixed size is 150 wide and 8 × 22 + 6 = 182 high, so the grade and position lists are the
// same size whatever their word counts.
QListWidget* choiceList(QWidget* parent, const char* objectName, const std::vector<std::string>& words)
{
    QListWidget* box = setupui::list(parent, objectName);
    box->setToolTip("Select and Click");
    for (const std::string& word : words)
        box->addItem(QString::fromStdString(word));
    box->setFixedSize(150, 8 * 22 + 6);
    return box;
}

} // namespace

// With tracking on, move events arrive with no button held; backgroundMoved depends on that.
HintAreaWindow::HintAreaWindow(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

QLabel* HintAreaWindow::hintArea(const char* objectName, QLayout* layout)
{
    auto* area = new QLabel(this);
    area->setObjectName(objectName);
    ui::paint(area, ui::kBlack, ui::kWhite);
    area->setLayout(layout);
    area->setMinimumSize(layout->sizeHint()); // a label sizes itself by its text, not its layout
    // The window itself filters the label's events, so the pointer entering this label reaches
    // eventFilter below.
    area->installEventFilter(this);
    return area;
}

bool HintAreaWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only Enter events on QLabel objects raise the signal. The event is then handed to QWidget's
    // filter, so watching never swallows it.
    if (event->type() == QEvent::Enter)
        if (auto* area = qobject_cast<QLabel*>(watched))
            emit hintAreaEntered(area);
    return QWidget::eventFilter(watched, event);
}

void HintAreaWindow::mouseMoveEvent(QMouseEvent* event)
{
    // childAt gives null only where no child widget lies under the point. That way backgroundMoved
    // fires for the bare window and not over a control or a hint area.
    if (!childAt(event->position().toPoint()))
        emit backgroundMoved();
    QWidget::mouseMoveEvent(event);
}

frmRosters::frmRosters(QWidget* parent) : HintAreaWindow(parent)
{
    setupui::styleWindow(this, "frmRosters", "Team Rosters");

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 12, 24, 18);
    Label8 = ui::named(ui::label(this, "Team Rosters", 36, ui::kGreen, true, true), "Label8");
    Label8->setAlignment(Qt::AlignCenter);
    Label5 = ui::nameLabel(this, "Label5", 20, ui::kYellow, true);
    Label5->setAlignment(Qt::AlignCenter);
    outer->addWidget(Label8);
    outer->addWidget(Label5);

    fraRosters = new QGroupBox(this);
    fraRosters->setObjectName("fraRosters");
    fraRosters->setFont(ui::timesFont(12, true));
    ui::paint(fraRosters, ui::kBlack, ui::kGreen);
    auto* sides = new QHBoxLayout(fraRosters);
    optVisitingRoster = ui::nameOption(fraRosters, "optVisitingRoster", ui::timesFont(15, true));
    optHomeRoster = ui::nameOption(fraRosters, "optHomeRoster", ui::timesFont(15, true));
    // Both team options get the same colours and share one row inside the group box.
    for (QRadioButton* option : {optVisitingRoster, optHomeRoster}) {
        ui::paint(option, ui::kBlack, ui::kWhite);
        sides->addWidget(option);
    }
    outer->addWidget(fraRosters);

    auto* columns = new QHBoxLayout();
    columns->setSpacing(30);
    // Stretch 1 gives the two columns all the height left under the headings and the team options.
    outer->addLayout(columns, 1);

    // Left: the entry of one player. Its gaps are its own, not the wide gap
    // between the columns.
    auto* entry = new QVBoxLayout();
    entry->setSpacing(6);
    lblAddPlayer = ui::nameLabel(this, "lblAddPlayer", 15, ui::kYellow);
    lblAddPlayer->setWordWrap(true);
    // Two lines, as the sample teams take: a longer name is fitted to them,
    // so that the boxes below stay where they stand.
    lblAddPlayer->setFixedHeight(
        QFontMetrics(lblAddPlayer->font()).boundingRect(QRect(0, 0, 1000, 1000), Qt::TextWordWrap, "A\nA").height());
    Label9 = ui::named(ui::label(this,
                       "Type a player's \"First Name\" followed by his/her \"Last Name\"... using upper and lower "
                       "case letters  i.e.    \"Owen Tarby\".  ",
                       12, ui::kGreen),
        "Label9");
    Label9->setWordWrap(true);
    // Labels sit on row 0 above their boxes on row 1, with the number in column 0 and the name in
    // column 1.
    auto* boxes = new QGridLayout();
    Label1 = ui::named(ui::label(this, "No", 12, ui::kWhite), "Label1");
    Label2 = ui::named(ui::label(this, "First Name   Last Name", 12, ui::kWhite), "Label2");
    txtNewNo = entryBox(this, "txtNewNo", "Enter Jersey Number");
    txtNewNo->setAlignment(Qt::AlignCenter);
    // The number box is kept narrow, 60 wide, and centred for two-digit numbers such as 01.
    txtNewNo->setFixedWidth(60);
    txtNewPlayer = entryBox(this, "txtNewPlayer", "Enter Players Name");
    boxes->addWidget(Label1, 0, 0);
    boxes->addWidget(Label2, 0, 1);
    boxes->addWidget(txtNewNo, 1, 0);
    boxes->addWidget(txtNewPlayer, 1, 1);
    Label7 = ui::named(ui::label(this, "Enter numbers less than 10 as 01, 02, 03, etc.", 12, ui::kGreen), "Label7");

    auto* choices = new QHBoxLayout();
    // The grade list sits in a plain widget while the position list goes into a hint area, so only
    // the position side can raise a hint. Both blocks keep a bottom margin of 14.
    auto* gradeArea = new QWidget(this);
    auto* grade = new QVBoxLayout(gradeArea);
    grade->setContentsMargins(0, 0, 14, 14);
    Label3 = ui::named(ui::label(gradeArea, "Grade", 12, ui::kWhite), "Label3");
    lstGrade = choiceList(gradeArea, "lstGrade", gradeChoices());
    grade->addWidget(Label3);
    grade->addWidget(lstGrade);
    auto* position = new QVBoxLayout();
    position->setContentsMargins(14, 0, 14, 14);
    Label4 = ui::named(ui::label(this, "Position ", 12, ui::kWhite), "Label4");
    lstPosition = choiceList(this, "lstPosition", positionChoices());
    position->addWidget(Label4);
    position->addWidget(lstPosition);
    // Label12 takes the position layout as its own, so Label4 and lstPosition sit inside the
    // watched area.
    Label12 = hintArea("Label12", position);
    // AlignTop keeps both choice blocks level at their tops, and the stretch pushes them to the
    // left.
    choices->addWidget(gradeArea, 0, Qt::AlignTop);
    choices->addWidget(Label12, 0, Qt::AlignTop);
    choices->addStretch();

    Label13 = ui::named(ui::label(this, "Teams must have at least one  \"Goaltender\".", 12, ui::kGreen), "Label13");
    cmdAddToRoster = ui::button(this, "cmdAddToRoster", "&Add Player to Roster", ui::kLightBlue, 13.8);

    entry->addWidget(lblAddPlayer);
    entry->addWidget(Label9);
    entry->addSpacing(6);
    entry->addLayout(boxes);
    entry->addWidget(Label7);
    entry->addSpacing(6);
    entry->addLayout(choices);
    entry->addWidget(Label13);
    entry->addWidget(cmdAddToRoster);
    // The final stretch keeps the entry controls packed at the top when the column grows taller.
    entry->addStretch();
    columns->addLayout(entry, 1);

    // Right: the roster and what can be done with it; the list scrolls
    // through a long roster.
    auto* roster = new QVBoxLayout();
    roster->setSpacing(6);
    Label6 = ui::named(ui::label(this, " No  Name            Gr    Pos  ", 12, ui::kGreen), "Label6");
    // Plain text keeps the heading's runs of blanks, which rich text would collapse, so it stays
    // over the roster columns.
    Label6->setTextFormat(Qt::PlainText);
    lstRoster = setupui::list(this, "lstRoster");
    lstRoster->setMinimumSize(400, 300);
    // The roster list's rows are fitted with RosterLineText, the same text the printed sheets use.
    ui::fitRows(lstRoster, RosterLineText);
    auto* editArea = new QHBoxLayout();
    editArea->setContentsMargins(14, 8, 14, 8);
    cmdEdit = ui::button(this, "cmdEdit", "&Edit Selected Player", ui::kLightBlue);
    editArea->addWidget(cmdEdit);
    // Label10 hosts only the edit button, so hovering there can raise a hint; the remove button
    // beside it is outside any hint area.
    Label10 = hintArea("Label10", editArea);
    cmdRemovePlayer = ui::button(this, "cmdRemovePlayer", " Remo&ve Selected Player", ui::kLightBlue);
    auto* listButtons = new QHBoxLayout();
    listButtons->setSpacing(12);
    listButtons->addWidget(Label10);
    listButtons->addWidget(cmdRemovePlayer);
    listButtons->addStretch();

    Command1 = ui::button(this, "Command1", "&Clear Roster", setupui::kLightRed);
    cmdPrintRosters = ui::button(this, "cmdPrintRosters", " &Print Rosters", ui::kLightBlue);
    cmdStarters = ui::button(this, "cmdStarters", "Create \"Game Rosters\"", kLightCyan);
    auto* others = new QHBoxLayout();
    others->setSpacing(12);
    others->addWidget(Command1);
    others->addWidget(cmdPrintRosters);
    others->addWidget(cmdStarters);
    others->addStretch();

    roster->addWidget(Label6);
    // Stretch 1 lets the roster list take the spare height of the right column.
    roster->addWidget(lstRoster, 1);
    roster->addLayout(listButtons);
    roster->addSpacing(4);
    roster->addLayout(others);
    roster->addSpacing(4);
    // returnPanel fills cmdReturn and Label11, so Label11's font can only be set after this call.
    roster->addWidget(setupui::returnPanel(this, cmdReturn, Label11, "Label11"), 0, Qt::AlignHCenter);
    Label11->setFont(ui::timesFont(12, true));
    columns->addLayout(roster, 1);

}

frmEditRoster::frmEditRoster(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmEditRoster");
    setWindowFlags(frameless());
    ui::paint(this, ui::kBlack, ui::kWhite);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 20, 30, 20);
    Label1 = ui::named(ui::label(this, "Are you sure you wish to edit this player?", 18, ui::kGreen), "Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = ui::nameLabel(this, "Label2", 16, ui::kYellow);
    Label2->setAlignment(Qt::AlignCenter);
    // Plain text keeps the blanks between name, grade and position of the shown roster line.
    Label2->setTextFormat(Qt::PlainText);
    cmdEdit = ui::button(this, "cmdEdit", "&OK", ui::kYellow, 16.8);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addSpacing(10);
    layout->addWidget(cmdEdit, 0, Qt::AlignHCenter);
}

} // namespace tf
