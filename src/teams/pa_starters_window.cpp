/*
 * Builds the announcer's lineups screen as a fixed layout of labels and display-only lists; it
 * holds no logic of its own, and other code fills the widgets through the public members. The
 * constructor runs buildHalf for the visitors in grid column 0 and for the home team in column 2.
 * It copies the returned widgets into its members and puts the shared position column in column 1
 * beside the starters. Each half's coach block is placed in a bottom row around a middle column of
 * officials and buttons. The twelve record labels are written straight into lblRecords by record()
 * as the halves are built.
 */
#include "teams/pa_starters_window.h"

#include "core/window_style.h"
#include "setup/officials.h"
#include "teams/game_roster.h"
#include "teams/roster_line.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf {

namespace {

// The colour of the announcements button only; the return button uses the style's yellow.
const QColor kLightCyan(192, 255, 255);
// The starters lists and the position column share this size, so their rows have the same height
// and each position stands beside its player.
constexpr double kStartersPoints = 24;
constexpr double kOfficialsPoints = 18;

QLabel* heading(QWidget* w, const QString& text) { return ui::label(w, text, 13.8, ui::kGreen); }

// Every list on this screen is for reading only: it takes no selection and no focus, and it never
// scrolls sideways.
QListWidget* shownList(QWidget* w, const char* objectName, double points, const QColor& text)
{
    auto* list = new QListWidget(w);
    list->setObjectName(objectName);
    list->setFont(ui::timesFont(points, true));
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui::paint(list, ui::kBlack, text);
    return list;
}

// "(W-L-T)" under its heading, the three counts being record labels.
QVBoxLayout* record(frmPAStarters* w, const QString& title, int won, int lost, int tied)
{
    auto* column = new QVBoxLayout();
    column->setSpacing(0);
    column->addWidget(heading(w, title), 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout();
    row->setSpacing(2);
    row->addStretch();
    auto mark = [w, row](const char* text) { row->addWidget(ui::label(w, text, 16, ui::kWhite)); };
    mark("(");
    for (int index : {won, lost, tied}) {
        auto* count = ui::named(ui::label(w, QString(), 16, ui::kWhite), QString("lblRecords(%1)").arg(index));
        count->setAlignment(Qt::AlignCenter);
        // The minimum width holds two digits plus a margin, so the brackets and dashes do not
        // shift when a count grows from one digit to two.
        count->setMinimumWidth(count->fontMetrics().horizontalAdvance("00") + 6);
        // Filled only here: the four record() calls of each of the two halves together set all
        // twelve entries, 0 to 11.
        w->lblRecords[static_cast<std::size_t>(index)] = count;
        row->addWidget(count);
        // A dash goes after every count except the tied one, which is passed last.
        if (index != tied)
            mark("-");
    }
    mark(")");
    row->addStretch();
    column->addLayout(row);
    return column;
}

// Carries one half's widgets back to the constructor, which copies them into its named members.
// The coaches layout is placed later, in the bottom row.
struct Half {
    ui::FittingLabel* team;
    QListWidget* starters;
    ui::FittingLabel* coach;
    QListWidget* assistants;
    QVBoxLayout* coaches; // below the starters, beside the officials
};

// One team's half: the team, its two records and its starters put into the
// grid's column; its head coach and assistant coaches in a block of their own.
Half buildHalf(frmPAStarters* w, QGridLayout* grid, int column, bool visitors)
{
    Half h{};
    auto* side = ui::label(w, visitors ? "Visiting Team" : "Home Team", 16, ui::kYellow);
    grid->addWidget(side, 0, column, Qt::AlignHCenter);
    h.team = ui::named(ui::fittingLabel(w, QString(), 26, ui::kWhite, true, true), visitors ? "lblVTeam" : "lblHTeam");
    h.team->setAlignment(Qt::AlignCenter);
    grid->addWidget(h.team, 1, column);
    auto* records = new QHBoxLayout();
    // The indices match the layout described in the header: visitors' overall 0-2 and conference
    // 8-6, home overall 3-5 and conference 11-9.
    records->addLayout(visitors ? record(w, "Overall Record", 0, 1, 2) : record(w, "Overall Record", 3, 4, 5));
    records->addLayout(
        visitors ? record(w, "Conference Record", 8, 7, 6) : record(w, "Conference Record", 11, 10, 9));
    grid->addLayout(records, 2, column);
    h.starters = shownList(w, visitors ? "lstVPAStarters" : "lstHPAStarters", kStartersPoints, ui::kWhite);
    ui::fitRows(h.starters, RosterLineText);
    grid->addWidget(h.starters, 3, column);

    h.coaches = new QVBoxLayout();
    h.coaches->setSpacing(2);
    h.coaches->addWidget(heading(w, "Head Coach(es)"), 0, Qt::AlignHCenter);
    h.coach = ui::nameLabel(w, visitors ? "lblVCoach" : "lblHCoach", 18, ui::kWhite);
    h.coach->setAlignment(Qt::AlignCenter);
    h.coaches->addWidget(h.coach);
    h.coaches->addSpacing(8);
    h.coaches->addWidget(heading(w, "Assistant Coaches"), 0, Qt::AlignHCenter);
    h.assistants = shownList(w, visitors ? "lstVAssistants" : "lstHAssistants", 16, ui::kYellow);
    ui::fitRows(h.assistants);
    h.coaches->addWidget(h.assistants, 0, Qt::AlignHCenter);
    h.coaches->addStretch();
    return h;
}

// The positions, one a row at the starters' own row height.
QListWidget* positionColumn(frmPAStarters* w, QListWidget* starters)
{
    // The column is a list rather than a label, so that each position takes one row at the same
    // font size as the starters beside it.
    QListWidget* column = shownList(w, "Label3", kStartersPoints, ui::kGreen);
    for (const char* position : kStarterPositions)
        column->addItem(position);
    column->setFrameShape(QFrame::NoFrame);
    // The column has no frame, so its top and bottom margins equal the starters' frame width to
    // keep its rows level with theirs. Both starters lists come from shownList, so the visitors'
    // frame serves for both.
    column->setContentsMargins(0, starters->frameWidth(), 0, starters->frameWidth());
    column->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Sized to the width of the widest two-letter position plus padding, so that the grid's
    // stretch goes to the team columns.
    column->setFixedWidth(column->fontMetrics().horizontalAdvance("LW") + 24);
    return column;
}

} // namespace

frmPAStarters::frmPAStarters(QWidget* parent) : QWidget(parent)
{
    ui::styleBlackWindow(this, "frmPAStarters");

    // Laid out to stand whole on a laptop screen of 768 pixels: the officials
    // and the buttons between the two teams' coaches, below the starters.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 8, 24, 12);
    outer->setSpacing(4);
    Label1 = ui::named(
        ui::label(this, "This Window is only for the Public Address announcer.", 12, ui::kWhite), "Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = ui::named(ui::label(this, "Starting Lineups", 30, ui::kGreen, true, true), "Label2");
    Label2->setAlignment(Qt::AlignCenter);
    outer->addWidget(Label1);
    outer->addWidget(Label2);

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    // Columns 0 and 2 hold the teams and are left the same stretch, so column 1, with the position
    // column, stays at its fixed width in the middle.
    Half visitors = buildHalf(this, grid, 0, true);
    Half home = buildHalf(this, grid, 2, false);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    lblVTeam = visitors.team;
    lblHTeam = home.team;
    lstVPAStarters = visitors.starters;
    lstHPAStarters = home.starters;
    lblVCoach = visitors.coach;
    lblHCoach = home.coach;
    lstVAssistants = visitors.assistants;
    lstHAssistants = home.assistants;
    // Built after both halves so it can take the starters list's frame width. It sits in row 3,
    // the starters' row.
    Label3 = positionColumn(this, lstVPAStarters);
    // Top alignment keeps the first position level with the first starter when the starters list
    // is taller than the column.
    grid->addWidget(Label3, 3, 1, Qt::AlignTop);
    outer->addLayout(grid);
    outer->addSpacing(6);

    auto* middle = new QVBoxLayout();
    middle->setSpacing(2);
    middle->addWidget(heading(this, "Officials"), 0, Qt::AlignHCenter);
    lstOfficials = shownList(this, "lstOfficials", kOfficialsPoints, ui::kWhite);
    ui::fitRows(lstOfficials, OfficialLine);
    middle->addWidget(lstOfficials, 0, Qt::AlignHCenter);
    middle->addSpacing(14);
    cmdAnnouncements = ui::button(this, "cmdAnnouncements", "&Show PA Announcements", kLightCyan, 13.8);
    cmdReturn = ui::button(this, "cmdReturn", "&Return to Main Menu", ui::kYellow, 13.8);
    middle->addWidget(cmdAnnouncements, 0, Qt::AlignHCenter);
    middle->addSpacing(8);
    middle->addWidget(cmdReturn, 0, Qt::AlignHCenter);
    middle->addStretch();

    auto* bottom = new QHBoxLayout();
    bottom->setSpacing(16);
    // The two coach blocks stretch equally and the middle column keeps its natural width, so the
    // officials stay centred between the teams.
    bottom->addLayout(visitors.coaches, 1);
    bottom->addLayout(middle);
    bottom->addLayout(home.coaches, 1);
    outer->addLayout(bottom);
}

} // namespace tf
