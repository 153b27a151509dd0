/*
 * Builds the red warning window for shots and saves. The left column holds the check's message and
 * the saves equation. The right column holds a white caution box above the Ignore and OK buttons.
 * Nothing here connects signals or sets Label1's text; other code fills and wires the public
 * fields.
 */
#include "scoring/verify_saves_window.h"

#include "core/window_parts.h"
#include "core/window_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf {

namespace {

// Narrow enough that the equation takes a line of its own.
constexpr int kMessageWidth = 620;

} // namespace

frmverifySaves::frmverifySaves(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmverifySaves");
    setWindowFlags(frameless(Qt::Tool));
    ui::paint(this, ui::kRed, ui::kWhite);

    // Room for the longest message with the sample teams' names.
    Label1 = ui::wrappedNameLabel(this, "Label1", 16.8, ui::kWhite, 3);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFixedWidth(kMessageWidth);
    // The runs of blanks, wrapped at the fixed width, push the equation sentence onto a line of
    // its own; changing the width or the font size can undo that.
    lblequation = ui::label(this,
        "The number of goals scored is shown above each period." + QString(17, ' ') + "SOG - Goals Scored = Saves."
            + QString(21, ' '),
        16.8, ui::kWhite);
    lblequation->setObjectName("lblequation");
    lblequation->setWordWrap(true);
    lblequation->setFixedWidth(kMessageWidth);

    Shape1 = new QFrame(this);
    Shape1->setObjectName("Shape1");
    // The #Shape1 selector keeps the border and white background off the labels inside the box,
    // which as QLabels are QFrames too and would match a plain QFrame rule.
    Shape1->setStyleSheet("QFrame#Shape1 { background: white; border: 3px solid black; }");
    Label3 = ui::label(Shape1, "Caution...", 19.8, ui::kRed);
    Label3->setObjectName("Label3");
    Label2 = ui::label(Shape1, "Your data will NOT be SAVED if you \"Ignore\".", 13.8, ui::kRed);
    Label2->setObjectName("Label2");
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Label2->setFixedWidth(240);
    auto* caution = new QVBoxLayout(Shape1);
    caution->setContentsMargins(12, 8, 12, 8);
    caution->addWidget(Label3, 0, Qt::AlignCenter);
    caution->addWidget(Label2);

    Command1 = ui::button(this, "Command1", "&Ignore", ui::kLightBlue, 14);
    cmdReturn = ui::button(this, "cmdReturn", "&OK", ui::kLightBlue, 14);

    auto* text = new QVBoxLayout();
    text->addWidget(Label1);
    text->addWidget(lblequation);
    text->addStretch(1);
    auto* right = new QVBoxLayout();
    right->addWidget(Shape1);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(Command1);
    buttons->addWidget(cmdReturn);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(20);
    // The text column takes all spare width through its stretch of 1, so the caution box and the
    // buttons keep their natural size.
    layout->addLayout(text, 1);
    layout->addLayout(right);
}

} // namespace tf
