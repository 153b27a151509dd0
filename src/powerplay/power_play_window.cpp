/*
 * Builds the power-play window and the empty-log notice. Small helpers give each kind of control
 * its fixed font, colour, alignment and object name. addRow places one side's name, group
 * headings, column headings and figures into four rows of a shared grid. The window also creates
 * hidden buttons and option groups that only code drives. It emits pointerMoved on every mouse
 * movement over it, even with no button held. The notice is a single message with an OK button,
 * sized once to fit them.
 */
#include "powerplay/power_play_window.h"

#include "core/window_parts.h"
#include "core/window_style.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tf {

namespace {

// Headings are centred and light cyan. The point size is set by the caller: 14 for the group
// headings and 12 for the column headings below.
QLabel* heading(QWidget* parent, const char* name, const QString& text, double points)
{
    QLabel* l = ui::named(ui::label(parent, text, points, ui::kLightCyan), name);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Every figure starts at "0". The minimum width of 90 keeps a column from shrinking to the width
// of a one-digit count.
QLabel* figure(QWidget* parent, const char* name)
{
    QLabel* l = ui::named(ui::label(parent, "0", 16, ui::kWhite), name);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(90);
    return l;
}

// The boxes hold the two power-play figures the scorekeeper may overwrite. They have a fixed width
// of 110, unlike the figure labels, which only have a minimum.
QLineEdit* box(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setFont(ui::timesFont(16, true));
    edit->setAlignment(Qt::AlignCenter);
    edit->setFixedWidth(110);
    ui::paint(edit, ui::kWhite, ui::kBlack);
    return edit;
}

// Options are created with their group box as parent, so Qt's automatic exclusivity makes the two
// options of one group exclude each other.
QRadioButton* option(QWidget* parent, const char* name, const QString& caption)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    o->setFont(ui::timesFont(10));
    ui::paintText(o, ui::kWhite);
    return o;
}

// The figures are plain QWidget pointers because the seven figures of a row mix labels with the
// two line edits.
struct RowControls {
    QLabel* team;
    QLabel* groups[3];
    QLabel* columns[7];
    QWidget* figures[7];
};

// One side's block: its name, the three group headings, the seven column
// headings and its figures.
void addRow(QGridLayout* grid, int top, const RowControls& row)
{
    // The team name spans all seven columns at row top. The group headings go at top+1, the column
    // headings at top+2 and the figures at top+3. For the home block, top is 0, so it fills rows 0
    // to 3.
    grid->addWidget(row.team, top, 0, 1, 7, Qt::AlignLeft);
    // The groups span columns 0–1 (Pen, Minutes), 2–3 (Attempts, Time on PP) and 4–6 (PPG, SHG,
    // ENG), matching the column headings below them.
    grid->addWidget(row.groups[0], top + 1, 0, 1, 2);
    grid->addWidget(row.groups[1], top + 1, 2, 1, 2);
    grid->addWidget(row.groups[2], top + 1, 4, 1, 3);
    for (int c = 0; c < 7; ++c) {
        grid->addWidget(row.columns[c], top + 2, c);
        grid->addWidget(row.figures[c], top + 3, c, Qt::AlignCenter);
    }
}

} // namespace

frmPowerPlays::frmPowerPlays(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmPowerPlays");
    setWindowTitle("Penalties and Power Plays");
    // No control box and not movable.
    setWindowFlags(frameless());
    ui::paint(this, ui::kBlack, ui::kWhite);
    // With mouse tracking on, mouseMoveEvent arrives without a button pressed, so pointerMoved
    // fires on plain movement.
    setMouseTracking(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(36, 24, 36, 24);
    outer->setSpacing(14);

    Label9 = ui::named(ui::label(this, "Penalties and Power Plays", 24, ui::kYellow), "Label9");
    Label9->setAlignment(Qt::AlignCenter);
    outer->addWidget(Label9);

    Label1 = ui::nameLabel(this, "Label1", 18, ui::kYellow);
    Label2 = ui::nameLabel(this, "Label2", 18, ui::kYellow);
    lblHPen = figure(this, "lblHPen");
    lblVPen = figure(this, "lblVPen");
    lblHPenMin = figure(this, "lblHPenMin");
    lblVPenMin = figure(this, "lblVPenMin");
    txtHAttptPP = box(this, "txtHAttptPP");
    txtVAttptPP = box(this, "txtVAttptPP");
    txthomePPTime = box(this, "txthomePPTime");
    txtvisitingPPTime = box(this, "txtvisitingPPTime");
    lblHPPG = figure(this, "lblHPPG");
    lblVPPG = figure(this, "lblVPPG");
    lblHSHG = figure(this, "lblHSHG");
    lblVSHG = figure(this, "lblVSHG");
    lblHENG = figure(this, "lblHENG");
    lblVENG = figure(this, "lblVENG");

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(4);
    // Each block's seven figures must be listed in the same order as its seven column headings,
    // because addRow pairs them by index.
    RowControls home{Label1,
        {heading(this, "Label22", "Penalties", 14), heading(this, "Label24", "Power Plays", 14),
            heading(this, "Label26", "Other", 14)},
        {heading(this, "Label11", "Pen", 12), heading(this, "Label13", "Minutes", 12),
            heading(this, "Label3", "Attempts", 12), heading(this, "Label5", "Time on PP", 12),
            heading(this, "Label10", "PPG", 12), heading(this, "Label19", "SHG", 12),
            heading(this, "Label18", "ENG", 12)},
        {lblHPen, lblHPenMin, txtHAttptPP, txthomePPTime, lblHPPG, lblHSHG, lblHENG}};
    RowControls visiting{Label2,
        {heading(this, "Label23", "Penalties", 14), heading(this, "Label25", "Power Plays", 14),
            heading(this, "Label27", "Other", 14)},
        {heading(this, "Label12", "Pen", 12), heading(this, "Label15", "Minutes", 12),
            heading(this, "Label14", "Attempts", 12), heading(this, "Label8", "Time on PP", 12),
            heading(this, "Label6", "PPG", 12), heading(this, "Label20", "SHG", 12),
            heading(this, "Label21", "ENG", 12)},
        {lblVPen, lblVPenMin, txtVAttptPP, txtvisitingPPTime, lblVPPG, lblVSHG, lblVENG}};
    addRow(grid, 0, home);
    // Row 4 stays empty as a gap of at least 24 pixels. The visiting block therefore starts at row
    // 5 and fills rows 5 to 8.
    grid->setRowMinimumHeight(4, 24);
    addRow(grid, 5, visiting);
    outer->addLayout(grid);

    Label34 = ui::named(ui::label(this, "A negative Power Play time usually indicates an incorrect time in the Game Log",
                            11, ui::kWhite, false, true),
        "Label34");
    Label34->setAlignment(Qt::AlignCenter);
    outer->addWidget(Label34);
    Label31 = ui::named(ui::label(this, "Automatically Saved", 12, ui::kGreen), "Label31");
    Label31->setAlignment(Qt::AlignCenter);
    outer->addWidget(Label31);

    auto* buttons = new QHBoxLayout();
    cmdChronology = ui::button(this, "cmdChronology", "Go To &Game Log", ui::kLightBlue);
    cmdReturn = ui::button(this, "cmdReturn", "&Return to Main Menu", ui::kYellow);
    buttons->addStretch();
    buttons->addWidget(cmdChronology);
    buttons->addSpacing(24);
    buttons->addWidget(cmdReturn);
    buttons->addStretch();
    outer->addLayout(buttons);

    // Entry points and settings used from code only, never shown.
    cmdCalculate = ui::button(this, "cmdCalculate", "Run Calculator", ui::kLightBlue);
    cmdClear = ui::button(this, "cmdClear", "Clear &Powerplays", ui::kLightBlue);
    fraOvertime = new QGroupBox("Overtime Game?", this);
    fraOvertime->setObjectName("fraOvertime");
    optYesOT = option(fraOvertime, "optYesOT", "Yes");
    optNoOT = option(fraOvertime, "optNoOT", "No");
    // The overtime question starts at "No". The automatic-calculator question starts with neither
    // option checked.
    optNoOT->setChecked(true);
    auto* overtimeRow = new QHBoxLayout(fraOvertime);
    overtimeRow->addWidget(optYesOT);
    overtimeRow->addWidget(optNoOT);
    fraAutoGoalieTimes = new QGroupBox(this);
    fraAutoGoalieTimes->setObjectName("fraAutoGoalieTimes");
    Label37 = ui::named(ui::label(fraAutoGoalieTimes, "Use Automatic Power Play Calculator?", 10, ui::kWhite),
        "Label37");
    optmppyes = option(fraAutoGoalieTimes, "optmppyes", "Yes");
    optmppno = option(fraAutoGoalieTimes, "optmppno", "No");
    auto* autoRow = new QHBoxLayout(fraAutoGoalieTimes);
    autoRow->addWidget(Label37);
    autoRow->addWidget(optmppyes);
    autoRow->addWidget(optmppno);
    // These controls belong to no layout. As children of the window they would otherwise appear at
    // its top-left corner, so they are hidden.
    for (QWidget* hidden : std::initializer_list<QWidget*>{cmdCalculate, cmdClear, fraOvertime, fraAutoGoalieTimes})
        hidden->hide();

    // Not resizable, yet as wide as the longest team name needs.
    outer->setSizeConstraint(QLayout::SetFixedSize);
}

// The signal is emitted first, then the event goes on to QWidget's own handling.
void frmPowerPlays::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved();
    QWidget::mouseMoveEvent(event);
}

frmGorP::frmGorP(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmGorP");
    setWindowTitle("Tally Forge");
    // It waits over the window it was shown over, which stays disabled until
    // it is answered.
    setWindowFlags(titledWithoutButtons(Qt::Dialog));
    ui::paint(this, ui::kBlack, ui::kYellow);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(40, 30, 40, 30);
    column->setSpacing(20);
    Label1 = ui::named(ui::label(this, "No Goals or Penalties have been entered", 22.2, ui::kGreen), "Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Command1 = ui::button(this, "Command1", "&OK", ui::kYellow, 18);
    column->addWidget(Label1);
    column->addWidget(Command1, 0, Qt::AlignHCenter);
    // The size is fixed at the layout's hint, so the notice fits its message and button and cannot
    // be resized.
    setFixedSize(sizeHint());
}

} // namespace tf
