#include "core/window_style.h"

#include "core/text_fit.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <QAbstractItemView>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QStylePainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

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

// The room words take wrapped at `width`, as a label draws them.
QRectF wrappedRoom(const QFontMetricsF& metrics, double width, const QString& text)
{
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text);
}

} // namespace

FittingLabel* wrappedNameLabel(QWidget* parent, const char* objectName, double points, const QColor& color,
    int lines)
{
    FittingLabel* label = nameLabel(parent, objectName, points, color);
    label->setWordWrap(true);
    // As high as `lines` lines measure where the fitting measures them: the
    // line spacing times `lines` is less at some sizes, which drew a text of
    // that many lines smaller than its own type.
    const QString rows = QStringList(lines, QStringLiteral("X")).join('\n');
    label->setFixedHeight(static_cast<int>(std::ceil(wrappedRoom(QFontMetricsF(label->font(), label), 1e6, rows).height())));
    return label;
}

FittingOption* nameOption(QWidget* parent, const char* objectName, const QFont& font)
{
    auto* option = named(new FittingOption(parent), objectName);
    option->setFont(font);
    option->setSizePolicy(QSizePolicy::Ignored, option->sizePolicy().verticalPolicy());
    return option;
}

namespace {

// How far a slanted last letter reaches past the text's advance.
double overhang(const QFontMetricsF& metrics, const QString& text)
{
    return text.isEmpty() ? 0 : std::max(0.0, -metrics.rightBearing(text.back()));
}

// The width a line takes when drawn.
double drawnWidth(const QFontMetricsF& metrics, const QString& text)
{
    return metrics.horizontalAdvance(text) + overhang(metrics, text);
}

// The metrics of a font at each size on a device; those of the last size
// asked are kept for the many texts measured at it.
class SizedMetrics {
public:
    SizedMetrics(const QFont& font, const QPaintDevice* device) : font_(font), device_(device), metrics_(font, device) {}
    const QFontMetricsF& at(double points)
    {
        if (points != font_.pointSizeF()) {
            font_.setPointSizeF(points);
            metrics_ = QFontMetricsF(font_, device_);
        }
        return metrics_;
    }

private:
    QFont font_;
    const QPaintDevice* device_;
    QFontMetricsF metrics_;
};

// Whether a text fits a window's room, drawn with the metrics given.
using Fits = std::function<bool(const QFontMetricsF&, const QString&)>;

// The room `fits` tells, measured in the font `own` at each size.
TextRoom windowRoom(const QFont& own, const QPaintDevice* device, Fits fits, std::optional<double> lineWidth)
{
    auto metrics = std::make_shared<SizedMetrics>(own, device);
    return {[metrics](const std::string& text, double points) {
                return metrics->at(points).horizontalAdvance(QString::fromStdString(text));
            },
        [metrics, fits = std::move(fits)](const std::string& text, double points) {
            return fits(metrics->at(points), QString::fromStdString(text));
        },
        lineWidth};
}

FittedLine shownIn(const FittedText& fitted, const QFont& own)
{
    QFont font = own;
    if (fitted.size != own.pointSizeF())
        font.setPointSizeF(fitted.size);
    return {font, QString::fromStdString(fitted.text)};
}

} // namespace

FittedLine fitLine(const NamedText& line, const QFont& own, double room, const QPaintDevice* device)
{
    auto fits = [room](const QFontMetricsF& metrics, const QString& text) { return drawnWidth(metrics, text) <= room; };
    return shownIn(fittedText(line, own.pointSizeF(), windowRoom(own, device, fits, room)), own);
}

FittedLine fitWrapped(const NamedText& line, const QFont& own, const QSizeF& room, const QPaintDevice* device)
{
    auto fits = [room](const QFontMetricsF& metrics, const QString& text) {
        const QRectF needed = wrappedRoom(metrics, room.width(), text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    return shownIn(fittedText(line, own.pointSizeF(), windowRoom(own, device, fits, std::nullopt)), own);
}

QSize FittingLabel::minimumSizeHint() const
{
    return {2 * (frameWidth() + margin()), QLabel::minimumSizeHint().height()};
}

FittedLine FittingLabel::shown() const
{
    const QSizeF room = contentsRect().adjusted(margin(), margin(), -margin(), -margin()).size();
    return wordWrap() ? fitWrapped(line(), font(), room, this) : fitLine(line(), font(), room.width(), this);
}

void FittingLabel::paintEvent(QPaintEvent* event)
{
    const FittedLine fitted = shown();
    if (fitted.font == font() && fitted.text == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(fitted.font);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int wrap = wordWrap() ? Qt::TextWordWrap : 0;
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()) | wrap,
        palette(), isEnabled(), fitted.text, foregroundRole());
}

namespace {

// Draws a button with its caption as it fits; false, drawing nothing, while
// the caption fits whole in its own type and the button draws itself.
bool paintFitted(QWidget* button, QStyle::ControlElement element, QStyleOptionButton option, const FittedLine& fitted)
{
    if (fitted.font == button->font() && fitted.text == option.text)
        return false;
    QStylePainter painter(button);
    option.text = fitted.text;
    option.fontMetrics = QFontMetrics(fitted.font, button);
    painter.setFont(fitted.font);
    painter.drawControl(element, option);
    return true;
}

} // namespace

FittingOption::FittingOption(QWidget* parent) : FittingOption(QString(), parent) {}

FittingOption::FittingOption(const QString& text, QWidget* parent) : NamedTextControl(text, parent)
{
    // An option button would keep its whole caption's width.
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
}

QSize FittingOption::sizeHint() const
{
    const int slant = static_cast<int>(std::ceil(overhang(QFontMetricsF(font(), this), text())));
    return QRadioButton::sizeHint() + QSize(slant, 0);
}

QSize FittingOption::minimumSizeHint() const
{
    const QStyleOptionButton option = buttonOption();
    const int indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this).right() + 1;
    return {indicator + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this),
        sizeHint().height()};
}

FittedLine FittingOption::shown() const
{
    const QStyleOptionButton option = buttonOption();
    const QRect room = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    return fitLine(line(), font(), room.width(), this);
}

void FittingOption::paintEvent(QPaintEvent* event)
{
    if (!paintFitted(this, QStyle::CE_RadioButton, buttonOption(), shown()))
        QRadioButton::paintEvent(event);
}

FittingButton::FittingButton(QWidget* parent) : NamedTextControl(parent)
{
    // A push button would keep its whole caption's width.
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
}

int FittingButton::edges() const
{
    QStyleOptionButton option = buttonOption();
    option.text.clear(); // a style may give a captioned button a least width
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, 0), this).width();
}

QSize FittingButton::minimumSizeHint() const { return {edges(), QPushButton::minimumSizeHint().height()}; }

FittedLine FittingButton::shown() const { return fitLine(line(), font(), width() - edges(), this); }

void FittingButton::paintEvent(QPaintEvent* event)
{
    if (!paintFitted(this, QStyle::CE_PushButton, buttonOption(), shown()))
        QPushButton::paintEvent(event);
}

NamedText wholeName(const std::string& text) { return {{text, true}}; }

FittingRows::FittingRows(Marking marking, QObject* parent) : QStyledItemDelegate(parent), marking_(std::move(marking))
{
}

void FittingRows::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget* widget = item.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The style draws an entry's text a margin inside its room on either side.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    const QPaintDevice* device = widget ? static_cast<const QPaintDevice*>(widget) : painter->device();
    const FittedLine fitted = fitLine(marking_(item.text.toStdString()), item.font, room.width() - 2 * margin, device);
    item.text = fitted.text;
    item.font = fitted.font;
    item.fontMetrics = QFontMetrics(fitted.font, device);
    // Fitted, the text needs no cut of the style's, which would take the position off its end.
    item.textElideMode = Qt::ElideNone;
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
}

QSize FittingRows::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return {0, QStyledItemDelegate::sizeHint(option, index).height()};
}

void fitRows(QAbstractItemView* list, Marking marking)
{
    list->setItemDelegate(new FittingRows(std::move(marking), list));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

FittingBox::FittingBox(Marking marking, QWidget* parent) : QLineEdit(parent), marking_(std::move(marking))
{
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
}

QRect FittingBox::textRoom() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    // A line edit keeps its text two pixels off its contents' sides.
    constexpr int kSide = 2;
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
        .marginsRemoved(textMargins())
        .adjusted(kSide, 0, -kSide, 0);
}

FittedLine FittingBox::shown() const { return fitLine(marking_(text().toStdString()), font(), textRoom().width(), this); }

void FittingBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const FittedLine fitted = shown();
    painter.setFont(fitted.font);
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    style()->drawItemText(&painter, textRoom(), horizontal | Qt::AlignVCenter, palette(), isEnabled(), fitted.text,
        QPalette::Text);
}

void styleBlackWindow(QWidget* window, const char* objectName)
{
    window->setObjectName(objectName);
    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    paint(window, kBlack, kWhite);
    window->setFont(timesFont(12, true));
}

namespace {

template <class Button>
Button* styledButton(Button* b, const char* objectName, const QString& caption, const QColor& background,
    double points, bool bold)
{
    b->setObjectName(objectName);
    b->setText(caption);
    b->setFont(timesFont(points, bold));
    setButtonColor(b, background);
    return b;
}

} // namespace

QPushButton* button(QWidget* parent, const char* objectName, const QString& caption,
    const QColor& background, double points, bool bold)
{
    return styledButton(new QPushButton(parent), objectName, caption, background, points, bold);
}

FittingButton* fittingButton(QWidget* parent, const char* objectName, const QString& caption,
    const QColor& background, double points, bool bold)
{
    return styledButton(new FittingButton(parent), objectName, caption, background, points, bold);
}

namespace {

// Draws a push button's face flat in its palette's button colour with a
// raised two-pixel edge, sunken while pressed; the focus adds a black ring
// inside that edge, on the button's own face, so that it shows on a black
// window too (a black edge in place of the raised one vanished there, and
// the other button's raised edge read as the mark).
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
        drawEdge(painter, r, option->palette, option->state & State_Sunken);
        if (option->state & State_HasFocus)
            drawFocusRing(painter, r.adjusted(kEdge, kEdge, -kEdge, -kEdge));
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        // The black ring shows the focus; no dotted rectangle inside it.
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

    // A black ring of solid strips, kEdge wide, along the inside of `r`.
    static void drawFocusRing(QPainter* painter, const QRect& r)
    {
        const QColor color(Qt::black);
        painter->fillRect(r.x(), r.y(), r.width(), kEdge, color);
        painter->fillRect(r.x(), r.y() + r.height() - kEdge, r.width(), kEdge, color);
        painter->fillRect(r.x(), r.y(), kEdge, r.height(), color);
        painter->fillRect(r.x() + r.width() - kEdge, r.y(), kEdge, r.height(), color);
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
