#include "app/main_window.h"

#include "app/window_style.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tf {

namespace {

constexpr int kClockIntervalMs = 100;
constexpr int kTimeoutIntervalMs = 1000;

struct ButtonSpec {
    QPushButton** member;
    const char* name;
    const char* caption;
    QColor color;
    bool enabled;
    const char* tooltip;
    double points = 16.8;
};

QFrame* makePanel(QWidget* parent, const char* name, const QString& caption, QVBoxLayout*& content)
{
    // A red panel on a slightly larger white one, which shows as a border.
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setStyleSheet(QString("QFrame#%1 { background: rgb(255,0,0); border: 3px solid white; }").arg(name));
    content = new QVBoxLayout(panel);
    content->setContentsMargins(10, 6, 10, 10);
    content->setSpacing(6);
    auto* title = ui::label(panel, caption, 19.8, ui::kWhite);
    title->setObjectName(QString(name) + "Caption");
    title->setAlignment(Qt::AlignCenter);
    content->addWidget(title);
    return panel;
}

} // namespace

frmMain::frmMain(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmMain");
    setWindowTitle("Tally Forge");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui::paint(this, ui::kBlue, ui::kWhite);

    const QColor lightCyan(192, 255, 255);
    const QColor magenta(255, 0, 255);
    const ButtonSpec specs[] = {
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
    for (const ButtonSpec& spec : specs) {
        *spec.member = ui::button(this, spec.name, spec.caption, spec.color, spec.points);
        (*spec.member)->setEnabled(spec.enabled);
        if (*spec.tooltip)
            (*spec.member)->setToolTip(spec.tooltip);
    }
    cmdRosters->setDefault(true);
    cmdShootout->hide();
    cmdPressReport->hide();
    cmdPrint->hide();
    cmdStopTimer->hide();

    opt1light = ui::button(this, "opt1light", "1", ui::kGrey, 10.8);
    opt2light = ui::button(this, "opt2light", "2", ui::kGrey, 10.8);
    opt3light = ui::button(this, "opt3light", "3", ui::kGrey, 10.8);
    optOTlight = ui::button(this, "optOTlight", "OT", ui::kGrey, 10.8);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);

    // Top: end hint, product name, clock.
    auto* top = new QHBoxLayout();
    Label4 = ui::label(this,
        "If you need to reset the resolution of your computer's screen, click here to 'End'.", 10.8, ui::kWhite);
    Label4->setObjectName("Label4");
    Label4->setWordWrap(true);
    Label4->setMaximumWidth(380);
    Label4->installEventFilter(this);
    top->addWidget(Label4, 0, Qt::AlignTop);
    top->addStretch();

    Shape1 = new QWidget(this);
    Shape1->setObjectName("Shape1");
    Shape1->setStyleSheet(
        "QWidget#Shape1 { background: rgb(205,240,250); border: 5px solid rgb(192,0,192); border-radius: 18px; }");
    auto* nameColumn = new QVBoxLayout(Shape1);
    auto* nameRow = new QHBoxLayout();
    nameRow->addWidget(ui::label(Shape1, "Tally", 48, ui::kRed, true, true));
    nameRow->addWidget(ui::label(Shape1, "Forge", 48, ui::kBlue, true, true));
    nameColumn->addLayout(nameRow);
    auto* slogan = ui::label(Shape1, "The Hockey Scoresheet Manager", 14.4, ui::kPurple);
    slogan->setAlignment(Qt::AlignCenter);
    nameColumn->addWidget(slogan);
    top->addWidget(Shape1);
    top->addStretch();

    auto* clockColumn = new QVBoxLayout();
    lblDate = ui::label(this, "", 16.8, ui::kYellow);
    lblDate->setObjectName("lblDate");
    lblTime = ui::label(this, "", 16.8, ui::kYellow);
    lblTime->setObjectName("lblTime");
    for (QLabel* l : {lblDate, lblTime}) {
        l->setAlignment(Qt::AlignCenter);
        clockColumn->addWidget(l);
    }
    top->addLayout(clockColumn);
    layout->addLayout(top);

    Label1 = ui::label(this, "Please Enter Teams", 25.8, ui::kWhite);
    Label1->setObjectName("Label1");
    ui::paint(Label1, ui::kRed, ui::kWhite);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    layout->addWidget(Label1, 0, Qt::AlignHCenter);

    Label5 = ui::label(this, "Step 1:  Enter Teams", 16.8, ui::kYellow);
    Label5->setObjectName("Label5");
    layout->addWidget(Label5, 0, Qt::AlignLeft);

    // The six panels, in two rows of three.
    auto* grid = new QGridLayout();
    grid->setSpacing(12);
    QVBoxLayout* c = nullptr;

    fraPregame = makePanel(this, "fraPregame", "             Pregame            ", c);
    for (QPushButton* b : {cmdTeams, cmdRosters, cmdStartingLineups, cmdCoaches, cmdOfficials,
             cmdRinkTimeAtt, cmdConferences, cmdNext, cmdStats})
        c->addWidget(b);
    c->addStretch();
    grid->addWidget(fraPregame, 0, 0, 2, 1);

    fraDuringPeriods = makePanel(this, "fraDuringPeriods", "        During Periods       ", c);
    auto* lights = new QHBoxLayout();
    lblPeriod = ui::label(fraDuringPeriods, "Period:", 13.8, ui::kWhite);
    lblMin = ui::label(fraDuringPeriods, "Min:", 13.8, ui::kWhite);
    lights->addWidget(lblPeriod);
    for (QPushButton* b : {opt1light, opt2light, opt3light, optOTlight})
        lights->addWidget(b);
    lights->addWidget(lblMin);
    lights->addWidget(cmdmin);
    c->addLayout(lights);
    auto* penaltyGoal = new QHBoxLayout();
    penaltyGoal->addWidget(cmdPenalty);
    penaltyGoal->addWidget(cmdGoalScored);
    c->addLayout(penaltyGoal);
    c->addWidget(cmdCoincidental);
    c->addWidget(cmd3Penalties);
    auto* shots = new QHBoxLayout();
    shots->addWidget(cmdPenaltyShot);
    shots->addWidget(cmdSOtype);
    shots->addWidget(cmdShootout);
    c->addLayout(shots);
    c->addStretch();
    grid->addWidget(fraDuringPeriods, 0, 1);

    fraBetweenPeriods = makePanel(this, "fraBetweenPeriods", "      Between Periods       ", c);
    for (QPushButton* b : {cmdShotsOnGoal, cmdScoringChances, cmdOvertime})
        c->addWidget(b);
    c->addStretch();
    grid->addWidget(fraBetweenPeriods, 0, 2);

    fraDisplays = makePanel(this, "fraDisplays", "             Displays              ", c);
    auto* displays = new QHBoxLayout();
    displays->addWidget(cmdDisplay);
    displays->addWidget(cmdPowerPlays);
    c->addLayout(displays);
    auto* rule = new QFrame(fraDisplays);
    rule->setFrameShape(QFrame::HLine);
    rule->setStyleSheet("background: white; border: none;");
    rule->setFixedHeight(2);
    c->addWidget(rule);
    lblMenuColors = ui::label(fraDisplays, "Main Menu Colors", 12, ui::kWhite);
    lblMenuColors->setAlignment(Qt::AlignCenter);
    c->addWidget(lblMenuColors);
    auto* colors = new QHBoxLayout();
    for (QPushButton* b : {cmdForeColors, cmdBackColors, cmdSaveColors})
        colors->addWidget(b);
    c->addLayout(colors);
    c->addStretch();
    grid->addWidget(fraDisplays, 1, 1);

    fraPrintouts = makePanel(this, "fraPrintouts", "           Printouts              ", c);
    for (QPushButton* b : {cmdPrintRosters, cmdPrintTally, cmdPPR, cmdPressReport})
        c->addWidget(b);
    auto* green = new QFrame(fraPrintouts);
    green->setObjectName("fraPrintScoresheet");
    green->setStyleSheet("QFrame#fraPrintScoresheet { background: rgb(0,255,0); border: none; }");
    auto* greenColumn = new QVBoxLayout(green);
    greenColumn->addWidget(cmdCallRemember);
    greenColumn->addWidget(cmdPrint);
    Label19 = ui::label(green, "To Change Printers, you must \"End\" and Reopen Tallyforge...Continue Game...", 10.2, ui::kWhite);
    Label19->setObjectName("Label19");
    Label19->setAlignment(Qt::AlignCenter);
    Label19->setWordWrap(true);
    Label19->setToolTip("If you wish to use a printer different from the last one you used you must end and restart Tallyforge.");
    greenColumn->addWidget(Label19);
    c->addWidget(green);
    c->addStretch();
    grid->addWidget(fraPrintouts, 1, 2);

    fraAnnouncing = makePanel(this, "fraAnnouncing", "     Announcing Tools    ", c);
    c->addWidget(cmdStarters);
    c->addWidget(cmdAnnouncements);
    c->addStretch();
    grid->addWidget(fraAnnouncing, 2, 0);

    // Game times and timeout beside the announcing tools.
    auto* times = new QGridLayout();
    lblStartTime = ui::label(this, "Start Time", 12, ui::kWhite);
    lblEndTime = ui::label(this, "End Time", 12, ui::kWhite);
    txtStartTime = new QLineEdit(this);
    txtStartTime->setObjectName("txtStartTime");
    txtEndTime = new QLineEdit(this);
    txtEndTime->setObjectName("txtEndTime");
    for (QLineEdit* box : {txtStartTime, txtEndTime}) {
        box->setFont(ui::timesFont(13.8, true));
        box->setAlignment(Qt::AlignCenter);
        box->setStyleSheet("QLineEdit { background: rgb(255,255,128); color: black; }");
        box->setMaximumWidth(150);
        box->hide();
    }
    lblStartTime->hide();
    lblEndTime->hide();
    times->addWidget(cmdStartTime, 0, 0);
    times->addWidget(lblStartTime, 0, 1);
    times->addWidget(txtStartTime, 0, 2);
    times->addWidget(cmdEndTime, 1, 0);
    times->addWidget(lblEndTime, 1, 1);
    times->addWidget(txtEndTime, 1, 2);
    times->addWidget(cmdTimeOut, 2, 0);
    times->addWidget(cmdStopTimer, 2, 0);
    lblTimeOutTimer = ui::label(this, "", 25.8, ui::kYellow);
    lblTimeOutTimer->setObjectName("lblTimeOutTimer");
    lblTimeOutTimer->hide();
    times->addWidget(lblTimeOutTimer, 2, 1, 1, 2);
    grid->addLayout(times, 2, 1);

    auto* endBox = new QVBoxLayout();
    endBox->addStretch();
    endBox->addWidget(cmdEnd, 0, Qt::AlignRight);
    grid->addLayout(endBox, 2, 2);

    grid->addWidget(fraBetweenPeriods, 0, 2);
    layout->addLayout(grid);
    layout->addStretch();

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(kClockIntervalMs);
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(kTimeoutIntervalMs);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label4 && event->type() == QEvent::MouseButtonRelease) {
        emit endHintClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tf
