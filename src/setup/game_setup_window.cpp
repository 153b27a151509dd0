/*
 * Builds the Game Setup window's widgets and layout and turns pointer motion into a signal. It
 * wires no other handlers. Small helpers make captions, option buttons, exclusive pairs and framed
 * groups. The constructor creates the seven entry boxes first, because the left column places them
 * by index. It then fills a left column with the game details and optional entries, and a right
 * column with the minor length, period lengths and buttons. Timer1 is given its interval here but
 * is not started. Mouse motion over the window or the periods frame emits pointerOverBackground.
 */
#include "setup/game_setup_window.h"

#include "core/window_parts.h"
#include "core/window_style.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tf {

namespace {

// Timer1's period in milliseconds, one tick a second.
constexpr int kDateIntervalMs = 1000;
const QColor kBoxColor(255, 255, 192);
const QColor kLightGreen(128, 255, 128);

// A bold caption label given an object name; the default size and colour suit the column headings.
QLabel* caption(QWidget* parent, const char* name, const QString& text, double points = 13.8,
    const QColor& color = ui::kGreen)
{
    auto* l = ui::label(parent, text, points, color);
    l->setObjectName(name);
    return l;
}

// A radio button named for lookup and painted white on black through paintOption.
QRadioButton* option(QWidget* parent, const char* name, const QString& text)
{
    auto* o = new QRadioButton(text, parent);
    o->setObjectName(name);
    paintOption(o, ui::kWhite, ui::kBlack);
    return o;
}

// Two options of which one at most is chosen.
void pairUp(QWidget* owner, QRadioButton* first, QRadioButton* second)
{
    // A QButtonGroup is exclusive by default, so checking one button unchecks the other. The group
    // is owned by `owner` and deleted with it.
    auto* group = new QButtonGroup(owner);
    group->addButton(first);
    group->addButton(second);
}

// A group of options with a green caption in a thin white frame.
QFrame* group(QWidget* parent, const char* name, QLabel* title, QVBoxLayout*& content)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    // The ID selector limits the border to this frame. QLabel derives from QFrame, so a plain
    // QFrame rule would also border the captions inside.
    frame->setStyleSheet(QString("QFrame#%1 { border: 1px solid white; }").arg(name));
    content = new QVBoxLayout(frame);
    content->setContentsMargins(12, 6, 12, 10);
    content->setSpacing(4);
    // A null title gives a frame with only the content that callers add to `content`.
    if (title)
        content->addWidget(title);
    return frame;
}

} // namespace

void paintOption(QRadioButton* option, const QColor& text, const QColor& background, double points)
{
    option->setFont(ui::timesFont(points, true));
    // The text colour (%1) serves as the label colour, the indicator ring and the checked fill.
    // The background (%2) fills both the button and the unchecked indicator, so the ring shows on
    // either background.
    option->setStyleSheet(QString("QRadioButton { color: %1; background: %2; padding: 2px 6px; }"
                                  "QRadioButton::indicator { width: 10px; height: 10px; border-radius: 7px;"
                                  " border: 2px solid %1; background: %2; }"
                                  "QRadioButton::indicator:checked { background: %1; }")
                              .arg(text.name(), background.name()));
}

frmAttendance::frmAttendance(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmAttendance");
    setWindowTitle("Game Setup");
    setWindowFlags(titledWithoutButtons(Qt::Window));
    ui::paint(this, ui::kBlack, ui::kWhite);
    setMouseTracking(true);

    // All seven boxes are created before any layout code, because the rows below take them by
    // index. Index 5 and 6 are made but never placed.
    for (int i = 0; i < 7; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString("RinkTimeAtt(%1)").arg(i));
        box->setFont(ui::timesFont(13.8, true));
        box->setAlignment(Qt::AlignCenter);
        box->setStyleSheet(QString("QLineEdit { background: %1; color: black; }").arg(kBoxColor.name()));
        // std::array is indexed by std::size_t, so the int loop counter is cast.
        RinkTimeAtt[static_cast<std::size_t>(i)] = box;
    }
    RinkTimeAtt[0]->setToolTip("Enter Scheduled Game Time");
    RinkTimeAtt[1]->setToolTip("Enter Name of Rink");
    RinkTimeAtt[2]->setToolTip("Enter Game Attendance");
    RinkTimeAtt[3]->setToolTip("Enter Name of Score Keeper");
    RinkTimeAtt[4]->setToolTip("EnterDate....Automatically Entered after 3 Seconds...Unless Turned Off");
    // Boxes 5 and 6 stay hidden but exist, so every index 0 to 6 of RinkTimeAtt holds a box.
    RinkTimeAtt[5]->hide();
    RinkTimeAtt[6]->hide();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(28, 10, 28, 18);
    outer->setSpacing(10);
    Label11 = caption(this, "Label11", "Game Setup", 48);
    // The caption's font is replaced with a call that passes a third flag, at the same 48 point
    // size.
    Label11->setFont(ui::timesFont(48, true, true));
    Label11->setAlignment(Qt::AlignCenter);
    outer->addWidget(Label11);

    auto* columns = new QHBoxLayout();
    columns->setSpacing(28);
    outer->addLayout(columns);

    // Left: the game's details.
    auto* left = new QGridLayout();
    left->setHorizontalSpacing(10);
    left->setVerticalSpacing(6);
    // Keeps the entry column at least 330 px wide, whatever its boxes' own size hints say.
    left->setColumnMinimumWidth(1, 330);
    // A caption and its box share a row, and only the box's addWidget call advances `row`. Hint
    // lines such as Label5 take a row of their own in column 1.
    int row = 0;
    left->addWidget(caption(this, "Label21", "Name of Rink/Arena"), row, 0);
    left->addWidget(RinkTimeAtt[1], row++, 1);
    left->addWidget(caption(this, "Label2", "Name of Scorekeeper"), row, 0);
    left->addWidget(RinkTimeAtt[3], row++, 1);
    left->addWidget(caption(this, "Label5", "Enter the first and last name of the official scorekeeper.", 10.8,
                        ui::kWhite),
        row++, 1);
    left->addWidget(caption(this, "Label6", "Date (Automatic)"), row, 0);
    left->addWidget(RinkTimeAtt[4], row++, 1);
    left->addWidget(caption(this, "Label7", "i.e.  Thurs, Nov 15, 2018", 10.8, ui::kWhite), row++, 1);

    auto* autoDate = new QHBoxLayout();
    optAutodateOn = option(this, "optAutodateOn", "On");
    optAutodateOff = option(this, "optAutodateOff", "Off");
    pairUp(this, optAutodateOn, optAutodateOff);
    autoDate->addWidget(optAutodateOn);
    autoDate->addWidget(optAutodateOff);
    autoDate->addStretch();
    left->addWidget(caption(this, "Label8", "Automatic Date:"), row, 0);
    left->addLayout(autoDate, row++, 1);

    // The optional entries: attendance or game number, scheduled game time.
    QVBoxLayout* optional = nullptr;
    // group() sets `optional` to the frame's layout, so it is only usable after this call.
    auto* optionalFrame = group(this, "fraOptional", caption(this, "Label9", "Optional Entries", 16.8), optional);
    auto* kind = new QHBoxLayout();
    optAttend = option(optionalFrame, "optAttend", "Attendance");
    optgamenum = option(optionalFrame, "optgamenum", "Game Number");
    pairUp(this, optAttend, optgamenum);
    kind->addWidget(caption(optionalFrame, "Label4", "Attendance or Game Number"));
    kind->addWidget(optAttend);
    kind->addWidget(optgamenum);
    kind->addStretch();
    optional->addLayout(kind);
    optional->addWidget(RinkTimeAtt[2]);
    auto* gameTime = new QHBoxLayout();
    gameTime->addWidget(caption(optionalFrame, "Label19", "Scheduled Game Time"));
    RinkTimeAtt[0]->setFixedWidth(150);
    gameTime->addWidget(RinkTimeAtt[0]);
    gameTime->addWidget(caption(optionalFrame, "Label22", "Hr  : Min", 10.8, ui::kWhite));
    gameTime->addWidget(caption(optionalFrame, "Label10", " i.e.   (7:30 PM)", 10.8, ui::kWhite));
    gameTime->addStretch();
    optional->addLayout(gameTime);
    optional->addWidget(caption(optionalFrame, "Label15", "This appears on the Starting Lineups printout ONLY.", 10.8,
        ui::kWhite));
    optional->addWidget(
        caption(optionalFrame, "Label14", "This does NOT appear on your scoresheet.", 10.8, ui::kWhite));
    // The framed optional entries span both grid columns under the detail rows.
    left->addWidget(optionalFrame, row++, 0, 1, 2);
    // The empty row after the last widget absorbs spare height, which keeps the rows packed at the
    // top.
    left->setRowStretch(row, 1);
    // Stretch factors 3 and 2 split spare width between the left and right columns.
    columns->addLayout(left, 3);

    // Right: the rules of the game, then the return.
    auto* right = new QVBoxLayout();
    right->setSpacing(12);
    QVBoxLayout* minor = nullptr;
    auto* minorFrame = group(this, "fraMinor", caption(this, "Label3", "Length of Minor Penalties"), minor);
    optminor15 = option(minorFrame, "optminor15", "1.5  Minutes");
    optminor2 = option(minorFrame, "optminor2", "2  Minutes");
    pairUp(this, optminor15, optminor2);
    minor->addWidget(optminor15);
    minor->addWidget(optminor2);
    right->addWidget(minorFrame);

    QVBoxLayout* periods = nullptr;
    fraLengthPer = group(this, "fraLengthPer", caption(this, "Label1", "Length of Periods "), periods);
    // Without its own mouse tracking, the frame would get move events only while a button is held.
    // The filter below turns each move into pointerOverBackground.
    fraLengthPer->setMouseTracking(true);
    fraLengthPer->installEventFilter(this);
    opt15Min = option(fraLengthPer, "opt15Min", "15 Minutes   (3 periods only)");
    opt17Min = option(fraLengthPer, "opt17Min", "17 Minutes   (3 periods only)");
    opt20Min = option(fraLengthPer, "opt20Min", "20 Minutes   (3 periods only)");
    optother = option(fraLengthPer, "optother", "Other  (Including Overtimes)");
    // One exclusive group over the four period options, so at most one of them is checked.
    auto* periodGroup = new QButtonGroup(this);
    for (QRadioButton* o : {opt15Min, opt17Min, opt20Min, optother}) {
        periodGroup->addButton(o);
        periods->addWidget(o);
    }
    cmdshow = ui::button(fraLengthPer, "cmdshow", "Show", kLightGreen, 12);
    periods->addWidget(cmdshow, 0, Qt::AlignRight);
    right->addWidget(fraLengthPer);
    right->addStretch();

    cmdReturn = ui::button(this, "cmdReturn", "&Return to Main Menu", ui::kYellow, 16.8);
    cmdReturn->setToolTip("Return to Main Menu & Save Items on This Page");
    right->addWidget(onRedPanel(this, "fraReturn", cmdReturn));
    auto* saved = caption(this, "Label12", "Automatically Saved", 12, ui::kYellow);
    saved->setAlignment(Qt::AlignCenter);
    right->addWidget(saved);
    cmdClear = ui::button(this, "cmdClear", "&Clear All", ui::kLightRed, 12);
    cmdClear->setToolTip("Clear Items on This Page");
    right->addWidget(cmdClear, 0, Qt::AlignHCenter);
    columns->addLayout(right, 2);

    // The timer gets its interval here but is not started.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(kDateIntervalMs);
    // The window is locked to the size its layout asks for, so it cannot be resized.
    setFixedSize(sizeHint());
}

bool frmAttendance::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fraLengthPer && event->type() == QEvent::MouseMove)
        emit pointerOverBackground();
    // The base filter's result is returned, so the frame's move events still reach the frame.
    return QWidget::eventFilter(watched, event);
}

void frmAttendance::mouseMoveEvent(QMouseEvent* event)
{
    // The window has mouse tracking on, so this fires on any motion over it, not only on drags.
    emit pointerOverBackground();
    QWidget::mouseMoveEvent(event);
}

} // namespace tf
