#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

// Which button a window is drawn to show as holding the keyboard, read from
// a picture of it as a person reads the screen.
namespace tf::test {

// A picture of the window, its own area without the frame: as the screen
// shows it, read back from the X server, or, offscreen, as it draws itself.
inline QImage pictureOf(QWidget* window)
{
    if (QGuiApplication::platformName() == "xcb") {
        const QRect area = window->geometry();
        return window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    }
    return window->grab().toImage();
}

// Whether the picture of its window shows the button marked as holding the
// keyboard: a black ring just inside its outline, the outline being where
// the button parts from what is around it. (A black edge on a black window
// is no outline: it marks nothing that can be seen.) Read down a column a
// little inside its left side, clear of its caption.
inline bool drawnWithTheKeyboard(const QImage& picture, const QPushButton* button)
{
    constexpr int kRingDepth = 6; // how far inside the outline the ring may lie
    const QRect at(button->mapTo(button->window(), QPoint(0, 0)), button->size());
    const int x = at.left() + std::min(8, at.width() / 4);
    if (at.top() < 1 || !picture.rect().contains(at))
        return false;
    const QRgb around = picture.pixel(x, at.top() - 1);
    int outline = at.top();
    while (outline < at.center().y() && picture.pixel(x, outline) == around)
        ++outline;
    const auto black = [](QRgb c) { return qRed(c) < 48 && qGreen(c) < 48 && qBlue(c) < 48; };
    for (int y = outline; y < std::min(outline + kRingDepth, at.center().y()); ++y)
        if (black(picture.pixel(x, y)))
            return true;
    return false;
}

// The names of the buttons of `buttons` that the picture shows marked so.
inline std::vector<std::string> drawnWithTheKeyboard(
    const QImage& picture, const std::vector<const QPushButton*>& buttons)
{
    std::vector<std::string> marked;
    for (const QPushButton* b : buttons)
        if (drawnWithTheKeyboard(picture, b))
            marked.push_back(b->objectName().toStdString());
    return marked;
}

} // namespace tf::test
