/*
 * Builds the fair-play window: a green heading inside a red outline, three captionless groups of
 * options, and the Clear, Cancel and Continue buttons. The home and visitor options are created
 * here with empty captions. frmSignaturePad is built with only a Print button.
 */
#include "print/fair_play_window.h"

#include "core/window_parts.h"
#include "core/window_style.h"
#include "print/checklist_window.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tf {

namespace {

// A frame without caption: one group of options.
QFrame* group(QWidget* parent, double left, double top, double width, double height)
{
    // Builds a borderless black panel that serves as the parent of one group of options.
    auto* f = new QFrame(parent);
    ui::paint(f, ui::kBlack, ui::kWhite);
    return ui::place(f, left, top, width, height);
}

QFrame* shape(QWidget* parent, const char* name, const QString& look)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    // The #name selector applies the given look to this one frame only.
    f->setStyleSheet(QString("QFrame#%1 { %2 }").arg(name, look));
    return f;
}

} // namespace

frmComments::frmComments(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmComments");
    setWindowTitle("Fair Play Points");
    setWindowFlags(titledWithoutButtons());
    ui::paint(this, ui::kBlack, ui::kWhite);
    setFixedSize(ui::px(12200), ui::px(4140));

    // The outline is created before Label1, and sibling widgets created later are drawn on top.
    // Its transparent background lets the heading show inside it.
    Shape2 = ui::place(shape(this, "Shape2", "border: 4px solid rgb(255,0,0); background: transparent;"), 1440, 240,
        9372, 1332);
    Label1 = ui::place(ui::label(this, "Click on the appropriate buttons to enter Fair Play Points for each team.", 19.8,
                       ui::kGreen),
        1680, 480, 8892, 972);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);

    // Each group is the parent of its options, and Qt makes radio buttons exclusive only among
    // siblings. So Home Yes and No exclude each other but not the visitor's pair, and the left
    // option stands alone.
    QFrame* left = group(this, 120, 1680, 3375, 1455);
    optFairPlayPts = ui::place(optionButton(left, "optFairPlayPts", "Fair Play Points", 12), 120, 240, 3135, 315);
    QFrame* middle = group(this, 3600, 1680, 4212, 1455);
    optHomeYes = ui::place(optionButton(middle, "optHomeYes", QString(), 12), 120, 240, 3972, 315);
    optHomeNo = ui::place(optionButton(middle, "optHomeNo", QString(), 12), 120, 600, 3972, 315);
    QFrame* right = group(this, 8040, 1680, 3972, 1455);
    optVisitorYes = ui::place(optionButton(right, "optVisitorYes", QString(), 12), 120, 240, 3732, 315);
    optVisitorNo = ui::place(optionButton(right, "optVisitorNo", QString(), 12), 120, 600, 3732, 315);

    cmdClear = ui::place(ui::button(this, "cmdClear", "&Clear All", ui::kLightRed, 12), 3960, 3480, 1380, 528);
    cmdCancel = ui::place(ui::button(this, "cmdCancel", "Ca&ncel", ui::kLightRed, 12), 6720, 3465, 1260, 525);
    // The red band is created before cmdReturn, so the button is drawn over it and a rim of about
    // 120 twips shows around it.
    Shape1 = ui::place(shape(this, "Shape1", "background: rgb(255,0,0); border: none;"), 9360, 3360, 1932, 732);
    cmdReturn = ui::place(ui::button(this, "cmdReturn", "&Continue", ui::kYellow, 13.8), 9480, 3480, 1695, 495);
}

frmSignaturePad::frmSignaturePad(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmSignaturePad");
    setWindowFlags(frameless()); // never shown: only its button is pressed, from code
    cmdReturn = ui::button(this, "cmdReturn", "&Print", ui::kYellow);
}

} // namespace tf
