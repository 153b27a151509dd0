#pragma once

#include <QColor>
#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace tf {

// The printing checklist: the choices the scoresheet is printed with, the
// game's start and end times, and the way to printing. Its handlers live in
// PrintController; this class only lays the controls out.
class frmRemember : public QWidget {
    Q_OBJECT
public:
    explicit frmRemember(QWidget* parent = nullptr);

    QLabel* Label5; // "Printing Checklist"
    QLabel* Label6; // "Game Start Time"
    QPushButton* cmdStartTime;
    QLineEdit* txtStartTime;
    QLabel* Label17; // "Game End Time"
    QPushButton* cmdSetEnd;
    QLineEdit* txtEndTime;
    QGroupBox* fraHSGames;
    QRadioButton* optJV;
    QRadioButton* optVarsity;
    QPushButton* cmdupdaterecords;
    QPushButton* cmdCancel;
    QGroupBox* fraPrintingbyPeriods;
    QRadioButton* opt1stPer;
    QRadioButton* opt2ndPer;
    QRadioButton* optFinal;
    QRadioButton* optOther;
    QLabel* lblTime; // "Time Remaining in Game"
    QLineEdit* txtPer;
    QLineEdit* txtTime;
    QLabel* lblPer;    // "Period"
    QLabel* lblMinSec; // "Min:Sec"
    QLabel* Label4;    // "Partial Game Summary?", flashing with the frame's caption
    QFrame* Shape1;    // red border around Print
    QPushButton* Command1; // "&Print"
    QFrame* Line1;
    QFrame* Line2;
    QLabel* Label3; // the advice on a "Scoresheets" folder
    QFrame* Line3;
    QLabel* Label1; // "Won't Print?"
    QPushButton* cmdhelp;
    QPushButton* cmdPDF;
    QLabel* Label2; // "To change printers..."
    QLabel* Label8; // "Add to Scoresheet?:"
    QCheckBox* chkPrintOptions;
    QCheckBox* chkSignatures;
    QPushButton* cmdEnd;
    QTimer* Timer1; // the flash timer

signals:
    void pointerMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

// Help on printing scoresheets to PDF files.
class frmhelpprinting : public QWidget {
    Q_OBJECT
public:
    explicit frmhelpprinting(QWidget* parent = nullptr);

    QLabel* Label3;
    QLabel* Label2;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label1;
    QLabel* Label6;
    QPushButton* frmexit; // "Exit"
};

// How to name a scoresheet's PDF file for the web site that hosts it.
class frmPDFnames : public QWidget {
    Q_OBJECT
public:
    explicit frmPDFnames(QWidget* parent = nullptr);

    QLabel* Label5; // "Naming PDF Files"
    QLabel* Label2;
    QLabel* Label1;
    QLabel* Label6;
    QLabel* Label4;
    QLabel* Picture1; // a sample address of a scoresheet
    QLabel* Label7;
    QLabel* Picture2; // the PDF name within it
    QLabel* Label3;
    QPushButton* cmdhidePDF; // "Exit"
};

// The grey between the yellow flashes of the checklist's caption.
inline const QColor kFlashGrey(128, 128, 128);

// An option or check box's background and caption colour; its indicator
// stays white with a black mark, so that it shows on any background.
void paintOption(QAbstractButton* option, const QColor& background, const QColor& caption);
// An option in bold Times, black with a white caption.
QRadioButton* optionButton(QWidget* parent, const char* name, const QString& caption, double points);
void paintOptionCaption(QRadioButton* option, const QColor& caption);

// A frame's caption colour (the checklist's flashing caption).
void setCaptionColor(QGroupBox* frame, const QColor& color);
QColor captionColor(const QGroupBox* frame);

} // namespace tf
