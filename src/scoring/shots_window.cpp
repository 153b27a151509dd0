/*
 * Lays out the shots-and-saves window: a header row, a home and a visiting section built by the
 * same routine, the automatic-times question between them, and a line pointing to the roster
 * window below. Each section is a grid with a goals row, three rows per goaltender (period
 * headings, SOG/SV column headings, then the editable cells) and an empty-net row, with a frame of
 * decision radio buttons at its right. Every cell goes into the shared GoalieShots array at the
 * index goalieCells gives, so its array slot, object name and "index" property agree. The class
 * does no scoring of its own. It reports pointer hints, background moves and activation through
 * signals, and their receivers do the handling.
 */
#include "scoring/shots_window.h"

#include "core/window_parts.h"
#include "core/window_style.h"
#include "scoring/goalie_decisions.h"
#include "teams/roster_line.h"
#include "teams/teams_state.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tf {

namespace {

// Pixel sizes for cells and name boxes, and point sizes for fonts. The time cell widens kCellWidth
// by 16 and the periods-played heading by 4.
constexpr int kCellWidth = 46;
constexpr int kCellHeight = 24;
constexpr int kNameWidth = 200;
constexpr double kCellPoints = 11;
constexpr double kHeadingPoints = 9;
const QColor kMagenta(255, 0, 255);

// Grid columns of a section.
constexpr int kCaptionColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kPeriodsColumn = 2;
constexpr int kTimeColumn = 3;
constexpr int kFirstPeriodColumn = 4; // SOG and SV of periods 1-3, overtimes, totals follow in pairs
// The totals pair starts right after the last period pair, and the decision frame takes the column
// after the totals' two.
constexpr int kTotalsColumn = kFirstPeriodColumn + 2 * kGridPeriods;
constexpr int kDecisionsColumn = kTotalsColumn + 2;

// Rows of a section: title, goals, caption, then three rows a goaltender
// (period headings, column headings, cells), then the empty net.
constexpr int kGoalsRow = 1;
constexpr int kCaptionRow = 2;
constexpr int kFirstGoalieRow = 3;
constexpr int kRowsPerGoalie = 3;
// The empty-net row follows the last goaltender's cell row, and the row below it holds the "SOG
// (EN)" caption.
constexpr int kEmptyNetRow = kFirstGoalieRow + kRowsPerGoalie * kGoaliesPerSide;

// Indexed by column pair. The first kGridPeriods entries head the period pairs, and the last one
// heads the totals pair.
const char* const kPeriodHeadings[] = {"Period 1", "Period 2", "Period 3", "Overtime(s)", "Totals"};
// Option i in a decision frame shows letter i % 3, so every row of options reads W, L, T from left
// to right.
const char* const kDecisionLetters[] = {"W", "L", "T"};

QLabel* centred(QLabel* label)
{
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Every grid cell is made here, including the hidden empty-net saves. Each gets the same font,
// colours and size, and carries its index both in its object name and in an "index" property, so
// either one leads back to its array slot.
QLineEdit* gridCell(QWidget* parent, int index)
{
    auto* cell = new QLineEdit(parent);
    cell->setObjectName(QString("GoalieShots(%1)").arg(index));
    cell->setProperty("index", index);
    cell->setFont(ui::timesFont(kCellPoints, true));
    cell->setAlignment(Qt::AlignCenter);
    cell->setFixedSize(kCellWidth, kCellHeight);
    ui::paint(cell, ui::kLightYellow, ui::kBlack);
    return cell;
}

// The names come from the game rosters; they are shown, not typed here.
ui::FittingBox* nameEdit(QWidget* parent, const char* name)
{
    auto* box = ui::named(new ui::FittingBox(PlayerLine, parent), name);
    box->setFont(ui::timesFont(kCellPoints, true));
    box->setFixedSize(kNameWidth, kCellHeight);
    ui::paint(box, ui::kBlack, ui::kYellow);
    return box;
}

// The button has no caption of its own. The separate label placed above it in decisionFrame
// carries the letter, and the fixed width keeps the three columns narrow.
QRadioButton* decisionButton(QWidget* parent, const QString& name)
{
    auto* option = new QRadioButton(parent);
    option->setObjectName(name);
    option->setFixedWidth(18);
    return option;
}

// Yes and No share fraAutoGoalieTimes as their parent, so Qt's auto-exclusive radio buttons let
// only one of them be checked.
QRadioButton* autoOption(QWidget* parent, const char* name, const char* caption)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    option->setFont(ui::timesFont(10));
    ui::paintText(option, ui::kWhite);
    return option;
}

} // namespace

frmShots::frmShots(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmShots");
    setWindowTitle("Shots and Saves");
    setWindowFlags(frameless(Qt::Window));
    ui::paint(this, ui::kBlack, ui::kWhite);
    setMouseTracking(true);

    Label73 = ui::named(ui::label(this, "Shots and Saves", 20, ui::kGreen), "Label73");
    cmdClear = ui::button(this, "cmdClear", "&Clear All", ui::kLightRed, 12);
    cmdReturn = ui::button(this, "cmdReturn", "&Return to Main Menu", ui::kYellow, 14);
    Label106 = centred(ui::named(ui::label(this, "Automatically Saved", 10, ui::kYellow), "Label106"));
    auto* top = new QHBoxLayout();
    top->addWidget(Label73);
    top->addSpacing(40);
    top->addWidget(cmdClear, 0, Qt::AlignTop);
    top->addStretch(1);
    auto* returnColumn = new QVBoxLayout();
    returnColumn->setSpacing(2);
    returnColumn->addWidget(cmdReturn);
    returnColumn->addWidget(Label106);
    top->addLayout(returnColumn);

    // The name boxes must exist before the sections are built. buildSection fetches them through
    // nameBox and moves them into its own section widget; before these lines those members hold no
    // value.
    txtHomeGoalie1 = nameEdit(this, "txtHomeGoalie1");
    txtHomeGoalie2 = nameEdit(this, "txtHomeGoalie2");
    txtHomeGoalie3 = nameEdit(this, "txtHomeGoalie3");
    txtVisitingGoalie1 = nameEdit(this, "txtVisitingGoalie1");
    txtVisitingGoalie2 = nameEdit(this, "txtVisitingGoalie2");
    txtVisitingGoalie3 = nameEdit(this, "txtVisitingGoalie3");
    QWidget* home = buildSection(TeamSide::Home);
    QWidget* visiting = buildSection(TeamSide::Visiting);

    Label37 = ui::named(ui::label(this, "  Automatically Enter Goalie Times?  ", 12, ui::kWhite), "Label37");
    fraAutoGoalieTimes = new QGroupBox(this);
    fraAutoGoalieTimes->setObjectName("fraAutoGoalieTimes");
    fraAutoGoalieTimes->setStyleSheet("QGroupBox#fraAutoGoalieTimes { border: 1px solid white; }");
    optgtyes = autoOption(fraAutoGoalieTimes, "optgtyes", "Yes");
    optgtno = autoOption(fraAutoGoalieTimes, "optgtno", "No");
    auto* autoRow = new QHBoxLayout(fraAutoGoalieTimes);
    autoRow->setContentsMargins(12, 2, 12, 2);
    autoRow->setSpacing(24);
    autoRow->addWidget(optgtyes);
    autoRow->addWidget(optgtno);
    auto* middle = new QHBoxLayout();
    middle->addWidget(Label37);
    middle->addWidget(fraAutoGoalieTimes);
    middle->addStretch(1);
    // The caption and its frame both report the same hint, so the pointer over either one raises
    // the automatic-times hint.
    watchHint(Label37, ShotsHint::AutoTimes);
    watchHint(fraAutoGoalieTimes, ShotsHint::AutoTimes);

    Label103 = ui::named(ui::label(this, "Goaltender names are entered in the ", 11, ui::kWhite), "Label103");
    cmdStartingLineups = ui::button(this, "cmdStartingLineups", "Create Game Rosters", ui::kLightBlue, 11);
    Label116 = ui::named(ui::label(this, "Window.", 11, ui::kWhite), "Label116");
    // Starts empty and takes the bottom row's stretch, so text set later has room up to the
    // window's right edge.
    Label113 = ui::named(ui::label(this, "", 11, kMagenta), "Label113");
    auto* bottom = new QHBoxLayout();
    bottom->addWidget(Label103);
    bottom->addWidget(cmdStartingLineups);
    bottom->addWidget(Label116);
    bottom->addSpacing(30);
    bottom->addWidget(Label113, 1);

    // A two-pixel white line between the home section and the automatic-times row.
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    ui::paint(rule, ui::kWhite, ui::kWhite);
    rule->setFixedHeight(2);

    auto* layout = new QVBoxLayout(this);
    // Never smaller than the grid needs, whatever room the screen offers.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(14, 8, 14, 8);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addWidget(home);
    layout->addWidget(rule);
    layout->addLayout(middle);
    layout->addWidget(visiting);
    layout->addLayout(bottom);
}

QWidget* frmShots::buildSection(TeamSide side)
{
    const bool home = side == TeamSide::Home;
    auto* section = new QWidget(this);
    section->setObjectName(home ? "fraHomeSection" : "fraVisitingSection");
    section->setMouseTracking(true);
    auto* grid = new QGridLayout(section);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);

    // The bands first, so that the cells stand in front of them.
    auto& bands = home ? homeBands : visitingBands;
    // Band names run Shape2 on for home and Shape6 on for visiting, one per period.
    const int firstBand = home ? 2 : 6;
    for (int p = 0; p < kGridPeriods; ++p) {
        auto* band = new QFrame(section);
        band->setObjectName(QString("Shape%1").arg(firstBand + p));
        ui::paint(band, kBandGrey, ui::kBlack);
        // Each band starts at the first goaltender's cell row and reaches down to the last
        // goaltender's cell row: (kGoaliesPerSide - 1) * kRowsPerGoalie + 1 rows, two columns
        // wide, so it backs one SOG/SV pair. With three goaltenders that is 7 rows, from row 5 to
        // row 11, and band p = 1 covers columns 6 and 7.
        grid->addWidget(band, kFirstGoalieRow + 2, kFirstPeriodColumn + 2 * p, (kGoaliesPerSide - 1) * kRowsPerGoalie + 1, 2);
        bands[p] = band;
    }

    ui::FittingLabel*& title = home ? lblHome : lblVisitors;
    title = ui::nameLabel(section, home ? "lblHome" : "lblVisitors", 14, ui::kYellow);
    // Spanning kDecisionsColumn columns from column 0 ends the title just before the decision
    // frame's column.
    grid->addWidget(title, 0, kCaptionColumn, 1, kDecisionsColumn);

    ui::FittingLabel*& goals = home ? Label101 : Label100;
    goals = ui::nameLabel(section, home ? "Label101" : "Label100", 11, ui::kWhite);
    goals->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Right-aligned across the caption, name, periods and time columns, so its text ends beside
    // the first goals figure.
    grid->addWidget(goals, kGoalsRow, kCaptionColumn, 1, kFirstPeriodColumn);
    // Each section shows the goals its goaltenders allowed: the other side's.
    const int firstScore = home ? 5 : 0;
    // The home section fills lblScores 5-9 and the visiting section fills 0-4. The last figure, c
    // = 4, lands on the totals pair at kFirstPeriodColumn + 8.
    for (int c = 0; c < 5; ++c) {
        QLabel* score = centred(ui::named(ui::label(section, "0", 13, ui::kGrey), QString("lblScores(%1)").arg(firstScore + c)));
        lblScores[firstScore + c] = score;
        grid->addWidget(score, kGoalsRow, kFirstPeriodColumn + 2 * c, 1, 2);
    }

    // The caption has its row to itself, as far as the decisions.
    ui::FittingLabel*& caption = home ? Label1 : Label72;
    caption = ui::nameLabel(section, home ? "Label1" : "Label72", 12, ui::kGreen);
    grid->addWidget(caption, kCaptionRow, kCaptionColumn, 1, kDecisionsColumn - kCaptionColumn);

    auto& headings = home ? homeHeadings : visitingHeadings;
    const char* const rowCaptions[] = {"Starting Goaltender", "Backup Goaltender", "Backup Goaltender"};
    // g counts from 1 to match goalieCells and nameBox. For g = 2, headings sit at row 6, column
    // headings at row 7 and cells at row 8.
    for (int g = 1; g <= kGoaliesPerSide; ++g) {
        const int row = kFirstGoalieRow + (g - 1) * kRowsPerGoalie;
        const bool first = g == 1;
        // The first row's headings stand above the bands; the others lie on them.
        const QColor headingColor = first ? ui::kGreen : ui::kBlack;
        const QColor columnColor = first ? ui::kWhite : ui::kBlack;
        for (int c = 0; c < 5; ++c) {
            QLabel* heading = centred(ui::label(section, kPeriodHeadings[c], kHeadingPoints, headingColor));
            grid->addWidget(heading, row, kFirstPeriodColumn + 2 * c, 1, 2);
            if (first && c < kGridPeriods) {
                // Only the first goaltender's period headings are named and kept. Home runs up
                // from Label17, while visiting counts down, so period 1 is Label58 and each later
                // heading is one less. The totals heading and every later goaltender's headings
                // stay unnamed.
                heading->setObjectName(QString("Label%1").arg(home ? 17 + c : 58 - c));
                headings[c] = heading;
            }
        }
        QLabel* periodsPlayed = centred(ui::label(section, "# of Per Played", 7.5, ui::kWhite));
        periodsPlayed->setWordWrap(true);
        periodsPlayed->setFixedWidth(kCellWidth + 4);
        grid->addWidget(periodsPlayed, row + 1, kPeriodsColumn);
        grid->addWidget(centred(ui::label(section, "Min : Sec", kHeadingPoints, ui::kWhite)), row + 1, kTimeColumn);
        for (int c = 0; c < 10; ++c) {
            // Offsets from 2 * kGridPeriods on belong to the totals pair, which has no band behind
            // it, so they stay white on every row. The rest follow the row's colour, which is
            // black over the grey band. Even offsets read SOG and odd ones read SV.
            const QColor color = c >= 2 * kGridPeriods ? ui::kWhite : columnColor;
            grid->addWidget(centred(ui::label(section, c % 2 ? "SV" : "SOG", kHeadingPoints, color)), row + 1,
                kFirstPeriodColumn + c);
        }

        grid->addWidget(ui::label(section, rowCaptions[g - 1], 11, ui::kWhite), row + 2, kCaptionColumn);
        // The box made in the constructor is reparented into this section so the section's grid
        // can place it.
        ui::FittingBox* name = nameBox(side, g);
        name->setParent(section);
        grid->addWidget(name, row + 2, kNameColumn);
        watchHint(name, ShotsHint::Names);

        // goalieCells supplies the indexes. The periods-played and time cells are separate slots,
        // and the ten SOG/SV cells run consecutively from cells.first, laid out left to right
        // under their headings.
        GoalieCells cells = goalieCells(side, g);
        GoalieShots[cells.periodsPlayed] = gridCell(section, cells.periodsPlayed);
        grid->addWidget(GoalieShots[cells.periodsPlayed], row + 2, kPeriodsColumn, Qt::AlignCenter);
        GoalieShots[cells.time] = gridCell(section, cells.time);
        // Wider than the other cells, to fit minutes and seconds.
        GoalieShots[cells.time]->setFixedWidth(kCellWidth + 16);
        grid->addWidget(GoalieShots[cells.time], row + 2, kTimeColumn, Qt::AlignCenter);
        for (int c = 0; c < 10; ++c) {
            const int index = cells.first + c;
            GoalieShots[index] = gridCell(section, index);
            grid->addWidget(GoalieShots[index], row + 2, kFirstPeriodColumn + c, Qt::AlignCenter);
        }
    }
    // The starting-shots hint is attached to one cell only. It runs during the home section's
    // build, after that section's cells are stored.
    if (home)
        watchHint(GoalieShots[0], ShotsHint::StartingShots);

    ui::FittingLabel*& emptyNet = home ? Label76 : Label77;
    emptyNet = ui::nameLabel(section, home ? "Label76" : "Label77", 11, ui::kWhite);
    emptyNet->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(emptyNet, kEmptyNetRow, kNameColumn, 1, kTotalsColumn - kNameColumn);
    // The empty-net shots cell sits in the totals SOG column. Its caption spans from the name
    // column up to that cell and is right-aligned against it.
    const int shots = home ? shotcell::HomeEmptyNetShots : shotcell::VisitingEmptyNetShots;
    GoalieShots[shots] = gridCell(section, shots);
    grid->addWidget(GoalieShots[shots], kEmptyNetRow, kTotalsColumn, Qt::AlignCenter);
    watchHint(GoalieShots[shots], ShotsHint::EmptyNet);
    // The empty-net saves are kept with the grid but never shown.
    GoalieShots[shots + 1] = gridCell(section, shots + 1);
    ui::paint(GoalieShots[shots + 1], ui::kGrey, ui::kBlack);
    GoalieShots[shots + 1]->hide();
    grid->addWidget(GoalieShots[shots + 1], kEmptyNetRow, kTotalsColumn + 1, Qt::AlignCenter);
    grid->addWidget(centred(ui::label(section, home ? "SOG  (EN)" : "SOG (EN)", 7, ui::kWhite)), kEmptyNetRow + 1,
        kTotalsColumn);

    // The frame spans from the caption row down to the empty-net row, kEmptyNetRow - kCaptionRow +
    // 1 rows, so it stands beside every goaltender. With three goaltenders that is rows 2 to 12.
    grid->addWidget(decisionFrame(side), kCaptionRow, kDecisionsColumn, kEmptyNetRow - kCaptionRow + 1, 1,
        Qt::AlignCenter);
    grid->setColumnMinimumWidth(kDecisionsColumn, 150);
    grid->setColumnMinimumWidth(kCaptionColumn, 140);
    return section;
}

QWidget* frmShots::decisionFrame(TeamSide side)
{
    const bool home = side == TeamSide::Home;
    auto* frame = new QGroupBox(this);
    frame->setObjectName(home ? "fraHWLT" : "fraVWLT");
    // The object-name selector limits the white border to this frame, not to the group boxes of
    // other sections.
    frame->setStyleSheet(QString("QGroupBox#%1 { border: 1px solid white; }").arg(frame->objectName()));
    (home ? fraHWLT : fraVWLT) = frame;
    auto& options = home ? Option1 : Option2;
    auto& labels = home ? lblHWLT : lblVWLT;
    const QString optionName = home ? "Option1(%1)" : "Option2(%1)";
    const QString labelName = home ? "lblHWLT(%1)" : "lblVWLT(%1)";

    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(0);
    grid->setRowMinimumHeight(6, 8); // a gap above "Clear"
    // All options of one side share this frame as parent, so auto-exclusive radio buttons allow
    // one choice per side, independent of the other side's frame.
    for (int i = 0; i < kDecisionOptions; ++i) {
        bool clear = i == kClearDecision;
        options[i] = decisionButton(frame, optionName.arg(i));
        labels[i] = centred(ui::named(ui::label(frame, clear ? "Clear" : kDecisionLetters[i % 3], 8, ui::kWhite, false),
            labelName.arg(i)));
        // Room for a chosen option's larger caption, so the frame keeps its shape.
        labels[i]->setFixedSize(clear ? 64 : 30, 28);
        // Letter options fill a grid three wide, each taking two rows with its letter above its
        // button. Option 4 gets row 2 * (4 / 3) = 2 and column 1, so "L" sits at row 2 and its
        // button at row 3. Clear stands alone in the middle column below the row-6 gap, with its
        // button above its caption.
        int row = clear ? 7 : 2 * (i / 3);
        int column = clear ? 1 : i % 3;
        if (clear) {
            grid->addWidget(options[i], row, column, Qt::AlignCenter);
            grid->addWidget(labels[i], row + 1, column, Qt::AlignCenter);
        } else {
            grid->addWidget(labels[i], row, column, Qt::AlignCenter);
            grid->addWidget(options[i], row + 1, column, Qt::AlignCenter);
        }
    }
    return frame;
}

ui::FittingBox* frmShots::nameBox(TeamSide side, int goalie) const
{
    ui::FittingBox* const boxes[] = {txtHomeGoalie1, txtHomeGoalie2, txtHomeGoalie3, txtVisitingGoalie1,
        txtVisitingGoalie2, txtVisitingGoalie3};
    // goalie must be 1 to 3 within a side. Visiting goalie 2 gives 3 + 2 - 1 = 4, which is
    // txtVisitingGoalie2.
    return boxes[(side == TeamSide::Home ? 0 : 3) + goalie - 1];
}

void frmShots::watchHint(QWidget* area, ShotsHint hint)
{
    // The hint travels as an int property, so eventFilter can tell watched areas from other
    // objects. Mouse tracking makes MouseMove arrive without a button held.
    area->setProperty("shotsHint", static_cast<int>(hint));
    area->setMouseTracking(true);
    area->installEventFilter(this);
}

bool frmShots::eventFilter(QObject* watched, QEvent* event)
{
    QVariant hint = watched->property("shotsHint");
    // Emits on Enter and on every move within an area, so receivers get repeated signals. The base
    // filter returns false, so the area still receives the event.
    if (hint.isValid() && (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove))
        emit hintAreaEntered(static_cast<ShotsHint>(hint.toInt()));
    return QWidget::eventFilter(watched, event);
}

void frmShots::mouseMoveEvent(QMouseEvent* event)
{
    // Covers moves that reach the window itself rather than a watched area, and the base class
    // still handles the event.
    emit backgroundMouseMove();
    QWidget::mouseMoveEvent(event);
}

bool frmShots::event(QEvent* event)
{
    // A show and an activation each emit, so a first show that also activates the window signals
    // twice.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        emit activated();
    return QWidget::event(event);
}

} // namespace tf
