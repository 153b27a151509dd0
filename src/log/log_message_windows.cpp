/*
 * Builds three frameless tool windows for the game log: a confirmation before a log is cleared, a
 * help panel listing the accepted penalty-type formats, and a red panel with three text lines and
 * three buttons. Each constructor only creates, names, colours and lays out its widgets. The
 * buttons and the labels that need text are public members, so the reactions to them are connected
 * outside these classes. The object names given here are also how the style sheets pick out
 * Shape1.
 */
#include "log/log_message_windows.h"

#include "core/window_parts.h"
#include "core/window_style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf {

frmMessageClearDisplay::frmMessageClearDisplay(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmMessageClearDisplay");
    setWindowFlags(frameless(Qt::Tool));
    ui::paint(this, ui::kBlack, ui::kGreen);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The style sheet draws an 8-pixel yellow border on Shape1. The outer layout has zero margins,
    // so that frame reaches the window's edges.
    auto* shape = new QFrame(this);
    shape->setObjectName("Shape1");
    shape->setStyleSheet("QFrame#Shape1 { background: black; border: 8px solid rgb(255,255,0); }");
    outer->addWidget(shape);
    auto* column = new QVBoxLayout(shape);
    column->setContentsMargins(36, 28, 36, 28);
    column->setSpacing(20);
    Label1 = ui::named(ui::label(shape, "Are you sure you wish to clear the Game Log?", 24, ui::kGreen), "Label1");
    Label1->setAlignment(Qt::AlignCenter);
    cmdClear = ui::button(shape, "cmdClear", "&Clear Game Log", ui::kLightBlue, 12);
    cmdCancel = ui::button(shape, "cmdCancel", "DO &NOT Clear Log", ui::kLightBlue, 12);
    // Stretches on both sides centre the two buttons, with a fixed 30-pixel gap between them.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdClear);
    buttons->addSpacing(30);
    buttons->addWidget(cmdCancel);
    buttons->addStretch(1);
    column->addWidget(Label1);
    column->addLayout(buttons);
}

frmPenaltyHelp::frmPenaltyHelp(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmPenaltyHelp");
    setWindowFlags(frameless(Qt::Tool));
    ui::paint(this, ui::kBlue, ui::kWhite);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 18, 24, 18);
    column->setSpacing(10);

    // setAutoFillBackground is needed for the palette's yellow background to be painted behind the
    // red heading text.
    auto* heading = ui::named(ui::label(this, "Penalty \"Type\" Formatting Error", 20, ui::kRed), "Label1");
    heading->setAlignment(Qt::AlignCenter);
    heading->setAutoFillBackground(true);
    ui::paint(heading, ui::kYellow, ui::kRed);
    column->addWidget(heading);
    column->addWidget(ui::named(ui::label(this, "All penalties 'MUST' conform to one of the following formats:", 14,
                                ui::kWhite),
        "Label2"));

    // Both helpers create labels on the help window itself; heading2 differs only by a smaller,
    // yellow, underlined font.
    auto example = [this](const char* name, const char* text) {
        return ui::named(ui::label(this, text, 14, ui::kWhite), name);
    };
    auto heading2 = [this](const char* name, const char* text) {
        QLabel* l = ui::named(ui::label(this, text, 13, ui::kYellow), name);
        QFont f = l->font();
        f.setUnderline(true);
        l->setFont(f);
        return l;
    };
    // The left column holds the timed penalty examples and, from row 4, the misconduct-only
    // heading and its example. The right column starts with its own heading at row 0 and lists
    // game misconducts, disqualifications and ejections below it.
    auto* examples = new QGridLayout;
    examples->setHorizontalSpacing(40);
    examples->setVerticalSpacing(4);
    examples->addWidget(example("Label8", "Holding (2)"), 0, 0);
    examples->addWidget(example("Label4", "Boarding (5)"), 1, 0);
    examples->addWidget(example("Label5", "ChkngBehind (2 + 10)"), 2, 0);
    examples->addWidget(example("Label6", "Fighting (5 + GMC)"), 3, 0);
    examples->addWidget(heading2("Label10", "10 Minute Misconduct Only"), 4, 0);
    examples->addWidget(example("Label3", "10 MinMiscnd (0+10)"), 5, 0);
    examples->addWidget(heading2("Label12", "Game Misconducts and Disqualifications (Only)"), 0, 1);
    examples->addWidget(example("Label7", "GmMiscndct (0 + GMC)"), 1, 1);
    examples->addWidget(example("Label9", "Game DQ (0 + GDQ)"), 2, 1);
    examples->addWidget(example("Label15", "Game EJ (0 + GEJ)"), 3, 1);
    column->addLayout(examples);

    // A 5-pixel red bar separates the examples from the rules below it.
    auto* line = new QFrame(this);
    line->setObjectName("Line1");
    line->setFixedHeight(5);
    line->setStyleSheet("background: rgb(255,0,0);");
    column->addWidget(line);
    const std::pair<const char*, const char*> notes[] = {
        {"Label13", "Parenthesis  ( ) must follow the 'Type of Penalty'...  ...enclosing the length of the penalty."},
        {"Label11", "A  0,1.5, 2, or 5 must always be within the parenthesis to show the amount time the \"TEAM\" "
                    "has been penalized."},
        {"Label16", "A double minor (4) must be entered as two separate (2) minute minor penalties."},
        {"Label14", "A formatting error can cause a run-time error!!"},
    };
    // Word wrap lets the long rules break across lines inside the fixed 640-pixel width set at the
    // end.
    for (auto [name, text] : notes) {
        QLabel* note = ui::named(ui::label(this, text, 13, ui::kYellow), name);
        note->setWordWrap(true);
        column->addWidget(note);
    }

    cmdreset = new QPushButton("Clear Last Entry to Reset", this);
    cmdreset->setObjectName("cmdreset");
    ui::setButtonColor(cmdreset, ui::kLightBlue);
    cmdOK = new QPushButton("&OK", this);
    cmdOK->setObjectName("cmdOK");
    ui::setButtonColor(cmdOK, ui::kYellow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdreset);
    buttons->addSpacing(30);
    buttons->addWidget(cmdOK);
    buttons->addStretch(1);
    column->addLayout(buttons);
    // Only the width is fixed; the height follows the layout, which grows as the notes wrap.
    setFixedWidth(640);
}

frmverifyTimes::frmverifyTimes(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmverifyTimes");
    setWindowFlags(frameless(Qt::Tool));
    ui::paint(this, ui::kRed, ui::kWhite);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(18, 14, 18, 14);
    row->setSpacing(18);

    auto* lines = new QVBoxLayout;
    auto line = [this](const char* name) {
        // Each line starts empty for its callers to fill; it is centred and wraps so that longer
        // text stays inside the window's fixed size.
        QLabel* l = ui::named(ui::label(this, "", 16.8, ui::kWhite), name);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        return l;
    };
    Label2 = line("Label2");
    label1 = line("label1");
    Label3 = line("Label3");
    lines->addWidget(Label2);
    lines->addWidget(label1);
    // The stretch holds Label2 and label1 at the top and pushes Label3 to the bottom of the text
    // column.
    lines->addStretch(1);
    lines->addWidget(Label3);
    // Stretch factor 1 gives all spare width to the text column, while the buttons stack on the
    // right at their natural width.
    row->addLayout(lines, 1);

    auto* buttons = new QVBoxLayout;
    cmdfixed = ui::button(this, "cmdfixed", "&Have Repaired", ui::kLightBlue, 12);
    cmdReturn = ui::button(this, "cmdReturn", "&OK", ui::kLightBlue, 12);
    Command1 = ui::button(this, "Command1", "&Hide", ui::kLightBlue, 12);
    buttons->addWidget(cmdfixed);
    buttons->addWidget(cmdReturn);
    buttons->addWidget(Command1);
    row->addLayout(buttons);
    // Wider and taller than its 11280 x 2208 twips, so the longest texts fit on two lines.
    setFixedSize(960, 210);
}

} // namespace tf
