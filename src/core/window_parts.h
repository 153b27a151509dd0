#pragma once

#include <QWidget>

#include <memory>

class QFrame;
class QListWidget;
class QPushButton;

namespace tf {

// Shows a window in the middle of its screen, in front.
void showCentred(QWidget* window);
// The same, first sized to its contents (long names may need more room
// than the designed size).
void showFittedCentred(QWidget* window);

// A button on a red panel, as the windows' main buttons stand.
QFrame* onRedPanel(QWidget* parent, const char* panelName, QPushButton* button);

// The height of `rows` rows of a list in its own font, with its frame.
int rowsHeight(const QListWidget* list, int rows);

// Unloads a window that may be running one of its own handlers right now:
// hidden at once, destroyed when that handler is done.
template <class Window>
void unloadWindow(std::unique_ptr<Window>& window)
{
    if (!window)
        return;
    window->hide();
    window.release()->deleteLater();
}

} // namespace tf
