/*
 * Builds the widgets of the printing checklist and of its two help windows, and no behaviour
 * beyond that. Every position and size passed to ui::place and ui::px is in twips. Picture2 shows
 * this: it is given 151 and 25 times ui::kTwipsPerPixel so that it matches its 151 by 25 pixel
 * picture. The file's small helpers make the labels, time boxes, frames and bars that the
 * constructors place. paintOption, optionButton, paintOptionCaption, setCaptionColor and
 * captionColor are exported so that other code can build options and recolour captions. The
 * checklist passes its pointer moves on through the pointerMoved signal.
 */
#include "print/checklist_window.h"

#include "core/window_parts.h"
#include "core/window_style.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace tf {

namespace {

// The background of the time boxes. The two light colours below are used only for the PDF-names
// button and the End button.
const QColor kBoxYellow(255, 255, 128);
const QColor kLightGreen(192, 255, 192);
const QColor kLightCyan(192, 255, 255);
// A title bar without buttons, plus the hint for a fixed-size dialog frame. The checklist also
// calls setFixedSize, so it cannot be resized by dragging either.
const Qt::WindowFlags kFixedDialog = titledWithoutButtons() | Qt::MSWindowsFixedSizeDialogHint;

// A label sized to its text at the given place.
QLabel* textLabel(QWidget* parent, const char* name, const QString& text, double points, const QColor& color,
    double left, double top, bool italic = false)
{
    // These labels are always bold. The label is moved before adjustSize, so the caller chooses
    // only where it goes and its text decides its size.
    QLabel* l = ui::label(parent, text, points, color, true, italic);
    l->setObjectName(name);
    l->move(ui::px(left), ui::px(top));
    l->adjustSize();
    return l;
}

// A label of fixed size whose text wraps.
QLabel* wrapLabel(QWidget* parent, const char* name, const QString& text, double points, const QColor& color,
    bool bold, double left, double top, double width, double height)
{
    QLabel* l = ui::label(parent, text, points, color, bold);
    l->setObjectName(name);
    // Because the text wraps and is aligned top-left inside a box of fixed size, it starts at the
    // box's top whatever height the caller gives.
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return ui::place(l, left, top, width, height);
}

// Builds a bold Times box with centred black text on pale yellow. It is left unplaced, so the
// caller's ui::place sets its geometry.
QLineEdit* timeBox(QWidget* parent, const char* name, double points)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFont(ui::timesFont(points, true));
    box->setAlignment(Qt::AlignCenter);
    ui::paint(box, kBoxYellow, ui::kBlack);
    return box;
}

// Builds a 12-point bold check box with a cyan caption on black, through the same palette rules as
// the options.
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    c->setFont(ui::timesFont(12, true));
    paintOption(c, ui::kBlack, ui::kCyan);
    return c;
}

// margin-top leaves room above the border for the 19.8-point caption, which sits 8 pixels in from
// the left. The #name selector limits both rules to this one group box.
QGroupBox* frame(QWidget* parent, const char* name, const QString& caption)
{
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    f->setFont(ui::timesFont(19.8, true, true));
    ui::paint(f, ui::kBlack, ui::kYellow);
    // Set once: a style sheet set again on each flash would repolish the
    // options inside and wipe the colours that show the one chosen.
    f->setStyleSheet(QString("QGroupBox#%1 { border: 1px solid rgb(192,192,192); margin-top: 18px; }"
                             "QGroupBox#%1::title { subcontrol-origin: margin; left: 8px; }")
                         .arg(name));
    return f;
}

// Builds a plain filled rectangle. It serves as the yellow rules and as the red band that shows
// round the Print button.
QFrame* bar(QWidget* parent, const char* name, const QColor& color)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setStyleSheet(QString("QFrame#%1 { background: %2; border: none; }").arg(name, color.name()));
    return f;
}

// A sample address of a scoresheet, as a browser's address bar shows it,
// drawn so that the user name lies under the marks the design puts over it
// (from 168 pixels in); no real address.
QPixmap addressPicture()
{
    // The picture is drawn at its pixel size and has no scaling applied.
    QPixmap picture(455, 27);
    picture.fill(ui::kWhite);
    QPainter painter(&picture);
    painter.setPen(QColor(128, 128, 128));
    // With a one-pixel pen, drawRect covers one pixel more than the width and height given, so 454
    // by 26 traces the outermost pixels of the 455 by 27 picture.
    painter.drawRect(0, 0, 454, 26);
    painter.setPen(ui::kBlack);
    painter.setFont(ui::font("MS Sans Serif", 9));
    // The prefix is right-aligned in the box from 4 to 166, so it ends just short of 168. The name
    // is centred in 168 to 225, and the tail starts at 227.
    painter.drawText(QRect(4, 0, 162, 27), Qt::AlignVCenter | Qt::AlignRight, "http://(web site)/scoresheets/");
    painter.drawText(QRect(168, 0, 57, 27), Qt::AlignCenter, "username");
    painter.drawText(QRect(227, 0, 224, 27), Qt::AlignVCenter | Qt::AlignLeft, "/WLFatMR1203.pdf");
    return picture;
}

// The PDF name alone.
QPixmap pdfNamePicture()
{
    // Builds a 151 by 25 picture, the same size given to Picture2, so the label shows it whole and
    // unscaled.
    QPixmap picture(151, 25);
    picture.fill(ui::kWhite);
    QPainter painter(&picture);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(0, 0, 150, 24);
    painter.setPen(ui::kBlack);
    painter.setFont(ui::font("MS Sans Serif", 9, true));
    painter.drawText(QRect(0, 0, 151, 25), Qt::AlignCenter, "WLFatMR1203");
    return picture;
}

} // namespace

// Window and Button take the background and WindowText takes the caption. Base and Text stay white
// and black, since those are the roles the indicator is drawn in.
void paintOption(QAbstractButton* option, const QColor& background, const QColor& caption)
{
    QPalette palette = option->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Button, background);
    palette.setColor(QPalette::Base, ui::kWhite);
    palette.setColor(QPalette::Text, ui::kBlack);
    palette.setColor(QPalette::WindowText, caption);
    option->setPalette(palette);
    // Child widgets do not fill their background by default, so without this call the Window
    // colour would not show behind the option.
    option->setAutoFillBackground(true);
}

QRadioButton* optionButton(QWidget* parent, const char* name, const QString& caption, double points)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    o->setFont(ui::timesFont(points, true));
    paintOption(o, ui::kBlack, ui::kWhite);
    return o;
}

// Only the caption role changes, so the background that paintOption set stays as it was.
void paintOptionCaption(QRadioButton* option, const QColor& caption)
{
    QPalette palette = option->palette();
    palette.setColor(QPalette::WindowText, caption);
    option->setPalette(palette);
}

// The colour changes through the palette alone, so a flash can call this every tick without
// touching the style sheet that frame() set.
void setCaptionColor(QGroupBox* frame, const QColor& color)
{
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, color);
    frame->setPalette(palette);
}

// Reads back the colour that setCaptionColor or ui::paint last gave the caption, which lets a
// caller tell which flash state is showing.
QColor captionColor(const QGroupBox* frame) { return frame->palette().color(QPalette::WindowText); }

// Builds the checklist's controls in its fixed layout and connects nothing. Objects are named like
// their members, so they can be found by name.
frmRemember::frmRemember(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmRemember");
    setWindowTitle("Printing Checklist");
    setWindowFlags(kFixedDialog);
    ui::paint(this, ui::kBlack, ui::kWhite);
    setFixedSize(ui::px(11000), ui::px(8940));
    // With mouse tracking on, moves arrive even when no button is held. Without it, mouseMoveEvent
    // and so pointerMoved would fire only while dragging.
    setMouseTracking(true);

    Label5 = textLabel(this, "Label5", "Printing Checklist", 48, ui::kGreen, 240, 120, true);

    Label6 = textLabel(this, "Label6", "Game Start Time", 12, ui::kWhite, 708, 1440);
    txtStartTime = ui::place(timeBox(this, "txtStartTime", 13.8), 972, 1860, 1260, 420);
    cmdStartTime = ui::place(ui::button(this, "cmdStartTime", "Set Start Time", ui::kLightBlue, 13.8), 528, 1764, 2136, 612);
    Label17 = textLabel(this, "Label17", "Game End Time", 12, ui::kWhite, 3072, 1440);
    txtEndTime = ui::place(timeBox(this, "txtEndTime", 13.8), 3276, 1860, 1260, 420);
    cmdSetEnd = ui::place(ui::button(this, "cmdSetEnd", "Set End Time", ui::kLightBlue, 13.8), 2916, 1752, 2136, 648);

    // Each frame is the parent of its options, and Qt makes radio buttons that share a parent
    // exclusive. A choice of JV or Varsity therefore leaves the period choice alone.
    fraHSGames = ui::place(frame(this, "fraHSGames", "High School Games"), 708, 2520, 3996, 1548);
    optJV = ui::place(optionButton(fraHSGames, "optJV", "Junior Varsity", 12), 120, 480, 2988, 375);
    optVarsity = ui::place(optionButton(fraHSGames, "optVarsity", "Varsity ", 12), 120, 960, 2532, 345);

    cmdupdaterecords =
        ui::place(ui::button(this, "cmdupdaterecords", "Update Team Records", ui::kYellow, 13.8), 1200, 4200, 3132, 492);
    cmdCancel = ui::place(ui::button(this, "cmdCancel", "&Cancel Printing", ui::kLightRed, 16.2), 1440, 4800, 2460, 492);

    fraPrintingbyPeriods =
        ui::place(frame(this, "fraPrintingbyPeriods", "Partial Game Summary?"), 6120, 1320, 4392, 2232);
    opt1stPer = ui::place(optionButton(fraPrintingbyPeriods, "opt1stPer", "1st Period Summary", 13.8), 120, 600, 2805, 345);
    opt2ndPer = ui::place(optionButton(fraPrintingbyPeriods, "opt2ndPer", "2nd Period Summary", 13.8), 120, 960, 2865, 345);
    optFinal = ui::place(optionButton(fraPrintingbyPeriods, "optFinal", "Game Final", 13.8), 120, 1320, 1845, 345);
    optOther = ui::place(optionButton(fraPrintingbyPeriods, "optOther", "Other", 13.8), 120, 1680, 1125, 345);

    lblTime = textLabel(this, "lblTime", "Time Remaining in Game", 16.8, ui::kWhite, 6396, 3780);
    txtPer = ui::place(timeBox(this, "txtPer", 16.8), 6912, 4200, 885, 420);
    txtTime = ui::place(timeBox(this, "txtTime", 16.8), 8088, 4200, 1365, 420);
    lblPer = textLabel(this, "lblPer", "Period", 13.8, ui::kWhite, 6948, 4680);
    lblMinSec = textLabel(this, "lblMinSec", "Min:Sec", 13.8, ui::kWhite, 8256, 4680);
    // This label starts grey while the frame's caption starts yellow, which is one of the two
    // states the flash alternates between.
    Label4 = textLabel(this, "Label4", "Partial Game Summary?", 19.8, kFlashGrey, 6360, 5040, true);

    // The button sits inside the red bar: 108 twips in on the left (7428 − 7320) and 120 from the
    // top. On the right it is 99 in (9492 − 9393) and at the bottom 87 (6372 − 6285). The rim left
    // around it shows as a red border.
    Shape1 = ui::place(bar(this, "Shape1", ui::kRed), 7320, 5640, 2172, 732);
    Command1 = ui::place(ui::button(this, "Command1", "&Print", ui::kYellow, 18), 7428, 5760, 1965, 525);

    // The yellow rules, 14 and 15 pixels wide.
    Line1 = bar(this, "Line1", ui::kYellow);
    // The y is set back by half the 14-pixel thickness, so the rule is centred on 5520. Line2 does
    // the same on the x axis around 5880.
    Line1->setGeometry(ui::px(240), ui::px(5520) - 7, ui::px(5880 - 240), 14);
    Line2 = bar(this, "Line2", ui::kYellow);
    Line2->setGeometry(ui::px(5880) - 7, ui::px(5520), 15, ui::px(8400 - 5520));
    Line3 = bar(this, "Line3", ui::kYellow);
    Line3->setGeometry(ui::px(240), ui::px(6960) - 7, ui::px(9960 - 240), 14);

    Label3 = wrapLabel(this, "Label3",
        "For consistency, it is recommended that you create a \"Scoresheets\" folder on your desktop and that you "
        "always print your PDF scoresheets to your desktop \"Scoresheets\" folder. ",
        12, ui::kWhite, true, 240, 5640, 5412, 1212);
    // ui::label takes no object name, so each label made this way has its name and alignment set
    // afterwards.
    Label1 = ui::place(ui::label(this, "Won't Print?", 18, ui::kWhite), 6960, 7200, 2892, 492);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    cmdhelp = ui::place(ui::button(this, "cmdhelp", "Help", ui::kLightBlue, 13.8), 480, 7320, 1095, 495);
    cmdPDF = ui::place(ui::button(this, "cmdPDF", "Suggested PDF Names", kLightGreen, 13.8), 1800, 7320, 3492, 495);
    Label2 = ui::place(ui::label(this, "To change printers...END...and Re-Open Tallyforge.", 13.8, ui::kWhite), 6000,
        7680, 4692, 732);
    Label2->setObjectName("Label2");
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Label8 = textLabel(this, "Label8", "Add to Scoresheet?:", 16.8, ui::kCyan, 840, 7800);
    chkPrintOptions = ui::place(checkBox(this, "chkPrintOptions", "Comments"), 1020, 8160, 3615, 315);
    chkSignatures = ui::place(checkBox(this, "chkSignatures", "Blanks for Official's Signatures?"), 1020, 8520, 4332, 315);
    cmdEnd = ui::place(ui::button(this, "cmdEnd", "&End", kLightCyan, 16.2), 7776, 8400, 1260, 408);

    // Lowering the red bar below all its siblings makes sure the Print button, which lies within
    // it, is drawn over it.
    Shape1->lower();
    // The timer ticks once a second. Here it is only created and given its interval; nothing in
    // this file starts it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
}

void frmRemember::mouseMoveEvent(QMouseEvent* event)
{
    // The signal is sent before the base class handles the event.
    emit pointerMoved();
    QWidget::mouseMoveEvent(event);
}

// Builds a borderless help window of six wrapped paragraphs and an Exit button.
frmhelpprinting::frmhelpprinting(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmhelpprinting");
    setWindowTitle("Printing Help");
    setWindowFlags(frameless());
    ui::paint(this, ui::kBlack, ui::kWhite);
    setFixedSize(ui::px(10452), ui::px(8076));

    // Every paragraph shares the font, colour and left edge, and spans 10212 of the window's 10452
    // twips. Only the top and height vary, each top just below the last paragraph's end: Label3
    // ends at 120 + 1440 = 1560 and Label2 starts at 1612.
    auto text = [this](const char* name, const QString& caption, double top, double height) {
        return wrapLabel(this, name, caption, 16.2, ui::kWhite, false, 120, top, 10212, height);
    };
    Label3 = text("Label3",
        "Tallyforge recommends that you print your Scoresheets to PDF files.  In the printer dialog "
        "\"Select a Printer\", choose \"Print to File (PDF)\" as the printer and give the file its name.",
        120, 1440);
    Label2 = text("Label2",
        "\"Print to File (PDF)\" works like any other printer..., however, it simply saves an electronic copy of "
        "your scoresheet.",
        1612, 1060);
    Label4 = text("Label4",
        "\"Print to File (PDF)\" always saves your scoresheets to the same folder as the last time. It "
        "automatically becomes your default folder.  ",
        2720, 1080);
    Label5 = text("Label5",
        "Create a \"Scoresheets\" folder on your desktop.  Save your scoresheets to your desktop \"Scoresheets\" "
        "folder.",
        3852, 960);
    Label1 = text("Label1", "PDF files may be sent as e-mail attachments or they may be uploaded to a web site.  ",
        4864, 960);
    Label6 = text("Label6",
        "It also works great to print your paper copies from the PDF files in your \"Scoresheets\" folder.", 5880,
        960);
    frmexit = ui::place(ui::button(this, "frmexit", "Exit", ui::kYellow, 16.2), 8640, 7080, 1215, 495);
}

// Builds a borderless window that shows a sample scoresheet address and the PDF name within it,
// with green marks drawn over the parts the text points to.
frmPDFnames::frmPDFnames(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmPDFnames");
    setWindowTitle("Naming PDF Files");
    setWindowFlags(frameless());
    setFixedSize(ui::px(9420), ui::px(8616));
    // No ui::paint call is made here, so the filled background uses the window's palette as it
    // stands.
    setAutoFillBackground(true);

    Label5 = ui::place(ui::label(this, "Naming PDF Files", 24, ui::kBlue), 0, 0, 8292, 612);
    Label5->setObjectName("Label5");
    Label5->setAlignment(Qt::AlignCenter);
    auto text = [this](const char* name, const QString& caption, double top, double height) {
        return wrapLabel(this, name, caption, 13.8, ui::kBlack, true, 120, top, 9180, height);
    };
    Label2 = text("Label2",
        "When uploading scoresheets to the Internet, you must use an exact PDF name...as assigned by the hosting "
        "web site.",
        720, 780);
    Label1 = text("Label1",
        "To upload a scoresheet to the Tallyforge web site, the PDF name can be found within the URL:  ", 1560, 900);
    Label6 = text("Label6", "Open the Tallyforge web site and click on the link for your game's scoresheet.", 2520,
        1140);
    Label4 = text("Label4", "Look at the URL for your scoresheet... (Sample shown below)", 3720, 540);

    // Picture1's left edge is at 1200 and the marks at 3720, 2520 twips to its right. That is
    // where addressPicture puts the user name.
    Picture1 = ui::place(new QLabel(this), 1200, 4320, 6975, 372);
    Picture1->setObjectName("Picture1");
    Picture1->setPixmap(addressPicture());
    // The marks have a transparent background, so only their green border shows over the picture
    // beneath them.
    for (const char* name : {"Shape2", "Shape3"}) {
        auto* mark = ui::place(new QFrame(this), 3720, 4320, 852, 372);
        mark->setObjectName(name);
        mark->setStyleSheet(QString("QFrame#%1 { border: 2px solid rgb(0,255,0); background: transparent; }").arg(name));
    }
    Label7 = text("Label7", "The PDF name for your scoresheet follows your username.", 5040, 480);
    // This mark is a local and not kept as a member. It is drawn on the line of Label7's sentence.
    auto* nameMark = ui::place(new QFrame(this), 5880, 5040, 1332, 372);
    nameMark->setObjectName("Shape1");
    nameMark->setStyleSheet("QFrame#Shape1 { border: 2px solid rgb(0,255,0); background: transparent; }");
    Picture2 = ui::place(new QLabel(this), 5280, 5520, 151 * ui::kTwipsPerPixel, 25 * ui::kTwipsPerPixel);
    Picture2->setObjectName("Picture2");
    Picture2->setPixmap(pdfNamePicture());
    Label3 = text("Label3",
        "Each game has it's own PDF name...and you will use that same PDF name throughout a game...even if you "
        "upload the scoresheet several times during a game.",
        6120, 1200);
    cmdhidePDF = ui::place(ui::button(this, "cmdhidePDF", "Exit", ui::kYellow, 16.8), 6840, 7680, 1335, 555);
}

} // namespace tf
