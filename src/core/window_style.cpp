#include "core/window_style.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace tf::ui {

int px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

namespace {

struct MachineFace {
    const char* family;
    QFont::StyleHint kind; // what to draw in should the family be missing
};

MachineFace machineFace(const QString& designFace)
{
    if (designFace == "MS Sans Serif")
        return {"Liberation Sans", QFont::SansSerif};
    if (designFace == "Times New Roman" || designFace == "New Boston")
        return {"Times New Roman", QFont::Serif};
    return {nullptr, QFont::AnyStyle};
}

} // namespace

QFont font(const QString& designFace, double points, bool bold, bool italic)
{
    const MachineFace face = machineFace(designFace);
    QFont font(face.family ? QString(face.family) : designFace);
    font.setStyleHint(face.kind);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont timesFont(double points, bool bold, bool italic) { return font("Times New Roman", points, bold, italic); }

QFont asDrawn(const QFont& font)
{
    QFont drawn(font);
    drawn.setFamily(QFontInfo(font).family());
    return drawn;
}

void paint(QWidget* widget, const QColor& background, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Button, background);
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void paintText(QWidget* widget, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
}

template <class Label>
static Label* styledLabel(Label* l, double points, const QColor& color, bool bold, bool italic)
{
    l->setFont(timesFont(points, bold, italic));
    paintText(l, color);
    return l;
}

QLabel* label(QWidget* parent, const QString& text, double points, const QColor& color, bool bold,
    bool italic)
{
    return styledLabel(new QLabel(text, parent), points, color, bold, italic);
}

FittingLabel* fittingLabel(QWidget* parent, const QString& text, double points, const QColor& color, bool bold,
    bool italic)
{
    return styledLabel(new FittingLabel(text, parent), points, color, bold, italic);
}

FittingLabel* nameLabel(QWidget* parent, const char* objectName, double points, const QColor& color, bool bold,
    bool italic)
{
    FittingLabel* label = named(fittingLabel(parent, QString(), points, color, bold, italic), objectName);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

namespace {

constexpr double kSmallestReadablePoints = 8;
constexpr double kPointStep = 0.1;

} // namespace

QSize FittingLabel::minimumSizeHint() const
{
    return {2 * (frameWidth() + margin()), QLabel::minimumSizeHint().height()};
}

void FittingLabel::setNamedText(const NamedText& line)
{
    QString joined;
    names_.clear();
    for (const TextPiece& piece : line) {
        const QString text = QString::fromStdString(piece.text);
        if (piece.name)
            names_.push_back({joined.size(), text.size()});
        joined += text;
    }
    namedText_ = joined;
    setText(joined);
}

int FittingLabel::room() const { return contentsRect().width() - 2 * margin(); }

QFont FittingLabel::shownFont() const
{
    QFont shown = font();
    const double own = shown.pointSizeF();
    const double width = QFontMetricsF(shown, this).horizontalAdvance(text());
    if (width <= room() || own <= kSmallestReadablePoints)
        return shown;
    // Widths do not follow the size exactly: start from the proportional
    // size and step down until the text fits.
    double points = std::floor(own * room() / width / kPointStep) * kPointStep;
    for (;; points -= kPointStep) {
        if (points <= kSmallestReadablePoints) {
            shown.setPointSizeF(kSmallestReadablePoints);
            return shown;
        }
        shown.setPointSizeF(points);
        if (QFontMetricsF(shown, this).horizontalAdvance(text()) <= room())
            return shown;
    }
}

QString FittingLabel::shownText() const { return textIn(shownFont()); }

QString FittingLabel::textIn(const QFont& shown) const
{
    const QFontMetricsF metrics(shown, this);
    if (metrics.horizontalAdvance(text()) <= room())
        return text();
    if (!names_.empty() && text() == namedText_) {
        const QString shortened = withNamesShortened(metrics);
        if (!shortened.isNull())
            return shortened;
    }
    return metrics.elidedText(text(), Qt::ElideRight, room());
}

// The text with every name longer than some width cut to it, that width
// the widest that lets the whole line fit: the longest names give way
// first, and a short name stays whole. Null when not even the words
// without the names fit.
QString FittingLabel::withNamesShortened(const QFontMetricsF& metrics) const
{
    auto withNamesCutTo = [&](int width) {
        QString line;
        qsizetype at = 0;
        for (const NameRange& name : names_) {
            line += text().mid(at, name.start - at);
            line += metrics.elidedText(text().mid(name.start, name.length), Qt::ElideRight, width);
            at = name.start + name.length;
        }
        return line + text().mid(at);
    };
    auto fits = [&](int width) { return metrics.horizontalAdvance(withNamesCutTo(width)) <= room(); };
    if (!fits(0))
        return {};
    double widest = 0;
    for (const NameRange& name : names_)
        widest = std::max(widest, metrics.horizontalAdvance(text().mid(name.start, name.length)));
    int low = 0, high = static_cast<int>(std::ceil(widest)); // fits(low); the answer lies in [low, high]
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return withNamesCutTo(low);
}

void FittingLabel::paintEvent(QPaintEvent* event)
{
    const QFont shown = shownFont();
    const QString shownWords = textIn(shown);
    if (shown == font() && shownWords == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(shown);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
        isEnabled(), shownWords, foregroundRole());
}

void styleBlackWindow(QWidget* window, const char* objectName)
{
    window->setObjectName(objectName);
    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    paint(window, kBlack, kWhite);
    window->setFont(timesFont(12, true));
}

QPushButton* button(QWidget* parent, const char* objectName, const QString& caption,
    const QColor& background, double points, bool bold)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    b->setFont(timesFont(points, bold));
    setButtonColor(b, background);
    return b;
}

namespace {

// Draws a push button's face flat in its palette's button colour with a
// raised two-pixel edge, sunken while pressed and black with the focus.
// One shared style rather than a style sheet per button: a style sheet is
// parsed and matched again for every button, which slowed every window's
// first showing, the main menu's most of all.
class FlatButtonStyle : public QProxyStyle {
public:
    FlatButtonStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        if (element != CE_PushButtonBevel) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QRect r = option->rect;
        painter->fillRect(r, option->palette.color(QPalette::Button));
        if (option->state & State_HasFocus) {
            painter->setPen(QPen(Qt::black, kEdge, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(QRectF(r).adjusted(kEdge / 2.0, kEdge / 2.0, -kEdge / 2.0, -kEdge / 2.0));
        } else {
            drawEdge(painter, r, option->palette, option->state & State_Sunken);
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        // The black edge shows the focus; no dotted rectangle inside it.
        if (element == PE_FrameFocusRect && qobject_cast<const QPushButton*>(widget))
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
        const QWidget* widget) const override
    {
        if (type == CT_PushButton)
            return size + QSize(2 * (kPadX + kEdge), 2 * (kPadY + kEdge));
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // The caption stays put when pressed; the edge alone shows it.
        if (metric == PM_ButtonShiftHorizontal || metric == PM_ButtonShiftVertical)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    // A shaded edge of one-pixel strips, lit top and left (bottom and right
    // when sunken), the strips stepping into each other at the corners as a
    // drawn shade panel's lines do. Solid strips rather than lines: lines went
    // through the painter's slow stroking for every button of every window.
    static void drawEdge(QPainter* painter, const QRect& r, const QPalette& palette, bool sunken)
    {
        const QColor lit = palette.color(sunken ? QPalette::Dark : QPalette::Light);
        const QColor shade = palette.color(sunken ? QPalette::Light : QPalette::Dark);
        const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
        for (int i = 0; i < kEdge; ++i) {
            painter->fillRect(x, y + i, w - 1 - i, 1, lit);
            painter->fillRect(x + i, y + kEdge - i, 1, h - 1 - kEdge + i, lit);
        }
        for (int i = 0; i < kEdge; ++i) {
            painter->fillRect(x + i, y + h - 1 - i, w - i, 1, shade);
            painter->fillRect(x + w - 1 - i, y + i, 1, h - kEdge - i, shade);
        }
    }

    static constexpr int kEdge = 2;
    static constexpr int kPadX = 12;
    static constexpr int kPadY = 4;
};

QStyle* flatButtonStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new FlatButtonStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

void setButtonColor(QPushButton* button, const QColor& background)
{
    if (button->style() != flatButtonStyle())
        button->setStyle(flatButtonStyle());
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, background);
    palette.setColor(QPalette::Light, background.lighter(150));
    palette.setColor(QPalette::Dark, background.darker(160));
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    button->setPalette(palette);
}

QColor buttonColor(const QPushButton* button) { return button->palette().color(QPalette::Button); }

} // namespace tf::ui
