#include "core/window_style.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <cmath>

namespace tf::ui {

int px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

QFont timesFont(double points, bool bold, bool italic)
{
    QFont font("Times New Roman");
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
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

QLabel* label(QWidget* parent, const QString& text, double points, const QColor& color, bool bold,
    bool italic)
{
    auto* l = new QLabel(text, parent);
    l->setFont(timesFont(points, bold, italic));
    paintText(l, color);
    return l;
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

void setButtonColor(QPushButton* button, const QColor& background)
{
    // A style sheet that sets the border makes Qt draw the face flat, in
    // the very colour given; the border then shows focus and pressing.
    const QString face = background.name();
    const QString edge = background.darker(160).name();
    button->setStyleSheet(QString("QPushButton { background-color: %1; color: black; padding: 4px 12px;"
                                  " border: 2px outset %2; }"
                                  "QPushButton:focus { border: 2px solid black; }"
                                  "QPushButton:pressed { border: 2px inset %2; }"
                                  "QPushButton:disabled { color: #808080; }")
                              .arg(face, edge));
}

} // namespace tf::ui
