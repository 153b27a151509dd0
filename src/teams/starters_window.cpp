/*
 * Builds the game roster window, where each team's starters and alternates are picked from its
 * roster. buildHalf lays out one team's lists and move buttons into a Half. The constructor calls
 * it once for the visitors and once for the home team, then copies each Half's widgets into its
 * named members. Only the visiting half wraps its move buttons in hint areas, so Label16 and
 * Label17 come from it alone. A legend of position names, sized for six rows, stands beside each
 * starters list.
 */
#include "teams/starters_window.h"

#include "core/window_style.h"
#include "setup/list_window_style.h"
#include "teams/game_roster.h"
#include "teams/roster_line.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf {

namespace {

// Collects one team's widgets while buildHalf runs, so one function builds both halves and the
// constructor copies them to the named members afterwards. The hint labels start null and stay
// null for the home half.
struct Half {
    ui::FittingLabel* heading;
    QListWidget* master;
    QListWidget* starters;
    QListWidget* alternates;
    QPushButton* toStarters;
    QPushButton* fromStarters;
    QPushButton* toAlternates;
    QPushButton* fromAlternates;
    QPushButton* reset;
    QPushButton* add;
    QLabel* startersHint = nullptr;
    QLabel* alternatesHint = nullptr;
};

// The position of each starters row, in rows as high as the list's.
QListWidget* positionColumn(QWidget* w, QListWidget* starters)
{
    auto* column = new QListWidget(w);
    // Same font as the starters list, so sizeHintForRow gives the same row height.
    column->setFont(starters->font());
    for (const char* position : kStarterPositions)
        column->addItem(position);
    // No selection, no focus and mouse events passing through make the column a fixed legend
    // rather than a second list.
    column->setSelectionMode(QAbstractItemView::NoSelection);
    column->setFocusPolicy(Qt::NoFocus);
    column->setFrameShape(QFrame::NoFrame);
    column->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui::paint(column, ui::kBlack, ui::kWhite);
    column->setFixedWidth(40);
    // A top margin equal to the starters list's frame width lowers the first row to meet the
    // list's first row, which starts below that frame.
    column->setContentsMargins(0, starters->frameWidth(), 0, 0);
    // Height for six rows plus both frames and 2 more. With rows of 20 and a frame of 1 this gives
    // 6 × 20 + 2 + 2 = 124.
    column->setFixedHeight(6 * column->sizeHintForRow(0) + 2 * starters->frameWidth() + 2);
    return column;
}

// One team's half: the roster list down the left, the starters and the
// alternates to its right, each reached by its ">>>" and "<<<".
QVBoxLayout* buildHalf(HintAreaWindow* w, Half& h, bool visitors)
{
    // Object names differ only by V or H: "cmdTo%1Starters" becomes cmdToVStarters for the
    // visitors and cmdToHStarters for the home team.
    const char* side = visitors ? "V" : "H";
    auto name = [side](const char* pattern) { return QString(pattern).arg(side).toLatin1(); };
    // The names live as QByteArray to the end of the function, because ui::button receives only
    // their constData pointers.
    QByteArray toS = name("cmdTo%1Starters"), fromS = name("cmdFrom%1Starters");
    QByteArray toA = name("cmdTo%1Alternates"), fromA = name("cmdFrom%1Alternates");
    QByteArray reset = name("cmd%1Reset");

    auto* half = new QVBoxLayout();
    h.heading = ui::nameLabel(w, visitors ? "lblVisitingStarters" : "lblHomeStarters", 20, ui::kYellow, true, true);
    half->addWidget(h.heading);

    // In column 0, the roster list spans rows 1 to 4 and the add button sits on row 5. Column 1
    // holds the move buttons on rows 1 and 3. In column 2, the starters span rows 0 and 1, and
    // rows 2 to 4 hold the alternates label, list and reset button.
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(8);
    grid->addWidget(ui::label(w, "Team Roster", 13.8, ui::kGreen), 0, 0);
    h.master = setupui::list(w, visitors ? "lstVisitorMaster" : "lstHomeMaster");
    h.master->setMinimumWidth(250);
    ui::fitRows(h.master, RosterLineText);
    grid->addWidget(h.master, 1, 0, 4, 1);

    // Makes one pair of move buttons, writes them into the Half through the pointer references,
    // and centres the pair vertically between two stretches.
    auto moveButtons = [w](QPushButton*& to, const QByteArray& toName, QPushButton*& from,
                           const QByteArray& fromName) {
        auto* column = new QVBoxLayout();
        to = ui::button(w, toName.constData(), ">>>", ui::kLightBlue);
        from = ui::button(w, fromName.constData(), "<<<", ui::kLightBlue);
        column->addStretch();
        column->addWidget(to);
        column->addWidget(from);
        column->addStretch();
        return column;
    };
    QVBoxLayout* startersMoves = moveButtons(h.toStarters, toS, h.fromStarters, fromS);
    QVBoxLayout* alternatesMoves = moveButtons(h.toAlternates, toA, h.fromAlternates, fromA);
    // The visiting move buttons get margins and go into hint areas Label16 and Label17. The home
    // ones are added as bare layouts, so hovering them raises no hint.
    if (visitors) {
        startersMoves->setContentsMargins(6, 10, 6, 10);
        alternatesMoves->setContentsMargins(6, 10, 6, 10);
        h.startersHint = w->hintArea("Label16", startersMoves);
        h.alternatesHint = w->hintArea("Label17", alternatesMoves);
        grid->addWidget(h.startersHint, 1, 1);
        grid->addWidget(h.alternatesHint, 3, 1);
    } else {
        grid->addLayout(startersMoves, 1, 1);
        grid->addLayout(alternatesMoves, 3, 1);
    }

    auto* startersColumn = new QVBoxLayout();
    startersColumn->addWidget(ui::label(w, "Game Starters", 13.8, ui::kGreen));
    auto* startersRow = new QHBoxLayout();
    h.starters = setupui::list(w, visitors ? "lstVisitorStarters" : "lstHomeStarters");
    h.starters->setMinimumWidth(250);
    ui::fitRows(h.starters, RosterLineText);
    // AlignTop keeps the position legend level with the top of the starters list instead of
    // centred against its height.
    startersRow->addWidget(positionColumn(w, h.starters), 0, Qt::AlignTop);
    startersRow->addWidget(h.starters);
    startersColumn->addLayout(startersRow);
    grid->addLayout(startersColumn, 0, 2, 2, 1);

    grid->addWidget(ui::label(w, visitors ? "Game Alternates" : "GameAlternates", 13.8, ui::kGreen), 2, 2);
    h.alternates = setupui::list(w, visitors ? "lstVisitorAlternates" : "lstHomeAlternates");
    ui::fitRows(h.alternates, RosterLineText);
    grid->addWidget(h.alternates, 3, 2);
    h.reset = ui::button(w, reset.constData(),
        visitors ? "Clear Starters /Alternates" : "Clear Starters/Alternates", setupui::kLightRed);
    grid->addWidget(h.reset, 4, 2, Qt::AlignTop | Qt::AlignHCenter);
    h.add = ui::button(w, visitors ? "cmdAddVisitingPlayer" : "cmdAddHomePlayer",
        visitors ? "Add/Edit &Visiting Player" : "Add/Edit &Home Player", ui::kLightBlue);
    grid->addWidget(h.add, 5, 0, Qt::AlignHCenter);
    // Row 4 takes the spare height, keeping the reset button just under the alternates list and
    // the add button at the bottom.
    grid->setRowStretch(4, 1);
    half->addLayout(grid, 1);
    return half;
}

} // namespace

frmStarters::frmStarters(QWidget* parent) : HintAreaWindow(parent)
{
    ui::styleBlackWindow(this, "frmStarters");

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 10, 20, 14);
    Label1 = ui::named(ui::label(this, "Create the Official Game Rosters", 30, ui::kGreen, true, true), "Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = ui::named(ui::label(this,
                       "The Official Game Rosters are Required.   Game Rosters are Required before Entering "
                       "Goals and Penalties.",
                       13.8, ui::kWhite),
        "Label2");
    Label2->setAlignment(Qt::AlignCenter);
    outer->addWidget(Label1);
    outer->addWidget(Label2);

    // Value-initialised, so pointers buildHalf leaves unset, such as the home hint labels, are
    // null.
    Half visitors{}, home{};
    auto* halves = new QHBoxLayout();
    // The visiting half is built first and gets the starter-order instruction below it; the home
    // half has none.
    QVBoxLayout* left = buildHalf(this, visitors, true);
    auto* instruction = ui::label(this,
        "Select the Goaltender first, then a Defenseman, a Defenseman, a Forward, a Forward and a Center.", 12,
        ui::kGreen);
    instruction->setWordWrap(true);
    left->addWidget(instruction);
    halves->addLayout(left, 1);
    // A yellow vertical line, 4 wide, between the halves; each half has stretch 1, so they share
    // the width evenly.
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setLineWidth(3);
    ui::paint(divider, ui::kYellow, ui::kYellow);
    divider->setFixedWidth(4);
    halves->addWidget(divider);
    halves->addLayout(buildHalf(this, home, false), 1);
    outer->addLayout(halves, 1);

    lblVisitingStarters = visitors.heading;
    lblHomeStarters = home.heading;
    lstVisitorMaster = visitors.master;
    lstVisitorStarters = visitors.starters;
    lstVisitorAlternates = visitors.alternates;
    lstHomeMaster = home.master;
    lstHomeStarters = home.starters;
    lstHomeAlternates = home.alternates;
    cmdToVStarters = visitors.toStarters;
    cmdFromVStarters = visitors.fromStarters;
    cmdToVAlternates = visitors.toAlternates;
    cmdFromVAlternates = visitors.fromAlternates;
    cmdToHStarters = home.toStarters;
    cmdFromHStarters = home.fromStarters;
    cmdToHAlternates = home.toAlternates;
    cmdFromHAlternates = home.fromAlternates;
    cmdVReset = visitors.reset;
    cmdHReset = home.reset;
    cmdAddVisitingPlayer = visitors.add;
    cmdAddHomePlayer = home.add;
    // Only the visiting half has hint areas, so only its two hint labels are kept.
    Label16 = visitors.startersHint;
    Label17 = visitors.alternatesHint;

    cmdSaveV = ui::button(this, "cmdSaveV", "Click Here to Save the Visiting Game Roster", ui::kLightBlue);
    cmdSaveH = ui::button(this, "cmdSaveH", "Click Here to Save the Home Game Roster", ui::kLightBlue);
    // Both save buttons are created and hidden at once, and no layout here places them.
    cmdSaveV->hide();
    cmdSaveH->hide();
    // returnPanel sets cmdReturn and Label3, and the panel is centred at the foot of the window.
    outer->addWidget(setupui::returnPanel(this, cmdReturn, Label3, "Label3"), 0, Qt::AlignHCenter);
}

} // namespace tf
