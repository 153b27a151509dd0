/*
 * Lays out the window for three or more penalties at one stoppage. It has a heading row with
 * Clear, Cancel and the Enter button inside two nested hover areas, a left column of period,
 * minute and second lists above the time calculator, and a grid with one row per penalty line.
 * Each line holds a Select box, a side pair and a length pair of options, player and penalty combo
 * boxes, and three extra-penalty boxes. Any control whose font changes when clicked is fixed at
 * the size of its largest look, so restyling it never moves a column. showTeamCodes recaptions and
 * resizes the side pairs, and the constructor ends by creating a blink timer it does not start and
 * a PointerAreas over the two hover areas.
 */
#include "penalties/outbreak_window.h"

#include "core/window_parts.h"
#include "core/window_style.h"
#include "penalties/penalty_text.h"
#include "penalties/pointer_areas.h"
#include "scoring/entry_lists.h"
#include "teams/roster_line.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <tuple>
#include <utility>

namespace tf {

namespace {

// Interval of TimerOutBreak; the constructor only sets it and never starts the timer.
constexpr int kBlinkIntervalMs = 1250;
// Point sizes of the Select boxes, of the three extra boxes on each line, and of the player and
// penalty combo boxes.
constexpr double kSelectPoints = 16.8;
constexpr double kSmallPoints = 9;
constexpr double kBoxPoints = 12;
// Team codes have at most three characters; a side column takes the widest.
const QString kWidestCode = "WWW";
// Each extra box is fixed at kExtraHeight, so the three boxes stacked on a line exactly fill
// kLineHeight: 3 × 16 = 48 pixels.
constexpr int kExtraHeight = 16;
constexpr int kLineHeight = 3 * kExtraHeight;

// White on black, the box or circle to tick drawn white so that it shows.
void paintOnBlack(QWidget* control)
{
    ui::paint(control, ui::kBlack, ui::kWhite);
    // Base and Text are the roles a style uses to fill the box or circle and draw its mark, so the
    // mark shows black inside a white box on the black window.
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, ui::kWhite);
    palette.setColor(QPalette::Text, ui::kBlack);
    control->setPalette(palette);
}

// Forms "name(index)" names, e.g. indexed("fraSide", 0) gives "fraSide(0)"; frames and combo boxes
// take the zero-based index i, while Select boxes and side options take n = i + 1.
QString indexed(const char* name, int index) { return QString("%1(%2)").arg(name).arg(index); }

// Names boxes "Check" plus a number: Select boxes take the line number n, and the extras are
// numbered from 13, three per line, so index 2 gives Check19, Check20 and Check21.
QCheckBox* checkBox(QWidget* parent, int number, const QString& caption, double points)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString("Check%1").arg(number));
    box->setFont(ui::timesFont(points, true));
    paintOnBlack(box);
    return box;
}

// Two options stacked in a frame of their own, one choice per frame.
QFrame* optionPair(QWidget* parent, const QString& name, QRadioButton*& upper, const QString& upperName,
    const QString& upperCaption, QRadioButton*& lower, const QString& lowerName, const QString& lowerCaption)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Goes through pointers to the caller's pointer references, so each new button is written back
    // into the caller's field; upper is added first and sits above lower. The zero margins and
    // spacing make the frame exactly two options high, which fixPairs relies on.
    for (auto [option, optionName, caption] :
        {std::tuple(&upper, upperName, upperCaption), std::tuple(&lower, lowerName, lowerCaption)}) {
        *option = new QRadioButton(caption, frame);
        (*option)->setObjectName(optionName);
        (*option)->setFont(frmPenaltyOutbreak::otherFont());
        paintOnBlack(*option);
        layout->addWidget(*option);
    }
    return frame;
}

QComboBox* entryBox(QWidget* parent, const QString& name, const QString& text)
{
    // Editable with NoInsert, so typing can find an item but never adds one, and the edit text
    // starts as the given prompt. The selector also names the combo's inner line edit so that the
    // typed text gets the light yellow too.
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFont(ui::timesFont(kBoxPoints, true));
    box->setStyleSheet(QString("QComboBox, QComboBox QLineEdit { background: %1; color: black; }")
                           .arg(ui::kLightYellow.name()));
    box->setEditText(text);
    return box;
}

using Look = std::pair<QString, QFont>;

// The size a check box or option needs in the biggest of its looks.
QSize biggestLook(QAbstractButton* control, const QList<Look>& looks)
{
    // Puts each (text, font) look on the control itself and grows the result by each sizeHint with
    // expandedTo, so width and height may come from different looks. It then restores the caption
    // and font the control had. An empty list gives a default, invalid QSize.
    const QString caption = control->text();
    const QFont font = control->font();
    QSize size;
    for (const auto& [text, look] : looks) {
        control->setText(text);
        control->setFont(look);
        size = size.expandedTo(control->sizeHint());
    }
    control->setText(caption);
    control->setFont(font);
    return size;
}

// Each caption of a pair, chosen or not.
QList<Look> pairLooks(const QStringList& captions)
{
    // Crosses every caption with the chosen and the other font, e.g. three captions give six
    // looks.
    QList<Look> looks;
    for (const QString& caption : captions)
        for (const QFont& font : {frmPenaltyOutbreak::chosenFont(), frmPenaltyOutbreak::otherFont()})
            looks.append({caption, font});
    return looks;
}

// Both options of every line's pair, and their frames, at one size.
void fixPairs(std::array<OutbreakLineControls, frmPenaltyOutbreak::kLines>& lines,
    QFrame* OutbreakLineControls::*frame, QRadioButton* OutbreakLineControls::*upper,
    QRadioButton* OutbreakLineControls::*lower, const QStringList& captions)
{
    const QSize option = biggestLook(lines[0].*upper, pairLooks(captions));
    for (OutbreakLineControls& l : lines) {
        (l.*upper)->setFixedSize(option);
        (l.*lower)->setFixedSize(option);
        (l.*frame)->setFixedSize(option.width(), 2 * option.height());
    }
}

} // namespace

// The four looks, all Times, with point sizes and weights as given; the constructor and
// showTeamCodes measure the Select boxes and option pairs against these.
QFont frmPenaltyOutbreak::selectedFont() { return ui::timesFont(14, true); }
QFont frmPenaltyOutbreak::unselectedFont() { return ui::timesFont(16, true); }
QFont frmPenaltyOutbreak::chosenFont() { return ui::timesFont(12, true); }
QFont frmPenaltyOutbreak::otherFont() { return ui::timesFont(10, false); }

void frmPenaltyOutbreak::showTeamCodes(const QString& home, const QString& visiting)
{
    // Both side options go back to the look of an option not chosen, so after a recaption no line
    // keeps a chosen style from an earlier pair of teams.
    for (OutbreakLineControls& l : lines) {
        l.home->setText(home);
        l.visiting->setText(visiting);
        for (QRadioButton* side : {l.home, l.visiting})
            side->setFont(otherFont());
    }
    // kWidestCode is measured with the two codes, so the column fits a three-character code in
    // either font, e.g. codes "AB" and "CD" still size every pair for "WWW".
    fixPairs(lines, &OutbreakLineControls::sides, &OutbreakLineControls::home, &OutbreakLineControls::visiting,
        {home, visiting, kWidestCode});
}

frmPenaltyOutbreak::frmPenaltyOutbreak(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmPenaltyOutbreak");
    setWindowTitle("Multiple Penalties");
    setWindowFlags(frameless(Qt::Window));
    ui::paint(this, ui::kBlack, ui::kWhite);

    // The infraction names are converted once, and every line's penalty box then takes the same
    // list.
    QStringList infractions;
    for (const std::string& infraction : OutbreakInfractions())
        infractions << QString::fromStdString(infraction);

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(0);
    // The headings go in row 0 from column 1, above the side, player, length, penalty and extras
    // columns; column 0 holds the Select boxes and has no heading.
    const char* headings[] = {"Team", "Player", "Length", "Penalty", "Add"};
    const char* headingNames[] = {"Label9", "Label5", "Label10", "Label7", "Label8"};
    for (int c = 0; c < 5; ++c)
        grid->addWidget(ui::named(ui::label(this, headings[c], 12, ui::kGreen), headingNames[c]), 0, c + 1);

    // Line i goes to grid row i + 1, below the heading row.
    for (int i = 0; i < kLines; ++i) {
        OutbreakLineControls& l = lines[static_cast<std::size_t>(i)];
        const int n = i + 1;
        l.select = checkBox(this, n, "Select", kSelectPoints);
        l.sides = optionPair(this, indexed("fraSide", i), l.home, QString("optHTeam%1").arg(n), "Home", l.visiting,
            QString("optVTeam%1").arg(n), "Visitors");
        // Starts with no items and the select-player prompt as its edit text; fitRows sizes its
        // drop-down view with PlayerLine.
        l.players = entryBox(this, indexed("cboPlayers", i), kSelectPlayerText);
        l.players->setMinimumWidth(200);
        ui::fitRows(l.players->view(), PlayerLine);
        l.lengths = optionPair(this, indexed("fraLength", i), l.minor, indexed("opt2Min", i), "2 Min", l.five,
            indexed("opt5Min", i), "5 Min");
        l.penalties = entryBox(this, indexed("cboPenalties", i), "");
        l.penalties->addItems(infractions);
        // addItems on an empty combo makes the first infraction current, so the index is cleared
        // to -1 before the prompt text is put back.
        l.penalties->setCurrentIndex(-1);
        l.penalties->setEditText(kSelectPenaltyText);
        l.penalties->setMinimumWidth(205);
        l.penalties->setMaxVisibleItems(20);
        // Extras numbering: index 0 gives 13, 14 and 15, and each later line moves on by three.
        const int firstExtra = 13 + 3 * i;
        l.tenMinutes = checkBox(this, firstExtra, "10 Minutes", kSmallPoints);
        l.gameMisconduct = checkBox(this, firstExtra + 1, "Game Misconduct", kSmallPoints);
        l.gameDisqualification = checkBox(this, firstExtra + 2, "Game Disqualification", kSmallPoints);
        auto* extras = new QVBoxLayout();
        extras->setSpacing(0);
        for (QCheckBox* box : {l.tenMinutes, l.gameMisconduct, l.gameDisqualification}) {
            box->setFixedHeight(kExtraHeight);
            extras->addWidget(box);
        }

        const int row = n;
        grid->addWidget(l.select, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(l.sides, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(l.players, row, 2);
        grid->addWidget(l.lengths, row, 3, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(l.penalties, row, 4);
        grid->addLayout(extras, row, 5);
        // A minimum height of kLineHeight and an equal stretch on every line share extra height
        // evenly; the expanding spacer in column 6 holds the same minimum.
        grid->setRowMinimumHeight(row, kLineHeight);
        grid->setRowStretch(row, 1);
        grid->addItem(new QSpacerItem(0, kLineHeight, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 6);
    }
    // Only the player and penalty columns take spare width, so the option and check box columns
    // stay at their fixed sizes.
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(4, 1);
    // Sized for every look a click gives them, the columns stand still.
    const QSize select = biggestLook(lines[0].select,
        {{"Select", ui::timesFont(kSelectPoints, true)}, {"Selected", selectedFont()}, {"Select", unselectedFont()}});
    for (OutbreakLineControls& l : lines)
        l.select->setFixedSize(select);
    // Captions the side pairs with placeholder names and sizes them until the real team codes are
    // shown.
    showTeamCodes("Home", "Visitors");
    // "1.5 Min" is measured with the two captions given, so the length column also fits that
    // caption.
    fixPairs(lines, &OutbreakLineControls::lengths, &OutbreakLineControls::minor, &OutbreakLineControls::five,
        {"2 Min", "1.5 Min", "5 Min"});

    Label6 = ui::named(ui::label(this, "Multiple Penalties", 48, ui::kGreen, true, true), "Label6");
    Label4 = ui::named(ui::label(this, "Expired Time", 9.6, ui::kGreen), "Label4(0)");
    // A sans-serif heading, the one text of the window not in Times.
    Label4->setFont(ui::font("MS Sans Serif", 9.6, true));
    Label1 = ui::named(ui::label(this, "Period", 11, ui::kGreen), "Label1");
    Label2 = ui::named(ui::label(this, "Minutes", 11, ui::kGreen), "Label2(0)");
    Label3 = ui::named(ui::label(this, "Seconds", 11, ui::kGreen), "Label3");
    Label13 = ui::named(ui::label(this, "Must 'Select' one for each penalty ", 11, ui::kYellow), "Label13");
    Label13->setWordWrap(true);
    // A fixed width with word wrap makes the two notes wrap into narrow columns, not widen the
    // layout.
    Label13->setFixedWidth(110);
    Label15 = ui::named(ui::label(this, "Announce the penalties from this window.", 11, ui::kYellow), "Label15");
    Label14 = ui::named(
        ui::label(this, "With lots of things are happening, it is adviseable to make notes on paper.", 11, ui::kBlack),
        "Label14");
    ui::paint(Label14, ui::kWhite, ui::kBlack);
    Label14->setWordWrap(true);
    Label14->setMargin(4);
    Label14->setFixedWidth(170);

    lstPer = ui::entryList(this, "lstPer", ui::periodLabels());
    lstGoalMin = ui::entryList(this, "lstGoalMin", ui::minuteEntries(25));
    lstGoalSec = ui::entryList(this, "lstGoalSec", ui::secondEntries());
    // The narrow lists have a fixed width and no horizontal scroll bar, so a long entry cannot
    // widen the left column.
    lstPer->setFixedSize(62, 96);
    lstGoalMin->setFixedWidth(48);
    lstGoalSec->setFixedWidth(48);
    for (QListWidget* list : {lstPer, lstGoalMin, lstGoalSec})
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    cmdEnter = ui::button(this, "cmdEnter", "&Enter Penalties", ui::kYellow, 13.8);
    Command1 = ui::button(this, "Command1", "&Cancel", ui::kLightRed, 12);
    cmdClear = ui::button(this, "cmdClear", "Clear &All", ui::kLightRed, 12);
    cmdTimeCalculator = ui::button(this, "cmdTimeCalculator", "Show &Time\nCalculator", ui::kYellow, 12);

    // The Enter button on its red panel, in its hover area, in front of the
    // hover area behind the whole corner.
    Label12 = hoverArea(this, "Label12");
    // Label17 is a child of Label12, so the hover area around the Enter panel lies inside the one
    // behind the whole corner.
    Label17 = hoverArea(Label12, "Label17");
    auto* ring = new QVBoxLayout(Label17);
    ring->setContentsMargins(24, 6, 24, 4);
    QFrame* panel = ui::redPanel(Label17, cmdEnter, "Shape1");
    ring->addWidget(panel);
    auto* corner = new QVBoxLayout(Label12);
    corner->setContentsMargins(12, 0, 0, 6);
    corner->setSpacing(0);
    corner->addWidget(Label17);
    // Label15 is reparented into Label12, so the note sits inside the corner's hover area, right
    // aligned under the Enter panel.
    Label15->setParent(Label12);
    corner->addWidget(Label15, 0, Qt::AlignRight);

    auto* times = new QGridLayout();
    times->setHorizontalSpacing(6);
    // "Expired Time" spans the minute and second columns above their headings; the period list
    // aligns to the top because its fixed height is shorter than the row.
    times->addWidget(Label4, 0, 1, 1, 2, Qt::AlignHCenter);
    times->addWidget(Label1, 1, 0);
    times->addWidget(Label2, 1, 1);
    times->addWidget(Label3, 1, 2);
    times->addWidget(lstPer, 2, 0, Qt::AlignTop);
    times->addWidget(lstGoalMin, 2, 1);
    times->addWidget(lstGoalSec, 2, 2);
    times->setRowStretch(2, 1);
    auto* left = new QVBoxLayout();
    left->addLayout(times, 1);
    left->addSpacing(8);
    left->addWidget(ui::calculatorFrame(this, cmdTimeCalculator), 0, Qt::AlignHCenter);
    left->addSpacing(8);
    left->addWidget(Label14);

    // The title and the Select note sit on the bottom edge; the stretch pushes Clear, Cancel and
    // the Enter corner to the right.
    auto* top = new QHBoxLayout();
    top->setSpacing(14);
    top->addWidget(Label6, 0, Qt::AlignBottom);
    top->addWidget(Label13, 0, Qt::AlignBottom);
    top->addStretch(1);
    top->addWidget(cmdClear, 0, Qt::AlignVCenter);
    top->addWidget(Command1, 0, Qt::AlignVCenter);
    top->addWidget(Label12);

    auto* body = new QHBoxLayout();
    body->setSpacing(14);
    body->addLayout(left);
    // The left column keeps its natural width while the penalty grid takes all spare width.
    body->addLayout(grid, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 6);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addLayout(body, 1);

    TimerOutBreak = new QTimer(this);
    TimerOutBreak->setObjectName("TimerOutBreak");
    TimerOutBreak->setInterval(kBlinkIntervalMs);

    // Built last, once both hover areas exist.
    pointer = new PointerAreas(this, {Label12, Label17});
}

} // namespace tf
