/*
 * Lays out the Teams window at a fixed 1130 by 740 pixels. The left half holds three framed sets
 * of radio options built from the gender, age and level tables, in table order, so option i stands
 * for enum value i. The right half holds the team list, the side frame with identity labels, the
 * return field and the add and remove controls. placeLevels sets the level grid and is called
 * again by the controller when the arrangement changes. Two transparent pointer areas and the
 * window's own mouse moves become the returnAreaEntered and hintAreaLeft signals.
 */
#include "teams/teams_window.h"

#include "core/window_parts.h"
#include "core/window_style.h"
#include "teams/classification.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace tf {

namespace {

// Level grid: column starts, in pixels from the frame's left edge, and rows.
constexpr int kLevelColumns[] = {10, 95, 168, 228};
// The AA and MJHL options take these x positions instead of their column's start.
constexpr int kAAColumn = 98;
constexpr int kMJHLColumn = 195;
// Row 0 sits 40 pixels below the frame's top, and each further row 32 pixels lower.
constexpr int kLevelTop = 40;
constexpr int kLevelRow = 32;


// Row and column of a level option in the grid. The column indexes kLevelColumns.
struct GridPlace {
    int row;
    int column; // 0-based
};

// Where each level option stands before any arrangement, by table order.
constexpr GridPlace kLevelPlaces[] = {
    {0, 0}, {0, 1}, {1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2},
    {1, 3}, {2, 3}, {3, 3}, {4, 0}, {4, 1}, {0, 0}, {0, 2}, {4, 2},
};

QFrame* makeFrame(QWidget* parent, const char* name, const QString& caption, const QRect& rect)
{
    // The black frame stands on a slightly larger green panel.
    auto* panel = new QFrame(parent);
    // The green panel is 4 pixels larger on each side and is created first, so the frame made
    // after it stands on top.
    panel->setGeometry(rect.adjusted(-4, -4, 4, 4));
    panel->setStyleSheet("background: rgb(0,255,0);");
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(rect);
    // The style is scoped to the frame's object name so that its border is not inherited by the
    // options inside.
    frame->setStyleSheet(QString("QFrame#%1 { background: black; border: 1px solid white; }").arg(name));
    auto* title = ui::label(frame, caption, 16.8, ui::kGreen);
    title->setObjectName(QString(name) + "Caption");
    title->move(10, 2);
    title->adjustSize();
    return frame;
}

QRadioButton* makeOption(QWidget* parent, const char* name, const char* caption, const QFont& font)
{
    auto* o = new QRadioButton(QString::fromUtf8(caption), parent);
    o->setObjectName(name);
    o->setFont(font);
    // New options start in the unselected look, white on black.
    o->setStyleSheet(optionStyle(ui::kWhite, ui::kBlack));
    o->adjustSize();
    return o;
}

QFont levelFont(CaptionFont f)
{
    switch (f) {
    case CaptionFont::Small:
        return ui::font("MS Sans Serif", 9.6, true);
    case CaptionFont::Window:
        return ui::timesFont(12, true);
    case CaptionFont::Large:
        break;
    }
    // The Large font, and any value not handled above, is bold 13.8-point Times.
    return ui::timesFont(13.8, true);
}

QLabel* hotArea(QWidget* parent, const char* name, const QRect& rect)
{
    auto* area = new QLabel(parent);
    area->setObjectName(name);
    area->setGeometry(rect);
    area->setAttribute(Qt::WA_TranslucentBackground);
    // Lowered beneath its siblings, the area gets pointer events only where no other control
    // covers it.
    area->lower();
    return area;
}

} // namespace

QString optionStyle(const QColor& text, const QColor& background)
{
    const QString fg = text.name(), bg = background.name();
    // %1 is the text colour and %2 the background. The indicator is a 10-pixel circle with a
    // 2-pixel ring in the text colour. When checked, the gradient fills solid text colour out to
    // 45% of the radius, then background from 55%, which draws a dot inside the ring.
    return QString("QRadioButton { color: %1; background: %2; padding: 1px 3px; }"
                   "QRadioButton::indicator { width: 10px; height: 10px; border: 2px solid %1; border-radius: 7px;"
                   " background: %2; }"
                   "QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.5,"
                   " fx:0.5, fy:0.5, stop:0 %1, stop:0.45 %1, stop:0.55 %2, stop:1 %2); }")
        .arg(fg, bg);
}

frmTeams::frmTeams(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmTeams");
    setWindowTitle("Tally Forge");
    setWindowFlags(titledWithoutButtons());
    ui::paint(this, ui::kBlack, ui::kWhite);
    setFont(ui::timesFont(12, true));
    setFixedSize(1130, 740);
    // Tracking lets mouseMoveEvent fire without a pressed button, so moving over the bare window
    // hides the hint.
    setMouseTracking(true);

    // Pointer areas lie beneath every other control.
    Label2 = hotArea(this, "Label2", QRect(815, 330, 305, 150));
    // Label2 reaches 10 pixels beyond the red return field on each side. Label6 covers the
    // add-team and help controls.
    Label6 = hotArea(this, "Label6", QRect(548, 520, 577, 215));

    // Left half: the classification.
    Label10 = ui::label(this, "Select  'Gender', 'Age', and 'Level' BEFORE selecting your teams.", 13.8, ui::kGreen);
    Label10->setObjectName("Label10");
    Label10->setWordWrap(true);
    Label10->setGeometry(15, 6, 515, 48);

    fraGender = makeFrame(this, "fraGender", "Gender", QRect(19, 64, 507, 104));
    const int genderPlaces[][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 2}, {1, 2}};
    for (std::size_t i = 0; i < tf::genderOptions().size(); ++i) {
        const GenderOption& g = tf::genderOptions()[i];
        auto* o = makeOption(fraGender, g.name, g.caption, ui::timesFont(13.8, true));
        // Genders form 2 rows of 3, placed 165 pixels apart across and 32 down. Option 4 at {0, 2}
        // lands at x 345, y 36.
        o->move(15 + genderPlaces[i][1] * 165, 36 + genderPlaces[i][0] * 32);
        this->genderOptions.push_back(o);
    }

    Frame2 = makeFrame(this, "Frame2", "Age", QRect(19, 180, 507, 326));
    for (std::size_t i = 0; i < tf::ageOptions().size(); ++i) {
        const AgeOption& a = tf::ageOptions()[i];
        auto* o = makeOption(Frame2, a.name, a.caption, ui::timesFont(13.8, true));
        // The first nine ages fill the left column and later ones the right. Option 10 lands at x
        // 260, y 38 + 1 × 31 = 69.
        o->move(i < 9 ? 15 : 260, 38 + static_cast<int>(i % 9) * 31);
        this->ageOptions.push_back(o);
    }

    Frame3 = makeFrame(this, "Frame3", "Level", QRect(19, 518, 507, 210));
    for (std::size_t i = 0; i < tf::levelOptions().size(); ++i) {
        const LevelOption& l = tf::levelOptions()[i];
        this->levelOptions.push_back(makeOption(Frame3, l.name, l.caption, levelFont(l.font)));
    }
    // This starts in the non-season arrangement, which hides Regular Season. The controller later
    // sets each level's visibility from the classification.
    placeLevels(false);
    this->levelOptions[static_cast<std::size_t>(Level::RegularSeason)]->hide();

    // Right half: the teams.
    Label12 = ui::label(this, "Select Teams", 27.6, ui::kGreen, true, true);
    Label12->setObjectName("Label12");
    Label12->setGeometry(560, 4, 545, 50);
    Label12->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Label5 = ui::label(this, "Available Teams", 18, ui::kGreen, true, true);
    Label5->setObjectName("Label5");
    Label5->setGeometry(560, 58, 250, 34);

    lstSelectTeams = new QListWidget(this);
    lstSelectTeams->setObjectName("lstSelectTeams");
    lstSelectTeams->setGeometry(560, 95, 250, 380);
    lstSelectTeams->setFont(ui::timesFont(12, true));
    ui::fitRows(lstSelectTeams);
    lstSelectTeams->setStyleSheet("QListWidget { background: rgb(255,255,192); color: black; }"
                                  "QListWidget::item:selected { background: rgb(0,0,128); color: white; }");

    fraTeams = new QFrame(this);
    fraTeams->setObjectName("fraTeams");
    fraTeams->setGeometry(825, 95, 290, 225);
    fraTeams->setStyleSheet("QFrame#fraTeams { background: black; border: 3px solid rgb(255,0,0); }");
    optVisitingTeam = new QRadioButton("Select Visiting Team", fraTeams);
    optVisitingTeam->setStyleSheet(optionStyle(ui::kWhite, ui::kBlack));
    optVisitingTeam->setObjectName("optVisitingTeam");
    optVisitingTeam->move(10, 10);
    optHomeTeam = new QRadioButton("Select Home Team  ", fraTeams);
    optHomeTeam->setStyleSheet(optionStyle(ui::kWhite, ui::kBlack));
    optHomeTeam->setObjectName("optHomeTeam");
    optHomeTeam->move(10, 118);
    // Home starts checked, matching the session's default side for the next pick.
    optHomeTeam->setChecked(true);
    auto identityLabel = [this](const char* name, int top) {
        auto* l = ui::named(ui::fittingLabel(fraTeams, "", 12, ui::kRed), name);
        ui::paint(l, ui::kLightYellow, ui::kRed);
        l->setGeometry(10, top, 270, 26);
        return l;
    };
    auto shortLabel = [this](const char* name, int top) {
        auto* l = ui::named(ui::fittingLabel(fraTeams, "", 12, ui::kWhite, true, true), name);
        ui::paint(l, ui::kBlue, ui::kWhite);
        l->setGeometry(10, top, 270, 24);
        return l;
    };
    lblVisitingTeam = identityLabel("lblVisitingTeam", 48);
    lblshortvname = shortLabel("lblshortvname", 76);
    lblHomeTeam = identityLabel("lblHomeTeam", 156);
    lblshorthname = shortLabel("lblshorthname", 184);

    // The return button on its red field.
    auto* field = new QFrame(this);
    field->setObjectName("returnField");
    field->setGeometry(825, 340, 290, 130);
    field->setStyleSheet("QFrame#returnField { background: rgb(255,0,0); }");
    cmdReturnMain = new QPushButton("&Return to Main Menu", field);
    cmdReturnMain->setObjectName("cmdReturnMain");
    cmdReturnMain->setFont(ui::timesFont(16.8, true));
    cmdReturnMain->setStyleSheet("QPushButton { background: rgb(255,0,0); color: rgb(255,255,0);"
                                 " border: 2px solid rgb(255,255,0); padding: 6px; }");
    cmdReturnMain->setToolTip("Teams are correctly entered");
    cmdReturnMain->setGeometry(15, 14, 260, 60);
    lblSaved = ui::label(field, "Automatically Saved", 13.8, ui::kYellow);
    lblSaved->setObjectName("lblSaved");
    lblSaved->setGeometry(15, 86, 260, 30);
    lblSaved->setAlignment(Qt::AlignCenter);

    cmdRemoveTeam = ui::button(this, "cmdRemoveTeam", "You may remove a team by selecting it and clicking here.",
        ui::kLightBlue, 12);
    cmdRemoveTeam->setGeometry(560, 484, 555, 36);

    cmdWishAddTeam = ui::button(this, "cmdWishAddTeam", "&Add A New Team", ui::kLightBlue, 13.8);
    cmdWishAddTeam->setGeometry(560, 532, 250, 40);
    cmdAddTeam = ui::button(this, "cmdAddTeam", "Add New &Team to List", ui::kLightBlue, 13.8);
    // This stands in the same place as cmdWishAddTeam and stays hidden and disabled until the wish
    // button is clicked.
    cmdAddTeam->setGeometry(560, 532, 250, 40);
    cmdAddTeam->setToolTip("Click here to add team to list...A team name must contain at least one upper case letter.");
    cmdAddTeam->hide();
    cmdAddTeam->setEnabled(false);
    cmdNameHelp = ui::button(this, "cmdNameHelp", "Help", ui::kLightBlue, 13.8);
    cmdNameHelp->setGeometry(825, 532, 120, 40);

    Label4 = ui::label(this, "Enter Team Below", 13.8, ui::kWhite);
    Label4->setObjectName("Label4");
    Label4->setGeometry(560, 578, 300, 26);
    Label4->hide();
    txtAddTeam = new QLineEdit(this);
    txtAddTeam->setObjectName("txtAddTeam");
    txtAddTeam->setFont(ui::timesFont(16.8, true));
    txtAddTeam->setStyleSheet("QLineEdit { background: rgb(255,255,192); color: black; }");
    txtAddTeam->setGeometry(560, 606, 555, 40);
    txtAddTeam->hide();
    Label7 = ui::label(this,
        "Team names must contain at least one upper case letter and connect combined teams with a - (minus) sign.  "
        "Example:  Blue Lake-Valley View.                           ",
        12, ui::kWhite);
    Label7->setObjectName("Label7");
    Label7->setWordWrap(true);
    Label7->setGeometry(560, 652, 555, 70);
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label7->hide();

    // The window watches both pointer areas through eventFilter.
    for (QWidget* area : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label6)})
        area->installEventFilter(this);
}

void frmTeams::placeLevels(bool seasonColumn)
{
    for (std::size_t i = 0; i < levelOptions.size(); ++i) {
        GridPlace place = kLevelPlaces[i];
        const Level level = static_cast<Level>(i);
        // Only these four levels can move. Without the season column, Elites, Selects and NoLevel
        // go to column 3 and Regular Season to column 0. With it, all four go to column 0. Rows
        // always come from the table.
        bool movable = level == Level::RegularSeason || level == Level::Elites || level == Level::Selects
            || level == Level::NoLevel;
        if (movable && !seasonColumn && level != Level::RegularSeason)
            place.column = 3;
        else if (movable)
            place.column = 0;
        int x = kLevelColumns[place.column];
        if (level == Level::AA)
            x = kAAColumn;
        if (level == Level::MJHL)
            x = kMJHLColumn;
        // Smaller captions stand in the middle of their row.
        int middle = (kLevelRow - levelOptions[i]->height()) / 2 - 3;
        levelOptions[i]->move(x, kLevelTop + place.row * kLevelRow + middle);
    }
}

bool frmTeams::eventFilter(QObject* watched, QEvent* event)
{
    // Entering or moving within the return area asks for the hint, and doing the same in the
    // add-team area hides it. The event then goes on to QWidget unchanged.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        if (watched == Label2)
            emit returnAreaEntered();
        else if (watched == Label6)
            emit hintAreaLeft();
    }
    return QWidget::eventFilter(watched, event);
}

void frmTeams::mouseMoveEvent(QMouseEvent* event)
{
    emit hintAreaLeft();
    QWidget::mouseMoveEvent(event);
}

} // namespace tf
