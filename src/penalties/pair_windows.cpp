/*
 * Builds two small blue tool windows of the penalty flow: the prompt between the two penalties of
 * a pair, and the instruction box a pair kind opens. The prompt shows a centred fitted label above
 * an OK button. The instruction box shows a title and two fitted instructions, with OK at the
 * bottom right. setBoxLook gives both the same frameless look, and both have fixed widths so their
 * wrapped texts grow downward.
 */
#include "penalties/pair_windows.h"

#include "core/window_parts.h"
#include "core/window_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf {

namespace {

// An empty, word-wrapped label whose text is set later, used for the instruction box title.
QLabel* wrapped(QWidget* parent, const char* name, double points, const QColor& color)
{
    QLabel* l = ui::label(parent, "", points, color);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

// Room for four lines each, which fills the box as it is designed.
ui::FittingLabel* instruction(QWidget* parent, const char* name)
{
    // The 4 passed to wrappedNameLabel is the four-line room the comment above names.
    ui::FittingLabel* l = ui::wrappedNameLabel(parent, name, 19.8, ui::kWhite, 4);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// Blue, without a close box or a task-bar entry; each stands in front of the
// penalty window it serves.
void setBoxLook(QWidget* w, const char* name)
{
    w->setObjectName(name);
    w->setWindowTitle("Penalties");
    w->setWindowFlags(frameless(Qt::Tool));
    ui::paint(w, ui::kBlue, ui::kWhite);
}

} // namespace

frmMessageBox1::frmMessageBox1(QWidget* parent) : QWidget(parent)
{
    setBoxLook(this, "frmMessageBox1");
    Label1 = ui::wrappedNameLabel(this, "Label1", 22.8, ui::kWhite, 4);
    Label1->setText("Enter Offsetting Penalty or Second Penalty");
    Label1->setAlignment(Qt::AlignCenter);
    cmdOK = ui::button(this, "cmdOK", "&OK", ui::kYellow, 14);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->addWidget(Label1, 1);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    // Fixed width and only a minimum height: the wrapped text sets the height when the caller runs
    // adjustSize.
    setFixedWidth(380);
    setMinimumHeight(230);
}

frmCoincidentalPenalties::frmCoincidentalPenalties(QWidget* parent) : QWidget(parent)
{
    setBoxLook(this, "frmCoincidentalPenalties");
    Label3 = wrapped(this, "Label3", 28.2, ui::kYellow);
    Label2 = instruction(this, "Label2");
    Label1 = instruction(this, "Label1");
    Command1 = ui::button(this, "Command1", "&OK", ui::kYellow, 14);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 10, 16, 12);
    layout->setSpacing(10);
    layout->addWidget(Label3);
    layout->addWidget(Label2);
    layout->addWidget(Label1);
    // The stretch takes spare height, which keeps OK at the bottom edge.
    layout->addStretch(1);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    setFixedWidth(430);
}

} // namespace tf
