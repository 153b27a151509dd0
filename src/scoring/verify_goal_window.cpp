/*
 * Builds the goal-confirmation window. It has a heading, a two-column grid of right-aligned
 * captions beside their values (team, scorer, goal counts, assists, goal type, time, period), two
 * hat-trick pictures on the right, and a row of buttons with time controls. Values start empty,
 * and the assist-count rows and both pictures start hidden; they are public members for other code
 * to fill and show. The window connects no button itself. It only signals when the pointer is over
 * the Enter button or moves over its own background.
 */
#include "scoring/verify_goal_window.h"

#include "core/window_parts.h"
#include "core/window_style.h"
#include "scoring/entry_lists.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf {

namespace {

// Captions are smaller than the values they label. The four count lines override both sizes later.
constexpr double kCaptionPoints = 20;
constexpr double kValuePoints = 24;

// A top hat over three pucks, banded in the given colour.
QPixmap hatTrickPicture(const QColor& band)
{
    QPixmap picture(180, 150);
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(40, 40, 40));
    // The crown is drawn first and the brim ellipse second, covering the crown's bottom from y 62
    // to 70. The band then covers y 50 to 62, ending just where the brim begins.
    p.drawRect(55, 10, 70, 60);
    p.drawEllipse(QRectF(25, 62, 130, 20));
    p.setBrush(band);
    p.drawRect(55, 50, 70, 12);
    p.setBrush(QColor(20, 20, 20));
    // Pucks sit at x 30, 75 and 120, each 34 wide, so the last one ends at 154, inside the
    // 180-wide picture.
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QRectF(30 + i * 45, 92, 34, 14));
    p.setPen(QColor(255, 255, 0));
    p.setFont(ui::timesFont(16, true, true));
    // The caption fills the bottom strip from y 112 to 148, below the pucks, which end at y 106.
    p.drawText(QRect(0, 112, 180, 36), Qt::AlignCenter, "Hat Trick!");
    return picture;
}

} // namespace

frmVerifyGoal::frmVerifyGoal(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmVerifyGoal");
    setWindowFlags(frameless(Qt::Dialog));
    ui::paint(this, ui::kBlack, ui::kWhite);
    setMouseTracking(true);

    // Each helper takes the member pointer by reference, so a call both creates the label and
    // stores it in that member.
    auto caption = [this](QLabel*& member, const char* name, const QString& text, const QColor& color) {
        member = ui::label(this, text, kCaptionPoints, color);
        member->setObjectName(name);
        member->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    auto value = [this](QLabel*& member, const char* name, const QColor& color) {
        member = ui::label(this, "", kValuePoints, color);
        member->setObjectName(name);
        member->setMinimumWidth(300);
    };
    // A team's or a player's name, fitted to the room the window has for it.
    auto nameValue = [this](ui::FittingLabel*& member, const char* name, const QColor& color) {
        member = ui::named(ui::fittingLabel(this, "", kValuePoints, color), name);
        member->setMinimumWidth(300);
    };

    Label11 = ui::label(this, "Scoring For:", 30, ui::kWhite, true, true);
    Label11->setObjectName("Label11");
    caption(Label8, "Label8", "Team:", ui::kWhite);
    nameValue(lblTeam, "lblTeam", ui::kYellow);
    caption(Label9, "Label9", "Goal Scorer:", ui::kWhite);
    nameValue(lblScorer, "lblScorer", ui::kGreen);
    caption(Label12, "Label12", "Goal(s) in this game:", ui::kYellow);
    value(lblNumGoals, "lblNumGoals", ui::kYellow);
    caption(Label5, "Label5", "Goals Scored This Season (Optional):", ui::kYellow);
    value(lblSeasonTotal, "lblSeasonTotal", ui::kYellow);
    caption(Label10, "Label10", "Assist #1:", ui::kWhite);
    nameValue(lblAssist1, "lblAssist1", ui::kGreen);
    caption(Label3, "Label3", "Assist(s) in this game:", ui::kYellow);
    value(lblAssists1, "lblAssists1", ui::kYellow);
    caption(Label2, "Label2", "Assist #2:", ui::kWhite);
    nameValue(lblAssist2, "lblAssist2", ui::kGreen);
    caption(Label4, "Label4", "Assist(s) in this game:", ui::kYellow);
    value(lblAssists2, "lblAssists2", ui::kYellow);
    caption(Label1, "Label1", "Goal Type:", ui::kWhite);
    value(lblGoalType, "lblGoalType", ui::kGreen);
    caption(Label7, "Label7", "Time:", ui::kWhite);
    value(lblTime, "lblTime", ui::kGreen);
    caption(Label6, "Label6", "Period:", ui::kWhite);
    value(lblPer, "lblPer", ui::kGreen);
    // The count captions and count values get smaller fonts than the rest, replacing the sizes the
    // helpers set.
    for (QLabel* count : {Label12, Label5, Label3, Label4})
        count->setFont(ui::timesFont(15, true));
    for (QLabel* count : {lblNumGoals, lblSeasonTotal, lblAssists1, lblAssists2})
        count->setFont(ui::timesFont(18, true));
    // Hidden widgets take no room in the layout, so the assist-count rows only open up once they
    // are shown.
    Label3->hide();
    Label4->hide();
    lblAssists1->hide();
    lblAssists2->hide();

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    // Two copies of the same picture, differing only in band colour (blue and magenta). Both start
    // hidden and stack in the picture column.
    Image1->setPixmap(hatTrickPicture(QColor(0, 0, 255)));
    Image2 = new QLabel(this);
    Image2->setObjectName("Image2");
    Image2->setPixmap(hatTrickPicture(QColor(255, 0, 255)));
    Image1->hide();
    Image2->hide();

    cmdEnter = ui::button(this, "cmdEnter", "&Enter", ui::kYellow, 20);
    cmdEdit = ui::button(this, "cmdEdit", "E&dit Scoring", ui::kLightRed, 14);
    cmdCancel = ui::button(this, "cmdCancel", "&Cancel", ui::kLightRed, 14);
    cmdEndTime = ui::button(this, "cmdEndTime", "Set End of &Game Time", ui::kLightBlue, 12);
    cmdTimeOut = ui::button(this, "cmdTimeOut", "&Start Timeout Timer", ui::kLightBlue, 12);
    lblTimeOut = ui::label(this, "", 14, ui::kWhite);
    lblTimeOut->setObjectName("lblTimeOut");
    lblTimeOut->setAlignment(Qt::AlignCenter);
    lblTimeOut->setMinimumWidth(240);
    // Tracking plus this filter let hovering over Enter emit enterHovered without a press.
    cmdEnter->setMouseTracking(true);
    cmdEnter->installEventFilter(this);

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    int row = 0;
    // Each call places a caption and its value on the next row. row is captured by reference, so
    // the call order sets the row order, from team at row 0 to period at row 10.
    auto pair = [&](QLabel* c, QLabel* v) {
        grid->addWidget(c, row, 0);
        grid->addWidget(v, row, 1);
        ++row;
    };
    pair(Label8, lblTeam);
    pair(Label9, lblScorer);
    pair(Label12, lblNumGoals);
    pair(Label5, lblSeasonTotal);
    pair(Label10, lblAssist1);
    pair(Label3, lblAssists1);
    pair(Label2, lblAssist2);
    pair(Label4, lblAssists2);
    pair(Label1, lblGoalType);
    pair(Label7, lblTime);
    pair(Label6, lblPer);
    grid->setColumnStretch(1, 1);

    auto* pictures = new QVBoxLayout();
    pictures->addWidget(Image1);
    pictures->addWidget(Image2);
    pictures->addStretch(1);

    auto* body = new QHBoxLayout();
    body->addLayout(grid, 1);
    body->addLayout(pictures);

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(14);
    buttons->addWidget(ui::redPanel(this, cmdEnter));
    buttons->addWidget(cmdEdit);
    buttons->addWidget(cmdCancel);
    buttons->addStretch(1);
    auto* timeButtons = new QVBoxLayout();
    timeButtons->addWidget(cmdEndTime);
    timeButtons->addWidget(cmdTimeOut);
    timeButtons->addWidget(lblTimeOut);
    buttons->addLayout(timeButtons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 20, 30, 20);
    layout->setSpacing(12);
    layout->addWidget(Label11);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    // Keeps the window from shrinking below what the 300-pixel values and the large text need.
    setMinimumSize(1100, 760);
}

bool frmVerifyGoal::eventFilter(QObject* watched, QEvent* event)
{
    // Emits on Enter and on every move over the button, so listeners get repeated signals. The
    // event still goes on to the button.
    if (watched == cmdEnter && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter))
        emit enterHovered();
    return QWidget::eventFilter(watched, event);
}

void frmVerifyGoal::mouseMoveEvent(QMouseEvent* event)
{
    // Only moves that reach the window itself land here, and the base class still handles them.
    emit backgroundMouseMove();
    QWidget::mouseMoveEvent(event);
}

} // namespace tf
