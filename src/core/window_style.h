#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

#include "core/named_text.h"

#include <vector>

class QFontMetricsF;
class QWidget;
class QPushButton;

namespace tf::ui {

inline const QColor kBlue(0, 0, 255);
inline const QColor kLightBlue(192, 192, 255);
inline const QColor kYellow(255, 255, 0);
inline const QColor kRed(255, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kBlack(0, 0, 0);
inline const QColor kGreen(0, 255, 0);
inline const QColor kGrey(192, 192, 192);
inline const QColor kCyan(0, 255, 255);
inline const QColor kLightCyan(205, 240, 250);
inline const QColor kPurple(192, 0, 192);
inline const QColor kLightRed(255, 128, 128);    // clear and cancel buttons
inline const QColor kLightYellow(255, 255, 192); // boxes and lists to type into

// Windows are designed in twips; a screen pixel is taken as 15 of them.
inline constexpr int kTwipsPerPixel = 15;
int px(double twips);
// Places a control as the design gives it: left, top, width and height in
// twips.
template <class W>
W* place(W* widget, double left, double top, double width, double height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

// A font of a face the windows are designed in, drawn in the face of this
// machine that stands for it: "MS Sans Serif" in Liberation Sans, "Times New
// Roman" in itself (Liberation Serif here) and "New Boston", which this
// machine lacks, in Times. Any other face is asked for by its own name.
QFont font(const QString& designFace, double points, bool bold = false, bool italic = false);
QFont timesFont(double points, bool bold = false, bool italic = false);
// The font as this machine draws it: its family is the face actually drawn
// (Liberation Serif for "Times New Roman"), as a chooser of this machine's
// faces lists it; size, boldness and slant are the font's own.
QFont asDrawn(const QFont& font);

// Background and text colour of a window or control.
void paint(QWidget* widget, const QColor& background, const QColor& text);
void paintText(QWidget* widget, const QColor& text);

// A button's face colour; its caption stays black.
void setButtonColor(QPushButton* button, const QColor& background);
QColor buttonColor(const QPushButton* button);

QLabel* label(QWidget* parent, const QString& text, double points, const QColor& color,
    bool bold = true, bool italic = false);

// A one-line label that shows its whole text in the room its layout gives
// it: in its own type while the text fits, in smaller type when it does not,
// and past the smallest readable size with its team names shortened, the
// words around them kept whole; a text without names is cut at its end.
// Each cut shows as "...". It asks for its text's width but may be made
// narrower, so that a long team name never widens its window.
class FittingLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override;
    // The line as its text, knowing which pieces are names.
    void setNamedText(const NamedText& line);
    // The type and the text it is drawn in, as it stands now.
    QFont shownFont() const;
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int room() const;
    QString textIn(const QFont& shown) const; // cut short where it must be
    QString withNamesShortened(const QFontMetricsF& metrics) const;

    struct NameRange {
        qsizetype start;
        qsizetype length;
    };
    QString namedText_; // the text the ranges belong to
    std::vector<NameRange> names_;
};
FittingLabel* fittingLabel(QWidget* parent, const QString& text, double points, const QColor& color,
    bool bold = true, bool italic = false);
// A fitting label that takes the room of its place in the layout and asks
// for none: a long team name in it moves no other control.
FittingLabel* nameLabel(QWidget* parent, const char* objectName, double points, const QColor& color,
    bool bold = true, bool italic = false);

// A control named as the other windows and the tests look it up.
template <class Widget>
Widget* named(Widget* widget, const QString& objectName)
{
    widget->setObjectName(objectName);
    return widget;
}
// A black window without a title bar, in bold 12-point type.
void styleBlackWindow(QWidget* window, const char* objectName);
QPushButton* button(QWidget* parent, const char* objectName, const QString& caption,
    const QColor& background, double points = 12, bool bold = true);

} // namespace tf::ui
