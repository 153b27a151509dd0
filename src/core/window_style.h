#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSizeF>
#include <QStyleOptionButton>
#include <QString>
#include <QStyledItemDelegate>

#include "core/named_text.h"

#include <functional>
#include <string>

class QAbstractItemView;
class QWidget;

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

// A control whose text may hold team names (a label, an option button):
// it keeps which pieces of its text are names, until its text is set as a
// whole, which has no names to shorten.
template <class Control>
class NamedTextControl : public Control {
public:
    using Control::Control;
    // The line as its text, knowing which pieces are names.
    void setNamedText(const NamedText& line)
    {
        named_ = line;
        namedText_ = QString::fromStdString(Joined(line));
        Control::setText(namedText_);
    }

protected:
    NamedText line() const
    {
        return Control::text() == namedText_ ? named_ : NamedText{TextPiece{Control::text().toStdString()}};
    }
    // How a button control is drawn as it stands (for option and push buttons).
    QStyleOptionButton buttonOption() const
    {
        QStyleOptionButton option;
        Control::initStyleOption(&option);
        return option;
    }

private:
    NamedText named_;
    QString namedText_;
};

// A line as it is drawn: the type and the text.
struct FittedLine {
    QFont font;
    QString text;
};
// How a one-line text is shown in a room `room` pixels wide, measured on
// `device` (a slanted last letter's overhang included), by the rule of
// `fittedText` (core/text_fit.h): whole in its own type while it fits, in
// smaller type when it does not, and past the smallest readable size with
// its team names shortened, each to no less than its first letter and "…",
// the words around them kept whole; where not even that fits, and in a text
// without names, the line is cut at its end.
FittedLine fitLine(const NamedText& line, const QFont& own, double room, const QPaintDevice* device);
// The same for a text whose words wrap onto as many lines as its room holds.
FittedLine fitWrapped(const NamedText& line, const QFont& own, const QSizeF& room, const QPaintDevice* device);

// A label that shows its whole text in the room its layout gives it, as
// `fitLine` fits it (`fitWrapped` when its words wrap). It asks for its
// text's width but may be made narrower, so that a long team name never
// widens its window.
class FittingLabel : public NamedTextControl<QLabel> {
public:
    using NamedTextControl::NamedTextControl;
    QSize minimumSizeHint() const override;
    // The type and the text it is drawn in, as it stands now.
    FittedLine shown() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
FittingLabel* fittingLabel(QWidget* parent, const QString& text, double points, const QColor& color,
    bool bold = true, bool italic = false);
// A fitting label that takes the room of its place in the layout and asks
// for none: a long team name in it moves no other control.
FittingLabel* nameLabel(QWidget* parent, const char* objectName, double points, const QColor& color,
    bool bold = true, bool italic = false);

// A fitting label whose words wrap, with room for `lines` lines of its own
// type: the window it stands in keeps its size whatever the text, and a long
// one is drawn smaller, then with its names shortened. It takes the width of
// its place in the layout and asks for none.
FittingLabel* wrappedNameLabel(QWidget* parent, const char* objectName, double points, const QColor& color,
    int lines);

// An option button whose caption fits its room as a fitting label's text
// does; it asks for its caption's width but may be made narrower.
class FittingOption : public NamedTextControl<QRadioButton> {
public:
    explicit FittingOption(QWidget* parent = nullptr);
    explicit FittingOption(const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override; // room for a slanted last letter too
    QSize minimumSizeHint() const override;
    FittedLine shown() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A fitting option that takes the room of its place in the layout and asks
// for none: a long team name in it moves no other control.
FittingOption* nameOption(QWidget* parent, const char* objectName, const QFont& font);

// A push button whose caption fits its room as a fitting label's text does;
// it asks for its caption's width but may be made narrower.
class FittingButton : public NamedTextControl<QPushButton> {
public:
    explicit FittingButton(QWidget* parent = nullptr);
    QSize minimumSizeHint() const override;
    FittedLine shown() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The width of the button less its caption's.
    int edges() const;
};

// Which parts of an entry a control shows are names, given its text: a
// roster line's player, an official's name, or the whole text.
using Marking = std::function<NamedText(const std::string& text)>;
// A text that is one name as a whole (a team, a coach, a title).
NamedText wholeName(const std::string& text);

// Draws the entries of a list (or of a combo box's list) as `fitLine` fits
// each into its row, with the parts `marking` names as its names: so a
// roster line too long for its row keeps its number, grade and position
// whole and shortens only the name. The entries keep their texts, and a row
// asks for no width of its own, so that the list never scrolls sideways.
class FittingRows : public QStyledItemDelegate {
public:
    FittingRows(Marking marking, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    Marking marking_;
};
// Lets a list draw its entries so, without a sideways scroll bar.
void fitRows(QAbstractItemView* list, Marking marking = wholeName);

// A box that shows a name which is not typed into it (such as a goaltender's,
// which the game rosters give): read-only, it shows its text from the first
// character, as `fitLine` fits it, with the parts `marking` names as names.
class FittingBox : public QLineEdit {
public:
    explicit FittingBox(Marking marking, QWidget* parent = nullptr);
    FittedLine shown() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRoom() const;
    Marking marking_;
};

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
FittingButton* fittingButton(QWidget* parent, const char* objectName, const QString& caption,
    const QColor& background, double points = 12, bool bold = true);

} // namespace tf::ui
