#include "core/notice_windows.h"

#include "core/window_parts.h"
#include "core/window_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace tf {

namespace {

// Black, without a close box or a task-bar entry. The caller names the
// window it waits over as it shows it. Escape does what its close does.
void setNoticeLook(QWidget* w, const char* name)
{
    w->setObjectName(name);
    w->setWindowTitle("Tally Forge");
    w->setWindowFlags(titledWithoutButtons(Qt::Tool));
    ui::paint(w, ui::kBlack, ui::kWhite);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), w);
    escape->setAutoRepeat(false);
    QObject::connect(escape, &QShortcut::activated, w, &QWidget::close);
}

constexpr int kMessageWidth = 520;

QLabel* message(QWidget* parent, const QString& text, double points, const QColor& color)
{
    auto* l = ui::label(parent, text, points, color);
    l->setObjectName("Label1");
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setMinimumWidth(kMessageWidth);
    return l;
}

// A notice's look and its column.
QVBoxLayout* noticeColumn(QWidget* w, const char* name)
{
    setNoticeLook(w, name);
    auto* column = new QVBoxLayout(w);
    column->setContentsMargins(30, 24, 30, 24);
    column->setSpacing(24);
    return column;
}

// The same with its green message at the top.
QVBoxLayout* noticeColumn(QWidget* w, const char* name, QLabel*& label, const QString& text, double points)
{
    QVBoxLayout* column = noticeColumn(w, name);
    label = message(w, text, points, ui::kGreen);
    column->addWidget(label);
    return column;
}

// A notice goes once its button is pressed: hidden, and destroyed when
// the click is over, so that its next use starts afresh. It is not closed:
// a close stands for the scorekeeper's own request, which presses a button.
void unload(QWidget* w)
{
    w->hide();
    w->deleteLater();
}

// A button's effect, before or after its window goes; the effect is copied
// first, as the window that holds it goes.
void unloadThen(QWidget* w, std::function<void()> effect)
{
    unload(w);
    if (effect)
        effect();
}

void thenUnload(QWidget* w, std::function<void()> effect)
{
    if (effect)
        effect();
    unload(w);
}

} // namespace

void showNotice(QWidget* w, QWidget* over)
{
    waitOver(w, over);
    w->adjustSize();
    w->setFixedSize(w->sizeHint());
    showCentred(w);
}

NoticeWindows::~NoticeWindows()
{
    delete confirmation.data();
    delete box3.data();
    delete box4.data();
    delete selectTeams.data();
}

std::vector<QWidget*> NoticeWindows::waiting() const
{
    std::vector<QWidget*> shown;
    for (QWidget* w : std::initializer_list<QWidget*>{confirmation, box3, box4, selectTeams})
        if (w && w->isVisible())
            shown.push_back(w);
    return shown;
}

frmMessageBox2::frmMessageBox2()
{
    QVBoxLayout* column = noticeColumn(this, "frmMessageBox2");
    // A question may name a team: the box keeps its size for a long name.
    Label1 = ui::wrappedNameLabel(this, "Label1", 22.8, ui::kGreen, 3);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setMinimumWidth(kMessageWidth);
    column->addWidget(Label1);
    auto* buttons = new QHBoxLayout();
    cmdOK = ui::button(this, "cmdOK", "&Quit", ui::kYellow, 16.8);
    cmdCancel = ui::button(this, "cmdCancel", "&Cancel", ui::kLightRed, 16.8);
    buttons->addWidget(cmdOK);
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    column->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, [this] { unloadThen(this, onOk); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { unloadThen(this, onCancel); });
    closeActsAs(this, cmdCancel);
}

frmMessageBox3::frmMessageBox3()
{
    QVBoxLayout* column = noticeColumn(this, "frmMessageBox3", Label1, "", 22.8);
    cmdOK = ui::button(this, "cmdOK", "&OK", ui::kYellow, 16.8);
    column->addWidget(cmdOK, 0, Qt::AlignHCenter);
    connect(cmdOK, &QPushButton::clicked, this, [this] { thenUnload(this, onOk); });
    closeActsAs(this, cmdOK);
}

frmMessageBox4::frmMessageBox4()
{
    QVBoxLayout* column
        = noticeColumn(this, "frmMessageBox4", Label1, "Please Verify That the Team Names Are of the Same Type", 19.8);
    cmdOK = ui::button(this, "cmdOK", "&OK", ui::kYellow, 16.8);
    column->addWidget(cmdOK, 0, Qt::AlignHCenter);
    connect(cmdOK, &QPushButton::clicked, this, [this] { unloadThen(this, onOk); });
    closeActsAs(this, cmdOK);
}

frmMessageBoxSelectTeams::frmMessageBoxSelectTeams()
{
    QVBoxLayout* column
        = noticeColumn(this, "frmMessageBoxSelectTeams", Label1, "You must choose a home team and a visiting team", 19.8);
    auto* buttons = new QHBoxLayout();
    cmdReturn = ui::button(this, "cmdReturn", "&Return to Main Menu", ui::kYellow, 12);
    cmdOK = ui::button(this, "cmdOK", "&OK", ui::kLightBlue, 16.8);
    buttons->addWidget(onRedPanel(this, "fraReturn", cmdReturn));
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    column->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, [this] { thenUnload(this, onOk); });
    connect(cmdReturn, &QPushButton::clicked, this, [this] { unloadThen(this, onReturn); });
    closeActsAs(this, cmdReturn);
}

frmmustcreategamerosters::frmmustcreategamerosters()
{
    // It serves the entry window that asked, and stands in front of it only.
    setNoticeLook(this, "frmmustcreategamerosters");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName("Shape1");
    frame->setStyleSheet("QFrame#Shape1 { background: black; border: 10px solid rgb(255,0,0); }");
    outer->addWidget(frame);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(30, 24, 30, 24);
    column->setSpacing(14);
    auto* first = message(frame, "To show the team rosters, you must 'Create the Game Rosters'.", 22.2, ui::kYellow);
    auto* second = message(frame, "You must enter the Starters and Alternates for both teams.", 22.2, ui::kYellow);
    second->setObjectName("Label2");
    column->addWidget(first);
    column->addWidget(second);
    auto* buttons = new QHBoxLayout();
    cmdOK = ui::button(frame, "cmdOK", "OK", ui::kLightBlue, 18, false);
    cmdCreateGameRosters = ui::button(frame, "cmdCreateGameRosters", "Create Game Rosters", ui::kYellow, 18, false);
    buttons->addWidget(cmdOK);
    buttons->addStretch();
    buttons->addWidget(cmdCreateGameRosters);
    column->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::hide);
    closeActsAs(this, cmdOK);
}

} // namespace tf
