/*
 * Lays out the period-lengths window, starts its hint timer and fixes its size. The three period
 * boxes, the overtime rules and the Enter button go on the left, and the eleven overtime boxes on
 * the right. The boxes array holds the periods at 0 to 2 and the overtimes at 3 to 13, the order
 * of PeriodLengths::minutes, so showLengths and boxTexts map index for index. boxTexts returns the
 * raw texts, unparsed.
 */
#include "setup/period_lengths_window.h"

#include "core/window_parts.h"
#include "core/window_style.h"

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

constexpr int kHintIntervalMs = 3500;
const QColor kBoxColor(255, 255, 192);

// Every length box is made alike: bold Times at 22.8 points, centred, and a fixed 90 pixels wide.
QLineEdit* lengthBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFont(ui::timesFont(22.8, true));
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(90);
    box->setStyleSheet(QString("QLineEdit { background: %1; color: black; }").arg(kBoxColor.name()));
    return box;
}

// An empty name leaves the label unnamed; since the first character is tested, name must not be
// null.
QLabel* text(QWidget* parent, const QString& caption, double points, const QColor& color, const char* name = "")
{
    auto* l = ui::label(parent, caption, points, color);
    if (*name)
        l->setObjectName(name);
    return l;
}

// A green heading with the white "Use Whole Numbers" beside it.
QHBoxLayout* heading(QWidget* parent, const QString& caption, const char* name, const char* noteName)
{
    auto* line = new QHBoxLayout();
    line->addWidget(text(parent, caption, 16.8, ui::kGreen, name));
    line->addWidget(text(parent, "Use Whole Numbers", 12, ui::kWhite, noteName));
    line->addStretch();
    return line;
}

// One length: its caption, its box and "Minutes".
void addLengthRow(QGridLayout* grid, int row, QLabel* caption, QLineEdit* box)
{
    // The caption goes in column 0, the box in 1 and a "Minutes" label in 2, made with the box's
    // parent so it belongs to the same window.
    grid->addWidget(caption, row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(text(box->parentWidget(), "Minutes", 13.8, ui::kWhite), row, 2);
}

} // namespace

frmLenPer::frmLenPer(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmLenPer");
    setWindowTitle("Enter Lengths of Periods");
    // It waits over the window that opened it, which may be disabled behind it.
    setWindowFlags(titledWithoutButtons(Qt::Dialog));
    ui::paint(this, ui::kBlack, ui::kWhite);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(28, 10, 28, 16);
    outer->setSpacing(8);
    auto* title = text(this, "Enter Lengths of Periods", 36, ui::kGreen, "Label19");
    title->setFont(ui::timesFont(36, true, true));
    title->setAlignment(Qt::AlignCenter);
    outer->addWidget(title);

    auto* columns = new QHBoxLayout();
    columns->setSpacing(40);
    outer->addLayout(columns);

    // Periods 1 to 3, then the rules and the Enter button, on the left.
    auto* left = new QVBoxLayout();
    left->setSpacing(8);
    left->addLayout(heading(this, "Periods 1, 2, and 3", "Label36", "Label13"));
    auto* periods = new QGridLayout();
    periods->setVerticalSpacing(6);
    // Grid rows start at 1, leaving row 0 empty; box n goes to index n - 1.
    for (int n = 1; n <= 3; ++n) {
        QLineEdit* box = lengthBox(this, QString("txtLofPer%1").arg(n));
        boxes[static_cast<std::size_t>(n - 1)] = box;
        QString caption = QString("Length of Period %1:").arg(n);
        // The caption is named "Label1" to "Label3"; the qPrintable pointer stays valid because
        // text() uses it within this same expression.
        addLengthRow(periods, n, text(this, caption, 16.8, ui::kWhite, qPrintable(QString("Label%1").arg(n))), box);
    }
    left->addLayout(periods);
    left->addSpacing(12);
    auto* separately = text(this, "Set up the overtimes separately...and...one at a time.", 13.8, ui::kGreen, "Label18");
    separately->setWordWrap(true);
    left->addWidget(separately);
    auto* warning = text(this, "DO NOT set up any overtime until it is actually needed.", 13.8, ui::kBlack, "Label29");
    warning->setWordWrap(true);
    ui::paint(warning, ui::kWhite, ui::kBlack);
    warning->setContentsMargins(6, 4, 6, 4);
    left->addWidget(warning);
    left->addStretch();
    cmdEnter = ui::button(this, "cmdEnter", "&OK/Enter", ui::kYellow, 19.8);
    left->addWidget(onRedPanel(this, "fraEnter", cmdEnter));
    auto* saved = text(this, "Automatically Saved", 12, ui::kYellow, "Label20");
    saved->setAlignment(Qt::AlignCenter);
    left->addWidget(saved);
    columns->addLayout(left);

    // The eleven overtimes on the right.
    auto* right = new QVBoxLayout();
    right->setSpacing(4);
    right->addLayout(heading(this, "Overtimes:", "Label37", "Label28"));
    auto* overtimes = new QGridLayout();
    overtimes->setVerticalSpacing(3);
    for (int n = 1; n <= 11; ++n) {
        QLineEdit* box = lengthBox(this, QString("txtLofOT%1").arg(n));
        // Overtime n goes to index n + 2, so OT1 is index 3 and OT11 index 13; these captions get
        // no name.
        boxes[static_cast<std::size_t>(n + 2)] = box;
        addLengthRow(overtimes, n, text(this, QString("OT%1:").arg(n), 16.8, ui::kWhite), box);
    }
    right->addLayout(overtimes);
    columns->addLayout(right);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(kHintIntervalMs);
    // The timer runs from construction at 3.5-second intervals, and nothing in this class handles
    // its timeouts.
    Timer1->start();
    // Taken last, after every widget is in place, so that the fixed size fits the whole layout and
    // the window cannot be resized.
    setFixedSize(sizeHint());
}

void frmLenPer::showLengths(const PeriodLengths& lengths)
{
    for (int i = 0; i < PeriodLengths::kCount; ++i)
        boxes[static_cast<std::size_t>(i)]->setText(QString::number(lengths.minutes[static_cast<std::size_t>(i)]));
}

std::array<std::string, PeriodLengths::kCount> frmLenPer::boxTexts() const
{
    std::array<std::string, PeriodLengths::kCount> texts;
    for (int i = 0; i < PeriodLengths::kCount; ++i)
        texts[static_cast<std::size_t>(i)] = boxes[static_cast<std::size_t>(i)]->text().toStdString();
    return texts;
}

} // namespace tf
