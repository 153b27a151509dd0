/*
 * Builds the widgets of the main menu, the blue backdrop and the floating hint window, setting
 * their look and layout but connecting no handlers and starting no timer. The menu's constructor
 * first creates its command buttons from a table, writing each into its frmMain pointer. It then
 * nests them into titled red panels spread over three columns, below a top row holding the end
 * hint, the score line and the product name. Several buttons begin hidden or disabled. A click on
 * the end hint leaves the window only as the endHintClicked signal, raised by the event filter.
 */
#include "app/main_window.h"

#include "app/menu_look.h"
#include "core/facility.h"
#include "core/window_parts.h"
#include "core/window_style.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tf {

namespace {

// Interval given to Timer1; the constructor sets it but never starts the timer.
constexpr int kClockIntervalMs = 100;
// Interval given to Timer2, likewise set here but not started.
constexpr int kTimeoutIntervalMs = 1000;
constexpr int kMargin = 10;
constexpr int kSpacing = 5;
constexpr int kColumnSpacing = 14;
// Tallest a panel button may grow; because each panel's layout bounds the panel by its contents,
// this also caps how tall a panel can become.
constexpr int kLargestButtonHeight = 62;

// The hint window: light yellow text on blue, where the scorekeeper's eye
// falls beside the panels.
const QColor kHintText(255, 255, 128);
// Fixed size and top-left position of the hint window, in pixels, applied once in its constructor.
const QSize kHintSize(294, 165);
const QPoint kHintPlace(803, 211);

// One row of the button table in frmMain's constructor. member is the address of the frmMain
// pointer that receives the new button. An empty tooltip means none is set. points goes to
// ui::button as its last argument and is 16.8 for every row that leaves it out.
struct ButtonDesign {
    QPushButton** member;
    const char* name;
    const char* caption;
    QColor color;
    bool enabled;
    const char* tooltip;
    double points = 16.8;
};

// Creates a red panel with a centred caption and hands back its vertical layout through content
// for the caller to fill. Callers reuse a single variable for content, so each panel's widgets
// must be added before the next makePanel call overwrites it.
QFrame* makePanel(QWidget* parent, const char* name, const QString& caption, QVBoxLayout*& content)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    paintPanel(panel, ui::kRed);
    content = new QVBoxLayout(panel);
    // A panel grows with its buttons and no further.
    content->setSizeConstraint(QLayout::SetMinAndMaxSize);
    content->setContentsMargins(10, 2, 10, 8);
    content->setSpacing(kSpacing);
    auto* title = ui::label(panel, caption, 19.8, ui::kWhite);
    title->setObjectName(QString(name) + "Caption");
    title->setAlignment(Qt::AlignCenter);
    // The caption keeps its height, so any extra panel height goes to the widgets below it.
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    content->addWidget(title);
    return panel;
}

// A box with rounded corners, filled and edged in its own colours.
class RoundedBox : public QWidget {
public:
    RoundedBox(QWidget* parent, const QColor& fill, const QColor& edge) : QWidget(parent), fill_(fill), edge_(edge) {}

protected:
    // The pen is kEdge wide and straddles the outline, so the rectangle is inset by half the pen
    // to keep the whole edge inside the widget. The radius shrinks by the same half so the outer
    // curve still has radius kRadius: with 5 and 18, the inset is 2.5 and the drawn radius 15.5.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(edge_, kEdge));
        painter.setBrush(fill_);
        const qreal half = kEdge / 2.0;
        painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), kRadius - half, kRadius - half);
    }

private:
    static constexpr int kEdge = 5;
    static constexpr int kRadius = 18;
    QColor fill_;
    QColor edge_;
};

// Buttons side by side, sharing the width.
QHBoxLayout* row(std::initializer_list<QPushButton*> buttons)
{
    // The row has no parent; the layout it is later added to takes ownership of it.
    auto* line = new QHBoxLayout();
    line->setSpacing(kSpacing);
    for (QPushButton* b : buttons)
        line->addWidget(b);
    return line;
}

} // namespace

frmMain::frmMain(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmMain");
    setWindowTitle("Tally Forge");
    setWindowFlags(titledWithoutButtons(Qt::Window));
    ui::paint(this, ui::kBlue, ui::kWhite);

    const QColor lightCyan(192, 255, 255);
    const QColor magenta(255, 0, 255);
    // Each row creates one button. Only cmdTeams, cmdSOtype, cmdEnd and cmdmin start enabled; all
    // others start disabled. cmdSOtype and cmdShootout share the caption Shootout, and
    // cmdCallRemember and cmdPrint share Print Scoresheet.
    const ButtonDesign designs[] = {
        {&cmdTeams, "cmdTeams", "&Teams ", ui::kYellow, true, "Begin Here...Select the Teams playing in your game."},
        {&cmdRosters, "cmdRosters", "Team Rosters", ui::kLightBlue, false, "Create or Edit the Team Rosters"},
        {&cmdStartingLineups, "cmdStartingLineups", "Create \"Game Rosters\"", ui::kLightBlue, false, "The Official Game Rosters are required."},
        {&cmdCoaches, "cmdCoaches", "&Coaches", ui::kLightBlue, false, "Select or Enter the Names of the Coaches"},
        {&cmdOfficials, "cmdOfficials", "&Officials", ui::kLightBlue, false, "Enter or Select the Names of the Officials"},
        {&cmdRinkTimeAtt, "cmdRinkTimeAtt", "Rink/Game &Setup", ui::kLightBlue, false, "Enter the date,  name of the scorekeeper, length of periods, attendance, etc."},
        {&cmdConferences, "cmdConferences", "Scoresheet Title", ui::kLightBlue, false, "Enter the Conference, League or Tournament name."},
        {&cmdNext, "cmdNext", "Records/Opponents", ui::kLightBlue, false, "Enter the Next Opponent for Each Team and Each Team's Current Record"},
        {&cmdStats, "cmdStats", "Player Stats (Optional)", ui::kLightBlue, false, "Tool for the  P.A. Announcer...ONLY   "},
        {&cmdPenalty, "cmdPenalty", "&Penalty ", ui::kLightBlue, false, "Click here when a penalty occurs."},
        {&cmdGoalScored, "cmdGoalScored", "&Goal", ui::kLightBlue, false, "Click here when a goal is scored."},
        {&cmdCoincidental, "cmdCoincidental", "Coincidental Penalties", ui::kLightBlue, false, "Click here when coincidental penalties occur."},
        {&cmd3Penalties, "cmd3Penalties", "   &3 or More Penalties  ", ui::kLightBlue, false, "Click here when 3 or more penalties have been assessed."},
        {&cmdPenaltyShot, "cmdPenaltyShot", " Penalty Shot", ui::kLightBlue, false, "Click here when a Penalty Shot has been awarded", 13.8},
        {&cmdSOtype, "cmdSOtype", "Shootout", ui::kLightBlue, true, "Click here when a your game goes to a shoot out.", 16.2},
        {&cmdShootout, "cmdShootout", "Shootout", ui::kLightBlue, false, "Click here when a your game goes to a shoot out.", 13.8},
        {&cmdShotsOnGoal, "cmdShotsOnGoal", "SOG/Sa&ves", ui::kLightBlue, false, "Click here to enter goaltender stats....Do this after each period"},
        {&cmdScoringChances, "cmdScoringChances", "&Quality Chances/Face-offs", ui::kLightBlue, false, "Entering Quality Chances and/or Face-offs Won after each period."},
        {&cmdOvertime, "cmdOvertime", "Overtime Setup", ui::kLightBlue, false, "Click here to enter the lengh of each scheduled overtime period."},
        {&cmdDisplay, "cmdDisplay", "Ga&me Log", ui::kLightBlue, false, "Click here to view or edit any previously entered penalty or goal."},
        {&cmdPowerPlays, "cmdPowerPlays", "Po&wer Plays", ui::kLightBlue, false, "Click Here to View Penalty Summaries....and to Calculate Power Plays"},
        {&cmdForeColors, "cmdForeColors", "Text Color", ui::kLightBlue, false, "Click Here if You Would Like to Change the Color of the Background Text in This Window", 10.8},
        {&cmdBackColors, "cmdBackColors", "Back Color", ui::kLightBlue, false, "Click Here if You Would Like to Change the Color of the Backgrounds in This Window", 10.8},
        {&cmdSaveColors, "cmdSaveColors", "Sa&ve Colors", ui::kLightBlue, false, "Click Here to Save the Newly Selected Colors", 10.8},
        {&cmdPrintRosters, "cmdPrintRosters", "Print Pregame Rosters", ui::kLightBlue, false, "Click here to print the rosters that have been saved."},
        {&cmdPrintTally, "cmdPrintTally", "Print Game Wor&ksheet", ui::kLightBlue, false, "Click Here to Print a Game Worksheet...use it for Tallying SOG, Quality Chances, and Power Plays"},
        {&cmdPPR, "cmdPPR", "Print Starting Lineups", ui::kLightBlue, false, "Click here to  print the game lineups containing the officials, coaches, starters, and alternates as entered."},
        {&cmdPressReport, "cmdPressReport", " Lineups", ui::kYellow, false, "Click Here to Obtain a Printout Showing Officials, Coaches, and the Complete Game Lineups as Declared by the Coaches.", 9.6},
        {&cmdCallRemember, "cmdCallRemember", "Print Scoresheet", ui::kYellow, false, "Click here to print your Game Scoresheet to paper or as a PDF File.", 19.8},
        {&cmdPrint, "cmdPrint", "Print Scoresheet", magenta, false, "Print Game Score Sheet (also Fax if the Host Computer Has Faxing Software)", 13.2},
        {&cmdStarters, "cmdStarters", "S&how Starting Lineups", ui::kLightBlue, false, "Display the Starting Lineups for the Public Address Announcer"},
        {&cmdAnnouncements, "cmdAnnouncements", "&Announcer's Script", ui::kLightBlue, false, "Shows a 'Script' that may be read by the Arena Public Address Announcer."},
        {&cmdStartTime, "cmdStartTime", "Game Start Time", ui::kLightBlue, false, "Click Here When the Puck is Dropped to Start the Game... This Time Will Appear on the Game Scoresheet", 12},
        {&cmdEndTime, "cmdEndTime", "Game End Time", ui::kLightBlue, false, "Click Here When the Game Ends... This Time Will Appear on the Game Scoresheet. ", 12},
        {&cmdTimeOut, "cmdTimeOut", "Timeout Timer", lightCyan, false, "Click Here to Start a One-Minute Timer", 13.8},
        {&cmdStopTimer, "cmdStopTimer", "Stop Timer", ui::kRed, false, "", 13.8},
        {&cmdEnd, "cmdEnd", "&End", ui::kYellow, true, ""},
        {&cmdmin, "cmdmin", "", ui::kYellow, true, "", 10.8},
    };
    // Every pointer listed in the table is set here before any layout code below reads it. A new
    // button therefore needs a row in the table, or its pointer is still unset when the panels are
    // filled.
    for (const ButtonDesign& design : designs) {
        *design.member = ui::button(this, design.name, design.caption, design.color, design.points);
        (*design.member)->setEnabled(design.enabled);
        // Tests only the first character, so an empty tooltip leaves the button without one.
        if (*design.tooltip)
            (*design.member)->setToolTip(design.tooltip);
    }
    cmdRosters->setDefault(true);
    // These four start out of sight. A hidden widget takes no room in its layout, so its
    // neighbours fill the space until it is shown.
    cmdShootout->hide();
    cmdPressReport->hide();
    cmdPrint->hide();
    cmdStopTimer->hide();
    cmdPressReport->setFont(ui::font("MS Sans Serif", 9.6, true));
    cmdPrint->setFont(ui::font("MS Sans Serif", 13.2, true));

    // The period lights are made outside the table, so they start enabled with no tooltip;
    // together with cmdmin they are exempt from the height growth given to panel buttons near the
    // end.
    opt1light = ui::button(this, "opt1light", "1", ui::kGrey, 10.8);
    opt2light = ui::button(this, "opt2light", "2", ui::kGrey, 10.8);
    opt3light = ui::button(this, "opt3light", "3", ui::kGrey, 10.8);
    optOTlight = ui::button(this, "optOTlight", "OT", ui::kGrey, 10.8);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing);

    // Top: end hint, score line, product name.
    auto* top = new QHBoxLayout();
    // The end hint acts as a link: the pointing cursor and the event filter installed on it turn a
    // click into endHintClicked.
    Label4 = ui::label(this,
        "If you need to reset the resolution of your computer's screen, click here to 'End'.", 10.8, ui::kWhite);
    Label4->setObjectName("Label4");
    Label4->setWordWrap(true);
    // The fixed width makes the long sentence wrap onto several lines.
    Label4->setFixedWidth(210);
    Label4->setCursor(Qt::PointingHandCursor);
    Label4->installEventFilter(this);
    top->addWidget(Label4, 0, Qt::AlignTop | Qt::AlignLeft);
    top->addStretch(1);

    Label1 = ui::fittingLabel(this, "Please Enter Teams", 25.8, ui::kWhite);
    Label1->setObjectName("Label1");
    ui::paint(Label1, ui::kRed, ui::kWhite);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setLineWidth(1);
    Label1->setAlignment(Qt::AlignCenter);
    // Sized to its text while the row has room; long team names are drawn
    // smaller rather than push the menu past the screen.
    Label1->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    top->addWidget(Label1, 0, Qt::AlignVCenter);
    top->addStretch(1);

    // The product-name box. Its side margins of 18 equal the corner radius RoundedBox draws, which
    // keeps the text clear of the curves.
    Shape1 = new RoundedBox(this, ui::kLightCyan, ui::kPurple);
    Shape1->setObjectName("Shape1");
    auto* nameColumn = new QVBoxLayout(Shape1);
    nameColumn->setContentsMargins(18, 2, 18, 8);
    nameColumn->setSpacing(0);
    auto* nameRow = new QHBoxLayout();
    nameRow->setSpacing(12);
    nameRow->addStretch();
    nameRow->addWidget(ui::label(Shape1, "Tally", 48, ui::kRed, true, true));
    nameRow->addWidget(ui::label(Shape1, "Forge", 48, ui::kBlue, true, true));
    nameRow->addStretch();
    nameColumn->addLayout(nameRow);
    auto* slogan = ui::label(Shape1, "The Hockey Scoresheet Manager", 14.4, ui::kPurple);
    slogan->setAlignment(Qt::AlignCenter);
    nameColumn->addWidget(slogan);
    top->addWidget(Shape1, 0, Qt::AlignTop | Qt::AlignRight);
    layout->addLayout(top);

    // Three columns of panels, each column's panels stacked from the top.
    auto* columns = new QHBoxLayout();
    columns->setSpacing(kColumnSpacing);
    auto column = [&] {
        auto* c = new QVBoxLayout();
        c->setSpacing(kSpacing);
        columns->addLayout(c, 1);
        return c;
    };
    QVBoxLayout* left = column();
    QVBoxLayout* middle = column();
    QVBoxLayout* right = column();
    // Reset by each makePanel call below to point at the layout of the panel just made.
    QVBoxLayout* c = nullptr;

    Label5 = ui::label(this, "Step 1:  Enter Teams", 16.8, ui::kYellow);
    Label5->setObjectName("Label5");
    left->addWidget(Label5);

    // A string_view need not end in a null, so the text is built from its pointer and length.
    const std::string_view city = kFacility.cityLine;
    Label15 = ui::label(this, QString::fromUtf8(city.data(), static_cast<qsizetype>(city.size())), 10.8, ui::kWhite);
    Label15->setObjectName("Label15");
    // Created hidden and never added to a layout here.
    Label15->hide();

    fraPregame = makePanel(this, "fraPregame", "             Pregame            ", c);
    for (QPushButton* b : {cmdTeams, cmdRosters, cmdStartingLineups})
        c->addWidget(b);
    c->addLayout(row({cmdCoaches, cmdOfficials}));
    for (QPushButton* b : {cmdRinkTimeAtt, cmdConferences, cmdNext, cmdStats})
        c->addWidget(b);
    // Stretch values weigh how spare height is split within a column. Here it is 8 for Pregame
    // against 2 for Announcing, so of 100 spare pixels Pregame would take about 80, until a panel
    // reaches the maximum its layout allows.
    left->addWidget(fraPregame, 8);

    fraAnnouncing = makePanel(this, "fraAnnouncing", "     Announcing Tools    ", c);
    // An inner red frame with no margins holds the two announcer buttons; its own layout bounds
    // its size to what those buttons allow.
    auto* shape4 = new QFrame(fraAnnouncing);
    shape4->setObjectName("Shape4");
    paintBackground(shape4, ui::kRed);
    auto* shapeColumn = new QVBoxLayout(shape4);
    shapeColumn->setSizeConstraint(QLayout::SetMinAndMaxSize);
    shapeColumn->setContentsMargins(0, 0, 0, 0);
    shapeColumn->setSpacing(kSpacing);
    shapeColumn->addWidget(cmdStarters);
    shapeColumn->addWidget(cmdAnnouncements);
    c->addWidget(shape4);
    left->addWidget(fraAnnouncing, 2);
    left->addStretch(0);

    fraDuringPeriods = makePanel(this, "fraDuringPeriods", "        During Periods       ", c);
    // The period row: the Period label, lights 1 to 3 and OT, then a stretch pushing the Min label
    // and cmdmin to the right edge.
    auto* lights = new QHBoxLayout();
    lights->setSpacing(6);
    lblPeriod = ui::label(fraDuringPeriods, "Period:", 13.8, ui::kWhite);
    lblPeriod->setObjectName("lblPeriod");
    lblMin = ui::label(fraDuringPeriods, "Min:", 13.8, ui::kWhite);
    lblMin->setObjectName("lblMin");
    lights->addWidget(lblPeriod);
    for (QPushButton* b : {opt1light, opt2light, opt3light, optOTlight}) {
        // OT needs a wider button than the one-digit lights, 52 pixels against 40.
        b->setFixedWidth(b == optOTlight ? 52 : 40);
        lights->addWidget(b);
    }
    lights->addStretch();
    lights->addWidget(lblMin);
    cmdmin->setFixedWidth(52);
    lights->addWidget(cmdmin);
    c->addLayout(lights);
    c->addLayout(row({cmdPenalty, cmdGoalScored}));
    c->addWidget(cmdCoincidental);
    c->addWidget(cmd3Penalties);
    // cmdShootout is hidden, so only Penalty Shot and the visible Shootout share this row.
    c->addLayout(row({cmdPenaltyShot, cmdSOtype, cmdShootout}));
    // Stretch 5 here against 3 for Between Periods below.
    middle->addWidget(fraDuringPeriods, 5);

    fraBetweenPeriods = makePanel(this, "fraBetweenPeriods", "      Between Periods       ", c);
    for (QPushButton* b : {cmdShotsOnGoal, cmdScoringChances, cmdOvertime})
        c->addWidget(b);
    middle->addWidget(fraBetweenPeriods, 3);

    // Game times and the timeout below the panels of the periods.
    auto* times = new QVBoxLayout();
    times->setSpacing(kSpacing);
    Label6 = ui::label(this, "Start Time", 12, ui::kWhite);
    Label6->setObjectName("Label6");
    Label17 = ui::label(this, "End Time", 12, ui::kWhite);
    Label17->setObjectName("Label17");
    txtStartTime = new QLineEdit(this);
    txtStartTime->setObjectName("txtStartTime");
    txtEndTime = new QLineEdit(this);
    txtEndTime->setObjectName("txtEndTime");
    // Both time boxes get the same look: centred black text on light yellow and 130 pixels wide.
    // They start hidden, as do their labels just after.
    for (QLineEdit* box : {txtStartTime, txtEndTime}) {
        box->setFont(ui::timesFont(13.8, true));
        box->setAlignment(Qt::AlignCenter);
        QPalette colours = box->palette();
        colours.setColor(QPalette::Base, QColor(255, 255, 128));
        colours.setColor(QPalette::Text, Qt::black);
        box->setPalette(colours);
        box->setFixedWidth(130);
        box->hide();
    }
    Label6->hide();
    Label17->hide();
    // A stamped time's label and box take the place of its button.
    auto timeRow = [&](QPushButton* button, QLabel* label, QLineEdit* box) {
        auto* line = new QHBoxLayout();
        line->setSpacing(8);
        line->addWidget(button);
        line->addWidget(label);
        line->addWidget(box);
        line->addStretch();
        times->addLayout(line);
    };
    timeRow(cmdStartTime, Label6, txtStartTime);
    timeRow(cmdEndTime, Label17, txtEndTime);
    // Timeout row: the start button, then the hidden stop button and countdown label, with a
    // trailing stretch keeping them at the left.
    auto* timeout = new QHBoxLayout();
    timeout->setSpacing(12);
    timeout->addWidget(cmdTimeOut);
    timeout->addWidget(cmdStopTimer);
    lblTimeOutTimer = ui::label(this, "", 25.8, ui::kYellow);
    lblTimeOutTimer->setObjectName("lblTimeOutTimer");
    lblTimeOutTimer->setMinimumWidth(210);
    lblTimeOutTimer->hide();
    timeout->addWidget(lblTimeOutTimer);
    timeout->addStretch();
    times->addLayout(timeout);
    middle->addLayout(times);
    middle->addStretch(0);

    fraDisplays = makePanel(this, "fraDisplays", "             Displays              ", c);
    c->addLayout(row({cmdDisplay, cmdPowerPlays}));
    // A 2-pixel white rule separates the view buttons from the colour controls.
    auto* rule = new QFrame(fraDisplays);
    rule->setObjectName("Line1");
    paintBackground(rule, ui::kWhite);
    rule->setFixedHeight(2);
    c->addWidget(rule);
    lblMenuColors = ui::label(fraDisplays, "Main Menu Colors", 12, ui::kWhite);
    lblMenuColors->setObjectName("lblMenuColors");
    lblMenuColors->setAlignment(Qt::AlignCenter);
    c->addWidget(lblMenuColors);
    c->addLayout(row({cmdForeColors, cmdBackColors, cmdSaveColors}));
    right->addWidget(fraDisplays, 2);

    fraPrintouts = makePanel(this, "fraPrintouts", "           Printouts              ", c);
    for (QPushButton* b : {cmdPrintRosters, cmdPrintTally, cmdPPR, cmdPressReport})
        c->addWidget(b);
    // A green frame inside Printouts holds the two scoresheet buttons, of which only
    // cmdCallRemember shows because cmdPrint is hidden.
    auto* green = new QFrame(fraPrintouts);
    green->setObjectName("fraPrintScoresheet");
    paintBackground(green, ui::kGreen);
    auto* greenColumn = new QVBoxLayout(green);
    greenColumn->setSizeConstraint(QLayout::SetMinAndMaxSize);
    greenColumn->setContentsMargins(8, 8, 8, 8);
    greenColumn->addWidget(cmdCallRemember);
    greenColumn->addWidget(cmdPrint);
    // The Maximum vertical policy keeps the green frame from growing past its contents' height.
    green->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    c->addWidget(green);
    Label19 = ui::label(fraPrintouts,
        "To Change Printers, you must \"End\" and Reopen Tallyforge...Continue Game...", 10.2, ui::kWhite);
    Label19->setObjectName("Label19");
    Label19->setAlignment(Qt::AlignCenter);
    Label19->setWordWrap(true);
    Label19->setToolTip("If you wish to use a printer different from the last one you used you must end and restart Tallyforge.");
    c->addWidget(Label19);
    right->addWidget(fraPrintouts, 4);

    // The clock, then End, at the right.
    lblDate = ui::label(this, "", 16.8, ui::kYellow);
    lblDate->setObjectName("lblDate");
    lblTime = ui::label(this, "", 16.8, ui::kYellow);
    lblTime->setObjectName("lblTime");
    // The date and time labels start empty, centred and stacked in the right column under
    // Printouts.
    for (QLabel* l : {lblDate, lblTime}) {
        l->setAlignment(Qt::AlignCenter);
        right->addWidget(l);
    }
    right->addStretch(0);
    // End sits at the foot of the right column, aligned right and at least 160 pixels wide.
    cmdEnd->setMinimumWidth(160);
    right->addWidget(cmdEnd, 0, Qt::AlignRight);

    // Stretch 1 gives the columns all the height left after the top row.
    layout->addLayout(columns, 1);

    // The panels' buttons grow with a larger screen, up to a comfortable
    // size; their labels keep their height.
    for (QFrame* panel : {fraPregame, fraDuringPeriods, fraBetweenPeriods, fraDisplays, fraPrintouts, fraAnnouncing}) {
        // findChildren searches all descendants, so panel captions, the period and colour labels,
        // Label19, and the buttons inside the inner announcer and green frames are all included.
        for (QLabel* l : panel->findChildren<QLabel*>())
            l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        for (QPushButton* b : panel->findChildren<QPushButton*>())
            if (b != cmdmin && b != opt1light && b != opt2light && b != opt3light && b != optOTlight) {
                // Capped at kLargestButtonHeight: Pregame's eight rows of buttons stay within 8 ×
                // 62 = 496 pixels, plus caption, spacing and margins.
                b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
                b->setMaximumHeight(kLargestButtonHeight);
            }
    }

    setDefaultButton(this, cmdRosters);

    // Both timers are owned by the window and only given their intervals; nothing here connects or
    // starts them.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(kClockIntervalMs);
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(kTimeoutIntervalMs);
}

// Only a mouse release on the end hint is handled. It emits endHintClicked and returns true so the
// label does not process the event further. Every other event goes to QWidget's handler.
bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label4 && event->type() == QEvent::MouseButtonRelease) {
        emit endHintClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// A frameless window painted blue and disabled, so it takes no mouse or keyboard input while
// shown.
frmBlue::frmBlue(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmBlue");
    setWindowFlags(frameless(Qt::Window));
    ui::paint(this, ui::kBlue, ui::kWhite);
    setEnabled(false);
}

// A frameless tool window that refuses focus and shows without activating, so displaying it leaves
// focus where it was. Its size and position come from the constants above, and its single label
// wraps and centres the text.
frmRememberLevelandAge::frmRememberLevelandAge(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmRememberLevelandAge");
    setWindowFlags(frameless(Qt::Tool) | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    ui::paint(this, ui::kBlue, kHintText);
    setFixedSize(kHintSize);
    move(kHintPlace);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    Label1 = ui::label(this, "", 18, kHintText);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    layout->addWidget(Label1);
}

} // namespace tf
