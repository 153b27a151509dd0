#include "app/main_window.h"

#include "app/window_style.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tf {

namespace {
constexpr int kClockIntervalMs = 100;
} // namespace

frmMain::frmMain(const Clock& clock, QWidget* parent) : QWidget(parent), clock_(clock)
{
    setObjectName("frmMain");
    setWindowTitle("Tally Forge");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui::paint(this, ui::kBlue, ui::kWhite);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    Label4 = ui::label(this,
        "If you need to reset the resolution of your computer's screen, click here to 'End'.", 10.8,
        ui::kWhite);
    Label4->setObjectName("Label4");
    Label4->installEventFilter(this);
    top->addWidget(Label4, 0, Qt::AlignTop);
    top->addStretch();

    auto* namePanel = new QWidget(this);
    namePanel->setObjectName("Shape1");
    namePanel->setStyleSheet(
        "QWidget#Shape1 { background: rgb(205,240,250); border: 5px solid rgb(192,0,192); border-radius: 18px; }");
    auto* nameColumn = new QVBoxLayout(namePanel);
    auto* nameRow = new QHBoxLayout();
    nameRow->addWidget(ui::label(namePanel, "Tally", 48, ui::kRed, true, true));
    nameRow->addWidget(ui::label(namePanel, "Forge", 48, ui::kBlue, true, true));
    nameColumn->addLayout(nameRow);
    auto* slogan = ui::label(namePanel, "The Hockey Scoresheet Manager", 14.4, ui::kPurple);
    slogan->setAlignment(Qt::AlignCenter);
    nameColumn->addWidget(slogan);
    top->addWidget(namePanel);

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
    Label1->setAutoFillBackground(true);
    ui::paint(Label1, ui::kRed, ui::kWhite);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    layout->addWidget(Label1, 0, Qt::AlignHCenter);

    Label5 = ui::label(this, "Step 1:  Enter Teams", 16.8, ui::kYellow);
    Label5->setObjectName("Label5");
    layout->addWidget(Label5, 0, Qt::AlignLeft);

    auto* row = new QHBoxLayout();
    cmdTeams = ui::button(this, "cmdTeams", "&Teams ", ui::kYellow);
    row->addWidget(cmdTeams);
    row->addStretch();
    row->addWidget(ui::label(this, "Period:", 13.8, ui::kWhite));
    opt1light = ui::button(this, "opt1light", "1", ui::kGrey);
    opt2light = ui::button(this, "opt2light", "2", ui::kGrey);
    opt3light = ui::button(this, "opt3light", "3", ui::kGrey);
    optOTlight = ui::button(this, "optOTlight", "OT", ui::kGrey);
    for (QPushButton* light : {opt1light, opt2light, opt3light, optOTlight})
        row->addWidget(light);
    row->addWidget(ui::label(this, "Min:", 13.8, ui::kWhite));
    cmdmin = ui::button(this, "cmdmin", "", ui::kYellow);
    row->addWidget(cmdmin);
    cmdOvertime = ui::button(this, "cmdOvertime", "Overtime Setup", ui::kLightBlue);
    row->addWidget(cmdOvertime);
    layout->addLayout(row);
    layout->addStretch();

    auto* bottom = new QHBoxLayout();
    bottom->addStretch();
    cmdEnd = ui::button(this, "cmdEnd", "&End", ui::kYellow);
    bottom->addWidget(cmdEnd);
    layout->addLayout(bottom);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(kClockIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &frmMain::showClock);
    Timer1->start();
    showClock();
}

void frmMain::showClock()
{
    LocalDateTime now = clock_.now();
    lblTime->setText(QString::fromStdString(longTimeText(now)));
    lblDate->setText(QString::fromStdString(longDateText(now)));
}

void frmMain::showPeriod(const Session& session)
{
    QPushButton* lights[] = {opt1light, opt2light, opt3light, optOTlight};
    for (int i = 0; i < 4; ++i) {
        ui::setButtonColor(lights[i], session.lights.lit == i ? ui::kGreen : ui::kGrey);
    }
    if (session.lights.minutesCaption)
        cmdmin->setText(QString::fromStdString(*session.lights.minutesCaption));
    cmdOvertime->setText(QString::fromStdString(session.overtimeButton.caption));
    ui::setButtonColor(cmdOvertime, session.overtimeButton.yellow ? ui::kYellow : ui::kLightBlue);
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
